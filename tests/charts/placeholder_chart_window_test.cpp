/*
 * Tests the placeholder chart windows, which hold an instruction label and a three-item popup in
 * place of a chart control. The first test checks each kind's name, title, position in twips,
 * label and popup texts after on_load. The second checks that, without a control, a resize changes
 * only the window and the popup just clears the clipboard. After set_chart_control, a resize fits
 * the control and the popup copies, prints and saves through it. The fixture supplies frame, clip
 * and dlg, and each test deletes the windows it creates with new.
 */
#include "chart_window_fixture.h"

#include "charts/placeholder_chart_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace pellucor::test {

// A main frame for the windows' clipboard; nothing in it opens them.
class placeholder_window_test : public chart_window_test {};

namespace {
// A chart control that takes the size it is given and counts its calls.
class recording_control : public outside_chart_control {
public:
    // h and w keep the last sizes set, so the test can read back what the window's fit asked for.
    double h = 0, w = 0;
    // Each counter records how many times the window called the matching method.
    int renders = 0, prints = 0, saves = 0;
    double height() const override { return h; }
    double width() const override { return w; }
    void set_height(double twips) override { h = twips; }
    void set_width(double twips) override { w = twips; }
    void RenderChart() override { ++renders; }
    // The 4 by 3 size makes this picture recognisable on the clipboard after a copy.
    QImage GetPicture() override
    {
        QImage im(4, 3, QImage::Format_RGB32);
        im.fill(Qt::red);
        return im;
    }
    void PrintChart() override { ++prints; }
    void SaveAsImage() override { ++saves; }
};
} // namespace

TEST_F(placeholder_window_test, the_placeholder_windows_hold_their_label_and_popup)
{
    struct placeholder_case {
        placeholder_kind kind;
        const char* name;
        const char* caption;
        const char* control_name;
        int label_left, label_top, top_left;
    };
    // label_left and label_top are in twips; top_left is both the window's top and its left in
    // twips.
    const placeholder_case cases[] = {
        {placeholder_kind::ve, "VE_graphview", "Volumetric Efficiency", "VE_CHART1", 960, 1320, 300},
        {placeholder_kind::flow, "FLOW_graphview", "Flow", "FLOW_CHART1", 720, 600, 600},
        {placeholder_kind::load, "LOAD_graphview", "Drive Power", "LOAD_CHART1", 1200, 1320, 600},
        {placeholder_kind::effic, "EFFIC_graphview", "Mechanical Efficiency", "EFFIC_CHART1", 480, 480, 1500},
        {placeholder_kind::hertz, "HERTZ_graphview", "Hertzian Stress", "HERTZ_CHART1", 1200, 1200, 900},
        {placeholder_kind::ripple, "RIPPLE_graphview", "Flow Ripple", "RIPPLE_CHART1", 840, 1320, 1800},
        {placeholder_kind::ovreff, "OVREFF_graphview", "Overall Efficiency", "OVREFF_CHART1", 960, 1080, 2100},
    };
    for (const placeholder_case& p : cases) {
        SCOPED_TRACE(p.name);
        auto* w = new placeholder_chart_window(*frame, p.kind);
        w->on_load();
        EXPECT_EQ(w->objectName(), p.name);
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->windowTitle(), p.caption);
        EXPECT_EQ(twips_box(*w).top, p.top_left);
        EXPECT_EQ(twips_box(*w).left, p.top_left);
        EXPECT_EQ(w->Label1->text().toStdString(),
                  std::string("PLACE FUSIONCHART ON THIS FORM AT LEFT:120, TOP:120, HEIGHT:5535, WIDTH:8415 AND "
                              "CALL IT ") +
                      p.control_name);
        // Twips become pixels by dividing by 15: for VE, 960 and 1320 give 64 and 88.
        EXPECT_EQ(w->Label1->geometry(), QRect(p.label_left / 15, p.label_top / 15, 417, 177));
        EXPECT_TRUE(w->Label1->font().bold());
        EXPECT_EQ(w->popupcopy->text(), "Copy Chart");
        EXPECT_EQ(w->popupprint->text(), "Print Chart");
        EXPECT_EQ(w->popupsave->text(), "Save Chart Image");
        EXPECT_TRUE(w->popupsave->isEnabled());
        delete w;
    }
}

TEST_F(placeholder_window_test, a_placeholder_without_its_chart_control_sizes_and_copies_nothing)
{
    auto* w = new placeholder_chart_window(*frame, placeholder_kind::flow);
    w->on_load();
    w->show();
    QApplication::processEvents();
    const layout_box before = twips_box(*w);
    // The frame's extra size is subtracted so the outer box lands on whole twips: 5010 / 15 = 334
    // and 6630 / 15 = 442 pixels.
    const QSize frame_size = w->frameGeometry().size() - w->size();
    // 5010 x 6630 twips, whole pixels.
    w->resize(5010 / 15 - frame_size.width(), 6630 / 15 - frame_size.height());
    QApplication::processEvents();
    EXPECT_EQ(twips_box(*w).width, 5010);
    EXPECT_EQ(twips_box(*w).height, 6630);
    // The height must change, or the checks above would not show that the resize took effect.
    EXPECT_NE(twips_box(*w).height, before.height);
    // A left press does nothing, a right press opens the three-item popup.
    auto press = [&](Qt::MouseButton b) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    press(Qt::LeftButton);
    EXPECT_FALSE(w->graphpopupmenu->isVisible());
    press(Qt::RightButton);
    EXPECT_TRUE(w->graphpopupmenu->isVisible());
    EXPECT_EQ(w->graphpopupmenu->actions().size(), 3);
    w->graphpopupmenu->hide();
    // Copy clears the clipboard and finds no control to take a picture from.
    clip->set_image(QImage(2, 2, QImage::Format_RGB32));
    w->popupcopy->trigger();
    // A copy without a control leaves no image, not the 2 by 2 one set just before.
    EXPECT_TRUE(clip->image().isNull());
    w->popupprint->trigger();
    w->popupsave->trigger();
    // Print and save without a control show no message.
    EXPECT_TRUE(dlg.messages.empty());

    // A control in its place: the fit of the own-drawn charts, read back.
    auto control = std::make_unique<recording_control>();
    recording_control* ctl = control.get();
    w->set_chart_control(std::move(control));
    // One pixel more makes the size differ from the current one, so the window handles a new
    // resize with the control in place.
    w->resize(5010 / 15 - frame_size.width(), 6630 / 15 - frame_size.height() + 1);
    QApplication::processEvents();
    EXPECT_NEAR(ctl->w, 4635, 0.01);
    EXPECT_NEAR(ctl->h, 3048.69, 0.01);
    EXPECT_EQ(twips_box(*w).width, 5010);
    // The window height is the control's height plus 735 twips, within one pixel of 15 twips.
    EXPECT_NEAR(twips_box(*w).height, 3048.69 + 735, 15);
    EXPECT_EQ(ctl->renders, 1);
    w->popupcopy->trigger();
    // The clipboard now holds the control's 4 by 3 picture.
    EXPECT_EQ(clip->image().size(), QSize(4, 3));
    w->popupprint->trigger();
    w->popupsave->trigger();
    EXPECT_EQ(ctl->prints, 1);
    EXPECT_EQ(ctl->saves, 1);
    delete w;
}

} // namespace pellucor::test
