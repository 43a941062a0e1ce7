#pragma once
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/port_records.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellucor {

class main_frame;
struct design_ports_outcome;
struct groove_outcome;
struct port_boxes;
struct port_outcome;
enum class port_box;

// The four option boxes of the port design window.
enum class port_option { inlet_double_sided, outlet_double_sided, shadow_ports, metering_groove };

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

    // The sixteen box texts, and back into the boxes (only those that differ).
    port_boxes read_boxes() const;
    void write_boxes(const port_boxes& boxes);
    std::string box(port_box b) const;
    void set_box(port_box b, const std::string& text);
    // The caption of the label beside a box.
    std::string caption(port_box b) const;

    // An option box's check value: 0 unticked, 1 ticked, 2 greyed. A change
    // made here runs the box's handler as a click does.
    std::int16_t option(port_option o) const;
    void set_option(port_option o, std::int16_t value);
    bool ticked(port_option o) const { return option(o) != 0; }
    // The four boxes as the models read them: ticked when checked.
    port_options ticked_options() const;

    void enable_design_ports(bool on);
    // What Clear Design empties: the double-sided and shadow options
    // unticked, the thirteen port texts emptied, the groove unticked and its
    // three texts emptied, in that order.
    void clear_inputs();

public slots:
    void design_ports_Click();
    void clear_ports_Click();

private:
    QLineEdit* box_widget(port_box b) const;
    QCheckBox* option_box(port_option o) const;
    // What the driver hands back, shown and drawn.
    void apply(const design_ports_outcome& out);
    void reset_downstream_results();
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
