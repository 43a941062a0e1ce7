#pragma once
// The stand-in for GT-SUITE in the tests: a runner that reads the patched
// template it is handed and, as the converter does, writes the converted
// model and the profile file beside it; and the files of our own that it
// works from (tests/data/gtsuite).
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/file_bytes.h"
#include "core/line_file.h"
#include "gtsuite/gt_export.h"
#include "gtsuite/gt_runner.h"

namespace pellucor::test {

inline std::string gt_data(const char* name) { return std::string(TEST_DATA_DIR) + "/gtsuite/" + name; }

// The profile file the converter writes: a heading, then crank angle,
// chamber volume (mm^3) and a note per line.
inline constexpr const char* gt_test_profile = "Angle Volume Note\r\n"
                                               "0 1460.5 open\r\n"
                                               "10 1210.25 closing\r\n"
                                               "20 980.75 min\r\n"
                                               "30 980.75 min\r\n"
                                               "40 1300 opening\r\n";

class test_gt_runner : public gt_runner {
public:
    enum class mode { converts, writes_nothing, cannot_run };
    mode conversion = mode::converts;
    bool gtise_runs = true;
    int conversions = 0;
    std::vector<std::string> opened;
    // The model the conversion leaves.
    std::string model_fixture = gt_data("converted_model.gtm");

    bool convert(int year, const std::string& gem_path) override
    {
        if (conversion == mode::cannot_run)
            return log("gemc", year, gem_path, false);
        ++conversions;
        if (conversion == mode::converts)
            run_conversion(year, gem_path);
        return log("gemc", year, gem_path, true);
    }
    bool open_model(int year, const std::string& gtm_path) override
    {
        opened.push_back(gtm_path);
        return log("gtise", year, gtm_path, gtise_runs);
    }

private:
    // Writes nothing when the template is not patched for the version or a
    // solid it names is missing, as the converter would fail.
    void run_conversion(int year, const std::string& gem_path)
    {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(gem_path).parent_path();
        const std::string gem = file_bytes(gem_path);
        if (gem.find("ver=\"" + std::to_string(year) + ".0.0\"") == std::string::npos)
            return;
        for (const char* solid : {gt_inner_rotor_step, gt_outer_rotor_step, gt_inlet_port_step, gt_outlet_port_step})
            if (gem.find(solid) == std::string::npos || !fs::exists(folder / solid))
                return;
        const std::string open = "<va a_id=\"986286\" text=\"&lt;";
        const std::size_t at = gem.find(open);
        const std::size_t end = gem.find("&gt;", at);
        if (at == std::string::npos || end == std::string::npos)
            return;
        const std::string profile = gem.substr(at + open.size(), end - at - open.size());
        fs::copy_file(model_fixture, folder / "PLR_GT_conv.gtm", fs::copy_options::overwrite_existing);
        std::ofstream(folder / profile, std::ios::binary) << gt_test_profile;
    }
};

// STEP writers that write a small file of the right name each.
inline gt_step_writers test_step_writers(std::vector<std::string>* calls = nullptr)
{
    const auto writer = [calls](const char* name) {
        return [calls, name](const context& ctx, const std::string& folder) {
            if (calls)
                calls->push_back(std::string(name) + (ctx.gt_model.gt_temp_folder == folder ? "" : " elsewhere"));
            std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << "ISO-10303-21;\r\n";
            return true;
        };
    };
    return {writer(gt_inner_rotor_step), writer(gt_outer_rotor_step), writer(gt_inlet_port_step),
            writer(gt_outlet_port_step)};
}

// A python3 with the standard library's XML reader.
inline std::string python3()
{
    for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"})
        if (std::filesystem::exists(p))
            return p;
    return {};
}

// Empty when the file is well-formed XML; else the reader's message.
inline std::string xml_problem(const std::string& path)
{
    const std::string py = python3();
    if (py.empty())
        return "python3 is missing";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromStdString(py),
            {"-c", "import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])", QString::fromStdString(path)});
    if (!p.waitForFinished(-1))
        return "python3 did not run";
    const std::string message = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? std::string()
                                                                        : (message.empty() ? "python3 failed" : message);
}

} // namespace pellucor::test
