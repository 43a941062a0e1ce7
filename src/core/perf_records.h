#pragma once
// The performance calculation's inputs and results. Every field is zero until
// the first calculation; each run overwrites what it owns and nothing clears
// the rest in between. Grids are indexed by speed index first, then pressure
// index; only 0..5 of each is written, 6..10 stay 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/design_records.h"
#include "core/perf_boxes.h"
#include "core/port_records.h"

namespace pellucor {

inline constexpr int perf_grid_last = 10;  // bound of the grid arrays
inline constexpr int perf_points_last = 5; // the grid is six by six
inline constexpr int perf_angle_last = 360;

using perf_row = std::array<double, perf_grid_last + 1>;
using perf_grid = std::array<perf_row, perf_grid_last + 1>; // [s][p]

// A grid of angle tables: (s 0..10, p 0..10, angle 0..Last).
template <int Last>
struct perf_grid_angles {
    std::vector<double> cells = std::vector<double>((perf_grid_last + 1) * (perf_grid_last + 1) * (Last + 1), 0.0);

    double& operator()(int s, int p, int angle) { return cells[index(s, p, angle)]; }
    double operator()(int s, int p, int angle) const { return cells[index(s, p, angle)]; }

private:
    static std::size_t index(int s, int p, int angle)
    {
        return (static_cast<std::size_t>(s) * (perf_grid_last + 1) + static_cast<std::size_t>(p)) * (Last + 1) +
               static_cast<std::size_t>(angle);
    }
};

// Per lobe (1..N) and whole degree (0..360); sized from N by its writer.
using perf_lobe_table = std::vector<std::array<double, perf_angle_last + 1>>;

struct perf_inputs_record {
    perf_row pressures{}; // Pa
    perf_row speeds{};    // rpm
    double density = 0;       // kg/m^3
    double kin_viscosity = 0; // cSt, as typed
    double dyn_viscosity = 0; // Pa s
    double friction_coeff = 0;
};

inline constexpr int volume_change_last = 72000;
inline constexpr int pressure_trace_last = 5000;
inline constexpr int pressure_trace_rev_last = 36000;

struct perf_results_record {
    // The serial of the calculated design the grid below was computed from;
    // 0 while there is no complete grid.
    std::uint64_t design_serial = 0;
    // That design itself: typed there and back, a design is taken again as
    // the one the grid was made from.
    std::shared_ptr<const calculated_design_record> design;
    // The designed ports and the port options it was computed from; a grid
    // of other ports or options than those on screen makes no result.
    std::shared_ptr<const port_design_record> ports;
    port_options options;
    // The performance window's boxes (commas as points) and the two outlet
    // angle boxes the side load reads, as the grid was computed from them.
    perf_boxes boxes;
    std::string outlet_start_inner, outlet_end_inner;

    double tip_radius = 0; // mm

    // What the results window shows of the grid, kept as numbers so that
    // the report writes it in its own language whatever became of the
    // window: the two cavitation speed limits (none: no real value), rpm,
    // and the tightest concave radius of the inner rotor (none: no concave
    // contact), mm. The side load is side_load_max at the grid's last point
    // with its angle, the ripple ripple_percent.
    std::optional<double> tip_speed_limit, port_speed_limit;
    std::optional<double> cutter_radius;

    // Sliding velocity at the lobe contact (s 0..5, angle 1..360), mm/s.
    std::array<std::array<double, perf_angle_last + 1>, perf_points_last + 1> sliding_velocity{};
    double outer_pitch_radius = 0; // mm

    // Delivered flow and volumetric efficiency.
    perf_grid flow_rate{}; // m^3/s
    double flow_max = 0, flow_min = 0;
    perf_grid vol_effic{};
    double vol_effic_max = 0, vol_effic_min = 0;
    double face_leak_width_a = 0, face_leak_width_b = 0, face_leak_width_shaft = 0; // m

    perf_grid mech_effic{};
    double mech_effic_max = 0, mech_effic_min = 0;
    perf_grid overall_effic{};
    double overall_effic_max = 0, overall_effic_min = 0;

    // Drive power and torque with the friction geometry.
    perf_grid drive_power{};  // W
    perf_grid drive_torque{}; // N m
    double drive_power_max = 0, drive_power_min = 0;
    double inner_friction_radius = 0, outer_friction_radius = 0; // mm
    double tip_circle_area = 0, inner_root_circle_area = 0, shaft_circle_area = 0; // mm^2
    double outer_root_circle_area = 0, outer_lobe_tip_circle_area = 0, outer_od_circle_area = 0;
    double inner_face_area = 0, outer_face_area = 0; // mm^2
    double outlet_span_angle = 0;                    // degrees

    // Lobe geometry and load sharing.
    double inner_pitch_radius = 0; // mm
    perf_lobe_table lobe_centre_distance, pitch_lobe_distance, pitch_lobe_angle;
    perf_grid_angles<720> contact_force; // N, angles 1..179

    // Contact stress.
    perf_grid_angles<perf_angle_last> hertz_stress; // MPa, angles 1..179
    double hertz_stress_max = 0;

    // Volume change and pressure ripple.
    std::vector<double> volume_change = std::vector<double>(volume_change_last + 1, 0.0); // m^3 per 0.1 degree
    std::vector<double> pressure_trace = std::vector<double>(pressure_trace_last + 1, 0.0); // Pa
    double pressure_trace_max = 0, pressure_trace_min = 0;
    std::vector<double> pressure_trace_rev = std::vector<double>(pressure_trace_rev_last + 1, 0.0);
    double ripple_percent = 0;
    double ripple_window_start = 0; // degrees

    // Working values, read only by the routine that writes them.
    std::array<double, perf_angle_last + 1> pitch_point_distance{};
    perf_row tip_leakage{}, face_leakage{}; // by pressure index, m^3/s
    perf_grid hydraulic_power{}, pressure_friction_power{};
    perf_row inner_pressure_friction_force{}, outer_pressure_friction_force{};   // by p, N
    perf_row inner_pressure_friction_torque{}, outer_pressure_friction_torque{}; // by p, N m
    perf_row inner_viscous_torque{}, outer_viscous_torque{}, od_drag_torque{};   // by s, N m
    perf_row inner_viscous_power{}, outer_viscous_power{}, od_drag_power{};      // by s, W
    perf_lobe_table lobe_lever_arm;
    double inner_youngs_modulus = 0, outer_youngs_modulus = 0, combined_modulus = 0; // MPa
    double inner_poisson_ratio = 0, outer_poisson_ratio = 0;
    std::array<double, 721> contact_line_angle{};
    std::array<double, perf_angle_last + 1> curvature_centre_distance{}, inner_contact_curvature{},
        relative_curvature_radius{};
    std::array<double, perf_angle_last + 1> side_load_x{}, side_load_y{}, side_load_magnitude{},
        side_load_angle{};
    perf_grid side_load_max{}, side_load_max_angle{};
};

} // namespace pellucor
