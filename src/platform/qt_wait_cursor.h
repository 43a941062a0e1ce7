#pragma once
// The hourglass over a window for the length of a scope, restored on every
// way out (exceptions included).
#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace pellucor {

class wait_cursor {
public:
    explicit wait_cursor(QWidget* w) : w_(w)
    {
        if (w_)
            w_->setCursor(Qt::WaitCursor);
    }
    ~wait_cursor()
    {
        if (w_)
            w_->setCursor(Qt::ArrowCursor);
    }
    wait_cursor(const wait_cursor&) = delete;
    wait_cursor& operator=(const wait_cursor&) = delete;

private:
    QPointer<QWidget> w_;
};

} // namespace pellucor
