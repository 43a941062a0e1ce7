// The DXF Files entries over a design that is no longer calculated, and
// over design boxes edited since the calculation.
#include "../cnc_dialog/design_endings.h"

#include "core/output_texts.h"
#include "dxf/dxf_texts.h"

#include <QAction>

namespace pellucor::test {

namespace {
class dxf_design_source_test : public design_endings_test {
protected:
    std::vector<QAction*> entries() const
    {
        return {frame->mnudxfinner, frame->mnudxfouter, frame->mnudxfinletport, frame->mnudxfoutletport,
                frame->mnudxfmetering};
    }
};
} // namespace

// The menu states keep most of these entries disabled after an ending;
// entries left enabled by any road still make no drawing.
TEST_F(dxf_design_source_test, after_each_ending_every_drawing_tells_the_profiles_message)
{
    for (const ending& e : endings()) {
        SCOPED_TRACE(e.name);
        calculated_then(e);
        main_frame::set_menu_enabled(frame->mnudxf, true);
        for (QAction* a : entries())
            a->setEnabled(true);
        const std::string live = live_records_bytes(ctx);
        for (QAction* a : entries()) {
            dlg.save_paths.push_back((folder / "refused.dxf").string());
            a->trigger();
        }
        // The assist leaves its mode on, where Calculate Profiles cannot be pressed.
        const text_pair& refusal = form->Des_assist_check->isChecked() ? output_texts::profiles_not_calculated_in_assist
                                                                       : output_texts::profiles_not_calculated;
        EXPECT_EQ(texts(), std::vector<std::string>(5, refusal.en));
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_TRUE(same_live_records(live, ctx));
        EXPECT_FALSE(std::filesystem::exists(folder / "refused.dxf"));
        dlg.save_paths.clear();
        if (form->Des_assist_check->isChecked())
            press(form->Des_assist_check);
    }
}

TEST_F(dxf_design_source_test, typed_lobes_reach_neither_the_drawing_nor_the_design)
{
    calculated();
    const calculated_design_record* calculated = calculated_design(ctx);
    for (const char* lobes : {"1", "3", "2000000000", "1e308"}) {
        SCOPED_TRACE(lobes);
        type(form->numlobes, lobes);
        const std::string live = live_records_bytes(ctx);
        dlg.messages.clear();
        dlg.save_paths.push_back((folder / "outer.dxf").string());
        frame->mnudxfouter->trigger();
        EXPECT_EQ(texts(), std::vector<std::string>{output_texts::design_changed.en});
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_TRUE(same_live_records(live, ctx));
        EXPECT_EQ(calculated_design(ctx), calculated);
        dlg.save_paths.clear();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "outer.dxf"));
}

} // namespace pellucor::test
