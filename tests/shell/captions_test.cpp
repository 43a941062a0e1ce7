/*
 * Checks the shell's caption handling on a main frame built over scripted dialogs. It covers
 * German and English texts on menus and window titles, the flag images switching Qt's own
 * translations, and unit captions setting the length unit. It also checks that the caption tables
 * keep their blanks and that every row of both tables reaches, through caption_target, a control
 * with the row's name that can take a caption.
 */
#include "design/design_window.h"
#include "platform/dialogs.h"
#include "shell/about_dialog.h"
#include "shell/caption_tables.h"
#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"
#include "view/view_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// The frame is built from the three members above it, which are initialised first because members
// initialise in declaration order.
struct frame_fixture : ::testing::Test {
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame{ctx, dlg, desk};
};
} // namespace

TEST_F(frame_fixture, menus_lose_their_access_keys_step_files_keep_them)
{
    ctx.app_state.ui_language = 2;
    apply_german_texts(frame);
    EXPECT_EQ(frame.mnufileopen->text(), "Offnen Sie");
    EXPECT_EQ(frame.mnumodelouter->text(), "Zeichnen Sie Äußeren Rotor");
    EXPECT_EQ(frame.Form1().windowTitle(), "Entwurf");
    EXPECT_EQ(frame.viewwinfrm().windowTitle(), "Entwerfen Sie Blick");
    EXPECT_EQ(frame.Aboutform().windowTitle(), "Um Pellucor V2021");

    ctx.app_state.ui_language = 1;
    apply_english_texts(frame);
    for (QAction* a : frame.findChildren<QAction*>()) {
        QString n = a->objectName();
        if (n.startsWith("mnu") && !n.startsWith("mnustep") && n != "mnufileprev") {
            EXPECT_FALSE(a->text().contains('&')) << n.toStdString();
        }
    }
    EXPECT_EQ(frame.mnustepinner->text(), "&Inner Rotor");
    EXPECT_EQ(frame.mnufileopen->text(), "Open");
    EXPECT_EQ(frame.mnumodelpackage->text(), "Choose Solid Modelling Package");
    EXPECT_EQ(frame.Form1().windowTitle(), "Design");
    EXPECT_EQ(frame.Aboutform().windowTitle(), "About Pellucor V2021");
    // Applying English also points the help file at the English PDF in the program folder.
    EXPECT_EQ(ctx.app_state.help_file, ctx.program_folder + "/PLR_V2021_Help_EN.pdf");
}

// The language flags switch Qt's own texts too: its print, file and
// question dialogs speak the program's language.
TEST_F(frame_fixture, the_flags_switch_the_language_of_qts_own_dialogs)
{
    const auto qt_says = [](const char* where, const char* text) {
        return QCoreApplication::translate(where, text).toStdString();
    };
    // Image2 switches to German (language 2) and Image1 back to English; translate reports what
    // Qt's installed translators give for its own dialog contexts.
    QTest::mouseClick(frame.Form1().Image2, Qt::LeftButton);
    ASSERT_EQ(ctx.app_state.ui_language, 2);
    EXPECT_EQ(qt_says("QPrintDialog", "Print"), "Drucken");
    EXPECT_EQ(qt_says("QFileDialog", "Look in:"), "Suchen in:");
    EXPECT_EQ(qt_says("QPlatformTheme", "&No"), "&Nein");
    QTest::mouseClick(frame.Form1().Image1, Qt::LeftButton);
    ASSERT_EQ(ctx.app_state.ui_language, 1);
    EXPECT_EQ(qt_says("QPrintDialog", "Print"), "Print");
    EXPECT_EQ(qt_says("QFileDialog", "Look in:"), "Look in:");
}

TEST_F(frame_fixture, unit_captions_set_the_unit_first)
{
    ctx.app_state.ui_language = 2;
    EXPECT_FALSE(frame.Perffrm.is_loaded());
    // Starting from an unloaded performance window, applying inch captions sets length_units to 2
    // and leaves that window loaded.
    apply_inch_captions(frame);
    EXPECT_EQ(ctx.app_state.length_units, 2);
    EXPECT_TRUE(frame.Perffrm.is_loaded());
    apply_metric_captions(frame);
    EXPECT_EQ(ctx.app_state.length_units, 1);
}

TEST(caption_tables, texts_keep_their_blanks)
{
    // Every row needs a German text; rows without an English text are counted, and at least one
    // must exist.
    int german_only = 0;
    for (const auto& e : caption_table()) {
        ASSERT_TRUE(e.de) << e.window << "." << (e.control ? e.control : "");
        if (!e.en)
            ++german_only;
        // The inner padding of this English label and the trailing blank of this German one must
        // survive in the table.
        if (e.control && std::string(e.control) == "Label12" && std::string(e.window) == "Perffrm") {
            EXPECT_STREQ(e.en, "Inner         Outer");
        }
        if (e.control && std::string(e.window) == "Form2" && std::string(e.control) == "Label1") {
            EXPECT_EQ(std::string(e.de).back(), ' ');
        }
    }
    EXPECT_GT(german_only, 0);
}


// Every row of both tables reaches its control through the window's member,
// and that member is the control the row names.
TEST_F(frame_fixture, every_caption_table_row_is_bound_to_its_control)
{
    auto expect_bound = [&](const char* window, const char* control) {
        QObject* target = caption_target(frame, window, control);
        ASSERT_NE(target, nullptr) << window << "." << (control ? control : "(window caption)");
        // A row with a control name must reach a target of that name which is an action, label,
        // button or group box; a row without one is the window's own caption.
        if (control) {
            EXPECT_EQ(target->objectName().toStdString(), control) << window;
            EXPECT_TRUE(qobject_cast<QAction*>(target) || qobject_cast<QLabel*>(target) ||
                        qobject_cast<QAbstractButton*>(target) || qobject_cast<QGroupBox*>(target))
                << window << "." << control << " takes no caption";
        } else {
            EXPECT_EQ(target->objectName().toStdString(), window);
        }
    };
    for (const auto& e : caption_table())
        expect_bound(e.window, e.control);
    for (const auto& u : unit_caption_table())
        expect_bound(u.window, u.control);
    // A name no window has is not bound (a misspelt row shows here, not as a
    // caption that silently stays unchanged).
    EXPECT_EQ(caption_target(frame, "Form1", "Label99"), nullptr);
    // An unknown window name also yields no target.
    EXPECT_EQ(caption_target(frame, "Form9", "Label1"), nullptr);
}

} // namespace pellucor::test
