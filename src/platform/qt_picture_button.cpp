/*
 * Draws the button wholly itself from three pictures: the normal one, the pressed one and a greyed
 * copy made once at construction.
 */
#include "platform/qt_picture_button.h"

#include <QPainter>
#include <QPen>

namespace pellucor {

namespace {
// The picture in grey, lighter, as a disabled button shows it.
QImage greyed(const QImage& picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Grey is halved and lifted into 128–255, lighter than the original: black becomes 128
            // and white 255, with alpha kept.
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grey;
}
} // namespace

// greyed_ is built from picture_ after the move, which works because picture_ is declared before
// greyed_.
picture_button::picture_button(QImage picture, QImage pressed_picture, QWidget* parent)
    : QPushButton(parent), picture_(std::move(picture)), pressed_(std::move(pressed_picture)), greyed_(greyed(picture_))
{
}

void picture_button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Disabled takes precedence over held down, and the picture is scaled to the whole button.
    const QImage& shown = !isEnabled() ? greyed_ : isDown() ? pressed_ : picture_;
    p.drawImage(rect(), shown);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace pellucor
