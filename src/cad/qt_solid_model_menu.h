#pragma once
// The Solid Model menu's entries: the dispatch by package code, and the
// AutoCAD builders run with the design window's boxes, the port design's
// options, the progress window and the frame's AutoCAD.
#include "cad/solid_model_dispatch.h"

namespace pellucor {

class main_frame;

// Connects Draw Trochoidal Curve to Draw Porting.
void wire_solid_model_menu(main_frame& frame);

// One entry's click (mnumodeltroc_Click, ..., dispatch_draw_porting, and
// dispatch_draw_assembly_and_ports, which no menu entry reaches).
void run_solid_model_entry(main_frame& frame, solid_model_entry entry);

} // namespace pellucor
