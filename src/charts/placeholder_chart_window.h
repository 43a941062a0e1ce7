#pragma once
// The seven placeholder chart windows VE_graphview, FLOW_graphview,
// LOAD_graphview, EFFIC_graphview, HERTZ_graphview, RIPPLE_graphview and
// OVREFF_graphview: top-level windows laid out for an outside chart control
// that none of them holds. Each shows a label asking for the control and has
// a popup menu (right button) whose commands, like the Resize, act on the
// control when one is placed and do nothing more without it. Nothing opens
// them.
#include <QImage>
#include <QWidget>

#include <memory>

#include "core/texts.h"

class QAction;
class QLabel;
class QMenu;

namespace pellucor {

class main_frame;

enum class placeholder_kind { ve, flow, load, effic, hertz, ripple, ovreff };
inline constexpr int placeholder_kinds = 7;

struct placeholder_plan {
    const char* object_name;
    text_pair caption;
    text_pair label_text;
    double label_left, label_top;
    double top_left; // Top = Left set by the Load
};
const placeholder_plan& placeholder_chart_spec(placeholder_kind kind);

// The members of the outside chart control that the windows use (sizes in
// twips).
class outside_chart_control {
public:
    virtual ~outside_chart_control() = default;
    virtual double height() const = 0;
    virtual double width() const = 0;
    virtual void set_height(double twips) = 0;
    virtual void set_width(double twips) = 0;
    virtual void RenderChart() = 0;
    virtual QImage GetPicture() = 0;
    virtual void PrintChart() = 0;
    virtual void SaveAsImage() = 0;
};

class placeholder_chart_window : public QWidget {
    Q_OBJECT
public:
    placeholder_chart_window(main_frame& frame, placeholder_kind kind);
    ~placeholder_chart_window() override;
    void on_load();

    // A chart control put where the label asks for one.
    void set_chart_control(std::unique_ptr<outside_chart_control> control);

    void popupcopy_Click();
    void popupprint_Click();
    void popupsave_Click();

    QLabel* Label1 = nullptr;
    QMenu* graphpopupmenu = nullptr;
    QAction* popupcopy = nullptr;
    QAction* popupprint = nullptr;
    QAction* popupsave = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    main_frame& frame_;
    const placeholder_plan& plan_;
    std::unique_ptr<outside_chart_control> control_;
    bool in_resize_ = false;
};

} // namespace pellucor
