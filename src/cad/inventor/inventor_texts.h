#pragma once
// The failure message of the Inventor builders, in two parts around the
// stage number.
#include "core/texts.h"

namespace pellucor::inventor_texts {

inline constexpr text_pair failure_before{"Error number ", "Fehler zählen Sie "};
inline constexpr text_pair failure_after{
    " has occured. If you have a licensed version of Inventor 2012 or above, please notify Pellucor about this error.",
    " haben stattgefunden. Wenn Sie eine genehmigte Version von Erfinder 2012 oder oben haben, bitte "
    "benachrichtigen Sie Pellucor um diesen Fehler. "};

} // namespace pellucor::inventor_texts
