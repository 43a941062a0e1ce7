/*
 * Tests the CNC output. format_cnc_coord and cnc_xy_line turn coordinates into text according to
 * the decimals, the units and the sign, and plain_number_text writes numbers with no exponent.
 * cnc_header_lines builds the comment header for every file kind in English and German.
 * cnc_save_request and write_cnc_file cover the save dialog, cancelling, writing and the failure
 * messages. settings gives the cnc_file_settings each test starts from, with the project "Pump A".
 * write_cnc_file runs against scripted_dialogs, which hands out queued save paths and records the
 * messages.
 */
#include "cnc_fixture.h"

#include "cnc/cnc_file.h"
#include "cnc/cnc_texts.h"
#include "core/checked.h"
#include "platform/dialogs.h"

namespace pellucor::test {

namespace {
cnc_file_settings settings(int decimals, int units = 1, int language = 1)
{
    cnc_file_settings s;
    s.machine_res_decimals = decimals;
    s.length_units = units;
    s.ui_language = language;
    s.project_name = "Pump A";
    return s;
}
} // namespace

TEST(format_cnc_coord, decimals_units_signs_and_halves)
{
    // Units 2 divide lengths by 25.4, so 25.4 gives 1.000, but leave angles alone. A half rounds
    // away from zero (0.125 gives 0.13). -0.0 prints with no sign, while -0.001 keeps its minus as
    // -0.00. Decimals 0 give the default number text.
    struct {
        double value;
        cnc_quantity q;
        int decimals, units;
        const char* text;
    } cases[] = {
        {20.123456, cnc_quantity::length, 4, 1, "20.1235"},
        {0, cnc_quantity::length, 4, 1, "0.0000"},
        {-0.0, cnc_quantity::length, 4, 1, "0.0000"},
        {-0.001, cnc_quantity::length, 2, 1, "-0.00"},
        {25.4, cnc_quantity::length, 3, 2, "1.000"},
        {90, cnc_quantity::angle, 2, 2, "90.00"},
        {0.125, cnc_quantity::length, 2, 1, "0.13"},   // halves away from zero
        {-0.125, cnc_quantity::length, 2, 1, "-0.13"},
        {2.5, cnc_quantity::length, 0 + 2, 1, "2.50"},
        {0.0000005, cnc_quantity::length, 6, 1, "0.000000"}, // just below the half as a double
        {123456.7, cnc_quantity::length, 6, 1, "123456.700000"},
        // No resolution chosen: the default number text, never an exponent.
        {12.5, cnc_quantity::length, 0, 1, "12.5"},
        {0.00001234, cnc_quantity::length, 0, 1, "0.00001234"},
        {25.4, cnc_quantity::length, 0, 2, "1"},
        {0.00001234, cnc_quantity::length, 7, 1, "0.00001234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_cnc_coord(c.value, c.q, settings(c.decimals, c.units)), c.text)
            << c.value << " with " << c.decimals << " decimals";
}

TEST(format_cnc_coord, point_lines)
{
    // A point line joins X and Y with no blanks, each formatted as a length.
    EXPECT_EQ(cnc_xy_line(20.123456, 0, settings(4)), "X20.1235Y0.0000");
    EXPECT_EQ(cnc_xy_line(12.5, 0.00001234, settings(0)), "X12.5Y0.00001234");
}

TEST(plain_number_text, writes_exponents_out)
{
    EXPECT_EQ(plain_number_text(0.00001, '.'), "0.00001");
    // The separator argument replaces the decimal point, and 1e15 and 1.5e16 are written out digit
    // by digit.
    EXPECT_EQ(plain_number_text(-0.00000015, ','), "-0,00000015");
    EXPECT_EQ(plain_number_text(1e15, '.'), "1000000000000000");
    EXPECT_EQ(plain_number_text(1.5e16, '.'), "15000000000000000");
    EXPECT_EQ(plain_number_text(1.25, ','), "1,25");
    // A double just below 21 prints as 21, not as its full binary expansion.
    EXPECT_EQ(plain_number_text(20.999999999999996, '.'), "21");
}

TEST(cnc_header, inner_rotor_kinds_in_both_languages)
{
    cnc_file_settings s = settings(4);
    // The cutter radius is half the tool diameter: 2.5 gives 1,25 with the comma separator.
    s.tool_diameter = 2.5;
    s.decimal_separator = ',';
    EXPECT_EQ(cnc_header_lines(cnc_file_kind::inner_xy, s),
              (std::vector<std::string>{"//This file contains the profile coordinates for the inner//",
                                        "//rotor of project: Pump A.//",
                                        "//The origin (datum) for the coordinates is the centre of the//",
                                        "//inner rotor (centre of drive shaft).//",
                                        "//The coordinates in this file are in MM.//"}));
    // The cutter radius as typed, in the default number text with the regional separator.
    EXPECT_EQ(cnc_header_lines(cnc_file_kind::inner_tool, s)[2], "//The coordinates are for a cutter radius of 1,25.//");
    // Written out, never as 1E-05.
    s.tool_diameter = 0.00002;
    // 0.00002 halves to 0.00001, which must appear written out with the comma separator.
    EXPECT_EQ(cnc_header_lines(cnc_file_kind::inner_tool, s)[2], "//The coordinates are for a cutter radius of 0,00001.//");
    s.tool_diameter = 2.5;
    s.ui_language = 2;
    s.length_units = 2;
    // The German lathe header has six lines, with the lathe line third, and units 2 read INCHES.
    EXPECT_EQ(cnc_header_lines(cnc_file_kind::inner_lathe, s),
              (std::vector<std::string>{"//Diese Datei enthält die X&C G-Code Koordinaten für das innere//",
                                        "//Rotor des Projekts: Pump A.//",
                                        "//Diese Datei ist für Gebrauch auf einer DREHMASCHINE.//",
                                        "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte//",
                                        "//des inneren Rotors (Mitte von Antriebschaft).//",
                                        "//Die Koordinaten in dieser Datei sind in INCHES.//"}));
    EXPECT_EQ(cnc_header_lines(cnc_file_kind::inner_tool, s)[2],
              "//Die Koordinaten sind für einen Schneiderradius von 1,25.//");
}

TEST(cnc_header, every_kind_has_its_lines)
{
    struct {
        cnc_file_kind kind;
        std::size_t lines;
        const char* en_origin;
        const char* de_origin;
        const char* de_project;
        const char* en_last;
    } cases[] = {
        {cnc_file_kind::inner_xy, 5, "//inner rotor (centre of drive shaft).//", "//des inneren Rotors (Mitte von Antriebschaft).//", "//Rotor des Projekts: P.//", nullptr},
        {cnc_file_kind::outer_xy, 5, "//outer rotor.//", "//äußeren Rotors.//", "//Rotor des Projekts: P.//", nullptr},
        {cnc_file_kind::outer_tool, 6, "//outer rotor.//", "//äußeren Rotors.//", "//Rotor des Projekts: P.//", nullptr},
        {cnc_file_kind::outer_gcode, 5, "//outer rotor.//", "//äußeren Rotors.//", "//Rotor des Projekts: P.//", nullptr},
        {cnc_file_kind::outer_lathe, 6, "//outer rotor.//", "//äußeren Rotors.//", "//Rotor des Projekts: P.//", nullptr},
        {cnc_file_kind::inlet_xy, 6, "//inner rotor (centre of drive shaft).//", "//inneren Rotors (Mitte von Antriebschaft).//", "//Einlasshäfen des Projekts: P.//", "//This file contains 3 sections.//"},
        {cnc_file_kind::inlet_pocket, 7, "//rotor (centre of drive shaft).//", "//des inneren Rotors (Mitte von Antriebschaft).//", "//des Projekts zu fräsen: P.//", "//This file contains 3 sections.//"},
        {cnc_file_kind::inlet_gcode, 6, "//inner rotor (centre of drive shaft).//", "//inneren Rotors (Mitte von Antriebschaft).//", "//Einlasshäfen des Projekts: P.//", "//This file contains 3 sections."},
        {cnc_file_kind::outlet_xy, 6, "//rotor (centre of drive shaft).//", "//des inneren Rotors (Mitte von Antriebschaft).//", "//Auslaufhäfen des Projekts: P.//", "//This file contains 3 sections."},
        {cnc_file_kind::outlet_pocket, 7, "//rotor (centre of drive shaft).//", "//Rotors (Mitte von Antriebschaft).//", "//des Projekts zu fräsen: P.//", "//This file contains 3 sections.//"},
        {cnc_file_kind::outlet_gcode, 6, "//inner rotor (centre of drive shaft).//", "//des inneren Rotors (Mitte von Antriebschaft).//", "//Auslaufhäfen des Projekts: P.//", "//This file contains 3 sections."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        cnc_file_settings s = settings(4);
        s.project_name = "P";
        // The third argument is the section count, which the port kinds state in their last line.
        const auto en = cnc_header_lines(c.kind, s, 3);
        s.ui_language = 2;
        const auto de = cnc_header_lines(c.kind, s, 3);
        ASSERT_EQ(en.size(), c.lines);
        ASSERT_EQ(de.size(), c.lines);
        // The units line is last for rotor kinds and second to last for port kinds, where the
        // sections line follows it; the origin line comes just before the units line.
        const std::size_t units = c.en_last ? c.lines - 2 : c.lines - 1;
        EXPECT_EQ(en[units - 1], c.en_origin);
        EXPECT_EQ(de[units - 1], c.de_origin);
        EXPECT_EQ(de[1], c.de_project);
        EXPECT_EQ(en[units], "//The coordinates in this file are in MM.//");
        if (c.en_last) {
            EXPECT_EQ(en.back(), c.en_last);
            // Only the start of the German sections line is checked, as a prefix.
            EXPECT_EQ(de.back().rfind("//Diese Datei enthält 3 Abschnitte.", 0), 0u);
        }
    }
}

TEST(cnc_header, control_characters_in_the_project_name_become_blanks)
{
    cnc_file_settings s = settings(4);
    s.project_name = "a\r\nG00X0\tb";
    // \r, \n and \t each become one blank, so "a\r\n" gives "a" and two blanks and the name stays
    // on the header's comment line.
    EXPECT_EQ(cnc_header_lines(cnc_file_kind::inner_xy, s)[1], "//rotor of project: a  G00X0 b.//");
}

TEST(cnc_save_request, title_filter_index_and_extension)
{
    // Filter index 2 picks the second pair, CNC, in the filter "All files|*.*|CNC|*.cnc"; language
    // 2 gives the German title.
    const file_request en = cnc_save_request(cnc_texts::inner_xy_title, 1);
    EXPECT_EQ(en.title, "Pellucor V2021 - Save Inner Rotor Profile - XY Co-ordinates");
    EXPECT_EQ(en.filter, "All files|*.*|CNC|*.cnc");
    EXPECT_EQ(en.filter_index, 2);
    EXPECT_EQ(en.default_ext, "cnc");
    EXPECT_TRUE(en.overwrite_prompt);
    EXPECT_EQ(cnc_save_request(cnc_texts::outer_lathe_title, 2).title,
              "Pellucor V2021 - Sparen Sie Äußeres RotorG-codes Für Drehmaschine (X und C)");
}

TEST(write_cnc_file, cancel_failure_and_the_old_file)
{
    const auto dir = test_folder("cnc");
    const std::string target = (dir / "a.cnc").string();
    scripted_dialogs dlg;
    std::string slot = "old";
    auto lines = [] { return std::vector<std::string>{"//ä//", "X1Y2"}; };

    // Cancel and an empty name: no file, no message, the slot kept.
    dlg.save_paths = {std::nullopt, std::string()};
    EXPECT_EQ(write_cnc_file(dlg, cnc_texts::inner_xy_title, 1, slot, lines), cnc_write_status::cancelled);
    EXPECT_EQ(write_cnc_file(dlg, cnc_texts::inner_xy_title, 1, slot, lines), cnc_write_status::cancelled);
    EXPECT_EQ(slot, "old");
    EXPECT_TRUE(dlg.messages.empty());

    dlg.save_paths = {target};
    EXPECT_EQ(write_cnc_file(dlg, cnc_texts::inner_xy_title, 1, slot, lines), cnc_write_status::written);
    EXPECT_EQ(slot, target);
    // Lines end in CRLF, including the last, and ä is written as the single byte E4.
    EXPECT_EQ(file_bytes(target), "//\xE4//\r\nX1Y2\r\n");

    // A build that cannot be computed keeps the old file and names it once.
    dlg.save_paths = {target};
    // The builder throws before anything is written, so the old file keeps its bytes; language 2
    // gives the German message, with the path after a CR.
    auto failing = []() -> std::vector<std::string> { raise_calc_error(calc_fault::division_by_zero); };
    EXPECT_EQ(write_cnc_file(dlg, cnc_texts::inner_xy_title, 2, slot, failing), cnc_write_status::failed);
    EXPECT_EQ(file_bytes(target), "//\xE4//\r\nX1Y2\r\n");
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "Die CNC-Datei konnte nicht geschrieben werden:\r" + target);

    // A folder that does not exist: the message names the file and the reason.
    const std::string missing = (dir / "no" / "b.cnc").string();
    // The slot takes the new path even though the write fails, and the English message gives the
    // path between CRs before the reason.
    dlg.save_paths = {missing};
    EXPECT_EQ(write_cnc_file(dlg, cnc_texts::inner_xy_title, 1, slot, lines), cnc_write_status::failed);
    EXPECT_EQ(slot, missing);
    ASSERT_EQ(dlg.messages.size(), 2u);
    EXPECT_EQ(dlg.messages[1].text.rfind("The CNC file could not be written:\r" + missing + "\r", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace pellucor::test
