#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// port_explain
class port_explain_window : public QWidget {
    Q_OBJECT
public:
    explicit port_explain_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
