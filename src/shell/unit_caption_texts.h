#pragma once
// The labels whose text names a unit, in the order they are set, with their
// texts by language and length unit.
#include <string>

namespace pellucor {

struct unit_caption {
    const char* window; // object name of the window: "Perffrm" or "portdes"
    const char* label;  // object name of the label
    const char* en_mm;
    const char* en_inch;
    const char* de_mm;
    const char* de_inch;
};

inline constexpr int UNIT_CAPTIONS = 8;
extern const unit_caption unit_captions[UNIT_CAPTIONS];

// The text of one label for a language (2 German, anything else English)
// and a length unit (2 inches, anything else millimetres).
std::string unit_caption_text(const unit_caption& c, int ui_language, int length_units);

} // namespace pellucor
