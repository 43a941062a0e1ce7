#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design_fixture.h"

namespace pellucor::test {
namespace {

// FNV-1a over the bit patterns, so that a change in the last bit shows.
struct bit_hash {
    std::uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void add(double x) { bytes(&x, sizeof x); }
    void add(std::int64_t x) { bytes(&x, sizeof x); }
    void add(const std::vector<double>& v)
    {
        add(static_cast<std::int64_t>(v.size()));
        bytes(v.data(), v.size() * sizeof(double));
    }
    void add(const std::string& s)
    {
        add(static_cast<std::int64_t>(s.size()));
        bytes(s.data(), s.size());
    }
};

std::string hex(std::uint64_t h)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(h));
    return text;
}

struct chain_hashes {
    std::uint64_t inner = 0;   // trochoid and inner profile arrays
    std::uint64_t outer = 0;   // outer profile arrays and the radii
    std::uint64_t results = 0; // captions, areas, chamber angles
};

chain_hashes hashes_of(context& ctx, const chain_outcome& out)
{
    const auto& p = ctx.rotor_profiles;
    bit_hash inner;
    for (const auto* v : {&p.trochoid_theta, &p.trochoid_x, &p.trochoid_y, &p.trochoid_slope, &p.trochoid_points,
                          &p.inner_x, &p.inner_y, &p.plot_points})
        inner.add(*v);
    bit_hash outer;
    for (const auto* v : {&p.outer_profile, &p.outer_x, &p.outer_y, &p.fillet_x, &p.fillet_y})
        outer.add(*v);
    for (double x : {p.base_circle_radius, p.rolling_circle_radius, p.generating_radius, p.trochoid_ratio,
                     p.outer_lobe_tip_radius, ctx.rotor_design.outer_root_radius})
        outer.add(x);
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
        const auto ratio = calc_area_ratio(ctx);
        results.add(ratio.outer_area);
        results.add(ratio.inner_area);
        results.add(calc_max_chamber(ctx).area);
        results.add(calc_min_chamber(ctx).area);
    }
    return {inner.h, outer.h, results.h};
}

struct pinned_design {
    int lobes;
    double eccentricity, lobe_radius, fillet;
    const char* root_box;
    chain_hashes pinned;
};

// Results of the chain as first computed, bit for bit: the speed work on the
// chain must not move any of them. The bits are those of this platform's C
// library (glibc on x86-64); another libm may differ in the last bit.
const pinned_design pinned_designs[] = {
    {7, 2, 6, 1, "", {0xa2baddd69909c5a9, 0x07e3fb939a512d09, 0xcd6d39784b4a10b3}},
    {7, 2, 6, 0, "22.95", {0xa2baddd69909c5a9, 0x1a19bd7fae96fe16, 0x796e431cfbbb53b8}},
    {6, 2, 6, 2.5, "", {0xe339dccdf8ec46ea, 0xb95b224bb77d0bf1, 0xf6002e676212376d}},
    {8, 2, 6, 0.5, "22.95", {0xef5d3fcd246d012d, 0x1a54134dd88ad918, 0x479dc76321f64380}},
    {4, 2, 6, 1, "", {0x644edeec74188f01, 0xa1b54b48407e50ae, 0xf2341446ef1d4f30}},
    {3, 2, 6, 0, "22.95", {0xaba35aeb5f8e17d8, 0xfba5a10ffcb84ab7, 0xf898f4bd35183930}},
    {7, 3, 9, 3, "", {0xcb3458585bff86dd, 0x84ec72dee2024945, 0x9ccd7dde66725e87}}, // reports an interference
};

TEST(chain_results, match_the_pinned_bits)
{
    for (const auto& d : pinned_designs) {
        context ctx;
        set_design(ctx, d.lobes, d.fillet);
        ctx.rotor_design.eccentricity = d.eccentricity;
        ctx.rotor_design.outer_lobe_radius = d.lobe_radius;
        ctx.rotor_design.max_outer_diameter = 200;
        const auto out = run_chain(ctx, d.root_box);
        EXPECT_TRUE(out.completed) << out.message;
        const auto h = hashes_of(ctx, out);
        const std::string what = std::to_string(d.lobes) + " lobes, fillet " + std::to_string(d.fillet);
        EXPECT_EQ(hex(h.inner), hex(d.pinned.inner)) << what;
        EXPECT_EQ(hex(h.outer), hex(d.pinned.outer)) << what;
        EXPECT_EQ(hex(h.results), hex(d.pinned.results)) << what;
    }
}

} // namespace
} // namespace pellucor::test
