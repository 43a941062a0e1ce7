/*
 * Proposes a rotor set for a required capacity by three searches in 0.25 steps, writing results
 * into the context's design and profile records as it goes. The inner root radius grows until the
 * capacity passes the wanted value. The outer lobe radius then falls from about n e until the
 * trochoid's curvature allows it, and the inner root grows again while the lobe radius exceeds the
 * undercut limit. Any calc_error from the checked helpers ends the run as no_fit.
 */
#include "design/design_assist.h"

#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/constants.h"
#include "design/rotor_geometry.h"

#include <cmath>

namespace pellucor {

namespace {

struct radii {
    double a = 0;  // base circle
    double r1 = 0; // rolling circle
};

// a = (n - 1)(ro + rr + e) / n and r1 = a / (n - 1), so a + r1 = ro + rr + e: n = 4, ro = 1, rr =
// 10, e = 2 give a = 9.75 and r1 = 3.25.
radii derive(std::int32_t n, double ro, double rr, double e)
{
    radii out;
    out.a = checked_div(ro + rr + e, checked_div(1.0, n - 1.0) + 1);
    out.r1 = checked_div(out.a, n - 1.0);
    return out;
}

fixed4 capacity(const radii& g, double e, double half_c, double ro, double rr, double t)
{
    // Since a + r1 = ro + rr + e, the tip is rr + 2e - half_c; the capacity is the ring between
    // tip and rr times the thickness, over 1000.
    double tip = g.a + g.r1 + e - half_c - ro;
    return fixed4::from_double(checked(((tip * tip) - rr * rr) * pi * t / 1000));
}

// Codes 1 and 4 leave the volume as it is; any unlisted code gives 0.
double unit_factor(int code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 3.785;
    case 3: return 4.54;
    case 4: return 1;
    case 5: return 16.387;
    default: return 0;
    }
}

fixed4 in_unit(fixed4 cap, int code)
{
    switch (code) {
    case 2: return fixed4::from_double(cap.to_double() / 3.785);
    case 3: return fixed4::from_double(cap.to_double() / 4.54);
    case 5: return fixed4::from_double(cap.to_double() / 16.387);
    default: return cap;
    }
}

} // namespace

std::string assist_length_text(double millimetres, bool inches)
{
    return capacity_text(fixed4::from_double(inches ? millimetres / mm_per_inch : millimetres));
}

// Fits a circle through trochoid points i1 and i2: n = 4 gives d = 449, i1 = 269 and i2 = 629.
// Each normal's slope is -1 over the slope of the segment to the next point. The normals cross at
// (xc, yc), and the result is that centre's distance to point i1.
double assist_curvature_radius(const context& ctx, std::int32_t n)
{
    const auto& x = ctx.rotor_profiles.trochoid_x;
    const auto& y = ctx.rotor_profiles.trochoid_y;
    const std::int16_t d = round_half_even16(1800.0 / n - 1);
    const std::int16_t i1 = round_half_even16(0.6 * d);
    const std::int16_t i2 = round_half_even16(1.4 * d);
    const long long last = 3599;
    auto X = [&](long long i) { return x[checked_index(i, last)]; };
    auto Y = [&](long long i) { return y[checked_index(i, last)]; };
    const double m1 = checked_div(-1.0, checked_div(Y(i1 + 1) - Y(i1), X(i1 + 1) - X(i1)));
    const double m2 = checked_div(-1.0, checked_div(Y(i2 + 1) - Y(i2), X(i2 + 1) - X(i2)));
    const double xc = checked_div(m1 * X(i1) + (Y(i2) - Y(i1)) - m2 * X(i2), m1 - m2);
    const double yc = Y(i1) - m1 * (X(i1) - xc);
    return checked_pow((X(i1) - xc) * (X(i1) - xc) + (Y(i1) - yc) * (Y(i1) - yc), 0.5);
}

assist_result run_design_assist(context& ctx, const assist_request& in)
{
    assist_result out;
    rotor_design_record& d = ctx.rotor_design;
    rotor_profiles_record& p = ctx.rotor_profiles;
    const bool inch = in.inches;
    const int unit = d.capacity_unit;
    // The records take the assist's rotor set: no longer the calculated one.
    end_calculated_design(ctx);
    try {
        const std::int32_t n = round_half_even32(in.numlobes);
        double half_c = in.clearn / 2;
        double t = in.thick;
        double dmax = in.maxdiameter;
        const double v = in.volumereqd;
        double m = in.minmaterial;
        double s = in.shaftdiameter;
        double axial = in.axial_clear;
        double radial = in.radial_clear;
        // Recomputed after the inch conversion so the limit is in millimetres.
        double fit_limit = dmax / 2 - m;
        if (inch) {
            half_c *= mm_per_inch;
            t *= mm_per_inch;
            dmax *= mm_per_inch;
            m *= mm_per_inch;
            s *= mm_per_inch;
            radial *= mm_per_inch;
            axial *= mm_per_inch;
            fit_limit = dmax / 2 - m;
        }
        d.num_lobes = n;
        d.half_tip_clearance = half_c;
        d.rotor_thickness = t;
        d.max_outer_diameter = dmax;
        d.min_material = m;
        d.shaft_diameter = s;
        d.axial_clearance = axial;
        d.radial_clearance = radial;

        const fixed4 wanted = fixed4::from_double(checked(v * unit_factor(unit)));

        // Capacity search: the inner root grows until the capacity is reached.
        double ro = 1;
        // Set a step low, so the first pass tries rr = s / 2 + m.
        double rr = s / 2 + m - 0.25;
        double e = 0;
        radii g;
        fixed4 cap;
        int steps = 0;
        // Reaching the step bound returns no_fit with every text empty.
        while (!(cap.ticks > wanted.ticks)) {
            if (++steps > assist_capacity_steps)
                return out;
            rr = rr + 0.25;
            e = fixed4::from_double(checked_div(rr, n - 2.0) - 0.01).to_double();
            g = derive(n, ro, rr, e);
            cap = capacity(g, e, half_c, ro, rr, t);
        }
        d.outer_lobe_radius = ro;
        d.inner_root_radius = rr;
        d.eccentricity = e;
        p.base_circle_radius = g.a;
        p.rolling_circle_radius = g.r1;

        out.capacity = capacity_text(in_unit(cap, unit));
        out.ecc = assist_length_text(e, inch);
        out.radinnroot = assist_length_text(rr, inch);
        // Equals rr + 3e, since a + r1 = ro + rr + e: rr = 10 and e = 2 give 16.
        const double root = g.a + e + g.r1 + e - ro;
        d.outer_root_radius = root;
        out.outer_root = assist_length_text(root, inch);
        // This no_fit keeps the capacity, ecc, inner root and outer root texts.
        if (root > fit_limit || !(e > 0))
            return out;

        // Outer lobe radius: down from N e until the curvature allows it.
        const std::int16_t k = round_half_even16(n * e);
        ro = k + 0.25;
        steps = 0;
        while (true) {
            if (++steps > assist_lobe_radius_steps)
                return out;
            ro = ro - 0.25;
            g = derive(n, ro, rr, e);
            // The trochoid is regenerated on each pass because assist_curvature_radius reads the
            // arrays in ctx.
            generate_uniform_trochoid(p, {g.a, g.r1, e - half_c});
            const double rho = assist_curvature_radius(ctx, n);
            if (rho > n * ro / (n - 1.0) + e)
                break;
        }
        d.outer_lobe_radius = ro;
        p.base_circle_radius = g.a;
        p.rolling_circle_radius = g.r1;

        // Undercut: the inner root grows while the lobe radius exceeds the limit.
        steps = 0;
        while (true) {
            if (++steps > assist_undercut_steps)
                return out;
            const double r = ro + rr + e;
            const double lambda = checked_div(r, n * e);
            p.generating_radius = r;
            p.trochoid_ratio = lambda;
            const double q = (lambda * lambda - 1) * (n - 1);
            double limit = 0;
            // With lambda below 1, q is negative and the limit stays 0, so a positive ro makes rr
            // grow, which raises lambda.
            if (!(q < 0))
                limit = r * checked_pow(3.0 / (n + 1), 1.5) * (1 / lambda) * checked_pow(q, 0.5);
            if (!(ro > limit))
                break;
            rr = rr + 0.25;
            g = derive(n, ro, rr, e);
            cap = capacity(g, e, half_c, ro, rr, t);
            d.inner_root_radius = rr;
            p.base_circle_radius = g.a;
            p.rolling_circle_radius = g.r1;
        }
        // Recomputed because the lobe search changed g and the undercut loop may end without
        // computing cap.
        cap = capacity(g, e, half_c, ro, rr, t);

        out.ecc = assist_length_text(e, inch);
        out.radinnroot = assist_length_text(rr, inch);
        out.radouter = assist_length_text(ro, inch);
        out.capacity = capacity_text(in_unit(cap, unit));
        out.outcome = assist_outcome::proposal;
    } catch (const calc_error&) {
        out.outcome = assist_outcome::no_fit;
    }
    return out;
}

} // namespace pellucor
