#pragma once
// How the GT-SUITE export reads and writes its text files: whole lines kept
// byte for byte (GT-SUITE's files are passed through, never re-encoded), and
// the field-by-field reading of the conversion's profile file.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellucor {

// A file, folder or content operation of an export attempt that cannot be
// done; the attempt has failed.
class gt_attempt_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of a file, ends removed (CR LF, LF or CR); throws
// gt_attempt_error when it cannot be read.
std::vector<std::string> read_gt_lines(const std::string& path);
// The bytes of a file; throws gt_attempt_error when it cannot be read.
std::string read_gt_text(const std::string& path);
// Writes each line followed by CR LF, replacing the file; throws
// gt_attempt_error when it cannot be written.
void write_gt_lines(const std::string& path, const std::vector<std::string>& lines);

// The fields of a text, one after the other: leading blanks and tabs are
// skipped; a field that begins with a double quote runs to the next double
// quote and loses both; any other field runs to the next comma or the end
// of the line (quotes inside it stay); the comma belongs to neither field;
// an empty line gives an empty field.
class gt_field_reader {
public:
    explicit gt_field_reader(std::string text) : text_(std::move(text)) {}
    bool at_end() const { return pos_ >= text_.size(); }
    // The next field; throws gt_attempt_error past the end.
    std::string next();

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// The fields of one line, by the same rule.
std::vector<std::string> line_fields(std::string_view line);

// The whole text is one number (a point as separator, an optional exponent).
std::optional<double> gt_whole_number(std::string_view text);

} // namespace pellucor
