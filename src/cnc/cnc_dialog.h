#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pellucor {

class main_frame;

// Form3: the choice of CNC output files, tool sizes and machine resolution.
class cnc_dialog : public QDialog {
    Q_OBJECT
public:
    explicit cnc_dialog(main_frame& frame);
    void on_load();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* inner_rot_xy_checkbox = nullptr;
    QCheckBox* outer_rot_xy_checkbox = nullptr;
    QCheckBox* inner_rot_xy_tool_checkbox = nullptr;
    QCheckBox* outer_rot_xy_tool_checkbox = nullptr;
    QCheckBox* outer_rot_gcodes_checkbox = nullptr;
    QCheckBox* inner_rot_xc_lathe = nullptr;
    QCheckBox* outer_rot_xc_lathe = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* inlet_port_xy_checkbox = nullptr;
    QCheckBox* outlet_port_xy_checkbox = nullptr;
    QCheckBox* inlet_port_xy_tool_checkbox = nullptr;
    QCheckBox* outlet_port_xy_tool_checkbox = nullptr;
    QCheckBox* inlet_port_gcodes_checkbox = nullptr;
    QCheckBox* outlet_port_gcode_checkbox = nullptr;
    QCheckBox* Opp_Plot = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* toolsize = nullptr;
    QLabel* toolunits = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* machine_res_combo = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* groovetooltext = nullptr;
    QLabel* toolunits_groove = nullptr;
    QPushButton* okbutton = nullptr;
    QPushButton* cancelbutton = nullptr;

private:
    main_frame& frame_;
};

} // namespace pellucor
