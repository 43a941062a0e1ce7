#pragma once
// Texts every output shares.
#include "core/texts.h"

namespace pellucor::output_texts {

// An output asked for before a Calculate Profiles has run to its end for
// the project on screen.
inline constexpr text_pair profiles_not_calculated{
    "The rotor profiles have not been calculated. Press Calculate Profiles first.",
    "Die Rotorprofile sind nicht berechnet. Drücken Sie zuerst Kalkulieren Sie Profile."};

} // namespace pellucor::output_texts
