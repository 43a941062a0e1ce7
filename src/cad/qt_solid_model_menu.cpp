/*
 * Wires the Solid Model menu entries to the builders of the supported packages. A triggered entry
 * goes through run_solid_model_entry, which refuses while a long build runs, resolves the package
 * code (possibly through the chooser dialog) and hands off to one runner per package. Each runner
 * builds a run record from the context, the package application, a progress sink, the dialog host,
 * the design window's boxes and, for port entries, the port window's ticked options. It then
 * clears old reports, runs the builder through build_beside_window, which returns the run's cad
 * state to the context, and finally reports what failed.
 */
#include "cad/qt_solid_model_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

#include "cad/autocad/autocad_builders.h"
#include "cad/cad_texts.h"
#include "cad/inventor/inventor_builders.h"
#include "cad/catia/catia_builders.h"
#include "cad/package_dialog.h"
#include "cad/solidedge/solidedge_builders.h"
#include "cad/solidworks/solidworks_builders.h"
#include "design/design_window.h"
#include "platform/qt_gui_thread.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/progress_window.h"
#include "shell/qt_long_work.h"

namespace pellucor {

namespace {

// The four boxes go in by position, so their order here must match the field order of
// port_options.
port_options ticked_options(port_window& w)
{
    return {w.inlet_double_sided->isChecked(), w.outlet_double_sided->isChecked(), w.shadow_ports->isChecked(),
            w.metering_groove->isChecked()};
}

// A build's documents: what it reports is its own, told once it has ended.
template <class App>
void prepare_documents(main_frame& frame, App& app)
{
    // Both report channels are cleared before the build so that tell_documents shows only this
    // build's failures, not leftovers from an earlier one.
    app.clear_write_failure();
    frame.solid_model_desk().not_opened.clear();
}

template <class App>
void tell_documents(main_frame& frame, App& app)
{
    const int lang = frame.ctx().app_state.ui_language;
    // A stored write failure gives a single message: caption, path and reason, each on its own
    // line through cr, in the UI language.
    if (const auto& f = app.write_failure())
        frame.dlg().message(pick(cad_texts::not_written, lang) + cr + f->path + cr + f->reason);
    for (const std::string& path : frame.solid_model_desk().not_opened)
        frame.dlg().message(pick(cad_texts::not_opened_start, lang) + path + pick(cad_texts::not_opened_end, lang));
    // Cleared after reporting as well, so the list stays empty between builds.
    frame.solid_model_desk().not_opened.clear();
}

// A build's work beside the window: it works on its run's copies, and the
// cad state it wrote goes back into the context here, on the GUI thread,
// however the work ended.
void build_beside_window(main_frame& frame, build_context& run, const std::function<void()>& work)
{
    // Whether the work returns or throws, give_back_cad_state runs exactly once; the catch-all
    // hands the state back and rethrows so the caller still sees the exception.
    try {
        run_beside_window(frame, work);
    } catch (...) {
        give_back_cad_state(frame.ctx(), run);
        throw;
    }
    give_back_cad_state(frame.ctx(), run);
}

void run_autocad(main_frame& frame, solid_model_entry entry)
{
    autocad::kernel_application& acad = frame.autocad();
    // The drawing is in the unit of the design inputs.
    acad.set_drawing_units(frame.ctx().app_state.length_units);
    frame_progress progress(frame);
    // Only the two entries that draw ports read the port window's boxes; the others pass a default
    // port_options{}.
    const bool ports = entry == solid_model_entry::porting || entry == solid_model_entry::assembly_and_ports;
    autocad_run run{frame.ctx(), acad, progress, frame.dlg(), frame.Form1().read_boxes(),
                    ports ? ticked_options(frame.portdes()) : port_options{}};
    // The builder may call these while its work runs beside the window, so each one passes its
    // widget calls to on_gui_thread; frame is captured by reference and must outlive the run.
    run.focus_design_window = [&frame] {
        on_gui_thread([&frame] {
            if (QMdiSubWindow* sub = frame.Form1.frame())
                frame.mdi_area()->setActiveSubWindow(sub);
            frame.Form1().setFocus();
        });
    };
    run.show_design_window = [&frame] {
        on_gui_thread([&frame] {
            frame.Form1().show();
            // frame() can return null when the form has no MDI sub-window; then only the form
            // itself is shown.
            if (QMdiSubWindow* sub = frame.Form1.frame()) {
                sub->show();
                frame.mdi_area()->setActiveSubWindow(sub);
            }
        });
    };
    prepare_documents(frame, acad);
    build_beside_window(frame, run, [&] {
        switch (entry) {
        case solid_model_entry::trochoid: autocad_draw_trochoid(run); break;
        case solid_model_entry::inner_rotor: autocad_draw_inner_rotor(run); break;
        case solid_model_entry::outer_rotor: autocad_draw_outer_rotor(run); break;
        case solid_model_entry::assembly: autocad_draw_assembly(run); break;
        case solid_model_entry::porting: autocad_draw_porting(run); break;
        case solid_model_entry::assembly_and_ports: autocad_draw_assembly_and_ports(run); break;
        }
    });
    tell_documents(frame, acad);
}

void run_solidedge(main_frame& frame, solid_model_entry entry)
{
    frame_progress progress(frame);
    const bool ports = entry == solid_model_entry::porting || entry == solid_model_entry::assembly_and_ports;
    solidedge_run run{frame.ctx(), frame.solidedge(), progress, frame.dlg(), frame.Form1().read_boxes(),
                      ports ? ticked_options(frame.portdes()) : port_options{}};
    prepare_documents(frame, frame.solidedge());
    build_beside_window(frame, run, [&] {
        switch (entry) {
        case solid_model_entry::trochoid: solidedge_draw_trochoid(run); break;
        case solid_model_entry::inner_rotor: solidedge_draw_inner_rotor(run); break;
        case solid_model_entry::outer_rotor: solidedge_draw_outer_rotor(run); break;
        case solid_model_entry::assembly: solidedge_draw_assembly(run); break;
        case solid_model_entry::porting: solidedge_draw_porting(run); break;
        case solid_model_entry::assembly_and_ports: solidedge_draw_assembly_and_ports(run); break;
        }
    });
    tell_documents(frame, frame.solidedge());
}

void run_solidworks(main_frame& frame, solid_model_entry entry)
{
    frame_progress progress(frame);
    const bool ports = entry == solid_model_entry::porting || entry == solid_model_entry::assembly_and_ports;
    solidworks_run run{frame.ctx(), frame.solidworks(), progress, frame.dlg(), frame.Form1().read_boxes(),
                       ports ? ticked_options(frame.portdes()) : port_options{}};
    prepare_documents(frame, frame.solidworks());
    build_beside_window(frame, run, [&] {
        switch (entry) {
        case solid_model_entry::trochoid: solidworks_draw_trochoid(run); break;
        case solid_model_entry::inner_rotor: solidworks_draw_inner_rotor(run); break;
        case solid_model_entry::outer_rotor: solidworks_draw_outer_rotor(run); break;
        case solid_model_entry::assembly: solidworks_draw_assembly(run); break;
        case solid_model_entry::porting: solidworks_draw_porting(run); break;
        case solid_model_entry::assembly_and_ports: solidworks_draw_assembly_and_ports(run); break;
        }
    });
    tell_documents(frame, frame.solidworks());
}

void run_inventor(main_frame& frame, solid_model_entry entry)
{
    frame_progress progress(frame);
    // Here only the porting entry reads the port options, and the builder gets just the coarseness
    // from the boxes; assembly_and_ports maps to no builder, so that entry does nothing.
    const bool ports = entry == solid_model_entry::porting;
    inventor_run run{frame.ctx(), frame.inventor(), progress, frame.dlg(), frame.Form1().read_boxes().coarseness,
                     ports ? ticked_options(frame.portdes()) : port_options{}};
    prepare_documents(frame, frame.inventor());
    build_beside_window(frame, run, [&] {
        switch (entry) {
        case solid_model_entry::trochoid: inventor_draw_trochoid(run); break;
        case solid_model_entry::inner_rotor: inventor_draw_inner_rotor(run); break;
        case solid_model_entry::outer_rotor: inventor_draw_outer_rotor(run); break;
        case solid_model_entry::assembly: inventor_draw_assembly(run); break;
        case solid_model_entry::porting: inventor_draw_porting(run); break;
        case solid_model_entry::assembly_and_ports: break;
        }
    });
    tell_documents(frame, frame.inventor());
}

void run_catia(main_frame& frame, solid_model_entry entry)
{
    catia::kernel_application& cat = frame.catia();
    // The documents are in the unit of the design inputs.
    cat.set_document_units(frame.ctx().app_state.length_units);
    frame_progress progress(frame);
    catia_run run{frame.ctx(), cat, progress, frame.dlg(), frame.Form1().read_boxes(),
                  entry == solid_model_entry::porting ? ticked_options(frame.portdes()) : port_options{}};
    prepare_documents(frame, cat);
    build_beside_window(frame, run, [&] {
        switch (entry) {
        case solid_model_entry::trochoid: catia_draw_trochoid(run); break;
        case solid_model_entry::inner_rotor: catia_draw_inner_rotor(run); break;
        case solid_model_entry::outer_rotor: catia_draw_outer_rotor(run); break;
        case solid_model_entry::assembly: catia_draw_assembly(run); break;
        case solid_model_entry::porting: catia_draw_porting(run); break;
        // Its builder has an empty body.
        case solid_model_entry::assembly_and_ports: break;
        }
    });
    tell_documents(frame, cat);
}

} // namespace

void run_solid_model_entry(main_frame& frame, solid_model_entry entry)
{
    // One build at a time: the menus are disabled while one runs.
    if (long_work_running(frame))
        return;
    // The chooser callback lets dispatch_package ask the user when it needs to; an empty result
    // compares unequal to every code below, so nothing runs.
    const std::optional<std::string> package =
        dispatch_package(entry, frame.ctx().app_state.cad_package, [&frame] { show_package_chooser(frame); });
    // Creo Direct is not stood in for: its builder never builds anything.
    if (package == "acad")
        run_autocad(frame, entry);
    else if (package == "SE")
        run_solidedge(frame, entry);
    else if (package == "SW")
        run_solidworks(frame, entry);
    else if (package == "invent")
        run_inventor(frame, entry);
    else if (package == "CAT")
        run_catia(frame, entry);
}

void wire_solid_model_menu(main_frame& frame)
{
    const std::pair<QAction*, solid_model_entry> entries[] = {
        {frame.mnumodeltroc, solid_model_entry::trochoid},   {frame.mnumodelinner, solid_model_entry::inner_rotor},
        {frame.mnumodelouter, solid_model_entry::outer_rotor}, {frame.mnumodelassy, solid_model_entry::assembly},
        {frame.mnumodelporting, solid_model_entry::porting}};
    // A C++17 lambda cannot capture a structured binding, so the init-capture entry = entry copies
    // the value; the &frame context object makes Qt drop the connection when the frame is
    // destroyed. assembly_and_ports gets no action here.
    for (const auto& [action, entry] : entries)
        QObject::connect(action, &QAction::triggered, &frame,
                         [&frame, entry = entry] { run_solid_model_entry(frame, entry); });
}

} // namespace pellucor
