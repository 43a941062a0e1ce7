#pragma once
// The face the windows were laid out for: Arial 8.25 pt (or the system's
// metric twin of Arial), so that their captions fit where they were placed
// whatever the desktop's own font.
#include <QFont>
#include <QWidget>

namespace pellucor {

inline void use_designed_font(QWidget* window)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    window->setFont(font);
}

} // namespace pellucor
