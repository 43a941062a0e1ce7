/*
 * Holds the design window's fixed wording as constant text pairs, each with its English text first
 * and its German text second, so the window can pick one by the chosen language. The pairs cover
 * the input checks of Calculate Profiles, the tidying and lost-focus rules, the assist's first
 * check and Clear Design's question, plus one caption per box that the too-large message quotes.
 * The assist's two labels are plain strings that read the same in either language.
 */
#pragma once
// Texts of the design window: its designed captions and its messages.
#include "core/texts.h"

namespace pellucor::design_window_texts {

// Input checks of Calculate Profiles, in the order they run.
inline constexpr text_pair check_numlobes{
    "Enter a value for the number of lobes. Value must be >= 3",
    "Tragen Sie einen Wert für die Anzahl von Läppchen ein. Wert muss sein> = 3"};
inline constexpr text_pair check_shaft{
    "Input a value for the diameter of the shaft",
    "Geben Sie einen Wert für den Durchmesser des Schafts ein"};
inline constexpr text_pair check_clearance{
    "Input a value for the Tip Clearance", "Geben Sie einen Wert für die Spitze Lichtweite ein"};
inline constexpr text_pair check_thickness{
    "Input a value for the gerotor thickness. Can be value of 1 if a volume per unit thickness is required",
    "Geben Sie einen Wert für die gerotor Dicke ein. Kann Wert von 1 sein, wenn ein Band pro Einheitsdicke "
    "erfordert ist"};
inline constexpr text_pair check_min_material{
    "Input a value for the minimum thickness allowable between shaft and rotor profile",
    "Geben Sie einen Wert für die Mindestdicke, die zulässig ist zwischen Schaft und Rotor, profiliert ein"};
inline constexpr text_pair check_max_diameter{
    "Input the maximum allowable diameter", "Geben Sie den maximalen zulässigen Durchmesser ein"};
inline constexpr text_pair check_axial{
    "Input the axial clearance of the rotor set", "Geben Sie die axiale Lichtweite des Rotorssatzes ein"};
inline constexpr text_pair check_radial{
    "Input the radial clearance of the rotor set", "Geben Sie die radial Lichtweite des Rotorssatzes ein"};
// Unlike its neighbours, this check's text names a zero value rather than an empty box.
inline constexpr text_pair check_eccentricity{
    "The Eccentricity cannot be equal to zero!!",
    "Die Exzentrizität kann gleich nicht sein, auf null zu stellen!!"};
inline constexpr text_pair check_inner_root{
    "Input the radius of the inner rotor root", "Geben Sie den Radius der inneren Rotorswurzel ein"};
inline constexpr text_pair check_outer_lobes{
    "Input the radius of the outer rotor lobes", "Geben Sie den Radius der äußeren Rotorsläppchen ein"};
inline constexpr text_pair check_resolution{
    "Input the drawing resolution (1-10)", "Geben Sie die Zeichnungsbeschlussfassung (1-10) ein"};

// This text stands outside the ordered checks above. It names both ways out, a smaller shaft or a
// larger inner root, in one sentence per language.
inline constexpr text_pair shaft_material{
    "The material thickness between the drive shaft and the Radius of Inner Root is less than specified. "
    "Reduce the shaft size or increase the Inner Root size.",
    "Die materielle Dicke zwischen dem Antriebschaft und dem Radius der Innerer Wurzel ist weniger als "
    "angegebenen. Verringern Sie die Schaftsgröße oder vermehren Sie die Innere Wurzelgröße."};

// A design value too large for the calculation: the start, the box's caption
// (as the caption tables give it) and the end.
inline constexpr text_pair too_large_start{"The value of ", "Der Wert von "};
// The three pieces join around a caption. For the shaft box in English they read "The value of
// Shaft Diameter is too large, enter a smaller value", which is why the start ends with a space
// and the end begins with one.
inline constexpr text_pair too_large_end{" is too large, enter a smaller value",
                                         " ist zu groß, tragen Sie einen kleineren Wert ein"};
// The boxes' captions, as the caption tables give them.
inline constexpr text_pair volume_caption{"Volume Reqd", "Band Hat Erfordert"};
// The fifteen captions follow the design window's fifteen boxes in their declared order, from the
// required volume down to the drawing resolution. The last one belongs to the coarseness box.
inline constexpr text_pair lobes_caption{"No. Outer Lobes", "Äußere Läppchen"};
inline constexpr text_pair shaft_caption{"Shaft Diameter", "Schaftsdurchmesser"};
inline constexpr text_pair clearance_caption{"Rotor Tip Clearance", "Rotor Spitze Lichtweite"};
inline constexpr text_pair thickness_caption{"Rotor Thickness", "Rotordicke"};
inline constexpr text_pair min_material_caption{"Minimum Material Thickness", "Mindest Materielle Dicke"};
inline constexpr text_pair max_diameter_caption{"Maximum Outer Rotor Diameter", "Max. rotordurchmesser"};
inline constexpr text_pair axial_caption{"Axial Clearance", "Axialspiel"};
inline constexpr text_pair radial_caption{"Radial Clearance", "Radialspiel"};
inline constexpr text_pair ecc_caption{"Eccentricity", "Exzentrizität"};
inline constexpr text_pair inner_root_caption{"Radius Inner Root", "Radius Innere Wurzel"};
inline constexpr text_pair outer_lobes_caption{"Radius Outer Lobes", "Rad. Äußere Läppchen"};
inline constexpr text_pair fillet_caption{"Outer Rotor Fillet Radii", "Äußeres Rotor Filet Radius"};
inline constexpr text_pair outer_root_caption{"Outer Rotor Root Radius", "Außenrotor Fußradius"};
// This caption pairs with the hidden coarseness box, whose label is hidden with it.
inline constexpr text_pair resolution_caption{"Drawing Resolution", "Beschlussfassung"};

// Tidying and the lost-focus rules.
inline constexpr text_pair thickness_empty{
    "The rotors must have a thickness to calculate the volumetric capacity! Use a thickness value = 1 if a "
    "volume per unit thickness is required.",
    "Die Rotoren müssen eine Dicke haben, die volumetric Kapazität zu kalkulieren! Benutzen Sie einen "
    "Dickenwert = 1, wenn ein Band pro Einheitsdicke erfordert ist. "};
// The text states both rules, whole number and at least three, so one message covers either way
// the lobe count can fail.
inline constexpr text_pair lobes_minimum{
    "The number of Outer Lobes must be an integer, of minimum value = 3",
    "Die Anzahl von Äußeren Läppchen muss eine Ganzzahl, des Mindestwerts sein = 3"};
// The text names no box, so one message serves any field that must be positive.
inline constexpr text_pair greater_than_zero{
    "This value must be greater than zero!", "Dieser Wert muss größer als Null sein! "};

// The design assist's first check.
inline constexpr text_pair check_volume{
    "Enter a value for the required Volumetric Capacity of the Gerotors",
    "Tragen Sie einen Wert für den erforderlichen Volumetric Kapazität von den Gerotors ein"};

// Clear Design.
inline constexpr text_pair keep_fluid_values{
    "Keep existing Fluid Property and Gerotor Material Property values?",
    "Behalten Sie, Flüssiges Eigentum zu existieren, und Gerotor Material Eigentum Werte? "};

// These are plain char pointers rather than text pairs, so the assist's labels do not change with
// the language.
inline constexpr const char* assist_off = "Assist OFF";
inline constexpr const char* assist_on = "Assist ON";

} // namespace pellucor::design_window_texts
