#include "cad/kernel/cad_model.h"
#include "cad/kernel/step_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "step_reader.h"
#include "step_text_compare.h"

namespace pellucor::test {

using cad::boolean_op;
using cad::handle;
using cad::point;

namespace {

// A rotor as the AutoCAD stand-in draws it: a closed outline of n points
// about (cx, 0), its region, and the region extruded by 8.
struct rotor {
    handle curve = 0, region = 0, solid = 0;
};

rotor add_rotor(cad::model& m, double cx, int n = 240)
{
    std::vector<point> p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = 10 + 1.5 * std::sin(5 * a);
        p.push_back({cx + r * std::cos(a), r * std::sin(a), 0});
    }
    rotor r;
    r.curve = m.add_polyline(p, true);
    r.region = m.add_region(r.curve);
    r.solid = m.extrude(r.region, 8);
    return r;
}

// The cached text is the whole text, whatever the cache held.
void expect_same_text(const cad::model& m, cad::step_cache& cache, const std::string& what)
{
    const std::string parts = m.step_text(cache);
    const std::string whole = m.step_text();
    EXPECT_EQ(comparable_step_text(parts), comparable_step_text(whole)) << what;
}

} // namespace

TEST(step_cache, a_growing_drawing_translates_only_what_it_gained)
{
    cad::model m;
    cad::step_cache cache;
    add_rotor(m, 0);
    expect_same_text(m, cache, "first rotor");
    EXPECT_EQ(cache.translated(), 3);
    for (int n = 2; n <= 4; ++n) {
        add_rotor(m, 30.0 * n);
        expect_same_text(m, cache, "rotor " + std::to_string(n));
        EXPECT_EQ(cache.translated(), 3) << n;
    }
    // Nothing changed: nothing to translate.
    expect_same_text(m, cache, "again");
    EXPECT_EQ(cache.translated(), 0);
}

// Each change to the drawing after a text: the next text is the whole
// drawing's, and the entities the change did not reach (the other rotor's,
// or all of them) are not translated again.
TEST(step_cache, each_change_to_kept_entities_gives_the_whole_text)
{
    const struct {
        const char* name;
        std::function<void(cad::model&, const rotor&, const rotor&)> change;
        int untouched;
    } cases[] = {
        {"a solid moved", [](cad::model& m, const rotor&, const rotor& b) { m.move(b.solid, {0, 0, 3}); }, 3},
        {"an entity erased", [](cad::model& m, const rotor& a, const rotor&) { m.erase(a.region); }, 5},
        {"a solid cut by a new cylinder",
         [](cad::model& m, const rotor& a, const rotor&) {
             m.combine(boolean_op::subtract, a.solid, m.add_cylinder({0, 0, -1}, 3, 10));
         },
         3},
        {"two kept solids united",
         [](cad::model& m, const rotor& a, const rotor& b) { m.combine(boolean_op::unite, a.solid, b.solid); }, 0},
        {"a kept region extruded again (the new solid shares its face)",
         [](cad::model& m, const rotor& a, const rotor&) { m.extrude(a.region, -2); }, 3},
        {"polar copies and a mirror of a kept solid",
         [](cad::model& m, const rotor& a, const rotor&) {
             m.polar_copies(a.solid, 2, 2.0, {0, 0, 0});
             m.mirror(a.solid, {0, 0, 20}, {0, 0, 1});
         },
         6},
        {"a kept solid sliced",
         [](cad::model& m, const rotor&, const rotor& b) { m.slice(b.solid, {60, 0, 0}, {0, 1, 0}); }, 3},
        {"all but one erased",
         [](cad::model& m, const rotor& a, const rotor& b) {
             for (handle h : {a.curve, a.region, a.solid, b.curve, b.region})
                 m.erase(h);
         },
         0},
    };
    for (const auto& c : cases) {
        cad::model m;
        cad::step_cache cache;
        const rotor a = add_rotor(m, 0), b = add_rotor(m, 60);
        expect_same_text(m, cache, c.name);
        c.change(m, a, b);
        expect_same_text(m, cache, c.name);
        const int entities = static_cast<int>(m.select_all().size());
        EXPECT_LE(cache.translated(), entities - c.untouched) << c.name;
        // The next text again from the parts, one entity aside (written
        // as the writer writes a single shape, with no parts to keep).
        add_rotor(m, -60);
        expect_same_text(m, cache, c.name);
        EXPECT_EQ(cache.translated(), entities == 1 ? 4 : 3) << c.name;
    }
}

TEST(step_cache, one_entity_and_none_are_written_as_the_writer_writes_them)
{
    cad::model m;
    cad::step_cache cache;
    const handle c = m.add_cylinder({0, 0, 0}, 5, 4);
    expect_same_text(m, cache, "one solid");
    const handle d = m.add_cylinder({20, 0, 0}, 5, 4);
    expect_same_text(m, cache, "two solids");
    m.erase(c);
    expect_same_text(m, cache, "one left");
    m.erase(d);
    EXPECT_EQ(m.step_text(cache).empty(), m.step_text().empty());
    m.add_cylinder({0, 0, 0}, 5, 4);
    m.add_cylinder({20, 0, 0}, 5, 4);
    expect_same_text(m, cache, "two again");
}

// A union across a gap below the kernel's fuzzy value raises the
// tolerances of what it joins, and with them the uncertainty the writer
// gives the whole compound, which every later entity dilutes again.
TEST(step_cache, the_compound_uncertainty_follows_every_entity)
{
    cad::model m;
    cad::step_cache cache;
    add_rotor(m, 0);
    expect_same_text(m, cache, "before");
    for (int i = 0; i < 3; ++i) {
        const handle post = m.add_cylinder({60.0 + 20 * i, 0, 0}, 5, 8);
        m.combine(boolean_op::unite, post, m.add_cylinder({60.0 + 20 * i, 0, 8.000004}, 3, 4));
        expect_same_text(m, cache, "post " + std::to_string(i));
    }
    add_rotor(m, -60);
    expect_same_text(m, cache, "another rotor");
    // The case is what it says: the posts are less precise than the rotors.
    EXPECT_NE(m.step_text().find("LENGTH_MEASURE(1.E-06)"), std::string::npos);
}

TEST(step_cache, the_parts_read_back_as_the_whole)
{
    cad::model m;
    cad::step_cache cache;
    for (int n = 0; n < 3; ++n) {
        add_rotor(m, 40.0 * n);
        (void)m.step_text(cache);
    }
    const std::filesystem::path dir = fresh_folder("step_cache");
    ASSERT_TRUE(write_file_atomically((dir / "parts.step").string(), m.step_text(cache)).ok);
    ASSERT_TRUE(write_step_file(m, (dir / "whole.step").string()));
    const step_contents parts = read_step_file((dir / "parts.step").string());
    const step_contents whole = read_step_file((dir / "whole.step").string());
    ASSERT_TRUE(parts.read);
    ASSERT_EQ(parts.solid_volumes.size(), 3u);
    EXPECT_EQ(parts.solid_volumes, whole.solid_volumes);
    EXPECT_EQ(parts.wires, whole.wires);
    for (const read_solid& s : read_step_solids((dir / "parts.step").string(), false)) {
        EXPECT_TRUE(s.valid);
        EXPECT_TRUE(s.closed);
    }
}

} // namespace pellucor::test
