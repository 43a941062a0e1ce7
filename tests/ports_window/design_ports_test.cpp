/*
 * Tests of the port window's design action. Each test starts from a rotor set made ready by the
 * fixture's calculated(), types into the port boxes, and presses design through design(). It then
 * checks the dialog messages and cursors recorded in dlg, the box texts, the ctx.port_design
 * record, the view's line arrays and the coordinates file written to the program folder. The
 * helper expect_outline_drawn maps stored port points to screen coordinates using the centre,
 * scale and eccentricity offset in ctx.view_state, then compares every shown segment against them.
 * The message test drives a table of rows and resets to a default design before each row, so a
 * port that fails can be compared with the drawing left before it.
 */
#include "core/number_text.h"
#include "port_window_fixture.h"

#include "charts/chart_choice_window.h"
#include "core/line_file.h"
#include "performance/perf_window.h"
#include "ports/port_geometry.h"

#include <QDate>
#include <QImage>
#include <QLocale>

#include <fstream>
#include <iterator>
#include "../support/file_bytes.h"

namespace pellucor::test {

namespace {

// Compared verbatim by more than one test; the \r splits the dialog text into two lines.
const std::string inlet_radius_message =
    "The specified port radius is too large for the Inlet Port\rPlease enter a smaller port radius";

// Text of Int(100 x)/100 and of 180 minus it, as the defaults are written.
std::string truncated(double x) { return box_number_text(std::floor(100 * x) / 100); }

// The outline in the view follows the stored points at the view's mapping:
// one visible element per segment, each joining point k to point k + 1, the
// inlet drawn from its mirrored points below the centre line.
void expect_outline_drawn(const line_array& lines, const std::vector<double>& xs,
                          const std::vector<double>& ys, int last, bool inlet, const view_state_record& v)
{
    // The outline must have more than 40 segments, so the per-segment loop below cannot pass
    // trivially on a near-empty outline.
    ASSERT_GT(last, 40);
    // The line array holds exactly one element per segment, so its count equals the index of the
    // closing point.
    ASSERT_EQ(lines.count(), last);
    const std::vector<line_item> seg = shown(lines);
    ASSERT_EQ(static_cast<int>(seg.size()), last);
    // Screen x is the view centre plus the scaled point plus the eccentricity offset, for both
    // inlet and outlet points.
    auto px = [&](int k) { return static_cast<float>(v.view_centre_x + v.view_scale * xs[k] + v.view_ecc_offset); };
    auto py = [&](int k) {
        // For the inlet the stored y is negated and the scale term is negated again, so both ports
        // reduce to centre_y - scale * ys[k]; e.g. inlet ys = -2, scale 10, centre 100 gives
        // y_built 2 and py = 100 - 10 * 2 * (-1) = 120.
        const double y_built = inlet ? -ys[k] : ys[k];
        return static_cast<float>(v.view_centre_y - v.view_scale * y_built * (inlet ? -1 : 1));
    };
    // Segment k joins points k and k + 1; the 0.01 tolerance absorbs the float conversion of the
    // drawn co-ordinates.
    for (int k = 0; k < last; ++k) {
        EXPECT_NEAR(seg[k].x1, px(k), 0.01) << k;
        EXPECT_NEAR(seg[k].y1, py(k), 0.01) << k;
        EXPECT_NEAR(seg[k].x2, px(k + 1), 0.01) << k;
        EXPECT_NEAR(seg[k].y2, py(k + 1), 0.01) << k;
        // Inlet below the centre line on the screen, outlet above it.
        EXPECT_TRUE(inlet ? seg[k].y1 >= v.view_centre_y - 0.01 : seg[k].y1 <= v.view_centre_y + 0.01) << k;
    }
    // Closed: the last segment ends where the first begins.
    EXPECT_EQ(xs[last], xs[0]);
    // Exact equality is required, so the closing point must be a copy of point 0, not a recomputed
    // value.
    EXPECT_EQ(ys[last], ys[0]);
    EXPECT_EQ(seg.back().x2, seg.front().x1);
    EXPECT_EQ(seg.back().y2, seg.front().y1);
    // Nothing stored after the closing point.
    EXPECT_EQ(xs[last + 1], 0);
    EXPECT_EQ(ys[last + 1], 0);
}

} // namespace

// All angle and radius boxes are left empty, so every one of them must take its default from the
// calculated design results.
TEST_F(port_window_test, empty_boxes_take_the_chamber_angle_defaults_and_both_ports_are_drawn)
{
    calculated();
    const design_results_record& r = ctx.design_results;
    type(ports->port_radii, "1");
    design();
    EXPECT_TRUE(texts().empty());

    // Start boxes show the chamber angle truncated to two decimals; end boxes show 180 minus that
    // truncation; e.g. a max angle of 23.456 floors to 23.45 and gives 156.55.
    EXPECT_EQ(ports->inlet_start_inner->text().toStdString(), truncated(r.min_chamber_angle_inner));
    EXPECT_EQ(ports->inlet_start_outer->text().toStdString(), truncated(r.min_chamber_angle_outer));
    EXPECT_EQ(ports->inlet_end_inner->text().toStdString(),
              box_number_text(180 - std::floor(100 * r.max_chamber_angle_inner) / 100));
    EXPECT_EQ(ports->outlet_end_outer->text().toStdString(),
              box_number_text(180 - std::floor(100 * r.max_chamber_angle_outer) / 100));
    // The chamber angles of this design have more than two decimals.
    EXPECT_NE(ports->inlet_start_inner->text().toDouble(), r.min_chamber_angle_inner);
    // Empty radius boxes are filled with the root radii of the calculated rotor set, 20 and 29,
    // for both ports.
    EXPECT_EQ(ports->inlet_inner_radius->text(), "20");
    EXPECT_EQ(ports->inlet_outer_radius->text(), "29");
    EXPECT_EQ(ports->Outlet_inner_radius->text(), "20");
    EXPECT_EQ(ports->Outlet_outer_radius->text(), "29");
    EXPECT_EQ(ctx.port_design.port_fillet_radius, 1);

    const port_design_record& pd = ctx.port_design;
    const view_state_record& v = ctx.view_state;
    // calculated() gives an eccentricity of 3, so the inner centre sits 3 scaled units from the
    // view centre.
    EXPECT_DOUBLE_EQ(v.view_ecc_offset, 3 * v.view_scale);
    expect_outline_drawn(*view->inlet_portline, pd.inlet_x, pd.inlet_y, pd.inlet_last, true, v);
    expect_outline_drawn(*view->outlet_portline, pd.outlet_x, pd.outlet_y, pd.outlet_last, false, v);
    // Every stored inlet point, closing point included, lies at or below zero y, i.e. the inlet is
    // built in mirrored form.
    for (int k = 0; k <= pd.inlet_last; ++k)
        ASSERT_LE(pd.inlet_y[k], 0) << k;

    // Colours and widths of the view's arrays.
    EXPECT_EQ(view->inlet_portline->at(pd.inlet_last - 1).color, QColor(0, 0, 255));
    EXPECT_EQ(view->inlet_portline->at(pd.inlet_last - 1).width, 2);
    EXPECT_EQ(view->outlet_portline->at(5).color, QColor(255, 0, 0));
    EXPECT_EQ(view->outlet_portline->at(5).width, 2);

    // Four angle lines a port, from the inner, outer, inner and outer centre
    // to the sharp corners.
    const float inner_cx = static_cast<float>(v.view_centre_x + v.view_ecc_offset);
    const float outer_cx = static_cast<float>(v.view_centre_x);
    for (line_array* a : {view->angleline, view->anglelineout}) {
        const std::vector<line_item> lines = shown(*a);
        ASSERT_EQ(lines.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(lines[k].x1, k % 2 == 0 ? inner_cx : outer_cx) << k;
            EXPECT_FLOAT_EQ(lines[k].y1, static_cast<float>(v.view_centre_y)) << k;
            EXPECT_EQ(lines[k].width, 1);
        }
    }
    const std::vector<line_item> out_lines = shown(*view->anglelineout);
    // The outlet's first angle line reaches its start-inner corner above the centre line, measured
    // from the inner centre.
    EXPECT_NEAR(out_lines[0].x2, v.view_centre_x + v.view_ecc_offset + v.view_scale * pd.outlet_corner_si_x, 0.01);
    EXPECT_NEAR(out_lines[0].y2, v.view_centre_y - v.view_scale * pd.outlet_corner_si_y, 0.01);
    const std::vector<line_item> in_lines = shown(*view->angleline);
    // The inlet's fourth line ends below the centre line, so the corner y is added rather than
    // subtracted.
    EXPECT_NEAR(in_lines[3].y2, v.view_centre_y + v.view_scale * pd.inlet_corner_eo_y, 0.01);
    // The outlet emptied a fresh outlet angle array.
    EXPECT_EQ(v.angle_line_count, 1);

    // The co-ordinates file in the program folder, dated by the system's
    // short date format.
    const auto path = folder / "port_radius_coordinates.txt";
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::vector<std::string> lines = split_lines(file_bytes(path));
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[2], QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
    EXPECT_EQ(lines[12], "Port Corner Radii: 1");
    EXPECT_EQ(lines[23], "End of File");
    // The final 13 bytes are "End of File" plus CR LF, so lines end in CR LF and nothing follows
    // the marker.
    EXPECT_EQ(file_bytes(path).substr(file_bytes(path).size() - 13), "End of File\r\n");

    // The pointer ends at the default, and a second design counts the
    // outlet's four angle lines before it empties them.
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
    // The second press redraws both ports and leaves four angle lines on the inlet array, with no
    // message.
    design();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(v.angle_line_count, 4);
    EXPECT_EQ(view->inlet_portline->count(), pd.inlet_last);
    EXPECT_EQ(shown(*view->angleline).size(), 4u);
}

// One table drives every validation path; each row gives the language, the groove tick, the boxes
// to type, the expected messages, and which ports end up redrawn.
TEST_F(port_window_test, design_ports_messages)
{
    // Boxes are pointers to members, so a single row can type into any of the window's line edits.
    struct row {
        const char* name;
        int language;
        bool groove;
        std::vector<std::pair<QLineEdit* port_window::*, const char*>> boxes;
        std::vector<std::string> messages;
        QLineEdit* port_window::*focus; // focused; nullptr: not checked
        bool designed;                  // the routines ran
        bool inlet_drawn, outlet_drawn;
    };
    using W = port_window;
    // Language 1 gives English texts and 2 German; rows cover the groove checks, number checks,
    // range checks and an oversized radius.
    const row rows[] = {
        {"groove boxes blank: only the length message", 1, true, {},
         {"Enter a value for the length of the Metering Groove"}, nullptr, false, false, false},
        {"width reads 0.0", 1, true, {{&W::groove_length, "10"}, {&W::groove_width, "0.0"}, {&W::groove_depth, "1"}},
         {"Enter a value for the width of the Metering Groove"}, nullptr, false, false, false},
        {"negative width passes, depth 0", 1, true,
         {{&W::groove_length, "10"}, {&W::groove_width, "-2"}, {&W::groove_depth, "0"}},
         {"Enter a value for the depth of the Metering Groove"}, nullptr, false, false, false},
        {"depth no number", 1, true,
         {{&W::groove_length, "10"}, {&W::groove_width, "-2"}, {&W::groove_depth, "x"}},
         {"Enter a number for \"Depth\" of the Metering Groove"}, &W::groove_depth, false, false, false},
        {"inlet start angle no number", 1, false, {{&W::inlet_start_inner, "abc"}},
         {"Enter a number for \"Start Angle Inner Radius\" of the Inlet Port"}, &W::inlet_start_inner, false, false,
         false},
        {"outlet outer radius no number, in German", 2, false, {{&W::Outlet_outer_radius, "2x"}},
         {"Tragen Sie eine Zahl für \"Äußer Radius\" des Auslaufhafens ein"}, &W::Outlet_outer_radius, false,
         false, false},
        {"the fillet radius is checked before the groove boxes", 1, true, {{&W::port_radii, "-"}},
         {"Enter a number for \"Port Fillet Radii\""}, &W::port_radii, false, false, false},
        {"German length message", 2, true, {},
         {"Tragen Sie einen Wert für die Länge der Messenden Rille ein"}, nullptr, false, false, false},
        {"German depth message", 2, true, {{&W::groove_length, "10"}, {&W::groove_width, "3"}},
         {"Tragen Sie einen Wert für die DEPTH der Messenden Rille ein"}, nullptr, false, false, false},
        {"blank groove boxes are not read without the groove", 1, false, {}, {}, nullptr, true, true, true},
        {"inlet start below 0: out of range, the outlet still designed", 1, false,
         {{&W::inlet_start_inner, "-5"}, {&W::inlet_start_outer, "-5"}},
         {"Port extends too far into 'Outlet' region of pump"}, nullptr, true, false, true},
        {"outlet end beyond 180, in German", 2, false,
         {{&W::outlet_end_inner, "185"}, {&W::outlet_end_outer, "185"}},
         {"Hafen dehnt zu weit in „Einlass“ Gebiet der Pumpe aus"}, nullptr, true, true, false},
        {"radius too large in the first design: sharp corners", 1, false, {{&W::port_radii, "5"}},
         {inlet_radius_message}, nullptr, true, true, true},
    };
    // Each row resets the language and the last good radius to 0, clears the ports and makes a
    // default design, so the before counts are of a complete drawing.
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        ctx.app_state.ui_language = 1;
        ctx.port_design.last_good_fillet_radius = 0;
        calculated();
        press(ports->clear_ports);
        design(); // a design with every default
        ASSERT_TRUE(texts().empty());
        const int inlet_before = view->inlet_portline->count();
        const int outlet_before = view->outlet_portline->count();
        // Removing the file means its existence afterwards shows whether this press got as far as
        // the outlet.
        std::filesystem::remove(folder / "port_radius_coordinates.txt");

        ctx.app_state.ui_language = static_cast<std::int16_t>(r.language);
        ports->metering_groove->setChecked(r.groove);
        for (const auto& [box, text] : r.boxes)
            type(ports->*box, text);
        // Something to unload and re-enable, so the reset shows.
        frame->perf_res();
        frame->Perffrm().calc_perf->setEnabled(false);
        frame->Perffrm().GT_fluid->setEnabled(true);
        dlg.messages.clear();
        dlg.cursors.clear();
        design();

        // Whether the press stops at a check or runs the routines, the performance results are
        // unloaded and the performance and menu enable states are reset.
        EXPECT_EQ(texts(), r.messages);
        EXPECT_FALSE(frame->perf_res.is_loaded());
        EXPECT_TRUE(frame->Perffrm().calc_perf->isEnabled());
        EXPECT_FALSE(frame->Perffrm().GT_fluid->isEnabled());
        EXPECT_TRUE(frame->mnudxfinletport->isEnabled());
        EXPECT_FALSE(frame->mnudataperf->isEnabled());
        // A groove check stops before the hourglass; a routine's message
        // comes under it; the pointer ends at the default either way.
        for (Qt::CursorShape c : dlg.cursors)
            EXPECT_EQ(c, r.designed ? Qt::WaitCursor : Qt::ArrowCursor);
        EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
        // The coordinates file exists after the press exactly when the outlet was drawn.
        EXPECT_EQ(std::filesystem::exists(folder / "port_radius_coordinates.txt"), r.outlet_drawn);
        if (r.focus) {
            EXPECT_EQ(ports->focusWidget(), ports->*r.focus);
        }
        // A port that failed keeps its old drawing; a new one may differ in
        // size but is always complete.
        if (!r.inlet_drawn) {
            EXPECT_EQ(view->inlet_portline->count(), inlet_before);
        }
        if (!r.outlet_drawn) {
            EXPECT_EQ(view->outlet_portline->count(), outlet_before);
        }
        // Whatever the row, the view's arrays always match the record's last indices.
        EXPECT_EQ(view->inlet_portline->count(), ctx.port_design.inlet_last);
        EXPECT_EQ(view->outlet_portline->count(), ctx.port_design.outlet_last);
        // Typed boxes keep their text; the fillet box is skipped because the oversized-radius row
        // rewrites it.
        for (const auto& [box, text] : r.boxes)
            if (box != &W::port_radii) {
                EXPECT_EQ((ports->*box)->text().toStdString(), text);
            }
        // Unticks the groove so the next row sets the groove state only through its own groove
        // field.
        ports->metering_groove->setChecked(false);
    }
    // The radius row fell back to the last good radius, 0, and wrote the
    // root radii into the inlet's radius boxes.
    EXPECT_EQ(ports->port_radii->text(), "0");
    EXPECT_EQ(ports->inlet_inner_radius->text(), "20");
    EXPECT_EQ(ports->inlet_outer_radius->text(), "29");
    EXPECT_EQ(ctx.port_design.last_good_fillet_radius, 0);
}

// The commas in the fillet and width boxes are rewritten as points even though the empty groove
// length stops the design.
TEST_F(port_window_test, commas_become_points_also_when_the_groove_check_stops)
{
    calculated();
    type(ports->port_radii, "1,5");
    ports->metering_groove->setChecked(true);
    type(ports->groove_width, "0,4");
    design();
    EXPECT_EQ(texts(), std::vector<std::string>{"Enter a value for the length of the Metering Groove"});
    EXPECT_EQ(ports->port_radii->text(), "1.5");
    EXPECT_EQ(ports->groove_width->text(), "0.4");
    // A count of 1 is an array holding only its single hidden element, i.e. nothing was drawn.
    EXPECT_EQ(view->inlet_portline->count(), 1); // nothing designed
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    // Cleared on this way out too.
    ctx.view_state.view_reset = -1;
    design();
    EXPECT_EQ(ctx.view_state.view_reset, 0);
}

// With a zero radius these inlet inputs still give the radius message, but only once and under a
// single wait cursor.
TEST_F(port_window_test, endless_radius_restart_ends_with_one_message)
{
    calculated(); // e = 3
    type(ports->port_radii, "0");
    type(ports->inlet_start_inner, "60");
    type(ports->inlet_start_outer, "170");
    type(ports->inlet_inner_radius, "15");
    type(ports->inlet_outer_radius, "24");
    design();
    EXPECT_EQ(texts(), std::vector<std::string>{inlet_radius_message});
    EXPECT_EQ(dlg.cursors, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
    // Nothing drawn, the outlet not designed, no file.
    EXPECT_EQ(view->inlet_portline->count(), 1);
    EXPECT_EQ(view->outlet_portline->count(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "port_radius_coordinates.txt"));
    EXPECT_EQ(ctx.view_state.view_reset, 0);
}

// With length units set to inches, box values are stored in the record in millimetres, i.e. times
// 25.4.
TEST_F(port_window_test, inch_inputs_are_converted)
{
    type_n7();
    press(form->dimens2);
    ASSERT_EQ(ctx.app_state.length_units, 2);
    n7_boxes_in_inches(*form);
    press(form->Calc);
    dlg.messages.clear();
    // The rotor set is held in millimetres whatever units the boxes use.
    ASSERT_DOUBLE_EQ(ctx.rotor_design.inner_root_radius, 20);

    type(ports->port_radii, "0.02");
    ports->metering_groove->setChecked(true);
    type(ports->groove_length, "10");
    type(ports->groove_width, "0.1");
    type(ports->groove_depth, "0.05");
    design();
    EXPECT_TRUE(texts().empty()) << (texts().empty() ? "" : texts()[0]);
    // Root radii written back in inches, read back in millimetres.
    EXPECT_EQ(ports->inlet_inner_radius->text(), QString::number(20 / 25.4, 'g', 15));
    EXPECT_NEAR(ctx.port_design.inlet_inner_r, 20, 1e-9);
    EXPECT_DOUBLE_EQ(ctx.port_design.port_fillet_radius, 0.02 * 25.4);
    EXPECT_DOUBLE_EQ(ctx.port_design.metering_groove_width, 0.1 * 25.4);
    EXPECT_DOUBLE_EQ(ctx.port_design.metering_groove_depth, 0.05 * 25.4);
    // The groove uses the same fillet radius as the ports.
    EXPECT_EQ(ctx.port_design.groove_fillet_radius, ctx.port_design.port_fillet_radius);
    EXPECT_EQ(view->metering_groove_portline->count(), ctx.port_design.groove_mouth_last);
}

// Radius 4 is too large only for the outlet; the radius is then set to 0 and the inlet is
// redesigned with it.
TEST_F(port_window_test, outlet_radius_correction_with_a_backward_start_edge_redraws_the_inlet)
{
    calculated(); // e = 3
    const std::pair<QLineEdit* port_window::*, const char*> boxes[] = {
        {&port_window::inlet_start_inner, "50"}, {&port_window::inlet_start_outer, "70"},
        {&port_window::inlet_end_inner, "160"}, {&port_window::inlet_end_outer, "155"},
        {&port_window::outlet_start_inner, "40"}, {&port_window::outlet_start_outer, "60"},
        {&port_window::outlet_end_inner, "160"}, {&port_window::outlet_end_outer, "155"},
        {&port_window::inlet_inner_radius, "15"}, {&port_window::inlet_outer_radius, "24"},
        {&port_window::Outlet_inner_radius, "15"}, {&port_window::Outlet_outer_radius, "24"},
        {&port_window::port_radii, "4"}};
    for (const auto& [box, text] : boxes)
        type(ports->*box, text);
    design();
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "The specified port radius is too large for the Outlet Port\rPlease enter a smaller port radius"});
    // Both the box and the record now hold 0.
    EXPECT_EQ(ports->port_radii->text(), "0");
    EXPECT_EQ(ctx.port_design.port_fillet_radius, 0);
    // The view holds the inlet of the second design, with sharp corners.
    EXPECT_EQ(view->inlet_portline->count(), ctx.port_design.inlet_last);
    // With a zero radius the fillet centre coincides with its tangent point, i.e. the inlet
    // corners are sharp.
    EXPECT_EQ(ctx.port_design.inlet_fillet_si_centre_x, ctx.port_design.inlet_tan_si_arc_x);
    EXPECT_EQ(view->outlet_portline->count(), ctx.port_design.outlet_last);
    EXPECT_EQ(shown(*view->angleline).size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(folder / "port_radius_coordinates.txt"));
}

} // namespace pellucor::test
