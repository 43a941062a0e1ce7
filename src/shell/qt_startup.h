#pragma once
// The parts of the start-up that run inside the design window's load: the
// settings, the start choice with New or Open, and the caption table.
namespace pellucor {

class main_frame;

// Lines 1 to 6 of the settings file: recent entries, package, language.
void read_start_settings(main_frame& frame);
// The start-choice dialog, then New or Open as chosen, then the caption
// table of the language (none while no language is chosen).
void run_start_choice(main_frame& frame);

} // namespace pellucor
