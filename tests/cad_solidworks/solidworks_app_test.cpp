/*
 * Drives kernel_application, which answers SolidWorks-style calls with COM statuses and builds
 * parts in a cad::model, mostly through open_part, which starts the application and holds a new
 * part with its utility, document and feature manager. Each test sketches a closed spline through
 * points of a circle, sometimes with a circle round it, and extrudes it. It then checks the
 * returned hresult, the z range and volume of the newest solid, and the journal of calls. Calls
 * fail with e_fail until an application is held, and each release writes the part as a STEP file
 * that is opened on the recording desktop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solidworks_fixture.h"

namespace pellucor::test {

namespace {

using namespace solidworks;

// x, y, 0 in metres every `step` degrees from 0 to 360 (pi as 3.1415927).
std::vector<double> circle_points(double r, int step)
{
    std::vector<double> out;
    // q runs up to 360 inclusive, so a step of 5 gives 73 points and a step of 10 gives 37; the
    // last point repeats the first only up to the rounding that the short pi brings in.
    for (int q = 0; q <= 360; q += step)
        out.insert(out.end(), {r * std::cos(q * 3.1415927 / 180), r * std::sin(q * 3.1415927 / 180), 0});
    return out;
}

// The area of the discs of the tests (a spline through 73 points of a circle).
constexpr double disc_area(double r) { return 3.14159265358979 * r * r; }

// A SolidWorks that runs, with a new part and its objects.
struct open_part {
    explicit open_part(const std::string& name, cad::failure_plan plan = {})
        : folder(fresh_folder(name).string()), sw(desk, folder, std::move(plan))
    {
        // The order matters: sw_new_part fails until create_object holds the application, and the
        // feature manager is asked of the document, so the document is fetched before it.
        sw.create_object();
        EXPECT_EQ(sw.sw_new_part(part), s_ok);
        EXPECT_EQ(sw.sw_get_utility(utility), s_ok);
        EXPECT_EQ(sw.sw_get_document(document), s_ok);
        EXPECT_EQ(sw.sw_get_feature_manager(document, manager), s_ok);
    }
    // A closed spline through 73 points of a circle of radius r mm.
    hresult disc(double r)
    {
        object seg = 0;
        // r is given in millimetres but the points are in metres, hence r / 1000.
        return sw.sw_create_spline(document, circle_points(r / 1000, 5), seg);
    }
    hresult extrude(vbool sd, vbool flip, vbool reverse, double depth, extrude_words words = {}, int end = 0)
    {
        object f = 0;
        return sw.sw_extrude(manager, sd, flip, reverse, end, 0, depth, words, f);
    }
    std::pair<double, double> z_of_last_solid() const
    {
        const cad::model& m = sw.part(0);
        // The range comes back in millimetres; a 0.005 m extrusion from the sketch plane reads as
        // 0 to 5.
        return m.z_range(m.solids().back());
    }

    // Members are built in declaration order, so folder and desk are already constructed when sw's
    // initialiser passes them in; moving sw above them would hand it unbuilt objects.
    std::string folder;
    recording_desktop desk;
    kernel_application sw;
    object part = 0, utility = 0, document = 0, manager = 0;
};

} // namespace

TEST(solidworks_app, every_call_fails_with_its_status_until_solidworks_is_held)
{
    recording_desktop desk;
    kernel_application sw(desk, fresh_folder("sw_unheld").string());
    object o = 0;
    EXPECT_FALSE(sw.get_active_object());
    EXPECT_EQ(sw.sw_set_visible(vb_true), e_fail);
    EXPECT_EQ(sw.sw_new_part(o), e_fail);
    EXPECT_EQ(o, 0);
    // 0x80004005 is e_fail; the journal line names the member, its receiver and why it failed.
    EXPECT_EQ(sw.journal().back(), "sw_new_part application#42 -> failed 0x80004005: no SolidWorks application is held");

    // Not installed: neither attach nor start succeeds.
    cad::failure_plan none;
    // With not_installed both get_active_object and create_object fail, so release has no part to
    // write and the desktop opens nothing.
    none.not_installed = true;
    kernel_application missing(desk, fresh_folder("sw_missing").string(), none);
    EXPECT_FALSE(missing.get_active_object());
    EXPECT_FALSE(missing.create_object());
    EXPECT_EQ(missing.sw_set_visible(vb_true), e_fail);
    missing.release();
    EXPECT_EQ(missing.parts(), 0);
    EXPECT_TRUE(desk.opened.empty());
}

TEST(solidworks_app, arguments_and_objects_are_checked_with_com_statuses)
{
    open_part p("sw_statuses");
    object o = 0;
    // The calls run in order while the array is built, so the extrude row comes before any sketch
    // exists and gets e_fail rather than a status about its arguments.
    struct {
        const char* what;
        hresult got, expected;
    } cases[] = {
        {"True is -1, not 1", p.sw.sw_set_visible(1), e_invalidarg},
        {"a vector has three components", p.sw.sw_make_vector(p.utility, {0, 1}, o), e_invalidarg},
        {"a vector is made by the utility", p.sw.sw_make_vector(p.document, {0, 0, 1}, o), e_nointerface},
        {"a spline needs two points", p.sw.sw_create_spline(p.document, {0, 0, 0}, o), e_invalidarg},
        {"a spline lies on z = 0", p.sw.sw_create_spline(p.document, {0, 0, 0, 1, 1, 0.5}, o), e_invalidarg},
        {"splines go into a document", p.sw.sw_create_spline(p.utility, {0, 0, 0, 1, 1, 0}, o), e_nointerface},
        {"no such object", p.sw.sw_get_feature_manager(999, o), e_invalidarg},
        {"nothing sketched yet", p.extrude(vb_true, vb_false, vb_false, 0.01), e_fail},
        {"after a feature takes True", p.sw.sw_after_feature(p.document, 2), e_invalidarg},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    ASSERT_EQ(p.disc(5), s_ok);
    extrude_words one{};
    // A non-zero word at index 4 of the extrude words is answered with e_notimpl, as the "a
    // further word" row shows.
    one[4] = 1;
    struct {
        const char* what;
        hresult got, expected;
    } extrusions[] = {
        {"two directions are not known", p.extrude(vb_false, vb_false, vb_false, 0.01), e_notimpl},
        {"a Boolean flag of 1", p.extrude(vb_true, 1, vb_false, 0.01), e_invalidarg},
        {"end condition 1", p.extrude(vb_true, vb_false, vb_false, 0.01, {}, 1), e_notimpl},
        {"a further word", p.extrude(vb_true, vb_false, vb_false, 0.01, one), e_notimpl},
        {"depth 0", p.extrude(vb_true, vb_false, vb_false, 0), e_invalidarg},
    };
    // Every extrusion above is refused before the sketch is used, which is why the sound one below
    // still finds the disc.
    for (const auto& c : extrusions)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // The sketch is still there for a sound extrusion.
    EXPECT_EQ(p.extrude(vb_true, vb_false, vb_false, 0.01), s_ok);
    EXPECT_EQ(p.sw.part(0).solids().size(), 1u);
    // The journal prints sd as -1 (True), the depth in metres, and the all-zero word array
    // shortened to [0 x17].
    EXPECT_EQ(p.sw.journal().back().substr(0, 53), "sw_extrude feature_manager#10 -1 0 0 0 0 0.01 [0 x17]");
}

TEST(solidworks_app, extrusions_go_up_down_and_from_an_offset)
{
    open_part p("sw_directions");
    struct {
        vbool reverse;
        int start;
        double offset;
        vbool flip_offset;
        double z0, z1;
    } cases[] = {
        {vb_false, -1, 0, vb_false, 0, 5},       // entry 10 up
        {vb_true, -1, 0, vb_false, -5, 0},       // entry 10 down
        {vb_false, start_offset, 0.002, vb_false, 2, 7},
        {vb_false, start_offset, 0.002, vb_true, -2, 3},
        {vb_true, start_offset, 0.002, vb_false, -7, -2},
        {vb_false, start_sketch_plane, 0.002, vb_false, 0, 5},
    };
    // Traced in millimetres: an offset of 0.002 m starts the 5 mm body at 2, so it ends at 7.
    // Flipping the offset starts it at -2, ending at 3. Reversing with the offset runs it from -2
    // down to -7, and start_sketch_plane ignores the offset, giving 0 to 5.
    for (const auto& c : cases) {
        ASSERT_EQ(p.disc(5), s_ok);
        object f = 0;
        // With a negative start the plain sw_extrude is used and reverse is passed as both flip
        // and reverse; the offset form always passes vb_false as flip.
        const hresult h = c.start < 0 ? p.sw.sw_extrude(p.manager, vb_true, c.reverse, c.reverse, 0, 0, 0.005, {}, f)
                                      : p.sw.sw_extrude_offset(p.manager, vb_true, vb_false, c.reverse, 0, 0, 0.005, {},
                                                               c.start, c.offset, c.flip_offset, f);
        ASSERT_EQ(h, s_ok) << p.sw.journal().back();
        EXPECT_NE(f, 0);
        EXPECT_NEAR(p.z_of_last_solid().first, c.z0, 1e-6) << p.sw.journal().back();
        EXPECT_NEAR(p.z_of_last_solid().second, c.z1, 1e-6) << p.sw.journal().back();
        // Each case must add a whole disc: pi times 5 squared times 5 mm³, within 1e-3.
        EXPECT_NEAR(p.sw.part(0).mass_of(p.sw.part(0).solids().back()).volume, disc_area(5) * 5, 1e-3);
    }
    ASSERT_EQ(p.disc(5), s_ok);
    object f = 0;
    // A start condition of 1 is not known and is answered with e_notimpl; the disc sketched just
    // before is left unused.
    EXPECT_EQ(p.sw.sw_extrude_offset(p.manager, vb_true, vb_false, vb_false, 0, 0, 0.005, {}, 1, 0.002, vb_false, f),
              e_notimpl);
}

TEST(solidworks_app, a_circle_round_a_spline_makes_a_ring_and_the_sketch_goes_into_it)
{
    open_part p("sw_ring");
    object o = 0;
    ASSERT_EQ(p.disc(5), s_ok);
    ASSERT_EQ(p.sw.sw_create_circle(p.document, 0, 0, 0, 0.02, o), s_ok);
    ASSERT_EQ(p.extrude(vb_true, vb_false, vb_false, 0.01), s_ok);
    const cad::model& m = p.sw.part(0);
    // After the extrusion only the one ring body is selectable, so the spline and the circle were
    // consumed by it.
    ASSERT_EQ(m.select_all().size(), 1u);
    const cad::handle ring = m.solids().at(0);
    EXPECT_TRUE(m.valid_closed(ring));
    // The ring is the 20 mm disc less the 5 mm one, times the 10 mm depth.
    EXPECT_NEAR(m.mass_of(ring).volume, (disc_area(20) - disc_area(5)) * 10, 1e-2);

    // A last point within SolidWorks' tolerance of the first closes the spline.
    const std::vector<double> circle = circle_points(0.005, 10);
    // Index 1 is the first point's y (0) and size - 2 is the last point's y, which the short pi
    // leaves slightly off 0, so the ends differ and closing relies on the tolerance.
    ASSERT_NE(circle[1], circle[circle.size() - 2]);
    ASSERT_EQ(p.sw.sw_create_spline(p.document, circle, o), s_ok);
    ASSERT_EQ(p.extrude(vb_true, vb_false, vb_false, 0.001), s_ok);
    EXPECT_NEAR(m.mass_of(m.solids().back()).volume, disc_area(5), 1e-3);
}

TEST(solidworks_app, a_running_solidworks_is_attached_and_each_part_is_shown_when_let_go)
{
    const std::string folder = fresh_folder("sw_parts").string();
    recording_desktop desk;
    kernel_application sw(desk, folder);
    object part = 0, doc = 0, manager = 0, seg = 0, feature = 0;
    // CreateObject appears once in the journal, so only the first run starts SolidWorks and the
    // second attaches with get_active_object.
    for (int run = 1; run <= 2; ++run) {
        ASSERT_EQ(sw.get_active_object() || sw.create_object(), true);
        ASSERT_EQ(sw.sw_new_part(part), s_ok);
        ASSERT_EQ(sw.sw_get_document(doc), s_ok);
        ASSERT_EQ(sw.sw_create_spline(doc, circle_points(0.005, 5), seg), s_ok);
        ASSERT_EQ(sw.sw_get_feature_manager(doc, manager), s_ok);
        ASSERT_EQ(sw.sw_extrude(manager, vb_true, vb_false, vb_false, 0, 0, 0.002 * run, {}, feature), s_ok);
        sw.release();
        sw.release(); // nothing more is held
    }
    const std::vector<std::string> members = journal_members(sw.journal());
    EXPECT_EQ(std::count(members.begin(), members.end(), "CreateObject"), 1);
    EXPECT_EQ(std::count(members.begin(), members.end(), "release"), 2);
    ASSERT_EQ(sw.parts(), 2);
    // Each release writes its part under its part number and opens the file, in release order.
    ASSERT_EQ(desk.opened, (std::vector<std::string>{folder + "/solidworks_Part1_1.step",
                                                     folder + "/solidworks_Part2_1.step"}));
    EXPECT_TRUE(std::filesystem::exists(folder + "/solidworks_Part2_1.journal.txt"));
    for (int run = 1; run <= 2; ++run) {
        const std::vector<read_solid> back = read_step_solids(desk.opened[static_cast<std::size_t>(run - 1)]);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_TRUE(back[0].valid && back[0].closed);
        // The depths of 0.002 * run m give 2 mm and 4 mm bodies, read back within a relative 1e-4.
        EXPECT_NEAR(back[0].volume, disc_area(5) * 2 * run, disc_area(5) * 2 * run * 1e-4);
    }
}

} // namespace pellucor::test
