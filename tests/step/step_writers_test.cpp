/*
 * Drives the STEP writers end to end: the menu writers take their path from a scripted save
 * dialog, and the GT writers write fixed file names into the context's working folder and return a
 * write_result. Each written file is read back and compared line for line with the builder that
 * makes the same content from the records and a stamp of name, fixed_clock and '.'. The refusal
 * cases check the message text, in the language set by ui_language, and that the test folder stays
 * empty. The fixture starts each test from a design with ports, and answer queues the path the
 * dialog hands out next.
 */
#include "core/calculated_design.h"
#include "step_fixture.h"

#include "../support/designed_ports.h"

#include <fstream>

#include "step/step_writers.h"

namespace pellucor::test {

namespace {

// A constant time, so the stamp written into the file equals the one the expected content is built
// with.
std::string fixed_clock() { return "13/12/2021 22:43:10"; }

class step_writers : public ::testing::Test {
protected:
    context ctx;
    scripted_dialogs dlg;
    std::filesystem::path folder;

    void SetUp() override
    {
        // Each test starts from a calculated design with ports designed. The is_empty checks below
        // rely on step_test_folder starting empty.
        ASSERT_TRUE(design_with_ports(ctx, true));
        folder = step_test_folder();
    }
    std::filesystem::path answer(const std::string& name)
    {
        // Queues p as the next path the scripted dialog returns, and hands it back for reading the
        // file.
        const std::filesystem::path p = folder / name;
        dlg.save_paths.push_back(p.string());
        return p;
    }
    static std::vector<std::string> lines_of(const std::filesystem::path& p)
    {
        // A missing or unreadable file gives no lines, which then fails the comparison with the
        // expected content.
        return read_line_file(p.string()).value_or(std::vector<std::string>{});
    }
};

} // namespace

TEST_F(step_writers, menu_writers_write_through_the_save_dialog)
{
    const porting_options groove{false, false, false, true};
    struct row {
        const char* file;
        std::function<void()> run;
        std::function<std::vector<std::string>(const step_stamp&)> content;
    };
    const row rows[] = {
        {"inner.stp", [&] { write_step_inner_rotor(ctx, dlg, fixed_clock); },
         [&](const step_stamp& s) { return inner_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, s); }},
        {"outer.stp", [&] { write_step_outer_rotor(ctx, dlg, fixed_clock); },
         [&](const step_stamp& s) { return outer_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, s); }},
        {"assy.stp", [&] { write_step_rotor_assembly(ctx, dlg, fixed_clock); },
         [&](const step_stamp& s) { return rotor_assembly_step_file(ctx.rotor_profiles, ctx.rotor_design, s); }},
        {"ports.stp", [&] { write_step_porting(ctx, dlg, groove, fixed_clock); },
         [&](const step_stamp& s) { return porting_step_file(ctx.port_design, ctx.rotor_design, groove, s); }},
    };
    // A decimal comma in the user's settings changes nothing in the file.
    ctx.app_state.decimal_separator = ',';
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        // Cleared for each row so that only the one request this writer makes is counted.
        dlg.save_requests.clear();
        const std::filesystem::path p = answer(r.file);
        r.run();
        EXPECT_TRUE(dlg.messages.empty());
        ASSERT_EQ(dlg.save_requests.size(), 1u);
        const file_request& q = dlg.save_requests[0];
        EXPECT_EQ(q.title, "Pellucor 2021 - Create STEP file");
        EXPECT_EQ(q.filter, "All files|*.*|STP|*.stp");
        EXPECT_EQ(q.filter_index, 2);
        EXPECT_EQ(q.default_ext, "stp");
        EXPECT_TRUE(q.overwrite_prompt);
        // The expected file is built with '.' and with the file's own name, which the file holds,
        // while the settings hold a comma.
        EXPECT_EQ(lines_of(p), r.content({r.file, fixed_clock(), '.'}));
    }
    // CR LF line ends.
    std::ifstream in(folder / "inner.stp", std::ios::binary);
    // Read as binary so CR LF comes through untranslated: 13 header characters and 2 line-end
    // bytes make 15.
    std::string first(15, '\0');
    in.read(first.data(), 15);
    EXPECT_EQ(first, "ISO-10303-21;\r\n");
}

TEST_F(step_writers, cancel_refusals_and_failed_writes)
{
    // Cancel: no file, no message.
    dlg.save_paths.push_back(std::nullopt);
    // The nullopt path stands for a cancelled dialog.
    write_step_inner_rotor(ctx, dlg, fixed_clock);
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // Records without a valid solid: a message and no dialog.
    ctx.app_state.ui_language = 2;
    // Kept to be put back once the refusals without a calculated design are checked; ui_language 2
    // gives the .de texts.
    const auto calculated = ctx.calculated;
    end_calculated_design(ctx);
    dlg.save_requests.clear();
    answer("never.stp");
    write_step_outer_rotor(ctx, dlg, fixed_clock);
    // The refusal comes before the dialog, so the queued never.stp is never taken.
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_EQ(dlg.last_message(), step_texts::profiles_not_calculated.de);
    // The ports are made with the calculated design's rotor too.
    write_step_porting(ctx, dlg, {}, fixed_clock);
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_EQ(dlg.last_message(), step_texts::profiles_not_calculated.de);
    ctx.calculated = calculated;
    // Then the ports designed for that design.
    end_designed_ports(ctx);
    write_step_porting(ctx, dlg, {}, fixed_clock);
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_EQ(dlg.last_message(), step_texts::ports_not_designed.de);
    ctx.port_design.groove_designed = false; // a Design Ports without the groove box
    // take_ports_as_designed takes the live record, groove flag cleared, as the designed ports, so
    // asking for the groove is refused.
    ASSERT_TRUE(take_ports_as_designed(ctx));
    write_step_porting(ctx, dlg, {false, false, false, true}, fixed_clock);
    EXPECT_EQ(dlg.last_message(), step_texts::groove_not_designed.de);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // A file that cannot be written: a message naming it.
    ctx.app_state.ui_language = 1;
    dlg.save_paths.clear();
    const std::filesystem::path missing = folder / "no such folder" / "ports.stp";
    dlg.save_paths.push_back(missing.string());
    write_step_porting(ctx, dlg, {}, fixed_clock);
    // Five messages: two for no calculated design, one for no ports, one for no groove, and this
    // one.
    ASSERT_EQ(dlg.messages.size(), 5u);
    // The message begins with the text, a CR, the path and another CR.
    EXPECT_EQ(dlg.last_message().rfind(std::string(step_texts::not_written.en) + "\r" + missing.string() + "\r", 0),
              0u);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(step_writers, gt_writers_write_fixed_names_into_the_working_folder)
{
    using gt_writer = std::function<write_result(const context&)>;
    struct row {
        const char* file;
        gt_writer run;
        std::function<std::vector<std::string>(const step_stamp&)> content;
    };
    const std::string title = "project.plr";
    const row rows[] = {
        {"inner_rotor_GT.stp", [&](const context& c) { return write_gt_step_inner_rotor(c, title, fixed_clock()); },
         [&](const step_stamp& s) { return inner_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, s); }},
        {"outer_rotor_GT.stp", [&](const context& c) { return write_gt_step_outer_rotor(c, title, fixed_clock()); },
         [&](const step_stamp& s) { return outer_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, s); }},
        {"in_port_GT.stp", [&](const context& c) { return write_gt_step_inlet_port(c, title, fixed_clock(), true); },
         [&](const step_stamp& s) {
             // The builder's first flag picks the inlet; the second is the flag passed to the
             // writer, true here.
             return lower_port_step_file(ctx.port_design, ctx.rotor_design, true, true, s);
         }},
        {"out_port_GT.stp",
         [&](const context& c) { return write_gt_step_outlet_port(c, title, fixed_clock(), false); },
         [&](const step_stamp& s) {
             // Outlet: both flags false, the second again matching the writer's last argument.
             return lower_port_step_file(ctx.port_design, ctx.rotor_design, false, false, s);
         }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        // No working folder yet: nothing written, a failure for the caller.
        ctx.gt_model.gt_temp_folder.clear();
        // With no folder set the writer fails with no_working_folder in English.
        write_result w = r.run(ctx);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.error, step_texts::no_working_folder.en);
        // A folder that does not exist.
        ctx.gt_model.gt_temp_folder = (folder / "missing").string();
        // A folder that does not exist fails too, and nothing is created under the test folder.
        EXPECT_FALSE(r.run(ctx).ok);
        EXPECT_TRUE(std::filesystem::is_empty(folder));

        ctx.gt_model.gt_temp_folder = folder.string();
        ASSERT_TRUE(r.run(ctx).ok);
        EXPECT_EQ(lines_of(folder / r.file), r.content({title, fixed_clock(), '.'}));
        // Removed so the next row starts from an empty folder.
        std::filesystem::remove(folder / r.file);
    }
    // Outlines too short to write: a failure, no file.
    ctx.port_design.outlet_last = 5;
    // An outlet_last of 5 leaves the outlet outline too short; once taken as designed, the outlet
    // writer fails with outlet_not_designed.
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const write_result w = write_gt_step_outlet_port(ctx, title, fixed_clock(), false);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.error, step_texts::outlet_not_designed.en);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // No ports designed for the calculated design: a failure naming Design
    // Ports, no file; the rotors are written all the same.
    end_designed_ports(ctx);
    for (const write_result& refused : {write_gt_step_inlet_port(ctx, title, fixed_clock(), true),
                                        write_gt_step_outlet_port(ctx, title, fixed_clock(), false)}) {
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, step_texts::ports_not_designed.en);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The rotors need no designed ports, so the inner rotor is still written.
    EXPECT_TRUE(write_gt_step_inner_rotor(ctx, title, fixed_clock()).ok);
}

// The porting files are of the ports designed for the calculated design:
// the live record written since (a redesign under way) reaches none of them.
TEST_F(step_writers, porting_files_are_of_the_designed_ports)
{
    const porting_options groove{false, false, false, true};
    // A copy of the designed ports, made before the live record is changed.
    const port_design_record designed = ctx.port_design;
    const std::filesystem::path clean = answer("clean.stp");
    write_step_porting(ctx, dlg, groove, fixed_clock);
    // The live inlet outline, groove depth and groove flag change after the ports were taken as
    // designed.
    for (double& x : ctx.port_design.inlet_x)
        x += 1;
    ctx.port_design.metering_groove_depth = 3;
    ctx.port_design.groove_designed = false;
    const std::filesystem::path later = answer("later.stp");
    write_step_porting(ctx, dlg, groove, fixed_clock);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    ASSERT_FALSE(lines_of(clean).empty());
    // later.stp still matches the copy made before, so the writer reads the designed ports and not
    // the live record.
    EXPECT_EQ(lines_of(later),
              porting_step_file(designed, ctx.rotor_design, groove, {"later.stp", fixed_clock(), '.'}));
    ctx.gt_model.gt_temp_folder = folder.string();
    // The GT inlet writer, its flag false, likewise writes from the designed copy.
    ASSERT_TRUE(write_gt_step_inlet_port(ctx, "p", fixed_clock(), false).ok);
    EXPECT_EQ(lines_of(folder / "in_port_GT.stp"),
              lower_port_step_file(designed, ctx.rotor_design, true, false, {"p", fixed_clock(), '.'}));
}

} // namespace pellucor::test
