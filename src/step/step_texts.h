#pragma once
// Texts of the STEP writers. The dialog title and the fixed names inside the
// files are English in both languages.
#include "core/output_texts.h"
#include "core/texts.h"

namespace pellucor::step_texts {

inline constexpr const char* title_start = "Pellucor ";
inline constexpr const char* title_end = " - Create STEP file";
inline constexpr const char* filter = "All files|*.*|STP|*.stp";
inline constexpr const char* extension = "stp";
inline constexpr const char* originating_system = "Pellucor V";

// The fixed names of the solids and their product records.
inline constexpr const char* gerotor = "GEROTOR";
inline constexpr const char* inner_rotor = "INNER ROTOR";
inline constexpr const char* outer_rotor = "Outer rotor";
inline constexpr const char* inner_definition_id = "Inner rotor ID";
inline constexpr const char* inner_definition_name = "Inner Rotor Name";
inline constexpr const char* outer_definition_id = "Outer Rotor ID";
inline constexpr const char* outer_definition_name = "Outer Rotor Name";
inline constexpr const char* porting = "PORTING";
inline constexpr const char* outlet_upper_porting = "OUTLET UPPER PORTING";
inline constexpr const char* inlet_upper_porting = "INLET UPPER PORTING";
inline constexpr const char* groove_representation = "MG PORTING";
inline constexpr const char* groove_porting = "Metering Groove PORTING";
inline constexpr const char* inlet_lower = "Inlet Port Lower";
inline constexpr const char* outlet_lower = "Outlet Port Lower";
inline constexpr const char* outlet_upper = "Outlet Port Upper";
inline constexpr const char* inlet_upper = "Inlet Port Upper";
inline constexpr const char* metering_groove = "Metering Groove";

// The fixed file names in the GT-SUITE working folder.
inline constexpr const char* gt_inner_rotor_file = "inner_rotor_GT.stp";
inline constexpr const char* gt_outer_rotor_file = "outer_rotor_GT.stp";
inline constexpr const char* gt_inlet_port_file = "in_port_GT.stp";
inline constexpr const char* gt_outlet_port_file = "out_port_GT.stp";

// Messages of the menu writers. A failed write: the first line, then the
// path and the reason.
inline constexpr text_pair not_written{"The STEP file could not be written; an existing file was left as it was:",
                                       "Die STEP-Datei konnte nicht geschrieben werden; eine vorhandene Datei "
                                       "blieb unverändert:"};
inline constexpr text_pair out_of_memory{"There is not enough memory for the STEP file.",
                                         "Für die STEP-Datei reicht der Speicher nicht."};
// Refusals before the dialog.
inline constexpr const text_pair& profiles_not_calculated = output_texts::profiles_not_calculated;
inline constexpr const text_pair& ports_not_designed = output_texts::ports_not_designed;
inline constexpr text_pair inlet_not_designed{
    "The inlet port has not been designed. Press Design ports first.",
    "Der Einlasshafen ist nicht konstruiert. Drücken Sie zuerst Zug Portiert."};
inline constexpr text_pair outlet_not_designed{
    "The outlet port has not been designed. Press Design ports first.",
    "Der Auslaufhafen ist nicht konstruiert. Drücken Sie zuerst Zug Portiert."};
inline constexpr const text_pair& groove_not_designed = output_texts::groove_not_designed;
// The GT-SUITE writers without a working folder.
inline constexpr text_pair no_working_folder{"There is no working folder for the GT-SUITE files.",
                                             "Es gibt keinen Arbeitsordner für die GT-SUITE-Dateien."};

} // namespace pellucor::step_texts
