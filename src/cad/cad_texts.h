#pragma once
// Texts the solid-model builders of every package share.
#include "core/texts.h"

namespace pellucor::cad_texts {

// A builder needs the profiles of a completed Calculate Profiles.
inline constexpr text_pair profiles_needed{
    "The solid model is built from the calculated profiles. Run Calculate Profiles first.",
    "Das Modell wird aus den berechneten Profilen gebaut. Kalkulieren Sie zuerst die Profile."};

// After a build: a document that could not be written (then its path and
// the system's reason), and one that no program here opened (start, path,
// end).
inline constexpr text_pair not_written{"The solid model could not be written:",
                                       "Das Volumenmodell konnte nicht geschrieben werden:"};
inline constexpr text_pair not_opened_start{"The solid model was written to ",
                                            "Das Volumenmodell wurde geschrieben nach "};
inline constexpr text_pair not_opened_end{"; no program here opens STEP files.",
                                          "; kein Programm hier öffnet STEP-Dateien."};

} // namespace pellucor::cad_texts
