#pragma once
// The message box's button texts in German where Qt's own translation is
// missing, with Qt's access keys; English keeps the toolkit's own.
#include "core/texts.h"

namespace pellucor::dialog_texts {

inline constexpr text_pair yes{"&Yes", "&Ja"};
inline constexpr text_pair no{"&No", "&Nein"};
inline constexpr text_pair cancel{"Cancel", "Abbrechen"};

} // namespace pellucor::dialog_texts
