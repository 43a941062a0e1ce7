#include "performance/results_window.h"

#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace pellucor {

namespace {
QLabel* make_label(QWidget* parent, const char* name, const char* text, int top)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, 120, top, 3000, 255);
    return l;
}
} // namespace

results_window::results_window(main_frame& frame) : frame_(frame)
{
    setObjectName("perf_res");
    setWindowTitle(QString::fromUtf8("Performance Results"));
    max_cutter_inner = make_label(this, "max_cutter_inner", "", 120);
    max_speed = make_label(this, "max_speed", "", 480);
    Label5 = make_label(this, "Label5", "This speed is limited by:", 840);
    max_shaft_side_load = make_label(this, "max_shaft_side_load", "", 1200);
    side_load_direction = make_label(this, "side_load_direction", "", 1560);
    Label1 = make_label(this, "Label1", "Flow Ripple:", 1920);
}

void results_window::on_load()
{
    constexpr int height = 3540, width = 3430;
    if (QMdiSubWindow* sub = frame_.perf_res.frame()) {
        sub->resize(twips_to_px(width), twips_to_px(height));
        QSize area = frame_.mdi_area()->size();
        sub->move(std::max(0, (area.width() - sub->width()) / 2),
                  std::max(0, (area.height() - sub->height()) / 2));
    }
    if (frame_.ctx().app_state.ui_language == 2) {
        setWindowTitle(QString::fromUtf8("Leistung Resultiert"));
        Label1->setText(QString::fromUtf8("Druck Kleine Welle"));
        Label5->setText(QString::fromUtf8("Diese Geschwindigkeit wird von begrenzt: "));
    }
}

} // namespace pellucor
