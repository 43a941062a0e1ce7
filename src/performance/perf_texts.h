#pragma once
// Messages and captions of the performance calculation, English and German.
#include "core/texts.h"

namespace pellucor::perf_texts {

// The input checks, in their order.
inline constexpr text_pair enter_density{"Enter a Density for the pumped fluid",
                                         "Tragen Sie eine Dichtheit für die gepumpte Flüssigkeit"};
inline constexpr text_pair enter_viscosity{
    "Enter a Viscosity for the pumped fluid, in cSt (centistokes)",
    "Tragen Sie eine Viskosität für die gepumpte Flüssigkeit, ein in cSt (centistokes)"};
inline constexpr text_pair enter_vapour_pressure{"Enter a Vapour Pressure for the pumped fluid",
                                                 "Tragen Sie einen Dampfdruck für die gepumpte Flüssigkeit"};
inline constexpr text_pair enter_bulk_modulus{
    "Enter a value of Bulk Modulus for the pumped fluid",
    "Tragen Sie einen Wert des Hauptteils Moduls für die gepumpte Flüssigkeit"};
inline constexpr text_pair enter_speed_range{
    "Enter a speed range for the pump (RPM)",
    "Tragen Sie einen Geschwindigkeitsbereich für die Pumpe (DREHZAHL) ein"};
inline constexpr text_pair speed_order{
    "Speed must be greater than for low speed setting",
    "Geschwindigkeit muss größer als für niedrige Geschwindigkeitseinstellung sein"};
inline constexpr text_pair enter_pressure_range{"Enter a pressure range for the pump",
                                                "Tragen Sie einen Druckbereich für die Pumpe"};
inline constexpr text_pair pressure_order{"Pressure must be greater than for the low pressure setting",
                                          "Druck muss größer als für die niedrige Druckeinstellung sein"};
inline constexpr text_pair enter_young_inner{
    "Enter a value for the Youngs Modulus of the Inner Rotor material (MPa)",
    "Tragen Sie einen Wert für das Jungemodul des Inneren Rotorsmaterials"};
inline constexpr text_pair enter_young_outer{
    "Enter a value for the Youngs Modulus of the Outer Rotor material (MPa)",
    "Tragen Sie einen Wert für das Jungemodul des Äußeren Rotorsmaterials"};
inline constexpr text_pair enter_poisson_inner{
    "Enter a value of Poissons ratio for the Inner Rotor material",
    "Tragen Sie einen Wert des Poissons Verhältnisses für das Innere Rotormaterial ein"};
inline constexpr text_pair enter_poisson_outer{
    "Enter a value of Poissons ratio for the Outer Rotor material",
    "Tragen Sie einen Wert des Poissons Verhältnisses für das Äußeren Rotormaterial ein"};
// Two lines joined by a carriage return.
inline constexpr text_pair enter_friction{
    "Enter a value for the Coefficient of Friction between the rotors\r"
    "and housing (assume lubricated with pumped fluid)",
    "Tragen Sie einen Wert für den Koeffizienten der Reibung zwischen den Rotoren\r"
    "ein und bringend unter (nehmen Sie geölt mit gepumpter Flüssigkeit an)"};

// The calculated design has a lobe count the model has no meaning for.
inline constexpr text_pair lobes_out_of_range{
    "The number of lobes must be from 3 to 30 to calculate the performance. Correct it and press "
    "Calculate Profiles.",
    "Die Anzahl von Läppchen muss zwischen 3 und 30 liegen, um die Leistung zu berechnen. Korrigieren Sie "
    "sie und drücken Sie Kalkulieren Sie Profile."};
// The same in assist mode, where Calculate Profiles is greyed.
inline constexpr text_pair lobes_out_of_range_in_assist{
    "The number of lobes must be from 3 to 30 to calculate the performance. Correct it. Click Assist ON to switch "
    "the assist off, then press Calculate Profiles.",
    "Die Anzahl von Läppchen muss zwischen 3 und 30 liegen, um die Leistung zu berechnen. Korrigieren Sie sie. "
    "Klicken Sie auf Assist ON, um den Assistenten auszuschalten, und drücken Sie dann Kalkulieren Sie Profile."};

// An allocation failed during the calculation.
inline constexpr text_pair out_of_memory{"There is not enough memory for the performance calculation.",
                                         "Für die Leistungsberechnung reicht der Speicher nicht."};

// Some model value had no real result (a zero divisor, a root of a negative,
// an overflow) and was set to 0.
inline constexpr text_pair no_valid_result{
    "This design gives no valid performance result at some points of the calculation; those values "
    "are set to 0. Check the rotor, port and fluid values.",
    "Dieser Entwurf ergibt an einigen Punkten der Berechnung kein gültiges Leistungsergebnis; diese "
    "Werte sind auf 0 gesetzt. Prüfen Sie die Rotor-, Hafen- und Flüssigkeitswerte."};

// The performance window's captions as designed (English) and as the
// German caption table sets them; the unit-bearing ones in millimetres, with
// their inch forms beside them for the unit captions.
inline constexpr text_pair perf_caption{"Performance", "Leistung"};
inline constexpr text_pair fluid_heading{"Fluid Properties", "Flüssige Eigentümer"};
inline constexpr text_pair density_caption{"Fluid Density (Kg/m^3)", "Flüssige Dichtheit (Kg/m^3)"};
inline constexpr text_pair density_caption_inch{"Fluid Density (lbs/ft^3)", "Flüssige Dichtheit (lbs/ft^3)"};
// The same in both units.
inline constexpr text_pair viscosity_caption{"Kinematic Viscosity (cSt)", "Kinematic Viskosität (cSt)"};
inline constexpr text_pair vapour_caption{"Vapour Pressure (mmHg)", "Dampfdruck (mmHg)"};
inline constexpr text_pair vapour_caption_inch{"Vapour Pressure (''Hg)", "Dampfdruck (''Hg)"};
inline constexpr text_pair bulk_caption{"Bulk Modulus (GPa)", "Verstärken Sie Modul (GPa)"};
inline constexpr text_pair bulk_caption_inch{"Bulk Modulus (Ksi)", "Verstärken Sie Modul (Ksi)"};
inline constexpr text_pair material_heading{"Gerotor Material Properties", "Gerotor Materielle Eigentümer"};
// The blanks place the second word over the second column.
inline constexpr text_pair column_heading{"Inner         Outer", "Inner         Äußer"};
inline constexpr text_pair young_caption{"Youngs Mod (GPa)", "Young Modul (GPa)"};
inline constexpr text_pair young_caption_inch{"Youngs Modulus (Ksi)", "Young Modul (Ksi)"};
inline constexpr text_pair poisson_caption{"Poissons Ratio", "Poisson Verhältnis"};
inline constexpr text_pair friction_caption{"Coefficient of Friction", "Koeffizient der Reibung"};
inline constexpr text_pair range_heading{"Pump Performance Range", "Pumpen Sie Leistungsbereich"};
inline constexpr text_pair speed_range_caption{"Speed Range (RPM)", "Geschwindigkeit (RPM)"};
inline constexpr text_pair pressure_range_caption{"Pressure Range (bar)", "Druckbereich (bar)"};
inline constexpr text_pair pressure_range_caption_inch{"Pressure Range (psi)", "Druckbereich (psi)"};
inline constexpr text_pair range_to{"to", "zu"};
inline constexpr text_pair calc_perf_caption{"Calculate Performance", "Kalkulieren Sie Leistung"};
// The GT-SUITE controls, which no table touches.
inline constexpr const char* fluid_type_caption = "Fluid Type:";
inline constexpr const char* gt_button_caption = "GT-SUITE";

// The results window's captions as designed (English) and as its load sets
// them in German.
inline constexpr text_pair results_caption{"Performance Results", "Leistung Resultiert"};
inline constexpr text_pair results_heading{"RESULTS", "Resultiert"};
inline constexpr text_pair cutter_caption{"Max tool diameter to cut inner rotor:",
                                          "Max.werkzeug, inneren Rotor zu schneiden:"};
inline constexpr text_pair speed_caption{"Max pump speed to avoid cavitation",
                                         "Max.geschwindigkeit, Aushöhlung zu vermeiden:"};
inline constexpr text_pair side_load_caption{"Shaft Side Load: ", "Schaftsseitenlast: "};
inline constexpr text_pair direction_caption{"Direction of Side Load:", "Richtung der Seitenlast: "};
// Replaced by the ripple line of a calculation.
inline constexpr text_pair ripple_caption{"Flow Ripple:", "Druck Kleine Welle"};

// The results window.
inline constexpr const char* rpm_suffix = " RPM";
inline constexpr text_pair tip_limited{"This speed is limited by: Rotor Tip Velocity",
                                       "Tempolimit: Rotor Spitze Geschwindigkeit"};
inline constexpr text_pair port_limited{"This speed is limited by: Port Fluid Velocity",
                                        "Tempolimit: Flüssige Geschwindigkeit"};
// The limit label as designed and as the window's load sets it in German.
inline constexpr text_pair limit_caption{"This speed is limited by:", "Diese Geschwindigkeit wird von begrenzt: "};

inline constexpr const char* mm_suffix = " mm";
inline constexpr const char* inches_suffix = " inches";
inline constexpr const char* newton_suffix = " N";
inline constexpr const char* lbsf_suffix = " lbsf";
inline constexpr const char* degree_suffix = " °";
// The cutter caption of an inner rotor without a concave contact.
inline constexpr text_pair no_cutter_limit{"no limit", "keine Grenze"};

// The ripple line: its prefix, the percentage and " %".
inline constexpr text_pair ripple_prefix{"Pressure Ripple:                        ",
                                         "Druck Kleine Welle:                   "};
inline constexpr const char* percent_suffix = " %";

} // namespace pellucor::perf_texts
