#pragma once
// The message of the SolidWorks builders.
#include "core/texts.h"

namespace pellucor::solidworks_texts {

inline constexpr text_pair licence_needed{
    "You must have a licensed copy of SolidWorks in order to view the solid models.",
    "Sie müssen eine genehmigte Kopie des SolidWorks haben, um anzusehen, die stabilen Modelle. "};

} // namespace pellucor::solidworks_texts
