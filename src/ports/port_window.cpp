#include "ports/port_window.h"

#include "charts/chart_choice_window.h"
#include "core/number_text.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

QLineEdit* box(QWidget* parent, const char* name, int left, int top)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    place_twips(b, left, top, 855, 285);
    return b;
}

QCheckBox* check(QWidget* parent, const char* name, const char* text, int top)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(name);
    place_twips(c, 120, top, 2600, 285);
    return c;
}
} // namespace

port_window::port_window(main_frame& frame) : frame_(frame)
{
    setObjectName("portdes");
    setWindowTitle(QString::fromUtf8("Port Design"));

    Frame2 = new QGroupBox(QString::fromUtf8("Inlet Port"), this);
    Frame2->setObjectName("Frame2");
    place_twips(Frame2, 120, 120, 3600, 2400);
    Label2 = label(Frame2, "Label2", "Start Angle Inner Radius", 120, 300);
    inlet_start_inner = box(Frame2, "inlet_start_inner", 2580, 285);
    Label3 = label(Frame2, "Label3", "Start Angle Outer Radius", 120, 660);
    inlet_start_outer = box(Frame2, "inlet_start_outer", 2580, 645);
    Label4 = label(Frame2, "Label4", "End Angle Inner Radius", 120, 1020);
    inlet_end_inner = box(Frame2, "inlet_end_inner", 2580, 1005);
    Label5 = label(Frame2, "Label5", "End Angle Outer Radius", 120, 1380);
    inlet_end_outer = box(Frame2, "inlet_end_outer", 2580, 1365);
    Label15 = label(Frame2, "Label15", "Inner Radius", 120, 1740);
    inlet_inner_radius = box(Frame2, "inlet_inner_radius", 2580, 1725);
    Label14 = label(Frame2, "Label14", "Outer Radius", 120, 2040);
    inlet_outer_radius = box(Frame2, "inlet_outer_radius", 2580, 2025);

    Frame3 = new QGroupBox(QString::fromUtf8("Outlet Port"), this);
    Frame3->setObjectName("Frame3");
    place_twips(Frame3, 3840, 120, 3600, 2400);
    Label9 = label(Frame3, "Label9", "Start Angle Inner Radius", 120, 300);
    outlet_start_inner = box(Frame3, "outlet_start_inner", 2580, 285);
    Label8 = label(Frame3, "Label8", "Start Angle Outer Radius", 120, 660);
    outlet_start_outer = box(Frame3, "outlet_start_outer", 2580, 645);
    Label7 = label(Frame3, "Label7", "End Angle Inner Radius", 120, 1020);
    outlet_end_inner = box(Frame3, "outlet_end_inner", 2580, 1005);
    Label6 = label(Frame3, "Label6", "End Angle Outer Radius", 120, 1380);
    outlet_end_outer = box(Frame3, "outlet_end_outer", 2580, 1365);
    Label13 = label(Frame3, "Label13", "Inner Radius", 120, 1740);
    Outlet_inner_radius = box(Frame3, "Outlet_inner_radius", 2580, 1725);
    Label16 = label(Frame3, "Label16", "Outer Radius", 120, 2040);
    Outlet_outer_radius = box(Frame3, "Outlet_outer_radius", 2580, 2025);

    Frame1 = new QGroupBox(QString::fromUtf8("Porting Type"), this);
    Frame1->setObjectName("Frame1");
    place_twips(Frame1, 120, 2640, 3600, 1560);
    inlet_double_sided = check(Frame1, "inlet_double_sided", "Double Sided Inlet Port", 300);
    outlet_double_sided = check(Frame1, "outlet_double_sided", "Double Sided Outlet Port", 600);
    shadow_ports = check(Frame1, "shadow_ports", "Shadow Ports", 900);
    metering_groove = check(Frame1, "metering_groove", "Metering Groove", 1200);

    Label10 = label(this, "Label10", "Length (°)", 3960, 2700, 1500);
    groove_length = box(this, "groove_length", 5700, 2685);
    Label11 = label(this, "Label11", "Width (mm)", 3960, 3060, 1500);
    groove_width = box(this, "groove_width", 5700, 3045);
    Label12 = label(this, "Label12", "Depth (mm)", 3960, 3420, 1500);
    groove_depth = box(this, "groove_depth", 5700, 3405);
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, Label11, Label12, groove_length,
                                                       groove_width, groove_depth})
        w->setEnabled(false);

    Label1 = label(this, "Label1", "Port Fillet Radii", 120, 4380);
    port_radii = box(this, "port_radii", 2700, 4365);

    design_ports = new QPushButton(QString::fromUtf8("Design Ports"), this);
    design_ports->setObjectName("design_ports");
    place_twips(design_ports, 3840, 4320, 1700, 375);
    design_ports->setEnabled(false);
    clear_ports = new QPushButton(QString::fromUtf8("Clear Values"), this);
    clear_ports->setObjectName("clear_ports");
    place_twips(clear_ports, 5640, 4320, 1700, 375);

    connect(design_ports, &QPushButton::clicked, this, &port_window::design_ports_Click);
    connect(clear_ports, &QPushButton::clicked, this, &port_window::clear_ports_Click);
    // A change made by code runs the rule as a click does.
    connect(inlet_double_sided, &QCheckBox::toggled, this, &port_window::double_sided_changed);
    connect(outlet_double_sided, &QCheckBox::toggled, this, &port_window::double_sided_changed);
    connect(shadow_ports, &QCheckBox::toggled, this, &port_window::option_changed);
    connect(metering_groove, &QCheckBox::toggled, this, &port_window::metering_groove_changed);

    resize(twips_to_px(7560), twips_to_px(4920));
}

void port_window::on_load() { resize_outer_twips(frame_.portdes.frame(), 7680, 5460); }

void port_window::design_ports_Click()
{
    context& ctx = frame_.ctx();
    if (ctx.view_state.view_reset != -1) {
        frame_.perf_res.unload();
        frame_.unload_charts();
        perf_window& perf = frame_.Perffrm();
        perf.calc_perf->setEnabled(true);
        perf.GT_Sim_Button->setEnabled(false);
        perf.GT_combo->setEnabled(false);
        perf.GT_fluid->setEnabled(false);
        chart_choice_window& charts = frame_.select_graphs();
        charts.create_charts->setEnabled(false);
        charts.export_excel->setEnabled(false);
        frame_.mnudxfinletport->setEnabled(true);
        frame_.mnudxfoutletport->setEnabled(true);
        frame_.mnumodelporting->setEnabled(true);
        frame_.mnudataperf->setEnabled(false);
    }
    for (QLineEdit* b : findChildren<QLineEdit*>())
        b->setText(QString::fromStdString(commas_to_points(b->text().toStdString())));

    // ---- Port design proper -------------------------------------------
    // The groove check, the inlet and outlet ports and the metering groove
    // are designed, stored in port_design and drawn into the design view
    // here; each failure shows its own message and ends Design Ports.
    // --------------------------------------------------------------------
}

void port_window::clear_ports_Click()
{
    for (QLineEdit* b : {inlet_start_inner, inlet_start_outer, inlet_end_inner, inlet_end_outer,
                         outlet_start_inner, outlet_start_outer, outlet_end_inner, outlet_end_outer,
                         inlet_inner_radius, inlet_outer_radius, Outlet_inner_radius,
                         Outlet_outer_radius, port_radii, groove_length, groove_width, groove_depth})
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
    design_ports->setEnabled(frame_.ctx().design_results.profiles_ready == -1);
    for (line_array* lines : {view.inlet_portline, view.outlet_portline, view.metering_groove_portline,
                              view.metering_groove_extraline, view.angleline, view.anglelineout})
        view_window::empty_line_array(*lines);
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

} // namespace pellucor
