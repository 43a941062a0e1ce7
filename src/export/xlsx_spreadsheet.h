#pragma once
// The spreadsheet application of the program: the cell model, and each
// workbook that is to be seen written as an .xlsx file into a private
// temporary folder and opened with the desktop's default program, as a
// visible application would show it. Qt-free.
#include <string>
#include <vector>

#include "export/cell_model_spreadsheet.h"
#include "platform/desktop.h"

namespace pellucor {

class xlsx_spreadsheet : public cell_model_spreadsheet {
public:
    // The private folder (mode 0700) is made inside parent_folder when the
    // first workbook is shown.
    xlsx_spreadsheet(desktop& desk, std::string parent_folder);

    // The files written so far, in order.
    const std::vector<std::string>& files() const { return files_; }
    const std::string& folder() const { return folder_; }

protected:
    void show(const workbook_model& book) override;

private:
    desktop& desk_;
    std::string parent_;
    std::string folder_;
    std::vector<std::string> files_;
};

// What the failing application refuses: to be reached at all (no
// spreadsheet application installed), the n-th call (from 1), or the first
// call of a member ("ChartTitle.Caption", "Sheet.Name", "Series.Name", ...).
struct spreadsheet_failure {
    bool not_installed = true;
    int at_call = 0;
    std::string at_member;
};

// Until it fails it works as the program's own, so that what was asked
// before the failure is really done (and nothing is shown half-written).
class failing_spreadsheet : public xlsx_spreadsheet {
public:
    failing_spreadsheet(desktop& desk, std::string parent_folder, spreadsheet_failure failure = {});

protected:
    void admit(const std::string& member, int call) override;

private:
    spreadsheet_failure failure_;
    bool failed_member_ = false;
};

} // namespace pellucor
