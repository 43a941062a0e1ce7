#pragma once
// The five DXF writers of the DXF Files menu, made from the design of the
// last completed Calculate Profiles (without one they show the profiles
// message and ask for no name). Each asks for its path through the save
// dialog, stores it in its path slot, builds the whole drawing and writes
// it, or tells the user why it could not (naming the file, the old file left
// as it was). Cancel ends a writer without a trace. Qt-free.
#include <cstdint>
#include <optional>

#include "core/context.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"

namespace pellucor {

// The inner rotor's stored profile.
void write_inner_rotor_dxf(context& ctx, dialogs& dlg);
// The outer rotor rebuilt from the design window's boxes, read again
// (converted from inches) into a copy of the calculated design before the
// dialog; the shared records stay as they are. Boxes or a unit changed
// since that calculation are refused, and boxes no rotor can be formed from
// told, without the dialog.
void write_outer_rotor_dxf(context& ctx, dialogs& dlg, const design_boxes& boxes);
// The port and groove outlines of the ports designed for the calculated
// design (without them the ports message, and no dialog; the groove also
// refuses ports whose Design Ports designed no groove, with the groove
// message); once a path is chosen the CNC resolution becomes six decimals.
void write_inlet_port_dxf(context& ctx, dialogs& dlg);
void write_outlet_port_dxf(context& ctx, dialogs& dlg);
void write_metering_groove_dxf(context& ctx, dialogs& dlg);

// What opening the DXF Files menu does to its metering-groove entry for the
// groove box's check value: enabled when ticked, disabled when not, left as
// it is for a greyed box.
std::optional<bool> metering_groove_entry_enabled(std::int16_t groove_box_value);

} // namespace pellucor
