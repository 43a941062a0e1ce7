/*
 * Keeps a picture_box's drawing in a backing image that each draw call paints into at once. Line
 * arrays and circle shapes are held as items and painted over that image at each repaint. Every
 * change, whether a draw call or an edit to an array element, goes through request_repaint, which
 * asks Qt for one update until paintEvent runs. composed gives the same picture as an image.
 */
#include "platform/qt_picture_box.h"

#include "core/checked.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

namespace pellucor {

namespace {
constexpr double kTwips = picture_box::twips_per_pixel;
// For example (150, 300) twips becomes pixel (10, 20).
QPointF px(double x, double y) { return QPointF(x / kTwips, y / kTwips); }
} // namespace

line_array::line_array(picture_box* owner, const line_item& element0)
    : owner_(owner), items_{element0}, loaded_{1}
{
}

void line_array::changed() { owner_->request_repaint(); }

void line_array::load(int index)
{
    // Element 0 is loaded from construction, so index 0 always throws here, as does any negative
    // index.
    if (index < 0 || exists(index))
        throw calc_error(calc_fault::out_of_range, "Object already loaded");
    const std::size_t i = static_cast<std::size_t>(index);
    // Loading just past the end appends a copy of element 0. Loading further out fills the gap
    // with default, unloaded items: with 3 items, load(5) makes 6, leaves 3 and 4 unloaded and
    // copies element 0 into 5.
    if (i == items_.size()) {
        const line_item element0 = items_[0];
        items_.push_back(element0);
        loaded_.push_back(1);
    } else {
        if (i > items_.size()) {
            items_.resize(i + 1);
            loaded_.resize(i + 1, 0);
        }
        items_[i] = items_[0];
        loaded_[i] = 1;
    }
    ++count_;
    changed();
}

void line_array::unload(int index)
{
    // Element 0 can never be unloaded, which also stops the trimming loop below, since loaded_[0]
    // stays set.
    if (index == 0 || !exists(index))
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    loaded_[static_cast<std::size_t>(index)] = 0;
    --count_;
    // The highest loaded index stays the last element.
    while (!loaded_.back()) {
        items_.pop_back();
        loaded_.pop_back();
    }
    changed();
}

bool line_array::exists(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < items_.size() && loaded_[static_cast<std::size_t>(index)];
}

line_item& line_array::operator[](int index)
{
    if (!exists(index))
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    // Every non-const access counts as a change, because the caller may edit the element through
    // the returned reference.
    changed();
    return items_[static_cast<std::size_t>(index)];
}

const line_item& line_array::at(int index) const
{
    if (!exists(index))
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    return items_[static_cast<std::size_t>(index)];
}

void line_array::unload_all_but_first()
{
    items_.resize(1);
    loaded_.resize(1);
    count_ = 1;
    changed();
}

void line_array::empty()
{
    if (count_ > 1)
        unload_all_but_first();
    // Element 0 stays loaded as the template but is hidden, so the emptied array draws nothing.
    items_[0].visible = false;
    changed();
}

void line_array::reserve_loaded(std::size_t n)
{
    items_.reserve(n);
    loaded_.reserve(n);
}

void line_array::set_loaded(int k, float x1, float y1, float x2, float y2)
{
    // Index 0 is written in place. assign's first segment lands there, so element 0 is shown again
    // and later loads copy its look before getting their own coordinates.
    if (k > 0 && !exists(k))
        load(k);
    line_item& l = items_[static_cast<std::size_t>(k)];
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.visible = true;
}

picture_box::picture_box(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensure_image();
}

void picture_box::ensure_image()
{
    // The image is at least 1×1, because a QImage with zero width or height is null. Growing keeps
    // the old drawing at the top left on a background-filled margin; shrinking crops it.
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

void picture_box::request_repaint()
{
    // repaint_pending_ stays set until paintEvent clears it, so thousands of element changes ask
    // for one update.
    if (repaint_pending_)
        return;
    repaint_pending_ = true;
    update();
}

void picture_box::cls()
{
    ensure_image();
    image_.fill(back_);
    drawn_ = 0;
    request_repaint();
}

void picture_box::set_back_color(const QColor& c)
{
    back_ = c;
    // A new background takes effect by clearing everything drawn so far.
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
    request_repaint();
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
    request_repaint();
}

void picture_box::begin_drawing(QPainter& p)
{
    ensure_image();
    p.begin(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
}

void picture_box::stroke_arc(QPainter& p, double cx, double cy, double radius, float start, float end)
{
    // The sweep is made non-negative so the arc always runs counter-clockwise from start to end.
    // Start 4.712 and end 1.571 give -3.141, raised by 2π to 3.141: half a turn through the right
    // side.
    double sweep = static_cast<double>(end) - static_cast<double>(start);
    while (sweep < 0)
        sweep += 2 * 3.14159265358979;
    const double deg = 180.0 / 3.14159265358979;
    double r = radius / kTwips;
    QRectF rect(cx / kTwips - r, cy / kTwips - r, 2 * r, 2 * r);
    QPainterPath path;
    // Qt's angles run counter-clockwise on the screen, as the arcs do.
    path.arcMoveTo(rect, start * deg);
    // Without the arcMoveTo, arcTo would first draw a line from the path's current point at the
    // origin to the arc's start.
    path.arcTo(rect, start * deg, sweep * deg);
    p.drawPath(path);
    ++drawn_;
    request_repaint();
}

void picture_box::draw_arc(double cx, double cy, double radius, float start, float end)
{
    QPainter p;
    // The painter stays open on image_ until p is destroyed at the end of this call.
    begin_drawing(p);
    stroke_arc(p, cx, cy, radius, start, end);
}

void picture_box::draw_point(double x, double y)
{
    ensure_image();
    QPainter p(&image_);
    p.setPen(pen());
    p.drawPoint(px(x, y));
    ++drawn_;
    request_repaint();
}

void picture_box::draw_text(double x, double y, const QString& text)
{
    ensure_image();
    QPainter p(&image_);
    p.setPen(fore_);
    QFontMetrics fm(font());
    p.setFont(font());
    // y is the top of the text, so the ascent moves it down to the baseline that drawText expects.
    p.drawText(px(x, y) + QPointF(0, fm.ascent()), text);
    ++drawn_;
    request_repaint();
}

void picture_box::set_size_twips(double width, double height)
{
    // Rounded to whole pixels, at least one: 1000 twips gives 66.67, so 67 pixels.
    resize(std::max(1, static_cast<int>(std::lround(width / kTwips))),
           std::max(1, static_cast<int>(std::lround(height / kTwips))));
}

line_array& picture_box::add_line_array(const line_item& element0)
{
    // Each array is held by unique_ptr, so the returned reference stays valid as arrays_ grows.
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
    // Shapes are painted before lines, so lines lie over circles.
    for (const auto& s : shapes_) {
        if (!s->visible)
            continue;
        QPen pen(s->color);
        pen.setWidth(s->border_width);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A circle fits the smaller side, centred in its box.
        double d = std::min(s->width, s->height);
        // For example, width 300 and height 150 twips give a 150-twip diameter, a radius of 5
        // pixels, centred in the box.
        double cx = s->left + s->width / 2.0, cy = s->top + s->height / 2.0;
        p.drawEllipse(px(cx, cy), d / 2.0 / kTwips, d / 2.0 / kTwips);
    }
    // One pen per run of items that look alike (an array's elements copy
    // element 0); the solid lines of a run go to the painter together, which
    // still strokes and blends each line on its own, in order.
    std::vector<QLineF> run;
    run.reserve(256);
    const line_item* look = nullptr;
    auto flush = [&] {
        if (!run.empty())
            p.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (const auto& a : arrays_) {
        a->for_each([&](int, const line_item& l) {
            if (!l.visible)
                return;
            // look points at the first element of the current run; a change of colour, width or
            // style ends the run and sets a new pen.
            if (!look || l.color != look->color || l.width != look->width || l.style != look->style) {
                flush();
                QPen pen(l.color);
                pen.setWidth(l.width);
                pen.setStyle(l.style);
                p.setPen(pen);
                look = &l;
            }
            // A dash pattern may run on from one line of a batch to the next.
            if (l.style != Qt::SolidLine)
                p.drawLine(px(l.x1, l.y1), px(l.x2, l.y2));
            else
                run.emplace_back(px(l.x1, l.y1), px(l.x2, l.y2));
        });
    }
    flush();
}

QImage picture_box::composed() const
{
    // A copy, so the items painted here never reach the backing image.
    QImage out = image_.copy();
    QPainter p(&out);
    paint_items(p);
    return out;
}

void picture_box::paintEvent(QPaintEvent*)
{
    // Cleared before painting, so a change made after this point asks for another paint.
    repaint_pending_ = false;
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
