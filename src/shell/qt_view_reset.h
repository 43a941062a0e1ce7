#pragma once
// The part of a project reset that reaches into the design view.
namespace pellucor {

class main_frame;

// Removes every drawn line element but 0 of each line set of the design view
// and hides element 0, hides the diameter circle and clears the picture.
void clear_view_for_project(main_frame& frame);

} // namespace pellucor
