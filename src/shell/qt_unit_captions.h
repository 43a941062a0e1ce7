#pragma once
// Switching the length unit: stores it in length_units and rewrites the
// labels that name a unit on the performance and port design windows.
namespace pellucor {

class main_frame;

void apply_metric_captions(main_frame& frame);
void apply_inch_captions(main_frame& frame);

} // namespace pellucor
