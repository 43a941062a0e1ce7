#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "cnc/cnc_outputs.h"

namespace pellucor {

class main_frame;

// Form3: the choice of CNC output files, tool sizes and machine resolution;
// its OK checks them and runs the writers of the ticked files.
class cnc_dialog : public QDialog {
    Q_OBJECT
public:
    explicit cnc_dialog(main_frame& frame);
    void on_load();
    // The tool-size unit captions from the length unit that stands now.
    void show_tool_units();

    // The controls as they stand, and the tool boxes written back.
    cnc_boxes boxes() const;
    void set_tool_texts(const cnc_boxes& boxes);
    // Label4 where the language puts it (lower in German).
    void place_resolution_label(bool german);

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

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void okbutton_Click();
    void outlet_port_xy_tool_checkbox_Click();

private:
    // The check box of each file kind, in the order of cnc_file_kind.
    std::array<QCheckBox*, cnc_file_kinds> kind_boxes() const;
    cnc_neighbours neighbours();
    // OK's checks and writers; true when the dialog closes.
    bool run_outputs();

    main_frame& frame_;
    bool busy_ = false;
};

} // namespace pellucor
