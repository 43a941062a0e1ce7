#include <gtest/gtest.h>

#include <algorithm>

#include "solidedge_fixture.h"

namespace pellucor::test {

// Every entry's STEP files as a strict importer reads them, the reader's
// healing off: each solid valid and closed, with the volume the part holds.
// The grooved design at full resolution, its outlet double-sided with
// shadow ports, so that every spline path is taken.
TEST(solidedge_files, every_entry_reads_back_valid_and_closed_without_healing)
{
    const port_options options{false, true, true, true};
    const struct {
        const char* name;
        solidedge_end (*draw)(solidedge_run&);
        std::size_t solids;
    } entries[] = {{"trochoid", solidedge_draw_trochoid, 0},
                   {"inner_rotor", solidedge_draw_inner_rotor, 1},
                   {"outer_rotor", solidedge_draw_outer_rotor, 1},
                   {"assembly", solidedge_draw_assembly, 2},
                   {"porting", solidedge_draw_porting, 5},
                   {"assembly_and_ports", solidedge_draw_assembly_and_ports, 6}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        solidedge_bench b(std::string("files_") + e.name, 1, true);
        ASSERT_TRUE(b.ready);
        solidedge_run run = b.se_run(options);
        ASSERT_EQ(e.draw(run), solidedge_end::built) << b.se->journal().back();
        std::vector<double> held;
        for (std::size_t d = 0; d < b.se->document_count(); ++d)
            for (cad::handle s : b.part(d).solids())
                held.push_back(b.part(d).mass_of(s).volume);
        ASSERT_FALSE(b.se->files().empty());
        std::vector<double> back;
        for (const std::string& file : b.se->files()) {
            ASSERT_TRUE(read_step_file(file).read) << file;
            const std::vector<double> v = step_solid_volumes(file);
            back.insert(back.end(), v.begin(), v.end());
        }
        expect_volumes_as_held(held, back, e.solids);
    }
}

} // namespace pellucor::test
