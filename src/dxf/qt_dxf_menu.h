#pragma once
// The DXF Files menu of the main frame wired to its writers.
namespace pellucor {

class main_frame;

// Opening the menu sets the metering-groove entry from the port design's
// groove box; each entry runs its writer.
void connect_dxf_menu(main_frame& frame);

} // namespace pellucor
