#include "export/qt_export_commands.h"

#include <QCheckBox>

#include "charts/chart_choice_window.h"
#include "export/perf_data_files.h"
#include "export/workbook_export.h"
#include "platform/progress.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/progress_window.h"
#include "shell/qt_long_work.h"

namespace pellucor {

namespace {

chart_choices ticked_boxes(chart_choice_window& w)
{
    return {w.flow_checkbox->isChecked(), w.power_checkbox->isChecked(), w.stress_checkbox->isChecked(),
            w.ripple_checkbox->isChecked(), w.ve_checkbox->isChecked(),    w.effic_checkbox->isChecked(),
            w.ovr_effic_checkbox->isChecked()};
}

} // namespace

void write_perf_data_files(main_frame& frame)
{
    write_perf_data_files(frame.ctx(), frame.portdes().ticked_options(), frame.file_dlg());
}

void start_excel_export(main_frame& frame)
{
    frame_progress progress(frame);
    const chart_choices ticked = ticked_boxes(frame.select_graphs());
    const port_options options = frame.portdes().ticked_options();
    // The records as they stand now, taken here on the GUI thread: the work
    // beside the window reads nothing of the context.
    const context taken = frame.ctx();
    spreadsheet& xl = frame.excel();
    // Its one question (the data files instead) reaches the GUI thread
    // through the dialogs.
    run_beside_window(frame, [&] { export_workbook(ticked, taken, options, xl, progress, frame.file_dlg()); });
}

} // namespace pellucor
