#pragma once
// One calculated design driven through all five packages' stand-ins, each
// build in a fresh session of its package; and the bytes of the three design
// records, to see that no build changed them by a single bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "cad/autocad/autocad_builders.h"
#include "cad/catia/catia_builders.h"
#include "cad/inventor/inventor_builders.h"
#include "cad/solidedge/solidedge_builders.h"
#include "cad/solidworks/solidworks_builders.h"

#include "../cad/autocad_fixture.h"
#include "../support/design_bits.h"

namespace pellucor::test {

enum class package { autocad, inventor, catia, solidedge, solidworks };

inline const char* package_name(package p)
{
    switch (p) {
    case package::autocad: return "AutoCAD";
    case package::inventor: return "Inventor";
    case package::catia: return "CATIA";
    case package::solidedge: return "Solid Edge";
    case package::solidworks: return "SolidWorks";
    }
    return "";
}

inline constexpr package all_packages[] = {package::autocad, package::inventor, package::catia, package::solidedge,
                                           package::solidworks};

// The Solid Model entries a package builds (the combined entry only where
// the package has a builder that builds it).
enum class entry { trochoid, inner_rotor, outer_rotor, assembly, porting, assembly_and_ports };

inline const char* entry_name(entry e)
{
    switch (e) {
    case entry::trochoid: return "trochoid";
    case entry::inner_rotor: return "inner rotor";
    case entry::outer_rotor: return "outer rotor";
    case entry::assembly: return "assembly";
    case entry::porting: return "porting";
    case entry::assembly_and_ports: return "assembly and ports";
    }
    return "";
}

inline std::vector<entry> entries_of(package p)
{
    std::vector<entry> out{entry::trochoid, entry::inner_rotor, entry::outer_rotor, entry::assembly, entry::porting};
    if (p == package::autocad || p == package::solidedge || p == package::solidworks)
        out.push_back(entry::assembly_and_ports);
    return out;
}

// How one build ended: built, refused for want of profiles, for a design
// box or unit changed since the calculation, or for want of ports designed
// for them, or failed.
enum class ending { built, no_profiles, design_changed, no_ports, failed };

// Where a build reports: the context, the dialogs, the progress window and
// the desktop it opens its files with, and the folder they go into.
struct build_site {
    context& ctx;
    scripted_dialogs& dlg;
    recording_progress& progress;
    recording_desktop& desk;
    std::string folder;
};

// How one build went: its end, the volume of the first solid it made (0
// when it made none) and the calls it made of its package.
struct build {
    ending end = ending::failed;
    double volume = 0;
    std::size_t journal_lines = 0;
    std::vector<std::string> journal;
};

// Every option ticked but the outlet's double side: each port path and the
// groove are taken.
inline port_options all_options() { return {true, false, true, true}; }

// One entry of one package in a fresh session of it; `when_made` runs once
// the builder's run is made, before its work starts. What the build wrote
// of the cad state goes back into the context after it, as the menu does.
inline build run_entry(build_site& site, package p, entry e, const design_boxes& typed,
                       const port_options& options = all_options(), const std::function<void()>& when_made = {})
{
    context& c = site.ctx;
    build out;
    auto first_volume = [](const cad::model& m) {
        const std::vector<cad::handle> solids = m.solids();
        return solids.empty() ? 0.0 : m.mass_of(solids.front()).volume;
    };
    switch (p) {
    case package::autocad: {
        autocad::kernel_application app(site.desk, site.folder);
        autocad_run r{c, app, site.progress, site.dlg, typed, options};
        if (when_made)
            when_made();
        const autocad_end end = e == entry::trochoid      ? autocad_draw_trochoid(r)
                                : e == entry::inner_rotor ? autocad_draw_inner_rotor(r)
                                : e == entry::outer_rotor ? autocad_draw_outer_rotor(r)
                                : e == entry::assembly    ? autocad_draw_assembly(r)
                                : e == entry::porting     ? autocad_draw_porting(r)
                                                          : autocad_draw_assembly_and_ports(r);
        give_back_cad_state(c, r);
        out.end = end == autocad_end::built            ? ending::built
                  : end == autocad_end::no_profiles    ? ending::no_profiles
                  : end == autocad_end::design_changed ? ending::design_changed
                  : end == autocad_end::no_ports       ? ending::no_ports
                                                       : ending::failed;
        out.volume = first_volume(app.drawing());
        out.journal_lines = app.journal().size();
        out.journal = app.journal();
        break;
    }
    case package::inventor: {
        inventor::kernel_application app(site.desk, site.folder);
        inventor_run r{c, app, site.progress, site.dlg, typed.coarseness, options};
        if (when_made)
            when_made();
        const inventor_result res = e == entry::trochoid      ? inventor_draw_trochoid(r)
                                    : e == entry::inner_rotor ? inventor_draw_inner_rotor(r)
                                    : e == entry::outer_rotor ? inventor_draw_outer_rotor(r)
                                    : e == entry::assembly    ? inventor_draw_assembly(r)
                                                              : inventor_draw_porting(r);
        give_back_cad_state(c, r);
        out.end = res.end == inventor_end::built         ? ending::built
                  : res.end == inventor_end::no_profiles ? ending::no_profiles
                  : res.end == inventor_end::no_ports    ? ending::no_ports
                                                         : ending::failed;
        if (out.end == ending::built && app.body(0) != 0)
            out.volume = app.part(0).mass_of(app.body(0)).volume;
        out.journal_lines = app.journal().size();
        out.journal = app.journal();
        break;
    }
    case package::catia: {
        catia::kernel_application app(site.desk, site.folder);
        catia_run r{c, app, site.progress, site.dlg, typed, options};
        if (when_made)
            when_made();
        const catia_end end = e == entry::trochoid      ? catia_draw_trochoid(r)
                              : e == entry::inner_rotor ? catia_draw_inner_rotor(r)
                              : e == entry::outer_rotor ? catia_draw_outer_rotor(r)
                              : e == entry::assembly    ? catia_draw_assembly(r)
                                                        : catia_draw_porting(r);
        give_back_cad_state(c, r);
        out.end = end == catia_end::built            ? ending::built
                  : end == catia_end::no_profiles    ? ending::no_profiles
                  : end == catia_end::design_changed ? ending::design_changed
                  : end == catia_end::no_ports       ? ending::no_ports
                                                     : ending::failed;
        if (out.end == ending::built)
            out.volume = first_volume(app.document(1));
        out.journal_lines = app.journal().size();
        out.journal = app.journal();
        break;
    }
    case package::solidedge: {
        solidedge::kernel_application app(site.desk, site.folder);
        solidedge_run r{c, app, site.progress, site.dlg, typed, options};
        if (when_made)
            when_made();
        const solidedge_end end = e == entry::trochoid      ? solidedge_draw_trochoid(r)
                                  : e == entry::inner_rotor ? solidedge_draw_inner_rotor(r)
                                  : e == entry::outer_rotor ? solidedge_draw_outer_rotor(r)
                                  : e == entry::assembly    ? solidedge_draw_assembly(r)
                                  : e == entry::porting     ? solidedge_draw_porting(r)
                                                            : solidedge_draw_assembly_and_ports(r);
        give_back_cad_state(c, r);
        out.end = end == solidedge_end::built            ? ending::built
                  : end == solidedge_end::no_profiles    ? ending::no_profiles
                  : end == solidedge_end::design_changed ? ending::design_changed
                  : end == solidedge_end::no_ports       ? ending::no_ports
                                                         : ending::failed;
        if (out.end == ending::built)
            out.volume = first_volume(app.document(0));
        out.journal_lines = app.journal().size();
        out.journal = app.journal();
        break;
    }
    case package::solidworks: {
        solidworks::kernel_application app(site.desk, site.folder);
        solidworks_run r{c, app, site.progress, site.dlg, typed, options};
        if (when_made)
            when_made();
        const solidworks_end end = e == entry::trochoid      ? solidworks_draw_trochoid(r)
                                   : e == entry::inner_rotor ? solidworks_draw_inner_rotor(r)
                                   : e == entry::outer_rotor ? solidworks_draw_outer_rotor(r)
                                   : e == entry::assembly    ? solidworks_draw_assembly(r)
                                   : e == entry::porting     ? solidworks_draw_porting(r)
                                                             : solidworks_draw_assembly_and_ports(r);
        give_back_cad_state(c, r);
        out.end = end == solidworks_end::built            ? ending::built
                  : end == solidworks_end::no_profiles    ? ending::no_profiles
                  : end == solidworks_end::design_changed ? ending::design_changed
                  : end == solidworks_end::no_ports       ? ending::no_ports
                                                          : ending::failed;
        if (out.end == ending::built && app.parts() > 0)
            out.volume = first_volume(app.part(app.parts() - 1));
        out.journal_lines = app.journal().size();
        out.journal = app.journal();
        break;
    }
    }
    return out;
}

// The worked three-lobe design with fillets (quick sketches and Booleans),
// a coarse inner profile and the seven-lobe design's ports and groove; the
// boxes as its Calculate Profiles left them.
struct packages_bench {
    autocad_bench base;
    build_site site{base.ctx, base.dlg, base.progress, base.desk, base.folder};
    design_boxes boxes;
    std::string calc_message;

    explicit packages_bench(const std::string& name) : base("packages_" + name, 1, true, {}, 10)
    {
        set_design(base.ctx, 3, 1);
        base.ctx.rotor_design.draw_resolution = 10;
        const chain_outcome calc = run_chain(base.ctx);
        base.ready = base.ready && calc.completed && take_ports_as_designed(base.ctx);
        calc_message = calc.message;
        boxes = base.run().boxes;
    }

    context& ctx() { return base.ctx; }
    build run(package p, entry e) { return run_entry(site, p, e, boxes); }
    build run(package p, entry e, const design_boxes& typed) { return run_entry(site, p, e, typed); }
};

// Whether the entry of the package reads the design window's boxes again
// into the calculated design, and so refuses boxes changed since.
inline bool rereads_design_window(package p, entry e)
{
    if (p == package::autocad)
        return e == entry::outer_rotor || e == entry::assembly || e == entry::porting ||
               e == entry::assembly_and_ports;
    if (p == package::catia)
        return e == entry::inner_rotor || e == entry::outer_rotor || e == entry::assembly || e == entry::porting;
    if (p == package::solidedge)
        return e == entry::outer_rotor || e == entry::assembly || e == entry::porting ||
               e == entry::assembly_and_ports;
    if (p == package::solidworks)
        return e == entry::outer_rotor || e == entry::assembly || e == entry::assembly_and_ports;
    return false;
}

// The three design records of a context, as bytes.
struct design_bytes {
    std::string design, profiles, results;

    explicit design_bytes(const context& ctx)
        : design(record_bits(ctx.rotor_design)), profiles(record_bits(ctx.rotor_profiles)),
          results(record_bits(ctx.design_results))
    {
    }
};

// Each record that differs from before, by name (nothing when none does).
inline std::vector<std::string> changed_records(const design_bytes& before, const context& ctx)
{
    const design_bytes after(ctx);
    std::vector<std::string> out;
    if (after.design != before.design)
        out.push_back("rotor_design");
    if (after.profiles != before.profiles)
        out.push_back("rotor_profiles");
    if (after.results != before.results)
        out.push_back("design_results");
    return out;
}

} // namespace pellucor::test
