#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// perf_res
class results_window : public QWidget {
    Q_OBJECT
public:
    explicit results_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
