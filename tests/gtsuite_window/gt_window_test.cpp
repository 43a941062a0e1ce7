#include "../ports_window/port_window_fixture.h"
#include "../gtsuite/gt_fixture.h"
#include "../support/program_loop.h"

#include "gtsuite/gt_form_window.h"
#include "gtsuite/gt_texts.h"
#include "gtsuite/qt_gt_commands.h"
#include "gtsuite/qt_gt_pictures.h"
#include "performance/perf_window.h"
#include "platform/qt_gui_thread.h"
#include "platform/qt_picture_button.h"

#include <QByteArray>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace pellucor::test {

namespace fs = std::filesystem;

namespace {

class gt_window_test : public port_window_test {
protected:
    perf_window* perf = nullptr;
    bool had_home = false;
    QByteArray old_home;
    // What the information window showed each time it was open, as it closed.
    std::vector<int> information_slides;

    void SetUp() override
    {
        had_home = qEnvironmentVariableIsSet("GTIHOME");
        old_home = qgetenv("GTIHOME");
        qunsetenv("GTIHOME");
        port_window_test::SetUp();
    }
    void TearDown() override
    {
        port_window_test::TearDown();
        if (had_home)
            qputenv("GTIHOME", old_home);
        else
            qunsetenv("GTIHOME");
    }

    // The design with ports and the oil calculated: the controls enabled.
    void calculated_performance(bool shadow_ports = false)
    {
        calculated();
        ports->shadow_ports->setChecked(shadow_ports);
        design();
        perf = &frame->Perffrm();
        const char* oil[][2] = {{"fluid_density", "850"}, {"kin_visc", "32"},       {"vap_press", "2"},
                                {"bulk_mod_text", "1.5"}, {"young_inner", "200"},  {"young_outer", "200"},
                                {"poissons_inner", "0.3"}, {"poissons_outer", "0.3"}, {"friction", "0.1"},
                                {"speed_lo", "1000"},     {"speed_hi", "2000"},    {"pressure_lo", "10"},
                                {"pressure_hi", "60"}};
        for (const auto& [name, text] : oil)
            type(perf->findChild<QLineEdit*>(name), text);
        press(perf->calc_perf);
        dlg.messages.clear();
        ASSERT_TRUE(perf->GT_Sim_Button->isEnabled());
    }
    void fixture_home()
    {
        const fs::path home = folder / "gt";
        fs::create_directories(home / "v2021" / "resrc");
        fs::copy_file(gt_data("gtise2021.gto"), home / "v2021" / "resrc" / "gtise2021.gto",
                      fs::copy_options::overwrite_existing);
        qputenv("GTIHOME", QByteArray::fromStdString(home.string()));
    }
    // A calculated performance with GT 2021 and water chosen, the template
    // in place and a test runner for GT-SUITE: what the export button needs.
    test_gt_runner* ready_for_export(bool shadow_ports = false)
    {
        calculated_performance(shadow_ports);
        fixture_home();
        choose(perf->GT_combo, "GT 2021");
        choose(perf->GT_fluid, "water");
        fs::copy_file(gt_data("PLR_GT_conv.gem"), folder / gt_template_name);
        ctx.app_state.project_name = "pump";
        auto runner = std::make_unique<test_gt_runner>();
        test_gt_runner* r = runner.get();
        frame->set_gt_suite(std::move(runner));
        return r;
    }
    // Picks an item as the user does.
    static void choose(QComboBox* box, const QString& item)
    {
        const int k = box->findText(item);
        ASSERT_GE(k, 0) << item.toStdString();
        box->setCurrentIndex(k);
        emit box->activated(k);
    }
    // The information window, when it opens modal, is looked at and closed.
    // The export runs beside the window: the window is looked for at each
    // turn of the event loop until it shows (or the test's frame goes).
    void close_information_when_shown()
    {
        auto* watch = new QTimer(frame.get());
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, frame.get(), [this, watch] {
            gt_form_window* w = frame->GT_form.if_loaded();
            if (!w || !w->isVisible())
                return;
            watch->stop();
            watch->deleteLater();
            information_slides.push_back(frame->ctx().gt_model.gt_slide);
            w->close();
        });
        watch->start();
    }
    std::vector<std::string> fluids() const
    {
        std::vector<std::string> names;
        for (int k = 0; k < perf->GT_fluid->count(); ++k)
            names.push_back(perf->GT_fluid->itemText(k).toStdString());
        return names;
    }
};

} // namespace

TEST_F(gt_window_test, version_fills_the_fluids_and_the_button_builds_the_model)
{
    calculated_performance(true);
    fixture_home();
    EXPECT_EQ(perf->GT_combo->currentText(), gt_texts::version_prompt);
    choose(perf->GT_combo, "GT 2021");
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(fluids(), (std::vector<std::string>{"ATF-Dexron", "brake-fluid", "ISO VG 46", "water"}));
    EXPECT_EQ(perf->GT_fluid->currentText(), gt_texts::fluid_prompt);
    EXPECT_EQ(ctx.gt_model.gt_library_path, (folder / "gt/v2021/resrc/gtise2021.gto").string());
    choose(perf->GT_fluid, "ISO VG 46");
    EXPECT_EQ(ctx.gt_model.gt_fluid_name, "ISO VG 46");

    fs::copy_file(gt_data("PLR_GT_conv.gem"), folder / gt_template_name);
    ctx.app_state.project_name = "pump";
    auto runner = std::make_unique<test_gt_runner>();
    test_gt_runner* r = runner.get();
    frame->set_gt_suite(std::move(runner));
    frame->gt_step_files = test_step_writers();
    press(perf->GT_Sim_Button);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(r->opened.size(), 1u);
    const fs::path model = folder / gt_files_folder / "pump.gtm";
    EXPECT_EQ(r->opened[0], fs::canonical(model).string());
    EXPECT_EQ(xml_problem(model.string()), "");
    const std::string text = file_bytes(model);
    EXPECT_NE(text.find("<item parameter=\"Shadow_Port_Enable\" text=\"1\"/>"), std::string::npos);
    EXPECT_NE(text.find("<item parameter=\"RPM\" text=\"2000\"/>"), std::string::npos);
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A typed fluid, entered, is no item of the list, and the model takes it.
    dlg.messages.clear();
    perf->GT_fluid->lineEdit()->selectAll();
    QTest::keyClicks(perf->GT_fluid->lineEdit(), "SAE 30");
    QTest::keyClick(perf->GT_fluid->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(perf->GT_fluid->count(), 4);
    press(perf->GT_Sim_Button);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(r->opened.size(), 2u);
    EXPECT_NE(file_bytes(folder / gt_files_folder / "pump-1.gtm").find("<item parameter=\"FLUID\" text=\"SAE 30\"/>"),
              std::string::npos);

    // Another version rebuilds the list; the box asks for a fluid again.
    dlg.messages.clear();
    choose(perf->GT_combo, "GT 2021");
    EXPECT_EQ(perf->GT_fluid->currentText(), gt_texts::fluid_prompt);
    press(perf->GT_Sim_Button);
    EXPECT_EQ(texts(), std::vector<std::string>{gt_texts::select_fluid});
}

// The program's own STEP writers hand the conversion its four solids.
TEST_F(gt_window_test, the_programs_step_writers_give_the_conversion_its_solids)
{
    test_gt_runner* r = ready_for_export(true);
    press(perf->GT_Sim_Button);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(r->conversions, 1);
    ASSERT_EQ(r->opened.size(), 1u);
    EXPECT_TRUE(fs::exists(folder / gt_files_folder / "pump.gtm"));
}

// The export takes the records it is made from on the GUI thread before its
// work starts: a calculation that moves the design, the ports and the grid
// out of the context while the solids are written changes nothing of the
// model, and the work never reads the context itself.
TEST_F(gt_window_test, the_export_takes_its_records_before_the_work_starts)
{
    test_gt_runner* r = ready_for_export();
    frame->gt_step_files = test_step_writers();
    press(perf->GT_Sim_Button);
    ASSERT_EQ(r->opened.size(), 1u) << dlg.last_message();
    const std::string clean = file_bytes(folder / gt_files_folder / "pump.gtm");

    context moved;
    bool shared_context_read = false, design_held = false;
    gt_step_writers w = test_step_writers();
    const auto inner = w.inner_rotor;
    w.inner_rotor = [&, inner](const context& c, const std::string& at) {
        on_gui_thread([&] {
            context& shared = frame->ctx();
            moved.calculated = std::move(shared.calculated);
            moved.designed_ports = std::move(shared.designed_ports);
            moved.perf_inputs = std::exchange(shared.perf_inputs, perf_inputs_record{});
            moved.perf_results = std::exchange(shared.perf_results, perf_results_record{});
        });
        shared_context_read = &c == &frame->ctx();
        design_held = c.calculated != nullptr && c.designed_ports != nullptr;
        return inner(c, at);
    };
    frame->gt_step_files = w;
    press(perf->GT_Sim_Button);
    ASSERT_EQ(r->opened.size(), 2u) << dlg.last_message();
    EXPECT_FALSE(shared_context_read);
    EXPECT_TRUE(design_held);
    EXPECT_TRUE(file_bytes(folder / gt_files_folder / "pump-1.gtm") == clean); // too long to print
    EXPECT_EQ(ctx.gt_model.gt_fluid_name, "water");
    EXPECT_EQ(ctx.calculated, nullptr);
    ctx.calculated = std::move(moved.calculated);
    ctx.designed_ports = std::move(moved.designed_ports);
    ctx.perf_inputs = moved.perf_inputs;
    ctx.perf_results = moved.perf_results;
}

// Closing the program while the GT-SUITE model is made: the model is
// finished and opened, and then the close asks and does as answered.
class gt_closing_test : public gt_window_test, public ::testing::WithParamInterface<closing_answer> {};

TEST_P(gt_closing_test, closing_during_the_export_waits_for_the_model_then_does_as_answered)
{
    const closing_answer& c = GetParam();
    test_gt_runner* r = ready_for_export();
    frame->gt_step_files = test_step_writers();
    frame->show();
    fs::create_directories(folder / "projects");
    const std::string project = (folder / "projects" / "closed.plr").string();
    script_exit_answer(dlg, c, project);
    close_during_work closer(*frame, dlg, c.way);
    int loop_end = 0;
    {
        watchdog guard(std::string("closing during the GT-SUITE export, ") + c.name, std::chrono::seconds(120));
        loop_end = run_from_event_loop([&] { press(perf->GT_Sim_Button); });
    }
    expect_done_as_answered(c, loop_end, closer, *frame, dlg, project);
    const fs::path model = folder / gt_files_folder / "pump.gtm";
    ASSERT_EQ(r->opened.size(), 1u);
    EXPECT_EQ(r->opened[0], fs::canonical(model).string());
    EXPECT_EQ(xml_problem(model.string()), "");
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(each_answer, gt_closing_test, ::testing::ValuesIn(closing_answers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(gt_window_test, without_gt_suite_the_export_says_so_in_both_languages)
{
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        calculated_performance();
        information_slides.clear();
        close_information_when_shown();
        choose(perf->GT_combo, "GT 2020");
        EXPECT_EQ(texts(), std::vector<std::string>{gt_texts::not_installed}) << language;
        EXPECT_EQ(information_slides, std::vector<int>{1});
        EXPECT_FALSE(frame->GT_form.is_loaded());
        EXPECT_EQ(perf->GT_fluid->count(), 0);
        EXPECT_EQ(perf->GT_fluid->currentText(), gt_texts::fluid_prompt);

        // A typed fluid passes: the export itself finds GT-SUITE missing,
        // asks, and shows the information window.
        dlg.messages.clear();
        information_slides.clear();
        fs::copy_file(gt_data("PLR_GT_conv.gem"), folder / gt_template_name, fs::copy_options::overwrite_existing);
        ctx.app_state.project_name = "pump";
        perf->GT_fluid->setEditText("water");
        dlg.answers = {msg_answer::no};
        close_information_when_shown();
        press(perf->GT_Sim_Button);
        EXPECT_EQ(texts(), std::vector<std::string>{gt_texts::ask_installed}) << language;
        EXPECT_EQ(information_slides, std::vector<int>{1});
        EXPECT_FALSE(fs::exists(folder / gt_files_folder / "pump.gtm"));

        // An unknown version leaves the fluid box as it was.
        dlg.messages.clear();
        perf->GT_combo->setEditText("GT 2030");
        emit perf->GT_combo->activated(-1);
        EXPECT_EQ(texts(), std::vector<std::string>{gt_texts::select_version});
        EXPECT_EQ(perf->GT_fluid->currentText(), "water");
    }
}

TEST_F(gt_window_test, without_step_files_the_questions_end_in_the_information_window)
{
    test_gt_runner* r = ready_for_export();
    // STEP writers that write nothing: the conversion finds no solids.
    frame->gt_step_files = no_gt_step_writers();
    dlg.answers = {msg_answer::no};
    close_information_when_shown();
    press(perf->GT_Sim_Button);
    EXPECT_EQ(r->conversions, 5);
    EXPECT_EQ(texts(), (std::vector<std::string>{gt_texts::conversion_problem, gt_texts::ask_installed}));
    EXPECT_EQ(information_slides, std::vector<int>{1});
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(fs::exists(folder / gt_files_folder / "pump.gtm"));
}

// A graphical command button: two pictures of our own, no caption.
TEST_F(gt_window_test, the_gt_suite_button_is_a_picture_that_sinks_while_held)
{
    calculated_performance();
    auto* button = qobject_cast<picture_button*>(perf->GT_Sim_Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "GT_Sim_Button");
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_EQ(button->geometry(), QRect(56, 463, 110, 40));
    EXPECT_EQ(button->picture(), gt_button_picture(false));
    EXPECT_EQ(button->pressed_picture(), gt_button_picture(true));
    EXPECT_NE(gt_button_picture(false), gt_button_picture(true));
    EXPECT_EQ(gt_button_picture(false).size(), QSize(110, 40));

    // What it shows: the picture, the pressed picture while held down, grey when disabled.
    perf->setFocus();
    const auto shown = [&] { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage up = shown();
    EXPECT_EQ(up, gt_button_picture(false).convertToFormat(QImage::Format_RGB32));
    button->setDown(true);
    EXPECT_EQ(shown(), gt_button_picture(true).convertToFormat(QImage::Format_RGB32));
    button->setDown(false);
    button->setEnabled(false);
    const QImage grey = shown();
    EXPECT_NE(grey, up);
    const QRgb middle = grey.pixel(grey.width() / 2, grey.height() / 2);
    EXPECT_EQ(qRed(middle), qGreen(middle));
    EXPECT_EQ(qGreen(middle), qBlue(middle));
    button->setEnabled(true);

    // A click runs the export.
    press(button);
    EXPECT_EQ(texts(), std::vector<std::string>{gt_texts::select_version});
}

TEST_F(gt_window_test, controls_follow_the_results)
{
    calculated_performance();
    // A port option makes the results stale.
    ports->metering_groove->click();
    for (QWidget* w : std::initializer_list<QWidget*>{perf->GT_Sim_Button, perf->GT_combo, perf->GT_fluid})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(gt_window_test, information_window_shows_five_slides)
{
    // The program folder of the build, with its slides.
    ctx.program_folder = std::string(TEST_OUTPUT_DIR) + "/../bin";
    gt_form_window& w = frame->GT_form();
    EXPECT_EQ(w.objectName(), "GT_form");
    EXPECT_EQ(w.windowTitle(), gt_texts::info_caption);
    EXPECT_EQ(w.Picture1->geometry(), QRect(5, 5, 644, 483));
    EXPECT_EQ(w.cmd_next->geometry(), QRect(528, 496, 113, 33));
    EXPECT_TRUE(w.cmd_next->font().bold());
    EXPECT_EQ(ctx.gt_model.gt_slide, 1);
    for (int slide = 1; slide <= 5; ++slide) {
        const QImage shown = w.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage file = QImage(QString::fromStdString(ctx.program_folder + "/" + gt_slide_file(slide)))
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(file.isNull()) << slide;
        EXPECT_EQ(shown, file) << slide;
        EXPECT_EQ(ctx.gt_model.gt_slide, slide);
        EXPECT_EQ(w.cmd_next->text(), slide == 5 ? gt_texts::info_close : gt_texts::info_next) << slide;
        if (slide < 5)
            press(w.cmd_next);
    }
    w.show();
    press(w.cmd_next);
    EXPECT_EQ(ctx.gt_model.gt_slide, 0);
    EXPECT_FALSE(w.isVisible());
    frame->GT_form.unload();

    // Closed at slide 3 with its close box, it opens at slide 1 again.
    gt_form_window& again = frame->GT_form();
    press(again.cmd_next);
    press(again.cmd_next);
    again.close();
    frame->GT_form.unload();
    EXPECT_EQ(ctx.gt_model.gt_slide, 3);
    gt_form_window& fresh = frame->GT_form();
    EXPECT_EQ(ctx.gt_model.gt_slide, 1);
    EXPECT_EQ(fresh.cmd_next->text(), gt_texts::info_next);

    // F1 opens the help file and goes no further.
    const std::size_t opened = desk.opened.size();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(fresh.cmd_next, &f1));
    ASSERT_EQ(desk.opened.size(), opened + 1);
    EXPECT_NE(desk.opened.back().find("PLR_V2021_Help_EN.pdf"), std::string::npos);
}

TEST_F(gt_window_test, missing_slide_files_are_drawn)
{
    gt_form_window& w = frame->GT_form();
    EXPECT_EQ(w.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              gt_slide_picture(1).convertToFormat(QImage::Format_RGB32));
}

} // namespace pellucor::test
