// After the design assist, in assist mode, Calculate Profiles cannot be
// pressed: every output that asks for the profiles says how to reach it.
// Back in normal mode they ask for Calculate Profiles as before.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calculated_design.h"
#include "performance/perf_window.h"
#include "shell/main_frame_window.h"

#include "../cad/frame_fixture.h"
#include "../support/typing.h"

namespace pellucor::test {

// For each UI language, a calculated frame runs the design assist, which leaves no calculated
// design and disables Calc. Every output is then forced enabled and triggered. Each must show only
// that language's refusal, ask for no save path and write no file. After the assist is switched
// off, the same outputs must give the normal-mode refusal.
TEST(assist_refusal, every_output_after_the_assist_names_the_switch_then_calculate_profiles)
{
    // Pairs a UI language code with the refusal expected in assist mode and in normal mode.
    struct language {
        int code;
        const char* in_assist;
        const char* in_normal;
    };
    const language languages[] = {
        {1, "The rotor profiles have not been calculated. Click Assist ON to switch the assist off, then press "
            "Calculate Profiles.",
         "The rotor profiles have not been calculated. Press Calculate Profiles first."},
        {2, "Die Rotorprofile sind nicht berechnet. Klicken Sie auf Assist ON, um den Assistenten auszuschalten, "
            "und drücken Sie dann Kalkulieren Sie Profile.",
         "Die Rotorprofile sind nicht berechnet. Drücken Sie zuerst Kalkulieren Sie Profile."},
    };
    for (const language& l : languages) {
        SCOPED_TRACE(l.code);
        calculated_frame f("assist_refusal_" + std::to_string(l.code), "10");
        ASSERT_TRUE(f.calculated) << f.calc_message;
        f.ctx.app_state.ui_language = static_cast<std::int16_t>(l.code);
        f.ctx.app_state.cad_package = "acad";
        design_window& w = f.frame.Form1();
        // The assist runs on these typed values: required volume 5, 5 lobes and maximum diameter
        // 100.
        type(w.volumereqd, "5");
        type(w.numlobes, "5");
        type(w.maxdiameter, "100");
        QTest::mouseClick(w.Des_assist_check, Qt::LeftButton);
        QTest::mouseClick(w.designer, Qt::LeftButton);
        // The assist itself must finish without any message.
        ASSERT_TRUE(f.dlg.messages.empty()) << f.dlg.last_message();
        // A null calculated design is the state that every output below must refuse.
        ASSERT_EQ(calculated_design(f.ctx), nullptr);
        ASSERT_FALSE(w.Calc->isEnabled());

        main_frame& m = f.frame;
        // Each entry names an output and the action that starts it, either a menu action or the
        // Calculate Performance button.
        const std::vector<std::pair<const char*, std::function<void()>>> outputs = {
            {"Step Files, inner rotor", [&] { m.mnustepinner->trigger(); }},
            {"Step Files, outer rotor", [&] { m.mnustepouter->trigger(); }},
            {"Step Files, assembly", [&] { m.mnustepassy->trigger(); }},
            {"Step Files, ports", [&] { m.mnustepports->trigger(); }},
            {"Solid Model, trochoid", [&] { m.mnumodeltroc->trigger(); }},
            {"Solid Model, inner rotor", [&] { m.mnumodelinner->trigger(); }},
            {"Solid Model, outer rotor", [&] { m.mnumodelouter->trigger(); }},
            {"Solid Model, assembly", [&] { m.mnumodelassy->trigger(); }},
            {"DXF Files, inner rotor", [&] { m.mnudxfinner->trigger(); }},
            {"DXF Files, outer rotor", [&] { m.mnudxfouter->trigger(); }},
            {"Performance Data Files", [&] { m.mnudataperf->trigger(); }},
            {"Calculate Performance", [&] { QTest::mouseClick(m.Perffrm().calc_perf, Qt::LeftButton); }},
        };
        // Before each output, every menu, action and the button are enabled again, so the refusal
        // must come from the handler and not from a disabled control.
        const auto expect_each_says = [&](const char* words) {
            for (const auto& [name, ask] : outputs) {
                SCOPED_TRACE(name);
                // Reached as it is where a menu leaves it enabled.
                for (QMenu* menu : {m.mnustep, m.mnumodel, m.mnudxf, m.mnudata})
                    main_frame::set_menu_enabled(menu, true);
                for (QAction* a : {m.mnustepinner, m.mnustepouter, m.mnustepassy, m.mnustepports, m.mnumodeltroc,
                                   m.mnumodelinner, m.mnumodelouter, m.mnumodelassy, m.mnudxfinner, m.mnudxfouter,
                                   m.mnudataperf})
                    a->setEnabled(true);
                m.Perffrm().calc_perf->setEnabled(true);
                f.dlg.messages.clear();
                // A save path is queued so that a handler asking for one would get an answer; the
                // checks below show that none was requested or written.
                f.dlg.save_paths = {(f.dir / "refused.out").string()};
                ask();
                // Exactly one message is expected, and it must equal the refusal text.
                EXPECT_EQ(f.dlg.texts(), std::vector<std::string>{words});
                EXPECT_TRUE(f.dlg.save_requests.empty());
            }
        };
        expect_each_says(l.in_assist);

        // The assist off: Calculate Profiles can be pressed again.
        QTest::mouseClick(w.Des_assist_check, Qt::LeftButton);
        // Clicking the check again leaves assist mode and enables Calc, so the refusal text
        // changes to the normal-mode one.
        ASSERT_TRUE(w.Calc->isEnabled());
        expect_each_says(l.in_normal);
        // No output opened anything during either pass.
        EXPECT_TRUE(f.desk.opened.empty());
        EXPECT_FALSE(std::filesystem::exists(f.dir / "refused.out"));
    }
}

} // namespace pellucor::test
