#pragma once
// The worked design with its ports (the AutoCAD fixture's, worked once per
// process), and a CATIA V5 run on it against the program's kernel back end
// (or a failing one).
#include <memory>
#include <string>
#include <vector>

#include "cad/catia/catia_builders.h"

#include "../cad/autocad_fixture.h"

namespace pellucor::test {

struct catia_bench : autocad_bench {
    std::unique_ptr<catia::kernel_application> cat;

    explicit catia_bench(const std::string& name, double fillet = 1, bool groove = false,
                         cad::failure_plan plan = {}, int resolution = 1)
        // A folder apart from the AutoCAD tests', which may run beside these.
        : autocad_bench("catia_" + name, fillet, groove, {}, resolution),
          cat(std::make_unique<catia::kernel_application>(desk, folder, std::move(plan)))
    {
    }

    // The design boxes as Calculate Profiles left them.
    catia_run catia(const port_options& options = {})
    {
        return catia_run{ctx, *cat, progress, dlg, run(options).boxes, options};
    }

    const cad::model& part(int n = 1) const { return cat->document(n); }
};

// The journal's members with each run of one member folded into "member xN".
inline std::vector<std::string> folded_members(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    std::string last;
    int run = 0;
    auto flush = [&] {
        if (run > 1)
            out.back() += " x" + std::to_string(run);
    };
    for (const std::string& member : journal_members(lines)) {
        if (member == last) {
            ++run;
            continue;
        }
        flush();
        out.push_back(member);
        last = member;
        run = 1;
    }
    flush();
    return out;
}

// The progress values shown, each once in a row ("show" and "close" kept).
inline std::vector<std::string> progress_values(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (std::string c : calls) {
        if (c.rfind("set ", 0) == 0)
            c = c.substr(4, c.find('%') - 4);
        if (out.empty() || out.back() != c)
            out.push_back(c);
    }
    return out;
}

inline std::vector<std::string> number_range(int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(std::to_string(i));
    return out;
}

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace pellucor::test
