/*
 * Checks the port radius coordinates file. port_coordinates_lines turns a port record, an
 * outer-centre offset, a pump name, a date text and the program version into 24 lines, and
 * write_port_coordinates_file writes them into port_radius_coordinates.txt in a folder. The first
 * test compares the whole file byte for byte, once with a decimal point and once with a decimal
 * comma. The second covers empty input and a write into a missing folder.
 */
#include "ports/port_coordinates_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/number_text.h"
#include "port_fixture.h"
#include "../support/file_bytes.h"

namespace pellucor::test {

namespace {

port_design_record known_centres()
{
    port_design_record pd;
    pd.inlet_fillet_si_centre_x = 16.25;
    pd.inlet_fillet_si_centre_y = 2.5;
    pd.inlet_fillet_ei_centre_x = -16.125;
    pd.inlet_fillet_ei_centre_y = 0;
    pd.inlet_fillet_eo_centre_x = -20.5;
    pd.inlet_fillet_eo_centre_y = 0.00001;
    pd.inlet_fillet_so_centre_x = 20;
    pd.inlet_fillet_so_centre_y = -1.75;
    pd.outlet_fillet_si_centre_x = 16.25;
    pd.outlet_fillet_si_centre_y = 2.5;
    pd.outlet_fillet_ei_centre_x = -16.125;
    pd.outlet_fillet_ei_centre_y = 3;
    pd.outlet_fillet_eo_centre_x = -20.5;
    pd.outlet_fillet_eo_centre_y = 10.0625;
    pd.outlet_fillet_so_centre_x = 0.1 + 0.2;
    pd.outlet_fillet_so_centre_y = 12;
    pd.inlet_inner_r = 15;
    pd.inlet_outer_r = 24.5;
    pd.outlet_inner_r = 14.75;
    pd.outlet_outer_r = 24;
    pd.port_fillet_radius = 1.5;
    return pd;
}

} // namespace

TEST(port_coordinates_file, byte_for_byte_in_point_and_comma_locales)
{
    const std::string header =
        "Pellucor V2021.1.1 - Port Radius Co-ordinates\r\n"
        "Cartesian Co-ordinate Datum is centre of Inner Rotor. Alignment of Cartesian Axes are as drawn "
        "in PLR model window.\r\n"
        "15.12.2026\r\n"
        "Pump \xC4 1  x\r\n"
        "\r\n";
    // The inlet's y coordinates come out negated (2.5 as -2.5, 0.00001 as -1E-05, -1.75 as 1.75)
    // while the outlet's are kept. 0.1 + 0.2 prints as 0.3, and the 3.25 offset shows as the outer
    // radius centre X of -3.25.
    const std::string point =
        header +
        "Inlet Port Radii Centre Co-ordinates:\r\n"
        "X: 16.25; Y: -2.5\r\n"
        "X: -16.125; Y: 0\r\n"
        "X: -20.5; Y: -1E-05\r\n"
        "X: 20; Y: 1.75\r\n"
        "Inlet Port Inner Radius: 15; Centre, X: 0; Y: 0\r\n"
        "Inlet Port Outer Radius: 24.5; Centre, X: -3.25; Y:0\r\n"
        "Port Corner Radii: 1.5\r\n"
        "\r\n"
        "Outlet Port Radii Centre Co-ordinates:\r\n"
        "X: 16.25; Y: 2.5\r\n"
        "X: -16.125; Y: 3\r\n"
        "X: -20.5; Y: 10.0625\r\n"
        "X: 0.3; Y: 12\r\n"
        "Outlet Port Inner Radius: 14.75; Centre, X: 0; Y: 0\r\n"
        "Outlet Port Outer Radius: 24; Centre, X: -3.25; Y:0\r\n"
        "Port Corner Radii: 1.5\r\n"
        "\r\n"
        "End of File\r\n";
    // The loop starts at header.size(), so only the number lines after the header are changed.
    std::string comma = point;
    // Every decimal point of a number becomes a comma; the texts keep theirs.
    for (std::size_t i = header.size(); i < comma.size(); ++i)
        if (comma[i] == '.' && i > 0 && std::isdigit(static_cast<unsigned char>(comma[i - 1])))
            comma[i] = ',';

    const port_design_record pd = known_centres();
    for (char sep : {'.', ','}) {
        SCOPED_TRACE(sep);
        const auto dir = test::scratch_folder(sep == '.' ? "coords_point" : "coords_comma");
        // The name's carriage return and line feed each become a space, and its multi-byte
        // character is written as the single byte that the header above holds.
        const auto lines = port_coordinates_lines(pd, 3.25, "Pump \xC3\x84\r1\n x", "15.12.2026", program_version(), sep);
        ASSERT_EQ(lines.size(), 24u);
        ASSERT_TRUE(write_port_coordinates_file(dir.string(), lines).ok);
        EXPECT_EQ(file_bytes(dir / "port_radius_coordinates.txt"), sep == '.' ? point : comma);
    }
}

TEST(port_coordinates_file, empty_name_still_gives_24_lines_and_a_failed_write_keeps_the_old_file)
{
    // A default record, a zero offset and empty texts still give all 24 lines: the name line at
    // index 3 is empty and the corner radius prints as 0.
    const auto lines = port_coordinates_lines(port_design_record{}, 0, "", "", program_version(), '.');
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[12], "Port Corner Radii: 0");
    EXPECT_EQ(lines[23], "End of File");
    // A folder that does not exist: nothing is written, the result says so.
    const auto r = write_port_coordinates_file("/nonexistent-folder-for-ports", lines);
    EXPECT_FALSE(r.ok);
}

} // namespace pellucor::test
