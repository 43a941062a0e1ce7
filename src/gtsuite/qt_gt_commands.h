#pragma once
// The GT-SUITE controls of the performance window: the version box fills
// the fluid box, the fluid box records the fluid, the button runs the
// export.
namespace pellucor {

class main_frame;
class perf_window;

void connect_gt_controls(perf_window& window, main_frame& frame);

// Click of GT_combo.
void fill_gt_fluids(main_frame& frame);
// Click of GT_fluid.
void GT_fluid_Click(main_frame& frame);
// Click of GT_Sim_Button.
void GT_Sim_Button_Click(main_frame& frame);

} // namespace pellucor
