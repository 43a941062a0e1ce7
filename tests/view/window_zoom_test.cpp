/*
 * Checks the window-zoom arithmetic on a bare view state. A dragged box is put in order, its
 * longer side is scaled up to the picture size, and the scale, zoom factor, eccentric offset and
 * centre all follow from that factor.
 */
#include "view/window_zoom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pellucor::test {

namespace {
// A 6000-twip picture at 100 twips per unit, centred and unzoomed; every case starts here.
view_state_record unzoomed()
{
    view_state_record v;
    v.view_size = 6000;
    v.view_scale = 100;
    v.view_centre_x = 3000;
    v.view_centre_y = 3000;
    v.view_zoom = 1;
    return v;
}
} // namespace

TEST(window_zoom, longer_side_fills_the_picture)
{
    view_state_record v = unzoomed();
    // The box is 1000 wide and 500 tall, so the factor is 6000 / 1000 = 6, the scale 100 * 6 =
    // 600, and the offset the third argument times the new scale, 3 * 600 = 1800.
    zoom_box b{1000, 2000, 2000, 2500};
    ASSERT_TRUE(apply_window_zoom(b, v, 3));
    EXPECT_DOUBLE_EQ(v.view_zoom, 6);
    EXPECT_DOUBLE_EQ(v.view_scale, 600);
    EXPECT_DOUBLE_EQ(v.view_ecc_offset, 1800);
    // The box's top-left corner goes to the picture's top-left corner.
    EXPECT_DOUBLE_EQ(v.view_centre_x, (3000 - 1000) * 6);
    EXPECT_DOUBLE_EQ(v.view_centre_y, (3000 - 2000) * 6);
}

TEST(window_zoom, any_drag_direction_gives_the_same_zoom)
{
    view_state_record ref = unzoomed();
    zoom_box r{1000, 2000, 2000, 2500};
    apply_window_zoom(r, ref, 3);
    for (zoom_box b : {zoom_box{2000, 2500, 1000, 2000}, zoom_box{1000, 2500, 2000, 2000},
                       zoom_box{2000, 2000, 1000, 2500}}) {
        view_state_record v = unzoomed();
        ASSERT_TRUE(apply_window_zoom(b, v, 3));
        // apply_window_zoom rewrites the box in place so that its first corner is the top-left
        // one.
        EXPECT_EQ(b.x1, 1000);
        EXPECT_EQ(b.y1, 2000);
        EXPECT_DOUBLE_EQ(v.view_centre_x, ref.view_centre_x);
        EXPECT_DOUBLE_EQ(v.view_centre_y, ref.view_centre_y);
        EXPECT_DOUBLE_EQ(v.view_scale, ref.view_scale);
    }
}

TEST(window_zoom, zooms_accumulate_and_empty_boxes_do_nothing)
{
    view_state_record v = unzoomed();
    zoom_box a{0, 0, 3000, 3000};
    apply_window_zoom(a, v, 3);
    zoom_box b{0, 0, 2000, 1000};
    // The longer side of 2000 gives factor 3 on top of factor 2, so the scale reaches 600 while
    // view_zoom holds only the last factor.
    apply_window_zoom(b, v, 3);
    EXPECT_DOUBLE_EQ(v.view_scale, 600);
    EXPECT_DOUBLE_EQ(v.view_zoom, 3);

    view_state_record w = unzoomed();
    zoom_box click{1500, 1500, 1500, 1500};
    EXPECT_FALSE(apply_window_zoom(click, w, 3));
    zoom_box row{100, 1500, 4000, 1500};
    EXPECT_FALSE(apply_window_zoom(row, w, 3));
    EXPECT_DOUBLE_EQ(w.view_scale, 100);

    // A box larger than the picture zooms out.
    zoom_box big{-3000, -3000, 9000, 9000};
    ASSERT_TRUE(apply_window_zoom(big, w, 3));
    EXPECT_DOUBLE_EQ(w.view_zoom, 0.5);
    // Halves round to the even neighbour, and large values clamp to 32767.
    EXPECT_EQ(zoom_corner(2.5), 2);
    EXPECT_EQ(zoom_corner(3.5), 4);
    EXPECT_EQ(zoom_corner(1e9), 32767);
}

TEST(window_zoom, endless_zooming_keeps_a_finite_mapping)
{
    view_state_record v = unzoomed();
    for (int i = 0; i < 200; ++i) {
        // Each 1-twip box would multiply the scale by 6000. After 200 of them the offset must stay
        // bounded and a mapped point must still fit a float.
        zoom_box b{0, 0, 1, 1};
        apply_window_zoom(b, v, 3);
    }
    EXPECT_LE(v.view_ecc_offset, 1e30);
    EXPECT_GT(v.view_scale, 1e26);
    EXPECT_TRUE(std::isfinite(static_cast<float>(v.view_scale * 40 + v.view_centre_x + v.view_ecc_offset)));
}

} // namespace pellucor::test
