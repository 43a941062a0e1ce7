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

// Create Charts when an allocation fails.
inline constexpr text_pair out_of_memory{"There is not enough memory for the charts.",
                                         "Für die Diagramme reicht der Speicher nicht."};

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
// Followed by a line break and why: the PDF file's path and the system's
// reason, or printer_refused and the printer's name.
inline constexpr text_pair not_printed{"The chart could not be printed.",
                                       "Das Diagramm konnte nicht gedruckt werden."};
inline constexpr text_pair printer_refused{"The printer did not take the page: ",
                                           "Der Drucker hat die Seite nicht angenommen: "};

// The flow chart, by language, in millimetres and in inches.
inline constexpr text_pair flow_title{"Pump Flow (Lit/min)", "Pumpen Sie Ablauf (Lit/min)"};
inline constexpr text_pair flow_title_inch{"Pump Flow (USGall/min)", "Pumpen Sie Ablauf (USGall/min)"};
inline constexpr text_pair pressure_axis_bar{"Delivery Pressure (bar)", "Lieferungsdruck (bar)"};
inline constexpr text_pair pressure_axis_psi{"Delivery Pressure (psi)", "Lieferungsdruck (psi)"};

// The two ripple charts: title = start + speed + middle + ripple value + end.
inline constexpr text_pair pressure_ripple_title_bar{"Pressure Ripple (bar) @ ", "Druck Kleine Welle (bar) @ "};
inline constexpr text_pair pressure_ripple_title_psi{"Pressure Ripple (psi) @ ", "Druck Kleine Welle (psi) @ "};
inline constexpr text_pair flow_ripple_title_lit{"Flow Ripple (Lit/sec) @ ", "Fließen Sie Kleine Welle (Lit/sec) @ "};
inline constexpr text_pair flow_ripple_title_usgall{"Flow Ripple (USGall/sec) @ ",
                                                    "Fließen Sie Kleine Welle (USGall/sec) @ "};
inline constexpr text_pair ripple_title_middle{"rpm : Ripple = ", "rpm: Kleine Welle = "};
inline constexpr text_pair ripple_title_end{"%", nullptr};
inline constexpr text_pair rotation_angle_axis{"Pump Rotation Angle (°)", "Pumpen Sie Drehungswinkel (°)"};
// The flow ripple window's titles as designed, kept in other languages.
inline constexpr text_pair flow_ripple_design_title{"Label1", nullptr};

// The placeholder windows for an outside chart control.
inline constexpr text_pair ve_placeholder_caption{"Volumetric Efficiency", nullptr};
inline constexpr text_pair flow_placeholder_caption{"Flow", nullptr};
inline constexpr text_pair load_placeholder_caption{"Drive Power", nullptr};
inline constexpr text_pair effic_placeholder_caption{"Mechanical Efficiency", nullptr};
inline constexpr text_pair hertz_placeholder_caption{"Hertzian Stress", nullptr};
inline constexpr text_pair ripple_placeholder_caption{"Flow Ripple", nullptr};
inline constexpr text_pair ovreff_placeholder_caption{"Overall Efficiency", nullptr};
inline constexpr text_pair ve_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT VE_CHART1", nullptr};
inline constexpr text_pair flow_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT FLOW_CHART1", nullptr};
inline constexpr text_pair load_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT LOAD_CHART1", nullptr};
inline constexpr text_pair effic_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT EFFIC_CHART1", nullptr};
inline constexpr text_pair hertz_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT HERTZ_CHART1", nullptr};
inline constexpr text_pair ripple_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT RIPPLE_CHART1", nullptr};
inline constexpr text_pair ovreff_placeholder_label{
    "PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND CALL IT OVREFF_CHART1", nullptr};
// The drive power chart, by language, in kilowatts and in horsepower (the
// x-axis titles are the flow chart's).
inline constexpr text_pair power_title{"Pump Drive Power (KW)", "Pumpen Sie Antriebkraft (KW)"};
inline constexpr text_pair power_title_inch{"Pump Drive Power (HP)", "Pumpen Sie Antriebkraft (HP)"};

// The contact stress chart, by language, in MPa and in Ksi.
inline constexpr text_pair stress_title{"Hertz (Contact) Stress (MPa)", "Hertz (Kontakt) Spannung (MPa)"};
inline constexpr text_pair stress_title_inch{"Hertz (Contact) Stress (Ksi)", "Hertz (Kontakt) Spannung (Ksi)"};
inline constexpr text_pair rotation_axis{"Outer Rotor Rotation (°)", "Aussere Rotor Drehung (°)"};
// The efficiency charts: titles by chart and language, and the pressure axis
// (its psi text writes pressure in lower case; the bar text is the flow
// chart's pressure_axis_bar).
inline constexpr text_pair ve_title{"Volumetric Efficiency (%)", "Volumetric Wirkungsgrad (%)"};
inline constexpr text_pair mech_effic_title{"Mechanical Efficiency (%)", "Mechanischer Wirkungsgrad (%)"};
inline constexpr text_pair overall_effic_title{"Overall Efficiency (%)", "Gesamtwirkungsgrad (%)"};
inline constexpr text_pair effic_pressure_axis_psi{"Delivery pressure (psi)", "Lieferungsdruck (psi)"};

} // namespace pellucor::chart_texts
