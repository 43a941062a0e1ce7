#pragma once
// The packed workbook checked before it is put in place. libxlsxwriter does
// not check its writes to its own temporary files, so a part cut short there
// is packed as if it were whole; this reads the package back as a
// spreadsheet program would. Qt-free.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pellucor {

// Nothing when the package is whole: its central directory and every part's
// local header, size and CRC agree; every XML part ends with its root's
// closing tag; every part that a relationship names is there; the workbook
// lists `sheets` sheets, each with its part. Otherwise the reason, naming
// the part.
std::optional<std::string> packed_workbook_fault(std::string_view package, std::size_t sheets);

} // namespace pellucor
