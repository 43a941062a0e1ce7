#pragma once
// The program's own texts in English and German.
#include <string>

namespace pellucor {

struct text_pair {
    const char* en;
    const char* de; // nullptr: the text exists in English only
};

// German when ui_language is 2, English otherwise (0 = no language chosen yet).
inline std::string pick(const text_pair& t, int ui_language)
{
    return (ui_language == 2 && t.de) ? t.de : t.en;
}

// A carriage return inside a message is a line break.
inline constexpr const char* cr = "\r";

} // namespace pellucor
