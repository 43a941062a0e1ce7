/*
 * Builds the text lines of the five performance data files (flow, torque and power, contact force
 * and stress, efficiency, pressure ripple) and hands them to write_menu_file with a save-dialog
 * title. Each file has a title line naming the project, a header chosen by units and language,
 * data rows, a blank line and an end line. row_builder joins each row's fields with ";" and writes
 * numbers with the app's decimal separator. The lines are built only inside the lambda passed to
 * write_menu_file. The context overload of write_perf_data_files checks grid_refusal first, then
 * writes the five files in a fixed order.
 */
#include "export/perf_data_files.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>

#include "core/constants.h"
#include "core/line_file.h"
#include "platform/menu_file.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "performance/perf_grid.h"
#include "export/export_texts.h"

namespace pellucor {

namespace tx = export_texts;

double perf_units::ripple_pressure(double pa) const
{
    // Rounds down to two decimals. For example, 250000 Pa in metric gives 250000*100/101300 =
    // 246.79, floored to 246, then divided by 100 to give 2.46.
    if (imperial)
        return std::floor(pa * 14.5037 * 100 / 101300) / 100;
    return std::floor(pa * 100 / 101300) / 100;
}

// Imperial only when length_units is 2; every other value gives metric.
perf_units units_of(const app_state_record& app) { return perf_units{app.length_units == 2}; }

std::string printable_project_name(const std::string& name)
{
    std::string out = name;
    // The unsigned cast keeps bytes of 128 and above unchanged, so only control characters such as
    // tab or newline become spaces. That keeps the name on the one title line.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return out;
}

std::string data_number_text(double x, char separator) { return joined_number_text(x, separator); }

std::string pick_header(const tx::header_texts& header, const app_state_record& app)
{
    // Units choose between the metric and imperial pair first, then the UI language chooses the
    // text.
    return pick(units_of(app).imperial ? header.imperial : header.metric, app.ui_language);
}

std::string data_title_line(const text_pair& title, const app_state_record& app)
{
    return pick(title, app.ui_language) + printable_project_name(app.project_name) + "'";
}

namespace {

int language(const perf_data& d) { return d.app.ui_language; }

std::string pick_header(const tx::header_texts& h, const perf_data& d) { return pick_header(h, d.app); }

std::string title_line(const text_pair& title, const perf_data& d) { return data_title_line(title, d.app); }

// Fields joined by ";": whole-number counters as integers, the rest as
// number text.
class row_builder {
public:
    // The separator is the decimal separator passed to the number text; fields are always joined
    // with ";".
    explicit row_builder(char separator) : separator_(separator) {}
    row_builder& number(double x)
    {
        next();
        text_ += data_number_text(x, separator_);
        return *this;
    }
    row_builder& counter(int n)
    {
        next();
        text_ += std::to_string(n);
        return *this;
    }
    // Moves the text out, so each builder yields one row.
    std::string take() { return std::move(text_); }

private:
    void next()
    {
        // Puts ";" before every field but the first, so a row never starts or ends with a
        // separator.
        if (!first_)
            text_ += ';';
        first_ = false;
    }
    char separator_;
    bool first_ = true;
    std::string text_;
};

// The grid rows: speed outer, pressure inner; speed and pressure first, then
// the values that `more` adds.
template <typename More>
void add_grid_rows(std::vector<std::string>& lines, const perf_data& d, More more)
{
    const perf_units u = units_of(d.app);
    // Both bounds are inclusive, so there are (perf_points_last+1) squared rows, with speed
    // changing slowest.
    for (int s = 0; s <= perf_points_last; ++s)
        for (int p = 0; p <= perf_points_last; ++p) {
            row_builder row(d.app.decimal_separator);
            row.number(d.inputs.speeds[s]).number(u.pressure(d.inputs.pressures[p]));
            more(row, s, p);
            lines.push_back(row.take());
        }
}

void add_tail(std::vector<std::string>& lines, const perf_data& d)
{
    lines.emplace_back();
    lines.push_back(pick(tx::end_line, language(d)));
}

std::vector<std::string> flow_lines(const perf_data& d)
{
    const perf_units u = units_of(d.app);
    std::vector<std::string> lines{title_line(tx::flow_title, d), "", pick_header(tx::flow_header, d)};
    add_grid_rows(lines, d, [&](row_builder& row, int s, int p) { row.number(u.flow(d.results.flow_rate[s][p])); });
    add_tail(lines, d);
    return lines;
}

std::vector<std::string> torque_power_lines(const perf_data& d)
{
    const perf_units u = units_of(d.app);
    std::vector<std::string> lines{title_line(tx::torque_power_title, d), "",
                                   pick_header(tx::torque_power_header, d)};
    add_grid_rows(lines, d, [&](row_builder& row, int s, int p) {
        row.number(u.torque(d.results.drive_torque[s][p])).number(u.power(d.results.drive_power[s][p]));
    });
    add_tail(lines, d);
    return lines;
}

std::vector<std::string> efficiency_lines(const perf_data& d)
{
    std::vector<std::string> lines{title_line(tx::efficiency_title, d), "", pick_header(tx::efficiency_header, d)};
    add_grid_rows(lines, d, [&](row_builder& row, int s, int p) {
        // Efficiencies are stored as fractions; multiplying by 100 fills the percent columns the
        // header names.
        row.number(d.results.vol_effic[s][p] * 100)
            .number(d.results.mech_effic[s][p] * 100)
            .number(d.results.overall_effic[s][p] * 100);
    });
    add_tail(lines, d);
    return lines;
}

std::vector<std::string> contact_stress_lines(const perf_data& d)
{
    const perf_units u = units_of(d.app);
    const int lang = language(d);
    const char sep = d.app.decimal_separator;
    std::vector<std::string> lines{title_line(tx::contact_stress_title, d),
                                   pick(tx::contact_explanation_1, lang),
                                   pick(tx::contact_explanation_2, lang),
                                   pick(tx::contact_explanation_3, lang),
                                   "",
                                   pick(tx::sliding_block_title, lang),
                                   "",
                                   pick_header(tx::sliding_header, d)};
    // Only sets capacity; the loops below decide how many lines there are.
    lines.reserve(8655);
    // Sliding rows run over angles 1 to 360 and skip index 0 of sliding_velocity. The contact rows
    // below run over angles 0 to 179.
    for (int s = 0; s <= perf_points_last; ++s)
        for (int a = 1; a <= 360; ++a)
            lines.push_back(row_builder(sep)
                                .number(d.inputs.speeds[s])
                                .counter(a)
                                .number(u.sliding_velocity(d.results.sliding_velocity[s][a]))
                                .take());
    // Between the two blocks come two blank lines, the block title, one blank line, then the
    // contact header.
    for (const std::string& line : {std::string(), std::string(), pick(tx::contact_block_title, lang), std::string(),
                                    pick_header(tx::contact_header, d)})
        lines.push_back(line);
    for (int s = 0; s <= perf_points_last; ++s)
        for (int p = 0; p <= perf_points_last; ++p)
            for (int a = 0; a <= 179; ++a)
                lines.push_back(row_builder(sep)
                                    .number(d.inputs.speeds[s])
                                    .number(u.pressure(d.inputs.pressures[p]))
                                    .counter(a)
                                    .number(u.contact_force(d.results.contact_force(s, p, a)))
                                    .number(u.hertz_stress(d.results.hertz_stress(s, p, a)))
                                    .take());
    add_tail(lines, d);
    return lines;
}

std::vector<std::string> ripple_lines(const perf_data& d)
{
    const perf_units u = units_of(d.app);
    const char sep = d.app.decimal_separator;
    std::vector<std::string> lines{
        title_line(tx::ripple_title, d),
        pick(tx::ripple_line, language(d)) + data_number_text(d.results.ripple_percent, sep) + "%", "",
        pick_header(tx::ripple_header, d)};
    // Takes every tenth sample: angle a reads index 10*a, so indices 0 to 3590. Both traces must
    // hold at least 3591 entries.
    for (int a = 0; a <= 359; ++a)
        lines.push_back(row_builder(sep)
                            .counter(a)
                            .number(u.volume(d.results.volume_change[10 * a]))
                            .number(u.ripple_pressure(d.results.pressure_trace_rev[10 * a]))
                            .take());
    add_tail(lines, d);
    return lines;
}

} // namespace

std::string perf_file_dialog_title(perf_file file)
{
    // Starts with the flow suffix, so an enum value the switch does not list still gets a title.
    const char* suffix = tx::flow_dialog;
    switch (file) {
    case perf_file::flow: suffix = tx::flow_dialog; break;
    case perf_file::torque_power: suffix = tx::torque_power_dialog; break;
    case perf_file::contact_stress: suffix = tx::contact_stress_dialog; break;
    case perf_file::efficiency: suffix = tx::efficiency_dialog; break;
    case perf_file::ripple: suffix = tx::ripple_dialog; break;
    }
    // The title is "Pellucor V", then the decimal major version, then the suffix, for example
    // "Pellucor V" + "5" + " - Save Volumetric Data".
    return tx::dialog_title_start + std::to_string(major_version) + suffix;
}

std::vector<std::string> perf_file_lines(perf_file file, const perf_data& data)
{
    switch (file) {
    case perf_file::flow: return flow_lines(data);
    case perf_file::torque_power: return torque_power_lines(data);
    case perf_file::contact_stress: return contact_stress_lines(data);
    case perf_file::efficiency: return efficiency_lines(data);
    case perf_file::ripple: return ripple_lines(data);
    }
    // A perf_file value the switch does not list yields no lines.
    return {};
}

void write_perf_data_file(perf_file file, const perf_data& data, dialogs& dlg)
{
    // Running out of memory is told as a file that cannot be written.
    const menu_file f{perf_file_dialog_title(file),
                      tx::data_file_filter,
                      tx::data_file_extension,
                      text_encoding::windows1252,
                      pick(tx::data_file_not_written, language(data)),
                      std::strerror(ENOMEM)};
    // The lines are built only when write_menu_file invokes the lambda, so building happens inside
    // that call.
    write_menu_file(dlg, f, [&] { return perf_file_lines(file, data); });
}

void write_flow_file(const perf_data& data, dialogs& dlg) { write_perf_data_file(perf_file::flow, data, dlg); }
void write_torque_power_file(const perf_data& data, dialogs& dlg)
{
    write_perf_data_file(perf_file::torque_power, data, dlg);
}
void write_contact_stress_file(const perf_data& data, dialogs& dlg)
{
    write_perf_data_file(perf_file::contact_stress, data, dlg);
}
void write_efficiency_file(const perf_data& data, dialogs& dlg)
{
    write_perf_data_file(perf_file::efficiency, data, dlg);
}
void write_ripple_file(const perf_data& data, dialogs& dlg) { write_perf_data_file(perf_file::ripple, data, dlg); }

void write_perf_data_files(const perf_data& data, dialogs& dlg)
{
    // Each file gets its own save dialog, always in this order.
    write_flow_file(data, dlg);
    write_torque_power_file(data, dlg);
    write_contact_stress_file(data, dlg);
    write_efficiency_file(data, dlg);
    write_ripple_file(data, dlg);
}

void write_perf_data_files(const context& ctx, const port_options& ticked, dialogs& dlg)
{
    // A non-null result is the refusal text; it is shown in the UI language and no file is
    // written.
    if (const text_pair* refused = grid_refusal(ctx, ticked)) {
        dlg.message(pick(*refused, ctx.app_state.ui_language));
        return;
    }
    write_perf_data_files(perf_data{ctx.perf_inputs, ctx.perf_results, ctx.app_state}, dlg);
}

} // namespace pellucor
