/*
 * Builds the outer rotor's profile from its design radii as a chain of root arcs, fillet arcs and
 * clockwise lobe arcs around each lobe, sampled into interleaved x, y values. arc_values derives
 * the lobe pitch, fillet centre and tangent points by the law of cosines. sample_chain walks the
 * arcs in order, each starting at the last point handed out, and passes every point to a sink that
 * fills either a plain vector or the profiles record. generate_outer_profile also fills the design
 * arrays and takes the polar points that check_fillet_interference requires. The settle and check
 * functions bound the root and fillet radii before the geometry is used.
 */
#include "design/outer_profile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/sin_cos.h"
#include "design/design_texts.h"

namespace pellucor {

namespace {

// Three half turns, used by ccw_end when an arc ends in quadrant 2 or 3 after passing the positive
// x axis.
constexpr double three_pi = 9.424778;
// This is the number of inner-profile points that take_polar_points and check_fillet_interference
// read, so inner_x and inner_y must hold at least this many.
constexpr int turn_steps = 3600;
// One root arc of 50 and one lobe arc of 250 give the 300 samples per lobe that
// outer_profile_samples counts before fillets.
constexpr int root_steps = 50;
constexpr int lobe_steps = 250;

check_outcome fail(const text_pair& t, int ui_language)
{
    return {false, pick(t, ui_language)};
}

// The arc values from the given radii; D stays Ro + Rt of the design also
// when a tool offset changes the others.
outer_arc_values arc_values(std::int32_t num_lobes, double lobe_radius, double centre_radius, double root_radius,
                            double fillet_radius)
{
    outer_arc_values v;
    v.lobe_pitch = checked_div(two_pi, num_lobes);
    v.lobe_centre_radius = centre_radius;
    const double d = centre_radius;
    // The fillet centre sits at root minus fillet from the origin, so the fillet circle touches
    // the root circle from inside.
    const double rf = root_radius - fillet_radius;
    v.fillet_centre_radius = rf;
    // This is the law of cosines in the triangle formed by the origin, the lobe centre at d on the
    // x axis and the fillet centre. The two centres lie lobe_radius + fillet_radius apart because
    // the circles touch, so c is the cosine of the fillet centre's angle from the lobe centre's
    // direction.
    const double c = checked_div(d * d + rf * rf - (lobe_radius + fillet_radius) * (lobe_radius + fillet_radius),
                                 2 * rf * d);
    v.fillet_centre_angle = arc_cosine(c);
    const sine_cosine fc = sin_cos(v.fillet_centre_angle);
    const double fx = rf * fc.cos;
    const double fy = rf * fc.sin;
    // The lobe and the fillet meet on their line of centres. This is that line's angle at the lobe
    // centre, measured from the line back to the origin.
    v.lobe_arc_half_angle = 0 - checked_atan(checked_div(fy, fx - d));
    // rho and the tangent angle are the polar radius and angle of that meeting point, again found
    // by the law of cosines with d and lobe_radius.
    const double rho = checked_sqrt(lobe_radius * lobe_radius + d * d -
                                    d * (2 * lobe_radius) * std::cos(v.lobe_arc_half_angle));
    v.lobe_tangent_radius = rho;
    v.lobe_tangent_angle = arc_cosine(checked_div((rho * rho + d * d) - lobe_radius * lobe_radius, (2 * d) * rho));
    return v;
}

// Strict quadrants of a point about an arc centre; 0 on an axis.
int quadrant(double dx, double dy)
{
    if (dx > 0 && dy > 0) return 1;
    if (dx < 0 && dy > 0) return 2;
    if (dx < 0 && dy < 0) return 3;
    if (dx > 0 && dy < 0) return 4;
    return 0;
}

double reference_angle(double dx, double dy)
{
    // This gives the acute angle to the x axis, from 0 to pi/2, which the start and end functions
    // lift to a full angle by quadrant.
    return std::atan(checked_div(std::fabs(dy), std::fabs(dx)));
}

// Counter-clockwise arcs (root arcs, fillets).
double ccw_start(double dx, double dy)
{
    // Off the axes this gives the ordinary polar angle in the range 0 to 2pi.
    const double r = reference_angle(dx, dy);
    switch (quadrant(dx, dy)) {
    case 1: return r;
    case 2: return pi - r;
    case 3: return r + pi;
    case 4: return two_pi - r;
    default: return r;
    }
}

double ccw_end(int start_q, double dx, double dy)
{
    const double r = reference_angle(dx, dy);
    const int q = quadrant(dx, dy);
    if (start_q == 0 || q == 0)
        return r;
    // Example: a start at dx 1, dy −1 is quadrant 4 at 7pi/4, and an end at dx 1, dy 1 gives pi/4
    // + 2pi = 9pi/4. The arc then sweeps pi/2 upward across the x axis instead of running back
    // through 3pi/2.
    if (q == 1) return start_q == 1 ? r : r + two_pi;
    if (q == 2) return start_q == 3 || start_q == 4 ? three_pi - r : pi - r;
    if (q == 3) return start_q == 4 ? r + three_pi : r + pi;
    return two_pi - r;
}

// Clockwise arcs (lobe arcs about their centres).
double cw_start(double dx, double dy)
{
    const double r = reference_angle(dx, dy);
    switch (quadrant(dx, dy)) {
    // Quadrant 1 starts a turn higher, so a clockwise sweep, which lowers the angle, can cross the
    // positive x axis into quadrant 4 without going below zero.
    case 1: return r + two_pi;
    case 2: return pi - r;
    case 3: return r + pi;
    case 4: return two_pi - r;
    default: return r;
    }
}

double cw_end(int start_q, double dx, double dy)
{
    const double r = reference_angle(dx, dy);
    const int q = quadrant(dx, dy);
    if (start_q == 0 || q == 0)
        return r;
    if (q == 1) return start_q == 1 ? r + two_pi : r;
    if (q == 2) return pi - r;
    // Going clockwise from quadrant 2 to quadrant 3 passes through quadrants 1 and 4, so the end
    // is taken a turn lower, at r − pi, which is below zero.
    if (q == 3) return start_q == 2 ? r - pi : r + pi;
    return start_q == 2 || start_q == 3 ? 0 - r : two_pi - r;
}

struct point {
    double x = 0;
    double y = 0;
};

point polar(double radius, double angle)
{
    const sine_cosine sc = sin_cos(angle);
    return {radius * sc.cos, radius * sc.sin};
}

} // namespace

double outer_root_min(const context& ctx)
{
    const auto& p = ctx.rotor_profiles;
    const double e = ctx.rotor_design.eccentricity;
    // This lower bound is the eccentricity plus the sum of the base circle radius, the
    // eccentricity and the rolling circle radius, less the outer lobe radius.
    return e + (p.base_circle_radius + e + p.rolling_circle_radius) - ctx.rotor_design.outer_lobe_radius;
}

double outer_root_max(const context& ctx)
{
    const double lo = outer_root_min(ctx);
    // The upper bound is the generating radius, raised to the lower bound when that is larger, so
    // hi never falls below lo.
    return lo > ctx.rotor_profiles.generating_radius ? lo : ctx.rotor_profiles.generating_radius;
}

outer_root_settlement settle_outer_root_radius(context& ctx, const std::string& outer_root_text, bool inches)
{
    outer_root_settlement out;
    out.outer_root_text = outer_root_text;
    auto& root = ctx.rotor_design.outer_root_radius;
    // The box may hold inches or millimetres, but the root radius is stored in millimetres.
    const double scale = inches ? mm_per_inch : 1.0;
    auto shown = [&](double mm) { return inches ? mm / mm_per_inch : mm; };
    auto read_box = [&] { return text_to_number(out.outer_root_text) * scale; };
    // A radius written into the box is the radius the box reads back, so
    // that the next calculation on the same box settles the same root; a
    // bound counts as reached by the text it is written as.
    auto written = [&](double mm) { return text_to_number(box_number_text(shown(mm))) * scale; };
    auto settle_at = [&](double mm) {
        out.outer_root_text = box_number_text(shown(mm));
        root = read_box();
    };

    const double hi = outer_root_max(ctx);
    // An empty box takes the lowest root, and the box is filled with that value.
    if (outer_root_text.empty()) {
        settle_at(outer_root_min(ctx));
    } else {
        // The comparison uses the larger of hi and hi as its written text reads back. A box
        // showing the rounded bound therefore passes, and only a value truly above it is cut to hi
        // with a message.
        if (read_box() > std::max(hi, written(hi))) {
            out.messages.push_back(std::string(design_texts::max_outer_root.en) + joined_number_text(shown(hi), ctx.app_state.decimal_separator));
            out.outer_root_text = box_number_text(shown(hi));
        }
        root = read_box();
    }
    const double lo = outer_root_min(ctx);
    // Below the lower bound, both the text and the radius move to it, again accepting the bound's
    // written form.
    if (std::min(lo, written(lo)) > root) {
        out.messages.push_back(std::string(design_texts::min_outer_root.en) + joined_number_text(shown(lo), ctx.app_state.decimal_separator));
        settle_at(lo);
    }
    return out;
}

check_outcome check_outer_root_material(const context& ctx)
{
    const auto& d = ctx.rotor_design;
    // Half the maximum diameter must cover the root radius plus the minimum material. For example,
    // a diameter of 60 gives 30, so a root of 26 allows a minimum material of at most 4.
    if (d.max_outer_diameter / 2 < d.outer_root_radius + d.min_material)
        return fail(design_texts::outer_root_material, ctx.app_state.ui_language);
    return {};
}

outer_arc_values outer_arc_geometry(const rotor_design_record& d, const rotor_profiles_record& p)
{
    const double ro = d.outer_lobe_radius;
    return arc_values(d.num_lobes, ro, ro + p.outer_lobe_tip_radius, d.outer_root_radius, d.outer_fillet_radius);
}

outer_arc_values outer_arc_geometry(const context& ctx) { return outer_arc_geometry(ctx.rotor_design, ctx.rotor_profiles); }

check_outcome outer_arc_geometry(const context& ctx, outer_arc_values& values)
{
    return outer_arc_geometry(ctx.rotor_design, ctx.rotor_profiles, ctx.app_state.ui_language, values);
}

check_outcome outer_arc_geometry(const rotor_design_record& d, const rotor_profiles_record& p, int lang,
                                 outer_arc_values& values)
{
    // A fillet as large as the root radius leaves no room for its centre.
    if (d.outer_root_radius - d.outer_fillet_radius == 0)
        return fail(design_texts::fillet_too_large, lang);
    const double ro = d.outer_lobe_radius;
    const double dd = ro + p.outer_lobe_tip_radius;
    const double rf = d.outer_root_radius - d.outer_fillet_radius;
    // This is the same cosine that arc_values computes. It is found first so that a fillet too
    // wide for the lobe pitch fails with a message before the full geometry is built.
    const double c = checked_div(dd * dd + rf * rf - (ro + d.outer_fillet_radius) * (ro + d.outer_fillet_radius),
                                 2 * rf * dd);
    const double alpha = arc_cosine(c);
    if (auto size = check_fillet_size(alpha, d.num_lobes, lang); !size.ok)
        return size;
    values = outer_arc_geometry(d, p);
    return {};
}

check_outcome check_fillet_size(double fillet_centre_angle, std::int32_t num_lobes, int ui_language)
{
    // The check fails when the fillet centre angle exceeds pi/n, half a lobe pitch; with 6 lobes
    // the limit is pi/6. Past that limit, the leading and trailing fillet centres at ±alpha about
    // one lobe span more than a pitch.
    if (fillet_centre_angle * 2 * num_lobes / pi > 2)
        return fail(design_texts::fillet_too_large, ui_language);
    return {};
}

// The settings are value-initialised, so the record's member defaults decide them.
outer_profile_settings design_outer_profile_settings() { return {}; }

std::int32_t outer_profile_samples(std::int32_t num_lobes, bool with_fillets, int fillet_steps,
                                   bool repeat_arc_starts)
{
    // With fillets, lobe 0 gives steps + 1 leading fillet points, 250 lobe points and steps
    // trailing points. Each further lobe gives 50 + steps + 250 + steps, and the closing root arc
    // gives 50. That totals (2·steps + 300)·n + 1, which is 1021 for 3 lobes and 20 steps.
    // Repeating arc starts adds one point per arc, giving 304 per lobe with no extra 1.
    if (with_fillets)
        return repeat_arc_starts ? (2 * fillet_steps + 304) * num_lobes : (2 * fillet_steps + 300) * num_lobes + 1;
    // Without fillets a lobe is one root arc and one lobe arc, 50 + 250, with one more point per
    // arc when starts repeat.
    return repeat_arc_starts ? 302 * num_lobes : 300 * num_lobes;
}

namespace {

// The chain of samples in the outer-rotor frame, handed to `sink` in order
// with the arc's sample number; `first_fillet` marks the leading fillet of
// lobe 0.
template <typename Sink>
void sample_chain(const rotor_design_record& d, const rotor_profiles_record& prof,
                  const outer_profile_settings& settings, Sink&& sink)
{
    const std::int32_t n = d.num_lobes;
    const double tool = settings.tool_radius;
    // A tool grows the lobe radius and shrinks the root and fillet radii by its own radius. A
    // fillet smaller than the tool is dropped.
    const double ro = d.outer_lobe_radius + tool;
    const double rroot = d.outer_root_radius - tool;
    double f = d.outer_fillet_radius;
    if (tool > 0) {
        f = f - tool;
        if (f < 0)
            f = 0;
    }
    const bool fillets = f != 0;
    const int steps = settings.fillet_steps;

    // The lobe centres stay on D = Ro + Rt whatever the tool offset.
    const double dd = d.outer_lobe_radius + prof.outer_lobe_tip_radius;
    const outer_arc_values v = arc_values(n, ro, dd, rroot, f);
    const double p = v.lobe_pitch;
    const double rf = v.fillet_centre_radius;
    const double alpha = v.fillet_centre_angle;
    const double rho = v.lobe_tangent_radius;
    const double beta = v.lobe_tangent_angle;
    // With repeat_arc_starts off, each arc skips its sample 0, which is the previous arc's last
    // point. Lobe 0's leading fillet always starts from 0 because it opens the chain.
    const int first = settings.repeat_arc_starts ? 0 : 1;

    point k_point;
    // k_point records the last point handed out, and each following arc starts from it.
    auto emit = [&](point q, int j, bool first_fillet) {
        sink(q, j, first_fillet);
        k_point = q;
    };
    // Counter-clockwise arc about centre c from start to end.
    auto ccw_arc = [&](point c, double radius, point from, point to, int from_j, int count, bool first_fillet) {
        const double a = ccw_start(from.x - c.x, from.y - c.y);
        const double b = ccw_end(quadrant(from.x - c.x, from.y - c.y), to.x - c.x, to.y - c.y);
        for (int j = from_j; j <= count; ++j) {
            // The angle steps linearly from a to b in count equal parts.
            const sine_cosine sc = sin_cos(a + ((b - a) * j) / count);
            emit({c.x + radius * sc.cos, c.y + radius * sc.sin}, j, first_fillet);
        }
    };
    // Lobe arcs run clockwise about their centre.
    auto lobe_arc = [&](point c, point from, point to, int from_j) {
        const double a = cw_start(from.x - c.x, from.y - c.y);
        const double b = cw_end(quadrant(from.x - c.x, from.y - c.y), to.x - c.x, to.y - c.y);
        for (int j = from_j; j <= lobe_steps; ++j) {
            const sine_cosine sc = sin_cos(a - j * ((a - b) / lobe_steps));
            emit({c.x + ro * sc.cos, c.y + ro * sc.sin}, j, false);
        }
    };

    const point origin{};
    point p0;
    double theta = 0;
    // theta starts one pitch in, so lobe 0 is centred at angle p rather than on the x axis.
    // Leading parts sit at theta minus alpha or beta, trailing parts at theta plus.
    for (std::int32_t k = 0; k < n; ++k) {
        theta += p;
        const point c = polar(dd, theta);
        const point f_lead = polar(rf, theta - alpha);
        const point r_lead = polar(rroot, theta - alpha);
        const point t_lead = polar(rho, theta - beta);
        const point f_trail = polar(rf, theta + alpha);
        const point r_trail = polar(rroot, theta + alpha);
        const point t_trail = polar(rho, theta + beta);
        // Lobe 0 opens at its leading root point, which p0 keeps so the chain can close there.
        if (k == 0) {
            p0 = r_lead;
            k_point = r_lead;
            if (fillets)
                ccw_arc(f_lead, f, r_lead, t_lead, 0, steps, true);
        } else {
            // Each later lobe first follows the root circle from the previous lobe's trailing
            // point.
            ccw_arc(origin, rroot, k_point, r_lead, first, root_steps, false);
            if (fillets)
                ccw_arc(f_lead, f, r_lead, t_lead, first, steps, false);
        }
        // Without fillets, the lobe arc starts from the leading root point itself.
        lobe_arc(c, k_point, t_trail, first);
        if (fillets)
            ccw_arc(f_trail, f, t_trail, r_trail, first, steps, false);
    }
    // The final root arc runs back to p0, which closes the profile.
    ccw_arc(origin, rroot, k_point, p0, first, root_steps, false);
}

bool has_fillets(const rotor_design_record& d, const outer_profile_settings& settings)
{
    double f = d.outer_fillet_radius;
    // This matches the clamping in sample_chain: a tool larger than the fillet leaves no fillet.
    if (settings.tool_radius > 0 && f - settings.tool_radius < 0)
        return false;
    return settings.tool_radius > 0 ? f - settings.tool_radius != 0 : f != 0;
}

void check_settings(const rotor_design_record& d, const outer_profile_settings& settings)
{
    // Both values divide in the sampling, so each must be at least 1.
    if (d.num_lobes < 1 || settings.fillet_steps < 1)
        raise_calc_error(calc_fault::invalid_argument);
}

} // namespace

std::vector<double> sample_clockwise_arc(double cx, double cy, double radius, double fx, double fy, double tx,
                                         double ty, int steps)
{
    // Returns steps + 1 interleaved x, y pairs, starting with the start point and running
    // clockwise to the end.
    const double a = cw_start(fx - cx, fy - cy);
    const double b = cw_end(quadrant(fx - cx, fy - cy), tx - cx, ty - cy);
    std::vector<double> out;
    out.reserve(2 * static_cast<std::size_t>(steps + 1));
    for (int j = 0; j <= steps; ++j) {
        const sine_cosine sc = sin_cos(a - j * ((a - b) / steps));
        out.push_back(cx + radius * sc.cos);
        out.push_back(cy + radius * sc.sin);
    }
    return out;
}

std::vector<double> sample_outer_profile(const context& ctx, const outer_profile_settings& settings)
{
    return sample_outer_profile(ctx.rotor_design, ctx.rotor_profiles, settings);
}

std::vector<double> sample_outer_profile(const rotor_design_record& d, const rotor_profiles_record& p,
                                         const outer_profile_settings& settings)
{
    check_settings(d, settings);
    const double e = d.eccentricity;
    std::vector<double> out;
    out.reserve(2 * static_cast<std::size_t>(outer_profile_samples(
                        d.num_lobes, has_fillets(d, settings), settings.fillet_steps, settings.repeat_arc_starts)));
    sample_chain(d, p, settings, [&](point q, int, bool) {
        // Unless outer_centred is set, x shifts by −e, which moves the outer rotor's centre to x =
        // −e.
        out.push_back(settings.outer_centred ? q.x : q.x - e);
        out.push_back(q.y);
    });
    return out;
}

void generate_outer_profile(const rotor_design_record& design, rotor_profiles_record& prof,
                            const outer_profile_settings& settings)
{
    check_settings(design, settings);
    // The polar points are marked stale first, so a throw below leaves current_polar_points
    // refusing them.
    prof.polar_points.current = false;
    const std::int32_t n = design.num_lobes;
    const double e = design.eccentricity;
    const bool fillets = has_fillets(design, settings);
    const int steps = settings.fillet_steps;
    const std::int32_t samples = outer_profile_samples(n, fillets, steps, settings.repeat_arc_starts);

    std::size_t profile_size = 2 * static_cast<std::size_t>(samples);
    if (settings.design_arrays) {
        // With design_arrays, the arrays are sized to a bound fixed by the lobe count, or to the
        // sample count if that is larger. outer_profile_bound is the last index of outer_profile.
        const std::int32_t bound = fillets ? 2 * n * 596 + 1 : 2 * n * 304 + 1;
        prof.outer_profile_bound = std::max<std::int32_t>(bound, 2 * samples - 1);
        profile_size = static_cast<std::size_t>(prof.outer_profile_bound) + 1;
        const std::size_t xy_size =
            std::max<std::size_t>(static_cast<std::size_t>(round_half_even32(bound / 2.0)) + 1, samples);
        prof.outer_x.assign(xy_size, 0.0);
        prof.outer_y.assign(xy_size, 0.0);
        if (fillets) {
            // The fillet arrays get at least 101 entries, the count that check_fillet_interference
            // reads.
            const std::size_t size = std::max(101, steps + 1);
            prof.fillet_x.assign(size, 0.0);
            prof.fillet_y.assign(size, 0.0);
        }
        // Until the chain is complete the arrays hold no profile.
        prof.outer_profile_last = -1;
        prof.outer_xy_last = -1;
    } else {
        prof.outer_profile_bound = 2 * samples - 1;
    }
    prof.outer_profile.assign(profile_size, 0.0);

    std::size_t i = 0;
    sample_chain(design, prof, settings, [&](point q, int j, bool first_fillet) {
        // outer_profile takes the chosen frame, while outer_x and outer_y are always shifted by
        // −e. The fillet arrays keep the unshifted frame and are indexed by the arc's sample
        // number.
        prof.outer_profile[2 * i] = settings.outer_centred ? q.x : q.x - e;
        prof.outer_profile[2 * i + 1] = q.y;
        if (settings.design_arrays) {
            prof.outer_x[i] = q.x - e;
            prof.outer_y[i] = q.y;
            if (first_fillet) {
                prof.fillet_x[j] = q.x;
                prof.fillet_y[j] = q.y;
            }
        }
        ++i;
    });

    if (settings.design_arrays) {
        // These are the last indices of outer_profile (its last y) and of outer_x and outer_y. For
        // example, 1021 samples give 2041 and 1020.
        prof.outer_profile_last = static_cast<std::int32_t>(2 * i - 1);
        prof.outer_xy_last = static_cast<std::int32_t>(i - 1);
        // Taking the polar points needs the inner profile to be present already in inner_x and
        // inner_y.
        take_polar_points(e, prof);
    }
}

namespace {

// Radius and angle of (x, y): the angle arctan(y/x), plus pi when x < 0; a
// point straight above or below the centre takes the two-argument arctangent.
void put_polar(double x, double y, double& radius, double& angle)
{
    radius = std::sqrt(x * x + y * y);
    if (x == 0) {
        angle = std::atan2(y, x);
        return;
    }
    // For x ≠ 0 the angle lies between −pi/2 and 3pi/2. For example, (−1, 1) gives atan(−1) + pi =
    // 3pi/4.
    const double theta = std::atan(y / x);
    angle = x < 0 ? theta + pi : theta;
}

} // namespace

void take_polar_points(double eccentricity, rotor_profiles_record& prof)
{
    auto& polar = prof.polar_points;
    polar.current = false;
    // The first turn_steps inner points are read by index.
    polar.inner_radius.resize(turn_steps);
    polar.inner_angle.resize(turn_steps);
    for (int s = 0; s < turn_steps; ++s)
        put_polar(prof.inner_x[s], prof.inner_y[s], polar.inner_radius[s], polar.inner_angle[s]);
    // An outer_profile_last below 1 yields no outer points. Otherwise the x, y pairs up to
    // outer_profile_last are used.
    const std::size_t points = prof.outer_profile_last < 1 ? 0 : (prof.outer_profile_last + 1) / 2;
    if (2 * points > prof.outer_profile.size())
        raise_calc_error(calc_fault::out_of_range);
    polar.outer_radius.resize(points);
    polar.outer_angle.resize(points);
    for (std::size_t k = 0; k < points; ++k)
        put_polar(prof.outer_profile[2 * k] + eccentricity, prof.outer_profile[2 * k + 1], polar.outer_radius[k],
                  polar.outer_angle[k]);
    // Only a full pass marks the points current.
    polar.current = true;
}

const profile_polar_points& current_polar_points(const rotor_profiles_record& prof)
{
    if (!prof.polar_points.current)
        throw std::logic_error("the profiles changed since their polar points were taken");
    return prof.polar_points;
}

std::string check_fillet_interference(const rotor_design_record& d, const rotor_profiles_record& prof,
                                      char decimal_separator)
{
    const std::int32_t n = d.num_lobes;
    const double e = d.eccentricity;
    // This is the inner range that is read. For 6 lobes, floor(3599 / 5) = 719, so entries 0 to
    // 719 are filled and the rest stay 0.
    const int last = static_cast<int>(std::floor(checked_div(turn_steps - 1, n - 1)));
    const profile_polar_points& polar = current_polar_points(prof);

    std::vector<double> r_in(turn_steps, 0.0);
    std::vector<double> phi_in(turn_steps, 0.0);
    // Inner angles are shifted back by pi/(n − 1) before they are compared.
    const double half_pitch = checked_div(pi, n - 1);
    for (int i = 0; i <= last && i < turn_steps; ++i) {
        const double x = prof.inner_x[i];
        const double slope = checked_div(prof.inner_y[i], x);
        r_in[i] = polar.inner_radius[i];
        // The plain arctangent: the polar angle where x > 0.
        const double angle = x > 0 ? polar.inner_angle[i] : checked_atan(slope);
        phi_in[i] = angle - half_pitch;
    }

    const std::size_t points = std::min<std::size_t>(101, std::min(prof.fillet_x.size(), prof.fillet_y.size()));
    if (points < 101)
        raise_calc_error(calc_fault::out_of_range);
    std::vector<double> r_f(points);
    std::vector<double> phi_f(points);
    for (std::size_t k = 0; k < points; ++k) {
        const double x = prof.fillet_x[k];
        const double y = prof.fillet_y[k];
        const double r_o = std::sqrt(x * x + y * y);
        const double phi_o = checked_atan(checked_div(y, x));
        // Each fillet point, in the unshifted outer frame, is turned back by pi/n and moved by −e,
        // then measured again about that new origin.
        const double turned = phi_o - checked_div(pi, n);
        const sine_cosine sc = sin_cos(turned);
        const double xt = sc.cos * r_o - e;
        const double yt = sc.sin * r_o;
        r_f[k] = std::sqrt(xt * xt + yt * yt);
        phi_f[k] = checked_atan(checked_div(yt, xt));
    }

    // The first inner entry beyond an angle is the first whose running
    // maximum is beyond it; the running maximum can be searched by halves.
    std::vector<double> running_max(turn_steps);
    double highest = phi_in[0];
    for (int j = 0; j < turn_steps; ++j) {
        highest = std::max(highest, phi_in[j]);
        running_max[j] = highest;
    }
    double largest = 0;
    double smallest = 100;
    for (std::size_t k = 0; k < points; ++k) {
        // The running maximum never decreases, so upper_bound on it finds the first inner entry
        // whose angle exceeds phi_f.
        int j = static_cast<int>(std::upper_bound(running_max.begin(), running_max.end(), phi_f[k]) -
                                 running_max.begin());
        if (j >= turn_steps)
            break; // no inner point beyond this fillet point: report what was found
        const std::size_t before = checked_index(j - 1, turn_steps - 1);
        // If the entry before is closer in angle, that entry is used instead.
        if (std::fabs(phi_in[j] - phi_f[k]) > std::fabs(phi_in[before] - phi_f[k]))
            j = static_cast<int>(before);
        if (r_in[j] > r_f[k]) {
            // The depth is truncated to four decimals, so 0.00237 becomes 0.0023. A depth below
            // 0.0001 floors to 0, which leaves largest unchanged but can still lower smallest.
            const double depth = std::floor(10000 * (r_in[j] - r_f[k])) / 10000;
            if (depth > largest)
                largest = depth;
            if (depth < smallest)
                smallest = depth;
        }
    }
    // If any positive depth was found, the message reports the smallest and largest depths.
    // Otherwise the result is an empty string.
    if (largest > 0)
        return std::string(design_texts::interference_1) + joined_number_text(smallest, decimal_separator) +
               design_texts::interference_2 + joined_number_text(largest, decimal_separator) +
               design_texts::interference_3;
    return {};
}

} // namespace pellucor
