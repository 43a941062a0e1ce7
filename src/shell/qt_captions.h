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

// The rows of one dialog that only the German table covers, in the current
// language: German when ui_language is 2, the defined captions otherwise. A
// dialog runs it as it loads and each time it shows, since the German table
// may have loaded it long before and the language changed since.
void apply_dialog_captions(main_frame& frame, const char* window);

} // namespace pellucor
