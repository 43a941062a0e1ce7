#include "core/checked.h"
#include "platform/qt_picture_box.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pellucor::test {

namespace {

struct segment {
    float x1, y1, x2, y2;
};

struct arc {
    float cx, cy, radius, start, end;
};

// Counts the paint events a widget receives.
class paint_counter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A short chain of segments around a circle, as the rotor's outline is drawn.
std::vector<segment> chain(int n, double cx, double cy, double r)
{
    std::vector<segment> out;
    for (int k = 0; k < n; ++k) {
        const double a0 = 6.2831853 * k / n, a1 = 6.2831853 * (k + 1) / n;
        out.push_back({static_cast<float>(cx + r * std::cos(a0)), static_cast<float>(cy + r * std::sin(a0)),
                       static_cast<float>(cx + r * std::cos(a1)), static_cast<float>(cy + r * std::sin(a1))});
    }
    return out;
}

} // namespace

TEST(line_array, elements_load_unload_and_fill_from_segments)
{
    picture_box box;
    line_item tmpl;
    tmpl.color = QColor(0, 0, 255);
    tmpl.width = 2;
    line_array& lines = box.add_line_array(tmpl);

    // Loading past the end leaves holes; the highest index follows unloads.
    lines.load(3);
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.ubound(), 3);
    EXPECT_FALSE(lines.exists(1));
    EXPECT_THROW(lines[2], calc_error);
    EXPECT_THROW(lines.load(3), calc_error);
    EXPECT_THROW(lines.unload(0), calc_error);
    EXPECT_EQ(lines.at(3).color, QColor(0, 0, 255));
    lines.load(1);
    lines.unload(3);
    EXPECT_EQ(lines.ubound(), 1);
    EXPECT_EQ(lines.count(), 2);

    // A fill empties the array and loads one shown copy of element 0 per segment.
    lines[0].visible = true;
    const std::vector<segment> three{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    lines.assign(three);
    EXPECT_EQ(lines.count(), 3);
    std::vector<int> seen;
    lines.for_each([&](int i, const line_item& l) {
        seen.push_back(i);
        EXPECT_TRUE(l.visible);
        EXPECT_EQ(l.width, 2);
        EXPECT_EQ(l.x1, three[static_cast<std::size_t>(i)].x1);
        EXPECT_EQ(l.y2, three[static_cast<std::size_t>(i)].y2);
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    // An empty fill leaves element 0 alone and hidden.
    lines.assign(std::vector<segment>{});
    EXPECT_EQ(lines.count(), 1);
    EXPECT_FALSE(lines.at(0).visible);
}

// Thousands of line changes in one redraw ask for one repaint; a change after
// that repaint asks for the next one.
TEST(picture_box, a_burst_of_changes_repaints_once)
{
    picture_box box;
    box.set_size_twips(3000, 3000);
    line_array& lines = box.add_line_array(line_item{});
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    paint_counter counter;
    box.installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;

    lines.assign(chain(3600, 1500, 1500, 1000));
    box.cls();
    box.draw_arcs(std::vector<arc>(28, arc{1500, 1500, 900, 0, 1}));
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);

    lines[5].x2 = 0;
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
    box.draw_arc(1500, 1500, 500, 0, 3);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 3);
}

// Lines that look alike go to the painter together and arcs share one
// painter: the pixels are those of every line and arc drawn on its own.
TEST(picture_box, batched_lines_and_arcs_paint_as_one_at_a_time)
{
    picture_box box;
    box.set_size_twips(3000, 3000);
    line_item solid;
    solid.width = 2;
    line_item blue = solid;
    blue.color = QColor(0, 0, 255);
    line_item dotted;
    dotted.style = Qt::DotLine;
    line_array& rotor = box.add_line_array(solid);
    line_array& port = box.add_line_array(blue);
    line_array& band = box.add_line_array(dotted);
    rotor.assign(chain(3600, 1500, 1500, 1000));
    port.assign(chain(40, 1400, 1600, 700));
    // Another look inside an array: a pen of its own, in order.
    port[7].color = QColor(255, 0, 0);
    band.assign(std::vector<segment>{{200, 200, 2800, 200}, {2800, 200, 2800, 2800}, {200, 2800, 2800, 2800}});
    const std::vector<arc> arcs{{1500, 1500, 1200, 0.5f, 2.5f}, {900, 1500, 300, 4, 1}, {2000, 1000, 450, 0, 6.2f}};
    box.set_draw_width(2);
    box.draw_arcs(arcs);

    picture_box one_by_one;
    one_by_one.set_size_twips(3000, 3000);
    one_by_one.set_draw_width(2);
    for (const arc& a : arcs)
        one_by_one.draw_arc(a.cx, a.cy, a.radius, a.start, a.end);
    EXPECT_EQ(box.backing(), one_by_one.backing());

    QImage expected = one_by_one.backing().copy();
    QPainter p(&expected);
    p.setRenderHint(QPainter::Antialiasing);
    for (const line_array* lines : {&rotor, &port, &band})
        lines->for_each([&](int, const line_item& l) {
            QPen pen(l.color);
            pen.setWidth(l.width);
            pen.setStyle(l.style);
            p.setPen(pen);
            p.drawLine(QPointF(l.x1 / 15.0, l.y1 / 15.0), QPointF(l.x2 / 15.0, l.y2 / 15.0));
        });
    p.end();
    EXPECT_EQ(box.composed(), expected);
}

} // namespace pellucor::test
