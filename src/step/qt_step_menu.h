#pragma once
// The Step Files menu of the main frame wired to its writers.
namespace pellucor {

class main_frame;

// Each entry runs its writer; the two GT-SUITE port entries stay hidden and
// disabled as the frame made them.
void connect_step_menu(main_frame& frame);

} // namespace pellucor
