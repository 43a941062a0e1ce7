#pragma once
#include <QWidget>

#include <string>

class QLabel;

namespace pellucor {

class main_frame;
struct perf_result_texts;

// The captions of the results window as they stand.
struct results_texts {
    std::string max_cutter_inner, max_speed, limit_label, max_shaft_side_load, side_load_direction,
        ripple_label;
};

// perf_res: its captions are its results; closing it loses them.
class results_window : public QWidget {
    Q_OBJECT
public:
    explicit results_window(main_frame& frame);
    void on_load();

    results_texts texts() const;
    // Writes the captions a calculation set; the others keep their text.
    void show_texts(const perf_result_texts& t);

    QLabel* Label17 = nullptr; // heading
    QLabel* Label13 = nullptr; // cutter
    QLabel* Label4 = nullptr;  // speed
    QLabel* Label15 = nullptr; // side load
    QLabel* Label16 = nullptr; // its direction
    QLabel* Label1 = nullptr;  // flow ripple line
    QLabel* Label5 = nullptr;  // what limits the speed
    QLabel* max_cutter_inner = nullptr;
    QLabel* max_speed = nullptr;
    QLabel* max_shaft_side_load = nullptr;
    QLabel* side_load_direction = nullptr;

private:
    main_frame& frame_;
};

} // namespace pellucor
