/*
 * Builds the performance input window: thirteen boxes with their captions placed in twips, two
 * hidden percentage boxes, the Calculate Performance button and the GT-SUITE controls, which start
 * disabled. A click gathers everything the model reads from this window and from the design and
 * port windows, passes it to calculate_performance and applies the outcome. Depending on the
 * outcome, the boxes are rewritten with their tidied texts, a message may be shown, and on success
 * the results window receives its captions and becomes active. A table of member pointers ties
 * each perf_boxes field to its box, so reading and writing the boxes follow the same order.
 */
#include "performance/perf_window.h"

#include "core/reentry_guard.h"

#include "design/design_window.h"
#include "gtsuite/gt_texts.h"
#include "gtsuite/qt_gt_commands.h"
#include "charts/chart_choice_window.h"
#include "performance/calculate_performance.h"
#include "performance/perf_texts.h"
#include "performance/results_window.h"
#include "ports/port_geometry.h"
#include "ports/port_window.h"

#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"

#include "core/number_text.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pellucor {

namespace T = perf_texts;

namespace {
// Places in twips, within the designed client area (3315 x 7680) and the
// smaller height that the default layout leaves.
constexpr int left_edge = 120, full_width = 3000;
// Single-box row: the caption runs from 120 to 2190, 30 twips short of the box, and the box ends
// at 2220 + 900 = 3120.
constexpr int caption_width = 2070, box_left = 2220, box_width = 900;       // one box a row
// Paired row: the caption ends at 1740, the inner box spans 1770 to 2430 and the outer box 2460 to
// 3120, so every row ends at the same right edge.
constexpr int pair_caption_width = 1620, inner_left = 1770, outer_left = 2460, pair_width = 660;
// Range rows: the low box spans 120 to 1410, "to" 1440 to 1800 and the high box 1830 to 3120.
constexpr int range_width = 1290, to_left = 1440, to_width = 360, range_high_left = 1830;
// Labels are 30 twips shorter than boxes; row() and range_rows() use that 30 as their vertical
// offset.
constexpr int box_height = 285, label_height = 255;

// Every label gets the single-line height, whatever its text.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, left, top, width, label_height);
    return l;
}

// A heading spans the full width, with the label's font made bold and underlined.
QLabel* heading(QWidget* parent, const char* name, const char* text, int top)
{
    QLabel* l = label(parent, name, text, left_edge, top, full_width);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    place_twips(b, left, top, width, box_height);
    return b;
}

// The two text_of overloads and set_text convert through QString::toStdString and fromStdString,
// which use UTF-8.
std::string text_of(const QLineEdit* b) { return b->text().toStdString(); }
std::string text_of(const QLabel* l) { return l->text().toStdString(); }
void set_text(QLineEdit* b, const std::string& t) { b->setText(QString::fromStdString(t)); }
} // namespace

perf_window::perf_window(main_frame& frame) : frame_(frame)
{
    setObjectName("Perffrm");
    setWindowTitle(QString::fromUtf8(T::perf_caption.en));
    use_designed_font(this);

    // A caption beside its box, its text level with the box's.
    auto row = [&](QLabel*& caption, const char* caption_name, const char* text, QLineEdit*& b,
                   const char* box_name, int top) {
        // The caption starts 30 twips below the box's top, which is the difference between the box
        // and label heights.
        caption = label(this, caption_name, text, left_edge, top + 30, caption_width);
        b = box(this, box_name, box_left, top, box_width);
    };
    auto pair_row = [&](QLabel*& caption, const char* caption_name, const char* text, QLineEdit*& inner,
                        const char* inner_name, QLineEdit*& outer, const char* outer_name, int top) {
        caption = label(this, caption_name, text, left_edge, top + 30, pair_caption_width);
        inner = box(this, inner_name, inner_left, top, pair_width);
        outer = box(this, outer_name, outer_left, top, pair_width);
    };
    // A caption over a low box, "to" and a high box.
    auto range_rows = [&](QLabel*& caption, const char* caption_name, const char* text, QLineEdit*& lo,
                          const char* lo_name, QLabel*& to, const char* to_name, QLineEdit*& hi,
                          const char* hi_name, int top) {
        caption = label(this, caption_name, text, left_edge, top, full_width);
        // The low box starts 255 twips down, one label height, directly under its caption, and the
        // "to" label sits 30 below the box top, as in row().
        lo = box(this, lo_name, left_edge, top + 255, range_width);
        to = label(this, to_name, T::range_to.en, to_left, top + 285, to_width);
        to->setAlignment(Qt::AlignCenter);
        hi = box(this, hi_name, range_high_left, top + 255, range_width);
    };

    Label5 = heading(this, "Label5", T::fluid_heading.en, 120);
    row(Label3, "Label3", T::density_caption.en, fluid_density, "fluid_density", 420);
    row(Label1, "Label1", T::viscosity_caption.en, kin_visc, "kin_visc", 780);
    row(Label2, "Label2", T::vapour_caption.en, vap_press, "vap_press", 1140);
    row(Label4, "Label4", T::bulk_caption.en, bulk_mod_text, "bulk_mod_text", 1500);

    Label13 = heading(this, "Label13", T::material_heading.en, 1920);
    // The width is 3000 − 1770 + 120 = 1350, so the column heading ends at 3120, over the right
    // edge of the outer boxes.
    Label12 = label(this, "Label12", T::column_heading.en, inner_left, 2220, full_width - inner_left + left_edge);
    pair_row(Label10, "Label10", T::young_caption.en, young_inner, "young_inner", young_outer, "young_outer", 2490);
    pair_row(Label11, "Label11", T::poisson_caption.en, poissons_inner, "poissons_inner", poissons_outer,
             "poissons_outer", 2850);
    row(Label14, "Label14", T::friction_caption.en, friction, "friction", 3210);

    Label15 = heading(this, "Label15", T::range_heading.en, 3630);
    range_rows(Label6, "Label6", T::speed_range_caption.en, speed_lo, "speed_lo", Label8, "Label8", speed_hi, "speed_hi",
               3930);
    range_rows(Label7, "Label7", T::pressure_range_caption.en, pressure_lo, "pressure_lo", Label9, "Label9", pressure_hi,
               "pressure_hi", 4560);

    calc_perf = new QPushButton(QString::fromUtf8(T::calc_perf_caption.en), this);
    calc_perf->setObjectName("calc_perf");
    place_twips(calc_perf, left_edge, 5280, full_width, 375);
    // This call also writes app_state.calc_perf_enabled = false, so creating the window resets the
    // flag in the context.
    enable_calculation(false);

    connect(calc_perf, &QPushButton::clicked, this, &perf_window::calc_perf_Click);

    // The hidden boxes are never placed or shown. They start at "100", the same default
    // perf_controls uses, and model_controls passes their text on.
    for (QLineEdit** hidden : {&Face_area_value, &OD_area_value}) {
        *hidden = new QLineEdit(QString::fromUtf8("100"), this);
        (*hidden)->setVisible(false);
    }
    Face_area_value->setObjectName("Face_area_value");
    OD_area_value->setObjectName("OD_area_value");

    // Combo boxes whose text can be typed, showing their prompt until a choice.
    auto prompt_box = [&](const char* name, const char* prompt, int left, int top, int width) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true);
        c->setEditText(QString::fromUtf8(prompt));
        place_twips(c, left, top, width, 330);
        c->setEnabled(false);
        return c;
    };
    // The version and fluid combos stay disabled until apply_outcome enables them after a
    // successful calculation.
    GT_combo = prompt_box("GT_combo", gt_texts::version_prompt, 1560, 5900, 1695);
    // At the window's face the prompt is wider than the box and scrolls its start away.
    QFont prompt_font = GT_combo->font();
    // The combo font is reduced to 90 % of its point size.
    prompt_font.setPointSizeF(prompt_font.pointSizeF() * 0.9);
    GT_combo->setFont(prompt_font);
    fluid_type_label = label(this, "fluid_type_label", T::fluid_type_caption, left_edge, 6480, 840);
    GT_fluid = prompt_box("GT_fluid", gt_texts::fluid_prompt, 960, 6450, 2295);
    GT_Sim_Button = make_gt_sim_button(this);
    GT_Sim_Button->setObjectName("GT_Sim_Button");
    place_twips(GT_Sim_Button, 840, 6940, 1650, 600);
    GT_Sim_Button->setEnabled(false);
    connect_gt_controls(*this, frame_);

    // The client area is set to its designed size here; on_load then sets the outer size of the
    // sub-window.
    resize(twips_to_px(3315), twips_to_px(7680));
    install_help_key(this, frame_);
}

void perf_window::on_load()
{
    // The sub-window loses its maximize button; frame() may be null, and then this step is
    // skipped.
    if (QMdiSubWindow* sub = frame_.Perffrm.frame())
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // The size of the default layout; a stored layout sets its own afterwards.
    resize_outer_twips(frame_.Perffrm.frame(), 3525, 8085);
    // The unit captions of the unit in force: creating the window never
    // changes the length unit.
    if (frame_.ctx().app_state.length_units == 2)
        frame_.apply_inch_captions();
    else
        frame_.apply_metric_captions();
    // Adding items leaves the prompt in the box.
    for (const char* version : gt_texts::version_entries)
        GT_combo->addItem(QString::fromUtf8(version));
    GT_combo->setEditText(QString::fromUtf8(gt_texts::version_prompt));
}

// Reads the design window's thickness and the port window's options and outlet boxes at the moment
// of the call, so the values are those on screen when the button is clicked.
perf_controls perf_window::model_controls() const
{
    perf_controls c;
    c.boxes = boxes();
    c.thick = frame_.Form1().read_box(design_box::thick);
    c.face_area_value = text_of(Face_area_value);
    c.od_area_value = text_of(OD_area_value);
    port_window& ports = frame_.portdes();
    c.options = ports.ticked_options();
    c.outlet_start_inner = ports.box(port_box::outlet_start_inner);
    c.outlet_end_inner = ports.box(port_box::outlet_end_inner);
    return c;
}

void perf_window::calc_perf_Click()
{
    // A message box inside the calculation runs a nested event loop that could deliver a second
    // click; the guard makes that click return at once.
    const reentry_guard guard(busy_);
    if (!guard.entered())
        return;

    // Any open charts are unloaded before the calculation rewrites the records they draw from.
    frame_.unload_charts();
    // The temporary returned by model_controls lives until the end of this statement, which covers
    // the whole calculation, including any perf_model that holds a reference to it.
    apply_outcome(calculate_performance(frame_.ctx(), model_controls()));
}

void perf_window::apply_outcome(const perf_outcome& r)
{
    // Three outcomes. A message without an emptied box means a refused design or a cut-short run:
    // the boxes are rewritten and the message shown, and results and GT-SUITE stay as they were.
    if (r.message && !r.emptied) {
        // A refused design or a calculation cut short.
        set_boxes(r.boxes);
        frame_.dlg().message(*r.message);
        return;
    }
    // A failing input box: while the message shows, every box displays its tidied text, and the
    // failing box shows what was typed with commas turned to points (a typed "1,5" shows "1.5").
    // Afterwards r.boxes is applied, which holds the failing box emptied.
    if (r.message) {
        // The tidied texts first; the failing box empties after its message.
        perf_boxes shown = r.boxes;
        perf_boxes typed = boxes();
        box_text(shown, *r.emptied) = commas_to_points(box_text(typed, *r.emptied));
        set_boxes(shown);
        frame_.dlg().message(*r.message);
        set_boxes(r.boxes);
        return;
    }
    // Success: boxes, results captions, chart outputs, performance data and the GT-SUITE controls
    // are all updated before any invalid-points message appears.
    set_boxes(r.boxes);
    results_window& res = frame_.perf_res();
    res.show_texts(r.texts);
    // The results window is made active only when it has an MDI frame.
    if (QMdiSubWindow* sub = frame_.perf_res.frame())
        frame_.mdi_area()->setActiveSubWindow(sub);
    frame_.select_graphs().enable_outputs(true);
    frame_.enable_performance_data(true);
    GT_Sim_Button->setEnabled(true);
    GT_combo->setEnabled(true);
    GT_fluid->setEnabled(true);
    // This message comes last, so the new results are already on screen behind it.
    if (r.invalid_message)
        frame_.dlg().message(*r.invalid_message);
}

namespace {
// Each box of the record and the window's box that holds it, in the record's order.
struct perf_box_binding {
    // A member pointer into perf_boxes for the text, and one into perf_window for the box that
    // shows it.
    std::string perf_boxes::*text;
    QLineEdit* perf_window::*box;
};
// The boxes() and set_boxes() functions both walk this table, so a new box needs one entry here
// and nothing else in those two functions.
constexpr perf_box_binding perf_box_bindings[] = {
    {&perf_boxes::fluid_density, &perf_window::fluid_density},
    {&perf_boxes::kin_visc, &perf_window::kin_visc},
    {&perf_boxes::vap_press, &perf_window::vap_press},
    {&perf_boxes::bulk_mod_text, &perf_window::bulk_mod_text},
    {&perf_boxes::young_inner, &perf_window::young_inner},
    {&perf_boxes::young_outer, &perf_window::young_outer},
    {&perf_boxes::poissons_inner, &perf_window::poissons_inner},
    {&perf_boxes::poissons_outer, &perf_window::poissons_outer},
    {&perf_boxes::friction, &perf_window::friction},
    {&perf_boxes::speed_lo, &perf_window::speed_lo},
    {&perf_boxes::speed_hi, &perf_window::speed_hi},
    {&perf_boxes::pressure_lo, &perf_window::pressure_lo},
    {&perf_boxes::pressure_hi, &perf_window::pressure_hi},
};
} // namespace

perf_boxes perf_window::boxes() const
{
    perf_boxes b;
    for (const perf_box_binding& k : perf_box_bindings)
        b.*k.text = text_of(this->*k.box);
    return b;
}

void perf_window::set_boxes(const perf_boxes& b)
{
    for (const perf_box_binding& k : perf_box_bindings)
        set_text(this->*k.box, b.*k.text);
}

perf_boxes perf_window::box_captions() const
{
    // Aggregate initialization follows perf_boxes' field order. Both boxes of a pair take the same
    // caption (Label10 for both Young's moduli, Label6 for both speeds), and the order must match
    // if fields are reordered.
    return {text_of(Label3),  text_of(Label1),  text_of(Label2),  text_of(Label4), text_of(Label10),
            text_of(Label10), text_of(Label11), text_of(Label11), text_of(Label14), text_of(Label6),
            text_of(Label6),  text_of(Label7),  text_of(Label7)};
}

// The GT-SUITE controls are switched off in both cases; only the button's state depends on
// `disabled`.
void perf_window::disable_calculation(bool disabled)
{
    enable_calculation(!disabled);
    GT_Sim_Button->setEnabled(false);
    GT_combo->setEnabled(false);
    GT_fluid->setEnabled(false);
}

// ---- Asked by the design window ------------------------------------------------

void perf_window::clear_ranges()
{
    for (QLineEdit* b : {speed_hi, speed_lo, pressure_hi, pressure_lo})
        b->clear();
}

void perf_window::clear_fluid_values()
{
    for (QLineEdit* b : {fluid_density, kin_visc, vap_press, bulk_mod_text, young_inner, young_outer,
                         poissons_inner, poissons_outer, friction})
        b->clear();
}

// ---- Asked by the port window -------------------------------------------------

void perf_window::enable_calculation(bool on)
{
    // The outputs' words say whether it can be pressed.
    frame_.ctx().app_state.calc_perf_enabled = on;
    // The flag and the button change together, so app_state always matches what the button shows.
    calc_perf->setEnabled(on);
}

void perf_window::disable_gt_suite()
{
    // Disables the same three controls that a successful apply_outcome enables.
    GT_Sim_Button->setEnabled(false);
    GT_combo->setEnabled(false);
    GT_fluid->setEnabled(false);
}

} // namespace pellucor
