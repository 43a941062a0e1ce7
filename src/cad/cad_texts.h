#pragma once
// Texts the solid-model builders of every package share.
#include "core/texts.h"

namespace pellucor::cad_texts {

// A builder needs the profiles of a completed Calculate Profiles.
inline constexpr text_pair profiles_needed{
    "The solid model is built from the calculated profiles. Run Calculate Profiles first.",
    "Das Modell wird aus den berechneten Profilen gebaut. Kalkulieren Sie zuerst die Profile."};

} // namespace pellucor::cad_texts
