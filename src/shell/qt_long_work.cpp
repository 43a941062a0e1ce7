#include "shell/qt_long_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <exception>
#include <memory>

#include "shell/main_frame_window.h"

namespace pellucor {

namespace {
constexpr const char* busy_property = "pellucor_long_work";
// The event-loop depth of the command that started the work.
constexpr const char* level_property = "pellucor_long_work_level";
// The timer that holds a deferred request.
constexpr const char* waiting_property = "pellucor_long_work_waiting";
// How often a deferred request looks whether the command has returned.
constexpr int waiting_interval_ms = 50;

int loop_level() { return QThread::currentThread()->loopLevel(); }

// The frame's own state while the work runs, put back however it ends.
class disabled_frame {
public:
    explicit disabled_frame(main_frame& frame)
        : frame_(frame), menus_(frame.menuBar()->isEnabled()), area_(frame.mdi_area()->isEnabled())
    {
        frame_.setProperty(busy_property, true);
        frame_.setProperty(level_property, loop_level());
        frame_.menuBar()->setEnabled(false);
        frame_.mdi_area()->setEnabled(false);
    }
    ~disabled_frame()
    {
        frame_.menuBar()->setEnabled(menus_);
        frame_.mdi_area()->setEnabled(area_);
        frame_.setProperty(busy_property, false);
    }
    disabled_frame(const disabled_frame&) = delete;
    disabled_frame& operator=(const disabled_frame&) = delete;

private:
    main_frame& frame_;
    bool menus_, area_;
};
} // namespace

bool long_work_running(const main_frame& frame) { return frame.property(busy_property).toBool(); }

bool defer_until_long_work_ends(main_frame& frame, std::function<void()> request)
{
    if (!long_work_running(frame))
        return false;
    if (frame.property(waiting_property).value<QObject*>())
        return true;
    // A child of the frame: it goes with the frame if the program ends first.
    auto* waiting = new QTimer(&frame);
    waiting->setInterval(waiting_interval_ms);
    frame.setProperty(waiting_property, QVariant::fromValue<QObject*>(waiting));
    QObject::connect(waiting, &QTimer::timeout, &frame, [&frame, waiting, request = std::move(request)] {
        // The command's own messages after the work run in deeper loops; the
        // request waits until control is back where the command started.
        if (long_work_running(frame) || loop_level() > frame.property(level_property).toInt())
            return;
        waiting->stop();
        waiting->deleteLater();
        frame.setProperty(waiting_property, QVariant());
        request();
    });
    waiting->start();
    return true;
}

bool run_beside_window(main_frame& frame, const std::function<void()>& work)
{
    if (long_work_running(frame))
        return false;
    std::exception_ptr failure;
    {
        disabled_frame disabled(frame);
        std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        bool ended = false;
        QObject waiter;
        QObject::connect(worker.get(), &QThread::finished, &waiter, [&ended] { ended = true; }, Qt::QueuedConnection);
        worker->start();
        // No QEventLoop: an application exit ends every one of those, and
        // this thread must go on answering the work until it has ended.
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        worker->wait();
    }
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

} // namespace pellucor
