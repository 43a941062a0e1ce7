#pragma once
// The GT-SUITE controls of the performance window: the version box fills
// the fluid box, the fluid box records the fluid, the button runs the
// export.
class QPushButton;
class QWidget;

namespace pellucor {

class main_frame;
class perf_window;

// GT_Sim_Button: a picture, a pressed picture and no caption.
QPushButton* make_gt_sim_button(QWidget* parent);

void connect_gt_controls(perf_window& window, main_frame& frame);

// Click of GT_combo.
void fill_gt_fluids(main_frame& frame);
// Click of GT_fluid.
void GT_fluid_Click(main_frame& frame);
// Click of GT_Sim_Button.
void GT_Sim_Button_Click(main_frame& frame);

} // namespace pellucor
