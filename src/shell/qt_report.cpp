#include "shell/qt_report.h"

#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_clipboard_printer.h"
#include "ports/port_geometry.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <exception>

namespace pellucor {

QString shown_text(QWidget* window, const char* name)
{
    QWidget* w = window->findChild<QWidget*>(QString::fromUtf8(name));
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return control_caption(window, name);
}

bool is_ticked(QWidget* window, const char* name)
{
    auto* b = window->findChild<QAbstractButton*>(QString::fromUtf8(name));
    return b && b->isChecked();
}

report_inputs gather_report_inputs(main_frame& frame)
{
    context& ctx = frame.ctx();
    report_inputs in;
    in.ui_language = ctx.app_state.ui_language;
    in.length_units = ctx.app_state.length_units;
    QWidget* f1 = &frame.Form1();
    in.millimetres_option = is_ticked(f1, "dimens1");
    const QDateTime now = QDateTime::currentDateTime();
    in.date_text = QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString();
    in.time_text = QLocale::system().toString(now.time(), QLocale::LongFormat).toStdString();
    in.project_path = ctx.app_state.project_path;
    in.project_name = ctx.app_state.project_name;

    auto t = [](QWidget* w, const char* n) { return shown_text(w, n).toStdString(); };
    in.volumereqd = t(f1, "volumereqd");
    in.shaftdiameter = t(f1, "shaftdiameter");
    in.maxdiameter = t(f1, "maxdiameter");
    in.thick = t(f1, "thick");
    in.numlobes = t(f1, "numlobes");
    in.minmaterial = t(f1, "minmaterial");
    in.clearn = t(f1, "clearn");
    in.axial_clear = t(f1, "axial_clear");
    in.radial_clear = t(f1, "radial_clear");
    in.fillet = t(f1, "fillet");
    in.ecc = t(f1, "ecc");
    in.radinnroot = t(f1, "radinnroot");
    in.radouter = t(f1, "radouter");
    in.outer_root = t(f1, "outer_root");
    in.capacity = t(f1, "capacity");
    in.unittype = t(f1, "unittype");

    const port_window& pd = frame.portdes();
    const port_box port_order[12] = {port_box::inlet_start_inner,  port_box::inlet_start_outer,
                                     port_box::inlet_end_inner,    port_box::inlet_end_outer,
                                     port_box::inlet_inner_radius, port_box::inlet_outer_radius,
                                     port_box::outlet_start_inner, port_box::outlet_start_outer,
                                     port_box::outlet_end_inner,   port_box::outlet_end_outer,
                                     port_box::Outlet_inner_radius, port_box::Outlet_outer_radius};
    for (int i = 0; i < 12; ++i) {
        in.port_values[i] = pd.box(port_order[i]);
        in.port_labels[i] = pd.caption(port_order[i]);
    }
    in.port_radii = pd.box(port_box::port_radii);
    in.groove_length = pd.box(port_box::groove_length);
    in.groove_width = pd.box(port_box::groove_width);
    in.shadow_ports = pd.ticked(port_option::shadow_ports);
    in.inlet_double_sided = pd.ticked(port_option::inlet_double_sided);
    in.outlet_double_sided = pd.ticked(port_option::outlet_double_sided);
    in.metering_groove = pd.ticked(port_option::metering_groove);

    QWidget* pf = &frame.Perffrm();
    const char* perf_labels[13] = {"Label3", "Label1", "Label2", "Label4", "Label10", "Label10",
                                   "Label11", "Label11", "Label14", "Label6", "Label6", "Label7",
                                   "Label7"};
    const char* perf_boxes[13] = {"fluid_density", "kin_visc", "vap_press", "bulk_mod_text",
                                  "young_inner", "young_outer", "poissons_inner", "poissons_outer",
                                  "friction", "speed_lo", "speed_hi", "pressure_lo", "pressure_hi"};
    for (int i = 0; i < 13; ++i) {
        in.perf_labels[i] = t(pf, perf_labels[i]);
        in.perf_values[i] = t(pf, perf_boxes[i]);
    }

    QWidget* pr = &frame.perf_res();
    in.max_cutter_inner = t(pr, "max_cutter_inner");
    in.max_speed = t(pr, "max_speed");
    in.limit_label = t(pr, "Label5");
    in.max_shaft_side_load = t(pr, "max_shaft_side_load");
    in.side_load_direction = t(pr, "side_load_direction");
    in.ripple_label = t(pr, "Label1");

    const perf_results_record& r = ctx.perf_results;
    in.drive_power_max = r.drive_power_max;
    in.hertz_stress_max = r.hertz_stress_max;
    in.vol_effic_max = r.vol_effic_max;
    in.vol_effic_min = r.vol_effic_min;
    in.mech_effic_max = r.mech_effic_max;
    in.mech_effic_min = r.mech_effic_min;
    in.overall_effic_max = r.overall_effic_max;
    in.overall_effic_min = r.overall_effic_min;
    return in;
}

namespace {
void paint_report(QPrinter& printer, const std::vector<report_line>& lines)
{
    QPainter p;
    if (!p.begin(&printer))
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double bottom = page.height();
    double y = 0;
    for (const report_line& line : lines) {
        QFont font = p.font();
        font.setPointSize(line.font_size);
        p.setFont(font);
        QFontMetricsF fm(font, &printer);
        const double step = fm.lineSpacing();
        const double avg = fm.averageCharWidth();
        auto next_line = [&] {
            y += step;
            if (y + step > bottom) {
                printer.newPage();
                y = 0;
            }
        };
        double x = 0;
        for (const report_item& item : line.items) {
            double col = (item.column - 1) * avg;
            // An item that would start left of where the text reached goes
            // to its column on the next line.
            if (x > col && x > 0)
                next_line();
            QString text = QString::fromStdString(item.text);
            p.drawText(QPointF(col, y + fm.ascent()), text);
            x = col + fm.horizontalAdvance(text);
        }
        next_line();
    }
    p.end();
}
} // namespace

void mnufileprint_Click(main_frame& frame)
{
    try {
        report_inputs in = gather_report_inputs(frame);
        std::vector<report_line> lines = compose_report(in);
        frame.printer().print("Pellucor", [&](QPrinter& printer) { paint_report(printer, lines); });
    } catch (const std::exception&) {
        // A failing printer stops the report silently.
    }
}

} // namespace pellucor
