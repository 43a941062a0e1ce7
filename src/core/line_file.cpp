#include "core/line_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellucor {

std::string folder_of(const std::string& path)
{
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? std::string(".") : path.substr(0, pos == 0 ? 1 : pos);
}

namespace {
// Windows-1252 0x80..0x9F; 0 marks the five unassigned codes.
const char32_t cp1252_high[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The whole file, or nothing when it cannot be read or holds more than
// line_file_size_limit bytes. Read in pieces, since a device or a pipe has
// no size to check first.
std::optional<std::string> read_small_file(const std::string& path)
{
    // Not blocking on a pipe without a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    // Closed on every way out, an allocation failure included.
    struct closer {
        int fd;
        ~closer() { ::close(fd); }
    } guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 ||
        (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > line_file_size_limit))
        return std::nullopt;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string bytes;
    char piece[16 * 1024];
    for (;;) {
        ssize_t r = ::read(fd, piece, sizeof piece);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || bytes.size() + static_cast<std::size_t>(r) > line_file_size_limit)
            return std::nullopt;
        if (r == 0)
            return bytes;
        bytes.append(piece, static_cast<std::size_t>(r));
    }
}

// The file that writing to path replaces: path itself, or the end of its
// chain of symbolic links (which need not exist yet); nothing for a loop.
std::optional<std::string> link_target(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p.string();
        fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return p.string();
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return std::nullopt;
}

// 0, or the errno of the write that failed.
int write_all(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

write_result write_in_place(const std::string& target, const std::string& bytes)
{
    int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {false, std::strerror(errno)};
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int error = write_all(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return {false, std::strerror(error)};
    return {true, {}};
}
} // namespace

bool is_valid_utf8(const std::string& s)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte sets the length and the range of the second byte:
        // E0 and F0 would otherwise allow overlong forms, ED the surrogates
        // and F4 code points above U+10FFFF.
        std::size_t extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (n - i <= extra)
            return false;
        const unsigned char second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

std::string windows1252_to_utf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        char32_t u = c;
        if (c >= 0x80 && c < 0xA0)
            u = cp1252_high[c - 0x80] ? cp1252_high[c - 0x80] : c;
        append_utf8(out, u);
    }
    return out;
}

std::string utf8_to_windows1252(const std::string& text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t u;
        int len;
        if (c < 0x80) { u = c; len = 1; }
        else if ((c >> 5) == 6 && i + 1 < text.size()) { u = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F); len = 2; }
        else if ((c >> 4) == 14 && i + 2 < text.size()) {
            u = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F); len = 3;
        } else if ((c >> 3) == 30 && i + 3 < text.size()) { u = 0x110000; len = 4; }
        else { u = c; len = 1; }
        i += len;
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            out += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (cp1252_high[k] == u && u != 0)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string cur;
    bool pending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
            pending = true;
        }
    }
    if (pending)
        lines.push_back(cur);
    return lines;
}

std::optional<std::vector<std::string>> read_line_file(const std::string& path)
{
    std::optional<std::string> bytes = read_small_file(path);
    if (!bytes)
        return std::nullopt;
    if (!is_valid_utf8(*bytes))
        *bytes = windows1252_to_utf8(*bytes);
    return split_lines(*bytes);
}

write_result write_file_atomically(const std::string& path, const std::string& bytes)
{
    std::optional<std::string> resolved = link_target(path);
    if (!resolved)
        return {false, std::strerror(ELOOP)};
    const std::string& target = *resolved;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return write_in_place(target, bytes);

    std::string tmp;
    const std::string folder = folder_of(target);
    const int fd = open_locked_temporary(folder, tmp);
    if (fd < 0)
        return {false, temporary_failure_reason(errno, folder)};
    // Removed while still locked, so that no sweep takes a name reused.
    auto fail = [&tmp, fd](int error) {
        std::remove(tmp.c_str());
        ::close(fd);
        return write_result{false, std::strerror(error)};
    };
    // mkstemp makes the file private: an existing file keeps its own
    // permissions (not a set-user or set-group bit, which would now belong to
    // whoever saves), a new one gets the usual ones.
    mode_t mask = umask(0);
    umask(mask);
    ::fchmod(fd, exists ? (old.st_mode & 0777) : (0666 & ~mask));
    if (int error = write_all(fd, bytes))
        return fail(error);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (std::rename(tmp.c_str(), target.c_str()) != 0)
        return fail(errno);
    // The lock goes with the descriptor once the file has its name; what
    // close could still report, fsync has already.
    ::close(fd);
    return {true, {}};
}

namespace {
// Whether name still names the file open on fd (and not one made since).
bool still_named(int fd, const std::string& name)
{
    struct stat ours {}, named {};
    return ::fstat(fd, &ours) == 0 && ::lstat(name.c_str(), &named) == 0 && ours.st_dev == named.st_dev &&
           ours.st_ino == named.st_ino;
}

// 0, or the errno of a lock that could not be taken at once.
int lock_now(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}

// Temporaries this writer made but found locked by another process (another
// copy's sweep, perhaps stopped halfway): each is left to whoever locked it,
// unless it has let go by the time the writer is done with its names; then
// it goes, under this writer's lock, as a sweep would take it. One still
// held stays for the holder or the next start's sweep.
struct given_up {
    std::vector<std::pair<int, std::string>> files;
    ~given_up()
    {
        const int told = errno; // the writer's reason, not the clean-up's
        for (const auto& [fd, name] : files) {
            if (lock_now(fd) == 0 && still_named(fd, name))
                ::unlink(name.c_str());
            ::close(fd);
        }
        errno = told;
    }
};
} // namespace

int open_locked_temporary(const std::string& folder, std::string& name)
{
    given_up held;
    // A sweep that locked the new file before this writer could has it: the
    // writer never waits for a lock it did not take, and takes another name.
    // So it does when a sweep has removed the file before it was locked.
    int reason = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tmpl = folder + "/.pellucor-XXXXXX";
        const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        const int error = lock_now(fd);
        if (error == EWOULDBLOCK) {
            held.files.emplace_back(fd, std::move(tmpl));
            reason = EWOULDBLOCK;
            continue;
        }
        // A file system without locks: written as before, unguarded.
        if (error != 0 || still_named(fd, tmpl)) {
            name = tmpl;
            return fd;
        }
        ::close(fd);
        reason = EEXIST;
    }
    errno = reason;
    return -1;
}

std::string temporary_failure_reason(int error, const std::string& folder)
{
    if (error != EWOULDBLOCK)
        return std::strerror(error);
    return "Another process holds the program's temporary files in the folder " + folder +
           ". Try again once it has let them go.";
}

write_result write_line_file(const std::string& path, const std::vector<std::string>& lines,
                             text_encoding encoding)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += encoding == text_encoding::windows1252 ? utf8_to_windows1252(line) : line;
        bytes += "\r\n";
    }
    return write_file_atomically(path, bytes);
}

} // namespace pellucor
