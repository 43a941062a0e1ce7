#pragma once
// The worked design with its ports, and an AutoCAD run on it against the
// program's kernel back end (or a failing one), recording what the user saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <string>

#include "cad/autocad/autocad_builders.h"
#include "core/number_text.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

#include "../performance/perf_fixture.h"
#include "../support/calculated_boxes.h"
#include "../support/designed_ports.h"
#include "step_reader.h"

namespace pellucor::test {

// A build's run made already, its boxes then held as the calculation's:
// the run takes what it holds of the context again, as one made after it
// would.
template <class Run>
    requires std::derived_from<Run, build_context>
void calculated_with_boxes(context& ctx, Run& run)
{
    calculated_with_boxes(ctx, run.boxes);
    static_cast<build_context&>(run) = build_context(ctx, run.options);
}

struct autocad_bench {
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    recording_progress progress;
    std::unique_ptr<autocad::kernel_application> acad;
    int focused = 0, shown = 0;

    // The worked design (with `fillet`), its ports, and a fresh drawing
    // whose files go into a folder of the test's own.
    // A coarser drawing resolution keeps the inner profile (and its STEP
    // file) small where the test is not about it.
    explicit autocad_bench(const std::string& name, double fillet = 1, bool groove = false,
                           cad::failure_plan plan = {}, int resolution = 1)
    {
        // The design is worked once per kind and copied: the port design's
        // searches take seconds.
        static std::map<std::tuple<double, bool, int>, std::pair<context, bool>> worked;
        auto key = std::make_tuple(fillet, groove, resolution);
        auto it = worked.find(key);
        if (it == worked.end()) {
            context c;
            bool ok = design_with_ports(c, groove);
            if (fillet != 1 || resolution != 1) {
                // The ports of the worked design stand for this one's.
                set_design(c, 7, fillet);
                c.rotor_design.draw_resolution = static_cast<std::int16_t>(resolution);
                ok = ok && run_chain(c).completed && take_ports_as_designed(c);
            }
            it = worked.emplace(key, std::make_pair(std::move(c), ok)).first;
        }
        ctx = it->second.first;
        ready = it->second.second;
        folder = fresh_folder(name).string();
        acad = std::make_unique<autocad::kernel_application>(desk, folder, std::move(plan));
    }

    autocad_run run(const port_options& options = {})
    {
        design_boxes b = boxes_of(ctx.rotor_design);
        // Calculate Profiles writes the settled outer root back into its box.
        b.outer_root = box_number_text(ctx.rotor_design.outer_root_radius);
        b.inches = ctx.app_state.length_units == 2;
        // The boxes stand as the calculation left them.
        if (ctx.calculated)
            calculated_with_boxes(ctx, b);
        autocad_run r{ctx, *acad, progress, dlg, b, options};
        r.focus_design_window = [this] { ++focused; };
        r.show_design_window = [this] { ++shown; };
        return r;
    }

    const cad::model& drawing() const { return acad->drawing(); }

    bool ready = false;
    std::string folder;
};

// A Calculate Profiles of the design the records hold with the eccentricity
// box at "0": it stops at that check, after the previous run's profiles
// were calculated; its message.
inline std::string stop_calculation(context& ctx)
{
    design_boxes b = boxes_of(ctx.rotor_design);
    b.ecc = "0";
    const profile_outcome r = calculate_profiles(ctx, b, false);
    return r.completed || r.messages.empty() ? std::string() : r.messages.back();
}

// The calculated design replaced by an edited copy of it: a record the
// builders could be handed. The live records stay as they are.
inline void edit_calculated(context& ctx, const std::function<void(calculated_design_record&)>& edit)
{
    auto copy = std::make_shared<calculated_design_record>(*ctx.calculated);
    edit(*copy);
    ctx.calculated = std::move(copy);
}

// The members of the journal lines, in order (the word before the first blank).
inline std::vector<std::string> journal_members(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        out.push_back(l.substr(0, l.find(' ')));
    return out;
}

// The inner-rotor outline of the last calculation: the plot points.
inline std::vector<double> plot_outline(const context& ctx)
{
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.plot_last) + 1;
    return {ctx.rotor_profiles.plot_points.begin(), ctx.rotor_profiles.plot_points.begin() + n};
}

// A solid's volume and z range, with the volume's relative tolerance.
struct solid_fact {
    double volume, z0, z1;
    double tolerance = 1e-3;
};

// The solids of a model, each valid and closed (and one piece where asked),
// by z0 and then volume.
inline std::vector<solid_fact> solid_facts(const cad::model& m, bool one_piece_each = false)
{
    std::vector<solid_fact> out;
    for (cad::handle s : m.solids()) {
        EXPECT_TRUE(m.valid_closed(s)) << s;
        if (one_piece_each) {
            EXPECT_EQ(m.pieces(s), 1) << s;
        }
        out.push_back({m.volume(s), m.z_range(s).first, m.z_range(s).second});
    }
    std::sort(out.begin(), out.end(), [](const solid_fact& a, const solid_fact& b) {
        return a.z0 != b.z0 ? a.z0 < b.z0 : a.volume < b.volume;
    });
    return out;
}

inline void expect_facts(std::vector<solid_fact> got, std::vector<solid_fact> want)
{
    auto order = [](const solid_fact& a, const solid_fact& b) {
        return std::abs(a.z0 - b.z0) > 1e-6 ? a.z0 < b.z0 : a.volume < b.volume;
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].volume, want[i].volume, want[i].volume * want[i].tolerance) << i;
        EXPECT_NEAR(got[i].z0, want[i].z0, 1e-6) << i;
        EXPECT_NEAR(got[i].z1, want[i].z1, 1e-6) << i;
    }
}

// The shoelace area of outline points 0 to last.
inline double outline_area(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    std::vector<double> xy;
    for (std::int32_t i = 0; i <= last; ++i) {
        xy.push_back(x[static_cast<std::size_t>(i)]);
        xy.push_back(y[static_cast<std::size_t>(i)]);
    }
    return shoelace_area(xy);
}

} // namespace pellucor::test
