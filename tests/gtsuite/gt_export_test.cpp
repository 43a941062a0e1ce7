/*
 * Tests the export that turns the calculated design into a model file and opens it. The first
 * tests call helpers on their own: naming the next model, checking names, patching the template,
 * reading volumes, splitting the case grid, and checking the slide pictures. The gt_export_test
 * fixture then runs build_gt_model end to end with the fixture's recording runner, scripted
 * dialogs, progress, wait cursor and STEP writers. Each run is judged by the outcome's end,
 * attempts and model path, the dialog texts, the files left in gt_files_folder, and whether the
 * working folder is gone. The last tests read fluid names from an object library and turn version
 * texts into years.
 */
#include "gtsuite/gt_export.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <set>

#include "gtsuite/gt_fluids.h"
#include "gtsuite/gt_model_edits.h"
#include "gtsuite/gt_texts.h"
#include "gtsuite/qt_gt_pictures.h"
#include "shell/stale_temporaries.h"

#include "gt_export_fixture.h"

#include <gtest/gtest.h>

namespace pellucor::test {

namespace fs = std::filesystem;

TEST(gt_model_base, project_name_then_one_above_the_highest_number)
{
    const struct {
        std::vector<std::string> files;
        const char* base;
    } rows[] = {
        {{}, "pump"},
        {{"pump.gtm", "pump.txt"}, "pump-1"},
        {{"pump.gtm", "pump.txt", "pump-1.gtm", "pump-1.txt"}, "pump-2"},
        {{"pump-1.gtm", "pump-4.txt"}, "pump-5"},
        // Counts as number 0 and changes nothing, whatever the order.
        {{"pumpx.gtm"}, "pump"},
        {{"pump.gtm", "pumpx.gtm"}, "pump-1"},
        {{"pumpx.gtm", "pump.gtm"}, "pump-1"},
        {{"pump-3.gtm", "pump.gtm"}, "pump-4"},
        {{"other.gtm", "Pump-7.gtm"}, "pump"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(gt_model_base("pump", r.files), r.base) << ::testing::PrintToString(r.files);
}

// Numbers past the digits of a double: the next name is one nobody has.
TEST(gt_model_base, never_a_name_that_is_taken_however_long_its_number)
{
    // Drops the last four characters, the extension with its point, so "pump-12.gtm" becomes
    // "pump-12"; every name built below ends in .gtm or .txt.
    const auto stem = [](const std::string& f) { return f.substr(0, f.size() - 4); };
    // Row 1 shows that a name in exponent form does not count as its value: pump-1E+15 leads to
    // pump-2. Row 2 shows that the successor of fifteen nines may itself be written in exponent
    // form. Rows 3 and 4 expect the digit run to be counted exactly, leading zeros ignored:
    // 0009007199254740993 gives 9007199254740994.
    const struct {
        std::vector<std::string> files;
        const char* base;
    } rows[] = {
        {{"pump-1E+15.gtm", "pump-1E+15.txt"}, "pump-2"},
        {{"pump-999999999999999.gtm"}, "pump-1E+15"},
        {{"pump-99999999999999999999.gtm", "pump-1E+20.gtm"}, "pump-100000000000000000000"},
        {{"pump-0009007199254740993.gtm", "pump-9.007199254741E+15.gtm"}, "pump-9007199254740994"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(gt_model_base("pump", r.files), r.base) << ::testing::PrintToString(r.files);

    // Export after export into one folder, from numbers of any length.
    std::mt19937 random(20211);
    for (int run = 0; run < 40; ++run) {
        std::vector<std::string> files;
        std::set<std::string> stems;
        // Between one and five starting files per run, alternating .gtm and .txt.
        const int count = 1 + static_cast<int>(random() % 5);
        for (int k = 0; k < count; ++k) {
            // Digit runs of 1 to 400 characters, far past what a double holds exactly.
            std::string number(1 + random() % 400, '0');
            for (char& c : number)
                c = static_cast<char>('0' + random() % 10);
            // About one run in three becomes all nines, 1 to 30 of them, so that adding one has to
            // carry into a new digit, as 999 becomes 1000.
            if (random() % 3 == 0)
                number = std::string(number.size() % 30 + 1, '9');
            const std::string f = "pump-" + number + (k % 2 ? ".txt" : ".gtm");
            files.push_back(f);
            stems.insert(stem(f));
        }
        // Half the runs also hold the exponent-form name that row 2 expects after fifteen nines,
        // so a base that clashes with it is caught.
        if (random() % 2)
            files.push_back("pump-1E+15.gtm"), stems.insert("pump-1E+15");
        // Twenty-five exports in a row into one folder, each adding both of its files, as a stored
        // export does.
        for (int next = 0; next < 25; ++next) {
            const std::string base = gt_model_base("pump", files);
            // ASSERT ends this test at the first clash and prints the base with the whole list.
            ASSERT_EQ(stems.count(base), 0u) << base << " " << ::testing::PrintToString(files);
            stems.insert(base);
            files.push_back(base + ".gtm");
            files.push_back(base + ".txt");
        }
    }
}

// Model names are refused when empty, made only of dots, holding either kind of path separator,
// starting with a parent step or ending in dots. Blanks, non-ASCII letters and a leading dot are
// accepted. Fluid names are refused when they hold a quote, "<" or "&", characters that carry
// meaning inside XML markup.
TEST(gt_model_base, names_that_cannot_name_a_model)
{
    for (const char* bad : {"", "..", ".", "a/b", "a\\b", "../pump", "pump.."})
        EXPECT_FALSE(usable_gt_model_name(bad)) << bad;
    for (const char* good : {"pump", "pump 2", "Pumpe-ä", ".pump"})
        EXPECT_TRUE(usable_gt_model_name(good)) << good;
    for (const char* bad : {"a\"b", "a<b", "a&b"})
        EXPECT_FALSE(usable_gt_fluid_name(bad)) << bad;
    EXPECT_TRUE(usable_gt_fluid_name("ISO VG 46"));
}

// Patching keeps the line count and changes exactly two lines: the version in the gem header and
// the profile file reference, which becomes the base plus ".txt" written between escaped angle
// brackets.
TEST(patch_gt_template, version_and_profile_name_patched_lines_kept)
{
    const std::vector<std::string> lines = read_gt_lines(gt_data("PLR_GT_conv.gem"));
    const std::vector<std::string> patched = patch_gt_template(lines, 2021, "pump-2");
    ASSERT_EQ(patched.size(), lines.size());
    std::size_t changed = 0;
    for (std::size_t k = 0; k < lines.size(); ++k)
        changed += lines[k] != patched[k];
    EXPECT_EQ(changed, 2u);
    EXPECT_NE(std::find(patched.begin(), patched.end(), "--><gem next_obj=\"8010\" product=\"13\" ver=\"2021.0.0\">"),
              patched.end());
    EXPECT_NE(std::find(patched.begin(), patched.end(),
                        "                <va a_id=\"986286\" text=\"&lt;pump-2.txt&gt;\" unitID=\"0\"/>"),
              patched.end());

    // A template without a line to patch throws gt_attempt_error instead of returning a list that
    // is only partly patched.
    EXPECT_THROW(patch_gt_template({"<!--", "JMF    version : 2.1.1e"}, 2021, "pump"), gt_attempt_error);
    EXPECT_THROW(patch_gt_template({"JMF    version : 2.1.1e", "--><gem>", "</gem>"}, 2021, "pump"), gt_attempt_error);
}

// The template shipped beside the test binary, patched and written back, must still parse as XML;
// an empty xml_problem result means no problem was found. It must also name each of the four STEP
// files the solid writers produce.
TEST(patch_gt_template, shipped_template_patches_into_well_formed_xml)
{
    const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "gt_template";
    fs::create_directories(dir);
    const std::string shipped = std::string(TEST_OUTPUT_DIR) + "/../bin/PLR_GT_conv.gem";
    const std::vector<std::string> patched = patch_gt_template(read_gt_lines(shipped), 2020, "pump");
    const std::string out = (dir / "PLR_GT_conv.gem").string();
    write_gt_lines(out, patched);
    EXPECT_EQ(xml_problem(out), "");
    const std::string text = file_bytes(out);
    for (const char* solid : {gt_inner_rotor_step, gt_outer_rotor_step, gt_inlet_port_step, gt_outlet_port_step})
        EXPECT_NE(text.find(solid), std::string::npos) << solid;
}

// first is the volume column of the first data row after the heading; min is the earliest row
// holding the smallest value, kept as text. Blank lines are skipped, as row 2 shows by giving 3
// from the values 3 and 4. Both CRLF and LF endings are read, and the column after the volume is
// optional.
TEST(read_gt_volumes, first_volume_and_the_first_smallest)
{
    const struct {
        const char* text;
        const char* first;
        const char* min;
    } rows[] = {
        {"Angle Volume\r\n0 2.5 a\r\n1 1.5 b\r\n2 1.5 c\r\n3 2.0 d\r\n", "2.5", "1.5"},
        {"h\n0 3 a\n\n1 4 b\n", "3", "3"},
        {"h\r\n0 10\r\n1 9.5\r\n", "10", "9.5"},
    };
    for (const auto& r : rows) {
        const gt_volumes v = read_gt_volumes(r.text);
        EXPECT_EQ(v.first, r.first) << r.text;
        EXPECT_EQ(v.min, r.min) << r.text;
    }
    // Throws for a heading with no rows, a volume that is not a number, a malformed exponent such
    // as "1e", and empty text.
    for (const char* bad : {"heading only\r\n", "h\r\n0 x a\r\n", "h\r\n0 1 a\r\n1 1e a\r\n", ""})
        EXPECT_THROW(read_gt_volumes(bad), gt_attempt_error) << bad;
}

// Speed and pressure are each split into five equal steps: (6000 − 1000) / 5 = 1000 rpm and (60 −
// 10) / 5 = 10 bar. In unit system 2, the boxes 145 and 870 must come out as exactly 10 and 10
// bar, so the converted values are rounded. An unreadable low box counts as 0, and row 4 expects a
// step of 1 from "5,5".
TEST(gt_case_steps, steps_in_rpm_and_bar_in_both_units)
{
    const struct {
        int units;
        const char *p_lo, *p_hi;
        double lo, step;
    } rows[] = {{1, "10", "60", 10, 10}, {2, "145", "870", 10, 10}, {1, "0", "50", 0, 10}, {1, "x", "5,5", 0, 1}};
    for (const auto& r : rows) {
        gt_export_controls c;
        c.boxes.speed_lo = "1000";
        c.boxes.speed_hi = "6000";
        c.boxes.pressure_lo = r.p_lo;
        c.boxes.pressure_hi = r.p_hi;
        const gt_steps s = gt_case_steps(c, r.units);
        EXPECT_DOUBLE_EQ(s.pressure_lo, r.lo) << r.p_lo;
        EXPECT_DOUBLE_EQ(s.pressure_step, r.step) << r.p_hi;
        EXPECT_DOUBLE_EQ(s.speed_lo, 1000);
        EXPECT_DOUBLE_EQ(s.speed_step, 1000);
    }
}

// Each slide must open in Qt as a JPEG of gt_slide_size. When identify is on the PATH, it must
// report the same format and size. Byte counts are collected to show that the files are not copies
// of one another.
TEST(gt_slides, five_jpegs_of_the_picture_box_size)
{
    std::set<qint64> sizes;
    for (int k = 1; k <= gt_slide_count; ++k) {
        const std::string path = std::string(TEST_OUTPUT_DIR) + "/../bin/" + gt_slide_file(k);
        const std::string bytes = file_bytes(path);
        ASSERT_GE(bytes.size(), 3u) << path;
        EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
        QImage img(QString::fromStdString(path), "JPG");
        ASSERT_FALSE(img.isNull()) << path;
        EXPECT_EQ(img.size(), gt_slide_size);
        sizes.insert(static_cast<qint64>(bytes.size()));
        // ImageMagick reads it too (tools/prepare installs it).
        const QString identify = QStandardPaths::findExecutable("identify");
        // GTEST_SKIP returns from the test body, so without identify only the first slide is
        // checked and the closing count is never reached.
        if (!identify.isEmpty()) {
            QProcess p;
            p.start(identify, {"-format", "%m %w %h", QString::fromStdString(path)});
            ASSERT_TRUE(p.waitForFinished(-1));
            EXPECT_EQ(p.readAllStandardOutput().toStdString(), "JPEG 644 483") << path;
        } else {
            GTEST_SKIP() << "ImageMagick's identify is not installed (tools/prepare installs it)";
        }
    }
    EXPECT_EQ(sizes.size(), 5u); // five different slides
}

// ---- The whole export --------------------------------------------------------------

namespace {

// Adds a count of information boxes and the working folder's permissions, read while the export is
// running, because the folder is deleted before build_gt_model returns.
class gt_export_test : public gt_export_fixture {
protected:
    int information_shown = 0;
    unsigned folder_mode = 0;

    void SetUp() override { set_up("gt_export"); }

    // show_information and wait_cursor are set after construction; tests that build services
    // themselves leave them unset.
    gt_export_outcome run(gt_step_writers writers)
    {
        gt_export_services s{runner, dlg, progress, std::move(writers)};
        s.show_information = [this] { ++information_shown; };
        s.wait_cursor = [this](bool on) { cursor.push_back(on); };
        return build_gt_model(ctx, controls, s);
    }
    // Wraps the inner rotor writer so the folder's mode is read just before the first solid is
    // written, then calls the original writer unchanged.
    gt_export_outcome run()
    {
        gt_step_writers w = test_step_writers(&step_calls);
        const auto inner = w.inner_rotor;
        w.inner_rotor = [this, inner](const context& c, const std::string& folder) {
            // Masking with perms::all keeps only the owner, group and other bits, so 0700 can be
            // compared directly.
            folder_mode = static_cast<unsigned>(fs::status(folder).permissions() & fs::perms::all);
            return inner(c, folder);
        };
        return run(w);
    }
    // Sorted names, and an empty list when the folder was never made, so results compare directly
    // with literal lists.
    std::vector<std::string> gt_files() const
    {
        std::vector<std::string> names;
        if (fs::exists(program / gt_files_folder))
            for (const auto& e : fs::directory_iterator(program / gt_files_folder))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The working folder holds none of the export's files.
    void expect_working_folder_cleared() const
    {
        // A copy of the path; it must be non-empty, which shows the export got as far as making
        // its working folder.
        const std::string folder = ctx.gt_model.gt_temp_folder;
        ASSERT_FALSE(folder.empty());
        EXPECT_FALSE(fs::exists(folder)) << folder;
    }
};

// The search restarts one character past each match, so overlapping pieces count: "aa" occurs
// twice in "aaa".
long long count_of(const std::string& text, const std::string& piece)
{
    long long n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

} // namespace

// One export of the fixture's design with every service succeeding, checked from the outcome down
// to single lines of the model. A second export afterwards shows the naming.
TEST_F(gt_export_test, worked_design_becomes_a_finished_model_in_gt_files)
{
    // The model's numbers keep their point under a decimal comma.
    ctx.app_state.decimal_separator = ',';
    const gt_export_outcome r = run();
    ASSERT_EQ(r.end, gt_export_end::opened) << ::testing::PrintToString(dlg.texts());
    // One attempt: nothing failed, so no retry.
    EXPECT_EQ(r.attempts, 1);
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_EQ(gt_files(), (std::vector<std::string>{"pump.gtm", "pump.txt"}));
    // The path is taken after resolving links in the program folder, and it is also the path
    // handed to the opener.
    EXPECT_EQ(r.model_path, (fs::canonical(program / gt_files_folder) / "pump.gtm").string());
    EXPECT_EQ(runner.opened, std::vector<std::string>{r.model_path});
    ASSERT_EQ(runner.journal.size(), 2u);
    // The converter reads the patched copy of the template inside the working folder, not the one
    // in the program folder.
    EXPECT_EQ(runner.journal[0], "gemc -v2021 " + ctx.gt_model.gt_temp_folder + "/PLR_GT_conv.gem ran");
    EXPECT_EQ(step_calls, (std::vector<std::string>{gt_inner_rotor_step, gt_outer_rotor_step, gt_inlet_port_step,
                                                     gt_outlet_port_step}));
    // The working folder is private to its owner while the solids are being written.
    EXPECT_EQ(folder_mode, 0700u);
    // A working folder a killed program leaves is one the next start sweeps.
    EXPECT_TRUE(is_own_private_folder_name(fs::path(ctx.gt_model.gt_temp_folder).filename().string()));
    EXPECT_EQ(ctx.gt_model.gt_fluid_name, "ISO VG 46");
    expect_working_folder_cleared();
    // Four stages, each shown and then advanced with a repaint, and the window closed last.
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"show Generating STEP files...", "set 10% repaint", "set 25% repaint",
                                        "show Performing GEM3D Conversions.....", "set 75% repaint",
                                        "show Building GT-ISE file....", "set 100% repaint",
                                        "show Opening model in GT-ISE....", "close"}));
    // The wait cursor is switched on once and off once.
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
    EXPECT_EQ(file_bytes(program / gt_files_folder / "pump.txt"), gt_test_profile);

    const std::string model_path = (program / gt_files_folder / "pump.gtm").string();
    EXPECT_EQ(xml_problem(model_path), "");
    const std::string m = file_bytes(model_path);
    const std::vector<std::string> lines = split_lines(m);
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const rotor_design_record& d = ctx.rotor_design;
    // Written with gt_number_text so the expected lines match the model's own number format.
    const std::string thickness = gt_number_text(d.rotor_thickness);
    // Every edit, with the design's values.
    EXPECT_TRUE(has("                <va a_id=\"973742\" on=\"true\" text=\"\" unitID=\"0\"/>"));
    EXPECT_TRUE(has("        <tt id=\"114701\"/>"));
    EXPECT_TRUE(has("        <object id=\"o60021\" name=\"Axial_Gap_Upper\" t_id=\"331097\">"));
    EXPECT_TRUE(has("        <object id=\"o60022\" name=\"Axial_Gap_Lower\" t_id=\"331097\">"));
    EXPECT_TRUE(has("                <va a_id=\"331286\" text=\"[Tip_Clearance]\" unitID=\"6\"/>"));
    // The first lists hold num_lobes + 1 entries and gain ports N + 2 and N + 3.
    EXPECT_EQ(count_of(m, "<![CDATA[1|2|3|4|5|6|7|8|9|10]]></va>"), 2);
    EXPECT_EQ(count_of(m, "<![CDATA[7|7|7|7|7|7|7|12.5|12.5|12.5]]></va>"), 2);
    EXPECT_EQ(count_of(m, "<va a_id=\"876981\" text=\"=[Rotor_Width]/" + thickness + "$$UNITS:Rotor_Width=3\""), 2);
    EXPECT_EQ(count_of(m, "<va a_id=\"951169\" text=\"=1E-10+((1-[Shadow_Port_Enable])*[DesiredPressureDrop-bar]*"
                          "[Coefficient_Friction]*"),
              1);
    EXPECT_TRUE(has("                <va a_id=\"951188\" text=\"h950355\" unitID=\"0\"/>"));
    for (const char* row : {"\"5\" text=\"=[fluid_viscosity]", "\"14\" text=\"", "\"15\" text=\"[Axial_Clearance_Each_Side]\"",
                            "\"17\" text=\"[Axial_Clearance_Each_Side]\"", "\"19\" text=\"[Rotor_Width]\"",
                            "\"20\" text=\"[Radial_Clearance]\"", "\"21\" text=\"[Rotor_Diameter]\"",
                            "\"24\" text=\"[shaft_bearing_clearance]\"", "\"25\" text=\"", "\"26\" text=\"[shaft_bearing_length]\"",
                            "\"1073741823\" text=\"on\""})
        EXPECT_EQ(count_of(m, std::string("<va a_id=") + row), 1) << row;
    // The expected face area is computed the way the model text must hold it, 1000 minus the shaft
    // circle with π to seven decimals, and then printed with the same formatter so the two texts
    // match exactly.
    const double face = 1000 - (d.shaft_diameter / 2) * (d.shaft_diameter / 2) * 3.1415927;
    EXPECT_EQ(count_of(m, "<va a_id=\"12\" text=\"" + gt_number_text(face) + "\" unitID=\"9\"/>"), 1);
    EXPECT_TRUE(has("                <part center_x=\"660\" center_y=\"350\" id=\"p60016\" name=\"Axial_Gap_Upper\" "
                    "o_id=\"60021\" size_x=\"42\" size_y=\"42\" t_id=\"331097\">"));
    EXPECT_TRUE(has("                <link end_id=\"60016\" id=\"l60031\" name_start=\"9\" points=\"(1025,350)\" "
                    "start_id=\"60013\" type=\"1\"/>"));
    EXPECT_TRUE(has("                <link end_id=\"60012\" id=\"l60034\" name_end=\"10\" points=\"(300,250)\" "
                    "start_id=\"60017\" type=\"1\"/>"));
    for (const char* group : {"65542", "65544", "65588", "65593", "65594"})
        EXPECT_TRUE(has(std::string("        <group id=\"") + group + "\">")) << group;
    // 36 cases are the 6 speeds times the 6 pressures; each case carries the flow formula and the
    // fluid once.
    EXPECT_EQ(count_of(m, "<parameter "), 18);
    EXPECT_EQ(count_of(m, "<case "), 36);
    EXPECT_EQ(count_of(m, "<item parameter=\"ExpectedFlow-LPM\" text=\"=((1460.5-980.75)*[Rotor_Width]/" + thickness +
                              ")/1000*6*[rpm]/1000$$UNITS:RPM=139\"/>"),
              36);
    EXPECT_EQ(count_of(m, "<item parameter=\"FLUID\" text=\"ISO VG 46\"/>"), 36);
    // Speeds 1000 to 2000 rpm and pressures 10 to 60 bar, six of each.
    for (int k = 0; k <= 5; ++k) {
        // Each speed appears once per pressure, so six times, and each pressure once per speed.
        EXPECT_EQ(count_of(m, "<item parameter=\"RPM\" text=\"" + std::to_string(1000 + 200 * k) + "\"/>"), 6) << k;
        EXPECT_EQ(count_of(m, "<item parameter=\"DesiredPressureDrop-bar\" text=\"" + std::to_string(10 + 10 * k) + "\"/>"), 6)
            << k;
    }
    EXPECT_EQ(count_of(m, "<item parameter=\"Shadow_Port_Enable\" text=\"0\"/>"), 36);
    EXPECT_EQ(count_of(m, "<item parameter=\"Coefficient_Friction\" text=\"0.1\"/>"), 36);
    EXPECT_TRUE(has("    <run_setup note=\"a,b\" text=\"def\"/>"));
    // Every object, part and link id once.
    for (const char* kind : {"<object id=\"o", " id=\"p", " id=\"l"}) {
        std::map<std::string, int> ids;
        for (const std::string& l : lines) {
            const std::size_t at = l.find(kind);
            if (at != std::string::npos)
                ++ids[l.substr(at + std::strlen(kind), l.find('"', at + std::strlen(kind)) - at - std::strlen(kind))];
        }
        EXPECT_FALSE(ids.empty()) << kind;
        for (const auto& [id, n] : ids)
            EXPECT_EQ(n, 1) << kind << id;
    }
    // The records the charts and data files show are as the calculation left them.
    EXPECT_EQ(ctx.perf_inputs.speeds[5], 2000);

    // The next export of the project is stored beside it.
    ASSERT_EQ(run().end, gt_export_end::opened);
    // pump.gtm and pump.txt are taken, so the second export stores pump-1.
    EXPECT_EQ(gt_files(), (std::vector<std::string>{"pump-1.gtm", "pump-1.txt", "pump.gtm", "pump.txt"}));
}

TEST_F(gt_export_test, only_the_exports_own_files_go_and_links_are_not_followed)
{
    // Outside the working folder: a file a link there points at, and a
    // folder a link in GT_files points at.
    const fs::path outside = program / "outside";
    fs::create_directories(outside / "models");
    std::ofstream(outside / "precious.stp") << "keep me";
    fs::create_directories(program / gt_files_folder);
    // A link named like the first model, pointing at a folder outside. The name counts as taken,
    // and nothing may be written through it.
    fs::create_directory_symlink(outside / "models", program / gt_files_folder / "pump.gtm");

    gt_step_writers w = test_step_writers();
    // The writer plants a link under the inner rotor's STEP name and a file that is none of the
    // export's own.
    w.inner_rotor = [&](const context&, const std::string& folder) {
        fs::create_symlink(outside / "precious.stp", fs::path(folder) / gt_inner_rotor_step);
        std::ofstream(fs::path(folder) / "notes.txt") << "not the export's";
        return true;
    };
    ASSERT_EQ(run(w).end, gt_export_end::opened);
    // The model goes to pump-1, and the link named pump.gtm is left where it is.
    EXPECT_EQ(gt_files(), (std::vector<std::string>{"pump-1.gtm", "pump-1.txt", "pump.gtm"}));
    EXPECT_TRUE(fs::is_empty(outside / "models"));
    EXPECT_EQ(file_bytes(outside / "precious.stp"), "keep me");
    const fs::path folder = ctx.gt_model.gt_temp_folder;
    // symlink_status looks at the link itself, so this shows the link was removed while its target
    // (checked above) kept its bytes.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / gt_inner_rotor_step)));
    // Removing only its own names leaves notes.txt, so the folder survives; the test removes it
    // itself below.
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
    fs::remove_all(folder);
}

// A model that cannot be stored: no further conversion, no questions; the
// path and the system's reason, and nothing left of the attempt.
TEST_F(gt_export_test, a_model_that_cannot_be_stored_ends_the_export_with_the_reason)
{
    const fs::path gt_folder = program / gt_files_folder;
    const struct {
        const char* what;
        std::function<void()> arrange;
        fs::path path;
        // 1 when the clash is found while storing after the conversion; 0 when the model folder is
        // a file and the export stops before converting.
        int conversions;
    } rows[] = {
        {"a folder in the model's place", [&] { fs::create_directories(gt_folder / "pump.gtm"); },
         gt_folder / "pump.gtm", 1},
        {"a folder in the profile file's place", [&] { fs::create_directories(gt_folder / "pump.txt"); },
         gt_folder / "pump.txt", 1},
        {"a file in the folder's place", [&] { std::ofstream(gt_folder) << "not a folder"; }, gt_folder, 0},
    };
    for (const auto& r : rows) {
        // Each row starts from a fresh model folder and cleared records, so it is judged on its
        // own.
        fs::remove_all(gt_folder);
        r.arrange();
        dlg.messages.clear();
        progress.calls.clear();
        cursor.clear();
        runner.conversions = 0;
        const gt_export_outcome out = run();
        EXPECT_EQ(out.end, gt_export_end::not_stored) << r.what;
        EXPECT_EQ(out.attempts, 1) << r.what;
        EXPECT_TRUE(out.model_path.empty()) << r.what;
        EXPECT_EQ(runner.conversions, r.conversions) << r.what;
        EXPECT_TRUE(runner.opened.empty()) << r.what;
        ASSERT_EQ(dlg.messages.size(), 1u) << r.what;
        // The message is the text, CR, the path that could not be written, CR, and the system's
        // reason.
        const std::string head = std::string(gt_texts::model_not_stored) + "\r";
        const std::string& m = dlg.messages[0].text;
        EXPECT_EQ(m.substr(0, head.size()), head) << r.what;
        const std::string rest = m.substr(head.size());
        const std::size_t cr = rest.find('\r');
        ASSERT_NE(cr, std::string::npos) << m;
        // Compared after weakly_canonical because the path in the message may be spelled
        // differently from the expected one.
        EXPECT_EQ(fs::weakly_canonical(rest.substr(0, cr)), fs::weakly_canonical(r.path)) << r.what;
        // Nothing half stored: the model never without its profile file.
        EXPECT_FALSE(fs::exists(gt_folder / "pump.gtm") && fs::is_regular_file(gt_folder / "pump.gtm")) << r.what;
        EXPECT_FALSE(rest.substr(cr + 1).empty()) << r.what;
        if (r.conversions) {
            // Writing onto a directory yields the system text for EISDIR.
            EXPECT_EQ(rest.substr(cr + 1), std::strerror(EISDIR)) << r.what;
        }
        EXPECT_FALSE(progress.calls.empty());
        EXPECT_EQ(progress.calls.back(), "close") << r.what;
        EXPECT_FALSE(cursor.empty() || cursor.back()) << r.what;
        expect_working_folder_cleared();
    }
}

// The model is put into "GT_files" after its profile file: a program ended
// between the two writes leaves no model without the profile file it names,
// and a model that cannot be written takes its profile file with it.
TEST_F(gt_export_test, a_model_never_stands_without_its_profile_file)
{
    const fs::path gt_folder = program / gt_files_folder;
    // Lists every .gtm whose .txt partner of the same name is absent.
    const auto models_without_profile = [&] {
        std::vector<std::string> alone;
        for (const std::string& name : gt_files())
            if (fs::path(name).extension() == ".gtm" && !fs::exists(gt_folder / fs::path(name).replace_extension(".txt")))
                alone.push_back(name);
        return alone;
    };
    gt_step_writers writers = test_step_writers();

    // Killed at each write in turn, in a process of its own.
    for (int killed_at : {1, 2}) {
        SCOPED_TRACE(killed_at);
        fs::remove_all(gt_folder);
        // The child runs the export, and SIGKILL ends it at the chosen write, with no cleanup or
        // destructors. Whatever it stored is exactly what a killed program would leave.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Its working folder where this test finds it.
            setenv("TMPDIR", (program / "killed").c_str(), 1);
            fs::create_directories(program / "killed");
            int writes = 0;
            gt_export_services s{runner, dlg, progress, writers};
            s.store_file = [&](const std::string& path, const std::string& bytes) {
                if (++writes == killed_at)
                    raise(SIGKILL);
                // Writes before the chosen one go through the real atomic write.
                return write_file_atomically(path, bytes);
            };
            build_gt_model(ctx, controls, s);
            // _exit keeps gtest's exit handlers from running in the child if the export ever
            // returns; the parent's check below then fails.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child must have been killed, which proves the chosen write was reached.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // A kill at write 1 leaves nothing, and a kill at write 2 leaves only the profile file,
        // which is allowed.
        EXPECT_EQ(models_without_profile(), std::vector<std::string>{}) << ::testing::PrintToString(gt_files());
    }
    // The killed children never cleared their working folders.
    fs::remove_all(program / "killed");

    // The model's write fails: neither file is stored.
    fs::remove_all(gt_folder);
    std::vector<std::string> written;
    gt_export_services s{runner, dlg, progress, writers};
    // The second write, which is the model's, reports ENOSPC without writing anything.
    s.store_file = [&](const std::string& path, const std::string& bytes) -> write_result {
        written.push_back(fs::path(path).filename().string());
        if (written.size() == 2)
            return {false, std::strerror(ENOSPC)};
        return write_file_atomically(path, bytes);
    };
    const gt_export_outcome out = build_gt_model(ctx, controls, s);
    EXPECT_EQ(out.end, gt_export_end::not_stored);
    // Profile first, model second: this is the order the kill rows rely on.
    EXPECT_EQ(written, (std::vector<std::string>{"pump.txt", "pump.gtm"}));
    // The profile file stored before the failure is removed again.
    EXPECT_EQ(gt_files(), std::vector<std::string>{});
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_NE(dlg.messages[0].text.find("pump.gtm\r" + std::string(std::strerror(ENOSPC))), std::string::npos)
        << dlg.messages[0].text;
    expect_working_folder_cleared();
}

// Each refusal comes before any folder, command or progress window, and the message texts are the
// same in both languages.
TEST_F(gt_export_test, refusals_touch_no_folder)
{
    const struct {
        const char* version;
        const char* fluid;
        const char* project;
        const char* message;
    } rows[] = {
        {"GT-SUITE Version", "ISO VG 46", "pump", gt_texts::select_version},
        {"GT 2022", "ISO VG 46", "pump", gt_texts::select_version},
        {"GT 2021", "Select Fluid...", "pump", gt_texts::select_fluid},
        {"GT 2021", "A&B <oil>", "pump", gt_texts::unusable_fluid_name},
        {"GT 2021", "ISO VG 46", "../pump", gt_texts::unusable_project_name},
        {"GT 2021", "ISO VG 46", "", gt_texts::unusable_project_name},
    };
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        for (const auto& r : rows) {
            dlg.messages.clear();
            controls.version_text = r.version;
            controls.fluid_text = r.fluid;
            ctx.app_state.project_name = r.project;
            // Cleared so the check below shows that this run made no working folder.
            ctx.gt_model.gt_temp_folder.clear();
            // "GT 2022" is refused here while the typed "GT 2019" at the end is accepted.
            EXPECT_EQ(run().end, gt_export_end::refused);
            EXPECT_EQ(dlg.texts(), std::vector<std::string>{r.message}) << r.version << r.fluid << r.project;
            EXPECT_FALSE(fs::exists(program / gt_files_folder));
            EXPECT_TRUE(ctx.gt_model.gt_temp_folder.empty());
            EXPECT_TRUE(runner.journal.empty());
            EXPECT_TRUE(progress.calls.empty());
        }
    }
    // A typed version the list does not hold is accepted.
    controls.version_text = "GT 2019";
    controls.fluid_text = "water";
    ctx.app_state.project_name = "pump";
    EXPECT_EQ(run().end, gt_export_end::opened);
    // rfind at position 0 is a starts-with test: the typed year reaches the conversion command.
    EXPECT_EQ(runner.journal.front().rfind("gemc -v2019 ", 0), 0u);
}

// A converter that runs but writes no model: five conversions, then the questions. The outcome
// counts six attempts. Each row's answers pick the texts after ask_installed. Answering no shows
// the information box once; answering yes leads to the licence question, and the next answer picks
// administrator_rights or ensure_licence.
TEST_F(gt_export_test, a_conversion_that_writes_nothing_is_tried_five_times)
{
    const struct {
        std::vector<msg_answer> answers;
        std::vector<std::string> after_questions;
        int information;
    } rows[] = {
        {{msg_answer::no}, {}, 1},
        {{msg_answer::yes, msg_answer::yes}, {gt_texts::ask_licence, gt_texts::administrator_rights}, 0},
        {{msg_answer::yes, msg_answer::no}, {gt_texts::ask_licence, gt_texts::ensure_licence}, 0},
    };
    runner.conversion = test_gt_runner::mode::writes_nothing;
    for (const auto& r : rows) {
        dlg.messages.clear();
        dlg.answers.assign(r.answers.begin(), r.answers.end());
        runner.conversions = 0;
        information_shown = 0;
        const gt_export_outcome out = run();
        EXPECT_EQ(out.end, gt_export_end::diagnostics);
        EXPECT_EQ(out.attempts, 6);
        EXPECT_EQ(runner.conversions, 5);
        // Every attempt writes the solids again into the same private folder.
        EXPECT_EQ(step_calls.size(), 20u);
        step_calls.clear();
        ASSERT_EQ(runner.journal.size(), 5u);
        // Identical lines show the same command and the same working folder were used at every
        // attempt.
        for (const std::string& line : runner.journal)
            EXPECT_EQ(line, runner.journal.front());
        runner.journal.clear();
        std::vector<std::string> expected{gt_texts::conversion_problem, gt_texts::ask_installed};
        expected.insert(expected.end(), r.after_questions.begin(), r.after_questions.end());
        EXPECT_EQ(dlg.texts(), expected);
        EXPECT_EQ(information_shown, r.information);
        EXPECT_TRUE(gt_files().empty());
        expect_working_folder_cleared();
        // The progress window is closed by the time the questions are done, and the cursor's last
        // state is off.
        EXPECT_FALSE(progress.shown);
        EXPECT_FALSE(cursor.back());
    }
}

TEST_F(gt_export_test, failures_after_the_conversion_are_failed_attempts)
{
    // A converted model without its markers fails the edits at every attempt;
    // so does a model the converter never writes because a STEP file is
    // missing, none written or one writer failed.
    const fs::path broken = program / "broken.gtm";
    write_gt_lines(broken.string(), {"<gtm>", "</gtm>"});
    const struct {
        const char* name;
        std::string model;
        bool no_solids;
        bool throws;
    } rows[] = {{"markers missing", broken.string(), false, false},
                {"no STEP files", gt_data("converted_model.gtm"), true, false},
                {"a STEP writer that throws", gt_data("converted_model.gtm"), false, true}};
    for (const auto& r : rows) {
        dlg.messages.clear();
        dlg.answers = {msg_answer::no};
        runner.conversions = 0;
        // The file the test runner treats as the converted model for this row.
        runner.model_fixture = r.model;
        gt_step_writers throwing = test_step_writers();
        // Throws an int, not a std::exception, and the export still ends with the questions, so it
        // handles any thrown type.
        throwing.outer_rotor = [](const context&, const std::string&) -> bool { throw 42; };
        const gt_export_outcome out = r.no_solids ? run(no_gt_step_writers()) : r.throws ? run(throwing) : run();
        EXPECT_EQ(out.end, gt_export_end::diagnostics) << r.name;
        EXPECT_EQ(runner.conversions, 5) << r.name;
        EXPECT_EQ(dlg.texts(), (std::vector<std::string>{gt_texts::conversion_problem, gt_texts::ask_installed}))
            << r.name;
        EXPECT_TRUE(gt_files().empty()) << r.name;
        expect_working_folder_cleared();
    }
}

TEST_F(gt_export_test, commands_that_cannot_run_lead_to_the_questions_at_once)
{
    // No template in the program folder: a failed attempt, five times.
    dlg.answers = {msg_answer::no};
    // Without the template no command runs at all, yet the run still ends after the questions.
    fs::remove(program / gt_template_name);
    EXPECT_EQ(run().end, gt_export_end::diagnostics);
    EXPECT_EQ(runner.journal.size(), 0u);
    fs::copy_file(gt_data("PLR_GT_conv.gem"), program / gt_template_name);

    dlg.messages.clear();
    dlg.answers = {msg_answer::no};
    information_shown = 0;
    // A conversion command that cannot start skips conversion_problem and the retries: one
    // attempt, then ask_installed straight away.
    runner.conversion = test_gt_runner::mode::cannot_run;
    gt_export_outcome out = run();
    EXPECT_EQ(out.end, gt_export_end::diagnostics);
    EXPECT_EQ(out.attempts, 1);
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{gt_texts::ask_installed});
    EXPECT_EQ(information_shown, 1);
    expect_working_folder_cleared();

    // GT-ISE that cannot be started: the model stays stored.
    dlg.messages.clear();
    // Conversion and storing succeed, but opening fails; the answers yes then no lead to
    // ensure_licence, and both files stay stored.
    dlg.answers = {msg_answer::yes, msg_answer::no};
    runner.conversion = test_gt_runner::mode::converts;
    runner.gtise_runs = false;
    out = run();
    EXPECT_EQ(out.end, gt_export_end::diagnostics);
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{gt_texts::ask_installed, gt_texts::ask_licence, gt_texts::ensure_licence}));
    EXPECT_EQ(gt_files(), (std::vector<std::string>{"pump.gtm", "pump.txt"}));
    expect_working_folder_cleared();

    // Without GT-SUITE at all, in either language.
    absent_gt_runner absent;
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        dlg.messages.clear();
        dlg.answers = {msg_answer::yes, msg_answer::yes};
        gt_export_services s{absent, dlg, progress, test_step_writers()};
        EXPECT_EQ(build_gt_model(ctx, controls, s).end, gt_export_end::diagnostics);
        EXPECT_EQ(dlg.texts(), (std::vector<std::string>{gt_texts::ask_installed, gt_texts::ask_licence,
                                                         gt_texts::administrator_rights}));
    }
}

TEST_F(gt_export_test, inch_mode_cases_carry_bar)
{
    // In length unit 2 the pressure boxes hold 145 and 870, and the cases must still carry 10 to
    // 60 bar, six times each.
    ctx.app_state.length_units = 2;
    controls.boxes.pressure_lo = "145";
    controls.boxes.pressure_hi = "870";
    ASSERT_EQ(run().end, gt_export_end::opened);
    const std::string m = file_bytes(program / gt_files_folder / "pump.gtm");
    for (int bar = 10; bar <= 60; bar += 10)
        EXPECT_EQ(count_of(m, "<item parameter=\"DesiredPressureDrop-bar\" text=\"" + std::to_string(bar) + "\"/>"), 6);
}

// ---- The fluids of the object library --------------------------------------------

TEST(fill_gt_fluids, type_114701_names_of_the_library)
{
    // Reads the object names of type 114701 from the library lines, in file order.
    const std::vector<std::string> names = read_gt_fluids(read_gt_lines(gt_data("gtise2021.gto")));
    // The blank inside a name is kept, and the library's last line counts;
    // a four-blank indent is no object line.
    EXPECT_EQ(names, (std::vector<std::string>{"ATF-Dexron", "brake-fluid", "ISO VG 46", "water"}));
}

// The library is looked up as <home>/v<year>/resrc/gtise<year>.gto. A missing year, no home or a
// relative home gives not_installed with the information box. The placeholder text gives
// select_version and no refill.
TEST(fill_gt_fluids, version_home_and_library)
{
    const fs::path home = fs::path(TEST_OUTPUT_DIR) / "gt_home";
    fs::create_directories(home / "v2021" / "resrc");
    // Overwriting lets the test run again over a home left by an earlier run.
    fs::copy_file(gt_data("gtise2021.gto"), home / "v2021" / "resrc" / "gtise2021.gto",
                  fs::copy_options::overwrite_existing);
    const std::string h = home.string();
    const struct {
        const char* version;
        const char* home;
        std::optional<const char*> message;
        bool refill;
        bool information;
        std::size_t fluids;
    } rows[] = {
        {"GT 2021", h.c_str(), std::nullopt, true, false, 4},
        {"GT 2020", h.c_str(), gt_texts::not_installed, true, true, 0},
        {"GT 2021", nullptr, gt_texts::not_installed, true, true, 0},
        {"GT 2021", "relative/home", gt_texts::not_installed, true, true, 0},
        {"GT-SUITE Version", h.c_str(), gt_texts::select_version, false, false, 0},
    };
    // The texts, not where they lie: equal literals need not be one object.
    const auto text_of = [](std::optional<const char*> m) { return m ? std::optional<std::string>(*m) : std::nullopt; };
    for (const auto& r : rows) {
        const gt_fluid_fill f = fill_gt_fluids(r.version, r.home);
        EXPECT_EQ(text_of(f.message), text_of(r.message)) << r.version << (r.home ? r.home : "unset");
        EXPECT_EQ(f.refill, r.refill);
        EXPECT_EQ(f.show_information, r.information);
        EXPECT_EQ(f.fluids.size(), r.fluids);
    }
    // The path of the library that was read is reported back.
    EXPECT_EQ(fill_gt_fluids("GT 2021", h.c_str()).library_path, (home / "v2021/resrc/gtise2021.gto").string());
    // Only the exact form "GT " followed by the year maps to a year. Lower case, a trailing blank,
    // an empty text and 2017 give none.
    for (const auto& [text, year] : {std::pair{"GT 2018", 2018}, std::pair{"GT 2019", 2019}, std::pair{"GT 2020", 2020},
                                     std::pair{"GT 2021", 2021}})
        EXPECT_EQ(gt_version_year(text), year);
    for (const char* text : {"GT 2017", "gt 2021", "GT 2021 ", ""})
        EXPECT_FALSE(gt_version_year(text)) << text;
}

} // namespace pellucor::test
