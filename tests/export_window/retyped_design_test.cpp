// A box retyped as the same number ("3.50" for "3.5") is no new design:
// Zoom All and turning the rotors keep the grid and the ports it was made
// from, and what they write is written byte for byte again; so does a Zoom
// All stopped by a check, once the box is typed back. And a Design Ports
// refused by the design window leaves the results it found.
#include "../ports_window/port_window_fixture.h"
#include "data_files_round.h"
#include "../support/performance_typing.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "cnc/cnc_dialog.h"
#include "core/calculated_design.h"
#include "core/line_file.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "design/design_texts.h"
#include "design/design_window_texts.h"
#include "export/xlsx_spreadsheet.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_clipboard_printer.h"
#include "platform/qt_picture_box.h"
#include "shell/qt_project_commands.h"
#include "shell/qt_report.h"
#include "../support/file_bytes.h"
#include "../support/pdf_text.h"

#include <QAction>
#include <QMenu>
#include <QLabel>
#include <QImage>

#include <cstring>
#include <functional>

#include <map>
#include <sstream>
#include <utility>

namespace pellucor::test {

namespace {

class retyped_design_test : public port_window_test {
protected:
    perf_window* perf = nullptr;
    int round = 0;

    // Calculate Profiles, Design Ports from empty boxes and Calculate
    // Performance.
    void calculated_performance()
    {
        press(form->Calc);
        dlg.messages.clear();
        design();
        perf = performance_calculated();
    }

    // A STEP file's lines with its time of writing left out; "none" when
    // there is no file.
    static std::string step_lines(const std::filesystem::path& path)
    {
        std::optional<std::vector<std::string>> step = read_line_file(path.string());
        if (step && step->size() > 5)
            (*step)[5].clear();
        std::string joined;
        for (const std::string& l : step.value_or(std::vector<std::string>{"none"}))
            joined += l + "\n";
        return joined;
    }

    // The data files written, Step Files > Porting (its time of writing
    // left out) and the flow chart's picture; or the messages shown
    // instead. Without `porting` the grid's outputs alone.
    std::vector<std::string> outputs(bool porting = true)
    {
        const std::filesystem::path dir = folder / ("round" + std::to_string(++round));
        std::vector<std::string> out = write_data_files_into(*frame, dlg, dir).files;
        if (porting) {
            dlg.save_paths.push_back((dir / "ports.stp").string());
            frame->mnustepports->trigger();
            out.push_back(step_lines(dir / "ports.stp"));
        }
        frame->FLOW_graphview2.unload();
        chart_choice_window& charts = frame->select_graphs();
        charts.flow_checkbox->setChecked(true);
        press(charts.create_charts);
        if (frame->FLOW_graphview2.is_loaded()) {
            const QImage chart = frame->FLOW_graphview2().Picture1->composed();
            out.emplace_back(reinterpret_cast<const char*>(chart.constBits()),
                             static_cast<std::size_t>(chart.sizeInBytes()));
        } else {
            out.push_back("no chart");
        }
        if (!texts().empty())
            return texts();
        return out;
    }

    // What the design window and the view show: the result captions, the
    // angle box, the view record and the drawing's pixels.
    struct shown_design {
        std::vector<std::string> captions;
        view_state_record view_state;
        QImage drawing;
        bool operator==(const shown_design& o) const
        {
            return captions == o.captions && drawing == o.drawing &&
                   std::memcmp(&view_state, &o.view_state, sizeof view_state) == 0;
        }
    };
    shown_design shown()
    {
        shown_design s{{form->capacity_caption(), form->area_ratio->text().toStdString(),
                        form->max_chamb_vol->text().toStdString(), form->min_chamb_vol->text().toStdString(),
                        view->rotated_angle->text().toStdString()},
                       ctx.view_state,
                       view->Picture1->composed()};
        return s;
    }

    // File > Print to a PDF, read back: the lines of the capacity and of the
    // power maximum, the words one blank apart.
    std::vector<std::string> printed_capacity_and_power()
    {
        const std::filesystem::path pdf = folder / ("report" + std::to_string(++round) + ".pdf");
        frame->set_printer(std::make_unique<pdf_printer>(QString::fromStdString(pdf.string())));
        mnufileprint_Click(*frame);
        std::vector<std::string> out;
        std::istringstream lines(pdf_text(pdf));
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Calculated capacity") == std::string::npos && line.find("Max Power") == std::string::npos)
                continue;
            std::istringstream words(line);
            std::string joined;
            for (std::string w; words >> w;)
                joined += (joined.empty() ? "" : " ") + w;
            out.push_back(joined);
        }
        return out;
    }

    // File > Save As: the project's lines after its path and its name.
    std::string saved_project()
    {
        const std::filesystem::path p = folder / ("pump" + std::to_string(++round) + ".plr");
        dlg.save_paths.push_back(p.string());
        EXPECT_TRUE(mnufilesaveas_Click(*frame));
        const std::string bytes = file_bytes(p);
        return bytes.substr(bytes.find('\n', bytes.find('\n') + 1) + 1);
    }

    // The rotors turned a step, as the user turns them.
    void turn_rotors()
    {
        const double angle = ctx.view_state.inner_angle;
        QTest::mousePress(view->rotate_rotors_cw, Qt::LeftButton);
        for (int i = 0; i < 100 && ctx.view_state.inner_angle == angle; ++i)
            QTest::qWait(5);
        QTest::mouseRelease(view->rotate_rotors_cw, Qt::LeftButton);
        ASSERT_NE(ctx.view_state.inner_angle, angle);
    }
};

struct retype_case {
    const char* name;
    bool inches;
    QLineEdit* design_window::*box;
    const char* first;   // typed before the calculation
    const char* retyped; // typed after it, then Zoom All
    bool same;           // the same number
};

const retype_case retype_cases[] = {
    {"e_3_50", false, &design_window::ecc, "3.5", "3.50", true},
    {"e_leading_blank", false, &design_window::ecc, "3.5", " 3.5", true},
    {"e_trailing_blank", false, &design_window::ecc, "3.5", "3.5 ", true},
    {"e_plus", false, &design_window::ecc, "3.5", "+3.5", true},
    {"thickness_10_0", false, &design_window::thick, "10", "10.0", true},
    {"shaft_10_0", false, &design_window::shaftdiameter, "10", "10.0", true},
    {"max_diameter_90_00", false, &design_window::maxdiameter, "90", "90.00", true},
    {"inch_e_0_1250", true, &design_window::ecc, "0.125", "0.1250", true},
    {"e_3_3", false, &design_window::ecc, "3.5", "3.3", false},
};

class retyped_zoom_test : public retyped_design_test, public ::testing::WithParamInterface<retype_case> {};

} // namespace

TEST_P(retyped_zoom_test, zoom_all_after_the_same_number_keeps_the_grid_and_the_ports)
{
    const retype_case& c = GetParam();
    type_n7();
    if (c.inches) {
        press(form->dimens2);
        n7_boxes_in_inches(*form);
    }
    type(form->*c.box, c.first);
    calculated_performance();
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();

    type(form->*c.box, c.retyped);
    press(view->zoom_all_command);
    // The rotors turned a step, as the user turns them.
    const double angle = ctx.view_state.inner_angle;
    QTest::mousePress(view->rotate_rotors_cw, Qt::LeftButton);
    for (int i = 0; i < 100 && ctx.view_state.inner_angle == angle; ++i)
        QTest::qWait(5);
    QTest::mouseRelease(view->rotate_rotors_cw, Qt::LeftButton);
    ASSERT_NE(ctx.view_state.inner_angle, angle);
    dlg.messages.clear();
    const std::vector<std::string> after = outputs();
    if (!c.same) {
        EXPECT_EQ(after.front(), pick(output_texts::performance_not_calculated, 1));
        return;
    }
    EXPECT_EQ(after, before);
    // The texts on screen are now what the re-reads compare with: Design
    // Ports works from them, and designs the same ports.
    design();
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    type_oil(*perf);
    press(perf->calc_perf);
    EXPECT_EQ(outputs(), before);
}

INSTANTIATE_TEST_SUITE_P(each_retyping, retyped_zoom_test, ::testing::ValuesIn(retype_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Design Ports after the unit was switched refuses before it resets
// anything: the results window and the grid's outputs stay, and back in
// millimetres they write what they wrote.
TEST_F(retyped_design_test, design_ports_refused_for_the_unit_keeps_the_results)
{
    type_n7();
    calculated_performance();
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();
    ASSERT_TRUE(frame->perf_res.is_loaded());

    press(form->dimens2);
    dlg.messages.clear();
    design();
    EXPECT_EQ(texts(), std::vector<std::string>{pick(output_texts::unit_changed, 1)});
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_TRUE(perf->calc_perf->isEnabled());
    EXPECT_TRUE(frame->mnudataperf->isEnabled());
    EXPECT_TRUE(frame->select_graphs().export_excel->isEnabled());
    EXPECT_TRUE(frame->select_graphs().create_charts->isEnabled());
    EXPECT_TRUE(perf->GT_Sim_Button->isEnabled());

    press(form->dimens1);
    EXPECT_EQ(outputs(), before);
}

namespace {

struct stop_case {
    const char* name;
    QLineEdit* design_window::*box;
    const char* stopped;
    const text_pair* message;
    bool read_by_outer_rotor; // the box is one DXF Outer Rotor reads again
    // The outer root typed above its minimum (29) before the calculation;
    // nullptr: left to the calculation.
    const char* outer_root = nullptr;
    // Shown before the stop's message: the minimum root of the stopped
    // inputs, which the run settled on before it stopped.
    const char* settled = nullptr;
    bool inches = false;
};

const stop_case stop_cases[] = {
    {"empty_shaft_box", &design_window::shaftdiameter, "", &design_window_texts::check_shaft, false},
    {"e_0", &design_window::ecc, "0", &design_window_texts::check_eccentricity, true},
    {"minimum_material_31", &design_window::minmaterial, "31", &design_window_texts::shaft_material, false},
    {"minimum_material_30", &design_window::minmaterial, "30", &design_texts::outer_root_material, false},
    // A changed eccentricity or inner root also sets the root box to "0",
    // or to the settled minimum, while the run lasts.
    {"undercut", &design_window::ecc, "-1", &design_texts::undercut, true},
    {"trap", &design_window::radouter, "1", &design_texts::outer_lobes_too_small, true},
    {"undercut_root_31", &design_window::ecc, "-1", &design_texts::undercut, true, "31"},
    {"e_5_root_31", &design_window::ecc, "5", &design_texts::undercut, true, "31"},
    {"inner_root_6_root_31", &design_window::radinnroot, "6", &design_window_texts::shaft_material, true, "31"},
    {"inner_root_12_root_31", &design_window::radinnroot, "12", &design_texts::undercut, true, "31"},
    {"inner_root_40_root_31", &design_window::radinnroot, "40", &design_texts::outer_root_material, true, "31",
     "Minimum value for Outer Rotor Root Radius is 49"},
    {"inch_undercut_root_1_25", &design_window::ecc, "-1", &design_texts::undercut, true, "1.25", nullptr, true},
};

void PrintTo(const stop_case& c, std::ostream* os) { *os << c.name; }

class stopped_zoom_test : public retyped_design_test, public ::testing::WithParamInterface<stop_case> {
protected:
    using sheet_cells = std::pair<std::string, std::map<std::pair<std::int32_t, std::int32_t>, cell_value>>;

    // Export to Excel with the flow chart ticked: each sheet's name and
    // cells, or nothing when no workbook was written.
    std::vector<sheet_cells> workbook_sheets()
    {
        if (!xl_) {
            xl_ = new xlsx_spreadsheet(desk, folder.string());
            frame->set_excel(std::unique_ptr<spreadsheet>(xl_));
        }
        const std::size_t books = xl_->workbooks().size();
        frame->select_graphs().flow_checkbox->setChecked(true);
        press(frame->select_graphs().export_excel);
        std::vector<sheet_cells> out;
        if (xl_->workbooks().size() > books)
            for (const sheet_model& sheet : xl_->workbooks().back().sheets)
                out.emplace_back(sheet.name, sheet.cells);
        return out;
    }

    // DXF Files > Outer Rotor: the drawing's bytes, nothing when none.
    std::optional<std::string> outer_rotor_drawing()
    {
        const std::filesystem::path p = folder / ("outer" + std::to_string(++round) + ".dxf");
        dlg.save_paths = {p.string()};
        frame->mnudxfouter->trigger();
        dlg.save_paths.clear();
        if (!std::filesystem::exists(p))
            return std::nullopt;
        return file_bytes(p);
    }

private:
    xlsx_spreadsheet* xl_ = nullptr;
};

} // namespace

// A Zoom All stopped by a check is a view command that changed nothing: the
// calculated design, its ports and its grid stand as a typed box leaves
// them. Meanwhile the grid's outputs write what they wrote and the re-reads
// of the stopped box refuse; with the box typed back, Zoom All takes the
// same design again and everything made from it writes the same bytes.
TEST_P(stopped_zoom_test, keeps_the_design_its_ports_and_its_grid)
{
    const stop_case& c = GetParam();
    type_n7();
    if (c.inches) {
        press(form->dimens2);
        n7_boxes_in_inches(*form);
    }
    const std::string typed = (form->*c.box)->text().toStdString();
    if (c.outer_root) {
        press(form->Calc);
        type(form->outer_root, c.outer_root);
    }
    calculated_performance();
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();
    const std::vector<sheet_cells> book = workbook_sheets();
    ASSERT_FALSE(book.empty()) << dlg.last_message();
    const std::optional<std::string> outer = outer_rotor_drawing();
    ASSERT_TRUE(outer) << dlg.last_message();
    const calculated_design_record* calculated = calculated_design(ctx);
    const std::uint64_t serial = calculated->serial;
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    ASSERT_TRUE(ports);

    const QString outer_root = form->outer_root->text();
    type(form->*c.box, c.stopped);
    dlg.messages.clear();
    press(view->zoom_all_command);
    std::vector<std::string> stop_words;
    if (c.settled)
        stop_words.push_back(c.settled);
    stop_words.push_back(pick(*c.message, 1));
    // Nothing is designed for the design it keeps: no ports refuse.
    EXPECT_EQ(texts(), stop_words);
    EXPECT_EQ(form->outer_root->text(), outer_root);
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_TRUE(frame->select_graphs().create_charts->isEnabled());
    EXPECT_EQ(calculated_design(ctx), calculated);
    EXPECT_EQ(designed_ports(ctx), ports);

    // The stop: the grid's outputs as before, the re-reads of the box refuse.
    dlg.messages.clear();
    std::vector<std::string> grid = before;
    grid.erase(grid.begin() + 5); // Step Files > Porting
    EXPECT_EQ(outputs(false), grid);
    const std::vector<std::string> changed{pick(output_texts::design_changed, 1)};
    design();
    EXPECT_EQ(texts(), changed);
    dlg.messages.clear();
    if (c.read_by_outer_rotor) {
        EXPECT_EQ(outer_rotor_drawing(), std::nullopt);
        EXPECT_EQ(texts(), changed);
    } else {
        // A box it does not read: it writes the calculated design.
        EXPECT_EQ(outer_rotor_drawing(), outer);
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
    }

    // The user types back the box alone.
    type(form->*c.box, typed.c_str());
    dlg.messages.clear();
    press(view->zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(form->outer_root->text(), outer_root);
    EXPECT_EQ(calculated_design(ctx), calculated);
    EXPECT_EQ(calculated_design(ctx)->serial, serial);
    EXPECT_EQ(designed_ports(ctx), ports);
    EXPECT_EQ(outputs(), before);
    EXPECT_EQ(workbook_sheets(), book);
    EXPECT_EQ(outer_rotor_drawing(), outer);
}

INSTANTIATE_TEST_SUITE_P(each_check, stopped_zoom_test, ::testing::ValuesIn(stop_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace pellucor::test

namespace pellucor::test {

namespace {

struct shown_stop_case {
    const char* name;
    QLineEdit* design_window::*box;
    const char* stopped;
};

const shown_stop_case shown_stop_cases[] = {
    {"empty_shaft_box", &design_window::shaftdiameter, ""},
    {"e_0", &design_window::ecc, "0"},
    {"shaft_40", &design_window::shaftdiameter, "40"},
    {"minimum_material_30", &design_window::minmaterial, "30"},
    {"undercut", &design_window::ecc, "-1"},
    {"fillet_20", &design_window::fillet, "20"},
    {"trap", &design_window::radouter, "1"},
};

class shown_stop_test : public retyped_design_test, public ::testing::WithParamInterface<shown_stop_case> {};

} // namespace

// A Zoom All stopped by a check shows the design it keeps as a typed box
// leaves it: the result captions, the rotor set and ports drawn, turned and
// zoomed as they stood; with the box typed back the report prints that
// design's capacity beside its grid and Save As stores its captions.
TEST_P(shown_stop_test, shows_the_design_it_keeps)
{
    const shown_stop_case& c = GetParam();
    type_n7();
    const std::string typed = (form->*c.box)->text().toStdString();
    calculated_performance();
    turn_rotors();
    const shown_design before = shown();
    ASSERT_NE(before.captions[0], "0.0");
    const std::vector<std::string> report = printed_capacity_and_power();
    ASSERT_EQ(report.size(), 2u);
    const std::string project = saved_project();
    const QString outer_root = form->outer_root->text();

    type(form->*c.box, c.stopped);
    dlg.messages.clear();
    press(view->zoom_all_command);
    EXPECT_FALSE(texts().empty());
    EXPECT_TRUE(shown() == before) << shown().captions[0] << " " << shown().captions[1];
    EXPECT_EQ(form->outer_root->text(), outer_root);

    type(form->*c.box, typed.c_str());
    EXPECT_TRUE(shown() == before);
    EXPECT_EQ(printed_capacity_and_power(), report);
    EXPECT_EQ(saved_project(), project);

    dlg.messages.clear();
    press(view->zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    const shown_design after = shown();
    EXPECT_EQ(std::vector<std::string>(after.captions.begin(), after.captions.begin() + 4),
              std::vector<std::string>(before.captions.begin(), before.captions.begin() + 4));
    EXPECT_EQ(after.captions[4], "0");
}

INSTANTIATE_TEST_SUITE_P(each_check, shown_stop_test, ::testing::ValuesIn(shown_stop_cases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct there_and_back_case {
    const char* name;
    QLineEdit* design_window::*box;
    const char* other;
};

const there_and_back_case there_and_back_cases[] = {
    {"outer_lobes_11", &design_window::radouter, "11"},
    {"thickness_12", &design_window::thick, "12"},
    // The other design writes the fillet tables, which the first leaves
    // unwritten.
    {"fillet_0_5", &design_window::fillet, "0.5"},
};

class there_and_back_test : public retyped_design_test,
                            public ::testing::WithParamInterface<there_and_back_case> {};

} // namespace

// Another design taken by a Zoom All, then the first typed back and taken
// by another: it is the design the grid was made from again, and the grid
// and everything made from it are usable. In between, the other design
// refuses them.
TEST_P(there_and_back_test, a_design_typed_there_and_back_gets_its_grid_back)
{
    const there_and_back_case& c = GetParam();
    type_n7();
    const std::string typed = (form->*c.box)->text().toStdString();
    calculated_performance();
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();
    const std::vector<std::string> report = printed_capacity_and_power();
    const std::uint64_t serial = calculated_design(ctx)->serial;

    type(form->*c.box, c.other);
    press(view->zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_NE(calculated_design(ctx)->serial, serial);
    EXPECT_EQ(outputs(false).front(), pick(output_texts::performance_not_calculated, 1));
    dlg.messages.clear();

    type(form->*c.box, typed.c_str());
    press(view->zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(calculated_design(ctx)->serial, serial);
    EXPECT_EQ(outputs(), before);
    EXPECT_EQ(printed_capacity_and_power(), report);
    EXPECT_TRUE(frame->select_graphs().create_charts->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(each_box, there_and_back_test, ::testing::ValuesIn(there_and_back_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace pellucor::test

namespace pellucor::test {

namespace {

struct typed_port_case {
    const char* name;
    QLineEdit* port_window::*box;
    double added; // to the number the box holds
};

const typed_port_case typed_port_cases[] = {
    {"groove_length_8", &port_window::groove_length, -2},
    {"inlet_end_half_a_degree_more", &port_window::inlet_end_inner, 0.5},
};

class stopped_zoom_port_test : public retyped_design_test,
                               public ::testing::WithParamInterface<typed_port_case> {
protected:
    // DXF Files > Metering Groove and > Inlet Port, Step Files > Porting (its
    // time of writing left out) and the CNC outlet X/Y file: each file's
    // bytes, or the messages shown.
    std::vector<std::string> port_outputs()
    {
        std::vector<std::string> out;
        const std::filesystem::path dir = folder / ("ports" + std::to_string(++round));
        std::filesystem::create_directories(dir);
        const auto menu = [](QMenu* m, QAction* entry) {
            return [m, entry] {
                emit m->aboutToShow();
                entry->trigger();
            };
        };
        const std::pair<std::function<void()>, const char*> entries[] = {
            {menu(frame->mnudxf, frame->mnudxfmetering), "groove.dxf"},
            {menu(frame->mnudxf, frame->mnudxfinletport), "inlet.dxf"},
            {menu(frame->mnustep, frame->mnustepports), "ports.stp"},
            {[this] {
                 cnc_dialog& d = frame->Form3();
                 d.outlet_port_xy_checkbox->setChecked(true);
                 type(d.toolsize, "1");
                 d.machine_res_combo->setCurrentIndex(2);
                 press(d.okbutton);
             },
             "outlet_xy.cnc"},
        };
        for (const auto& [run, name] : entries) {
            dlg.messages.clear();
            dlg.save_paths = {(dir / name).string()};
            run();
            dlg.save_paths.clear();
            const std::filesystem::path file = dir / name;
            std::string bytes = file.extension() == ".stp"      ? step_lines(file)
                                : std::filesystem::exists(file) ? file_bytes(file)
                                                                : "none";
            for (const std::string& m : texts())
                bytes += "\n" + m;
            out.push_back(bytes);
        }
        dlg.messages.clear();
        return out;
    }
};

} // namespace

// A Zoom All stopped at the error trap designs nothing for the design it
// keeps: a port box typed before it leaves the ports as a typed box does,
// and with every box typed back the port files are those of the last
// Design ports again.
TEST_P(stopped_zoom_port_test, a_stop_at_the_trap_designs_no_ports)
{
    const typed_port_case& c = GetParam();
    type_n7();
    press(form->Calc);
    ports->metering_groove->setChecked(true);
    type(ports->groove_length, "10");
    type(ports->groove_width, "1");
    type(ports->groove_depth, "1");
    design();
    perf = performance_calculated();
    const std::vector<std::string> designed = port_outputs();
    for (const std::string& file : designed)
        ASSERT_NE(file.substr(0, 4), "none") << file;
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();
    const shown_design shown_before = shown();
    const std::vector<std::string> report = printed_capacity_and_power();
    ASSERT_EQ(report.size(), 2u);
    const std::uint64_t serial = calculated_design(ctx)->serial;

    QLineEdit* box = ports->*c.box;
    const std::string typed = box->text().toStdString();
    const std::string other = joined_number_text(text_to_number(typed) + c.added, '.');
    type(box, other.c_str());
    const std::vector<std::string> with_the_typed_box = port_outputs();

    const std::string fillet = form->fillet->text().toStdString();
    type(form->fillet, "50");
    press(view->zoom_all_command);
    EXPECT_EQ(texts(), std::vector<std::string>{pick(design_texts::outer_lobes_too_small, 1)});
    dlg.messages.clear();
    EXPECT_EQ(box->text().toStdString(), other);
    EXPECT_TRUE(shown() == shown_before);
    EXPECT_EQ(port_outputs(), with_the_typed_box);

    type(box, typed.c_str());
    type(form->fillet, fillet.c_str());
    EXPECT_EQ(port_outputs(), designed);
    EXPECT_EQ(outputs(), before);
    EXPECT_EQ(printed_capacity_and_power(), report);
    press(view->zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(calculated_design(ctx)->serial, serial);
    EXPECT_EQ(port_outputs(), designed);
    EXPECT_EQ(outputs(), before);
}

INSTANTIATE_TEST_SUITE_P(each_box, stopped_zoom_port_test, ::testing::ValuesIn(typed_port_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace pellucor::test
