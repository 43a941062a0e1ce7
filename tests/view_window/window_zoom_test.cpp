/*
 * Drives the view window's zoom box through the whole program. A drag must rebuild the rotors,
 * port lines, angle lines and groove at the new mapping, and it must hide the rubber band and the
 * maximum-diameter circle. Snapshots of all seven line arrays, taken before and after a zoom, are
 * compared point by point against (P - corner) * zoom. Degenerate boxes, negative angles, missing
 * drawings and Zoom All are checked for what they keep and what they reset.
 */
#include "view_window_fixture.h"

#include "performance/results_window.h"

#include <cmath>

namespace pellucor::test {

namespace {

// A snapshot of each line array that a zoom rebuilds, in the order take fills it.
struct lines_before {
    std::vector<line_item> inner, inlet, outlet, angle_in, angle_out, groove, extension;
};

// Every point of the old drawing lands at (P - corner) * zoom.
void expect_moved(const std::vector<line_item>& before, const std::vector<line_item>& after, double x0,
                  double y0, double zoom, double shift_x, const char* what)
{
    ASSERT_EQ(before.size(), after.size()) << what;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const line_item &b = before[i], &a = after[i];
        ASSERT_TRUE(a.visible) << what << " " << i;
        // shift_x comes off the old x only: it is an offset the first drawing had and the rebuilt
        // one drops.
        EXPECT_NEAR(a.x1, (b.x1 - shift_x - x0) * zoom, 0.05) << what << " " << i;
        EXPECT_NEAR(a.y1, (b.y1 - y0) * zoom, 0.05) << what << " " << i;
        EXPECT_NEAR(a.x2, (b.x2 - shift_x - x0) * zoom, 0.05) << what << " " << i;
        EXPECT_NEAR(a.y2, (b.y2 - y0) * zoom, 0.05) << what << " " << i;
    }
}

} // namespace

class window_zoom_test : public view_window_test {
protected:
    // The order must match the fields of lines_before.
    lines_before take()
    {
        return {elements(*view->Line1),    elements(*view->inlet_portline), elements(*view->outlet_portline),
                elements(*view->angleline), elements(*view->anglelineout),   elements(*view->metering_groove_portline),
                elements(*view->metering_groove_extraline)};
    }
    // The three calls follow the order of a drag, and zoom_to_window takes the end point as the
    // release.
    void zoom(double x1, double y1, double x2, double y2)
    {
        view->begin_zoom_box(x1, y1);
        view->track_zoom_box(x2, y2);
        view->zoom_to_window(x2, y2);
    }
    // Line3 elements 0 to 3 are the four sides of the rubber band, so any visible one means the
    // band still shows.
    bool band_visible()
    {
        bool any = false;
        for (int i = 0; i <= 3; ++i)
            any = any || (*view->Line3)[i].visible;
        return any;
    }
};

TEST_F(window_zoom_test, the_box_fills_the_picture_and_every_line_is_rebuilt)
{
    calculate_n7("0.5");
    draw_ports();
    const double scale = ctx.view_state.view_scale;
    // The half tip clearance in twips, at the scale used before zooming.
    const double shift = ctx.rotor_design.half_tip_clearance * scale;
    lines_before b = take();
    ASSERT_GT(b.groove.size(), 1u);
    ASSERT_GT(b.extension.size(), 1u);

    // The box is 1000 by 500 twips, so the factor is 6000 / 1000 = 6, and the offset becomes three
    // times the new scale.
    zoom(1000, 2000, 2000, 2500);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_zoom, 6);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_scale, 6 * scale);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_ecc_offset, 3 * 6 * scale);
    // After the zoom the circle and the band are hidden, all four angle lines stay counted, and
    // the 28 arcs (4N for N = 7 with fillets) are redrawn.
    EXPECT_FALSE(view->Shape1->visible);
    EXPECT_FALSE(band_visible());
    EXPECT_EQ(ctx.view_state.angle_line_count, 4);
    EXPECT_EQ(view->Picture1->drawn_count(), 28);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    lines_before a = take();
    // The first drawing's half-tip-clearance shift is not drawn again.
    expect_moved(b.inner, a.inner, 1000, 2000, 6, shift, "inner rotor");
    expect_moved(b.inlet, a.inlet, 1000, 2000, 6, 0, "inlet");
    expect_moved(b.outlet, a.outlet, 1000, 2000, 6, 0, "outlet");
    expect_moved(b.angle_in, a.angle_in, 1000, 2000, 6, 0, "inlet angle lines");
    expect_moved(b.angle_out, a.angle_out, 1000, 2000, 6, 0, "outlet angle lines");
    expect_moved(b.groove, a.groove, 1000, 2000, 6, 0, "groove");
    // The extension without the crossing between its two corners.
    expect_moved(b.extension, a.extension, 1000, 2000, 6, 0, "groove extension");

    // Turning keeps the zoom, the ports and the hidden circle.
    enter_angle("30");
    EXPECT_DOUBLE_EQ(ctx.view_state.view_scale, 6 * scale);
    EXPECT_FALSE(view->Shape1->visible);
    EXPECT_EQ(elements(*view->inlet_portline).size(), b.inlet.size());
}

TEST_F(window_zoom_test, dragging_with_the_mouse_in_any_direction)
{
    calculate_n7();
    const double scale = ctx.view_state.view_scale;
    // Pixels map to twips by 15, so the press lands at (1800, 1200) and the move at (300, 450).
    QTest::mousePress(view->Picture1, Qt::LeftButton, {}, QPoint(120, 80));
    EXPECT_TRUE(band_visible());
    QTest::mouseMove(view->Picture1, QPoint(20, 30));
    // The band closes into the rectangle between the anchor and the pointer.
    const line_item& row = (*view->Line3)[2];
    EXPECT_EQ(row.x1, 1800);
    EXPECT_EQ(row.x2, 300);
    EXPECT_EQ(row.y1, 450);
    EXPECT_EQ((*view->Line3)[3].x1, 300);
    EXPECT_EQ((*view->Line3)[3].y1, 1200);
    QTest::mouseRelease(view->Picture1, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_FALSE(band_visible());
    // Put in order, the box runs from corner (300, 450) and is 1500 by 750 twips, so the factor is
    // 6000 / 1500 = 4.
    EXPECT_DOUBLE_EQ(ctx.view_state.view_zoom, 4);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_centre_x, (3000 - 300) * 4.0);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_centre_y, (3000 - 450) * 4.0);
    EXPECT_EQ(view->zoom_box_corners.x1, 300);
    EXPECT_EQ(view->zoom_box_corners.y2, 1200);

    // A second zoom by 3 on the first by 2 scales by 6.
    QTest::mouseClick(view->zoom_all_command, Qt::LeftButton);
    // A box 3000 wide gives factor 2, and one 2000 tall then gives 3, which view_zoom keeps alone.
    zoom(0, 0, 3000, 1000);
    zoom(0, 0, 1000, 2000);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_scale, 6 * scale);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_zoom, 3);
}

TEST_F(window_zoom_test, a_click_without_a_drag_zooms_nothing)
{
    calculate_n7();
    // The whole state is copied so that every field can be checked as unchanged after the
    // degenerate boxes.
    const view_state_record before = ctx.view_state;
    const std::size_t shape_arcs = static_cast<std::size_t>(view->Picture1->drawn_count());
    // The first box has zero width and height and the next has zero height; both are rejected.
    zoom(1500, 1500, 1500, 1500);
    zoom(1000, 1500, 4000, 1500); // along a row
    EXPECT_EQ(ctx.view_state.view_scale, before.view_scale);
    EXPECT_EQ(ctx.view_state.view_centre_x, before.view_centre_x);
    EXPECT_EQ(ctx.view_state.view_zoom, 1);
    EXPECT_TRUE(view->Shape1->visible);
    EXPECT_EQ(static_cast<std::size_t>(view->Picture1->drawn_count()), shape_arcs);
    EXPECT_FALSE(band_visible());

    // Turned rotors are drawn again at their angle.
    enter_angle("30");
    std::vector<line_item> turned = elements(*view->Line1);
    // The picture is cleared first, so this shows that even a rejected box redraws the rotors: 14
    // arcs (2N without fillets) come back, and the inner rotor keeps its turned points.
    view->Picture1->cls();
    zoom(1500, 1500, 1500, 1500);
    std::vector<line_item> again = elements(*view->Line1);
    ASSERT_EQ(again.size(), turned.size());
    EXPECT_EQ(again[17].x1, turned[17].x1);
    EXPECT_EQ(view->Picture1->drawn_count(), 14);
}

TEST_F(window_zoom_test, the_rotors_are_drawn_turned_only_for_a_positive_angle)
{
    calculate_n7();
    enter_angle("30");
    // Corner 0, 0 and 3000 wide give factor 2.
    zoom(0, 0, 3000, 3000);
    std::vector<line_item> zoomed = elements(*view->Line1);
    // The zoomed drawing must equal a plain redraw at the same angle, so a zoom draws the rotors
    // turned for 30 degrees.
    view->redraw_view();
    std::vector<line_item> turned = elements(*view->Line1);
    EXPECT_EQ(zoomed[100].x1, turned[100].x1);
    EXPECT_EQ(zoomed[100].y2, turned[100].y2);

    // The angle box stores -400 as -40, and at a negative angle the zoom draws the profile
    // unturned.
    enter_angle("-400");
    zoom(0, 0, 3000, 3000);
    EXPECT_EQ(ctx.view_state.inner_angle, -40);
    // Unturned: point 0 at its stored place.
    const view_state_record& v = ctx.view_state;
    const double x0 = ctx.rotor_profiles.plot_points[0], y0 = ctx.rotor_profiles.plot_points[1];
    // Line items hold floats, so the expected value is cast the same way for an exact comparison.
    EXPECT_EQ((*view->Line1)[0].x1, static_cast<float>(v.view_scale * x0 + v.view_centre_x + v.view_ecc_offset));
    EXPECT_EQ((*view->Line1)[0].y1, static_cast<float>(v.view_scale * y0 + v.view_centre_y));
}

TEST_F(window_zoom_test, each_block_of_port_lines_on_its_own_count)
{
    calculate_n7();
    draw_ports();
    // The inlet's lines are gone (a failed inlet), the outlet and groove stay.
    view->inlet_portline->empty();
    view->angleline->empty();
    lines_before b = take();
    zoom(0, 0, 3000, 3000);
    lines_before a = take();
    // Each block is rebuilt from its own count. The empty inlet stays one hidden element, and the
    // angle count drops to 1 while the other blocks move by factor 2 from corner 0, 0.
    EXPECT_EQ(view->inlet_portline->count(), 1);
    EXPECT_FALSE((*view->inlet_portline)[0].visible);
    EXPECT_FALSE((*view->angleline)[0].visible);
    EXPECT_EQ(ctx.view_state.angle_line_count, 1);
    expect_moved(b.outlet, a.outlet, 0, 0, 2, 0, "outlet");
    expect_moved(b.angle_out, a.angle_out, 0, 0, 2, 0, "outlet angle lines");
    expect_moved(b.groove, a.groove, 0, 0, 2, 0, "groove");
    expect_moved(b.extension, a.extension, 0, 0, 2, 0, "groove extension");
}

TEST_F(window_zoom_test, zoom_without_ports_or_profile)
{
    // Nothing calculated: nothing drawn, no failure.
    ctx.view_state.view_scale = 1;
    // Line1 keeps only its single element, and no arcs are drawn.
    zoom(0, 0, 1000, 1000);
    EXPECT_EQ(view->Line1->count(), 1);
    EXPECT_EQ(view->Picture1->drawn_count(), 0);

    calculate_n7();
    // Once calculated, a zoom draws the chain of 3600 segments plus the closing one and 14 arcs.
    // No ports were drawn, so the inlet stays one element.
    zoom(0, 0, 3000, 3000);
    EXPECT_EQ(view->Line1->count(), 3601);
    EXPECT_EQ(view->inlet_portline->count(), 1);
    EXPECT_EQ(view->Picture1->drawn_count(), 14);
}

TEST_F(window_zoom_test, zoom_all_resets_the_view_and_leaves_the_results_alone)
{
    calculate_n7();
    const double scale = ctx.view_state.view_scale;
    // The results window is loaded and the clockwise button disabled so that both can be seen to
    // survive Zoom All.
    frame->perf_res();
    view->rotate_rotors_cw->setEnabled(false);
    zoom(0, 0, 3000, 3000);
    zoom(100, 100, 1100, 600);
    enter_angle("30");

    // Zoom All resets the angle, shows the circle, restores the calculated scale with zoom 1 and
    // centre 3000, and leaves view_reset cleared.
    QTest::mouseClick(view->zoom_all_command, Qt::LeftButton);
    EXPECT_EQ(ctx.view_state.inner_angle, 0);
    EXPECT_EQ(view->rotated_angle->text(), "0");
    EXPECT_TRUE(view->Shape1->visible);
    EXPECT_EQ(ctx.view_state.view_scale, scale);
    EXPECT_EQ(ctx.view_state.view_zoom, 1);
    EXPECT_EQ(ctx.view_state.view_centre_x, 3000);
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_FALSE(view->rotate_rotors_cw->isEnabled());

    // A failed check ends the zoom-all recalculation and clears the flag.
    type(w->maxdiameter, "");
    // With the maximum diameter emptied the check fails and a message is shown, yet the results
    // window still stays loaded.
    QTest::mouseClick(view->zoom_all_command, Qt::LeftButton);
    EXPECT_FALSE(dlg.messages.empty());
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    EXPECT_TRUE(frame->perf_res.is_loaded());
}

} // namespace pellucor::test
