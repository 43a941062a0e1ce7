#include "charts/chart_choice_window.h"

#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"

#include <QCheckBox>
#include <QPushButton>

namespace pellucor {

chart_choice_window::chart_choice_window(main_frame& frame) : frame_(frame)
{
    setObjectName("select_graphs");
    setWindowTitle(QString::fromUtf8("Charts"));
    struct box_def {
        QCheckBox** box;
        const char* name;
        const char* caption;
    };
    const box_def boxes[] = {
        {&flow_checkbox, "flow_checkbox", "Flow"},
        {&power_checkbox, "power_checkbox", "Drive Power"},
        {&stress_checkbox, "stress_checkbox", "Contact Stress"},
        {&ripple_checkbox, "ripple_checkbox", "Pressure Ripple"},
        {&ve_checkbox, "ve_checkbox", "Volumetric Efficiency"},
        {&effic_checkbox, "effic_checkbox", "Mechanical Efficiency"},
        {&ovr_effic_checkbox, "ovr_effic_checkbox", "Overall Efficiency"},
    };
    int top = 120;
    for (const box_def& d : boxes) {
        *d.box = new QCheckBox(QString::fromUtf8(d.caption), this);
        (*d.box)->setObjectName(d.name);
        place_twips(*d.box, 120, top, 2600, 285);
        top += 300;
    }
    create_charts = new QPushButton(QString::fromUtf8("Create Charts"), this);
    create_charts->setObjectName("create_charts");
    place_twips(create_charts, 120, top + 60, 2600, 375);
    create_charts->setEnabled(false);
    export_excel = new QPushButton(QString::fromUtf8("Export to Excel"), this);
    export_excel->setObjectName("export_excel");
    place_twips(export_excel, 120, top + 495, 2600, 375);
    export_excel->setEnabled(false);
    resize(twips_to_px(2880), twips_to_px(top + 990));
}

void chart_choice_window::on_load() { resize_outer_twips(frame_.select_graphs.frame(), 3000, 3960); }

// Asked by the port window
void chart_choice_window::disable_chart_outputs()
{
    create_charts->setEnabled(false);
    export_excel->setEnabled(false);
}

} // namespace pellucor
