/*
 * Dispatches an entry number to the matching draw routine of each package and reports whether it
 * built its model without a write failure. bench_folder gives every benchmark an empty scratch
 * folder. entry_run copies a worked design's context, so that drawing cannot alter the shared
 * design. run_package creates a fresh kernel application per call, while run_autocad can be given
 * one kept across several runs.
 */
#pragma once
// One Solid Model entry of a package against the program's kernel back end,
// on a copy of a benchmark design, writing its STEP file and journal as the
// program does.
#include "cad/autocad/autocad_builders.h"
#include "cad/catia/catia_builders.h"
#include "cad/inventor/inventor_builders.h"
#include "cad/solidedge/solidedge_builders.h"
#include "cad/solidworks/solidworks_builders.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

#include "cad_designs.h"

#include <filesystem>
#include <string>

namespace pellucor::bench {


// The order is load-bearing: each value indexes entry_names, and registration loops from trochoid
// to assembly_and_ports as a range.
enum entry { trochoid, inner_rotor, outer_rotor, assembly, porting, assembly_and_ports };
inline const char* const entry_names[] = {"trochoid", "inner_rotor", "outer_rotor", "assembly", "porting",
                                   "assembly_and_ports"};

// Deletes anything an earlier run left in the folder, then recreates it empty. These filesystem
// overloads throw if the folder cannot be removed or created.
inline std::string bench_folder(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellucor_bench_cad" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// One entry run against a fresh package on a copy of the design.
struct entry_run {
    // A copy of the design's context, which the draw routines may change freely.
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    recording_progress progress;
    // Refers to one of cad_design_of's static designs, which outlive every run. Constructing the
    // first entry_run works all four designs, and throws if any fails.
    const cad_design& design;
    std::string folder;

    entry_run(char which, const std::string& folder)
        : ctx(cad_design_of(which).ctx), design(cad_design_of(which)), folder(folder)
    {
    }
};

// Drawing units follow length_units, which make_cad_design sets to 2 only for design a. Port
// options go only to porting and assembly_and_ports; other entries get default options. Any e past
// porting draws assembly_and_ports.
inline bool run_autocad(entry_run& r, autocad::kernel_application& acad, int e)
{
    acad.set_drawing_units(r.ctx.app_state.length_units);
    autocad_run run{r.ctx, acad, r.progress, r.dlg, r.design.boxes,
                    e == porting || e == assembly_and_ports ? r.design.options : port_options{}};
    autocad_end end = autocad_end::built;
    switch (e) {
    case trochoid: end = autocad_draw_trochoid(run); break;
    case inner_rotor: end = autocad_draw_inner_rotor(run); break;
    case outer_rotor: end = autocad_draw_outer_rotor(run); break;
    case assembly: end = autocad_draw_assembly(run); break;
    case porting: end = autocad_draw_porting(run); break;
    default: end = autocad_draw_assembly_and_ports(run); break;
    }
    return end == autocad_end::built && !acad.write_failure();
}

inline bool run_package(const std::string& package, entry_run& r, int e)
{
    // Worked out once for the four packages below, by the same rule as run_autocad.
    const port_options options = e == porting || e == assembly_and_ports ? r.design.options : port_options{};
    if (package == "autocad") {
        autocad::kernel_application acad(r.desk, r.folder);
        return run_autocad(r, acad, e);
    }
    if (package == "inventor") {
        // Inventor receives only the coarseness box, not the whole set of boxes.
        inventor::kernel_application inv(r.desk, r.folder);
        inventor_run run{r.ctx, inv, r.progress, r.dlg, r.design.boxes.coarseness, options};
        inventor_result end;
        // Inventor has no assembly-and-ports routine, so porting and assembly_and_ports both reach
        // porting; the table skips that pair for Inventor and CATIA.
        switch (e) {
        case trochoid: end = inventor_draw_trochoid(run); break;
        case inner_rotor: end = inventor_draw_inner_rotor(run); break;
        case outer_rotor: end = inventor_draw_outer_rotor(run); break;
        case assembly: end = inventor_draw_assembly(run); break;
        default: end = inventor_draw_porting(run); break;
        }
        return end.end == inventor_end::built && !inv.write_failure();
    }
    if (package == "catia") {
        catia::kernel_application cat(r.desk, r.folder);
        // CATIA's document units are set from length_units, as AutoCAD's drawing units are.
        cat.set_document_units(r.ctx.app_state.length_units);
        catia_run run{r.ctx, cat, r.progress, r.dlg, r.design.boxes, options};
        catia_end end;
        switch (e) {
        case trochoid: end = catia_draw_trochoid(run); break;
        case inner_rotor: end = catia_draw_inner_rotor(run); break;
        case outer_rotor: end = catia_draw_outer_rotor(run); break;
        case assembly: end = catia_draw_assembly(run); break;
        default: end = catia_draw_porting(run); break;
        }
        return end == catia_end::built && !cat.write_failure();
    }
    if (package == "solidedge") {
        solidedge::kernel_application se(r.desk, r.folder);
        solidedge_run run{r.ctx, se, r.progress, r.dlg, r.design.boxes, options};
        solidedge_end end;
        switch (e) {
        case trochoid: end = solidedge_draw_trochoid(run); break;
        case inner_rotor: end = solidedge_draw_inner_rotor(run); break;
        case outer_rotor: end = solidedge_draw_outer_rotor(run); break;
        case assembly: end = solidedge_draw_assembly(run); break;
        case porting: end = solidedge_draw_porting(run); break;
        default: end = solidedge_draw_assembly_and_ports(run); break;
        }
        return end == solidedge_end::built && !se.write_failure();
    }
    // Any package name not matched above runs SolidWorks.
    solidworks::kernel_application sw(r.desk, r.folder);
    solidworks_run run{r.ctx, sw, r.progress, r.dlg, r.design.boxes, options};
    solidworks_end end;
    switch (e) {
    case trochoid: end = solidworks_draw_trochoid(run); break;
    case inner_rotor: end = solidworks_draw_inner_rotor(run); break;
    case outer_rotor: end = solidworks_draw_outer_rotor(run); break;
    case assembly: end = solidworks_draw_assembly(run); break;
    case porting: end = solidworks_draw_porting(run); break;
    default: end = solidworks_draw_assembly_and_ports(run); break;
    }
    return end == solidworks_end::built && !sw.write_failure();
}


} // namespace pellucor::bench
