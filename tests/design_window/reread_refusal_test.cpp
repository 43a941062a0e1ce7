// Every output that reads the design window again, driven through the
// program: a box it reads typed since Calculate Profiles, or the unit
// switched, and it refuses with the message that says which before any
// dialog and makes nothing; the boxes and the unit back as the calculation
// left them, it makes what it made before.
#include "../ports_window/port_window_fixture.h"

#include "cad/autocad/autocad_app.h"
#include "cad/kernel/cad_model.h"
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
#include "../cad/step_text_compare.h"
#include "../support/design_bits.h"
#include "../support/file_bytes.h"
#include "../support/performance_typing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace pellucor::test {

namespace {

// The solids a build added to AutoCAD's one drawing, by their volumes,
// centres and heights to the last digit; nothing when it added none.
std::optional<std::string> added_solids(const cad::model& drawing, const std::vector<cad::handle>& before)
{
    std::ostringstream out;
    out.precision(17);
    for (cad::handle h : drawing.solids()) {
        if (std::find(before.begin(), before.end(), h) != before.end())
            continue;
        const cad::model::mass m = drawing.mass_of(h);
        const auto [z0, z1] = drawing.z_range(h);
        out << m.volume << ' ' << m.centre.x << ' ' << m.centre.y << ' ' << m.centre.z << ' ' << z0 << ' ' << z1
            << '\n';
    }
    if (out.str().empty())
        return std::nullopt;
    return out.str();
}

class reread_refusal_test : public port_window_test {
protected:
    // The seven lobes calculated, the ports designed and the performance
    // window filled with an oil.
    void designed()
    {
        calculated();
        design();
        ASSERT_TRUE(texts().empty()) << dlg.last_message();
        designed_oil();
    }

    // The performance window filled with an oil.
    void designed_oil() { type_oil(frame->Perffrm()); }

    std::filesystem::path file(const char* name) const { return folder / name; }

    // A file the output was asked to write: its bytes, nothing when none.
    std::optional<std::string> written(const std::filesystem::path& p) const
    {
        if (!std::filesystem::exists(p))
            return std::nullopt;
        return file_bytes(p);
    }

    // DXF Outer Rotor saved as outer.dxf: the drawing, nothing when none.
    std::optional<std::string> draw_outer_rotor()
    {
        const auto p = file("outer.dxf");
        std::filesystem::remove(p);
        dlg.save_paths = {p.string()};
        frame->mnudxfouter->trigger();
        dlg.save_paths.clear();
        return written(p);
    }

    // Design Ports: the port coordinates file it wrote, nothing when none.
    std::optional<std::string> design_ports_file()
    {
        const auto p = file(port_coordinates_file);
        std::filesystem::remove(p);
        design();
        return written(p);
    }

    // Calculate Performance: the results window's texts, nothing when it
    // did not open.
    std::optional<std::string> performance_results()
    {
        frame->perf_res.unload();
        press(frame->Perffrm().calc_perf);
        if (!frame->perf_res.is_loaded())
            return std::nullopt;
        results_window& res = frame->perf_res();
        return res.Label1->text().toStdString() + res.max_speed->text().toStdString() +
               res.max_cutter_inner->text().toStdString();
    }

    // A package's menu entry: the STEP file it opened, nothing when none.
    std::optional<std::string> package_file(const char* package, QAction* entry)
    {
        ctx.app_state.cad_package = package;
        const std::size_t opened = desk.opened.size();
        entry->trigger();
        if (desk.opened.size() == opened)
            return std::nullopt;
        return comparable_step_text(file_bytes(desk.opened.back()));
    }

    // An AutoCAD menu entry: the solids it added to the drawing.
    std::optional<std::string> autocad(QAction* entry)
    {
        ctx.app_state.cad_package = "acad";
        const std::vector<cad::handle> before = frame->autocad().drawing().solids();
        entry->trigger();
        return added_solids(frame->autocad().drawing(), before);
    }

    // The older outer X/Y file saved as legacy.cnc, nothing when none.
    std::optional<std::string> older_outer_xy_file()
    {
        const auto p = file("legacy.cnc");
        std::filesystem::remove(p);
        dlg.save_paths = {p.string()};
        mnucncxyouter_Click(ctx, form->read_boxes(), dlg);
        dlg.save_paths.clear();
        return written(p);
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

    // Outputs by name, each run once: what it made, or nothing.
    using named_outputs = std::vector<std::pair<const char*, std::function<std::optional<std::string>()>>>;

    // Each output makes something without a word: what it made, by name.
    void each_makes(const named_outputs& outputs, std::map<std::string, std::string>& made)
    {
        for (const auto& [name, run] : outputs) {
            SCOPED_TRACE(name);
            dlg.messages.clear();
            const std::optional<std::string> m = run();
            ASSERT_TRUE(m) << dlg.last_message();
            EXPECT_TRUE(texts().empty()) << dlg.last_message();
            made[name] = *m;
        }
    }

    // Each output refuses in exactly `words`, asks for no file and changes
    // nothing.
    void each_refuses(const named_outputs& outputs, const std::string& words)
    {
        for (const auto& [name, run] : outputs) {
            SCOPED_TRACE(name);
            dlg.messages.clear();
            dlg.save_requests.clear();
            const std::string state = program_state();
            EXPECT_FALSE(run());
            EXPECT_EQ(texts(), std::vector<std::string>{words});
            EXPECT_TRUE(dlg.save_requests.empty());
            EXPECT_TRUE(program_state() == state);
        }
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
        {"Design Ports", &design_window::ecc, "3.3", [this] { return design_ports_file(); }},
        {"DXF Outer Rotor", &design_window::ecc, "3.3", [this] { return draw_outer_rotor(); }},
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
         [this] { return older_outer_xy_file(); }},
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
             const std::optional<std::string> shown = performance_results();
             if (!shown)
                 return std::nullopt;
             return program_state() + *shown;
         }},
        // Last: the groove's option box disables Calculate Performance.
        {"Design Ports with the metering groove", &design_window::radouter, "11",
         [this] {
             ports->metering_groove->setChecked(true);
             type(ports->groove_length, "8");
             type(ports->groove_width, "1");
             type(ports->groove_depth, "0.5");
             std::optional<std::string> made = design_ports_file();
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
            const text_pair& refusal;
        } changes[] = {
            {"a box typed", [&] { type(box, o.typed); }, [&] { box->setText(calculated_text); },
             output_texts::design_changed},
            {"the unit switched to inches", [&] { press(form->dimens2); }, [&] { press(form->dimens1); },
             output_texts::unit_changed},
        };
        for (const change& c : changes) {
            SCOPED_TRACE(c.name);
            c.make();
            dlg.messages.clear();
            dlg.save_requests.clear();
            const std::string state = program_state();
            const std::size_t opened = desk.opened.size();
            EXPECT_FALSE(o.run());
            EXPECT_EQ(texts(), std::vector<std::string>{c.refusal.en});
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

    const std::optional<std::string> inch_drawing = draw_outer_rotor();
    ASSERT_TRUE(inch_drawing) << dlg.last_message();

    press(form->dimens1);
    ASSERT_EQ(ctx.app_state.length_units, 1);
    dlg.messages.clear();
    const std::string state = program_state();
    EXPECT_FALSE(draw_outer_rotor());
    design();
    EXPECT_EQ(texts(), std::vector<std::string>(2, output_texts::unit_changed.en));
    EXPECT_TRUE(program_state() == state);

    press(form->dimens2);
    dlg.messages.clear();
    EXPECT_EQ(draw_outer_rotor(), inch_drawing);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
}

// In a comma locale e typed "3,5" and calculated (the box then reads
// "3.5"), the ports designed: a box retyped with the same number in
// another text, or a box that a re-read does not take in millimetres, is no
// edit. Each output that reads the design window again makes what it made
// with nothing typed, to the byte, without a message; another number is
// still refused.
TEST_F(reread_refusal_test, an_equal_number_or_an_unread_box_is_no_edit)
{
    ctx.app_state.decimal_separator = ',';
    type_n7();
    type(form->ecc, "3,5");
    press(form->Calc);
    ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
    ASSERT_EQ(form->ecc->text(), "3.5");
    design();
    designed_oil();
    dlg.messages.clear();

    const named_outputs outputs = {
        {"DXF Outer Rotor", [this] { return draw_outer_rotor(); }},
        {"Design Ports",
         [this]() -> std::optional<std::string> {
             const std::optional<std::string> made = design_ports_file();
             if (!made)
                 return made;
             record_bytes b;
             const port_design_record& d = ctx.port_design;
             b << d.inlet_x << d.inlet_y << d.outlet_x << d.outlet_y;
             return *made + b.bytes();
         }},
        {"Calculate Performance",
         [this]() -> std::optional<std::string> {
             const std::optional<std::string> shown = performance_results();
             if (!shown)
                 return std::nullopt;
             record_bytes b;
             for (const perf_grid* g : {&ctx.perf_results.flow_rate, &ctx.perf_results.drive_power})
                 for (const perf_row& row : *g)
                     for (double x : row)
                         b << x;
             b << ctx.perf_results.hertz_stress_max;
             return b.bytes() + *shown;
         }},
        {"the outer rotor's CNC files",
         [this]() -> std::optional<std::string> {
             const char* names[] = {"outer_xy.cnc", "outer_tool.cnc", "outer_gcode.cnc", "outer_lathe.cnc"};
             dlg.save_paths.clear();
             for (const char* n : names) {
                 std::filesystem::remove(file(n));
                 dlg.save_paths.push_back(file(n).string());
             }
             cnc_dialog& d = frame->Form3();
             for (QCheckBox* b : {d.outer_rot_xy_checkbox, d.outer_rot_xy_tool_checkbox, d.outer_rot_gcodes_checkbox,
                                  d.outer_rot_xc_lathe})
                 b->setChecked(true);
             d.machine_res_combo->setCurrentIndex(2);
             type(d.toolsize, "2");
             press(d.okbutton);
             dlg.save_paths.clear();
             std::string made;
             for (const char* n : names) {
                 const std::optional<std::string> f = written(file(n));
                 if (!f)
                     return std::nullopt;
                 made += *f;
             }
             return made;
         }},
        {"AutoCAD outer rotor", [this] { return autocad(frame->mnumodelouter); }},
        {"AutoCAD assembly", [this] { return autocad(frame->mnumodelassy); }},
        {"AutoCAD porting", [this] { return autocad(frame->mnumodelporting); }},
        {"CATIA outer rotor", [this] { return package_file("CAT", frame->mnumodelouter); }},
        {"CATIA assembly", [this] { return package_file("CAT", frame->mnumodelassy); }},
        {"Solid Edge outer rotor", [this] { return package_file("SE", frame->mnumodelouter); }},
        {"SolidWorks outer rotor", [this] { return package_file("SW", frame->mnumodelouter); }},
    };

    // With nothing typed.
    std::map<std::string, std::string> made;
    ASSERT_NO_FATAL_FAILURE(each_makes(outputs, made));

    // The files read every box here; each package takes some of the texts.
    const std::vector<std::string> files = {"DXF Outer Rotor", "Design Ports", "the outer rotor's CNC files"};
    auto with = [&files](std::initializer_list<const char*> more) {
        std::vector<std::string> out = files;
        out.insert(out.end(), more.begin(), more.end());
        return out;
    };
    const struct row {
        const char* name;
        QLineEdit* design_window::*box;
        const char* typed;
        std::vector<std::string> outputs;
        const text_pair* refusal; // nullptr: made as with nothing typed
    } rows[] = {
        {"e with the regional comma", &design_window::ecc, "3,5",
         with({"AutoCAD outer rotor", "CATIA outer rotor", "CATIA assembly", "Solid Edge outer rotor",
               "SolidWorks outer rotor"}),
         nullptr},
        {"e with two decimals", &design_window::ecc, "3.50", with({"SolidWorks outer rotor"}), nullptr},
        {"e after a blank", &design_window::ecc, " 3.5", with({"AutoCAD outer rotor"}), nullptr},
        {"e before a blank", &design_window::ecc, "3.5 ", with({"CATIA outer rotor"}), nullptr},
        {"e with its sign", &design_window::ecc, "+3.5", with({"Solid Edge outer rotor"}), nullptr},
        {"the thickness with a decimal", &design_window::thick, "10.0",
         with({"Calculate Performance", "AutoCAD porting", "CATIA outer rotor", "Solid Edge outer rotor",
               "SolidWorks outer rotor"}),
         nullptr},
        // Unread in millimetres.
        {"the shaft", &design_window::shaftdiameter, "12",
         {"DXF Outer Rotor", "the outer rotor's CNC files", "Solid Edge outer rotor", "SolidWorks outer rotor"},
         nullptr},
        {"the maximum diameter", &design_window::maxdiameter, "95",
         {"DXF Outer Rotor", "the outer rotor's CNC files", "Solid Edge outer rotor"}, nullptr},
        {"the axial clearance", &design_window::axial_clear, "0.07",
         {"DXF Outer Rotor", "the outer rotor's CNC files", "AutoCAD outer rotor", "AutoCAD assembly",
          "CATIA outer rotor", "CATIA assembly", "Solid Edge outer rotor", "SolidWorks outer rotor"},
         nullptr},
        // Another number.
        {"e another number", &design_window::ecc, "3.3",
         with({"AutoCAD outer rotor", "CATIA outer rotor", "Solid Edge outer rotor", "SolidWorks outer rotor"}),
         &output_texts::design_changed},
        {"the thickness another number", &design_window::thick, "10.5", {"Calculate Performance", "AutoCAD porting"},
         &output_texts::design_changed},
        {"the axial clearance where read", &design_window::axial_clear, "0.07", {"AutoCAD porting"},
         &output_texts::design_changed},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QLineEdit* box = form->*r.box;
        const QString calculated_text = box->text();
        type(box, r.typed);
        for (const auto& [name, run] : outputs) {
            if (std::find(r.outputs.begin(), r.outputs.end(), name) == r.outputs.end())
                continue;
            SCOPED_TRACE(name);
            dlg.messages.clear();
            dlg.save_requests.clear();
            const std::optional<std::string> m = run();
            if (r.refusal) {
                EXPECT_FALSE(m);
                EXPECT_EQ(texts(), std::vector<std::string>{r.refusal->en});
                EXPECT_TRUE(dlg.save_requests.empty());
            } else {
                EXPECT_TRUE(m == made[name]);
                EXPECT_TRUE(texts().empty()) << dlg.last_message();
            }
        }
        box->setText(calculated_text);
    }
}

// The unit switched alone: the refusal says so, in English and in German;
// switched back, the drawing is made again.
TEST_F(reread_refusal_test, a_switched_unit_is_told_as_the_unit)
{
    designed();
    const std::optional<std::string> drawing = draw_outer_rotor();
    ASSERT_TRUE(drawing) << dlg.last_message();
    press(form->dimens2);
    dlg.messages.clear();
    EXPECT_FALSE(draw_outer_rotor());
    design();
    EXPECT_EQ(texts(), std::vector<std::string>(
                           2, "The unit has been changed since the rotor profiles were calculated. Switch it back, or "
                              "enter the values in the new unit and press Calculate Profiles."));
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    ASSERT_EQ(ctx.app_state.ui_language, 2);
    dlg.messages.clear();
    EXPECT_FALSE(draw_outer_rotor());
    EXPECT_EQ(texts(), std::vector<std::string>{"Die Einheit wurde seit der Berechnung der Rotorprofile geändert. "
                                                "Stellen Sie sie zurück, oder geben Sie die Werte in der neuen "
                                                "Einheit ein und drücken Sie Kalkulieren Sie Profile."});
    // A number typed besides: the design's message.
    type(form->ecc, "3.3");
    dlg.messages.clear();
    EXPECT_FALSE(draw_outer_rotor());
    EXPECT_EQ(texts(), std::vector<std::string>{output_texts::design_changed.de});
    type(form->ecc, "3");
    press(form->dimens1);
    dlg.messages.clear();
    EXPECT_EQ(draw_outer_rotor(), drawing);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
}

// In assist mode Calculate Profiles is greyed: every refusal that names it
// says how to reach it, in either language; out of assist mode, as before.
TEST_F(reread_refusal_test, in_assist_mode_the_refusals_say_how_to_reach_calculate_profiles)
{
    designed();
    press(form->Des_assist_check);
    ASSERT_TRUE(ctx.app_state.assist_mode);
    ASSERT_FALSE(form->Calc->isEnabled());
    const struct {
        const char* name;
        std::function<void()> change, back;
        const text_pair* said;
    } rows[] = {
        {"a number typed", [&] { type(form->thick, "12"); }, [&] { type(form->thick, "10"); },
         &output_texts::design_changed_in_assist},
        {"the unit switched", [&] { press(form->dimens2); }, [&] { press(form->dimens1); },
         &output_texts::unit_changed_in_assist},
    };
    for (int language : {1, 2}) {
        QTest::mouseClick(language == 1 ? form->Image1 : form->Image2, Qt::LeftButton);
        ASSERT_EQ(ctx.app_state.ui_language, language);
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (language == 1 ? " (English)" : " (German)"));
            r.change();
            dlg.messages.clear();
            EXPECT_FALSE(draw_outer_rotor());
            design();
            press(frame->Perffrm().calc_perf);
            EXPECT_EQ(texts(), std::vector<std::string>(3, pick(*r.said, language)));
            r.back();
        }
    }
    EXPECT_EQ(output_texts::design_changed_in_assist.en,
              std::string("The design has been changed since the rotor profiles were calculated. Type the boxes "
                          "back, or click Assist ON to switch the assist off, then press Calculate Profiles."));
    EXPECT_EQ(output_texts::profiles_not_calculated_in_assist.de,
              std::string("Die Rotorprofile sind nicht berechnet. Klicken Sie auf Assist ON, um den Assistenten "
                          "auszuschalten, und drücken Sie dann Kalkulieren Sie Profile."));
    // Out of assist mode the words name Calculate Profiles as it stands.
    press(form->Des_assist_check);
    type(form->ecc, "3.3");
    dlg.messages.clear();
    EXPECT_FALSE(draw_outer_rotor());
    EXPECT_EQ(texts(), std::vector<std::string>{output_texts::design_changed.de});
}

} // namespace pellucor::test

namespace pellucor::test {

// The thickness calculated from "1", then "1 0" typed and Zoom All: the
// calculation reads 1, the same design. The builders that skip blanks (the
// AutoCAD and CATIA outer rotor, the older X/Y file) would read 10: each
// refuses the box by its caption, in either language and in assist mode.
// Typed back as the number the calculation took ("1", "1.0", "01"), each
// makes what it made before Zoom All.
TEST_F(reread_refusal_test, the_number_calculated_typed_back_after_zoom_all_is_built)
{
    type_n7();
    type(form->thick, "1");
    press(form->Calc);
    ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
    dlg.messages.clear();
    const std::uint64_t serial = calculated_design(ctx)->serial;

    const named_outputs outputs = {
        {"AutoCAD outer rotor", [this] { return autocad(frame->mnumodelouter); }},
        {"CATIA outer rotor", [this] { return package_file("CAT", frame->mnumodelouter); }},
        {"older outer X/Y file", [this] { return older_outer_xy_file(); }},
    };
    std::map<std::string, std::string> made;
    ASSERT_NO_FATAL_FAILURE(each_makes(outputs, made));

    type(form->thick, "1 0");
    press(view->zoom_all_command);
    ASSERT_EQ(calculated_design(ctx)->serial, serial) << dlg.last_message();
    ASSERT_EQ(calculated_design(ctx)->boxes.thick, "1 0");
    const std::string refused[] = {
        "The box Rotor Thickness holds more than one number. Type the first one alone.",
        "Das Feld Rotordicke enthält mehr als eine Zahl. Geben Sie die erste allein ein.",
        "The box Rotor Thickness holds more than one number. Type the first one alone."};
    each_refuses(outputs, refused[0]);
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    each_refuses(outputs, refused[1]);
    QTest::mouseClick(form->Image1, Qt::LeftButton);
    press(form->Des_assist_check);
    ASSERT_TRUE(ctx.app_state.assist_mode);
    each_refuses(outputs, refused[2]);
    press(form->Des_assist_check);
    ASSERT_FALSE(ctx.app_state.assist_mode);

    for (const char* back : {"1", "1.0", "01"}) {
        SCOPED_TRACE(back);
        type(form->thick, back);
        for (const auto& [name, run] : outputs) {
            SCOPED_TRACE(name);
            dlg.messages.clear();
            EXPECT_EQ(run(), made[name]);
            EXPECT_TRUE(texts().empty()) << dlg.last_message();
        }
    }
    EXPECT_EQ(calculated_design(ctx)->serial, serial);
}

// The lobes calculated as 7, then "7,5" typed: the calculation reads 7 (the
// comma ends the number), the re-reads read the comma as a point, 7.5, and
// round it to 8. Each says the comma is read two ways, in either language
// and in assist mode; typed with a point as the words say, the number is
// another (the design's message), and Calculate Profiles makes 8 lobes that
// every re-read takes.
TEST_F(reread_refusal_test, a_comma_read_two_ways_in_the_lobes_is_told_as_such)
{
    designed();
    ASSERT_EQ(form->numlobes->text(), "7");
    dlg.messages.clear();
    const named_outputs outputs = {
        {"Design Ports", [this] { return design_ports_file(); }},
        {"DXF Outer Rotor", [this] { return draw_outer_rotor(); }},
        {"AutoCAD outer rotor", [this] { return autocad(frame->mnumodelouter); }},
    };
    type(form->numlobes, "7,5");
    const std::string said[] = {
        "The box No. Outer Lobes holds a number whose comma is read in two ways. Type the number with a point in "
        "place of the comma and press Calculate Profiles.",
        "Das Feld Äußere Läppchen enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die Zahl "
        "mit einem Punkt statt des Kommas ein und drücken Sie Kalkulieren Sie Profile.",
        "Das Feld Äußere Läppchen enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben Sie die Zahl "
        "mit einem Punkt statt des Kommas ein. Klicken Sie auf Assist ON, um den Assistenten auszuschalten, und "
        "drücken Sie dann Kalkulieren Sie Profile."};
    each_refuses(outputs, said[0]);
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    each_refuses(outputs, said[1]);
    press(form->Des_assist_check);
    each_refuses(outputs, said[2]);
    press(form->Des_assist_check);
    QTest::mouseClick(form->Image1, Qt::LeftButton);

    // As the words say: a point for the comma, then Calculate Profiles.
    type(form->numlobes, "7.5");
    each_refuses(outputs, output_texts::design_changed.en);
    press(form->Calc);
    ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
    ASSERT_EQ(calculated_design(ctx)->design.num_lobes, 8);
    for (const auto& [name, run] : outputs) {
        SCOPED_TRACE(name);
        dlg.messages.clear();
        EXPECT_TRUE(run()) << dlg.last_message();
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
    }
}

} // namespace pellucor::test
