#pragma once
// Texts the solid-model builders of every package share, and the captions
// of the modelling-package dialog.
#include "core/texts.h"

namespace pellucor::cad_texts {

// Form4
inline constexpr text_pair package_caption{"Modelling Package Select", "Entwerfenpaket Wählen Sie Aus"};
inline constexpr text_pair package_label{"Select the Modelling Package you are using",
                                         "Wählen Sie das Entwerfende Paket aus, das Sie benutzen"};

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
