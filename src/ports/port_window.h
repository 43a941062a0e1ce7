#pragma once
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellucor {

class main_frame;
class line_array;
struct line_set;
struct port_outcome;
enum class port_box;
struct groove_outcome;

// portdes: the inlet and outlet port inputs over the rotor set.
class port_window : public QWidget {
    Q_OBJECT
public:
    explicit port_window(main_frame& frame);
    void on_load();

    QGroupBox* Frame1 = nullptr; // porting options
    QGroupBox* Frame2 = nullptr; // inlet port
    QGroupBox* Frame3 = nullptr; // outlet port

    QLineEdit* inlet_start_inner = nullptr;
    QLineEdit* inlet_start_outer = nullptr;
    QLineEdit* inlet_end_inner = nullptr;
    QLineEdit* inlet_end_outer = nullptr;
    QLineEdit* outlet_start_inner = nullptr;
    QLineEdit* outlet_start_outer = nullptr;
    QLineEdit* outlet_end_inner = nullptr;
    QLineEdit* outlet_end_outer = nullptr;
    QLineEdit* inlet_inner_radius = nullptr;
    QLineEdit* inlet_outer_radius = nullptr;
    QLineEdit* Outlet_inner_radius = nullptr;
    QLineEdit* Outlet_outer_radius = nullptr;
    QLineEdit* port_radii = nullptr;
    QLineEdit* groove_length = nullptr;
    QLineEdit* groove_width = nullptr;
    QLineEdit* groove_depth = nullptr;

    QLabel* Label1 = nullptr;  // port fillet radius
    QLabel* Label2 = nullptr;  // inlet start angle, inner radius
    QLabel* Label3 = nullptr;  // inlet start angle, outer radius
    QLabel* Label4 = nullptr;  // inlet end angle, inner radius
    QLabel* Label5 = nullptr;  // inlet end angle, outer radius
    QLabel* Label6 = nullptr;  // outlet end angle, outer radius
    QLabel* Label7 = nullptr;  // outlet end angle, inner radius
    QLabel* Label8 = nullptr;  // outlet start angle, outer radius
    QLabel* Label9 = nullptr;  // outlet start angle, inner radius
    QLabel* Label10 = nullptr; // groove length
    QLabel* Label11 = nullptr; // groove width
    QLabel* Label12 = nullptr; // groove depth
    QLabel* Label13 = nullptr; // outlet inner radius
    QLabel* Label14 = nullptr; // inlet outer radius
    QLabel* Label15 = nullptr; // inlet inner radius
    QLabel* Label16 = nullptr; // outlet outer radius

    QCheckBox* inlet_double_sided = nullptr;
    QCheckBox* outlet_double_sided = nullptr;
    QCheckBox* shadow_ports = nullptr;
    QCheckBox* metering_groove = nullptr;

    QPushButton* design_ports = nullptr;
    QPushButton* clear_ports = nullptr;

public slots:
    void design_ports_Click();
    void clear_ports_Click();

    // The box of the window that holds a port input.
    QLineEdit* box_widget(port_box box) const;

    // Empties a line array and loads one visible element per segment.
    static void replace_lines(line_array& lines, const line_set& set);

    // Asked by the design window
    // Clear Design's part: the three port options and the groove unticked,
    // every port box emptied, in Clear Design's order.
    void clear_inputs();
    void enable_design_ports(bool enabled);

private:
    // What a port or groove routine hands back, shown and drawn.
    void show_messages(const std::vector<std::string>& messages);
    void apply_failure(const std::optional<port_box>& focus, bool default_pointer);
    void apply_port_outcome(const port_outcome& out);
    void apply_groove_outcome(const groove_outcome& out);

    // The four option boxes: none changes geometry, each invalidates the
    // performance results.
    void option_changed();
    void double_sided_changed();
    void metering_groove_changed();

    main_frame& frame_;
    // A message box runs a nested event loop: no second Design Ports inside.
    bool busy_ = false;
};

} // namespace pellucor
