/*
 * Reads a file whole as raw bytes and splits it into lines, and writes lines back with CR LF
 * endings. It also provides a comma-field reader that walks a text by position, and a strict
 * whole-text number parser. Every open, read or write failure throws gt_attempt_error.
 */
#include "gtsuite/gt_text_files.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/line_file.h"

namespace pellucor {

std::string read_gt_text(const std::string& path)
{
    // Binary mode keeps CR bytes, so split_lines sees the file's own line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw gt_attempt_error("cannot open " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        throw gt_attempt_error("cannot read " + path);
    return bytes.str();
}

std::vector<std::string> read_gt_lines(const std::string& path) { return split_lines(read_gt_text(path)); }

void write_gt_lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw gt_attempt_error("cannot create " + path);
    for (const std::string& l : lines)
        out << l << "\r\n";
    // Closing before the check makes a failed final flush show up as a write error.
    out.close();
    if (!out)
        throw gt_attempt_error("cannot write " + path);
}

namespace {
bool line_end(char c) { return c == '\r' || c == '\n'; }
} // namespace

std::string gt_field_reader::next()
{
    if (at_end())
        throw gt_attempt_error("read past the end of the file");
    const std::size_t n = text_.size();
    while (pos_ < n && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
    std::string field;
    if (pos_ < n && text_[pos_] == '"') {
        const std::size_t close = text_.find('"', pos_ + 1);
        // With no closing quote, the field takes the rest of the text.
        const std::size_t stop = close == std::string::npos ? n : close;
        field = text_.substr(pos_ + 1, stop - pos_ - 1);
        pos_ = close == std::string::npos ? n : close + 1;
        // Whatever follows the closing quote up to the delimiter is dropped.
        while (pos_ < n && text_[pos_] != ',' && !line_end(text_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < n && text_[pos_] != ',' && !line_end(text_[pos_]))
            ++pos_;
        field = text_.substr(start, pos_ - start);
    }
    // Consumes one delimiter: a comma, or a CR LF pair, a lone CR or a lone LF. This means the
    // next call starts on the following field or line.
    if (pos_ < n && text_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < n) {
        if (text_[pos_] == '\r' && pos_ + 1 < n && text_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
    }
    return field;
}

std::vector<std::string> line_fields(std::string_view line)
{
    std::vector<std::string> fields;
    gt_field_reader r{std::string(line)};
    while (!r.at_end())
        fields.push_back(r.next());
    // A trailing comma yields no empty last field, so "a," gives just ["a"].
    if (fields.empty())
        fields.emplace_back();
    return fields;
}

std::optional<double> gt_whole_number(std::string_view text)
{
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // Checking the end pointer rejects partial parses such as "1.5x". The isfinite check rejects
    // "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace pellucor
