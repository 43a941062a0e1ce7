/*
 * Builds the older headerless CNC files and the handlers that write them. The inner-rotor and
 * trochoid files come straight from the profiles of the last calculation. The outer-rotor files
 * work on a design_copy of the calculated design, and only after reread_refusal finds the design
 * window's boxes unchanged. Each handler runs inside guarded, which turns an allocation failure
 * into a message, gets the calculated design through calculated_or_refuse, and hands
 * write_cnc_file a builder that produces the lines. The AutoCAD variant writes the tool-path file
 * first and then draws a polyline from vertices captured inside that builder.
 */
#include "cnc/legacy_files.h"

#include <cmath>
#include <memory>
#include <new>

#include "cnc/cnc_texts.h"
#include "cnc/outer_lathe_file.h"
#include "cnc/outer_rotor_files.h"
#include "cnc/tool_offset.h"
#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "design/calculate_profiles.h"
#include "design/outer_profile.h"
#include "design/rotor_geometry.h"

namespace pellucor {

namespace T = cnc_texts;

namespace {
// Points per profile; lines_skipping_repeats and legacy_trochoid_lines read entries 0 to 3599.
constexpr int profile_points = 3600;

// Each point's line unless it repeats the line written before it; the
// closing line always.
std::vector<std::string> lines_skipping_repeats(const std::vector<double>& x, const std::vector<double>& y,
                                                char separator)
{
    std::vector<std::string> lines;
    for (int s = 0; s < profile_points; ++s) {
        std::string line = legacy_xy_line(x[s], y[s], separator);
        // Compares the formatted text, so neighbouring points that print alike, such as two giving
        // "X12.Y-3.25", become one line; a line equal to an earlier but not adjacent one is kept.
        if (lines.empty() || line != lines.back())
            lines.push_back(std::move(line));
    }
    // Appended whether or not it equals the last line kept.
    lines.push_back(legacy_xy_line(x[0], y[0], separator));
    return lines;
}

// The writers' title endings have no German form.
constexpr text_pair english_only(const char* text) { return {text, text}; }
constexpr text_pair inner_title = english_only(" - Save Inner Rotor Profile");
constexpr text_pair outer_title = english_only(" - Save Outer Rotor Profile");
constexpr text_pair trochoid_title = english_only(" - Save Trocoidal Curve");

// A writer whose allocation fails tells so and fails its file; the
// program goes on.
cnc_write_status guarded(const context& ctx, dialogs& dlg, const std::function<cnc_write_status()>& write)
{
    // Only std::bad_alloc is caught; calc_error and any other exception reach the caller.
    try {
        return write();
    } catch (const std::bad_alloc&) {
        dlg.message(pick(T::out_of_memory, ctx.app_state.ui_language));
        return cnc_write_status::failed;
    }
}

// The numbers of the outer rotor's boxes as the writer reads them, and the
// unit: a box typed since the calculation, or one the writer reads apart
// from it, never meets its design.
bool refused_as_typed(const context& ctx, const calculated_design_record& calculated, const design_boxes& boxes,
                      dialogs& dlg, const reread_list& read)
{
    // The flag is true when length_units is 2, the setting that makes the inner tool writer scale
    // by 25.4.
    const std::optional<std::string> refused =
        reread_refusal(ctx, &calculated, boxes, ctx.app_state.length_units == 2, read);
    // The refusal text is shown here, so callers only return failed.
    if (refused)
        dlg.message(*refused);
    return refused.has_value();
}

// The design window read as typed into a copy of the calculated design, so
// that the values in the user's unit never reach the shared design; a copy
// no rotor can be formed from is told before the dialog.
cnc_write_status write_outer_legacy(context& ctx, const design_boxes& boxes, dialogs& dlg, std::string& slot,
                                    const std::function<std::vector<std::string>(design_copy&)>& build)
{
    // The order keeps every refusal ahead of the save dialog: first the calculated design, then
    // the box check, then the copy, and the dialog last.
    return guarded(ctx, dlg, [&] {
        const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg);
        const reread_list read = boxes_read_by(reread_form::as_typed, false);
        // The short-circuit makes the box check run only when a calculated design exists, since it
        // dereferences it.
        if (!calculated || refused_as_typed(ctx, *calculated, boxes, dlg, read))
            return cnc_write_status::failed;
        // The copy is formed from the calculated design, so reading the boxes leaves the shared
        // record untouched.
        std::optional<design_copy> work = outer_rotor_copy(*calculated, boxes, false, reread_form::as_typed);
        if (!work) {
            dlg.message(pick(T::outer_rotor_impossible, ctx.app_state.ui_language));
            return cnc_write_status::failed;
        }
        return write_cnc_file(dlg, outer_title, ctx.app_state.ui_language, slot, [&] { return build(*work); });
    });
}

void put_xy(std::vector<std::string>& lines, const std::vector<double>& xy, char separator)
{
    // Reads values in x, y pairs; the k + 1 test drops an unpaired trailing value (five values
    // give two lines) and cannot underflow on an empty vector.
    for (std::size_t k = 0; k + 1 < xy.size(); k += 2)
        lines.push_back(legacy_xy_line(xy[k], xy[k + 1], separator));
}
} // namespace

namespace {
std::string with_whole_point(std::string text, double v)
{
    // True for every whole number, 0 and negatives included: 12 becomes "12.", -3 becomes "-3.",
    // and 2.5 is left as it is.
    if (std::floor(v) == v)
        text += '.';
    return text;
}
} // namespace

std::string legacy_number_text(double v, char separator)
{
    return with_whole_point(joined_number_text(v, separator), v);
}

// Takes no separator, so the G-code text does not follow the user's decimal separator.
std::string legacy_gcode_number_text(double v) { return with_whole_point(gcode_number_text(v), v); }

std::string legacy_xy_line(double x, double y, char separator)
{
    return "X" + legacy_number_text(x, separator) + "Y" + legacy_number_text(y, separator);
}

std::vector<std::string> legacy_inner_xy_lines(const rotor_profiles_record& p, char separator)
{
    return lines_skipping_repeats(p.inner_x, p.inner_y, separator);
}

std::vector<std::string> legacy_trochoid_lines(const rotor_profiles_record& p, char separator)
{
    std::vector<std::string> lines;
    auto line = [&](int s) {
        // Uses joined_number_text directly, so whole numbers get no trailing point here, and
        // repeats are not skipped: always 3601 lines.
        return "X" + joined_number_text(p.trochoid_x[s], separator) + "Y" + joined_number_text(p.trochoid_y[s], separator);
    };
    for (int s = 0; s < profile_points; ++s)
        lines.push_back(line(s));
    lines.push_back(line(0));
    return lines;
}

legacy_path legacy_inner_tool_path(const rotor_profiles_record& p, double r)
{
    return chord_normal_offset(p.trochoid_x, p.trochoid_y, profile_points, r, half_pi);
}

std::vector<std::string> legacy_inner_tool_lines(const legacy_path& path, char separator)
{
    return lines_skipping_repeats(path.x, path.y, separator);
}

std::vector<std::string> legacy_outer_gcode_lines(const rotor_design_record& design,
                                                  const rotor_profiles_record& profiles)
{
    // The origin line comes first, with fixed text whatever the separator.
    std::vector<std::string> lines{"X0.0000Y0.0000"};
    const std::vector<std::string> moves = outer_gcode_moves(design, profiles, legacy_gcode_number_text);
    lines.insert(lines.end(), moves.begin(), moves.end());
    return lines;
}

std::vector<double> legacy_outer_xy_points(const rotor_design_record& design, const rotor_profiles_record& profiles)
{
    // The first point is put both before and after the sampled contour, so the file starts and
    // ends on it; the reserve's extra 4 is for those two pairs.
    const outer_first_point fp = outer_bore_first_point(design, profiles);
    const std::vector<double> samples = sample_outer_profile(design, profiles, cnc_bore_sampling());
    std::vector<double> xy;
    xy.reserve(samples.size() + 4);
    xy.push_back(fp.x);
    xy.push_back(fp.y);
    xy.insert(xy.end(), samples.begin(), samples.end());
    xy.push_back(fp.x);
    xy.push_back(fp.y);
    return xy;
}

std::vector<std::string> legacy_outer_xy_lines(const rotor_design_record& design,
                                               const rotor_profiles_record& profiles, char separator)
{
    std::vector<std::string> lines;
    put_xy(lines, legacy_outer_xy_points(design, profiles), separator);
    return lines;
}

void offset_design_for_tool(rotor_design_record& d, rotor_profiles_record& profiles, double rt)
{
    // Enlarges the lobe radius and shrinks the other radii by rt. For example, rt = 1.5 with a
    // fillet of 1 gives -0.5, which is clamped to 0. Both arguments are modified, so callers pass
    // a copy.
    d.outer_lobe_radius += rt;
    d.outer_root_radius -= rt;
    d.outer_fillet_radius -= rt;
    if (d.outer_fillet_radius < 0)
        d.outer_fillet_radius = 0;
    profiles.outer_lobe_tip_radius -= rt;
}

legacy_tool_path legacy_outer_tool_path(const rotor_design_record& d, const rotor_profiles_record& profiles)
{
    // The design's arcs are built on either path, where the lobes meet too.
    (void)outer_arc_geometry(d, profiles);
    // The design carries the offset already; its lobe arcs keep the bore's angle rule.
    const outer_tool_path path = outer_tool_centre_path(d, profiles, 0, lobe_arc_angles::clockwise_quadrants);
    legacy_tool_path out;
    out.lobes_meet = path.lobes_meet;
    // Interleaves each path point as x, y, two values per point, in the order put_xy reads them
    // back.
    out.xy.reserve(2 * path.x.size());
    for (std::size_t k = 0; k < path.x.size(); ++k) {
        out.xy.push_back(path.x[k]);
        out.xy.push_back(path.y[k]);
    }
    return out;
}

legacy_tool_lines legacy_outer_tool_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                          char separator)
{
    const legacy_tool_path path = legacy_outer_tool_path(design, profiles);
    legacy_tool_lines out;
    out.lobes_meet = path.lobes_meet;
    put_xy(out.lines, path.xy, separator);
    return out;
}

// No boxes are read; the calculated profiles are written as they are.
cnc_write_status mnucncinner_Click(context& ctx, dialogs& dlg)
{
    return guarded(ctx, dlg, [&] {
        const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg);
        if (!calculated)
            return cnc_write_status::failed;
        return write_cnc_file(dlg, inner_title, ctx.app_state.ui_language, ctx.app_state.last_inner_path, [&] {
            return legacy_inner_xy_lines(calculated->profiles, ctx.app_state.decimal_separator);
        });
    });
}

cnc_write_status mnucnctroc_Click(context& ctx, dialogs& dlg)
{
    return guarded(ctx, dlg, [&] {
        const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg);
        if (!calculated)
            return cnc_write_status::failed;
        return write_cnc_file(dlg, trochoid_title, ctx.app_state.ui_language, ctx.app_state.last_trochoid_path, [&] {
            return legacy_trochoid_lines(calculated->profiles, ctx.app_state.decimal_separator);
        });
    });
}

cnc_write_status mnucncinnertooloffset_Click(context& ctx, dialogs& dlg)
{
    return guarded(ctx, dlg, [&] {
        const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg);
        if (!calculated)
            return cnc_write_status::failed;
        // The path is worked out before the dialog, in millimetres, about
        // the calculated rotor's lobe radius: a radius typed since would
        // offset the calculated trochoid by another.
        const double k = ctx.app_state.length_units == 2 ? 25.4 : 1;
        const double ro = calculated->design.outer_lobe_radius;
        const double d = ctx.cnc_settings.tool_diameter * k;
        std::optional<legacy_path> path;
        // A calc_error here is swallowed so the dialog still opens; the builder then raises the
        // overflow fault for the missing path, which is left to write_cnc_file.
        try {
            path = legacy_inner_tool_path(calculated->profiles, ro - d / 2);
        } catch (const calc_error&) {
        }
        return write_cnc_file(dlg, inner_title, ctx.app_state.ui_language, ctx.app_state.last_inner_tool_path, [&] {
            if (!path)
                raise_calc_error(calc_fault::overflow);
            return legacy_inner_tool_lines(*path, ctx.app_state.decimal_separator);
        });
    });
}

cnc_write_status mnucncouter_Click(context& ctx, const design_boxes& boxes, dialogs& dlg)
{
    return write_outer_legacy(ctx, boxes, dlg, ctx.app_state.last_outer_gcode_path, [&](design_copy& work) {
        return legacy_outer_gcode_lines(work.design, work.profiles);
    });
}

cnc_write_status mnucncxyouter_Click(context& ctx, const design_boxes& boxes, dialogs& dlg)
{
    return write_outer_legacy(ctx, boxes, dlg, ctx.app_state.last_outer_path, [&](design_copy& work) {
        return legacy_outer_xy_lines(work.design, work.profiles, ctx.app_state.decimal_separator);
    });
}

cnc_write_status mnucncoutertooloffset_Click(context& ctx, const design_boxes& boxes, dialogs& dlg)
{
    return write_outer_legacy(ctx, boxes, dlg, ctx.app_state.last_outer_tool_path, [&](design_copy& work) {
        // The cutter radius is not scaled by 25.4, which matches a copy read in the user's own
        // unit.
        offset_design_for_tool(work.design, work.profiles, ctx.cnc_settings.tool_diameter / 2);
        // lobes_meet is dropped; only the file lines are needed.
        return legacy_outer_tool_lines(work.design, work.profiles, ctx.app_state.decimal_separator).lines;
    });
}

namespace {
// The boxes of the AutoCAD variant: the lobe count and six lengths as whole
// regional numbers (a point read as the calculation leaves it), the outer
// root by the leading number as elsewhere.
// Nothing when a box is not a number (its text kept for the message);
// raises calc_error for a lobe count beyond 32 bits.
bool read_regional_design(rotor_design_record& d, char separator, const design_boxes& b, std::string& bad_text)
{
    // On failure, the lambda keeps the box's text and stores 0. The || chain stops at the first
    // bad box, so bad_text names the first one in the order read, and later fields keep their
    // calculated values.
    auto read = [&](const std::string& text, double& to) {
        const std::optional<double> v = regional_box_number(text, separator);
        if (!v)
            bad_text = text;
        to = v.value_or(0);
        return v.has_value();
    };
    double lobes = 0, clearance = 0;
    if (!read(b.numlobes, lobes) || !read(b.ecc, d.eccentricity) || !read(b.radouter, d.outer_lobe_radius) ||
        !read(b.thick, d.rotor_thickness) || !read(b.radinnroot, d.inner_root_radius) || !read(b.clearn, clearance) ||
        !read(b.fillet, d.outer_fillet_radius))
        return false;
    // Ties go to the even count, so 6.5 gives 6 and 7.5 gives 8.
    d.num_lobes = round_half_even32(lobes);
    // The box holds the full clearance; the design keeps half of it.
    d.half_tip_clearance = clearance / 2;
    d.outer_root_radius = text_to_number_skipping_blanks(b.outer_root);
    return true;
}
} // namespace

cnc_write_status write_cnc_outer_tool_acad(context& ctx, const design_boxes& boxes, dialogs& dlg,
                                           autocad::application& acad)
{
    return guarded(ctx, dlg, [&] {
        const int language = ctx.app_state.ui_language;
        const std::shared_ptr<const calculated_design_record> calculated = calculated_or_refuse(ctx, dlg);
        // The refusal check is switched to regional reading with the user's separator, the same
        // way read_regional_design reads the boxes.
        reread_list read = boxes_read_by(reread_form::as_typed, false);
        read.reading = box_reading::regional;
        read.separator = ctx.app_state.decimal_separator;
        if (!calculated || refused_as_typed(ctx, *calculated, boxes, dlg, read))
            return cnc_write_status::failed;
        // Fields not read from the boxes keep their values from the calculation.
        design_copy work{calculated->design, calculated->profiles};
        std::string bad_text;
        bool formed = false;
        try {
            // A return inside the try leaves the guarded lambda at once, before any dialog.
            if (!read_regional_design(work.design, ctx.app_state.decimal_separator, boxes, bad_text)) {
                dlg.message(pick(T::legacy_box_not_a_number, language) + "\"" + bad_text + "\"");
                return cnc_write_status::failed;
            }
            // The geometry is derived first and then checked; any calc_error from either step
            // leaves formed false.
            derive_rotor_geometry(work.design, work.profiles, derive_form::outer_lobe_tip);
            formed = outer_rotor_formable(work.design, work.profiles);
        } catch (const calc_error&) {
            // A lobe count beyond 32 bits, or radii that cannot be derived.
        }
        if (!formed) {
            dlg.message(pick(T::outer_rotor_impossible, language));
            return cnc_write_status::failed;
        }
        // Filled only inside the builder, so it stays empty if the builder does not run.
        std::vector<double> vertices;
        const cnc_write_status status =
            write_cnc_file(dlg, outer_title, language, ctx.app_state.last_outer_path, [&] {
                // The offset is applied to the copy inside the builder, after the dialog.
                offset_design_for_tool(work.design, work.profiles, ctx.cnc_settings.tool_diameter / 2);
                const legacy_tool_path path = legacy_outer_tool_path(work.design, work.profiles);
                vertices = path.xy;
                // The contour's closing line is the file's alone; where the lobe
                // arcs meet, the polyline ends on its first point too.
                if (!path.lobes_meet)
                    vertices.resize(vertices.size() - 2);
                std::vector<std::string> lines;
                // The file takes path.xy with its closing point, while the polyline uses the
                // trimmed vertices.
                put_xy(lines, path.xy, ctx.app_state.decimal_separator);
                return lines;
            });
        // AutoCAD is started only once the file is written; any other status is returned
        // unchanged.
        if (status != cnc_write_status::written)
            return status;
        try {
            if (!acad.create_object())
                throw cad::failure("AutoCAD could not be started");
            acad.set_Visible(true);
            const autocad::object document = acad.ActiveDocument();
            const autocad::object model_space = acad.ModelSpace(document);
            acad.AddLightWeightPolyline(model_space, vertices);
            acad.viewport_ZoomExtents(acad.ActiveViewport(document));
        } catch (const cad::failure& e) {
            // The message is shown, but the status stays written because the file is already
            // complete.
            dlg.message(pick(T::legacy_path_not_drawn, language) + cr + e.what());
        }
        return status;
    });
}

} // namespace pellucor
