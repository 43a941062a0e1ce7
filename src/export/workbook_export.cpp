/*
 * Fills a new workbook with one sheet for each group ticked in the chart chooser, using the
 * spreadsheet interface. Each sheet holds a table of the last performance calculation followed by
 * its charts. export_workbook reaches the application, adds a workbook and four sheets, then names
 * and activates the next sheet for each ticked group in a fixed order. A sheet_writer, starting at
 * the active cell, writes that group's rows, and the chart plans read their series names and axis
 * captions back from those cells. Any automation_error ends the export with a message and an offer
 * to write the data files instead, and the released guard drops the references on every path.
 */
#include "export/workbook_export.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/output_texts.h"
#include "export/export_texts.h"
#include "performance/perf_grid.h"

namespace pellucor {

namespace {

namespace tx = export_texts;

// The sheet counter, the row and the column are checked as they grow; an
// overflow is a failure like a refused call.
template <typename Int>
Int grown(Int value, std::int64_t by)
{
    // The sum is taken in 64 bits, so the bounds check itself cannot overflow for an int32 row.
    const std::int64_t next = static_cast<std::int64_t>(value) + by;
    if (next > std::numeric_limits<Int>::max() || next < std::numeric_limits<Int>::min())
        throw automation_error("Overflow");
    return static_cast<Int>(next);
}

// "Version 2021.1.1: " then the title text, the project name and "'".
std::string sheet_title_line(const text_pair& title, const app_state_record& app)
{
    return std::string(tx::title_line_start) + version_number_text + ": " + data_title_line(title, app);
}

// A file header as one text per cell, without the blank that some carry
// after their ";".
std::vector<std::string> header_cells(const tx::header_texts& header, const app_state_record& app)
{
    std::vector<std::string> cells;
    const std::string text = pick_header(header, app);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(';', start);
        std::string cell = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A cell of blanks only gives npos here, and erase(0, npos) leaves it empty; a trailing
        // ";" yields one last empty cell.
        cell.erase(0, cell.find_first_not_of(' '));
        cells.push_back(cell);
        if (end == std::string::npos)
            return cells;
        start = end + 1;
    }
}

// The write position on a sheet and the cell calls.
struct sheet_writer {
    spreadsheet& xl;
    sheet_ref sheet;
    const perf_data& d;
    perf_units u;
    int lang;
    std::int16_t start_column;
    std::int32_t row;
    std::int16_t column;

    // The start column must fit int16 or construction throws; the row is taken as it stands.
    sheet_writer(spreadsheet& xl_, sheet_ref sheet_, const perf_data& d_)
        : xl(xl_), sheet(sheet_), d(d_), u(units_of(d_.app)), lang(d_.app.ui_language),
          start_column(grown<std::int16_t>(0, xl_.ActiveCell_Column())), row(xl_.ActiveCell_Row()),
          column(start_column)
    {
    }

    std::string number_text(double x) const { return data_number_text(x, d.app.decimal_separator); }
    // A text in the start column of the row, then the row moves on.
    void line(const std::string& text, int rows_after)
    {
        // With rows_after 2, the row below the text stays empty.
        column = start_column;
        xl.Cells_Value(sheet, row, column, text);
        row = grown(row, rows_after);
    }
    // Texts from the start column rightwards, then the next row.
    void headers(const std::vector<std::string>& texts)
    {
        column = start_column;
        for (const std::string& t : texts) {
            xl.Cells_Value(sheet, row, column, t);
            column = grown(column, 1);
        }
        row = grown(row, 1);
    }
    void record(std::initializer_list<double> values)
    {
        column = start_column;
        for (double v : values) {
            xl.Cells_Value(sheet, row, column, v);
            column = grown(column, 1);
        }
        row = grown(row, 1);
    }
};

// Title line, one empty row, header row, then the 36 records of the grid,
// speed outer and pressure inner.
void grid_block(sheet_writer& w, const text_pair& title, const tx::header_texts& header,
                const std::function<void(int, int)>& record)
{
    // From an origin of A1, the title is row 1, row 2 stays empty, the header is row 3, and speed
    // s with pressure p lands in row 4 + 6s + p; the chart addresses rely on this.
    w.line(sheet_title_line(title, w.d.app), 2);
    w.headers(header_cells(header, w.d.app));
    for (int s = 0; s <= perf_points_last; ++s)
        for (int p = 0; p <= perf_points_last; ++p)
            record(s, p);
}

// One chart of the chart construction sequence; the addresses assume the
// block's origin A1.
struct chart_plan {
    double left, top, width, height;
    std::string first_range;
    std::vector<std::string> more_ranges;
    std::vector<std::string> name_cells;
    std::string x_title_cell;
    std::string y_title_cell;
    // The contact chart names its series by the pressure in bar.
    double name_divisor = 1;
};

// The ranges of speed blocks 1 to 5 in one column: "c10:c15" ... "c34:c39".
std::vector<std::string> speed_block_ranges(char column)
{
    // For k = 1 the range is rows 10 to 15 (speed 1's six pressures); for k = 5 it is rows 34 to
    // 39.
    std::vector<std::string> ranges;
    for (int k = 1; k <= perf_points_last; ++k)
        ranges.push_back(column + std::to_string(4 + 6 * k) + ":" + column + std::to_string(9 + 6 * k));
    return ranges;
}

// The second row of each speed block; column A holds the speed, so each series is named by its
// speed.
const std::vector<std::string> speed_name_cells{"A5", "A11", "A17", "A23", "A29", "A35"};

cell_value read_cell(spreadsheet& xl, sheet_ref sheet, const std::string& a1)
{
    // Only the first cell of the first area is read; a text that is no address fails like a
    // refused call and so takes the export's failure path.
    const std::optional<std::vector<cell_area>> at = parse_range_address(a1);
    if (!at)
        throw automation_error("Method 'Range' of object '_Worksheet' failed");
    return xl.Cells_Value(sheet, at->front().first_row, at->front().first_column);
}

// A cell's value as a caption or name: a text as it stands, a number as
// number text.
std::string cell_text(const cell_value& v, double divisor, char separator)
{
    if (const std::string* s = std::get_if<std::string>(&v))
        return *s;
    // The divisor applies to numbers only; an empty cell gives an empty name.
    if (const double* x = std::get_if<double>(&v))
        return data_number_text(*x / divisor, separator);
    return {};
}

chart_ref build_chart(sheet_writer& w, const chart_plan& plan)
{
    spreadsheet& xl = w.xl;
    const char sep = w.d.app.decimal_separator;
    const chart_ref chart = xl.ChartObjects_Add(w.sheet, plan.left, plan.top, plan.width, plan.height);
    xl.ChartType(chart, xl_xy_scatter_smooth_no_markers);
    // The first range makes series 1 (X from its first column, Y from its second); each further
    // range adds Y values only, sharing series 1's X values.
    xl.SetSourceData(chart, xl.Range(w.sheet, plan.first_range));
    auto name_series = [&](int k) {
        const std::string name =
            cell_text(read_cell(xl, w.sheet, plan.name_cells[static_cast<std::size_t>(k - 1)]), plan.name_divisor, sep);
        xl.Name(xl.SeriesCollection(chart, k), name);
    };
    name_series(1);
    int k = 1;
    for (const std::string& range : plan.more_ranges) {
        xl.SeriesCollection_Add(chart, xl.Range(w.sheet, range));
        name_series(++k);
    }
    const std::pair<int, const std::string*> axes[] = {{xl_category, &plan.x_title_cell},
                                                       {xl_value, &plan.y_title_cell}};
    for (const auto& [type, cell] : axes) {
        const axis_ref axis = xl.Axes(chart, type, xl_primary);
        // The title is switched on first because a caption needs the axis to have a title.
        xl.HasTitle(axis, true);
        xl.AxisTitle_Caption(axis, cell_text(read_cell(xl, w.sheet, *cell), 1, sep));
    }
    return chart;
}

void flow_sheet(sheet_writer& w)
{
    const perf_results_record& r = w.d.results;
    grid_block(w, tx::flow_title, tx::flow_header, [&](int s, int p) {
        w.record({w.d.inputs.speeds[s], w.u.pressure(w.d.inputs.pressures[p]), w.u.flow(r.flow_rate[s][p])});
    });
    // X is the pressure in column B and Y the flow in column C, with one series per speed.
    build_chart(w, {200, 100, 500, 300, "b4:C9", speed_block_ranges('c'), speed_name_cells, "B3", "C3"});
}

void power_sheet(sheet_writer& w)
{
    const perf_results_record& r = w.d.results;
    grid_block(w, tx::torque_power_title, tx::torque_power_header, [&](int s, int p) {
        w.record({w.d.inputs.speeds[s], w.u.pressure(w.d.inputs.pressures[p]), w.u.torque(r.drive_torque[s][p]),
                  w.u.power(r.drive_power[s][p])});
    });
    build_chart(w, {250, 100, 500, 300, "b4:C9", speed_block_ranges('c'), speed_name_cells, "B3", "C3"});
    // The union puts pressure (B) as X against power (D) as Y.
    build_chart(w, {250, 450, 500, 300, "b4:b9, d4:d9", speed_block_ranges('d'), speed_name_cells, "B3", "D3"});
}

// After `x` percent of the sheet: the bar, its whole percentage and a
// repaint.
void advance(progress_display& progress, double x)
{
    // The label is floored, so 99.9 shows "99%".
    progress.set_progress(static_cast<float>(x), std::to_string(static_cast<long>(std::floor(x))) + "%", true);
}

void contact_sheet(sheet_writer& w, progress_display& progress)
{
    const perf_data& d = w.d;
    const int lang = w.lang;
    int k = 1;
    w.line(sheet_title_line(tx::contact_stress_title, d.app), 1);
    w.line(pick(tx::contact_explanation_1, lang), 1);
    w.line(pick(tx::contact_explanation_2, lang), 1);
    w.line(pick(tx::contact_explanation_3, lang), 2);
    w.line(pick(tx::sliding_block_title, lang), 2);
    w.headers(header_cells(tx::sliding_sheet_header, d.app));
    for (int s = 0; s <= perf_points_last; ++s) {
        // Sliding velocity is indexed by angle 1 to 360, and contact values by angle 0 to 179.
        for (int a = 1; a <= 360; ++a)
            w.record({d.inputs.speeds[s], static_cast<double>(a), w.u.sliding_velocity(d.results.sliding_velocity[s][a])});
        // Progress counts rows out of 9000: after speed s it is (360s + 360) / 9000, so 4% after
        // speed 0 and 24% after the six speeds (2160 rows).
        advance(progress, (static_cast<double>(s * 360) / 9000 + 360.0 / 9000) * 100);
    }
    // The last record leaves the row on the next row; moving on by 2 leaves two empty rows before
    // the contact block.
    w.row = grown(w.row, 2);
    w.line(pick(tx::contact_block_title, lang), 2);
    w.headers(header_cells(tx::contact_header, d.app));
    for (int s = 0; s <= perf_points_last; ++s)
        for (int p = 0; p <= perf_points_last; ++p) {
            for (int a = 0; a <= 179; ++a)
                w.record({d.inputs.speeds[s], w.u.pressure(d.inputs.pressures[p]), static_cast<double>(a),
                          w.u.contact_force(d.results.contact_force(s, p, a)),
                          w.u.hertz_stress(d.results.hertz_stress(s, p, a))});
            advance(progress, (static_cast<double>(k * 180) / 9000 + 0.24) * 100);
            ++k;
        }
    progress.set_progress(100, "100%", false);
    // From A1, the contact header lands on row 2173 and its records fill rows 2174 to 8653, 180
    // per pair. Row 7574 is 30 * 180 rows in, the block of speed index 5. The chart plots stress
    // (E) against angle (C) for its six pressures, and names each series by its pressure in column
    // B, divided into bar for metric.
    build_chart(w, {200, 100, 500, 300, "c7574:c7753, e7574:e7753",
                    {"e7754:e7933", "e7934:e8113", "e8114:e8293", "e8294:e8473", "e8474:e8653"},
                    {"B7574", "B7754", "B7934", "B8114", "B8294", "B8474"}, "C2173", "E2173",
                    w.u.imperial ? 1.0 : pa_per_bar});
}

void ripple_sheet(sheet_writer& w)
{
    const perf_data& d = w.d;
    const std::string percent = w.number_text(d.results.ripple_percent);
    // Title on row 1, the ripple line on row 2, header on row 4 and angles 0 to 359 on rows 5 to
    // 364, which is what the chart addresses expect.
    w.line(sheet_title_line(tx::ripple_title, d.app), 1);
    w.line(pick(tx::ripple_line, w.lang) + percent + "%", 2);
    w.headers(header_cells(tx::ripple_header, d.app));
    for (int a = 0; a <= 359; ++a)
        w.record({static_cast<double>(a), w.u.volume(d.results.volume_change[10 * a]),
                  w.u.ripple_pressure(d.results.pressure_trace_rev[10 * a])});
    const chart_ref chart = build_chart(w, {200, 100, 500, 300, "a5:a364, C5:c364", {}, {"C4"}, "A4", "C4"});
    w.xl.ChartTitle_Caption(chart, pick(tx::ripple_chart_title_start, w.lang) + w.number_text(d.inputs.speeds[0]) +
                                       pick(tx::ripple_chart_title_middle, w.lang) + percent + "%");
}

void efficiency_sheet(sheet_writer& w)
{
    const perf_results_record& r = w.d.results;
    grid_block(w, tx::efficiency_title, tx::efficiency_header, [&](int s, int p) {
        // The efficiencies are written as percentages, and three charts plot columns C, D and E
        // against pressure.
        w.record({w.d.inputs.speeds[s], w.u.pressure(w.d.inputs.pressures[p]), r.vol_effic[s][p] * 100,
                  r.mech_effic[s][p] * 100, r.overall_effic[s][p] * 100});
    });
    build_chart(w, {250, 100, 500, 300, "b4:c9", speed_block_ranges('c'), speed_name_cells, "B3", "C3"});
    build_chart(w, {250, 450, 500, 300, "b4:b9, d4:d9", speed_block_ranges('d'), speed_name_cells, "B3", "D3"});
    build_chart(w, {250, 800, 500, 300, "b4:b9, e4:e9", speed_block_ranges('e'), speed_name_cells, "B3", "E3"});
}

// The references are dropped however the export ends.
struct released {
    spreadsheet& xl;
    ~released()
    {
        try {
            // A failing release is swallowed, because a destructor that throws during unwinding
            // would end the program.
            xl.release();
        } catch (const automation_error&) {
        }
    }
};

} // namespace

workbook_end export_workbook(const chart_choices& ticked, const perf_data& data, spreadsheet& xl,
                             progress_display& progress, dialogs& dlg)
{
    const bool efficiencies = ticked.ve || ticked.effic || ticked.ovr_effic;
    // Nothing is touched, not even the application, when no box is ticked; the three efficiency
    // boxes share one sheet.
    if (!ticked.flow && !ticked.power && !ticked.stress && !ticked.ripple && !efficiencies)
        return workbook_end::nothing_ticked;

    released guard{xl};
    // A failure to reach the application shows at its first call.
    try {
        // A running application is used before a new one is started.
        xl.GetObject(tx::application_class);
    } catch (const automation_error&) {
        try {
            xl.CreateObject(tx::application_class);
        } catch (const automation_error&) {
        }
    }

    struct group {
        bool ticked;
        const char* sheet_name;
        bool shows_progress;
        std::function<void(sheet_writer&)> write;
    };
    // Sheets are filled in this order, each ticked group taking the next Item (1, 2, ...), so
    // skipped groups leave no gap.
    const group groups[] = {
        {ticked.flow, tx::flow_sheet, false, flow_sheet},
        {ticked.power, tx::power_sheet, false, power_sheet},
        {ticked.stress, tx::stress_sheet, true, [&](sheet_writer& w) { contact_sheet(w, progress); }},
        {ticked.ripple, tx::ripple_sheet, false, ripple_sheet},
        {efficiencies, tx::efficiency_sheet, false, efficiency_sheet},
    };
    try {
        xl.Visible(true);
        xl.ScreenUpdating(false);
        const workbook_ref book = xl.Workbooks_Add();
        for (int k = 0; k < 4; ++k)
            xl.Sheets_Add(book);
        std::int16_t sheet_counter = 0;
        for (const group& g : groups) {
            if (!g.ticked)
                continue;
            // Only the contact sheet shows progress; it writes thousands of rows.
            if (g.shows_progress) {
                progress.show_progress(std::string(tx::writing_stage));
                progress.set_progress(0, "0%", false);
            }
            sheet_counter = grown(sheet_counter, 1);
            const sheet_ref sheet = xl.Sheets_Item(book, sheet_counter);
            xl.Name(sheet, g.sheet_name);
            xl.Activate(sheet);
            // The writer is built after Activate, so it starts at the new sheet's active cell.
            sheet_writer w(xl, sheet, data);
            g.write(w);
        }
        xl.ScreenUpdating(true);
        progress.close_progress();
        return workbook_end::shown;
    } catch (const automation_error& e) {
        const int lang = data.app.ui_language;
        msg_answer answer;
        // Two derived errors get their own messages: a workbook that was written but not shown
        // gets one yes/no question naming its path. A workbook that was not written gets an extra
        // message with the path and the system's reason, then the general question. Any other
        // automation_error gets the general question alone.
        if (const auto* not_shown = dynamic_cast<const workbook_not_shown*>(&e)) {
            // The workbook is there: where, and the data files beside it.
            answer = dlg.message(pick(tx::workbook_not_shown_start, lang) + not_shown->path +
                                     pick(tx::workbook_not_shown_end, lang) + pick(tx::workbook_not_shown_offer, lang),
                                 msg_buttons::yes_no);
        } else {
            // Why the workbook is not there, before the data files instead.
            if (const auto* not_written = dynamic_cast<const workbook_not_written*>(&e))
                dlg.message(pick(tx::workbook_not_written, lang) + cr + not_written->path + cr + not_written->reason);
            answer = dlg.message(pick(tx::workbook_failed, lang), msg_buttons::yes_no);
        }
        // The progress window closes before the data files' save dialogs can open.
        progress.close_progress();
        if (answer == msg_answer::yes)
            write_perf_data_files(data, dlg);
        return workbook_end::failed;
    }
}

workbook_end export_workbook(const chart_choices& ticked, const context& ctx, const port_options& options,
                             spreadsheet& xl, progress_display& progress, dialogs& dlg)
{
    const int lang = ctx.app_state.ui_language;
    // A refused grid is reported before the application is reached.
    if (const text_pair* refused = grid_refusal(ctx, options)) {
        dlg.message(pick(*refused, lang));
        return workbook_end::refused;
    }
    try {
        // perf_data refers into ctx, which must outlive the call.
        return export_workbook(ticked, perf_data{ctx.perf_inputs, ctx.perf_results, ctx.app_state}, xl, progress,
                               dlg);
    } catch (const std::bad_alloc&) {
        // Only bad_alloc is caught here; the inner guard has already released the references
        // during unwinding, and any other exception passes on.
        progress.close_progress();
        dlg.message(pick(tx::workbook_out_of_memory, lang));
        return workbook_end::failed;
    }
}

} // namespace pellucor
