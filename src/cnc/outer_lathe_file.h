#pragma once
// The outer rotor's lathe file: its bore sampled afresh at the CNC files'
// density (fillet arcs of 10 steps, every arc from its own start point,
// about the outer rotor's centre), one lathe line a sample. Qt-free.
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "core/design_records.h"

namespace pellucor {

// The first point FP of the bore: the root tangent point of side 1 of the
// first lobe, about the outer rotor's centre. Reads N, Ro, Rf, Rroot and
// outer_lobe_tip_radius; raises calc_error where the fillet centre's angle
// cannot be formed.
struct outer_first_point {
    double x = 0;
    double y = 0;
};
outer_first_point outer_bore_first_point(const rotor_design_record& design, const rotor_profiles_record& profiles);

// Header, FP, every sample of the bore and FP twice more. Reads the design
// and its derived radii; raises calc_error where the arcs cannot be built.
std::vector<std::string> outer_lathe_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                           const cnc_file_settings& s);

} // namespace pellucor
