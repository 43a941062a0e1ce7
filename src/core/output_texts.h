#pragma once
// Texts every output shares.
#include "core/texts.h"

namespace pellucor::output_texts {

// An output asked for before a Calculate Profiles has run to its end for
// the project on screen.
inline constexpr text_pair profiles_not_calculated{
    "The rotor profiles have not been calculated. Press Calculate Profiles first.",
    "Die Rotorprofile sind nicht berechnet. Drücken Sie zuerst Kalkulieren Sie Profile."};

// In assist mode ("Assist ON") Calculate Profiles is greyed: every refusal
// that names it ends with how to reach it.
inline constexpr text_pair profiles_not_calculated_in_assist{
    "The rotor profiles have not been calculated. "
    "Click Assist ON to switch the assist off, then press Calculate Profiles.",
    "Die Rotorprofile sind nicht berechnet. "
    "Klicken Sie auf Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile."};

// A re-read of the design window found a number it takes changed since the
// last completed Calculate Profiles. The calculated design stands: typing
// the boxes back is enough (a calculation of boxes that stop it would end
// it).
inline constexpr text_pair design_changed{
    "The design has been changed since the rotor profiles were calculated. Type the boxes back, or press "
    "Calculate Profiles.",
    "Die Auslegung wurde seit der Berechnung der Rotorprofile geändert. Geben Sie die Werte wieder ein, oder "
    "drücken Sie Kalkulieren Sie Profile."};

inline constexpr text_pair design_changed_in_assist{
    "The design has been changed since the rotor profiles were calculated. Type the boxes back, or "
    "click Assist ON to switch the assist off, then press Calculate Profiles.",
    "Die Auslegung wurde seit der Berechnung der Rotorprofile geändert. Geben Sie die Werte wieder ein, oder "
    "klicken Sie auf Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile."};

// A re-read of the design window found the length unit alone switched
// since the last completed Calculate Profiles: the same numbers would be
// taken in the other unit.
inline constexpr text_pair unit_changed{
    "The unit has been changed since the rotor profiles were calculated. Switch it back, or enter the values in "
    "the new unit and press Calculate Profiles.",
    "Die Einheit wurde seit der Berechnung der Rotorprofile geändert. Stellen Sie sie zurück, oder geben Sie die "
    "Werte in der neuen Einheit ein und drücken Sie Kalkulieren Sie Profile."};

inline constexpr text_pair unit_changed_in_assist{
    "The unit has been changed since the rotor profiles were calculated. Switch it back, or enter the values in "
    "the new unit. "
    "Click Assist ON to switch the assist off, then press Calculate Profiles.",
    "Die Einheit wurde seit der Berechnung der Rotorprofile geändert. Stellen Sie sie zurück, oder geben Sie die "
    "Werte in der neuen Einheit ein. "
    "Klicken Sie auf Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile."};

// A re-read would take another number from a box than the last completed
// Calculate Profiles took from the same text: the start, the box's caption
// (as the caption tables give it) and the end that says what is wrong.
inline constexpr text_pair box_read_apart_start{"The box ", "Das Feld "};
// Two numbers ("1 0": the calculation read 1, a re-read that skips blanks 10).
// The calculation took the first: that one alone is the calculated design.
inline constexpr text_pair box_two_numbers_end{
    " holds more than one number. Type the first one alone.",
    " enthält mehr als eine Zahl. Geben Sie die erste allein ein."};
// One number whose comma the two read apart ("0,5" under a point separator:
// the calculation read 0.5, the older tool path 5): written with a point,
// both read it as the calculation did.
inline constexpr text_pair box_comma_read_two_ways_point_end{
    " holds a number whose comma is read in two ways. Type the number with a point in place of the comma.",
    " enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die Zahl mit einem Punkt statt des "
    "Kommas ein."};
// The same where the calculation read the text up to the comma ("7,5"
// lobes: it read 7, a re-read that reads commas as points 8): written with
// a point, it is another design.
inline constexpr text_pair box_comma_read_two_ways_end{
    " holds a number whose comma is read in two ways. Type the number with a point in place of the comma and press "
    "Calculate Profiles.",
    " enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die Zahl mit einem Punkt statt des "
    "Kommas ein und drücken Sie Kalkulieren Sie Profile."};
inline constexpr text_pair box_comma_read_two_ways_end_in_assist{
    " holds a number whose comma is read in two ways. Type the number with a point in place of the comma. Click "
    "Assist ON to switch the assist off, then press Calculate Profiles.",
    " enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die Zahl mit einem Punkt statt des "
    "Kommas ein. Klicken Sie auf Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie "
    "Profile."};

// An output that uses ports, while the ports were designed for no rotor set
// or for another one.
inline constexpr text_pair ports_not_designed{
    "The ports have not been designed for this rotor set. Press Design ports first.",
    "Die Häfen sind nicht für diesen Rotorsatz konstruiert. Drücken Sie zuerst Zug Portiert."};

// The same while Design Ports is greyed (a Zoom All was the first
// calculation): Calculate Profiles enables it.
inline constexpr text_pair ports_not_designed_profiles_first{
    "The ports have not been designed for this rotor set. Press Calculate Profiles and then Design ports.",
    "Die Häfen sind nicht für diesen Rotorsatz konstruiert. Drücken Sie Kalkulieren Sie Profile und dann "
    "Zug Portiert."};
inline constexpr text_pair ports_not_designed_profiles_first_in_assist{
    "The ports have not been designed for this rotor set. Click Assist ON to switch the assist off, then press "
    "Calculate Profiles and Design ports.",
    "Die Häfen sind nicht für diesen Rotorsatz konstruiert. Klicken Sie auf Assist ON, um den Assistenten "
    "auszuschalten, und drücken Sie dann Kalkulieren Sie Profile und Zug Portiert."};

// A result of the performance grid while the grid is of another design.
inline constexpr text_pair performance_not_calculated{
    "The performance has not been calculated for this rotor set. Press Calculate Performance first.",
    "Die Leistung ist für diesen Rotorsatz nicht berechnet. Drücken Sie zuerst Kalkulieren Sie Leistung."};

// The same while Calculate Performance is greyed (Calculate Profiles greyed
// it, and the Design Ports of a Zoom All enables nothing): Design Ports
// enables it.
inline constexpr text_pair performance_not_calculated_design_ports_first{
    "The performance has not been calculated for this rotor set. Press Design ports and then Calculate "
    "Performance.",
    "Die Leistung ist für diesen Rotorsatz nicht berechnet. Drücken Sie Zug Portiert und dann Kalkulieren Sie "
    "Leistung."};

// And while Design Ports is greyed too: Calculate Profiles enables that.
inline constexpr text_pair performance_not_calculated_profiles_first{
    "The performance has not been calculated for this rotor set. Press Calculate Profiles, Design ports and then "
    "Calculate Performance.",
    "Die Leistung ist für diesen Rotorsatz nicht berechnet. Drücken Sie Kalkulieren Sie Profile, Zug Portiert und "
    "dann Kalkulieren Sie Leistung."};
inline constexpr text_pair performance_not_calculated_profiles_first_in_assist{
    "The performance has not been calculated for this rotor set. Click Assist ON to switch the assist off, then "
    "press Calculate Profiles, Design ports and Calculate Performance.",
    "Die Leistung ist für diesen Rotorsatz nicht berechnet. Klicken Sie auf Assist ON, um den Assistenten "
    "auszuschalten, und drücken Sie dann Kalkulieren Sie Profile, Zug Portiert und Kalkulieren Sie Leistung."};

// Each text above that names Calculate Profiles, with its assist-mode form
// (in_mode_words chooses).
struct assist_form {
    const text_pair* normal;
    const text_pair* in_assist;
};
inline constexpr assist_form assist_forms[] = {
    {&profiles_not_calculated, &profiles_not_calculated_in_assist},
    {&design_changed, &design_changed_in_assist},
    {&unit_changed, &unit_changed_in_assist},
    {&box_comma_read_two_ways_end, &box_comma_read_two_ways_end_in_assist},
    {&ports_not_designed_profiles_first, &ports_not_designed_profiles_first_in_assist},
    {&performance_not_calculated_profiles_first, &performance_not_calculated_profiles_first_in_assist},
};

// A groove output while the designed ports hold no groove: their Design
// Ports ran without the Metering Groove box.
inline constexpr text_pair groove_not_designed{
    "The metering groove was not designed by the last Design ports. Tick Metering Groove and press Design "
    "ports first.",
    "Die Messenrille wurde beim letzten Zug Portiert nicht konstruiert. Setzen Sie das Häkchen bei Messenrille "
    "und drücken Sie zuerst Zug Portiert."};

// The same when that Design Ports had the box ticked and the groove's
// routine failed; a failure empties the length box.
inline constexpr text_pair groove_failed{
    "The metering groove could not be designed at the last Design ports. Type a new length or width and press "
    "Design ports again.",
    "Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. Geben Sie eine neue Länge oder "
    "Breite ein und drücken Sie erneut Zug Portiert."};

// The same when that Design Ports, the box ticked, stopped at a port box
// that is no number before it came to the groove.
inline constexpr text_pair groove_port_box_refused{
    "The metering groove was not designed by the last Design ports, which stopped at a port box that holds no "
    "number. Type a number in that box and press Design ports again.",
    "Die Messenrille wurde beim letzten Zug Portiert nicht konstruiert, weil ein Hafenfeld keine Zahl enthielt. "
    "Geben Sie in diesem Feld eine Zahl ein und drücken Sie erneut Zug Portiert."};

// The same when that Design Ports stopped at its check of a groove box.
inline constexpr text_pair groove_length_refused{
    "The metering groove could not be designed at the last Design ports. Type a new length and press Design "
    "ports again.",
    "Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. Geben Sie eine neue Länge ein "
    "und drücken Sie erneut Zug Portiert."};
inline constexpr text_pair groove_width_refused{
    "The metering groove could not be designed at the last Design ports. Type a new width and press Design "
    "ports again.",
    "Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. Geben Sie eine neue Breite ein "
    "und drücken Sie erneut Zug Portiert."};
inline constexpr text_pair groove_depth_refused{
    "The metering groove could not be designed at the last Design ports. Type a new depth and press Design "
    "ports again.",
    "Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. Geben Sie eine neue Tiefe ein "
    "und drücken Sie erneut Zug Portiert."};

// A result of the grid of this design and these ports while the port
// options ticked now are not those it was computed with and Calculate
// Performance waits for Design Ports.
inline constexpr text_pair port_options_changed{
    "The port options have been changed since the performance was calculated. Set them back, or press Design "
    "ports and then Calculate Performance.",
    "Die Optionen unter Portierentyp wurden seit der Berechnung der Leistung geändert. Stellen Sie sie zurück, "
    "oder drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// The same wait while the grid is of other ports: the options alone do not
// give it back.
inline constexpr text_pair performance_not_calculated_for_ports{
    "The performance has not been calculated for these ports. Press Design ports and then Calculate Performance.",
    "Die Leistung ist für diese Häfen nicht berechnet. Drücken Sie Zug Portiert und dann Kalkulieren Sie "
    "Leistung."};

} // namespace pellucor::output_texts
