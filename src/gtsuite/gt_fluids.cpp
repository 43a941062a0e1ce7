/*
 * Turns the version box's text into a year, builds that version's object library path under
 * GT-SUITE's home folder, and lists the library's fluid objects in the fluid box's order.
 * fill_gt_fluids chains the three steps. A bad version text stops before any file is touched. A
 * missing home, a missing file or a library that fails to read still sets refill, so the box is
 * emptied and the information window is asked for.
 */
#include "gtsuite/gt_fluids.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "gtsuite/gt_text_files.h"
#include "gtsuite/gt_texts.h"

namespace pellucor {

std::optional<int> gt_version_year(const std::string& text)
{
    // Only the exact texts "GT 2018" to "GT 2021" give a year, so "gt 2019" or "GT 2019 " give
    // nothing.
    for (int year = 2018; year <= 2021; ++year)
        if (text == "GT " + std::to_string(year))
            return year;
    return std::nullopt;
}

std::optional<std::string> gt_library_path(const char* gt_home, int year)
{
    if (!gt_home || !*gt_home || !std::filesystem::path(gt_home).is_absolute())
        return std::nullopt;
    const std::string y = std::to_string(year);
    // Year 2020 gives <home>/v2020/resrc/gtise2020.gto.
    return (std::filesystem::path(gt_home) / ("v" + y) / "resrc" / ("gtise" + y + ".gto")).string();
}

std::vector<std::string> read_gt_fluids(const std::vector<std::string>& library_lines)
{
    std::vector<std::string> names;
    for (const std::string& line : library_lines) {
        // An object line is indented by eight blanks.
        if (line.size() < 15 || line.compare(9, 6, "object") != 0)
            continue;
        const std::size_t p = line.find("name");
        if (p == std::string::npos)
            continue;
        // The name runs to its closing quote, blanks included.
        const std::size_t name_start = p + 6;
        const std::size_t name_end = name_start <= line.size() ? line.find('"', name_start) : std::string::npos;
        if (name_end == std::string::npos)
            continue;
        const std::size_t t = line.find("t_id", name_start);
        if (t == std::string::npos || t + 6 > line.size())
            continue;
        const std::size_t close = line.find('>', t + 6);
        if (close == std::string::npos || close == t + 6)
            continue;
        // The type is the text from after t_id=" up to the character before '>'. t_id="114701">
        // gives 114701 and is kept; an empty type, another id or extra text before '>' is dropped.
        if (line.substr(t + 6, close - (t + 6) - 1) == "114701")
            names.push_back(line.substr(name_start, name_end - name_start));
    }
    sort_fluid_names(names);
    return names;
}

void sort_fluid_names(std::vector<std::string>& names)
{
    // Only ASCII capitals are lowered; other bytes compare as stored.
    const auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        // Names equal but for case are ordered by their raw bytes, so "Water" comes before
        // "water". Exact duplicates keep their input order.
        return la != lb ? la < lb : a < b;
    });
}

gt_fluid_fill fill_gt_fluids(const std::string& version_text, const char* gt_home)
{
    gt_fluid_fill r;
    const std::optional<int> year = gt_version_year(version_text);
    if (!year) {
        r.message = gt_texts::select_version;
        return r;
    }
    // From here on the list is always replaced, even by an empty one when the library cannot be
    // read.
    r.refill = true;
    const std::optional<std::string> path = gt_library_path(gt_home, *year);
    r.library_path = path.value_or(std::string());
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        r.message = gt_texts::not_installed;
        r.show_information = true;
        return r;
    }
    // Only gt_attempt_error becomes the not-installed message; any other exception reaches the
    // caller.
    try {
        r.fluids = read_gt_fluids(read_gt_lines(*path));
    } catch (const gt_attempt_error&) {
        r.message = gt_texts::not_installed;
        r.show_information = true;
    }
    return r;
}

} // namespace pellucor
