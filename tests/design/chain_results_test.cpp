/*
 * Pins the profile chain's output bit for bit and checks that earlier calculations cannot leak
 * into later ones. bit_hash folds the raw bytes of profile arrays, radii, counts, captions and
 * chamber areas into three FNV-1a digests (inner, outer, results). Each digest is compared as hex
 * text, so a failure prints both values. The first test compares each pinned design's digests
 * after run_chain. The second reruns one context with a changed design and compares it with a
 * fresh context, and the third regenerates profiles in a set order and expects the chamber and
 * fillet checks to throw on the stale ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "design_fixture.h"

namespace pellucor::test {
namespace {

// FNV-1a over the bit patterns, so that a change in the last bit shows.
struct bit_hash {
    // Starts from the 64-bit FNV offset basis, and bytes multiplies by the matching 64-bit FNV
    // prime after each XOR.
    std::uint64_t h = 14695981039346656037ull;
    // Folds n bytes from p in order, XOR then multiply, so the digest depends on each byte and its
    // position; n of 0 leaves h unchanged.
    void bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Hashes the double's object bytes, so 0.0 and -0.0 give different digests, and so does any
    // change in the last bit of the mantissa.
    void add(double x) { bytes(&x, sizeof x); }
    void add(std::int64_t x) { bytes(&x, sizeof x); }
    // The element count goes in first, so that when several vectors share one digest, {1,2} then
    // {3} hashes differently from {1} then {2,3}. An empty vector adds only its zero count.
    void add(const std::vector<double>& v)
    {
        add(static_cast<std::int64_t>(v.size()));
        bytes(v.data(), v.size() * sizeof(double));
    }
    // Strings get the same count prefix, so an empty caption still changes the digest.
    void add(const std::string& s)
    {
        add(static_cast<std::int64_t>(s.size()));
        bytes(s.data(), s.size());
    }
};

// "0x" plus 16 zero-padded hex digits plus the terminator is 19 chars, so the buffer fits exactly
// and snprintf never truncates.
std::string hex(std::uint64_t h)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Three separate digests show which group moved: a change only in the captions leaves inner and
// outer equal.
struct chain_hashes {
    std::uint64_t inner = 0;   // trochoid and inner profile arrays
    std::uint64_t outer = 0;   // outer profile arrays and the radii
    std::uint64_t results = 0; // captions, areas, chamber angles
};

// Reads only what a run left in ctx and out. For a completed run it also recomputes the area ratio
// and both chambers, adding their areas, which the captions show only rounded.
chain_hashes hashes_of(context& ctx, const chain_outcome& out)
{
    const auto& p = ctx.rotor_profiles;
    bit_hash inner;
    // The order of the arrays in each list is part of the digest; reordering them changes every
    // pinned value.
    for (const auto* v : {&p.trochoid_theta, &p.trochoid_x, &p.trochoid_y, &p.trochoid_slope, &p.trochoid_points,
                          &p.inner_x, &p.inner_y, &p.plot_points})
        inner.add(*v);
    bit_hash outer;
    for (const auto* v : {&p.outer_profile, &p.outer_x, &p.outer_y, &p.fillet_x, &p.fillet_y})
        outer.add(*v);
    for (double x : {p.base_circle_radius, p.rolling_circle_radius, p.generating_radius, p.trochoid_ratio,
                     p.outer_lobe_tip_radius, ctx.rotor_design.outer_root_radius})
        outer.add(x);
    // The counts are widened to 64 bits, so each adds eight bytes whatever its declared type.
    for (std::int64_t x : {p.outer_profile_bound, p.outer_profile_last, p.outer_xy_last})
        outer.add(x);
    bit_hash results;
    for (const auto* s : {&out.message, &out.capacity, &out.area_ratio, &out.max_chamber, &out.min_chamber,
                          &out.interference})
        results.add(*s);
    const auto& d = ctx.design_results;
    for (double x : {d.capacity_cc, d.max_chamber_angle_inner, d.max_chamber_angle_outer, d.min_chamber_angle_inner,
                     d.min_chamber_angle_outer})
        results.add(x);
    if (out.completed) {
        const auto ratio = calc_area_ratio(ctx.rotor_profiles, '.');
        results.add(ratio.outer_area);
        results.add(ratio.inner_area);
        results.add(calc_max_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, '.').area);
        results.add(calc_min_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, '.').area);
    }
    return {inner.h, outer.h, results.h};
}

// One pinned case: the values set over set_design's worked design, the outer root box text passed
// to run_chain, and the three expected digests.
struct pinned_design {
    int lobes;
    double eccentricity, lobe_radius, fillet;
    const char* root_box;
    chain_hashes pinned;
};

// Results of the chain as first computed, bit for bit: the speed work on the
// chain must not move any of them (the results since the chamber angles
// take the full arccosine). The bits are those of this platform's C library
// (glibc on x86-64); another libm may differ in the last bit.
const pinned_design pinned_designs[] = {
    {7, 2, 6, 1, "", {0xa2baddd69909c5a9, 0xf04084f0a2d9abb4, 0xb68c24dd6c598aee}},
    {7, 2, 6, 0, "22.95", {0xa2baddd69909c5a9, 0x1a19bd7fae96fe16, 0x1040d8ed55f5186b}},
    {6, 2, 6, 2.5, "", {0xe339dccdf8ec46ea, 0xb95b224bb77d0bf1, 0x2f1328a8704e41ee}},
    {8, 2, 6, 0.5, "22.95", {0xef5d3fcd246d012d, 0x1a54134dd88ad918, 0xd66fbc2df4710aba}},
    {4, 2, 6, 1, "", {0x644edeec74188f01, 0xa1b54b48407e50ae, 0x1f9d19c168800349}},
    {3, 2, 6, 0, "22.95", {0xaba35aeb5f8e17d8, 0xfba5a10ffcb84ab7, 0x4a81c6d042ebe6ad}},
    {7, 3, 9, 3, "", {0xcb3458585bff86dd, 0x84ec72dee2024945, 0xb0e256296826cadc}}, // reports an interference
};

TEST(chain_results, match_the_pinned_bits)
{
    // EXPECT rather than ASSERT, so a mismatch in one design is reported with its lobes and fillet
    // and the loop goes on to the next.
    for (const auto& d : pinned_designs) {
        context ctx;
        set_design(ctx, d.lobes, d.fillet);
        ctx.rotor_design.eccentricity = d.eccentricity;
        ctx.rotor_design.outer_lobe_radius = d.lobe_radius;
        ctx.rotor_design.max_outer_diameter = 200;
        const auto out = run_chain(ctx, d.root_box);
        // The last design must still complete: its interference appears only as a message, which
        // reaches the results digest through out.interference.
        EXPECT_TRUE(out.completed) << out.message;
        const auto h = hashes_of(ctx, out);
        const std::string what = std::to_string(d.lobes) + " lobes, fillet " + std::to_string(d.fillet);
        EXPECT_EQ(hex(h.inner), hex(d.pinned.inner)) << what;
        EXPECT_EQ(hex(h.outer), hex(d.pinned.outer)) << what;
        EXPECT_EQ(hex(h.results), hex(d.pinned.results)) << what;
    }
}

struct design_values {
    int lobes;
    double eccentricity, fillet;
};

// Only lobes, fillet and eccentricity change; every other value stays at set_design's.
void set_values(context& ctx, const design_values& v)
{
    set_design(ctx, v.lobes, v.fillet);
    ctx.rotor_design.eccentricity = v.eccentricity;
}

// What was kept from the first run (the polar points among it) must not
// reach the second: it gives what a fresh calculation of its design gives.
TEST(chain_results, a_second_calculation_follows_the_changed_design)
{
    struct row {
        const char* change;
        design_values first, second;
    };
    const row rows[] = {
        {"more lobes", {6, 2, 1}, {7, 2, 1}},
        {"fewer lobes", {8, 2, 0.5}, {5, 2, 0.5}},
        {"fillet added", {7, 2, 0}, {7, 2, 2.5}},
        {"fillet removed", {7, 2, 2.5}, {7, 2, 0}},
        {"eccentricity", {7, 2, 1}, {7, 1.8, 1}},
        {"all three", {4, 2, 1}, {8, 1.9, 0.3}},
    };
    // again is never reset. set_design refills only plot_points and trochoid_points, so the other
    // arrays of the first run are still there for the second run to overwrite or misuse.
    for (const auto& r : rows) {
        context again;
        set_values(again, r.first);
        ASSERT_TRUE(run_chain(again).completed) << r.change;
        set_values(again, r.second);
        const auto out = run_chain(again);
        ASSERT_TRUE(out.completed) << r.change << ": " << out.message;

        context fresh;
        set_values(fresh, r.second);
        const auto expected = run_chain(fresh);
        // The outer digest is not compared. It includes fillet_x and fillet_y, which a run without
        // fillets leaves as the previous run filled them, so "fillet removed" would differ from
        // the fresh context. The outer profile itself is compared instead.
        EXPECT_EQ(out.area_ratio, expected.area_ratio) << r.change;
        EXPECT_EQ(out.max_chamber, expected.max_chamber) << r.change;
        EXPECT_EQ(out.min_chamber, expected.min_chamber) << r.change;
        EXPECT_EQ(out.interference, expected.interference) << r.change;
        const auto h = hashes_of(again, out);
        const auto e = hashes_of(fresh, expected);
        EXPECT_EQ(hex(h.inner), hex(e.inner)) << r.change;
        EXPECT_EQ(hex(h.results), hex(e.results)) << r.change;
        const auto& p = again.rotor_profiles;
        const auto& q = fresh.rotor_profiles;
        EXPECT_EQ(p.outer_profile, q.outer_profile) << r.change;
        EXPECT_EQ(p.polar_points.inner_angle, q.polar_points.inner_angle) << r.change;
        EXPECT_EQ(p.polar_points.outer_radius, q.polar_points.outer_radius) << r.change;
    }
}

// Each call after a profile change must reject polar points built from the old profiles with
// std::logic_error rather than compute from them.
TEST(chain_results, chambers_refuse_polar_points_of_an_older_profile)
{
    context ctx;
    set_design(ctx);
    ASSERT_TRUE(run_chain(ctx).completed);
    auto& d = ctx.rotor_design;
    auto& p = ctx.rotor_profiles;
    EXPECT_NO_THROW(calc_max_chamber(d, p, ctx.design_results, '.'));
    // A new inner profile, or an outer profile of another caller, leaves
    // the points of the old profiles behind.
    offset_trochoid(d, p);
    EXPECT_THROW(calc_max_chamber(d, p, ctx.design_results, '.'), std::logic_error);
    EXPECT_THROW(check_fillet_interference(d, p, '.'), std::logic_error);
    // Regenerating the outer profile with the design window's settings makes the chamber
    // calculation accept the profiles again. One generated with design_arrays off in an
    // outer-centred frame does not.
    generate_outer_profile(d, p, design_outer_profile_settings());
    EXPECT_NO_THROW(calc_min_chamber(d, p, ctx.design_results, '.'));
    outer_profile_settings other;
    other.design_arrays = false;
    other.outer_centred = true;
    generate_outer_profile(d, p, other);
    EXPECT_THROW(calc_min_chamber(d, p, ctx.design_results, '.'), std::logic_error);
}

} // namespace
} // namespace pellucor::test
