/*
 * Drives the Qt message and file dialogs of qt_dialogs through their own modal loops. Before each
 * call, a zero-delay timer is queued that finds the visible dialog among the top-level widgets,
 * records its texts and closes it, so the blocking call can return. The language callback given to
 * set_language is read afresh at each dialog, and the tests change it between calls to check
 * German, English and the unset default.
 */
#include "platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// Shows the message, reads the open box's button texts and clicks the
// button with `click` on it.
struct shown_box {
    // Sorted texts of every button on each visible box, with the access-key ampersands kept.
    QStringList buttons;
    msg_answer answer;
};

// The timer is queued before message() and only fires once message() runs the box's modal loop, so
// the box is already visible when the lambda looks for it. The captured references stay valid
// because message() blocks until the box closes. When no button carries `click`, the box is
// rejected instead, as happens with the empty text in the last test.
shown_box show(qt_dialogs& d, msg_buttons buttons, const QString& click)
{
    shown_box seen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            QAbstractButton* target = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                seen.buttons << b->text();
                if (b->text() == click)
                    target = b;
            }
            seen.buttons.sort();
            if (target)
                target->click();
            else
                box->reject();
        }
    });
    seen.answer = d.message("Question?", buttons);
    return seen;
}
} // namespace

TEST(qt_dialogs, german_questions_have_german_buttons)
{
    // In these tests 2 gives German and 1 gives English; the lambda captures lang by reference, so
    // later assignments reach the dialogs.
    int lang = 2;
    qt_dialogs d;
    d.set_language([&] { return lang; });

    // Qt's own German, access keys included.
    shown_box s = show(d, msg_buttons::yes_no_cancel, "&Nein");
    EXPECT_EQ(s.buttons, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(s.answer, msg_answer::no);

    s = show(d, msg_buttons::yes_no, "&Ja");
    EXPECT_EQ(s.buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(s.answer, msg_answer::yes);

    s = show(d, msg_buttons::yes_no_cancel, "Abbrechen");
    // Only the answer is checked here; the button texts are those of the first call.
    EXPECT_EQ(s.answer, msg_answer::cancel);

    s = show(d, msg_buttons::ok, "OK");
    EXPECT_EQ(s.buttons, QStringList{"OK"});
    EXPECT_EQ(s.answer, msg_answer::ok);

    // The language is asked at each message, so a change between two takes.
    lang = 1;
    s = show(d, msg_buttons::yes_no_cancel, "&Yes");
    EXPECT_FALSE(s.buttons.contains("&Ja"));
    EXPECT_FALSE(s.buttons.contains("&Nein"));
}

// The file dialogs speak the language of the program as Qt translates it.
TEST(qt_dialogs, file_dialogs_speak_the_language)
{
    int lang = 2;
    qt_dialogs d;
    d.set_language([&] { return lang; });
    // Opens a save or open dialog, collects the "look in" label and every push-button text, then
    // rejects it, so the request must come back empty.
    const auto shown_texts = [&](bool save) {
        QStringList seen;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                if (auto* look_in = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
                    seen << look_in->text();
                for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                    if (qobject_cast<QPushButton*>(b))
                        seen << b->text();
                dialog->reject();
            }
        });
        file_request request;
        request.title = "Title";
        request.filter = "Text (*.txt)|*.txt";
        request.default_ext = "txt";
        EXPECT_FALSE(save ? d.save_file(request) : d.open_file(request));
        return seen;
    };
    QStringList german = shown_texts(true);
    EXPECT_TRUE(german.contains("Suchen in:")) << german.join('|').toStdString();
    EXPECT_TRUE(german.contains("Abbrechen")) << german.join('|').toStdString();
    german = shown_texts(false);
    EXPECT_TRUE(german.contains("Suchen in:")) << german.join('|').toStdString();
    lang = 1;
    const QStringList english = shown_texts(false);
    EXPECT_TRUE(english.contains("Look in:")) << english.join('|').toStdString();
    EXPECT_FALSE(english.contains("Abbrechen"));
}

// With no set_language call the box shows two English buttons; the empty click text matches none
// of them, so the box is rejected.
TEST(qt_dialogs, without_a_language_the_buttons_stay_english)
{
    qt_dialogs d;
    shown_box s = show(d, msg_buttons::yes_no, "");
    EXPECT_EQ(s.buttons.size(), 2);
    EXPECT_FALSE(s.buttons.contains("Ja"));
}

} // namespace pellucor::test
