#pragma once
// The shared records. One instance of each lives in the context; every
// record starts zeroed and is overwritten in place.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

inline constexpr int FIXED_ARRAY_LAST = 36000;

// Design parameters as entered, in millimetres.
struct rotor_design_record {
    std::int32_t num_lobes = 0;
    double eccentricity = 0;
    double half_tip_clearance = 0;
    double outer_lobe_radius = 0;
    double rotor_thickness = 0;
    double inner_root_radius = 0;
    double shaft_diameter = 0;
    double min_material = 0;
    double max_outer_diameter = 0;
    double axial_clearance = 0;
    double radial_clearance = 0;
    double outer_fillet_radius = 0;
    double outer_root_radius = 0;
    std::int16_t draw_resolution = 0;
    std::int16_t capacity_unit = 0;
};

// Values and point lists derived from the design.
struct rotor_profiles_record {
    double base_circle_radius = 0;
    double rolling_circle_radius = 0;
    double generating_radius = 0;
    double trochoid_ratio = 0;
    double outer_lobe_tip_radius = 0;
    double steps_per_rev = 0;
    std::vector<double> trochoid_theta = std::vector<double>(FIXED_ARRAY_LAST + 1, 0.0);
    std::vector<double> trochoid_x = std::vector<double>(FIXED_ARRAY_LAST + 1, 0.0);
    std::vector<double> trochoid_y = std::vector<double>(FIXED_ARRAY_LAST + 1, 0.0);
    std::vector<double> trochoid_slope = std::vector<double>(FIXED_ARRAY_LAST + 1, 0.0);
    std::vector<double> trochoid_points;
    std::vector<double> inner_x = std::vector<double>(FIXED_ARRAY_LAST + 1, 0.0);
    std::vector<double> inner_y = std::vector<double>(FIXED_ARRAY_LAST + 1, 0.0);
    std::vector<double> plot_points;
    double plot_last = 0;
    std::vector<double> outer_profile;
    std::int32_t outer_profile_bound = 0;
    // Held in 32 bits: from 33 lobes with fillets the counts pass 32767.
    std::int32_t outer_profile_last = 0;
    std::vector<double> outer_x;
    std::vector<double> outer_y;
    std::int32_t outer_xy_last = 0;
    std::vector<double> fillet_x;
    std::vector<double> fillet_y;
};

struct design_results_record {
    double capacity_cc = 0;
    fixed4 capacity_display;
    double max_chamber_angle_inner = 0;
    double max_chamber_angle_outer = 0;
    double min_chamber_angle_inner = 0;
    double min_chamber_angle_outer = 0;
    std::int16_t profiles_ready = 0;
};

// Pose of the design view.
struct view_state_record {
    std::int16_t view_reset = 0;
    double inner_angle = 0;
    std::int16_t view_size = 0;
    double view_centre_x = 0;
    double view_centre_y = 0;
    double view_zoom = 0;
    double view_scale = 0;
    double view_ecc_offset = 0;
    double angle_line_count = 0;
};

// Filled in by the port design.
struct port_design_record {
};

struct perf_inputs_record {
};

struct perf_results_record {
};

struct chart_state_record {
};

struct cnc_settings_record {
};

// Height, width, top and left of one window, in twips.
struct window_box {
    double height = 0;
    double width = 0;
    double top = 0;
    double left = 0;
};

struct app_state_record {
    std::int16_t ui_language = 0; // 0 none chosen yet, 1 English, 2 German
    std::int16_t length_units = 1; // 1 millimetres, 2 inches
    std::string project_name;
    std::string project_path;
    std::string project_folder;
    std::int16_t project_saved = 0;
    std::string cad_package;
    std::string auto_update;
    std::string settings_date;
    bool explain_closed = false;
    bool port_explain_closed = false;
    std::string help_file;
};

struct cad_state_record {
    std::vector<double> autocad_trochoid_inch;
};

struct gt_model_record {
};

} // namespace pellucor
