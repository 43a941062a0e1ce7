#pragma once
// LinuxCNC's stand-alone interpreter as the independent reader of our
// G-code files. The file's lines run unchanged behind a preamble that a
// FANUC control has from its power-on defaults (unit, plane, absolute
// moves, a modal G00 for a bare position line, a feed rate); the "//"
// comment lines become ";" comments. The moves come back from the
// interpreter's canonical calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace pellucor::test {

inline const char* rs274_program = "/usr/bin/rs274";

inline bool have_rs274() { return std::filesystem::exists(rs274_program); }

// Skips the calling test with the reason when the interpreter is missing
// (the project's scripts install Debian's linuxcnc-uspace where they can).
#define SKIP_WITHOUT_RS274()                                                                              \
    do {                                                                                                  \
        if (!::pellucor::test::have_rs274())                                                              \
            GTEST_SKIP() << "LinuxCNC's rs274 is not installed (Debian linuxcnc-uspace); G-code not run"; \
    } while (0)

struct rs274_move {
    bool arc = false;
    bool ccw = false;    // arcs: counter-clockwise seen from +Z
    double x0 = 0, y0 = 0; // start: the end of the move before
    double x = 0, y = 0;   // end
    double cx = 0, cy = 0; // arcs: the centre the interpreter found
};

struct rs274_run {
    bool ran = false;
    int exit_code = -1;
    std::string output; // the interpreter's own messages (errors name the block)
    std::vector<rs274_move> moves;
};

// Runs the file's lines (without line ends) through rs274; the numbers
// come back in the file's unit.
inline rs274_run run_rs274(const std::vector<std::string>& lines, bool inches, const std::filesystem::path& dir)
{
    rs274_run r;
    const std::filesystem::path program = dir / "program.ngc";
    const std::filesystem::path calls = dir / "canon.txt";
    {
        std::ofstream out(program, std::ios::binary);
        out << (inches ? "G20" : "G21") << " G17 G90 G94 G40 F500\r\nG00\r\n";
        for (const std::string& l : lines) {
            if (l.rfind("//", 0) == 0)
                out << ';' << l.substr(2) << "\r\n";
            else
                out << l << "\r\n";
        }
        out << "M02\r\n";
    }
    const std::string cmd =
        std::string(rs274_program) + " -g '" + program.string() + "' '" + calls.string() + "' 2>&1 </dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p)
        return r;
    char buf[4096];
    std::size_t got;
    while ((got = fread(buf, 1, sizeof buf, p.get())) > 0)
        r.output.append(buf, got);
    const int status = pclose(p.release());
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.ran = true;

    std::ifstream in(calls);
    const std::regex straight(R"(STRAIGHT_(?:TRAVERSE|FEED)\(([-0-9.]+), ([-0-9.]+),)");
    const std::regex arc(R"(ARC_FEED\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+), ([-0-9.]+), (-?\d+),)");
    double px = 0, py = 0;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        rs274_move mv;
        if (std::regex_search(line, m, straight)) {
            mv.x = std::stod(m[1]);
            mv.y = std::stod(m[2]);
        } else if (std::regex_search(line, m, arc)) {
            mv.arc = true;
            mv.x = std::stod(m[1]);
            mv.y = std::stod(m[2]);
            mv.cx = std::stod(m[3]);
            mv.cy = std::stod(m[4]);
            mv.ccw = std::stoi(m[5]) > 0;
        } else {
            continue;
        }
        mv.x0 = px;
        mv.y0 = py;
        px = mv.x;
        py = mv.y;
        // The preamble's bare G00 stays where it is.
        if (!mv.arc && mv.x == mv.x0 && mv.y == mv.y0)
            continue;
        r.moves.push_back(mv);
    }
    return r;
}

// Ran to its end without an error message.
#define EXPECT_RS274_CLEAN(run)                                          \
    do {                                                                 \
        EXPECT_TRUE((run).ran);                                          \
        EXPECT_EQ((run).exit_code, 0) << "rs274 said:\n" << (run).output; \
    } while (0)

// The largest difference between an arc's start and end distances from
// the centre the interpreter found.
inline double worst_radius_mismatch(const std::vector<rs274_move>& moves)
{
    double worst = 0;
    for (const rs274_move& m : moves)
        if (m.arc)
            worst = std::max(worst, std::fabs(std::hypot(m.x0 - m.cx, m.y0 - m.cy) - std::hypot(m.x - m.cx, m.y - m.cy)));
    return worst;
}

} // namespace pellucor::test
