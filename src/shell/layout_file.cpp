/*
 * Reads and writes the window layout file as plain lines. Writing gives each section a header,
 * four numbers and an empty line. Reading walks the lines with line_reader: the five fixed
 * sections are taken by position, then optional ones are matched against the header table,
 * read_box reading window sections and read_chart reading chart sections. Every section read
 * before a stop is kept, and the outcome tells the caller how to finish.
 */
#include "shell/layout_file.h"

#include "shell/line_numbers.h"

namespace pellucor {

namespace {
// Indexed by layout_window value, so the order here must follow the enum; optional headers are
// also matched in this order when reading.
const char* const headers[layout_sections] = {
    "Design", "Port Design", "View", "Performance", "Charts",
    "Gerotor Explanation", "Port Explanation", "Main Screen",
    "Flow Chart", "Power Chart", "Stress Chart", "Ripple Chart", "VE Chart",
    "Mech Effic Chart", "Overall Effic Chart"};

// Reads the file as a sequence of lines with an end-of-file test after each.
struct line_reader {
    const std::vector<std::string>& lines;
    std::size_t next = 0;
    bool ended() const { return next >= lines.size(); }
    std::optional<std::string> read()
    {
        if (ended())
            return std::nullopt;
        return lines[next++];
    }
};

// Fills the box in file order Height, Width, Top, Left. A missing or non-numeric line, or a value
// beyond single precision, fails; the fifth line must exist, but its text is not checked.
bool read_box(line_reader& in, layout_box& box)
{
    float* values[4] = {&box.height, &box.width, &box.top, &box.left};
    for (float* v : values) {
        auto line = in.read();
        if (!line)
            return false;
        auto x = whole_line_single(*line);
        if (!x)
            return false;
        *v = *x;
    }
    return in.read().has_value(); // the empty line closing the section
}

// Like read_box, but each value is rounded half to even into 16 bits, so "2.5" gives 2 and "40000"
// fails.
bool read_chart(line_reader& in, std::array<std::int16_t, 4>& values)
{
    for (auto& v : values) {
        auto line = in.read();
        if (!line)
            return false;
        auto i = whole_line_int16(*line); // beyond 16 bits fails
        if (!i)
            return false;
        v = *i;
    }
    return in.read().has_value();
}
} // namespace

std::string layout_file_path(const std::string& program_folder)
{
    return program_folder + "/" + layout_file_name;
}

const char* layout_header(layout_window w) { return headers[static_cast<int>(w)]; }

std::array<layout_box, layout_fixed> default_fixed_layout()
{
    return {{
        {8085, 5430, 0, 0},      // design
        {2895, 10200, 8100, 0},  // port design
        {7185, 6375, 0, 8995},   // view
        {8085, 3525, 0, 5450},   // performance
        {2355, 4395, 8100, 10220}, // charts
    }};
}

std::vector<std::string> layout_lines(const std::vector<layout_section>& sections)
{
    std::vector<std::string> lines;
    for (const auto& s : sections) {
        lines.push_back(layout_header(s.window));
        lines.push_back(file_number_text(s.box.height));
        lines.push_back(file_number_text(s.box.width));
        lines.push_back(file_number_text(s.box.top));
        lines.push_back(file_number_text(s.box.left));
        lines.push_back("");
    }
    return lines;
}

write_result write_layout_file(const std::string& path, const std::vector<layout_section>& sections)
{
    return write_line_file(path, layout_lines(sections));
}

layout_read parse_layout_lines(const std::vector<std::string>& lines)
{
    layout_read result;
    line_reader in{lines};
    // Running out of lines or a bad box within the fixed sections leaves the outcome failed, with
    // the sections read so far kept.
    for (int k = 0; k < layout_fixed; ++k) {
        // Fixed sections are taken by position; their headers are not compared.
        if (!in.read())
            return result;
        layout_entry e{static_cast<layout_window>(k), {}, {}};
        if (!read_box(in, e.box))
            return result;
        result.entries.push_back(e);
    }
    result.outcome = layout_outcome::complete;
    if (in.ended())
        return result;
    std::string header = *in.read();
    bool taken_last = false;
    // Optional sections must come in enum order, since k only moves forward: after "Main Screen"
    // (k 7), a "Gerotor Explanation" header matches nothing and the read ends as unrecognised. A
    // header with no line after it ends the read as complete. Once the last section is taken, any
    // further line makes the outcome unrecognised.
    for (int k = layout_fixed; k < layout_sections; ++k) {
        if (in.ended())
            return result;
        if (header != headers[k])
            continue;
        layout_entry e{static_cast<layout_window>(k), {}, {}};
        bool ok = is_chart_section(e.window) ? read_chart(in, e.chart) : read_box(in, e.box);
        if (!ok) {
            result.outcome = layout_outcome::failed;
            return result;
        }
        result.entries.push_back(e);
        if (k == layout_sections - 1) {
            taken_last = true;
            break;
        }
        if (in.ended())
            return result;
        header = *in.read();
    }
    if (taken_last && in.ended())
        return result;
    result.outcome = layout_outcome::unrecognised;
    return result;
}

layout_read read_layout_file(const std::string& path)
{
    auto lines = read_line_file(path);
    // An unreadable file gives no entries and the default outcome, failed.
    if (!lines)
        return {};
    return parse_layout_lines(*lines);
}

} // namespace pellucor
