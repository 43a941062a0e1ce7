#pragma once
// The worked rotor set calculated for the CNC writers, a private folder for
// their files, and python3 as the independent reader of what they wrote.
#include "../design/design_fixture.h"
#include "cnc/cnc_file.h"
#include "cnc/cnc_outputs.h"
#include "core/context.h"
#include "core/line_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "../support/file_bytes.h"

namespace pellucor::test {

// N lobes of the worked design calculated; the design window's boxes as the
// calculation left them.
inline design_boxes calculate_worked_design(context& ctx, int lobes = 7, double fillet = 1)
{
    set_design(ctx, lobes, fillet);
    chain_outcome c = run_chain(ctx);
    EXPECT_TRUE(c.completed) << c.message;
    return c.run.boxes;
}

// Four decimals, millimetres unless told, the worked project's name.
inline cnc_file_settings four_decimals(int language = 1, int units = 1)
{
    cnc_file_settings s;
    s.machine_res_decimals = 4;
    s.ui_language = language;
    s.length_units = units;
    s.project_name = "Worked";
    return s;
}

// One file written through the dispatch, as OK runs it with only its box
// ticked; its lines as read back.
struct dispatched_file {
    std::vector<std::string> lines;
    cnc_writers_outcome outcome;
    scripted_dialogs dlg;
};
inline dispatched_file write_dispatched(context& ctx, cnc_file_kind kind, const cnc_neighbours& n,
                                        const std::filesystem::path& path)
{
    cnc_boxes b;
    b.ticked[static_cast<int>(kind)] = true;
    dispatched_file w;
    w.dlg.save_paths = {path.string()};
    w.outcome = run_cnc_writers(ctx, b, n, w.dlg);
    if (auto lines = read_line_file(path.string()))
        w.lines = *lines;
    return w;
}

inline std::filesystem::path test_folder(const char* suite)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / suite / info->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// What python3 makes of a CNC file: its lines decoded strictly as
// Windows-1252 and split at CR LF only, each comment line (UTF-8 again) and
// the two numbers of each point or lathe line.
struct python_reading {
    bool ran = false;
    bool crlf_only = false; // every line ends in CR LF, no lone CR or LF
    int lines = 0;
    std::vector<std::string> comments;
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> unparsed;
};

inline python_reading read_with_python(const std::filesystem::path& file)
{
    const std::filesystem::path script = file.parent_path() / "read_cnc.py";
    {
        std::ofstream s(script);
        s << R"(import re, sys
data = open(sys.argv[1], 'rb').read()
crlf = data.endswith(b'\r\n') and data.count(b'\n') == data.count(b'\r\n') == data.count(b'\r')
lines = data.decode('cp1252', errors='strict').split('\r\n')[:-1]
out = [str(len(lines)), 'crlf' if crlf else 'bad']
pat = re.compile(r'^(?:X(-?\d+\.\d+)Y(-?\d+\.\d+)|G01X(-?\d+\.\d+)C(-?\d+\.\d+))$')
for l in lines:
    m = pat.match(l)
    if l.startswith('//'):
        out.append('H ' + l)
    elif m:
        a, b = (m.group(1), m.group(2)) if m.group(1) else (m.group(3), m.group(4))
        out.append('P %r %r' % (float(a), float(b)))
    else:
        out.append('? ' + l)
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('utf-8'))
)";
    }
    python_reading r;
    const std::string cmd = "python3 '" + script.string() + "' '" + file.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p)
        return r;
    std::string out;
    char buf[4096];
    std::size_t got;
    while ((got = fread(buf, 1, sizeof buf, p.get())) > 0)
        out.append(buf, got);
    std::istringstream in(out);
    std::string line;
    if (!std::getline(in, line))
        return r;
    r.lines = std::stoi(line);
    std::getline(in, line);
    r.crlf_only = line == "crlf";
    while (std::getline(in, line)) {
        if (line.rfind("H ", 0) == 0) {
            r.comments.push_back(line.substr(2));
        } else if (line.rfind("P ", 0) == 0) {
            std::istringstream nums(line.substr(2));
            double a = 0, b = 0;
            nums >> a >> b;
            r.points.emplace_back(a, b);
        } else {
            r.unparsed.push_back(line.substr(2));
        }
    }
    r.ran = true;
    return r;
}

} // namespace pellucor::test
