#pragma once
// Help and the small commands of the main frame's Help and Output Data menus.
class QWidget;

namespace pellucor {

class main_frame;

// Opens "PLR_V2021_Help_EN.pdf" of the program folder with the desktop's
// viewer (the English file in both languages). A missing file or viewer is
// told in a message that names the file.
void open_help_file(main_frame& frame);

// F1 in the window (any control of it) opens the help file.
void install_help_key(QWidget* window, main_frame& frame);

// Output Data > CNC Output Files: the CNC output dialog, modal.
void show_cnc_dialog(main_frame& frame);

} // namespace pellucor
