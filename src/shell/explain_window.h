#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// explain
class explain_window : public QWidget {
    Q_OBJECT
public:
    explicit explain_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
