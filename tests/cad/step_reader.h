#pragma once
// OpenCASCADE's own STEP reader, as an independent check of the files the
// kernel writes: the solids of a file with their volumes. The reader's shape
// healing is turned off (its wire self-intersection pass is cubic in the
// edges of a face), so the solids are read as written, unrepaired.
#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/kernel/cad_model.h"
#include "core/line_file.h"

namespace pellucor::test {

// A model's STEP file, written as the stand-ins write it.
inline bool write_step_file(const cad::model& m, const std::string& path)
{
    return write_file_atomically(path, m.step_text()).ok;
}

struct step_contents {
    bool read = false;
    std::vector<double> solid_volumes; // sorted
    int wires = 0;
};

inline step_contents read_step_file(const std::string& path)
{
    step_contents out;
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("read.step.sequence", "ToSTEP");
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return out;
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    out.read = !shape.IsNull();
    for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next()) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(ex.Current(), props);
        out.solid_volumes.push_back(props.Mass());
    }
    for (TopExp_Explorer ex(shape, TopAbs_WIRE); ex.More(); ex.Next())
        ++out.wires;
    std::sort(out.solid_volumes.begin(), out.solid_volumes.end());
    return out;
}

// A solid of a STEP file as OpenCASCADE reads it.
struct read_solid {
    bool valid = false;  // BRepCheck_Analyzer
    bool closed = false; // every shell closed
    double volume = 0;
    double cx = 0, cy = 0; // centre of mass
    double z0 = 0, z1 = 0;
};

// The solids of a STEP file as written, the reader's shape healing off, as a
// strict importer sees them (and fast: the healing's wire pass is cubic in
// the edges of a face). With healed, the reader's standard healing first:
// only that reads the side face of an extruded spline of one closed edge (a
// seam on a surface of linear extrusion) as valid with its true volume.
inline std::vector<read_solid> read_step_solids(const std::string& path, bool healed = false)
{
    std::vector<read_solid> out;
    STEPControl_Controller::Init();
    // Process-wide settings that other readers change.
    Interface_Static::SetCVal("read.step.resource.name", "STEP");
    Interface_Static::SetCVal("read.step.sequence", healed ? "FromSTEP" : "ToSTEP");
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

// A private folder for one test's files.
inline std::filesystem::path fresh_folder(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "cad" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Area of a closed polygon (the last point may repeat the first).
inline double shoelace_area(const std::vector<double>& xy)
{
    double a = 0;
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        a += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
    }
    return std::abs(a) / 2;
}

// The volumes of the solids read back, in any order, are those the model
// holds: as many, each positive and within 1e-5 of its own.
inline void expect_volumes_as_held(std::vector<double> held, std::vector<double> back, std::size_t solids)
{
    std::sort(held.begin(), held.end());
    std::sort(back.begin(), back.end());
    ASSERT_EQ(held.size(), solids);
    ASSERT_EQ(back.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_GT(back[i], 0) << i;
        EXPECT_NEAR(back[i], held[i], held[i] * 1e-5) << i;
    }
}

} // namespace pellucor::test
