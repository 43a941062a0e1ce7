#include <QDate>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "design/design_window.h"
#include "shell/project_name_dialog.h"
#include "shell/splash_window.h"
#include "shell/start_choice_dialog.h"
#include "small_windows_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QImage>

namespace pellucor::test {

namespace {
// The expected year is read from today's date, as the notice is built, so the test never pins a
// fixed year.
QString year_text() { return QString::number(QDate::currentDate().year()); }

} // namespace

using splash_window_test = small_windows_fixture;

TEST_F(splash_window_test, language_of_line_six)
{
    struct row {
        const char* name;
        std::optional<std::string> line6; // nullopt: the file ends before line 6
        int splash_language;
    };
    const row rows[] = {{"one", "1", 1},    {"two", "2", 2},   {"empty", "", 2},
                        {"text", "x", 2},   {"three", "3", 0}, {"short", std::nullopt, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The context is reset for each row so that the help file, auto-update and date from an
        // earlier row cannot pass for this row's results.
        ctx = context{};
        ctx.program_folder = fresh_folder(std::string("splash_") + r.name);
        if (r.line6)
            write_file("plr.ini", settings_with_line6(*r.line6));
        else
            write_file("plr.ini", {"C:\\p\\a.plr", "", "", ""});
        splash_window& s = frame->splashform();
        EXPECT_EQ(s.splash_language(), r.splash_language);
        // The splash keeps its language apart from the application state; ui_language stays at its
        // default until start-up copies it over.
        EXPECT_EQ(ctx.app_state.ui_language, 0); // the splash keeps its own
        const QString notice = s.lblWarning->text();
        EXPECT_TRUE(notice.endsWith(year_text())) << notice.toStdString();
        EXPECT_EQ(notice.startsWith("Urheberrechtlich"), r.splash_language == 2);
        // A help file is set exactly when a language was chosen. Both English and German get the
        // English help file, as the next check shows.
        EXPECT_EQ(ctx.app_state.help_file.empty(), r.splash_language == 0);
        if (r.splash_language != 0) {
            EXPECT_EQ(ctx.app_state.help_file, in_folder("PLR_V2021_Help_EN.pdf"));
        }
        if (r.line6) {
            EXPECT_EQ(ctx.app_state.auto_update, "on");
            EXPECT_EQ(ctx.app_state.settings_date, "14-Dec-26");
        }
        // The next row's splashform() call must load a fresh splash that reads that row's file.
        frame->splashform.unload();
    }
}

TEST_F(splash_window_test, missing_settings_file_gives_the_english_notice)
{
    // Pre-set so that the check below proves a missing settings file leaves auto_update untouched.
    ctx.app_state.auto_update = "kept";
    splash_window& s = frame->splashform();
    EXPECT_EQ(s.splash_language(), 0);
    EXPECT_TRUE(s.lblWarning->text().startsWith("Protected by copyright"));
    EXPECT_TRUE(s.lblWarning->text().endsWith(year_text()));
    EXPECT_EQ(ctx.app_state.auto_update, "kept");
    EXPECT_TRUE(ctx.app_state.help_file.empty());
    // The 4000 ms tick is armed at load, before any show, and it alone ends the splash.
    EXPECT_EQ(s.Timer1->interval(), 4000);
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_FALSE(s.isVisible()); // a load alone does not show it
}

TEST_F(splash_window_test, keys_do_nothing_and_the_tick_shows_the_frame_then_goes)
{
    splash_window& s = frame->splashform();
    s.show();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&s, &e);
    }
    // close() returns false: the splash refuses to close, so only the timer can end it.
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(frame->splashform.is_loaded());
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_FALSE(frame->isVisible());

    // start_answers answers the start dialogs with project name "pump" while run_splash waits for
    // the tick.
    start_answers answers(*frame, "pump");
    run_splash(*frame);

    EXPECT_FALSE(frame->splashform.is_loaded());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    // The tick also marks both explanation windows as closed.
    EXPECT_TRUE(ctx.app_state.explain_closed);
    EXPECT_TRUE(ctx.app_state.port_explain_closed);

    // A later splash (the German caption table loads one) only goes again.
    frame->showNormal();
    // end_splash called on a frame already shown normal only unloads the splash, and the frame is
    // not maximised again.
    frame->splashform().end_splash();
    EXPECT_FALSE(frame->splashform.is_loaded());
    EXPECT_FALSE(frame->isMaximized());
}

TEST_F(splash_window_test, start_up_with_new_in_the_language_of_the_settings)
{
    struct { const char* line6; int language; const char* design_caption; } cases[] = {
        {"2", 2, "Entwurf"}, {"1", 1, "Design"}, {"3", 0, "Design"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line6);
        // The old frame is destroyed before the context is replaced, so the new frame is built on
        // the fresh context and that case's settings file.
        frame.reset();
        ctx = context{};
        ctx.program_folder = fresh_folder(std::string("start_") + c.line6);
        write_file("plr.ini", settings_with_line6(c.line6));
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        start_answers answers(*frame, "pump");
        frame->splashform().show();
        run_splash(*frame);

        // Exactly one start choice was answered, whatever the language.
        EXPECT_EQ(answers.choices, 1);
        EXPECT_FALSE(frame->splashform.is_loaded());
        EXPECT_EQ(frame->windowTitle(), "Pellucor V2021 - 'pump'");
        EXPECT_EQ(ctx.app_state.ui_language, c.language);
        EXPECT_EQ(frame->Form1().windowTitle(), c.design_caption);
        EXPECT_EQ(frame->mnufileprev[0]->text(), "C:\\p\\a.plr");
        EXPECT_EQ(ctx.app_state.cad_package, "SW");
        EXPECT_EQ(ctx.rotor_design.capacity_unit, 1);
        EXPECT_EQ(frame->Form1().unittype->currentText(), "Lit/Min/1000rpm");
        EXPECT_EQ(ctx.view_state.view_centre_x, 3000);
        EXPECT_TRUE(frame->isMaximized());
        // The default layout: the five working windows are there.
        EXPECT_TRUE(frame->viewwinfrm.is_loaded());
        EXPECT_TRUE(frame->portdes.is_loaded());
        EXPECT_TRUE(frame->Perffrm.is_loaded());
        EXPECT_TRUE(frame->select_graphs.is_loaded());
        // The screenshot is taken only in the German case and written into the test folder; only
        // the save itself is checked.
        if (c.language == 2) {
            frame->resize(1280, 960);
            QImage shot = frame->grab().toImage();
            EXPECT_TRUE(shot.save(QString::fromStdString(in_folder("started.png"))));
        }
    }
}

using splash_settings = small_windows_fixture;

// The splash reads lines 6 to 8 through the settings file's own reader: the
// notice follows line 6, and line 8 is taken as a date or the zero date.
TEST_F(splash_settings, the_notice_and_the_date_come_from_the_settings_reader)
{
    struct row {
        const char* name;
        std::vector<std::string> lines;
        const char* notice_start;
        const char* settings_date;
    };
    const row rows[] = {
        {"English, a date", {"", "", "", "", "", "1", "on", "#14-Dec-26#"}, "Protected", "14-Dec-26"},
        {"German, another date form", {"", "", "", "", "", "2", "", "#4-dec-2026#"}, "Urheberrechtlich",
         "04-Dec-26"},
        {"no date", {"", "", "", "", "", "1", "", "#not a date#"}, "Protected", "30-Dec-99"},
        {"no '#'", {"", "", "", "", "", "1", "", "garbage"}, "Protected", "30-Dec-99"},
        {"empty line 8", {"", "", "", "", "", "", "", ""}, "Urheberrechtlich", "30-Dec-99"},
        {"no line 8", {"", "", "", "", "", "3", "x"}, "Protected", "kept"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Reset on every row, so "kept" can show only that nothing was written.
        ctx.app_state.settings_date = "kept";
        write_file("plr.ini", r.lines);
        splash_window& s = frame->splashform();
        EXPECT_TRUE(s.lblWarning->text().startsWith(QString::fromUtf8(r.notice_start)))
            << s.lblWarning->text().toStdString();
        EXPECT_EQ(ctx.app_state.settings_date, r.settings_date);
        frame->splashform.unload();
    }
}

} // namespace pellucor::test
