#pragma once
// Text files written and read line by line. Written lines end in CR LF;
// reading accepts CR LF, LF and CR. A write goes to a temporary file in the
// same folder that replaces the target only when every line is on disk, so a
// failed write never destroys the old file or leaves half a file.
#include <optional>
#include <string>
#include <vector>

namespace pellucor {

enum class text_encoding { utf8, windows1252 };

struct write_result {
    bool ok = false;
    std::string error; // what failed, for the message that names the file
};

write_result write_line_file(const std::string& path, const std::vector<std::string>& lines,
                             text_encoding encoding = text_encoding::utf8);

// The lines of a file (UTF-8 text; a file that is not valid UTF-8 is read as
// Windows-1252), or nothing when the file cannot be opened.
std::optional<std::vector<std::string>> read_line_file(const std::string& path);

// Splits text at CR LF, LF or CR; a final line without an ending counts.
std::vector<std::string> split_lines(const std::string& text);

bool is_valid_utf8(const std::string& bytes);
std::string windows1252_to_utf8(const std::string& bytes);
// Characters outside Windows-1252 become '?'.
std::string utf8_to_windows1252(const std::string& text);

// Writes bytes to path through a temporary file and a rename.
write_result write_file_atomically(const std::string& path, const std::string& bytes);

} // namespace pellucor
