// The ports belong to the calculated design they were designed for: after
// each event that leaves them without one, and a Calculate Profiles, every
// output made from ports refuses with the ports message and writes nothing.
#include "port_window_fixture.h"

#include "../cnc/live_records.h"
#include "../support/watchdog.h"
#include "../support/new_project.h"

#include "cad/catia/catia_app.h"
#include "cnc/cnc_dialog.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "performance/perf_window.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_project_commands.h"

#include <QAction>
#include <QTimer>

#include <chrono>
#include <functional>

namespace pellucor::test {

namespace {

class port_endings_test : public port_window_test {
protected:
    struct event {
        const char* name;
        void (port_endings_test::*apply)();
        // The event is itself a Calculate Profiles (whose redesign stopped).
        bool calculates = false;
    };
    struct output {
        const char* name;
        void (port_endings_test::*write)();
    };

    // The events, each after the n7 design was calculated and its ports designed.
    void clear_values() { press(frame->portdes().clear_ports); }
    void new_project()
    {
        new_project_named(*frame, "Other");
        // The new project's design typed.
        test::type_n7(frame->Form1(), "0");
    }
    void open_project()
    {
        const std::string path = saved_project();
        dlg.open_paths.push_back(path);
        mnufileopen_Click(*frame);
    }
    void recent_entry()
    {
        const std::string path = saved_project();
        ASSERT_EQ(ctx.app_state.recent_projects[0], path);
        ASSERT_TRUE(frame->mnufileprev[0]->isEnabled());
        frame->mnufileprev[0]->trigger();
        ASSERT_EQ(ctx.app_state.project_path, path);
    }
    void design_assist()
    {
        design_window& w = frame->Form1();
        type(w.volumereqd, "5");
        type(w.numlobes, "5");
        type(w.maxdiameter, "100");
        press(w.Des_assist_check);
        press(w.designer);
    }
    // The inlet's start in the outlet's region: the redesign of the
    // calculation's tail stops at the inlet with its message.
    void stopped_redesign()
    {
        type(frame->portdes().inlet_start_inner, "-5");
        type(frame->portdes().inlet_start_outer, "-5");
        press(frame->Form1().Calc);
        ASSERT_FALSE(texts().empty());
    }

    std::string saved_project()
    {
        const std::string path = (folder / "project.plr").string();
        dlg.save_paths.push_back(path);
        EXPECT_TRUE(mnufilesaveas_Click(*frame));
        return path;
    }

    // A Calculate Profiles of what the design window holds.
    void calculate_again()
    {
        design_window& w = frame->Form1();
        if (w.Des_assist_check->isChecked())
            press(w.Des_assist_check);
        press(w.Calc);
    }

    // The outputs, each with its own path answered; their entries are
    // enabled first, since an entry left enabled by any road must still
    // make nothing.
    void dxf_inlet_porting()
    {
        main_frame::set_menu_enabled(frame->mnudxf, true);
        frame->mnudxfinletport->setEnabled(true);
        dlg.save_paths.push_back((folder / "inlet.dxf").string());
        frame->mnudxfinletport->trigger();
    }
    void step_porting()
    {
        main_frame::set_menu_enabled(frame->mnustep, true);
        frame->mnustepports->setEnabled(true);
        dlg.save_paths.push_back((folder / "ports.stp").string());
        frame->mnustepports->trigger();
    }
    void catia_porting()
    {
        ctx.app_state.cad_package = "CAT";
        main_frame::set_menu_enabled(frame->mnumodel, true);
        frame->mnumodelporting->setEnabled(true);
        // The build's messages come from its own thread.
        dlg.watched = nullptr;
        frame->mnumodelporting->trigger();
        dlg.watched = frame.get();
    }
    void cnc_inlet_xy()
    {
        cnc_dialog& d = frame->Form3();
        d.inlet_port_xy_checkbox->setChecked(true);
        d.machine_res_combo->setCurrentIndex(2);
        dlg.save_paths.push_back((folder / "inlet.cnc").string());
        press(d.okbutton);
    }
    void calculate_performance()
    {
        frame->Perffrm().calc_perf->setEnabled(true);
        press(frame->Perffrm().calc_perf);
    }

    static std::vector<event> events()
    {
        return {
            {"Clear Values", &port_endings_test::clear_values},
            {"File New", &port_endings_test::new_project},
            {"File Open", &port_endings_test::open_project},
            {"a recent entry", &port_endings_test::recent_entry},
            {"the design assist", &port_endings_test::design_assist},
            {"a redesign that stops", &port_endings_test::stopped_redesign, true},
        };
    }
    static std::vector<output> outputs()
    {
        return {
            {"DXF Inlet Porting", &port_endings_test::dxf_inlet_porting},
            {"Step Files Porting", &port_endings_test::step_porting},
            {"CATIA Draw Porting", &port_endings_test::catia_porting},
            {"CNC Inlet Port X/Y", &port_endings_test::cnc_inlet_xy},
            {"Calculate Performance", &port_endings_test::calculate_performance},
        };
    }

    bool nothing_written() const
    {
        for (const char* name : {"inlet.dxf", "ports.stp", "inlet.cnc"})
            if (std::filesystem::exists(folder / name))
                return false;
        return !std::filesystem::exists(folder / "projects" / "cad") && desk.opened.empty() &&
               frame->catia().journal().empty();
    }
};

} // namespace

TEST_F(port_endings_test, after_each_event_that_ends_the_ports_every_port_output_refuses)
{
    for (const event& e : events()) {
        SCOPED_TRACE(e.name);
        calculated();
        type(ports->port_radii, "1");
        design();
        ASSERT_TRUE(texts().empty()) << dlg.last_message();
        ASSERT_NE(designed_ports(ctx), nullptr);

        (this->*e.apply)();
        dlg.messages.clear();
        if (!e.calculates)
            calculate_again();
        ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
        dlg.messages.clear();
        dlg.save_requests.clear();
        dlg.save_paths.clear();
        EXPECT_EQ(designed_ports(ctx), nullptr);

        for (const output& o : outputs()) {
            SCOPED_TRACE(o.name);
            const std::string live = live_records_bytes(ctx);
            const perf_results_record grid = ctx.perf_results;
            {
                const watchdog limit(std::string(e.name) + ", " + o.name, std::chrono::seconds(120));
                (this->*o.write)();
            }
            EXPECT_EQ(texts(), std::vector<std::string>{output_texts::ports_not_designed.en});
            EXPECT_TRUE(dlg.save_requests.empty());
            EXPECT_TRUE(nothing_written());
            EXPECT_TRUE(same_live_records(live, ctx));
            EXPECT_EQ(ctx.perf_results.design_serial, grid.design_serial);
            EXPECT_FALSE(frame->Form3.is_loaded());
            EXPECT_FALSE(frame->perf_res.is_loaded());
            EXPECT_FALSE(frame->progressfrm.is_loaded());
            dlg.messages.clear();
            dlg.save_paths.clear();
        }
        // The next row starts from the port window's defaults.
        type(frame->portdes().inlet_start_inner, "");
        type(frame->portdes().inlet_start_outer, "");
    }
}

// The same roads with the ports designed again: each output is made, so
// that the refusals above are the ports' and nothing else's.
TEST_F(port_endings_test, with_the_ports_designed_again_every_port_output_is_made)
{
    calculated();
    type(ports->port_radii, "1");
    design();
    clear_values();
    calculate_again();
    design();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_NE(designed_ports(ctx), nullptr);
    perf_boxes oil = frame->Perffrm().boxes();
    oil.fluid_density = "850";
    oil.kin_visc = "32";
    oil.vap_press = "2";
    oil.bulk_mod_text = "1.5";
    oil.young_inner = oil.young_outer = "200";
    oil.poissons_inner = oil.poissons_outer = "0.3";
    oil.friction = "0.1";
    oil.speed_lo = "1000";
    oil.speed_hi = "2000";
    oil.pressure_lo = "10";
    oil.pressure_hi = "60";
    frame->Perffrm().set_boxes(oil);
    for (const output& o : outputs()) {
        SCOPED_TRACE(o.name);
        {
            const watchdog limit(o.name, std::chrono::seconds(300));
            (this->*o.write)();
        }
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
        dlg.messages.clear();
    }
    for (const char* name : {"inlet.dxf", "ports.stp", "inlet.cnc"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(desk.opened.size(), 1u);
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_EQ(ctx.perf_results.design_serial, calculated_design(ctx)->serial);
}

} // namespace pellucor::test
