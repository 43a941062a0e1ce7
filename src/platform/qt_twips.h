#pragma once
// Places controls laid out in twips (15 to the pixel).
#include <QWidget>

namespace pellucor {

inline int twips_to_px(double twips) { return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }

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
