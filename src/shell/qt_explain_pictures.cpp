/*
 * Draws the program's explanation pictures with QPainter onto white RGB32 images: a fixed
 * seven-lobe rotor set, a version with its design parameters dimensioned and labelled, and a port
 * plate with inlet, outlet and metering groove. Geometry is computed in model millimetres with y
 * upwards, and a mapping turns it into pixels for one picture centre and scale. The rotor outlines
 * come from inner_profile and outer_contour, filled by draw_rotors. Labels go through leader,
 * which shrinks long texts to a margin width. Texts are picked per language through tr.
 */
#include "shell/qt_explain_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/small_window_texts.h"

namespace pellucor {

namespace {

constexpr double pi = 3.14159265358979;
// Degrees to radians, for angles written in degrees such as the shaft line at 135 and the port
// angles.
double rad(double deg) { return deg * pi / 180.0; }

// A small rotor set: 7 outer lobes, sizes in millimetres.
struct rotor_set {
    // Fixed example dimensions; only the pictures use them, not the user's design.
    int lobes = 7;
    double pitch = 20.0;      // radius of the outer lobe centres
    double ecc = 2.4;
    double lobe_radius = 5.5;
    double root_radius = 19.7; // outer rotor root circle
    double outer_radius = 28.0;
    double shaft_radius = 6.0;
};

// Model millimetres to picture pixels, y upwards.
struct mapping {
    QPointF centre;
    double scale;
    // Scales x and y by the same factor and flips y, so model angles keep their counter-clockwise
    // sense on screen.
    QPointF operator()(double x, double y) const
    {
        return {centre.x() + scale * x, centre.y() - scale * y};
    }
    QPointF operator()(QPointF p) const { return (*this)(p.x(), p.y()); }
    // Bounding rectangle of a model circle centred at (x, y) with radius r, in pixels, for
    // addEllipse, drawEllipse and arcTo.
    QRectF circle(double x, double y, double r) const
    {
        QPointF c = (*this)(x, y);
        return {c.x() - r * scale, c.y() - r * scale, 2 * r * scale, 2 * r * scale};
    }
};

// Inner rotor outline about its own centre: the lobe-centre path offset
// inwards by the lobe radius.
QPolygonF inner_profile(const rotor_set& r, double cx)
{
    // Offsets the lobe-centre path x = p cos t - e cos nt, y = p sin t - e sin nt by the lobe
    // radius along its left normal (-dy, dx)/len, sampled 1440 times (0.25 degree steps). At t = 0
    // with the defaults, the path point is (20 - 2.4, 0) = (17.6, 0) and the derivative is (0, 20
    // - 16.8) = (0, 3.2), so the outline point is (17.6 - 5.5, 0) = (12.1, 0). cx shifts the
    // result along x only, to place the rotor at its eccentric centre.
    QPolygonF poly;
    const int steps = 1440;
    for (int k = 0; k < steps; ++k) {
        double t = 2 * pi * k / steps;
        double n = r.lobes;
        double x = r.pitch * std::cos(t) - r.ecc * std::cos(n * t);
        double y = r.pitch * std::sin(t) - r.ecc * std::sin(n * t);
        double dx = -r.pitch * std::sin(t) + r.ecc * n * std::sin(n * t);
        double dy = r.pitch * std::cos(t) - r.ecc * n * std::cos(n * t);
        double len = std::hypot(dx, dy);
        poly << QPointF(cx + x - r.lobe_radius * dy / len, y + r.lobe_radius * dx / len);
    }
    return poly;
}

// Outer rotor inside contour: the root circle cut by the lobe circles.
QPolygonF outer_contour(const rotor_set& r)
{
    // For each of 1440 ray angles the radius starts at the root circle and is cut back to the
    // nearest hit on any lobe circle. s is the lobe centre's distance from the ray; when it is
    // within the lobe radius, the near intersection lies at pitch cos d - sqrt(R^2 - s^2). On a
    // lobe's own angle, d = 0 gives 20 - 5.5 = 14.5, below the root radius 19.7. d is not wrapped
    // into a range, as sin and cos take any angle.
    QPolygonF poly;
    const int steps = 1440;
    for (int k = 0; k < steps; ++k) {
        double a = 2 * pi * k / steps;
        double radius = r.root_radius;
        for (int j = 0; j < r.lobes; ++j) {
            double d = a - 2 * pi * j / r.lobes;
            double s = r.pitch * std::sin(d);
            if (std::abs(s) <= r.lobe_radius) {
                double hit = r.pitch * std::cos(d) -
                             std::sqrt(r.lobe_radius * r.lobe_radius - s * s);
                // A lobe on the far side of the origin gives a negative hit from the negative
                // cosine; it is skipped so it cannot shrink the radius.
                if (hit > 0)
                    radius = std::min(radius, hit);
            }
        }
        poly << QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return poly;
}

// Maps every point of a model-space polygon into pixels, keeping the order.
QPolygonF mapped(const mapping& m, const QPolygonF& poly)
{
    QPolygonF out;
    out.reserve(poly.size());
    for (const QPointF& p : poly)
        out << m(p);
    return out;
}

void draw_rotors(QPainter& p, const mapping& m, const rotor_set& r)
{
    // The outer ellipse and the contour polygon in one path with odd-even filling leave the
    // contour's inside unfilled, so only the ring is painted and the inner rotor shows through.
    QPainterPath outer;
    outer.addEllipse(m.circle(0, 0, r.outer_radius));
    outer.addPolygon(mapped(m, outer_contour(r)));
    outer.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(30, 50, 90), 1.5));
    p.setBrush(QColor(176, 196, 222));
    p.drawPath(outer);

    // The same odd-even rule leaves the shaft circle as a hole in the inner rotor, which is drawn
    // about (ecc, 0).
    QPainterPath inner;
    inner.addPolygon(mapped(m, inner_profile(r, r.ecc)));
    inner.closeSubpath();
    inner.addEllipse(m.circle(r.ecc, 0, r.shaft_radius));
    inner.setFillRule(Qt::OddEvenFill);
    p.setBrush(QColor(244, 196, 140));
    p.setPen(QPen(QColor(110, 60, 20), 1.5));
    p.drawPath(inner);
    // Later strokes by the callers are drawn unfilled.
    p.setBrush(Qt::NoBrush);
}

// Filled triangle 9 px long and 7 px wide at tip, pointing away from `from`, in pixels whatever
// the picture scale. Coincident points give no direction and draw nothing, which avoids dividing
// by zero.
void arrow_head(QPainter& p, QPointF tip, QPointF from)
{
    QPointF d = tip - from;
    double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    QPointF u = d / len;
    QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - 9 * u + 3.5 * n << tip - 9 * u - 3.5 * n;
    // save and restore keep the caller's brush after filling with the pen colour.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// A dimension line with arrows at both ends (or one).
void dimension(QPainter& p, QPointF a, QPointF b, bool both = true)
{
    // The arrow at b is always drawn; the one at a only when both is set.
    p.drawLine(a, b);
    arrow_head(p, b, a);
    if (both)
        arrow_head(p, a, b);
}

// A label with a thin leader line to the point it names.
void leader(QPainter& p, QPointF target, QPointF text_pos, const std::string& text,
            Qt::Alignment align = Qt::AlignLeft, double max_width = 136)
{
    // text_pos is the label's left middle by default, its right middle with AlignRight and its
    // centre with AlignHCenter. The font shrinks one pixel at a time down to 8 px while the text
    // is wider than max_width. The default width 136 fits both margins of the rotor picture: left
    // labels at x 8 end by 144, right ones at 478 by 614, within 620.
    QString t = QString::fromStdString(text);
    p.save();
    // Long labels (German ones mostly) shrink to fit their margin.
    QFont f = p.font();
    while (QFontMetricsF(f).horizontalAdvance(t) > max_width && f.pixelSize() > 8)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    QFontMetricsF fm(f);
    double w = fm.horizontalAdvance(t);
    double h = fm.height();
    QRectF box(text_pos.x(), text_pos.y() - h / 2, w, h);
    if (align & Qt::AlignRight)
        box.moveRight(text_pos.x());
    else if (align & Qt::AlignHCenter)
        box.moveLeft(text_pos.x() - w / 2);
    // The leader leaves the label on the side of its target.
    QPointF anchor(target.x() > box.right() ? box.right() + 2 : box.left() - 2, box.center().y());
    if (align & Qt::AlignHCenter)
        anchor = QPointF(box.center().x(), target.y() < box.top() ? box.top() : box.bottom());
    // The inner save keeps the grey pen and brush off the text, which is drawn with the caller's
    // pen; the outer restore puts back the caller's font.
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(anchor, target);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(target, 2, 2);
    p.restore();
    p.drawText(box, Qt::AlignCenter, t);
    p.restore();
}

QFont label_font(int pixel_size, bool bold = false)
{
    // Pixel sizes keep labels the same size in pixels whatever the screen resolution, which the
    // pixel layouts in this file rely on.
    QFont f("DejaVu Sans");
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    return f;
}

QImage blank(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

std::string tr(const text_pair& t, int lang) { return pick(t, lang); }

} // namespace

// scale = 0.46 × smaller side / 28 mm makes the outer diameter 0.92 of the smaller side: for 400 ×
// 300, scale is about 4.93 and 56 mm become 276 px.
QImage product_picture(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    rotor_set r;
    double scale = 0.46 * std::min(size.width(), size.height()) / r.outer_radius;
    mapping m{QPointF(size.width() / 2.0, size.height() / 2.0), scale};
    draw_rotors(p, m, r);
    return img;
}

QImage rotor_explanation_picture(int lang)
{
    QImage img = blank(rotor_picture_size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    rotor_set r;
    // At 5.7 px per mm the 28 mm outer radius is about 160 px, so the rotors span x 152 to 472 and
    // y 76 to 396. That leaves the margins at x 8 and x 478 free for labels.
    mapping m{QPointF(312, 236), 5.7};
    draw_rotors(p, m, r);

    const QColor dim(170, 20, 20);
    p.setFont(label_font(13));

    // Centres and eccentricity.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(m(-r.outer_radius - 2, 0), m(r.outer_radius + 2, 0));
    p.drawLine(m(0, -r.outer_radius - 2), m(0, r.outer_radius + 2));
    p.setPen(QPen(dim, 1.5));
    p.setBrush(dim);
    p.drawEllipse(m(0, 0), 2.5, 2.5);
    p.drawEllipse(m(r.ecc, 0), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    // The leader points at the midpoint between the two centres, which lie ecc apart on the x
    // axis.
    leader(p, m(r.ecc / 2, 0), QPointF(478, 40), tr(texts::pic_ecc, lang));

    // One outer lobe: its circle and radius.
    double lobe_a = 2 * pi * 2 / r.lobes;
    // Lobe j sits at angle 2πj/7 on the pitch circle; j = 2 is the lobe numbered 3 below.
    double lx = r.pitch * std::cos(lobe_a), ly = r.pitch * std::sin(lobe_a);
    p.setPen(QPen(dim, 1, Qt::DotLine));
    p.drawEllipse(m.circle(lx, ly, r.lobe_radius));
    p.setPen(QPen(dim, 1.5));
    // The radius runs from the lobe centre to its circle at 2.2 rad past the lobe's angle, with
    // one arrow on the circle.
    QPointF lobe_edge(lx + r.lobe_radius * std::cos(lobe_a + 2.2),
                      ly + r.lobe_radius * std::sin(lobe_a + 2.2));
    dimension(p, m(lx, ly), m(lobe_edge), false);
    p.setPen(Qt::black);
    leader(p, m((lx + lobe_edge.x()) / 2, (ly + lobe_edge.y()) / 2), QPointF(8, 40),
           tr(texts::pic_lobe_radius, lang));

    // Numbered lobes.
    p.setFont(label_font(12, true));
    p.setPen(QColor(30, 50, 90));
    // Each number is drawn at 23.6 mm on its lobe's angle, on the outer rotor ring, starting with
    // 1 at 0 degrees.
    for (int j = 0; j < r.lobes; ++j) {
        double a = 2 * pi * j / r.lobes;
        QPointF c = m(23.6 * std::cos(a), 23.6 * std::sin(a));
        p.drawText(QRectF(c.x() - 10, c.y() - 8, 20, 16), Qt::AlignCenter,
                   QString::number(j + 1));
    }
    p.setFont(label_font(13));
    p.setPen(Qt::black);
    leader(p, m(23.3 * std::cos(2 * pi * 3 / r.lobes), 23.3 * std::sin(2 * pi * 3 / r.lobes) + 1.2),
           QPointF(8, 90), tr(texts::pic_lobes, lang) + " = 7");

    // Outer rotor root radius, between two lobes.
    double root_a = 2 * pi * 0.5 / r.lobes;
    p.setPen(QPen(dim, 1.5));
    QPointF root_pt(r.root_radius * std::cos(root_a), r.root_radius * std::sin(root_a));
    dimension(p, m(0, 0), m(root_pt), false);
    p.setPen(Qt::black);
    leader(p, m(root_pt * 0.75), QPointF(478, 90), tr(texts::pic_outer_root, lang));

    // A fillet where a lobe meets the root circle.
    {
        double a = 2 * pi * 1 / r.lobes;
        // With the defaults asin(5.5 / 20) is about 0.279 rad, so d is about 0.146 rad and the
        // marker sits on the root circle about 8.4 degrees before lobe 2.
        double d = 0.5 * std::asin(r.lobe_radius / r.pitch) * 1.05;
        QPointF f(r.root_radius * std::cos(a - d), r.root_radius * std::sin(a - d));
        p.setPen(QPen(dim, 1.2));
        p.drawEllipse(m(f), 5, 5);
        p.setPen(Qt::black);
        leader(p, m(f) + QPointF(4, -4), QPointF(478, 140), tr(texts::pic_fillet, lang));
    }

    // Inner rotor root radius: nearest point of the inner profile.
    {
        // Searches the profile about its own centre for the smallest radius among points between
        // -2.2 and -1.0 rad, the lower part of the picture. The dimension is then shifted by ecc
        // to the drawn inner rotor. best starts at the first point and stays there if no point
        // falls in that range.
        QPolygonF inner = inner_profile(r, 0);
        QPointF best = inner.front();
        double best_r = 1e9;
        for (const QPointF& q : inner) {
            double rr = std::hypot(q.x(), q.y());
            double a = std::atan2(q.y(), q.x());
            if (rr < best_r && a < -1.0 && a > -2.2) {
                best_r = rr;
                best = q;
            }
        }
        p.setPen(QPen(dim, 1.5));
        dimension(p, m(r.ecc, 0), m(best.x() + r.ecc, best.y()), false);
        p.setPen(Qt::black);
        leader(p, m(r.ecc + best.x() * 0.7, best.y() * 0.7), QPointF(8, 320),
               tr(texts::pic_inner_root, lang));
    }

    // Shaft diameter.
    p.setPen(QPen(dim, 1.5));
    double sa = rad(135);
    // s1 and s2 are opposite ends of a shaft diameter through the inner rotor's centre, at 135
    // degrees and at 315 degrees.
    QPointF s1(r.ecc + r.shaft_radius * std::cos(sa), r.shaft_radius * std::sin(sa));
    QPointF s2(r.ecc - r.shaft_radius * std::cos(sa), -r.shaft_radius * std::sin(sa));
    dimension(p, m(s1), m(s2));
    p.setPen(Qt::black);
    leader(p, m((s1.x() + r.ecc) / 2, s1.y() / 2), QPointF(8, 260), tr(texts::pic_shaft, lang));

    // Tip clearance on the side away from the mesh.
    leader(p, m(-r.root_radius + 1.0, 0.4), QPointF(8, 200), tr(texts::pic_tip_clearance, lang));

    // Maximum outer diameter, below the rotors.
    {
        double y = -r.outer_radius - 3;
        p.setPen(QPen(dim, 1));
        // Extension lines run down from the rotor's extreme x to 1 mm past the dimension line at
        // 31 mm below the centre.
        p.drawLine(m(-r.outer_radius, -1), m(-r.outer_radius, y - 1));
        p.drawLine(m(r.outer_radius, -1), m(r.outer_radius, y - 1));
        p.setPen(QPen(dim, 1.5));
        dimension(p, m(-r.outer_radius, y), m(r.outer_radius, y));
        p.setPen(Qt::black);
        QPointF c = m(0, y);
        QString t = QString::fromStdString(tr(texts::pic_max_diameter, lang));
        // A 400 px wide box centred under the dimension line centres the text without measuring
        // it.
        p.drawText(QRectF(c.x() - 200, c.y() + 4, 400, 18), Qt::AlignHCenter | Qt::AlignTop, t);
    }

    // Names of the two rotors.
    p.setFont(label_font(13, true));
    // The bold font makes the rotor names stand out from the parameter labels.
    leader(p, m(r.ecc + 9, -8), QPointF(478, 360), tr(texts::pic_inner_rotor, lang));
    leader(p, m(24 * std::cos(rad(-40)), 24 * std::sin(rad(-40))), QPointF(478, 410),
           tr(texts::pic_outer_rotor, lang));
    return img;
}

namespace {

struct port_shape {
    // Angles of the port's four corners in degrees: start and end on the inner and on the outer
    // arc.
    double start_inner, start_outer, end_inner, end_outer; // degrees
};

// Port outline between two arcs about the origin, corners rounded.
QPainterPath port_outline(const mapping& m, double ri, double ro, const port_shape& s,
                          double fillet)
{
    // pt gives a model point from radius and degrees.
    auto pt = [](double r, double deg) {
        return QPointF(r * std::cos(rad(deg)), r * std::sin(rad(deg)));
    };
    // di and dout convert the fillet length into degrees at each radius: 1.2 mm at 12.5 mm is
    // about 5.5 degrees, at 19 mm about 3.6 degrees.
    double di = fillet / ri * 180 / pi;
    double dout = fillet / ro * 180 / pi;
    QPointF a = pt(ri, s.start_inner), b = pt(ri, s.end_inner);
    QPointF c = pt(ro, s.end_outer), d = pt(ro, s.start_outer);
    // toward gives the point a fillet length (model mm) along the straight edge from `from`
    // towards `to`.
    auto toward = [fillet](QPointF from, QPointF to) {
        QPointF v = to - from;
        double len = std::hypot(v.x(), v.y());
        return from + v * (fillet / len);
    };
    // The path runs counter-clockwise along the inner arc, rounds the corner at b, follows the
    // edge to c, rounds it, then runs back clockwise along the outer arc with a negative sweep. It
    // rounds d and a in the same way. Each quadTo uses the corner as its control point. Model
    // degrees go straight to arcTo because the mapping flips y to match Qt's counter-clockwise arc
    // angles.
    QPainterPath path;
    path.moveTo(m(pt(ri, s.start_inner + di)));
    path.arcTo(m.circle(0, 0, ri), s.start_inner + di, (s.end_inner - di) - (s.start_inner + di));
    path.quadTo(m(b), m(toward(b, c)));
    path.lineTo(m(toward(c, b)));
    path.quadTo(m(c), m(pt(ro, s.end_outer - dout)));
    path.arcTo(m.circle(0, 0, ro), s.end_outer - dout, (s.start_outer + dout) - (s.end_outer - dout));
    path.quadTo(m(d), m(toward(d, a)));
    path.lineTo(m(toward(a, d)));
    path.quadTo(m(a), m(pt(ri, s.start_inner + di)));
    path.closeSubpath();
    return path;
}

} // namespace

QImage port_explanation_picture(int lang)
{
    QImage img = blank(port_picture_size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Port radii and fillet in model mm; at 7.6 px per mm about the point (397, 200), the ports
    // lie about 95 to 144 px from the centre.
    const double ri = 12.5, ro = 19.0, fillet = 1.2;
    mapping m{QPointF(397, 200), 7.6};
    const QColor dim(170, 20, 20);

    // The rotor set in faint lines behind the ports.
    {
        rotor_set r;
        p.setPen(QPen(QColor(190, 190, 190), 1));
        // The faint rotors are outlines only; the inner profile stays about the origin, not at its
        // eccentric centre.
        p.drawEllipse(m.circle(0, 0, r.outer_radius - 2));
        p.drawPolygon(mapped(m, outer_contour(r)));
        QPolygonF inner = inner_profile(r, 0);
        p.drawPolygon(mapped(m, inner));
    }

    // The outlet spans the upper half around 90 degrees and the inlet the lower half around 270
    // degrees.
    port_shape outlet{28, 36, 152, 144};
    port_shape inlet{208, 216, 332, 324};
    p.setPen(QPen(QColor(20, 60, 20), 1.5));
    p.setBrush(QColor(170, 215, 170));
    // The outline colour set here also outlines the groove drawn after the ports.
    p.drawPath(port_outline(m, ri, ro, inlet, fillet));
    p.setBrush(QColor(215, 170, 170));
    p.drawPath(port_outline(m, ri, ro, outlet, fillet));

    // Metering groove running back from the outlet's start edge.
    double groove_len = 16, gw = 1.4, gr = (ri + ro) / 2;
    double g_end = 32, g_start = g_end - groove_len;
    {
        QPainterPath g;
        // Inner edge from g_start forwards; arcTo then joins with a line to the outer edge at
        // g_end and sweeps back. closeSubpath draws the other radial end.
        g.arcMoveTo(m.circle(0, 0, gr - gw / 2), g_start);
        g.arcTo(m.circle(0, 0, gr - gw / 2), g_start, groove_len);
        g.arcTo(m.circle(0, 0, gr + gw / 2), g_end, -groove_len);
        g.closeSubpath();
        p.setBrush(QColor(215, 170, 170));
        p.drawPath(g);
    }
    p.setBrush(Qt::NoBrush);

    // Zero line and the outlet's four angle rays.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(m(0, 0), m(ro + 6, 0));
    p.setFont(label_font(12));
    p.drawText(m(ro + 6.3, 0) + QPointF(2, -3), QString::fromUtf8("0\xC2\xB0"));
    p.setPen(QPen(dim, 1, Qt::DashLine));
    // Rays end 3 mm beyond the outer port radius so the corner angles read clearly.
    for (double a : {outlet.start_inner, outlet.start_outer, outlet.end_inner, outlet.end_outer})
        p.drawLine(m(0, 0), m((ro + 3) * std::cos(rad(a)), (ro + 3) * std::sin(rad(a))));
    // on gives the pixel point at model radius r and angle a in degrees.
    auto on = [&](double r, double a) { return m(r * std::cos(rad(a)), r * std::sin(rad(a))); };

    p.setFont(label_font(13));
    p.setPen(Qt::black);
    // Start labels sit on the right at x 600, where the outlet's start corners are; end labels are
    // right-aligned to end at x 195, next to its end corners.
    leader(p, on(ri, outlet.start_inner), QPointF(600, 150), tr(texts::pic_start_inner, lang));
    leader(p, on(ro + 2, outlet.start_outer), QPointF(600, 95), tr(texts::pic_start_outer, lang));
    leader(p, on(ri, outlet.end_inner), QPointF(195, 150), tr(texts::pic_end_inner, lang),
           Qt::AlignRight);
    leader(p, on(ro + 2, outlet.end_outer), QPointF(195, 95), tr(texts::pic_end_outer, lang),
           Qt::AlignRight);

    // Radii, drawn in the inlet.
    p.setPen(QPen(dim, 1.5));
    // 250 and 290 degrees lie inside the inlet's 208 to 332 degrees, so the radii are drawn in the
    // inlet.
    dimension(p, m(0, 0), on(ri, 250), false);
    dimension(p, m(0, 0), on(ro, 290), false);
    p.setPen(Qt::black);
    leader(p, on(ri * 0.8, 250), QPointF(195, 300), tr(texts::pic_port_inner_radius, lang),
           Qt::AlignRight);
    leader(p, on(ro * 0.9, 290), QPointF(600, 300), tr(texts::pic_port_outer_radius, lang));

    // Corner fillet of the inlet.
    leader(p, on(ro - 0.5, inlet.end_outer - 1), QPointF(600, 345), tr(texts::pic_port_fillet, lang));

    // Groove and its length.
    leader(p, on(gr, g_start + 3), QPointF(600, 210), tr(texts::pic_groove, lang));
    p.setPen(QPen(dim, 1));
    QPainterPath len_arc;
    // The length arc runs 1.2 mm outside the outer port radius over the groove's angles.
    len_arc.arcMoveTo(m.circle(0, 0, ro + 1.2), g_start);
    len_arc.arcTo(m.circle(0, 0, ro + 1.2), g_start, groove_len);
    p.drawPath(len_arc);
    p.setPen(Qt::black);
    leader(p, on(ro + 1.2, g_start + groove_len / 2), QPointF(600, 240),
           tr(texts::pic_groove_length, lang));
    leader(p, on(gr + gw / 2, g_start + 1), QPointF(600, 268), tr(texts::pic_groove_width, lang));

    // Port names.
    p.setFont(label_font(14, true));
    p.setPen(QColor(110, 20, 20));
    // With y flipped, the higher model y gives the rectangle's top-left corner; both names are
    // centred at 15 mm on the ports' middle angles, 90 and 270 degrees.
    p.drawText(QRectF(m(-10, 17), m(10, 13)), Qt::AlignCenter,
               QString::fromStdString(tr(texts::pic_outlet, lang)));
    p.setPen(QColor(20, 80, 20));
    p.drawText(QRectF(m(-10, -13), m(10, -17)), Qt::AlignCenter,
               QString::fromStdString(tr(texts::pic_inlet, lang)));

    // Sense of rotation.
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    QPainterPath rot;
    // Arc of radius 6 mm from 55 to 125 degrees; the head at 125, aimed from 115, shows a
    // counter-clockwise turn.
    rot.arcMoveTo(m.circle(0, 0, 6), 55);
    rot.arcTo(m.circle(0, 0, 6), 55, 70);
    p.drawPath(rot);
    QPointF tip = on(6, 125), before = on(6, 115);
    arrow_head(p, tip, before);
    p.setFont(label_font(12));
    // The text sits between 7 and 9.5 mm, just above the arc's top at 6 mm.
    p.drawText(QRectF(m(-5, 9.5), m(5, 7)), Qt::AlignCenter,
               QString::fromStdString(tr(texts::pic_rotation, lang)));
    return img;
}

} // namespace pellucor
