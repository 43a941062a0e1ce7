// What a refusal says names a button that can be pressed in that state: a
// groove that failed at the last Design Ports, a groove never ticked, a port
// option ticked since the performance was calculated.
#include "../ports_window/port_window_fixture.h"
#include "../support/performance_typing.h"

#include "charts/chart_choice_window.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "performance/perf_window.h"

#include <QAction>
#include <QMenu>

namespace pellucor::test {

namespace {

class refusal_words_test : public port_window_test {
protected:
    perf_window* perf = nullptr;

    // DXF Metering Groove asked for: what it said.
    std::vector<std::string> draw_groove()
    {
        dlg.messages.clear();
        dlg.save_paths = {(folder / "groove.dxf").string()};
        emit frame->mnudxf->aboutToShow();
        frame->mnudxfmetering->trigger();
        dlg.save_paths.clear();
        return texts();
    }
};

} // namespace

// A groove that cannot be designed: Calculate Performance refuses to compute
// the ripple of a groove that is not there, and leaves everything as it was;
// each groove output says the groove failed and what to change.
TEST_F(refusal_words_test, a_failed_groove_is_told_as_failed_and_refuses_calculate_performance)
{
    calculated();
    design_with_groove();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    perf = performance_calculated();

    type(ports->groove_length, "170");
    design();
    ASSERT_EQ(texts(), std::vector<std::string>{"Port extends too far into 'Inlet' region of pump"});
    ASSERT_TRUE(perf->calc_perf->isEnabled());
    ASSERT_FALSE(designed_ports(ctx)->groove_designed);
    const std::uint64_t grid_design = ctx.perf_results.design_serial;
    const auto grid_ports = ctx.perf_results.ports;
    const bool results_shown = frame->perf_res.is_loaded();
    const bool data_files = frame->mnudataperf->isEnabled();

    for (int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "English" : "German");
        ctx.app_state.ui_language = language;
        dlg.messages.clear();
        press(perf->calc_perf);
        EXPECT_EQ(texts(), std::vector<std::string>{pick(output_texts::groove_failed, language)});
        EXPECT_EQ(ctx.perf_results.design_serial, grid_design);
        EXPECT_EQ(ctx.perf_results.ports, grid_ports);
        EXPECT_EQ(frame->perf_res.is_loaded(), results_shown);
        EXPECT_EQ(frame->mnudataperf->isEnabled(), data_files);
        EXPECT_FALSE(frame->select_graphs().export_excel->isEnabled());
        EXPECT_TRUE(perf->calc_perf->isEnabled());
        EXPECT_EQ(draw_groove(), std::vector<std::string>{pick(output_texts::groove_failed, language)});
    }
    // Stopped by its check of the groove boxes, Design Ports tried the
    // groove all the same.
    ctx.app_state.ui_language = 1;
    type(ports->groove_length, "0");
    dlg.messages.clear();
    design();
    ASSERT_EQ(texts().size(), 1u);
    ASSERT_TRUE(perf->calc_perf->isEnabled());
    dlg.messages.clear();
    press(perf->calc_perf);
    EXPECT_EQ(texts(), std::vector<std::string>{output_texts::groove_failed.en});
    EXPECT_EQ(draw_groove(), std::vector<std::string>{output_texts::groove_failed.en});
    EXPECT_EQ(output_texts::groove_failed.en,
              std::string("The metering groove could not be designed at the last Design ports. Change its length or "
                          "width and press Design ports again."));

    // Designed without the groove, then ticked: the groove was not asked for.
    ports->metering_groove->setChecked(false);
    dlg.messages.clear();
    design();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    ports->metering_groove->setChecked(true);
    ctx.app_state.ui_language = 2;
    EXPECT_EQ(draw_groove(), std::vector<std::string>{output_texts::groove_not_designed.de});
    EXPECT_EQ(output_texts::groove_not_designed.de,
              std::string("Die Messenrille wurde beim letzten Zug Portiert nicht konstruiert. Setzen Sie das Häkchen "
                          "bei Messenrille und drücken Sie zuerst Zug Portiert."));

    // Designed again with a groove that can be made: its outputs work.
    type(ports->groove_length, "10");
    dlg.messages.clear();
    design();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    dlg.messages.clear();
    press(perf->calc_perf);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_TRUE(frame->mnudataperf->isEnabled());
}

// An option ticked after Calculate Performance greys it until Design Ports:
// the grid's outputs name Design ports, in either language, until the
// ports are designed again.
TEST_F(refusal_words_test, an_option_ticked_since_the_performance_names_design_ports)
{
    calculated();
    design();
    perf = performance_calculated();
    ports->shadow_ports->setChecked(true);
    ASSERT_FALSE(perf->calc_perf->isEnabled());
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = language;
        dlg.messages.clear();
        frame->mnudataperf->trigger();
        EXPECT_EQ(texts(), std::vector<std::string>{pick(output_texts::port_options_changed, language)});
    }
    design();
    EXPECT_TRUE(perf->calc_perf->isEnabled());
    EXPECT_FALSE(ctx.app_state.port_options_changed);
}

} // namespace pellucor::test
