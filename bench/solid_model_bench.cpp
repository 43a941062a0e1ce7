// The Solid Model entries of the five packages against the program's kernel
// back ends, each building its solids and writing its STEP file and journal
// as the program does.
#include "solid_model_runs.h"

#include <benchmark/benchmark.h>

using namespace pellucor;
using namespace pellucor::bench;

namespace {

void solid_model_entry(benchmark::State& state, const std::string& package, int e, char which)
{
    const std::string folder = bench_folder(package + "_" + entry_names[e] + "_" + which);
    cad_design_of(which); // the designs are worked before the clock runs
    for (auto _ : state) {
        entry_run r(which, folder);
        if (!run_package(package, r, e)) {
            state.SkipWithError("the entry did not build its model");
            break;
        }
    }
}

// The n-th inner rotor of one AutoCAD session: each zoom shows the whole
// drawing, which grows by one rotor each time.
void autocad_session(benchmark::State& state)
{
    const std::string folder = bench_folder("autocad_session");
    cad_design_of('b');
    for (auto _ : state) {
        state.PauseTiming();
        entry_run fresh('b', folder);
        autocad::kernel_application session(fresh.desk, folder);
        for (int i = 1; i < state.range(0); ++i)
            run_autocad(fresh, session, inner_rotor);
        state.ResumeTiming();
        if (!run_autocad(fresh, session, inner_rotor)) {
            state.SkipWithError("the entry did not build its model");
            break;
        }
    }
}

// Each package's slowest entry on design b, and on design d (thirty lobes).
const struct {
    const char* package;
    int entry;
} slowest[] = {{"autocad", assembly_and_ports},
               {"inventor", porting},
               {"catia", assembly},
               {"solidedge", assembly_and_ports},
               {"solidworks", assembly_and_ports}};

// A design's name in the rows.
std::string design_label(char which) { return which == 'd' ? "n30" : std::string(1, which); }

const int registered = [] {
    for (char which : {'b', 'd'})
        for (const auto& s : slowest)
            benchmark::RegisterBenchmark((std::string("BM_solid_model_") + s.package + "_" + entry_names[s.entry] + "_" +
                                          design_label(which))
                                             .c_str(),
                                         solid_model_entry, std::string(s.package), s.entry, which)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    // The outer rotor unites its lobes into the ring: its cost at thirty lobes.
    benchmark::RegisterBenchmark("BM_solid_model_autocad_outer_rotor_n30", solid_model_entry, std::string("autocad"),
                                 outer_rotor, 'd')
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_solid_model_autocad_session_inner_rotor", autocad_session)
        ->Arg(1)
        ->Arg(3)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    // Every entry of every package on the four designs, once each:
    // --benchmark_filter=BM_solid_model_table
    const char* const packages[] = {"autocad", "inventor", "catia", "solidedge", "solidworks"};
    for (const char* p : packages)
        for (int e = trochoid; e <= assembly_and_ports; ++e) {
            const std::string pk = p;
            if (e == assembly_and_ports && (pk == "inventor" || pk == "catia"))
                continue;
            for (char which : {'a', 'b', 'c', 'd'})
                benchmark::RegisterBenchmark(
                    ("BM_solid_model_table/" + pk + "/" + entry_names[e] + "/" + design_label(which)).c_str(),
                    solid_model_entry, pk, e, which)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
        }
    // The session's 5th rotor, beside its 1st: no slower but for writing
    // its larger file.
    benchmark::RegisterBenchmark("BM_solid_model_autocad_session_inner_rotor", autocad_session)
        ->Arg(5)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    return 0;
}();

} // namespace
