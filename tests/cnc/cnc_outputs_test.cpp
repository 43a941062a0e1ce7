/*
 * Tests for check_cnc_inputs, the checks the CNC window runs before writing, and for
 * run_cnc_writers, which writes each ticked file through scripted dialogs. The cnc_checks fixture
 * builds a context with a calculated design and live port values, and its check() takes those
 * ports as designed just before each check, so a test that edits the port record sees the edit.
 * Separate tests cover how resolution and tool texts are read, the size limits and their messages
 * in both languages and in inches, the order and outcomes of the writers, and tool sizes whose
 * paths or arithmetic the writers cannot handle.
 */
#include "cnc_fixture.h"
#include "port_fixture.h"

#include "cnc/cnc_outputs.h"
#include "cnc/cnc_texts.h"
#include "cnc/outer_rotor_files.h"
#include "cnc/port_pocket_file.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"

#include "../support/designed_ports.h"

namespace pellucor::test {

namespace {
// Each test gets a fresh context whose calculated design has an outer lobe radius of 8, so the
// rotor tool limit is 16, and whose port record holds a 2 mm fillet and a 1.5 mm groove, so the
// pocket tool limit is 4 and the groove tool limit is 1.5.
struct cnc_checks : ::testing::Test {
    context ctx;
    cnc_neighbours n;
    cnc_boxes b;

    void SetUp() override
    {
        // The design is taken before the port fields are set, but check() takes the ports later,
        // so they still carry these values.
        lobe_radius(8);
        ctx.port_design.port_fillet_radius = 2;
        ctx.port_design.metering_groove_width = 1.5;
        ctx.port_design.groove_designed = true; // a groove of their own Design Ports
        // Four decimals is a resolution resolution_texts accepts, so the other tests get past the
        // resolution check to the checks they exercise.
        b.machine_res = "0.0001";
    }
    // This only adds a tick; tests clear b.ticked first when only one kind should be checked.
    void tick(cnc_file_kind k) { b.ticked[static_cast<int>(k)] = true; }
    // The port record as the test set it, taken as the ports designed for
    // the calculated design.
    cnc_check_outcome check()
    {
        // The ports are taken again on every call, which is why a later edit such as a fillet of 0
        // changes the outcome of the next check.
        take_ports_as_designed(ctx);
        return check_cnc_inputs(ctx, b, n);
    }
    // The rotor tool is held against the calculated rotor's lobes.
    void lobe_radius(double r)
    {
        ctx.rotor_design.outer_lobe_radius = r;
        // The radius is read when the design is taken; changing the live radius without calling
        // this leaves the limit unchanged, as the_rotor_tool test shows.
        take_calculated_design(ctx);
    }
};
} // namespace

// The pockets' checks read the ports of the calculated design, never the
// live port record; without such ports they refuse with the ports message.
TEST_F(cnc_checks, pocket_checks_read_the_ports_of_the_calculated_design)
{
    b.toolsize = "1";
    // A design is taken here, but no ports are taken for it, so neither pocket kind has designed
    // ports to read.
    take_calculated_design(ctx);
    ctx.design_results.profiles_ready = -1; // Design Ports can be pressed
    for (cnc_file_kind k : {cnc_file_kind::inlet_pocket, cnc_file_kind::outlet_pocket}) {
        for (int language : {1, 2}) {
            // The refusal text follows the interface language: pick returns the English or German
            // text for 1 or 2.
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            b.ticked = {};
            tick(k);
            const cnc_check_outcome out = check_cnc_inputs(ctx, b, n);
            EXPECT_FALSE(out.passed);
            EXPECT_EQ(out.message.value_or(""), pick(output_texts::ports_not_designed, language));
            // A refusal over missing ports empties no box, and the tool text comes back exactly as
            // typed.
            EXPECT_FALSE(out.emptied);
            EXPECT_EQ(out.boxes.toolsize, "1");
        }
    }
    ctx.app_state.ui_language = 1;
    // The other files' checks ask nothing of the ports.
    for (cnc_file_kind k : {cnc_file_kind::inner_tool, cnc_file_kind::inlet_xy, cnc_file_kind::outlet_gcode}) {
        b.ticked = {};
        tick(k);
        EXPECT_TRUE(check_cnc_inputs(ctx, b, n).passed) << static_cast<int>(k);
    }

    // A fillet of 0 or a narrower groove in the live record after the ports
    // were taken: the checks keep to the designed 2 mm fillets and 1.5 mm groove.
    ASSERT_TRUE(take_ports_as_designed(ctx));
    ctx.port_design.port_fillet_radius = 0;
    ctx.port_design.metering_groove_width = 0.1;
    b.ticked = {};
    tick(cnc_file_kind::outlet_pocket);
    n.metering_groove = true;
    b.toolsize = "4";
    b.groovetooltext = "1.5";
    // The limits come from the taken ports: a 4 mm tool is twice the designed 2 mm fillet, and the
    // 1.5 groove tool equals the designed width, so both pass.
    EXPECT_TRUE(check_cnc_inputs(ctx, b, n).passed);
    // At 4.5 the tool exceeds the 4 mm limit, and the message is built from the designed fillet
    // even though the live fillet is 0.
    b.toolsize = "4.5";
    EXPECT_EQ(check_cnc_inputs(ctx, b, n).message.value_or(""),
              "Max tool size to cut the designed port radius is 4mm.\rSelect a suitable tool size");
    b.toolsize = "4";
    b.groovetooltext = "1.6";
    // A groove tool of 1.6 exceeds the designed 1.5 mm, and the groove box is the one reported as
    // emptied.
    EXPECT_EQ(check_cnc_inputs(ctx, b, n).emptied, cnc_box::groovetooltext);

    // The ports of an earlier calculated design are not this one's.
    take_calculated_design(ctx);
    // The groove text is valid again, so the only refusal left is the ports message, in English
    // because the language was reset to 1.
    b.groovetooltext = "1.5";
    EXPECT_EQ(check_cnc_inputs(ctx, b, n).message.value_or(""), output_texts::ports_not_designed.en);
}

// Accepted texts are a single 1 after a dot or comma, with two to six decimals, and their decimal
// count is stored; an empty text, a single decimal, a leading space, a trailing zero and exponent
// form are all refused.
TEST_F(cnc_checks, resolution_texts)
{
    struct {
        const char* text;
        int decimals; // 0: refused
    } cases[] = {{"0.01", 2}, {"0,001", 3}, {"0,0001", 4}, {"0.00001", 5}, {"0.000001", 6},
                 {"", 0}, {"0.1", 0}, {" 0.01", 0}, {"0.010", 0}, {"1E-05", 0}};
    for (const auto& c : cases) {
        // The stored decimals are reset to 3 before each case, so a refused text can be seen to
        // leave them alone; for example "0,001" stores 3 and "0.010" leaves the 3 in place.
        ctx.cnc_settings.machine_res_decimals = 3;
        b.machine_res = c.text;
        const cnc_check_outcome out = check();
        EXPECT_EQ(out.passed, c.decimals != 0) << c.text;
        EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, c.decimals ? c.decimals : 3) << c.text;
        if (!c.decimals) {
            EXPECT_EQ(out.message.value_or(""), cnc_texts::no_resolution.en) << c.text;
        }
    }
    // The refusal for an empty resolution is also given in German.
    ctx.app_state.ui_language = 2;
    b.machine_res = "";
    EXPECT_EQ(check().message.value_or(""), cnc_texts::no_resolution.de);
}

// The rotor-tool and pocket kinds need a number of at least zero, and text after the number, as in
// "2.5mm", is accepted; the XY kind ignores the tool box.
TEST_F(cnc_checks, tool_texts_for_the_ticked_outputs)
{
    struct {
        cnc_file_kind kind;
        const char* tool;
        bool passes;
    } cases[] = {
        {cnc_file_kind::inner_tool, "", false},    {cnc_file_kind::outer_tool, "", false},
        {cnc_file_kind::inlet_pocket, "", false},  {cnc_file_kind::outlet_pocket, "", false},
        {cnc_file_kind::inner_tool, "abc", false}, {cnc_file_kind::inner_tool, "-1", false},
        {cnc_file_kind::inner_tool, ".", false},   {cnc_file_kind::outer_tool, "-0.5", false},
        {cnc_file_kind::inner_tool, "0", true},    {cnc_file_kind::inner_tool, "2.5mm", true},
        {cnc_file_kind::inner_xy, "", true},       {cnc_file_kind::inner_xy, "abc", true},
        // A pocket cannot step its passes with a cutter of no size; the outer rotor's path can.
        {cnc_file_kind::inlet_pocket, "0", false}, {cnc_file_kind::outlet_pocket, "0,0", false},
        {cnc_file_kind::outer_tool, "0", true},    {cnc_file_kind::inlet_pocket, "0.5", true},
    };
    for (const auto& c : cases) {
        b.ticked = {};
        tick(c.kind);
        b.toolsize = c.tool;
        const cnc_check_outcome out = check();
        // The kind and the tool text are printed with any failure, so it is clear which row
        // failed.
        EXPECT_EQ(out.passed, c.passes) << static_cast<int>(c.kind) << " \"" << c.tool << "\"";
        if (!c.passes) {
            EXPECT_EQ(out.message.value_or(""), cnc_texts::no_tool.en);
        }
    }
}

// A comma is accepted as the decimal separator; the returned box shows a dot and the settings hold
// the value as a number.
TEST_F(cnc_checks, comma_and_stored_diameters)
{
    tick(cnc_file_kind::inner_tool);
    b.toolsize = "2,5";
    b.groovetooltext = "0,7";
    const cnc_check_outcome ok = check();
    EXPECT_TRUE(ok.passed);
    EXPECT_EQ(ok.boxes.toolsize, "2.5");
    EXPECT_EQ(ctx.cnc_settings.tool_diameter, 2.5);
    // The groove box is not checked without the outlet pocket, but stored.
    EXPECT_EQ(ctx.cnc_settings.groove_tool_diameter, 0.7);

    // Stored also when a later check stops.
    b.toolsize = "17";
    // 17 is over the limit of 16 for a lobe radius of 8, but the diameter was stored before the
    // size check refused it.
    const cnc_check_outcome m1 = check();
    EXPECT_FALSE(m1.passed);
    EXPECT_EQ(ctx.cnc_settings.tool_diameter, 17);
    EXPECT_EQ(m1.boxes.toolsize, "17"); // M1 keeps the text
    // A refusal of the rotor tool over its size empties no box, unlike the pocket refusals further
    // down.
    EXPECT_FALSE(m1.emptied);
}

TEST_F(cnc_checks, size_limits_and_their_messages)
{
    tick(cnc_file_kind::inner_tool);
    b.toolsize = "16";
    EXPECT_TRUE(check().passed); // exactly twice the lobe radius
    b.toolsize = "16.1";
    // At 16.1 the tool is just over twice the lobe radius, and the message gives the limit in
    // millimetres.
    EXPECT_EQ(check().message.value_or(""),
              "This tool diameter is too great for this rotor. Maximum tool size allowed is 16 mm");
    ctx.app_state.ui_language = 2;
    ctx.app_state.decimal_separator = ',';
    // A lobe radius of 8.25 gives a limit of 16.5, written with the comma separator in the German
    // message.
    lobe_radius(8.25);
    b.toolsize = "17";
    EXPECT_EQ(check().message.value_or(""),
              "Dieser Werkzeugdurchmesser ist zu groß für diesen Rotor. Maximale Werkzeuggröße, die erlaubt wird, "
              "ist16,5mm");

    // Inches: the tool converts to millimetres before it compares.
    ctx.app_state.ui_language = 1;
    ctx.app_state.decimal_separator = '.';
    // In inches, 0.5 in is 12.7 mm and passes, while 0.7 in is 17.78 mm and is refused; the limit
    // is reported as 16 / 25.4 = 0.62992125984252 Inches.
    ctx.app_state.length_units = 2;
    lobe_radius(8);
    b.toolsize = "0.5";
    EXPECT_TRUE(check().passed);
    b.toolsize = "0.7";
    EXPECT_EQ(check().message.value_or(""),
              "This tool diameter is too great for this rotor. Maximum tool size allowed is 0.62992125984252 Inches");

    // Pocket tools against the port fillets: the box is emptied.
    ctx.app_state.length_units = 1;
    b.ticked = {};
    tick(cnc_file_kind::inlet_pocket);
    // A pocket tool of 4 is exactly twice the 2 mm port fillet.
    b.toolsize = "4";
    EXPECT_TRUE(check().passed);
    b.toolsize = "4.5";
    cnc_check_outcome m2 = check();
    EXPECT_EQ(m2.message.value_or(""), "Max tool size to cut the designed port radius is 4mm.\rSelect a suitable tool size");
    // An oversized pocket tool empties the tool box, and the returned box text is empty.
    EXPECT_EQ(m2.emptied, cnc_box::toolsize);
    EXPECT_EQ(m2.boxes.toolsize, "");
    // Because check() takes the ports again, a fillet of 0 gives a limit of 0, and even a 1 mm
    // tool is refused.
    ctx.port_design.port_fillet_radius = 0;
    b.ticked = {};
    tick(cnc_file_kind::outlet_pocket);
    b.toolsize = "1";
    EXPECT_EQ(check().message.value_or(""), "Max tool size to cut the designed port radius is 0mm.\rSelect a suitable tool size");

    // The groove tool, only with a metering groove.
    ctx.port_design.port_fillet_radius = 2;
    // With the fillet back at 2, the outlet pocket passes; without a metering groove the empty
    // groove box is not checked.
    EXPECT_TRUE(check().passed);
    n.metering_groove = true;
    // Once a metering groove is needed, the empty groove box from the fixture is refused.
    EXPECT_EQ(check().message.value_or(""), cnc_texts::no_groove_tool.en);
    // Text that is not a number, zero and a negative value all give the same no-groove-tool
    // message.
    for (const char* refused : {"x", "0", "-1"}) {
        b.groovetooltext = refused;
        EXPECT_EQ(check().message.value_or(""), cnc_texts::no_groove_tool.en) << refused;
    }
    b.groovetooltext = "1.5";
    // 1.5 equals the designed groove width and passes.
    EXPECT_TRUE(check().passed);
    b.groovetooltext = "1.6";
    ctx.app_state.ui_language = 2;
    cnc_check_outcome m3 = check();
    // The decimal separator was set back to '.' earlier, so the German message shows 1.5 with a
    // dot.
    EXPECT_EQ(m3.message.value_or(""),
              "Max.werkzeuggröße, die entworfene Messenrille zu schneiden, ist 1.5mm.\rWählen Sie eine passende "
              "Werkzeuggröße aus");
    EXPECT_EQ(m3.emptied, cnc_box::groovetooltext);
    // Ports designed without the groove hold no width to hold the tool to.
    ctx.port_design.groove_designed = false;
    b.groovetooltext = "1";
    const cnc_check_outcome none = check();
    EXPECT_EQ(none.message.value_or(""), output_texts::groove_not_designed.de);
    EXPECT_FALSE(none.emptied);
}

// The live record may hold what another window read into it since (a lobe
// radius typed and read again): the tool is held against the rotor the
// files are made from.
TEST_F(cnc_checks, the_rotor_tool_follows_the_calculated_rotor_not_the_live_record)
{
    // The live radius is set to 4 and then 20 without taking the design, and the limit stays at 16
    // both times.
    tick(cnc_file_kind::inner_tool);
    for (double live : {4.0, 20.0}) {
        SCOPED_TRACE(live);
        ctx.rotor_design.outer_lobe_radius = live;
        b.toolsize = "16";
        EXPECT_TRUE(check().passed);
        b.toolsize = "16.1";
        EXPECT_EQ(check().message.value_or(""),
                  "This tool diameter is too great for this rotor. Maximum tool size allowed is 16 mm");
    }
    // No rotor to hold it against: the profiles message.
    end_calculated_design(ctx);
    // After the calculated design ends, the rotor tool check refuses with the profiles message.
    b.toolsize = "1";
    EXPECT_EQ(check().message.value_or(""), output_texts::profiles_not_calculated.en);
    b.ticked = {};
    // The inner XY file needs no tool, and with no calculated design its check still passes.
    tick(cnc_file_kind::inner_xy);
    EXPECT_TRUE(check().passed);
}

TEST(cnc_writers, order_cancel_and_failure)
{
    // test_folder deletes and recreates a folder for this test, so files from an earlier run
    // cannot make the exists checks pass.
    const auto dir = test_folder("cnc");
    context ctx;
    cnc_neighbours n;
    n.design = calculate_worked_design(ctx);
    // The port files are written from the empty port record as it stands.
    ASSERT_TRUE(take_ports_as_designed(ctx));
    // The resolution and tool are set directly in the settings here; the boxes passed to
    // run_cnc_writers carry only the ticks.
    ctx.cnc_settings.machine_res_decimals = 4;
    ctx.cnc_settings.tool_diameter = 1;
    cnc_boxes b;
    // Every kind is ticked, so all thirteen save dialogs are requested.
    b.ticked.fill(true);
    scripted_dialogs dlg;
    // The third (inner lathe) cancelled; the fourth's folder does not exist.
    const auto missing = dir / "none" / "outer_xy.cnc";
    // The dialog hands out the save paths in request order: a nullopt cancels the third, and a
    // path inside a folder that does not exist makes the fourth fail.
    dlg.save_paths = {(dir / "xy.cnc").string(),          (dir / "tool.cnc").string(),
                      std::nullopt,                       missing.string(),
                      (dir / "outer_tool.cnc").string(),  (dir / "outer_gcode.cnc").string(),
                      (dir / "outer_lathe.cnc").string(), (dir / "inlet_xy.cnc").string(),
                      (dir / "inlet_pocket.cnc").string(), (dir / "inlet_gcode.cnc").string(),
                      (dir / "outlet_xy.cnc").string(),   (dir / "outlet_pocket.cnc").string(),
                      (dir / "outlet_gcode.cnc").string()};
    // run_cnc_writers is called directly; no input check runs first.
    const cnc_writers_outcome out = run_cnc_writers(ctx, b, n, dlg);
    std::vector<std::string> titles;
    for (const file_request& r : dlg.save_requests)
        titles.push_back(r.title);
    // The titles show the order: inner, outer, inlet, then outlet. The inner rotor has no G-code
    // file and the ports have no lathe file, and a cancel or a failure does not stop later
    // requests.
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Pellucor V2021 - Save Inner Rotor Profile - XY Co-ordinates",
                          "Pellucor V2021 - Save Inner Rotor Profile - With Tool Offset",
                          "Pellucor V2021 - Save Inner Rotor G-Codes For Lathe (X and C)",
                          "Pellucor V2021 - Save Outer Rotor Profile - XY Co-ordinates",
                          "Pellucor V2021 - Save Outer Rotor Profile - With Tool Offset",
                          "Pellucor V2021 - Save Outer Rotor Profile - G Codes",
                          "Pellucor V2021 - Save Outer Rotor G-Codes For Lathe (X and C)",
                          "Pellucor V2021 - Save Inlet Port Profile - XY Co-ordinates",
                          "Pellucor V2021 - Save Inlet Port Profile - Pocket Milling",
                          "Pellucor V2021 - Save Inlet Port Profile - G-Codes",
                          "Pellucor V2021 - Save Outlet Port Profile - XY Co-ordinates",
                          "Pellucor V2021 - Save Outlet Port Profile - Pocket Milling",
                          "Pellucor V2021 - Save Outlet Port Profile - G-Codes",
                      }));
    // Each run pairs a file with its status, in the same order as the titles.
    ASSERT_EQ(out.runs.size(), 13u);
    EXPECT_EQ(out.runs[2].second, cnc_write_status::cancelled);
    EXPECT_EQ(out.runs[3].second, cnc_write_status::failed);
    EXPECT_TRUE(out.any_failed);
    EXPECT_TRUE(std::filesystem::exists(dir / "xy.cnc"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tool.cnc"));
    for (const char* name : {"outer_tool.cnc", "outer_gcode.cnc", "outer_lathe.cnc", "inlet_xy.cnc", "inlet_pocket.cnc",
                             "inlet_gcode.cnc", "outlet_xy.cnc", "outlet_pocket.cnc", "outlet_gcode.cnc"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    // Only the failure produces a message, and it names the missing path; the cancel shows none.
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_NE(dlg.messages[0].text.find(missing.string()), std::string::npos);
    // Every kind counted by cnc_file_kinds has a writer.
    for (int k = 0; k < cnc_file_kinds; ++k)
        EXPECT_TRUE(has_cnc_writer(static_cast<cnc_file_kind>(k))) << k;
}


// ---- Sizes the writers cannot work with ----------------------------------------

namespace {
// These are the exact texts the size checks give when a path would pass its point limit; the
// numbers must match pocket_path_limit and groove_pocket_limit.
const std::string pocket_too_long_en =
    "The pocket milling path of this tool needs more than 2000000 points.\rSelect a larger tool size";
const std::string pocket_too_long_de = "Die Taschenfräsbahn dieses Werkzeugs braucht mehr als 2000000 Punkte.\r"
                                       "Wählen Sie eine größere Werkzeuggröße aus";
const std::string groove_too_long_en = "The pocket milling path of this metering groove tool needs more than 21601 "
                                       "points.\rSelect a larger metering groove tool size";
} // namespace

TEST(cnc_size_checks, a_pocket_or_groove_cutter_whose_path_passes_its_limit_is_refused_before_any_writer)
{
    context ctx = worked_ports();
    const struct {
        cnc_file_kind kind;
        bool groove;
        const char* tool;
        const char* groove_tool;
        int language, units;
        const char* message; // nullptr: passes
        cnc_box emptied;
    } rows[] = {
        {cnc_file_kind::inlet_pocket, false, "0.05", "", 1, 1, nullptr, cnc_box::toolsize},
        {cnc_file_kind::inlet_pocket, false, "0.0001", "", 1, 1, pocket_too_long_en.c_str(), cnc_box::toolsize},
        {cnc_file_kind::outlet_pocket, false, "0,0001", "", 2, 1, pocket_too_long_de.c_str(), cnc_box::toolsize},
        {cnc_file_kind::inlet_pocket, false, "1e-300", "", 1, 1, pocket_too_long_en.c_str(), cnc_box::toolsize},
        // Inches: 0.000004 in is a cutter of about 0.0001 mm.
        {cnc_file_kind::outlet_pocket, false, "0.000004", "", 1, 2, pocket_too_long_en.c_str(), cnc_box::toolsize},
        {cnc_file_kind::outlet_pocket, true, "1", "0.5", 1, 1, nullptr, cnc_box::toolsize},
        {cnc_file_kind::outlet_pocket, true, "1", "0.002", 1, 1, groove_too_long_en.c_str(), cnc_box::groovetooltext},
        {cnc_file_kind::outlet_pocket, true, "1", "1e-300", 1, 1, groove_too_long_en.c_str(),
         cnc_box::groovetooltext},
    };
    for (const auto& r : rows) {
        ctx.app_state.ui_language = static_cast<std::int16_t>(r.language);
        ctx.app_state.length_units = static_cast<std::int16_t>(r.units);
        cnc_boxes b;
        // A new box set is made for each row so that ticks from one row do not carry over to the
        // next.
        b.machine_res = "0.0001";
        b.ticked[static_cast<int>(r.kind)] = true;
        b.toolsize = r.tool;
        b.groovetooltext = r.groove_tool;
        // The neighbours come from ports_ticked, with the row's groove flag as its last argument.
        const cnc_check_outcome out = check_cnc_inputs(ctx, b, ports_ticked(false, false, false, r.groove));
        const std::string where = std::string(r.tool) + " / " + r.groove_tool;
        EXPECT_EQ(out.passed, r.message == nullptr) << where << ": " << out.message.value_or("");
        if (r.message) {
            EXPECT_EQ(out.message.value_or(""), r.message) << where;
            EXPECT_EQ(out.emptied, r.emptied) << where;
        }
    }
    // The limits are those the writers' sizes are checked against.
    EXPECT_EQ(pocket_path_limit, 2000000);
    EXPECT_EQ(groove_pocket_limit, 21601u);
}

TEST(cnc_size_checks, an_outer_rotor_cutter_wider_than_the_lobe_tips_circle_is_refused)
{
    context ctx;
    cnc_neighbours n;
    n.design = calculate_worked_design(ctx);
    // The worked design has a lobe tip radius of 17, so the bore limit is a 34 mm tool.
    const double tips = ctx.rotor_profiles.outer_lobe_tip_radius;
    ASSERT_EQ(tips, 17);
    cnc_boxes b;
    b.machine_res = "0.0001";
    b.ticked[static_cast<int>(cnc_file_kind::outer_tool)] = true;
    b.toolsize = "34"; // the circle itself: the path shrinks to its centre
    EXPECT_TRUE(check_cnc_inputs(ctx, b, n).passed);
    b.toolsize = "34.5";
    const cnc_check_outcome wide = check_cnc_inputs(ctx, b, n);
    EXPECT_FALSE(wide.passed);
    EXPECT_EQ(wide.message.value_or(""),
              "This tool diameter is too great for the bore of the outer rotor. Maximum tool size allowed is 34 mm");
    // The bore refusal empties no box.
    EXPECT_FALSE(wide.emptied);
    // The design its writer reads again, not the one calculated last.
    n.design.radinnroot = "10";
    b.toolsize = "25";
    EXPECT_EQ(check_cnc_inputs(ctx, b, n).message.value_or(""),
              "This tool diameter is too great for the bore of the outer rotor. Maximum tool size allowed is 24 mm");
    ctx.app_state.ui_language = 2;
    ctx.app_state.decimal_separator = ',';
    ctx.app_state.length_units = 2;
    // With German, a comma separator and inches, these texts give a limit of 1.5 Inches, so 1.6 is
    // refused and 1.5 passes.
    n.design.radinnroot = "0.6";
    n.design.ecc = "0.15";
    b.toolsize = "1.6";
    EXPECT_EQ(check_cnc_inputs(ctx, b, n).message.value_or(""),
              "Dieser Werkzeugdurchmesser ist zu groß für die Bohrung des äußeren Rotors. Maximale Werkzeuggröße, die "
              "erlaubt wird, ist 1,5 Inches");
    b.toolsize = "1.5";
    EXPECT_TRUE(check_cnc_inputs(ctx, b, n).passed);
}

TEST(cnc_size_checks, tool_sizes_beyond_the_writers_arithmetic_are_refused)
{
    context ctx = worked_ports();
    cnc_neighbours n = ports_ticked(false, false, false, true);
    // The neighbours get design texts from the worked rotor, so the outer tool check has a bore to
    // compare against.
    n.design = boxes_of(ctx.rotor_design, "");
    const cnc_file_kind kinds[] = {cnc_file_kind::inner_tool, cnc_file_kind::outer_tool,
                                   cnc_file_kind::inlet_pocket, cnc_file_kind::outlet_pocket};
    for (int units : {1, 2})
        for (cnc_file_kind kind : kinds)
            for (const char* tool : {"1e308", "1e999", "1.7976931348623157E+308"}) {
                ctx.app_state.length_units = static_cast<std::int16_t>(units);
                cnc_boxes b;
                b.machine_res = "0.0001";
                b.ticked[static_cast<int>(kind)] = true;
                b.toolsize = tool;
                // The groove text is valid, so any refusal comes from the tool box.
                b.groovetooltext = "0.5";
                const cnc_check_outcome out = check_cnc_inputs(ctx, b, n);
                EXPECT_FALSE(out.passed) << static_cast<int>(kind) << " " << tool << " " << units;
                EXPECT_TRUE(out.message) << tool;
            }
    // The groove's cutter too.
    ctx.app_state.length_units = 1;
    cnc_boxes b;
    b.machine_res = "0.0001";
    b.ticked[static_cast<int>(cnc_file_kind::outlet_pocket)] = true;
    b.toolsize = "1";
    // Huge groove tools are refused as well, and the groove box is the one reported as emptied.
    for (const char* groove : {"1e308", "1e999"}) {
        b.groovetooltext = groove;
        const cnc_check_outcome out = check_cnc_inputs(ctx, b, n);
        EXPECT_FALSE(out.passed) << groove;
        EXPECT_EQ(out.emptied, cnc_box::groovetooltext) << groove;
    }
}

} // namespace pellucor::test
