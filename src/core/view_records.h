/*
 * The rotor view's state: the two rotor angles in degrees and the view's position, zoom and scale,
 * all starting zeroed.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct view_state_record {
    std::int16_t view_reset = 0;
    double inner_angle = 0; // degrees
    // With N = 4 and inner_angle 40, outer_angle is 30.
    double outer_angle = 0; // degrees, (N - 1) * inner_angle / N
    std::int16_t view_size = 0;
    double view_centre_x = 0;
    double view_centre_y = 0;
    double view_zoom = 0;
    double view_scale = 0;
    double view_ecc_offset = 0;
    double angle_line_count = 0;
};

} // namespace pellucor
