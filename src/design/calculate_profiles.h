#pragma once
// Calculate Profiles: the design window's boxes tidied, checked and stored
// into the rotor records, then every stage of the profile calculation. The
// window hands its boxes in and applies what comes back. Qt-free.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "design/design_boxes.h"
#include "design/rotor_set_drawing.h"

namespace pellucor {

// The result captions of the design window.
struct profile_captions {
    std::optional<std::string> capacity; // set once the capacity is calculated
    // Empty unless this run calculated them, so that no result of an
    // earlier design stays beside new inputs.
    std::string area_ratio, max_chamber, min_chamber;
};

struct profile_outcome {
    // Message boxes (OK button) in the order shown, in the current language.
    std::vector<std::string> messages;
    // How many of them came before the input checks passed (with the default
    // pointer); the others came under the hourglass.
    std::size_t check_messages = 0;
    // The boxes as the run left them: tidied, the outer root settled.
    design_boxes boxes;
    // The box that takes the focus after the messages.
    std::optional<design_box> focus;
    // Not a zoom-all run: what was computed from the previous design was
    // reset (results and chart windows, performance and port enabling).
    bool downstream_reset = false;
    // The input checks passed: the pointer turned to the hourglass, the
    // view's angle went back to "0" and its rotor drawing was cleared.
    bool checks_passed = false;
    // What stands drawn at the end over the cleared drawing; empty when a
    // failure cleared it again.
    drawn_rotor_set drawing;
    profile_captions captions;
    // Every stage ran to its end.
    bool completed = false;
    // The tail was reached with ports drawn: Design Ports runs again.
    bool redesign_ports = false;
    // The run touched the design view, which is shown then.
    bool show_design_view = false;
    // A Zoom All stopped at a check put the calculated design back: the
    // view, the result captions and the root box stay as they stood (no
    // drawing, no captions here), as a typed box leaves them, and no ports
    // are designed again.
    bool design_kept = false;
};

// One Calculate Profiles (a zoom-all run while view_reset is -1). Writes
// rotor_design, rotor_profiles, design_results, the view's scale, angle and
// centre, and the AutoCAD inch trochoid; leaves view_reset to the caller,
// which sets it back to 0 after a Design Ports run in the tail. A zoom-all
// run that stops puts back the calculated design it started from, with its
// ports, the three records as that design had them, the inch trochoid, the
// view and the root box as they stood, and redesigns no ports; any other
// run that stops ends the design.
profile_outcome calculate_profiles(context& ctx, const design_boxes& boxes, bool ports_drawn);

// Which boxes a re-read of the design window takes.
enum class reread_form {
    // Design Ports: the lobes, the eccentricity, the tip clearance, the
    // radii, the thickness, the shaft, the maximum diameter, the axial
    // clearance, the drawing resolution and the minimum material. The
    // fillet, the radial clearance and the outer root keep theirs.
    design_ports,
    // The outputs that rebuild the outer rotor: the lobes, the eccentricity,
    // the radii, the thickness, the fillet, the outer root and the tip
    // clearance; in inches also the shaft, the maximum diameter and the
    // axial clearance.
    outer_rotor,
    // The outer rotor's boxes left in the window's unit, blanks inside a
    // number skipped (the older CNC files).
    as_typed,
    // The thickness, commas read as points: Calculate Performance and Solid
    // Edge's porting.
    thickness,
    // SolidWorks' outer rotor: outer_rotor's boxes, and the maximum
    // diameter in millimetres too.
    solidworks_outer_rotor,
    // The packages that read boxes as typed, blanks skipped and the lobes to
    // 16 bits, in either unit. AutoCAD's outer rotor and assembly: the lobes,
    // the eccentricity, the radii, the thickness, the maximum diameter, the
    // fillet and the outer root.
    autocad_outer_rotor,
    // AutoCAD's assembly with ports: those and the axial clearance.
    autocad_assembly_with_ports,
    // CATIA's outer rotor and assembly: AutoCAD's and the tip clearance.
    catia_outer_rotor,
    // CATIA's inner rotor: the thickness.
    catia_inner_rotor,
    // The porting of AutoCAD and CATIA: the thickness and the axial
    // clearance.
    typed_porting,
};

// How a re-read takes the number of a box from its text.
enum class box_reading {
    // Commas read as points, then the leading number (box_to_number).
    commas_as_points,
    // Blanks anywhere skipped first, then as commas_as_points.
    blanks_skipped,
    // The older tool path drawn in AutoCAD: a whole number under the
    // regional separator (regional_box_number), the outer root by its
    // leading number with blanks skipped and commas ending it.
    regional,
    // As Calculate Profiles stores its boxes: the leading number, commas
    // read as points in the boxes its tidy step gives points (not the lobes
    // and the resolution).
    as_calculated,
};

// One re-read of the design window: the boxes it takes in the unit at hand,
// and how it reads them.
struct reread_list {
    std::span<const design_box> boxes;
    box_reading reading = box_reading::commas_as_points;
    // The lobe count is rounded to a whole number of this many bits.
    int lobe_bits = 32;
    // The regional decimal separator (regional reading only).
    char separator = '.';
};

// A box's number as the re-reads that skip blanks take it.
double typed_box_number(std::string_view text);

// A box's number as the older tool path drawn in AutoCAD takes it (all but
// the outer root): the whole text a number under the regional separator.
// Under a comma a point is a decimal point too, never a grouping mark: the
// calculation leaves its lengths with a point. Under a point a comma groups
// ("0,5" is 5). Nothing for a text that is no number as a whole.
std::optional<double> regional_box_number(std::string_view text, char separator);

// The boxes a re-read of that form takes in that unit.
reread_list boxes_read_by(reread_form form, bool inches);

// Every box Calculate Profiles reads (all but the required capacity, which
// is the assist's), read as it stores them: a calculation whose boxes give
// the numbers of the previous one is the same design again.
reread_list boxes_calculated();

// The number a re-read takes from a box, as it stores it: the lobe count
// and the drawing resolution rounded, a length in the unit typed; nothing
// where the re-read fails on the text (a count beyond its integer, a text
// that is no regional number).
std::optional<double> reread_number(const reread_list& read, design_box box, const std::string& text);

// What a re-read would find against the calculation of `calculated`: every
// box it takes gives the number that calculation took from it (the text may
// differ: "3,5", " 3.50" and "3.5" are one number) and the unit is the
// same; or the unit alone has changed; or a number has. Or the re-read
// would take another number from a box than the calculation takes from the
// same text: the box holds two numbers ("1 0": 10 to a re-read that skips
// blanks, 1 to the calculation), or a number whose comma the two read
// apart ("7,5" lobes: 8 to a re-read, 7 to the calculation). A text the
// re-read fails on while the calculation takes the number it took is the
// re-read's own to tell. With no box listed nothing is read again, and the
// unit does not count.
enum class reread_finding { as_calculated, unit_changed, design_changed, two_numbers, comma_read_two_ways };
struct reread_check {
    reread_finding finding = reread_finding::as_calculated;
    design_box box{}; // the box read apart
    // A comma read two ways: written with a point, the number is the one
    // the calculation took, so that typing the point alone is enough.
    bool point_enough = false;
};
reread_check check_rereads(const calculated_design_record& calculated, const design_boxes& now, bool inches,
                           const reread_list& read);
inline reread_finding compare_rereads(const calculated_design_record& calculated, const design_boxes& now,
                                      bool inches, const reread_list& read)
{
    return check_rereads(calculated, now, inches, read).finding;
}

// Whether the boxes listed and the unit (inches as the re-read will take
// them) still stand as the calculation of `calculated` left them, by the
// numbers the re-read takes.
inline bool boxes_as_calculated(const calculated_design_record& calculated, const design_boxes& now, bool inches,
                                const reread_list& read)
{
    return compare_rereads(calculated, now, inches, read) == reread_finding::as_calculated;
}
inline bool boxes_as_calculated(const calculated_design_record& calculated, const design_boxes& now, bool inches,
                                reread_form form)
{
    return boxes_as_calculated(calculated, now, inches, boxes_read_by(form, inches));
}

// What every re-read says before it works from the calculated design, in
// the language and the words of the mode on screen (in assist mode, how to
// reach Calculate Profiles): there is none (the profiles message), a number
// it takes changed since (the design message), a box it reads apart from
// the calculation (by its caption, with what is wrong in it), or the unit
// alone changed (the unit message); nothing when it can.
std::optional<std::string> reread_refusal(const context& ctx, const calculated_design_record* calculated,
                                          const design_boxes& now, bool inches, const reread_list& read);
// The same from a copy of the app state (work beside the window reads no
// context).
std::optional<std::string> reread_refusal(const app_state_record& app, const calculated_design_record* calculated,
                                          const design_boxes& now, bool inches, const reread_list& read);
inline std::optional<std::string> reread_refusal(const context& ctx, const calculated_design_record* calculated,
                                                 const design_boxes& now, bool inches, reread_form form)
{
    return reread_refusal(ctx, calculated, now, inches, boxes_read_by(form, inches));
}

// The one re-read of the design window: every box by its leading number
// with commas read as points; inch lengths converted to millimetres (not
// as_typed); then the radii with outer_lobe_tip_radius. No checks; raises
// calc_error for a lobe count beyond 32 bits or inputs the radii cannot be
// derived from.
void reread_design_inputs(rotor_design_record& design, rotor_profiles_record& profiles, const design_boxes& boxes,
                          bool inches, reread_form form);

// Design Ports' re-read, into the shared records (inches as the boxes say).
void reread_design_inputs(context& ctx, const design_boxes& boxes);

// What an output that re-reads the design window is made from: the
// calculated design with the boxes read into it. The shared records and the
// calculated design stay as they are.
struct design_copy {
    rotor_design_record design;
    rotor_profiles_record profiles;
};
design_copy reread_design_copy(const calculated_design_record& calculated, const design_boxes& boxes, bool inches,
                               reread_form form);

} // namespace pellucor
