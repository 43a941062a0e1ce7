#pragma once
// The parts of a project reset that reach into the design view and the
// design assist's look.
namespace pellucor {

class main_frame;

// Removes every drawn line element but 0 of each line set of the design view
// and hides element 0, hides the diameter circle and clears the picture.
void clear_view_for_project(main_frame& frame);

// The design assist's frame and check box back in the button-face colour,
// its lines black.
void reset_design_assist_colours(main_frame& frame);

} // namespace pellucor
