#pragma once
// A second copy of the program started while this one writes a file: the
// writer is paused as its temporary appears, or as it is about to be put in
// place (fsync before the rename), and a second process runs the start-up
// sweep as the program does at its start; or the second copy's sweep locks
// the writer's new temporary first and is stopped there (held_temporaries).
// The pause is this test program's own mkstemp, mkostemp and fsync, which
// forward to the system's: the program is not changed for it. Include it in
// one file of a test program.
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/stale_temporaries.h"

namespace pellucor::test {

enum class pause_point { made, put_in_place };

// What the second copy found and did, noted by the paused writer.
struct second_copy_run {
    bool ran = false;
    std::string paused_at;            // the writer's temporary
    bool stale_planted = false;
    std::vector<std::string> removed; // as the second process told
};

class second_copy {
public:
    // The program folder and the folder of the private workbook folders, as
    // the second copy sweeps them. A stale temporary is planted beside the
    // paused one first, as a program killed earlier leaves it. The first
    // `passing` temporaries that reach the point go on unpaused.
    second_copy(pause_point at, std::string program_folder, std::string temp_folder, int passing = 0)
        : at_(at), passing_(passing), program_folder_(std::move(program_folder)), temp_folder_(std::move(temp_folder))
    {
        std::lock_guard lock(armed_mutex());
        armed() = this;
    }
    ~second_copy()
    {
        std::lock_guard lock(armed_mutex());
        if (armed() == this)
            armed() = nullptr;
    }
    second_copy(const second_copy&) = delete;
    second_copy& operator=(const second_copy&) = delete;

    second_copy_run run;

    // Called by the hooks below for every temporary of the program's name.
    static void reached(pause_point at, const std::string& temporary)
    {
        second_copy* self = nullptr;
        {
            std::lock_guard lock(armed_mutex());
            if (!armed() || armed()->at_ != at)
                return;
            if (armed()->passing_ > 0) {
                --armed()->passing_;
                return;
            }
            self = armed();
            armed() = nullptr; // once
        }
        self->start_and_sweep(temporary);
    }

private:
    static second_copy*& armed()
    {
        static second_copy* a = nullptr;
        return a;
    }
    static std::mutex& armed_mutex()
    {
        static std::mutex m;
        return m;
    }

    void start_and_sweep(const std::string& temporary)
    {
        namespace fs = std::filesystem;
        run.ran = true;
        run.paused_at = temporary;
        const fs::path stale = fs::path(temporary).parent_path() / ".pellucor-St4le0";
        {
            const int fd = ::open(stale.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd >= 0) {
                const char part[] = "half a file";
                run.stale_planted = ::write(fd, part, sizeof part - 1) == static_cast<ssize_t>(sizeof part - 1);
                ::close(fd);
                std::error_code ec;
                fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1), ec);
                run.stale_planted = run.stale_planted && !ec;
            }
        }
        // The writer stays paused a while, as on a busy machine; the second
        // copy starts after its temporary was made or written.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The second process: its start, then its sweep, as main has it.
            const fs::file_time_type started = fs::file_time_type::clock::now();
            std::string told;
            for (const std::string& p : remove_stale_temporaries(program_folder_, temp_folder_, started))
                told += p + "\n";
            std::size_t done = 0;
            while (done < told.size()) {
                const ssize_t w = ::write(out[1], told.data() + done, told.size() - done);
                if (w <= 0)
                    ::_exit(2);
                done += static_cast<std::size_t>(w);
            }
            ::_exit(0);
        }
        ::close(out[1]);
        std::string told;
        char piece[4096];
        for (ssize_t n; pid > 0 && (n = ::read(out[0], piece, sizeof piece)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            told.append(piece, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        int status = 0;
        if (pid > 0)
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        for (std::size_t at = 0, nl; (nl = told.find('\n', at)) != std::string::npos; at = nl + 1)
            run.removed.push_back(told.substr(at, nl - at));
    }

    pause_point at_;
    int passing_;
    std::string program_folder_;
    std::string temp_folder_;
};

// Where the lock on the writer's new temporary is held: a child process
// that locks it and stops (as a sweep stopped by Ctrl-Z or a debugger
// halfway), or a second open file description of this process.
enum class lock_holder { stopped_process, open_description };

// Locks each of the first `names` temporaries (all of them when negative)
// that the program makes while this is armed, between their making and the
// writer's own lock. With `let_go_at_next`, each is let go as the next one
// is made, as a sweep that was only passing. Every holder ends with this.
class held_temporaries {
public:
    held_temporaries(lock_holder by, int names, bool let_go_at_next = false)
        : by_(by), names_(names), let_go_at_next_(let_go_at_next)
    {
        std::lock_guard lock(armed_mutex());
        armed() = this;
    }
    ~held_temporaries()
    {
        {
            std::lock_guard lock(armed_mutex());
            if (armed() == this)
                armed() = nullptr;
        }
        let_go();
    }
    held_temporaries(const held_temporaries&) = delete;
    held_temporaries& operator=(const held_temporaries&) = delete;

    // The names locked, in the order they were made.
    std::vector<std::string> held;

    // Ends every holder still holding (a stopped child is killed).
    void let_go()
    {
        for (holder& h : holders_)
            end(h);
    }

    static void reached(const std::string& temporary)
    {
        std::lock_guard lock(armed_mutex());
        held_temporaries* self = armed();
        if (!self)
            return;
        if (self->let_go_at_next_)
            self->let_go();
        if (self->names_ == 0)
            return;
        if (self->names_ > 0)
            --self->names_;
        self->hold(temporary);
    }

private:
    struct holder {
        pid_t pid = -1;
        int fd = -1;
    };

    static held_temporaries*& armed()
    {
        static held_temporaries* a = nullptr;
        return a;
    }
    static std::mutex& armed_mutex()
    {
        static std::mutex m;
        return m;
    }

    static void end(holder& h)
    {
        if (h.pid > 0) {
            ::kill(h.pid, SIGKILL);
            while (::waitpid(h.pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            h.pid = -1;
        }
        if (h.fd >= 0) {
            ::close(h.fd);
            h.fd = -1;
        }
    }

    void hold(const std::string& temporary)
    {
        holder h;
        if (by_ == lock_holder::open_description) {
            h.fd = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC);
            if (h.fd < 0 || ::flock(h.fd, LOCK_EX | LOCK_NB) != 0) {
                end(h);
                return;
            }
        } else {
            const pid_t pid = ::fork();
            if (pid < 0)
                return;
            if (pid == 0) {
                // Gone with this test program, whatever ends it.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                const int fd = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC);
                if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                    ::_exit(1);
                ::raise(SIGSTOP);
                ::_exit(0);
            }
            int status = 0;
            pid_t waited;
            while ((waited = ::waitpid(pid, &status, WUNTRACED)) < 0 && errno == EINTR) {
            }
            // Stopped with the lock held; else it could not take it and has
            // ended (then it is reaped already).
            h.pid = waited == pid && !WIFSTOPPED(status) ? -1 : pid;
            if (waited != pid || !WIFSTOPPED(status)) {
                end(h);
                return;
            }
        }
        holders_.push_back(h);
        held.push_back(temporary);
    }

    lock_holder by_;
    int names_;
    bool let_go_at_next_;
    std::vector<holder> holders_;
};

inline bool is_program_temporary(const std::string& path)
{
    return is_own_temporary_name(std::filesystem::path(path).filename().string());
}

} // namespace pellucor::test

// The system's functions, reached past these.
extern "C" {

int mkstemp(char* name)
{
    using fn = int (*)(char*);
    static const fn real = reinterpret_cast<fn>(::dlsym(RTLD_NEXT, "mkstemp"));
    const int fd = real(name);
    if (fd >= 0 && pellucor::test::is_program_temporary(name)) {
        pellucor::test::held_temporaries::reached(name);
        pellucor::test::second_copy::reached(pellucor::test::pause_point::made, name);
    }
    return fd;
}

int mkostemp(char* name, int flags)
{
    using fn = int (*)(char*, int);
    static const fn real = reinterpret_cast<fn>(::dlsym(RTLD_NEXT, "mkostemp"));
    const int fd = real(name, flags);
    if (fd >= 0 && pellucor::test::is_program_temporary(name)) {
        pellucor::test::held_temporaries::reached(name);
        pellucor::test::second_copy::reached(pellucor::test::pause_point::made, name);
    }
    return fd;
}

int fsync(int fd)
{
    using fn = int (*)(int);
    static const fn real = reinterpret_cast<fn>(::dlsym(RTLD_NEXT, "fsync"));
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n > 0) {
        target[n] = '\0';
        if (pellucor::test::is_program_temporary(target))
            pellucor::test::second_copy::reached(pellucor::test::pause_point::put_in_place, target);
    }
    return real(fd);
}

} // extern "C"
