#include "calculated_frame.h"
#include "design/design_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_picture_box.h"
#include "shell/main_frame_window.h"
#include "ports/port_window.h"
#include "view/view_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <clocale>
#include <filesystem>
#include <memory>


// Design Ports pressed in the port window: both ports with 1 mm fillets and
// the metering groove designed, drawn into the view and the file written.
using pellucor::bench::calculated_frame;

static void BM_design_ports_window(benchmark::State& state)
{
    calculated_frame f;
    if (!f.ok) {
        state.SkipWithError("the design did not calculate");
        return;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellucor_bench_window";
    std::filesystem::create_directories(dir);
    f.ctx.program_folder = dir.string();
    pellucor::port_window& ports = f.frame->portdes();
    ports.port_radii->setText("1");
    ports.metering_groove->setChecked(true);
    ports.groove_length->setText("8");
    ports.groove_width->setText("1");
    ports.groove_depth->setText("0.5");
    f.dlg.messages.clear();
    for (auto _ : state) {
        ports.port_radii->setText("1");
        ports.design_ports_Click();
    }
    state.counters["inlet_lines"] = f.frame->viewwinfrm().inlet_portline->count();
    state.counters["messages"] = static_cast<double>(f.dlg.messages.size());
}
BENCHMARK(BM_design_ports_window)->Unit(benchmark::kMicrosecond);

// One turning step of the design view: the whole rotor set redrawn, 3600
// inner segments and 4N outer arcs (N = 7, with fillets) on a 6000-twip
// picture; with paint, also the picture composed as the screen shows it.
static void redraw_view_bench(benchmark::State& state, bool paint)
{
    calculated_frame f;
    if (!f.ok) {
        state.SkipWithError("the design did not calculate");
        return;
    }
    pellucor::view_window& view = f.frame->viewwinfrm();
    pellucor::context& ctx = f.ctx;
    double angle = 0;
    for (auto _ : state) {
        angle = angle >= 359 ? 0 : angle + 1;
        ctx.view_state.inner_angle = angle;
        ctx.view_state.outer_angle = 6 * angle / 7;
        view.redraw_view();
        if (paint)
            benchmark::DoNotOptimize(view.Picture1->composed());
    }
    state.counters["segments"] = view.Line1->count();
    state.counters["arcs"] = view.Picture1->drawn_count();
}
// The picture composed as the screen shows it, with nothing changed.
static void BM_compose_picture(benchmark::State& state)
{
    calculated_frame f;
    if (!f.ok) {
        state.SkipWithError("the design did not calculate");
        return;
    }
    pellucor::view_window& view = f.frame->viewwinfrm();
    f.ctx.view_state.inner_angle = 17;
    f.ctx.view_state.outer_angle = 6 * 17.0 / 7;
    view.redraw_view();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.Picture1->composed());
}
BENCHMARK(BM_compose_picture)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(redraw_view_bench, redraw, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw_view_bench, redraw_and_paint, true)->Unit(benchmark::kMillisecond);
