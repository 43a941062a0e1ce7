#pragma once
// Export to Excel: one sheet for each ticked chart group of the chart
// chooser, with its data blocks and XY charts, in a new workbook of the
// spreadsheet application, which is left visible with it. When a call of the
// application fails, the user is offered the five text data files instead;
// when the workbook is written but nothing shows it, beside it.
// Qt-free.
#include "export/perf_data_files.h"
#include "export/spreadsheet.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// The seven check boxes of the chart chooser.
struct chart_choices {
    bool flow = false;
    bool power = false;
    bool stress = false;
    bool ripple = false;
    bool ve = false;
    bool effic = false;
    bool ovr_effic = false;
};

enum class workbook_end {
    nothing_ticked, // the application was not touched
    shown,          // the workbook is in the application, visible
    failed,         // not shown: the data files were offered (and, on Yes, written)
    refused         // the grid is not of the design, ports and options on screen
};

workbook_end export_workbook(const chart_choices& ticked, const perf_data& data, spreadsheet& xl,
                             progress_display& progress, dialogs& dlg);

// Export to Excel on the grid of the context: refused with grid_refusal's
// message unless the grid is of the calculated design, its designed ports
// and the port options `options` ticked in the port design window; an
// allocation failure ends it with a message of its own.
workbook_end export_workbook(const chart_choices& ticked, const context& ctx, const port_options& options,
                             spreadsheet& xl, progress_display& progress, dialogs& dlg);

} // namespace pellucor
