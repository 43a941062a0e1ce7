#pragma once
// The English and German caption tables and the unit captions: which text
// each window, control and menu item shows in each language.
#include <span>

namespace pellucor {

struct caption_entry {
    const char* window;  // object name of the window ("MDIForm1" for menus)
    const char* control; // object name of the control; nullptr: the window's caption
    const char* en;      // nullptr: the English table leaves it alone
    const char* de;
    // Rows only the German table sets: the window's defined caption, which
    // its dialog takes again when it shows in English.
    const char* defined = nullptr;
};

// In the order the tables set them: menus, design, port design,
// performance, chart choice and design view windows, then the windows that
// only the German table covers.
std::span<const caption_entry> caption_table();

struct unit_caption_entry {
    const char* window;
    const char* control;
    const char* en_mm;
    const char* en_inch;
    const char* de_mm;
    const char* de_inch;
};

std::span<const unit_caption_entry> unit_caption_table();

} // namespace pellucor
