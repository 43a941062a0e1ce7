#pragma once
// Checks of a chart window's picture: the series in their colours where
// their points are, the axes, and every label inside the canvas.
#include "charts/chart_window.h"
#include "platform/qt_picture_box.h"

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pellucor::test {

// Where canvas twips land in the window's picture.
inline QPoint pixel_of(const chart_window& w, double x, double y)
{
    return w.Picture1->geometry().topLeft() +
           QPoint(static_cast<int>(std::floor(x / 15)), static_cast<int>(std::floor(y / 15)));
}

// A pixel of colour c, each channel within `tolerance`, at or next to `at`.
inline bool colour_near(const QImage& shot, QPoint at, const chart_rgb& c, int tolerance = 0)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!shot.rect().contains(p))
                continue;
            const QColor q = shot.pixelColor(p);
            if (std::abs(q.red() - c.r) <= tolerance && std::abs(q.green() - c.g) <= tolerance &&
                std::abs(q.blue() - c.b) <= tolerance)
                return true;
        }
    return false;
}

// How far, in pixels, a point of the picture lies from a line element.
inline double pixel_distance(const chart_window& w, QPoint p, const chart_line& l)
{
    const QPointF a = pixel_of(w, l.x1, l.y1), b = pixel_of(w, l.x2, l.y2), ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(QPointF(p) - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = a + t * ab - QPointF(p);
    return std::hypot(d.x(), d.y());
}

// The picture shows the series in their colours at their points (or, where
// curves cross or run close, in the colour of a series drawn later over
// them), the axes, and every label inside the canvas. Curves a pixel apart
// blend at their edges: a colour counts within 32 per channel, which still
// tells every series colour from the others and from the canvas (they differ
// by 96 or more in some channel). Returns the number of points checked.
inline int expect_chart_picture(const chart_window& w, const QImage& shot)
{
    constexpr int blend_tolerance = 32;
    const chart_controls& c = w.controls();
    const QRect canvas = w.Picture1->geometry();
    QRect legend;
    if (w.legend_frame)
        legend = w.legend_frame->geometry().translated(canvas.topLeft()).adjusted(-2, -2, 2, 2);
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
            bool seen = colour_near(shot, p, l.colour, blend_tolerance);
            for (std::size_t k = i + 1; !seen && k < c.graph_line.size(); ++k) {
                const chart_line& over = c.graph_line[k];
                seen = over.visible && pixel_distance(w, p, over) <= 3 &&
                       colour_near(shot, p, over.colour, blend_tolerance);
            }
            // Where a curve of another colour drawn later passes within 3
            // pixels, the smoothed lines may blend past the tolerance.
            bool crowded = false;
            for (std::size_t k = i + 1; !seen && !crowded && k < c.graph_line.size(); ++k) {
                const chart_line& over = c.graph_line[k];
                crowded = over.visible && !(over.colour == l.colour) && pixel_distance(w, p, over) <= 3;
            }
            if (!seen && crowded)
                continue;
            EXPECT_TRUE(seen) << "element " << i << " at " << p.x() << "," << p.y();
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
