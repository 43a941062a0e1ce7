#pragma once
// Checks of a chart window's picture: the series in their colours where
// their points are, the axes, and every label inside the canvas.
#include "charts/chart_window.h"
#include "platform/qt_picture_box.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pellucor::test {

// Where canvas twips land in the window's picture.
inline QPoint pixel_of(const chart_window& w, double x, double y)
{
    return w.Picture1->geometry().topLeft() +
           QPoint(static_cast<int>(std::floor(x / 15)), static_cast<int>(std::floor(y / 15)));
}

inline bool colour_near(const QImage& shot, QPoint at, const chart_rgb& c)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (shot.rect().contains(p) && shot.pixelColor(p) == QColor(c.r, c.g, c.b))
                return true;
        }
    return false;
}

// Pixels from the centre of pixel p to line l of the chart.
inline double pixels_to_line(const chart_window& w, QPoint p, const chart_line& l)
{
    const QPointF origin = w.Picture1->geometry().topLeft();
    const QPointF a = origin + QPointF(l.x1 / 15, l.y1 / 15), b = origin + QPointF(l.x2 / 15, l.y2 / 15);
    const QPointF q = QPointF(p) + QPointF(0.5, 0.5);
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(q - a, ab) / len2, 0.0, 1.0) : 0;
    const QPointF d = q - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// The picture shows the series in their colours at their points, the axes,
// and every label inside the canvas. A point that a curve of another colour
// drawn later passes within 3 pixels of is left out: the smoothed lines
// blend there. Returns the number of points checked.
inline int expect_chart_picture(const chart_window& w, const QImage& shot)
{
    const chart_controls& c = w.controls();
    const QRect canvas = w.Picture1->geometry();
    QRect legend;
    if (w.legend_frame)
        legend = w.legend_frame->geometry().translated(canvas.topLeft()).adjusted(-2, -2, 2, 2);
    auto crowded = [&](std::size_t i, QPoint p) {
        for (std::size_t j = i + 1; j < c.graph_line.size(); ++j) {
            const chart_line& later = c.graph_line[j];
            if (later.visible && !(later.colour == c.graph_line[i].colour) && pixels_to_line(w, p, later) <= 3)
                return true;
        }
        return false;
    };
    int checked_points = 0;
    for (std::size_t i = 0; i < c.graph_line.size(); ++i) {
        const chart_line& l = c.graph_line[i];
        if (!l.visible)
            continue;
        const QPoint a = pixel_of(w, l.x1, l.y1);
        const QPoint m = pixel_of(w, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
        EXPECT_TRUE(canvas.contains(a));
        for (QPoint p : {a, m}) {
            if (legend.contains(p))
                continue;
            const bool shown = colour_near(shot, p, l.colour);
            if (!shown && crowded(i, p))
                continue;
            EXPECT_TRUE(shown) << "element " << i << " at " << p.x() << "," << p.y();
            ++checked_points;
        }
    }
    // The axes: black, inside the canvas.
    for (const chart_line& axis : {c.x_axis, c.y_axis}) {
        EXPECT_TRUE(canvas.contains(pixel_of(w, axis.x1, axis.y1)));
        EXPECT_TRUE(canvas.contains(pixel_of(w, axis.x2, axis.y2)));
    }
    EXPECT_TRUE(colour_near(shot, pixel_of(w, (c.x_axis.x1 + c.x_axis.x2) / 2 + 7, c.x_axis.y1), chart_axis_colour));
    EXPECT_TRUE(colour_near(shot, pixel_of(w, c.y_axis.x1, (c.y_axis.y1 + c.y_axis.y2) / 2 + 7), chart_axis_colour));
    // Every shown label (value labels, titles, legend) lies inside the canvas.
    int labels = 0;
    for (const QLabel* l : w.Picture1->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w.Picture1))
            continue;
        const QRect r(l->mapTo(w.Picture1, QPoint(0, 0)), l->size());
        EXPECT_TRUE(w.Picture1->rect().contains(r)) << l->objectName().toStdString() << " " << l->text().toStdString();
        ++labels;
    }
    EXPECT_GE(labels, 6 + 5 + 2);
    return checked_points;
}

} // namespace pellucor::test
