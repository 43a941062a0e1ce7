/*
 * Places the program's windows from the layout file and writes their places back, measuring each
 * window's outer box in twips. Every twips value set on a window is also kept as a widget
 * property. twips_box returns that stored value while the pixel geometry still matches it, so a
 * layout read and then saved unchanged writes the same numbers. touch loads a window, and shows it
 * again when it is a hidden child, before the window is measured or moved.
 */
#include "shell/qt_screen_layout.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "platform/qt_twips.h"
#include "ports/port_window.h"
#include "shell/explain_window.h"
#include "shell/main_frame_window.h"
#include "shell/project_texts.h"
#include "view/view_window.h"

#include <QVariant>

#include <cmath>

namespace pellucor {

namespace {
// Indexed by the which argument of read_value and set_value: 0 height, 1 width, 2 top, 3 left.
const char* const twips_property[4] = {"twips_height", "twips_width", "twips_top", "twips_left"};

// Outer geometry: the frame of a top-level window, the sub-window of an MDI
// child (whose geometry already includes its frame).
QRect outer_rect(const QWidget& w)
{
    return w.isWindow() ? w.frameGeometry() : w.geometry();
}

void set_outer_rect(QWidget& w, const QRect& r)
{
    // For a top-level window the requested outer size loses the frame's decoration, clamped at 0,
    // before resize; move already places the frame's top-left.
    if (w.isWindow()) {
        const QRect frame = w.frameGeometry();
        const QRect inner = w.geometry();
        int dw = frame.width() - inner.width();
        int dh = frame.height() - inner.height();
        w.resize(std::max(0, r.width() - dw), std::max(0, r.height() - dh));
        w.move(r.topLeft());
    } else {
        w.setGeometry(r);
    }
}

float read_value(const QWidget& w, int which, int pixels)
{
    QVariant v = w.property(twips_property[which]);
    // A stored value is returned while it still converts to the current pixels; once the window
    // moves or is resized away from it, the value comes from the pixels.
    if (v.isValid() && twips_to_px(v.toFloat()) == pixels)
        return v.toFloat();
    return px_to_twips(pixels);
}

void set_value(QWidget& w, int which, float twips)
{
    QRect r = outer_rect(w);
    int px = twips_to_px(twips);
    switch (which) {
    case 0: r.setHeight(px); break;
    case 1: r.setWidth(px); break;
    case 2: r.moveTop(px); break;
    case 3: r.moveLeft(px); break;
    }
    w.setProperty(twips_property[which], twips);
    set_outer_rect(w, r);
}

// A size the window cannot take abandons the layout.
bool acceptable(const layout_box& b)
{
    // Heights and widths must be non-negative, and every value must be at most 491520 in size.
    return b.height >= 0 && b.width >= 0 && std::fabs(b.top) <= 491520 && std::fabs(b.left) <= 491520 &&
           b.height <= 491520 && b.width <= 491520;
}

// Touching a window loads it. A child window the user has closed is hidden,
// not gone: it counts as not shown, so touching shows it again.
template <typename Slot>
QWidget& touch(Slot& slot)
{
    slot.get();
    QWidget* outer = slot.outer();
    // Only a window with an MDI sub-window is shown again here; a hidden top-level window stays as
    // it is.
    if (outer->isHidden() && slot.frame())
        outer->show();
    return *outer;
}

void set_hwtl(QWidget& w, const layout_box& b)
{
    set_twips_height(w, b.height);
    set_twips_width(w, b.width);
    set_twips_top(w, b.top);
    set_twips_left(w, b.left);
}

QWidget& fixed_window(main_frame& frame, int k)
{
    switch (k) {
    case 0: return touch(frame.Form1);
    case 1: return touch(frame.portdes);
    case 2: return touch(frame.viewwinfrm);
    case 3: return touch(frame.Perffrm);
    default: return touch(frame.select_graphs);
    }
}

bool write_layout(main_frame& frame, const std::vector<layout_section>& sections)
{
    const std::string path = layout_file_path(frame.ctx().program_folder);
    const write_result w = write_layout_file(path, sections);
    if (w.ok)
        return true;
    // The message gives the failure text, the file's path and, when there is one, the writer's
    // error, each on its own line.
    frame.message(pick(project_texts::layout_not_written, frame.ctx().app_state.ui_language) + cr + path +
                  (w.error.empty() ? std::string() : cr + w.error));
    return false;
}

std::vector<layout_section> fixed_sections(main_frame& frame)
{
    std::vector<layout_section> s;
    for (int k = 0; k < layout_fixed; ++k)
        s.push_back({static_cast<layout_window>(k), twips_box(fixed_window(frame, k))});
    return s;
}
} // namespace

layout_box twips_box(const QWidget& w)
{
    QRect r = outer_rect(w);
    return {read_value(w, 0, r.height()), read_value(w, 1, r.width()), read_value(w, 2, r.top()),
            read_value(w, 3, r.left())};
}

void set_twips_height(QWidget& w, float v) { set_value(w, 0, v); }
void set_twips_width(QWidget& w, float v) { set_value(w, 1, v); }
void set_twips_top(QWidget& w, float v) { set_value(w, 2, v); }
void set_twips_left(QWidget& w, float v) { set_value(w, 3, v); }

void apply_screen_layout(main_frame& frame)
{
    layout_read r = read_layout_file(layout_file_path(frame.ctx().program_folder));
    for (const auto& e : r.entries) {
        if (is_chart_section(e.window)) {
            // Chart sections are kept in app_state rather than applied, and they skip the size
            // check.
            auto& c = frame.ctx().app_state.chart_layout.charts[chart_index(e.window)];
            c = {e.chart[0], e.chart[1], e.chart[2], e.chart[3]};
            continue;
        }
        if (!acceptable(e.box)) {
            // Sections already applied keep their new places; the default layout is then laid over
            // them.
            r.outcome = layout_outcome::failed;
            break;
        }
        switch (e.window) {
        case layout_window::gerotor_explanation: set_hwtl(touch(frame.explain), e.box); break;
        case layout_window::port_explanation: set_hwtl(touch(frame.port_explain), e.box); break;
        case layout_window::main_screen: set_hwtl(frame, e.box); break;
        default: set_hwtl(fixed_window(frame, static_cast<int>(e.window)), e.box); break;
        }
    }
    switch (r.outcome) {
    case layout_outcome::complete: frame.maximise(); break;
    case layout_outcome::unrecognised: break;
    case layout_outcome::failed: apply_default_layout(frame); break;
    }
}

void apply_default_layout(main_frame& frame)
{
    auto d = default_fixed_layout();
    // The design window gets only its size and keeps its position. The view window gets all four
    // values, and then the performance, port design and chart choice windows get theirs, in that
    // order.
    QWidget& design = touch(frame.Form1);
    set_twips_height(design, d[0].height);
    set_twips_width(design, d[0].width);
    design.show();
    QWidget& view = touch(frame.viewwinfrm);
    set_twips_height(view, d[2].height);
    set_twips_width(view, d[2].width);
    set_twips_left(view, d[2].left);
    set_twips_top(view, d[2].top);
    view.show();
    for (int k : {3, 1, 4}) {
        QWidget& w = fixed_window(frame, k);
        set_hwtl(w, d[k]);
        w.show();
    }
    frame.maximise();
    frame.mdi_area()->setActiveSubWindow(frame.Form1.frame());
}

void restore_default_layout(main_frame& frame)
{
    auto d = default_fixed_layout();
    for (int k = 0; k < layout_fixed; ++k)
        set_hwtl(fixed_window(frame, k), d[k]);
    frame.maximise();
    // The explanation windows are unloaded and marked closed, so the file written next holds only
    // the fixed windows.
    frame.explain.unload();
    frame.port_explain.unload();
    frame.ctx().app_state.explain_closed = true;
    frame.ctx().app_state.port_explain_closed = true;
    write_layout(frame, fixed_sections(frame));
}

void save_screen_layout(main_frame& frame)
{
    auto& a = frame.ctx().app_state;
    std::vector<layout_section> sections = fixed_sections(frame);
    if (!a.explain_closed && frame.explain.is_loaded())
        sections.push_back({layout_window::gerotor_explanation, twips_box(*frame.explain.outer())});
    if (!a.port_explain_closed && frame.port_explain.is_loaded())
        sections.push_back({layout_window::port_explanation, twips_box(*frame.port_explain.outer())});
    // The frame's own box is saved only in its normal state; a maximised or minimised frame adds
    // no section.
    if (!(frame.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        sections.push_back({layout_window::main_screen, twips_box(frame)});
    for (int k = 0; k < chart_kinds; ++k) {
        auto& slot = frame.chart(static_cast<chart_kind>(k));
        if (chart_open_flag(frame.ctx().chart_state, static_cast<chart_kind>(k)) && slot.is_loaded())
            sections.push_back({chart_section(k), twips_box(*slot.outer())});
    }
    if (write_layout(frame, sections))
        frame.message(project_texts::layout_saved.en, project_texts::layout_saved.de);
}

} // namespace pellucor
