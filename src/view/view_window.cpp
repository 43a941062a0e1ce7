/*
 * Runs the design-view window: a picture box that holds the inner-rotor chain, the port and groove
 * outlines, the angle rays, the max-diameter circle and a dotted zoom rubber band, together with
 * the rotate buttons, an angle box and a zoom-all button. Turning goes from step_rotation or
 * typed_rotation into show_rotation, which stores both angles in the shared view_state and redraws
 * the rotors. A drag on the picture ends in apply_window_zoom; when that succeeds, every line
 * array is emptied with its element count kept, and the rotors and ports are redrawn from the
 * stored records. Resize events on the window's frame keep the picture square.
 */
#include "view/view_window.h"

#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "design/design_window.h"
#include "design/rotor_geometry.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_twips.h"
#include "platform/qt_wait_cursor.h"
#include "ports/metering_groove.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"
#include "view/rotor_redraw.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace pellucor {

namespace {

// A 20 x 20 pixel circular arrow, its head at the top pointing right: a
// clockwise turn on the screen. The anticlockwise one is its mirror image.
QIcon rotate_icon(bool clockwise)
{
    // The arc starts at the top and sweeps 270 degrees round a 14-pixel square inset by 3, leaving
    // one quarter open. The arrowhead polygon sits at the top of that opening.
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
    // Flipping horizontally reverses the arrow's sense of turn.
    if (!clockwise)
        img = img.mirrored(true, false);
    return QIcon(QPixmap::fromImage(img));
}

// The value is narrowed to float precision before widening back, the same precision as the float
// co-ordinates the lines are given.
double twips_of(double pixels) { return static_cast<float>(pixels * picture_box::twips_per_pixel); }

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
    // Line1 holds the inner-rotor chain. The coloured arrays that follow hold the inlet (blue),
    // outlet (red), groove (orange) and groove extension (green) outlines, plus the thin black
    // inlet and outlet angle rays.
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
    // Loading elements 1 to 3 gives the dotted array the four sides, indexed 0..3, that the zoom
    // code moves and shows.
    for (int i = 1; i <= 3; ++i)
        Line3->load(i);
    shape_item circle;
    circle.border_width = 2;
    // Shape1 is the max-diameter circle. It stays hidden until draw_rotor_set gives it a place.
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
    // Its place overlaps the buttons' row: the text keeps to the top.
    rotate_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place_twips(rotate_label, 120, 6120, 1815, 255);

    Timer_rotate_cw = new QTimer(this);
    Timer_rotate_cw->setObjectName("Timer_rotate_cw");
    Timer_rotate_ccw = new QTimer(this);
    Timer_rotate_ccw->setObjectName("Timer_rotate_ccw");
    // The intervals are set, and the timers stopped, in on_load; only a held left button starts
    // them.
    connect(Timer_rotate_cw, &QTimer::timeout, this, &view_window::Timer_rotate_cw_Timer);
    connect(Timer_rotate_ccw, &QTimer::timeout, this, &view_window::Timer_rotate_ccw_Timer);

    // The rubber band follows the pointer whether a button is down or not.
    Picture1->setMouseTracking(true);

    // This is the same size that on_load gives the frame.
    resize(twips_to_px(6270), twips_to_px(6720));
    watch_keys(this);
    install_help_key(this, frame_);
}

void view_window::watch_keys(QWidget* w)
{
    // Filtering the window and every child present at this point lets eventFilter catch Enter in
    // the angle box, presses on the buttons and mouse events on the picture. Children added later
    // are not watched.
    w->installEventFilter(this);
    for (QWidget* c : w->findChildren<QWidget*>())
        c->installEventFilter(this);
}

void view_window::on_load()
{
    // The turn restarts at 0, and the buttons stay disabled until enable_rotation. A 10 ms
    // interval allows up to 100 one-degree steps a second.
    frame_.ctx().view_state.inner_angle = 0;
    rotated_angle->setText("0");
    rotate_rotors_cw->setEnabled(false);
    rotate_rotors_ccw->setEnabled(false);
    Timer_rotate_cw->setInterval(10);
    Timer_rotate_cw->stop();
    Timer_rotate_ccw->setInterval(10);
    Timer_rotate_ccw->stop();

    if (QMdiSubWindow* sub = frame_.viewwinfrm.frame()) {
        // Removing the maximize button keeps the frame sizable only by dragging. The filter routes
        // its Resize events to apply_resize_rule.
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        sub->installEventFilter(this);
        sub->move(twips_to_px(6060), twips_to_px(240));
        sub->resize(twips_to_px(6270), twips_to_px(6720));
        apply_resize_rule();
    }
}

void view_window::enable_rotation(bool on)
{
    rotate_rotors_cw->setEnabled(on);
    rotate_rotors_ccw->setEnabled(on);
}

void view_window::reset_angle()
{
    frame_.ctx().view_state.inner_angle = 0;
    rotated_angle->setText("0");
}

void view_window::clear_rotor_drawing()
{
    Line1->empty();
    Shape1->visible = false;
    Picture1->cls();
}

void view_window::empty_angle_lines(line_array& lines)
{
    // The count before emptying is kept in the shared view state.
    frame_.ctx().view_state.angle_line_count = lines.count();
    lines.empty();
}

void view_window::clear_all_lines()
{
    // Only the inlet angle rays' count is recorded before every array is emptied.
    frame_.ctx().view_state.angle_line_count = angleline->count();
    for (line_array* lines : {Line1, inlet_portline, outlet_portline, metering_groove_portline,
                              metering_groove_extraline, angleline, anglelineout})
        lines->empty();
    Shape1->visible = false;
    Picture1->cls();
}

void view_window::show_port(port_side side, const port_drawing& drawing)
{
    const bool inlet = side == port_side::inlet;
    (inlet ? inlet_portline : outlet_portline)->assign(drawing.outline.lines);
    // The side's previous ray count is recorded before its rays are replaced.
    line_array& angles = inlet ? *angleline : *anglelineout;
    empty_angle_lines(angles);
    angles.assign(drawing.angle_lines.lines);
}

void view_window::clear_groove()
{
    metering_groove_portline->empty();
    metering_groove_extraline->empty();
}

void view_window::show_groove(const groove_drawing& drawing)
{
    metering_groove_portline->assign(drawing.groove.lines);
    metering_groove_extraline->assign(drawing.extension.lines);
}

void view_window::clear_ports()
{
    inlet_portline->empty();
    outlet_portline->empty();
    clear_groove();
    empty_angle_lines(*angleline);
    // The outlet rays are emptied without their count being recorded, unlike the inlet rays above.
    anglelineout->empty();
}

void view_window::apply_resize_rule()
{
    QMdiSubWindow* sub = frame_.viewwinfrm.frame();
    if (!sub || resizing_)
        return;
    // sub->resize below raises another Resize event on the frame. The flag makes that nested call
    // return at once instead of recursing.
    resizing_ = true;
    view_state_record& v = frame_.ctx().view_state;
    // The side is a 16-bit count of twips: a taller window is capped.
    long side = std::lround(sub->height() * 15.0) - 1185;
    if (side > 32767) {
        // (32767 + 1185) % 15 is 7, so side is 32760 and side + 1185 = 33945 is a whole multiple
        // of 15.
        side = 32767 - (32767 + 1185) % 15;
    }
    v.view_size = static_cast<std::int16_t>(side);
    // A frame shorter than 1185 twips still stores its negative side in view_size, but nothing is
    // resized or moved.
    if (side >= 0) {
        Picture1->set_size_twips(side, side);
        sub->resize(twips_to_px(side + 390), twips_to_px(side + 1185));
        int h = static_cast<int>(side) + 1185;
        // The controls keep fixed offsets above the frame's bottom edge: 900 twips for the buttons
        // and box, 1100 for the label.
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
    // The flag is set first so that it is already in place when Calc_Click runs.
    frame_.ctx().view_state.view_reset = -1;
    frame_.Form1().Calc_Click();
}

bool view_window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == frame_.viewwinfrm.frame()) {
        apply_resize_rule();
        // Returning false lets the frame carry out its own resize as well.
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        // Auto-repeats are ignored, so a held Enter applies the angle once, on its release.
        if (watched == rotated_angle && !k->isAutoRepeat() &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
            rotated_angle_enter();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        const bool press = event->type() == QEvent::MouseButtonPress;
        // The rotate timers run while the left button is held; a click from
        // the keyboard or another button turns nothing.
        if ((watched == rotate_rotors_cw || watched == rotate_rotors_ccw) && m->button() == Qt::LeftButton) {
            QTimer* t = watched == rotate_rotors_cw ? Timer_rotate_cw : Timer_rotate_ccw;
            // A disabled button starts nothing, but a release always stops.
            if (!press)
                t->stop();
            else if (static_cast<QWidget*>(watched)->isEnabled())
                t->start();
        } else if (watched == Picture1) {
            if (press)
                begin_zoom_box(twips_of(m->position().x()), twips_of(m->position().y()));
            else
                zoom_to_window(twips_of(m->position().x()), twips_of(m->position().y()));
            // Returning true keeps the picture's own handlers from seeing the press or release.
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (watched == Picture1) {
            auto* m = static_cast<QMouseEvent*>(event);
            // With mouse tracking on, moves arrive with no button held too, so the band's far
            // corner follows the pointer even outside a drag.
            track_zoom_box(twips_of(m->position().x()), twips_of(m->position().y()));
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Turning -----------------------------------------------------------------

void view_window::Timer_rotate_cw_Timer()
{
    context& ctx = frame_.ctx();
    // Each tick adds one degree, which turns the inner rotor clockwise on screen.
    rotation r = step_rotation(ctx.view_state.inner_angle, 1, ctx.rotor_design.num_lobes);
    show_rotation(r.inner_angle, r.outer_angle, r.text);
}

void view_window::Timer_rotate_ccw_Timer()
{
    context& ctx = frame_.ctx();
    rotation r = step_rotation(ctx.view_state.inner_angle, -1, ctx.rotor_design.num_lobes);
    show_rotation(r.inner_angle, r.outer_angle, r.text);
}

void view_window::rotated_angle_enter()
{
    rotation r = typed_rotation(rotated_angle->text().toStdString(), frame_.ctx().rotor_design.num_lobes);
    show_rotation(r.inner_angle, r.outer_angle, r.text);
}

void view_window::show_rotation(double inner, double outer, const std::string& text)
{
    view_state_record& v = frame_.ctx().view_state;
    v.inner_angle = inner;
    // Both angles are stored before the redraw, which reads them back from the view state.
    rotated_angle->setText(QString::fromStdString(text));
    v.outer_angle = outer;
    redraw_view();
}

void view_window::redraw_view()
{
    context& ctx = frame_.ctx();
    view_state_record& v = ctx.view_state;
    Line1->empty();
    Picture1->cls();
    // The offset is recomputed on every redraw from the current eccentricity and scale.
    v.view_ecc_offset = ctx.rotor_design.eccentricity * v.view_scale;

    // Fewer than two stored points draw no inner rotor.
    const rotor_profiles_record& p = ctx.rotor_profiles;
    // The polar form is rebuilt only when the stored points change; an ordinary step reuses it and
    // just turns it.
    if (!taken_from(polar_, p.plot_points, p.plot_last))
        polar_ = polar_points_of(p.plot_points, p.plot_last);
    Line1->assign(turned_inner_chain(polar_, v.inner_angle, v.view_centre_x, v.view_centre_y, v.view_scale,
                                     v.view_ecc_offset));

    draw_outer_rotor(v.outer_angle);
}

void view_window::draw_outer_rotor(double outer_angle)
{
    context& ctx = frame_.ctx();
    rotor_design_record& d = ctx.rotor_design;
    try {
        derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    } catch (const calc_error&) {
        return; // no lobes or no eccentricity: no outer rotor to draw
    }
    // Read as typed, up to a comma: the root radius may have been edited
    // since the last calculation.
    double root = text_to_number_skipping_blanks(frame_.Form1().read_box(design_box::outer_root));
    // Length units 2 are converted by 25.4: 1.5 typed becomes 38.1. The typed value is also
    // written into the design record's outer root radius.
    if (ctx.app_state.length_units == 2)
        root = root * 25.4;
    d.outer_root_radius = root;

    const view_state_record& v = ctx.view_state;
    // The lobe-centre radius is the outer lobe-tip radius plus the lobe radius.
    outer_rotor_shape shape{d.num_lobes, ctx.rotor_profiles.outer_lobe_tip_radius + d.outer_lobe_radius,
                            d.outer_lobe_radius, root, d.outer_fillet_radius};
    std::optional<std::vector<view_arc>> arcs =
        turned_outer_arcs(shape, outer_angle, v.view_centre_x, v.view_centre_y, v.view_scale);
    if (!arcs)
        return;
    Picture1->set_draw_width(2);
    Picture1->draw_arcs(*arcs);
}

// ---- Window zoom ---------------------------------------------------------------

void view_window::begin_zoom_box(double x, double y)
{
    // The start corner goes through zoom_corner, and all four sides collapse to that point before
    // they are shown.
    zoom_box_corners.x1 = zoom_corner(x);
    zoom_box_corners.y1 = zoom_corner(y);
    const float ax = zoom_box_corners.x1, ay = zoom_box_corners.y1;
    for (int i = 0; i <= 3; ++i) {
        line_item& l = (*Line3)[i];
        l.x1 = l.x2 = ax;
        l.y1 = l.y2 = ay;
    }
    for (int i = 0; i <= 3; ++i)
        (*Line3)[i].visible = true;
}

void view_window::track_zoom_box(double x, double y)
{
    // Side 0 is the top edge, 1 the left, 2 the bottom and 3 the right. Each keeps the start
    // corner for its fixed ends. The pointer is used here as given, without zoom_corner.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    (*Line3)[0].x2 = fx;
    (*Line3)[1].y2 = fy;
    line_item& row = (*Line3)[2];
    row.x2 = fx;
    row.y1 = fy;
    row.y2 = fy;
    line_item& column = (*Line3)[3];
    column.x1 = fx;
    column.x2 = fx;
    column.y2 = fy;
}

void view_window::zoom_to_window(double x, double y)
{
    context& ctx = frame_.ctx();
    view_state_record& v = ctx.view_state;
    for (int i = 0; i <= 3; ++i)
        (*Line3)[i].visible = false;
    zoom_box_corners.x2 = zoom_corner(x);
    zoom_box_corners.y2 = zoom_corner(y);

    // A box without extent zooms nothing.
    if (apply_window_zoom(zoom_box_corners, v, ctx.rotor_design.eccentricity)) {
        wait_cursor hourglass(this);
        port_line_counts n{};
        Line1->empty();
        Shape1->visible = false;
        // Each array's element count is taken before it is emptied; redraw_port_lines uses these
        // counts to decide what to redraw and how far.
        n.inlet = inlet_portline->count();
        inlet_portline->empty();
        n.outlet = outlet_portline->count();
        outlet_portline->empty();
        n.groove = metering_groove_portline->count();
        metering_groove_portline->empty();
        n.extension = metering_groove_extraline->count();
        metering_groove_extraline->empty();
        n.angle_in = angleline->count();
        empty_angle_lines(*angleline);
        n.angle_out = anglelineout->count();
        anglelineout->empty();
        Picture1->cls();

        // The inner rotor at its stored co-ordinates, without the
        // half-tip-clearance shift of the first drawing.
        const rotor_profiles_record& p = ctx.rotor_profiles;
        const long long pairs = static_cast<long long>(p.plot_points.size() / 2);
        // plot_last = 9 gives floor(4 + 1) = 5 points, capped at the pairs stored.
        const long long count = std::min<long long>(int_floor32((p.plot_last - 1) / 2 + 1), pairs);
        auto at = [&](long long i) {
            return std::pair{static_cast<float>(v.view_scale * p.plot_points[2 * i] + v.view_centre_x + v.view_ecc_offset),
                             static_cast<float>(v.view_scale * p.plot_points[2 * i + 1] + v.view_centre_y)};
        };
        std::vector<view_segment> chain;
        if (count >= 2) {
            chain.reserve(static_cast<std::size_t>(count));
            for (long long i = 0; i < count; ++i) {
                const auto [x1, y1] = at(i);
                // The last point joins back to the first, closing the chain.
                const auto [x2, y2] = at(i + 1 < count ? i + 1 : 0);
                chain.push_back({x1, y1, x2, y2});
            }
        }
        Line1->assign(chain);

        redraw_port_lines(n);
        // The outer rotor is drawn unturned here; a stored turn above 0 is restored below by
        // redraw_view, which redraws both rotors.
        draw_outer_rotor(0);
    }

    if (v.inner_angle > 0)
        redraw_view();
    Picture1->update();
}

void view_window::redraw_port_lines(const port_line_counts& n)
{
    context& ctx = frame_.ctx();
    const view_state_record& v = ctx.view_state;
    const port_design_record& pd = ctx.port_design;
    const double s = v.view_scale, cx = v.view_centre_x, cy = v.view_centre_y, ecc = v.view_ecc_offset;
    const double e = ctx.rotor_design.eccentricity;
    // X adds the eccentric offset so that port co-ordinates are taken about the inner-rotor
    // centre. Y_up reverses the axis, and Y_down does not.
    auto X = [&](double x) { return static_cast<float>(s * x + cx + ecc); };
    auto Y_up = [&](double y) { return static_cast<float>(cy - s * y); };
    auto Y_down = [&](double y) { return static_cast<float>(cy + s * y); };

    // Element j joins points j and j + 1; the stored arrays bound the count.
    auto outline = [&](line_array& lines, int elements, const std::vector<double>& xs,
                       const std::vector<double>& ys) {
        // Only segments with both ends stored are drawn: 5 elements over 4 stored points give 3
        // segments.
        const int last = static_cast<int>(std::min(xs.size(), ys.size())) - 1;
        std::vector<view_segment> segments;
        for (int j = 0; j < elements && j + 1 <= last; ++j)
            segments.push_back({X(xs[j]), Y_up(ys[j]), X(xs[j + 1]), Y_up(ys[j + 1])});
        lines.assign(segments);
    };
    // Rays from the inner-rotor centre (0, 2) and the outer-rotor centre (1, 3).
    auto rays = [&](line_array& lines, const double (&corner)[4][2], bool inlet) {
        const float inner_x = static_cast<float>(cx + ecc), centre_y = static_cast<float>(cy);
        // The outer-rotor centre lies e·s to the left of the inner one. Inlet rays use Y_down and
        // outlet rays Y_up, so their corners are reflected oppositely.
        const float outer_x = static_cast<float>(cx - e * s + ecc);
        std::vector<view_segment> segments;
        for (int j = 0; j < 4; ++j) {
            float x2 = X(corner[j][0]);
            float y2 = inlet ? Y_down(corner[j][1]) : Y_up(corner[j][1]);
            segments.push_back({j % 2 == 0 ? inner_x : outer_x, centre_y, x2, y2});
        }
        lines.assign(segments);
    };

    // Every block on its own count: an outlet or groove drawn while the inlet
    // failed stays in the view.
    if (n.inlet != 1)
        outline(*inlet_portline, n.inlet, pd.inlet_x, pd.inlet_y);
    if (n.outlet != 1)
        outline(*outlet_portline, n.outlet, pd.outlet_x, pd.outlet_y);
    if (n.angle_in != 1) {
        const double c[4][2] = {{pd.inlet_corner_si_x, pd.inlet_corner_si_y},
                                {pd.inlet_corner_so_x, pd.inlet_corner_so_y},
                                {pd.inlet_corner_ei_x, pd.inlet_corner_ei_y},
                                {pd.inlet_corner_eo_x, pd.inlet_corner_eo_y}};
        rays(*angleline, c, true);
    }
    if (n.angle_out != 1) {
        const double c[4][2] = {{pd.outlet_corner_si_x, pd.outlet_corner_si_y},
                                {pd.outlet_corner_so_x, pd.outlet_corner_so_y},
                                {pd.outlet_corner_ei_x, pd.outlet_corner_ei_y},
                                {pd.outlet_corner_eo_x, pd.outlet_corner_eo_y}};
        rays(*anglelineout, c, false);
    }
    if (n.groove != 1)
        outline(*metering_groove_portline, n.groove, pd.groove_x, pd.groove_y);
    if (n.extension != 1) {
        // From the groove mouth back into the port, leaving out the crossing
        // between the two extension corners.
        const int last = static_cast<int>(std::min(pd.groove_x.size(), pd.groove_y.size())) - 1;
        // The extension runs from n.groove + 1 to n.groove + 1 + n.extension, each segment joining
        // point k - 1 to point k. With groove 10 and extension 4, k runs from 11 to 15. Reaching
        // the outer extension corner skips the next k.
        const int first = n.groove + 1, final = n.groove + 1 + n.extension;
        std::vector<view_segment> segments;
        for (int k = first; k <= final && k <= last; ++k) {
            segments.push_back({X(pd.groove_x[k - 1]), Y_up(pd.groove_y[k - 1]), X(pd.groove_x[k]), Y_up(pd.groove_y[k])});
            if (pd.groove_x[k] == pd.groove_ext_outer_x)
                ++k;
        }
        metering_groove_extraline->assign(segments);
    }
}

// ---- Asked by the design window ------------------------------------------------

void view_window::draw_rotor_set(const drawn_rotor_set& set)
{
    // Each part is drawn only when present; an empty part leaves what is already drawn in place.
    if (!set.inner.empty())
        Line1->assign(set.inner);
    if (set.max_diameter) {
        Shape1->height = set.max_diameter->height;
        Shape1->width = set.max_diameter->width;
        Shape1->left = set.max_diameter->left;
        Shape1->top = set.max_diameter->top;
        Shape1->visible = true;
    }
    if (!set.outer.empty()) {
        Picture1->set_draw_width(2);
        Picture1->draw_arcs(set.outer);
    }
    Picture1->update();
}

void view_window::set_rotated_angle_text(const std::string& text)
{
    rotated_angle->setText(QString::fromStdString(text));
}

// More than one inlet element counts as drawn, matching the exactly-one rule in redraw_port_lines.
bool view_window::ports_drawn() const { return inlet_portline->count() > 1; }

} // namespace pellucor
