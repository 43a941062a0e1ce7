#pragma once
// An Inventor run on the worked design against the program's kernel back
// end (or a failing one), beside the AutoCAD bench whose design, dialogs,
// desktop and progress it shares; and the solids of a STEP file read back
// with OpenCASCADE's reader, each with its volume and z range.
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cad/inventor/inventor_builders.h"

#include "../cad/autocad_fixture.h"

namespace pellucor::test {

struct inventor_bench {
    autocad_bench base;
    std::unique_ptr<inventor::kernel_application> inv;

    // With other than 7 lobes the rotor set alone is worked again (its ports
    // stay those of the 7 lobes): a smaller outer profile keeps the
    // Booleans and STEP files of tests that are not about it quick.
    // Its files go into a folder of its own beside the other packages' tests.
    explicit inventor_bench(const std::string& name, double fillet = 1, bool groove = false,
                            cad::failure_plan plan = {}, int resolution = 1, int lobes = 7)
        : base("inventor_" + name, fillet, groove, {}, resolution)
    {
        if (lobes != 7) {
            set_design(base.ctx, lobes, fillet);
            base.ctx.rotor_design.draw_resolution = static_cast<std::int16_t>(resolution);
            base.ready = base.ready && run_chain(base.ctx).completed && take_ports_as_designed(base.ctx);
        }
        inv = std::make_unique<inventor::kernel_application>(base.desk, base.folder, std::move(plan));
    }

    context& ctx() { return base.ctx; }
    bool ready() const { return base.ready; }
    std::vector<std::string> messages() const { return base.dlg.texts(); }
    const std::vector<std::string>& progress() const { return base.progress.calls; }
    const std::vector<std::string>& opened() const { return base.desk.opened; }

    // The coarseness box as Calculate Profiles left it.
    inventor_run run(const port_options& options = {})
    {
        return inventor_run{base.ctx, *inv, base.progress, base.dlg, boxes_of(base.ctx.rotor_design).coarseness,
                            options};
    }
};

// The outline of an interleaved array's first `count` values.
inline std::vector<double> first_values(const std::vector<double>& a, std::size_t count)
{
    return {a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count)};
}

// A STEP file as OpenCASCADE reads it (null when it cannot).
inline TopoDS_Shape read_step_shape(const std::string& path)
{
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("read.step.sequence", "ToSTEP");
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return {};
    reader.TransferRoots();
    return reader.OneShape();
}

// A solid as a test expects it.
struct solid_span {
    double volume, z0, z1;
};

// The solids of a STEP file, read unhealed (plane faces of many edges).
inline std::vector<read_solid> read_inventor_solids(const std::string& path) { return read_step_solids(path, false); }

// The edges of a STEP file (a free curve is a set of edges, not a wire).
// The straight segments of a STEP file's edges: a line each, or the spans
// of a degree-1 B-spline (a run of a polyline's segments in one edge).
inline int count_step_segments(const std::string& path)
{
    const TopoDS_Shape shape = read_step_shape(path);
    int n = 0;
    for (TopExp_Explorer ex(shape, TopAbs_EDGE); !shape.IsNull() && ex.More(); ex.Next()) {
        double first = 0, last = 0;
        const Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), first, last);
        const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(c);
        if (!spline.IsNull() && spline->Degree() == 1)
            n += spline->NbPoles() - 1;
        else if (!Handle(Geom_Line)::DownCast(c).IsNull())
            ++n;
        else
            return -1;
    }
    return n;
}
// Solids compared in the order of their lowest z, then their volume:
// volumes within 0.1 %, z ranges within 1e-6 mm.
inline void expect_solids(std::vector<read_solid> got, std::vector<solid_span> want)
{
    auto order = [](const auto& a, const auto& b) {
        return std::abs(a.z0 - b.z0) > 1e-6 ? a.z0 < b.z0 : a.volume < b.volume;
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].volume, want[i].volume, std::abs(want[i].volume) * 1e-3) << i;
        EXPECT_NEAR(got[i].z0, want[i].z0, 1e-6) << i;
        EXPECT_NEAR(got[i].z1, want[i].z1, 1e-6) << i;
    }
}

// The journal lines of one member.
inline std::vector<std::string> lines_of(const std::vector<std::string>& journal, const std::string& member)
{
    std::vector<std::string> out;
    for (const std::string& l : journal)
        if (l.compare(0, member.size() + 1, member + " ") == 0 || l == member)
            out.push_back(l);
    return out;
}

// The members in order, without the interface checks, each loop written
// once: a block of up to three members repeated at once is kept once.
inline std::vector<std::string> call_sequence(const std::vector<std::string>& journal)
{
    std::vector<std::string> out;
    for (const std::string& m : journal_members(journal)) {
        if (m == "QueryInterface")
            continue;
        out.push_back(m);
        for (std::size_t n = 1; n <= 3; ++n)
            if (out.size() >= 2 * n && std::equal(out.end() - static_cast<std::ptrdiff_t>(n), out.end(),
                                                  out.end() - static_cast<std::ptrdiff_t>(2 * n)))
                out.resize(out.size() - n);
    }
    return out;
}

// The progress calls with consecutive repeats written once.
inline std::vector<std::string> progress_runs(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (out.empty() || out.back() != c)
            out.push_back(c);
    return out;
}

} // namespace pellucor::test
