#pragma once
// Applying the caption tables and the unit captions to the windows. A
// window that is not loaded is loaded by being touched, as everywhere.
class QObject;

namespace pellucor {

class main_frame;

void apply_english_texts(main_frame& frame);
void apply_german_texts(main_frame& frame);
// Set length_units (1 mm, 2 inches) first, then the unit-bearing labels of
// the performance and port design windows in the current language.
void apply_metric_captions(main_frame& frame);
void apply_inch_captions(main_frame& frame);
// The unit captions of the unit in force.
void apply_unit_captions(main_frame& frame);

// The control that a table row names (window and control object names, as
// in caption_tables.h), through the window's member; the window is loaded.
// For a row with no control, the window itself. nullptr for a row that no
// binding covers.
QObject* caption_target(main_frame& frame, const char* window, const char* control);

// The German table's rows of one window, for a window made afresh each time
// it opens that takes its German captions as it loads.
void apply_german_captions(main_frame& frame, const char* window);

} // namespace pellucor
