/*
 * Wires the Step Files menu of the main frame to the STEP writers. Each menu slot gathers the
 * design context, either the file dialog or the last file title, the porting options and the local
 * date and time, and hands them to one writer. The frame's gt_step_files also gets four callables
 * that write the GT-SUITE solids from a given context. The two port callables read their
 * double-sided box through on_gui_thread.
 */
#include "step/qt_step_menu.h"

#include <QAction>
#include <QDateTime>
#include <QLocale>

#include "platform/qt_gui_thread.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "step/step_writers.h"

namespace pellucor {

namespace {

// The local date and time as the system writes one by default: its short
// date, a blank and its long time.
std::string local_date_time()
{
    // The clock is read once into now, so the date and the time parts both come from the same
    // instant.
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    return (locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
            locale.toString(now.time(), QLocale::LongFormat))
        .toStdString();
}

porting_options options_of(port_window& ports)
{
    // A box counts as set only when its option value is exactly 1. The order is the field order of
    // porting_options: inlet, outlet, shadow, groove.
    return {ports.option(port_option::inlet_double_sided) == 1, ports.option(port_option::outlet_double_sided) == 1,
            ports.option(port_option::shadow_ports) == 1, ports.option(port_option::metering_groove) == 1};
}

} // namespace

void connect_step_menu(main_frame& frame)
{
    // The lambdas capture f. The connections below also pass f as their context object, so Qt runs
    // each slot in the frame's thread and drops the connection when the frame is destroyed.
    main_frame* f = &frame;
    // The GT-SUITE export writes its four solids through the same writers.
    const auto title = [f] { return f->dlg().last_file_title(); };
    // Each entry ignores its string argument and returns only the writer's ok flag. title() is
    // called at each export, so it gives the last file title at that moment, not at wiring time.
    frame.gt_step_files = {
        [title](const context& c, const std::string&) {
            return write_gt_step_inner_rotor(c, title(), local_date_time()).ok;
        },
        [title](const context& c, const std::string&) {
            return write_gt_step_outer_rotor(c, title(), local_date_time()).ok;
        },
        [f, title](const context& c, const std::string&) {
            // The export runs beside the window: the box is read on the GUI thread.
            const bool double_sided =
                on_gui_thread([f] { return f->portdes().option(port_option::inlet_double_sided) == 1; });
            return write_gt_step_inlet_port(c, title(), local_date_time(), double_sided).ok;
        },
        [f, title](const context& c, const std::string&) {
            const bool double_sided =
                on_gui_thread([f] { return f->portdes().option(port_option::outlet_double_sided) == 1; });
            return write_gt_step_outlet_port(c, title(), local_date_time(), double_sided).ok;
        }};
    // These writers receive local_date_time itself rather than its text.
    QObject::connect(frame.mnustepinner, &QAction::triggered, f,
                     [f] { write_step_inner_rotor(f->ctx(), f->file_dlg(), local_date_time); });
    QObject::connect(frame.mnustepouter, &QAction::triggered, f,
                     [f] { write_step_outer_rotor(f->ctx(), f->file_dlg(), local_date_time); });
    QObject::connect(frame.mnustepassy, &QAction::triggered, f,
                     [f] { write_step_rotor_assembly(f->ctx(), f->file_dlg(), local_date_time); });
    QObject::connect(frame.mnustepports, &QAction::triggered, f,
                     [f] { write_step_porting(f->ctx(), f->file_dlg(), options_of(f->portdes()), local_date_time); });
    // These two slots call the GT-SUITE port writers directly and read the box straight from
    // portdes(). They drop the writer's result.
    QObject::connect(frame.mnustepports_inlet_GT, &QAction::triggered, f, [f] {
        write_gt_step_inlet_port(f->ctx(), f->dlg().last_file_title(), local_date_time(),
                                 f->portdes().option(port_option::inlet_double_sided) == 1);
    });
    QObject::connect(frame.mnustepport_outlet_GT, &QAction::triggered, f, [f] {
        write_gt_step_outlet_port(f->ctx(), f->dlg().last_file_title(), local_date_time(),
                                  f->portdes().option(port_option::outlet_double_sided) == 1);
    });
}

} // namespace pellucor
