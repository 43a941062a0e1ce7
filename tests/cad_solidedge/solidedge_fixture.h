#pragma once
// The worked design with its ports (from the AutoCAD fixture, which also
// stands ready for comparisons), and a Solid Edge run on it against the
// program's kernel back end, recording what the user saw.
#include <algorithm>
#include <memory>
#include <string>

#include "cad/solidedge/solidedge_builders.h"

#include "../cad/autocad_fixture.h"

namespace pellucor::test {

struct solidedge_bench : autocad_bench {
    std::unique_ptr<solidedge::kernel_application> se;

    // Both packages write into the bench's folder.
    explicit solidedge_bench(const std::string& name, double fillet = 1, bool groove = false,
                             cad::failure_plan plan = {}, int resolution = 1)
        : autocad_bench("solidedge_" + name, fillet, groove, {}, resolution),
          se(std::make_unique<solidedge::kernel_application>(desk, folder, std::move(plan)))
    {
    }

    solidedge_run se_run(const port_options& options = {})
    {
        const autocad_run r = run(options);
        return solidedge_run{ctx, *se, progress, dlg, r.boxes, options};
    }

    // The only part document, or the one at index.
    const cad::model& part(std::size_t index = 0) const { return se->document(index); }
};

// The volumes (sorted) of the solids of a STEP file as OpenCASCADE reads it
// without healing, each solid valid and closed as written.
inline std::vector<double> step_solid_volumes(const std::string& path)
{
    std::vector<double> out;
    for (const read_solid& s : read_step_solids(path)) {
        EXPECT_TRUE(s.valid && s.closed) << path << " solid " << out.size();
        out.push_back(s.volume);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The progress calls of a run at these percentages, from show to close.
inline std::vector<std::string> progress_through(std::initializer_list<int> percents)
{
    std::vector<std::string> out{"show"};
    for (int p : percents)
        out.push_back("set " + std::to_string(p) + "%");
    out.push_back("close");
    return out;
}

// The journal lines of one operation, in order.
inline std::vector<std::string> lines_of(const std::vector<std::string>& journal, const std::string& member)
{
    std::vector<std::string> out;
    for (const std::string& l : journal)
        if (l.substr(0, l.find(' ')) == member)
            out.push_back(l);
    return out;
}

} // namespace pellucor::test
