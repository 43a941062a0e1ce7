#pragma once
// Twips, 15 to the pixel: the one conversion between the sizes the windows
// are laid out in and pixels. A twips value becomes the nearest whole pixel
// (halves away from zero); a pixel is 15 twips.
#include <QWidget>

#include <cmath>

#include "core/constants.h"

namespace pellucor {

inline int twips_to_px(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

inline float px_to_twips(int pixels) { return static_cast<float>(pixels * twips_per_pixel); }

inline void place_twips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// The outer size of a window (frame included), as window sizes are given.
inline void resize_outer_twips(QWidget* outer, double width, double height)
{
    if (outer)
        outer->resize(twips_to_px(width), twips_to_px(height));
}

} // namespace pellucor
