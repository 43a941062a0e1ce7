#include "cad/kernel/cad_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <new>

#include <fcntl.h>
#include <unistd.h>

#include "cad/kernel/package_stage.h"
#include "step_reader.h"
#include "../support/file_bytes.h"

namespace pellucor::test {

using cad::boolean_op;
using cad::point;

namespace {

// A wavy closed outline of n points about the origin (radius 20 +- 3).
std::vector<double> wavy_outline(int n)
{
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = 20 + 3 * std::sin(7 * a);
        xy.push_back(r * std::cos(a));
        xy.push_back(r * std::sin(a));
    }
    return xy;
}

std::vector<point> points_of(const std::vector<double>& xy, double z = 0)
{
    std::vector<point> p;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        p.push_back({xy[i], xy[i + 1], z});
    return p;
}

// What f prints on the terminal: standard output and standard error.
std::string terminal_output_of(const std::function<void()>& f)
{
    const std::filesystem::path file = fresh_folder("terminal") / "output.txt";
    const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (into < 0)
        return "cannot capture the terminal";
    const auto flush = [] {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
    };
    flush();
    const int out = ::dup(1), err = ::dup(2);
    ::dup2(into, 1);
    ::dup2(into, 2);
    f();
    flush();
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(out);
    ::close(err);
    ::close(into);
    return file_bytes(file);
}

} // namespace

TEST(cad_model, disc_minus_outline_is_one_valid_solid_and_reads_back)
{
    const double radius = 40, thickness = 10;
    const std::vector<double> outline = wavy_outline(3000);
    const double expected = (M_PI * radius * radius - shoelace_area(outline)) * thickness;

    cad::model m;
    const cad::handle disc_curve = m.add_circle({0, 0, 0}, radius);
    const cad::handle hole_curve = m.add_polyline(points_of(outline), true);
    const std::vector<cad::handle> regions = m.add_profile({hole_curve, disc_curve});
    ASSERT_EQ(regions.size(), 1u);
    const cad::handle ring = m.extrude(regions[0], thickness);
    EXPECT_TRUE(m.valid_closed(ring));
    EXPECT_EQ(m.pieces(ring), 1);
    EXPECT_NEAR(m.volume(ring), expected, expected * 1e-3);
    EXPECT_NEAR(m.z_range(ring).first, 0, 1e-6);
    EXPECT_NEAR(m.z_range(ring).second, thickness, 1e-6);

    const auto dir = fresh_folder("disc_minus_outline");
    const std::string path = (dir / "ring.step").string();
    ASSERT_TRUE(write_step_file(m, path));
    const step_contents back = read_step_file(path);
    ASSERT_TRUE(back.read);
    ASSERT_EQ(back.solid_volumes.size(), 1u);
    EXPECT_NEAR(back.solid_volumes[0], expected, expected * 1e-3);
}

TEST(cad_model, disc_minus_extruded_outline_by_boolean)
{
    const double radius = 40, thickness = 10;
    const std::vector<double> outline = wavy_outline(300);
    const double expected = (M_PI * radius * radius - shoelace_area(outline)) * thickness;
    cad::model m;
    const cad::handle disc = m.add_cylinder({100, 0, 0}, radius, thickness);
    const cad::handle bore_curve = m.add_polyline(points_of(outline), true);
    m.move(bore_curve, {100, 0, 0});
    const cad::handle bore = m.extrude(m.add_region(bore_curve), thickness);
    m.combine(cad::boolean_op::subtract, disc, bore);
    EXPECT_FALSE(m.exists(bore));
    EXPECT_TRUE(m.valid_closed(disc));
    EXPECT_EQ(m.pieces(disc), 1);
    EXPECT_NEAR(m.volume(disc), expected, expected * 1e-3);
}

// A prism through a prism, one beside or inside another, one that only
// dips into another or crosses its edge: the same solids whichever way the
// kernel finds them, each valid and of the volume its regions give.
namespace {

// The model's STEP file read back unhealed by OpenCASCADE: the pieces, each
// valid and closed, of the volume the kernel gave.
void expect_read_back(const cad::model& m, const std::string& folder, int pieces, double volume)
{
    const std::string path = (fresh_folder(folder) / "m.step").string();
    ASSERT_TRUE(write_step_file(m, path));
    const std::vector<read_solid> back = read_step_solids(path, false);
    ASSERT_EQ(back.size(), static_cast<std::size_t>(pieces));
    double sum = 0;
    for (const read_solid& r : back) {
        EXPECT_TRUE(r.valid && r.closed);
        sum += r.volume;
    }
    EXPECT_NEAR(sum, volume, volume * 5e-5);
}

} // namespace

TEST(cad_model, cuts_and_unions_of_prisms_give_the_solids_of_their_regions)
{
    const double radius = 40, t = 10;
    const std::vector<double> outline = wavy_outline(300); // radius 20 +- 3
    const double disc = M_PI * radius * radius, bore = shoelace_area(outline);
    struct {
        const char* name;
        boolean_op op;
        double tool_z0, tool_depth; // the wavy prism's
        double dx;                  // its centre's offset from the disc's
        double volume;
        int pieces;
    } cases[] = {
        {"bore through", boolean_op::subtract, 0, t, 0, (disc - bore) * t, 1},
        {"bore through, tool longer, from above", boolean_op::subtract, t + 5, -t - 10, 0, (disc - bore) * t, 1},
        {"pocket half way", boolean_op::subtract, t / 2, t, 0, (disc - bore / 2) * t, 1},
        {"bore across the rim", boolean_op::subtract, 0, t, 35, 0, 1},
        {"beside", boolean_op::unite, 0, t, 70, (disc + bore) * t, 2},
        {"overlapping", boolean_op::unite, 0, t, 35, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cad::model m;
        const cad::handle target = m.add_cylinder({0, 0, 0}, radius, t);
        const cad::handle curve = m.add_polyline(points_of(outline, c.tool_z0), true);
        m.move(curve, {c.dx, 0, 0});
        const cad::handle tool = m.extrude(m.add_region(curve), c.tool_depth);
        m.combine(c.op, target, tool);
        EXPECT_FALSE(m.exists(tool));
        EXPECT_TRUE(m.valid_closed(target));
        EXPECT_EQ(m.pieces(target), c.pieces);
        const double v = m.mass_of(target).volume;
        if (c.volume > 0) {
            EXPECT_NEAR(v, c.volume, c.volume * 5e-5);
        } else {
            // Crossing the rim: more than the disc less the bore, less than the disc.
            EXPECT_GT(v, c.op == boolean_op::subtract ? (disc - bore) * t : disc * t);
            EXPECT_LT(v, c.op == boolean_op::subtract ? disc * t : (disc + bore) * t);
        }
        expect_read_back(m, "prisms", c.pieces, v);
    }
}

namespace {

// A prism swept from a closed polyline outline, moved by (dx, dy).
struct prism {
    std::vector<double> outline;
    double dx, dy, z0, depth;
};

std::vector<double> rectangle(double w, double h)
{
    return {-w / 2, -h / 2, w / 2, -h / 2, w / 2, h / 2, -w / 2, h / 2};
}

// The first prism united with each of the others in turn. Moved by nothing
// first, a prism is the same solid without its sweep: every union with it
// is then one Boolean of the whole body.
cad::handle united_prisms(cad::model& m, const std::vector<prism>& prisms, bool keep_sweeps)
{
    cad::handle body = 0;
    for (const prism& p : prisms) {
        const cad::handle curve = m.add_polyline(points_of(p.outline, p.z0), true);
        m.move(curve, {p.dx, p.dy, 0});
        const cad::handle solid = m.extrude(m.add_region(curve), p.depth);
        if (!keep_sweeps)
            m.move(solid, {0, 0, 0});
        if (body == 0)
            body = solid;
        else
            m.combine(boolean_op::unite, body, solid);
    }
    return body;
}

} // namespace

// Unions into a growing body, as the porting builders make them: a port and
// its far copy (the same outline at other heights), a second port, then a
// join that meets one piece of the compound, two, or none. Each gives the
// solids that one Boolean of the whole body gives.
TEST(cad_model, unions_of_pieces_give_the_solids_of_one_boolean)
{
    const std::vector<double> port = wavy_outline(36); // radius 20 +- 3
    const double t = 10, a = 0.02;
    const prism near_port{port, 0, 0, 0, -t}, far_copy{port, 0, 0, t + a, t / 5}, other_port{port, 60, 0, 0, -t};
    const std::vector<prism> three{near_port, far_copy, other_port};
    auto with = [&](std::vector<prism> more) {
        std::vector<prism> all = three;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const double area = shoelace_area(port);
    struct {
        const char* name;
        std::vector<prism> prisms;
        int pieces;
        double volume; // 0: as the Boolean of the whole gives it
    } cases[] = {
        {"a far copy, apart by height", {near_port, far_copy}, 2, area * (t + t / 5)},
        {"heights that touch", {near_port, {port, 0, 0, 0, t / 5}}, 1, area * (t + t / 5)},
        {"heights a hair apart", {near_port, {port, 0, 0, 1e-7, t / 5}}, 1, 0},
        {"heights overlapping", {near_port, {port, 0, 0, -1, t / 5}}, 1, area * (t + 1)},
        {"three pieces", three, 3, area * (2 * t + t / 5)},
        {"a groove meeting one piece", with({{rectangle(10, 2), 80, 0, 0, -t / 20}}), 3, 0},
        {"a bridge meeting two pieces at one height", with({{rectangle(40, 4), 30, 0, 0, -t / 2}}), 2, 0},
        {"a column meeting a port and its far copy", with({{rectangle(4, 4), 0, 0, -1, t + 2}}), 2, 0},
        {"a prism meeting none", with({{rectangle(4, 4), 0, 60, 0, -t}}), 4, area * (2 * t + t / 5) + 16 * t},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cad::model m, whole;
        const cad::handle body = united_prisms(m, c.prisms, true);
        const cad::handle reference = united_prisms(whole, c.prisms, false);
        EXPECT_EQ(m.solids(), std::vector<cad::handle>{body});
        EXPECT_TRUE(m.valid_closed(body));
        ASSERT_TRUE(whole.valid_closed(reference));
        EXPECT_EQ(m.pieces(body), c.pieces);
        EXPECT_EQ(whole.pieces(reference), c.pieces);
        const double v = m.mass_of(body).volume, expected = whole.mass_of(reference).volume;
        EXPECT_NEAR(v, expected, expected * 1e-5);
        if (c.volume > 0) {
            EXPECT_NEAR(v, c.volume, c.volume * 5e-5);
        }
        expect_read_back(m, "pieces", c.pieces, v);
    }
}

// A ring and the lobes on its rim, united at once: the solid of uniting
// them one by one. A tool that is no solid fails it and changes nothing.
TEST(cad_model, a_union_with_several_tools_is_the_union_one_by_one)
{
    auto ring_and_lobes = [](cad::model& m, std::vector<cad::handle>& lobes) {
        const cad::handle ring = m.add_cylinder({0, 0, 0}, 30, 8);
        m.combine(boolean_op::subtract, ring, m.add_cylinder({0, 0, 0}, 20, 8));
        for (int k = 0; k < 7; ++k) {
            const double angle = 2 * M_PI * k / 7;
            const cad::handle lobe = m.add_cylinder({20 * std::cos(angle), 20 * std::sin(angle), 0}, 3, 8);
            // Not a sweep, as the lobes of a rotor are not.
            m.combine(boolean_op::intersect, lobe, m.add_cylinder({0, 0, 0}, 22, 8));
            lobes.push_back(lobe);
        }
        return ring;
    };
    cad::model at_once, one_by_one;
    std::vector<cad::handle> tools, singles;
    const cad::handle ring = ring_and_lobes(at_once, tools);
    const cad::handle reference = ring_and_lobes(one_by_one, singles);
    for (cad::handle lobe : singles)
        one_by_one.combine(boolean_op::unite, reference, lobe);

    const double before = at_once.mass_of(ring).volume;
    const cad::handle curve = at_once.add_circle({0, 0, 0}, 1);
    std::vector<cad::handle> with_curve = tools;
    with_curve.insert(with_curve.begin() + 3, curve);
    EXPECT_THROW(at_once.unite(ring, with_curve), cad::failure);
    EXPECT_THROW(at_once.unite(ring, {tools[0], tools[0]}), cad::failure);
    EXPECT_THROW(at_once.unite(ring, {tools[0], ring}), cad::failure);
    for (cad::handle h : with_curve)
        EXPECT_TRUE(at_once.exists(h));
    EXPECT_NEAR(at_once.mass_of(ring).volume, before, before * 1e-9);

    at_once.unite(ring, tools);
    for (cad::handle h : tools)
        EXPECT_FALSE(at_once.exists(h));
    EXPECT_TRUE(at_once.valid_closed(ring));
    ASSERT_TRUE(one_by_one.valid_closed(reference));
    EXPECT_EQ(at_once.pieces(ring), 1);
    EXPECT_EQ(one_by_one.pieces(reference), 1);
    const double expected = one_by_one.mass_of(reference).volume;
    EXPECT_NEAR(at_once.mass_of(ring).volume, expected, expected * 1e-5);
    EXPECT_GT(expected, before);
}

// A spline bore through a disc: the disc less the spline prism. Read back
// with the reader's healing off, the run of spline edges is valid; the side
// face of one periodic spline edge is not (its seam), so that one is read
// healed.
TEST(cad_model, a_spline_bore_through_a_disc_leaves_the_disc_less_the_bore)
{
    const double radius = 40, t = 10;
    std::vector<point> outline = points_of(wavy_outline(720));
    outline.push_back(outline.front());
    for (bool split : {false, true}) {
        SCOPED_TRACE(split);
        auto spline = [&](cad::model& m) {
            return split ? m.add_split_spline(outline, true, 30) : m.add_spline(outline, true);
        };
        cad::model alone;
        const double bore = alone.mass_of(alone.extrude(alone.add_region(spline(alone)), t)).volume;
        cad::model m;
        const cad::handle disc = m.add_cylinder({0, 0, 0}, radius, t);
        m.combine(boolean_op::subtract, disc, m.extrude(m.add_region(spline(m)), t));
        EXPECT_TRUE(m.valid_closed(disc));
        EXPECT_EQ(m.pieces(disc), 1);
        const double expected = M_PI * radius * radius * t - bore;
        EXPECT_NEAR(m.mass_of(disc).volume, expected, expected * 5e-5);
        const std::string path = (fresh_folder("spline_bore") / "m.step").string();
        ASSERT_TRUE(write_step_file(m, path));
        const std::vector<read_solid> back = read_step_solids(path, !split);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_TRUE(back[0].valid && back[0].closed);
        EXPECT_NEAR(back[0].volume, expected, expected * 5e-5);
    }
}

// A long outline that crosses itself is no region, as a short one.
TEST(cad_model, a_long_outline_crossing_itself_is_no_region)
{
    std::vector<double> eight;
    for (int i = 0; i < 800; ++i) {
        const double a = 2 * M_PI * i / 800;
        eight.push_back(20 * std::sin(a));
        eight.push_back(10 * std::sin(2 * a));
    }
    cad::model m;
    EXPECT_THROW(m.add_region(m.add_polyline(points_of(eight), true)), cad::failure);
    EXPECT_NO_THROW(m.add_region(m.add_polyline(points_of(wavy_outline(800)), true)));
}

TEST(cad_model, extrusion_depth_and_offset_are_signed_along_the_plane_normal)
{
    cad::model m;
    const std::vector<point> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    struct { double depth, offset, z0, z1; } cases[] = {{5, 0, 0, 5}, {-5, 0, -5, 0}, {2, 3, 3, 5}, {-2, -1, -3, -1}};
    for (const auto& c : cases) {
        // The winding of the curve does not change the side.
        for (bool reversed : {false, true}) {
            std::vector<point> pts = square;
            if (reversed)
                std::reverse(pts.begin(), pts.end());
            const cad::handle s = m.extrude(m.add_region(m.add_polyline(pts, true)), c.depth, c.offset);
            EXPECT_NEAR(m.z_range(s).first, c.z0, 1e-6) << c.depth << " " << c.offset;
            EXPECT_NEAR(m.z_range(s).second, c.z1, 1e-6) << c.depth << " " << c.offset;
            EXPECT_NEAR(m.volume(s), 100 * std::abs(c.depth), 1e-6);
        }
    }
}

TEST(cad_model, slice_polar_copies_mirror_and_erase)
{
    cad::model m;
    const cad::handle c = m.add_cylinder({0, 0, 0}, 5, 2);
    const cad::handle half = m.slice(c, {0, 0, 0}, {0, 1, 0});
    ASSERT_NE(half, 0);
    EXPECT_NEAR(m.volume(c), M_PI * 25, 1e-6);
    EXPECT_NEAR(m.volume(half), M_PI * 25, 1e-6);
    m.combine(cad::boolean_op::unite, c, half);
    EXPECT_NEAR(m.volume(c), M_PI * 50, 1e-6);
    EXPECT_TRUE(m.valid_closed(c));

    const cad::handle lobe = m.add_cylinder({10, 0, 0}, 1, 2);
    const std::vector<cad::handle> copies = m.polar_copies(lobe, 5, 2 * M_PI / 6, {0, 0, 0});
    ASSERT_EQ(copies.size(), 5u);
    for (cad::handle h : copies)
        m.combine(cad::boolean_op::unite, lobe, h);
    EXPECT_EQ(m.pieces(lobe), 6);
    EXPECT_NEAR(m.volume(lobe), 6 * M_PI * 2, 1e-6);

    const cad::handle image = m.mirror(lobe, {0, 0, 5}, {0, 0, 1});
    EXPECT_NEAR(m.z_range(image).first, 8, 1e-6);
    EXPECT_NEAR(m.z_range(image).second, 10, 1e-6);
    EXPECT_NEAR(m.z_range(lobe).second, 2, 1e-6);
    m.erase(image);
    EXPECT_EQ(m.select_all(), (std::vector<cad::handle>{c, lobe}));
}

TEST(cad_model, impossible_requests_are_failures_not_crashes)
{
    cad::model m;
    const cad::handle open = m.add_polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false);
    const cad::handle bow_tie = m.add_polyline({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, true);
    const cad::handle solid = m.add_cylinder({0, 0, 0}, 1, 1);
    EXPECT_THROW(m.add_region(open), cad::failure);
    EXPECT_THROW(m.add_region(bow_tie), cad::failure);
    EXPECT_THROW(m.add_region(solid), cad::failure);
    EXPECT_THROW(m.add_cylinder({0, 0, 0}, 0, 1), cad::failure);
    EXPECT_THROW(m.add_polyline({{1, 1, 0}, {1, 1, 0}}, false), cad::failure);
    EXPECT_THROW(m.add_polyline({{NAN, 1, 0}, {1, 1, 0}}, false), cad::failure);
    EXPECT_THROW(m.combine(cad::boolean_op::unite, solid, solid), cad::failure);
    EXPECT_THROW(m.combine(cad::boolean_op::unite, solid, 99), cad::failure);
    // Coincident spline points are dropped, not thrown on.
    EXPECT_NO_THROW(m.add_spline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}}, false));
}

// The kernel's own messages (OpenCASCADE's banner for each STEP file) do not
// reach the terminal, neither for a model written nor for a failure.
TEST(cad_model, the_kernel_prints_nothing_on_the_terminal)
{
    const std::string printed = terminal_output_of([] {
        cad::model m;
        const cad::handle disc = m.add_cylinder({0, 0, 0}, 10, 2);
        const cad::handle bore = m.add_cylinder({0, 0, 0}, 3, 2);
        m.combine(cad::boolean_op::subtract, disc, bore);
        m.add_spline({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, false);
        EXPECT_GT(m.step_text().size(), 0u);
        EXPECT_THROW(m.add_cylinder({0, 0, 0}, 0, 1), cad::failure);
    });
    EXPECT_EQ(printed, "");
}

TEST(cad_model, journal_plan_fails_the_named_call)
{
    // booleans_ahead: how many Boolean calls a fresh journal admits in a row, of three.
    struct { cad::failure_plan plan; int fails_at; int booleans_ahead; } cases[] = {
        {{true, 0, ""}, 1, 0}, {{false, 3, ""}, 3, 2}, {{false, 0, "Boolean"}, 2, 0}, {{false, 0, ""}, 0, 3}};
    const char* members[] = {"Visible", "Boolean", "Boolean", "Erase"};
    for (const auto& c : cases) {
        EXPECT_EQ(cad::journal(c.plan).admits("Boolean", 3), c.booleans_ahead);
        cad::journal j(c.plan);
        int failed = 0;
        for (int i = 0; i < 4; ++i) {
            // Told before the call, as the call finds it.
            const bool told = j.admits(members[i], 1) == 1;
            bool admitted = true;
            try {
                j.admit(members[i]);
            } catch (const cad::failure&) {
                admitted = false;
                if (!failed)
                    failed = i + 1;
            }
            EXPECT_EQ(told, admitted) << i;
        }
        EXPECT_EQ(failed, c.fails_at);
    }
    EXPECT_EQ(cad::journal_number(0.1), "0.10000000000000001");
    EXPECT_EQ(cad::journal_number(-2), "-2");
}

// A package refusing a call and a design value that cannot be computed end
// a stage the same way, after what ran before them; memory running out is
// no package failure and reaches the command.
TEST(package_stage, both_failures_end_the_stage_and_nothing_else)
{
    int ran = 0;
    EXPECT_TRUE(cad::run_stage([&] { ++ran; }));
    EXPECT_FALSE(cad::run_stage([&] {
        ++ran;
        throw cad::failure("refused");
    }));
    EXPECT_FALSE(cad::run_stage([&] {
        ++ran;
        raise_calc_error(calc_fault::division_by_zero);
    }));
    EXPECT_EQ(ran, 3);
    EXPECT_THROW(cad::run_stage([] { throw std::bad_alloc(); }), std::bad_alloc);

    cad::model m;
    EXPECT_FALSE(cad::run_stage([&] { m.add_region(12345); }));
}

} // namespace pellucor::test
