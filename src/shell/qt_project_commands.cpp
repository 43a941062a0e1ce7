/*
 * Handles the File menu of the main frame: new, open, recent entries, save, save as and exit, and
 * the screen layout items. Project values pass between the design, port and performance windows
 * and the project file through collect_project_values and apply_project_values. A new or loaded
 * project clears all results through invalidate_project_results. An event filter routes the
 * frame's own close through the design window or exit, and both the close and exit wait for
 * running long work. Settings (recent list, CAD package, language) are read and written next to
 * the program folder.
 */
#include "shell/qt_project_commands.h"

#include "core/calculated_design.h"
#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "ports/port_geometry.h"
#include "ports/port_window.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"
#include "shell/project_paths.h"
#include "shell/project_texts.h"
#include "shell/qt_captions.h"
#include "shell/qt_long_work.h"
#include "shell/qt_screen_layout.h"
#include "shell/settings_file.h"
#include "view/view_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <new>

namespace pellucor {

namespace {
namespace tx = project_texts;

void set_caption(main_frame& frame)
{
    // The caption is built from the project name held in the app state, so the name must be set
    // before this runs.
    frame.setWindowTitle(QString::fromStdString(main_window_caption(frame.ctx().app_state.project_name)));
}

// The message, the file and, when the system gave one, its reason
// ("No space left on device").
void tell_failure(main_frame& frame, const text_pair& text, const std::string& path,
                  const std::string& reason = {})
{
    // The parts go on separate lines joined with cr; the reason line is left out when the reason
    // is empty.
    frame.message(pick(text, frame.ctx().app_state.ui_language) + cr + path +
                  (reason.empty() ? std::string() : cr + reason));
}

// An allocation failure fails the write like any other; it never ends the
// program with the project unsaved.
write_result write_guarded(const std::function<write_result()>& write)
{
    // Only bad_alloc is turned into a failed write with the system's out-of-memory text; any other
    // exception leaves this function.
    try {
        return write();
    } catch (const std::bad_alloc&) {
        return {false, std::strerror(ENOMEM)};
    }
}

// Reads and converts the whole file; applies it only when every line was
// good. A failure is told and changes nothing.
bool open_project_file(main_frame& frame, const std::string& path)
{
    // The path is stored and the values applied only after a fully good read; a read that is not
    // ok, or an allocation failure, falls through to the message and leaves the app state and
    // windows unchanged.
    try {
        project_read r = read_project_file(path);
        if (r.ok) {
            frame.ctx().app_state.project_path = path;
            apply_project_values(frame, r.values);
            return true;
        }
    } catch (const std::bad_alloc&) {
        // Told as a file that cannot be read; the project in the windows stays.
    }
    tell_failure(frame, tx::cannot_read, path);
    return false;
}

// Writes the windows' inputs as the project at path, under name; a failure
// is told with its reason.
bool write_project(main_frame& frame, const std::string& path, const std::string& name)
{
    // Collecting inside the guard makes an allocation failure there a failed write too. The given
    // path and name replace the current ones in the file, so Save As writes the new name before
    // the app state holds it.
    write_result w = write_guarded([&] {
        project_values v = collect_project_values(frame);
        v.project_path = path;
        v.project_name = name;
        return write_project_file(path, v);
    });
    if (!w.ok)
        tell_failure(frame, tx::cannot_write, path, w.error);
    return w.ok;
}

// Open's steps after a good load: caption, saved, resets and the recent list.
void after_project_loaded(main_frame& frame)
{
    // Setting project_saved to 1 lets Save write to the loaded path without asking. Invalidation
    // with opening set also disables the port files and unloads the RIPPLE view.
    auto& a = frame.ctx().app_state;
    set_caption(frame);
    a.project_saved = 1;
    invalidate_project_results(frame, true);
    update_recent_list(a.recent_projects, a.project_path);
    show_recent_entries(frame);
}

// Closing the main frame closes the design window first, whose closing runs
// File > Exit; the frame stays when the program goes on.
class frame_close_filter : public QObject {
public:
    // The filter is a child of the frame and goes with it.
    explicit frame_close_filter(main_frame& frame) : QObject(&frame), frame_(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Other objects, other events and a close after the program has ended pass through, so the
        // close that follows a finished exit is not caught again.
        if (watched != &frame_ || event->type() != QEvent::Close || frame_.ctx().app_state.program_ended)
            return QObject::eventFilter(watched, event);
        // The close waits for long work, whose results are then written and
        // told; a program ended under it would wait for ever.
        main_frame* f = &frame_;
        // The deferred request closes the frame again once long work has ended, and that close
        // comes through this filter a second time.
        if (defer_until_long_work_ends(frame_, [f] { f->close(); })) {
            event->ignore();
            return true;
        }
        // With a design window open, its close runs exit; without one, exit is called directly.
        if (QMdiSubWindow* design = frame_.Form1.frame())
            design->close();
        else
            pellucor::mnufileexit_Click(frame_);
        // A cancelled or failed exit leaves program_ended false, and the frame stays open.
        if (!frame_.ctx().app_state.program_ended) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    main_frame& frame_;
};

std::string settings_path(main_frame& frame) { return settings_file_path(frame.ctx().program_folder); }
} // namespace

// Each action calls its handler through the frame pointer. The recent entries pass their index 0
// to 3, the range mnufileprev_Click accepts. Assigning frame.mnufileexit_Click lets other code ask
// for exit through the frame.
void connect_project_commands(main_frame& frame)
{
    main_frame* f = &frame;
    QObject::connect(frame.mnufilenew, &QAction::triggered, f, [f] { mnufilenew_Click(*f); });
    QObject::connect(frame.mnufileopen, &QAction::triggered, f, [f] { mnufileopen_Click(*f); });
    QObject::connect(frame.mnufilesave, &QAction::triggered, f, [f] { mnufilesave_Click(*f); });
    QObject::connect(frame.mnufilesaveas, &QAction::triggered, f, [f] { mnufilesaveas_Click(*f); });
    QObject::connect(frame.mnufileexit, &QAction::triggered, f, [f] { mnufileexit_Click(*f); });
    for (int k = 0; k < 4; ++k)
        QObject::connect(frame.mnufileprev[k], &QAction::triggered, f, [f, k] { mnufileprev_Click(*f, k); });
    QObject::connect(frame.mnuscreensave, &QAction::triggered, f, [f] { save_screen_layout(*f); });
    QObject::connect(frame.mnuscreenrestore, &QAction::triggered, f, [f] { restore_default_layout(*f); });
    frame.mnufileexit_Click = [f] { pellucor::mnufileexit_Click(*f); };
    frame.installEventFilter(new frame_close_filter(frame));
    show_recent_entries(frame);
}

// Reads entries 0 to 3, so recent_projects must hold at least four entries.
void show_recent_entries(main_frame& frame)
{
    const auto& recent = frame.ctx().app_state.recent_projects;
    for (int k = 0; k < 4; ++k)
        frame.mnufileprev[k]->setText(QString::fromStdString(recent[k]));
}

void read_design_settings(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    // The settings file's contents fill the recent list, CAD package and language; the menu is
    // then refreshed with the read list.
    read_design_settings(read_settings_file(settings_path(frame)), a.recent_projects, a.cad_package, a.ui_language);
    show_recent_entries(frame);
}

void write_settings(main_frame& frame)
{
    const auto& a = frame.ctx().app_state;
    const std::string path = settings_path(frame);
    // A failed settings write is told with its reason; the program goes on.
    write_result w = write_guarded([&] {
        settings_values v{a.recent_projects, a.cad_package, a.ui_language, a.auto_update, a.settings_date};
        return write_settings_file(path, v);
    });
    if (!w.ok)
        tell_failure(frame, tx::settings_not_written, path, w.error);
}

// Gathers path fields and units from the app state and rotor design, then the design boxes, port
// boxes and options, and the performance boxes. The capacity is taken from the capacity caption.
project_values collect_project_values(main_frame& frame)
{
    const context& ctx = frame.ctx();
    project_values v;
    v.project_path = ctx.app_state.project_path;
    v.project_name = ctx.app_state.project_name;
    v.length_units = ctx.app_state.length_units;
    v.capacity_unit = ctx.rotor_design.capacity_unit;
    v.last_trochoid_path = ctx.app_state.last_trochoid_path;
    v.last_inner_path = ctx.app_state.last_inner_path;
    v.last_outer_path = ctx.app_state.last_outer_path;
    v.last_inner_tool_path = ctx.app_state.last_inner_tool_path;
    v.last_outer_tool_path = ctx.app_state.last_outer_tool_path;
    v.last_outer_gcode_path = ctx.app_state.last_outer_gcode_path;

    const design_window& d = frame.Form1();
    const design_boxes b = d.read_boxes();
    v.volumereqd = b.volumereqd;
    v.shaftdiameter = b.shaftdiameter;
    v.thick = b.thick;
    v.maxdiameter = b.maxdiameter;
    v.numlobes = b.numlobes;
    v.clearn = b.clearn;
    v.minmaterial = b.minmaterial;
    v.ecc = b.ecc;
    v.radinnroot = b.radinnroot;
    v.radouter = b.radouter;
    v.coarseness = b.coarseness;
    v.fillet = b.fillet;
    v.capacity = d.capacity_caption();
    v.axial_clear = b.axial_clear;
    v.outer_root = b.outer_root;
    v.radial_clear = b.radial_clear;

    const port_window& p = frame.portdes();
    const port_boxes pb = p.read_boxes();
    v.inlet_start_inner = pb.inlet_start_inner;
    v.inlet_start_outer = pb.inlet_start_outer;
    v.inlet_end_inner = pb.inlet_end_inner;
    v.inlet_end_outer = pb.inlet_end_outer;
    v.outlet_start_inner = pb.outlet_start_inner;
    v.outlet_start_outer = pb.outlet_start_outer;
    v.outlet_end_inner = pb.outlet_end_inner;
    v.outlet_end_outer = pb.outlet_end_outer;
    v.inlet_double_sided = p.option(port_option::inlet_double_sided);
    v.outlet_double_sided = p.option(port_option::outlet_double_sided);
    v.port_radii = pb.port_radii;
    v.shadow_ports = p.option(port_option::shadow_ports);
    v.metering_groove = p.option(port_option::metering_groove);
    v.groove_length = pb.groove_length;
    v.groove_width = pb.groove_width;
    v.groove_depth = pb.groove_depth;
    v.inlet_inner_radius = pb.inlet_inner_radius;
    v.inlet_outer_radius = pb.inlet_outer_radius;
    v.Outlet_inner_radius = pb.Outlet_inner_radius;
    v.Outlet_outer_radius = pb.Outlet_outer_radius;

    const perf_boxes q = frame.Perffrm().boxes();
    v.fluid_density = q.fluid_density;
    v.kin_visc = q.kin_visc;
    v.vap_press = q.vap_press;
    v.speed_lo = q.speed_lo;
    v.speed_hi = q.speed_hi;
    v.pressure_lo = q.pressure_lo;
    v.pressure_hi = q.pressure_hi;
    v.young_inner = q.young_inner;
    v.young_outer = q.young_outer;
    v.poissons_inner = q.poissons_inner;
    v.poissons_outer = q.poissons_outer;
    v.friction = q.friction;
    v.bulk_mod_text = q.bulk_mod_text;
    return v;
}

// Values are written into the windows' boxes and options in a set order. The design window comes
// first, then the port window and its options, then the performance boxes.
void apply_project_values(main_frame& frame, const project_values& v)
{
    context& ctx = frame.ctx();
    auto& a = ctx.app_state;
    a.project_name = v.project_name;
    a.last_trochoid_path = v.last_trochoid_path;
    a.last_inner_path = v.last_inner_path;
    a.last_outer_path = v.last_outer_path;
    a.last_inner_tool_path = v.last_inner_tool_path;
    a.last_outer_tool_path = v.last_outer_tool_path;
    a.last_outer_gcode_path = v.last_outer_gcode_path;

    design_window& d = frame.Form1();
    d.write_box(design_box::volumereqd, v.volumereqd);
    d.write_box(design_box::shaftdiameter, v.shaftdiameter);
    d.write_box(design_box::thick, v.thick);
    d.write_box(design_box::maxdiameter, v.maxdiameter);
    d.write_box(design_box::numlobes, v.numlobes);
    d.write_box(design_box::clearn, v.clearn);
    d.write_box(design_box::minmaterial, v.minmaterial);
    d.write_box(design_box::ecc, v.ecc);
    d.write_box(design_box::radinnroot, v.radinnroot);
    d.write_box(design_box::radouter, v.radouter);
    // The coarseness box is set to 1 whatever the file holds.
    d.write_box(design_box::coarseness, "1");
    d.write_box(design_box::fillet, v.fillet);
    d.set_capacity_caption(v.capacity);
    d.write_box(design_box::outer_root, v.outer_root);

    ctx.rotor_design.capacity_unit = v.capacity_unit;

    // The option's own handling runs as when the user selects it.
    a.length_units = v.length_units == 1 ? 1 : 2;
    d.select_length_unit(a.length_units == 2);

    // capacity_unit already holds the unit, so the conversion would change
    // nothing but would rewrite the required capacity and the capacity
    // caption through a number read that drops what follows a comma: the
    // texts stay as they were saved.
    d.show_capacity_unit(v.capacity_unit);

    d.write_box(design_box::axial_clear, v.axial_clear);
    d.write_box(design_box::radial_clear, v.radial_clear);

    ctx.rotor_design.eccentricity = v.eccentricity;
    ctx.rotor_design.inner_root_radius = v.inner_root_radius;

    // The box texts first; the option boxes in the file's order, each
    // change running its handler.
    port_window& p = frame.portdes();
    port_boxes b;
    b.inlet_start_inner = v.inlet_start_inner;
    b.inlet_start_outer = v.inlet_start_outer;
    b.inlet_end_inner = v.inlet_end_inner;
    b.inlet_end_outer = v.inlet_end_outer;
    b.outlet_start_inner = v.outlet_start_inner;
    b.outlet_start_outer = v.outlet_start_outer;
    b.outlet_end_inner = v.outlet_end_inner;
    b.outlet_end_outer = v.outlet_end_outer;
    b.port_radii = v.port_radii;
    b.groove_length = v.groove_length;
    b.groove_width = v.groove_width;
    b.groove_depth = v.groove_depth;
    b.inlet_inner_radius = v.inlet_inner_radius;
    b.inlet_outer_radius = v.inlet_outer_radius;
    b.Outlet_inner_radius = v.Outlet_inner_radius;
    b.Outlet_outer_radius = v.Outlet_outer_radius;
    p.write_boxes(b);
    p.set_option(port_option::inlet_double_sided, v.inlet_double_sided);
    p.set_option(port_option::outlet_double_sided, v.outlet_double_sided);
    p.set_option(port_option::shadow_ports, v.shadow_ports);
    p.set_option(port_option::metering_groove, v.metering_groove);

    // The values are given by position, so their order must follow perf_boxes' fields.
    frame.Perffrm().set_boxes({v.fluid_density, v.kin_visc, v.vap_press, v.bulk_mod_text, v.young_inner,
                               v.young_outer, v.poissons_inner, v.poissons_outer, v.friction, v.speed_lo,
                               v.speed_hi, v.pressure_lo, v.pressure_hi});
}

void invalidate_project_results(main_frame& frame, bool opening)
{
    // Marks the profiles not ready and ends the calculated design and designed ports before
    // disabling the windows that use them.
    frame.ctx().design_results.profiles_ready = 0;
    end_calculated_design(frame.ctx());
    end_designed_ports(frame.ctx());

    frame.portdes().enable_design_ports(false);
    frame.Perffrm().disable_calculation(true);
    frame.select_graphs().enable_outputs(false);
    frame.viewwinfrm().enable_rotation(false);
    // The frame's own menus, as the project commands are the frame's.
    main_frame::set_menu_enabled(frame.mnumodel, false);
    main_frame::set_menu_enabled(frame.mnudxf, false);
    main_frame::set_menu_enabled(frame.mnudata, false);
    // Only opening disables the port files and, below, unloads the RIPPLE view; a new project
    // keeps both.
    if (opening)
        frame.enable_port_files(false);

    frame.viewwinfrm().clear_all_lines();

    frame.perf_res.unload();
    frame.unload_charts();
    if (opening)
        frame.RIPPLE_graphview2.unload();

    frame.select_graphs().clear_choices();

    frame.Form1().clear_results();
}

void reset_design_assist(main_frame& frame) { frame.Form1().reset_assist(); }

void mnufilenew_Click(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    {
        // The dialog is shown modally and unloaded at once; the pointer's scope ends with this
        // block.
        QPointer<project_name_dialog> dialog = &frame.newprojectname();
        dialog->exec();
        frame.newprojectname.unload();
    }
    // The new project's name is taken from the design window's label.
    a.project_name = frame.Form1().project_name_label();

    frame.ctx().rotor_design.capacity_unit = 1;
    frame.Form1().select_capacity_unit(1);

    frame.Form1().cleardesign_Click();

    // An unsaved project makes the next Save run Save As.
    a.project_saved = 0;
    set_caption(frame);
    invalidate_project_results(frame, false);
    reset_design_assist(frame);
}

void mnufileopen_Click(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    std::string initial;
    // The starting folder is worked out from the settings file's first line only when no project
    // folder is known yet.
    if (a.project_folder.empty()) {
        auto f = initial_project_folder(settings_first_line(settings_path(frame)), frame.ctx().program_folder);
        a.project_folder = f.project_folder;
        initial = f.initial_folder;
    }
    file_request r;
    r.title = app_title() + tx::open_title;
    r.filter = tx::project_filter;
    r.filter_index = 2;
    r.default_ext = tx::project_extension;
    r.overwrite_prompt = false;
    r.initial_folder = initial;
    r.file_name = "";
    if (auto chosen = frame.dlg().open_file(r)) {
        // Captions follow the loaded unit: 2 gives inch captions, anything else metric.
        if (open_project_file(frame, *chosen)) {
            if (a.length_units == 2)
                apply_inch_captions(frame);
            else
                apply_metric_captions(frame);
            after_project_loaded(frame);
        }
    }
    // These run also when the dialog was cancelled or the file failed; the folder then comes from
    // the previous project path.
    reset_design_assist(frame);
    write_settings(frame);
    a.project_folder = derive_project_folder(a.project_path, frame.ctx().program_folder);
}

void mnufileprev_Click(main_frame& frame, int index)
{
    auto& a = frame.ctx().app_state;
    // An index outside 0 to 3 is ignored.
    if (index < 0 || index > 3)
        return;
    const std::string path = a.recent_projects[index];
    // An entry that names no project yet opens nothing.
    if (path.find_first_not_of(" \t") == std::string::npos)
        return;
    if (open_project_file(frame, path))
        after_project_loaded(frame);
    reset_design_assist(frame);
    a.project_folder = derive_project_folder(a.project_path, frame.ctx().program_folder);
}

void mnufilesave_Click(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    // A project never saved has no path yet, so Save asks for one.
    if (a.project_saved == 0) {
        mnufilesaveas_Click(frame);
        return;
    }
    // A failed write keeps the caption and the saved flag unchanged.
    if (!write_project(frame, a.project_path, a.project_name))
        return;
    set_caption(frame);
    a.project_saved = 1;
}

bool mnufilesaveas_Click(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    std::string initial = a.project_folder;
    if (initial.empty()) {
        auto f = initial_project_folder(settings_first_line(settings_path(frame)), frame.ctx().program_folder);
        a.project_folder = f.project_folder;
        initial = f.initial_folder;
    }
    file_request r;
    r.title = app_title() + tx::save_title;
    r.filter = tx::project_filter;
    r.filter_index = 2;
    r.default_ext = tx::project_extension;
    r.overwrite_prompt = true;
    r.initial_folder = initial;
    r.file_name = a.project_name;
    // Returns false on a cancelled dialog or a failed write; exit relies on this to stay running.
    auto chosen = frame.dlg().save_file(r);
    if (!chosen)
        return false;

    // The old file and the old path and name stay when the write fails.
    const std::string name = project_name_from_path(*chosen);
    if (!write_project(frame, *chosen, name))
        return false;
    a.project_path = *chosen;
    a.project_name = name;
    set_caption(frame);
    a.project_saved = 1;
    update_recent_list(a.recent_projects, a.project_path);
    show_recent_entries(frame);
    return true;
}

bool mnufileexit_Click(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    // A second call after the program has ended returns true at once, as when the design window's
    // close and the frame's filter both reach exit.
    if (a.program_ended)
        return true;
    // Exit too waits for long work.
    if (defer_until_long_work_ends(frame, [&frame] { mnufileexit_Click(frame); }))
        return false;
    // Yes saves through Save As, No ends without saving, and Cancel keeps the program running.
    msg_answer answer = frame.message(pick(tx::save_before_exit, a.ui_language), msg_buttons::yes_no_cancel);
    if (answer == msg_answer::cancel) {
        frame.exit_cancelled = 1;
        return false;
    }
    // Unsaved changes never end the program: a cancelled or failed save
    // keeps it running.
    if (answer == msg_answer::yes && !mnufilesaveas_Click(frame)) {
        frame.exit_cancelled = 1;
        return false;
    }
    // Settings are written only on the way out, after any save has succeeded.
    write_settings(frame);
    a.program_ended = true;
    // Quitting while no event loop runs would make every later loop return
    // at once; then the quit waits for the loop instead.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        QTimer::singleShot(0, &frame, [] { QCoreApplication::exit(0); });
    return true;
}

} // namespace pellucor
