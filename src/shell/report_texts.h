/*
 * Holds each line the printed report can print in place of the performance results, as English and
 * German text_pair constants, and a table from output refusals to those lines.
 * check_report_results picks the design, unit, port box, outlet angle and performance box lines
 * directly. It chooses the assist or design-ports-first variants by the state on screen. The lines
 * for ports, port options, performance and the groove are reached only through lines_of_refusals,
 * matched by the address of the output_texts refusal.
 */
#pragma once
// The printed report's line saying why it leaves the performance results
// out, one for each cause, each naming a button that can be pressed then.
#include "core/output_texts.h"
#include "core/texts.h"

namespace pellucor::report_texts {

// Chosen when a calculation has been made but no calculated design is held. The first text is
// English and the second German, as in every pair below.
inline constexpr text_pair profiles_not_calculated{
    "Performance results left out: the rotor profiles have not been calculated. Press Calculate Profiles, "
    "Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Rotorprofile sind nicht berechnet. Drücken Sie Kalkulieren Sie "
    "Profile, Zug Portiert und dann Kalkulieren Sie Leistung."};

// In assist mode ("Assist ON") Calculate Profiles is greyed.
inline constexpr text_pair profiles_not_calculated_in_assist{
    "Performance results left out: the rotor profiles have not been calculated. Click Assist ON to switch the "
    "assist off, then press Calculate Profiles, Design ports and Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Rotorprofile sind nicht berechnet. Klicken Sie auf Assist ON, um den "
    "Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile, Zug Portiert und Kalkulieren Sie "
    "Leistung."};

// Shared by the design_changed, two_numbers and comma_read_two_ways findings of compare_rereads,
// so the line does not tell those cases apart.
inline constexpr text_pair design_changed{
    "Performance results left out: the design has been changed since the rotor profiles were calculated. Type "
    "the boxes back, or press Calculate Profiles, Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Auslegung wurde seit der Berechnung der Rotorprofile geändert. Geben "
    "Sie die Werte wieder ein, oder drücken Sie Kalkulieren Sie Profile, Zug Portiert und dann Kalkulieren Sie "
    "Leistung."};

// Differs from design_changed only by the Assist ON step before the presses.
inline constexpr text_pair design_changed_in_assist{
    "Performance results left out: the design has been changed since the rotor profiles were calculated. Type "
    "the boxes back, or click Assist ON to switch the assist off, then press Calculate Profiles, Design ports "
    "and Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Auslegung wurde seit der Berechnung der Rotorprofile geändert. Geben "
    "Sie die Werte wieder ein, oder klicken Sie auf Assist ON, um den Assistenten auszuschalten, und drücken Sie "
    "dann Kalkulieren Sie Profile, Zug Portiert und Kalkulieren Sie Leistung."};

// compare_rereads reports a unit change as its own finding, so these words offer switching the
// unit back instead of retyping boxes.
inline constexpr text_pair unit_changed{
    "Performance results left out: the unit has been changed since the rotor profiles were calculated. Switch "
    "it back, or enter the values in the new unit and press Calculate Profiles, Design ports and then Calculate "
    "Performance.",
    "Leistungsergebnisse ausgelassen: Die Einheit wurde seit der Berechnung der Rotorprofile geändert. Stellen "
    "Sie sie zurück, oder geben Sie die Werte in der neuen Einheit ein und drücken Sie Kalkulieren Sie Profile, "
    "Zug Portiert und dann Kalkulieren Sie Leistung."};

// The assist variant of unit_changed; it differs only by the Assist ON step before the presses.
inline constexpr text_pair unit_changed_in_assist{
    "Performance results left out: the unit has been changed since the rotor profiles were calculated. Switch "
    "it back, or enter the values in the new unit, click Assist ON to switch the assist off, then press "
    "Calculate Profiles, Design ports and Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Einheit wurde seit der Berechnung der Rotorprofile geändert. Stellen "
    "Sie sie zurück, oder geben Sie die Werte in der neuen Einheit ein, klicken Sie auf Assist ON, um den "
    "Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile, Zug Portiert und Kalkulieren Sie "
    "Leistung."};

// Reached only through lines_of_refusals. The profiles are calculated here, so Design ports is the
// first press.
inline constexpr text_pair ports_not_designed{
    "Performance results left out: the ports have not been designed for this rotor set. Press Design ports and "
    "then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Häfen sind nicht für diesen Rotorsatz konstruiert. Drücken Sie Zug "
    "Portiert und dann Kalkulieren Sie Leistung."};

// The same while Design Ports is greyed (a Zoom All was the first
// calculation): Calculate Profiles enables it.
inline constexpr text_pair ports_not_designed_profiles_first{
    "Performance results left out: the ports have not been designed for this rotor set. Press Calculate "
    "Profiles, Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Häfen sind nicht für diesen Rotorsatz konstruiert. Drücken Sie "
    "Kalkulieren Sie Profile, Zug Portiert und dann Kalkulieren Sie Leistung."};
// Combines the profiles-first case with assist mode, where Calculate Profiles is greyed.
inline constexpr text_pair ports_not_designed_profiles_first_in_assist{
    "Performance results left out: the ports have not been designed for this rotor set. Click Assist ON to switch "
    "the assist off, then press Calculate Profiles, Design ports and Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Häfen sind nicht für diesen Rotorsatz konstruiert. Klicken Sie auf "
    "Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile, Zug Portiert und "
    "Kalkulieren Sie Leistung."};

// The Metering Groove box is ticked and the designed ports hold no groove,
// which Calculate Performance refuses: the groove outputs' words for each
// way its last Design ports left it, then the two presses.
inline constexpr text_pair groove_not_designed{
    "Performance results left out: the metering groove was not designed by the last Design ports. Tick Metering "
    "Groove, press Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Messenrille wurde beim letzten Zug Portiert nicht konstruiert. Setzen "
    "Sie das Häkchen bei Messenrille, drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// Asks for a new length or width, where the three refusals further on each name a single box.
inline constexpr text_pair groove_failed{
    "Performance results left out: the metering groove could not be designed at the last Design ports. Type a "
    "new length or width, press Design ports again and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. "
    "Geben Sie eine neue Länge oder Breite ein, drücken Sie erneut Zug Portiert und dann Kalkulieren Sie "
    "Leistung."};

// Names the port box that stopped Design ports instead of the groove's own boxes.
inline constexpr text_pair groove_port_box_refused{
    "Performance results left out: the metering groove was not designed by the last Design ports, which stopped "
    "at a port box that holds no number. Type a number in that box, press Design ports again and then Calculate "
    "Performance.",
    "Leistungsergebnisse ausgelassen: Die Messenrille wurde beim letzten Zug Portiert nicht konstruiert, weil ein "
    "Hafenfeld keine Zahl enthielt. Geben Sie in diesem Feld eine Zahl ein, drücken Sie erneut Zug Portiert und "
    "dann Kalkulieren Sie Leistung."};

// Names only the length. groove_width_refused and groove_depth_refused below do the same for width
// and depth.
inline constexpr text_pair groove_length_refused{
    "Performance results left out: the metering groove could not be designed at the last Design ports. Type a "
    "new length, press Design ports again and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. "
    "Geben Sie eine neue Länge ein, drücken Sie erneut Zug Portiert und dann Kalkulieren Sie Leistung."};

// The same as groove_length_refused, but names only the width.
inline constexpr text_pair groove_width_refused{
    "Performance results left out: the metering groove could not be designed at the last Design ports. Type a "
    "new width, press Design ports again and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. "
    "Geben Sie eine neue Breite ein, drücken Sie erneut Zug Portiert und dann Kalkulieren Sie Leistung."};

// The same again, but names only the depth.
inline constexpr text_pair groove_depth_refused{
    "Performance results left out: the metering groove could not be designed at the last Design ports. Type a "
    "new depth, press Design ports again and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. "
    "Geben Sie eine neue Tiefe ein, drücken Sie erneut Zug Portiert und dann Kalkulieren Sie Leistung."};

// The options ticked are not the grid's; Calculate Performance waits for
// Design Ports.
inline constexpr text_pair port_options_changed{
    "Performance results left out: the port options have been changed since the performance was calculated. "
    "Set them back, or press Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Optionen unter Portierentyp wurden seit der Berechnung der Leistung "
    "geändert. Stellen Sie sie zurück, oder drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// They are the grid's again, but the grid is of other ports, and Calculate
// Performance still waits for Design Ports.
inline constexpr text_pair port_options_changed_since_design_ports{
    "Performance results left out: the port options have been changed since Design ports. Press Design ports "
    "and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Optionen unter Portierentyp wurden seit Zug Portiert geändert. "
    "Drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// No grid of the calculated design: none since the last reset, or one of
// another design.
inline constexpr text_pair performance_not_calculated{
    "Performance results left out: the performance has not been calculated for this rotor set. Press Calculate "
    "Performance.",
    "Leistungsergebnisse ausgelassen: Die Leistung ist für diesen Rotorsatz nicht berechnet. Drücken Sie "
    "Kalkulieren Sie Leistung."};

// The same while Calculate Performance is greyed: Design Ports enables it,
// and Calculate Profiles enables Design Ports while that is greyed too.
inline constexpr text_pair performance_not_calculated_design_ports_first{
    "Performance results left out: the performance has not been calculated for this rotor set. Press Design ports "
    "and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Leistung ist für diesen Rotorsatz nicht berechnet. Drücken Sie Zug "
    "Portiert und dann Kalkulieren Sie Leistung."};
// For when Design Ports is greyed as well, so the presses start with Calculate Profiles.
inline constexpr text_pair performance_not_calculated_profiles_first{
    "Performance results left out: the performance has not been calculated for this rotor set. Press Calculate "
    "Profiles, Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Leistung ist für diesen Rotorsatz nicht berechnet. Drücken Sie "
    "Kalkulieren Sie Profile, Zug Portiert und dann Kalkulieren Sie Leistung."};
// For when Calculate Profiles is greyed by assist mode as well, so Assist ON comes first.
inline constexpr text_pair performance_not_calculated_profiles_first_in_assist{
    "Performance results left out: the performance has not been calculated for this rotor set. Click Assist ON to "
    "switch the assist off, then press Calculate Profiles, Design ports and Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Leistung ist für diesen Rotorsatz nicht berechnet. Klicken Sie auf "
    "Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile, Zug Portiert und "
    "Kalkulieren Sie Leistung."};

// Chosen in check_report_results, not through the table, when the grid refuses as
// performance_not_calculated while a grid_design is held.
inline constexpr text_pair ports_designed_again{
    "Performance results left out: the ports have been designed again since the performance was calculated. "
    "Press Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Häfen wurden seit der Berechnung der Leistung erneut konstruiert. "
    "Drücken Sie Kalkulieren Sie Leistung."};

// Checked only after every grid refusal has passed; typing the port boxes back is enough to print
// the results again.
inline constexpr text_pair port_boxes_changed{
    "Performance results left out: the port boxes have changed since Design ports. Type them back, or press "
    "Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Hafenfelder wurden seit Zug Portiert geändert. Geben Sie sie "
    "wieder ein, oder drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// The side load read the outlet's inner angles as they were typed then.
inline constexpr text_pair outlet_angles_changed{
    "Performance results left out: the performance was calculated from other outlet port angles than those on "
    "screen. Press Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Leistung wurde mit anderen Anfangwinkeln und Endwinkeln des "
    "Auslaufhafens berechnet, als das Fenster zeigt. Drücken Sie Kalkulieren Sie Leistung."};

// The same while Calculate Performance is greyed (a port option changed
// since Design Ports, or a Zoom All's Design Ports enabled nothing): Design
// Ports enables it.
inline constexpr text_pair outlet_angles_changed_design_ports_first{
    "Performance results left out: the performance was calculated from other outlet port angles than those on "
    "screen. Press Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Leistung wurde mit anderen Anfangwinkeln und Endwinkeln des "
    "Auslaufhafens berechnet, als das Fenster zeigt. Drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// The last check of check_report_results: the performance boxes differ from those the grid was
// computed from.
inline constexpr text_pair performance_boxes_changed{
    "Performance results left out: the performance boxes have changed since Calculate Performance. Type them "
    "back, or press Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Felder im Fenster Leistung wurden seit Kalkulieren Sie Leistung "
    "geändert. Geben Sie sie wieder ein, oder drücken Sie Kalkulieren Sie Leistung."};

// Chosen instead of performance_boxes_changed while Calculate Performance cannot be pressed.
inline constexpr text_pair performance_boxes_changed_design_ports_first{
    "Performance results left out: the performance boxes have changed since Calculate Performance. Type them "
    "back, or press Design ports and then Calculate Performance.",
    "Leistungsergebnisse ausgelassen: Die Felder im Fenster Leistung wurden seit Kalkulieren Sie Leistung "
    "geändert. Geben Sie sie wieder ein, oder drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."};

// The report's line for each refusal of the grid's outputs (grid_refusal)
// and of the groove outputs (groove_output_refusal) that it passes on.
struct line_of_refusal {
    // Compared by address in line_of, never by words.
    const text_pair* refusal;
    // The report's own words for that refusal.
    const text_pair* line;
};
// There are fifteen entries. Each maps to the same-named line except
// performance_not_calculated_for_ports, which maps to port_options_changed_since_design_ports. A
// refusal missing from this table leaves the results out with no line.
inline constexpr line_of_refusal lines_of_refusals[] = {
    {&output_texts::ports_not_designed, &ports_not_designed},
    {&output_texts::ports_not_designed_profiles_first, &ports_not_designed_profiles_first},
    {&output_texts::ports_not_designed_profiles_first_in_assist, &ports_not_designed_profiles_first_in_assist},
    {&output_texts::port_options_changed, &port_options_changed},
    {&output_texts::performance_not_calculated_for_ports, &port_options_changed_since_design_ports},
    {&output_texts::performance_not_calculated, &performance_not_calculated},
    {&output_texts::performance_not_calculated_design_ports_first, &performance_not_calculated_design_ports_first},
    {&output_texts::performance_not_calculated_profiles_first, &performance_not_calculated_profiles_first},
    {&output_texts::performance_not_calculated_profiles_first_in_assist,
     &performance_not_calculated_profiles_first_in_assist},
    {&output_texts::groove_not_designed, &groove_not_designed},
    {&output_texts::groove_failed, &groove_failed},
    {&output_texts::groove_port_box_refused, &groove_port_box_refused},
    {&output_texts::groove_length_refused, &groove_length_refused},
    {&output_texts::groove_width_refused, &groove_width_refused},
    {&output_texts::groove_depth_refused, &groove_depth_refused},
};

} // namespace pellucor::report_texts
