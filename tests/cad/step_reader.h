#pragma once
// OpenCASCADE's own STEP reader, as an independent check of the files the
// kernel writes: the solids of a file with their volumes. The reader's shape
// healing is turned off (its wire self-intersection pass is cubic in the
// edges of a face), so the solids are read as written, unrepaired.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace pellucor::test {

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

} // namespace pellucor::test
