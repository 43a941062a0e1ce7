/*
 * Builds one top-level window per placeholder_kind from the plans table. Each window gets a fixed
 * design geometry in twips, a bold word-wrapped label placed per plan, and a right-button popup
 * menu. The window can own an outside_chart_control given through set_chart_control. resizeEvent
 * fits that control to the window and then reshapes the window around it. The three menu handlers
 * forward copy, print and save to the control. Every caption and label uses only the English
 * member of its text_pair.
 */
#include "charts/placeholder_chart_window.h"

#include "charts/chart_frame.h"
#include "charts/chart_texts.h"
#include "platform/qt_clipboard_printer.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_screen_layout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace pellucor {

namespace {
using namespace chart_texts;

// The table is indexed by static_cast<int>(placeholder_kind), so the rows must stay in the enum's
// order: ve, flow, load, effic, hertz, ripple, ovreff. The numbers are label_left, label_top and
// top_left in twips. For example, FLOW's label sits at 720, 600, and on_load moves its window to
// 600, 600.
const placeholder_plan plans[placeholder_kinds] = {
    {"VE_graphview", ve_placeholder_caption, ve_placeholder_label, 960, 1320, 300},
    {"FLOW_graphview", flow_placeholder_caption, flow_placeholder_label, 720, 600, 600},
    {"LOAD_graphview", load_placeholder_caption, load_placeholder_label, 1200, 1320, 600},
    {"EFFIC_graphview", effic_placeholder_caption, effic_placeholder_label, 480, 480, 1500},
    {"HERTZ_graphview", hertz_placeholder_caption, hertz_placeholder_label, 1200, 1200, 900},
    {"RIPPLE_graphview", ripple_placeholder_caption, ripple_placeholder_label, 840, 1320, 1800},
    {"OVREFF_graphview", ovreff_placeholder_caption, ovreff_placeholder_label, 960, 1080, 2100},
};

// These design sizes in twips are shared by all seven windows. The label size is shared too; only
// its position varies by plan.
constexpr double design_left = 60, design_top = 345;
constexpr double design_width = 8670, design_height = 5865;
constexpr double label_width = 6255, label_height = 2655;
} // namespace

// Returns a reference into the static table, so plan_ may keep it for the window's whole life.
// kind must be one of the seven enumerators.
const placeholder_plan& placeholder_chart_spec(placeholder_kind kind) { return plans[static_cast<int>(kind)]; }

placeholder_chart_window::placeholder_chart_window(main_frame& frame, placeholder_kind kind)
    : QWidget(nullptr, Qt::Window), frame_(frame), plan_(placeholder_chart_spec(kind))
{
    setObjectName(plan_.object_name);
    // Qt deletes the window on close, so no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    use_designed_font(this);
    setWindowTitle(QString::fromUtf8(plan_.caption.en));
    set_twips_left(*this, static_cast<float>(design_left));
    set_twips_top(*this, static_cast<float>(design_top));
    set_twips_width(*this, static_cast<float>(design_width));
    set_twips_height(*this, static_cast<float>(design_height));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    QFont bold = font();
    bold.setFamily(QStringLiteral("MS Sans Serif"));
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(QString::fromUtf8(plan_.label_text.en));
    place_twips(Label1, plan_.label_left, plan_.label_top, label_width, label_height);

    // Hidden from the menu bar: only the right button opens it.
    graphpopupmenu = new QMenu(this);
    graphpopupmenu->setObjectName("graphpopupmenu");
    auto item = [&](const char* name, const text_pair& caption) {
        QAction* a = graphpopupmenu->addAction(QString::fromUtf8(caption.en));
        a->setObjectName(name);
        return a;
    };
    popupcopy = item("popupcopy", popup_copy);
    popupprint = item("popupprint", popup_print);
    popupsave = item("popupsave", popup_save);
    connect(popupcopy, &QAction::triggered, this, [this] { popupcopy_Click(); });
    connect(popupprint, &QAction::triggered, this, [this] { popupprint_Click(); });
    connect(popupsave, &QAction::triggered, this, [this] { popupsave_Click(); });
}

placeholder_chart_window::~placeholder_chart_window() = default;

// Top and left both take plan_.top_left, replacing the design_left and design_top set in the
// constructor.
void placeholder_chart_window::on_load()
{
    set_twips_top(*this, static_cast<float>(plan_.top_left));
    set_twips_left(*this, static_cast<float>(plan_.top_left));
}

void placeholder_chart_window::set_chart_control(std::unique_ptr<outside_chart_control> control)
{
    // Assigning the unique_ptr destroys any previous control. Passing null returns the window to
    // doing nothing on resizes and menu commands.
    control_ = std::move(control);
}

void placeholder_chart_window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window's own resizing below raises a resize of its own.
    if (in_resize_)
        return;
    const layout_box b = twips_box(*this);
    // fit_canvas takes the height first, then the width.
    const std::optional<canvas_fit> fit = fit_canvas(b.height, b.width);
    // Too small, or no chart control to size: nothing changes.
    if (!fit || !control_)
        return;
    // in_resize_ stays true until RenderChart returns. This makes the resize events raised by
    // set_twips_height and set_twips_width return early instead of fitting again.
    in_resize_ = true;
    control_->set_height(fit->picture_height);
    control_->set_width(fit->picture_width);
    // The window size comes from the control's reported size plus the fixed window extras, not
    // from fit directly.
    set_twips_height(*this, static_cast<float>(control_->height() + window_extra_height));
    set_twips_width(*this, static_cast<float>(control_->width() + window_extra_width));
    control_->RenderChart();
    in_resize_ = false;
}

void placeholder_chart_window::mousePressEvent(QMouseEvent* event)
{
    // The menu opens at the pointer's screen position. Other buttons are not passed on to QWidget.
    if (event->button() == Qt::RightButton)
        graphpopupmenu->popup(event->globalPosition().toPoint());
}

void placeholder_chart_window::popupcopy_Click()
{
    // An empty image is set first, so even without a control the clipboard receives an image, an
    // empty one.
    frame_.clipboard().set_image(QImage());
    if (control_)
        frame_.clipboard().set_image(control_->GetPicture());
}

void placeholder_chart_window::popupprint_Click()
{
    if (control_)
        control_->PrintChart();
}

void placeholder_chart_window::popupsave_Click()
{
    if (control_)
        control_->SaveAsImage();
}

} // namespace pellucor
