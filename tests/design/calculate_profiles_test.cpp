#include <gtest/gtest.h>

#include "design_fixture.h"

#include "core/calculated_design.h"
#include "core/output_texts.h"

namespace pellucor::test {
namespace {

// The worked design of seven lobes with a fillet of 1 in a view of 6000 twips.
struct worked_run {
    context ctx;
    design_boxes boxes;
    worked_run()
    {
        set_design(ctx, 7, 1);
        ctx.view_state.view_size = 6000;
        boxes = boxes_of(ctx.rotor_design, "22.95");
    }
};

} // namespace

TEST(calculate_profiles, a_completed_run_hands_back_all_there_is_to_show)
{
    worked_run w;
    const profile_outcome out = calculate_profiles(w.ctx, w.boxes, true);
    EXPECT_TRUE(out.completed);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.downstream_reset);
    EXPECT_TRUE(out.checks_passed);
    EXPECT_TRUE(out.show_design_view);
    EXPECT_TRUE(out.redesign_ports);
    EXPECT_FALSE(out.focus);
    EXPECT_EQ(out.boxes.outer_root, "22.95");
    ASSERT_TRUE(out.captions.capacity);
    EXPECT_EQ(*out.captions.capacity, capacity_text(w.ctx.design_results.capacity_display));
    auto& c = w.ctx;
    const char sep = c.app_state.decimal_separator;
    EXPECT_EQ(out.captions.area_ratio, calc_area_ratio(c.rotor_profiles, sep).caption);
    EXPECT_EQ(out.captions.max_chamber, calc_max_chamber(c.rotor_design, c.rotor_profiles, c.design_results, sep).caption);
    EXPECT_EQ(out.captions.min_chamber, calc_min_chamber(c.rotor_design, c.rotor_profiles, c.design_results, sep).caption);
    // 3600 segments and the closing one, the circle, and per lobe two
    // fillets and a lobe arc, then the root arcs.
    EXPECT_EQ(out.drawing.inner.size(), 3601u);
    ASSERT_TRUE(out.drawing.max_diameter);
    EXPECT_FLOAT_EQ(out.drawing.max_diameter->width, 6000 * 0.95f);
    EXPECT_EQ(out.drawing.outer.size(), 28u);

    EXPECT_EQ(w.ctx.design_results.profiles_ready, -1);
    EXPECT_EQ(w.ctx.rotor_design.outer_root_radius, 22.95);
    EXPECT_EQ(w.ctx.view_state.view_centre_x, 3000);
    EXPECT_EQ(w.ctx.view_state.view_zoom, 1);
    EXPECT_EQ(w.ctx.rotor_profiles.trochoid_points.size(), 7202u);
    EXPECT_EQ(w.ctx.cad_state.autocad_trochoid_inch.size(), 7202u);
}

TEST(calculate_profiles, each_way_out_leaves_its_drawing_captions_and_tail)
{
    struct way_out {
        const char* what;
        design_box box;
        const char* text;
        const char* message_start;
        bool checks_passed, inner_drawn, tail;
    };
    const way_out rows[] = {
        {"input check", design_box::radial_clear, "0", "Input the radial clearance", false, false, false},
        {"shaft", design_box::shaftdiameter, "30", "The material thickness between", true, false, false},
        {"undercut", design_box::ecc, "-1", "This design will create an inner rotor", true, false, true},
        {"outer root material", design_box::maxdiameter, "50", "The rotor design to achieve", true, false, false},
        {"fillet size", design_box::fillet, "6", "The Outer Rotor Fillet Radii is too large", true, false, false},
        {"trap", design_box::radouter, "0.5", "The value of Radius Outer Lobes is too small", true, true, true},
    };
    for (const way_out& r : rows) {
        worked_run w;
        box_text(w.boxes, r.box) = r.text;
        if (r.box == design_box::radouter)
            w.boxes.fillet = "0";
        const profile_outcome out = calculate_profiles(w.ctx, w.boxes, true);
        EXPECT_FALSE(out.completed) << r.what;
        ASSERT_FALSE(out.messages.empty()) << r.what;
        EXPECT_EQ(out.messages.back().rfind(r.message_start, 0), 0u) << r.what << ": " << out.messages.back();
        EXPECT_EQ(out.checks_passed, r.checks_passed) << r.what;
        EXPECT_EQ(out.check_messages, r.checks_passed ? 0u : out.messages.size()) << r.what;
        // Once the drawing was cleared the capacity reads 0.0, whether this
        // run had calculated it or not.
        EXPECT_EQ(out.captions.capacity, r.checks_passed ? std::optional<std::string>("0.0") : std::nullopt)
            << r.what;
        // No result of the previous design survives a failed run.
        EXPECT_EQ(out.captions.area_ratio, "") << r.what;
        EXPECT_EQ(out.captions.max_chamber, "") << r.what;
        EXPECT_EQ(out.captions.min_chamber, "") << r.what;
        // A failure that clears the view leaves nothing drawn; the trap keeps
        // the inner rotor and the circle.
        EXPECT_EQ(!out.drawing.inner.empty(), r.inner_drawn) << r.what;
        EXPECT_EQ(out.drawing.max_diameter.has_value(), r.inner_drawn) << r.what;
        EXPECT_TRUE(out.drawing.outer.empty()) << r.what;
        EXPECT_EQ(out.redesign_ports, r.tail) << r.what;
        EXPECT_EQ(w.ctx.view_state.view_zoom == 1, r.tail) << r.what;
        EXPECT_TRUE(out.downstream_reset) << r.what;
        EXPECT_EQ(w.ctx.design_results.profiles_ready, -1) << r.what;
    }
}

TEST(calculate_profiles, messages_keep_their_order_around_the_hourglass)
{
    worked_run w;
    w.ctx.app_state.ui_language = 2;
    w.boxes.thick = "";
    w.boxes.numlobes = "2";
    w.boxes.ecc = "0";
    profile_outcome out = calculate_profiles(w.ctx, w.boxes, false);
    ASSERT_EQ(out.messages.size(), 3u);
    EXPECT_EQ(out.messages[0].rfind("Die Rotoren müssen eine Dicke haben", 0), 0u);
    EXPECT_EQ(out.messages[1], "Die Anzahl von Äußeren Läppchen muss eine Ganzzahl, des Mindestwerts sein = 3");
    EXPECT_EQ(out.messages[2], "Die Exzentrizität kann gleich nicht sein, auf null zu stellen!!");
    EXPECT_EQ(out.check_messages, 3u);
    EXPECT_EQ(out.focus, design_box::ecc);
    EXPECT_EQ(out.boxes.thick, "1");
    EXPECT_EQ(out.boxes.numlobes, "3");

    // The settled root radius comes after the checks passed (English only).
    worked_run v;
    v.boxes.outer_root = "0";
    out = calculate_profiles(v.ctx, v.boxes, false);
    EXPECT_EQ(out.check_messages, 0u);
    EXPECT_EQ(out.messages, std::vector<std::string>{"Minimum value for Outer Rotor Root Radius is 21"});
    EXPECT_EQ(out.boxes.outer_root, "21");
    EXPECT_TRUE(out.completed);
}

TEST(calculate_profiles, a_zoom_all_run_resets_nothing_downstream)
{
    worked_run w;
    w.ctx.view_state.view_reset = -1;
    w.ctx.design_results.profiles_ready = 0;
    profile_outcome out = calculate_profiles(w.ctx, w.boxes, false);
    EXPECT_TRUE(out.completed);
    EXPECT_FALSE(out.downstream_reset);
    EXPECT_TRUE(out.show_design_view);
    EXPECT_EQ(w.ctx.design_results.profiles_ready, 0);
    // The flag comes down only after the caller's port redesign.
    EXPECT_EQ(w.ctx.view_state.view_reset, -1);
    // Stopped by a check, a zoom-all run does not touch the view.
    w.boxes.axial_clear = "";
    out = calculate_profiles(w.ctx, w.boxes, false);
    EXPECT_FALSE(out.show_design_view);
    EXPECT_FALSE(out.checks_passed);
}

// A Zoom All stopped at any check leaves what a typed box leaves: the
// calculated design (the same record), the ports designed for it, and the
// live records as that design had them, never the stopped run's partial
// ones. Pressed as a button, the same stop ends the design and its ports.
TEST(calculate_profiles, a_zoom_all_stopped_at_a_check_leaves_the_calculated_design_standing)
{
    const struct {
        const char* what;
        design_box box;
        const char* text;
    } stops[] = {
        {"empty shaft box", design_box::shaftdiameter, ""},
        {"e 0", design_box::ecc, "0"},
        {"shaft material", design_box::minmaterial, "30"},
        {"undercut", design_box::ecc, "-1"},
        {"outer root material", design_box::maxdiameter, "50"},
        {"fillet size", design_box::fillet, "6"},
        {"trap", design_box::radouter, "0.5"},
    };
    for (const auto& s : stops) {
        for (const bool zoom_all : {true, false}) {
            SCOPED_TRACE(std::string(s.what) + (zoom_all ? ", Zoom All" : ", Calculate Profiles"));
            worked_run w;
            context& c = w.ctx;
            ASSERT_TRUE(calculate_profiles(c, w.boxes, false).completed);
            take_designed_ports(c);
            // As the AutoCAD trochoid builder leaves it in inches.
            c.cad_state.autocad_trochoid_inch.assign(7202, 0.5);
            c.design_results.profiles_ready = 0;
            const std::shared_ptr<const calculated_design_record> held = c.calculated;
            const std::shared_ptr<const port_design_record> ports = designed_ports(c);
            const std::shared_ptr<const designed_ports_record> ports_record = c.designed_ports;
            ASSERT_TRUE(ports);

            design_boxes stopped = held->boxes;
            box_text(stopped, s.box) = s.text;
            if (s.box == design_box::radouter)
                stopped.fillet = "0";
            c.view_state.view_reset = zoom_all ? -1 : 0;
            // Without drawn ports, as after the view window was opened again.
            const profile_outcome out = calculate_profiles(c, stopped, false);
            ASSERT_FALSE(out.completed);
            if (!zoom_all) {
                EXPECT_EQ(calculated_design(c), nullptr);
                EXPECT_EQ(designed_ports(c), nullptr);
                continue;
            }
            EXPECT_EQ(c.calculated, held);
            EXPECT_EQ(designed_ports(c), ports);
            EXPECT_EQ(c.rotor_design, held->design);
            EXPECT_EQ(c.design_results.capacity_cc, held->results.capacity_cc);
            EXPECT_EQ(c.design_results.max_chamber_angle_inner, held->results.max_chamber_angle_inner);
            EXPECT_EQ(c.design_results.min_chamber_angle_outer, held->results.min_chamber_angle_outer);
            EXPECT_EQ(c.design_results.profiles_ready, 0);
            const rotor_profiles_record& p = c.rotor_profiles;
            EXPECT_EQ(p.trochoid_points, held->profiles.trochoid_points);
            EXPECT_EQ(p.plot_points, held->profiles.plot_points);
            EXPECT_EQ(p.inner_x, held->profiles.inner_x);
            EXPECT_EQ(p.outer_profile, held->profiles.outer_profile);
            EXPECT_EQ(p.base_circle_radius, held->profiles.base_circle_radius);
            EXPECT_EQ(p.outer_lobe_tip_radius, held->profiles.outer_lobe_tip_radius);
            EXPECT_EQ(c.cad_state.autocad_trochoid_inch, std::vector<double>(7202, 0.5));

            // The boxes typed back: the same design again, and the same
            // ports designed for it.
            ASSERT_TRUE(calculate_profiles(c, held->boxes, false).completed);
            EXPECT_EQ(c.calculated, held);
            take_designed_ports(c, ports_record);
            EXPECT_EQ(designed_ports(c), ports);
        }
    }
}

TEST(reread_design_inputs, reads_the_eleven_boxes_and_keeps_what_the_calculation_checked)
{
    worked_run w;
    ASSERT_TRUE(calculate_profiles(w.ctx, w.boxes, false).completed);
    design_boxes typed = w.boxes;
    typed.ecc = "2,5";
    typed.thick = "12";
    typed.fillet = "0";
    typed.radial_clear = "0.5";
    typed.outer_root = "30";
    reread_design_inputs(w.ctx, typed);
    const rotor_design_record& d = w.ctx.rotor_design;
    EXPECT_EQ(d.eccentricity, 2.5);
    EXPECT_EQ(d.rotor_thickness, 12);
    EXPECT_DOUBLE_EQ(w.ctx.rotor_profiles.outer_lobe_tip_radius, 17.5);
    EXPECT_EQ(d.outer_fillet_radius, 1);
    EXPECT_EQ(d.radial_clearance, 0.05);
    EXPECT_EQ(d.outer_root_radius, 22.95);

    // In inches every length is converted, the clearance halved in millimetres.
    typed.inches = true;
    typed.numlobes = "6.5";
    typed.ecc = "0.1";
    typed.clearn = "0.004";
    typed.shaftdiameter = "0.5";
    typed.coarseness = "2";
    reread_design_inputs(w.ctx, typed);
    EXPECT_EQ(d.num_lobes, 6);
    EXPECT_DOUBLE_EQ(d.eccentricity, 2.54);
    EXPECT_DOUBLE_EQ(d.half_tip_clearance, 0.004 * 12.7);
    EXPECT_DOUBLE_EQ(d.shaft_diameter, 12.7);
    EXPECT_DOUBLE_EQ(d.max_outer_diameter, 60 * 25.4);
    EXPECT_EQ(d.draw_resolution, 2);
    EXPECT_EQ(d.outer_fillet_radius, 1);
    EXPECT_EQ(d.radial_clearance, 0.05);
}

} // namespace pellucor::test

namespace pellucor::test {

TEST(calculate_profiles, a_value_too_large_to_calculate_is_refused_naming_its_box)
{
    struct too_large {
        design_box box;
        const char* text;
        int lang;
        const char* message;
    };
    const too_large rows[] = {
        {design_box::thick, "1e308", 1, "The value of Rotor Thickness is too large, enter a smaller value"},
        {design_box::thick, "1e308", 2, "Der Wert von Rotordicke ist zu groß, tragen Sie einen kleineren Wert ein"},
        {design_box::maxdiameter, "10001", 1,
         "The value of Maximum Outer Rotor Diameter is too large, enter a smaller value"},
        {design_box::radouter, "1e300", 2,
         "Der Wert von Rad. Äußere Läppchen ist zu groß, tragen Sie einen kleineren Wert ein"},
        {design_box::ecc, "-1e308", 1, "The value of Eccentricity is too large, enter a smaller value"},
        {design_box::outer_root, "1e309", 1, "The value of Outer Rotor Root Radius is too large, enter a smaller value"},
    };
    for (const too_large& r : rows) {
        context ctx;
        set_design(ctx, 7, 1);
        ctx.view_state.view_size = 6000;
        ctx.app_state.ui_language = static_cast<std::int16_t>(r.lang);
        design_boxes boxes = boxes_of(ctx.rotor_design, "22.95");
        box_text(boxes, r.box) = r.text;
        const profile_outcome out = calculate_profiles(ctx, boxes, true);
        EXPECT_EQ(out.messages, std::vector<std::string>{r.message}) << r.text;
        EXPECT_EQ(out.check_messages, 1u) << r.text;
        EXPECT_EQ(out.focus, r.box) << r.text;
        EXPECT_FALSE(out.checks_passed) << r.text;
        EXPECT_FALSE(out.completed) << r.text;
    }

    // The largest size taken still calculates to its end; in inches the
    // bound is the same length.
    context ctx;
    set_design(ctx, 7, 1);
    ctx.view_state.view_size = 6000;
    design_boxes boxes = boxes_of(ctx.rotor_design, "22.95");
    boxes.thick = "1e4";
    const profile_outcome out = calculate_profiles(ctx, boxes, true);
    EXPECT_TRUE(out.checks_passed);
    EXPECT_TRUE(out.completed) << (out.messages.empty() ? "" : out.messages.back());
    boxes.thick = "394";
    boxes.inches = true;
    EXPECT_EQ(calculate_profiles(ctx, boxes, true).messages.front(),
              "The value of Rotor Thickness is too large, enter a smaller value");
}

} // namespace pellucor::test

namespace pellucor::test {

// A re-read compares the boxes it takes and the unit; one that takes no box
// (a builder working from the records alone) is not refused for the unit.
TEST(calculate_profiles, a_reread_of_no_box_is_not_refused_for_the_unit)
{
    worked_run w;
    ASSERT_TRUE(calculate_profiles(w.ctx, w.boxes, false).completed);
    const calculated_design_record& c = *calculated_design(w.ctx);
    const design_box thickness[] = {design_box::thick};
    const context english;
    EXPECT_EQ(reread_refusal(english, &c, c.boxes, false, reread_list{thickness}), std::nullopt);
    EXPECT_EQ(reread_refusal(english, &c, c.boxes, true, reread_list{thickness}), output_texts::unit_changed.en);
    EXPECT_EQ(reread_refusal(english, &c, c.boxes, true, reread_list{}), std::nullopt);
    EXPECT_EQ(reread_refusal(english, nullptr, c.boxes, false, reread_list{}),
              output_texts::profiles_not_calculated.en);
}

// A box counts as typed only when the number its re-read takes from it is
// not the one the calculation took: each way of reading against the texts a
// calculation left (e 3.5, lobes 7, the outer root 30.5).
TEST(calculate_profiles, a_reread_compares_the_numbers_it_takes)
{
    calculated_design_record c;
    c.boxes.ecc = "3.5";
    c.boxes.numlobes = "7";
    c.boxes.outer_root = "30.5";
    const design_box ecc[] = {design_box::ecc}, lobes[] = {design_box::numlobes},
                     root[] = {design_box::outer_root};
    const reread_list commas{ecc}, skipped{ecc, box_reading::blanks_skipped},
        regional_comma{ecc, box_reading::regional, 32, ','}, regional_point{ecc, box_reading::regional, 32, '.'},
        lobes32{lobes}, lobes16{lobes, box_reading::blanks_skipped, 16},
        regional_root{root, box_reading::regional, 32, ','};
    const struct {
        const char* name;
        const reread_list& read;
        std::string typed;
        bool same;
    } rows[] = {
        {"comma", commas, "3,5", true},          {"two decimals", commas, "3.50", true},
        {"leading blank", commas, " 3.5", true}, {"trailing blank", commas, "3.5 ", true},
        {"sign", commas, "+3.5", true},          {"exponent", commas, "35e-1", true},
        {"another number", commas, "3.3", false}, {"the sign turned", commas, "-3.5", false},
        {"a blank inside, read to it", commas, "3 .5", false},
        {"a blank inside, skipped", skipped, "3 .5", true},
        // Under a regional comma a point is a decimal point too: the
        // calculated "3.5" is 3.5 there, as the comma typed since.
        {"regional comma", regional_comma, "3,5", true},
        {"regional comma, the point as the calculation left it", regional_comma, "3.5", true},
        {"regional comma, the point no grouping", regional_comma, "35", false},
        {"regional point", regional_point, "3.5", true},
        // The calculation takes 3.5 from it: the re-read tells its own failure.
        {"no regional number", regional_point, "3.5x", true},
        {"lobes as a decimal", lobes32, "7.0", true},
        {"lobes rounded to the same", lobes32, "7.4", true},
        {"lobes 1", lobes32, "1", false},        {"lobes 3", lobes32, "3", false},
        {"lobes 2000000000", lobes32, "2000000000", false},
        {"lobes beyond 32 bits", lobes32, "1e308", false},
        {"lobes 2000000000 in 16 bits", lobes16, "2000000000", false},
        {"lobes in 16 bits", lobes16, " 7", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        design_boxes now = c.boxes;
        box_text(now, r.read.boxes.front()) = r.typed;
        EXPECT_EQ(boxes_as_calculated(c, now, false, r.read), r.same);
        const context english;
        EXPECT_EQ(reread_refusal(english, &c, now, false, r.read),
                  r.same ? std::nullopt : std::optional<std::string>(output_texts::design_changed.en));
        // The unit alone switched has its own message; a number changed too, the design's.
        EXPECT_EQ(reread_refusal(english, &c, now, true, r.read),
                  r.same ? output_texts::unit_changed.en : output_texts::design_changed.en);
    }
    // The older AutoCAD tool path reads the outer root by its leading number:
    // a comma ends it.
    design_boxes now = c.boxes;
    now.outer_root = " " + c.boxes.outer_root + " ";
    EXPECT_TRUE(boxes_as_calculated(c, now, false, regional_root));
    now.outer_root = "30,5";
    EXPECT_FALSE(boxes_as_calculated(c, now, false, regional_root));
    EXPECT_TRUE(boxes_as_calculated(c, now, false, reread_list{root}));
}

} // namespace pellucor::test

namespace pellucor::test {

// A re-read that would take another number from a box than the calculation
// took names the box and what is wrong in it: two numbers, or a comma the two
// read apart; typed since as one other number, the box is a changed design;
// a text the re-read fails on is left to it. The number the calculation took
// is the baseline, whatever text it took it from.
TEST(calculate_profiles, a_box_a_reread_takes_apart_from_the_calculation_is_named)
{
    const context english;
    const design_box thick[] = {design_box::thick}, ecc[] = {design_box::ecc}, root[] = {design_box::outer_root},
                     lobes[] = {design_box::numlobes};
    const reread_list skipped{thick, box_reading::blanks_skipped, 16}, commas{thick},
        skipped_ecc{ecc, box_reading::blanks_skipped, 16}, regional_comma{ecc, box_reading::regional, 32, ','},
        regional_point{ecc, box_reading::regional, 32, '.'}, regional_root{root, box_reading::regional, 32, '.'},
        regional_lobes{lobes, box_reading::regional, 32, ','},
        regional_point_lobes{lobes, box_reading::regional, 32, '.'}, lobes_commas{lobes},
        skipped_lobes{lobes, box_reading::blanks_skipped, 16};
    const auto two_numbers = [](const char* caption) {
        return "The box " + std::string(caption) +
               " holds more than one number. Type the first one alone.";
    };
    // Written with a point, the number is the one calculated: the point alone
    // is enough.
    const auto comma_point = [](const char* caption) {
        return "The box " + std::string(caption) +
               " holds a number whose comma is read in two ways. Type the number with a point in place of the "
               "comma.";
    };
    const auto comma = [](const char* caption) {
        return "The box " + std::string(caption) +
               " holds a number whose comma is read in two ways. Type the number with a point in place of the "
               "comma and press Calculate Profiles.";
    };
    const std::string thickness = two_numbers("Rotor Thickness");
    const std::string changed = output_texts::design_changed.en, unit = output_texts::unit_changed.en;
    const struct {
        const char* name;
        const reread_list& read;
        std::string calculated, typed;
        bool inches;
        std::string message; // empty: the re-read works from the calculation
    } rows[] = {
        {"calculated with a blank inside", skipped, "1 0", "1 0", false, thickness},
        {"the unit switched too", skipped, "1 0", "1 0", true, thickness},
        {"retyped as the number the re-read took", skipped, "1 0", "10", false, changed},
        // The calculation took 1 from "1 0": typed back, it is that number.
        {"retyped as the number calculated", skipped, "1 0", "1", false, ""},
        {"retyped with a decimal", skipped, "1 0", "1.0", false, ""},
        {"retyped with a zero before", skipped, "1 0", "01", false, ""},
        {"retyped as calculated, the unit switched", skipped, "1 0", "1", true, unit},
        {"a blank typed since, read as calculated", skipped, "10", "1 0", false, ""},
        {"one number, the unit switched", skipped, "10", "10", true, unit},
        {"read to the blank as calculated", commas, "1 0", "1 0", false, ""},
        {"a comma read as the calculation reads it", skipped, "1,5", "1,5", false, ""},
        {"the eccentricity", skipped_ecc, "3 .5", "3 .5", false, two_numbers("Eccentricity")},
        // Under a regional comma a point is the decimal point the calculation
        // leaves; under a regional point a comma groups.
        {"a point as the calculation leaves it", regional_comma, "3.5", "3.5", false, ""},
        {"a regional comma", regional_comma, "3.5", "3,5", false, ""},
        {"a regional point", regional_point, "3.5", "3.5", false, ""},
        {"a comma grouping under a regional point", regional_point, "0.5", "0,5", false,
         comma_point("Eccentricity")},
        {"no regional number", regional_comma, "3 .5", "3 .5", false, ""},
        {"the outer root, blanks skipped", regional_root, "30 .5", "30 .5", false,
         two_numbers("Outer Rotor Root Radius")},
        {"the outer root to its comma", regional_root, "30.5", "30,5", false,
         comma_point("Outer Rotor Root Radius")},
        {"the lobes with a point", regional_lobes, "7.0", "7.0", false, ""},
        {"the lobes, a comma grouping", regional_point_lobes, "7", "7,5", false, comma("No. Outer Lobes")},
        // The calculation reads the lobes to the comma (7), a re-read that
        // reads commas as points 7.5 and rounds it to 8.
        {"the lobes, a comma as a point", lobes_commas, "7", "7,5", false, comma("No. Outer Lobes")},
        {"the lobes, a comma as a point, blanks skipped", skipped_lobes, "7", "7,5", false, comma("No. Outer Lobes")},
        {"the lobes, a comma rounded alike", lobes_commas, "7", "7,0", false, ""},
        {"the lobes, a blank inside", skipped_lobes, "7", "7 .5", false, two_numbers("No. Outer Lobes")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        calculated_design_record c;
        box_text(c.boxes, r.read.boxes.front()) = r.calculated;
        design_boxes now = c.boxes;
        box_text(now, r.read.boxes.front()) = r.typed;
        EXPECT_EQ(reread_refusal(english, &c, now, r.inches, r.read).value_or(""), r.message);
        EXPECT_EQ(boxes_as_calculated(c, now, r.inches, r.read), r.message.empty());
    }
    calculated_design_record c;
    c.boxes.thick = "1 0";
    context german;
    german.app_state.ui_language = 2;
    EXPECT_EQ(reread_refusal(german, &c, c.boxes, false, skipped),
              "Das Feld Rotordicke enthält mehr als eine Zahl. Geben Sie die erste allein ein.");
    EXPECT_EQ(reread_refusal(english, &c, c.boxes, false, reread_list{}), std::nullopt);
    calculated_design_record seven;
    seven.boxes.numlobes = "7";
    design_boxes seven_comma = seven.boxes;
    seven_comma.numlobes = "7,5";
    EXPECT_EQ(reread_refusal(german, &seven, seven_comma, false, lobes_commas),
              "Das Feld Äußere Läppchen enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die "
              "Zahl mit einem Punkt statt des Kommas ein und drücken Sie Kalkulieren Sie Profile.");
    // In assist mode, where Calculate Profiles is greyed, the way to it.
    german.app_state.assist_mode = true;
    EXPECT_EQ(reread_refusal(german, &c, c.boxes, false, skipped),
              "Das Feld Rotordicke enthält mehr als eine Zahl. Geben Sie die erste allein ein.");
    EXPECT_EQ(reread_refusal(german, &seven, seven_comma, false, lobes_commas),
              "Das Feld Äußere Läppchen enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die "
              "Zahl mit einem Punkt statt des Kommas ein. Klicken Sie auf Assist ON, um den Assistenten "
              "auszuschalten, und drücken Sie dann Kalkulieren Sie Profile.");
    context assisted;
    assisted.app_state.assist_mode = true;
    EXPECT_EQ(reread_refusal(assisted, &seven, seven_comma, false, lobes_commas),
              "The box No. Outer Lobes holds a number whose comma is read in two ways. Type the number with a point "
              "in place of the comma. Click Assist ON to switch the assist off, then press Calculate Profiles.");
    c.boxes.thick = "10";
    design_boxes now = c.boxes;
    now.thick = "12";
    EXPECT_EQ(reread_refusal(german, &c, now, false, skipped), output_texts::design_changed_in_assist.de);
}

// The outer rotor's re-read takes the shaft, the maximum diameter and the
// axial clearance only in inches: typed in millimetres they are no edit.
TEST(calculate_profiles, the_outer_rotor_rereads_three_boxes_only_in_inches)
{
    for (bool inches : {false, true}) {
        SCOPED_TRACE(inches ? "inches" : "millimetres");
        calculated_design_record c;
        c.boxes.inches = inches;
        for (design_box b : {design_box::shaftdiameter, design_box::maxdiameter, design_box::axial_clear}) {
            SCOPED_TRACE(box_name(b));
            design_boxes now = c.boxes;
            box_text(now, b) = "12";
            const context english;
            EXPECT_EQ(reread_refusal(english, &c, now, inches, reread_form::outer_rotor),
                      inches ? std::optional<std::string>(output_texts::design_changed.en) : std::nullopt);
            // Design Ports reads them in either unit.
            EXPECT_EQ(reread_refusal(english, &c, now, inches, reread_form::design_ports),
                      output_texts::design_changed.en);
        }
    }
}

} // namespace pellucor::test

namespace pellucor::test {

// A calculation again on boxes that give the same numbers ("2.00" for the
// "2" calculated) takes the same design again: its record and serial stay,
// and its boxes become the texts now typed. Another number is a new design.
TEST(calculate_profiles, the_same_numbers_typed_another_way_are_the_same_design)
{
    worked_run w;
    w.boxes.ecc = "2";
    ASSERT_TRUE(calculate_profiles(w.ctx, w.boxes, false).completed);
    const std::uint64_t serial = calculated_design(w.ctx)->serial;
    const std::shared_ptr<const calculated_design_record> held = w.ctx.calculated;
    const struct {
        design_box box;
        const char* typed;
        bool same;
    } rows[] = {
        {design_box::ecc, "2.00", true},        {design_box::ecc, " 2", true},
        {design_box::ecc, "+2", true},          {design_box::ecc, "2,0", true},
        {design_box::thick, "10.0", true},      {design_box::numlobes, "7.0", true},
        {design_box::coarseness, "1.0", true},  {design_box::ecc, "2.2", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(box_name(r.box)) + " " + r.typed);
        design_boxes typed = held->boxes;
        const std::string before = box_text(typed, r.box);
        box_text(typed, r.box) = r.typed;
        const profile_outcome out = calculate_profiles(w.ctx, typed, false);
        ASSERT_TRUE(out.completed);
        const calculated_design_record* now = calculated_design(w.ctx);
        EXPECT_EQ(now->serial == serial, r.same);
        if (r.same) {
            // A record held beside the window keeps its own boxes.
            EXPECT_NE(now, held.get());
            EXPECT_EQ(box_text(now->boxes, r.box), box_text(out.boxes, r.box));
            EXPECT_EQ(box_text(held->boxes, r.box), before);
        }
        // Back to the calculated texts: the same design again.
        ASSERT_TRUE(calculate_profiles(w.ctx, held->boxes, false).completed);
        if (r.same) {
            ASSERT_EQ(calculated_design(w.ctx)->serial, serial);
        }
    }
}

// The hidden drawing resolution is read one way by the calculation and by
// Design Ports' re-read: "3,5" is 3 in both (no tidy step makes its comma a
// point).
TEST(calculate_profiles, the_drawing_resolution_reads_alike_in_the_calculation_and_design_ports)
{
    worked_run w;
    w.boxes.coarseness = "3,5";
    ASSERT_TRUE(calculate_profiles(w.ctx, w.boxes, false).completed);
    EXPECT_EQ(w.ctx.rotor_design.draw_resolution, 3);
    reread_design_inputs(w.ctx, calculated_design(w.ctx)->boxes);
    EXPECT_EQ(w.ctx.rotor_design.draw_resolution, 3);
    const reread_list read = boxes_read_by(reread_form::design_ports, false);
    EXPECT_EQ(reread_number(read, design_box::coarseness, "3,5"), 3);
    EXPECT_EQ(reread_number(read, design_box::coarseness, "3.5"), 4);
}

} // namespace pellucor::test

namespace pellucor::test {

// Without ports, the words name Design ports while it can be pressed (a
// Calculate Profiles enabled it) and Calculate Profiles while it is greyed,
// in assist mode with the way to it.
TEST(ports_refusal, names_a_button_that_can_be_pressed)
{
    const struct {
        std::int16_t profiles_ready;
        bool assist;
        const text_pair* said;
    } rows[] = {
        {-1, false, &output_texts::ports_not_designed},
        {-1, true, &output_texts::ports_not_designed},
        {0, false, &output_texts::ports_not_designed_profiles_first},
        {0, true, &output_texts::ports_not_designed_profiles_first_in_assist},
    };
    for (const auto& r : rows) {
        context ctx;
        ctx.design_results.profiles_ready = r.profiles_ready;
        ctx.app_state.assist_mode = r.assist;
        EXPECT_EQ(&ports_refusal(ctx), r.said) << r.profiles_ready << " " << r.assist;
    }
}

} // namespace pellucor::test
