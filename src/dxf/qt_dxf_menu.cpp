/*
 * Wires the main frame's DXF Files menu to its writers. Opening the menu refreshes the
 * metering-groove entry from the port design window's groove option. Each entry's trigger calls
 * its writer with the frame's context and file dialog, and the outer rotor's writer also gets the
 * design window's boxes as read at that moment.
 */
#include "dxf/qt_dxf_menu.h"

#include <QAction>
#include <QMenu>

#include "design/design_window.h"
#include "dxf/dxf_writers.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"

namespace pellucor {

namespace {

void mnudxf_Click(main_frame& frame)
{
    const std::int16_t groove = frame.portdes().option(port_option::metering_groove);
    // A greyed box, or any value other than 0 or 1, leaves the entry as it is.
    if (const std::optional<bool> enabled = metering_groove_entry_enabled(groove))
        frame.mnudxfmetering->setEnabled(*enabled);
}

} // namespace

void connect_dxf_menu(main_frame& frame)
{
    main_frame* f = &frame;
    // Every lambda captures the frame pointer and uses the frame as the connection's context
    // object, so Qt drops these connections when the frame is destroyed.
    QObject::connect(frame.mnudxf, &QMenu::aboutToShow, f, [f] { mnudxf_Click(*f); });
    QObject::connect(frame.mnudxfinner, &QAction::triggered, f,
                     [f] { write_inner_rotor_dxf(f->ctx(), f->file_dlg()); });
    QObject::connect(frame.mnudxfouter, &QAction::triggered, f,
                     [f] { write_outer_rotor_dxf(f->ctx(), f->file_dlg(), f->Form1().read_boxes()); });
    QObject::connect(frame.mnudxfinletport, &QAction::triggered, f,
                     [f] { write_inlet_port_dxf(f->ctx(), f->file_dlg()); });
    QObject::connect(frame.mnudxfoutletport, &QAction::triggered, f,
                     [f] { write_outlet_port_dxf(f->ctx(), f->file_dlg()); });
    QObject::connect(frame.mnudxfmetering, &QAction::triggered, f,
                     [f] { write_metering_groove_dxf(f->ctx(), f->file_dlg()); });
}

} // namespace pellucor
