#include "core/calculated_design.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "ports/design_ports.h"
#include "ports/port_geometry.h"

#include <gtest/gtest.h>

#include <tuple>

#include "port_fixture.h"

namespace pellucor::test {

namespace {

// The known boxes without fillets and with the groove 8 long, 1 wide and
// 0.5 deep.
port_boxes grooved_boxes()
{
    port_boxes boxes = known_boxes("0");
    boxes.groove_length = "8";
    boxes.groove_width = "1";
    boxes.groove_depth = "0.5";
    return boxes;
}

// The known design, calculated, writing into its own folder.
void calculated_known_design(context& ctx, const char* folder)
{
    fill_known_design(ctx);
    ctx.program_folder = scratch_folder(folder).string();
    take_calculated_design(ctx);
}

} // namespace

TEST(port_inputs, box_number_ignores_blanks_anywhere_and_reads_no_number_as_zero)
{
    struct row {
        const char* text;
        double value;
    } rows[] = {{"", 0},       {"   ", 0},   {"abc", 0},   {" 1 2.5", 12.5}, {"2,5", 2},
                {"-3e1x", -30}, {"\t7\n", 7}, {"0.00", 0},  {"1.5E-2", 0.015}};
    for (const row& r : rows)
        EXPECT_DOUBLE_EQ(text_to_number_skipping_blanks(r.text), r.value) << r.text;
}

TEST(port_inputs, defaults_and_conversions_of_the_input_stage)
{
    design_results_record res;
    res.min_chamber_angle_inner = 30.456;
    res.min_chamber_angle_outer = 12.3456;
    res.max_chamber_angle_inner = 30.456;
    res.max_chamber_angle_outer = 10;
    rotor_design_record rotor;
    rotor.inner_root_radius = 12.7;
    rotor.outer_root_radius = 25.4;

    struct row {
        const char* name;
        int units;
        port_boxes boxes;
    };
    port_boxes blank;
    port_boxes zeros;
    zeros.inlet_start_inner = "0";
    zeros.inlet_start_outer = "   ";
    zeros.inlet_end_inner = "0";
    zeros.inlet_end_outer = "180";
    zeros.inlet_inner_radius = "0";
    zeros.inlet_outer_radius = "x";
    zeros.Outlet_inner_radius = "3";
    zeros.port_radii = "0.1";

    // Blank boxes, millimetres: chamber-angle defaults, root radii. Each
    // angle is the one its written box reads back.
    port_boxes b = blank;
    auto r = read_port_inputs(port_side::inlet, b, 1, res, rotor);
    ASSERT_TRUE(r.values);
    EXPECT_EQ(r.values->si_angle, 30.45);
    EXPECT_EQ(b.inlet_start_inner, "30.45");
    EXPECT_EQ(r.values->so_angle, 12.34);
    EXPECT_EQ(b.inlet_start_outer, "12.34");
    EXPECT_EQ(r.values->ei_angle, 149.55);
    EXPECT_EQ(b.inlet_end_inner, "149.55");
    EXPECT_EQ(r.values->eo_angle, 170);
    EXPECT_EQ(b.inlet_end_outer, "170");
    // Read again from the boxes it wrote, the stage takes the same angles.
    port_boxes again = b;
    const auto r2 = read_port_inputs(port_side::inlet, again, 1, res, rotor);
    ASSERT_TRUE(r2.values);
    for (port_box box : all_port_boxes)
        EXPECT_EQ(box_text(again, box), box_text(b, box));
    EXPECT_EQ(std::tie(r2.values->si_angle, r2.values->so_angle, r2.values->ei_angle, r2.values->eo_angle),
              std::tie(r.values->si_angle, r.values->so_angle, r.values->ei_angle, r.values->eo_angle));
    EXPECT_EQ(r.values->inner_r, 12.7);
    EXPECT_EQ(r.values->outer_r, 25.4);
    EXPECT_EQ(r.values->fillet_radius, 0);
    // The inlet fills the outlet's radius boxes too; the outlet's angle boxes stay.
    EXPECT_EQ(b.Outlet_inner_radius, "12.7");
    EXPECT_EQ(b.Outlet_outer_radius, "25.4");
    EXPECT_EQ(b.outlet_start_inner, "");

    // Inches: radius defaults shown in inches, read back in mm.
    b = blank;
    r = read_port_inputs(port_side::inlet, b, 2, res, rotor);
    ASSERT_TRUE(r.values);
    EXPECT_EQ(b.inlet_inner_radius, "0.5");
    EXPECT_EQ(b.Outlet_outer_radius, "1");
    EXPECT_DOUBLE_EQ(r.values->inner_r, 12.7);
    EXPECT_DOUBLE_EQ(r.values->outer_r, 25.4);

    // A zero angle is 0, not the default; blanks read 0 and stay; a radius
    // box reading 0 gets its default.
    b = zeros;
    r = read_port_inputs(port_side::inlet, b, 2, res, rotor);
    ASSERT_TRUE(r.values);
    EXPECT_EQ(r.values->si_angle, 0);
    EXPECT_EQ(r.values->so_angle, 0);
    EXPECT_EQ(b.inlet_start_outer, "   ");
    EXPECT_EQ(r.values->eo_angle, 180);
    EXPECT_EQ(b.inlet_inner_radius, "0.5");
    EXPECT_EQ(b.inlet_outer_radius, "1");
    EXPECT_EQ(b.Outlet_inner_radius, "3");
    EXPECT_DOUBLE_EQ(r.values->fillet_radius, 2.54);

    // The outlet refills no radius box and reads its own.
    b = blank;
    b.outlet_start_inner = "5";
    b.Outlet_inner_radius = "14";
    b.Outlet_outer_radius = "22";
    r = read_port_inputs(port_side::outlet, b, 1, res, rotor);
    ASSERT_TRUE(r.values);
    EXPECT_EQ(r.values->si_angle, 5);
    EXPECT_EQ(r.values->inner_r, 14);
    EXPECT_EQ(r.values->outer_r, 22);
    EXPECT_EQ(b.inlet_inner_radius, "");
    EXPECT_EQ(b.outlet_end_inner, "149.55");

    // A length beyond the range of a double in inches stops the stage.
    b = blank;
    b.port_radii = "1e308";
    r = read_port_inputs(port_side::inlet, b, 2, res, rotor);
    EXPECT_FALSE(r.values);
    ASSERT_TRUE(r.message);
}

TEST(port_inputs, groove_inputs_convert_the_width_but_not_the_length)
{
    port_boxes b;
    b.groove_width = "0.1";
    b.groove_length = "10";
    b.groove_depth = "0.2";
    auto g = read_groove_inputs(b, 2);
    ASSERT_TRUE(g.values);
    EXPECT_DOUBLE_EQ(g.values->width, 2.54);
    EXPECT_EQ(g.values->length, 10);
    EXPECT_DOUBLE_EQ(groove_depth_value(b, 2), 5.08);
    EXPECT_DOUBLE_EQ(groove_depth_value(b, 1), 0.2);
}

// A box whose text is not a number is refused before any port is drawn, with
// a message that names it; an empty box and blanks keep their old meaning.
TEST(port_inputs, design_ports_refuses_a_box_that_is_not_a_number)
{
    struct row {
        port_box box;
        const char* text;
        bool groove;
        int language;
        const char* message; // nullptr: designed
    } rows[] = {
        {port_box::inlet_start_inner, "abc", false, 1,
         "Enter a number for \"Start Angle Inner Radius\" of the Inlet Port"},
        {port_box::inlet_start_inner, "abc", false, 2,
         "Tragen Sie eine Zahl für \"Innerer Anfangwinkel\" des Einlasshafens ein"},
        {port_box::outlet_end_outer, "155°", false, 1,
         "Enter a number for \"End Angle Outer Radius\" of the Outlet Port"},
        {port_box::inlet_outer_radius, "2x4", false, 2,
         "Tragen Sie eine Zahl für \"Äußer Radius\" des Einlasshafens ein"},
        {port_box::port_radii, "1.2.3", false, 1, "Enter a number for \"Port Fillet Radii\""},
        {port_box::groove_length, "--8", true, 1, "Enter a number for \"Length (°)\" of the Metering Groove"},
        {port_box::groove_depth, "e5", true, 2, "Tragen Sie eine Zahl für \"Tiefe\" der Messenrille ein"},
        {port_box::outlet_start_inner, "5e", false, 1,
         "Enter a number for \"Start Angle Inner Radius\" of the Outlet Port"},
        {port_box::outlet_start_inner, ".", false, 1,
         "Enter a number for \"Start Angle Inner Radius\" of the Outlet Port"},
        // Numbers as the boxes are read: blanks anywhere, a comma as a point,
        // a sign and an exponent.
        {port_box::inlet_start_inner, " 2 0 ", false, 1, nullptr},
        {port_box::inlet_end_inner, "1.6e2", false, 1, nullptr},
        {port_box::inlet_end_outer, "+155,", false, 1, nullptr},
        {port_box::port_radii, ",5", false, 1, nullptr},
        // An empty box takes its default; a box of blanks reads 0.
        {port_box::outlet_start_inner, "", false, 1, nullptr},
        {port_box::Outlet_inner_radius, "   ", false, 1, nullptr},
        // The groove's boxes are not read without the groove.
        {port_box::groove_width, "abc", false, 1, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + (r.groove ? " groove" : ""));
        context ctx;
        fill_known_design(ctx);
        ctx.app_state.ui_language = static_cast<std::int16_t>(r.language);
        ctx.program_folder = scratch_folder("not_a_number").string();
        port_boxes boxes = grooved_boxes();
        box_text(boxes, r.box) = r.text;
        port_session session;
        const design_ports_outcome out = run_port_routines(ctx, boxes, session, r.groove);
        if (r.message) {
            EXPECT_EQ(out.refusal, r.message);
            EXPECT_EQ(out.refused_box, r.box);
            // No routine ran; the box keeps its text.
            EXPECT_FALSE(out.inlet.inlet_drawing || out.outlet.outlet_drawing || out.groove);
            EXPECT_EQ(ctx.port_design.inlet_last, 0);
            EXPECT_EQ(ctx.port_design.outlet_last, 0);
            EXPECT_EQ(box_text(boxes, r.box), commas_to_points(r.text));
        } else {
            EXPECT_FALSE(out.refusal) << *out.refusal;
            EXPECT_FALSE(out.refused_box);
            EXPECT_TRUE(out.inlet.inlet_drawing && out.outlet.outlet_drawing);
        }
    }
}

// The ports belong to the calculated design a completed Design Ports was
// run for: a refusal leaves them (and the designed groove) as they were, a
// run that stops leaves them of no design.
TEST(run_port_routines, the_ports_belong_to_the_design_they_were_designed_for)
{
    context ctx;
    calculated_known_design(ctx, "designed_ports");
    port_boxes boxes = grooved_boxes();
    port_session session;
    ASSERT_FALSE(run_port_routines(ctx, boxes, session, true).refusal);
    const std::shared_ptr<const port_design_record> designed = designed_ports(ctx);
    ASSERT_TRUE(designed);
    EXPECT_TRUE(designed->groove_designed);
    EXPECT_TRUE(*designed == ctx.port_design);
    const port_design_record before = ctx.port_design;

    struct refused {
        const char* what;
        port_box box;
        const char* text;
        const text_pair* design_window; // the design window's answer
    } rows[] = {
        {"a box that is no number", port_box::inlet_start_inner, "abc", nullptr},
        {"a groove box that reads 0", port_box::groove_width, "0", nullptr},
        {"a design box typed since the calculation", port_box::inlet_start_inner, "20",
         &output_texts::design_changed},
    };
    for (const refused& r : rows) {
        SCOPED_TRACE(r.what);
        port_boxes typed = boxes;
        box_text(typed, r.box) = r.text;
        port_session asked;
        asked.design_as_calculated = [&r]() -> std::optional<std::string> {
            if (!r.design_window)
                return std::nullopt;
            return r.design_window->en;
        };
        const design_ports_outcome out = run_port_routines(ctx, typed, asked, true);
        ASSERT_TRUE(out.refusal);
        if (r.design_window) {
            EXPECT_EQ(*out.refusal, r.design_window->en);
        }
        EXPECT_TRUE(ctx.port_design == before);
        EXPECT_EQ(designed_ports(ctx), designed);
    }

    // A corner that cannot be placed stops the run: the ports are of no design.
    port_boxes unplaceable = boxes;
    unplaceable.outlet_end_outer = "400";
    port_session stopping;
    run_port_routines(ctx, unplaceable, stopping, false);
    EXPECT_FALSE(designed_ports(ctx));

    // Designed again, then another calculated design: of no design either.
    run_port_routines(ctx, boxes, session, false);
    ASSERT_TRUE(designed_ports(ctx));
    ctx.rotor_design.eccentricity = 3.3;
    take_calculated_design(ctx);
    EXPECT_FALSE(designed_ports(ctx));
}

// The designed ports hold a groove only when their own Design Ports designed
// it: without the groove box, or with a groove that fails, they hold none of
// an earlier one; with it again, the same groove as before.
TEST(run_port_routines, ports_designed_without_the_groove_hold_none)
{
    context ctx;
    calculated_known_design(ctx, "ports_without_groove");
    port_boxes boxes = grooved_boxes();
    port_session session;
    run_port_routines(ctx, boxes, session, true);
    const std::shared_ptr<const port_design_record> with_groove = designed_ports(ctx);
    ASSERT_TRUE(with_groove && with_groove->groove_designed);
    ASSERT_GT(with_groove->groove_last, 0);

    port_boxes too_long = boxes;
    too_long.groove_length = "170";
    const struct {
        const char* what;
        const port_boxes* boxes;
        bool groove_ticked;
    } rows[] = {{"without the groove box", &boxes, false}, {"with a groove that fails", &too_long, true}};
    const port_design_record none;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        port_boxes b = *r.boxes;
        port_session s;
        run_port_routines(ctx, b, s, r.groove_ticked);
        const std::shared_ptr<const port_design_record> designed = designed_ports(ctx);
        ASSERT_TRUE(designed);
        EXPECT_FALSE(designed->groove_designed);
        EXPECT_EQ(designed->groove_x, none.groove_x);
        EXPECT_EQ(designed->groove_y, none.groove_y);
        EXPECT_EQ(designed->groove_last, 0);
        EXPECT_EQ(designed->groove_mouth_last, 0);
        EXPECT_EQ(designed->groove_mouth_outer_x, 0);
        EXPECT_EQ(designed->groove_inner_r, 0);
        EXPECT_EQ(designed->metering_groove_width, 0);
        EXPECT_EQ(designed->metering_groove_depth, 0);
        // The ports themselves are those of the run.
        EXPECT_EQ(designed->outlet_x, with_groove->outlet_x);
    }

    run_port_routines(ctx, boxes, session, true);
    ASSERT_TRUE(designed_ports(ctx));
    EXPECT_TRUE(*designed_ports(ctx) == *with_groove);
}

// The designed ports name the boxes as Design Ports read them, and a box
// counts as changed only when the number Design Ports would take from it
// now differs: an emptied angle box and a radius box reading 0 take the
// defaults they were designed with.
TEST(run_port_routines, the_ports_name_the_boxes_they_were_designed_from)
{
    context ctx;
    calculated_known_design(ctx, "designed_from");
    port_boxes boxes = grooved_boxes();
    boxes.inlet_start_inner.clear();
    boxes.port_radii = "0,0";
    port_session session;
    ASSERT_FALSE(run_port_routines(ctx, boxes, session, true).refusal);
    const port_boxes_designed_from* from = designed_ports_from(ctx);
    ASSERT_TRUE(from);
    EXPECT_TRUE(from->metering_groove);
    for (port_box b : all_port_boxes)
        EXPECT_EQ(box_text(from->boxes, b), box_text(boxes, b));
    EXPECT_EQ(from->boxes.inlet_start_inner, "20");
    EXPECT_EQ(from->boxes.inlet_inner_radius, "15");

    const struct {
        const char* what;
        port_box box;
        const char* text;
        bool as_designed;
    } rows[] = {
        {"another form", port_box::port_radii, "0.00", true},
        {"blanks inside", port_box::inlet_end_inner, " 1 60", true},
        {"an angle emptied", port_box::inlet_start_inner, "", true},
        {"a radius reading 0", port_box::Outlet_outer_radius, "0", true},
        {"another angle", port_box::inlet_end_inner, "161", false},
        {"a minus zero", port_box::port_radii, "-0", false},
        {"no number where 0 takes the default", port_box::inlet_inner_radius, "abc", false},
        {"a blank angle", port_box::outlet_start_inner, " ", false},
        {"the groove", port_box::groove_depth, "0,6", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        port_boxes typed = boxes;
        box_text(typed, r.box) = r.text;
        EXPECT_EQ(boxes_as_designed(*from, typed, 1, ctx.design_results, ctx.rotor_design), r.as_designed);
    }
    // Without the groove its boxes are not read.
    port_boxes_designed_from without_groove = *from;
    without_groove.metering_groove = false;
    port_boxes typed = boxes;
    typed.groove_depth = "abc";
    EXPECT_TRUE(boxes_as_designed(without_groove, typed, 1, ctx.design_results, ctx.rotor_design));

    // Designed again from the same numbers: the same record. The same
    // ports taken from other numbers: a record of their own, which the
    // ports' outputs take as the same ports.
    const std::shared_ptr<const designed_ports_record> record = ctx.designed_ports;
    port_boxes again = boxes;
    again.port_radii = "0.000";
    run_port_routines(ctx, again, session, true);
    EXPECT_EQ(ctx.designed_ports, record);
    port_boxes_designed_from other = *from;
    other.boxes.port_radii = "-0";
    take_designed_ports(ctx, ctx.designed_ports, other);
    EXPECT_NE(ctx.designed_ports, record);
    EXPECT_TRUE(*designed_ports(ctx) == record->ports);
    EXPECT_EQ(designed_ports_from(ctx)->boxes.port_radii, "-0");
}

} // namespace pellucor::test
