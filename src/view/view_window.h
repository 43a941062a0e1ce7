#pragma once
#include <QWidget>

#include "view/rotor_redraw.h"
#include "view/window_zoom.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace pellucor {

class main_frame;
class picture_box;
class line_array;
struct shape_item;
struct drawn_rotor_set;
struct groove_drawing;
struct port_drawing;
enum class port_side;

// viewwinfrm: the rotor set and the ports drawn to scale. The window draws
// nothing itself; Calculate Profiles, the redraws and the port design draw
// into Picture1 and its line and shape items.
class view_window : public QWidget {
    Q_OBJECT
public:
    explicit view_window(main_frame& frame);
    void on_load();

    picture_box* Picture1 = nullptr;
    QPushButton* rotate_rotors_cw = nullptr;
    QPushButton* rotate_rotors_ccw = nullptr;
    QLineEdit* rotated_angle = nullptr;
    QPushButton* zoom_all_command = nullptr;
    QLabel* rotate_label = nullptr;
    QTimer* Timer_rotate_cw = nullptr;
    QTimer* Timer_rotate_ccw = nullptr;

    line_array* Line1 = nullptr;
    line_array* inlet_portline = nullptr;
    line_array* outlet_portline = nullptr;
    line_array* metering_groove_portline = nullptr;
    line_array* metering_groove_extraline = nullptr;
    line_array* angleline = nullptr;
    line_array* anglelineout = nullptr;
    line_array* Line3 = nullptr; // rubber-band box, elements 0 to 3
    shape_item* Shape1 = nullptr;

    // The resize rule, from the window's outer height in twips.
    void apply_resize_rule();

    // Both rotors drawn afresh, turned by inner_angle and outer_angle, at the
    // current mapping; ports, angle lines and Shape1 stay as they are.
    void redraw_view();

    // The rubber band and the window zoom, positions in picture twips.
    void begin_zoom_box(double x, double y);
    void track_zoom_box(double x, double y);
    void zoom_to_window(double x, double y);

    // Corners of the last rubber-band box.
    zoom_box zoom_box_corners;

    // Both rotate buttons.
    void enable_rotation(bool on);
    // The inner rotor's angle back to 0, and the angle box with it.
    void reset_angle();
    // The rotor drawing gone: the inner rotor's lines, the diameter circle
    // and the picture's arcs; the port lines stay.
    void clear_rotor_drawing();
    // A project loaded: the rotor drawing and every port, angle and groove
    // line gone (the inlet angle lines' count kept in angle_line_count).
    void clear_all_lines();

    // Draws a rotor set that Calculate Profiles computed over a cleared drawing.
    void draw_rotor_set(const drawn_rotor_set& set);
    void set_rotated_angle_text(const std::string& text);
    // More than one element of inlet_portline: ports have been drawn.
    bool ports_drawn() const;

    // Asked by the port window
    // A port's outline and its four angle lines in place of the old ones;
    // angle_line_count takes the old angle lines' count.
    void show_port(port_side side, const port_drawing& drawing);
    void clear_groove();
    void show_groove(const groove_drawing& drawing);
    // Clear Values: every port, groove and angle line gone.
    void clear_ports();

public slots:
    // Zoom All / Reset View: a zoom-all recalculation of the profiles.
    void zoom_all();
    void Timer_rotate_cw_Timer();
    void Timer_rotate_ccw_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_keys(QWidget* w);
    // Empties an angle-line array, its count kept in angle_line_count first.
    void empty_angle_lines(line_array& lines);
    // One step or a typed angle: the angle box, the outer angle, the redraw.
    void show_rotation(double inner, double outer, const std::string& text);
    void rotated_angle_enter();
    // The outer rotor's arcs turned by outer_angle (0: unturned); nothing
    // when the geometry has no solution.
    void draw_outer_rotor(double outer_angle);
    // The port outlines, angle lines and groove again from port_design, each
    // block on the element count its array had before the zoom cleared it.
    struct port_line_counts {
        int inlet, outlet, groove, extension, angle_in, angle_out;
    };
    void redraw_port_lines(const port_line_counts& n);

    main_frame& frame_;
    bool resizing_ = false;
    // The inner rotor's points in polar form, for turning; taken again when
    // plot_points changes.
    inner_polar_points polar_;
};

} // namespace pellucor
