/*
 * Builds and drives a top-level chart window. The constructor makes the canvas, its line arrays,
 * the labels, an optional six-entry legend and the popup menu, and render copies the
 * chart_controls model onto those widgets. The drawer fills the model in on_load and refits it in
 * resize_chart, and each such change is followed by render. The open flag lives in the shared
 * chart_state when the plan names a chart kind, or in the window otherwise. It is set at the end
 * of on_load and cleared on close and on destruction, and resize_chart does nothing while it is
 * clear. Mouse drags move the window or the legend.
 */
#include "charts/chart_window.h"

#include "charts/bitmap_file.h"
#include "charts/chart_texts.h"
#include "core/line_file.h"
#include "performance/perf_grid.h"
#include "platform/qt_clipboard_printer.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_screen_layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QShowEvent>

#include <cmath>
#include <cstring>

namespace pellucor {

namespace {
QColor qcolour(const chart_rgb& c) { return QColor(c.r, c.g, c.b); }

void fill_background(QWidget* w, const chart_rgb& c)
{
    // Without auto-fill a child widget does not paint its palette's Window colour, so the colour
    // set below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qcolour(c));
    w->setPalette(p);
}

QLabel* new_label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    fill_background(l, chart_back_colour);
    return l;
}

void show_label(QLabel* w, const chart_label& l)
{
    place_twips(w, l.left, l.top, l.width, l.height);
    w->setText(QString::fromStdString(l.text));
    Qt::Alignment a = Qt::AlignLeft;
    if (l.alignment == chart_label::align::right)
        a = Qt::AlignRight;
    else if (l.alignment == chart_label::align::centre)
        a = Qt::AlignHCenter;
    w->setAlignment(a | Qt::AlignTop);
    if (w->font().bold() != l.bold) {
        QFont f = w->font();
        f.setBold(l.bold);
        w->setFont(f);
    }
    w->setVisible(l.visible);
}

// The labels of an array, one widget per element of the model.
void show_labels(QWidget* parent, const char* name, std::vector<QLabel*>& widgets, const std::vector<chart_label>& labels,
                 bool to_front)
{
    // Widgets are made on demand and none are deleted here, so the vector only grows; each call
    // rewrites the first labels.size() of them.
    while (widgets.size() < labels.size())
        widgets.push_back(new_label(parent, name));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        show_label(widgets[i], labels[i]);
        if (to_front)
            widgets[i]->raise();
    }
}

line_item line_of(const chart_line& l)
{
    line_item it;
    it.x1 = static_cast<float>(l.x1);
    it.y1 = static_cast<float>(l.y1);
    it.x2 = static_cast<float>(l.x2);
    it.y2 = static_cast<float>(l.y2);
    it.visible = l.visible;
    it.color = qcolour(l.colour);
    it.width = l.width;
    return it;
}

void show_lines(line_array& lines, const std::vector<chart_line>& model)
{
    for (std::size_t i = 0; i < model.size(); ++i) {
        const int k = static_cast<int>(i);
        // Element k is loaded the first time the model has that many lines; after that it is
        // overwritten in place.
        if (!lines.exists(k))
            lines.load(k);
        lines[k] = line_of(model[i]);
    }
}

bool is_mouse_event(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ||
           t == QEvent::MouseButtonDblClick;
}

rgb_image rgb_of(const QImage& image)
{
    const QImage im = image.convertToFormat(QImage::Format_RGB888);
    rgb_image out;
    out.width = im.width();
    out.height = im.height();
    // Rows are copied one by one because QImage pads each scan line to a multiple of 4 bytes: a
    // 5-pixel-wide image has 15 bytes of colour per row but 16 per scan line, and the output keeps
    // only the 15.
    const std::size_t row = static_cast<std::size_t>(im.width()) * 3;
    out.rgb.resize(row * static_cast<std::size_t>(im.height()));
    for (int y = 0; y < im.height(); ++y)
        std::memcpy(out.rgb.data() + row * static_cast<std::size_t>(y), im.constScanLine(y), row);
    return out;
}
} // namespace

chart_window::chart_window(main_frame& frame, chart_kind kind)
    : chart_window(frame, chart_plan(kind), make_chart_drawer(kind))
{
}

chart_window::chart_window(main_frame& frame, const chart_window_plan& plan, std::unique_ptr<chart_drawer> drawer)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      frame_(frame), plan_(plan), drawer_(std::move(drawer)), controls_(design_controls(plan))
{
    // With no design record, num_lobes_ stays 0.
    if (const calculated_design_record* d = grid_design(frame.ctx()))
        num_lobes_ = d->design.num_lobes;
    setObjectName(plan.object_name);
    setAttribute(Qt::WA_DeleteOnClose);
    use_designed_font(this);
    build();
}

chart_window::~chart_window() { open_flag() = false; }

bool& chart_window::open_flag()
{
    // Returns a reference so callers can both read and set whichever flag applies; is_open below
    // must choose the same one.
    return plan_.kind ? chart_open_flag(frame_.ctx().chart_state, *plan_.kind) : own_open_;
}

bool chart_window::is_open() const
{
    return plan_.kind ? chart_open_flag(frame_.ctx().chart_state, *plan_.kind) : own_open_;
}

chart_inputs chart_window::inputs() const
{
    const context& c = frame_.ctx();
    return {c.perf_inputs, c.perf_results, c.app_state, num_lobes_};
}

void chart_window::build()
{
    Picture1 = new picture_box(this);
    Picture1->setObjectName("Picture1");
    Picture1->set_back_color(qcolour(chart_back_colour));
    // The canvas handles no pointer events: they go nowhere, not to the window.
    Picture1->installEventFilter(this);
    const chart_controls& c = controls_;
    // Each array is seeded from the first element of its model vector, so yaxis_tickmark and
    // graph_line need at least one entry; render fills in the rest.
    yaxis_tickmark = &Picture1->add_line_array(line_of(c.yaxis_tickmark.front()));
    X_axis = &Picture1->add_line_array(line_of(c.x_axis));
    Y_axis = &Picture1->add_line_array(line_of(c.y_axis));
    graph_line = &Picture1->add_line_array(line_of(c.graph_line.front()));
    graph_title = new_label(Picture1, "graph_title");
    xaxis_title = new_label(Picture1, "xaxis_title");
    if (c.legend) {
        legend_frame = new QGroupBox(Picture1);
        legend_frame->setObjectName("legend_frame");
        fill_background(legend_frame, chart_back_colour);
        QFont bold = legend_frame->font();
        bold.setBold(true);
        legend_frame->setFont(bold);
        legend_frame->installEventFilter(this);
        QFont plain = font();
        // Only the legend labels take this family; the frame title keeps the bold copy of the
        // frame's font set above.
        if (c.legend->sans_serif_labels)
            plain.setFamily(QStringLiteral("MS Sans Serif"));
        // The six squares are placed once here at fixed twips positions, while the labels and
        // colours are set by render.
        for (int k = 0; k < 6; ++k) {
            legend_label[k] = new_label(legend_frame, "legend_label");
            legend_label[k]->setFont(plain);
            legend_square[k] = new QWidget(legend_frame);
            legend_square[k]->setObjectName("legend_square");
            place_twips(legend_square[k], legend_square_left(k), legend_square_top(k), legend_square_size,
                        legend_square_size);
        }
    }
    graphpopupmenu = new QMenu(this);
    graphpopupmenu->setObjectName("graphpopupmenu");
    // Captions are taken in English here, whatever the UI language.
    auto item = [&](const char* name, const text_pair& caption) {
        QAction* a = graphpopupmenu->addAction(QString::fromUtf8(caption.en));
        a->setObjectName(name);
        return a;
    };
    popupcopy = item("popupcopy", chart_texts::popup_copy);
    popupprint = item("popupprint", chart_texts::popup_print);
    popupsave = item("popupsave", chart_texts::popup_save);
    // Saving writes the clipboard's image, so it stays off until copy_chart_image has put one
    // there.
    popupsave->setEnabled(false);
    if (plan_.close_item)
        popupclose = item("popupclose", chart_texts::popup_close);
    connect(popupcopy, &QAction::triggered, this, [this] { copy_chart_image(); });
    connect(popupprint, &QAction::triggered, this, [this] { print_chart(); });
    connect(popupsave, &QAction::triggered, this, [this] { save_chart_image(); });
    if (popupclose)
        connect(popupclose, &QAction::triggered, this, [this] { close_chart(); });
    // The widgets show the model's design values before on_load has drawn anything.
    render();
}

void chart_window::on_load()
{
    chart_window_box b;
    if (plan_.kind) {
        // The saved layout is indexed by the chart kind's enum value.
        b = place_chart_window(frame_.ctx().app_state.chart_layout.charts[static_cast<int>(*plan_.kind)], plan_);
    } else {
        // A window with no chart kind has no saved layout and takes a fixed box, with the same
        // value for top and left.
        b = {flow_ripple_top_left, flow_ripple_top_left, flow_ripple_design_height, flow_ripple_design_width};
    }
    set_place(b.top, b.left);
    set_outer_size(b.height, b.width);
    if (plan_.caption.en)
        setWindowTitle(QString::fromUtf8(plan_.caption.en));
    const int lang = frame_.ctx().app_state.ui_language;
    try {
        // The drawer fills controls_ from the current inputs; it must run before the legend
        // caption and render below.
        drawer_->draw(controls_, inputs());
    } catch (const std::exception&) {
        // An exception must not leave through Qt's event handling: the
        // window opens with what was drawn.
    }
    // The legend caption is set after the draw, in the UI language read above.
    if (controls_.legend && plan_.legend_caption)
        controls_.legend->caption = pick(*plan_.legend_caption, lang);
    render();
    // Each load starts with Save disabled again, even if the build path enabled nothing.
    popupsave->setEnabled(false);
    // The flag is set last: until now resize_chart returns at once, so the sizing above does not
    // start a fit of a model not yet drawn.
    open_flag() = true;
}

std::pair<double, double> chart_window::outer_size() const
{
    // The size this window gave itself, as long as nobody else changed it
    // (the frame the platform adds once the window shows changes nothing).
    if (size() == applied_client_)
        return {height_, width_};
    const layout_box b = twips_box(*this);
    return {b.height, b.width};
}

void chart_window::set_outer_size(double height, double width)
{
    set_twips_height(*this, static_cast<float>(height));
    set_twips_width(*this, static_cast<float>(width));
    height_ = height;
    width_ = width;
    // Recorded after the resize, so outer_size can tell whether anything else has changed the size
    // since.
    applied_client_ = size();
}

void chart_window::set_place(double top, double left)
{
    set_twips_top(*this, static_cast<float>(top));
    set_twips_left(*this, static_cast<float>(left));
    top_ = top;
    left_ = left;
}

void chart_window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame the platform adds at the first showing must not move the
    // window from its place.
    if (!shown_) {
        shown_ = true;
        // Reapplies the stored place once, at the first showing only.
        set_place(top_, left_);
    }
}

void chart_window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resize_chart();
}

void chart_window::resize_chart()
{
    // in_resize_ stops re-entry, since set_outer_size below resizes the window and can raise
    // another resize event.
    if (in_resize_ || !is_open())
        return;
    in_resize_ = true;
    try {
        const auto [h, w] = outer_size();
        // When fit_chart_window gives no fit, the model and the window are left as they are, but
        // render still runs.
        if (const std::optional<canvas_fit> fit = fit_chart_window(controls_, h, w)) {
            set_outer_size(fit->window_height, fit->window_width);
            layout_chart_axes(controls_);
            drawer_->redraw(controls_, inputs());
        }
    } catch (const std::exception&) {
        // The Resize ends here; what moved stays moved.
    }
    // The guard is cleared only after render, and the catch above makes sure this line is reached.
    render();
    in_resize_ = false;
}

void chart_window::render()
{
    const chart_controls& c = controls_;
    place_twips(Picture1, picture_left, picture_top, c.picture_width, c.picture_height);
    show_lines(*yaxis_tickmark, c.yaxis_tickmark);
    // Each single axis is wrapped in a one-element vector so it uses the same line-array path as
    // the tick marks.
    show_lines(*X_axis, {c.x_axis});
    show_lines(*Y_axis, {c.y_axis});
    show_lines(*graph_line, c.graph_line);
    show_label(graph_title, c.graph_title);
    show_label(xaxis_title, c.xaxis_title);
    show_labels(Picture1, "xaxis_marker", xaxis_marker, c.xaxis_marker, false);
    // Only the y markers are raised, so they sit above the curves drawn on the canvas.
    show_labels(Picture1, "yaxis_marker", yaxis_marker, c.yaxis_marker, true);
    if (legend_frame && c.legend) {
        const chart_legend& g = *c.legend;
        place_twips(legend_frame, g.left, g.top, g.width, g.height);
        legend_frame->setTitle(QString::fromStdString(g.caption));
        // The legend is raised above the markers, and each square above the legend's own
        // background.
        legend_frame->raise();
        for (int k = 0; k < 6; ++k) {
            show_label(legend_label[k], g.label[k]);
            fill_background(legend_square[k], g.square_colour[k]);
            legend_square[k]->raise();
        }
    }
}

void chart_window::closeEvent(QCloseEvent* event)
{
    // Closed now, though destroyed a moment later.
    open_flag() = false;
    // With WA_DeleteOnClose the widget is deleted after the close; the destructor clears the same
    // flag again.
    event->accept();
}

void chart_window::mousePressEvent(QMouseEvent* event)
{
    chart_state_record& s = frame_.ctx().chart_state;
    // A right click opens the popup and also ends any drag, through the else branch below.
    if (event->button() == Qt::RightButton)
        graphpopupmenu->popup(event->globalPosition().toPoint());
    if (event->button() == Qt::LeftButton) {
        s.chart_drag_active = true;
        // The drag origin is the press point within the window, rounded to whole pixels and then
        // converted to twips.
        s.chart_drag_x = px_to_twips(static_cast<int>(std::lround(event->position().x())));
        s.chart_drag_y = px_to_twips(static_cast<int>(std::lround(event->position().y())));
    } else {
        s.chart_drag_active = false;
    }
}

void chart_window::mouseMoveEvent(QMouseEvent* event)
{
    chart_state_record& s = frame_.ctx().chart_state;
    if (!s.chart_drag_active)
        return;
    const layout_box b = twips_box(*this);
    double left = b.left, top = b.top;
    // drag_step moves left and top by the pointer's offset from the stored origin; the origin
    // stays fixed in window coordinates, so the window follows the pointer.
    drag_step(event->position().x() * twips_per_pixel, event->position().y() * twips_per_pixel, s.chart_drag_x,
              s.chart_drag_y, left, top);
    // The window is only moved when drag_step changed its place.
    if (left != b.left || top != b.top)
        set_place(top, left);
}

void chart_window::mouseReleaseEvent(QMouseEvent*) { frame_.ctx().chart_state.chart_drag_active = false; }

bool chart_window::eventFilter(QObject* watched, QEvent* event)
{
    if (!is_mouse_event(event->type()))
        return QWidget::eventFilter(watched, event);
    if (legend_frame && watched == legend_frame)
        legend_mouse(event);
    // The canvas and the legend keep their pointer events to themselves.
    return watched == Picture1 || watched == legend_frame;
}

void chart_window::legend_mouse(QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    chart_state_record& s = frame_.ctx().chart_state;
    const double x = e->position().x() * twips_per_pixel, y = e->position().y() * twips_per_pixel;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Any press other than the left button ends a legend drag.
        s.legend_drag_active = e->button() == Qt::LeftButton;
        if (s.legend_drag_active) {
            s.legend_drag_x = static_cast<float>(x);
            s.legend_drag_y = static_cast<float>(y);
        }
        break;
    case QEvent::MouseMove:
        if (s.legend_drag_active && controls_.legend) {
            // The drag moves the legend's position in the model, and render then moves the frame
            // to match.
            drag_step(x, y, s.legend_drag_x, s.legend_drag_y, controls_.legend->left, controls_.legend->top);
            render();
        }
        break;
    case QEvent::MouseButtonRelease: s.legend_drag_active = false; break;
    default: break;
    }
}

void chart_window::copy_chart_image()
{
    // grab captures the whole window, labels and legend included, not only the canvas.
    frame_.clipboard().set_image(grab().toImage());
    popupsave->setEnabled(true);
}

namespace {
// Why the printer took no page: a PDF file it cannot write, with the
// system's reason, or the printer by its name.
std::string printer_refusal(const QPrinter& printer, int lang)
{
    const QString file = printer.outputFileName();
    if (!file.isEmpty()) {
        // The file is opened for append as a test; if that works, a file that did not exist before
        // is removed again so the test leaves nothing behind, and the printer's name is reported
        // instead.
        const bool existed = QFileInfo::exists(file);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return file.toStdString() + cr + f.errorString().toStdString();
        f.close();
        if (!existed)
            QFile::remove(file);
    }
    return pick(chart_texts::printer_refused, lang) + printer.printerName().toStdString();
}
} // namespace

void chart_window::print_chart()
{
    // The image is grabbed before any print dialog opens.
    const QImage image = grab().toImage();
    const int lang = frame_.ctx().app_state.ui_language;
    bool painted = false;
    std::string reason;
    const auto paint = [&](QPrinter& printer) {
        QPainter p;
        if (!p.begin(&printer)) {
            reason = printer_refusal(printer, lang);
            return;
        }
        const QRect page = p.viewport();
        // The image keeps its aspect and is drawn at the page's top left: for an 800 x 600 image
        // on a 4800 x 7000 viewport the factor is min(6, 11.67) = 6, giving 4800 x 3600.
        const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(page.topLeft(), fitted), image);
        painted = p.end();
        if (!painted)
            reason = printer_refusal(printer, lang);
    };
    printer_service& printer = frame_.printer();
    // Without a default printer the print dialog offers what File > Print
    // does, a PDF file among its printers; Cancel there prints nothing.
    if (!printer.print_without_dialog(windowTitle(), paint) && !printer.print(windowTitle(), paint))
        return;
    // A message is shown only after a print was started; when begin or end failed, the reason
    // follows on its own line.
    if (!painted)
        frame_.message(pick(chart_texts::not_printed, lang) + (reason.empty() ? std::string() : cr + reason));
}

bool chart_window::save_clipboard_as(const std::string& path)
{
    const int lang = frame_.ctx().app_state.ui_language;
    // The clipboard's current image is saved, which may not be this window's picture if something
    // else was copied since.
    const QImage image = frame_.clipboard().image();
    std::string reason;
    if (image.isNull()) {
        reason = pick(chart_texts::no_copied_image, lang);
    } else {
        // The image is written as 24-bit RGB BMP bytes, and the file is written atomically to
        // path.
        const write_result w = write_file_atomically(path, bmp_bytes(rgb_of(image)));
        if (w.ok)
            return true;
        reason = w.error;
    }
    frame_.message(pick(chart_texts::image_not_saved, lang) + cr + path + (reason.empty() ? "" : cr + reason));
    return false;
}

void chart_window::save_chart_image()
{
    const context& ctx = frame_.ctx();
    // The file name combines the project name, the plan, the UI language and the drawer's ripple
    // text for the current inputs.
    const std::string name = chart_image_file_name(ctx.app_state.project_name, plan_, ctx.app_state.ui_language,
                                                   drawer_->ripple_text(inputs()));
    save_clipboard_as(chart_image_path(ctx.program_folder, name));
}

void chart_window::save_test_bitmap()
{
    // Unlike save_clipboard_as, an empty clipboard here returns without a message.
    if (frame_.clipboard().image().isNull())
        return;
    save_clipboard_as(program_file(frame_.ctx().program_folder, chart_texts::test_image));
}

// close() sends a close event, so closeEvent clears the open flag.
void chart_window::close_chart() { close(); }

} // namespace pellucor
