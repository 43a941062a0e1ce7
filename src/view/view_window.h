#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace pellucor {

class main_frame;
class picture_box;
class line_array;
struct shape_item;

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

    // Unloads every element above 0 and hides element 0.
    static void empty_line_array(line_array& lines);

    // The resize rule, from the window's outer height in twips.
    void apply_resize_rule();

public slots:
    // Zoom All / Reset View: a zoom-all recalculation of the profiles.
    void zoom_all();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_keys(QWidget* w);

    main_frame& frame_;
    bool resizing_ = false;
};

} // namespace pellucor
