#pragma once
// The worked design with its ports (from the AutoCAD fixture, which also
// stands ready for comparisons), and a Solid Edge run on it against the
// program's kernel back end, recording what the user saw.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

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

// The solids of a STEP file read back by OpenCASCADE's reader, their
// volumes (sorted) by the adaptive integration that B-spline faces need.
// The reader runs its own sequence (the writer's, which the other reader
// leaves set process-wide, turns faces and gives volumes of -1/3).
inline std::vector<double> step_solid_volumes(const std::string& path)
{
    std::vector<double> out;
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("read.step.sequence", "FromSTEP");
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return out;
    reader.TransferRoots();
    for (TopExp_Explorer ex(reader.OneShape(), TopAbs_SOLID); ex.More(); ex.Next()) {
        GProp_GProps props;
        BRepGProp::VolumePropertiesGK(ex.Current(), props, 1e-7, false, true);
        out.push_back(props.Mass());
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
