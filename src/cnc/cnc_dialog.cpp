/*
 * Builds and runs the dialog where the user ticks which CNC files to write, types the cutter sizes
 * and picks a machine resolution. The constructor lays out every control in twips with English
 * captions. on_load fills the resolution list. showEvent refreshes the unit captions and the
 * language each time the dialog appears. OK goes through okbutton_Click, which blocks re-entry and
 * calls run_outputs: first the refusals of cnc_outputs, then check_cnc_inputs on a snapshot from
 * boxes(), then run_cnc_writers. The dialog closes through frame_.Form3.unload(), and after that
 * none of its members may be touched.
 */
#include "cnc/cnc_dialog.h"

#include "cnc/cnc_texts.h"
#include "core/number_text.h"
#include "design/design_window.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"
#include "shell/qt_shell_commands.h"

namespace pellucor {

namespace T = cnc_texts;

namespace {
// Places in twips: left, top, width, height.
template <typename W>
W* place(QWidget* parent, W* w, const char* name, int l, int t, int wd, int h)
{
    // Setting the parent hands the widget to Qt's parent ownership, which deletes it with the
    // dialog, so the callers' bare new needs no delete.
    w->setParent(parent);
    w->setObjectName(name);
    place_twips(w, l, t, wd, h);
    return w;
}

QCheckBox* box(QWidget* p, const char* name, const char* caption, int l, int t, int w)
{
    // Every check box is one line of 255 twips; only the left edge, top and width vary between
    // them.
    return place(p, new QCheckBox(QString::fromUtf8(caption)), name, l, t, w, 255);
}

QLabel* bold_label(QWidget* p, const char* name, const char* caption, int l, int t, int w, int h)
{
    QLabel* label = place(p, new QLabel(QString::fromUtf8(caption)), name, l, t, w, h);
    // The label's own font is copied and changed, so the bold keeps the face and size the label
    // already has from the dialog.
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Label4's designed top, and how far place_resolution_label lowers it for German, both in twips.
constexpr int label4_top = 4560;
constexpr int label4_german_drop = 150;
} // namespace

cnc_dialog::cnc_dialog(main_frame& frame) : QDialog(&frame), frame_(frame)
{
    setObjectName("Form3");
    setWindowTitle(QString::fromUtf8(T::dialog_caption.en));
    // A title bar only: with these hints the frame shows no close button, so the dialog ends
    // through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixed to the designed 8475 by 5325 twips, converted to pixels for the screen.
    setFixedSize(twips_to_px(8475), twips_to_px(5325));
    use_designed_font(this);

    // Label1 spans the full dialog width and wraps, centred, under the title.
    Label1 = bold_label(this, "Label1", T::label1.en, 0, 120, 8415, 615);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label2 = bold_label(this, "Label2", T::label2, 120, 600, 2415, 255);
    inner_rot_xy_checkbox = box(this, "inner_rot_xy_checkbox", T::inner_rot_xy.en, 120, 960, 2655);
    outer_rot_xy_checkbox = box(this, "outer_rot_xy_checkbox", T::outer_rot_xy.en, 4200, 960, 3135);
    inner_rot_xy_tool_checkbox = box(this, "inner_rot_xy_tool_checkbox", T::inner_rot_xy_tool.en, 120, 1320, 3975);
    outer_rot_xy_tool_checkbox = box(this, "outer_rot_xy_tool_checkbox", T::outer_rot_xy_tool.en, 4200, 1320, 4215);
    outer_rot_gcodes_checkbox = box(this, "outer_rot_gcodes_checkbox", T::outer_rot_gcodes.en, 4200, 1680, 3855);
    inner_rot_xc_lathe = box(this, "inner_rot_xc_lathe", T::inner_rot_lathe, 120, 2040, 3735);
    outer_rot_xc_lathe = box(this, "outer_rot_xc_lathe", T::outer_rot_lathe, 4200, 2040, 4095);
    Label3 = bold_label(this, "Label3", T::label3.en, 120, 2640, 1695, 255);
    inlet_port_xy_checkbox = box(this, "inlet_port_xy_checkbox", T::inlet_port_xy.en, 120, 3000, 3975);
    outlet_port_xy_checkbox = box(this, "outlet_port_xy_checkbox", T::outlet_port_xy.en, 4200, 3000, 3735);
    inlet_port_xy_tool_checkbox = box(this, "inlet_port_xy_tool_checkbox", T::inlet_port_pocket.en, 120, 3360, 3975);
    outlet_port_xy_tool_checkbox =
        box(this, "outlet_port_xy_tool_checkbox", T::outlet_port_pocket.en, 4200, 3360, 4095);
    inlet_port_gcodes_checkbox = box(this, "inlet_port_gcodes_checkbox", T::inlet_port_gcodes.en, 120, 3720, 3855);
    outlet_port_gcode_checkbox = box(this, "outlet_port_gcode_checkbox", T::outlet_port_gcodes.en, 4200, 3720, 3975);
    Opp_Plot = box(this, "Opp_Plot", T::opp_plot, 6120, 4320, 2295);
    Label8 = place(this, new QLabel(QString::fromUtf8(T::label8.en)), "Label8", 3000, 4440, 1335, 255);
    toolsize = place(this, new QLineEdit, "toolsize", 4425, 4440, 855, 285);
    toolunits = place(this, new QLabel, "toolunits", 5400, 4440, 615, 255);
    // Wider than designed, so that both languages' captions fit.
    Label4 = place(this, new QLabel(QString::fromUtf8(T::label4.en)), "Label4", 120, label4_top, 1800, 615);
    Label4->setWordWrap(true);
    machine_res_combo = place(this, new QComboBox, "machine_res_combo", 1950, 4560, 1020, 330);
    // Editable, so a resolution can be typed as well as picked; check_cnc_inputs accepts only the
    // five listed values, with a point or a comma.
    machine_res_combo->setEditable(true);
    Label5 = place(this, new QLabel(QString::fromUtf8(T::label5.en)), "Label5", 3000, 4800, 1455, 405);
    Label5->setWordWrap(true);
    // The groove label, box and unit start disabled; only outlet_port_xy_tool_checkbox_Click
    // enables them.
    Label5->setEnabled(false);
    groovetooltext = place(this, new QLineEdit, "groovetooltext", 4440, 4920, 855, 285);
    groovetooltext->setEnabled(false);
    toolunits_groove = place(this, new QLabel, "toolunits_groove", 5400, 4920, 615, 255);
    toolunits_groove->setEnabled(false);
    okbutton = place(this, new QPushButton(QString::fromUtf8(T::ok)), "okbutton", 6120, 4740, 855, 435);
    cancelbutton = place(this, new QPushButton(QString::fromUtf8(T::cancel.en)), "cancelbutton", 7080, 4740, 1335, 435);

    // Cancel writes nothing and unloads the dialog through the frame, the same way a closing OK
    // does.
    connect(cancelbutton, &QPushButton::clicked, this, [this] { frame_.Form3.unload(); });
    connect(okbutton, &QPushButton::clicked, this, &cnc_dialog::okbutton_Click);
    // The groove rule follows every change of the box, also one made by code.
    connect(outlet_port_xy_tool_checkbox, &QCheckBox::toggled, this,
            &cnc_dialog::outlet_port_xy_tool_checkbox_Click);
    install_help_key(this, frame_);
}

void cnc_dialog::on_load()
{
    const context& ctx = frame_.ctx();
    show_tool_units();
    // Plain decimals with the regional separator, never an exponent.
    for (const char* r : {"0.01", "0.001", "0.0001", "0.00001", "0.000001"})
        machine_res_combo->addItem(QString::fromStdString(to_regional(r, ctx.app_state.decimal_separator)));
    // No entry is chosen and the edit is empty, so an OK without a choice gets the no-resolution
    // message.
    machine_res_combo->setCurrentIndex(-1);
    machine_res_combo->setEditText("");
    apply_dialog_captions(frame_, "Form3");
}

void cnc_dialog::show_tool_units()
{
    // Length unit 1 is millimetres; any other value shows inches on both unit labels.
    const char* unit = frame_.ctx().app_state.length_units == 1 ? T::unit_mm : T::unit_inches;
    toolunits->setText(unit);
    toolunits_groove->setText(unit);
}

void cnc_dialog::showEvent(QShowEvent* event)
{
    // The caption tables may have loaded it long before, under another unit
    // and language: a tool size is typed in the unit the design stands in
    // now, and the dialog speaks the program's language of now.
    show_tool_units();
    apply_dialog_captions(frame_, "Form3");
    QDialog::showEvent(event);
}

void cnc_dialog::place_resolution_label(bool german)
{
    // Only the top moves, and left, width and height stay as the constructor set them; in German
    // the top is 4560 + 150 = 4710 twips.
    place_twips(Label4, 120, label4_top + (german ? label4_german_drop : 0), 1800, 615);
}

std::array<QCheckBox*, cnc_file_kinds> cnc_dialog::kind_boxes() const
{
    // The order must match cnc_file_kind, because boxes() stores each tick at the kind's index:
    // outlet_port_xy_tool_checkbox sits at index 11, outlet_pocket.
    return {inner_rot_xy_checkbox,      inner_rot_xy_tool_checkbox, inner_rot_xc_lathe,
            outer_rot_xy_checkbox,      outer_rot_xy_tool_checkbox, outer_rot_gcodes_checkbox,
            outer_rot_xc_lathe,         inlet_port_xy_checkbox,     inlet_port_xy_tool_checkbox,
            inlet_port_gcodes_checkbox, outlet_port_xy_checkbox,    outlet_port_xy_tool_checkbox,
            outlet_port_gcode_checkbox};
}

cnc_boxes cnc_dialog::boxes() const
{
    cnc_boxes b;
    const auto all = kind_boxes();
    for (int k = 0; k < cnc_file_kinds; ++k)
        b.ticked[k] = all[k]->isChecked();
    b.opp_plot = Opp_Plot->isChecked();
    // The texts as typed, untrimmed and with the user's separator; machine_res is the edit text,
    // which may name no list entry.
    b.toolsize = toolsize->text().toStdString();
    b.groovetooltext = groovetooltext->text().toStdString();
    b.machine_res = machine_res_combo->currentText().toStdString();
    return b;
}

void cnc_dialog::set_tool_texts(const cnc_boxes& b)
{
    // Only the two tool texts are written back; ticks and the resolution stay as the user left
    // them.
    toolsize->setText(QString::fromStdString(b.toolsize));
    groovetooltext->setText(QString::fromStdString(b.groovetooltext));
}

cnc_neighbours cnc_dialog::neighbours()
{
    cnc_neighbours n;
    const port_window& ports = frame_.portdes();
    // A port option counts as on only when it is exactly 1.
    n.metering_groove = ports.option(port_option::metering_groove) == 1;
    n.inlet_double_sided = ports.option(port_option::inlet_double_sided) == 1;
    n.outlet_double_sided = ports.option(port_option::outlet_double_sided) == 1;
    n.shadow_ports = ports.option(port_option::shadow_ports) == 1;
    // The design window's boxes as they stand, which the outer-rotor checks compare with the
    // calculation.
    n.design = frame_.Form1().read_boxes();
    return n;
}

void cnc_dialog::outlet_port_xy_tool_checkbox_Click()
{
    // Ticking enables the groove controls only when the ports have a metering groove. Unticking
    // always disables them and clears the groove text, so a hidden groove size never reaches the
    // check.
    const bool ticked = outlet_port_xy_tool_checkbox->isChecked();
    if (frame_.portdes().option(port_option::metering_groove) == 1 && ticked)
        for (QWidget* w : std::initializer_list<QWidget*>{groovetooltext, toolunits_groove, Label5})
            w->setEnabled(true);
    if (!ticked) {
        for (QWidget* w : std::initializer_list<QWidget*>{groovetooltext, toolunits_groove, Label5})
            w->setEnabled(false);
        groovetooltext->clear();
    }
}

void cnc_dialog::okbutton_Click()
{
    // The save dialogs and messages run nested event loops.
    if (busy_)
        return;
    // Cleared before the unload, because after the unload this object no longer exists.
    busy_ = true;
    const bool close = run_outputs();
    busy_ = false;
    if (close)
        frame_.Form3.unload(); // destroys this dialog: nothing of it is touched after
}

bool cnc_dialog::run_outputs()
{
    // Nothing to check the entries against: told, and the dialog closes.
    if (refuse_without_calculated_design(frame_.ctx(), boxes(), frame_.dlg()) ||
        refuse_without_designed_ports(frame_.ctx(), boxes(), frame_.dlg()))
        return true;
    // Read once and passed to the later refusal and the check, so both judge the same port options
    // and design boxes.
    const cnc_neighbours n = neighbours();
    if (refuse_without_designed_groove(frame_.ctx(), boxes(), n, frame_.dlg()))
        return true;
    // Boxes typed since the calculation: told, and the dialog closes too.
    if (refuse_changed_design(frame_.ctx(), boxes(), n, frame_.dlg()))
        return true;
    // The check works on its own copy, with separators turned to points and perhaps one tool box
    // emptied; the controls change only through set_tool_texts below.
    const cnc_check_outcome c = check_cnc_inputs(frame_.ctx(), boxes(), n);
    if (!c.passed) {
        // The tidied texts first; a box the check empties empties after its message.
        cnc_boxes shown = c.boxes;
        // While the message is up, the box the check empties still shows what was typed, in its
        // point form, so the user sees the value the message is about.
        if (c.emptied) {
            const cnc_boxes typed = boxes();
            if (*c.emptied == cnc_box::toolsize)
                shown.toolsize = commas_to_points(typed.toolsize);
            else
                shown.groovetooltext = commas_to_points(typed.groovetooltext);
        }
        set_tool_texts(shown);
        frame_.dlg().message(*c.message);
        // After the message the boxes show the check's texts with the refused box empty, and the
        // focus goes to that box for retyping.
        set_tool_texts(c.boxes);
        if (c.emptied)
            (*c.emptied == cnc_box::toolsize ? toolsize : groovetooltext)->setFocus();
        return false;
    }
    // On success the controls show the point-separated texts that the writers use.
    set_tool_texts(c.boxes);
    const cnc_writers_outcome w = run_cnc_writers(frame_.ctx(), c.boxes, n, frame_.file_dlg());
    // A file that failed keeps the dialog open with the choices as they were.
    return !w.any_failed;
}

} // namespace pellucor
