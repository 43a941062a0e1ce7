/*
 * Constant caption texts for the small windows. Most are text_pair values with the English text
 * first and the German second. Texts that read the same in both languages are plain strings
 * instead. A comment above each group, such as "Form2", names the window object it belongs to.
 * Non-ASCII German letters are written as UTF-8 byte escapes.
 */
#pragma once
// Texts of the splash, the start choice, the project-name dialog, the about
// box, the licence viewer, the explanation windows and the progress window,
// and the labels of the explanation pictures.
#include "core/texts.h"

namespace pellucor::texts {

// Splash and about box; the year follows directly.
inline constexpr text_pair protection_notice{
    "Protected by copyright. Copying without permission is prohibited. \xC2\xA9 ",
    "Urheberrechtlich gesch\xC3\xBCtzt. Kopieren ohne Erlaubnis ist verboten. \xC2\xA9 "};
// The splash and about box show this before the contact line's remaining text.
inline constexpr text_pair contact_intro{"For Information contact: ",
                                         "F\xC3\xBCr Informationen kontaktieren Sie: "};
inline constexpr const char* contact_address = "support@pellucor.example";

// Form2
inline constexpr text_pair start_choice_question{
    "Would you like to start a New Project or Open an existing one?",
    "M\xC3\xB6" "chten Sie ein Neues Projekt anfangen oder \xC3\x96" "ffnet ein Existieren einer? "};
// Button captions; start_choice_dialog builds its buttons from the English halves.
inline constexpr text_pair start_choice_new{"New", "Neu"};
// The literal is split after the escape because a hex escape keeps reading hex digits. Written as
// "\x96ffnen", the escape would swallow the following f's.
inline constexpr text_pair start_choice_open{"Open", "\xC3\x96" "ffnen Sie"};

// newprojectname
inline constexpr text_pair project_name_caption{"New Project", "Neu Projekt"};
inline constexpr text_pair project_name_label{"Project Name:", "Planen Sie Namen:"};
inline constexpr text_pair project_name_cancel{"Cancel", "Heben Sie auf"};
// One text for both languages, so it is a plain string and not a pair.
inline constexpr const char* project_name_ok = "OK";

// Aboutform
inline constexpr text_pair about_prefix{"About ", "Um "};
inline constexpr const char* about_name = "Pellucor";
inline constexpr const char* about_version_prefix = "Version ";
inline constexpr const char* about_ok = "OK";
// The about box's name, version prefix and buttons have no German form.
inline constexpr const char* about_licence_button = "License Agreement";

// Form6
inline constexpr const char* licence_caption = "Pellucor - License Agreement";
inline constexpr const char* licence_close = "Close";
// Both languages name the same file, which the licence viewer reads from the program folder.
inline constexpr text_pair licence_missing{
    "The licence agreement (PLR_license_agreement.txt) could not be read from the program "
    "folder.",
    "Die Lizenzvereinbarung (PLR_license_agreement.txt) konnte im Programmordner nicht gelesen "
    "werden."};

// Help; followed by a line break and the help file's path.
inline constexpr text_pair help_not_opened{"The help file could not be opened:",
                                           "Die Hilfedatei konnte nicht geöffnet werden:"};

// explain, port_explain
inline constexpr text_pair rotor_explanation_caption{
    "Gerotor Parameter Explanation", "Gerotor Parameter Erkl\xC3\xA4rung"};
// The caption of the port explanation window, paired with the rotor one above it.
inline constexpr text_pair port_explanation_caption{
    "Porting Parameter Explanation", "Portierenparametererkl\xC3\xA4rung"};

// progressfrm
inline constexpr text_pair progress_caption{"Progress", "Fortschritt"};
// The progress window's stage caption in both languages.
inline constexpr text_pair progress_stage{"Creating Model...", "Schaffenmodell..."};
// A one-language caption with five dots, separate from progress_stage's pair.
inline constexpr const char* progress_stage_designed = "Creating Model.....";
inline constexpr const char* progress_percent_designed = "Label1";

// Labels of the rotor explanation picture (the design window's captions).
inline constexpr text_pair pic_lobes{"No. Outer Lobes", "\xC3\x84u\xC3\x9F" "ere L\xC3\xA4ppchen"};
// Each picture label mirrors a design window caption, so changing one may call for changing the
// other.
inline constexpr text_pair pic_ecc{"Eccentricity", "Exzentrizit\xC3\xA4t"};
// Split again before "ere", since 'e' is a hex digit and would extend the escape.
inline constexpr text_pair pic_lobe_radius{"Radius Outer Lobes",
                                           "Rad. \xC3\x84u\xC3\x9F" "ere L\xC3\xA4ppchen"};
inline constexpr text_pair pic_inner_root{"Radius Inner Root", "Radius Innere Wurzel"};
inline constexpr text_pair pic_max_diameter{"Maximum Outer Rotor Diameter",
                                            "Max. rotordurchmesser"};
inline constexpr text_pair pic_shaft{"Shaft Diameter", "Schaftsdurchmesser"};
inline constexpr text_pair pic_tip_clearance{"Rotor Tip Clearance",
                                             "Rotor Spitze Lichtweite"};
inline constexpr text_pair pic_outer_root{"Outer Rotor Root Radius",
                                          "Au\xC3\x9F" "enrotor Fu\xC3\x9F" "radius"};
inline constexpr text_pair pic_fillet{"Outer Rotor Fillet Radii",
                                      "\xC3\x84u\xC3\x9F" "eres Rotor Filet Radius"};
inline constexpr text_pair pic_inner_rotor{"Inner Rotor", "Innerer Rotor"};
inline constexpr text_pair pic_outer_rotor{"Outer Rotor", "\xC3\x84u\xC3\x9F" "erer Rotor"};

// Labels of the port explanation picture (the port design window's captions).
inline constexpr text_pair pic_inlet{"Inlet Port", "Einlasshafen"};
inline constexpr text_pair pic_outlet{"Outlet Port", "Auslaufhafen"};
inline constexpr text_pair pic_start_inner{"Start Angle Inner Radius",
                                           "Innerer Anfangwinkel"};
inline constexpr text_pair pic_start_outer{"Start Angle Outer Radius",
                                           "\xC3\x84u\xC3\x9F" "erer Anfangwinkel"};
inline constexpr text_pair pic_end_inner{"End Angle Inner Radius", "Endwinkel Inner Radius"};
inline constexpr text_pair pic_end_outer{"End Angle Outer Radius",
                                         "Endwinkel \xC3\x84u\xC3\x9F" "er Radius"};
// The same text in both languages, still kept as a pair so it goes through the same selection as
// the other labels.
inline constexpr text_pair pic_port_inner_radius{"Inner Radius", "Inner Radius"};
inline constexpr text_pair pic_port_outer_radius{"Outer Radius", "\xC3\x84u\xC3\x9F" "er Radius"};
inline constexpr text_pair pic_port_fillet{"Port Fillet Radii",
                                           "Portieren Sie Filet Radien"};
inline constexpr text_pair pic_groove{"Metering Groove", "Messenrille"};
// The degree sign follows the same escape style as the German letters.
inline constexpr text_pair pic_groove_length{"Length (\xC2\xB0)", "L\xC3\xA4nge (\xC2\xB0)"};
inline constexpr text_pair pic_groove_width{"Width", "Breite"};
// Last label of the port picture.
inline constexpr text_pair pic_rotation{"Rotation", "Drehung"};

} // namespace pellucor::texts
