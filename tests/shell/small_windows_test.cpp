/*
 * Tests of the main frame's small windows: about box, licence viewer, F1 help key, progress
 * window, project-name and start-choice dialogs, per-language captions, explanation windows, CNC
 * dialog and the help-file failure message. A modal dialog is driven by queueing a zero-delay
 * callback before the call that blocks in its exec loop; the callback runs inside that loop, reads
 * the dialog and ends it with a button. press sends key events synchronously, and key_probe
 * records which presses reach a control. Each test works in the fixture's fresh folder.
 */
#include <QAction>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "cad/package_dialog.h"
#include "cnc/cnc_dialog.h"
#include "design/design_window.h"
#include "platform/qt_help_key.h"
#include "shell/about_dialog.h"
#include "shell/explain_window.h"
#include "shell/licence_dialog.h"
#include "shell/progress_window.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_explain_pictures.h"
#include "shell/start_choice_dialog.h"
#include "small_windows_fixture.h"
#include "../support/watchdog.h"

namespace pellucor::test {

namespace {

void press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
           const QString& text = QString())
{
    // The press may destroy the window (Escape on a dialog).
    QPointer<QWidget> guard(target);
    // The guard matters because sending the release to a widget destroyed by the press would touch
    // freed memory.
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    if (guard)
        QApplication::sendEvent(target, &up);
}

// Counts the key presses that reach a control.
struct key_probe : QObject {
    std::vector<int> keys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(e)->key());
        // Returning false passes the key on, so the probe only observes.
        return false;
    }
};

// Runs `inside` once the next modal loop is running.
void when_modal(std::function<void()> inside) { QTimer::singleShot(0, std::move(inside)); }

// The about notice is expected to end with this year.
std::string year_text() { return std::to_string(QDate::currentDate().year()); }

} // namespace

using about_box = small_windows_fixture;

TEST_F(about_box, caption_version_notice_and_ok)
{
    QString title, version, notice, contact;
    bool was_modal = false;
    // Queued before the trigger below, which blocks in the box's modal loop; this callback runs
    // inside that loop and the OK click ends it.
    when_modal([&] {
        about_dialog* box = frame->Aboutform.if_loaded();
        ASSERT_NE(box, nullptr);
        was_modal = QApplication::activeModalWidget() == box;
        title = box->windowTitle();
        version = box->lblVersion->text();
        notice = box->lblDisclaimer->text();
        contact = box->Label1->text();
        box->cmdOK->click();
    });
    frame->mnuhelpabout->trigger();
    EXPECT_TRUE(was_modal);
    EXPECT_EQ(title, "About Pellucor V2021");
    EXPECT_EQ(version, "Version 2021.1.1");
    EXPECT_TRUE(notice.endsWith(QString::fromStdString(year_text())));
    EXPECT_TRUE(contact.startsWith("For Information contact: "));
    // After OK the box is unloaded, not only hidden.
    EXPECT_FALSE(frame->Aboutform.is_loaded());
}

TEST_F(about_box, german_caption_english_notice_escape_closes)
{
    // The language is set before Aboutform() loads the box; the German caption is paired with a
    // notice still in English.
    ctx.app_state.ui_language = 2;
    about_dialog& box = frame->Aboutform();
    EXPECT_EQ(box.windowTitle(), "Um Pellucor V2021");
    EXPECT_EQ(box.lblVersion->text(), "Version 2021.1.1");
    EXPECT_TRUE(box.lblDisclaimer->text().startsWith("Protected by copyright"));
    box.show();
    // Escape unloads the box even when it was shown without exec.
    press(&box, Qt::Key_Escape);
    EXPECT_FALSE(frame->Aboutform.is_loaded());
}

TEST_F(about_box, licence_viewer_from_its_button)
{
    write_file("PLR_license_agreement.txt", {"FIRST LINE", "", "third line"});
    QString shown;
    when_modal([&] {
        // The about box is up; its button opens the viewer inside it.
        when_modal([&] {
            licence_dialog* viewer = frame->Form6.if_loaded();
            ASSERT_NE(viewer, nullptr);
            shown = viewer->Lic_text->toPlainText();
            EXPECT_EQ(viewer->windowTitle(), "Pellucor - License Agreement");
            viewer->Lic_close->click();
        });
        frame->Aboutform.if_loaded()->Lic_button->click();
        EXPECT_FALSE(frame->Form6.is_loaded());
        frame->Aboutform.if_loaded()->cmdOK->click();
    });
    show_about_box(*frame);
    // The viewer puts a newline before the file's lines and joins them with newlines, keeping the
    // empty second line.
    EXPECT_EQ(shown, "\nFIRST LINE\n\nthird line");
    EXPECT_FALSE(frame->Aboutform.is_loaded());
}

using licence_viewer = small_windows_fixture;

TEST_F(licence_viewer, missing_file_says_so)
{
    licence_dialog& viewer = frame->Form6();
    QString text = viewer.Lic_text->toPlainText();
    // With no file the text still begins with the newline and names the missing file.
    EXPECT_TRUE(text.startsWith('\n'));
    EXPECT_TRUE(text.contains("PLR_license_agreement.txt"));
}

TEST_F(licence_viewer, f1_opens_help_and_the_text_box_never_sees_it)
{
    write_file("PLR_license_agreement.txt", {"x"});
    licence_dialog& viewer = frame->Form6();
    key_probe probe;
    viewer.Lic_text->installEventFilter(&probe);
    // Plain F1 and Shift+Ctrl+F1 each open the help file, giving two openings, and neither press
    // reaches the text box; only A does.
    press(viewer.Lic_text, Qt::Key_F1);
    press(viewer.Lic_text, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
    press(viewer.Lic_text, Qt::Key_A);
    ASSERT_EQ(desk.opened.size(), 2u);
    EXPECT_EQ(desk.opened[0], in_folder("PLR_V2021_Help_EN.pdf"));
    EXPECT_EQ(probe.keys, std::vector<int>{Qt::Key_A});
}

using help_key = small_windows_fixture;

TEST_F(help_key, only_the_window_that_installed_it_reacts)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    // One box sits in a nested child, so descendants at any depth are covered; other is a separate
    // top-level window and must not react.
    auto* inner = new QLineEdit(new QWidget(&window));
    QWidget other;
    auto* other_box = new QLineEdit(&other);
    int opened = 0;
    install_help_key(&window, [&] { ++opened; });

    press(box, Qt::Key_F1);
    press(inner, Qt::Key_F1);
    press(&window, Qt::Key_F1);
    EXPECT_EQ(opened, 3);
    press(other_box, Qt::Key_F1);
    EXPECT_EQ(opened, 3);
    // Held down: one opening.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    // An auto-repeated F1 press does not open help again.
    QApplication::sendEvent(box, &repeat);
    EXPECT_EQ(opened, 3);
    // Ordinary keys still reach the box and type their text.
    press(box, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(box->text(), "b");
}

TEST_F(help_key, help_menu_opens_the_english_file_in_either_language)
{
    frame->mnuhelpcontents->trigger();
    ctx.app_state.ui_language = 2;
    frame->mnuhelpcontents->trigger();
    // Language 2 still opens the English help file.
    EXPECT_EQ(desk.opened, (std::vector<std::string>(2, in_folder("PLR_V2021_Help_EN.pdf"))));
}

using progress_display = small_windows_fixture;

TEST_F(progress_display, show_set_and_close)
{
    // Without a stage text the window shows "Creating Model...".
    show_progress(*frame);
    progress_window* w = frame->progressfrm.if_loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->windowTitle(), "Progress");
    EXPECT_EQ(w->Label2->text(), "Creating Model...");
    // The window's maximum is a float, the bar's an int, both 100.
    EXPECT_EQ(w->maximum(), 100.0f);
    EXPECT_EQ(w->ProgressBar1->maximum(), 100);

    set_progress_percent(*frame, 10);
    EXPECT_EQ(w->Label1->text(), "10%");
    EXPECT_EQ(w->ProgressBar1->value(), 10);
    // The window keeps 42.75 as given, while the bar, an integer, shows 42.
    set_progress(*frame, 42.75f, "42%", true);
    EXPECT_EQ(w->value(), 42.75f);
    EXPECT_EQ(w->ProgressBar1->value(), 42);
    EXPECT_EQ(w->Label1->text(), "42%");
    set_progress_stage(*frame, "Generating STEP files...");
    EXPECT_EQ(w->Label2->text(), "Generating STEP files...");

    close_progress(*frame);
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    // A second close while unloaded does nothing and must not fail.
    close_progress(*frame); // not loaded: nothing
    show_progress(*frame, "Writing...");
    EXPECT_EQ(frame->progressfrm().Label2->text(), "Writing...");
    // A freshly loaded window shows its own default label, not the earlier percent.
    EXPECT_EQ(frame->progressfrm().Label1->text(), "Label1");
}

// A build beside the window reports progress after every sketch point: a
// report must not wait for the GUI thread, and the window shows the latest.
TEST_F(progress_display, a_report_beside_the_window_does_not_wait_for_it)
{
    watchdog guard("progress reported beside a busy GUI thread", std::chrono::seconds(60));
    auto progress = std::make_unique<frame_progress>(*frame);
    progress->show_progress(std::nullopt);
    progress_window* w = frame->progressfrm.if_loaded();
    ASSERT_NE(w, nullptr);

    // The GUI thread answers nothing while the thread reports 3600 values.
    std::thread reporter([&] {
        // i / 36 is integer division, so the values run 0 to 100 over 3601 calls, each repeated 36
        // times except 100, which only the last call at i = 3600 gives.
        for (int i = 0; i <= 3600; ++i)
            progress->set_progress(static_cast<float>(i / 36), std::to_string(i / 36) + "%", true);
    });
    // The GUI thread processed no events while the reporter ran, so the label is unchanged; the
    // join proves the reports did not wait for it.
    reporter.join();
    EXPECT_EQ(w->Label1->text(), "Label1");
    // Shown at the screen's pace: the last value, in a few paints.
    int paints = 0;
    struct paint_counter : QObject {
        int& n;
        explicit paint_counter(int& count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    w->ProgressBar1->installEventFilter(&counter);
    // Once events run, only the latest value appears, within three paints of the bar.
    QTest::qWait(100);
    EXPECT_EQ(w->Label1->text(), "100%");
    EXPECT_EQ(w->value(), 100.0f);
    EXPECT_LE(paints, 3);

    // Showing, closing and the command's end show first what was set before.
    auto beside = [&](const std::function<void()>& work) {
        std::atomic<bool> ended = false;
        std::thread t([&] {
            work();
            ended = true;
        });
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        t.join();
    };
    beside([&] {
        progress->set_progress(55, "55%", false);
        progress->show_progress(std::string("Generating STEP files..."));
    });
    // A value set just before the show is kept, and the stage text from the show is applied too.
    EXPECT_EQ(w->Label1->text(), "55%");
    EXPECT_EQ(w->Label2->text(), "Generating STEP files...");
    beside([&] {
        progress->set_progress(60, "60%", false);
        progress->close_progress();
    });
    // Waiting lets any queued delivery arrive; a value set before the close must not reload the
    // window after it.
    QTest::qWait(50);
    EXPECT_FALSE(frame->progressfrm.is_loaded()) << "a value set before the close came after it";
    // Shown again, the same value as before the close is shown again.
    beside([&] {
        progress->show_progress(std::nullopt);
        progress->set_progress(60, "60%", false);
        progress->set_progress(77, "77%", false);
    });
    // Destroying the reporter leaves the window loaded and showing the last value, 77, even though
    // it was set just before.
    progress.reset();
    ASSERT_TRUE(frame->progressfrm.is_loaded());
    EXPECT_EQ(frame->progressfrm().Label1->text(), "77%");
    EXPECT_EQ(frame->progressfrm().ProgressBar1->value(), 77);
}

// The window shows the latest value, whichever thread set the one before.
TEST_F(progress_display, a_report_beside_the_window_after_one_of_the_gui_thread_is_shown)
{
    watchdog guard("progress reported from both threads", std::chrono::seconds(60));
    auto progress = std::make_unique<frame_progress>(*frame);
    progress->show_progress(std::nullopt);
    progress_window* w = frame->progressfrm.if_loaded();
    ASSERT_NE(w, nullptr);
    auto beside = [&](float value) {
        // The value is set on another thread, joined, and given 50 ms to be delivered.
        std::thread t([&] { progress->set_progress(value, std::to_string(static_cast<int>(value)) + "%", false); });
        t.join();
        QTest::qWait(50);
    };
    beside(50);
    EXPECT_EQ(w->Label1->text(), "50%");
    // A value set on the GUI thread is shown at once, with no waiting.
    progress->set_progress(60, "60%", false);
    EXPECT_EQ(w->Label1->text(), "60%");
    // A later report from the thread wins over the GUI thread's newer-looking 60, so the latest
    // call is shown, not the largest value.
    beside(50);
    EXPECT_EQ(w->Label1->text(), "50%");
    EXPECT_EQ(w->value(), 50.0f);
    // The same value again from the GUI thread, then beside: still the latest.
    progress->set_progress(60, "60%", false);
    // The same value from both threads in turn still ends on that value.
    beside(60);
    EXPECT_EQ(w->Label1->text(), "60%");
    progress.reset();
    EXPECT_EQ(frame->progressfrm().Label1->text(), "60%");
}

TEST_F(progress_display, user_cannot_close_it)
{
    show_progress(*frame);
    progress_window& w = frame->progressfrm();
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // close() returns false: the window refuses, as it does Escape and Alt+F4.
    EXPECT_FALSE(w.close());
    press(&w, Qt::Key_Escape);
    press(&w, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(frame->progressfrm.is_loaded());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(progress_display, german_texts)
{
    ctx.app_state.ui_language = 2;
    show_progress(*frame);
    EXPECT_EQ(frame->progressfrm().windowTitle(), "Fortschritt");
    EXPECT_EQ(frame->progressfrm().Label2->text(), "Schaffenmodell...");
}

// The hidden label and the project name both start as "Earlier", so each test can see whether the
// dialog changed them.
struct project_name_entry : small_windows_fixture {
    QLabel* hidden = nullptr;
    void SetUp() override
    {
        small_windows_fixture::SetUp();
        // The design window's hidden label that hands the name to New.
        hidden = frame->Form1().hiddenprojnamelabel;
        hidden->setText("Earlier");
        ctx.app_state.project_name = "Earlier";
    }
};

TEST_F(project_name_entry, ok_takes_the_name_as_typed)
{
    // Quotes and an empty name are accepted unchanged; the title wraps the name in single quotes,
    // giving "Pellucor V2021 - ''" for the empty one.
    for (std::string name : {std::string("Pump 'A' \"7\""), std::string()}) {
        project_name_dialog& d = frame->newprojectname();
        // Each pass loads a fresh dialog with an empty box, because the previous OK unloaded it.
        EXPECT_EQ(d.txtprojectname->text(), "");
        d.txtprojectname->setText(QString::fromStdString(name));
        d.cmdOK->click();
        EXPECT_FALSE(frame->newprojectname.is_loaded());
        EXPECT_EQ(ctx.app_state.project_name, name);
        EXPECT_EQ(hidden->text().toStdString(), name);
        EXPECT_EQ(frame->windowTitle().toStdString(), "Pellucor V2021 - '" + name + "'");
    }
}

TEST_F(project_name_entry, cancel_changes_nothing)
{
    frame->setWindowTitle("Pellucor");
    project_name_dialog& d = frame->newprojectname();
    d.txtprojectname->setText("Other");
    d.cmdCancel->click();
    EXPECT_FALSE(frame->newprojectname.is_loaded());
    EXPECT_EQ(ctx.app_state.project_name, "Earlier");
    EXPECT_EQ(hidden->text(), "Earlier");
    EXPECT_EQ(frame->windowTitle(), "Pellucor");
}

TEST_F(project_name_entry, enter_is_ok_and_escape_is_cancel_when_modal)
{
    when_modal([&] {
        project_name_dialog* d = frame->newprojectname.if_loaded();
        ASSERT_NE(d, nullptr);
        d->txtprojectname->setText("Typed");
        // Return in the name box acts as OK and ends the exec loop with the typed name.
        press(d->txtprojectname, Qt::Key_Return);
    });
    frame->newprojectname().exec();
    EXPECT_FALSE(frame->newprojectname.is_loaded());
    EXPECT_EQ(ctx.app_state.project_name, "Typed");

    when_modal([&] {
        project_name_dialog* d = frame->newprojectname.if_loaded();
        ASSERT_NE(d, nullptr);
        d->txtprojectname->setText("Dropped");
        // Escape cancels, so "Typed" stays in both the state and the hidden label.
        press(d->txtprojectname, Qt::Key_Escape);
    });
    frame->newprojectname().exec();
    EXPECT_FALSE(frame->newprojectname.is_loaded());
    EXPECT_EQ(ctx.app_state.project_name, "Typed");
    EXPECT_EQ(hidden->text(), "Typed");
}

TEST_F(project_name_entry, german_captions_ok_stays)
{
    ctx.app_state.ui_language = 2;
    project_name_dialog& d = frame->newprojectname();
    EXPECT_EQ(d.windowTitle(), "Neu Projekt");
    EXPECT_EQ(d.lblLabels[0]->text(), "Planen Sie Namen:");
    EXPECT_EQ(d.cmdCancel->text(), "Heben Sie auf");
    // OK keeps its English text in German and stays the default button.
    EXPECT_EQ(d.cmdOK->text(), "OK");
    EXPECT_TRUE(d.cmdOK->isDefault());
}

using start_choice = small_windows_fixture;

TEST_F(start_choice, captions_in_both_languages)
{
    start_choice_dialog& en = frame->Form2();
    EXPECT_EQ(en.windowTitle(), "Pellucor");
    EXPECT_EQ(en.Label1->text(), "Would you like to start a New Project or Open an existing one?");
    // The object names are "new" and "open", though the members carry a trailing underscore.
    EXPECT_EQ(en.new_->objectName(), "new");
    EXPECT_EQ(en.new_->text(), "New");
    EXPECT_EQ(en.open_->objectName(), "open");
    EXPECT_EQ(en.open_->text(), "Open");
    // Unloading makes the next Form2() load a new dialog, which takes the German captions.
    frame->Form2.unload();
    ctx.app_state.ui_language = 2;
    start_choice_dialog& de = frame->Form2();
    EXPECT_EQ(de.Label1->text().toStdString(),
              "Möchten Sie ein Neues Projekt anfangen oder Öffnet ein Existieren einer? ");
    EXPECT_EQ(de.new_->text(), "Neu");
    EXPECT_EQ(de.open_->text().toStdString(), "Öffnen Sie");
}

namespace {
// What a small dialog shows as it opens through its menu: caption, label and
// buttons, where it has them. `open` runs the menu, reads the dialog while it
// is modal and closes it.
struct small_dialog_case {
    const char* name;
    // Opens the dialog through its menu, reads its texts while it is modal and closes it,
    // returning what it read.
    std::vector<std::string> (*open)(main_frame&);
    // Expected texts in the order open returns them, English then German.
    std::vector<std::string> english;
    std::vector<std::string> german;
};

std::vector<std::string> open_package_dialog(main_frame& frame)
{
    std::vector<std::string> seen;
    when_modal([&] {
        package_dialog* d = frame.Form4.if_loaded();
        ASSERT_NE(d, nullptr);
        seen = {d->windowTitle().toStdString(), d->Label1->text().toStdString()};
        // Command1 ends the package dialog's modal loop.
        d->Command1->click();
    });
    frame.mnumodelpackage->trigger();
    return seen;
}

std::vector<std::string> open_project_name_dialog(main_frame& frame)
{
    std::vector<std::string> seen;
    when_modal([&] {
        project_name_dialog* d = frame.newprojectname.if_loaded();
        ASSERT_NE(d, nullptr);
        seen = {d->windowTitle().toStdString(), d->lblLabels[0]->text().toStdString(),
                d->cmdCancel->text().toStdString(), d->cmdOK->text().toStdString()};
        // Cancel closes the dialog without changing the project name.
        d->cmdCancel->click();
    });
    frame.mnufilenew->trigger();
    return seen;
}

// gtest prints a case by its name instead of its bytes.
void PrintTo(const small_dialog_case& c, std::ostream* os) { *os << c.name; }

class small_dialog_language : public small_windows_fixture,
                              public ::testing::WithParamInterface<small_dialog_case> {};
} // namespace

// A session started in German has the dialog loaded by the German caption
// table; after a switch to English it opens in English from the first time,
// and after a switch back in German every time.
TEST_P(small_dialog_language, each_opening_speaks_the_language_of_the_program)
{
    const small_dialog_case& c = GetParam();
    // Start-up reads these settings, and the test expects ui_language 2 afterwards.
    write_file("plr.ini", settings_with_line6("2"));
    {
        // Kept in its own scope so its timer stops before the menus run; otherwise it would also
        // answer the project-name dialog opened below.
        start_answers answers(*frame, "pump");
        frame->splashform().show();
        run_splash(*frame);
        // The start choice was answered exactly once during start-up.
        ASSERT_EQ(answers.choices, 1);
    }
    ASSERT_EQ(ctx.app_state.ui_language, 2);
    design_window& design = frame->Form1();
    struct step {
        QLabel* flag;
        const std::vector<std::string>& captions;
    };
    // Clicking Image1 expects the English captions, Image2 the German ones, then Image1 English
    // again, so both directions of the switch are checked.
    for (const step& s : {step{design.Image1, c.english}, step{design.Image2, c.german},
                          step{design.Image1, c.english}}) {
        QTest::mouseClick(s.flag, Qt::LeftButton);
        // A second opening must not bring back captions from an earlier load.
        for (const char* opening : {"first", "again"}) {
            SCOPED_TRACE(s.captions.front() + ", " + opening);
            EXPECT_EQ(c.open(*frame), s.captions);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    dialogs, small_dialog_language,
    ::testing::Values(
        small_dialog_case{"package",
                          open_package_dialog,
                          {"Modelling Package Select", "Select the Modelling Package you are using"},
                          {"Entwerfenpaket Wählen Sie Aus", "Wählen Sie das Entwerfende Paket aus, das Sie benutzen"}},
        small_dialog_case{"project_name",
                          open_project_name_dialog,
                          {"New Project", "Project Name:", "Cancel", "OK"},
                          {"Neu Projekt", "Planen Sie Namen:", "Heben Sie auf", "OK"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(start_choice, flags_outlive_the_dialog)
{
    EXPECT_FALSE(ctx.app_state.newproj);
    EXPECT_FALSE(ctx.app_state.openproj);
    // New unloads the dialog and sets only newproj.
    frame->Form2().new_->click();
    EXPECT_FALSE(frame->Form2.is_loaded());
    EXPECT_TRUE(ctx.app_state.newproj);
    EXPECT_FALSE(ctx.app_state.openproj);
    // A fresh dialog does not reset the choice.
    frame->Form2();
    EXPECT_TRUE(ctx.app_state.newproj);
}

TEST_F(start_choice, modal_open_and_no_escape)
{
    when_modal([&] {
        start_choice_dialog* d = frame->Form2.if_loaded();
        ASSERT_NE(d, nullptr);
        // Escape is ignored: the dialog stays loaded and visible, and only a button ends it.
        press(d, Qt::Key_Escape);
        EXPECT_TRUE(frame->Form2.is_loaded());
        EXPECT_TRUE(d->isVisible());
        d->open_->click();
    });
    frame->Form2().exec();
    EXPECT_FALSE(frame->Form2.is_loaded());
    EXPECT_TRUE(ctx.app_state.openproj);
    EXPECT_FALSE(ctx.app_state.newproj);
}

struct explanation_windows : small_windows_fixture {
    void write_picture(const char* name, QColor colour)
    {
        // A solid 40 by 30 picture; JPG is lossy, so tests compare colour channels against
        // thresholds rather than exact values.
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString(in_folder(name)), "JPG"));
    }
    static QColor centre_of(QLabel* label)
    {
        QImage img = label->pixmap().toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }
    int windows_of_kind(explain_kind kind)
    {
        int n = 0;
        // Counts subwindows whose widget is an explain_window of the given kind.
        for (QMdiSubWindow* s : frame->mdi_area()->subWindowList())
            if (auto* e = qobject_cast<explain_window*>(s->widget()); e && e->kind() == kind)
                ++n;
        return n;
    }
};

TEST_F(explanation_windows, picture_and_caption_by_language)
{
    write_picture("explain screen - small1.jpg", Qt::blue);
    write_picture("explain screen - small german1.jpg", Qt::red);
    write_picture("port explain - small2.jpg", Qt::green);
    write_picture("port explain - small german2.jpg", Qt::black);

    frame->mnuhelpexplain->trigger();
    frame->mnuhelpport_explain->trigger();
    EXPECT_EQ(frame->explain().windowTitle(), "Gerotor Parameter Explanation");
    EXPECT_EQ(frame->port_explain().windowTitle(), "Porting Parameter Explanation");
    EXPECT_GT(centre_of(frame->explain().Image1).blue(), 200);
    EXPECT_GT(centre_of(frame->port_explain().Image1).green(), 200);
    // Expected outer sizes by integer division: 9510 / 15 = 634 by 7905 / 15 = 527, and 12135 / 15
    // = 809 by 6540 / 15 = 436 for the port window.
    EXPECT_EQ(frame->explain.outer()->width(), 9510 / 15);
    EXPECT_EQ(frame->explain.outer()->height(), 7905 / 15);
    EXPECT_EQ(frame->port_explain.outer()->width(), 12135 / 15);
    EXPECT_EQ(frame->port_explain.outer()->height(), 6540 / 15);

    frame->explain.unload();
    frame->port_explain.unload();
    ctx.app_state.ui_language = 2;
    show_rotor_explanation(*frame);
    show_port_explanation(*frame);
    EXPECT_EQ(frame->explain().windowTitle().toStdString(), "Gerotor Parameter Erklärung");
    EXPECT_EQ(frame->port_explain().windowTitle().toStdString(), "Portierenparametererklärung");
    EXPECT_GT(centre_of(frame->explain().Image1).red(), 200);
    // The black port picture is recognised by its low lightness.
    EXPECT_LT(centre_of(frame->port_explain().Image1).lightness(), 60);
}

TEST_F(explanation_windows, drawn_picture_when_the_file_is_missing)
{
    show_rotor_explanation(*frame);
    // With no picture files each window shows a drawn picture of the fixed size.
    EXPECT_EQ(frame->explain().Image1->pixmap().size(), rotor_picture_size);
    show_port_explanation(*frame);
    EXPECT_EQ(frame->port_explain().Image1->pixmap().size(), port_picture_size);
}

TEST_F(explanation_windows, one_window_and_the_closed_flag)
{
    // The flag starts set; showing the window clears it, and two triggers still give one window.
    ctx.app_state.explain_closed = true;
    frame->mnuhelpexplain->trigger();
    frame->mnuhelpexplain->trigger();
    EXPECT_EQ(windows_of_kind(explain_kind::rotor), 1);
    EXPECT_FALSE(ctx.app_state.explain_closed);
    EXPECT_EQ(frame->mdi_area()->activeSubWindow(), frame->explain.frame());

    // The user closes it; asking again before it is gone gives a fresh one.
    frame->explain.frame()->close();
    EXPECT_TRUE(ctx.app_state.explain_closed);
    frame->mnuhelpexplain->trigger();
    EXPECT_FALSE(ctx.app_state.explain_closed);
    run_deferred_deletes();
    EXPECT_EQ(windows_of_kind(explain_kind::rotor), 1);
    // The window must be visible unless the frame itself is not shown.
    EXPECT_TRUE(frame->explain.frame()->isVisible() || !frame->isVisible());

    frame->explain.frame()->close();
    run_deferred_deletes();
    EXPECT_FALSE(frame->explain.is_loaded());
    EXPECT_TRUE(ctx.app_state.explain_closed);

    // An unload by code (layout reset) counts as closed too.
    show_port_explanation(*frame);
    EXPECT_FALSE(ctx.app_state.port_explain_closed);
    // An unload from code sets the closed flag just as a user's close does.
    frame->port_explain.unload();
    EXPECT_TRUE(ctx.app_state.port_explain_closed);
}

using cnc_menu = small_windows_fixture;

TEST_F(cnc_menu, opens_the_cnc_dialog_modally)
{
    QString modal;
    when_modal([&] {
        // The modal's object name is recorded, then Form3 is rejected to end its loop.
        if (QWidget* w = QApplication::activeModalWidget())
            modal = w->objectName();
        if (cnc_dialog* d = frame->Form3.if_loaded())
            d->reject();
    });
    frame->mnudatacnc->trigger();
    EXPECT_EQ(modal, "Form3");
    EXPECT_FALSE(frame->Form3.is_loaded());
}


namespace {
// A desktop without a program for the help file.
struct desktop_without_viewer : desktop {
    std::vector<std::string> asked;
    // Every requested path is recorded and failure is reported.
    bool open_document(const std::string& path) override
    {
        asked.push_back(path);
        return false;
    }
};
} // namespace

TEST(help_file, no_program_to_open_it_is_told_with_the_file)
{
    context ctx;
    // A plain test building its own frame, so the failing desktop can be passed in.
    ctx.program_folder = fresh_folder("help_without_viewer");
    scripted_dialogs dlg;
    desktop_without_viewer desk;
    main_frame frame(ctx, dlg, desk);
    const std::string help = ctx.program_folder + "/PLR_V2021_Help_EN.pdf";

    struct row {
        std::int16_t language;
        const char* text;
    };
    // Languages 0 and 1 give the English message, 2 the German one.
    const row rows[] = {
        {0, "The help file could not be opened:"},
        {1, "The help file could not be opened:"},
        {2, "Die Hilfedatei konnte nicht geöffnet werden:"},
    };
    for (const row& r : rows) {
        ctx.app_state.ui_language = r.language;
        dlg.messages.clear();
        frame.mnuhelpcontents->trigger();
        press(frame.Form6().Lic_text, Qt::Key_F1); // F1 in a window
        // Each language yields two messages, one from the menu and one from F1, each the text, a
        // carriage return and the path.
        EXPECT_EQ(dlg.texts(), (std::vector<std::string>(2, std::string(r.text) + "\r" + help)))
            << r.language;
        // Unloading the viewer makes each row load a fresh one.
        frame.Form6.unload();
    }
    // Three rows with two requests each make six requests for the same path.
    EXPECT_EQ(desk.asked, std::vector<std::string>(6, help));
}

} // namespace pellucor::test
