#include "view_window_fixture.h"

#include <QImage>
#include <QTimer>

#include <cmath>

using namespace pellucor;

namespace {

// Smallest gap between the inner rotor's drawn points and the lobe circles
// of the outer rotor, in twips; negative where the inner rotor cuts a lobe.
double smallest_lobe_gap(const std::vector<line_item>& inner, const std::vector<view_arc>& arcs, double lobe_r)
{
    double gap = 1e9;
    for (const view_arc& a : arcs) {
        if (std::abs(a.radius - lobe_r) > 1e-3)
            continue;
        for (const line_item& l : inner)
            gap = std::min<double>(gap, std::hypot(l.x1 - a.cx, l.y1 - a.cy) - a.radius);
    }
    return gap;
}

} // namespace

TEST_F(view_window_test, RotateButtonsRunTheirTimerWhileTheLeftButtonIsHeld)
{
    calculate_n7();
    QPushButton* ccw = view->rotate_rotors_ccw;
    QPushButton* cw = view->rotate_rotors_cw;
    ASSERT_TRUE(ccw->isEnabled());
    EXPECT_EQ(view->Timer_rotate_ccw->interval(), 10);

    // Right button: nothing starts, and a right release stops nothing.
    QTest::mousePress(ccw, Qt::RightButton);
    EXPECT_FALSE(view->Timer_rotate_ccw->isActive());
    QTest::mouseRelease(ccw, Qt::RightButton);
    QTest::mousePress(ccw, Qt::LeftButton);
    EXPECT_TRUE(view->Timer_rotate_ccw->isActive());
    EXPECT_FALSE(view->Timer_rotate_cw->isActive());
    QTest::mousePress(ccw, Qt::RightButton);
    QTest::mouseRelease(ccw, Qt::RightButton);
    EXPECT_TRUE(view->Timer_rotate_ccw->isActive());
    QTest::mouseRelease(ccw, Qt::LeftButton);
    EXPECT_FALSE(view->Timer_rotate_ccw->isActive());

    // The keyboard's Space clicks the button but turns nothing.
    cw->setFocus();
    QTest::keyClick(cw, Qt::Key_Space);
    EXPECT_FALSE(view->Timer_rotate_cw->isActive());
    EXPECT_EQ(ctx.view_state.inner_angle, 0);

    // A held button turns by one degree per tick.
    QTest::mousePress(cw, Qt::LeftButton);
    ASSERT_TRUE(view->Timer_rotate_cw->isActive());
    QTest::qWait(60);
    QTest::mouseRelease(cw, Qt::LeftButton);
    EXPECT_GE(ctx.view_state.inner_angle, 1);
    const double held = ctx.view_state.inner_angle;
    QTest::qWait(30);
    EXPECT_EQ(ctx.view_state.inner_angle, held);

    // A disabled button does not start its timer.
    cw->setEnabled(false);
    QTest::mousePress(cw, Qt::LeftButton);
    EXPECT_FALSE(view->Timer_rotate_cw->isActive());
}

TEST_F(view_window_test, TimerStepsWrapAtZeroAndAtAFullTurn)
{
    calculate_n7();
    view->Timer_rotate_ccw_Timer();
    EXPECT_EQ(ctx.view_state.inner_angle, 359);
    EXPECT_EQ(view->rotated_angle->text(), "359");
    EXPECT_DOUBLE_EQ(ctx.view_state.outer_angle, 6.0 * 359 / 7);
    view->Timer_rotate_cw_Timer();
    EXPECT_EQ(ctx.view_state.inner_angle, 0);
    EXPECT_EQ(view->rotated_angle->text(), "0");
    EXPECT_EQ(ctx.view_state.outer_angle, 0);
}

TEST_F(view_window_test, EnterInTheAngleBoxSetsTheTypedAngle)
{
    calculate_n7();
    struct {
        const char* text;
        double angle;
        const char* shown;
    } cases[] = {{"365", 5, "5"}, {"720", 360, "360"}, {"-400", -40, "-40"}, {"12,5", 12, "12"},
                 {"-0.5", 359, "359"}, {"abc", 0, "0"}};
    for (const auto& c : cases) {
        enter_angle(c.text);
        EXPECT_EQ(ctx.view_state.inner_angle, c.angle) << c.text;
        EXPECT_EQ(view->rotated_angle->text().toStdString(), c.shown) << c.text;
        EXPECT_DOUBLE_EQ(ctx.view_state.outer_angle, 6 * c.angle / 7) << c.text;
    }
    // Other keys do nothing.
    type(view->rotated_angle, "45");
    QTest::keyClick(view->rotated_angle, Qt::Key_Tab);
    EXPECT_EQ(ctx.view_state.inner_angle, 0);
    QTest::keyClick(view->rotated_angle, Qt::Key_Enter);
    EXPECT_EQ(ctx.view_state.inner_angle, 45);
}

TEST_F(view_window_test, RedrawDrawsTheWholeChainAndTheOuterArcs)
{
    for (const char* fillet : {"0", "0.5"}) {
        calculate_n7(fillet);
        ASSERT_EQ(ctx.rotor_design.outer_fillet_radius, std::atof(fillet));
        enter_angle("30");
        // 3600 segments and the closing one; 4N arcs with fillets, 2N without.
        EXPECT_EQ(view->Line1->count(), 3601);
        EXPECT_EQ(view->Picture1->drawn_count(), fillet[1] ? 28 : 14) << fillet;
        EXPECT_EQ(view->Picture1->draw_width(), 2);
        // The maximum-diameter circle stays.
        EXPECT_TRUE(view->Shape1->visible);
    }
}

TEST_F(view_window_test, TheRootRadiusIsReadAgainUpToAComma)
{
    calculate_n7();
    const double calculated = ctx.rotor_design.outer_root_radius;
    type(w->outer_root, "31,7");
    enter_angle("10");
    EXPECT_EQ(ctx.rotor_design.outer_root_radius, 31);
    EXPECT_NE(calculated, 31);

    // No solution for the arcs: the inner rotor alone.
    type(w->outer_root, "");
    enter_angle("20");
    EXPECT_EQ(ctx.rotor_design.outer_root_radius, 0);
    EXPECT_EQ(view->Picture1->drawn_count(), 0);
    EXPECT_EQ(view->Line1->count(), 3601);
}

TEST_F(view_window_test, NothingCalculatedDrawsNothing)
{
    view->rotate_rotors_cw->setEnabled(true);
    view->Timer_rotate_cw_Timer();
    EXPECT_EQ(ctx.view_state.inner_angle, 1);
    EXPECT_EQ(view->Line1->count(), 1);
    EXPECT_FALSE((*view->Line1)[0].visible);
    EXPECT_EQ(view->Picture1->drawn_count(), 0);
}

TEST_F(view_window_test, TheRotorsStayInMeshAsTheyTurn)
{
    calculate_n7("0.5");
    draw_ports();
    const double half_clearance = ctx.rotor_design.half_tip_clearance * ctx.view_state.view_scale;
    const double lobe_r = ctx.rotor_design.outer_lobe_radius * ctx.view_state.view_scale;
    for (int angle : {0, 30}) {
        enter_angle(std::to_string(angle).c_str());
        // The inner rotor touches the lobes, as close as the tip clearance, and cuts none.
        double gap = smallest_lobe_gap(elements(*view->Line1), outer_arcs(), static_cast<float>(lobe_r));
        EXPECT_GT(gap, half_clearance - 1) << angle;
        EXPECT_LT(gap, half_clearance + 1) << angle;
        QImage grab = view->Picture1->composed();
        const std::string path = ctx.program_folder + "/rotors_" + std::to_string(angle) + ".png";
        EXPECT_TRUE(grab.save(QString::fromStdString(path)));
        // The ports stay where they were drawn.
        EXPECT_GT(view->inlet_portline->count(), 100);
        EXPECT_EQ(view->angleline->count(), 4);
    }
    // An outer rotor left behind would cut the inner rotor.
    ctx.view_state.outer_angle = 0;
    view->redraw_view();
    EXPECT_LT(smallest_lobe_gap(elements(*view->Line1), outer_arcs(), static_cast<float>(lobe_r)), -50);
}
