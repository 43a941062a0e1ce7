/*
 * A small window of seven chart check boxes and two buttons, placed in twips. Create Charts first
 * asks grid_refusal about the context and the port window's ticked options. If that returns a
 * text, the text is shown and nothing opens; otherwise the slot of each ticked chart is unloaded,
 * called, shown and raised. An allocation failure while opening becomes the out-of-memory message.
 * Both buttons start disabled, and enable_outputs or disable_chart_outputs switch them together.
 */
#include "charts/chart_choice_window.h"

#include "charts/chart_texts.h"
#include "charts/chart_window.h"
#include "core/output_texts.h"
#include "export/qt_export_commands.h"
#include "performance/perf_grid.h"
#include "ports/port_window.h"

#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"

#include <QCheckBox>
#include <QPushButton>

#include <new>

namespace pellucor {

chart_choice_window::chart_choice_window(main_frame& frame) : frame_(frame)
{
    setObjectName("select_graphs");
    setWindowTitle(QString::fromUtf8("Charts"));
    use_designed_font(this);
    // Places in twips: two columns of chart boxes over the two buttons.
    struct box_def {
        QCheckBox** box;
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    // Left column at 120 twips, right column at 2040, rows 360 twips apart starting at 120; the
    // loop fills each member pointer through this table.
    const box_def boxes[] = {
        {&flow_checkbox, "flow_checkbox", "Flow", 120, 120, 1695, 315},
        {&power_checkbox, "power_checkbox", "Drive Power", 120, 480, 1815, 315},
        {&stress_checkbox, "stress_checkbox", "Contact Stress", 120, 840, 1575, 255},
        {&ripple_checkbox, "ripple_checkbox", "Pressure Ripple", 120, 1200, 2535, 255},
        {&ve_checkbox, "ve_checkbox", "Volumetric Efficiency", 2040, 120, 2055, 315},
        {&effic_checkbox, "effic_checkbox", "Mechanical Efficiency", 2040, 480, 2055, 255},
        {&ovr_effic_checkbox, "ovr_effic_checkbox", "Overall Efficiency", 2040, 840, 2055, 255},
    };
    for (const box_def& d : boxes) {
        *d.box = new QCheckBox(QString::fromUtf8(d.caption), this);
        (*d.box)->setObjectName(d.name);
        place_twips(*d.box, d.left, d.top, d.width, d.height);
    }
    // Below the last box of the left column and wide enough for the German
    // captions, Export to Excel on the left as designed.
    create_charts = new QPushButton(QString::fromUtf8("Create Charts"), this);
    create_charts->setObjectName("create_charts");
    place_twips(create_charts, 2040, 1500, 2115, 375);
    // Stays disabled until enable_outputs(true) is called.
    create_charts->setEnabled(false);
    export_excel = new QPushButton(QString::fromUtf8("Export to Excel"), this);
    export_excel->setObjectName("export_excel");
    place_twips(export_excel, 120, 1500, 1815, 375);
    export_excel->setEnabled(false);
    // Export to Excel: the workbook export.
    connect(export_excel, &QPushButton::clicked, this, [this] { start_excel_export(frame_); });
    // The designed client size of 4275 × 1950 twips, converted to pixels.
    resize(twips_to_px(4275), twips_to_px(1950));
    connect(create_charts, &QPushButton::clicked, this, [this] { show_selected_charts(); });
    install_help_key(this, frame_);
}

void chart_choice_window::show_selected_charts()
{
    // The charts show the grid of the design, ports and options on screen only.
    const int lang = frame_.ctx().app_state.ui_language;
    // A non-null text means the grid is refused for the current state, so no chart window is
    // touched.
    if (const text_pair* refused = grid_refusal(frame_.ctx(), frame_.portdes().ticked_options())) {
        frame_.dlg().message(pick(*refused, lang));
        return;
    }
    // Only bad_alloc is caught here; other exceptions reach the caller, and charts opened before
    // the failure stay open.
    try {
        open_selected_charts();
    } catch (const std::bad_alloc&) {
        frame_.dlg().message(pick(chart_texts::out_of_memory, lang));
    }
}

void chart_choice_window::open_selected_charts()
{
    const std::pair<QCheckBox*, chart_kind> boxes[] = {
        {flow_checkbox, chart_kind::flow},         {power_checkbox, chart_kind::power},
        {stress_checkbox, chart_kind::stress},     {ripple_checkbox, chart_kind::ripple},
        {ve_checkbox, chart_kind::ve},             {effic_checkbox, chart_kind::mech_effic},
        {ovr_effic_checkbox, chart_kind::overall_effic},
    };
    for (const auto& [box, kind] : boxes) {
        if (!box->isChecked())
            continue;
        window_slot<chart_window>& slot = frame_.chart(kind);
        // The slot is unloaded before it is called, so any window it held from an earlier choice
        // is dropped first.
        slot.unload();
        chart_window& w = slot();
        w.show();
        w.raise();
        w.activateWindow();
    }
}

// The size of the default layout, which holds the designed client area.
void chart_choice_window::on_load() { resize_outer_twips(frame_.select_graphs.frame(), 4395, 2355); }

void chart_choice_window::enable_outputs(bool enabled)
{
    create_charts->setEnabled(enabled);
    export_excel->setEnabled(enabled);
}

void chart_choice_window::clear_choices()
{
    // Clears all seven boxes; the order differs from the layout and has no effect.
    for (QCheckBox* b : {flow_checkbox, power_checkbox, ripple_checkbox, effic_checkbox, ovr_effic_checkbox,
                         stress_checkbox, ve_checkbox})
        b->setChecked(false);
}

// Asked by the port window
void chart_choice_window::disable_chart_outputs()
{
    // Same effect as enable_outputs(false).
    create_charts->setEnabled(false);
    export_excel->setEnabled(false);
}

} // namespace pellucor
