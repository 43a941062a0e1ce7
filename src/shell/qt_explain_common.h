#pragma once
// What the two explanation windows share.
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

#include "platform/qt_window_slot.h"

namespace pellucor {

// The picture file of the program folder, or the drawn one when the file is
// missing or unreadable.
inline QPixmap explanation_pixmap(const std::string& path, const QImage& drawn)
{
    QImage img(QString::fromStdString(path));
    return QPixmap::fromImage(img.isNull() ? drawn : img);
}

inline QLabel* make_picture_label(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(window);
    label->setObjectName("Image1");
    label->setScaledContents(true);
    label->setMinimumSize(1, 1);
    layout->addWidget(label);
    return label;
}

// Shows the window, bringing an open one forward. A window the user closed
// that is still waiting to be destroyed is replaced by a fresh one.
template <typename T>
T& show_explanation(window_slot<T>& slot)
{
    if (slot.is_loaded() && slot.frame() && slot.frame()->isHidden())
        slot.unload();
    T& w = slot.get();
    if (QMdiSubWindow* sub = slot.frame()) {
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    return w;
}

// The user's close destroys the window (the slot sees it gone).
template <typename T>
void destroy_on_close(window_slot<T>& slot)
{
    if (QMdiSubWindow* sub = slot.frame())
        sub->setAttribute(Qt::WA_DeleteOnClose, true);
}

} // namespace pellucor
