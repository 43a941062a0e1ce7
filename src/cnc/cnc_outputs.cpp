/*
 * Checks the CNC dialog's entries and runs the writer of each ticked file kind. The dialog first
 * calls the refuse_* functions, which show a message and stop when no calculated design, no
 * designed ports or groove, or changed design boxes stand in the way. check_cnc_inputs then checks
 * the resolution and tool sizes, stores them in ctx.cnc_settings and reports any failure, naming a
 * box to empty when there is one. run_cnc_writers repeats the design and port refusals, builds one
 * cnc_job that holds the calculated design and ports for the whole run, and calls the writers
 * table in cnc_file_kind order. Each writer takes its settings from the context, reads the design
 * or ports from the job and hands a line builder to write_cnc_file.
 */
#include "cnc/cnc_outputs.h"

#include <memory>
#include <new>

#include "cnc/cnc_texts.h"
#include "cnc/inner_rotor_files.h"
#include "cnc/outer_lathe_file.h"
#include "cnc/outer_rotor_files.h"
#include "cnc/port_gcode_files.h"
#include "cnc/port_pocket_file.h"
#include "cnc/port_profile_files.h"
#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/calculated_design.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "design/calculate_profiles.h"

namespace pellucor {

namespace T = cnc_texts;

namespace {

// Whether the text begins with a number by the grammar of text_to_number.
bool has_leading_number(const std::string& text)
{
    // Leading spaces and tabs, one sign, then at most one point before the first digit: " -.5"
    // counts, while "." and "..5" do not.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            return true;
        if (text[i] != '.' || point)
            return false;
        point = true;
    }
    return false;
}

// A tool text the writers can cut with: a number, not negative.
bool usable_tool(const std::string& text) { return has_leading_number(text) && !(text_to_number(text) < 0); }

// Length unit 2 is inches; 0.5 in gives 12.7 mm.
double length_in_mm(double value, int length_units) { return length_units == 2 ? value * mm_per_inch : value; }

// The outer rotor's cutter runs inside the circle through the lobe tips (of
// the design its writer reads again): a wider one cuts into the lobes
// wherever its path goes.
std::optional<std::string> outer_tool_refusal(const context& ctx, const cnc_boxes& boxes, const design_boxes& design,
                                              double diameter_mm)
{
    if (!boxes.is_ticked(cnc_file_kind::outer_tool))
        return std::nullopt;
    const int units = ctx.app_state.length_units;
    // Read as the writer reads them again.
    const double tips = length_in_mm(box_to_number(design.radinnroot), units) +
                        length_in_mm(box_to_number(design.ecc), units);
    // A cutter radius equal to the tip radius still passes; only a larger one is refused.
    if (diameter_mm / 2 <= tips)
        return std::nullopt;
    // The message gives the largest allowed diameter in the user's unit: tips of 20 mm shown in
    // inches is 40 / 25.4.
    const double largest = units == 2 ? 2 * tips / mm_per_inch : 2 * tips;
    return pick(T::outer_tool_too_large, ctx.app_state.ui_language) +
           joined_number_text(largest, ctx.app_state.decimal_separator) + " " +
           (units == 1 ? T::unit_mm : T::unit_inches);
}

// Whether a pocket section's path would pass its limit.
bool too_long(const pocket_path_size& size, double point_limit)
{
    // A path passes only when both its walk count and its point count are within their limits.
    return !(size.walks <= pocket_path_limit && size.points <= point_limit);
}

std::string path_too_long(const text_pair& head, double limit, const text_pair& tail, int lang)
{
    // The limit is printed as a whole number, cut toward zero.
    return pick(head, lang) + std::to_string(static_cast<long long>(limit)) + pick(tail, lang);
}

} // namespace

std::optional<std::int16_t> resolution_decimals(const std::string& text)
{
    // The same five entries the dialog lists; entry k means k + 2 decimals, so "0.0001" is 4.
    static const char* const entries[] = {"0.01", "0.001", "0.0001", "0.00001", "0.000001"};
    for (int k = 0; k < 5; ++k) {
        const std::string point = entries[k];
        // Matches the point or the comma form exactly; any other text, including one with spaces
        // around it, finds no entry.
        if (text == point || text == to_regional(point, ','))
            return static_cast<std::int16_t>(k + 2);
    }
    return std::nullopt;
}

cnc_check_outcome check_cnc_inputs(context& ctx, const cnc_boxes& in, const cnc_neighbours& n)
{
    cnc_check_outcome out;
    out.boxes = in;
    cnc_boxes& b = out.boxes;
    const int lang = ctx.app_state.ui_language;
    const int units = ctx.app_state.length_units;
    // Stores the message and, when a box is named, empties that box in the returned copy only; out
    // goes back with passed still false.
    auto fail = [&](std::string message, std::optional<cnc_box> emptied = std::nullopt) {
        out.message = std::move(message);
        out.emptied = emptied;
        if (emptied)
            (*emptied == cnc_box::toolsize ? b.toolsize : b.groovetooltext).clear();
        return out;
    };
    const bool rotor_tool = b.is_ticked(cnc_file_kind::inner_tool);
    const bool inlet_pocket = b.is_ticked(cnc_file_kind::inlet_pocket);
    const bool outlet_pocket = b.is_ticked(cnc_file_kind::outlet_pocket);
    // The groove counts only when the outlet pocket is ticked and the ports have a metering
    // groove.
    const bool groove = outlet_pocket && n.metering_groove;
    // The four kinds that cut with the toolsize text.
    const cnc_file_kind tool_kinds[] = {cnc_file_kind::inner_tool, cnc_file_kind::outer_tool,
                                        cnc_file_kind::inlet_pocket, cnc_file_kind::outlet_pocket};

    // A text that names no resolution of the list is refused like an empty one.
    const std::optional<std::int16_t> decimals = resolution_decimals(b.machine_res);
    if (b.machine_res.empty() || !decimals)
        return fail(pick(T::no_resolution, lang));
    // Empty entries are refused before any conversion, in this order: resolution, tool, groove
    // tool.
    for (cnc_file_kind k : tool_kinds)
        if (b.is_ticked(k) && b.toolsize.empty())
            return fail(pick(T::no_tool, lang));
    if (groove && b.groovetooltext.empty())
        return fail(pick(T::no_groove_tool, lang));

    // Commas become points before the numbers are read, so "1,5" and "1.5" give the same size.
    b.toolsize = commas_to_points(b.toolsize);
    b.groovetooltext = commas_to_points(b.groovetooltext);
    cnc_settings_record& cnc = ctx.cnc_settings;
    // Stored in the settings before the remaining checks, so a later refusal leaves these sizes
    // stored; machine_res_decimals is stored only after every check passes.
    cnc.tool_diameter = text_to_number(b.toolsize);
    cnc.groove_tool_diameter = text_to_number(b.groovetooltext);

    // Neither a text without a number nor a negative size cuts anything; a
    // pocket needs a cutter of some size to step its passes by.
    for (cnc_file_kind k : tool_kinds)
        if (b.is_ticked(k) && !usable_tool(b.toolsize))
            return fail(pick(T::no_tool, lang));
    if ((inlet_pocket || outlet_pocket) && !(cnc.tool_diameter > 0))
        return fail(pick(T::no_tool, lang));
    if (groove && !(usable_tool(b.groovetooltext) && cnc.groove_tool_diameter > 0))
        return fail(pick(T::no_groove_tool, lang));

    // The size checks in millimetres.
    const double d = length_in_mm(cnc.tool_diameter, units);
    const double dg = length_in_mm(cnc.groove_tool_diameter, units);
    const char sep = ctx.app_state.decimal_separator;
    // The calculated rotor's lobes, whatever has been read into the live
    // design since.
    const calculated_design_record* calculated = calculated_design(ctx);
    // The inner tool path offsets the calculated outer lobe radius, so it cannot be checked or cut
    // without a calculated design.
    if (rotor_tool && !calculated)
        return fail(pick(profiles_refusal(ctx), lang));
    const double lobe_radius = calculated ? calculated->design.outer_lobe_radius : 0;
    // With a lobe radius of 5 mm, a 10 mm tool passes and a 10.1 mm tool is refused, with 10
    // (about 0.3937 in inches) given as the largest.
    if (rotor_tool && d / 2 > lobe_radius) {
        double largest = 2 * lobe_radius;
        if (units == 2)
            largest = largest / mm_per_inch;
        const char* unit = units == 1 ? T::unit_mm : T::unit_inches;
        const std::string number = joined_number_text(largest, sep);
        // The German text joins the number and unit with no space; the English text puts one
        // between them.
        return fail(lang == 2 ? std::string(T::rotor_tool_too_large.de) + number + unit
                              : std::string(T::rotor_tool_too_large.en) + number + " " + unit);
    }
    // The outer tool is judged against the design window's boxes, as its writer reads them.
    if (std::optional<std::string> refused = outer_tool_refusal(ctx, b, n.design, d))
        return fail(*refused);
    // The pockets' checks read the ports their files would be cut from.
    if (inlet_pocket || outlet_pocket) {
        const std::shared_ptr<const port_design_record> designed = designed_ports(ctx);
        if (!designed)
            return fail(pick(ports_refusal(ctx), lang));
        const port_design_record& ports = *designed;
        const double fillet = ports.port_fillet_radius;
        // The tool radius may not exceed the port fillet radius; the message gives twice the
        // fillet as the largest diameter, and toolsize is emptied.
        if (d / 2 > fillet)
            return fail(pick(T::port_tool_too_large, lang) + joined_number_text(2 * fillet, sep) +
                            pick(T::tool_too_large_tail, lang),
                        cnc_box::toolsize);
        // Ports designed without the groove hold no width to hold the tool to.
        if (groove && !ports.groove_designed)
            return fail(pick(groove_output_refusal(ctx), lang));
        const double width = ports.metering_groove_width;
        // The groove tool is compared by diameter with the groove width, where the other checks
        // compare radii.
        if (groove && dg > width)
            return fail(pick(T::groove_tool_too_large, lang) + joined_number_text(width, sep) +
                            pick(T::tool_too_large_tail, lang),
                        cnc_box::groovetooltext);
        // A small cutter in a long outline: refused before a writer would
        // spend the time and memory on its passes.
        if ((inlet_pocket && too_long(inlet_pocket_size(ports, d / 2), pocket_path_limit)) ||
            (outlet_pocket && too_long(outlet_pocket_size(ports, d / 2), pocket_path_limit)))
            return fail(
                path_too_long(T::pocket_path_too_long_head, pocket_path_limit, T::pocket_path_too_long_tail, lang),
                cnc_box::toolsize);
        if (groove && too_long(groove_pocket_size(ports, dg / 2), static_cast<double>(groove_pocket_limit)))
            return fail(path_too_long(T::groove_path_too_long_head, static_cast<double>(groove_pocket_limit),
                                      T::groove_path_too_long_tail, lang),
                        cnc_box::groovetooltext);
    }

    // Reached only when every check has passed.
    cnc.machine_res_decimals = *decimals;
    out.passed = true;
    return out;
}

// ---- The writers ----------------------------------------------------------------------

cnc_write_status write_cnc_inner_xy(cnc_job& job)
{
    context& ctx = job.ctx;
    const cnc_file_settings s = cnc_file_settings_of(ctx);
    // Built from the calculated profiles and the opp_plot tick, not from the design window.
    return write_cnc_file(job.dlg, T::inner_xy_title, s.ui_language, ctx.app_state.last_inner_path,
                          [&] { return inner_xy_lines(job.calculated.profiles, s, job.boxes.opp_plot); });
}

cnc_write_status write_cnc_inner_tool(cnc_job& job)
{
    context& ctx = job.ctx;
    const cnc_file_settings s = cnc_file_settings_of(ctx);
    // The lobe radius of the calculated rotor, which the path offsets: a
    // radius typed since would offset the calculated trochoid by another.
    const double ro = job.calculated.design.outer_lobe_radius;
    // The tool radius in millimetres: a 0.25 inch tool gives 3.175.
    const double rt = length_in_mm(ctx.cnc_settings.tool_diameter, s.length_units) / 2;
    // For example, 0.05 + 5 − 3.175 = 1.875.
    const double offset = job.calculated.design.half_tip_clearance + ro - rt;
    // The path is computed before the save dialog.
    std::optional<xy_points> path;
    // A calc_error is caught here and leaves path empty; the build below then calls
    // raise_calc_error, so the error comes out of the build that write_cnc_file runs.
    try {
        path = inner_tool_path(job.calculated.profiles, offset);
    } catch (const calc_error&) {
    }
    return write_cnc_file(job.dlg, T::inner_tool_title, s.ui_language, ctx.app_state.last_inner_tool_path, [&] {
        if (!path)
            raise_calc_error(calc_fault::out_of_range);
        return inner_tool_lines(*path, s, job.boxes.opp_plot);
    });
}

cnc_write_status write_cnc_inner_lathe(cnc_job& job)
{
    context& ctx = job.ctx;
    const cnc_file_settings s = cnc_file_settings_of(ctx);
    // The lathe file shares last_inner_path with the inner xy file.
    return write_cnc_file(job.dlg, T::inner_lathe_title, s.ui_language, ctx.app_state.last_inner_path,
                          [&] { return inner_lathe_lines(job.calculated.profiles, s); });
}

namespace {
using outer_rotor_build = std::function<std::vector<std::string>(const design_copy&, const cnc_file_settings&)>;

// The outer rotor's files: the design window is read into a copy of the
// calculated design before the save dialog; a design no rotor can be formed
// from is told without asking for a name.
cnc_write_status write_outer_rotor_file(cnc_job& job, const text_pair& title, std::string& path_slot,
                                        const outer_rotor_build& build)
{
    const cnc_file_settings s = cnc_file_settings_of(job.ctx);
    // The copy is formed once per run and kept in the job. If it cannot be formed, the message is
    // shown once, and every later outer-rotor file of the run fails without a message.
    if (!job.outer_rotor_read) {
        job.outer_rotor_read = true;
        // Read with the inch flag and the outer-rotor form that changed_design also checks
        // against.
        job.outer_rotor =
            outer_rotor_copy(job.calculated, job.neighbours.design, s.length_units == 2, reread_form::outer_rotor);
        if (!job.outer_rotor)
            job.dlg.message(pick(T::outer_rotor_impossible, s.ui_language));
    }
    if (!job.outer_rotor)
        return cnc_write_status::failed;
    const design_copy& copy = *job.outer_rotor;
    return write_cnc_file(job.dlg, title, s.ui_language, path_slot, [&] { return build(copy, s); });
}
} // namespace

cnc_write_status write_cnc_outer_xy(cnc_job& job)
{
    return write_outer_rotor_file(job, T::outer_xy_title, job.ctx.app_state.last_outer_path,
                                  [](const design_copy& c, const cnc_file_settings& s) {
                                      return outer_xy_lines(c.design, c.profiles, s);
                                  });
}

cnc_write_status write_cnc_outer_tool(cnc_job& job)
{
    // The dialog has refused a negative cutter; 0 cuts along the contour.
    return write_outer_rotor_file(job, T::outer_tool_title, job.ctx.app_state.last_outer_tool_path,
                                  [](const design_copy& c, const cnc_file_settings& s) {
                                      const double rt = length_in_mm(s.tool_diameter, s.length_units) / 2;
                                      return outer_tool_lines(outer_tool_centre_path(c.design, c.profiles, rt), s);
                                  });
}

cnc_write_status write_cnc_outer_gcode(cnc_job& job)
{
    return write_outer_rotor_file(job, T::outer_gcode_title, job.ctx.app_state.last_outer_gcode_path,
                                  [](const design_copy& c, const cnc_file_settings& s) {
                                      return outer_gcode_lines(c.design, c.profiles, s);
                                  });
}

cnc_write_status write_cnc_outer_lathe(cnc_job& job)
{
    return write_outer_rotor_file(job, T::outer_lathe_title, job.ctx.app_state.last_outer_path,
                                  [](const design_copy& c, const cnc_file_settings& s) {
                                      return outer_lathe_lines(c.design, c.profiles, s);
                                  });
}

namespace {
port_file_boxes file_boxes_of(const cnc_neighbours& n, port_side side)
{
    // The double-sided flag of the side being written; the shadow-port and groove flags are the
    // same for both sides.
    return {side == port_side::inlet ? n.inlet_double_sided : n.outlet_double_sided, n.shadow_ports,
            n.metering_groove};
}

// The port files take the outlines of the ports designed for the
// calculated design, held by the run, and the port boxes as they stand; a
// null slot keeps no path.
cnc_write_status write_port_file(
    cnc_job& job, port_side side, const text_pair& title, std::string* slot,
    const std::function<std::vector<std::string>(const port_design_record&, const port_file_boxes&,
                                                 const cnc_file_settings&)>& build)
{
    context& ctx = job.ctx;
    const cnc_file_settings s = cnc_file_settings_of(ctx);
    // job.ports is what designed_ports returned when the run began; a null there is reported and
    // the file fails with no save dialog.
    if (!job.ports) {
        job.dlg.message(pick(ports_refusal(ctx), s.ui_language));
        return cnc_write_status::failed;
    }
    const port_design_record& ports = *job.ports;
    // A null slot writes into this local, which is dropped, so the chosen path is not kept.
    std::string unkept;
    return write_cnc_file(job.dlg, title, s.ui_language, slot ? *slot : unkept,
                          [&] { return build(ports, file_boxes_of(job.neighbours, side), s); });
}

cnc_write_status write_port_xy(cnc_job& job, port_side side)
{
    return write_port_file(job, side, side == port_side::inlet ? T::inlet_xy_title : T::outlet_xy_title,
                           &job.ctx.app_state.last_outer_tool_path,
                           [side](const port_design_record& p, const port_file_boxes& b, const cnc_file_settings& s) {
                               return port_xy_lines(side, p, b, s);
                           });
}

cnc_write_status write_port_gcode(cnc_job& job, port_side side)
{
    return write_port_file(job, side, side == port_side::inlet ? T::inlet_gcode_title : T::outlet_gcode_title,
                           nullptr,
                           [side](const port_design_record& p, const port_file_boxes& b, const cnc_file_settings& s) {
                               return port_gcode_lines(side, p, b, s);
                           });
}
} // namespace

cnc_write_status write_cnc_inlet_xy(cnc_job& job) { return write_port_xy(job, port_side::inlet); }

cnc_write_status write_cnc_outlet_xy(cnc_job& job) { return write_port_xy(job, port_side::outlet); }

// The pockets read the calculated rotor's eccentricity.
cnc_write_status write_cnc_inlet_pocket(cnc_job& job)
{
    // The eccentricity is captured by value from the calculated design the job holds.
    const double e = job.calculated.design.eccentricity;
    return write_port_file(job, port_side::inlet, T::inlet_pocket_title, nullptr,
                           [e](const port_design_record& p, const port_file_boxes& b, const cnc_file_settings& s) {
                               return inlet_pocket_lines(p, e, b, s);
                           });
}

cnc_write_status write_cnc_outlet_pocket(cnc_job& job)
{
    const double e = job.calculated.design.eccentricity;
    // The groove tool diameter as check_cnc_inputs stored it, in the user's length unit.
    const double groove_tool = job.ctx.cnc_settings.groove_tool_diameter;
    return write_port_file(job, port_side::outlet, T::outlet_pocket_title, nullptr,
                           [e, groove_tool](const port_design_record& p, const port_file_boxes& b,
                                            const cnc_file_settings& s) {
                               return outlet_pocket_lines(p, e, b, groove_tool, s);
                           });
}

cnc_write_status write_cnc_inlet_gcode(cnc_job& job) { return write_port_gcode(job, port_side::inlet); }

cnc_write_status write_cnc_outlet_gcode(cnc_job& job) { return write_port_gcode(job, port_side::outlet); }

namespace {
using cnc_writer = cnc_write_status (*)(cnc_job&);

// Indexed by cnc_file_kind. The empty entries are the port writers this
// program does not have yet.
constexpr cnc_writer writers[cnc_file_kinds] = {
    write_cnc_inner_xy, write_cnc_inner_tool, write_cnc_inner_lathe,
    write_cnc_outer_xy, write_cnc_outer_tool, write_cnc_outer_gcode, write_cnc_outer_lathe,
    write_cnc_inlet_xy, write_cnc_inlet_pocket, write_cnc_inlet_gcode,
    write_cnc_outlet_xy, write_cnc_outlet_pocket, write_cnc_outlet_gcode,
};
} // namespace

// True where the table holds a writer for the kind.
bool has_cnc_writer(cnc_file_kind kind) { return writers[static_cast<int>(kind)] != nullptr; }

namespace {
bool any_writer_ticked(const cnc_boxes& boxes)
{
    // A tick counts only for a kind that has a writer.
    for (int k = 0; k < cnc_file_kinds; ++k)
        if (boxes.is_ticked(static_cast<cnc_file_kind>(k)) && writers[k])
            return true;
    return false;
}

bool any_port_file_ticked(const cnc_boxes& boxes)
{
    // The kinds from inlet_xy on, the last six, are the port files.
    for (int k = static_cast<int>(cnc_file_kind::inlet_xy); k < cnc_file_kinds; ++k)
        if (boxes.is_ticked(static_cast<cnc_file_kind>(k)) && writers[k])
            return true;
    return false;
}
} // namespace

bool refuse_without_calculated_design(const context& ctx, const cnc_boxes& boxes, dialogs& dlg)
{
    // True only when a ticked kind has a writer and no calculated design comes back.
    return any_writer_ticked(boxes) && !calculated_or_refuse(ctx, dlg);
}

namespace {
bool outer_rotor_ticked(const cnc_boxes& boxes)
{
    for (cnc_file_kind k : {cnc_file_kind::outer_xy, cnc_file_kind::outer_tool, cnc_file_kind::outer_gcode,
                            cnc_file_kind::outer_lathe})
        if (boxes.is_ticked(k))
            return true;
    return false;
}

// The outer rotor's files read the design window again: only while its
// boxes and unit stand as the calculation left them.
std::optional<std::string> changed_design(const context& ctx, const calculated_design_record& calculated,
                                          const cnc_boxes& boxes, const cnc_neighbours& n)
{
    if (!outer_rotor_ticked(boxes))
        return std::nullopt;
    // Compares the design window's boxes and the inch flag with what the calculation used.
    return reread_refusal(ctx, &calculated, n.design, ctx.app_state.length_units == 2, reread_form::outer_rotor);
}
} // namespace

bool refuse_changed_design(const context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours,
                           dialogs& dlg)
{
    const calculated_design_record* calculated = calculated_design(ctx);
    // With no calculated design there is nothing to compare, and no message is shown here.
    if (!calculated)
        return false;
    if (const std::optional<std::string> refused = changed_design(ctx, *calculated, boxes, neighbours)) {
        dlg.message(*refused);
        return true;
    }
    return false;
}

bool refuse_without_designed_ports(const context& ctx, const cnc_boxes& boxes, dialogs& dlg)
{
    // The message is shown only when a port file is ticked and no designed ports exist.
    if (!any_port_file_ticked(boxes) || designed_ports(ctx))
        return false;
    dlg.message(pick(ports_refusal(ctx), ctx.app_state.ui_language));
    return true;
}

bool refuse_without_designed_groove(const context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours,
                                    dialogs& dlg)
{
    // Applies only when the groove option is on, an outlet file with a writer is ticked and ports
    // exist that were designed without the groove; missing ports are handled by
    // refuse_without_designed_ports.
    if (!neighbours.metering_groove)
        return false;
    bool groove_file = false;
    for (cnc_file_kind k : {cnc_file_kind::outlet_xy, cnc_file_kind::outlet_pocket, cnc_file_kind::outlet_gcode})
        groove_file = groove_file || (boxes.is_ticked(k) && writers[static_cast<int>(k)]);
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    if (!groove_file || !ports || ports->groove_designed)
        return false;
    dlg.message(pick(groove_output_refusal(ctx), ctx.app_state.ui_language));
    return true;
}

cnc_writers_outcome run_cnc_writers(context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours,
                                    dialogs& dlg)
{
    cnc_writers_outcome out;
    // With nothing ticked the outcome is empty, with no refusal and no failure, so the dialog
    // closes.
    if (!any_writer_ticked(boxes))
        return out;
    // Held for the run: the save dialogs' event loops cannot take it away.
    const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg);
    if (!calculated) {
        out.refused = true;
        return out;
    }
    // Checked again at run time against the design held for the run.
    if (const std::optional<std::string> refused = changed_design(ctx, *calculated, boxes, neighbours)) {
        dlg.message(*refused);
        out.refused = true;
        return out;
    }
    // The ports with it, for the same reason; no port file is cut from
    // ports of another design.
    if (refuse_without_designed_ports(ctx, boxes, dlg) ||
        refuse_without_designed_groove(ctx, boxes, neighbours, dlg)) {
        out.refused = true;
        return out;
    }
    // One job serves the whole run, so the writers share its cached outer-rotor copy and the ports
    // taken here.
    cnc_job job{ctx, *calculated, designed_ports(ctx), boxes, neighbours, dlg, false, std::nullopt};
    for (int k = 0; k < cnc_file_kinds; ++k) {
        const auto kind = static_cast<cnc_file_kind>(k);
        if (!boxes.is_ticked(kind) || !writers[k])
            continue;
        // Running out of memory in one writer is reported and counted as a failure, and the loop
        // goes on to the next kind; any other exception leaves the function.
        cnc_write_status status = cnc_write_status::failed;
        try {
            status = writers[k](job);
        } catch (const std::bad_alloc&) {
            dlg.message(pick(T::out_of_memory, ctx.app_state.ui_language));
        }
        // runs lists each attempted kind with its status, in kind order.
        out.runs.emplace_back(kind, status);
        if (status == cnc_write_status::failed)
            out.any_failed = true;
    }
    return out;
}

} // namespace pellucor
