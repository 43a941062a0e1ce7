/*
 * Runs the solid-model builders against the kernel back end with a failure plan and checks what
 * each failure leaves. The checks cover the builder's end code, the single message in English
 * (language 1) or German (language 2), how often the design window was focused or shown, and that
 * any progress window ends closed and hidden. Further tests show that solids drawn before a
 * failure stay, and that every builder refuses before its first kernel call when profiles are not
 * completed. They also show that uniting lobes at once journals and fails exactly as uniting them
 * one by one, and that a failure at the nth call ends on the path its stretch of calls takes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "autocad_fixture.h"
#include "cad/autocad/autocad_texts.h"
#include "core/output_texts.h"

namespace pellucor::test {

namespace {

using builder = autocad_end (*)(autocad_run&);

// The texts are compared whole with what the scripted dialogs recorded, so the trailing blank of
// each German text is part of the expected value.
const std::string licence_en = "You must have a licensed copy of AutoCad R14 or higher in order to view the solid models.";
const std::string licence_de =
    "Sie müssen eine genehmigte Kopie des AutoCad R14 oder höher haben, um anzusehen, die stabilen Modelle. ";
const std::string outer_en = "An error has occured. Check your dimensions, especially the fillet radius.";
const std::string outer_de = "Ein Fehler hat stattgefunden. Prüfen Sie Ihre Dimensionen, besonders der Filetradius. ";
const std::string warning_en = "WARNING!! There are still some minor errors with this profile. Zoom in to rotor tips "
                               "to check visually. Try to reduce the radius of the outer lobes.";
const std::string warning_de = "WARNUNG!! Es gibt noch einige kleinen Fehler mit diesem Profil. Zoomt zu "
                               "Rotorspitzen heran, visuell zu prüfen. Versuch, den Radius der äußeren Läppchen zu "
                               "verringern. ";

} // namespace

TEST(autocad_failures, each_path_shows_its_message_in_both_languages_and_closes_the_progress)
{
    struct {
        const char* name;
        builder build;
        // The plan's first flag set gives the "absent" cases, which all end in package_missing
        // with the licence text; a call number or a member name makes that one call fail.
        cad::failure_plan plan;
        const char* fillet_box; // nullptr: as designed
        port_options options;
        autocad_end end;
        const std::string* en;
        const std::string* de;
        // Counts of the run's focus_design_window and show_design_window callbacks: the profile
        // warnings focus the window once, and the outer rotor's errors show it once.
        int focused, shown;
        bool progress; // the builder shows the progress window
    } cases[] = {
        {"trochoid absent", autocad_draw_trochoid, {true, 0, ""}, nullptr, {}, autocad_end::package_missing,
         &licence_en, &licence_de, 0, 0, true},
        {"inner absent", autocad_draw_inner_rotor, {true, 0, ""}, nullptr, {}, autocad_end::package_missing,
         &licence_en, &licence_de, 0, 0, true},
        {"inner region", autocad_draw_inner_rotor, {false, 0, "AddRegion"}, nullptr, {},
         autocad_end::profile_warning, &warning_en, &warning_de, 1, 0, true},
        {"outer absent", autocad_draw_outer_rotor, {true, 0, ""}, nullptr, {}, autocad_end::package_missing,
         &licence_en, &licence_de, 0, 0, true},
        {"outer fillet", autocad_draw_outer_rotor, {}, "50", {}, autocad_end::outer_rotor_error, &outer_en,
         &outer_de, 0, 1, true},
        {"outer boolean", autocad_draw_outer_rotor, {false, 0, "SliceSolid"}, nullptr, {},
         autocad_end::outer_rotor_error, &outer_en, &outer_de, 0, 1, true},
        {"assembly absent", autocad_draw_assembly, {true, 0, ""}, nullptr, {}, autocad_end::package_missing,
         &licence_en, &licence_de, 0, 0, true},
        {"assembly region", autocad_draw_assembly, {false, 0, "AddRegion"}, nullptr, {},
         autocad_end::profile_warning, &warning_en, &warning_de, 1, 0, true},
        {"porting absent", autocad_draw_porting, {true, 0, ""}, nullptr, {}, autocad_end::package_missing,
         &licence_en, &licence_de, 0, 0, true},
        {"porting mirror", autocad_draw_porting, {false, 0, "Mirror3D"}, nullptr, {true, false, false, false},
         autocad_end::package_missing, &licence_en, &licence_de, 0, 0, true},
        {"both absent", autocad_draw_assembly_and_ports, {true, 0, ""}, nullptr, {}, autocad_end::package_missing,
         &licence_en, &licence_de, 0, 0, false},
        {"both mirror", autocad_draw_assembly_and_ports, {false, 0, "Mirror3D"}, nullptr, {true, false, false, false},
         autocad_end::profile_warning, &warning_en, &warning_de, 1, 0, false},
    };
    for (const auto& c : cases) {
        for (int language : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << language);
            // Fillet 1, no groove, drawing resolution 10; the bench copies a design worked once
            // per (fillet, groove, resolution), so the 24 passes do not redo the port searches.
            autocad_bench b("failures", 1, false, c.plan, 10);
            ASSERT_TRUE(b.ready);
            // Set after the bench is built, because the bench copies its context from the cached
            // design and would otherwise overwrite the language.
            b.ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            autocad_run run = b.run(c.options);
            if (c.fillet_box)
                run.boxes.fillet = c.fillet_box;
            // Boxes no calculation leaves, held as the calculation's: the
            // path a builder takes with them.
            calculated_with_boxes(b.ctx, run);
            // The fillet box "50" must reach the build context, so it is set and re-held as
            // calculated before the build.
            EXPECT_EQ(c.build(run), c.end);
            // Exactly one message is expected, so a builder that showed a second dialog after its
            // failure would fail here.
            EXPECT_EQ(b.dlg.texts(), std::vector<std::string>{language == 2 ? *c.de : *c.en});
            EXPECT_EQ(b.focused, c.focused);
            EXPECT_EQ(b.shown, c.shown);
            if (c.progress) {
                ASSERT_FALSE(b.progress.calls.empty());
                EXPECT_EQ(b.progress.calls.back(), "close");
            } else {
                EXPECT_TRUE(b.progress.calls.empty());
            }
            // Closing must also leave the window hidden, whether or not the builder opened it.
            EXPECT_FALSE(b.progress.shown);
        }
    }
}

TEST(autocad_failures, what_was_drawn_before_a_failure_stays)
{
    {
        // The inner profile that makes no region: the closed polyline stays, zoomed to.
        autocad_bench b("failure_inner", 1, false, {false, 0, "AddRegion"}, 10);
        autocad_run run = b.run();
        autocad_draw_inner_rotor(run);
        // Only the closed polyline is left: the failed AddRegion produced no region and no solid.
        EXPECT_EQ(b.drawing().select_all().size(), 1u);
        EXPECT_TRUE(b.drawing().solids().empty());
        // A profile warning still ends with the drawing file opened on the desktop.
        EXPECT_EQ(b.desk.opened.size(), 1u);
    }
    {
        // A fillet no circle can fit: the lobe and root cylinders stay, nothing is shown.
        autocad_bench b("failure_outer", 1, false, {}, 10);
        autocad_run run = b.run();
        run.boxes.fillet = "50";
        calculated_with_boxes(b.ctx, run);
        autocad_draw_outer_rotor(run);
        // The lobe and root cylinders remain as two separate solids because the fillet step failed
        // before anything joined them.
        EXPECT_EQ(b.drawing().solids().size(), 2u);
        EXPECT_TRUE(b.desk.opened.empty());
    }
    {
        // The assembly goes on with the inner rotor after the outer rotor's message.
        autocad_bench b("failure_assembly", 1, false, {}, 10);
        autocad_run run = b.run();
        run.boxes.fillet = "50";
        calculated_with_boxes(b.ctx, run);
        // The assembly returns the outer rotor's error yet still builds the inner rotor, leaving
        // three solids and focusing the design window once.
        EXPECT_EQ(autocad_draw_assembly(run), autocad_end::outer_rotor_error);
        EXPECT_EQ(b.drawing().solids().size(), 3u);
        EXPECT_EQ(b.focused, 1);
        EXPECT_EQ(b.desk.opened.size(), 1u);
    }
    {
        // The assembly with ports: a failing inlet leaves rotors, groove and outlet.
        autocad_bench b("failure_both", 1, true, {false, 0, "Mirror3D"}, 10);
        // Inlet double-sided and metering groove on: the inlet's Mirror3D is the call that fails.
        autocad_run run = b.run({true, false, false, true});
        EXPECT_EQ(autocad_draw_assembly_and_ports(run), autocad_end::profile_warning);
        EXPECT_EQ(b.drawing().solids().size(), 5u);
        const std::vector<std::string> members = journal_members(b.acad->journal());
        // Even after the failure the run's last kernel call is ZoomExtents.
        EXPECT_EQ(members.back(), "ZoomExtents");
    }
}

TEST(autocad_failures, builders_need_completed_profiles)
{
    const builder builders[] = {autocad_draw_trochoid,  autocad_draw_inner_rotor, autocad_draw_outer_rotor,
                                autocad_draw_assembly,  autocad_draw_porting,     autocad_draw_assembly_and_ports};
    for (int language : {1, 2}) {
        for (builder build : builders) {
            // A fresh bench per builder and language, so each stop_calculation starts from the
            // worked design's completed records.
            autocad_bench b("no_profiles", 1, false, {}, 10);
            b.ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            // A calculation that stopped at a check: the previous design's
            // profiles are still in the records, the profiles flag is set.
            ASSERT_EQ(stop_calculation(b.ctx), language == 2 ? "Die Exzentrizität kann gleich nicht sein, auf null zu "
                                                               "stellen!!"
                                                             : "The Eccentricity cannot be equal to zero!!");
            // The previous design's profiles stay in the records and the flag keeps its set value
            // of -1, so the builders' refusal must come from something other than missing profile
            // data.
            ASSERT_EQ(b.ctx.design_results.profiles_ready, -1);
            autocad_run run = b.run();
            EXPECT_EQ(build(run), autocad_end::no_profiles);
            EXPECT_EQ(b.dlg.texts(), std::vector<std::string>{pick(output_texts::profiles_not_calculated, language)});
            // The refusal comes before any progress window or kernel call, leaving both records
            // empty.
            EXPECT_TRUE(b.progress.calls.empty());
            EXPECT_TRUE(b.acad->journal().empty());
        }
    }
}

// The lobe unions at once: the journal, the call that fails and the drawing
// are those of the unions one by one, whether the plan refuses one of them
// or the kernel fails one.
TEST(autocad_failures, unions_at_once_journal_and_fail_as_one_by_one)
{
    // A disc and five lobes on its rim, then the unions (calls 10 to 14; 15
    // with a polyline among the tools).
    auto draw = [](autocad::kernel_application& acad, bool polyline_among) {
        acad.create_object();
        const autocad::object ms = acad.ModelSpace(acad.ActiveDocument());
        // The disc is radius 20, height 8, centred at z 4, so it spans z 0 to 8; each lobe is
        // radius 3 with its centre on the disc's rim.
        const autocad::object disc = acad.AddCylinder(ms, {0, 0, 4}, 20, 8);
        std::vector<autocad::object> lobes;
        for (int k = 0; k < 5; ++k) {
            // Five lobes 72 degrees apart: angles 0, 72, 144, 216 and 288 degrees.
            const double angle = 2 * M_PI * k / 5;
            lobes.push_back(acad.AddCylinder(ms, {20 * std::cos(angle), 20 * std::sin(angle), 4}, 3, 8));
        }
        // The polyline becomes the third tool, so two lobes are united before it stops the run.
        if (polyline_among)
            lobes.insert(lobes.begin() + 2, acad.AddLightWeightPolyline(ms, {0, 0, 1, 0, 1, 1}));
        return std::pair{disc, lobes};
    };
    struct {
        const char* name;
        cad::failure_plan plan;
        bool polyline_among;
        // Unions are calls 10 to 14, so refusing call 12 leaves 2 and refusing call 14 leaves 4;
        // refusing by the member name Boolean stops at the first.
        int unions; // how many the disc took
    } cases[] = {
        {"all admitted", {}, false, 5},
        {"the third refused", {false, 12, ""}, false, 2},
        {"the first refused", {false, 0, "Boolean"}, false, 0},
        {"the last refused", {false, 14, ""}, false, 4},
        {"a polyline among the lobes", {}, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journals[2], failures[2];
        double volumes[2] = {0, 0};
        std::size_t entities[2] = {0, 0};
        // Pass 0 unites one by one through the base version, and pass 1 unites all the lobes in
        // one call; both passes get a fresh desktop, folder and kernel.
        for (int at_once = 0; at_once < 2; ++at_once) {
            recording_desktop desk;
            autocad::kernel_application acad(desk, fresh_folder("unions_at_once").string(), c.plan);
            const auto [disc, lobes] = draw(acad, c.polyline_among);
            try {
                // The qualified name in the else branch calls the application base class's
                // Boolean_each, bypassing the kernel's version of the call.
                if (at_once)
                    acad.Boolean_each(disc, autocad::ac_union, lobes);
                else
                    acad.autocad::application::Boolean_each(disc, autocad::ac_union, lobes);
            } catch (const cad::failure& e) {
                failures[at_once].push_back(e.what());
            }
            journals[at_once] = acad.journal();
            volumes[at_once] = acad.drawing().volume(disc);
            entities[at_once] = acad.drawing().select_all().size();
            // The disc must stay a valid closed solid even when a union failed partway.
            EXPECT_TRUE(acad.drawing().valid_closed(disc));
        }
        EXPECT_EQ(journals[1], journals[0]);
        EXPECT_EQ(failures[1], failures[0]);
        // A failure appears in exactly those cases where fewer than all five lobes were united.
        EXPECT_EQ(failures[1].size(), c.unions == 5 ? 0u : 1u);
        EXPECT_EQ(entities[1], entities[0]);
        // The disc is 3200π, about 10053.1, and each lobe adds half its own volume, 36π, about
        // 113.1. With 2 unions the expected value is about 10279.3, within 5% of the added part
        // (11.3); with none it must match the disc within 1e-6.
        const double disc = M_PI * 20 * 20 * 8, lobe_outside = (M_PI * 9 / 2) * 8;
        EXPECT_NEAR(volumes[1], volumes[0], volumes[0] * 1e-9);
        // Each lobe adds about the half of it outside the disc.
        EXPECT_NEAR(volumes[1], disc + c.unions * lobe_outside, c.unions * lobe_outside * 0.05 + 1e-6);
    }
}

TEST(autocad_failures, the_nth_call_fails_on_the_path_of_its_stretch)
{
    // Trochoid calls: 1 GetObject, 2 CreateObject, 3 Visible, ... 7 ActiveViewport,
    // 8 Viewport.ZoomExtents, 9 ZoomExtents.
    struct { int at; autocad_end end; std::size_t messages; } cases[] = {
        {1, autocad_end::built, 0},           // the attach fails: AutoCAD is started
        {3, autocad_end::package_missing, 1}, // Visible
        {7, autocad_end::package_missing, 1}, // the viewport
        {8, autocad_end::built, 0},           // zoom failures are ignored
    };
    for (const auto& c : cases) {
        // A plan that fails only the call numbered c.at.
        autocad_bench b("nth_call", 1, false, {false, c.at, ""}, 10);
        autocad_run run = b.run();
        // Failing call 1 (the attach) makes the builder start a new instance and build; failing
        // call 8 ends as built because zoom failures are ignored.
        EXPECT_EQ(autocad_draw_trochoid(run), c.end) << c.at;
        EXPECT_EQ(b.dlg.messages.size(), c.messages) << c.at;
        // The progress window is closed on every path, including the successful ones.
        EXPECT_EQ(b.progress.calls.back(), "close") << c.at;
    }
}

} // namespace pellucor::test
