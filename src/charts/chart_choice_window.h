#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// select_graphs
class chart_choice_window : public QWidget {
    Q_OBJECT
public:
    explicit chart_choice_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
