#pragma once
// F1 for a window that sees keys before its controls: F1 pressed in the
// window or any control of it (whatever Shift, Ctrl and Alt) runs the help
// opener and goes no further; every other key passes on untouched.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace pellucor {

class help_key_filter : public QObject {
public:
    help_key_filter(QWidget* window, std::function<void()> open_help);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> open_help_;
};

// The filter lives as long as the window.
help_key_filter* install_help_key(QWidget* window, std::function<void()> open_help);

} // namespace pellucor
