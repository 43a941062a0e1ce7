#include "cnc_fixture.h"

#include "cnc/cnc_outputs.h"
#include "cnc/cnc_texts.h"

namespace pellucor::test {

namespace {
struct cnc_checks : ::testing::Test {
    context ctx;
    cnc_neighbours n;
    cnc_boxes b;

    void SetUp() override
    {
        ctx.rotor_design.outer_lobe_radius = 8;
        ctx.port_design.port_fillet_radius = 2;
        ctx.port_design.metering_groove_width = 1.5;
        b.machine_res = "0.0001";
    }
    void tick(cnc_file_kind k) { b.ticked[static_cast<int>(k)] = true; }
    cnc_check_outcome check() { return check_cnc_inputs(ctx, b, n); }
};
} // namespace

TEST_F(cnc_checks, resolution_texts)
{
    struct {
        const char* text;
        int decimals; // 0: refused
    } cases[] = {{"0.01", 2}, {"0,001", 3}, {"0,0001", 4}, {"0.00001", 5}, {"0.000001", 6},
                 {"", 0}, {"0.1", 0}, {" 0.01", 0}, {"0.010", 0}, {"1E-05", 0}};
    for (const auto& c : cases) {
        ctx.cnc_settings.machine_res_decimals = 3;
        b.machine_res = c.text;
        const cnc_check_outcome out = check();
        EXPECT_EQ(out.passed, c.decimals != 0) << c.text;
        EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, c.decimals ? c.decimals : 3) << c.text;
        if (!c.decimals) {
            EXPECT_EQ(out.message.value_or(""), cnc_texts::no_resolution.en) << c.text;
        }
    }
    ctx.app_state.ui_language = 2;
    b.machine_res = "";
    EXPECT_EQ(check().message.value_or(""), cnc_texts::no_resolution.de);
}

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
        EXPECT_EQ(out.passed, c.passes) << static_cast<int>(c.kind) << " \"" << c.tool << "\"";
        if (!c.passes) {
            EXPECT_EQ(out.message.value_or(""), cnc_texts::no_tool.en);
        }
    }
}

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
    const cnc_check_outcome m1 = check();
    EXPECT_FALSE(m1.passed);
    EXPECT_EQ(ctx.cnc_settings.tool_diameter, 17);
    EXPECT_EQ(m1.boxes.toolsize, "17"); // M1 keeps the text
    EXPECT_FALSE(m1.emptied);
}

TEST_F(cnc_checks, size_limits_and_their_messages)
{
    tick(cnc_file_kind::inner_tool);
    b.toolsize = "16";
    EXPECT_TRUE(check().passed); // exactly twice the lobe radius
    b.toolsize = "16.1";
    EXPECT_EQ(check().message.value_or(""),
              "This tool diameter is too great for this rotor. Maximum tool size allowed is 16 mm");
    ctx.app_state.ui_language = 2;
    ctx.app_state.decimal_separator = ',';
    ctx.rotor_design.outer_lobe_radius = 8.25;
    b.toolsize = "17";
    EXPECT_EQ(check().message.value_or(""),
              "Dieser Werkzeugdurchmesser ist zu groß für diesen Rotor. Maximale Werkzeuggröße, die erlaubt wird, "
              "ist16,5mm");

    // Inches: the tool converts to millimetres before it compares.
    ctx.app_state.ui_language = 1;
    ctx.app_state.decimal_separator = '.';
    ctx.app_state.length_units = 2;
    ctx.rotor_design.outer_lobe_radius = 8;
    b.toolsize = "0.5";
    EXPECT_TRUE(check().passed);
    b.toolsize = "0.7";
    EXPECT_EQ(check().message.value_or(""),
              "This tool diameter is too great for this rotor. Maximum tool size allowed is 0.62992125984252 Inches");

    // Pocket tools against the port fillets: the box is emptied.
    ctx.app_state.length_units = 1;
    b.ticked = {};
    tick(cnc_file_kind::inlet_pocket);
    b.toolsize = "4";
    EXPECT_TRUE(check().passed);
    b.toolsize = "4.5";
    cnc_check_outcome m2 = check();
    EXPECT_EQ(m2.message.value_or(""), "Max tool size to cut the designed port radius is 4mm.\rSelect a suitable tool size");
    EXPECT_EQ(m2.emptied, cnc_box::toolsize);
    EXPECT_EQ(m2.boxes.toolsize, "");
    ctx.port_design.port_fillet_radius = 0;
    b.ticked = {};
    tick(cnc_file_kind::outlet_pocket);
    b.toolsize = "1";
    EXPECT_EQ(check().message.value_or(""), "Max tool size to cut the designed port radius is 0mm.\rSelect a suitable tool size");

    // The groove tool, only with a metering groove.
    ctx.port_design.port_fillet_radius = 2;
    EXPECT_TRUE(check().passed);
    n.metering_groove = true;
    EXPECT_EQ(check().message.value_or(""), cnc_texts::no_groove_tool.en);
    for (const char* refused : {"x", "0", "-1"}) {
        b.groovetooltext = refused;
        EXPECT_EQ(check().message.value_or(""), cnc_texts::no_groove_tool.en) << refused;
    }
    b.groovetooltext = "1.5";
    EXPECT_TRUE(check().passed);
    b.groovetooltext = "1.6";
    ctx.app_state.ui_language = 2;
    cnc_check_outcome m3 = check();
    EXPECT_EQ(m3.message.value_or(""),
              "Max.werkzeuggröße, die entworfene Messenrille zu schneiden, ist 1.5mm.\rWählen Sie eine passende "
              "Werkzeuggröße aus");
    EXPECT_EQ(m3.emptied, cnc_box::groovetooltext);
}

TEST(cnc_writers, order_cancel_and_failure)
{
    const auto dir = test_folder("cnc");
    context ctx;
    cnc_neighbours n;
    n.design = calculate_worked_design(ctx);
    ctx.cnc_settings.machine_res_decimals = 4;
    ctx.cnc_settings.tool_diameter = 1;
    cnc_boxes b;
    b.ticked.fill(true);
    scripted_dialogs dlg;
    // The third (inner lathe) cancelled; the fourth's folder does not exist.
    const auto missing = dir / "none" / "outer_xy.cnc";
    dlg.save_paths = {(dir / "xy.cnc").string(),          (dir / "tool.cnc").string(),
                      std::nullopt,                       missing.string(),
                      (dir / "outer_tool.cnc").string(),  (dir / "outer_gcode.cnc").string(),
                      (dir / "outer_lathe.cnc").string(), (dir / "inlet_xy.cnc").string(),
                      (dir / "inlet_pocket.cnc").string(), (dir / "inlet_gcode.cnc").string(),
                      (dir / "outlet_xy.cnc").string(),   (dir / "outlet_pocket.cnc").string(),
                      (dir / "outlet_gcode.cnc").string()};
    const cnc_writers_outcome out = run_cnc_writers(ctx, b, n, dlg);
    std::vector<std::string> titles;
    for (const file_request& r : dlg.save_requests)
        titles.push_back(r.title);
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
    ASSERT_EQ(out.runs.size(), 13u);
    EXPECT_EQ(out.runs[2].second, cnc_write_status::cancelled);
    EXPECT_EQ(out.runs[3].second, cnc_write_status::failed);
    EXPECT_TRUE(out.any_failed);
    EXPECT_TRUE(std::filesystem::exists(dir / "xy.cnc"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tool.cnc"));
    for (const char* name : {"outer_tool.cnc", "outer_gcode.cnc", "outer_lathe.cnc", "inlet_xy.cnc", "inlet_pocket.cnc",
                             "inlet_gcode.cnc", "outlet_xy.cnc", "outlet_pocket.cnc", "outlet_gcode.cnc"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_NE(dlg.messages[0].text.find(missing.string()), std::string::npos);
    for (int k = 0; k < cnc_file_kinds; ++k)
        EXPECT_TRUE(has_cnc_writer(static_cast<cnc_file_kind>(k))) << k;
}

} // namespace pellucor::test
