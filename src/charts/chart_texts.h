#pragma once
// The chart windows' own texts, English and German. Window captions and the
// popup items exist in English only.
#include "core/texts.h"

namespace pellucor::chart_texts {

// Window captions.
inline constexpr text_pair flow_caption{"Pump Flow", nullptr};
inline constexpr text_pair power_caption{"Drive Power", nullptr};
inline constexpr text_pair stress_caption{"Contact Stress", nullptr};
inline constexpr text_pair ripple_caption{"Pressure Ripple", nullptr};
inline constexpr text_pair ve_caption{"Volumetric Efficiency", nullptr};
inline constexpr text_pair mech_effic_caption{"Mechanical Efficiency", nullptr};
inline constexpr text_pair overall_effic_caption{"Overall Efficiency", nullptr};

// Captions of the legend frame.
inline constexpr text_pair pump_speed{"Pump Speed", "Geschwindigkeit"};
inline constexpr text_pair delivery_pressure{"Delivery Pressure", "Lieferungsdruck"};

// The popup menu.
inline constexpr text_pair popup_copy{"Copy Chart", nullptr};
inline constexpr text_pair popup_print{"Print Chart", nullptr};
inline constexpr text_pair popup_save{"Save Chart Image", nullptr};
inline constexpr text_pair popup_close{"Close chart", nullptr};

// What follows the project name in a saved chart image's file name.
inline constexpr text_pair flow_image{". Pump Flow.bmp", ". Pumpen Sie Ablauf.bmp"};
inline constexpr text_pair power_image{". Pump Power.bmp", ". Pumpen Sie Kraft.bmp"};
inline constexpr text_pair stress_image{". Contact Stress.bmp", ". Kontaktieren Sie Spannung.bmp"};
inline constexpr text_pair ve_image{". Volumetric Efficiency.bmp", ". Volumetric Wirkungsgrad.bmp"};
inline constexpr text_pair mech_effic_image{". Mechanical Efficiency.bmp", ". Mechanischer Wirkungsgrad.bmp"};
inline constexpr text_pair overall_effic_image{". Overall Efficiency.bmp", ". Gesamtwirkungsgrad.bmp"};
// The ripple charts join their ripple value between these two.
inline constexpr text_pair ripple_image{". Pressure Ripple = ", ". Druck kleine Welle = "};
inline constexpr text_pair flow_ripple_image{". Flow Ripple = ", ". Fließen Sie kleine Welle = "};
inline constexpr text_pair ripple_image_end{" .bmp", nullptr};
// The uncalled test savers' file in the program folder.
inline constexpr const char* test_image = "test.bmp";

// A save or a print that failed; the file's path follows on its own line.
inline constexpr text_pair image_not_saved{"The chart image could not be saved:",
                                           "Das Diagrammbild konnte nicht gespeichert werden:"};
inline constexpr text_pair no_copied_image{"The clipboard holds no chart image.",
                                           "Die Zwischenablage enthält kein Diagrammbild."};
inline constexpr text_pair not_printed{"The chart could not be printed.",
                                       "Das Diagramm konnte nicht gedruckt werden."};

// The flow chart, by language, in millimetres and in inches.
inline constexpr text_pair flow_title{"Pump Flow (Lit/min)", "Pumpen Sie Ablauf (Lit/min)"};
inline constexpr text_pair flow_title_inch{"Pump Flow (USGall/min)", "Pumpen Sie Ablauf (USGall/min)"};
inline constexpr text_pair pressure_axis_bar{"Delivery Pressure (bar)", "Lieferungsdruck (bar)"};
inline constexpr text_pair pressure_axis_psi{"Delivery Pressure (psi)", "Lieferungsdruck (psi)"};

// The efficiency charts: titles by chart and language, and the pressure axis
// (its psi text writes pressure in lower case; the bar text is the flow
// chart's pressure_axis_bar).
inline constexpr text_pair ve_title{"Volumetric Efficiency (%)", "Volumetric Wirkungsgrad (%)"};
inline constexpr text_pair mech_effic_title{"Mechanical Efficiency (%)", "Mechanischer Wirkungsgrad (%)"};
inline constexpr text_pair overall_effic_title{"Overall Efficiency (%)", "Gesamtwirkungsgrad (%)"};
inline constexpr text_pair effic_pressure_axis_psi{"Delivery pressure (psi)", "Lieferungsdruck (psi)"};

} // namespace pellucor::chart_texts
