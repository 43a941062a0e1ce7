/*
 * Fixed texts of the project commands: title endings for the file dialogs, the file filter and
 * extension, and English and German pairs for the exit question, the layout message and the
 * failure messages.
 */
#pragma once
// Texts of the project commands and the layout commands.
#include "core/texts.h"

namespace pellucor::project_texts {

// Both titles start with a space and a dash, ready to follow another text.
inline constexpr const char* open_title = " - Open Project";
inline constexpr const char* save_title = " - Save Project";
inline constexpr const char* project_filter = "All files|*.*|PLR|*.plr";
// The extension is given without its point.
inline constexpr const char* project_extension = "plr";

inline constexpr text_pair save_before_exit{
    "Do you wish to save any changes before exiting?",
    "Wünschen Sie, irgendeine Änderungen zu sparen, bevor ausgehend?"};
inline constexpr text_pair layout_saved{"Screen Layout Saved", "Schirmanordnung Hat Gespart"};

// Followed by a line break and the file's path.
inline constexpr text_pair cannot_write{"The project file could not be written:",
                                        "Die Projektdatei konnte nicht geschrieben werden:"};
inline constexpr text_pair cannot_read{"The project file could not be read:",
                                       "Die Projektdatei konnte nicht gelesen werden:"};
inline constexpr text_pair layout_not_written{"The screen layout could not be saved:",
                                              "Die Schirmanordnung konnte nicht gespeichert werden:"};
inline constexpr text_pair settings_not_written{"The settings file could not be written:",
                                                "Die Einstellungsdatei konnte nicht geschrieben werden:"};

} // namespace pellucor::project_texts
