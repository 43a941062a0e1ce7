#pragma once
// The worked design of the AutoCAD tests driven through the SolidWorks
// stand-in (or a failing one), and OpenCASCADE's STEP reader as a CAD
// program reads.
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>

#include <memory>
#include <string>

#include "cad/solidworks/solidworks_builders.h"

#include "../cad/autocad_fixture.h"

namespace pellucor::test {

struct solidworks_bench {
    autocad_bench base; // the design, the dialogs, the progress, the desktop
    std::unique_ptr<solidworks::kernel_application> sw;

    explicit solidworks_bench(const std::string& name, double fillet = 1, bool groove = false,
                              cad::failure_plan plan = {}, int resolution = 1)
        : base(name, fillet, groove, {}, resolution),
          sw(std::make_unique<solidworks::kernel_application>(base.desk, base.folder, std::move(plan)))
    {
    }

    context& ctx() { return base.ctx; }
    solidworks_run run(const port_options& options = {})
    {
        return solidworks_run{base.ctx, *sw, base.progress, base.dlg, base.run(options).boxes, options};
    }
    // The part of the last run.
    const cad::model& part() const { return sw->part(sw->parts() - 1); }
    std::vector<std::string> members() const { return journal_members(sw->journal()); }
};

// A solid of a STEP file as OpenCASCADE reads it.
struct read_solid {
    bool valid = false;  // BRepCheck_Analyzer
    bool closed = false; // every shell closed
    double volume = 0;
    double cx = 0, cy = 0; // centre of mass
    double z0 = 0, z1 = 0;
};

// The solids of a STEP file, read with the reader's standard shape healing:
// unhealed, it reads the side face of an extruded closed spline (a seam on
// a surface of linear extrusion) as invalid with a wrong volume.
inline std::vector<read_solid> read_step_solids(const std::string& path)
{
    std::vector<read_solid> out;
    STEPControl_Controller::Init();
    // Process-wide settings that other readers change.
    Interface_Static::SetCVal("read.step.resource.name", "STEP");
    Interface_Static::SetCVal("read.step.sequence", "FromSTEP");
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return out;
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next()) {
        read_solid s;
        s.valid = BRepCheck_Analyzer(ex.Current()).IsValid();
        int shells = 0;
        s.closed = true;
        for (TopExp_Explorer sh(ex.Current(), TopAbs_SHELL); sh.More(); sh.Next(), ++shells)
            s.closed = s.closed && BRep_Tool::IsClosed(sh.Current());
        s.closed = s.closed && shells > 0;
        Bnd_Box box;
        BRepBndLib::AddOptimal(ex.Current(), box, false, false);
        double x0, y0, x1, y1;
        box.Get(x0, y0, s.z0, x1, y1, s.z1);
        // Adaptive over the spans, about the solid's middle: the plain
        // integration is far off on the side face of an extruded spline
        // through hundreds of points.
        GProp_GProps props(gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (s.z0 + s.z1) / 2));
        BRepGProp::VolumePropertiesGK(ex.Current(), props, 1e-5, false, true, true);
        s.volume = props.Mass();
        s.cx = props.CentreOfMass().X();
        s.cy = props.CentreOfMass().Y();
        out.push_back(s);
    }
    return out;
}

// The point counts of the sw_create_spline calls, in order.
inline std::vector<int> spline_point_counts(const std::vector<std::string>& journal)
{
    std::vector<int> out;
    for (const std::string& l : journal)
        if (l.rfind("sw_create_spline ", 0) == 0)
            out.push_back(std::stoi(l.substr(l.find('(') + 1)));
    return out;
}

} // namespace pellucor::test
