// Every output that reads the design window again, driven through the
// program: a box it reads typed since Calculate Profiles, or the unit
// switched, and it refuses with the Calculate Profiles message before any
// dialog and makes nothing; the boxes and the unit back as the calculation
// left them, it makes what it made before.
#include "../ports_window/port_window_fixture.h"

#include "cad/solidedge/solidedge_app.h"
#include "cad/solidworks/solidworks_app.h"
#include "cnc/cnc_dialog.h"
#include "cnc/legacy_files.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "ports/port_coordinates_file.h"

#include "../cad/step_reader.h"
#include "../support/design_bits.h"
#include "../support/file_bytes.h"

#include <QAction>
#include <QLabel>

#include <functional>
#include <optional>
#include <sstream>

namespace pellucor::test {

namespace {

class reread_refusal_test : public port_window_test {
protected:
    // The seven lobes calculated, the ports designed and the performance
    // window filled with an oil.
    void designed()
    {
        calculated();
        design();
        ASSERT_TRUE(texts().empty()) << dlg.last_message();
        perf_window& perf = frame->Perffrm();
        const std::pair<QLineEdit*, const char*> oil[] = {
            {perf.fluid_density, "850"}, {perf.kin_visc, "32"},      {perf.vap_press, "2"},
            {perf.bulk_mod_text, "1.5"}, {perf.young_inner, "200"},  {perf.young_outer, "200"},
            {perf.poissons_inner, "0.3"}, {perf.poissons_outer, "0.3"}, {perf.friction, "0.1"},
            {perf.speed_lo, "1000"},     {perf.speed_hi, "2000"},    {perf.pressure_lo, "10"},
            {perf.pressure_hi, "60"}};
        for (const auto& [box, text] : oil)
            type(box, text);
    }

    std::filesystem::path file(const char* name) const { return folder / name; }

    // A file the output was asked to write: its bytes, nothing when none.
    std::optional<std::string> written(const std::filesystem::path& p) const
    {
        if (!std::filesystem::exists(p))
            return std::nullopt;
        return file_bytes(p);
    }

    // The solids of the STEP file a package build opened, nothing when it
    // opened none.
    std::optional<std::string> opened_solids(std::size_t opened_before) const
    {
        if (desk.opened.size() == opened_before)
            return std::nullopt;
        std::ostringstream out;
        out.precision(12);
        for (double v : read_step_file(desk.opened.back()).solid_volumes)
            out << v << ' ';
        return out.str();
    }

    // Everything an output could change of the design, the ports and the
    // performance grid.
    std::string program_state() const
    {
        record_bytes b;
        const port_design_record& p = ctx.port_design;
        b << p.inlet_x << p.inlet_y << p.outlet_x << p.outlet_y << p.groove_x << p.groove_y << p.inlet_last
          << p.outlet_last;
        for (const perf_grid* g : {&ctx.perf_results.flow_rate, &ctx.perf_results.drive_power})
            for (const perf_row& row : *g)
                for (double x : row)
                    b << x;
        b << ctx.perf_results.design_serial << calculated_design(ctx)->serial;
        return design_bits(ctx) + b.bytes();
    }
};

// One output of the program that reads the design window again, the box
// it reads that the test types, and how to run it once: what it made, or
// nothing.
struct reread_output {
    const char* name;
    QLineEdit* design_window::*box;
    const char* typed;
    std::function<std::optional<std::string>()> run;
};

} // namespace

TEST_F(reread_refusal_test, each_rereader_refuses_a_typed_box_and_a_switched_unit)
{
    designed();
    const std::vector<reread_output> outputs = {
        {"Design Ports", &design_window::ecc, "3.3",
         [this] {
             const auto p = file(port_coordinates_file);
             std::filesystem::remove(p);
             design();
             return written(p);
         }},
        {"DXF Outer Rotor", &design_window::ecc, "3.3",
         [this] {
             const auto p = file("outer.dxf");
             std::filesystem::remove(p);
             dlg.save_paths = {p.string()};
             frame->mnudxfouter->trigger();
             dlg.save_paths.clear();
             return written(p);
         }},
        {"CNC Outer Rotor X/Y", &design_window::radinnroot, "21",
         [this] {
             const auto p = file("outer.cnc");
             std::filesystem::remove(p);
             dlg.save_paths = {p.string()};
             cnc_dialog& d = frame->Form3();
             d.outer_rot_xy_checkbox->setChecked(true);
             d.machine_res_combo->setCurrentIndex(2);
             press(d.okbutton);
             EXPECT_FALSE(frame->Form3.is_loaded());
             dlg.save_paths.clear();
             return written(p);
         }},
        {"older outer X/Y file", &design_window::fillet, "0.5",
         [this] {
             const auto p = file("legacy.cnc");
             std::filesystem::remove(p);
             dlg.save_paths = {p.string()};
             mnucncxyouter_Click(ctx, form->read_boxes(), dlg);
             dlg.save_paths.clear();
             return written(p);
         }},
        // A count Solid Edge and SolidWorks would build a ring of.
        {"Solid Edge outer rotor", &design_window::numlobes, "2",
         [this] {
             ctx.app_state.cad_package = "SE";
             const std::size_t opened = desk.opened.size();
             const std::size_t documents = frame->solidedge().document_count();
             frame->mnumodelouter->trigger();
             std::optional<std::string> made = opened_solids(opened);
             if (!made) {
                 EXPECT_EQ(frame->solidedge().document_count(), documents);
                 EXPECT_FALSE(frame->progressfrm.is_loaded());
             }
             return made;
         }},
        {"SolidWorks outer rotor", &design_window::numlobes, "2",
         [this] {
             ctx.app_state.cad_package = "SW";
             const std::size_t opened = desk.opened.size();
             const int parts = frame->solidworks().parts();
             frame->mnumodelouter->trigger();
             std::optional<std::string> made = opened_solids(opened);
             if (!made) {
                 EXPECT_EQ(frame->solidworks().parts(), parts);
                 EXPECT_FALSE(frame->progressfrm.is_loaded());
             }
             return made;
         }},
        {"Calculate Performance", &design_window::thick, "20",
         [this]() -> std::optional<std::string> {
             frame->perf_res.unload();
             press(frame->Perffrm().calc_perf);
             if (!frame->perf_res.is_loaded())
                 return std::nullopt;
             results_window& res = frame->perf_res();
             std::string made = program_state() + res.Label1->text().toStdString() +
                                res.max_speed->text().toStdString() + res.max_cutter_inner->text().toStdString();
             return made;
         }},
        // Last: the groove's option box disables Calculate Performance.
        {"Design Ports with the metering groove", &design_window::radouter, "11",
         [this] {
             const auto p = file(port_coordinates_file);
             std::filesystem::remove(p);
             ports->metering_groove->setChecked(true);
             type(ports->groove_length, "8");
             type(ports->groove_width, "1");
             type(ports->groove_depth, "0.5");
             design();
             std::optional<std::string> made = written(p);
             if (made)
                 *made += std::to_string(ctx.port_design.groove_mouth_last);
             return made;
         }},
    };

    for (const reread_output& o : outputs) {
        SCOPED_TRACE(o.name);
        dlg.messages.clear();
        const std::optional<std::string> made = o.run();
        ASSERT_TRUE(made) << dlg.last_message();
        ASSERT_FALSE(made->empty());
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
        QLineEdit* box = form->*o.box;
        const QString calculated_text = box->text();

        struct change {
            const char* name;
            std::function<void()> make, undo;
        } changes[] = {
            {"a box typed", [&] { type(box, o.typed); }, [&] { box->setText(calculated_text); }},
            {"the unit switched to inches", [&] { press(form->dimens2); }, [&] { press(form->dimens1); }},
        };
        for (const change& c : changes) {
            SCOPED_TRACE(c.name);
            c.make();
            dlg.messages.clear();
            dlg.save_requests.clear();
            const std::string state = program_state();
            const std::size_t opened = desk.opened.size();
            EXPECT_FALSE(o.run());
            EXPECT_EQ(texts(), std::vector<std::string>{output_texts::design_changed.en});
            EXPECT_TRUE(dlg.save_requests.empty());
            EXPECT_EQ(desk.opened.size(), opened);
            EXPECT_TRUE(program_state() == state);
            c.undo();
        }
        // As the calculation left them: what it made before.
        dlg.messages.clear();
        EXPECT_EQ(o.run(), made);
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
    }
}

} // namespace pellucor::test

namespace pellucor::test {

// Calculated in inches, then millimetres chosen: "0.118" would be read as
// millimetres. Refused as the switch the other way is; inches again, the
// outputs are made.
TEST_F(reread_refusal_test, inches_switched_to_millimetres_are_refused_too)
{
    type_n7();
    press(form->dimens2);
    ASSERT_EQ(ctx.app_state.length_units, 2);
    n7_boxes_in_inches(*form);
    press(form->Calc);
    ASSERT_NE(calculated_design(ctx), nullptr);
    dlg.messages.clear();

    const auto dxf = file("outer.dxf");
    auto draw_outer_rotor = [&] {
        std::filesystem::remove(dxf);
        dlg.save_paths = {dxf.string()};
        frame->mnudxfouter->trigger();
        dlg.save_paths.clear();
        return written(dxf);
    };
    const std::optional<std::string> inch_drawing = draw_outer_rotor();
    ASSERT_TRUE(inch_drawing) << dlg.last_message();

    press(form->dimens1);
    ASSERT_EQ(ctx.app_state.length_units, 1);
    dlg.messages.clear();
    const std::string state = program_state();
    EXPECT_FALSE(draw_outer_rotor());
    design();
    EXPECT_EQ(texts(), std::vector<std::string>(2, output_texts::design_changed.en));
    EXPECT_TRUE(program_state() == state);

    press(form->dimens2);
    dlg.messages.clear();
    EXPECT_EQ(draw_outer_rotor(), inch_drawing);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
}

} // namespace pellucor::test
