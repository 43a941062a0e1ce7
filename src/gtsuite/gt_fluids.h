#pragma once
// The version box and the fluids of GT-SUITE's object library.
#include <optional>
#include <string>
#include <vector>

namespace pellucor {

// "GT 2018" to "GT 2021", compared exactly; nothing for any other text.
std::optional<int> gt_version_year(const std::string& text);

// The object library of a version under GT-SUITE's home folder, or nothing
// when the home is unset or not an absolute path (GT-SUITE not installed).
std::optional<std::string> gt_library_path(const char* gt_home, int year);

// The names of the library's fluid objects (type 114701), sorted as the
// fluid box sorts them.
std::vector<std::string> read_gt_fluids(const std::vector<std::string>& library_lines);

// The fluid box's sort: letters without regard to case, then as stored.
void sort_fluid_names(std::vector<std::string>& names);

// What choosing a version does to the fluid box.
struct gt_fluid_fill {
    // The version message, with the box left as it was.
    std::optional<const char*> message;
    bool show_information = false; // the information window, after the message
    bool refill = false;           // the list replaced by `fluids`, the prompt shown
    std::string library_path;
    std::vector<std::string> fluids;
};
gt_fluid_fill fill_gt_fluids(const std::string& version_text, const char* gt_home);

} // namespace pellucor
