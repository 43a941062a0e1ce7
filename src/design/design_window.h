#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// Form1
class design_window : public QWidget {
    Q_OBJECT
public:
    explicit design_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
