#pragma once
#include <QWidget>

#include "core/perf_boxes.h"


class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellucor {

class main_frame;
struct perf_controls;
struct perf_outcome;

// Perffrm: the fluid, material and range inputs of the performance model.
class perf_window : public QWidget {
    Q_OBJECT
public:
    explicit perf_window(main_frame& frame);
    void on_load();

    // The boxes as typed, and setting them (the project file).
    perf_boxes boxes() const;
    void set_boxes(const perf_boxes& boxes);
    // The caption of the label beside each box, in the boxes' order (the
    // printed report); the two boxes of a row share their label.
    perf_boxes box_captions() const;
    // The results went stale: the GT-SUITE controls are disabled, and
    // Calculate Performance is disabled too when `disabled`, else enabled
    // (Design Ports).
    void disable_calculation(bool disabled);

    QLineEdit* fluid_density = nullptr;
    QLineEdit* kin_visc = nullptr;
    QLineEdit* vap_press = nullptr;
    QLineEdit* bulk_mod_text = nullptr;
    QLineEdit* speed_lo = nullptr;
    QLineEdit* speed_hi = nullptr;
    QLineEdit* pressure_lo = nullptr;
    QLineEdit* pressure_hi = nullptr;
    QLineEdit* young_inner = nullptr;
    QLineEdit* young_outer = nullptr;
    QLineEdit* poissons_inner = nullptr;
    QLineEdit* poissons_outer = nullptr;
    QLineEdit* friction = nullptr;

    QLabel* Label1 = nullptr;  // kinematic viscosity
    QLabel* Label2 = nullptr;  // vapour pressure
    QLabel* Label3 = nullptr;  // fluid density
    QLabel* Label4 = nullptr;  // bulk modulus
    QLabel* Label5 = nullptr;  // fluid properties heading
    QLabel* Label6 = nullptr;  // speed range
    QLabel* Label7 = nullptr;  // pressure range
    QLabel* Label8 = nullptr;  // "to" between the speeds
    QLabel* Label9 = nullptr;  // "to" between the pressures
    QLabel* Label10 = nullptr; // Young's modulus
    QLabel* Label11 = nullptr; // Poisson's ratio
    QLabel* Label12 = nullptr; // inner/outer column heading
    QLabel* Label13 = nullptr; // material heading
    QLabel* Label14 = nullptr; // coefficient of friction
    QLabel* Label15 = nullptr; // performance range heading

    // Enabled by Design Ports, disabled by Calculate Profiles.
    QPushButton* calc_perf = nullptr;
    // Hidden percentages of the face and outside-diameter areas the drag acts on.
    QLineEdit* Face_area_value = nullptr;
    QLineEdit* OD_area_value = nullptr;
    QLabel* fluid_type_label = nullptr;
    // GT-SUITE controls, meaningful only after a performance calculation.
    QPushButton* GT_Sim_Button = nullptr;
    QComboBox* GT_combo = nullptr;
    QComboBox* GT_fluid = nullptr;

    // Asked by the design window
    // The speed and pressure ranges emptied (high before low).
    void clear_ranges();
    // The fluid and material properties emptied.
    void clear_fluid_values();

    // Asked by the port window. Calculate Performance changes only here,
    // with app_state.calc_perf_enabled (calculate_performance_pressable).
    void enable_calculation(bool on);
    void disable_gt_suite();

    // Calculate Performance.
    void calc_perf_Click();
    // Everything the model reads of this and the other windows, as it stands.
    perf_controls model_controls() const;

private:
    void apply_outcome(const perf_outcome& r);

    main_frame& frame_;
    // A message box runs a nested event loop: no second calculation inside.
    bool busy_ = false;
};

} // namespace pellucor
