#pragma once
// Work that runs beside the window reaches widgets, dialogs and the desktop
// only through the GUI thread: each call from another thread waits there.
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <optional>
#include <type_traits>
#include <utility>

namespace pellucor {

inline bool in_gui_thread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Runs f on the GUI thread and returns its result; at once when called there.
template <class F>
std::invoke_result_t<F&> on_gui_thread(F&& f)
{
    using result = std::invoke_result_t<F&>;
    if (in_gui_thread())
        return f();
    if constexpr (std::is_void_v<result>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&f] { f(); }, Qt::BlockingQueuedConnection);
    } else {
        std::optional<result> r;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { r.emplace(f()); },
                                  Qt::BlockingQueuedConnection);
        return std::move(*r);
    }
}

} // namespace pellucor
