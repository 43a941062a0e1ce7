#pragma once
// The texts of the performance data files and of the workbook export.
#include "core/texts.h"

namespace pellucor::export_texts {

// Save dialogs: "Pellucor V" + major version + suffix, the same in both
// languages.
inline constexpr const char* dialog_title_start = "Pellucor V";
inline constexpr const char* flow_dialog = " - Save Flow vs Pressure Data";
inline constexpr const char* torque_power_dialog = " - Save Torque & Power Data";
inline constexpr const char* contact_stress_dialog = " - Save Lobe Contact & Stress Data";
inline constexpr const char* efficiency_dialog = " - Save Efficiency Data";
inline constexpr const char* ripple_dialog = " - Save Volumetric Data";
inline constexpr const char* data_file_filter = "All files|*.*|TXT|*.txt";
inline constexpr const char* data_file_extension = "txt";

// Title texts; the project name and "'" follow.
inline constexpr text_pair flow_title{"Flow vs Pressure Data For Project: '",
                                      "Ablauf gegen Druck Daten Für Projekt: '"};
inline constexpr text_pair torque_power_title{"Torque and Power Data For Project: '",
                                              "Drehmoment und Betreibt Daten Für Projekt: '"};
inline constexpr text_pair contact_stress_title{"Lobe Contact & Stress Data For Project: '",
                                                "Läppchenkontakt & Betonen Sie Daten Für Projekt: '"};
inline constexpr text_pair efficiency_title{"Efficiency Data For Project: '", "Wirkungsgraddaten Für Projekt: '"};
inline constexpr text_pair ripple_title{"Volumetric Data For Project: '", "Volumetric Daten Für Projekt: '"};

inline constexpr text_pair end_line{"End of File", "Ende der Datei"};

// A header of each language in metric and imperial units.
struct header_texts {
    text_pair metric;
    text_pair imperial;
};

inline constexpr header_texts flow_header{
    {"Pump Speed (rpm);Pump Delivery Pressure (Pa);Flow (lit/min)",
     "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (Pa);Ablauf (lit/min)"},
    {"Pump Speed (rpm);Pump Delivery Pressure (psi);Flow (USGall/min)",
     "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Ablauf (USGall/min)"}};
inline constexpr header_texts torque_power_header{
    {"Pump Speed (rpm);Pump Delivery Pressure (Pa);Torque to Turn (Nm); Power to Turn (W)",
     "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (Pa);Drehmoment (Nm); Kraft (W)"},
    {"Pump Speed (rpm);Pump Delivery Pressure (psi);Torque to Turn (ft-lbs); Power to Turn (hp)",
     "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Drehmoment (Ft-lbs); Kraft (hp)"}};
inline constexpr header_texts efficiency_header{
    {"Pump Speed (rpm);Pump Delivery Pressure (Pa);Volumetric Efficiency (%);Mechanical Efficiency (%);Overall "
     "Efficiency (%)",
     "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (Pa);Volumetric Wirkungsgrad (%);Mechanischer Wirkungsgrad "
     "(%);Gesamtwirkungsgrad (%)"},
    {"Pump Speed (rpm);Pump Delivery Pressure (psi);Volumetric Efficiency (%);Mechanical Efficiency (%);Overall "
     "Efficiency (%)",
     "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Volumetric Wirkungsgrad (%);Mechanischer Wirkungsgrad "
     "(%);Gesamtwirkungsgrad (%)"}};
inline constexpr header_texts sliding_header{
    {"Pump Speed (rpm);Pump Inner Rotor Rotation Angle (degrees);Sliding Velocity (m/s)",
     "Pumpen Sie Geschwindigkeit (rpm);Pump Inneren Rotor Drehung Winkel (grad);Sliding Geschwindigkeit (m/s)"},
    {"Pump Speed (rpm);Pump Inner Rotor Rotation Angle (degrees);Sliding Velocity (ft/s)",
     "Pumpen Sie Geschwindigkeit (rpm);Pump Inneren Rotor Drehung Winkel (grad);Sliding Geschwindigkeit (Ft/s)"}};
inline constexpr header_texts contact_header{
    {"Pump Speed (rpm); Pump Delivery Pressure (Pa);Pump Inner Rotor Rotation Angle (degrees);Contact Force "
     "(N);Hertzian Stress (MPa)",
     "Pumpen Sie Geschwindigkeit (Drehzahl); Pumpe Lieferung Druck (Pa);Pump Innere Rotor Drehung Winkel "
     "(degrees);Contact Kraft (N);Hertzian Spannung (MPa)"},
    {"Pump Speed (rpm); Pump Delivery Pressure (psi);Pump Inner Rotor Rotation Angle (degrees);Contact Force "
     "(lbsf);Hertzian Stress (Ksi)",
     "Pumpen Sie Geschwindigkeit (Drehzahl); Pumpe Lieferung Druck (psi);Pump Innere Rotor Drehung Winkel "
     "(degrees);Contact Kraft (lbsf);Hertzian Spannung (Ksi)"}};
inline constexpr header_texts ripple_header{
    {"Pump Inner Rotor Rotation Angle (degrees);Volumetric Rate of Change (litres/degree);Pressure Ripple (bar)",
     "Pumpen Sie Inneren Rotor Drehung Winkel (grad);Volumetric Rate des Änderung (litres/grad);Druck Kleine Welle "
     "(bar)"},
    {"Pump Inner Rotor Rotation Angle (degrees);Volumetric Rate of Change (USGall/degree);Pressure Ripple (psi)",
     "Pumpen Sie Inneren Rotor Drehung Winkel (grad);Volumetric Rate des Änderung (USGall/grad);Druck Kleine Welle "
     "(psi)"}};

// The sheet's sliding-velocity header differs from the file's in two
// texts; the other sheet headers are the file headers split at ";".
inline constexpr header_texts sliding_sheet_header{
    {"Pump Speed (rpm);Pump Inner Rotor Rotation Angle (grad);Sliding Velocity (m/s)",
     "Pumpen Sie Geschwindigkeit (rpm);Pump Inneren Rotor Drehung Winkel (grad);Sliding Geschwindigkeit (m/s)"},
    {"Pump Speed (rpm);Pump Inner Rotor Rotation Angle (degrees);Sliding Velocity (Ft/s)",
     "Pumpen Sie Geschwindigkeit (rpm);Pump Inneren Rotor Drehung Winkel (grad);Sliding Geschwindigkeit (Ft/s)"}};

// The lobe contact and stress file and sheet.
inline constexpr text_pair contact_explanation_1{
    "Data in this file contains: Sliding Velocities for varying speeds,",
    "Daten in diesen Dateienthalten: Schieben Geschwindigkeiten für unterschiedliche Geschwindigkeiten,"};
inline constexpr text_pair contact_explanation_2{
    "Contact force and Hertzian stress for varying speed and pressure.",
    "Kontaktkraft und Hertzian betonen für unterschiedliche Geschwindigkeit und Druck."};
inline constexpr text_pair contact_explanation_3{
    "Data for contact force and Hertzian pressure is located further down the file.",
    "Daten für Kontaktkraft und Hertzian Druck sind weiter die Datei hinunter befunden."};
inline constexpr text_pair sliding_block_title{"SLIDING VELOCITIES", "SCHIEBEN GESCHWINDIGKEITEN."};
inline constexpr text_pair contact_block_title{"CONTACT FORCE & HERTZIAN STRESS",
                                               "KONTAKTIEREN Sie KRAFT & HERTZIAN SPANNUNG"};

// The ripple line: the percentage and "%" follow.
inline constexpr text_pair ripple_line{"Pressure Ripple: ", "Druck Kleine Welle: "};

// A data file that could not be written; the path and the system's reason
// follow on lines of their own.
inline constexpr text_pair data_file_not_written{"The data file could not be written:",
                                                 "Die Datendatei konnte nicht geschrieben werden:"};

// The workbook when an allocation fails.
inline constexpr text_pair workbook_out_of_memory{"There is not enough memory for the workbook.",
                                                  "Für die Arbeitsmappe reicht der Speicher nicht."};

// The workbook.
inline constexpr const char* application_class = "Excel.application";
inline constexpr const char* title_line_start = "Version ";
inline constexpr const char* flow_sheet = "Flow_Pressure";
inline constexpr const char* power_sheet = "Drive Power";
inline constexpr const char* stress_sheet = "Contact Stress";
inline constexpr const char* ripple_sheet = "Pressure_Ripple";
inline constexpr const char* efficiency_sheet = "Efficiencies";
inline constexpr const char* writing_stage = "Writing...";
// The ripple chart's title: speed, middle, percentage, "%".
inline constexpr text_pair ripple_chart_title_start{"Pressure Ripple @ ", "Fließen Sie Kleine Welle @ "};
inline constexpr text_pair ripple_chart_title_middle{"(rpm); Pressure Ripple = ", "(rpm); Kleine Welle = "};
// Before the offer of the data files, where the workbook (or its folder)
// could not be written; its path and the system's reason follow on lines of
// their own.
inline constexpr text_pair workbook_not_written{"The workbook could not be written:",
                                                "Die Arbeitsmappe konnte nicht geschrieben werden:"};
// Where the written workbook could not be shown nothing failed: one
// question, the start, its path, the end, then the offer of the data files
// beside it.
inline constexpr text_pair workbook_not_shown_start{"The workbook was written to ",
                                                    "Die Arbeitsmappe wurde geschrieben nach "};
inline constexpr text_pair workbook_not_shown_end{"; no program here opens .xlsx files.",
                                                  "; kein Programm hier öffnet .xlsx-Dateien."};
inline constexpr text_pair workbook_not_shown_offer{
    " Would you like to create the text files of the data as well?",
    " Möchten Sie zusätzlich die Textdateien der Daten erstellen?"};
// Why a packed workbook is refused before it is put in place. Like the
// system's reasons beside them they are English in both languages. A part's
// name follows the "lacks" text, or sits between the part start and an end.
inline constexpr const char* package_cut_short = "The packed workbook is cut short";
inline constexpr const char* package_missing = "The packed workbook lacks its part ";
inline constexpr const char* package_part_start = "The packed workbook's part ";
inline constexpr const char* package_cut_short_end = " is cut short";
inline constexpr const char* package_damaged_end = " is damaged";
// The sheets listed, the middle, the sheets written.
inline constexpr const char* package_sheets_start = "The packed workbook lists ";
inline constexpr const char* package_sheets_middle = " sheets, not ";
inline constexpr text_pair workbook_failed{
    "An error has occurred, it is possible Excel is not installed on this PC. Would you like to create a text "
    "file of the data instead?",
    "Es ist ein Fehler aufgetreten. Möglicherweise ist Excel nicht auf diesem PC installiert. Möchten Sie "
    "stattdessen eine Textdatei der Daten erstellen?"};

} // namespace pellucor::export_texts
