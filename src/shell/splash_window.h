#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// splashform
class splash_window : public QWidget {
    Q_OBJECT
public:
    explicit splash_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
