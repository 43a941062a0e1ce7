#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/desktop.h"
#include "platform/dialogs.h"

namespace pellucor {

class qt_dialogs : public dialogs {
public:
    explicit qt_dialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    // The language Qt's texts in a message or file dialog speak (as
    // app_state's ui_language), asked at each dialog; without it, English.
    void set_language(std::function<int()> language) { language_ = std::move(language); }

    msg_answer message(const std::string& text, msg_buttons buttons) override;
    std::optional<std::string> save_file(const file_request& request) override;
    std::optional<std::string> open_file(const file_request& request) override;

    // "A (*.a)|*.a|B (*.b)|*.b" as Qt's ";;"-separated filter list.
    static QStringList qt_filters(const std::string& filter);

private:
    QPointer<QWidget> parent_;
    std::function<int()> language_;
};

class qt_desktop : public desktop {
public:
    bool open_document(const std::string& path) override;
};

} // namespace pellucor
