#pragma once
// The messages of the CATIA V5 builders.
#include "core/texts.h"

namespace pellucor::catia_texts {

// The trochoid and porting builders' text; the inner-rotor and assembly
// builders add " Error code: " and the stage, the outer-rotor builder
// " Error code:" and the stage (English only).
inline constexpr text_pair licence_needed{
    "You must have a licensed copy of CATIA V5 in order to view the solid models.",
    "Sie müssen eine genehmigte Kopie des CATIA V5 haben, um anzusehen, die stabilen Modelle. "};

inline constexpr const char* error_code_spaced = " Error code: ";
inline constexpr const char* error_code_joined = " Error code:";

inline constexpr const char* window_title = "catia V5";

} // namespace pellucor::catia_texts
