#pragma once
// What the model routines of a performance calculation share: the records
// they read and write, and the window values the driver took once before the
// first routine ran. Qt-free.
#include <optional>
#include <string>

#include "core/checked.h"
#include "core/context.h"
#include "core/perf_boxes.h"
#include "core/texts.h"

namespace pellucor {

// The controls of other windows that the routines read, as they stood when
// Calculate Performance was clicked.
struct perf_controls {
    perf_boxes boxes;             // the performance window's boxes, commas tidied
    std::string thick;            // the design window's thickness box
    std::string face_area_value = "100", od_area_value = "100"; // hidden percentage boxes
    port_options options;         // the port design window's four option boxes
    std::string outlet_start_inner, outlet_end_inner; // port boxes, as typed
};

// The captions the routines give the results window; unset: not written.
struct perf_result_texts {
    std::optional<std::string> max_speed, limit_label;
    std::optional<std::string> max_cutter_inner, max_shaft_side_load, side_load_direction;
    std::optional<std::string> ripple_label;
};

struct perf_model {
    // A model of the design and ports given (the calculated design and the
    // ports designed for it in a calculation) over the performance records
    // of ctx. The design is copied: the routines read the thickness box into
    // the copy, and whatever design they were given stays as it was.
    perf_model(const rotor_design_record& d, const rotor_profiles_record& p, const design_results_record& r,
               const port_design_record& ports_of_design, context& ctx, const perf_controls& c)
        : design(d), profiles(p), results(r), ports(ports_of_design), inputs(ctx.perf_inputs), out(ctx.perf_results),
          app(ctx.app_state), controls(c)
    {
    }

    rotor_design_record design; // rotor_thickness is read again into it
    const rotor_profiles_record& profiles;
    const design_results_record& results;
    // The trochoid ratio as the sliding velocity stores it again.
    double trochoid_ratio = 0;
    const port_design_record& ports;
    perf_inputs_record& inputs;
    perf_results_record& out;
    const app_state_record& app;
    const perf_controls& controls;
    perf_result_texts texts;
    // Some value had no real result (a zero divisor, a root of a negative,
    // an overflow) and was stored as 0.
    bool invalid_points = false;

    bool inch_mode() const { return app.length_units == 2; }

    // f's value, or 0 when f raises calc_error (noted in invalid_points).
    template <typename F>
    double cell(F&& f)
    {
        try {
            return f();
        } catch (const calc_error&) {
            invalid_points = true;
            return 0.0;
        }
    }
};

// The rotor thickness box in millimetres, stored into the model's design.
double read_rotor_thickness(perf_model& m);

// Why the routines cannot read the thickness box for the calculated design:
// the box or the unit changed since that calculation (the re-read refusal,
// in the language and the words of the mode on screen); nothing when they
// can.
std::optional<std::string> thickness_refusal(const context& ctx, const calculated_design_record& calculated,
                                             const perf_controls& controls, bool inches);

// A stored end angle of 0 stands for 180 (both end boxes of the port read 180).
inline double port_end_angle(double stored) { return stored == 0 ? 180.0 : stored; }

} // namespace pellucor
