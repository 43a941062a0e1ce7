#include "platform/qt_picture_box.h"

#include "core/checked.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

namespace pellucor {

namespace {
constexpr double kTwips = picture_box::twips_per_pixel;
QPointF px(double x, double y) { return QPointF(x / kTwips, y / kTwips); }
} // namespace

line_array::line_array(picture_box* owner, const line_item& element0) : owner_(owner)
{
    items_[0] = element0;
}

void line_array::load(int index)
{
    if (index < 0 || items_.count(index))
        throw calc_error(calc_fault::out_of_range, "Object already loaded");
    items_[index] = items_.at(0);
    owner_->update();
}

void line_array::unload(int index)
{
    if (index == 0 || !items_.count(index))
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    items_.erase(index);
    owner_->update();
}

bool line_array::exists(int index) const { return items_.count(index) != 0; }

int line_array::ubound() const { return items_.rbegin()->first; }

line_item& line_array::operator[](int index)
{
    auto it = items_.find(index);
    if (it == items_.end())
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    owner_->update();
    return it->second;
}

const line_item& line_array::at(int index) const
{
    auto it = items_.find(index);
    if (it == items_.end())
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    return it->second;
}

void line_array::unload_all_but_first()
{
    for (auto it = items_.begin(); it != items_.end();)
        it = it->first == 0 ? std::next(it) : items_.erase(it);
    owner_->update();
}

picture_box::picture_box(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensure_image();
}

void picture_box::ensure_image()
{
    QSize s = size().expandedTo(QSize(1, 1));
    if (image_.size() == s)
        return;
    QImage next(s, QImage::Format_ARGB32_Premultiplied);
    next.fill(back_);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void picture_box::cls()
{
    ensure_image();
    image_.fill(back_);
    drawn_ = 0;
    update();
}

void picture_box::set_back_color(const QColor& c)
{
    back_ = c;
    cls();
}

QPen picture_box::pen() const
{
    QPen p(fore_);
    p.setWidth(draw_width_);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void picture_box::draw_line(double x1, double y1, double x2, double y2)
{
    ensure_image();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen());
    p.drawLine(px(x1, y1), px(x2, y2));
    ++drawn_;
    update();
}

void picture_box::draw_circle(double cx, double cy, double radius)
{
    ensure_image();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(px(cx, cy), radius / kTwips, radius / kTwips);
    ++drawn_;
    update();
}

void picture_box::draw_arc(double cx, double cy, double radius, float start, float end)
{
    ensure_image();
    double sweep = static_cast<double>(end) - static_cast<double>(start);
    while (sweep < 0)
        sweep += 2 * 3.14159265358979;
    const double deg = 180.0 / 3.14159265358979;
    double r = radius / kTwips;
    QRectF rect(cx / kTwips - r, cy / kTwips - r, 2 * r, 2 * r);
    QPainterPath path;
    // Qt's angles run counter-clockwise on the screen, as the arcs do.
    path.arcMoveTo(rect, start * deg);
    path.arcTo(rect, start * deg, sweep * deg);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    ++drawn_;
    update();
}

void picture_box::draw_point(double x, double y)
{
    ensure_image();
    QPainter p(&image_);
    p.setPen(pen());
    p.drawPoint(px(x, y));
    ++drawn_;
    update();
}

void picture_box::draw_text(double x, double y, const QString& text)
{
    ensure_image();
    QPainter p(&image_);
    p.setPen(fore_);
    QFontMetrics fm(font());
    p.setFont(font());
    p.drawText(px(x, y) + QPointF(0, fm.ascent()), text);
    ++drawn_;
    update();
}

void picture_box::set_size_twips(double width, double height)
{
    resize(std::max(1, static_cast<int>(std::lround(width / kTwips))),
           std::max(1, static_cast<int>(std::lround(height / kTwips))));
}

line_array& picture_box::add_line_array(const line_item& element0)
{
    arrays_.push_back(std::make_unique<line_array>(this, element0));
    return *arrays_.back();
}

shape_item& picture_box::add_shape(const shape_item& shape)
{
    shapes_.push_back(std::make_unique<shape_item>(shape));
    return *shapes_.back();
}

void picture_box::paint_items(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& s : shapes_) {
        if (!s->visible)
            continue;
        QPen pen(s->color);
        pen.setWidth(s->border_width);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A circle fits the smaller side, centred in its box.
        double d = std::min(s->width, s->height);
        double cx = s->left + s->width / 2.0, cy = s->top + s->height / 2.0;
        p.drawEllipse(px(cx, cy), d / 2.0 / kTwips, d / 2.0 / kTwips);
    }
    for (const auto& a : arrays_) {
        a->for_each([&](int, const line_item& l) {
            if (!l.visible)
                return;
            QPen pen(l.color);
            pen.setWidth(l.width);
            pen.setStyle(l.style);
            p.setPen(pen);
            p.drawLine(px(l.x1, l.y1), px(l.x2, l.y2));
        });
    }
}

QImage picture_box::composed() const
{
    QImage out = image_.copy();
    QPainter p(&out);
    paint_items(p);
    return out;
}

void picture_box::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
    paint_items(p);
}

void picture_box::resizeEvent(QResizeEvent* e)
{
    ensure_image();
    QWidget::resizeEvent(e);
}

} // namespace pellucor
