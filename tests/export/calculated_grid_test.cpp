// The data files and the workbook are made from the grid of the calculated
// design only, leave the rotor records as they are, and end an allocation
// failure with a message.
#include "export_fixture.h"

#include "../support/design_bits.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "export/cell_model_spreadsheet.h"
#include "export/workbook_export.h"
#include "platform/progress.h"

#include <new>

namespace pellucor::test {

namespace {

const chart_choices all_ticked{true, true, true, true, true, true, true};

// The events after which the grid is of no calculated design.
// The message names what must be calculated again.
struct stale_grid {
    const char* name;
    void (*event)(context&);
    const text_pair* refusal;
};
const stale_grid stale_grids[] = {
    {"no calculated design", [](context& c) { end_calculated_design(c); }, &output_texts::profiles_not_calculated},
    // Without ports Calculate Performance waits for Design Ports.
    {"a calculated design of its own, no ports", [](context& c) { take_calculated_design(c); },
     &output_texts::ports_not_designed},
    // With ports of its own, Design Ports having enabled Calculate
    // Performance.
    {"a calculated design of its own since",
     [](context& c) {
         take_calculated_design(c);
         take_designed_ports(c);
         c.app_state.calc_perf_enabled = true;
     },
     &output_texts::performance_not_calculated},
};

} // namespace

TEST(calculated_grid, the_data_files_refuse_a_grid_of_no_calculated_design)
{
    for (int language : {1, 2})
        for (const stale_grid& g : stale_grids) {
            SCOPED_TRACE(g.name);
            context ctx;
            ASSERT_TRUE(worked_results(ctx));
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            g.event(ctx);
            scripted_dialogs dlg;
            write_perf_data_files(ctx, port_options{}, dlg);
            EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(*g.refusal, language)});
            EXPECT_TRUE(dlg.save_requests.empty());
        }
}

TEST(calculated_grid, the_workbook_refuses_a_grid_of_no_calculated_design)
{
    for (const stale_grid& g : stale_grids) {
        SCOPED_TRACE(g.name);
        context ctx;
        ASSERT_TRUE(worked_results(ctx));
        g.event(ctx);
        cell_model_spreadsheet xl;
        recording_progress progress;
        scripted_dialogs dlg;
        EXPECT_EQ(export_workbook(all_ticked, ctx, port_options{}, xl, progress, dlg), workbook_end::refused);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{g.refusal->en});
        EXPECT_TRUE(xl.journal().empty());
        EXPECT_TRUE(progress.calls.empty());
    }
}

TEST(calculated_grid, the_data_files_and_the_workbook_leave_the_rotor_records_as_they_are)
{
    const std::filesystem::path folder = test_folder();
    context ctx;
    ASSERT_TRUE(worked_results(ctx));
    const std::string before = design_bits(ctx);
    scripted_dialogs dlg;
    for (const char* name : {"flow.txt", "torque.txt", "contact.txt", "effic.txt", "ripple.txt"})
        dlg.save_paths.push_back((folder / name).string());
    write_perf_data_files(ctx, port_options{}, dlg);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_EQ(dlg.save_requests.size(), 5u);
    EXPECT_TRUE(std::filesystem::exists(folder / "ripple.txt"));
    EXPECT_EQ(design_bits(ctx), before);

    cell_model_spreadsheet xl;
    recording_progress progress;
    EXPECT_EQ(export_workbook(all_ticked, ctx, port_options{}, xl, progress, dlg), workbook_end::shown);
    EXPECT_EQ(xl.workbooks().size(), 1u);
    EXPECT_EQ(design_bits(ctx), before);
}

TEST(calculated_grid, an_allocation_failure_ends_the_workbook_with_a_message)
{
    // An application that runs out of memory as the sheets are added.
    struct exhausted_spreadsheet : cell_model_spreadsheet {
        sheet_ref Sheets_Add(workbook_ref) override { throw std::bad_alloc(); }
    };
    for (int language : {1, 2}) {
        context ctx;
        ASSERT_TRUE(worked_results(ctx));
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        exhausted_spreadsheet xl;
        recording_progress progress;
        scripted_dialogs dlg;
        EXPECT_EQ(export_workbook(all_ticked, ctx, port_options{}, xl, progress, dlg), workbook_end::failed);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(export_texts::workbook_out_of_memory, language)});
        EXPECT_EQ(progress.calls.back(), "close");
        EXPECT_EQ(xl.journal().back(), "release");
    }
}

} // namespace pellucor::test
