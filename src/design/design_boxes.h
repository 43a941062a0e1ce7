#pragma once
// The design window's inputs as plain texts, named as the controls, and the
// tidying step that reads them first, with the whole-number reading of the
// lobes. Qt-free.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design_records.h"
#include "core/texts.h"

namespace pellucor {

// In the order Clear Design writes them.
enum class design_box {
    volumereqd, shaftdiameter, thick, maxdiameter, numlobes, clearn, minmaterial,
    ecc, radinnroot, radouter, fillet, axial_clear, radial_clear, outer_root, coarseness
};

inline constexpr design_box all_design_boxes[] = {
    design_box::volumereqd, design_box::shaftdiameter, design_box::thick,      design_box::maxdiameter,
    design_box::numlobes,   design_box::clearn,        design_box::minmaterial, design_box::ecc,
    design_box::radinnroot, design_box::radouter,      design_box::fillet,     design_box::axial_clear,
    design_box::radial_clear, design_box::outer_root,  design_box::coarseness};

std::string& box_text(design_boxes& boxes, design_box box);
const std::string& box_text(const design_boxes& boxes, design_box box);
const char* box_name(design_box box);

// The lobes text read as one whole number: the whole text a decimal number
// (point as separator), rounded half to even to 32 bits; nothing when the
// text is no number as a whole or does not fit.
struct whole_number {
    double value = 0;
    std::int32_t rounded = 0;
};
std::optional<whole_number> read_whole_number(const std::string& text);

// How Calculate Profiles reads each box: its tidy step writes `when_empty`
// into an empty box (nullptr: left empty) and, where `commas_as_points`,
// points for commas; the calculation then takes the number at the start of
// the text. The lobes and the thickness have steps of their own besides.
// Where `read_so_by_all`, every re-read takes the box as the calculation
// does (the resolution: no reading gives it points).
struct calculation_reading {
    design_box box;
    bool commas_as_points;
    const char* when_empty;
    bool read_so_by_all = false;
};
const calculation_reading& calculation_reading_of(design_box box);

// The number Calculate Profiles takes from a box's text, before any
// rounding or unit: the leading number, commas read as points where its
// tidy step gives points. Texts the tidy step refills with a message (an
// empty thickness, too few lobes) never stand in a calculated box.
double calculated_box_number(design_box box, std::string_view text);

// The first step of Calculate Profiles and of the design assist: an empty
// thickness becomes 1, the lobes become a whole number of at least 3
// (written to num_lobes), the boxes of calculation_reading_of get their
// numbers for empty texts and their points for commas. Its messages
// (current language) are appended.
void tidy_design_inputs(design_boxes& boxes, rotor_design_record& design, int ui_language,
                        std::vector<std::string>& messages);

// The first input that must be a number above 0 and is not, in the order of
// the checks (the required capacity first when asked): its message; nullptr
// when all pass.
const text_pair* first_missing_input(const design_boxes& boxes, bool required_capacity);

} // namespace pellucor
