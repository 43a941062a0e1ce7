#pragma once
// Messages and list texts of the rotor geometry, English and German.
#include "core/texts.h"

namespace pellucor::design_texts {

inline constexpr text_pair undercut{
    "This design will create an inner rotor with errors. Try increasing the Radius of the Inner Root, "
    "reducing the eccentricity, reducing the Radius Outer Lobes or reducing the number of Outer lobes",
    "Dieser Entwurf wird einen inneren Rotor mit Fehlern schaffen. Versuchen Sie, den Radius der Inneren "
    "Wurzel zu vermehren, verringernd die Exzentrizität oder die Verminderung die Anzahl von Äußeren "
    "Läppchen"};

inline constexpr text_pair second_point{
    "This design produces an inner rotor profile with errors. Try increasing the Radius of the Inner Root.",
    "Dieser Entwurf stellt ein inneres Rotorprofil mit Fehlern her. Versuchen Sie, den Radius der Inneren "
    "Wurzel zu vermehren"};

inline constexpr text_pair curvature{
    "This design creates an inner rotor shape with errors. Try reducing the radius of the outer lobes.",
    "Dieser Entwurf schafft eine innere Rotorgestalt mit Fehlern. Versuchen Sie, den Radius der äußeren "
    "Läppchen zu verringern. "};

// English only; each is followed by a number.
inline constexpr text_pair max_outer_root{"Maximum value for Outer Rotor Root Radius is ", nullptr};
inline constexpr text_pair min_outer_root{"Minimum value for Outer Rotor Root Radius is ", nullptr};

inline constexpr text_pair outer_root_material{
    "The rotor design to achieve this Volumetric Capacity will not fit in the maximum diameter specified. "
    "Try altering the number of lobes (up or down) or increasing the Max Outer Rotor Diameter.",
    "Der Rotorentwurf zu erreichen, dass diese Volumetric Kapazität den maximalen angegebenen Durchmesser "
    "nicht unterbringen wird. Versuchen Sie, die Anzahl von Läppchen (nach oben oder hinunter) zu "
    "verändern, oder Vermehrung das Max. Äußerer Rotordurchmesser."};

inline constexpr text_pair fillet_too_large{
    "The Outer Rotor Fillet Radii is too large. Select a smaller value.",
    "Der Äußere Rotor Filet Radien ist zu groß. Wählen Sie einen kleineren Wert aus."};

// A fillet radius below 0 is refused with the input checks.
inline constexpr text_pair fillet_negative{
    "The Outer Rotor Fillet Radii cannot be negative. Select a value of 0 or more.",
    "Der Äußere Rotor Filet Radien kann nicht negativ sein. Wählen Sie einen Wert von 0 oder mehr aus."};

// What the error trap of the profile calculation shows (English only).
inline constexpr text_pair outer_lobes_too_small{
    "The value of Radius Outer Lobes is too small, enter a larger value", nullptr};

// English only: "Interference between " min " and " max "mm occurs ...".
inline constexpr const char* interference_1 = "Interference between ";
inline constexpr const char* interference_2 = " and ";
inline constexpr const char* interference_3 =
    "mm occurs between Inner Rotor Profile and Outer Rotor Fillet. Choose a smaller value of Fillet Radius.";

// Beyond this many lobes the lobe scheme and the curvature check lose their meaning.
inline constexpr text_pair too_many_lobes{
    "The number of lobes must not be more than 30.",
    "Die Anzahl von Läppchen darf nicht größer als 30 sein."};

// The capacity unit list, by capacity_unit code 1..5.
inline constexpr const char* capacity_units[5] = {
    "Lit/Min/1000rpm", "USGall/Min/1000rpm", "ImpGall/Min/1000rpm", "CC/Rev", "Cu In/Rev"};

} // namespace pellucor::design_texts
