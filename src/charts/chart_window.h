#pragma once
#include <QWidget>

#include "core/chart_records.h"

namespace pellucor {

class main_frame;

enum class chart_kind { flow, power, stress, ripple, ve, mech_effic, overall_effic };
inline constexpr int chart_kinds = 7;

// The open flag of a chart window: true from its load to its unload.
bool& chart_open_flag(chart_state_record& state, chart_kind kind);

// FLOW_graphview2, LOAD_graphview2, HERTZ_graphview2, PRESS_RIP_graphview2,
// VE_graphview2, EFFIC_graphview2, OVREFF_graphview2: top-level windows.
class chart_window : public QWidget {
    Q_OBJECT
public:
    chart_window(main_frame& frame, chart_kind kind);
    ~chart_window() override;
    void on_load();
    chart_kind kind() const { return kind_; }

    static const char* object_name(chart_kind kind);
    // Default place of the window when the layout gives 0 (twips).
    static constexpr int default_height = 6630;
    static constexpr int default_width = 8790;
    static int default_top_left(chart_kind kind) { return 300 * (static_cast<int>(kind) + 1); }

protected:
    // The close box unloads the window.
    void closeEvent(QCloseEvent* event) override;

private:
    bool& open_flag();

    main_frame& frame_;
    chart_kind kind_;
};

} // namespace pellucor
