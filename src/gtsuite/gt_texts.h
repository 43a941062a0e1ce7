#pragma once
// Texts of the GT-SUITE export. They exist in English only and are shown in
// both languages.
namespace pellucor::gt_texts {

inline constexpr const char* select_version = "You must select a version of GT-SUITE to run the simulation";
inline constexpr const char* select_fluid = "You must select a suitable Fluid Type to run the simulation";
inline constexpr const char* not_installed = "You must have GT-SUITE installed in order to use this function";
inline constexpr const char* conversion_problem =
    "There is a problem converting the models to GT-SUITE. Answer the following questions to help determine "
    "the cause.";
inline constexpr const char* ask_installed = "Do you have GT-SUITE already installed on this PC?";
inline constexpr const char* ask_licence =
    "Is the GT-SUITE license running? You can check using the GT 'License Manager'";
inline constexpr const char* administrator_rights =
    "You must run Pellucor with Administrator rights, to successfully connect to GT-SUITE. See User Guide for "
    "details (close this message box and press F1)";
inline constexpr const char* ensure_licence =
    "Ensure the GT-SUITE license is running, and you have the latest build for your chosen version installed.";
// An allocation failed during the export.
inline constexpr const char* out_of_memory = "There is not enough memory for the GT-SUITE model.";
// The names that would break the model file or its folder.
inline constexpr const char* unusable_fluid_name =
    "The fluid name cannot be written into the GT-SUITE model: it must not hold \", < or &";
inline constexpr const char* unusable_project_name =
    "The project name cannot name the GT-SUITE model: it must be a plain file name, without \\, / or \"..\"";

// Followed by a line break, the path and a line break with the reason.
inline constexpr const char* model_not_stored = "The GT-SUITE model could not be stored:";
inline constexpr const char* link_out_of_folder = "A link there leads out of the GT_files folder.";

// The version box's entries and prompts.
inline constexpr const char* version_entries[] = {"GT 2020", "GT 2021"};
inline constexpr const char* version_prompt = "GT-SUITE Version";
inline constexpr const char* fluid_prompt = "Select Fluid...";

// The status line of the progress window, by stage.
inline constexpr const char* stage_step_files = "Generating STEP files...";
inline constexpr const char* stage_conversion = "Performing GEM3D Conversions.....";
inline constexpr const char* stage_build = "Building GT-ISE file....";
inline constexpr const char* stage_opening = "Opening model in GT-ISE....";

// The information window.
inline constexpr const char* info_caption = "Pellucor & GT-SUITE";
inline constexpr const char* info_next = "Learn More...";
inline constexpr const char* info_close = "Close";

} // namespace pellucor::gt_texts
