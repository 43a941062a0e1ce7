/*
 * Holds, as compile-time constants, the user-visible texts of the CNC output dialog and of the CNC
 * files it writes: control captions, error messages, save-dialog titles and filter, file header
 * lines and port section headings. Most entries are text_pair values with the English text first
 * and the German second; entries held as a plain const char* carry only one text. Many messages
 * and header lines are fragments meant to be joined with a number, a name or a path, so the
 * comments state what follows each head and which tail closes it. The origin lines are
 * per-language origin_pair constants because their line break falls after different words.
 */
#pragma once
// The CNC dialog's captions, its messages, and the texts of the CNC files
// and their save dialogs. The captions that have a German text are the
// German caption table's rows of the dialog.
#include "core/texts.h"

namespace pellucor::cnc_texts {

// ---- The dialog ------------------------------------------------------------------

inline constexpr text_pair dialog_caption{"CNC Output File Type", "CNC Hat Dateientyp Ausgegeben"};
// Instruction line of the dialog: it asks for the file kinds and, where a kind needs one, the tool
// size.
inline constexpr text_pair label1{
    "Select the output file types you require and enter the tool size, if required.",
    "Wählen Sie die Ausgangsdateitypen aus, die Sie und erfordern, eintragen die Werkzeuggröße, wenn erforderlich. "};
// Heading of the rotor group of check boxes; a plain string, so it has one text only.
inline constexpr const char* label2 = "Gerotors";
// Captions of the file-kind check boxes start here; each names the rotor or port side and the kind
// of output (X/Y co-ordinates, tool-offset co-ordinates, G-codes, lathe G-codes or pocket
// milling).
inline constexpr text_pair inner_rot_xy{"Inner Rotor, X/Y Co-ords", "Innerer Rotor, X/Y Co-ords"};
inline constexpr text_pair outer_rot_xy{"Outer Rotor, X/Y Co-ords", "Äußerer Rotor, X/Y Co-ords"};
// The tool-size variant of the inner rotor's X/Y file; its caption signals that the Tool DIAMETER
// box must be filled for it.
inline constexpr text_pair inner_rot_xy_tool{
    "Inner Rotor, X/Y Co-ords - for specified tool size",
    "Innerer Rotor, X/Y Co-ords - für Werkzeuggröße"};
inline constexpr text_pair outer_rot_xy_tool{
    "Outer Rotor, X/Y Co-ords - for specified tool size",
    "Äußerer Rotor, X/Y Co-ords - für Werkzeuggröße"};
// The only outer-rotor G-code caption with a German text; the two lathe captions after it are
// plain strings with one text.
inline constexpr text_pair outer_rot_gcodes{"Outer Rotor, FANUC G-Codes", "Äußerer Rotor, FANUC G-Kodieren"};
// Lathe captions have no German counterpart.
inline constexpr const char* inner_rot_lathe = "Inner Rotor, X/C G-Codes FOR LATHE";
inline constexpr const char* outer_rot_lathe = "Outer Rotor, X/C G_Codes FOR LATHE";
// Heading of the port group, the counterpart of label2 for the rotors.
inline constexpr text_pair label3{"Porting", "Portieren"};
inline constexpr text_pair inlet_port_xy{"Inlet Porting, X/Y Profile only", "Einlass Portierend, X/Y Profil nur"};
inline constexpr text_pair outlet_port_xy{
    "Outlet Porting, X/Y Profile only",
    "Auslauf Portierend, X/Y Profil nur"};
// Pocket-milling captions; the groove and path-length messages below refer to the tool used for
// these pocket paths.
inline constexpr text_pair inlet_port_pocket{
    "Inlet Porting - Pocket milling routine",
    "Einlass, der Portiert - Tasche fräsend Routine"};
inline constexpr text_pair outlet_port_pocket{
    "Outlet Porting - Pocket milling routine",
    "Auslauf, der Portiert - Tasche fräsend Routine"};
// Port G-code captions; "(profile only)" marks that these files hold the contour and not a pocket
// path.
inline constexpr text_pair inlet_port_gcodes{
    "Inlet Porting, FANUC G-Codes (profile only)",
    "Einlass Portierend, Kodiert FANUC G (Profil nur)"};
inline constexpr text_pair outlet_port_gcodes{
    "Outlet Porting, FANUC G-Codes (profile only)",
    "Auslauf Portierend, Kodiert FANUC G (Profil nur)"};
// Caption of the option that reverses the plotting direction to clockwise; one text only.
inline constexpr const char* opp_plot = "Plot in clockwise direction";
// Caption over the tool-diameter box used by the tool-size file kinds; the German uses the
// diameter sign in place of the word.
inline constexpr text_pair label8{"Tool DIAMETER", "WERKZEUG Ø"};
// Twelve blanks, so that the word wraps.
inline constexpr text_pair label4{"Machine            RESOLUTION", "Maschinen BESCHLUSSFASSUNG"};
// Caption over the metering groove's own tool-diameter box, separate from the main tool diameter.
inline constexpr text_pair label5{"Metering Groove Tool DIAMETER", "Messen Rille WERKZEUG Ø"};
// The ampersand marks the following letter as the button's keyboard access key.
inline constexpr const char* ok = "&OK";
inline constexpr text_pair cancel{"&Cancel", "Heben Sie auf"};
// Unit captions with one text for both languages.
inline constexpr const char* unit_mm = "mm";
inline constexpr const char* unit_inches = "Inches";

// ---- Its messages ------------------------------------------------------------------

inline constexpr text_pair no_resolution{
    "Enter a resolution for the CNC machine you will use\r(minimum movement of machine)",
    "Tragen Sie eine Beschlussfassung für die CNC Maschine ein, die Sie benutzen werden (Mindestbewegung der "
    "Maschine)"};
// Shown when a kind that needs a tool size is ticked and the tool box is empty.
inline constexpr text_pair no_tool{"You must enter a tool size for this option",
                                   "Sie müssen eine Werkzeuggröße für diese Option eintragen"};
// The groove counterpart of no_tool, tied to the metering groove tool box.
inline constexpr text_pair no_groove_tool{
    "You must enter a metering groove tool size for this option",
    "Sie müssen eine messende Rillenwerkzeuggröße für diese Option eintragen"};
// Followed by the largest diameter and the unit caption (a blank between in English).
inline constexpr text_pair rotor_tool_too_large{
    "This tool diameter is too great for this rotor. Maximum tool size allowed is ",
    "Dieser Werkzeugdurchmesser ist zu groß für diesen Rotor. Maximale Werkzeuggröße, die erlaubt wird, ist"};
// Followed by the largest diameter, then the tail.
inline constexpr text_pair port_tool_too_large{
    "Max tool size to cut the designed port radius is ",
    "Max.werkzeuggröße, den entworfenen Hafenradius zu schneiden, ist "};
// Built like port_tool_too_large: this head, the largest diameter, then tool_too_large_tail.
inline constexpr text_pair groove_tool_too_large{
    "Max tool size to cut the designed metering groove is ",
    "Max.werkzeuggröße, die entworfene Messenrille zu schneiden, ist "};
// Shared tail of the port and groove size messages; it begins with "mm." and so always names
// millimetres, and the \r moves the advice to a second line. Example: port_tool_too_large, "3.2"
// and this tail give "Max tool size to cut the designed port radius is 3.2mm." then "Select a
// suitable tool size" on the next line.
inline constexpr text_pair tool_too_large_tail{"mm.\rSelect a suitable tool size",
                                               "mm.\rWählen Sie eine passende Werkzeuggröße aus"};
// Followed by the largest diameter, a blank and the unit caption.
inline constexpr text_pair outer_tool_too_large{
    "This tool diameter is too great for the bore of the outer rotor. Maximum tool size allowed is ",
    "Dieser Werkzeugdurchmesser ist zu groß für die Bohrung des äußeren Rotors. Maximale Werkzeuggröße, die "
    "erlaubt wird, ist "};
// Head, the most points a path may take, tail.
inline constexpr text_pair pocket_path_too_long_head{"The pocket milling path of this tool needs more than ",
                                                     "Die Taschenfräsbahn dieses Werkzeugs braucht mehr als "};
// Starts with a blank so that it reads apart from the number before it; with a limit of 500 the
// message reads "The pocket milling path of this tool needs more than 500 points." then, on a new
// line, the advice to choose a larger tool.
inline constexpr text_pair pocket_path_too_long_tail{" points.\rSelect a larger tool size",
                                                     " Punkte.\rWählen Sie eine größere Werkzeuggröße aus"};
// Groove variant of the path-length message, built the same way: head, the most points,
// groove_path_too_long_tail.
inline constexpr text_pair groove_path_too_long_head{
    "The pocket milling path of this metering groove tool needs more than ",
    "Die Taschenfräsbahn dieses Rillenwerkzeugs braucht mehr als "};
// Like pocket_path_too_long_tail, it opens with a blank and breaks the line before the advice.
inline constexpr text_pair groove_path_too_long_tail{" points.\rSelect a larger metering groove tool size",
                                                     " Punkte.\rWählen Sie ein größeres Rillenwerkzeug aus"};
// Followed by a line break and the file's path.
inline constexpr text_pair file_not_written{"The CNC file could not be written:",
                                            "Die CNC-Datei konnte nicht geschrieben werden:"};

// The outer rotor's files, before any save dialog: the design window's
// values form no outer rotor.
inline constexpr text_pair outer_rotor_impossible{
    "The outer rotor cannot be built from the values in the design window.",
    "Der äußere Rotor lässt sich aus den Werten im Konstruktionsfenster nicht bilden."};
// The reason line of a file that ran out of memory; alone when it happened
// before the save dialog.
inline constexpr text_pair out_of_memory{"There is not enough memory for the file.",
                                         "Für die Datei reicht der Speicher nicht."};

// The outer tool path drawn in AutoCAD: a design box the regional settings
// cannot read (followed by its text in quotes); AutoCAD failing once the
// file is complete (followed by a line break and the reason).
inline constexpr text_pair legacy_box_not_a_number{"A value in the design window is not a number: ",
                                                   "Ein Wert im Konstruktionsfenster ist keine Zahl: "};
// Unlike file_not_written, this reports a file that exists on disk; only the drawing step after it
// went wrong.
inline constexpr text_pair legacy_path_not_drawn{
    "The CNC file was written, but the tool path could not be drawn in AutoCAD:",
    "Die CNC-Datei wurde geschrieben, aber die Werkzeugbahn konnte nicht in AutoCAD gezeichnet werden:"};

// ---- Save dialogs -------------------------------------------------------------------

inline constexpr const char* title_prefix = "Pellucor V";
// Description and pattern alternate, separated by bars: "All files" with *.*, then "CNC" with
// *.cnc.
inline constexpr const char* filter = "All files|*.*|CNC|*.cnc";
// The default extension, given without a leading dot.
inline constexpr const char* extension = "cnc";
// Each save-dialog title below starts with " - " so that it reads as a continuation after the
// title's head.
inline constexpr text_pair inner_xy_title{" - Save Inner Rotor Profile - XY Co-ordinates",
                                          " - Sparen Sie Inneres Rotorprofil - XY Koordinaten"};
inline constexpr text_pair inner_tool_title{" - Save Inner Rotor Profile - With Tool Offset",
                                            " - Sparen Sie Inneres Rotorprofil - Mit Werkzeugausgleich"};
// Title of the inner rotor's X/C lathe file, matching the lathe caption above.
inline constexpr text_pair inner_lathe_title{" - Save Inner Rotor G-Codes For Lathe (X and C)",
                                             " - Sparen Sie Innere RotorG-codes Für Drehmaschine (X und C)"};
inline constexpr text_pair outer_xy_title{" - Save Outer Rotor Profile - XY Co-ordinates",
                                          " - Sparen Sie Äußeres Rotorprofil - XY Koordinaten"};
inline constexpr text_pair outer_tool_title{" - Save Outer Rotor Profile - With Tool Offset",
                                            " - Sparen Sie Äußeres Rotorprofil - Mit Werkzeugausgleich"};
// The outer rotor's G-code title; the port G-code titles are further down with the other port
// G-code texts.
inline constexpr text_pair outer_gcode_title{" - Save Outer Rotor Profile - G Codes",
                                             " - Sparen Sie Äußeres Rotorprofil - G Codes"};
inline constexpr text_pair outer_lathe_title{" - Save Outer Rotor G-Codes For Lathe (X and C)",
                                             " - Sparen Sie Äußeres RotorG-codes Für Drehmaschine (X und C)"};

// Port X/Y titles; the pocket-milling titles follow, one pair for inlet and one for outlet.
inline constexpr text_pair inlet_xy_title{" - Save Inlet Port Profile - XY Co-ordinates",
                                          " - Sparen Sie Einlasshafenprofil - XY Koordinaten"};
inline constexpr text_pair outlet_xy_title{" - Save Outlet Port Profile - XY Co-ordinates",
                                           " - Sparen Sie Auslaufhafenprofil - XY Koordinaten"};
inline constexpr text_pair inlet_pocket_title{" - Save Inlet Port Profile - Pocket Milling",
                                              " - Sparen Sie Einlasshafenprofil - Tasche Fräsend"};
inline constexpr text_pair outlet_pocket_title{" - Save Outlet Port Profile - Pocket Milling",
                                               " - Sparen Sie Auslaufhafenprofil - Tasche Fräsend"};

// ---- File headers --------------------------------------------------------------------

// Content lines, in the order of the file kinds.
inline constexpr text_pair content_lines[] = {
    {"//This file contains the profile coordinates for the inner//",
     "//Diese Datei enthält die Profilkoordinaten für den inneren//"},
    {"//This file contains the offset profile coordinates for the inner//",
     "//Diese Datei enthält die Ausgleichprofilkoordinaten für den inneren//"},
    {"//This file contains the X&C G-Code coordinates for the inner//",
     "//Diese Datei enthält die X&C G-Code Koordinaten für das innere//"},
    {"//This file contains the profile coordinates for the outer//",
     "//Diese Datei enthält die Profilkoordinaten für den äußeren//"},
    {"//This file contains the offset profile coordinates for the outer//",
     "//Diese Datei enthält die Ausgleichprofilkoordinaten für den äußeren//"},
    {"//This file contains the G-Code coordinates for the outer//",
     "//Diese Datei enthält die G-Codekoordinaten für den äußeren//"},
    {"//This file contains the X&C G-Code coordinates for the outer//",
     "//Diese Datei enthält die X&C G-Code Koordinaten für den äußeren//"},
    {"//This file contains the profile coordinates for the inlet//", "//Diese Datei enthält die Profilkoordinaten für die//"},
    {"//This file contains the pocket milling coordinates for the inlet//",
     "//Diese Datei enthält die Tasche, Koordinaten für die Einlasshäfen//"},
    {"//This file contains the G-Code coordinates for the inlet//", "//Diese Datei enthält die G-Codekoordinaten für die//"},
    {"//This file contains the profile coordinates for the outlet//", "//Diese Datei enthält die Profilkoordinaten für die//"},
    {"//This file contains the pocket milling coordinates for the outlet//",
     "//Diese Datei enthält die Tasche, Koordinaten für die Auslaufhäfen//"},
    {"//This file contains the G-Code coordinates for the outlet//", "//Diese Datei enthält die G-Codekoordinaten für die//"},
};

// Project lines are this head, the project's name and project_end.
inline constexpr text_pair rotor_project{"//rotor of project: ", "//Rotor des Projekts: "};
// Inlet and outlet share the English text and differ only in German, where each names its own port
// side.
inline constexpr text_pair inlet_project{"//ports of project: ", "//Einlasshäfen des Projekts: "};
inline constexpr text_pair outlet_project{"//ports of project: ", "//Auslaufhäfen des Projekts: "};
// Same English head again; its German text differs from both port heads above.
inline constexpr text_pair pocket_project{"//ports of project: ", "//des Projekts zu fräsen: "};
// Closing of every project line; one text for both languages.
inline constexpr const char* project_end = ".//";

// Header line that marks a file as meant for a lathe.
inline constexpr text_pair lathe_line{"//This file is for use on a LATHE.//",
                                      "//Diese Datei ist für Gebrauch auf einer DREHMASCHINE.//"};
// Followed by the cutter radius and ".//".
inline constexpr text_pair cutter_line{"//The coordinates are for a cutter radius of ",
                                       "//Die Koordinaten sind für einen Schneiderradius von "};

// The two header lines that name the datum: the centre of the inner rotor
// (the drive shaft) or of the outer rotor. The inner-rotor lines come with
// the first line broken after different words, file kind by file kind.
struct origin_pair {
    // First header line of the origin statement; unlike text_pair, each origin_pair holds a single
    // language.
    const char* first;
    // Second header line; together with first it forms one sentence split over two lines.
    const char* second;
};
// Joined, this and inner_origin_en_break_after_inner read the same sentence; only the word where
// the first line ends differs.
inline constexpr origin_pair inner_origin_en_break_after_the{
    "//The origin (datum) for the coordinates is the centre of the//", "//inner rotor (centre of drive shaft).//"};
inline constexpr origin_pair inner_origin_en_break_after_inner{
    "//The origin (datum) for the coordinates is the centre of the inner//", "//rotor (centre of drive shaft).//"};
// The outer rotor has a single English break, after "the".
inline constexpr origin_pair outer_origin_en{"//The origin (datum) for the coordinates is the centre of the//",
                                             "//outer rotor.//"};
// German inner-rotor variants break after "Mitte", "des" or "inneren"; each second line begins
// where its first line stops.
inline constexpr origin_pair inner_origin_de_break_after_mitte{
    "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte//",
    "//des inneren Rotors (Mitte von Antriebschaft).//"};
inline constexpr origin_pair inner_origin_de_break_after_des{
    "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte des//",
    "//inneren Rotors (Mitte von Antriebschaft).//"};
inline constexpr origin_pair inner_origin_de_break_after_inneren{
    "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte des inneren//",
    "//Rotors (Mitte von Antriebschaft).//"};
// The German outer-rotor line breaks after "des", like the second German inner variant.
inline constexpr origin_pair outer_origin_de{"//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte des//",
                                             "//äußeren Rotors.//"};

// Unit statement for millimetres; units_inches is the same line for inches.
inline constexpr text_pair units_mm{"//The coordinates in this file are in MM.//",
                                    "//Die Koordinaten in dieser Datei sind in MM.//"};
inline constexpr text_pair units_inches{"//The coordinates in this file are in INCHES.//",
                                        "//Die Koordinaten in dieser Datei sind in INCHES.//"};

// Section count: the head, the number, and one of the two tails.
inline constexpr text_pair sections_head{"//This file contains ", "//Diese Datei enthält "};
// Ends with "//"; example: sections_head, "4" and this tail give "//This file contains 4
// sections.//".
inline constexpr text_pair sections_tail_closed{" sections.//", " Abschnitte.//"};
// The open tail omits the closing "//", so the same head and number give "//This file contains 4
// sections.".
inline constexpr text_pair sections_tail_open{" sections.", " Abschnitte."};

// ---- Port file sections ----------------------------------------------------------------

// A heading is head, the section's number, ": ", its name and "//".
inline constexpr text_pair section_head{"//Section ", "//Teilen Sie "};
// Closing of a section heading; example: section_head, "2", ": ", inlet_upper_name and this give
// "//Section 2: Upper housing Inlet port//".
inline constexpr const char* section_name_end = "//";
// Section names of the port X/Y and pocket files: lower and upper housing ports, their shadow
// ports and the groove.
inline constexpr text_pair inlet_lower_name{"Lower housing Inlet port", "Niedriger bringend Einlass Hafen unter"};
inline constexpr text_pair inlet_upper_name{"Upper housing Inlet port", "Oberer Gehäuse Einlass Hafen"};
inline constexpr text_pair inlet_shadow_name{"Upper housing Inlet shadow port", "Oberer Gehäuse Einlass Schatten Hafen"};
inline constexpr text_pair outlet_lower_name{"Lower housing Outlet port", "Niedriger bringend Auslauf Hafen unter"};
inline constexpr text_pair outlet_upper_name{"Upper housing Outlet port", "Oberer Gehäuse Auslauf Hafen"};
inline constexpr text_pair outlet_shadow_name{"Upper housing Outlet shadow port",
                                              "Oberer Gehäuse Auslauf Schatten Hafen"};
// Name of the metering groove's section, shared by the inlet and outlet texts.
inline constexpr text_pair groove_name{"Metering groove", "Messenrille"};

// Advice line for a shadow port's section, setting its depth relative to the main port.
inline constexpr text_pair shadow_depth_note{"//Use a tool depth of 10-20% of the main port depth//",
                                             "//Benutzen Sie eine Werkzeugtiefe von 10-20 % der Haupthafenstiefe//"};
// Head, the groove depth, tail.
inline constexpr text_pair groove_depth_head{"//Ensure to change tool if necessary and to change depth to ",
                                             "//Sichern Sie, Werkzeug falls notwendig zu ändern, und Tiefe zu "};
// Tail of the groove depth line; in English it only closes the comment, while in German it also
// carries the verb that ends the sentence.
inline constexpr text_pair groove_depth_tail{"//", " zu ändern//"};
// Followed by the groove cutter's radius and "//".
inline constexpr text_pair groove_cutter_head{"//These coordinates are for a cutter radius of ",
                                              "//Diese Koordinaten sind für einen Schneiderradius von "};
// Unlike the head/tail pairs above, the point count is part of the text itself, and the message
// ends with a colon like file_not_written.
inline constexpr text_pair groove_pocket_too_long{
    "The tool path of the metering groove needs more than 21601 points. Choose a larger metering groove tool; "
    "the file was not written:",
    "Die Werkzeugbahn der Messenrille braucht mehr als 21601 Punkte. Wählen Sie ein größeres Rillenwerkzeug; die "
    "Datei wurde nicht geschrieben:"};

// ---- Port G-code files -------------------------------------------------------------------

inline constexpr text_pair inlet_gcode_title{" - Save Inlet Port Profile - G-Codes",
                                             " - Sparen Sie Einlasshafenprofil - G-Codes"};
// Outlet counterpart of inlet_gcode_title.
inline constexpr text_pair outlet_gcode_title{" - Save Outlet Port Profile - G-Codes",
                                              " - Sparen Sie Auslaufhafenprofil - G-Codes"};

// Section names of the G-code files where they differ from the X/Y files'.
inline constexpr text_pair gcode_inlet_shadow_name{"Shadow Inlet port", "Shadow Inlet port"};
// G-code shadow and groove section names; the other section names come from the X/Y set above.
inline constexpr text_pair gcode_outlet_shadow_name{"Shadow Outlet port", "Beschatten Sie Auslauf Hafen"};
// Groove section name in the G-code files, which adds "profile" to the X/Y name.
inline constexpr text_pair gcode_groove_name{"Metering groove profile", "Messenrillenprofil"};
// The G-code files' shadow depth note, shorter than shadow_depth_note.
inline constexpr text_pair gcode_inlet_depth_note{"//Use port depth of 10-20% of main port//",
                                                  "//Use port depth of 10-20% of main port//"};
// Outlet counterpart of gcode_inlet_depth_note, with the same English text.
inline constexpr text_pair gcode_outlet_depth_note{"//Use port depth of 10-20% of main port//",
                                                   "//Benutzen Sie Hafentiefe von 10-20 % des Haupthafens//"};

// The datum line before each contour.
inline constexpr const char* gcode_datum = "X0.000Y0.000";
// The outlet file's German tool comments have a blank before the closing "//".
inline constexpr text_pair gcode_inlet_tool_down{"//MOVE TOOL DOWN TO CUTTING DEPTH AT THIS POINT!!//",
                                                 "//BEWEGEN Sie WERKZEUG HINUNTER ZU SCHNEIDEN von TIEFE JETZT!!//"};
// Lift-out instruction that pairs with gcode_inlet_tool_down around each cut.
inline constexpr text_pair gcode_inlet_tool_up{"//MOVE TOOL UP OUT OF PORT AT THIS POINT!!//",
                                               "//BEWEGEN Sie WERKZEUG NACH OBEN AUS HAFEN JETZT!!//"};
// The English text is the same as the inlet's; only the German differs, by the blank before "//".
inline constexpr text_pair gcode_outlet_tool_down{"//MOVE TOOL DOWN TO CUTTING DEPTH AT THIS POINT!!//",
                                                  "//BEWEGEN Sie WERKZEUG HINUNTER ZU SCHNEIDEN von TIEFE JETZT!! //"};
// Outlet lift-out instruction, pairing with gcode_outlet_tool_down.
inline constexpr text_pair gcode_outlet_tool_up{"//MOVE TOOL UP OUT OF PORT AT THIS POINT!!//",
                                                "//BEWEGEN Sie WERKZEUG NACH OBEN AUS HAFEN JETZT!! //"};

} // namespace pellucor::cnc_texts
