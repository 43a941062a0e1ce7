#pragma once
#include <QWidget>

class QLabel;

namespace pellucor {

class main_frame;

// perf_res: its captions are its results; closing it loses them.
class results_window : public QWidget {
    Q_OBJECT
public:
    explicit results_window(main_frame& frame);
    void on_load();

    QLabel* Label1 = nullptr; // flow ripple line
    QLabel* Label5 = nullptr; // what limits the speed
    QLabel* max_cutter_inner = nullptr;
    QLabel* max_speed = nullptr;
    QLabel* max_shaft_side_load = nullptr;
    QLabel* side_load_direction = nullptr;

private:
    main_frame& frame_;
};

} // namespace pellucor
