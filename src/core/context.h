#pragma once
// Everything a run shares: one instance of each record. app/main.cpp makes
// one context and hands it to the windows; each test makes its own.
#include <cstdint>
#include <memory>
#include <string>

#include "core/records.h"

namespace pellucor {

// What the last Design Ports that came to the groove made of it: a groove
// output without a groove says so in its words.
enum class groove_attempt : std::uint8_t {
    not_asked,      // the ports were designed without the Metering Groove box
    designed,
    failed,         // its routine failed (and emptied the length box)
    length_refused, // its check stopped at that box (0, blank or no number)
    width_refused,
    depth_refused,
    port_box_refused, // the box ticked, its check stopped at a port box before the groove
};

struct context {
    rotor_design_record rotor_design;
    rotor_profiles_record rotor_profiles;
    design_results_record design_results;
    view_state_record view_state;
    port_design_record port_design;
    perf_inputs_record perf_inputs;
    perf_results_record perf_results;
    chart_state_record chart_state;
    cnc_settings_record cnc_settings;
    app_state_record app_state;
    cad_state_record cad_state;
    gt_model_record gt_model;

    // The design of the last completed Calculate Profiles for the project on
    // screen; empty before one, after Open, New, Clear Design, the design
    // assist and a calculation that stopped. Read it through
    // calculated_design(); shared so that work running beside the window
    // keeps the design it started from.
    std::shared_ptr<const calculated_design_record> calculated;
    std::uint64_t calculations_completed = 0;
    // The ports of the last completed Design Ports; read them through
    // designed_ports(), which gives them only for the calculated design.
    std::shared_ptr<const designed_ports_record> designed_ports;
    // Set only where the groove's check or routine ran, where the groove
    // ticked waited for a port box, and when ports are designed without the
    // groove; a stop elsewhere leaves it.
    groove_attempt last_groove = groove_attempt::not_asked;

    // The folder of the executable: settings, layout, projects and assets.
    std::string program_folder = ".";
};

} // namespace pellucor
