#pragma once
// A drawing area that keeps what is drawn on it (a backing image) until it
// is cleared, with line and shape items drawn over it. All positions are in
// twips, 15 to the pixel, y growing downwards.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace pellucor {

class picture_box;

struct line_item {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
    bool visible = false;
    QColor color = Qt::black;
    int width = 1; // pixels
    Qt::PenStyle style = Qt::SolidLine;
};

// An indexed set of line items; element 0 exists from the start and is the
// template that a loaded element copies. Held as one vector: a redraw loads
// thousands of elements, and a change asks the picture for one repaint.
class line_array {
public:
    line_array(picture_box* owner, const line_item& element0);

    // Copies element 0; loading an element that exists raises calc_error.
    void load(int index);
    void unload(int index);
    bool exists(int index) const;
    // Number of loaded elements.
    int count() const { return count_; }
    // Highest loaded index.
    int ubound() const { return static_cast<int>(items_.size()) - 1; }
    // Raises calc_error for an element that is not loaded.
    line_item& operator[](int index);
    const line_item& at(int index) const;
    // Removes every element but 0.
    void unload_all_but_first();
    // Emptying: every element but 0 removed and element 0 hidden.
    void empty();
    // Empties the array, then one visible element per segment (x1, y1, x2,
    // y2 in twips), element k from segment k, each a copy of element 0.
    template <typename Segments>
    void assign(const Segments& segments)
    {
        empty();
        reserve_loaded(segments.size());
        int k = 0;
        for (const auto& s : segments)
            set_loaded(k++, s.x1, s.y1, s.x2, s.y2);
    }

    template <typename F>
    void for_each(F f) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (loaded_[i])
                f(static_cast<int>(i), items_[i]);
    }

private:
    void changed();
    void reserve_loaded(std::size_t n);
    // Element k (loaded from element 0 when k > 0 and new) set and shown.
    void set_loaded(int k, float x1, float y1, float x2, float y2);

    picture_box* owner_;
    std::vector<line_item> items_;
    std::vector<char> loaded_; // items_[i] is loaded
    int count_ = 1;
};

// A circle outline placed by Left, Top, Width, Height (twips).
struct shape_item {
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    QColor color = Qt::black;
    int border_width = 1;
};

class picture_box : public QWidget {
    Q_OBJECT
public:
    explicit picture_box(QWidget* parent = nullptr);

    static constexpr double twips_per_pixel = 15.0;

    // Persistent drawing.
    void cls();
    void set_draw_width(int pixels) { draw_width_ = pixels; }
    int draw_width() const { return draw_width_; }
    void set_fore_color(const QColor& c) { fore_ = c; }
    QColor fore_color() const { return fore_; }
    void set_back_color(const QColor& c);
    void draw_line(double x1, double y1, double x2, double y2);
    void draw_circle(double cx, double cy, double radius);
    // Counter-clockwise on the screen from start to end (radians from the
    // rightward direction).
    void draw_arc(double cx, double cy, double radius, float start, float end);
    // Arcs (cx, cy, radius, start, end as draw_arc takes them) drawn in
    // order with one painter.
    template <typename Arcs>
    void draw_arcs(const Arcs& arcs)
    {
        QPainter p;
        begin_drawing(p);
        for (const auto& a : arcs)
            stroke_arc(p, a.cx, a.cy, a.radius, a.start, a.end);
    }
    void draw_point(double x, double y);
    void draw_text(double x, double y, const QString& text);

    // Size in twips.
    void set_size_twips(double width, double height);
    double width_twips() const { return width() * twips_per_pixel; }
    double height_twips() const { return height() * twips_per_pixel; }

    line_array& add_line_array(const line_item& element0);
    shape_item& add_shape(const shape_item& shape);

    // The backing image with the line and shape items over it.
    QImage composed() const;
    const QImage& backing() const { return image_; }
    // Number of drawing calls since the last clear.
    int drawn_count() const { return drawn_; }

    // Asks for one repaint however many items change before it happens.
    void request_repaint();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void begin_drawing(QPainter& p);
    void stroke_arc(QPainter& p, double cx, double cy, double radius, float start, float end);
    void paint_items(QPainter& p) const;
    QPen pen() const;
    void ensure_image();

    QImage image_;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    int draw_width_ = 1;
    int drawn_ = 0;
    bool repaint_pending_ = false;
    std::vector<std::unique_ptr<line_array>> arrays_;
    std::vector<std::unique_ptr<shape_item>> shapes_;
};

} // namespace pellucor
