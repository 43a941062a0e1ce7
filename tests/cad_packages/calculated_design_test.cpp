// Every package builds from the design of the last completed Calculate
// Profiles: the same ring whatever another package built before, no build
// changes the design records, and without a calculated design every builder
// refuses before it touches anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/calculated_design.h"
#include "core/output_texts.h"

#include "packages_fixture.h"

namespace pellucor::test {

TEST(cad_packages, each_outer_rotor_is_the_same_ring_whatever_another_package_built_before)
{
    packages_bench b("rings");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    const calculated_design_record& c = *calculated_design(b.ctx());
    const double rd = c.design.max_outer_diameter / 2;
    const auto n = static_cast<std::ptrdiff_t>(c.profiles.outer_profile_last) + 1;
    const double bore = shoelace_area({c.profiles.outer_profile.begin(), c.profiles.outer_profile.begin() + n});
    const double ring = (M_PI * rd * rd - bore) * c.design.rotor_thickness;

    for (package before : all_packages) {
        for (entry e : {entry::outer_rotor, entry::assembly})
            EXPECT_EQ(b.run(before, e).end, ending::built)
                << package_name(before) << " " << entry_name(e) << ": " << b.base.dlg.last_message();
        for (package p : all_packages) {
            SCOPED_TRACE(std::string(package_name(p)) + " after " + package_name(before));
            const build built = b.run(p, entry::outer_rotor);
            EXPECT_EQ(built.end, ending::built) << b.base.dlg.last_message();
            EXPECT_NEAR(built.volume, ring, ring * 1e-3);
        }
    }
    EXPECT_TRUE(b.base.dlg.messages.empty()) << b.base.dlg.last_message();
}

TEST(cad_packages, no_build_of_any_package_changes_the_design_records)
{
    packages_bench b("records");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    // Boxes edited since the calculation: the builders that read them into
    // the calculated design refuse, the others take them into working
    // values of their own.
    design_boxes edited = b.boxes;
    edited.thick = "12";
    edited.maxdiameter = "64";
    const context calculated = b.ctx();
    for (package p : all_packages) {
        for (entry e : entries_of(p)) {
            SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e));
            // Each build from the records as the calculation left them, so
            // that one build's change cannot hide another's.
            b.ctx().rotor_design = calculated.rotor_design;
            b.ctx().rotor_profiles = calculated.rotor_profiles;
            b.ctx().design_results = calculated.design_results;
            const design_bytes before(b.ctx());
            const build built = b.run(p, e, edited);
            EXPECT_EQ(built.end, rereads_design_window(p, e) ? ending::design_changed : ending::built)
                << b.base.dlg.last_message();
            EXPECT_EQ(changed_records(before, b.ctx()), std::vector<std::string>{});
        }
    }
}

// A builder refuses only the boxes its own steps read in millimetres: the
// shaft none of them, the axial clearance the porting that stacks its far
// face on it (AutoCAD's alone and with the assembly, CATIA's), the maximum
// diameter those that take the ring from it as typed (Solid Edge's outer
// rotor keeps the calculated one).
TEST(cad_packages, each_builder_refuses_only_the_boxes_it_reads)
{
    packages_bench b("unread_boxes");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    using P = package;
    using E = entry;
    const struct {
        const char* name;
        std::function<void(design_boxes&)> edit;
        std::vector<std::pair<P, E>> refusing;
    } edits[] = {
        {"the shaft and the axial clearance",
         [](design_boxes& d) {
             d.shaftdiameter = "12";
             d.axial_clear = "0.07";
         },
         {{P::autocad, E::porting}, {P::autocad, E::assembly_and_ports}, {P::catia, E::porting}}},
        {"the maximum diameter", [](design_boxes& d) { d.maxdiameter = "64"; },
         {{P::autocad, E::outer_rotor}, {P::autocad, E::assembly}, {P::autocad, E::assembly_and_ports},
          {P::catia, E::outer_rotor}, {P::catia, E::assembly}, {P::solidworks, E::outer_rotor},
          {P::solidworks, E::assembly}, {P::solidworks, E::assembly_and_ports}}},
    };
    for (const auto& ed : edits) {
        design_boxes edited = b.boxes;
        ed.edit(edited);
        for (package p : all_packages) {
            for (entry e : entries_of(p)) {
                if (!rereads_design_window(p, e))
                    continue;
                SCOPED_TRACE(std::string(ed.name) + ": " + package_name(p) + " " + entry_name(e));
                const bool refused = std::find(ed.refusing.begin(), ed.refusing.end(), std::pair{p, e}) !=
                                     ed.refusing.end();
                b.base.dlg.messages.clear();
                const build built = b.run(p, e, edited);
                EXPECT_EQ(built.end, refused ? ending::design_changed : ending::built) << b.base.dlg.last_message();
                if (refused) {
                    EXPECT_EQ(built.journal_lines, 0u);
                }
            }
        }
    }
}

// Every box each builder reads again, in either unit: one box typed anew
// with the unit changed since the calculation is refused as a changed
// design where the builder reads it, as a changed unit where it does not,
// so that no build runs.
TEST(cad_packages, each_builder_reads_its_own_boxes_in_either_unit)
{
    packages_bench b("boxes_read");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    using B = design_box;
    using P = package;
    using E = entry;
    const std::vector<B> typed_outer{B::numlobes,    B::ecc,    B::radouter,  B::thick, B::radinnroot,
                                     B::maxdiameter, B::fillet, B::outer_root};
    const std::vector<B> outer{B::numlobes, B::ecc, B::radouter, B::thick, B::radinnroot, B::clearn, B::fillet,
                               B::outer_root};
    auto with = [](std::vector<B> boxes, std::initializer_list<B> more) {
        boxes.insert(boxes.end(), more);
        return boxes;
    };
    const std::vector<B> outer_in_inches = with(outer, {B::shaftdiameter, B::maxdiameter, B::axial_clear});
    const struct {
        P package;
        std::vector<E> entries;
        std::vector<B> in_mm, in_inches;
    } rows[] = {
        {P::autocad, {E::outer_rotor, E::assembly}, typed_outer, typed_outer},
        {P::autocad, {E::porting}, {B::thick, B::axial_clear}, {B::thick, B::axial_clear}},
        {P::autocad, {E::assembly_and_ports}, with(typed_outer, {B::axial_clear}), with(typed_outer, {B::axial_clear})},
        {P::catia, {E::inner_rotor}, {B::thick}, {B::thick}},
        {P::catia, {E::outer_rotor, E::assembly}, with(typed_outer, {B::clearn}), with(typed_outer, {B::clearn})},
        {P::catia, {E::porting}, {B::thick, B::axial_clear}, {B::thick, B::axial_clear}},
        {P::solidedge, {E::outer_rotor, E::assembly, E::assembly_and_ports}, outer, outer_in_inches},
        {P::solidedge, {E::porting}, {B::thick}, {B::thick}},
        {P::solidworks, {E::outer_rotor, E::assembly, E::assembly_and_ports}, with(outer, {B::maxdiameter}),
         outer_in_inches},
    };
    const context worked = b.ctx();
    for (const bool inches : {false, true}) {
        // Calculated in the other unit, read in this one.
        b.ctx() = worked;
        b.ctx().app_state.length_units = inches ? 1 : 2;
        design_boxes calculated = b.boxes;
        calculated.inches = !inches;
        const profile_outcome out = calculate_profiles(b.ctx(), calculated, false);
        ASSERT_TRUE(out.completed);
        ASSERT_TRUE(take_ports_as_designed(b.ctx()));
        b.ctx().app_state.length_units = inches ? 2 : 1;
        for (const auto& r : rows)
            for (const E e : r.entries)
                for (const B box : all_design_boxes) {
                    SCOPED_TRACE(std::string(package_name(r.package)) + " " + entry_name(e) + ", " + box_name(box) +
                                 (inches ? " in inches" : " in millimetres"));
                    design_boxes typed = out.boxes;
                    typed.inches = inches;
                    box_text(typed, box) = box_text(typed, box) == "123" ? "124" : "123";
                    const std::vector<B>& read = inches ? r.in_inches : r.in_mm;
                    const bool reads = std::find(read.begin(), read.end(), box) != read.end();
                    b.base.dlg.messages.clear();
                    const build built = b.run(r.package, e, typed);
                    EXPECT_EQ(built.end, ending::design_changed);
                    EXPECT_EQ(b.base.dlg.texts(), std::vector<std::string>{pick(
                                                      reads ? output_texts::design_changed : output_texts::unit_changed, 1)});
                    EXPECT_EQ(built.journal_lines, 0u);
                }
    }
}

TEST(cad_packages, lobes_typed_beyond_what_calculate_profiles_takes_fail_the_build_where_read)
{
    // Work and memory would grow with the count: each builder that reads
    // the lobes box again ends on its failure path, whatever the count;
    // those that read it into the calculated design refuse it first.
    packages_bench b("many_lobes");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    const design_bytes calculated(b.ctx());
    for (const char* lobes : {"31", "40000", "2000000000"}) {
        design_boxes typed = b.boxes;
        typed.numlobes = lobes;
        for (package p : all_packages) {
            // Inventor builds from the calculated profiles alone.
            if (p == package::inventor)
                continue;
            for (entry e : entries_of(p)) {
                if (e != entry::outer_rotor && e != entry::assembly && e != entry::assembly_and_ports)
                    continue;
                SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e) + " " + lobes);
                b.base.dlg.messages.clear();
                const build built = b.run(p, e, typed);
                EXPECT_EQ(built.end, rereads_design_window(p, e) ? ending::design_changed : ending::failed);
                ASSERT_EQ(b.base.dlg.messages.size(), 1u);
                EXPECT_NE(b.base.dlg.last_message(), pick(output_texts::profiles_not_calculated, 1));
                if (rereads_design_window(p, e)) {
                    EXPECT_EQ(b.base.dlg.last_message(), output_texts::design_changed.en);
                    EXPECT_EQ(built.journal_lines, 0u);
                }
            }
        }
    }
    EXPECT_EQ(changed_records(calculated, b.ctx()), std::vector<std::string>{});
}

TEST(cad_packages, a_stopped_calculation_makes_every_builder_refuse)
{
    // The previous design's profiles stay in the records and the flag the
    // Solid Model menu is enabled by stays set, but nothing is calculated.
    packages_bench b("stopped");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    ASSERT_EQ(stop_calculation(b.ctx()), "The Eccentricity cannot be equal to zero!!");
    ASSERT_EQ(b.ctx().design_results.profiles_ready, -1);
    for (int language : {1, 2}) {
        b.ctx().app_state.ui_language = static_cast<std::int16_t>(language);
        for (package p : all_packages) {
            for (entry e : entries_of(p)) {
                SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e));
                b.base.dlg.messages.clear();
                const build built = b.run(p, e);
                EXPECT_EQ(built.end, ending::no_profiles);
                EXPECT_EQ(b.base.dlg.texts(), std::vector<std::string>{pick(output_texts::profiles_not_calculated, language)});
                EXPECT_EQ(built.journal_lines, 0u);
            }
        }
    }
    EXPECT_TRUE(b.base.progress.calls.empty());
    EXPECT_TRUE(b.base.desk.opened.empty());
}

} // namespace pellucor::test

namespace pellucor::test {

// A box holding more than one number: Calculate Profiles takes the leading
// one, the builders that read the box again with blanks skipped (AutoCAD's,
// CATIA's) would take them all. They refuse, naming the box, in either
// language and unit, before they touch anything; the others build. Typed as
// one number, the box builds everywhere.
TEST(cad_packages, a_box_read_apart_from_the_calculation_is_refused_by_its_caption)
{
    packages_bench b("read_apart");
    ASSERT_TRUE(b.base.ready) << b.calc_message;
    const context worked = b.ctx();
    using P = package;
    using E = entry;
    const std::vector<std::pair<P, E>> read_with_the_outer_rotor = {
        {P::autocad, E::outer_rotor}, {P::autocad, E::assembly}, {P::autocad, E::assembly_and_ports},
        {P::catia, E::outer_rotor},   {P::catia, E::assembly}};
    std::vector<std::pair<P, E>> read_with_the_thickness = read_with_the_outer_rotor;
    read_with_the_thickness.insert(read_with_the_thickness.end(),
                                   {{P::autocad, E::porting}, {P::catia, E::inner_rotor}, {P::catia, E::porting}});
    const struct {
        design_box box;
        const char *apart, *one;
        const std::vector<std::pair<P, E>>& refusing;
        const char *en, *de;
    } rows[] = {
        {design_box::thick, "1 0", "10", read_with_the_thickness,
         "The box Rotor Thickness holds more than one number. Type the first one alone.",
         "Das Feld Rotordicke enthält mehr als eine Zahl. Geben Sie die erste allein ein."},
        {design_box::ecc, "2 .5", "2.5", read_with_the_outer_rotor,
         "The box Eccentricity holds more than one number. Type the first one alone.",
         "Das Feld Exzentrizität enthält mehr als eine Zahl. Geben Sie die erste allein ein."},
    };
    // Calculate Profiles on the bench's boxes with the one box typed: the
    // boxes as it left them, its ports taken for it.
    auto calculate = [&](design_box box, const char* text, bool inches) {
        b.ctx() = worked;
        b.ctx().app_state.length_units = inches ? 2 : 1;
        design_boxes typed = b.boxes;
        box_text(typed, box) = text;
        typed.inches = inches;
        const profile_outcome out = calculate_profiles(b.ctx(), typed, false);
        EXPECT_TRUE(out.completed) << text;
        EXPECT_TRUE(take_ports_as_designed(b.ctx()));
        return out.boxes;
    };
    for (const auto& r : rows) {
        for (bool inches : {false, true}) {
            SCOPED_TRACE(std::string(box_name(r.box)) + (inches ? " in inches" : " in millimetres"));
            const design_boxes apart = calculate(r.box, r.apart, inches);
            for (package p : all_packages) {
                for (entry e : entries_of(p)) {
                    SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e));
                    const bool refused = std::find(r.refusing.begin(), r.refusing.end(), std::pair{p, e}) !=
                                         r.refusing.end();
                    // The others build once, in millimetres, as they would have before.
                    if (!refused && inches)
                        continue;
                    for (int language : {1, 2}) {
                        if (!refused && language == 2)
                            continue;
                        b.ctx().app_state.ui_language = static_cast<std::int16_t>(language);
                        b.base.dlg.messages.clear();
                        const std::size_t progress = b.base.progress.calls.size();
                        const build built = b.run(p, e, apart);
                        if (!refused) {
                            EXPECT_EQ(built.end, ending::built) << b.base.dlg.last_message();
                            continue;
                        }
                        EXPECT_EQ(built.end, ending::design_changed);
                        EXPECT_EQ(b.base.dlg.texts(), std::vector<std::string>{language == 2 ? r.de : r.en});
                        EXPECT_EQ(built.journal_lines, 0u);
                        EXPECT_EQ(b.base.progress.calls.size(), progress);
                    }
                }
            }
            b.ctx().app_state.ui_language = 1;
            const design_boxes one = calculate(r.box, r.one, inches);
            for (const auto& [p, e] : r.refusing) {
                SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e) + " of one number");
                b.base.dlg.messages.clear();
                EXPECT_EQ(b.run(p, e, one).end, ending::built) << b.base.dlg.last_message();
            }
        }
    }
}

} // namespace pellucor::test
