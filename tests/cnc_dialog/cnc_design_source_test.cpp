// The CNC dialog's OK over a design that is not, or no longer, calculated,
// and over design boxes edited since the calculation.
#include "design_endings.h"

#include "cnc/cnc_dialog.h"
#include "cnc/cnc_texts.h"
#include "core/line_file.h"
#include "core/output_texts.h"

#include "../support/file_bytes.h"

namespace pellucor::test {

namespace {
class cnc_design_source_test : public design_endings_test {
protected:
    static std::vector<QCheckBox*> all_boxes(cnc_dialog& d)
    {
        return {d.inner_rot_xy_checkbox,       d.inner_rot_xy_tool_checkbox, d.inner_rot_xc_lathe,
                d.outer_rot_xy_checkbox,       d.outer_rot_xy_tool_checkbox, d.outer_rot_gcodes_checkbox,
                d.outer_rot_xc_lathe,          d.inlet_port_xy_checkbox,     d.inlet_port_xy_tool_checkbox,
                d.inlet_port_gcodes_checkbox,  d.outlet_port_xy_checkbox,    d.outlet_port_xy_tool_checkbox,
                d.outlet_port_gcode_checkbox};
    }
    static std::vector<QCheckBox*> outer_boxes(cnc_dialog& d)
    {
        return {d.outer_rot_xy_checkbox, d.outer_rot_xy_tool_checkbox, d.outer_rot_gcodes_checkbox,
                d.outer_rot_xc_lathe};
    }
    // The dialog with the given files ticked, a tool and a resolution; OK pressed.
    void press_ok(const std::vector<QCheckBox*>& ticked, const char* tool = "1")
    {
        cnc_dialog& d = frame->Form3();
        for (QCheckBox* b : ticked)
            b->setChecked(true);
        type(d.toolsize, tool);
        d.machine_res_combo->setCurrentIndex(2);
        press(d.okbutton);
    }
    std::vector<std::string> answered_paths(int count)
    {
        std::vector<std::string> paths;
        for (int k = 0; k < count; ++k) {
            paths.push_back((folder / ("f" + std::to_string(k) + ".cnc")).string());
            dlg.save_paths.push_back(paths.back());
        }
        return paths;
    }
};
} // namespace

TEST_F(cnc_design_source_test, after_each_ending_ok_tells_the_profiles_message_and_asks_for_no_file)
{
    for (const ending& e : endings()) {
        SCOPED_TRACE(e.name);
        calculated_then(e);
        if (form->Des_assist_check->isChecked())
            press(form->Des_assist_check);
        const std::string live = live_records_bytes(ctx);
        const std::vector<std::string> paths = answered_paths(13);
        press_ok(all_boxes(frame->Form3()));
        EXPECT_EQ(texts(), std::vector<std::string>{output_texts::profiles_not_calculated.en});
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_FALSE(frame->Form3.is_loaded());
        EXPECT_TRUE(same_live_records(live, ctx));
        for (const std::string& p : paths)
            EXPECT_FALSE(std::filesystem::exists(p)) << p;
        dlg.save_paths.clear();
    }
}

TEST_F(cnc_design_source_test, the_refusal_is_german_in_german)
{
    ctx.app_state.ui_language = 2;
    calculated_then(endings()[0]);
    press_ok(outer_boxes(frame->Form3()));
    EXPECT_EQ(texts(), std::vector<std::string>{output_texts::profiles_not_calculated.de});
    EXPECT_TRUE(dlg.save_requests.empty());
}

// Lobes typed over the calculated 7: no rotor of 1, 3, 2000000000 or 1e308
// lobes is offered for saving before Calculate Profiles, one message asks
// for it, the dialog closes, and the design the window and the calculation
// hold is untouched; once calculated, 3 lobes are written.
TEST_F(cnc_design_source_test, typed_lobes_are_refused_until_calculated)
{
    calculated();
    const calculated_design_record* calculated = calculated_design(ctx);
    for (const char* lobes : {"1", "3", "2000000000", "1e308"}) {
        SCOPED_TRACE(lobes);
        type(form->numlobes, lobes);
        const std::string live = live_records_bytes(ctx);
        dlg.messages.clear();
        dlg.save_requests.clear();
        answered_paths(4);
        press_ok(outer_boxes(frame->Form3()));
        EXPECT_EQ(texts(), std::vector<std::string>{output_texts::design_changed.en});
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_TRUE(same_live_records(live, ctx));
        EXPECT_EQ(calculated_design(ctx), calculated);
        EXPECT_FALSE(frame->Form3.is_loaded());
        dlg.save_paths.clear();
    }

    type(form->numlobes, "3");
    press(form->Calc);
    const std::string live = live_records_bytes(ctx);
    dlg.messages.clear();
    const std::vector<std::string> paths = answered_paths(4);
    press_ok(outer_boxes(frame->Form3()));
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(dlg.save_requests.size(), 4u);
    EXPECT_TRUE(same_live_records(live, ctx));
    // Three lobes without fillets: the X/Y file's points.
    auto xy = read_line_file(paths[0]);
    ASSERT_TRUE(xy);
    EXPECT_EQ(xy->size(), 5u + 3 * 302 + 3);
}

// The rotor tool is held against the calculated rotor's lobes, and its
// path offset by them: a lobe radius typed since, even read into the live
// design as Design Ports once read it, changes neither what the check
// allows nor the file.
TEST_F(cnc_design_source_test, a_radius_typed_since_changes_neither_the_tool_check_nor_the_file)
{
    calculated(); // outer lobes 10
    cnc_dialog* d = &frame->Form3();
    const std::vector<std::string> first = answered_paths(1);
    press_ok({d->inner_rot_xy_tool_checkbox}, "20");
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    const std::string calculated_file = file_bytes(first[0]);
    ASSERT_FALSE(calculated_file.empty());

    for (const char* radius : {"5", "12"}) {
        SCOPED_TRACE(radius);
        type(form->radouter, radius);
        ctx.rotor_design.outer_lobe_radius = std::stod(radius);
        dlg.messages.clear();
        const std::vector<std::string> typed = answered_paths(1);
        d = &frame->Form3();
        press_ok({d->inner_rot_xy_tool_checkbox}, "20");
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
        EXPECT_EQ(file_bytes(typed[0]), calculated_file);

        d = &frame->Form3();
        press_ok({d->inner_rot_xy_tool_checkbox}, "20.1");
        EXPECT_EQ(dlg.last_message(),
                  "This tool diameter is too great for this rotor. Maximum tool size allowed is 20 mm");
        frame->Form3.unload();
        dlg.save_paths.clear();
    }
}

} // namespace pellucor::test

namespace pellucor::test {

// e calculated as "3,5" and retyped so: the outer tool is held against the
// lobe tips the writer reads (23.5 from the centre), not against a number
// cut at the comma; one wider is still refused.
TEST_F(cnc_design_source_test, the_outer_tool_is_held_against_the_tips_the_writer_reads)
{
    type_n7();
    type(form->ecc, "3,5");
    press(form->Calc);
    ASSERT_EQ(form->ecc->text(), "3.5");
    type(form->ecc, "3,5");
    dlg.messages.clear();
    const std::vector<std::string> paths = answered_paths(1);
    press_ok({frame->Form3().outer_rot_xy_tool_checkbox}, "47");
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(dlg.save_requests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(paths[0]));

    dlg.save_paths.clear();
    dlg.save_requests.clear();
    press_ok({frame->Form3().outer_rot_xy_tool_checkbox}, "47.2");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind(cnc_texts::outer_tool_too_large.en, 0), 0u) << texts()[0];
    EXPECT_TRUE(dlg.save_requests.empty());
}

} // namespace pellucor::test
