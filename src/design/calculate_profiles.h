#pragma once
// Calculate Profiles: the design window's boxes tidied, checked and stored
// into the rotor records, then every stage of the profile calculation. The
// window hands its boxes in and applies what comes back. Qt-free.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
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
};

// One Calculate Profiles (a zoom-all run while view_reset is -1). Writes
// rotor_design, rotor_profiles, design_results, the view's scale, angle and
// centre, and the AutoCAD inch trochoid; leaves view_reset to the caller,
// which sets it back to 0 after a Design Ports run in the tail.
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
};

// The boxes a re-read of that form takes (the outer rotor's in inches too).
std::span<const design_box> boxes_read_by(reread_form form);

// Whether the boxes listed and the unit (inches as the re-read will take
// them) still stand as the calculation of `calculated` left them; with no
// box listed nothing is read again, and the unit does not count. What the
// calculation wrote into a box itself never counts as an edit.
bool boxes_as_calculated(const calculated_design_record& calculated, const design_boxes& now, bool inches,
                         std::span<const design_box> read);
inline bool boxes_as_calculated(const calculated_design_record& calculated, const design_boxes& now, bool inches,
                                reread_form form)
{
    return boxes_as_calculated(calculated, now, inches, boxes_read_by(form));
}

// Why a re-read cannot work from the calculated design: there is none (the
// profiles message), or the boxes or the unit changed since (the design
// message); nullptr when it can.
const text_pair* reread_refusal(const calculated_design_record* calculated, const design_boxes& now, bool inches,
                                std::span<const design_box> read);
inline const text_pair* reread_refusal(const calculated_design_record* calculated, const design_boxes& now,
                                       bool inches, reread_form form)
{
    return reread_refusal(calculated, now, inches, boxes_read_by(form));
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
