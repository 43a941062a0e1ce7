#include <QDate>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "shell/splash_window.h"
#include "small_windows_fixture.h"

using namespace pellucor;
using pellucor::small_windows_testing::small_windows_fixture;

namespace {
std::vector<std::string> settings_with_line6(const std::string& line6)
{
    return {"C:\\p\\a.plr", "", "", "", "SW", line6, "on", "#14-Dec-26#"};
}

QString year_text() { return QString::number(QDate::currentDate().year()); }
} // namespace

using SplashWindow = small_windows_fixture;

TEST_F(SplashWindow, LanguageOfLineSix)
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
        ctx = context{};
        ctx.program_folder = pellucor::small_windows_testing::fresh_folder(std::string("splash_") + r.name);
        if (r.line6)
            write_file("plr.ini", settings_with_line6(*r.line6));
        else
            write_file("plr.ini", {"C:\\p\\a.plr", "", "", ""});
        splash_window& s = frame->splashform();
        EXPECT_EQ(s.splash_language(), r.splash_language);
        EXPECT_EQ(ctx.app_state.ui_language, 0); // the splash keeps its own
        const QString notice = s.lblWarning->text();
        EXPECT_TRUE(notice.endsWith(year_text())) << notice.toStdString();
        EXPECT_EQ(notice.startsWith("Urheberrechtlich"), r.splash_language == 2);
        EXPECT_EQ(ctx.app_state.help_file.empty(), r.splash_language == 0);
        if (r.splash_language != 0) {
            EXPECT_EQ(ctx.app_state.help_file, in_folder("PLR_V2021_Help_EN.pdf"));
        }
        if (r.line6) {
            EXPECT_EQ(ctx.app_state.auto_update, "on");
            EXPECT_EQ(ctx.app_state.settings_date, "14-Dec-26");
        }
        frame->splashform.unload();
    }
}

TEST_F(SplashWindow, MissingSettingsFileGivesTheEnglishNotice)
{
    ctx.app_state.auto_update = "kept";
    splash_window& s = frame->splashform();
    EXPECT_EQ(s.splash_language(), 0);
    EXPECT_TRUE(s.lblWarning->text().startsWith("Protected by copyright"));
    EXPECT_TRUE(s.lblWarning->text().endsWith(year_text()));
    EXPECT_EQ(ctx.app_state.auto_update, "kept");
    EXPECT_TRUE(ctx.app_state.help_file.empty());
    EXPECT_EQ(s.Timer1->interval(), 4000);
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_FALSE(s.isVisible()); // a load alone does not show it
}

TEST_F(SplashWindow, KeysDoNothingAndTheTickShowsTheFrameThenGoes)
{
    splash_window& s = frame->splashform();
    s.show();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&s, &e);
    }
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(frame->splashform.is_loaded());
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_FALSE(frame->isVisible());

    s.Timer1->setInterval(5);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!frame->splashform.is_loaded())
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // bound
    loop.exec();

    EXPECT_FALSE(frame->splashform.is_loaded());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(ctx.app_state.explain_closed);
    EXPECT_TRUE(ctx.app_state.port_explain_closed);

    // A later splash (the German caption table loads one) only goes again.
    frame->showNormal();
    frame->splashform().end_splash();
    EXPECT_FALSE(frame->splashform.is_loaded());
    EXPECT_FALSE(frame->isMaximized());
}
