/*
 * Builds the performance results window: seven captions and four framed value boxes at fixed twip
 * places. The on_load function sizes it, centres it on the main frame and, when ui_language is 2,
 * switches the title and all seven captions to German. A calculation passes perf_result_texts to
 * show_texts, which overwrites only the captions the calculation set, including two captions,
 * Label5 and Label1, that results replace. The texts function reads the six result texts back for
 * other code.
 */
#include "performance/results_window.h"

#include "performance/perf_model.h"
#include "performance/perf_texts.h"
#include "platform/qt_twips.h"
#include "platform/qt_wait_cursor.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace pellucor {

namespace T = perf_texts;

namespace {
// Any label taller than one line (255 twips) word-wraps; the cutter and speed captions use 390 so
// their German text fits on two lines.
QLabel* make_label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height = 255)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, left, top, width, height);
    if (height > 255)
        l->setWordWrap(true);
    return l;
}

// A result: centred in a single border on the window background.
QLabel* value_box(QWidget* parent, const char* name, int top)
{
    // A value box spans 2040 to 3135, starting exactly where the two-line captions end (60 + 1980
    // = 2040).
    QLabel* l = make_label(parent, name, "", 2040, top, 1095);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    // The window background takes the palette's Base colour and the text takes the Text colour, so
    // the value box looks like an entry field without being editable.
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    l->setPalette(p);
    return l;
}

void set_caption(QLabel* l, const std::optional<std::string>& text)
{
    // An unset optional leaves the label's current text, so a result the calculation did not
    // produce keeps its earlier value.
    if (text)
        l->setText(QString::fromStdString(*text));
}

// The captions the load sets in German, in the load's order.
struct load_caption {
    QLabel* results_window::*label;
    const text_pair* text;
};
// Only these seven captions are translated on load; the value boxes start empty and need no
// translation.
constexpr load_caption load_captions[] = {
    {&results_window::Label1, &T::ripple_caption},     {&results_window::Label17, &T::results_heading},
    {&results_window::Label13, &T::cutter_caption},    {&results_window::Label4, &T::speed_caption},
    {&results_window::Label5, &T::limit_caption},      {&results_window::Label15, &T::side_load_caption},
    {&results_window::Label16, &T::direction_caption},
};
} // namespace

results_window::results_window(main_frame& frame) : frame_(frame)
{
    setObjectName("perf_res");
    setWindowTitle(QString::fromUtf8(T::results_caption.en));
    use_designed_font(this);
    // Places in twips. The two lines whose captions are replaced by results
    // are wide enough for the German load captions, and the two-line captions
    // reach the value boxes, for the German ones in this machine's Arial.
    Label17 = make_label(this, "Label17", T::results_heading.en, 120, 120, 1815);
    QFont heading = Label17->font();
    heading.setBold(true);
    heading.setUnderline(true);
    Label17->setFont(heading);
    Label13 = make_label(this, "Label13", T::cutter_caption.en, 60, 450, 1980, 390);
    max_cutter_inner = value_box(this, "max_cutter_inner", 570);
    Label4 = make_label(this, "Label4", T::speed_caption.en, 60, 930, 1980, 390);
    max_speed = value_box(this, "max_speed", 1050);
    Label5 = make_label(this, "Label5", T::limit_caption.en, 120, 1410, 3135);
    Label15 = make_label(this, "Label15", T::side_load_caption.en, 120, 1770, 1455);
    max_shaft_side_load = value_box(this, "max_shaft_side_load", 1770);
    Label16 = make_label(this, "Label16", T::direction_caption.en, 120, 2130, 1815);
    side_load_direction = value_box(this, "side_load_direction", 2130);
    Label1 = make_label(this, "Label1", T::ripple_caption.en, 120, 2640, 3135);
    install_help_key(this, frame_);
}

void results_window::on_load()
{
    // The hourglass stays up until the function returns.
    wait_cursor hourglass(this);
    constexpr int height = 3540, width = 3430;
    if (QMdiSubWindow* sub = frame_.perf_res.frame()) {
        resize_outer_twips(sub, width, height);
        // Centred on the main frame's outer rectangle, not its client area.
        const QRect outer = frame_.frameGeometry();
        // Centring works in twips against the frame's outer size: with an outer width of 9000
        // twips, left = (9000 − 3430) / 2 = 2785.
        sub->move(twips_to_px((px_to_twips(outer.width()) - width) / 2),
                  twips_to_px((px_to_twips(outer.height()) - height) / 2));
    }
    // Any other language value leaves the English texts set by the constructor.
    if (frame_.ctx().app_state.ui_language == 2) {
        setWindowTitle(QString::fromUtf8(T::results_caption.de));
        for (const load_caption& c : load_captions)
            (this->*c.label)->setText(QString::fromUtf8(c.text->de));
    }
}

results_texts results_window::texts() const
{
    auto t = [](const QLabel* l) { return l->text().toStdString(); };
    // The order must match results_texts: cutter, speed, limit label, side load, direction,
    // ripple.
    return {t(max_cutter_inner), t(max_speed), t(Label5), t(max_shaft_side_load), t(side_load_direction), t(Label1)};
}

void results_window::show_texts(const perf_result_texts& t)
{
    set_caption(max_speed, t.max_speed);
    set_caption(Label5, t.limit_label);
    set_caption(max_cutter_inner, t.max_cutter_inner);
    set_caption(max_shaft_side_load, t.max_shaft_side_load);
    set_caption(side_load_direction, t.side_load_direction);
    set_caption(Label1, t.ripple_label);
}

} // namespace pellucor
