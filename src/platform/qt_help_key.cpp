#include "platform/qt_help_key.h"

#include <QApplication>
#include <QKeyEvent>

namespace pellucor {

help_key_filter::help_key_filter(QWidget* window, std::function<void()> open_help)
    : QObject(window), window_(window), open_help_(std::move(open_help))
{
    // Keys go to the focused control; watching the application lets the
    // window see them first, as a window that previews keys does.
    qApp->installEventFilter(this);
}

bool help_key_filter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || !window_ || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target != window_ && !window_->isAncestorOf(target))
        return false;
    // Holding the key down opens the help once.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() && open_help_)
        open_help_();
    return true;
}

help_key_filter* install_help_key(QWidget* window, std::function<void()> open_help)
{
    return new help_key_filter(window, std::move(open_help));
}

} // namespace pellucor
