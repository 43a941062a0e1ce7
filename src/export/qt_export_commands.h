#pragma once
// The two ways out with numbers: Output Data > Performance Data Files and
// the chart chooser's Export to Excel.
namespace pellucor {

class main_frame;

// The Click of MDIForm1.mnudataperf: the five data files, one save dialog
// each.
void write_perf_data_files(main_frame& frame);
// The Click of select_graphs.export_excel.
void start_excel_export(main_frame& frame);

} // namespace pellucor
