#pragma once
// A handler's guard against running again inside itself (a message box runs
// a nested event loop): the flag is up for the guard's scope, on every way out.
namespace pellucor {

class reentry_guard {
public:
    explicit reentry_guard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~reentry_guard()
    {
        if (entered_)
            busy_ = false;
    }
    reentry_guard(const reentry_guard&) = delete;
    reentry_guard& operator=(const reentry_guard&) = delete;

    // False when the handler was already running.
    bool entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};

} // namespace pellucor
