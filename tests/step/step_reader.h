#pragma once
// Reads a STEP file back with OpenCASCADE, as a CAD program would, and
// reports what it found: the solids with their validity, closedness, volume
// and z range, and the entities the reader failed to load.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Wire.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <XSControl_WorkSession.hxx>

namespace pellucor::test {

struct occt_solid {
    bool valid = false;  // BRepCheck_Analyzer
    bool closed = false; // every shell closed
    double volume = 0;
    double z_min = 0, z_max = 0;
};

struct occt_reading {
    bool read = false;     // the file parsed
    int load_failures = 0; // entities with a failed check while loading
    std::string failure;   // the first failure message, for the test's output
    std::vector<occt_solid> solids;
};

inline occt_reading read_step_with_occt(const std::filesystem::path& file)
{
    occt_reading out;
    try {
        STEPControl_Reader reader;
        // No shape healing: the solids are judged as written. The reader
        // runs the operators its resource file names for the sequence (and
        // default fixes when it names none): a resource of our own names
        // one that does not exist, so none runs.
        // It lives in the test program's own output folder, once per process.
        static const std::filesystem::path resources = [] {
            const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "occt_resources";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "PellucorNoHealing") << "FromSTEP.exec.op : NoOperation\n";
            return folder;
        }();
        ::setenv("CSF_PellucorNoHealingDefaults", resources.string().c_str(), 1);
        Interface_Static::SetCVal("read.step.resource.name", "PellucorNoHealing");
        Interface_Static::SetCVal("read.step.sequence", "FromSTEP");
        if (reader.ReadFile(file.string().c_str()) != IFSelect_RetDone)
            return out;
        out.read = true;
        const Interface_CheckIterator checks = reader.WS()->ModelCheckList();
        for (Interface_CheckIterator it = checks; it.More(); it.Next()) {
            const Handle(Interface_Check)& c = it.Value();
            if (c->HasFailed()) {
                if (out.load_failures == 0)
                    out.failure = c->CFail(1);
                ++out.load_failures;
            }
        }
        {
            // The reader says for every shape that the sequence names no
            // operator; that is what was asked for.
            struct muted {
                Message_SequenceOfPrinters& printers = Message::DefaultMessenger()->ChangePrinters();
                const Message_SequenceOfPrinters kept = printers;
                muted() { printers.Clear(); }
                ~muted() { printers = kept; }
            } quiet;
            reader.TransferRoots();
        }
        const TopoDS_Shape shape = reader.OneShape();
        // The translator leaves the edges of the faces without their curves
        // in the surfaces' parameters (healing would add them): they are
        // projected here, which changes no geometry and no orientation.
        // On a periodic surface (the ring's cylinder) a projected curve may
        // land one period away from its neighbours: it is shifted back.
        for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
                ShapeFix_Edge().FixAddPCurve(TopoDS::Edge(e.Current()), face, false);
            for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
                ShapeFix_Wire wire(TopoDS::Wire(w.Current()), face, 1e-7);
                wire.FixShifted();
            }
        }
        for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
            const TopoDS_Solid& solid = TopoDS::Solid(e.Current());
            occt_solid s;
            s.valid = BRepCheck_Analyzer(solid).IsValid();
            s.closed = true;
            int shells = 0;
            for (TopExp_Explorer sh(solid, TopAbs_SHELL); sh.More(); sh.Next()) {
                ++shells;
                s.closed = s.closed && BRep_Tool::IsClosed(sh.Current());
            }
            s.closed = s.closed && shells > 0;
            GProp_GProps props;
            BRepGProp::VolumeProperties(solid, props, 1e-7);
            s.volume = props.Mass();
            Bnd_Box box;
            BRepBndLib::Add(solid, box, false);
            double x0, y0, x1, y1;
            box.Get(x0, y0, s.z_min, x1, y1, s.z_max);
            out.solids.push_back(s);
        }
    } catch (const Standard_Failure& f) {
        out.failure = f.GetMessageString();
    }
    return out;
}

} // namespace pellucor::test
