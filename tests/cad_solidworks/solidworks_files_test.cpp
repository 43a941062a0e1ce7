#include <gtest/gtest.h>

#include <algorithm>

#include "solidworks_fixture.h"

namespace pellucor::test {

// Every entry's STEP file as a strict importer reads it, the reader's
// healing off: each solid valid and closed, with the volume the part holds.
// The grooved design at full resolution, its outlet double-sided with
// shadow ports, so that every spline path is taken.
TEST(solidworks_files, every_entry_reads_back_valid_and_closed_without_healing)
{
    const port_options options{false, true, true, true};
    const struct {
        const char* name;
        solidworks_end (*draw)(solidworks_run&);
        std::size_t solids;
    } entries[] = {{"trochoid", solidworks_draw_trochoid, 0},
                   {"inner_rotor", solidworks_draw_inner_rotor, 1},
                   {"outer_rotor", solidworks_draw_outer_rotor, 1},
                   {"assembly", solidworks_draw_assembly, 2},
                   {"porting", solidworks_draw_porting, 5},
                   {"assembly_and_ports", solidworks_draw_assembly_and_ports, 7}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        solidworks_bench b(std::string("sw_files_") + e.name, 1, true);
        ASSERT_TRUE(b.base.ready);
        solidworks_run run = b.run(options);
        ASSERT_EQ(e.draw(run), solidworks_end::built) << b.sw->journal().back();
        ASSERT_EQ(b.sw->parts(), 1);
        std::vector<double> held;
        for (cad::handle s : b.part().solids())
            held.push_back(b.part().mass_of(s).volume);
        ASSERT_EQ(b.sw->files().size(), 1u);
        ASSERT_TRUE(read_step_file(b.sw->files()[0]).read);
        std::vector<double> volumes;
        for (const read_solid& s : read_step_solids(b.sw->files()[0])) {
            EXPECT_TRUE(s.valid && s.closed) << volumes.size();
            volumes.push_back(s.volume);
        }
        expect_volumes_as_held(held, volumes, e.solids);
    }
}

} // namespace pellucor::test
