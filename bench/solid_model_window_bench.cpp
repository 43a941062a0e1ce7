// The Solid Model entries as a user meets them: chosen from the real main
// frame's menu (offscreen) until the command has told its result, the build
// beside the window with its progress window, on the seven-lobe set with
// both ports and the metering groove designed. A fresh frame each time, so
// that every entry is a package's first.
#include "calculated_frame.h"
#include "solid_model_runs.h"

#include <QAction>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ports/port_window.h"

using namespace pellucor;
using namespace pellucor::bench;

namespace {

struct package_entry {
    const char* package; // the package code of the settings
    const char* name;
};
const package_entry packages[] = {
    {"acad", "autocad"}, {"SE", "solidedge"}, {"SW", "solidworks"}, {"invent", "inventor"}, {"CAT", "catia"}};

QAction* menu_entry(main_frame& frame, int entry)
{
    QAction* const actions[] = {frame.mnumodeltroc, frame.mnumodelinner, frame.mnumodelouter, frame.mnumodelassy,
                                frame.mnumodelporting};
    return actions[entry];
}

// A calculated frame with its ports designed, writing into its own folder.
struct ported_frame : calculated_frame {
    bool ported = false;

    ported_frame(const std::string& package, const std::filesystem::path& dir)
    {
        ctx.program_folder = dir.string();
        ctx.app_state.cad_package = package;
        port_window& ports = frame->portdes();
        ports.port_radii->setText("1");
        ports.metering_groove->setChecked(true);
        ports.groove_length->setText("8");
        ports.groove_width->setText("1");
        ports.groove_depth->setText("0.5");
        // What the calculation told (the outer root it settled) is not the ports'.
        dlg.messages.clear();
        ports.design_ports_Click();
        ported = ok && dlg.messages.empty();
    }
};

void solid_model_window_entry(benchmark::State& state, const package_entry& p, int entry)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "pellucor_bench_window" / (std::string(p.name) + "_" + entry_names[entry]);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "projects" / "cad");
    for (auto _ : state) {
        state.PauseTiming();
        ported_frame f(p.package, dir);
        if (!f.ported) {
            state.SkipWithError(("the design or its ports were refused: " + f.dlg.last_message()).c_str());
            break;
        }
        state.ResumeTiming();
        menu_entry(*f.frame, entry)->trigger();
        state.PauseTiming();
        if (f.desk.opened.size() != 1) {
            state.SkipWithError(("the entry did not open its model: " + f.dlg.last_message()).c_str());
            break;
        }
        f.frame.reset();
        state.ResumeTiming();
    }
}

const int registered = [] {
    for (const package_entry& p : packages)
        // Every entry the menu has (assembly with ports has none).
        for (int e = trochoid; e <= porting; ++e)
            benchmark::RegisterBenchmark(
                (std::string("BM_solid_model_window/") + p.name + "/" + entry_names[e]).c_str(),
                solid_model_window_entry, p, e)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    return 0;
}();

} // namespace
