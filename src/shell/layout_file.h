#pragma once
// The window layout file "screen.ini": sections of a header, Height, Width,
// Top and Left in twips and an empty line. Five fixed sections by position,
// then optional ones recognised by their header.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/line_file.h"

namespace pellucor {

inline constexpr const char* layout_file_name = "screen.ini";

std::string layout_file_path(const std::string& program_folder);

struct layout_box {
    float height = 0;
    float width = 0;
    float top = 0;
    float left = 0;
};

enum class layout_window {
    design, port_design, view, performance, charts, // fixed, in file order
    gerotor_explanation, port_explanation, main_screen,
    flow_chart, power_chart, stress_chart, ripple_chart, ve_chart, mech_effic_chart,
    overall_effic_chart,
};
inline constexpr int layout_fixed = 5;
inline constexpr int layout_sections = 15;

const char* layout_header(layout_window w);
inline bool is_chart_section(layout_window w) { return static_cast<int>(w) >= 8; }
inline int chart_index(layout_window w) { return static_cast<int>(w) - 8; }
inline layout_window chart_section(int index) { return static_cast<layout_window>(8 + index); }

struct layout_section {
    layout_window window;
    layout_box box;
};

// The default layout of the five fixed windows, in file order.
std::array<layout_box, layout_fixed> default_fixed_layout();

// Six lines per section, in the given order.
std::vector<std::string> layout_lines(const std::vector<layout_section>& sections);
write_result write_layout_file(const std::string& path, const std::vector<layout_section>& sections);

// What reading the file found. The sections are applied in order; chart
// sections carry their values already rounded to 16 bits in chart.
enum class layout_outcome {
    complete,    // maximise the frame
    unrecognised, // lines remain that no section took: leave the frame as it is
    failed,      // apply the default layout (after the sections read so far)
};

struct layout_entry {
    layout_window window;
    layout_box box;                       // window sections
    std::array<std::int16_t, 4> chart{};  // chart sections: height, width, top, left
};

struct layout_read {
    std::vector<layout_entry> entries;
    layout_outcome outcome = layout_outcome::failed;
};

layout_read parse_layout_lines(const std::vector<std::string>& lines);
layout_read read_layout_file(const std::string& path);

} // namespace pellucor
