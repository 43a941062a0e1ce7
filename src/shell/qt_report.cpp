/*
 * Builds the printed report of the current project. gather_report_inputs reads the settings, the
 * design, port and performance windows and the results grid into one report_inputs. compose_report
 * turns that into lines, and paint_report lays the lines out page by page on the printer.
 * mnufileprint_Click runs all of this inside the printer callback, so nothing is read before the
 * dialog has returned.
 */
#include "shell/qt_report.h"

#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_clipboard_printer.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <exception>

namespace pellucor {

// Copies the format one character at a time and keeps anything between apostrophes. Each unquoted
// run of t letters is dropped, together with a bracket pair around it and the blanks before it, or
// the blanks after it when it leads. Example: "HH:mm:ss (t)" reaches the t as "HH:mm:ss (". The
// bracket and the closing parenthesis go, and the trailing blank is trimmed, giving "HH:mm:ss".
QString time_format_without_zone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // The apostrophe itself is copied either way, so quoted text stays quoted for QLocale.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        // The zone goes with its brackets and the blanks that set it apart.
        if (out.endsWith(u'(') && i + 1 < format.size() && format[i + 1] == u')') {
            out.chop(1);
            ++i;
        }
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        // A zone at the very start leaves nothing before it, so the blanks after it are skipped
        // instead: "t HH:mm" gives "HH:mm".
        if (out.isEmpty())
            while (i + 1 < format.size() && format[i + 1].isSpace())
                ++i;
    }
    return out;
}

std::string report_time_text(const QLocale& locale, const QTime& time)
{
    return locale.toString(time, time_format_without_zone(locale.timeFormat(QLocale::LongFormat))).toStdString();
}

report_inputs gather_report_inputs(main_frame& frame)
{
    context& ctx = frame.ctx();
    report_inputs in;
    in.ui_language = ctx.app_state.ui_language;
    in.length_units = ctx.app_state.length_units;
    const design_window& design = frame.Form1();
    in.millimetres_option = design.millimetres_selected();
    const QDateTime now = QDateTime::currentDateTime();
    in.date_text = QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString();
    in.time_text = report_time_text(QLocale::system(), now.time());
    in.project_path = ctx.app_state.project_path;
    in.project_name = ctx.app_state.project_name;

    const design_boxes d = design.read_boxes();
    in.volumereqd = d.volumereqd;
    in.shaftdiameter = d.shaftdiameter;
    in.maxdiameter = d.maxdiameter;
    in.thick = d.thick;
    in.numlobes = d.numlobes;
    in.minmaterial = d.minmaterial;
    in.clearn = d.clearn;
    in.axial_clear = d.axial_clear;
    in.radial_clear = d.radial_clear;
    in.fillet = d.fillet;
    in.ecc = d.ecc;
    in.radinnroot = d.radinnroot;
    in.radouter = d.radouter;
    in.outer_root = d.outer_root;
    in.capacity = design.capacity_caption();
    in.unittype = design.capacity_unit_text();

    const port_window& pd = frame.portdes();
    // The twelve inlet and outlet boxes in the order the report lists them; value i and caption i
    // of the report both come from port_order[i].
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

    perf_window& pf = frame.Perffrm();
    // Captions and values go through the same lambda, so label i always names value i in the
    // thirteen performance slots.
    auto in_report_order = [](const perf_boxes& b) {
        return std::array<std::string, 13>{b.fluid_density, b.kin_visc, b.vap_press, b.bulk_mod_text,
                                           b.young_inner, b.young_outer, b.poissons_inner, b.poissons_outer,
                                           b.friction, b.speed_lo, b.speed_hi, b.pressure_lo, b.pressure_hi};
    };
    const auto perf_labels = in_report_order(pf.box_captions());
    const auto perf_values = in_report_order(pf.boxes());
    std::copy(perf_labels.begin(), perf_labels.end(), in.perf_labels);
    std::copy(perf_values.begin(), perf_values.end(), in.perf_values);

    // The report touches the results window, which opens it. Its captions
    // go when it closes: the values come from the numbers kept with the grid.
    frame.perf_res();
    // Checks the results against the design, port and performance inputs read here. printed
    // chooses between the grid's numbers and the no-results text, and left_out, when set, adds a
    // note in the report's language.
    const report_results results = check_report_results(ctx, {d, pd.read_boxes(), pd.ticked_options(), pf.boxes()});
    if (results.printed)
        take_grid_results(in, ctx);
    else
        take_no_results(in, in.ui_language);
    if (results.left_out)
        in.results_left_out = pick(*results.left_out, in.ui_language);
    return in;
}

namespace {
// The text broken between words into pieces no wider than `width`, where
// a word alone is not.
QStringList pieces_within(const QString& text, const QFontMetricsF& fm, double width)
{
    // Greedy wrap: a word joins the current piece while the joined text fits, otherwise the piece
    // is closed and the word starts the next one. Runs of blanks collapse because empty parts are
    // skipped, and an empty text still yields one empty piece.
    QStringList pieces;
    QString piece;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = piece.isEmpty() ? word : piece + u' ' + word;
        if (!piece.isEmpty() && fm.horizontalAdvance(longer) > width) {
            pieces.push_back(piece);
            piece = word;
        } else {
            piece = longer;
        }
    }
    pieces.push_back(piece);
    return pieces;
}

void paint_report(QPrinter& printer, const std::vector<report_line>& lines)
{
    QPainter p;
    if (!p.begin(&printer))
        return;
    // The printable area in device pixels; x and y count from its top-left, and bottom is the
    // height the text may reach.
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
        // Moves down one line, and starts a new page at y 0 when the following line would cross
        // the bottom; every report line ends with one call.
        auto next_line = [&] {
            y += step;
            if (y + step > bottom) {
                printer.newPage();
                y = 0;
            }
        };
        double x = 0;
        for (const report_item& item : line.items) {
            // Columns count from 1 in average character widths of the line's font: with an average
            // of 7 pixels, column 20 starts at 133.
            double col = (item.column - 1) * avg;
            // An item that would start left of where the text reached goes
            // to its column on the next line.
            if (x > col && x > 0)
                next_line();
            const QString text = QString::fromStdString(item.text);
            // A wrapped item gets the width from its column to the page's right edge, and its
            // later pieces start again at the same column.
            const QStringList pieces =
                line.wrapped ? pieces_within(text, fm, page.width() - col) : QStringList{text};
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    next_line();
                // drawText takes the baseline, so the ascent is added to the line's top y.
                p.drawText(QPointF(col, y + fm.ascent()), pieces[i]);
                x = col + fm.horizontalAdvance(pieces[i]);
            }
        }
        next_line();
    }
    p.end();
}
} // namespace

void mnufileprint_Click(main_frame& frame)
{
    try {
        // What the report prints is taken once the dialog has returned:
        // reading the results window opens it, which Cancel must not do.
        frame.printer().print("Pellucor", [&frame](QPrinter& printer) {
            paint_report(printer, compose_report(gather_report_inputs(frame)));
        });
    } catch (const std::exception&) {
        // A failing printer stops the report silently.
    }
}

} // namespace pellucor
