/*
 * xlsx_spreadsheet shows each workbook by writing it with write_xlsx_file into one private folder,
 * made on first use, and asking the desktop to open the file. A write failure throws
 * workbook_not_written; a file that was written but not opened is recorded and then throws
 * workbook_not_shown. failing_spreadsheet throws automation_error from admit according to its
 * spreadsheet_failure.
 */
#include "export/xlsx_spreadsheet.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <stdlib.h>

#include "export/xlsx_file.h"

namespace pellucor {

xlsx_spreadsheet::xlsx_spreadsheet(desktop& desk, std::string parent_folder)
    : desk_(desk), parent_(std::move(parent_folder))
{
}

void xlsx_spreadsheet::show(const workbook_model& book)
{
    // The folder is made once by mkdtemp, which replaces the X's, and is reused for every later
    // workbook.
    if (folder_.empty()) {
        std::string pattern = parent_ + "/pellucor-workbooks-XXXXXX";
        // mkdtemp writes into its argument, so it gets a writable NUL-terminated copy.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            throw workbook_not_written(parent_, std::strerror(errno));
        folder_ = name.data();
    }
    // A workbook shown again after a change replaces its file.
    const std::string path = folder_ + "/" + book.name() + ".xlsx";
    const write_result w = write_xlsx_file(book, path, folder_);
    if (!w.ok) {
        note("show " + book.name() + " -> fails: " + w.error);
        throw workbook_not_written(path, w.error);
    }
    // Recorded before opening, so a file that nothing shows is still listed.
    files_.push_back(path);
    const bool opened = desk_.open_document(path);
    note("show " + book.name() + " -> " + path + (opened ? "" : " (not opened)"));
    if (!opened)
        throw workbook_not_shown(path);
}

failing_spreadsheet::failing_spreadsheet(desktop& desk, std::string parent_folder, spreadsheet_failure failure)
    : xlsx_spreadsheet(desk, std::move(parent_folder)), failure_(std::move(failure))
{
}

void failing_spreadsheet::admit(const std::string& member, int call)
{
    // not_installed refuses only the calls that reach the application, GetObject and CreateObject.
    if (failure_.not_installed && (member == "GetObject" || member == "CreateObject"))
        throw automation_error("ActiveX component can't create object");
    if (failure_.at_call == call)
        throw automation_error("Automation error");
    // A member fails once only: failed_member_ lets its later calls pass.
    if (!failed_member_ && !failure_.at_member.empty() && member == failure_.at_member) {
        failed_member_ = true;
        throw automation_error("Automation error");
    }
}

} // namespace pellucor
