#include "cad/autocad/autocad_app.h"
#include "cad/package_dialog.h"
#include "cad/solid_model_dispatch.h"
#include "core/calculated_design.h"
#include "design/design_window.h"
#include "shell/main_frame_window.h"
#include "shell/progress_window.h"
#include "shell/qt_long_work.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <vector>

#include "../support/program_loop.h"
#include "../support/typing.h"
#include "frame_fixture.h"
#include "step_reader.h"

namespace pellucor::test {

TEST(solid_model_dispatch, asks_for_a_package_then_picks_the_entrys_builder)
{
    using e = solid_model_entry;
    struct {
        const char* code;
        e entry;
        const char* chosen; // what the dialog leaves (nullptr: not shown)
        int asked;
        std::optional<std::string> builder;
    } cases[] = {
        {"acad", e::inner_rotor, nullptr, 0, "acad"},
        {"SE", e::porting, nullptr, 0, "SE"},
        {"invent", e::trochoid, nullptr, 0, "invent"},
        {"invent", e::assembly_and_ports, nullptr, 0, std::nullopt},
        {"CAT", e::assembly_and_ports, nullptr, 0, "CAT"},
        {"CREO", e::inner_rotor, nullptr, 0, "CREO"},
        {"CREO", e::outer_rotor, nullptr, 0, std::nullopt},
        {"ACAD", e::assembly, nullptr, 0, std::nullopt},
        // No package yet: the dialog, and its choice runs at once.
        {"", e::inner_rotor, "acad", 1, "acad"},
        {"r14", e::outer_rotor, "SW", 1, "SW"},
        {"2000", e::assembly, "CAT", 1, "CAT"},
        // Closed with its close box: asked once per empty test that still holds.
        {"", e::porting, "", 1, std::nullopt},
        {"r14", e::porting, "r14", 1, std::nullopt},
        {"", e::porting, "r14", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string code = c.code;
        int asked = 0;
        const auto builder = dispatch_package(c.entry, code, [&] {
            ++asked;
            if (c.chosen)
                code = c.chosen;
        });
        EXPECT_EQ(builder, c.builder) << c.code << " " << static_cast<int>(c.entry);
        EXPECT_EQ(asked, c.asked) << c.code << " " << static_cast<int>(c.entry);
    }
}

class solid_model_menu_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ctx.program_folder = dir.string();
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
    }
    void calculate()
    {
        design_window& w = frame->Form1();
        type_n7(w, "1");
        QTest::mouseClick(w.Calc, Qt::LeftButton);
        ASSERT_EQ(ctx.design_results.profiles_ready, -1) << dlg.last_message();
        // Its notes on the settled outer root are not the builders'.
        dlg.messages.clear();
    }
    // Answers Form4 when it shows: a package option, or the close box.
    void answer_package(QRadioButton* package_dialog::*option)
    {
        QTimer::singleShot(0, frame.get(), [this, option] {
            package_dialog* d = frame->Form4.if_loaded();
            ASSERT_NE(d, nullptr);
            if (option) {
                (d->*option)->setChecked(true);
                d->Command1->click();
            } else {
                d->reject();
            }
        });
    }

    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;
    std::filesystem::path dir;
};

TEST_F(solid_model_menu_test, first_use_asks_for_the_package_and_builds_in_autocad)
{
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnumodel));
    calculate();
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnumodel));
    EXPECT_FALSE(frame->mnumodelporting->isEnabled());

    ctx.app_state.cad_package = "";
    answer_package(&package_dialog::Option1);
    frame->mnumodelouter->trigger();
    EXPECT_EQ(ctx.app_state.cad_package, "acad");
    EXPECT_FALSE(frame->Form4.is_loaded());
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();

    // The drawing's file in the projects folder's cad/ folder, opened.
    ASSERT_EQ(desk.opened.size(), 1u);
    const std::filesystem::path step = desk.opened[0];
    EXPECT_EQ(step, dir / "projects" / "cad" / "autocad_Drawing1_1.step");
    const step_contents back = read_step_file(step.string());
    ASSERT_TRUE(back.read);
    EXPECT_EQ(back.solid_volumes.size(), 1u);

    // The trochoid adds its curve to the same drawing, written again.
    frame->mnumodeltroc->trigger();
    ASSERT_EQ(desk.opened.size(), 2u);
    EXPECT_EQ(std::filesystem::path(desk.opened[1]).filename(), "autocad_Drawing1_2.step");
    EXPECT_EQ(read_step_file(desk.opened[1]).solid_volumes.size(), 1u);
}

TEST_F(solid_model_menu_test, closing_the_dialog_or_another_package_builds_nothing)
{
    calculate();
    ctx.app_state.cad_package = "r14";
    answer_package(nullptr);
    frame->mnumodelassy->trigger();
    EXPECT_EQ(ctx.app_state.cad_package, "r14");

    answer_package(&package_dialog::Option2);
    frame->mnumodelpackage->trigger();
    EXPECT_EQ(ctx.app_state.cad_package, "invent");
    // Inventor's builder, not AutoCAD's.
    frame->mnumodeltroc->trigger();
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]).filename(), "inventor_Part1_1.step");

    ctx.app_state.cad_package = "ACAD";
    frame->mnumodeltroc->trigger();
    EXPECT_EQ(desk.opened.size(), 1u);
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_FALSE(frame->autocad().drawing().exists(1));
}

TEST_F(solid_model_menu_test, package_dialog_is_laid_out_and_takes_f1)
{
    package_dialog& d = frame->Form4();
    EXPECT_EQ(d.windowTitle(), "Modelling Package Select");
    EXPECT_EQ(d.size(), QSize(4560 / 15, 2790 / 15));
    EXPECT_FALSE(d.Option6->isVisibleTo(&d));
    for (QRadioButton* o : {d.Option1, d.Option2, d.Option3, d.Option4, d.Option5, d.Option6})
        EXPECT_TRUE(o->font().bold());
    EXPECT_EQ(d.Option5->text(), "Catia V5");
    EXPECT_EQ(d.Command1->text(), "&OK");
    frame->apply_german_texts();
    EXPECT_EQ(frame->Form4().windowTitle(), "Entwerfenpaket Wählen Sie Aus");
    EXPECT_EQ(frame->Form4().Label1->text(), "Wählen Sie das Entwerfende Paket aus, das Sie benutzen");
    EXPECT_EQ(frame->mnumodelassy->text(), "Zeichnen Sie Rotorversammlung");

    frame->Form4().Option4->setFocus();
    QTest::keyClick(frame->Form4().Option4, Qt::Key_F1);
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_NE(desk.opened[0].find("PLR_V2021_Help_EN.pdf"), std::string::npos);
    EXPECT_FALSE(frame->Form4().Option4->isChecked());
}

TEST_F(solid_model_menu_test, a_build_runs_beside_a_window_that_paints_its_progress)
{
    calculate();
    ctx.app_state.cad_package = "acad";
    // Ticks of the GUI thread's event loop while the build runs: what the
    // frame and the progress window show each time.
    struct tick {
        bool menus_enabled, area_enabled, progress_shown;
        float value;
        std::string text;
        bool painted;
    };
    std::vector<tick> ticks;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, frame.get(), [&] {
        progress_window* p = frame->progressfrm.if_loaded();
        tick t{frame->menuBar()->isEnabled(), frame->mdi_area()->isEnabled(), p && p->isVisible(),
               p ? p->value() : 0.0f, p ? p->Label1->text().toStdString() : "", false};
        // Painted once for each value it shows.
        if (t.progress_shown && (ticks.empty() || ticks.back().value != t.value)) {
            const QImage painted = p->grab().toImage();
            t.painted = !painted.isNull() && painted.width() > 0;
        }
        ticks.push_back(t);
    });
    watch.start();
    frame->mnumodelinner->trigger();
    watch.stop();
    ASSERT_EQ(desk.opened.size(), 1u) << dlg.last_message();

    // The loop went on during the build, with the menus and the child
    // windows disabled, and the progress window painted with its values.
    ASSERT_FALSE(ticks.empty());
    bool progress_seen = false;
    for (const tick& t : ticks) {
        EXPECT_FALSE(t.menus_enabled);
        EXPECT_FALSE(t.area_enabled);
        if (t.progress_shown && t.value > 0 && t.painted) {
            progress_seen = true;
            EXPECT_FALSE(t.text.empty());
        }
    }
    EXPECT_TRUE(progress_seen);
    // Back as they were when it ends.
    EXPECT_TRUE(frame->menuBar()->isEnabled());
    EXPECT_TRUE(frame->mdi_area()->isEnabled());
    EXPECT_FALSE(frame->progressfrm.is_loaded());
}

// The inch trochoid and the drawing a build writes go into copies of its
// own, and into the context on the GUI thread once its work has ended: over
// what the GUI thread wrote there meanwhile.
TEST_F(solid_model_menu_test, what_a_build_wrote_of_the_cad_state_reaches_the_context_after_its_work)
{
    design_window& w = frame->Form1();
    type_n7(w);
    QTest::mouseClick(w.dimens2, Qt::LeftButton);
    ASSERT_EQ(ctx.app_state.length_units, 2);
    n7_boxes_in_inches(w);
    QTest::mouseClick(w.Calc, Qt::LeftButton);
    ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
    dlg.messages.clear();
    ctx.app_state.cad_package = "acad";
    // A calculation forced during the build would write the inch trochoid.
    QTimer meddle;
    meddle.setInterval(0);
    QObject::connect(&meddle, &QTimer::timeout, frame.get(), [&] {
        if (long_work_running(*frame)) {
            ctx.cad_state.autocad_trochoid_inch.assign(7202, 0.0);
            ctx.cad_state.cad_document = 0;
        }
    });
    meddle.start();
    frame->mnumodeltroc->trigger();
    meddle.stop();
    ASSERT_EQ(desk.opened.size(), 1u) << dlg.last_message();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    const std::vector<double>& points = calculated_design(ctx)->profiles.trochoid_points;
    const std::vector<double>& inch = ctx.cad_state.autocad_trochoid_inch;
    ASSERT_EQ(inch.size(), 7202u);
    for (std::size_t i = 0; i < inch.size(); ++i)
        ASSERT_EQ(inch[i], points[i] / 25.4) << i;
    EXPECT_NE(ctx.cad_state.cad_document, 0);
}

TEST_F(solid_model_menu_test, a_model_that_is_not_shown_or_not_written_is_told)
{
    struct refusing_desktop : desktop {
        bool open_document(const std::string&) override { return false; }
    } refusing;
    frame = std::make_unique<main_frame>(ctx, dlg, refusing);
    calculate();
    ctx.app_state.cad_package = "acad";
    frame->mnumodeltroc->trigger();
    const std::filesystem::path step = dir / "projects" / "cad" / "autocad_Drawing1_1.step";
    ASSERT_TRUE(std::filesystem::exists(step)) << dlg.last_message();
    EXPECT_EQ(dlg.last_message(),
              "The solid model was written to " + step.string() + "; no program here opens STEP files.");

    // The cad folder cannot be made: the path and the system's reason.
    dlg.messages.clear();
    ctx.app_state.cad_package = "SW";
    const std::filesystem::path cad = dir / "projects" / "cad";
    std::filesystem::remove_all(cad);
    std::ofstream(cad.string()) << "a file";
    ctx.app_state.ui_language = 2;
    frame->mnumodeltroc->trigger();
    ASSERT_FALSE(dlg.messages.empty());
    EXPECT_TRUE(dlg.last_message().starts_with("Das Volumenmodell konnte nicht geschrieben werden:\r" + cad.string()))
        << dlg.last_message();
    EXPECT_TRUE(std::filesystem::is_regular_file(cad));
}

// Closing the program while an assembly is built: the build ends, its model
// is written and opened, and then the close asks and does as answered.
TEST(solid_model_closing, closing_during_a_build_waits_for_the_model_then_does_as_answered)
{
    for (const closing_answer& c : closing_answers) {
        SCOPED_TRACE(c.name);
        calculated_frame f(std::string("closing_") + c.name, "10");
        ASSERT_TRUE(f.calculated) << f.calc_message;
        f.ctx.app_state.cad_package = "acad";
        // As the program makes it at start-up.
        std::filesystem::create_directories(f.dir / "projects");
        f.frame.show();
        const std::string project = (f.dir / "projects" / "closed.plr").string();
        script_exit_answer(f.dlg, c, project);
        close_during_work closer(f.frame, f.dlg, c.way);
        int loop_end = 0;
        {
            watchdog guard(std::string("closing during a solid model, ") + c.name, std::chrono::seconds(120));
            loop_end = run_from_event_loop([&] { f.frame.mnumodelassy->trigger(); });
        }
        expect_done_as_answered(c, loop_end, closer, f.frame, f.dlg, project);
        ASSERT_EQ(f.desk.opened.size(), 1u);
        const step_contents back = read_step_file(f.desk.opened[0]);
        ASSERT_TRUE(back.read);
        EXPECT_EQ(back.solid_volumes.size(), 2u);
    }
}

} // namespace pellucor::test
