#pragma once
// Applying the caption tables and the unit captions to the windows. A
// window that is not loaded is loaded by being touched, as everywhere.
#include <QString>
#include <QWidget>

#include <string_view>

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

// The window of that object name, loaded if need be (nullptr for a name no
// window has).
QWidget* touch_window(main_frame& frame, std::string_view name);
// Sets the caption of a label, button, check box, option or frame found by
// object name in the window (also "name_0" / "name(0)" for element 0 of a
// control array). False when there is no such control.
bool set_control_caption(QWidget* window, const char* control, const QString& text);
QString control_caption(QWidget* window, const char* control);

} // namespace pellucor
