#include "shell/stale_temporaries.h"

#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gtsuite/gt_export.h"
#include "shell/project_paths.h"

namespace pellucor {

namespace {

namespace fs = std::filesystem;

// prefix, then exactly mkstemp's six letters or digits.
bool made_from_template(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : name.substr(prefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The entry itself, never what a link points to, and the user's own.
bool own_entry(const fs::path& p, mode_t type)
{
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type && st.st_uid == ::geteuid();
}

// A writer holds its temporary locked from its making to its rename
// (open_locked_temporary): one that this sweep can lock is written by
// nobody. The lock is held while the name is checked and removed, so that a
// writer that made the file just now finds it locked, or gone, and takes
// another name; only the holder of the lock removes a name. A file that
// cannot be locked stays.
bool remove_if_unlocked(const fs::path& p, fs::file_time_type started)
{
    int fd = ::open(p.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A temporary of a read-only file (its permissions are the file's).
    if (fd < 0 && errno == EACCES)
        fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct closer {
        int fd;
        ~closer() { ::close(fd); }
    } guard{fd};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid() ||
        ::lstat(p.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return false;
    std::error_code time_ec;
    const fs::file_time_type changed = fs::last_write_time(p, time_ec);
    if (time_ec || changed >= started)
        return false;
    return ::unlink(p.c_str()) == 0;
}

void sweep(const fs::path& folder, fs::file_time_type started, std::vector<std::string>& removed)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (!is_own_temporary_name(p.filename().string()) || !own_entry(p, S_IFREG))
            continue;
        if (remove_if_unlocked(p, started))
            removed.push_back(p.string());
    }
}

} // namespace

bool is_own_temporary_name(const std::string& name) { return made_from_template(name, ".pellucor-"); }

bool is_own_private_folder_name(const std::string& name)
{
    return made_from_template(name, "pellucor-workbooks-") || made_from_template(name, "PLR_GT_temp-");
}

std::vector<std::string> remove_stale_temporaries(const std::string& program_folder, const std::string& temp_folder,
                                                  fs::file_time_type started)
{
    std::vector<std::string> removed;
    const fs::path projects = projects_folder(program_folder);
    for (const fs::path& folder : {fs::path(program_folder), projects, projects / "cad",
                                   fs::path(images_folder(program_folder)), fs::path(program_folder) / gt_files_folder})
        sweep(folder, started, removed);
    if (temp_folder.empty())
        return removed;
    std::error_code ec;
    for (fs::directory_iterator it(temp_folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (is_own_private_folder_name(p.filename().string()) && own_entry(p, S_IFDIR))
            sweep(p, started, removed);
    }
    return removed;
}

} // namespace pellucor
