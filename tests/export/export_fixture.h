#pragma once
// The export tests' shared pieces: a scratch folder per test, the worked
// design calculated, and the outside readers (python3 with openpyxl,
// LibreOffice, pdftotext) run as processes with a time limit.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../performance/perf_fixture.h"
#include "core/context.h"
#include "export/perf_data_files.h"
#include "../support/file_bytes.h"

namespace pellucor::test {

inline std::filesystem::path scratch_folder(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "export" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The folder of the running test, named after its suite and case.
inline std::filesystem::path test_folder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return scratch_folder(std::string(info->test_suite_name()) + "." + info->name());
}

// Speeds 1000 to 2000 rpm in steps of 200, pressures 1 to 6 bar, a flow of
// 0.001 m^3/s but for three points; every other result is 0 unless a test
// sets it.
struct small_results {
    perf_inputs_record in;
    perf_results_record res;
    app_state_record app;

    small_results(int language, int units, char separator, std::string name = "Pump A")
    {
        for (int k = 0; k <= 5; ++k) {
            in.speeds[k] = 1000 + 200 * k;
            in.pressures[k] = 101300.0 * (k + 1);
        }
        for (auto& row : res.flow_rate)
            row.fill(0.001);
        res.flow_rate[0][0] = 0;
        res.flow_rate[0][1] = 1.0 / 3e6 / 60000; // a third of a millionth lit/min
        res.flow_rate[5][5] = 12.5 / 60000;
        app.ui_language = static_cast<std::int16_t>(language);
        app.length_units = static_cast<std::int16_t>(units);
        app.decimal_separator = separator;
        app.project_name = std::move(name);
    }
    perf_data data() const { return {in, res, app}; }
};

inline perf_data data_of(const context& ctx) { return {ctx.perf_inputs, ctx.perf_results, ctx.app_state}; }

// The worked design with its ports, calculated with the oil of the
// performance tests (1000 to 2000 rpm, 10 to 60 bar).
inline bool worked_results(context& ctx)
{
    if (!design_with_ports(ctx))
        return false;
    return calculate_performance(ctx, oil_controls()).calculated;
}

struct process_result {
    bool started = false;
    bool finished = false; // within the time limit
    int exit_code = -1;
    std::string out, err;
};

// Runs a program with an argument list (no shell), killing it at the limit.
inline process_result run_process(const std::string& program, const std::vector<std::string>& args,
                                  int limit_ms)
{
    QProcess p;
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    p.start(QString::fromStdString(program), list);
    process_result r;
    r.started = p.waitForStarted(10000);
    if (!r.started)
        return r;
    r.finished = p.waitForFinished(limit_ms);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// A python3 that can import openpyxl: Debian's own first (python3-openpyxl
// installs there), then the one on the path.
inline std::optional<std::string> python_with_openpyxl()
{
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        const process_result r = run_process(candidate, {"-c", "import openpyxl"}, 60000);
        if (r.finished && r.exit_code == 0)
            return candidate;
    }
    return std::nullopt;
}

inline std::optional<std::string> program_on_path(const char* name)
{
    const QString p = QStandardPaths::findExecutable(QString::fromUtf8(name));
    if (p.isEmpty())
        return std::nullopt;
    return p.toStdString();
}

} // namespace pellucor::test
