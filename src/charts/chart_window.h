#pragma once
// The chart windows FLOW_graphview2, LOAD_graphview2, HERTZ_graphview2,
// PRESS_RIP_graphview2, VE_graphview2, EFFIC_graphview2, OVREFF_graphview2
// (and RIPPLE_graphview2, which nothing opens): top-level windows that draw
// their chart_controls (chart_frame.h) on the canvas Picture1 and share one
// frame. The window does the frame's part of each event:
//   Load    place_chart_window, the drawer's draw, the legend caption,
//           Save Chart Image disabled, the open flag set.
//   Resize  only while open: fit_chart_window (the window follows the
//           canvas's aspect), layout_chart_axes, the drawer's redraw; an
//           error ends it silently; a resize raised by its own resizing is
//           not handled again.
//   Unload  the open flag cleared.
// The mouse on the window's margin drags it (the right button opens the
// popup), on the legend frame drags the legend. The popup copies the window's
// picture to the clipboard, prints it, saves the copied picture as a .bmp in
// the images folder, and (flow chart only) closes the window.
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "charts/chart_drawer.h"
#include "charts/chart_frame.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace pellucor {

class main_frame;
class picture_box;
class line_array;

class chart_window : public QWidget {
    Q_OBJECT
public:
    // One of the seven the chooser opens, with its own chart.
    chart_window(main_frame& frame, chart_kind kind);
    // Any chart window: its frame differences and its chart.
    chart_window(main_frame& frame, const chart_window_plan& plan, std::unique_ptr<chart_drawer> drawer);
    ~chart_window() override;
    void on_load();

    const chart_window_plan& plan() const { return plan_; }
    // The model the window shows.
    const chart_controls& controls() const { return controls_; }
    bool is_open() const;

    // The popup's commands.
    void copy_chart_image();
    void print_chart();
    void save_chart_image();
    void close_chart();
    // Saves what the clipboard holds as "test.bmp" in the program folder;
    // nothing calls it.
    void save_test_bitmap();

    picture_box* Picture1 = nullptr;
    line_array* X_axis = nullptr;
    line_array* Y_axis = nullptr;
    line_array* graph_line = nullptr;
    line_array* yaxis_tickmark = nullptr;
    std::vector<QLabel*> xaxis_marker;
    std::vector<QLabel*> yaxis_marker;
    QLabel* graph_title = nullptr;
    QLabel* xaxis_title = nullptr;
    QGroupBox* legend_frame = nullptr; // nullptr in the ripple charts
    std::array<QWidget*, 6> legend_square{};
    std::array<QLabel*, 6> legend_label{};
    QMenu* graphpopupmenu = nullptr;
    QAction* popupcopy = nullptr;
    QAction* popupprint = nullptr;
    QAction* popupsave = nullptr;
    QAction* popupclose = nullptr; // flow chart only

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool& open_flag();
    chart_inputs inputs() const;
    void build();
    void resize_chart();
    // Height and width of the window's outer box in twips.
    std::pair<double, double> outer_size() const;
    void set_outer_size(double height, double width);
    void set_place(double top, double left);
    void render();
    void legend_mouse(QEvent* event);
    // The clipboard's bitmap written to path; false after telling why.
    bool save_clipboard_as(const std::string& path);

    main_frame& frame_;
    const chart_window_plan& plan_;
    std::unique_ptr<chart_drawer> drawer_;
    chart_controls controls_;
    // The lobes of the design the grid came from, as the window was made.
    std::int32_t num_lobes_ = 0;
    bool own_open_ = false; // the flag of a window outside chart_state
    bool in_resize_ = false;
    // The box last given to the window, and the client size that gave.
    double top_ = 0, left_ = 0, height_ = 0, width_ = 0;
    QSize applied_client_;
    bool shown_ = false;
};

} // namespace pellucor
