#include "ports/port_window.h"

#include "charts/chart_choice_window.h"
#include "core/number_text.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "design/design_window.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_twips.h"
#include "platform/qt_wait_cursor.h"
#include "ports/metering_groove.h"
#include "ports/port_routines.h"
#include "ports/port_texts.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"
#include "view/view_window.h"

#include <QCheckBox>
#include <QComboBox>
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
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width = 2400)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, left, top, width, 255);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, int left, int top, int width = 600)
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
    inlet_start_inner = box(Frame2, "inlet_start_inner", 2160, row(0));
    Label3 = label(Frame2, "Label3", "Start Angle Outer Radius", 80, row(1) + 15, 2060);
    inlet_start_outer = box(Frame2, "inlet_start_outer", 2160, row(1));
    Label4 = label(Frame2, "Label4", "End Angle Inner Radius", 80, row(2) + 15, 2060);
    inlet_end_inner = box(Frame2, "inlet_end_inner", 2160, row(2));
    Label5 = label(Frame2, "Label5", "End Angle Outer Radius", 80, row(3) + 15, 2060);
    inlet_end_outer = box(Frame2, "inlet_end_outer", 2160, row(3));
    Label15 = label(Frame2, "Label15", "Inner Radius", 80, row(4) + 15, 2060);
    inlet_inner_radius = box(Frame2, "inlet_inner_radius", 2160, row(4));
    Label14 = label(Frame2, "Label14", "Outer Radius", 80, row(5) + 15, 2060);
    inlet_outer_radius = box(Frame2, "inlet_outer_radius", 2160, row(5));

    Frame3 = new QGroupBox(QString::fromUtf8("Outlet Port"), this);
    Frame3->setObjectName("Frame3");
    place_twips(Frame3, 2960, 60, 2840, 2370);
    Label9 = label(Frame3, "Label9", "Start Angle Inner Radius", 80, row(0) + 15, 2060);
    outlet_start_inner = box(Frame3, "outlet_start_inner", 2160, row(0));
    Label8 = label(Frame3, "Label8", "Start Angle Outer Radius", 80, row(1) + 15, 2060);
    outlet_start_outer = box(Frame3, "outlet_start_outer", 2160, row(1));
    Label7 = label(Frame3, "Label7", "End Angle Inner Radius", 80, row(2) + 15, 2060);
    outlet_end_inner = box(Frame3, "outlet_end_inner", 2160, row(2));
    Label6 = label(Frame3, "Label6", "End Angle Outer Radius", 80, row(3) + 15, 2060);
    outlet_end_outer = box(Frame3, "outlet_end_outer", 2160, row(3));
    Label13 = label(Frame3, "Label13", "Inner Radius", 80, row(4) + 15, 2060);
    Outlet_inner_radius = box(Frame3, "Outlet_inner_radius", 2160, row(4));
    Label16 = label(Frame3, "Label16", "Outer Radius", 80, row(5) + 15, 2060);
    Outlet_outer_radius = box(Frame3, "Outlet_outer_radius", 2160, row(5));

    Frame1 = new QGroupBox(QString::fromUtf8("Porting Type"), this);
    Frame1->setObjectName("Frame1");
    place_twips(Frame1, 5860, 60, 4160, 1500);
    inlet_double_sided = check(Frame1, "inlet_double_sided", "Double Sided Inlet Port", 300);
    outlet_double_sided = check(Frame1, "outlet_double_sided", "Double Sided Outlet Port", 580);
    shadow_ports = check(Frame1, "shadow_ports", "Shadow Ports", 860);
    metering_groove = check(Frame1, "metering_groove", "Metering Groove", 1140);

    // The groove inputs sit in the options frame's right half but belong to
    // the window, so that they are enabled on their own.
    Label10 = label(this, "Label10", "Length (°)", 8240, 375, 1060);
    groove_length = box(this, "groove_length", 9330, 360, 640);
    Label11 = label(this, "Label11", "Width (mm)", 8240, 735, 1060);
    groove_width = box(this, "groove_width", 9330, 720, 640);
    Label12 = label(this, "Label12", "Depth (mm)", 8240, 1095, 1060);
    groove_depth = box(this, "groove_depth", 9330, 1080, 640);
    // The depth box starts enabled; from the first change of the groove box
    // on it follows the other groove inputs.
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, Label11, Label12, groove_length,
                                                       groove_width})
        w->setEnabled(false);

    Label1 = label(this, "Label1", "Port Fillet Radii", 5920, 1695, 1950);
    port_radii = box(this, "port_radii", 7990, 1680);

    design_ports = new QPushButton(QString::fromUtf8("Design Ports"), this);
    design_ports->setObjectName("design_ports");
    place_twips(design_ports, 5920, 2040, 1950, 360);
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
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        // The default layout's outer size, until the window layout places it.
        resize_outer_twips(sub, 10200, 2895);
    }
}

QLineEdit* port_window::box_widget(port_box box) const
{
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

namespace {
// Design Ports' order of the sixteen boxes.
constexpr port_box all_boxes[] = {
    port_box::inlet_start_inner, port_box::inlet_start_outer, port_box::inlet_end_inner,
    port_box::inlet_end_outer, port_box::outlet_start_inner, port_box::outlet_start_outer,
    port_box::outlet_end_inner, port_box::outlet_end_outer, port_box::inlet_inner_radius,
    port_box::inlet_outer_radius, port_box::Outlet_inner_radius, port_box::Outlet_outer_radius,
    port_box::port_radii, port_box::groove_length, port_box::groove_width, port_box::groove_depth};
} // namespace

namespace {
// The sixteen box texts, and back into the boxes (only those changed).
port_boxes box_texts(const port_window& w)
{
    port_boxes boxes;
    for (port_box b : all_boxes)
        box_text(boxes, b) = w.box_widget(b)->text().toStdString();
    return boxes;
}

void set_box_texts(port_window& w, const port_boxes& boxes)
{
    for (port_box b : all_boxes) {
        const QString text = QString::fromStdString(box_text(boxes, b));
        QLineEdit* box = w.box_widget(b);
        if (box->text() != text)
            box->setText(text);
    }
}
} // namespace

void port_window::replace_lines(line_array& lines, const line_set& set)
{
    view_window::empty_line_array(lines);
    // New elements copy element 0, which carries the array's colour and width.
    for (std::size_t k = 0; k < set.lines.size(); ++k) {
        const int i = static_cast<int>(k);
        if (i > 0)
            lines.load(i);
        line_item& l = lines[i];
        l.x1 = set.lines[k].x1;
        l.y1 = set.lines[k].y1;
        l.x2 = set.lines[k].x2;
        l.y2 = set.lines[k].y2;
        l.visible = true;
    }
}

void port_window::show_messages(const std::vector<std::string>& messages)
{
    for (const std::string& m : messages)
        frame_.message(m);
}

void port_window::apply_failure(const std::optional<port_box>& focus, bool default_pointer)
{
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
    view_state_record& v = frame_.ctx().view_state;
    if (out.inlet_drawing) {
        replace_lines(*view.inlet_portline, out.inlet_drawing->outline);
        v.angle_line_count = view.angleline->count();
        replace_lines(*view.angleline, out.inlet_drawing->angle_lines);
    }
    if (out.clear_groove_lines) {
        view_window::empty_line_array(*view.metering_groove_portline);
        view_window::empty_line_array(*view.metering_groove_extraline);
    }
    if (out.outlet_drawing) {
        replace_lines(*view.outlet_portline, out.outlet_drawing->outline);
        v.angle_line_count = view.anglelineout->count();
        replace_lines(*view.anglelineout, out.outlet_drawing->angle_lines);
    }
}

void port_window::apply_groove_outcome(const groove_outcome& out)
{
    // The groove routine removes the old groove whatever follows.
    view_window& view = frame_.viewwinfrm();
    view_window::empty_line_array(*view.metering_groove_portline);
    view_window::empty_line_array(*view.metering_groove_extraline);
    show_messages(out.messages);
    apply_failure(out.focus, out.default_pointer);
    if (out.drawing) {
        replace_lines(*view.metering_groove_portline, out.drawing->groove);
        replace_lines(*view.metering_groove_extraline, out.drawing->extension);
    }
}

void port_window::design_ports_Click()
{
    if (busy_)
        return;
    busy_ = true;
    context& ctx = frame_.ctx();
    struct leave_guard {
        port_window* w;
        view_state_record& v;
        ~leave_guard()
        {
            // Every way out ends a zoom-all redesign.
            if (v.view_reset == -1)
                v.view_reset = 0;
            w->busy_ = false;
        }
    } guard{this, ctx.view_state};

    if (ctx.view_state.view_reset != -1) {
        frame_.reset_results(true);
        frame_.mnudxfinletport->setEnabled(true);
        frame_.mnudxfoutletport->setEnabled(true);
        frame_.mnumodelporting->setEnabled(true);
        frame_.mnudataperf->setEnabled(false);
    }
    for (port_box b : all_boxes) {
        QLineEdit* w = box_widget(b);
        w->setText(QString::fromStdString(commas_to_points(w->text().toStdString())));
    }

    const bool groove = metering_groove->isChecked();
    if (groove) {
        const std::pair<QLineEdit*, const text_pair*> checks[] = {
            {groove_length, &port_texts::groove_length_missing},
            {groove_width, &port_texts::groove_width_missing},
            {groove_depth, &port_texts::groove_depth_missing}};
        for (const auto& [b, text] : checks) {
            if (port_box_number(b->text().toStdString()) == 0) {
                frame_.message(text->en, text->de);
                return;
            }
        }
    }

    wait_cursor hourglass(&frame_);
    port_boxes boxes = box_texts(*this);
    port_session session;
    session.reread_design_inputs = [this] { frame_.Form1().reread_design_inputs(); };
    session.date_text =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    const design_ports_outcome r = run_port_routines(ctx, boxes, session, groove);
    set_box_texts(*this, boxes);
    apply_port_outcome(r.inlet);
    apply_port_outcome(r.outlet);
    if (r.groove)
        apply_groove_outcome(*r.groove);
}

void port_window::clear_ports_Click()
{
    for (QLineEdit* b : {inlet_start_inner, inlet_end_inner, inlet_start_outer, inlet_end_outer,
                         outlet_start_inner, outlet_end_inner, outlet_start_outer, outlet_end_outer,
                         port_radii, groove_length, groove_width, groove_depth, inlet_inner_radius,
                         inlet_outer_radius, Outlet_inner_radius, Outlet_outer_radius})
        b->clear();
    for (QCheckBox* c : {inlet_double_sided, outlet_double_sided, shadow_ports, metering_groove})
        c->setChecked(false);

    perf_window& perf = frame_.Perffrm();
    perf.calc_perf->setEnabled(false);
    perf.GT_Sim_Button->setEnabled(false);
    perf.GT_combo->setEnabled(false);
    perf.GT_fluid->setEnabled(false);
    chart_choice_window& charts = frame_.select_graphs();
    charts.create_charts->setEnabled(false);
    charts.export_excel->setEnabled(false);
    frame_.mnudataperf->setEnabled(false);
    main_frame::set_menu_enabled(frame_.mnudxf, true);
    main_frame::set_menu_enabled(frame_.mnustep, true);
    view_window& view = frame_.viewwinfrm();
    view.rotate_rotors_ccw->setEnabled(true);
    view.rotate_rotors_cw->setEnabled(true);
    unsetCursor(); // the default: the frame's pointer shows through
    design_ports->setEnabled(frame_.ctx().design_results.profiles_ready == -1);
    for (line_array* lines : {view.inlet_portline, view.outlet_portline, view.metering_groove_portline,
                              view.metering_groove_extraline, view.angleline, view.anglelineout}) {
        if (lines == view.angleline)
            frame_.ctx().view_state.angle_line_count = lines->count();
        view_window::empty_line_array(*lines);
    }
}

void port_window::option_changed()
{
    perf_window& perf = frame_.Perffrm();
    perf.calc_perf->setEnabled(false);
    perf.GT_Sim_Button->setEnabled(false);
    perf.GT_combo->setEnabled(false);
    perf.GT_fluid->setEnabled(false);
}

void port_window::double_sided_changed()
{
    option_changed();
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
    for (QWidget* w : std::initializer_list<QWidget*>{groove_length, groove_width, groove_depth,
                                                       Label10, Label11, Label12})
        w->setEnabled(on);
}

// ---- Asked by the design window ------------------------------------------------

void port_window::clear_inputs()
{
    outlet_double_sided->setChecked(false);
    inlet_double_sided->setChecked(false);
    shadow_ports->setChecked(false);
    for (QLineEdit* b : {inlet_end_inner, inlet_end_outer, inlet_start_inner, inlet_start_outer, outlet_end_inner,
                         outlet_end_outer, outlet_start_inner, outlet_start_outer, inlet_inner_radius,
                         inlet_outer_radius, Outlet_inner_radius, Outlet_outer_radius, port_radii})
        b->clear();
    metering_groove->setChecked(false);
    for (QLineEdit* b : {groove_depth, groove_length, groove_width})
        b->clear();
}

void port_window::enable_design_ports(bool enabled) { design_ports->setEnabled(enabled); }

} // namespace pellucor
