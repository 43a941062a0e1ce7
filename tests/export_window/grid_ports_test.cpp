// The results of the performance grid belong to the ports and the port
// options it was computed from: with other ports designed, or an option
// ticked since, every grid output refuses and writes nothing (naming Design
// ports while an option ticked since keeps Calculate Performance greyed);
// with the options as they were, it writes the same again.
#include "../ports_window/port_window_fixture.h"
#include "data_files_round.h"
#include "../support/performance_typing.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "core/output_texts.h"
#include "export/xlsx_spreadsheet.h"
#include "gtsuite/qt_gt_commands.h"
#include "performance/perf_window.h"
#include "platform/qt_picture_box.h"
#include "view/view_window.h"

#include <QAction>
#include <QImage>

#include <functional>
#include <map>

namespace pellucor::test {

namespace {

// What the three grid outputs made at one try: the messages, the five data
// files, the flow chart's picture and the workbook's cells.
struct grid_outputs {
    std::vector<std::string> messages;
    std::vector<std::string> data_files;
    std::size_t data_file_dialogs = 0;
    QImage chart;
    bool chart_open = false;
    std::vector<std::map<std::pair<std::int32_t, std::int32_t>, cell_value>> workbook;
    bool workbook_shown = false;
};

class grid_ports_test : public port_window_test {
protected:
    perf_window* perf = nullptr;
    xlsx_spreadsheet* xl = nullptr;
    int round = 0;

    void calculated_performance()
    {
        calculated();
        design();
        perf = performance_calculated();
        xl = new xlsx_spreadsheet(desk, folder.string());
        frame->set_excel(std::unique_ptr<spreadsheet>(xl));
        chart_choice_window& charts = frame->select_graphs();
        charts.flow_checkbox->setChecked(true);
        charts.power_checkbox->setChecked(true);
        charts.ovr_effic_checkbox->setChecked(true);
    }

    // Performance Data Files, Create Charts and Export to Excel, each asked
    // as the user asks it.
    grid_outputs outputs()
    {
        grid_outputs out;
        const data_files_round data =
            write_data_files_into(*frame, dlg, folder / ("round" + std::to_string(++round)));
        out.data_file_dialogs = data.dialogs;
        out.data_files = data.files;

        frame->FLOW_graphview2.unload();
        press(frame->select_graphs().create_charts);
        out.chart_open = frame->FLOW_graphview2.is_loaded();
        if (out.chart_open)
            out.chart = frame->FLOW_graphview2().Picture1->composed();

        const std::size_t books = xl->workbooks().size(), opened = desk.opened.size();
        press(frame->select_graphs().export_excel);
        out.workbook_shown = desk.opened.size() > opened;
        if (xl->workbooks().size() > books)
            for (const sheet_model& s : xl->workbooks().back().sheets)
                out.workbook.push_back(s.cells);
        out.messages = texts();
        dlg.messages.clear();
        return out;
    }

    // The GT-SUITE export asked as its button asks it: its message.
    std::vector<std::string> gt_export()
    {
        dlg.messages.clear();
        GT_Sim_Button_Click(*frame);
        std::vector<std::string> said = texts();
        dlg.messages.clear();
        return said;
    }
};

} // namespace

TEST_F(grid_ports_test, grid_outputs_refuse_other_ports_or_options_and_write_the_same_once_they_are_back)
{
    calculated_performance();
    const grid_outputs first = outputs();
    ASSERT_TRUE(first.messages.empty()) << first.messages.front();
    ASSERT_EQ(first.data_files.size(), 5u);
    ASSERT_TRUE(first.chart_open);
    ASSERT_TRUE(first.workbook_shown);
    ASSERT_FALSE(first.workbook.empty());
    const std::string options = output_texts::port_options_changed.en;
    const std::string other_ports = output_texts::performance_not_calculated_for_ports.en;
    const auto redesigned = [&] {
        const double inner_end = ports->inlet_end_inner->text().toDouble();
        type(ports->inlet_end_inner, QString::number(inner_end + 5, 'g', 17).toUtf8().constData());
    };

    const struct {
        const char* name;
        std::function<void()> change;
        const std::string* refused; // the message; else the same as at first
    } rows[] = {
        {"a port option ticked", [&] { ports->outlet_double_sided->setChecked(true); }, &options},
        {"unticked again", [&] { ports->outlet_double_sided->setChecked(false); }, nullptr},
        // Calculate Performance is still greyed from the ticking; the
        // options are back, the ports are others.
        {"a port box typed, then Zoom All",
         [&] {
             redesigned();
             press(view->zoom_all_command);
         },
         &other_ports},
        {"and an option ticked again", [&] { ports->outlet_double_sided->setChecked(true); }, &other_ports},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        r.change();
        // Greyed since the ticking: the words name Design ports.
        EXPECT_FALSE(perf->calc_perf->isEnabled());
        dlg.messages.clear();
        const grid_outputs now = outputs();
        if (r.refused) {
            const std::string& said = *r.refused;
            EXPECT_EQ(now.messages, std::vector<std::string>(3, said));
            EXPECT_EQ(now.data_file_dialogs, 0u);
            EXPECT_TRUE(now.data_files.empty());
            EXPECT_FALSE(now.chart_open);
            EXPECT_FALSE(now.workbook_shown);
            EXPECT_TRUE(now.workbook.empty());
            // The GT-SUITE model pairs no port files with this grid either.
            EXPECT_EQ(gt_export(), std::vector<std::string>{said});
        } else {
            EXPECT_TRUE(now.messages.empty()) << now.messages.front();
            EXPECT_EQ(now.data_files, first.data_files);
            EXPECT_TRUE(now.chart_open);
            EXPECT_TRUE(now.chart == first.chart);
            EXPECT_TRUE(now.workbook_shown);
            EXPECT_EQ(now.workbook, first.workbook);
        }
    }
}

} // namespace pellucor::test
