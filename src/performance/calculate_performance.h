#pragma once
// Calculate Performance: the performance window's boxes tidied and checked,
// the fluid values stored, the cavitation speed limit, the grid, and the
// eight model routines. The window hands in its boxes and the other windows'
// controls the model reads, and applies what comes back. Qt-free.
#include <optional>
#include <string>

#include "core/context.h"
#include "core/perf_boxes.h"
#include "core/texts.h"
#include "performance/perf_model.h"

namespace pellucor {

enum class perf_box {
    fluid_density, kin_visc, vap_press, bulk_mod_text, young_inner, young_outer, poissons_inner,
    poissons_outer, friction, speed_lo, speed_hi, pressure_lo, pressure_hi
};

// The thirteen boxes in the order the calculation tidies them.
inline constexpr perf_box all_perf_boxes[] = {
    perf_box::fluid_density, perf_box::kin_visc,    perf_box::vap_press,      perf_box::bulk_mod_text,
    perf_box::young_inner,   perf_box::young_outer, perf_box::poissons_inner, perf_box::poissons_outer,
    perf_box::friction,      perf_box::speed_lo,    perf_box::speed_hi,       perf_box::pressure_lo,
    perf_box::pressure_hi};

std::string& box_text(perf_boxes& b, perf_box which);
const std::string& box_text(const perf_boxes& b, perf_box which);

// Every comma of the thirteen boxes turned into a point, as the calculation
// reads them.
perf_boxes tidied_boxes(const perf_boxes& typed);

// A failed input check: its message and the box the calculation empties.
struct perf_check {
    const text_pair* message;
    perf_box box;
};
// The fifteen input checks in their order on tidied boxes: the first that
// fails, or none. The GT-SUITE export runs them too.
std::optional<perf_check> first_failed_check(const perf_boxes& tidied);

struct perf_outcome {
    // The boxes with their commas turned into points, and the box of a
    // failed check emptied; as typed when the design was refused.
    perf_boxes boxes;
    // A failed check: its message (OK button) and the box it emptied; the
    // records are as before. A refused design (none calculated, no ports
    // designed for it, or a lobe count outside 3 to 30) or an allocation
    // failure: the message alone.
    std::optional<std::string> message;
    std::optional<perf_box> emptied;
    // The checks passed and the model ran: the results window is loaded and
    // focused, its captions written, and the outputs enabled.
    bool calculated = false;
    perf_result_texts texts;
    // Some result had no real value and was stored as 0: shown after the run.
    std::optional<std::string> invalid_message;
};

// The two speed limits of cavitation and the values between, from the
// vapour pressure as typed, the fluid values and tip_radius already stored.
// Raises calc_error where a root or a quotient has no real value.
struct cavitation_speeds {
    double vapour_pressure = 0;     // Pa
    double cavitation_velocity = 0; // m/s
    double tip_speed_limit = 0;     // rpm
    double inlet_area = 0;          // m^2
    double equivalent_radius = 0;   // m
    double port_velocity = 0;       // m/s
    double port_flow = 0;           // m^3/s
    double port_speed_limit = 0;    // rpm
};
cavitation_speeds cavitation_limits(const perf_model& m, double vapour_pressure);

// The speed caption of the results window: whole rpm.
std::string speed_caption(double rpm, char decimal_separator);
// The speed caption and what limits it from the two limits kept with the
// grid: unset when the two are equal, an empty speed and the limit label as
// loaded when they have no value.
void cavitation_texts(const perf_results_record& r, int ui_language, char decimal_separator, perf_result_texts& t);
// Every caption the calculation gives the results window, from the numbers
// kept with the grid, in `ui_language`: the window's texts of that grid.
perf_result_texts grid_result_texts(const perf_results_record& r, bool inch_mode, int ui_language,
                                    char decimal_separator);

// One Calculate Performance on the controls as they stand (their boxes as
// typed), made from the calculated design and the ports designed for it:
// without them, with the thickness box or the unit changed since the
// calculation, or for a lobe count outside 3 to 30, it refuses with a
// message and writes nothing. Writes perf_inputs and perf_results, which
// then name the design, the designed ports and the port options they came
// from;
// the thickness box is read into a copy of the design, and the rotor
// records are never written.
perf_outcome calculate_performance(context& ctx, const perf_controls& controls);

} // namespace pellucor
