#pragma once
// The worked design with ports and its performance grid, a program folder
// of its own holding the GT template, and the export's controls and
// services as the window would hand them over.
#include <filesystem>
#include <string>
#include <vector>

#include "../performance/perf_fixture.h"
#include "gt_fixture.h"

#include <gtest/gtest.h>

namespace pellucor::test {

class gt_export_fixture : public ::testing::Test {
protected:
    context ctx;
    scripted_dialogs dlg;
    recording_progress progress;
    test_gt_runner runner;
    std::vector<std::string> step_calls;
    std::vector<bool> cursor;
    gt_export_controls controls;
    std::filesystem::path program;

    // `folder`: where this test program keeps its program folders.
    void set_up(const char* folder)
    {
        namespace fs = std::filesystem;
        ASSERT_TRUE(design_with_ports(ctx));
        const perf_outcome calculated = calculate_performance(ctx, oil_controls());
        ASSERT_FALSE(calculated.message);
        ASSERT_TRUE(calculated.calculated);
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        program = fs::path(TEST_OUTPUT_DIR) / folder / t->name();
        fs::remove_all(program);
        fs::create_directories(program);
        fs::copy_file(gt_data("PLR_GT_conv.gem"), program / gt_template_name);
        ctx.program_folder = program.string();
        ctx.app_state.project_name = "pump";
        controls.version_text = "GT 2021";
        controls.fluid_text = "ISO VG 46";
        controls.boxes = oil_boxes();
    }
};

} // namespace pellucor::test
