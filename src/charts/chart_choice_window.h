#pragma once
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace pellucor {

class main_frame;

// select_graphs
class chart_choice_window : public QWidget {
    Q_OBJECT
public:
    explicit chart_choice_window(main_frame& frame);
    void on_load();

    // Create Charts and Export to Excel, meaningful only after a performance
    // calculation.
    void enable_outputs(bool enabled);
    // Unticks the seven chart boxes.
    void clear_choices();
    // Create Charts: each ticked chart's window unloaded and shown anew, in
    // the order of the boxes; refused unless the grid is of the calculated
    // design.
    void show_selected_charts();

    QCheckBox* flow_checkbox = nullptr;
    QCheckBox* power_checkbox = nullptr;
    QCheckBox* stress_checkbox = nullptr;
    QCheckBox* ripple_checkbox = nullptr;
    QCheckBox* ve_checkbox = nullptr;
    QCheckBox* effic_checkbox = nullptr;
    QCheckBox* ovr_effic_checkbox = nullptr;
    // Meaningful only after a performance calculation, which enables them.
    QPushButton* create_charts = nullptr;
    QPushButton* export_excel = nullptr;

    // Asked by the port window
    void disable_chart_outputs();

private:
    void open_selected_charts();

    main_frame& frame_;
};

} // namespace pellucor
