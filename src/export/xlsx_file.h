#pragma once
// A workbook of the cell model written as an .xlsx file with libxlsxwriter:
// its sheets in tab order, every cell (texts as strings, never formulas),
// its XY charts with their series, axis titles and chart title, and the
// active sheet. Qt-free.
#include <string>

#include "core/line_file.h"
#include "export/cell_model_spreadsheet.h"

namespace pellucor {

// Writes through a temporary file of its own in the same folder (mkstemp,
// then a rename), so that a failure leaves no file under `path` and no name
// planted there is followed; work_folder takes libxlsxwriter's own
// temporary files. The package is read back before the rename, and one
// that is not whole is refused with what is wrong. A failure carries the
// system's reason.
write_result write_xlsx_file(const workbook_model& book, const std::string& path, const std::string& work_folder);

} // namespace pellucor
