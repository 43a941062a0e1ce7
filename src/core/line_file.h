#pragma once
// Text files written and read line by line. Written lines end in CR LF;
// reading accepts CR LF, LF and CR. A write goes to a temporary file in the
// same folder that replaces the target only when every line is on disk, so a
// failed write never destroys the old file or leaves half a file.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pellucor {

enum class text_encoding { utf8, windows1252 };

struct write_result {
    bool ok = false;
    std::string error; // the system's reason ("No space left on device"), for the message
};

// The files read line by line are a few kilobytes at most; a larger one is
// no such file, and reading it whole could exhaust the memory.
inline constexpr std::size_t line_file_size_limit = 4 * 1024 * 1024;

write_result write_line_file(const std::string& path, const std::vector<std::string>& lines,
                             text_encoding encoding = text_encoding::utf8);

// The lines of a file (UTF-8 text; a file that is not valid UTF-8 is read as
// Windows-1252), or nothing when the file cannot be read or is larger than
// line_file_size_limit.
std::optional<std::vector<std::string>> read_line_file(const std::string& path);

// Splits text at CR LF, LF or CR; a final line without an ending counts.
std::vector<std::string> split_lines(const std::string& text);

// Strict: no overlong forms, no surrogates (U+D800 to U+DFFF), nothing
// above U+10FFFF, no cut sequence.
bool is_valid_utf8(const std::string& bytes);
std::string windows1252_to_utf8(const std::string& bytes);
// Characters outside Windows-1252 become '?'.
std::string utf8_to_windows1252(const std::string& text);

// Writes bytes to path through a temporary file and a rename. A symbolic
// link stays a link: its target is replaced, and an existing file keeps its
// permissions. A target that is no regular file (a device) is written in
// place, since renaming over it would replace the device itself.
write_result write_file_atomically(const std::string& path, const std::string& bytes);

// A new temporary ".pellucor-" and six letters or digits in folder, for a
// file that is to replace another there: open for reading and writing,
// closed on exec, and locked (flock, exclusive) while this descriptor stays
// open, so that the start-up sweep of another running copy leaves it alone
// (see remove_stale_temporaries). Keep it open until the file has its name.
// It never waits for another process's lock: a new file that another
// process locked first is left to it and another name taken. Its name goes
// into `name`; -1 and errno when it cannot be made (EWOULDBLOCK when every
// name tried was held).
int open_locked_temporary(const std::string& folder, std::string& name);

// The folder a file's path names ("." for a bare name, "/" for one in the
// root).
std::string folder_of(const std::string& path);

// Why open_locked_temporary could not make a temporary in folder, for the
// message of the write (`error` its errno): every name held by another
// process is told as that, with the folder; anything else as the system
// tells it.
std::string temporary_failure_reason(int error, const std::string& folder);

} // namespace pellucor
