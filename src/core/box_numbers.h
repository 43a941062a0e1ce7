#pragma once
// Whether boxes still read what a routine read from them: a box counts as
// changed only when the number the routine takes from it changed ("3,5",
// "3.50" and "3.5" are one number).
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pellucor {

// One number the same as another to the last bit (0 and -0 differ: a
// routine given either may write a different result); a text the routine
// fails on (no number) is the same only as the same text.
inline bool same_box_number(const std::optional<double>& a, const std::optional<double>& b, const std::string& text_a,
                            const std::string& text_b)
{
    if (a && b)
        return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
    return !a && !b && text_a == text_b;
}

// Every box listed gives the same number from its text in `then` as in
// `now`; `read(box, text)` is the routine's own reading of a box.
template <typename Box, typename Boxes, typename Read>
bool boxes_read_alike(std::span<const Box> boxes, const Boxes& then, const Boxes& now, Read read)
{
    for (Box b : boxes) {
        const std::string& was = box_text(then, b);
        const std::string& is = box_text(now, b);
        if (!same_box_number(read(b, was), read(b, is), was, is))
            return false;
    }
    return true;
}

} // namespace pellucor
