// What a refusal says names a button that can be pressed in that state: a
// groove that failed at the last Design Ports, a groove never ticked, a port
// option ticked since the performance was calculated.
#include "../ports_window/port_window_fixture.h"
#include "../support/performance_typing.h"

#include "charts/chart_choice_window.h"
#include "cnc/cnc_dialog.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "performance/perf_window.h"

#include <QAction>
#include <QCheckBox>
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

    // What each run says: its one message, or how many it showed.
    std::vector<std::string> each_says(std::initializer_list<std::function<void()>> runs)
    {
        std::vector<std::string> said;
        for (const std::function<void()>& run : runs) {
            dlg.messages.clear();
            run();
            const std::vector<std::string> t = texts();
            said.push_back(t.size() == 1 ? t.front() : "(" + std::to_string(t.size()) + " messages)");
        }
        return said;
    }

    // Step Files > Porting.
    void step_porting()
    {
        dlg.save_paths = {(folder / "ports.stp").string()};
        frame->mnustepports->trigger();
        dlg.save_paths.clear();
    }

    // The CNC dialog's X/Y file of one port, with a 1 mm tool.
    void cnc_port_xy(QCheckBox* cnc_dialog::*file, const char* name)
    {
        dlg.save_paths = {(folder / name).string()};
        cnc_dialog& d = frame->Form3();
        (d.*file)->setChecked(true);
        type(d.toolsize, "1");
        press(d.okbutton);
        dlg.save_paths.clear();
    }

    // What each groove output says: Calculate Performance, DXF Metering
    // Groove, Step Files > Porting and the CNC outlet X/Y file.
    std::vector<std::string> groove_outputs_say()
    {
        return each_says({[&] { press(perf->calc_perf); }, [&] { (void)draw_groove(); }, [&] { step_porting(); },
                          [&] { cnc_port_xy(&cnc_dialog::outlet_port_xy_checkbox, "outlet.cnc"); }});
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
    // Stopped by its check of the groove boxes, Design Ports names the box.
    ctx.app_state.ui_language = 1;
    type(ports->groove_length, "0");
    dlg.messages.clear();
    design();
    ASSERT_EQ(texts().size(), 1u);
    ASSERT_TRUE(perf->calc_perf->isEnabled());
    dlg.messages.clear();
    press(perf->calc_perf);
    EXPECT_EQ(texts(), std::vector<std::string>{output_texts::groove_length_refused.en});
    EXPECT_EQ(draw_groove(), std::vector<std::string>{output_texts::groove_length_refused.en});
    EXPECT_EQ(output_texts::groove_failed.en,
              std::string("The metering groove could not be designed at the last Design ports. Type a new length or "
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

// Ports designed without the groove, the groove ticked and Design Ports
// stopped: each groove output names the true cause in either language, a
// port box before the groove included.
TEST_F(refusal_words_test, groove_words_name_what_stopped_the_groove)
{
    calculated();
    type(ports->port_radii, "1");
    design();
    perf = performance_calculated();
    const struct {
        const char* name;
        std::function<void()> stop;
        const text_pair* words;
    } rows[] = {
        {"another port box is no number", [&] { type(ports->inlet_end_inner, "abc"); },
         &output_texts::groove_port_box_refused},
        {"the groove's routine failed", [&] { type(ports->groove_length, "170"); }, &output_texts::groove_failed},
        {"another port box after the routine failed",
         [&] {
             type(ports->groove_length, "170");
             design();
             type(ports->groove_length, "170");
             type(ports->inlet_end_inner, "15O");
         },
         &output_texts::groove_port_box_refused},
        {"a blank depth", [&] { type(ports->groove_depth, ""); }, &output_texts::groove_depth_refused},
        {"a depth of 0", [&] { type(ports->groove_depth, "0"); }, &output_texts::groove_depth_refused},
        {"a width of 0", [&] { type(ports->groove_width, "0.0"); }, &output_texts::groove_width_refused},
        {"a length that is no number", [&] { type(ports->groove_length, "1O"); },
         &output_texts::groove_length_refused},
        {"a depth that is no number", [&] { type(ports->groove_depth, "x"); }, &output_texts::groove_depth_refused},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ctx.app_state.ui_language = 1;
        // Ports designed without the groove, which is then ticked; its
        // boxes take typing only while it is ticked.
        ports->metering_groove->setChecked(true);
        type(ports->inlet_end_inner, "");
        type(ports->groove_length, "10");
        type(ports->groove_width, "3");
        type(ports->groove_depth, "2");
        ports->metering_groove->setChecked(false);
        dlg.messages.clear();
        design();
        ASSERT_TRUE(texts().empty()) << dlg.last_message();
        ASSERT_FALSE(designed_ports(ctx)->groove_designed);
        ports->metering_groove->setChecked(true);

        r.stop();
        dlg.messages.clear();
        design();
        ASSERT_EQ(texts().size(), 1u);
        ASSERT_TRUE(perf->calc_perf->isEnabled());
        ASSERT_FALSE(designed_ports(ctx)->groove_designed);
        for (int language : {1, 2}) {
            SCOPED_TRACE(language == 1 ? "English" : "German");
            ctx.app_state.ui_language = language;
            EXPECT_EQ(groove_outputs_say(), std::vector<std::string>(4, pick(*r.words, language)));
        }
    }
    EXPECT_EQ(output_texts::groove_depth_refused.de,
              std::string("Die Messenrille konnte beim letzten Zug Portiert nicht konstruiert werden. Geben Sie eine "
                          "neue Tiefe ein und drücken Sie erneut Zug Portiert."));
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
    EXPECT_EQ(output_texts::port_options_changed.de,
              std::string("Die Optionen unter Portierentyp wurden seit der Berechnung der Leistung geändert. Stellen "
                          "Sie sie zurück, oder drücken Sie Zug Portiert und dann Kalkulieren Sie Leistung."));
    // Set back, but the ports designed anew at Zoom All: setting the options
    // back no longer gives the grid back.
    ports->shadow_ports->setChecked(false);
    const double inner_end = ports->inlet_end_inner->text().toDouble();
    type(ports->inlet_end_inner, QString::number(inner_end + 5, 'g', 17).toUtf8().constData());
    press(view->zoom_all_command);
    ASSERT_FALSE(perf->calc_perf->isEnabled());
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = language;
        dlg.messages.clear();
        frame->mnudataperf->trigger();
        EXPECT_EQ(texts(), std::vector<std::string>{pick(output_texts::performance_not_calculated_for_ports, language)});
    }
    design();
    EXPECT_TRUE(perf->calc_perf->isEnabled());
    EXPECT_FALSE(ctx.app_state.port_options_changed);
}

} // namespace pellucor::test

namespace pellucor::test {

// A Zoom All as the first calculation leaves Design Ports greyed, also after
// Clear Values: the port outputs name Calculate Profiles, which enables it;
// once it has run, Design ports itself.
TEST_F(refusal_words_test, ports_words_name_calculate_profiles_while_design_ports_is_greyed)
{
    const auto port_outputs_say = [&] {
        return each_says(
            {[&] { step_porting(); }, [&] { cnc_port_xy(&cnc_dialog::inlet_port_xy_checkbox, "inlet.cnc"); }});
    };
    type_n7();
    press(view->zoom_all_command);
    ASSERT_TRUE(calculated_design(ctx));
    ASSERT_FALSE(ports->design_ports->isEnabled());
    for (int language : {1, 2}) {
        QTest::mouseClick(language == 1 ? form->Image1 : form->Image2, Qt::LeftButton);
        EXPECT_EQ(port_outputs_say(),
                  std::vector<std::string>(2, pick(output_texts::ports_not_designed_profiles_first, language)));
    }
    QTest::mouseClick(form->Image1, Qt::LeftButton);
    ports->clear_ports_Click();
    ASSERT_FALSE(ports->design_ports->isEnabled());
    EXPECT_EQ(port_outputs_say(), std::vector<std::string>(2, output_texts::ports_not_designed_profiles_first.en));

    press(form->Calc);
    ASSERT_TRUE(ports->design_ports->isEnabled());
    EXPECT_EQ(port_outputs_say(), std::vector<std::string>(2, output_texts::ports_not_designed.en));
}

} // namespace pellucor::test
