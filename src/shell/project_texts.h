#pragma once
// Texts of the project commands and the layout commands.
#include "core/texts.h"

namespace pellucor::project_texts {

inline constexpr const char* OPEN_TITLE = " - Open Project";
inline constexpr const char* SAVE_TITLE = " - Save Project";
inline constexpr const char* FILTER = "All files|*.*|PLR|*.plr";
inline constexpr const char* EXTENSION = "plr";

inline constexpr text_pair SAVE_BEFORE_EXIT{
    "Do you wish to save any changes before exiting?",
    "Wünschen Sie, irgendeine Änderungen zu sparen, bevor ausgehend?"};
inline constexpr text_pair LAYOUT_SAVED{"Screen Layout Saved", "Schirmanordnung Hat Gespart"};

// Followed by a line break and the file's path.
inline constexpr text_pair CANNOT_WRITE{"The project file could not be written:",
                                        "Die Projektdatei konnte nicht geschrieben werden:"};
inline constexpr text_pair CANNOT_READ{"The project file could not be read:",
                                       "Die Projektdatei konnte nicht gelesen werden:"};
inline constexpr text_pair LAYOUT_NOT_WRITTEN{"The screen layout could not be saved:",
                                              "Die Schirmanordnung konnte nicht gespeichert werden:"};
inline constexpr text_pair SETTINGS_NOT_WRITTEN{"The settings file could not be written:",
                                                "Die Einstellungsdatei konnte nicht geschrieben werden:"};

} // namespace pellucor::project_texts
