#include "performance/results_window.h"

#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace pellucor {

namespace {
QLabel* make_label(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, left, top, width, 255);
    return l;
}
} // namespace

results_window::results_window(main_frame& frame) : frame_(frame)
{
    setObjectName("perf_res");
    setWindowTitle(QString::fromUtf8("Performance Results"));
    use_designed_font(this);
    // Places in twips; the two lines whose captions are replaced by results
    // are wide enough for the German load captions.
    max_cutter_inner = make_label(this, "max_cutter_inner", "", 2040, 570, 1095);
    max_speed = make_label(this, "max_speed", "", 2040, 1050, 1095);
    Label5 = make_label(this, "Label5", "This speed is limited by:", 120, 1410, 3135);
    max_shaft_side_load = make_label(this, "max_shaft_side_load", "", 2040, 1770, 1095);
    side_load_direction = make_label(this, "side_load_direction", "", 2040, 2130, 1095);
    Label1 = make_label(this, "Label1", "Flow Ripple:", 120, 2640, 3135);
    install_help_key(this, frame_);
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

results_texts results_window::texts() const
{
    auto t = [](const QLabel* l) { return l->text().toStdString(); };
    return {t(max_cutter_inner), t(max_speed), t(Label5), t(max_shaft_side_load), t(side_load_direction), t(Label1)};
}

} // namespace pellucor
