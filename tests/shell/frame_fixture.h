/*
 * Shared fixture for tests that drive the main frame against a real program folder. frame_test
 * makes a fresh scratch folder for each test, named from its suite and test name, with a projects
 * subfolder. It points the context's program folder at that folder and builds the frame with
 * scripted dialogs and a recording desktop, so commands run without a user. The box tables give
 * the order in which tests fill, read back and compare the windows' saved fields. expect_controls
 * checks that each listed control exists, sits inside its window and carries the expected object
 * name.
 */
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
#include "ports/port_geometry.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"
#include "view/view_window.h"

#include "files_test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace pellucor::test {

// The boxes and options of the three input windows in the order the project
// file keeps them.
inline constexpr design_box project_design_boxes[] = {
    design_box::volumereqd, design_box::shaftdiameter, design_box::thick,     design_box::maxdiameter,
    design_box::numlobes,   design_box::clearn,        design_box::minmaterial, design_box::ecc,
    design_box::radinnroot, design_box::radouter,      design_box::coarseness, design_box::fillet,
    design_box::axial_clear, design_box::outer_root,   design_box::radial_clear};
// The command tests walk this table to type into, read back and wipe the port boxes, so a box left
// out here is neither filled nor compared.
inline constexpr port_box project_port_boxes[] = {
    port_box::inlet_start_inner,  port_box::inlet_start_outer,  port_box::inlet_end_inner,
    port_box::inlet_end_outer,    port_box::outlet_start_inner, port_box::outlet_start_outer,
    port_box::outlet_end_inner,   port_box::outlet_end_outer,   port_box::port_radii,
    port_box::groove_length,      port_box::groove_width,       port_box::groove_depth,
    port_box::inlet_inner_radius, port_box::inlet_outer_radius, port_box::Outlet_inner_radius,
    port_box::Outlet_outer_radius};
// Options hold integers, not flags: the command tests store 2 in one of them and expect 2 back
// after a save and open.
inline constexpr port_option project_port_options[] = {port_option::inlet_double_sided,
                                                       port_option::outlet_double_sided, port_option::shadow_ports,
                                                       port_option::metering_groove};
// Pointers to members of perf_boxes, so a test can fill or read a perf_boxes value field by field
// with value.*b, without naming each field.
inline constexpr std::string perf_boxes::*project_perf_boxes[] = {
    &perf_boxes::fluid_density,  &perf_boxes::kin_visc,       &perf_boxes::vap_press,   &perf_boxes::speed_lo,
    &perf_boxes::speed_hi,       &perf_boxes::pressure_lo,    &perf_boxes::pressure_hi, &perf_boxes::young_inner,
    &perf_boxes::young_outer,    &perf_boxes::poissons_inner, &perf_boxes::poissons_outer,
    &perf_boxes::friction,       &perf_boxes::bulk_mod_text};

// Each control is the window's own and carries its name.
inline void expect_controls(QWidget& window, std::initializer_list<std::pair<QWidget*, const char*>> controls)
{
    // ASSERT_NE returns from this helper at the first null control, so the rest of that list goes
    // unchecked; each message names the window so the failing list can be found.
    for (auto [control, name] : controls) {
        ASSERT_NE(control, nullptr) << window.objectName().toStdString() << "." << name;
        // Catches a control that exists but belongs to another window, which the name check alone
        // would not.
        EXPECT_TRUE(window.isAncestorOf(control)) << window.objectName().toStdString() << "." << name;
        EXPECT_EQ(control->objectName().toStdString(), name) << window.objectName().toStdString();
    }
}

// The controls the project commands use are there, under their names.
inline void expect_controls(main_frame& f)
{
    // Each window accessor is called once, and the reference is reused for all of that window's
    // controls.
    design_window& d = f.Form1();
    expect_controls(d, {{d.volumereqd, "volumereqd"}, {d.shaftdiameter, "shaftdiameter"}, {d.thick, "thick"},
                        {d.maxdiameter, "maxdiameter"}, {d.numlobes, "numlobes"}, {d.clearn, "clearn"},
                        {d.minmaterial, "minmaterial"}, {d.ecc, "ecc"}, {d.radinnroot, "radinnroot"},
                        {d.radouter, "radouter"}, {d.coarseness, "coarseness"}, {d.fillet, "fillet"},
                        {d.axial_clear, "axial_clear"}, {d.outer_root, "outer_root"},
                        {d.radial_clear, "radial_clear"}});
    // Cross-checks the table against the window's mapping: for each design box enumerator, the
    // widget box_widget returns must carry box_name(b), so enumerator, mapping and object name all
    // agree.
    for (design_box b : project_design_boxes)
        EXPECT_EQ(d.box_widget(b)->objectName().toStdString(), box_name(b));
    // Outputs, labels, options and buttons that the project commands also read or reset, beyond
    // the saved boxes.
    expect_controls(d, {{d.capacity, "capacity"}, {d.hiddenprojnamelabel, "hiddenprojnamelabel"},
                        {d.max_chamb_vol, "max_chamb_vol"}, {d.min_chamb_vol, "min_chamb_vol"},
                        {d.area_ratio, "area_ratio"}, {d.dimens1, "dimens1"}, {d.dimens2, "dimens2"},
                        {d.unittype, "unittype"}, {d.Des_assist_check, "Des_assist_check"},
                        {d.designer, "designer"}, {d.Calc, "Calc"}, {d.cleardesign, "cleardesign"}});

    port_window& p = f.portdes();
    expect_controls(p, {{p.inlet_start_inner, "inlet_start_inner"}, {p.inlet_start_outer, "inlet_start_outer"},
                        {p.inlet_end_inner, "inlet_end_inner"}, {p.inlet_end_outer, "inlet_end_outer"},
                        {p.outlet_start_inner, "outlet_start_inner"},
                        {p.outlet_start_outer, "outlet_start_outer"}, {p.outlet_end_inner, "outlet_end_inner"},
                        {p.outlet_end_outer, "outlet_end_outer"}, {p.port_radii, "port_radii"},
                        {p.groove_length, "groove_length"}, {p.groove_width, "groove_width"},
                        {p.groove_depth, "groove_depth"}, {p.inlet_inner_radius, "inlet_inner_radius"},
                        {p.inlet_outer_radius, "inlet_outer_radius"},
                        {p.Outlet_inner_radius, "Outlet_inner_radius"},
                        {p.Outlet_outer_radius, "Outlet_outer_radius"}});
    // Label11 and Label12 are included because changing the length unit rewrites their texts.
    expect_controls(p, {{p.inlet_double_sided, "inlet_double_sided"},
                        {p.outlet_double_sided, "outlet_double_sided"}, {p.shadow_ports, "shadow_ports"},
                        {p.metering_groove, "metering_groove"}, {p.design_ports, "design_ports"},
                        {p.Label11, "Label11"}, {p.Label12, "Label12"}});

    perf_window& q = f.Perffrm();
    expect_controls(q, {{q.fluid_density, "fluid_density"}, {q.kin_visc, "kin_visc"}, {q.vap_press, "vap_press"},
                        {q.speed_lo, "speed_lo"}, {q.speed_hi, "speed_hi"}, {q.pressure_lo, "pressure_lo"},
                        {q.pressure_hi, "pressure_hi"}, {q.young_inner, "young_inner"},
                        {q.young_outer, "young_outer"}, {q.poissons_inner, "poissons_inner"},
                        {q.poissons_outer, "poissons_outer"}, {q.friction, "friction"},
                        {q.bulk_mod_text, "bulk_mod_text"}});
    // Buttons and labels of the performance window; the unit options rewrite Label2 and Label7.
    expect_controls(q, {{q.calc_perf, "calc_perf"}, {q.GT_Sim_Button, "GT_Sim_Button"}, {q.GT_combo, "GT_combo"},
                        {q.GT_fluid, "GT_fluid"}, {q.Label1, "Label1"}, {q.Label2, "Label2"},
                        {q.Label3, "Label3"}, {q.Label4, "Label4"}, {q.Label7, "Label7"}, {q.Label10, "Label10"}});

    // Chart choice window: the check boxes Open is expected to clear, and its two buttons.
    chart_choice_window& g = f.select_graphs();
    expect_controls(g, {{g.create_charts, "create_charts"}, {g.export_excel, "export_excel"},
                        {g.flow_checkbox, "flow_checkbox"}, {g.power_checkbox, "power_checkbox"},
                        {g.stress_checkbox, "stress_checkbox"}, {g.ripple_checkbox, "ripple_checkbox"},
                        {g.ve_checkbox, "ve_checkbox"}, {g.effic_checkbox, "effic_checkbox"},
                        {g.ovr_effic_checkbox, "ovr_effic_checkbox"}});

    // The rotate buttons are disabled when Open throws away a calculated design.
    view_window& v = f.viewwinfrm();
    expect_controls(v, {{v.rotate_rotors_ccw, "rotate_rotors_ccw"}, {v.rotate_rotors_cw, "rotate_rotors_cw"}});
}

// Every test gets its own folder, context, dialogs, desktop and frame, so no state carries over
// from one test to the next.
class frame_test : public ::testing::Test {
protected:
    // The folder is ready, and the context points at it, before the frame is built, so anything
    // the frame reads or writes in the program folder stays inside this test's folder.
    void SetUp() override
    {
        // Suite and test name make the folder unique, and scratch empties it first, so files from
        // an earlier run never leak in.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = scratch(std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::create_directories(dir / "projects");
        ctx.program_folder = dir.string();
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        // Shown, so that resize rules run as the windows are sized.
        frame->show();
    }
    // Destroys the frame while the test is still running, before the fixture's other members go.
    void TearDown() override { frame.reset(); }

    // Paths are handed out as strings because the commands and the scripted dialogs work with
    // std::string paths.
    std::string file(const char* name) const { return (dir / name).string(); }
    std::string projects() const { return (dir / "projects").string(); }

    design_window& design() { return frame->Form1(); }
    port_window& ports() { return frame->portdes(); }
    perf_window& perf() { return frame->Perffrm(); }

    // Answers the project-name dialog when it shows: a name confirms, nothing
    // cancels.
    void answer_name_dialog(std::optional<std::string> name)
    {
        // A zero-delay single shot runs only when an event loop turns, which the name dialog's own
        // loop does while it shows, so the answer reaches the open dialog; with the frame as
        // context object, the call is dropped if the frame goes first.
        QTimer::singleShot(0, frame.get(), [this, name] {
            // No dialog loaded at that moment: nothing is clicked and the answer is lost.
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

    context ctx;
    // Holds the answers, paths and message records that tests push before a command and inspect
    // after it.
    scripted_dialogs dlg;
    // Records the documents the frame asks to open instead of opening them.
    recording_desktop desk;
    // Declared after the objects it is built from.
    std::unique_ptr<main_frame> frame;
    std::filesystem::path dir;
};

} // namespace pellucor::test
