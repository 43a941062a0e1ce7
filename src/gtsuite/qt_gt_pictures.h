#pragma once
// The five slides of the GT-SUITE information window, drawn by code. The
// build writes them as the JPEG files of the program folder; the window
// draws them itself when a file is missing. And the two pictures of the
// performance window's GT-SUITE button.
#include <QImage>
#include <QSize>

namespace pellucor {

inline constexpr int gt_slide_count = 5;
// The picture box of the window, 9660 x 7245 twips.
inline constexpr QSize gt_slide_size{644, 483};

// Slide 1 to 5.
QImage gt_slide_picture(int slide);
// "GT_screen_1.jpg" to "GT_screen_5.jpg".
const char* gt_slide_file(int slide);

// The button, 1650 x 600 twips: raised, or sunk while held down.
inline constexpr QSize gt_button_size{110, 40};
QImage gt_button_picture(bool pressed);

} // namespace pellucor
