#pragma once
// Everything a run shares: one instance of each record. app/main.cpp makes
// one context and hands it to the windows; each test makes its own.
#include <cstdint>
#include <memory>
#include <string>

#include "core/records.h"

namespace pellucor {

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
    // The last Design Ports that got past its design check had the Metering
    // Groove box ticked and no groove came of it (its routine failed, or a
    // check of its boxes stopped it).
    bool groove_failed = false;

    // The folder of the executable: settings, layout, projects and assets.
    std::string program_folder = ".";
};

} // namespace pellucor
