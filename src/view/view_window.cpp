#include "view/view_window.h"

#include "design/design_window.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace pellucor {

namespace {

// A 20 x 20 pixel circular arrow; the clockwise one is the mirror image.
QIcon rotate_icon(bool clockwise)
{
    QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black);
    pen.setWidthF(2);
    p.setPen(pen);
    QRectF r(3, 3, 14, 14);
    QPainterPath arc;
    arc.arcMoveTo(r, 90);
    arc.arcTo(r, 90, 270);
    p.drawPath(arc);
    p.setBrush(Qt::black);
    QPolygonF head;
    head << QPointF(10, 0) << QPointF(15, 3) << QPointF(10, 6.5);
    p.drawPolygon(head);
    p.end();
    if (clockwise)
        img = img.mirrored(true, false);
    return QIcon(QPixmap::fromImage(img));
}

} // namespace

view_window::view_window(main_frame& frame) : frame_(frame)
{
    setObjectName("viewwinfrm");
    setWindowTitle(QString::fromUtf8("Design View"));

    Picture1 = new picture_box(this);
    Picture1->setObjectName("Picture1");
    place_twips(Picture1, 120, 120, 6000, 6000);

    line_item inner;
    inner.width = 2;
    Line1 = &Picture1->add_line_array(inner);
    auto coloured = [&](QColor c, int width) {
        line_item l;
        l.color = c;
        l.width = width;
        return &Picture1->add_line_array(l);
    };
    inlet_portline = coloured(QColor(0, 0, 255), 2);
    outlet_portline = coloured(QColor(255, 0, 0), 2);
    metering_groove_portline = coloured(QColor(255, 128, 0), 2);
    metering_groove_extraline = coloured(QColor(0, 192, 0), 2);
    angleline = coloured(Qt::black, 1);
    anglelineout = coloured(Qt::black, 1);
    line_item band;
    band.style = Qt::DotLine;
    Line3 = &Picture1->add_line_array(band);
    for (int i = 1; i <= 3; ++i)
        Line3->load(i);
    shape_item circle;
    circle.border_width = 2;
    Shape1 = &Picture1->add_shape(circle);

    rotate_rotors_cw = new QPushButton(this);
    rotate_rotors_cw->setObjectName("rotate_rotors_cw");
    rotate_rotors_cw->setIcon(rotate_icon(true));
    place_twips(rotate_rotors_cw, 240, 6350, 375, 375);
    rotate_rotors_ccw = new QPushButton(this);
    rotate_rotors_ccw->setObjectName("rotate_rotors_ccw");
    rotate_rotors_ccw->setIcon(rotate_icon(false));
    place_twips(rotate_rotors_ccw, 720, 6350, 375, 375);

    rotated_angle = new QLineEdit(this);
    rotated_angle->setObjectName("rotated_angle");
    rotated_angle->setAlignment(Qt::AlignCenter);
    place_twips(rotated_angle, 1320, 6360, 855, 285);

    zoom_all_command = new QPushButton(QString::fromUtf8("Zoom All / Reset View"), this);
    zoom_all_command->setObjectName("zoom_all_command");
    place_twips(zoom_all_command, 2400, 6360, 2175, 285);
    connect(zoom_all_command, &QPushButton::clicked, this, &view_window::zoom_all);

    rotate_label = new QLabel(QString::fromUtf8("Rotate Gerotors"), this);
    rotate_label->setObjectName("rotate_label");
    QFont bold = rotate_label->font();
    bold.setBold(true);
    rotate_label->setFont(bold);
    place_twips(rotate_label, 120, 6120, 1815, 255);

    Timer_rotate_cw = new QTimer(this);
    Timer_rotate_cw->setObjectName("Timer_rotate_cw");
    Timer_rotate_ccw = new QTimer(this);
    Timer_rotate_ccw->setObjectName("Timer_rotate_ccw");

    resize(twips_to_px(6270), twips_to_px(6720));
    watch_keys(this);
}

void view_window::watch_keys(QWidget* w)
{
    w->installEventFilter(this);
    for (QWidget* c : w->findChildren<QWidget*>())
        c->installEventFilter(this);
}

void view_window::on_load()
{
    frame_.ctx().view_state.inner_angle = 0;
    rotated_angle->setText("0");
    rotate_rotors_cw->setEnabled(false);
    rotate_rotors_ccw->setEnabled(false);
    Timer_rotate_cw->setInterval(10);
    Timer_rotate_cw->stop();
    Timer_rotate_ccw->setInterval(10);
    Timer_rotate_ccw->stop();

    if (QMdiSubWindow* sub = frame_.viewwinfrm.frame()) {
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        sub->installEventFilter(this);
        sub->move(twips_to_px(6060), twips_to_px(240));
        sub->resize(twips_to_px(6270), twips_to_px(6720));
        apply_resize_rule();
    }
}

void view_window::empty_line_array(line_array& lines)
{
    if (lines.count() > 1)
        lines.unload_all_but_first();
    lines[0].visible = false;
}

void view_window::apply_resize_rule()
{
    QMdiSubWindow* sub = frame_.viewwinfrm.frame();
    if (!sub || resizing_)
        return;
    resizing_ = true;
    view_state_record& v = frame_.ctx().view_state;
    // The side is a 16-bit count of twips: a taller window is capped.
    long side = std::lround(sub->height() * 15.0) - 1185;
    if (side > 32767) {
        side = 32767 - (32767 + 1185) % 15;
    }
    v.view_size = static_cast<std::int16_t>(side);
    if (side >= 0) {
        Picture1->set_size_twips(side, side);
        sub->resize(twips_to_px(side + 390), twips_to_px(side + 1185));
        int h = static_cast<int>(side) + 1185;
        rotate_rotors_cw->move(twips_to_px(120), twips_to_px(h - 900));
        rotate_rotors_ccw->move(twips_to_px(720), twips_to_px(h - 900));
        rotate_label->move(twips_to_px(120), twips_to_px(h - 1100));
        rotated_angle->move(twips_to_px(1320), twips_to_px(h - 900));
        zoom_all_command->move(twips_to_px(2400), twips_to_px(h - 900));
    }
    resizing_ = false;
}

void view_window::zoom_all()
{
    frame_.ctx().view_state.view_reset = -1;
    frame_.Form1().Calc_Click();
}

bool view_window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == frame_.viewwinfrm.frame()) {
        apply_resize_rule();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F1) {
            frame_.open_help_file();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pellucor
