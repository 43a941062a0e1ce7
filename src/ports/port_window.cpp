/*
 * Builds the Port Design window in twips and maps port_box and port_option values onto its line
 * edits and check boxes. read_boxes and write_boxes move all box texts to and from a port_boxes
 * value. design_ports_Click runs run_port_routines on those texts with a fresh session, writes the
 * corrected texts back and then applies the outcome. Applying shows messages, sets focus and
 * pointer, and updates the view's port and groove lines. Every option change is marked in the app
 * state and disables the performance calculation until ports are designed again.
 */
#include "ports/port_window.h"

#include "core/calculated_design.h"
#include "core/reentry_guard.h"

#include "charts/chart_choice_window.h"
#include "performance/perf_window.h"
#include "design/design_window.h"
#include "platform/qt_twips.h"
#include "platform/qt_wait_cursor.h"
#include "ports/design_ports.h"
#include "ports/port_geometry.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"
#include "view/view_window.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace pellucor {

namespace {
// Labels are 255 twips high and boxes 285, and a label sits 15 twips below its box's row so the
// texts line up.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width = 2400)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, left, top, width, 255);
    return l;
}

// 600 twips wide unless a width is given, as for the groove boxes.
QLineEdit* text_box(QWidget* parent, const char* name, int left, int top, int width = 600)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    place_twips(b, left, top, width, 285);
    return b;
}

QCheckBox* check(QWidget* parent, const char* name, const char* text, int top)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(name);
    place_twips(c, 100, top, 2250, 255);
    return c;
}

// The rows of a port frame.
constexpr int row(int i) { return 280 + 340 * i; }
} // namespace

port_window::port_window(main_frame& frame) : frame_(frame)
{
    setObjectName("portdes");
    setWindowTitle(QString::fromUtf8("Port Design"));

    // Everything fits the window's design size of 10080 x 2490 twips.
    Frame2 = new QGroupBox(QString::fromUtf8("Inlet Port"), this);
    Frame2->setObjectName("Frame2");
    place_twips(Frame2, 60, 60, 2840, 2370);
    Label2 = label(Frame2, "Label2", "Start Angle Inner Radius", 80, row(0) + 15, 2060);
    inlet_start_inner = text_box(Frame2, "inlet_start_inner", 2160, row(0));
    Label3 = label(Frame2, "Label3", "Start Angle Outer Radius", 80, row(1) + 15, 2060);
    inlet_start_outer = text_box(Frame2, "inlet_start_outer", 2160, row(1));
    Label4 = label(Frame2, "Label4", "End Angle Inner Radius", 80, row(2) + 15, 2060);
    inlet_end_inner = text_box(Frame2, "inlet_end_inner", 2160, row(2));
    Label5 = label(Frame2, "Label5", "End Angle Outer Radius", 80, row(3) + 15, 2060);
    inlet_end_outer = text_box(Frame2, "inlet_end_outer", 2160, row(3));
    Label15 = label(Frame2, "Label15", "Inner Radius", 80, row(4) + 15, 2060);
    inlet_inner_radius = text_box(Frame2, "inlet_inner_radius", 2160, row(4));
    Label14 = label(Frame2, "Label14", "Outer Radius", 80, row(5) + 15, 2060);
    inlet_outer_radius = text_box(Frame2, "inlet_outer_radius", 2160, row(5));

    // The outlet frame starts at 2960: the inlet frame's 60 plus its 2840 width plus a 60 gap.
    Frame3 = new QGroupBox(QString::fromUtf8("Outlet Port"), this);
    Frame3->setObjectName("Frame3");
    place_twips(Frame3, 2960, 60, 2840, 2370);
    Label9 = label(Frame3, "Label9", "Start Angle Inner Radius", 80, row(0) + 15, 2060);
    outlet_start_inner = text_box(Frame3, "outlet_start_inner", 2160, row(0));
    Label8 = label(Frame3, "Label8", "Start Angle Outer Radius", 80, row(1) + 15, 2060);
    outlet_start_outer = text_box(Frame3, "outlet_start_outer", 2160, row(1));
    Label7 = label(Frame3, "Label7", "End Angle Inner Radius", 80, row(2) + 15, 2060);
    outlet_end_inner = text_box(Frame3, "outlet_end_inner", 2160, row(2));
    Label6 = label(Frame3, "Label6", "End Angle Outer Radius", 80, row(3) + 15, 2060);
    outlet_end_outer = text_box(Frame3, "outlet_end_outer", 2160, row(3));
    Label13 = label(Frame3, "Label13", "Inner Radius", 80, row(4) + 15, 2060);
    Outlet_inner_radius = text_box(Frame3, "Outlet_inner_radius", 2160, row(4));
    Label16 = label(Frame3, "Label16", "Outer Radius", 80, row(5) + 15, 2060);
    Outlet_outer_radius = text_box(Frame3, "Outlet_outer_radius", 2160, row(5));

    Frame1 = new QGroupBox(QString::fromUtf8("Porting Type"), this);
    Frame1->setObjectName("Frame1");
    place_twips(Frame1, 5860, 60, 4160, 1500);
    inlet_double_sided = check(Frame1, "inlet_double_sided", "Double Sided Inlet Port", 300);
    outlet_double_sided = check(Frame1, "outlet_double_sided", "Double Sided Outlet Port", 580);
    shadow_ports = check(Frame1, "shadow_ports", "Shadow Ports", 860);
    metering_groove = check(Frame1, "metering_groove", "Metering Groove", 1140);

    // The groove inputs sit in the options frame's right half but belong to
    // the window, so that they are enabled on their own.
    Label10 = label(this, "Label10", "Length (°)", 8180, 375, 1090);
    groove_length = text_box(this, "groove_length", 9330, 360, 640);
    Label11 = label(this, "Label11", "Width (mm)", 8180, 735, 1090);
    groove_width = text_box(this, "groove_width", 9330, 720, 640);
    Label12 = label(this, "Label12", "Depth (mm)", 8180, 1095, 1090);
    groove_depth = text_box(this, "groove_depth", 9330, 1080, 640);
    // The depth box starts enabled; from the first change of the groove box
    // on it follows the other groove inputs.
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, Label11, Label12, groove_length,
                                                       groove_width})
        w->setEnabled(false);

    Label1 = label(this, "Label1", "Port Fillet Radii", 5920, 1695, 1950);
    port_radii = text_box(this, "port_radii", 7990, 1680);

    design_ports = new QPushButton(QString::fromUtf8("Design Ports"), this);
    design_ports->setObjectName("design_ports");
    place_twips(design_ports, 5920, 2040, 1950, 360);
    // Design Ports starts disabled; enable_design_ports turns it on.
    design_ports->setEnabled(false);
    clear_ports = new QPushButton(QString::fromUtf8("Clear Values"), this);
    clear_ports->setObjectName("clear_ports");
    place_twips(clear_ports, 7990, 2040, 2030, 360);

    connect(design_ports, &QPushButton::clicked, this, &port_window::design_ports_Click);
    connect(clear_ports, &QPushButton::clicked, this, &port_window::clear_ports_Click);
    // A change made by code runs the rule as a click does.
    connect(inlet_double_sided, &QCheckBox::toggled, this, &port_window::double_sided_changed);
    connect(outlet_double_sided, &QCheckBox::toggled, this, &port_window::double_sided_changed);
    connect(shadow_ports, &QCheckBox::toggled, this, &port_window::option_changed);
    connect(metering_groove, &QCheckBox::toggled, this, &port_window::metering_groove_changed);

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);
    resize(twips_to_px(10080), twips_to_px(2490));
    install_help_key(this, frame_);
}

void port_window::on_load()
{
    if (QMdiSubWindow* sub = frame_.portdes.frame()) {
        // Takes the maximise button off the MDI frame only; minimise and close stay.
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        // The default layout's outer size, until the window layout places it.
        resize_outer_twips(sub, 10200, 2895);
    }
}

QLineEdit* port_window::box_widget(port_box box) const
{
    // groove_depth, and any value outside the enum, falls out of the switch to the depth box.
    switch (box) {
    case port_box::inlet_start_inner: return inlet_start_inner;
    case port_box::inlet_start_outer: return inlet_start_outer;
    case port_box::inlet_end_inner: return inlet_end_inner;
    case port_box::inlet_end_outer: return inlet_end_outer;
    case port_box::outlet_start_inner: return outlet_start_inner;
    case port_box::outlet_start_outer: return outlet_start_outer;
    case port_box::outlet_end_inner: return outlet_end_inner;
    case port_box::outlet_end_outer: return outlet_end_outer;
    case port_box::inlet_inner_radius: return inlet_inner_radius;
    case port_box::inlet_outer_radius: return inlet_outer_radius;
    case port_box::Outlet_inner_radius: return Outlet_inner_radius;
    case port_box::Outlet_outer_radius: return Outlet_outer_radius;
    case port_box::port_radii: return port_radii;
    case port_box::groove_length: return groove_length;
    case port_box::groove_width: return groove_width;
    case port_box::groove_depth: break;
    }
    return groove_depth;
}

std::string port_window::caption(port_box box) const
{
    // Starts on the depth label, so groove_depth and an unknown box both read Label12. The text is
    // the label's current text, not a text_pair.
    QLabel* l = Label12;
    switch (box) {
    case port_box::inlet_start_inner: l = Label2; break;
    case port_box::inlet_start_outer: l = Label3; break;
    case port_box::inlet_end_inner: l = Label4; break;
    case port_box::inlet_end_outer: l = Label5; break;
    case port_box::outlet_start_inner: l = Label9; break;
    case port_box::outlet_start_outer: l = Label8; break;
    case port_box::outlet_end_inner: l = Label7; break;
    case port_box::outlet_end_outer: l = Label6; break;
    case port_box::inlet_inner_radius: l = Label15; break;
    case port_box::inlet_outer_radius: l = Label14; break;
    case port_box::Outlet_inner_radius: l = Label13; break;
    case port_box::Outlet_outer_radius: l = Label16; break;
    case port_box::port_radii: l = Label1; break;
    case port_box::groove_length: l = Label10; break;
    case port_box::groove_width: l = Label11; break;
    case port_box::groove_depth: break;
    }
    return l->text().toStdString();
}

QCheckBox* port_window::option_box(port_option o) const
{
    switch (o) {
    case port_option::inlet_double_sided: return inlet_double_sided;
    case port_option::outlet_double_sided: return outlet_double_sided;
    case port_option::shadow_ports: return shadow_ports;
    case port_option::metering_groove: break;
    }
    return metering_groove;
}

std::string port_window::box(port_box b) const { return box_widget(b)->text().toStdString(); }

void port_window::set_box(port_box b, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    QLineEdit* w = box_widget(b);
    // Only a changed text is written, so boxes the routines left alone are not set again.
    if (w->text() != t)
        w->setText(t);
}

port_boxes port_window::read_boxes() const
{
    port_boxes boxes;
    for (port_box b : all_port_boxes)
        box_text(boxes, b) = box(b);
    return boxes;
}

void port_window::write_boxes(const port_boxes& boxes)
{
    for (port_box b : all_port_boxes)
        set_box(b, box_text(boxes, b));
}

std::int16_t port_window::option(port_option o) const
{
    // The option values are 1 checked, 2 partly checked and 0 unchecked; set_option maps them back
    // the same way.
    switch (option_box(o)->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

void port_window::set_option(port_option o, std::int16_t value)
{
    option_box(o)->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

port_options port_window::ticked_options() const
{
    // Only a full tick counts; a partly checked box reads as not ticked.
    return {option(port_option::inlet_double_sided) == 1, option(port_option::outlet_double_sided) == 1,
            option(port_option::shadow_ports) == 1, option(port_option::metering_groove) == 1};
}

void port_window::enable_design_ports(bool on) { design_ports->setEnabled(on); }

void port_window::clear_inputs()
{
    // Setting these to 0 fires the toggled handlers for any that were ticked, so the
    // changed-options mark and shadow rule run as on a click.
    for (port_option o : {port_option::outlet_double_sided, port_option::inlet_double_sided,
                          port_option::shadow_ports})
        set_option(o, 0);
    for (port_box b : {port_box::inlet_end_inner, port_box::inlet_end_outer, port_box::inlet_start_inner,
                       port_box::inlet_start_outer, port_box::outlet_end_inner, port_box::outlet_end_outer,
                       port_box::outlet_start_inner, port_box::outlet_start_outer,
                       port_box::inlet_inner_radius, port_box::inlet_outer_radius,
                       port_box::Outlet_inner_radius, port_box::Outlet_outer_radius, port_box::port_radii})
        box_widget(b)->clear();
    // Unticking the groove also disables its six inputs through metering_groove_changed, if it was
    // ticked.
    set_option(port_option::metering_groove, 0);
    for (port_box b : {port_box::groove_depth, port_box::groove_length, port_box::groove_width})
        box_widget(b)->clear();
    end_designed_ports(frame_.ctx());
}

void port_window::show_messages(const std::vector<std::string>& messages)
{
    for (const std::string& m : messages)
        frame_.message(m);
}

void port_window::apply_failure(const std::optional<port_box>& focus, bool default_pointer)
{
    // Focus goes only to a box that a failure emptied; a failure with no box moves nothing.
    if (focus)
        box_widget(*focus)->setFocus();
    if (default_pointer)
        frame_.setCursor(Qt::ArrowCursor);
}

void port_window::apply_port_outcome(const port_outcome& out)
{
    show_messages(out.messages);
    apply_failure(out.focus, out.default_pointer);
    view_window& view = frame_.viewwinfrm();
    // The order matters: the inlet's lines go in first, then the groove is cleared if the inlet
    // completed, then the outlet's lines are drawn.
    if (out.inlet_drawing)
        view.show_port(port_side::inlet, *out.inlet_drawing);
    if (out.clear_groove_lines)
        view.clear_groove();
    if (out.outlet_drawing)
        view.show_port(port_side::outlet, *out.outlet_drawing);
}

void port_window::apply_groove_outcome(const groove_outcome& out)
{
    // The groove routine removes the old groove whatever follows.
    view_window& view = frame_.viewwinfrm();
    // Cleared before the messages, so a failed groove leaves no groove lines either way.
    view.clear_groove();
    show_messages(out.messages);
    apply_failure(out.focus, out.default_pointer);
    if (out.drawing)
        view.show_groove(*out.drawing);
}

void port_window::reset_downstream_results()
{
    // Resetting the downstream results marks the options as taken in and offers the port files and
    // model. Performance data stays off until it is calculated again.
    frame_.reset_results(true);
    frame_.ctx().app_state.port_options_changed = false;
    frame_.enable_port_files(true);
    frame_.enable_port_model(true);
    frame_.enable_performance_data(false);
}

void port_window::apply(const design_ports_outcome& out)
{
    if (out.reset_downstream)
        reset_downstream_results();
    // A refusal stops the click before any routine runs: one message, focus on the refused box,
    // and the pointer is left as it is.
    if (out.refusal) {
        frame_.message(*out.refusal);
        apply_failure(out.refused_box, false);
        return;
    }
    apply_port_outcome(out.inlet);
    apply_port_outcome(out.outlet);
    if (out.groove)
        apply_groove_outcome(*out.groove);
}

void port_window::design_ports_Click()
{
    // A second click while a design is running is ignored.
    const reentry_guard guard(busy_);
    if (!guard.entered())
        return;

    port_boxes boxes = read_boxes();
    // A fresh session per click gives an empty list of corrected radii, which is what makes the
    // restart rule end.
    port_session session;
    session.reread_design_inputs = [this] { frame_.Form1().reread_design_inputs(); };
    session.design_as_calculated = [this] { return frame_.Form1().reread_refusal(reread_form::design_ports); };
    session.date_text = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    // Held in an optional so that a refusal can drop the hourglass early; otherwise it lasts until
    // apply has finished.
    std::optional<wait_cursor> hourglass(std::in_place, &frame_);
    const design_ports_outcome out =
        run_port_routines(frame_.ctx(), boxes, session, ticked(port_option::metering_groove));
    // Corrected and emptied boxes are written back before any message is shown.
    write_boxes(boxes);
    // A refusal comes before the routines and their hourglass.
    if (out.refusal)
        hourglass.reset();
    apply(out);
}

void port_window::clear_ports_Click()
{
    // All sixteen boxes are emptied. Unticking the options fires their handlers as clear_inputs
    // does, which marks the options changed and disables the groove inputs.
    for (QLineEdit* b : {inlet_start_inner, inlet_end_inner, inlet_start_outer, inlet_end_outer,
                         outlet_start_inner, outlet_end_inner, outlet_start_outer, outlet_end_outer,
                         port_radii, groove_length, groove_width, groove_depth, inlet_inner_radius,
                         inlet_outer_radius, Outlet_inner_radius, Outlet_outer_radius})
        b->clear();
    for (port_option o : {port_option::inlet_double_sided, port_option::outlet_double_sided,
                          port_option::shadow_ports, port_option::metering_groove})
        set_option(o, 0);
    // The outlines stay in the record, but no output is made from them.
    end_designed_ports(frame_.ctx());

    // With the port outputs ended, the calculation, the gt suite, the chart outputs and the
    // performance data are turned off. The profile files are offered again.
    frame_.Perffrm().enable_calculation(false);
    frame_.Perffrm().disable_gt_suite();
    frame_.select_graphs().disable_chart_outputs();
    frame_.enable_performance_data(false);
    frame_.enable_profile_files(true);
    view_window& view = frame_.viewwinfrm();
    view.enable_rotation(true);
    unsetCursor(); // the default: the frame's pointer shows through
    // Whether Design Ports is pressable depends on the context, not on the emptied boxes.
    enable_design_ports(design_ports_pressable(frame_.ctx()));
    view.clear_ports();
}

void port_window::option_changed()
{
    // The mark stays set until reset_downstream_results clears it after a design.
    frame_.ctx().app_state.port_options_changed = true;
    perf_window& perf = frame_.Perffrm();
    perf.enable_calculation(false);
    perf.disable_gt_suite();
}

void port_window::double_sided_changed()
{
    option_changed();
    // Both sides double sided leaves no shadow ports: the box is unticked, which runs
    // option_changed a second time if it was ticked, and then disabled.
    if (inlet_double_sided->isChecked() && outlet_double_sided->isChecked()) {
        shadow_ports->setChecked(false);
        shadow_ports->setEnabled(false);
    } else {
        shadow_ports->setEnabled(true);
    }
}

void port_window::metering_groove_changed()
{
    option_changed();
    bool on = metering_groove->isChecked();
    // The depth box is switched with the others here, so after the first change it follows the
    // groove tick like the rest.
    for (QWidget* w : std::initializer_list<QWidget*>{groove_length, groove_width, groove_depth,
                                                       Label10, Label11, Label12})
        w->setEnabled(on);
}

} // namespace pellucor
