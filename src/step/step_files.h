#pragma once
// The contents of the STEP files: the inner rotor, the outer rotor, both
// rotors in one file, the porting and the two lower ports alone. Each is
// built whole in memory from the records; the writers put it on disk.
// Qt-free.
#include <string>
#include <vector>

#include "core/design_records.h"
#include "core/port_records.h"
#include "core/texts.h"

namespace pellucor {

// What a file carries besides the design: the title that stands where the
// file names itself, the date and time text of its header, and the user's
// decimal separator.
struct step_stamp {
    std::string file_title;
    std::string date_time;
    char decimal_separator = '.';
};

// The four option boxes of the port design window, as they stand.
struct porting_options {
    bool inlet_double_sided = false;
    bool outlet_double_sided = false;
    bool shadow_ports = false;
    bool metering_groove = false;
};

// Why a file cannot be written, or nullptr. Every file needs the design of
// a Calculate Profiles that ran to its end (nullptr: none).
const text_pair* inner_rotor_refusal(const calculated_design_record* calculated);
const text_pair* outer_rotor_refusal(const calculated_design_record* calculated);
const text_pair* rotor_assembly_refusal(const calculated_design_record* calculated);
// The port files need the ports designed for that design (nullptr: none);
// every outline the file would hold needs six points or more, and the
// groove must be the last Design Ports' own (without it: `missing_groove`,
// the groove outputs' words). Without ports: `no_ports`, the words of
// ports_refusal.
const text_pair* porting_refusal(const calculated_design_record* calculated, const port_design_record* ports,
                                 const porting_options& options, const text_pair& missing_groove,
                                 const text_pair& no_ports);
const text_pair* lower_port_refusal(const calculated_design_record* calculated, const port_design_record* ports,
                                    bool inlet, const text_pair& no_ports);

// Call these only when the matching refusal is nullptr.
std::vector<std::string> inner_rotor_step_file(const rotor_profiles_record& profiles,
                                               const rotor_design_record& design, const step_stamp& stamp);
std::vector<std::string> outer_rotor_step_file(const rotor_profiles_record& profiles,
                                               const rotor_design_record& design, const step_stamp& stamp);
std::vector<std::string> rotor_assembly_step_file(const rotor_profiles_record& profiles,
                                                  const rotor_design_record& design, const step_stamp& stamp);
std::vector<std::string> porting_step_file(const port_design_record& ports, const rotor_design_record& design,
                                           const porting_options& options, const step_stamp& stamp);
// The lower inlet (or outlet) port alone, as the porting file writes it
// (the outlet at its base 1000000); its own double-sided box halves it.
std::vector<std::string> lower_port_step_file(const port_design_record& ports, const rotor_design_record& design,
                                              bool inlet, bool double_sided, const step_stamp& stamp);

} // namespace pellucor
