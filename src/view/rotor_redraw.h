#pragma once
// What the design view draws when the rotors are turned: the inner rotor as a
// closed chain of segments about its own centre and the outer rotor as arcs
// about the outer-rotor centre, in picture twips.
#include <optional>
#include <string>
#include <vector>

#include "design/rotor_set_drawing.h"

namespace pellucor {

struct rotation {
    double inner_angle; // degrees
    double outer_angle; // degrees
    std::string text;   // for the angle box
};

// One timer step: +1 degree (direction 1) or -1 (direction -1), wrapped once
// each way into 0..360.
rotation step_rotation(double inner_angle, int direction, int num_lobes);
// An angle typed into the angle box: its leading whole number (blanks inside
// ignored, a comma ends it), wrapped once each way.
rotation typed_rotation(const std::string& text, int num_lobes);

// The points of plot_points in polar form about the inner-rotor centre, as
// the redraw turns them: a turn changes neither, so the view keeps them
// while plot_points stays the same.
struct inner_polar_points {
    std::vector<double> plot_points; // what they were taken from
    double plot_last = 0;
    std::vector<double> r, phi;
};
inner_polar_points polar_points_of(const std::vector<double>& plot_points, double plot_last);
// Whether p was taken from these very plot_points (bit for bit).
bool taken_from(const inner_polar_points& p, const std::vector<double>& plot_points, double plot_last);

std::vector<view_segment> turned_inner_chain(const inner_polar_points& polar, double inner_angle, double cx,
                                             double cy, double scale, double ecc_offset);

// Every point of plot_points turned by inner_angle about the inner-rotor
// centre (cx + ecc_offset, cy), Y not reversed; the last segment closes the
// chain. Fewer than two points give nothing.
std::vector<view_segment> turned_inner_chain(const std::vector<double>& plot_points, double plot_last,
                                          double inner_angle, double cx, double cy, double scale,
                                          double ecc_offset);

struct outer_rotor_shape {
    int num_lobes;
    double lobe_centre_radius; // D = Rr + e + Ro
    double lobe_radius;        // Ro
    double root_radius;        // Rroot
    double fillet_radius;      // f, 0 for none
};

// The outer rotor turned by outer_angle: per lobe its fillet arcs (with
// fillets), its lobe arc, then the N root arcs; 4N arcs with fillets, 2N
// without. Nothing when the geometry has no solution.
std::optional<std::vector<view_arc>> turned_outer_arcs(const outer_rotor_shape& shape,
                                                       double outer_angle, double cx, double cy,
                                                       double scale);

} // namespace pellucor
