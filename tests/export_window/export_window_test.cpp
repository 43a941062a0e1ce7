// The two ways out with numbers through the windows: Output Data >
// Performance Data Files and the chart chooser's Export to Excel, after
// Calculate Performance on the worked seven-lobe design.
#include "../ports_window/port_window_fixture.h"
#include "../support/program_loop.h"

#include "charts/chart_choice_window.h"
#include "core/output_texts.h"
#include "export/cell_model_spreadsheet.h"
#include "export/xlsx_package.h"
#include "export/xlsx_spreadsheet.h"
#include "performance/perf_window.h"
#include "platform/qt_gui_thread.h"
#include "../support/file_bytes.h"
#include "../support/performance_typing.h"
#include "../support/second_copy.h"
#include "view/view_window.h"
#include "../export/export_fixture.h"
#include "shell/qt_project_commands.h"

#include <QAction>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

namespace pellucor::test {

namespace {

std::string first_line(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

class export_window_test : public port_window_test {
protected:
    perf_window* perf = nullptr;

    // The design (with another eccentricity when given), its ports from
    // empty boxes and Calculate Performance with the oil of the performance
    // tests.
    void calculated_performance(const char* ecc = nullptr)
    {
        type_n7();
        if (ecc)
            type(form->ecc, ecc);
        press(form->Calc);
        dlg.messages.clear();
        dlg.cursors.clear();
        design();
        perf = &frame->Perffrm();
        type_oil(*perf);
        press(perf->calc_perf);
        ASSERT_TRUE(frame->mnudataperf->isEnabled()) << dlg.last_message();
        ASSERT_TRUE(frame->select_graphs().export_excel->isEnabled());
        dlg.messages.clear();
    }

    // Export to Excel writing real workbooks, opened on the desktop.
    xlsx_spreadsheet* use_xlsx()
    {
        auto* xl = new xlsx_spreadsheet(desk, folder.string());
        frame->set_excel(std::unique_ptr<spreadsheet>(xl));
        return xl;
    }

    static constexpr const char* data_file_names[] = {"flow.txt", "torque.txt", "contact.txt", "effic.txt",
                                                      "ripple.txt"};

    // Performance Data Files into a folder of their own: the five files'
    // bytes, or the messages shown instead.
    std::vector<std::string> write_data_files(const std::string& round)
    {
        dlg.messages.clear();
        dlg.save_paths.clear();
        std::filesystem::create_directories(folder / round);
        for (const char* n : data_file_names)
            dlg.save_paths.push_back((folder / round / n).string());
        frame->mnudataperf->trigger();
        if (!texts().empty())
            return texts();
        std::vector<std::string> bytes;
        for (const char* n : data_file_names)
            bytes.push_back(file_bytes(folder / round / n));
        return bytes;
    }
};

// The grid's outputs after a run again on unchanged boxes.
struct rerun_case {
    const char* name;
    const char* ecc;
    int capacity_unit; // chosen before Zoom All; 0 leaves the unit
};

const rerun_case rerun_cases[] = {
    {"e_3", "3", 0},
    // Its outer root settles a hair below the 30.5 the box shows.
    {"e_3_5", "3.5", 0},
    {"e_3_in_us_gallons", "3", 2},
};

class grid_rerun_test : public export_window_test, public ::testing::WithParamInterface<rerun_case> {};

// How openpyxl reads a workbook's cells, one cell a line.
std::optional<std::string> workbook_cells(const std::string& python, const std::string& path)
{
    const std::filesystem::path script =
        std::filesystem::path(TEST_DATA_DIR).parent_path() / "export" / "read_workbook.py";
    const process_result r = run_process(python, {script.string(), path}, 300000);
    if (!r.finished || r.exit_code != 0)
        return std::nullopt;
    std::istringstream in(r.out);
    std::string line, cells;
    while (std::getline(in, line))
        if (line.starts_with("cell\t"))
            cells += line + "\n";
    return cells;
}

} // namespace

TEST_F(export_window_test, performance_data_files_menu_writes_the_five_files)
{
    calculated_performance();
    const char* names[] = {"flow.txt", "torque.txt", "contact.txt", "effic.txt", "ripple.txt"};
    for (const char* n : names)
        dlg.save_paths.push_back((folder / n).string());
    frame->mnudataperf->trigger();
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(dlg.save_requests.size(), 5u);
    EXPECT_EQ(dlg.save_requests[2].title, "Pellucor V2021 - Save Lobe Contact & Stress Data");
    // Where Open and Save As start, not the folder the program was started from.
    for (const file_request& r : dlg.save_requests)
        EXPECT_EQ(r.initial_folder, (folder / "projects").string());
    const char* titles[] = {"Flow vs Pressure Data For Project: '", "Torque and Power Data For Project: '",
                            "Lobe Contact & Stress Data For Project: '", "Efficiency Data For Project: '",
                            "Volumetric Data For Project: '"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(first_line(folder / names[k]), titles[k] + ctx.app_state.project_name + "'\r");
}

TEST_F(export_window_test, export_to_excel_writes_the_workbook_and_opens_it)
{
    calculated_performance();
    xlsx_spreadsheet* xl = use_xlsx();
    chart_choice_window& charts = frame->select_graphs();
    charts.flow_checkbox->setChecked(true);
    charts.stress_checkbox->setChecked(true);
    charts.ovr_effic_checkbox->setChecked(true);
    press(charts.export_excel);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]).filename(), "Book1.xlsx");
    EXPECT_TRUE(std::filesystem::is_regular_file(desk.opened[0]));
    const workbook_model& book = xl->workbooks().front();
    EXPECT_EQ(book.sheets[0].name, "Flow_Pressure");
    EXPECT_EQ(book.sheets[1].name, "Contact Stress");
    EXPECT_EQ(book.sheets[2].name, "Efficiencies");
    // The progress window of the contact sheet is gone at the end.
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    // The boxes are read, never changed.
    EXPECT_TRUE(charts.flow_checkbox->isChecked());
    EXPECT_FALSE(charts.power_checkbox->isChecked());
}

namespace {
// A spreadsheet application whose first call finds the context changed
// under the export, as a calculation would change it.
class meddled_spreadsheet : public cell_model_spreadsheet {
public:
    explicit meddled_spreadsheet(std::function<void()> meddle) : meddle_(std::move(meddle)) {}

protected:
    void admit(const std::string& member, int call) override
    {
        if (call == 1)
            on_gui_thread(meddle_);
        cell_model_spreadsheet::admit(member, call);
    }

private:
    std::function<void()> meddle_;
};
} // namespace

// The workbook is made from the records taken on the GUI thread before its
// work starts: the design, the ports and the grid moved out of the context
// while it runs change no cell.
TEST_F(export_window_test, the_workbook_takes_its_records_before_the_work_starts)
{
    calculated_performance();
    chart_choice_window& charts = frame->select_graphs();
    charts.flow_checkbox->setChecked(true);
    charts.effic_checkbox->setChecked(true);
    auto* clean = new cell_model_spreadsheet;
    frame->set_excel(std::unique_ptr<spreadsheet>(clean));
    press(charts.export_excel);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(clean->workbooks().size(), 1u);
    const std::vector<sheet_model> sheets = clean->workbooks().front().sheets;

    context moved;
    auto* meddled = new meddled_spreadsheet([&] {
        moved.calculated = std::move(ctx.calculated);
        moved.designed_ports = std::move(ctx.designed_ports);
        moved.perf_inputs = std::exchange(ctx.perf_inputs, perf_inputs_record{});
        moved.perf_results = std::exchange(ctx.perf_results, perf_results_record{});
    });
    frame->set_excel(std::unique_ptr<spreadsheet>(meddled));
    press(charts.export_excel);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(ctx.calculated, nullptr);
    ASSERT_EQ(meddled->workbooks().size(), 1u);
    const std::vector<sheet_model>& after = meddled->workbooks().front().sheets;
    ASSERT_EQ(after.size(), sheets.size());
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        EXPECT_EQ(after[k].name, sheets[k].name);
        EXPECT_TRUE(after[k].cells == sheets[k].cells) << sheets[k].name; // too long to print
    }
    ctx.calculated = std::move(moved.calculated);
    ctx.designed_ports = std::move(moved.designed_ports);
    ctx.perf_inputs = moved.perf_inputs;
    ctx.perf_results = moved.perf_results;
}

TEST_F(export_window_test, without_a_spreadsheet_application_the_question_comes_and_the_progress_window_goes)
{
    calculated_performance();
    ctx.app_state.ui_language = 2;
    frame->set_excel(std::make_unique<failing_spreadsheet>(
        desk, folder.string(), spreadsheet_failure{.not_installed = false, .at_call = 0, .at_member = "ChartTitle.Caption"}));
    chart_choice_window& charts = frame->select_graphs();
    charts.stress_checkbox->setChecked(true);
    charts.ripple_checkbox->setChecked(true);
    dlg.answers.push_back(msg_answer::yes);
    press(charts.export_excel);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(dlg.last_message().starts_with("Es ist ein Fehler aufgetreten."));
    EXPECT_EQ(dlg.messages[0].buttons, msg_buttons::yes_no);
    EXPECT_FALSE(frame->progressfrm.is_loaded());
    // Yes: the five save dialogs, here all cancelled.
    EXPECT_EQ(dlg.save_requests.size(), 5u);
    EXPECT_TRUE(desk.opened.empty());
}

// Zoom All takes the same design again: every result of the grid is made as
// before. After an edited box it takes another design, and the results of
// the grid ask for the performance to be calculated again.
TEST_F(export_window_test, zoom_all_keeps_the_grid_results_of_the_same_design)
{
    calculated_performance();
    const std::vector<std::string> before = write_data_files("before");
    ASSERT_TRUE(texts().empty()) << dlg.last_message();

    press(frame->viewwinfrm().zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(write_data_files("after"), before);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();

    chart_choice_window& charts = frame->select_graphs();
    charts.flow_checkbox->setChecked(true);
    press(charts.create_charts);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_TRUE(frame->FLOW_graphview2.is_loaded());
    use_xlsx();
    press(charts.export_excel);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(desk.opened.size(), 1u);

    // A box typed, then Zoom All: the grid is of the earlier design.
    type(frame->Form1().thick, "12");
    press(frame->viewwinfrm().zoom_all_command);
    dlg.messages.clear();
    const std::string again = pick(output_texts::performance_not_calculated, 1);
    const std::size_t saves = dlg.save_requests.size();
    frame->mnudataperf->trigger();
    press(charts.create_charts);
    press(charts.export_excel);
    EXPECT_EQ(texts(), std::vector<std::string>(3, again));
    EXPECT_EQ(dlg.save_requests.size(), saves);
    EXPECT_EQ(desk.opened.size(), 1u);
}

// Where no program opens .xlsx files, each export is a workbook of its own:
// Book1, then Book2, and the first stays as it was.
TEST_F(export_window_test, each_export_writes_a_workbook_of_its_own)
{
    calculated_performance();
    struct refusing_desktop : desktop {
        std::vector<std::string> asked;
        bool open_document(const std::string& path) override
        {
            asked.push_back(path);
            return false;
        }
    };
    struct row {
        const char* what;
        bool opens;
    };
    for (const row r : {row{"a program opens them", true}, row{"no program opens them", false}}) {
        SCOPED_TRACE(r.what);
        recording_desktop opening;
        refusing_desktop refusing;
        desktop& d = r.opens ? static_cast<desktop&>(opening) : refusing;
        auto* xl = new xlsx_spreadsheet(d, folder.string());
        frame->set_excel(std::unique_ptr<spreadsheet>(xl));
        chart_choice_window& charts = frame->select_graphs();
        charts.flow_checkbox->setChecked(true);
        dlg.messages.clear();
        if (!r.opens)
            dlg.answers = {msg_answer::no, msg_answer::no};
        press(charts.export_excel);
        ASSERT_EQ(xl->files().size(), 1u) << dlg.last_message();
        const std::filesystem::path first = xl->files()[0];
        EXPECT_EQ(first.filename(), "Book1.xlsx");
        const std::string first_bytes = file_bytes(first);
        const auto first_time = std::filesystem::last_write_time(first);
        charts.flow_checkbox->setChecked(false);
        charts.stress_checkbox->setChecked(true);
        press(charts.export_excel);
        ASSERT_EQ(xl->files().size(), 2u) << dlg.last_message();
        const std::filesystem::path second = xl->files()[1];
        EXPECT_EQ(second.filename(), "Book2.xlsx");
        EXPECT_EQ(second.parent_path(), first.parent_path());
        EXPECT_EQ(file_bytes(first), first_bytes);
        EXPECT_EQ(std::filesystem::last_write_time(first), first_time);
        EXPECT_EQ(packed_workbook_fault(file_bytes(second), xl->workbooks().back().sheets.size()), std::nullopt);
        if (r.opens) {
            EXPECT_TRUE(texts().empty()) << dlg.last_message();
            EXPECT_EQ(opening.opened, (std::vector<std::string>{first.string(), second.string()}));
        } else {
            EXPECT_EQ(refusing.asked, (std::vector<std::string>{first.string(), second.string()}));
            // Each export names its own workbook as it offers the data files.
            const std::string offer = " Would you like to create the text files of the data as well?";
            EXPECT_EQ(texts(), (std::vector<std::string>{
                                   "The workbook was written to " + first.string() + "; no program here opens .xlsx files." + offer,
                                   "The workbook was written to " + second.string() + "; no program here opens .xlsx files." + offer}));
        }
        charts.stress_checkbox->setChecked(false);
        frame->set_excel(nullptr);
    }
}

// Where no program opens .xlsx files nothing failed: one question says
// where the workbook is and offers the data files beside it; Yes writes the
// files Performance Data Files writes, No none.
TEST_F(export_window_test, a_workbook_no_program_opens_is_named_in_the_offer_of_the_data_files)
{
    calculated_performance();
    std::vector<std::string> menu_files[3];
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = language;
        menu_files[language] = write_data_files("menu" + std::to_string(language));
        ASSERT_TRUE(texts().empty()) << dlg.last_message();
    }
    struct refusing_desktop : desktop {
        bool open_document(const std::string&) override { return false; }
    };
    struct row {
        int language;
        msg_answer answer;
        const char *start, *end;
    };
    const row rows[] = {
        {1, msg_answer::yes, "The workbook was written to ",
         "; no program here opens .xlsx files. Would you like to create the text files of the data as well?"},
        {1, msg_answer::no, "The workbook was written to ",
         "; no program here opens .xlsx files. Would you like to create the text files of the data as well?"},
        {2, msg_answer::yes, "Die Arbeitsmappe wurde geschrieben nach ",
         "; kein Programm hier öffnet .xlsx-Dateien. Möchten Sie zusätzlich die Textdateien der Daten erstellen?"},
        {2, msg_answer::no, "Die Arbeitsmappe wurde geschrieben nach ",
         "; kein Programm hier öffnet .xlsx-Dateien. Möchten Sie zusätzlich die Textdateien der Daten erstellen?"},
    };
    chart_choice_window& charts = frame->select_graphs();
    charts.ripple_checkbox->setChecked(true);
    int round = 0;
    for (const row& r : rows) {
        const std::string name = "offer" + std::to_string(++round);
        SCOPED_TRACE(name);
        ctx.app_state.ui_language = r.language;
        refusing_desktop refusing;
        auto* xl = new xlsx_spreadsheet(refusing, folder.string());
        frame->set_excel(std::unique_ptr<spreadsheet>(xl));
        dlg.messages.clear();
        dlg.save_requests.clear();
        dlg.answers = {r.answer};
        std::filesystem::create_directories(folder / name);
        for (const char* n : data_file_names)
            dlg.save_paths.push_back((folder / name / n).string());
        press(charts.export_excel);
        ASSERT_EQ(xl->files().size(), 1u);
        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text, r.start + xl->files()[0] + r.end);
        EXPECT_EQ(dlg.messages[0].buttons, msg_buttons::yes_no);
        EXPECT_TRUE(std::filesystem::is_regular_file(xl->files()[0]));
        EXPECT_FALSE(frame->progressfrm.is_loaded());
        if (r.answer == msg_answer::yes) {
            ASSERT_EQ(dlg.save_requests.size(), 5u);
            for (std::size_t k = 0; k < 5; ++k)
                EXPECT_EQ(file_bytes(folder / name / data_file_names[k]), menu_files[r.language][k])
                    << data_file_names[k];
        } else {
            EXPECT_TRUE(dlg.save_requests.empty());
            EXPECT_TRUE(std::filesystem::is_empty(folder / name));
        }
        dlg.save_paths.clear();
        frame->set_excel(nullptr);
    }
    ctx.app_state.ui_language = 1;
}

// A second copy of the program started while the workbook is written (the
// writer paused as its temporary is made, or as it is put in place) leaves
// the workbook whole and sweeps only a stale temporary that nobody writes.
class export_second_copy_test : public export_window_test, public ::testing::WithParamInterface<pause_point> {};

TEST_P(export_second_copy_test, a_second_copy_started_while_the_workbook_is_written_leaves_it_whole)
{
    calculated_performance();
    xlsx_spreadsheet* xl = use_xlsx();
    chart_choice_window& charts = frame->select_graphs();
    charts.flow_checkbox->setChecked(true);
    charts.stress_checkbox->setChecked(true);
    second_copy copy(GetParam(), ctx.program_folder, folder.string());
    press(charts.export_excel);
    ASSERT_TRUE(copy.run.ran);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(desk.opened.size(), 1u);
    const std::filesystem::path book = desk.opened[0];
    EXPECT_EQ(book.filename(), "Book1.xlsx");
    EXPECT_EQ(std::filesystem::path(copy.run.paused_at).parent_path(), book.parent_path());
    EXPECT_EQ(packed_workbook_fault(file_bytes(book), xl->workbooks().front().sheets.size()), std::nullopt);
    // The stale one went; nothing of the writer's is left.
    ASSERT_TRUE(copy.run.stale_planted);
    const std::filesystem::path stale = book.parent_path() / ".pellucor-St4le0";
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_NE(std::find(copy.run.removed.begin(), copy.run.removed.end(), stale.string()), copy.run.removed.end());
    // The one being written is never taken (a new one, not yet held, may be:
    // then the writer takes another).
    if (GetParam() == pause_point::put_in_place) {
        EXPECT_EQ(copy.run.removed, std::vector<std::string>{stale.string()});
    }
    for (const auto& e : std::filesystem::directory_iterator(book.parent_path()))
        EXPECT_FALSE(is_program_temporary(e.path().string())) << e.path();
}

INSTANTIATE_TEST_SUITE_P(each_pause, export_second_copy_test,
                         ::testing::Values(pause_point::made, pause_point::put_in_place),
                         [](const auto& info) { return info.param == pause_point::made ? "made" : "put_in_place"; });

// Zoom All with nothing typed, also after another capacity unit, takes the
// same design and ports again: every output of the grid writes what it
// wrote before.
TEST_P(grid_rerun_test, zoom_all_with_nothing_typed_keeps_every_grid_output)
{
    const rerun_case& c = GetParam();
    const std::optional<std::string> python = python_with_openpyxl();
    if (!python)
        GTEST_SKIP() << "python3-openpyxl is not installed (tools/prepare installs it): the workbook is not read";
    calculated_performance(c.ecc);
    use_xlsx();
    chart_choice_window& charts = frame->select_graphs();
    charts.flow_checkbox->setChecked(true);
    charts.stress_checkbox->setChecked(true);
    charts.effic_checkbox->setChecked(true);

    // What each output wrote, or the messages it showed instead.
    struct output {
        const char* name;
        std::function<std::vector<std::string>(const std::string& round)> write;
    };
    const output outputs[] = {
        {"Performance Data Files", [&](const std::string& round) { return write_data_files(round); }},
        {"Create Charts",
         [&](const std::string&) {
             dlg.messages.clear();
             frame->unload_charts();
             press(charts.create_charts);
             std::vector<std::string> seen = texts();
             for (auto* w : {&frame->FLOW_graphview2, &frame->HERTZ_graphview2, &frame->EFFIC_graphview2})
                 seen.push_back(w->is_loaded() ? "shown" : "not shown");
             return seen;
         }},
        {"Export to Excel",
         [&](const std::string&) {
             dlg.messages.clear();
             const std::size_t opened = desk.opened.size();
             press(charts.export_excel);
             if (!texts().empty() || desk.opened.size() != opened + 1)
                 return texts();
             return std::vector<std::string>{workbook_cells(*python, desk.opened.back()).value_or("unread")};
         }},
    };
    std::vector<std::vector<std::string>> before;
    for (const output& o : outputs)
        before.push_back(o.write(std::string("before_") + o.name));
    const std::string caption_before = form->capacity_caption();

    if (c.capacity_unit)
        form->unittype->setCurrentIndex(c.capacity_unit - 1);
    dlg.messages.clear();
    press(frame->viewwinfrm().zoom_all_command);
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    const std::string caption_zoomed = form->capacity_caption();

    for (std::size_t k = 0; k < std::size(outputs); ++k) {
        SCOPED_TRACE(outputs[k].name);
        ASSERT_FALSE(before[k].empty());
        EXPECT_NE(before[k][0], pick(output_texts::performance_not_calculated, 1));
        EXPECT_EQ(outputs[k].write(std::string("after_") + outputs[k].name), before[k]);
    }

    // The capacity is shown in the unit chosen, as a calculation in it shows it.
    press(form->Calc);
    EXPECT_EQ(caption_zoomed, form->capacity_caption());
    if (c.capacity_unit) {
        EXPECT_NE(caption_zoomed, caption_before);
    }
}

INSTANTIATE_TEST_SUITE_P(each_rerun, grid_rerun_test, ::testing::ValuesIn(rerun_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A project saved and opened again, calculated as in the session (Calculate
// Profiles, Design Ports, Calculate Performance), writes the session's data
// files; only the project's name in them differs.
TEST_F(export_window_test, the_saved_project_opened_and_calculated_again_writes_the_sessions_data_files)
{
    calculated_performance("3.5");
    auto without_name = [](std::vector<std::string> files, const std::string& name) {
        const std::string quoted = "'" + name + "'";
        for (std::string& f : files)
            for (std::size_t at = f.find(quoted); at != std::string::npos; at = f.find(quoted, at))
                f.replace(at, quoted.size(), "'*'");
        return files;
    };
    const std::vector<std::string> session = without_name(write_data_files("session"), ctx.app_state.project_name);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();

    const std::string project = (folder / "reopened.plr").string();
    dlg.save_paths = {project};
    ASSERT_TRUE(mnufilesaveas_Click(*frame)) << dlg.last_message();
    dlg.open_paths.push_back(project);
    mnufileopen_Click(*frame);
    ASSERT_EQ(ctx.app_state.project_path, project) << dlg.last_message();
    dlg.messages.clear();
    press(form->Calc);
    design();
    press(perf->calc_perf);
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_EQ(without_name(write_data_files("opened"), ctx.app_state.project_name), session);
}

// Closing the program while the workbook is written: the workbook is
// finished and opened, and then the close asks and does as answered.
class export_closing_test : public export_window_test, public ::testing::WithParamInterface<closing_answer> {};

TEST_P(export_closing_test, closing_during_the_workbook_waits_for_it_then_does_as_answered)
{
    const closing_answer& c = GetParam();
    calculated_performance();
    frame->show();
    use_xlsx();
    chart_choice_window& charts = frame->select_graphs();
    // The contact sheet shows the progress window.
    charts.stress_checkbox->setChecked(true);
    charts.effic_checkbox->setChecked(true);
    std::filesystem::create_directories(folder / "projects");
    const std::string project = (folder / "projects" / "closed.plr").string();
    script_exit_answer(dlg, c, project);
    close_during_work closer(*frame, dlg, c.way);
    int loop_end = 0;
    {
        watchdog guard(std::string("closing during the workbook, ") + c.name, std::chrono::seconds(120));
        loop_end = run_from_event_loop([&] { press(charts.export_excel); });
    }
    expect_done_as_answered(c, loop_end, closer, *frame, dlg, project);
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]).filename(), "Book1.xlsx");
    EXPECT_TRUE(std::filesystem::is_regular_file(desk.opened[0]));
    EXPECT_FALSE(frame->progressfrm.is_loaded());
}

INSTANTIATE_TEST_SUITE_P(each_answer, export_closing_test, ::testing::ValuesIn(closing_answers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace pellucor::test
