#include "view_window_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace pellucor::test {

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

// Angle of p about c as seen on the screen, in degrees: y grows downwards,
// so a growing angle is a clockwise turn.
double screen_angle(double px, double py, double cx, double cy)
{
    return std::atan2(py - cy, px - cx) * 180 / 3.14159265358979;
}

double turn_between(double before, double after)
{
    double d = after - before;
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d;
}

bool inked(const QImage& img, int x, int y)
{
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qAlpha(img.pixel(x, y)) > 128 &&
           qGray(img.pixel(x, y)) < 128;
}

// Which way a circular arrow picture turns: the open part of its ring, and
// the end of that gap where the head (the heavier ink) sits. An arrow turns
// from its head end into the gap. +1 clockwise on the screen, -1 anticlockwise.
int arrow_sense(const QImage& img)
{
    const double cx = (img.width() - 1) / 2.0, cy = img.height() / 2.0;
    const int sectors = 72; // 5 degrees, screen angles from +x clockwise
    std::vector<int> ring(sectors, 0), heavy(sectors, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!inked(img, x, y))
                continue;
            const double r = std::hypot(x - cx, y - cy);
            double a = screen_angle(x, y, cx, cy);
            if (a < 0)
                a += 360;
            const int k = static_cast<int>(a / 5) % sectors;
            if (r > 5.5 && r < 8.5)
                ++ring[k];
            if (r > 2 && r < 11)
                ++heavy[k];
        }
    // The longest run of empty ring sectors (the gap), going clockwise.
    int best_start = -1, best_len = 0;
    for (int s = 0; s < sectors; ++s) {
        int len = 0;
        while (len < sectors && ring[(s + len) % sectors] == 0)
            ++len;
        if (len > best_len) {
            best_len = len;
            best_start = s;
        }
    }
    if (best_len == 0)
        return 0;
    // Ink just before the gap's anticlockwise end and just after its clockwise end.
    auto ink_near = [&](int from, int step) {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            n += heavy[((from + step * i) % sectors + sectors) % sectors];
        return n;
    };
    const int before = ink_near(best_start - 1, -1);
    const int after = ink_near(best_start + best_len, +1);
    // Head before the gap: the arrow runs on clockwise into it.
    return before > after ? +1 : -1;
}

} // namespace

// Each rotate button turns both rotors the way its arrow shows: the
// clockwise one clockwise on the screen. At 10 degrees (no whole lobe pitch
// of either rotor) a turn the wrong way cannot look the same.
TEST_F(view_window_test, rotate_buttons_turn_the_way_their_arrows_show)
{
    calculate_n7("0.5");
    struct row {
        QPushButton* button;
        int sense; // +1 clockwise on the screen
    };
    for (const row& r : {row{view->rotate_rotors_cw, +1}, row{view->rotate_rotors_ccw, -1}}) {
        SCOPED_TRACE(r.sense > 0 ? "clockwise button" : "anticlockwise button");
        EXPECT_EQ(arrow_sense(r.button->icon().pixmap(20, 20).toImage()), r.sense);

        enter_angle("10");
        const view_state_record& v = ctx.view_state;
        const double icx = v.view_centre_x + v.view_ecc_offset, cy = v.view_centre_y;
        const line_item p0 = (*view->Line1)[100];
        const QImage outer_before = view->Picture1->backing().copy();

        QTest::mousePress(r.button, Qt::LeftButton);
        for (int i = 0; i < 100 && v.inner_angle == 10; ++i)
            QTest::qWait(5);
        QTest::mouseRelease(r.button, Qt::LeftButton);
        const double turned = v.inner_angle - 10;
        ASSERT_NE(turned, 0);
        EXPECT_EQ(turned > 0 ? 1 : -1, r.sense);

        // The inner rotor turned about its centre by that angle on the screen.
        const line_item p1 = (*view->Line1)[100];
        EXPECT_NEAR(turn_between(screen_angle(p0.x1, p0.y1, icx, cy), screen_angle(p1.x1, p1.y1, icx, cy)),
                    r.sense * std::abs(turned), 0.01);

        // The outer rotor's picture is the old one turned the same way about
        // the outer-rotor centre, by (N - 1) / N of the inner angle.
        const QImage outer_after = view->Picture1->backing();
        auto turned_by = [&](double degrees) {
            const double ox = v.view_centre_x / 15, oy = v.view_centre_y / 15;
            QImage out(outer_before.size(), outer_before.format());
            out.fill(Qt::white);
            QPainter p(&out);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(ox, oy);
            p.rotate(degrees); // clockwise on the screen for a positive angle
            p.translate(-ox, -oy);
            p.drawImage(0, 0, outer_before);
            return out;
        };
        auto distance = [&](const QImage& a) {
            long long d = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    d += std::abs(qGray(a.pixel(x, y)) - qGray(outer_after.pixel(x, y)));
            return d;
        };
        const double outer_turn = std::abs(turned) * 6 / 7;
        EXPECT_LT(distance(turned_by(r.sense * outer_turn)), distance(turned_by(-r.sense * outer_turn)));
    }
}

TEST_F(view_window_test, rotate_buttons_run_their_timer_while_the_left_button_is_held)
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

TEST_F(view_window_test, timer_steps_wrap_at_zero_and_at_a_full_turn)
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

TEST_F(view_window_test, enter_in_the_angle_box_sets_the_typed_angle)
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

TEST_F(view_window_test, redraw_draws_the_whole_chain_and_the_outer_arcs)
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

TEST_F(view_window_test, the_root_radius_is_read_again_up_to_a_comma)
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

TEST_F(view_window_test, nothing_calculated_draws_nothing)
{
    view->rotate_rotors_cw->setEnabled(true);
    view->Timer_rotate_cw_Timer();
    EXPECT_EQ(ctx.view_state.inner_angle, 1);
    EXPECT_EQ(view->Line1->count(), 1);
    EXPECT_FALSE((*view->Line1)[0].visible);
    EXPECT_EQ(view->Picture1->drawn_count(), 0);
}

TEST_F(view_window_test, the_rotors_stay_in_mesh_as_they_turn)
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

// A redraw after a recalculation draws the new design and nothing of the
// old: the picture is the one a fresh program draws for the new design.
TEST_F(view_window_test, a_redraw_after_a_recalculation_follows_the_new_design)
{
    struct row {
        const char* change;
        const char* fillet;
        const char* coarseness;
    };
    const row rows[] = {{"fillets added", "0.5", "1"}, {"every second point", "0", "2"}, {"both", "0.5", "3"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.change);
        calculate_n7("0");
        enter_angle("10");
        type(w->fillet, r.fillet);
        type(w->coarseness, r.coarseness);
        QTest::mouseClick(w->Calc, Qt::LeftButton);
        enter_angle("10");

        context fresh_ctx;
        scripted_dialogs fresh_dlg;
        recording_desktop fresh_desk;
        main_frame fresh(fresh_ctx, fresh_dlg, fresh_desk);
        fresh_ctx.program_folder = ctx.program_folder;
        design_window& fresh_design = fresh.Form1(); // its load sets the view's size first
        view_window& fresh_view = fresh.viewwinfrm();
        fresh.viewwinfrm.frame()->resize(fresh.viewwinfrm.frame()->width(), 7185 / 15);
        fresh_view.apply_resize_rule();
        test::type_n7(fresh_design, r.fillet);
        type(fresh_design.coarseness, r.coarseness);
        QTest::mouseClick(fresh_design.Calc, Qt::LeftButton);
        type(fresh_view.rotated_angle, "10");
        QTest::keyClick(fresh_view.rotated_angle, Qt::Key_Return);

        ASSERT_EQ(view->Line1->count(), fresh_view.Line1->count());
        EXPECT_EQ(view->Line1->count(), 3600 / std::atoi(r.coarseness) + 1);
        EXPECT_EQ(view->Picture1->drawn_count(), fresh_view.Picture1->drawn_count());
        EXPECT_TRUE(view->Picture1->composed() == fresh_view.Picture1->composed());
    }
}

// F1 anywhere in the view opens the help once, however long it is held, and
// the angle box never sees it; Enter there still sets the angle.
TEST_F(view_window_test, f1_held_in_the_angle_box_opens_help_once)
{
    calculate_n7();
    struct key_probe : QObject {
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                keys.push_back(static_cast<QKeyEvent*>(e)->key());
            return false;
        }
    } probe;
    view->rotated_angle->installEventFilter(&probe);
    const std::size_t before = desk.opened.size();
    QTest::keyPress(view->rotated_angle, Qt::Key_F1);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(view->rotated_angle, &repeat);
    QTest::keyRelease(view->rotated_angle, Qt::Key_F1);
    EXPECT_EQ(desk.opened.size(), before + 1);
    for (int k : probe.keys)
        EXPECT_NE(k, Qt::Key_F1);
    enter_angle("25");
    EXPECT_EQ(ctx.view_state.inner_angle, 25);
}

// What the design window and a project load ask of the view: the rotor
// drawing goes alone, or with every port line.
TEST_F(view_window_test, the_rotor_drawing_and_all_lines_clear_on_request)
{
    calculate_n7("0.5");
    draw_ports();
    enter_angle("12");
    ASSERT_TRUE(view->Shape1->visible);
    ASSERT_GT(view->Picture1->drawn_count(), 0);

    view->reset_angle();
    EXPECT_EQ(ctx.view_state.inner_angle, 0);
    EXPECT_EQ(view->rotated_angle->text(), "0");

    view->clear_rotor_drawing();
    EXPECT_EQ(view->Line1->count(), 1);
    EXPECT_FALSE((*view->Line1)[0].visible);
    EXPECT_FALSE(view->Shape1->visible);
    EXPECT_EQ(view->Picture1->drawn_count(), 0);
    EXPECT_GT(view->inlet_portline->count(), 100);
    EXPECT_EQ(view->anglelineout->count(), 4);

    view->clear_all_lines();
    EXPECT_EQ(ctx.view_state.angle_line_count, 4);
    for (line_array* lines : {view->inlet_portline, view->outlet_portline, view->metering_groove_portline,
                              view->metering_groove_extraline, view->angleline, view->anglelineout}) {
        EXPECT_EQ(lines->count(), 1);
        EXPECT_FALSE((*lines)[0].visible);
    }
    view->enable_rotation(false);
    EXPECT_FALSE(view->rotate_rotors_cw->isEnabled());
    EXPECT_FALSE(view->rotate_rotors_ccw->isEnabled());
}

} // namespace pellucor::test
