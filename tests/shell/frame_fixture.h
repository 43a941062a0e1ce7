#pragma once
// A main frame over a scratch program folder.
#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "performance/results_window.h"
#include "core/context.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_controls.h"
#include "view/view_window.h"

#include "files_test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace shell_test {

inline const char* const design_boxes[] = {"volumereqd", "shaftdiameter", "thick", "maxdiameter", "numlobes",
                                           "clearn", "minmaterial", "ecc", "radinnroot", "radouter",
                                           "coarseness", "fillet", "axial_clear", "outer_root", "radial_clear"};
inline const char* const port_boxes[] = {"inlet_start_inner", "inlet_start_outer", "inlet_end_inner",
                                         "inlet_end_outer", "outlet_start_inner", "outlet_start_outer",
                                         "outlet_end_inner", "outlet_end_outer", "port_radii",
                                         "groove_length", "groove_width", "groove_depth",
                                         "inlet_inner_radius", "inlet_outer_radius", "Outlet_inner_radius",
                                         "Outlet_outer_radius"};
inline const char* const port_checks[] = {"inlet_double_sided", "outlet_double_sided", "shadow_ports",
                                          "metering_groove"};
inline const char* const perf_boxes[] = {"fluid_density", "kin_visc", "vap_press", "speed_lo", "speed_hi",
                                         "pressure_lo", "pressure_hi", "young_inner", "young_outer",
                                         "poissons_inner", "poissons_outer", "friction", "bulk_mod_text"};

template <typename T>
void expect_control(QWidget& window, const char* name)
{
    EXPECT_NE(pellucor::named<T>(window, name), nullptr)
        << window.objectName().toStdString() << "." << name;
}

// The controls the project commands reach by name are there, of their kind.
inline void expect_controls(pellucor::main_frame& f)
{
    QWidget& d = f.Form1();
    for (const char* n : design_boxes)
        expect_control<QLineEdit>(d, n);
    for (const char* n : {"capacity", "hiddenprojnamelabel", "max_chamb_vol", "min_chamb_vol", "area_ratio"})
        expect_control<QLabel>(d, n);
    for (const char* n : {"dimens1", "dimens2"})
        expect_control<QRadioButton>(d, n);
    expect_control<QComboBox>(d, "unittype");
    expect_control<QCheckBox>(d, "Des_assist_check");
    for (const char* n : {"designer", "Calc", "cleardesign"})
        expect_control<QPushButton>(d, n);

    QWidget& p = f.portdes();
    for (const char* n : port_boxes)
        expect_control<QLineEdit>(p, n);
    for (const char* n : port_checks)
        expect_control<QCheckBox>(p, n);
    expect_control<QPushButton>(p, "design_ports");
    for (const char* n : {"Label11", "Label12"})
        expect_control<QLabel>(p, n);

    QWidget& q = f.Perffrm();
    for (const char* n : perf_boxes)
        expect_control<QLineEdit>(q, n);
    for (const char* n : {"calc_perf", "GT_Sim_Button"})
        expect_control<QPushButton>(q, n);
    for (const char* n : {"GT_combo", "GT_fluid"})
        expect_control<QComboBox>(q, n);
    for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label7", "Label10"})
        expect_control<QLabel>(q, n);

    QWidget& g = f.select_graphs();
    for (const char* n : {"create_charts", "export_excel"})
        expect_control<QPushButton>(g, n);
    for (const char* n : {"flow_checkbox", "power_checkbox", "stress_checkbox", "ripple_checkbox", "ve_checkbox",
                          "effic_checkbox", "ovr_effic_checkbox"})
        expect_control<QCheckBox>(g, n);

    QWidget& v = f.viewwinfrm();
    for (const char* n : {"rotate_rotors_ccw", "rotate_rotors_cw"})
        expect_control<QPushButton>(v, n);
}

class frame_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = scratch(std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::create_directories(dir / "projects");
        ctx.program_folder = dir.string();
        frame = std::make_unique<pellucor::main_frame>(ctx, dlg, desk);
        // Shown, so that resize rules run as the windows are sized.
        frame->show();
    }
    void TearDown() override { frame.reset(); }

    std::string file(const char* name) const { return (dir / name).string(); }
    std::string projects() const { return (dir / "projects").string(); }

    QWidget& design() { return frame->Form1(); }
    QWidget& ports() { return frame->portdes(); }
    QWidget& perf() { return frame->Perffrm(); }

    // Answers the project-name dialog when it shows: a name confirms, nothing
    // cancels.
    void answer_name_dialog(std::optional<std::string> name)
    {
        QTimer::singleShot(0, frame.get(), [this, name] {
            auto* dialog = frame->newprojectname.if_loaded();
            if (!dialog)
                return;
            if (name) {
                dialog->txtprojectname->setText(QString::fromStdString(*name));
                dialog->cmdOK->click();
            } else {
                dialog->cmdCancel->click();
            }
        });
    }

    pellucor::context ctx;
    pellucor::scripted_dialogs dlg;
    pellucor::recording_desktop desk;
    std::unique_ptr<pellucor::main_frame> frame;
    std::filesystem::path dir;
};

} // namespace shell_test
