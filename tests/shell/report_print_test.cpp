/*
 * Drives File > Print end to end through main_frame by calling mnufileprint_Click with a
 * printer_service handed to the frame. The service is either a PDF printer whose output is read
 * back as text, a stub that reports a cancelled dialog, or a scripted print dialog that records
 * what it was shown. Each test builds its own context, scripted_dialogs and recording_desktop
 * before the frame, and sets the printer or dialog before the click. The last test checks
 * time_format_without_zone and report_time_text directly against QLocale's long time format.
 */
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/dialogs.h"
#include "ports/port_window.h"
#include "platform/qt_clipboard_printer.h"
#include "shell/main_frame_window.h"
#include "shell/qt_report.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include "../support/pdf_text.h"
#include "../support/print_dialog.h"
#include "../support/watchdog.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace pellucor::test {

TEST(report_print, pdf_reads_back_in_both_languages)
{
    fs::path dir = fs::path(TEST_OUTPUT_DIR) / "shell";
    fs::create_directories(dir);
    // Language 1 must print the English heading and 2 the German one; both runs go through the
    // same frame setup.
    for (int lang : {1, 2}) {
        context ctx;
        scripted_dialogs dlg;
        recording_desktop desk;
        main_frame frame(ctx, dlg, desk);
        ctx.app_state.ui_language = static_cast<std::int16_t>(lang);
        ctx.app_state.project_name = "pump";
        fs::path pdf = dir / ("report_" + std::to_string(lang) + ".pdf");
        // Removing any earlier output makes the exists check below prove that this run wrote the
        // file.
        fs::remove(pdf);
        frame.set_printer(std::make_unique<pdf_printer>(QString::fromStdString(pdf.string())));
        mnufileprint_Click(frame);
        ASSERT_TRUE(fs::exists(pdf));
        std::string text = pdf_text(pdf);
        EXPECT_NE(text.find("Pellucor V2021"), std::string::npos);
        EXPECT_NE(text.find(lang == 2 ? "Gerotor Entwurf Parameter" : "Gerotor Design Parameters"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("pump"), std::string::npos);
        // The time without its zone.
        const std::string zone = QDateTime::currentDateTime().timeZoneAbbreviation().toStdString();
        EXPECT_EQ(text.find(zone), std::string::npos) << zone;
        // A print that succeeds must not raise any message box.
        EXPECT_TRUE(dlg.messages.empty());
    }
}

namespace {
// The print dialog answered with Cancel: nothing is painted.
struct cancelled_printer : printer_service {
    int asked = 0;
    // Returning false stands for the dialog being closed with Cancel, and the painting callback is
    // never called, so nothing reaches a page.
    bool print(const QString&, const std::function<void(QPrinter&)>&) override
    {
        ++asked;
        return false;
    }
};
} // namespace

TEST(print_report, cancel_shows_nothing)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    // The windows of a running program; the results window is closed.
    frame.Form1();
    frame.portdes();
    frame.Perffrm();
    auto printer = std::make_unique<cancelled_printer>();
    // The reference is taken before ownership moves into the frame, so the count can still be read
    // after the click; it stays valid while frame lives.
    cancelled_printer& asked = *printer;
    frame.set_printer(std::move(printer));

    mnufileprint_Click(frame);

    // The frame must ask exactly once, and a refusal must neither load the results window nor show
    // a message.
    EXPECT_EQ(asked.asked, 1);
    EXPECT_FALSE(frame.perf_res.is_loaded());
    EXPECT_TRUE(dlg.messages.empty());
}

// The print dialog proposes its PDF file where the other outputs' save
// dialogs start: the project's folder, else the projects folder; it offers
// no page range, since the report prints every page.
TEST(print_report, the_dialog_proposes_the_pdf_in_the_projects_folder_and_no_page_range)
{
    const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "shell" / "print_folders";
    fs::remove_all(dir);
    fs::create_directories(dir / "projects");
    fs::create_directories(dir / "pumps");
    struct folder_case {
        std::string project_folder;
        fs::path proposed;
    };
    // The first case uses an existing project folder; the other two fall back to the projects
    // folder under program_folder, one because the folder is empty and one because it does not
    // exist.
    const folder_case cases[] = {
        {(dir / "pumps").string(), dir / "pumps" / "Pellucor.pdf"},
        {"", dir / "projects" / "Pellucor.pdf"},
        // A project folder that is gone.
        {(dir / "gone").string(), dir / "projects" / "Pellucor.pdf"},
    };
    for (const folder_case& c : cases) {
        SCOPED_TRACE(c.project_folder);
        context ctx;
        ctx.program_folder = dir.string();
        ctx.app_state.project_folder = c.project_folder;
        scripted_dialogs dlg;
        recording_desktop desk;
        main_frame frame(ctx, dlg, desk);
        // While dialog lives it records in seen what the print dialog showed. Because the print is
        // cancelled, the proposed PDF must not exist afterwards.
        cancel_print_dialog dialog;
        {
            // The guard limits only the click to 60 seconds, so a modal dialog left waiting fails
            // the test instead of hanging it.
            watchdog guard("File > Print", std::chrono::seconds(60));
            mnufileprint_Click(frame);
        }
        ASSERT_TRUE(dialog.seen.shown);
        EXPECT_EQ(dialog.seen.pdf_file.toStdString(), c.proposed.string());
        EXPECT_FALSE(dialog.seen.range_group_shown);
        EXPECT_TRUE(dlg.messages.empty());
        EXPECT_FALSE(fs::exists(c.proposed));
    }
}

TEST(print_report, the_time_is_the_long_form_without_the_zone)
{
    struct format_row {
        const char* format;
        const char* without_zone;
    };
    // Each row is a format and its expected form once the zone tokens t and tttt are removed along
    // with the blank or parentheses next to them; quoted literals such as 'Uhr' and 'at' are kept.
    const format_row formats[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"h:mm:ss AP tttt", "h:mm:ss AP"},
        {"tttt HH:mm:ss", "HH:mm:ss"},
        {"H:mm:ss (t)", "H:mm:ss"},
        {"HH:mm:ss t 'Uhr'", "HH:mm:ss 'Uhr'"},
        {"'at' HH:mm", "'at' HH:mm"},
        {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const format_row& r : formats)
        EXPECT_EQ(time_format_without_zone(QString::fromUtf8(r.format)).toStdString(), r.without_zone)
            << r.format;

    // The same time in the long form with the zone, as the report printed it.
    struct locale_row {
        QLocale locale;
        const char* start; // the time as shown
        const char* end;
    };
    // A morning time makes the US form end in AM, while the 24-hour locales start and end with the
    // zero-padded time.
    const QTime t(5, 56, 44);
    const locale_row locales[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "5:56:44", "AM"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "05:56:44", "05:56:44"},
        {QLocale(QLocale::German, QLocale::Germany), "05:56:44", "05:56:44"},
        {QLocale::c(), "05:56:44", "05:56:44"},
    };
    for (const locale_row& r : locales) {
        const QString shown = QString::fromStdString(report_time_text(r.locale, t));
        const QString with_zone = r.locale.toString(t, QLocale::LongFormat);
        SCOPED_TRACE(r.locale.name().toStdString() + ": " + shown.toStdString() + " from " +
                     with_zone.toStdString());
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(r.start)));
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(r.end)));
        // The printed text must be a prefix of Qt's long form, and the long form must be more than
        // one character longer, which proves that a zone part really was cut off.
        EXPECT_TRUE(with_zone.startsWith(shown));
        EXPECT_GT(with_zone.size(), shown.size() + 1);
    }
}

} // namespace pellucor::test
