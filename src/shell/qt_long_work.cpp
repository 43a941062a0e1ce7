#include "shell/qt_long_work.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QThread>
#include <QVariant>

#include <exception>
#include <memory>

#include "shell/main_frame_window.h"

namespace pellucor {

namespace {
constexpr const char* busy_property = "pellucor_long_work";

// The frame's own state while the work runs, put back however it ends.
class disabled_frame {
public:
    explicit disabled_frame(main_frame& frame)
        : frame_(frame), menus_(frame.menuBar()->isEnabled()), area_(frame.mdi_area()->isEnabled())
    {
        frame_.setProperty(busy_property, true);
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

bool run_beside_window(main_frame& frame, const std::function<void()>& work)
{
    if (long_work_running(frame))
        return false;
    std::exception_ptr failure;
    {
        disabled_frame disabled(frame);
        QEventLoop loop;
        std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        worker->start();
        loop.exec();
        worker->wait();
    }
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

} // namespace pellucor
