// The five performance data files, byte for byte and line by line, for a
// small result set whose every number text is known.
#include "export_fixture.h"

#include "core/line_file.h"
#include "export/perf_data_files.h"
#include "platform/dialogs.h"

#include <cerrno>
#include <cstring>

namespace pellucor::test {

namespace {

// Joins the lines with a CRLF after each one, the last included, so a file built this way always
// ends in "\r\n"; an empty list gives an empty string.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\r\n";
    return s;
}

// The file a writer makes, through a dialog that answers with its path.
std::string written(perf_file file, const small_results& r, const std::filesystem::path& path)
{
    // The script holds exactly one answer, so the writer's single save dialog gets this path. Any
    // message at all means the write failed, and the assertion prints the last one. The bytes come
    // back from disk, so encoding and line endings are checked too.
    scripted_dialogs dlg;
    dlg.save_paths.push_back(path.string());
    write_perf_data_file(file, r.data(), dlg);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    return file_bytes(path);
}

// Builds the lines in memory through perf_file_lines, with no dialog and no file, for tests that
// check single lines by index.
std::vector<std::string> lines_of(perf_file file, const small_results& r) { return perf_file_lines(file, r.data()); }

} // namespace

TEST(perf_data_files, flow_file_byte_for_byte_in_both_languages_units_and_separators)
{
    // The four variants cover each language with each unit system and separator. The titles repeat
    // across variants, so the header is what tells them apart in the trace.
    struct variant {
        int language, units;
        char separator;
        const char* title; // Windows-1252 bytes
        const char* header;
        std::vector<std::string> pressures;
        const char* flow, *small_flow, *large_flow;
        const char* end;
    };
    // Flow is stored in m^3/s and written in lit/min: 0.001 times 60000 gives "60", and 12.5/60000
    // comes back as "12.5". The imperial rows use the same grid: 60 lit/min gives "15,8502"
    // USGall/min and 12.5 gives "3,302125". Pressures of 1 to 6 bar (101300 Pa each) become 14.5
    // to 87 psi.
    const variant variants[] = {
        {1, 1, '.', "Flow vs Pressure Data For Project: 'Pump A'",
         "Pump Speed (rpm);Pump Delivery Pressure (Pa);Flow (lit/min)",
         {"101300", "202600", "303900", "405200", "506500", "607800"}, "60", "3.33333333333333E-07", "12.5",
         "End of File"},
        {2, 2, ',', "Ablauf gegen Druck Daten F\xFCr Projekt: 'Pump A'",
         "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Ablauf (USGall/min)",
         {"14,5", "29", "43,5", "58", "72,5", "87"}, "15,8502", "8,80566666666667E-08", "3,302125",
         "Ende der Datei"},
        {1, 2, ',', "Flow vs Pressure Data For Project: 'Pump A'",
         "Pump Speed (rpm);Pump Delivery Pressure (psi);Flow (USGall/min)",
         {"14,5", "29", "43,5", "58", "72,5", "87"}, "15,8502", "8,80566666666667E-08", "3,302125",
         "End of File"},
        {2, 1, '.', "Ablauf gegen Druck Daten F\xFCr Projekt: 'Pump A'",
         "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (Pa);Ablauf (lit/min)",
         {"101300", "202600", "303900", "405200", "506500", "607800"}, "60", "3.33333333333333E-07", "12.5",
         "Ende der Datei"},
    };
    const std::filesystem::path folder = test_folder();
    for (const variant& v : variants) {
        // The header is the one field that differs between every pair of variants.
        SCOPED_TRACE(std::string(v.header));
        std::vector<std::string> expected{v.title, "", v.header};
        const char* speeds[] = {"1000", "1200", "1400", "1600", "1800", "2000"};
        for (int s = 0; s <= 5; ++s)
            for (int p = 0; p <= 5; ++p) {
                // These are the three points that small_results sets apart from 0.001: [0][0] is
                // 0, [0][1] is the tiny flow that must come out in E notation with 15 significant
                // digits, and [5][5] is the large flow.
                const char* flow = s == 0 && p == 0 ? "0"
                                   : s == 0 && p == 1 ? v.small_flow
                                   : s == 5 && p == 5 ? v.large_flow
                                                      : v.flow;
                expected.push_back(std::string(speeds[s]) + ";" + v.pressures[static_cast<std::size_t>(p)] + ";" +
                                   flow);
            }
        expected.push_back("");
        expected.push_back(v.end);
        // 3 head lines, 6 speeds times 6 pressures, then a blank line and the end line give 41.
        // The count is checked first, so a wrong expected list fails here and not as a long byte
        // mismatch.
        ASSERT_EQ(expected.size(), 41u);
        EXPECT_EQ(written(perf_file::flow, small_results(v.language, v.units, v.separator), folder / "flow.txt"),
                  crlf(expected));
    }
}

TEST(perf_data_files, every_file_byte_for_byte_english_metric_and_german_imperial)
{
    // One variant is English metric with '.' and the other is German imperial with ','. Each of
    // the four remaining files is compared whole against a text built from the same values.
    struct variant {
        int language, units;
        char separator;
        std::vector<std::string> pressures;
        // Number texts of the values set below.
        const char *torque, *power, *overall, *sliding, *force_stress, *volume, *ripple_pressure;
        // Windows-1252 bytes.
        std::vector<std::string> torque_head, effic_head, contact_head, contact_middle, ripple_head;
        const char* end;
    };
    // Metric traces: 746 W stays "746", 0.425 becomes "42.5" %, the stored sliding 1000 becomes
    // "1" m/s, 0.0000125 becomes "0.0125" litres/degree, and 250000 Pa becomes 2.4679 bar, cut to
    // "2.46". Imperial traces: 13.56 Nm gives "10" ft-lbs, 746 W gives "1" hp, 9.81 N gives "2,2"
    // lbsf and 100 MPa gives "14,504" Ksi.
    const variant variants[] = {
        {1, 1, '.', {"101300", "202600", "303900", "405200", "506500", "607800"}, "13.56", "746", "42.5", "1",
         "9.81;100", "0.0125", "2.46",
         {"Torque and Power Data For Project: 'P'", "",
          "Pump Speed (rpm);Pump Delivery Pressure (Pa);Torque to Turn (Nm); Power to Turn (W)"},
         {"Efficiency Data For Project: 'P'", "",
          "Pump Speed (rpm);Pump Delivery Pressure (Pa);Volumetric Efficiency (%);Mechanical Efficiency "
          "(%);Overall Efficiency (%)"},
         {"Lobe Contact & Stress Data For Project: 'P'",
          "Data in this file contains: Sliding Velocities for varying speeds,",
          "Contact force and Hertzian stress for varying speed and pressure.",
          "Data for contact force and Hertzian pressure is located further down the file.", "", "SLIDING VELOCITIES",
          "", "Pump Speed (rpm);Pump Inner Rotor Rotation Angle (degrees);Sliding Velocity (m/s)"},
         {"", "", "CONTACT FORCE & HERTZIAN STRESS", "",
          "Pump Speed (rpm); Pump Delivery Pressure (Pa);Pump Inner Rotor Rotation Angle (degrees);Contact Force "
          "(N);Hertzian Stress (MPa)"},
         {"Volumetric Data For Project: 'P'", "Pressure Ripple: 12.34%", "",
          "Pump Inner Rotor Rotation Angle (degrees);Volumetric Rate of Change (litres/degree);Pressure Ripple (bar)"},
         "End of File"},
        {2, 2, ',', {"14,5", "29", "43,5", "58", "72,5", "87"}, "10", "1", "42,5", "3,28083989501312", "2,2;14,504",
         "0,003302125", "35,79",
         {"Drehmoment und Betreibt Daten F\xFCr Projekt: 'P'", "",
          "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Drehmoment (Ft-lbs); Kraft (hp)"},
         {"Wirkungsgraddaten F\xFCr Projekt: 'P'", "",
          "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Volumetric Wirkungsgrad (%);Mechanischer "
          "Wirkungsgrad (%);Gesamtwirkungsgrad (%)"},
         {"L\xE4ppchenkontakt & Betonen Sie Daten F\xFCr Projekt: 'P'",
          "Daten in diesen Dateienthalten: Schieben Geschwindigkeiten f\xFCr unterschiedliche Geschwindigkeiten,",
          "Kontaktkraft und Hertzian betonen f\xFCr unterschiedliche Geschwindigkeit und Druck.",
          "Daten f\xFCr Kontaktkraft und Hertzian Druck sind weiter die Datei hinunter befunden.", "",
          "SCHIEBEN GESCHWINDIGKEITEN.", "",
          "Pumpen Sie Geschwindigkeit (rpm);Pump Inneren Rotor Drehung Winkel (grad);Sliding Geschwindigkeit (Ft/s)"},
         {"", "", "KONTAKTIEREN Sie KRAFT & HERTZIAN SPANNUNG", "",
          "Pumpen Sie Geschwindigkeit (Drehzahl); Pumpe Lieferung Druck (psi);Pump Innere Rotor Drehung Winkel "
          "(degrees);Contact Kraft (lbsf);Hertzian Spannung (Ksi)"},
         {"Volumetric Daten F\xFCr Projekt: 'P'", "Druck Kleine Welle: 12,34%", "",
          "Pumpen Sie Inneren Rotor Drehung Winkel (grad);Volumetric Rate des \xC4nderung (USGall/grad);Druck Kleine "
          "Welle (psi)"},
         "Ende der Datei"},
    };
    const char* speeds[] = {"1000", "1200", "1400", "1600", "1800", "2000"};
    const std::filesystem::path folder = test_folder();
    for (const variant& v : variants) {
        // The two variants differ in their end line, so it names the variant in the trace.
        SCOPED_TRACE(v.end);
        // The short name "P" keeps the title lines of the expected texts short.
        small_results r(v.language, v.units, v.separator, "P");
        for (int s = 0; s <= 5; ++s) {
            for (int p = 0; p <= 5; ++p) {
                r.res.drive_torque[s][p] = 13.56;
                r.res.drive_power[s][p] = 746;
                r.res.vol_effic[s][p] = 0.85;
                r.res.mech_effic[s][p] = 0.5;
                r.res.overall_effic[s][p] = 0.425;
                // Angle 0 is left at its zero default, so every contact block starts with a "0;0"
                // row.
                for (int a = 1; a <= 179; ++a) {
                    r.res.contact_force(s, p, a) = 9.81;
                    r.res.hertz_stress(s, p, a) = 100;
                }
            }
            // Angle index 360 is written, so each speed's sliding row holds at least 361 entries,
            // and index 0 is never used here.
            for (int a = 1; a <= 360; ++a)
                r.res.sliding_velocity[s][a] = 1000;
        }
        r.res.ripple_percent = 12.34;
        // Every degree gets the same volume and pressure, so each of the 360 ripple rows holds the
        // same two numbers.
        std::fill(r.res.volume_change.begin(), r.res.volume_change.end(), 0.0000125);
        std::fill(r.res.pressure_trace_rev.begin(), r.res.pressure_trace_rev.end(), 250000.0);
        const std::vector<std::string> tail{"", v.end};
        // Appends one row per speed and pressure pair, speed outermost, after the given head, then
        // adds the blank line and the end line.
        auto grid = [&](std::vector<std::string> lines, const std::string& values) {
            for (int s = 0; s <= 5; ++s)
                for (int p = 0; p <= 5; ++p)
                    lines.push_back(std::string(speeds[s]) + ";" + v.pressures[static_cast<std::size_t>(p)] + ";" +
                                    values);
            lines.insert(lines.end(), tail.begin(), tail.end());
            return lines;
        };
        const std::vector<std::string> torque = grid(v.torque_head, std::string(v.torque) + ";" + v.power);
        const std::vector<std::string> effic = grid(v.effic_head, std::string("85;50;") + v.overall);
        // The contact file holds two tables: sliding velocity per speed over angles 1 to 360, then
        // force and stress per speed and pressure over angles 0 to 179.
        std::vector<std::string> contact = v.contact_head;
        for (int s = 0; s <= 5; ++s)
            for (int a = 1; a <= 360; ++a)
                contact.push_back(std::string(speeds[s]) + ";" + std::to_string(a) + ";" + v.sliding);
        contact.insert(contact.end(), v.contact_middle.begin(), v.contact_middle.end());
        // Blocks run speed, then pressure, then angle, so the block for pair (s, p) starts after
        // (s*6+p)*180 rows of the second table.
        for (int s = 0; s <= 5; ++s)
            for (int p = 0; p <= 5; ++p)
                for (int a = 0; a <= 179; ++a)
                    contact.push_back(std::string(speeds[s]) + ";" + v.pressures[static_cast<std::size_t>(p)] + ";" +
                                      std::to_string(a) + ";" + (a == 0 ? "0;0" : v.force_stress));
        contact.insert(contact.end(), tail.begin(), tail.end());
        std::vector<std::string> ripple = v.ripple_head;
        for (int a = 0; a <= 359; ++a)
            ripple.push_back(std::to_string(a) + ";" + v.volume + ";" + v.ripple_pressure);
        ripple.insert(ripple.end(), tail.begin(), tail.end());

        // 8 head lines, 2160 sliding rows, 5 middle lines, 6480 contact rows and 2 tail lines give
        // 8655. For ripple, 4 head lines, 360 rows and 2 tail lines give 366.
        ASSERT_EQ(torque.size(), 41u);
        ASSERT_EQ(contact.size(), 8655u);
        ASSERT_EQ(ripple.size(), 366u);
        // All four files go into the same folder, each under its own name, so none of them
        // overwrites another.
        EXPECT_EQ(written(perf_file::torque_power, r, folder / "torque.txt"), crlf(torque));
        EXPECT_EQ(written(perf_file::efficiency, r, folder / "effic.txt"), crlf(effic));
        EXPECT_EQ(written(perf_file::contact_stress, r, folder / "contact.txt"), crlf(contact));
        EXPECT_EQ(written(perf_file::ripple, r, folder / "ripple.txt"), crlf(ripple));
    }
}

TEST(perf_data_files, torque_power_and_efficiency_files_keep_their_headers_and_units)
{
    struct variant {
        int language, units;
        char separator;
        const char* torque_title;
        const char* torque_header;
        // Only point [0][0] is set, so the first data row is the one these texts check.
        const char* torque_row; // speed 1000, 1 bar: 13.56 Nm, 746 W
        const char* effic_title;
        const char* effic_header;
        const char* effic_row; // 0.85, 0.5, 0.425
        const char* end;
    };
    // English imperial writes "ft-lbs" in lowercase while German writes "Ft-lbs". The test holds
    // each header exactly as the writer makes it.
    const variant variants[] = {
        {1, 1, '.', "Torque and Power Data For Project: 'Pump A'",
         "Pump Speed (rpm);Pump Delivery Pressure (Pa);Torque to Turn (Nm); Power to Turn (W)", "1000;101300;13.56;746",
         "Efficiency Data For Project: 'Pump A'",
         "Pump Speed (rpm);Pump Delivery Pressure (Pa);Volumetric Efficiency (%);Mechanical Efficiency (%);Overall "
         "Efficiency (%)",
         "1000;101300;85;50;42.5", "End of File"},
        {1, 2, '.', "Torque and Power Data For Project: 'Pump A'",
         "Pump Speed (rpm);Pump Delivery Pressure (psi);Torque to Turn (ft-lbs); Power to Turn (hp)", "1000;14.5;10;1",
         "Efficiency Data For Project: 'Pump A'",
         "Pump Speed (rpm);Pump Delivery Pressure (psi);Volumetric Efficiency (%);Mechanical Efficiency (%);Overall "
         "Efficiency (%)",
         "1000;14.5;85;50;42.5", "End of File"},
        {2, 1, ',', "Drehmoment und Betreibt Daten F\xFCr Projekt: 'Pump A'",
         "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (Pa);Drehmoment (Nm); Kraft (W)", "1000;101300;13,56;746",
         "Wirkungsgraddaten F\xFCr Projekt: 'Pump A'",
         "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (Pa);Volumetric Wirkungsgrad (%);Mechanischer "
         "Wirkungsgrad (%);Gesamtwirkungsgrad (%)",
         "1000;101300;85;50;42,5", "Ende der Datei"},
        {2, 2, ',', "Drehmoment und Betreibt Daten F\xFCr Projekt: 'Pump A'",
         "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Drehmoment (Ft-lbs); Kraft (hp)", "1000;14,5;10;1",
         "Wirkungsgraddaten F\xFCr Projekt: 'Pump A'",
         "Pumpen Sie Geschwindigkeit (rpm);Lieferungsdruck (psi);Volumetric Wirkungsgrad (%);Mechanischer "
         "Wirkungsgrad (%);Gesamtwirkungsgrad (%)",
         "1000;14,5;85;50;42,5", "Ende der Datei"},
    };
    const std::filesystem::path folder = test_folder();
    for (const variant& v : variants) {
        SCOPED_TRACE(std::string(v.torque_header));
        small_results r(v.language, v.units, v.separator);
        r.res.drive_torque[0][0] = 13.56;
        r.res.drive_power[0][0] = 746;
        r.res.vol_effic[0][0] = 0.85;
        r.res.mech_effic[0][0] = 0.5;
        // Overall is set as the product, so the row expects 85 * 0.5 = 42.5 %.
        r.res.overall_effic[0][0] = 0.85 * 0.5;
        const std::string torque = written(perf_file::torque_power, r, folder / "torque.txt");
        const std::string effic = written(perf_file::efficiency, r, folder / "effic.txt");
        // find returning 0 means the file begins with the title, the blank line, the header and
        // the first row.
        EXPECT_EQ(torque.find(crlf({v.torque_title, "", v.torque_header, v.torque_row})), 0u) << torque;
        EXPECT_EQ(effic.find(crlf({v.effic_title, "", v.effic_header, v.effic_row})), 0u) << effic;
        for (const std::string* file : {&torque, &effic}) {
            // Every file ends in a blank line and then the end line, each ended by CRLF.
            EXPECT_TRUE(file->ends_with("\r\n\r\n" + std::string(v.end) + "\r\n"));
            EXPECT_EQ(split_lines(*file).size(), 41u);
        }
    }
}

TEST(perf_data_files, contact_stress_file_holds_both_tables_in_8655_lines)
{
    small_results r(1, 1, '.');
    for (int s = 0; s <= 5; ++s)
        for (int a = 1; a <= 360; ++a)
            r.res.sliding_velocity[s][a] = 1000;
    // Only the first and last calculated points are set; all other forces and stresses stay 0.
    r.res.contact_force(0, 0, 1) = 9.81;
    r.res.hertz_stress(0, 0, 1) = 100;
    r.res.contact_force(5, 5, 179) = 9.81;
    r.res.hertz_stress(5, 5, 179) = 100;
    // Angle 0 never calculated: whatever the array holds there is written.
    std::vector<std::string> metric = lines_of(perf_file::contact_stress, r);
    // Units 2 switch the headers to psi, ft/s, lbsf and Ksi, as the imperial variants above show.
    r.app.length_units = 2;
    std::vector<std::string> imperial = lines_of(perf_file::contact_stress, r);
    ASSERT_EQ(metric.size(), 8655u);
    ASSERT_EQ(imperial.size(), 8655u);
    const std::vector<std::string> head{
        "Lobe Contact & Stress Data For Project: 'Pump A'",
        "Data in this file contains: Sliding Velocities for varying speeds,",
        "Contact force and Hertzian stress for varying speed and pressure.",
        "Data for contact force and Hertzian pressure is located further down the file.",
        "",
        "SLIDING VELOCITIES",
        "",
        "Pump Speed (rpm);Pump Inner Rotor Rotation Angle (degrees);Sliding Velocity (m/s)"};
    // The first 8 lines are the head, so index 8 is the first sliding row, at speed 1000 and angle
    // 1.
    EXPECT_EQ(std::vector<std::string>(metric.begin(), metric.begin() + 8), head);
    // Line n of the file is index n - 1.
    EXPECT_EQ(metric[8], "1000;1;1");
    // The stored 1000 is 1 m/s, which is 3.28083989501312 ft/s.
    EXPECT_EQ(imperial[8], "1000;1;3.28083989501312");
    EXPECT_EQ(imperial[7], "Pump Speed (rpm);Pump Inner Rotor Rotation Angle (degrees);Sliding Velocity (ft/s)");
    // 8 + 6*360 - 1 = 2167 is the last sliding row, at speed 2000 and angle 360. The five middle
    // lines follow it at 2168 to 2172.
    EXPECT_EQ(metric[2167], "2000;360;1");
    EXPECT_EQ(metric[2168], "");
    EXPECT_EQ(metric[2169], "");
    EXPECT_EQ(metric[2170], "CONTACT FORCE & HERTZIAN STRESS");
    EXPECT_EQ(metric[2171], "");
    EXPECT_EQ(metric[2172], "Pump Speed (rpm); Pump Delivery Pressure (Pa);Pump Inner Rotor Rotation Angle "
                            "(degrees);Contact Force (N);Hertzian Stress (MPa)");
    EXPECT_EQ(imperial[2172], "Pump Speed (rpm); Pump Delivery Pressure (psi);Pump Inner Rotor Rotation Angle "
                              "(degrees);Contact Force (lbsf);Hertzian Stress (Ksi)");
    // The first contact row, at angle 0, comes from the zero defaults of an angle that is never
    // calculated.
    EXPECT_EQ(metric[2173], "1000;101300;0;0;0");
    EXPECT_EQ(metric[2174], "1000;101300;1;9.81;100");
    EXPECT_EQ(imperial[2173], "1000;14.5;0;0;0");
    EXPECT_EQ(imperial[2174], "1000;14.5;1;2.2;14.504");
    // Every block of 180 begins at angle 0: the pair (2, 3) at line 4874.
    EXPECT_EQ(metric[4873], "1400;405200;0;0;0");
    // 2173 + 6480 - 1 = 8652 is the last contact row, the point set above at [5][5], angle 179.
    EXPECT_EQ(metric[8652], "2000;607800;179;9.81;100");
    EXPECT_EQ(metric[8653], "");
    EXPECT_EQ(metric[8654], "End of File");

    // The German texts need both the language and the ',' separator, because the separator is a
    // setting of its own.
    r.app.ui_language = 2;
    r.app.decimal_separator = ',';
    const std::vector<std::string> german = lines_of(perf_file::contact_stress, r);
    EXPECT_EQ(german[0], "Läppchenkontakt & Betonen Sie Daten Für Projekt: 'Pump A'");
    EXPECT_EQ(german[5], "SCHIEBEN GESCHWINDIGKEITEN.");
    EXPECT_EQ(german[7], "Pumpen Sie Geschwindigkeit (rpm);Pump Inneren Rotor Drehung Winkel (grad);Sliding "
                         "Geschwindigkeit (Ft/s)");
    EXPECT_EQ(german[8], "1000;1;3,28083989501312");
    EXPECT_EQ(german[2170], "KONTAKTIEREN Sie KRAFT & HERTZIAN SPANNUNG");
    EXPECT_EQ(german[2174], "1000;14,5;1;2,2;14,504");
    EXPECT_EQ(german[8654], "Ende der Datei");
}

TEST(perf_data_files, ripple_file_cuts_the_pressure_to_two_decimals)
{
    // Pressure is traced at ten samples per degree, so index 10*d is degree d, while index 5 falls
    // between two degrees and index 3600 lies past degree 359.
    small_results r(1, 1, '.');
    r.res.ripple_percent = 12.34;
    r.res.volume_change[0] = 0.0000125;
    r.res.pressure_trace_rev[0] = 10 * 101300.0;
    r.res.pressure_trace_rev[10] = 250000;
    r.res.pressure_trace_rev[20] = 101300;
    r.res.pressure_trace_rev[30] = -101.3;
    r.res.pressure_trace_rev[3590] = 150000;
    r.res.pressure_trace_rev[3600] = 999999; // never read
    r.res.pressure_trace_rev[5] = 999999;    // between whole degrees
    // One result set serves three runs: metric, then imperial, then German imperial, changing one
    // setting at a time.
    const std::vector<std::string> metric = lines_of(perf_file::ripple, r);
    r.app.length_units = 2;
    const std::vector<std::string> imperial = lines_of(perf_file::ripple, r);
    r.app.ui_language = 2;
    r.app.decimal_separator = ',';
    const std::vector<std::string> german = lines_of(perf_file::ripple, r);
    for (const auto* lines : {&metric, &imperial, &german})
        ASSERT_EQ(lines->size(), 366u);
    EXPECT_EQ(metric[0], "Volumetric Data For Project: 'Pump A'");
    EXPECT_EQ(metric[1], "Pressure Ripple: 12.34%");
    EXPECT_EQ(metric[2], "");
    EXPECT_EQ(metric[3], "Pump Inner Rotor Rotation Angle (degrees);Volumetric Rate of Change (litres/degree);Pressure "
                         "Ripple (bar)");
    // 1013000 Pa is exactly 10 bar. Only volume_change[0] is set, so the rows after it show a
    // volume of 0.
    EXPECT_EQ(metric[4], "0;0.0125;10");
    // The value is cut down to two decimals, not rounded. 250000 Pa is 2.4679 bar and gives
    // "2.46", while -101.3 Pa is -0.001 bar and gives "-0.01".
    EXPECT_EQ(metric[5], "1;0;2.46");
    EXPECT_EQ(metric[6], "2;0;1");
    EXPECT_EQ(metric[7], "3;0;-0.01");
    // Index 3590 is degree 359: 150000 Pa is 1.4807 bar, written as "1.48".
    EXPECT_EQ(metric[363], "359;0;1.48");
    EXPECT_EQ(metric[364], "");
    EXPECT_EQ(metric[365], "End of File");
    EXPECT_EQ(imperial[3], "Pump Inner Rotor Rotation Angle (degrees);Volumetric Rate of Change "
                           "(USGall/degree);Pressure Ripple (psi)");
    // The imperial volume is the litre value 0.0125 times the same 0.264170 as the flow file,
    // giving 0.003302125.
    EXPECT_EQ(imperial[4], "0;0.003302125;145.03");
    EXPECT_EQ(imperial[6], "2;0;14.5");
    EXPECT_EQ(imperial[363], "359;0;21.47");
    EXPECT_EQ(german[0], "Volumetric Daten Für Projekt: 'Pump A'");
    EXPECT_EQ(german[1], "Druck Kleine Welle: 12,34%");
    EXPECT_EQ(german[3], "Pumpen Sie Inneren Rotor Drehung Winkel (grad);Volumetric Rate des Änderung "
                         "(USGall/grad);Druck Kleine Welle (psi)");
    EXPECT_EQ(german[4], "0;0,003302125;145,03");
    EXPECT_EQ(german[365], "Ende der Datei");
}

TEST(perf_data_files, project_name_in_the_title_line)
{
    struct row {
        std::string name;
        std::string title; // Windows-1252
    };
    // An empty name leaves empty quotes. Each CR, LF, tab and control character becomes one space,
    // so "\r\n" gives two spaces. The UTF-8 name is written in the one-byte Windows-1252 form.
    const row rows[] = {
        {"", "Flow vs Pressure Data For Project: ''"},
        {"Pump\r\nA\t\x01x", "Flow vs Pressure Data For Project: 'Pump  A  x'"},
        {"Pumpe Ä €", "Flow vs Pressure Data For Project: 'Pumpe \xC4 \x80'"},
    };
    const std::filesystem::path folder = test_folder();
    for (const row& r : rows) {
        const std::string file = written(perf_file::flow, small_results(1, 1, '.', r.name), folder / "flow.txt");
        // The title is everything before the first CRLF.
        EXPECT_EQ(file.substr(0, file.find("\r\n")), r.title);
        // One title line: the name cannot break it.
        EXPECT_EQ(file.find("\r\n\r\nPump Speed"), r.title.size());
    }
}

TEST(perf_data_files, five_save_dialogs_in_order_each_writing_its_own_file)
{
    const std::filesystem::path folder = test_folder();
    small_results r(1, 1, '.');
    scripted_dialogs dlg;
    // The first cancelled, the second an empty name, the third into a
    // folder that does not exist, the last two written.
    dlg.save_paths = {std::nullopt, std::string(), (folder / "missing" / "contact.txt").string(),
                      (folder / "effic.txt").string(), (folder / "ripple.txt").string()};
    std::filesystem::create_directories(folder);
    // The writer asks for all five files, one dialog each, in the fixed order flow, torque,
    // contact, efficiency, volumetric, and a failure does not stop the later ones.
    write_perf_data_files(r.data(), dlg);

    ASSERT_EQ(dlg.save_requests.size(), 5u);
    const char* titles[] = {"Pellucor V2021 - Save Flow vs Pressure Data", "Pellucor V2021 - Save Torque & Power Data",
                            "Pellucor V2021 - Save Lobe Contact & Stress Data", "Pellucor V2021 - Save Efficiency Data",
                            "Pellucor V2021 - Save Volumetric Data"};
    for (std::size_t k = 0; k < 5; ++k) {
        const file_request& q = dlg.save_requests[k];
        EXPECT_EQ(q.title, titles[k]);
        EXPECT_EQ(q.filter, "All files|*.*|TXT|*.txt");
        // Filter index 2 picks the second pair of the filter string, the TXT entry.
        EXPECT_EQ(q.filter_index, 2);
        EXPECT_EQ(q.default_ext, "txt");
        EXPECT_TRUE(q.overwrite_prompt);
        EXPECT_TRUE(q.file_name.empty());
        EXPECT_TRUE(q.initial_folder.empty());
    }
    // One message, naming the file that could not be written.
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].buttons, msg_buttons::ok);
    // rfind with position 0 is a prefix check. Title and path are joined with a CR alone, and more
    // text follows the path.
    EXPECT_EQ(dlg.messages[0].text.rfind("The data file could not be written:\r" +
                                             (folder / "missing" / "contact.txt").string() + "\r",
                                         0),
              0u)
        << dlg.messages[0].text;
    EXPECT_TRUE(file_bytes(folder / "effic.txt").starts_with("Efficiency Data For Project: 'Pump A'\r\n"));
    EXPECT_TRUE(file_bytes(folder / "ripple.txt").starts_with("Volumetric Data For Project: 'Pump A'\r\n"));
    // Only the two written files exist; the missing folder was not created by the failed write.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 2);
}

TEST(perf_data_files, a_full_disk_is_named_in_german_and_the_run_goes_on)
{
    const std::filesystem::path folder = test_folder();
    small_results r(2, 1, ',');
    scripted_dialogs dlg;
    // An old flow file replaced, then a full disk.
    const std::filesystem::path flow = folder / "flow.txt";
    // The old content must be replaced, so the check below looks at the new German title at the
    // start of the file.
    std::ofstream(flow, std::ios::binary) << "old";
    if (!std::filesystem::is_character_file("/dev/full"))
        GTEST_SKIP() << "no /dev/full to fill";
    // Every write to /dev/full fails with ENOSPC, so the second file, the torque file, fails after
    // opening, not when it is created.
    std::filesystem::create_symlink("/dev/full", folder / "full.txt");
    dlg.save_paths = {flow.string(), (folder / "full.txt").string()};
    write_perf_data_files(r.data(), dlg);
    EXPECT_TRUE(file_bytes(flow).starts_with("Ablauf gegen Druck Daten F\xFCr Projekt: 'Pump A'\r\n"));
    ASSERT_EQ(dlg.messages.size(), 1u);
    // The German message ends with the system's text for ENOSPC, after the path and a CR.
    EXPECT_EQ(dlg.messages[0].text, "Die Datendatei konnte nicht geschrieben werden:\r" + (folder / "full.txt").string() +
                                        "\r" + std::strerror(ENOSPC));
    // The script holds only two paths, yet all five dialogs are still asked for: a failed file
    // does not end the run.
    EXPECT_EQ(dlg.save_requests.size(), 5u);
}

} // namespace pellucor::test
