#pragma once
// The window layout at start-up and the Screen Layout menu.
#include "shell/layout_file.h"

class QWidget;

namespace pellucor {

class main_frame;

// Reads "screen.ini" and applies it (the default layout when it cannot be
// read); the design window is the first window touched, so its load runs
// here.
void apply_screen_layout(main_frame& frame);
void apply_default_layout(main_frame& frame);
void restore_default_layout(main_frame& frame);
void save_screen_layout(main_frame& frame);

// A window's outer box in twips. A value set through set_twips_box reads back
// as set while the window has not moved or been resized on that value, so an
// untouched window writes back the same numbers.
layout_box twips_box(const QWidget& outer);
void set_twips_height(QWidget& outer, float height);
void set_twips_width(QWidget& outer, float width);
void set_twips_top(QWidget& outer, float top);
void set_twips_left(QWidget& outer, float left);

} // namespace pellucor
