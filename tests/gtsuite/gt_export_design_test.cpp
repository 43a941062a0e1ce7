// The GT-SUITE export is made from the design the performance grid came
// from, checks the performance window's boxes first, leaves the rotor
// records as they are and ends an allocation failure with a message.
#include "gtsuite/gt_export.h"

#include <filesystem>
#include <new>

#include "../support/design_bits.h"
#include "../support/designed_ports.h"
#include "core/output_texts.h"
#include "gt_export_fixture.h"
#include "gtsuite/gt_texts.h"
#include "performance/perf_texts.h"

#include <gtest/gtest.h>

namespace pellucor::test {

namespace fs = std::filesystem;

namespace {

class gt_export_design_test : public gt_export_fixture {
protected:
    void SetUp() override { set_up("gt_export_design"); }

    gt_export_outcome run(gt_runner& with)
    {
        gt_export_services s{with, dlg, progress, test_step_writers(&step_calls)};
        s.wait_cursor = [this](bool on) { cursor.push_back(on); };
        return build_gt_model(ctx, controls, s);
    }
    gt_export_outcome run() { return run(runner); }

    // Nothing of the export happened: no folder, no solid, no command.
    void expect_nothing_touched() const
    {
        EXPECT_TRUE(ctx.gt_model.gt_temp_folder.empty());
        EXPECT_TRUE(step_calls.empty());
        EXPECT_TRUE(runner.journal.empty());
        EXPECT_TRUE(progress.calls.empty());
        EXPECT_TRUE(cursor.empty());
        EXPECT_FALSE(fs::exists(program / gt_files_folder));
    }
};

} // namespace

TEST_F(gt_export_design_test, refuses_a_grid_of_no_calculated_design)
{
    const struct {
        const char* name;
        int language;
        void (*event)(context&);
        const text_pair* refusal; // names what must be calculated again
    } rows[] = {
        {"no calculated design", 1, [](context& c) { end_calculated_design(c); },
         &output_texts::profiles_not_calculated},
        {"in German", 2, [](context& c) { end_calculated_design(c); },
         &output_texts::profiles_not_calculated},
        {"a calculated design the grid is not of, with its ports and Calculate Performance enabled", 1,
         [](context& c) {
             take_calculated_design(c);
             take_designed_ports(c);
             c.app_state.calc_perf_enabled = true;
         },
         &output_texts::performance_not_calculated},
        // The grid stays of the design, its ports do not (Clear Values).
        {"the ports ended", 1, [](context& c) { end_designed_ports(c); }, &output_texts::ports_not_designed},
        {"the ports ended, in German", 2, [](context& c) { end_designed_ports(c); },
         &output_texts::ports_not_designed},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The same rotor set calculated again, the ports taken as its own.
        ASSERT_TRUE(run_chain(ctx).completed);
        ASSERT_TRUE(take_ports_as_designed(ctx));
        ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
        ctx.app_state.ui_language = static_cast<std::int16_t>(r.language);
        r.event(ctx);
        dlg.messages.clear();
        EXPECT_EQ(run().end, gt_export_end::refused);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(*r.refusal, r.language)});
        expect_nothing_touched();
    }
}

// Boxes changed after Calculate Performance: the performance window's
// checks, in their order, before the export's own.
TEST_F(gt_export_design_test, checks_the_performance_boxes_first)
{
    const struct {
        std::vector<std::pair<perf_box, const char*>> typed;
        int language;
        const text_pair& message;
    } rows[] = {
        {{{perf_box::speed_lo, "0"}}, 1, perf_texts::enter_speed_range},
        {{{perf_box::speed_lo, "-1000"}}, 1, perf_texts::enter_speed_range},
        {{{perf_box::speed_lo, "1E+308"}}, 1, perf_texts::speed_order},
        {{{perf_box::pressure_hi, "5"}}, 2, perf_texts::pressure_order},
        {{{perf_box::friction, ""}}, 2, perf_texts::enter_friction},
        // Only the first failing check speaks.
        {{{perf_box::pressure_hi, "5"}, {perf_box::speed_hi, "1E+308"}, {perf_box::kin_visc, "0"}}, 1,
         perf_texts::enter_viscosity},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed.front().second);
        controls.boxes = oil_boxes();
        for (const auto& [box, text] : r.typed)
            box_text(controls.boxes, box) = text;
        // The export's own version check would fail too: it comes later.
        controls.version_text = "GT-SUITE Version";
        ctx.app_state.ui_language = static_cast<std::int16_t>(r.language);
        dlg.messages.clear();
        EXPECT_EQ(run().end, gt_export_end::refused);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(r.message, r.language)});
        expect_nothing_touched();
    }
    // A comma is read as a point, as the calculation reads it.
    controls.boxes = oil_boxes();
    controls.boxes.friction = "0,1";
    controls.version_text = "GT-SUITE Version";
    dlg.messages.clear();
    run();
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{gt_texts::select_version});
}

// The design typed after the calculation, into the live records: the model
// is the one of the calculated design, and the export writes none of them.
TEST_F(gt_export_design_test, the_model_is_of_the_calculated_design_and_changes_no_record)
{
    const std::string before = design_bits(ctx);
    ASSERT_EQ(run().end, gt_export_end::opened) << ::testing::PrintToString(dlg.texts());
    EXPECT_EQ(design_bits(ctx), before);
    const std::string fresh = file_bytes(program / gt_files_folder / "pump.gtm");

    ctx.rotor_design.num_lobes = 9;
    ctx.rotor_design.rotor_thickness = 12;
    ctx.rotor_design.shaft_diameter = 20;
    ctx.rotor_design.half_tip_clearance = 1;
    const std::string live = design_bits(ctx);
    ASSERT_EQ(run().end, gt_export_end::opened) << ::testing::PrintToString(dlg.texts());
    EXPECT_EQ(file_bytes(program / gt_files_folder / "pump-1.gtm"), fresh);
    EXPECT_EQ(design_bits(ctx), live);
}

TEST_F(gt_export_design_test, an_allocation_failure_ends_the_export_with_a_message)
{
    // A converter that runs the program out of memory.
    struct exhausting_runner : test_gt_runner {
        bool convert(int year, const std::string& gem_path) override
        {
            test_gt_runner::convert(year, gem_path);
            throw std::bad_alloc();
        }
    } exhausting;
    EXPECT_EQ(run(exhausting).end, gt_export_end::failed);
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{gt_texts::out_of_memory});
    EXPECT_EQ(progress.calls.back(), "close");
    ASSERT_FALSE(cursor.empty());
    EXPECT_FALSE(cursor.back());
    // The working folder is gone, and nothing was stored.
    ASSERT_FALSE(ctx.gt_model.gt_temp_folder.empty());
    EXPECT_FALSE(fs::exists(ctx.gt_model.gt_temp_folder));
    EXPECT_TRUE(fs::is_empty(program / gt_files_folder));
}

} // namespace pellucor::test
