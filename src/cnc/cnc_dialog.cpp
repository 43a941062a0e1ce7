#include "cnc/cnc_dialog.h"

#include "core/number_text.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"

namespace pellucor {

namespace {
// Places in twips: left, top, width, height.
template <typename W>
W* place(QWidget* parent, W* w, const char* name, int l, int t, int wd, int h)
{
    w->setParent(parent);
    w->setObjectName(name);
    place_twips(w, l, t, wd, h);
    return w;
}

QCheckBox* box(QWidget* p, const char* name, const char* caption, int l, int t, int w)
{
    return place(p, new QCheckBox(QString::fromUtf8(caption)), name, l, t, w, 255);
}

QLabel* bold_label(QWidget* p, const char* name, const char* caption, int l, int t, int w, int h)
{
    QLabel* label = place(p, new QLabel(QString::fromUtf8(caption)), name, l, t, w, h);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}
} // namespace

cnc_dialog::cnc_dialog(main_frame& frame) : QDialog(&frame), frame_(frame)
{
    setObjectName("Form3");
    setWindowTitle("CNC Output File Type");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips_to_px(8475), twips_to_px(5325));
    use_designed_font(this);

    Label1 = bold_label(this, "Label1",
                        "Select the output file types you require and enter the tool size, if required.",
                        0, 120, 8415, 615);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label2 = bold_label(this, "Label2", "Gerotors", 120, 600, 2415, 255);
    inner_rot_xy_checkbox = box(this, "inner_rot_xy_checkbox", "Inner Rotor, X/Y Co-ords", 120, 960, 2655);
    outer_rot_xy_checkbox = box(this, "outer_rot_xy_checkbox", "Outer Rotor, X/Y Co-ords", 4200, 960, 3135);
    inner_rot_xy_tool_checkbox = box(this, "inner_rot_xy_tool_checkbox",
                                     "Inner Rotor, X/Y Co-ords - for specified tool size", 120, 1320, 3975);
    outer_rot_xy_tool_checkbox = box(this, "outer_rot_xy_tool_checkbox",
                                     "Outer Rotor, X/Y Co-ords - for specified tool size", 4200, 1320, 4215);
    outer_rot_gcodes_checkbox = box(this, "outer_rot_gcodes_checkbox", "Outer Rotor, FANUC G-Codes", 4200, 1680, 3855);
    inner_rot_xc_lathe = box(this, "inner_rot_xc_lathe", "Inner Rotor, X/C G-Codes FOR LATHE", 120, 2040, 3735);
    outer_rot_xc_lathe = box(this, "outer_rot_xc_lathe", "Outer Rotor, X/C G_Codes FOR LATHE", 4200, 2040, 4095);
    Label3 = bold_label(this, "Label3", "Porting", 120, 2640, 1695, 255);
    inlet_port_xy_checkbox = box(this, "inlet_port_xy_checkbox", "Inlet Porting, X/Y Profile only", 120, 3000, 3975);
    outlet_port_xy_checkbox = box(this, "outlet_port_xy_checkbox", "Outlet Porting, X/Y Profile only", 4200, 3000, 3735);
    inlet_port_xy_tool_checkbox = box(this, "inlet_port_xy_tool_checkbox",
                                      "Inlet Porting - Pocket milling routine", 120, 3360, 3975);
    outlet_port_xy_tool_checkbox = box(this, "outlet_port_xy_tool_checkbox",
                                       "Outlet Porting - Pocket milling routine", 4200, 3360, 4095);
    inlet_port_gcodes_checkbox = box(this, "inlet_port_gcodes_checkbox",
                                     "Inlet Porting, FANUC G-Codes (profile only)", 120, 3720, 3855);
    outlet_port_gcode_checkbox = box(this, "outlet_port_gcode_checkbox",
                                     "Outlet Porting, FANUC G-Codes (profile only)", 4200, 3720, 3975);
    Opp_Plot = box(this, "Opp_Plot", "Plot in clockwise direction", 6120, 4320, 2295);
    Label8 = place(this, new QLabel("Tool DIAMETER"), "Label8", 3000, 4440, 1335, 255);
    toolsize = place(this, new QLineEdit, "toolsize", 4425, 4440, 855, 285);
    toolunits = place(this, new QLabel, "toolunits", 5400, 4440, 615, 255);
    Label4 = place(this, new QLabel("Machine            RESOLUTION"), "Label4", 120, 4560, 1800, 615);
    Label4->setWordWrap(true);
    machine_res_combo = place(this, new QComboBox, "machine_res_combo", 1950, 4560, 1020, 330);
    machine_res_combo->setEditable(true);
    Label5 = place(this, new QLabel("Metering Groove Tool DIAMETER"), "Label5", 3000, 4800, 1455, 405);
    Label5->setWordWrap(true);
    Label5->setEnabled(false);
    groovetooltext = place(this, new QLineEdit, "groovetooltext", 4440, 4920, 855, 285);
    groovetooltext->setEnabled(false);
    toolunits_groove = place(this, new QLabel, "toolunits_groove", 5400, 4920, 615, 255);
    toolunits_groove->setEnabled(false);
    okbutton = place(this, new QPushButton("&OK"), "okbutton", 6120, 4740, 855, 435);
    cancelbutton = place(this, new QPushButton("&Cancel"), "cancelbutton", 7080, 4740, 1335, 435);

    connect(cancelbutton, &QPushButton::clicked, this, [this] { frame_.Form3.unload(); });
    // The CNC writers are not part of this program: OK stays unavailable
    // rather than closing as if files had been written.
    okbutton->setEnabled(false);
    install_help_key(this, frame_);
}

void cnc_dialog::on_load()
{
    const char* unit = frame_.ctx().app_state.length_units == 1 ? "mm" : "Inches";
    toolunits->setText(unit);
    toolunits_groove->setText(unit);
    // Plain decimals with the regional separator, never an exponent.
    for (const char* r : {"0.01", "0.001", "0.0001", "0.00001", "0.000001"})
        machine_res_combo->addItem(QString::fromStdString(to_regional(r, frame_.ctx().app_state.decimal_separator)));
    machine_res_combo->setCurrentIndex(-1);
    machine_res_combo->setEditText("");
}

} // namespace pellucor
