/*
 * Tests the inlet and outlet routines one at a time and in order. A fillet radius too large for a
 * port falls back to the last good radius, or to sharp corners, with one message per attempt. A
 * check that can never be met ends Design Ports. An outlet correction can redesign the inlet. The
 * co-ordinates file is written even after an inlet failure. The re-read callback runs once per
 * pass, messages follow the interface language, and a failure to write the file reports its
 * reason.
 */
#include "ports/design_ports.h"
#include "ports/port_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/checked.h"
#include "port_fixture.h"

namespace pellucor::test {

namespace {

// Each message has two parts joined by a carriage return; the routines report these strings
// exactly.
const std::string inlet_radius_message =
    "The specified port radius is too large for the Inlet Port\rPlease enter a smaller port radius";
const std::string outlet_radius_message =
    "The specified port radius is too large for the Outlet Port\rPlease enter a smaller port radius";

struct run {
    port_outcome inlet, outlet;
};

// Same order as a full run: the inlet first, then the outlet only when the inlet has not set
// session.ended.
run design_both(context& ctx, port_boxes& boxes, port_session& session)
{
    run r;
    r.inlet = design_inlet_port(ctx, boxes, session);
    if (!session.ended)
        r.outlet = design_outlet_port(ctx, boxes, session);
    return r;
}

} // namespace

TEST(port_routines, too_large_radius_falls_back_to_the_last_good_one)
{
    struct row {
        const char* name;
        int units;
        double last_good;
        const char* fillet;
        const char* radii_box;     // port_radii after the design
        double fillet_used;        // mm
        std::size_t messages;
    };
    // The inches row shows a box shown with its last three decimals cut off: the last good 2 mm is
    // 2 / 25.4 = 0.07874 in, shown as "0.078", and the fillet used is read back from that text,
    // 0.078 * 25.4 mm. The radius defaults of 15 and 24 mm are cut the same way, to "0.59" and
    // "0.944".
    const row rows[] = {
        {"first design in a run goes to sharp corners", 1, 0, "5", "0", 0, 1},
        {"last good radius taken", 1, 2, "5", "2", 2, 1},
        {"last good radius crosses too", 1, 4, "5", "0", 0, 2},
        {"inches, three decimals", 2, 2, "0.2", "0.078", 0.078 * 25.4, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        context ctx;
        fill_known_design(ctx);
        ctx.app_state.length_units = r.units;
        ctx.port_design.last_good_fillet_radius = r.last_good;
        ctx.program_folder = scratch_folder("fallback").string();
        port_boxes boxes = known_boxes(r.fillet);
        port_session session;
        port_outcome in = design_inlet_port(ctx, boxes, session);
        // One message for each radius tried that was too large. The third row tries 5 and then the
        // last good 4 before going to 0, so it gets two.
        ASSERT_EQ(in.messages.size(), r.messages);
        for (const std::string& m : in.messages)
            EXPECT_EQ(m, inlet_radius_message);
        EXPECT_TRUE(in.inlet_completed);
        EXPECT_FALSE(in.default_pointer);
        EXPECT_EQ(boxes.port_radii, r.radii_box);
        EXPECT_EQ(boxes.inlet_inner_radius, r.units == 2 ? "0.59" : "15");
        EXPECT_EQ(boxes.inlet_outer_radius, r.units == 2 ? "0.944" : "24");
        EXPECT_DOUBLE_EQ(ctx.port_design.port_fillet_radius, r.fillet_used);
    }
}

TEST(port_routines, radius_check_that_cannot_be_satisfied_ends_design_ports_once)
{
    struct row {
        const char* name;
        int units;
        double last_good;
        const char* fillet;
        std::size_t messages;
    };
    const row rows[] = {
        // Start edge leaning back over the inner corner: the start fillets
        // cross even as sharp corners.
        {"sharp corners already", 1, 0, "0", 1},
        // 4 mm in the box reads 3.9878 mm, never the last good 4 mm, which
        // crosses as well.
        {"inches never reach the last good radius", 2, 4, "0.2", 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        context ctx;
        fill_known_design(ctx);
        ctx.app_state.length_units = r.units;
        ctx.port_design.last_good_fillet_radius = r.last_good;
        ctx.program_folder = scratch_folder("endless").string();
        port_boxes boxes = known_boxes(r.fillet);
        // Only in millimetres are the start angles moved so that the start edge leans back and
        // even sharp corners cross.
        if (r.units == 1) {
            boxes.inlet_start_inner = "60";
            boxes.inlet_start_outer = "170";
        }
        port_session session;
        run res = design_both(ctx, boxes, session);
        EXPECT_TRUE(session.ended);
        ASSERT_EQ(res.inlet.messages.size(), r.messages);
        for (const std::string& m : res.inlet.messages)
            EXPECT_EQ(m, inlet_radius_message);
        // When Design Ports ends, the inlet has no drawing, keeps no outline, and the outlet is
        // never designed.
        EXPECT_TRUE(res.inlet.default_pointer);
        EXPECT_FALSE(res.inlet.inlet_drawing);
        EXPECT_FALSE(res.inlet.inlet_completed);
        EXPECT_FALSE(res.outlet.outlet_completed);
        EXPECT_EQ(ctx.port_design.inlet_last, 0);
    }
}

TEST(port_routines, outlet_correction_by_start_edge_direction)
{
    // Start edge angle >= 0: only the outlet is corrected, the inlet keeps
    // the design it had with the larger radius.
    {
        context ctx;
        fill_known_design(ctx);
        ctx.program_folder = scratch_folder("outlet_pos").string();
        port_boxes boxes = known_boxes("3.5");
        boxes.inlet_start_inner = "40";
        boxes.inlet_start_outer = "60";
        port_session session;
        run res = design_both(ctx, boxes, session);
        ASSERT_TRUE(res.inlet.inlet_completed);
        EXPECT_TRUE(res.inlet.messages.empty());
        ASSERT_EQ(res.outlet.messages.size(), 1u);
        EXPECT_EQ(res.outlet.messages[0], outlet_radius_message);
        EXPECT_TRUE(res.outlet.outlet_completed);
        EXPECT_FALSE(res.outlet.inlet_drawing);
        EXPECT_EQ(boxes.port_radii, "0");
        EXPECT_EQ(boxes.Outlet_inner_radius, "15");
        EXPECT_EQ(ctx.port_design.port_fillet_radius, 0);
        // The inlet kept its 3.5 fillet: the distance from the start-inner fillet centre to its
        // tangency point on the arc is still above 3.
        EXPECT_GT(dist({ctx.port_design.inlet_fillet_si_centre_x, ctx.port_design.inlet_fillet_si_centre_y},
                       {ctx.port_design.inlet_tan_si_arc_x, ctx.port_design.inlet_tan_si_arc_y}),
                  3);
        // After the correction to sharp corners, the last good radius is recorded as 0.
        EXPECT_EQ(ctx.port_design.last_good_fillet_radius, 0);
    }
    // Negative start edge angle: the inlet is designed again with the
    // corrected radius before the outlet starts again.
    {
        context ctx;
        fill_known_design(ctx);
        ctx.program_folder = scratch_folder("outlet_neg").string();
        port_boxes boxes = known_boxes("4");
        boxes.inlet_start_inner = "50";
        boxes.inlet_start_outer = "70";
        boxes.outlet_start_inner = "40";
        boxes.outlet_start_outer = "60";
        port_session session;
        run res = design_both(ctx, boxes, session);
        ASSERT_TRUE(res.inlet.inlet_completed);
        ASSERT_EQ(res.outlet.messages.size(), 1u);
        EXPECT_EQ(res.outlet.messages[0], outlet_radius_message);
        EXPECT_TRUE(res.outlet.outlet_completed);
        // With a negative start edge angle, the outlet's outcome reports the redesigned inlet: its
        // completion, its drawing, the clearing of groove lines, and the co-ordinates file being
        // written.
        EXPECT_TRUE(res.outlet.inlet_completed);
        EXPECT_TRUE(res.outlet.inlet_drawing);
        EXPECT_TRUE(res.outlet.clear_groove_lines);
        EXPECT_EQ(ctx.port_design.port_fillet_radius, 0);
        // With a radius of 0, the redesigned inlet's fillet centre falls on its tangency point.
        EXPECT_EQ(ctx.port_design.inlet_fillet_si_centre_x, ctx.port_design.inlet_tan_si_arc_x);
        EXPECT_TRUE(res.outlet.coordinates_written);
    }
}

TEST(port_routines, inlet_failure_then_outlet_success_still_writes_the_file)
{
    context ctx;
    fill_known_design(ctx);
    ctx.program_folder = scratch_folder("inlet_fail").string();
    port_boxes boxes = known_boxes("1");
    boxes.inlet_start_inner = "-5";
    boxes.inlet_start_outer = "-4";
    port_session session;
    run res = design_both(ctx, boxes, session);
    EXPECT_FALSE(res.inlet.inlet_completed);
    // The failed inlet points focus at its start-inner angle box and empties that box.
    EXPECT_EQ(res.inlet.focus, port_box::inlet_start_inner);
    EXPECT_EQ(boxes.inlet_start_inner, "");
    EXPECT_FALSE(res.inlet.clear_groove_lines);
    EXPECT_TRUE(res.outlet.outlet_completed);
    EXPECT_TRUE(res.outlet.coordinates_written);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ctx.program_folder) / "port_radius_coordinates.txt"));
    // The failed inlet kept its previous outline (none).
    EXPECT_EQ(ctx.port_design.inlet_last, 0);
    // The last good radius is the 1 the outlet was designed with; the failed inlet left it
    // unchanged.
    EXPECT_EQ(ctx.port_design.last_good_fillet_radius, 1);
}

TEST(port_routines, re_read_runs_every_pass_and_its_eccentricity_is_used)
{
    context ctx;
    fill_known_design(ctx);
    ctx.program_folder = scratch_folder("reread").string();
    port_boxes boxes = known_boxes("0");
    int reads = 0;
    port_session session;
    // The callback replaces the eccentricity, so each pass must use 2.5 rather than the known
    // design's value.
    session.reread_design_inputs = [&] {
        ++reads;
        ctx.rotor_design.eccentricity = 2.5;
    };
    run res = design_both(ctx, boxes, session);
    ASSERT_TRUE(res.inlet.inlet_completed && res.outlet.outlet_completed);
    EXPECT_EQ(reads, 2);
    // The start-outer corner lies on the 24 mm outer radius at 25 degrees about the outer rotor
    // centre at (-2.5, 0).
    EXPECT_NEAR(ctx.port_design.inlet_corner_so_x, 24 * std::cos(25 * 3.1415927 / 180) - 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_ecc_offset, 2.5 * 47.5);
}

TEST(port_routines, messages_follow_the_language)
{
    context ctx;
    fill_known_design(ctx);
    ctx.app_state.ui_language = 2;
    ctx.program_folder = scratch_folder("german").string();
    port_boxes boxes = known_boxes("5");
    port_session session;
    port_outcome in = design_inlet_port(ctx, boxes, session);
    ASSERT_EQ(in.messages.size(), 1u);
    EXPECT_EQ(in.messages[0], "Der angegebene Hafenradius ist zu groß für den Einlasshafen.\r"
                              "Bitte tragen Sie einen kleineren Hafenradius ein");
}

TEST(port_routines, a_refused_re_read_ends_the_routine_with_a_message)
{
    context ctx;
    fill_known_design(ctx);
    ctx.program_folder = scratch_folder("refused").string();
    port_boxes boxes = known_boxes("1");
    port_session session;
    // A calc_error thrown by the re-read ends the routine with a general message instead of
    // letting the error propagate.
    session.reread_design_inputs = [] { throw calc_error(calc_fault::division_by_zero, "Division by zero"); };
    run res = design_both(ctx, boxes, session);
    EXPECT_FALSE(res.inlet.inlet_completed);
    EXPECT_FALSE(res.outlet.outlet_completed);
    ASSERT_EQ(res.inlet.messages.size(), 1u);
    EXPECT_EQ(res.inlet.messages[0],
              "The port cannot be designed with these values, please enter different values");
    EXPECT_TRUE(res.inlet.default_pointer);
    EXPECT_FALSE(res.outlet.coordinates_written);
}

} // namespace pellucor::test

namespace pellucor::test {

// The co-ordinates file that cannot be written says where and why.
TEST(port_routines, an_unwritten_coordinates_file_keeps_its_reason)
{
    // Checks the reason in both interface languages, 1 and 2.
    for (int language : {1, 2}) {
        context ctx;
        fill_known_design(ctx);
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        const std::filesystem::path program = scratch_folder("coordinates_reason");
        // A directory made at the file's path makes the write fail with EISDIR, while the design
        // itself still completes.
        std::filesystem::create_directories(program / "port_radius_coordinates.txt");
        ctx.program_folder = program.string();
        port_boxes boxes = known_boxes("1");
        port_session session;
        const run res = design_both(ctx, boxes, session);
        EXPECT_TRUE(res.outlet.outlet_completed);
        EXPECT_FALSE(res.outlet.coordinates_written);
        ASSERT_FALSE(res.outlet.messages.empty());
        // The message is the language's header, the file's full path and the system's text for the
        // error, separated by carriage returns.
        EXPECT_EQ(res.outlet.messages.back(),
                  std::string(language == 2 ? "Die Datei port_radius_coordinates.txt konnte nicht geschrieben werden:"
                                            : "The file port_radius_coordinates.txt could not be written:") +
                      "\r" + (program / "port_radius_coordinates.txt").string() + "\r" + std::strerror(EISDIR));
    }
}

} // namespace pellucor::test
