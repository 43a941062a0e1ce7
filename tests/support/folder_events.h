#pragma once
// The names that appear in a folder while a test runs, in the order the
// system saw them (inotify): made there, or renamed into place.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace pellucor::test {

struct folder_event {
    bool renamed_in = false; // renamed into place; otherwise made there
    std::string name;
    bool operator==(const folder_event&) const = default;
};

class folder_events {
public:
    explicit folder_events(const std::filesystem::path& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    ~folder_events() { ::close(fd_); }
    folder_events(const folder_events&) = delete;
    folder_events& operator=(const folder_events&) = delete;

    // What happened since the last call.
    std::vector<folder_event> take()
    {
        std::vector<folder_event> out;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return out;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0)
                    out.push_back({(e->mask & IN_MOVED_TO) != 0, e->name});
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd_;
};

} // namespace pellucor::test
