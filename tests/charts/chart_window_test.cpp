#include "chart_window_fixture.h"

#include <QLabel>

namespace pellucor::test {

TEST_F(chart_window_test, explore)
{
    chart_window& w = flow_chart();
    const layout_box b = twips_box(w);
    std::printf("outer %g x %g at %g,%g client %d x %d frame %d x %d\n", b.height, b.width, b.top, b.left, w.width(),
                w.height(), w.frameGeometry().width(), w.frameGeometry().height());
    std::printf("canvas %g x %g\n", w.controls().picture_width, w.controls().picture_height);
    w.resize(5000 / 15 - 4, 6630 / 15 - 4);
    QApplication::processEvents();
    const layout_box b2 = twips_box(w);
    std::printf("outer %g x %g canvas %g x %g\n", b2.height, b2.width, w.controls().picture_width,
                w.controls().picture_height);
}

} // namespace pellucor::test
