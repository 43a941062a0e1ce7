// The print dialog of the Qt printer: no page range, and a PDF file proposed
// in the folder the program gives.
#include "platform/qt_clipboard_printer.h"

#include <QDir>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/print_dialog.h"
#include "../support/watchdog.h"

namespace pellucor::test {

// Each case prints through a dialog that is cancelled, then checks what the dialog offered and the
// PDF path it proposed.
TEST(qt_printer, the_dialog_offers_no_page_range_and_proposes_the_pdf_in_the_given_folder)
{
    const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "printer" / "outputs";
    std::filesystem::create_directories(folder);
    struct proposal_case {
        const char* title;
        std::string folder;
        QString file; // empty: the dialog's own proposal
    };
    // The title followed by ".pdf", inside the given folder.
    const QString in_folder = QDir(QString::fromStdString(folder.string())).filePath(QStringLiteral("Pump Flow.pdf"));
    const proposal_case cases[] = {
        {"Pump Flow", folder.string(), in_folder},
        // A title is no path.
        {"a/b\\c", folder.string(), QDir(QString::fromStdString(folder.string())).filePath("a_b_c.pdf")},
        {"Pellucor", "", QString()},
    };
    for (const proposal_case& c : cases) {
        SCOPED_TRACE(c.title);
        // The printer asks this getter for the folder; an empty folder leaves the proposal to the
        // dialog.
        qt_printer printer([&c] { return c.folder; });
        cancel_print_dialog dialog;
        bool painted = false;
        // Starting true shows that false really came back from print.
        bool printed = true;
        {
            // The guard covers only the print call, which blocks while the dialog is open.
            watchdog guard("the print dialog", std::chrono::seconds(60));
            printed = printer.print(QString::fromUtf8(c.title), [&painted](QPrinter&) { painted = true; });
        }
        // With the dialog cancelled, print returns false and the paint callback is never called.
        EXPECT_FALSE(printed);
        EXPECT_FALSE(painted);
        ASSERT_TRUE(dialog.seen.shown);
        EXPECT_FALSE(dialog.seen.page_range);
        EXPECT_FALSE(dialog.seen.selection);
        EXPECT_FALSE(dialog.seen.current_page);
        EXPECT_FALSE(dialog.seen.range_group_shown);
        // The folder part of in_folder; with no folder given, the proposal must not point into it.
        if (c.file.isEmpty())
            EXPECT_FALSE(dialog.seen.pdf_file.startsWith(in_folder.section('/', 0, -2))) << dialog.seen.pdf_file.toStdString();
        else
            EXPECT_EQ(dialog.seen.pdf_file.toStdString(), c.file.toStdString());
    }
}

} // namespace pellucor::test
