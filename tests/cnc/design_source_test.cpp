// Which design the CNC files are made from: the last Calculate Profiles that
// ran to its end, never the live records, which no file changes.
#include "cnc_fixture.h"
#include "live_records.h"
#include "port_fixture.h"

#include "cnc/cnc_outputs.h"
#include "cnc/cnc_texts.h"
#include "cnc/legacy_files.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "platform/desktop.h"
#include "../support/calculated_boxes.h"
#include "../support/exhausted_dialogs.h"

#include <functional>
#include <new>

namespace pellucor::test {

namespace {

// A CNC output as a test drives it: the writer run on ctx with the design
// window's boxes, answering the save dialog with `dlg`.
struct cnc_output {
    std::string name;
    std::function<void(context&, const design_boxes&, dialogs&)> write;
};

cnc_output dispatched(cnc_file_kind kind)
{
    return {"dispatch " + std::to_string(static_cast<int>(kind)),
            [kind](context& ctx, const design_boxes& boxes, dialogs& dlg) {
                cnc_boxes b;
                b.ticked[static_cast<int>(kind)] = true;
                cnc_neighbours n;
                n.design = boxes;
                n.metering_groove = true;
                run_cnc_writers(ctx, b, n, dlg);
            }};
}

// AutoCAD for the tool path drawn there, its journal kept for the test.
struct acad_stand_in {
    recording_desktop desk;
    std::unique_ptr<autocad::kernel_application> app;
    explicit acad_stand_in(const std::filesystem::path& folder)
        : app(std::make_unique<autocad::kernel_application>(desk, folder.string()))
    {
    }
};

// The older writers with no menu; the last draws in AutoCAD.
std::vector<cnc_output> legacy_outputs(acad_stand_in& acad)
{
    return {
        {"legacy inner", [](context& c, const design_boxes&, dialogs& d) { mnucncinner_Click(c, d); }},
        {"legacy trochoid", [](context& c, const design_boxes&, dialogs& d) { mnucnctroc_Click(c, d); }},
        {"legacy inner tool",
         [](context& c, const design_boxes&, dialogs& d) { mnucncinnertooloffset_Click(c, d); }},
        {"legacy outer gcode", [](context& c, const design_boxes& b, dialogs& d) { mnucncouter_Click(c, b, d); }},
        {"legacy outer xy", [](context& c, const design_boxes& b, dialogs& d) { mnucncxyouter_Click(c, b, d); }},
        {"legacy outer tool",
         [](context& c, const design_boxes& b, dialogs& d) { mnucncoutertooloffset_Click(c, b, d); }},
        {"legacy outer tool in AutoCAD",
         [&acad](context& c, const design_boxes& b, dialogs& d) { write_cnc_outer_tool_acad(c, b, d, *acad.app); }},
    };
}

// The outer rotor's files, which rebuild the rotor from the boxes.
std::vector<cnc_output> outer_rotor_outputs(acad_stand_in& acad)
{
    std::vector<cnc_output> out;
    for (cnc_file_kind k : {cnc_file_kind::outer_xy, cnc_file_kind::outer_tool, cnc_file_kind::outer_gcode,
                            cnc_file_kind::outer_lathe})
        out.push_back(dispatched(k));
    for (cnc_output& o : legacy_outputs(acad))
        if (o.name.rfind("legacy outer", 0) == 0)
            out.push_back(std::move(o));
    return out;
}

// The worked design (7 lobes, fillets 1) calculated, with the dialog's
// settings the writers read.
context calculated_for_cnc(design_boxes& boxes)
{
    context ctx;
    boxes = calculate_worked_design(ctx);
    ctx.cnc_settings.machine_res_decimals = 4;
    ctx.cnc_settings.tool_diameter = 1;
    ctx.cnc_settings.groove_tool_diameter = 0.5;
    ctx.app_state.project_name = "Worked";
    return ctx;
}

// What ends the calculated design without a new one.
struct ending {
    const char* name;
    std::function<void(context&, const design_boxes&)> apply;
};
const ending endings[] = {
    {"never calculated", [](context& ctx, const design_boxes&) { ctx = context{}; }},
    // What Open, New, the recent entries, Clear Design and the design assist do.
    {"calculated design ended", [](context& ctx, const design_boxes&) { end_calculated_design(ctx); }},
    {"Calculate Profiles stopped at a check",
     [](context& ctx, const design_boxes& boxes) {
         design_boxes zero = boxes;
         zero.ecc = "0";
         const profile_outcome run = calculate_profiles(ctx, zero, false);
         ASSERT_FALSE(run.completed);
         ASSERT_FALSE(run.messages.empty());
     }},
};

} // namespace

TEST(cnc_design_source, without_a_calculated_design_every_output_refuses_before_its_dialog)
{
    const auto dir = test_folder("cnc");
    acad_stand_in acad(dir / "cad");
    std::vector<cnc_output> outputs;
    for (int k = 0; k < cnc_file_kinds; ++k)
        outputs.push_back(dispatched(static_cast<cnc_file_kind>(k)));
    for (cnc_output& o : legacy_outputs(acad))
        outputs.push_back(std::move(o));
    for (const ending& e : endings) {
        for (int language : {1, 2}) {
            design_boxes boxes;
            context ctx = calculated_for_cnc(boxes);
            ctx.app_state.ui_language = language;
            e.apply(ctx, boxes);
            ctx.app_state.ui_language = language;
            ASSERT_EQ(calculated_design(ctx), nullptr);
            const std::string live = live_records_bytes(ctx);
            for (const cnc_output& o : outputs) {
                SCOPED_TRACE(std::string(e.name) + ", " + o.name);
                scripted_dialogs dlg;
                dlg.save_paths = {(dir / "refused.cnc").string()};
                o.write(ctx, boxes, dlg);
                EXPECT_TRUE(dlg.save_requests.empty());
                EXPECT_EQ(dlg.texts(),
                          std::vector<std::string>{pick(output_texts::profiles_not_calculated, language)});
                EXPECT_TRUE(same_live_records(live, ctx));
            }
            EXPECT_FALSE(std::filesystem::exists(dir / "refused.cnc"));
            EXPECT_TRUE(acad.app->journal().empty());
        }
    }
}

TEST(cnc_design_source, all_thirteen_ticked_refuse_once_and_the_dialog_checks_nothing)
{
    design_boxes boxes;
    context ctx = calculated_for_cnc(boxes);
    end_calculated_design(ctx);
    cnc_boxes b;
    b.ticked.fill(true);
    cnc_neighbours n;
    n.design = boxes;
    scripted_dialogs dlg;
    const cnc_writers_outcome out = run_cnc_writers(ctx, b, n, dlg);
    EXPECT_TRUE(out.refused);
    EXPECT_TRUE(out.runs.empty());
    EXPECT_FALSE(out.any_failed);
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{output_texts::profiles_not_calculated.en});
    EXPECT_TRUE(dlg.save_requests.empty());

    // OK refuses before its checks; with nothing ticked it has nothing to refuse.
    scripted_dialogs ok;
    EXPECT_TRUE(refuse_without_calculated_design(ctx, b, ok));
    EXPECT_EQ(ok.texts(), std::vector<std::string>{output_texts::profiles_not_calculated.en});
    scripted_dialogs none;
    EXPECT_FALSE(refuse_without_calculated_design(ctx, cnc_boxes{}, none));
    EXPECT_FALSE(run_cnc_writers(ctx, cnc_boxes{}, n, none).refused);
    EXPECT_TRUE(none.messages.empty());
    calculate_worked_design(ctx);
    EXPECT_FALSE(refuse_without_calculated_design(ctx, b, none));
    EXPECT_TRUE(none.messages.empty());
}

// The port files need ports designed for the calculated design: ports
// ended, ports a later calculation did not redesign, and ports of an earlier
// calculated design all refuse OK before any dialog, once, with the ports
// message, whatever else is ticked; rotor files alone ask nothing of them.
TEST(cnc_design_source, port_files_refuse_ports_of_no_or_another_design)
{
    const auto dir = test_folder("cnc");
    const context worked = worked_ports();
    const std::vector<std::pair<const char*, std::function<void(context&)>>> cases = {
        {"ended (Clear Values)", [](context& c) { end_designed_ports(c); }},
        {"a calculation that did not redesign them", [](context& c) { ASSERT_TRUE(run_chain(c).completed); }},
        {"another design taken", [](context& c) { take_calculated_design(c); }},
    };
    for (const auto& [name, apply] : cases) {
        SCOPED_TRACE(name);
        context ctx = worked;
        apply(ctx);
        ASSERT_NE(calculated_design(ctx), nullptr);
        ASSERT_EQ(designed_ports(ctx), nullptr);
        for (int language : {1, 2}) {
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            for (int k = static_cast<int>(cnc_file_kind::inlet_xy); k < cnc_file_kinds; ++k) {
                cnc_boxes b;
                b.ticked[static_cast<int>(cnc_file_kind::inner_xy)] = true;
                b.ticked[k] = true;
                scripted_dialogs ok;
                EXPECT_FALSE(refuse_without_calculated_design(ctx, b, ok));
                EXPECT_TRUE(refuse_without_designed_ports(ctx, b, ok));
                scripted_dialogs dlg;
                dlg.save_paths = {(dir / "inner.cnc").string(), (dir / "port.cnc").string()};
                const cnc_writers_outcome out = run_cnc_writers(ctx, b, ports_ticked(false, false, false, true), dlg);
                EXPECT_TRUE(out.refused) << k;
                EXPECT_TRUE(out.runs.empty()) << k;
                EXPECT_TRUE(dlg.save_requests.empty()) << k;
                const std::vector<std::string> message{pick(output_texts::ports_not_designed, language)};
                EXPECT_EQ(ok.texts(), message);
                EXPECT_EQ(dlg.texts(), message);
            }
        }
        ctx.app_state.ui_language = 1;
        cnc_boxes rotor;
        rotor.ticked[static_cast<int>(cnc_file_kind::inner_xy)] = true;
        scripted_dialogs none;
        EXPECT_FALSE(refuse_without_designed_ports(ctx, rotor, none));
        none.save_paths = {(dir / "inner.cnc").string()};
        EXPECT_FALSE(run_cnc_writers(ctx, rotor, cnc_neighbours{}, none).refused);
        EXPECT_TRUE(none.messages.empty()) << none.last_message();
        EXPECT_EQ(none.save_requests.size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "port.cnc"));
}

// A Design Ports after the writers took the ports reaches no port file of
// the run: each file is cut from the ports the run started with.
TEST(cnc_design_source, port_files_are_cut_from_the_ports_the_run_took)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    cnc_boxes b;
    b.ticked[static_cast<int>(cnc_file_kind::inlet_xy)] = true;
    b.ticked[static_cast<int>(cnc_file_kind::outlet_xy)] = true;
    const cnc_neighbours n = ports_ticked(false, false, false, false);
    scripted_dialogs clean;
    clean.save_paths = {(dir / "in.cnc").string(), (dir / "out.cnc").string()};
    run_cnc_writers(ctx, b, n, clean);

    // The save dialog's event loop runs a Design Ports of other ports.
    struct redesigning_dialogs : scripted_dialogs {
        context* ctx = nullptr;
        std::optional<std::string> save_file(const file_request& r) override
        {
            for (double& x : ctx->port_design.inlet_x)
                x += 1;
            for (double& x : ctx->port_design.outlet_x)
                x += 1;
            take_designed_ports(*ctx);
            return scripted_dialogs::save_file(r);
        }
    } dlg;
    dlg.ctx = &ctx;
    dlg.save_paths = {(dir / "in2.cnc").string(), (dir / "out2.cnc").string()};
    const std::shared_ptr<const port_design_record> started = designed_ports(ctx);
    run_cnc_writers(ctx, b, n, dlg);
    ASSERT_NE(designed_ports(ctx), started);
    EXPECT_EQ(file_bytes(dir / "in2.cnc"), file_bytes(dir / "in.cnc"));
    EXPECT_EQ(file_bytes(dir / "out2.cnc"), file_bytes(dir / "out.cnc"));
    EXPECT_GT(file_bytes(dir / "in.cnc").size(), 100u);
}

// Records changed after the calculation reach no file: the rotor files
// are made from the calculated design (the outer rotor's from the boxes
// read into its copy), the pockets from its eccentricity; and no file
// changes the records.
TEST(cnc_design_source, every_file_ignores_live_records_changed_since_and_leaves_them)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    ctx.cnc_settings.tool_diameter = 1.6;
    ctx.cnc_settings.groove_tool_diameter = 0.8;
    const rotor_design_record& d = calculated_design(ctx)->design;
    const design_boxes boxes = boxes_of(d, box_number_text(d.outer_root_radius));
    std::vector<cnc_file_kind> kinds;
    for (int k = 0; k < cnc_file_kinds; ++k)
        kinds.push_back(static_cast<cnc_file_kind>(k));
    cnc_neighbours n = ports_ticked(false, false, false, true);
    n.design = boxes;
    std::vector<std::vector<std::string>> clean;
    for (cnc_file_kind k : kinds) {
        const std::string live = live_records_bytes(ctx);
        clean.push_back(write_dispatched(ctx, k, n, dir / "clean.cnc").lines);
        EXPECT_TRUE(same_live_records(live, ctx)) << static_cast<int>(k);
    }

    // What the design window's rules and Design Ports go on writing.
    context changed = ctx;
    changed.rotor_design.eccentricity += 0.5;
    changed.rotor_design.half_tip_clearance += 0.5;
    for (std::vector<double>* v : {&changed.rotor_profiles.inner_x, &changed.rotor_profiles.trochoid_x})
        for (double& x : *v)
            x += 1;
    const std::string live = live_records_bytes(changed);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(static_cast<int>(kinds[k]));
        const dispatched_file w = write_dispatched(changed, kinds[k], n, dir / "c.cnc");
        EXPECT_TRUE(w.dlg.messages.empty()) << w.dlg.last_message();
        ASSERT_GT(w.lines.size(), 20u);
        EXPECT_EQ(w.lines, clean[k]);
    }
    EXPECT_TRUE(same_live_records(live, changed));
}

// The one re-read reads a comma as a point: "3,5" is the design of "3.5".
// Typed since the calculation, either is refused; held as the calculation's
// boxes, both give the same file.
TEST(cnc_design_source, outer_rotor_files_read_a_comma_as_a_point)
{
    const auto dir = test_folder("cnc");
    acad_stand_in acad(dir / "cad");
    design_boxes boxes;
    context ctx = calculated_for_cnc(boxes);
    const std::string live = live_records_bytes(ctx);
    for (const cnc_output& o : outer_rotor_outputs(acad)) {
        if (o.name == "legacy outer tool in AutoCAD")
            continue; // reads the regional separator, as its own tests show
        SCOPED_TRACE(o.name);
        std::vector<std::string> files[3];
        const char* texts[] = {"2,5", "2.5", "2"};
        for (int t = 0; t < 3; ++t) {
            design_boxes b = boxes;
            b.ecc = texts[t];
            const auto path = dir / ("e" + std::to_string(t) + ".cnc");
            if (b.ecc != boxes.ecc) {
                scripted_dialogs typed;
                o.write(ctx, b, typed);
                EXPECT_EQ(typed.texts(), std::vector<std::string>{output_texts::design_changed.en});
                EXPECT_TRUE(typed.save_requests.empty());
            }
            const std::shared_ptr<const calculated_design_record> calculated = ctx.calculated;
            calculated_with_boxes(ctx, b);
            scripted_dialogs dlg;
            dlg.save_paths = {path.string()};
            o.write(ctx, b, dlg);
            ctx.calculated = calculated;
            EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
            files[t] = read_line_file(path.string()).value_or(std::vector<std::string>{});
            ASSERT_GT(files[t].size(), 20u);
        }
        EXPECT_EQ(files[0], files[1]);
        EXPECT_NE(files[0], files[2]);
    }
    EXPECT_TRUE(same_live_records(live, ctx));
}

// Lobes typed over a calculated 7: each outer-rotor file refuses them with
// the Calculate Profiles message, whether a rotor could be formed of them or
// not; nothing reaches the live records and the program goes on. Once
// calculated, the counts that make a rotor are written.
TEST(cnc_design_source, typed_lobe_counts_are_refused_until_calculated)
{
    const auto dir = test_folder("cnc");
    acad_stand_in acad(dir / "cad");
    const std::vector<cnc_output> outputs = outer_rotor_outputs(acad);
    struct row {
        const char* lobes;
        bool written;
    };
    const row rows[] = {{"1", false}, {"3", true}, {"9", true}, {"2000000000", false}, {"1e308", false}};
    for (int language : {1, 2}) {
        design_boxes boxes;
        context ctx = calculated_for_cnc(boxes);
        ctx.app_state.ui_language = language;
        const calculated_design_record* calculated = calculated_design(ctx);
        for (const row& r : rows) {
            design_boxes typed = boxes;
            typed.numlobes = r.lobes;
            // The rotor of the boxes, as a fresh calculation makes it.
            context fresh = ctx;
            const profile_outcome again = calculate_profiles(fresh, typed, false);
            for (const cnc_output& o : outputs) {
                SCOPED_TRACE(std::string(r.lobes) + " lobes, " + o.name);
                const std::string live = live_records_bytes(ctx);
                const auto path = dir / "typed.cnc";
                std::filesystem::remove(path);
                scripted_dialogs dlg;
                dlg.save_paths = {path.string()};
                o.write(ctx, typed, dlg);
                EXPECT_TRUE(same_live_records(live, ctx));
                EXPECT_EQ(calculated_design(ctx), calculated);
                EXPECT_TRUE(dlg.save_requests.empty());
                EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(output_texts::design_changed, language)});
                EXPECT_FALSE(std::filesystem::exists(path));
                if (!r.written)
                    continue;
                ASSERT_TRUE(again.completed);
                scripted_dialogs fresh_dlg;
                fresh_dlg.save_paths = {path.string()};
                o.write(fresh, again.boxes, fresh_dlg);
                EXPECT_TRUE(fresh_dlg.messages.empty()) << fresh_dlg.last_message();
                EXPECT_GT(file_bytes(path).size(), 100u);
            }
        }
    }
}

TEST(cnc_design_source, running_out_of_memory_is_told_and_the_command_ends)
{
    const auto dir = test_folder("cnc");
    acad_stand_in acad(dir / "cad");
    design_boxes boxes;
    context ctx = calculated_for_cnc(boxes);
    // The port files are made from the empty port record as it stands,
    // its groove taken as designed.
    ctx.port_design.groove_designed = true;
    ASSERT_TRUE(take_ports_as_designed(ctx));
    std::vector<cnc_output> outputs;
    for (int k = 0; k < cnc_file_kinds; ++k)
        outputs.push_back(dispatched(static_cast<cnc_file_kind>(k)));
    for (cnc_output& o : legacy_outputs(acad))
        outputs.push_back(std::move(o));
    for (const cnc_output& o : outputs) {
        SCOPED_TRACE(o.name);
        exhausted_dialogs dlg;
        EXPECT_NO_THROW(o.write(ctx, boxes, dlg));
        EXPECT_EQ(dlg.save_requests.size(), 1u);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{cnc_texts::out_of_memory.en});
    }
}

} // namespace pellucor::test
