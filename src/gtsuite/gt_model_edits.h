#pragma once
// The edits of the converted GT-ISE model, each a pass over its lines that
// changes or inserts a few lines found by their text and passes everything
// else through unchanged. A marker line that never comes, or a value that
// cannot be written, throws gt_attempt_error.
#include <functional>
#include <string>
#include <vector>

#include "core/design_records.h"
#include "core/perf_records.h"
#include "gtsuite/gt_text_files.h"

namespace pellucor {

using gt_lines = std::vector<std::string>;

// A number written into the model: up to 15 significant digits, trailing
// zeros dropped, no leading blank, always a decimal point.
std::string gt_number_text(double x);

// The model file replaced by its edited copy, through the temporary file
// "PLR_GT_conv_temp.gtm" of the same folder (delete, copy back, delete).
inline constexpr const char* gt_model_file_name = "PLR_GT_conv.gtm";
inline constexpr const char* gt_model_temp_name = "PLR_GT_conv_temp.gtm";
void gt_model_pass(const std::string& folder, const std::function<gt_lines(const gt_lines&)>& rule);

// The largest object number of the converted model (0 when there is none).
long long find_gt_max_object_id(const gt_lines& model);

gt_lines edit_attribute_973742(const gt_lines& model);
gt_lines add_template_entries(const gt_lines& model);
gt_lines add_gap_objects(const gt_lines& model, long long max_object_id, const rotor_design_record& design,
                         const perf_results_record& results);
gt_lines edit_gap_object(const gt_lines& model);

gt_lines add_volume_ports(const gt_lines& model);
gt_lines edit_width_ratio(const gt_lines& model, const rotor_design_record& design);
gt_lines edit_pump_analysis(const gt_lines& model, const perf_results_record& results);

gt_lines edit_pres_force_area(const gt_lines& model, const rotor_design_record& design);
gt_lines edit_gerotor_friction(const gt_lines& model, const rotor_design_record& design,
                               const perf_results_record& results);

// What add_gap_parts finds in the part table, for the links.
struct gt_part_numbers {
    long long max_part = 0;
    std::string inlet;  // as read; empty when no inlet volume part
    std::string outlet;
};
gt_lines add_gap_parts(const gt_lines& model, long long max_object_id, gt_part_numbers& found);
gt_lines add_gap_links(const gt_lines& model, const gt_part_numbers& parts, int num_lobes);

gt_lines add_plot_groups(const gt_lines& model, int num_lobes);

// The case grid and the values every case carries besides the design's.
struct gt_case_values {
    double speed_lo = 0;    // rpm
    double speed_step = 0;  // rpm
    double pressure_lo = 0; // bar
    double pressure_step = 0; // bar
    std::string volume_first; // the profile file's texts, as read
    std::string volume_min;
    std::string fluid_name;
    bool shadow_ports = false;
};
gt_lines write_parameters_and_cases(const gt_lines& model, const gt_case_values& cases,
                                    const rotor_design_record& design, const perf_inputs_record& inputs);

} // namespace pellucor
