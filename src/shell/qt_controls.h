#pragma once
// Controls of the windows reached by their object names, as the project
// file and the commands name them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>
#include <string>

namespace pellucor {

template <typename T = QWidget>
T* named(QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

inline std::string box_text(QWidget& window, const char* name)
{
    if (auto* b = named<QLineEdit>(window, name))
        return b->text().toStdString();
    return {};
}

inline void set_box_text(QWidget& window, const char* name, const std::string& text)
{
    if (auto* b = named<QLineEdit>(window, name))
        b->setText(QString::fromStdString(text));
}

inline std::string label_text(QWidget& window, const char* name)
{
    if (auto* l = named<QLabel>(window, name))
        return l->text().toStdString();
    return {};
}

inline void set_label_text(QWidget& window, const char* name, const std::string& text)
{
    if (auto* l = named<QLabel>(window, name))
        l->setText(QString::fromStdString(text));
}

// 0 unchecked, 1 checked, 2 greyed.
inline std::int16_t check_value(QWidget& window, const char* name)
{
    if (auto* c = named<QCheckBox>(window, name))
        return static_cast<std::int16_t>(c->checkState() == Qt::Checked ? 1
                                         : c->checkState() == Qt::PartiallyChecked ? 2 : 0);
    return 0;
}

// A change of value runs the box's own handling, as a click does.
inline void set_check_value(QWidget& window, const char* name, std::int16_t value)
{
    if (auto* c = named<QCheckBox>(window, name))
        c->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

inline void set_control_enabled(QWidget& window, const char* name, bool enabled)
{
    if (auto* w = named<QWidget>(window, name))
        w->setEnabled(enabled);
}

} // namespace pellucor
