#pragma once
// The part of a project reset that reaches into the design assist's look.
namespace pellucor {

class main_frame;

// The design assist's frame and check box back in the button-face colour,
// its lines black.
void reset_design_assist_colours(main_frame& frame);

} // namespace pellucor
