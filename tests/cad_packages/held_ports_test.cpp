// The port builders of every package are made from the ports designed for
// the calculated design: without them they refuse before they touch their
// package, and a build holds the ports it started from whatever the port
// design does meanwhile.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "ports/metering_groove.h"

#include "packages_fixture.h"

namespace pellucor::test {

namespace {

std::vector<entry> port_entries_of(package p)
{
    std::vector<entry> out;
    for (entry e : entries_of(p))
        if (e == entry::porting || e == entry::assembly_and_ports)
            out.push_back(e);
    return out;
}

// A progress window whose first bar value finds the port design changed
// under the build, as a Design Ports (or Clear Values) would change it.
class meddling_progress : public recording_progress {
public:
    std::function<void()> meddle;
    bool meddled = false;
    void set_progress(float v, const std::string& t, bool repaint) override
    {
        if (!meddled && meddle) {
            meddled = true;
            meddle();
        }
        recording_progress::set_progress(v, t, repaint);
    }
};

// The port builder `e` of `p` refuses with `message` in `language` before it
// touches its package, and changes nothing of the design.
void expect_refused_untouched(packages_bench& b, package p, entry e, const text_pair& message, int language)
{
    b.base.dlg.messages.clear();
    b.base.progress.calls.clear();
    const design_bytes before(b.ctx());
    const build refused = b.run(p, e);
    EXPECT_EQ(refused.end, ending::no_ports);
    EXPECT_EQ(refused.journal_lines, 0u);
    EXPECT_TRUE(b.base.progress.calls.empty());
    EXPECT_EQ(b.base.dlg.texts(), std::vector<std::string>{pick(message, language)});
    EXPECT_EQ(changed_records(before, b.ctx()), std::vector<std::string>{});
}

} // namespace

TEST(cad_packages, without_ports_of_the_calculated_design_every_port_builder_refuses_untouched)
{
    packages_bench b("no_ports");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    const std::vector<std::pair<const char*, std::function<void(context&)>>> events = {
        {"ports ended (Clear Values)", [](context& c) { end_designed_ports(c); }},
        {"a calculation that did not redesign them", [](context& c) { ASSERT_TRUE(run_chain(c).completed); }},
    };
    for (const auto& [name, apply] : events) {
        apply(b.ctx());
        ASSERT_NE(calculated_design(b.ctx()), nullptr);
        ASSERT_EQ(designed_ports(b.ctx()), nullptr);
        for (int language : {1, 2}) {
            b.ctx().app_state.ui_language = static_cast<std::int16_t>(language);
            for (package p : all_packages)
                for (entry e : port_entries_of(p)) {
                    SCOPED_TRACE(std::string(name) + ", " + package_name(p) + " " + entry_name(e));
                    expect_refused_untouched(b, p, e, output_texts::ports_not_designed, language);
                }
        }
        b.ctx().app_state.ui_language = 1;
        // The rotors ask nothing of the ports.
        b.base.dlg.messages.clear();
        EXPECT_EQ(b.run(package::catia, entry::inner_rotor).end, ending::built) << b.base.dlg.last_message();
        // The next event starts from ports designed for the design.
        ASSERT_TRUE(take_ports_as_designed(b.ctx()));
    }
}

// The ports redesigned larger, or ended, once the build has started: every
// port builder makes exactly the calls it makes undisturbed.
TEST(cad_packages, a_port_build_holds_the_ports_it_started_from)
{
    packages_bench b("held_ports");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    const std::vector<std::pair<const char*, std::function<void(context&)>>> meddlings = {
        {"ports redesigned", [](context& c) {
             port_design_record& live = c.port_design;
             for (std::vector<double>* v : {&live.inlet_x, &live.inlet_y, &live.outlet_x, &live.outlet_y,
                                            &live.groove_x, &live.groove_y})
                 for (double& x : *v)
                     x *= 1.2;
             live.metering_groove_depth *= 2;
             take_designed_ports(c);
         }},
        {"ports ended", [](context& c) { end_designed_ports(c); }},
    };
    const context start = b.ctx();
    int meddled = 0;
    for (package p : all_packages)
        for (entry e : port_entries_of(p)) {
            const std::string what = std::string(package_name(p)) + " " + entry_name(e);
            b.ctx() = start;
            const build clean = b.run(p, e);
            ASSERT_EQ(clean.end, ending::built) << what << ": " << b.base.dlg.last_message();
            for (const auto& [name, meddle] : meddlings) {
                SCOPED_TRACE(what + ", " + name);
                b.ctx() = start;
                meddling_progress progress;
                progress.meddle = [&c = b.ctx(), &meddle] { meddle(c); };
                build_site site{b.ctx(), b.base.dlg, progress, b.base.desk, b.base.folder};
                const build held = run_entry(site, p, e, b.boxes);
                // Solid Edge's assembly with ports shows no progress to meddle at.
                if (!progress.meddled)
                    continue;
                ++meddled;
                EXPECT_EQ(held.end, ending::built) << b.base.dlg.last_message();
                EXPECT_EQ(held.volume, clean.volume);
                EXPECT_EQ(held.journal.size(), clean.journal.size());
                EXPECT_TRUE(held.journal == clean.journal); // too long to print
            }
        }
    // Each porting builder at least, with both meddlings.
    EXPECT_GE(meddled, 2 * static_cast<int>(std::size(all_packages)));
    EXPECT_TRUE(b.base.dlg.messages.empty()) << b.base.dlg.last_message();
}

// A build takes its design and ports when its run is made, on the GUI thread
// before the work starts: a calculation that moves them out of the context
// meanwhile (and back when it ends) leaves every builder making exactly the
// calls it makes undisturbed, without reading the context for them.
TEST(cad_packages, a_build_takes_its_design_and_ports_before_its_work_starts)
{
    packages_bench b("taken_before_work");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    for (package p : all_packages)
        for (entry e : entries_of(p)) {
            SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e));
            const build clean = b.run(p, e);
            ASSERT_EQ(clean.end, ending::built) << b.base.dlg.last_message();
            std::shared_ptr<const calculated_design_record> moved_design;
            std::shared_ptr<const designed_ports_record> moved_ports;
            const build taken = run_entry(b.site, p, e, b.boxes, all_options(), [&] {
                moved_design = std::move(b.ctx().calculated);
                moved_ports = std::move(b.ctx().designed_ports);
            });
            ASSERT_NE(moved_design, nullptr);
            EXPECT_EQ(b.ctx().calculated, nullptr);
            b.ctx().calculated = std::move(moved_design);
            b.ctx().designed_ports = std::move(moved_ports);
            EXPECT_EQ(taken.end, ending::built) << b.base.dlg.last_message();
            EXPECT_EQ(taken.volume, clean.volume);
            EXPECT_TRUE(taken.journal == clean.journal); // too long to print
        }
    EXPECT_TRUE(b.base.dlg.messages.empty()) << b.base.dlg.last_message();
}

// A build takes the language, the unit, the mode and the cad state it
// writes when its run is made: changed in the context before its work
// starts (a calculation forced meanwhile writes the inch trochoid too), they
// leave every builder making exactly the calls it makes undisturbed, and
// what it wrote of the cad state is in the context once it has ended.
TEST(cad_packages, a_build_reads_and_writes_its_own_copies_of_the_context)
{
    packages_bench b("own_copies");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    b.ctx().app_state.ui_language = 1;
    const context start = b.ctx();
    for (const std::int16_t units : {1, 2})
        for (package p : all_packages)
            for (entry e : entries_of(p)) {
                // In inches, the entries that read no box again: the boxes
                // stand in millimetres.
                if (units == 2 && rereads_design_window(p, e))
                    continue;
                SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e) + (units == 2 ? " inches" : ""));
                b.ctx() = start;
                b.ctx().app_state.length_units = units;
                const build clean = b.run(p, e);
                ASSERT_EQ(clean.end, ending::built) << b.base.dlg.last_message();
                const cad_state_record written = b.ctx().cad_state;

                const build disturbed = run_entry(b.site, p, e, b.boxes, all_options(), [&] {
                    app_state_record& app = b.ctx().app_state;
                    app.ui_language = 2;
                    app.length_units = static_cast<std::int16_t>(3 - units);
                    app.assist_mode = true;
                    cad_state_record& cad = b.ctx().cad_state;
                    cad.autocad_trochoid_inch.assign(7202, 0.0);
                    cad.cad_inner_points_inch.assign(3, 1.0);
                    cad.cad_document = 12345;
                    cad.cad_model_space = 12346;
                });
                EXPECT_EQ(disturbed.end, ending::built) << b.base.dlg.last_message();
                EXPECT_EQ(disturbed.volume, clean.volume);
                EXPECT_EQ(disturbed.journal.size(), clean.journal.size());
                EXPECT_TRUE(disturbed.journal == clean.journal); // too long to print
                const cad_state_record& now = b.ctx().cad_state;
                EXPECT_EQ(now.cad_document, written.cad_document);
                EXPECT_EQ(now.cad_model_space, written.cad_model_space);
                EXPECT_TRUE(now.autocad_trochoid_inch == written.autocad_trochoid_inch);
                EXPECT_TRUE(now.cad_inner_points_inch == written.cad_inner_points_inch);
                // The document these two builders keep is the one they made.
                if (p == package::autocad || p == package::inventor) {
                    EXPECT_NE(now.cad_document, 0);
                }
                if (p == package::autocad && e == entry::trochoid && units == 2) {
                    const std::vector<double>& points = b.ctx().calculated->profiles.trochoid_points;
                    ASSERT_EQ(now.autocad_trochoid_inch.size(), 7202u);
                    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{3600}, std::size_t{7201}})
                        EXPECT_EQ(now.autocad_trochoid_inch[i], points[i] / 25.4) << i;
                }
                if (p == package::autocad && e == entry::inner_rotor && units == 2) {
                    const rotor_profiles_record& profiles = b.ctx().calculated->profiles;
                    ASSERT_EQ(now.cad_inner_points_inch.size(), static_cast<std::size_t>(profiles.plot_last) + 1);
                    EXPECT_EQ(now.cad_inner_points_inch[1], profiles.plot_points[1] / 25.4);
                }
            }
    EXPECT_TRUE(b.base.dlg.messages.empty()) << b.base.dlg.last_message();
}

// Ports whose Design Ports designed no groove, with the groove ticked: every
// port builder refuses with the groove message before it touches its
// package; with the groove unticked they are built.
TEST(cad_packages, with_the_groove_ticked_ports_designed_without_it_are_refused_untouched)
{
    packages_bench b("no_groove");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    ASSERT_TRUE(designed_ports(b.ctx())->groove_designed);
    // As a Design Ports without the groove leaves them.
    clear_groove(b.ctx().port_design);
    ASSERT_TRUE(take_ports_as_designed(b.ctx()));
    port_options unticked = all_options();
    unticked.metering_groove = false;
    for (int language : {1, 2}) {
        b.ctx().app_state.ui_language = static_cast<std::int16_t>(language);
        for (package p : all_packages)
            for (entry e : port_entries_of(p)) {
                SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e));
                expect_refused_untouched(b, p, e, output_texts::groove_not_designed, language);
                if (language == 1) {
                    b.base.dlg.messages.clear();
                    EXPECT_EQ(run_entry(b.site, p, e, b.boxes, unticked).end, ending::built)
                        << b.base.dlg.last_message();
                }
            }
    }
}

} // namespace pellucor::test
