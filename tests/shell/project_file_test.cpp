/*
 * Tests the project file format and the helpers that choose folders, window captions, project
 * names and the recent-file list. A project is stored as one line per value of project_values in a
 * fixed order. read_project_file loads it from disk, parse_project_lines loads it from a vector of
 * lines, and project_file_lines gives the lines a write would produce. The format tests put a
 * sample through writing, reading and parsing, then cut or corrupt single lines to check where
 * loading stops and which 1-based line it reports. The path tests give the folder helpers a
 * predicate that says which folders exist, or use the real file system through scratch folders.
 */
#include "charts/chart_frame.h"
#include "shell/app_info.h"
#include "shell/project_file.h"
#include "shell/project_paths.h"

#include "files_test_util.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace pellucor::test {

namespace {
// Every text a different, awkward value, so a line in the wrong place shows.
project_values sample()
{
    project_values v;
    v.project_path = "/home/u/projects/pump.plr";
    v.project_name = "pump";
    // A length_units of 1 is written as the marker "mm"; 2 gives an empty third line, as the first
    // test checks.
    v.length_units = 1;
    v.volumereqd = "12,5";
    v.shaftdiameter = " 20 ";
    v.thick = "";
    v.maxdiameter = "\"60\"";
    v.numlobes = "7";
    v.clearn = ".1";
    v.minmaterial = "3";
    v.ecc = "3,2";
    v.radinnroot = "";
    v.radouter = "10";
    // The coarseness "5" is written to the file, but reading always sets it to "1", as the
    // round-trip test shows.
    v.coarseness = "5";
    v.fillet = "0.5";
    v.capacity = "Größe 1,23";
    v.capacity_unit = 4;
    v.last_trochoid_path = "t";
    v.last_inner_path = "C:\\out\\inner.cnc";
    v.last_outer_path = "o";
    v.last_inner_tool_path = "it";
    v.last_outer_tool_path = "ot";
    v.last_outer_gcode_path = "og";
    v.axial_clear = "0.02";
    v.inlet_start_inner = "10";
    v.inlet_start_outer = "11";
    v.inlet_end_inner = "12";
    v.inlet_end_outer = "13";
    v.outlet_start_inner = "20";
    v.outlet_start_outer = "21";
    v.outlet_end_inner = "22";
    v.outlet_end_outer = "23";
    v.inlet_double_sided = 1;
    v.outlet_double_sided = 0;
    v.port_radii = "1,5";
    v.fluid_density = "870";
    v.kin_visc = "32";
    v.vap_press = "0.1";
    v.speed_lo = "500";
    v.speed_hi = "6000";
    v.pressure_lo = "1";
    v.pressure_hi = "200";
    v.young_inner = "210";
    v.young_outer = "200";
    v.poissons_inner = "0.3";
    v.poissons_outer = "0.29";
    v.friction = "0.1";
    v.shadow_ports = 2;
    v.bulk_mod_text = "1.5";
    v.metering_groove = 1;
    v.groove_length = "8";
    v.groove_width = "1";
    v.groove_depth = "0.5";
    v.inlet_inner_radius = "a";
    v.inlet_outer_radius = "b";
    v.Outlet_inner_radius = "c";
    v.Outlet_outer_radius = "d";
    v.outer_root = "e";
    v.radial_clear = "f";
    return v;
}

// Keeps the first n lines to copy a file that was cut short; n must not exceed lines.size(),
// because the iterator arithmetic is not checked.
std::vector<std::string> first(const std::vector<std::string>& lines, int n)
{
    return {lines.begin(), lines.begin() + n};
}
} // namespace

TEST(project_file, line_table_byte_exact)
{
    auto dir = scratch("project_exact");
    auto path = (dir / "pump.plr").string();
    ASSERT_TRUE(write_project_file(path, sample()).ok);
    // There are fifty-nine lines in write order. Empty texts, and the quotes, commas and spaces
    // inside texts, are written unchanged.
    const std::string expect = crlf({
        "/home/u/projects/pump.plr", "pump", "mm", "12,5", " 20 ", "", "\"60\"", "7", ".1", "3",
        "3,2", "", "10", "5", "0.5", "Größe 1,23", " 4 ", "t", "C:\\out\\inner.cnc", "o", "it", "ot", "og",
        "0.02", "10", "11", "12", "13", "20", "21", "22", "23", " 1 ", " 0 ", "1,5",
        "870", "32", "0.1", "500", "6000", "1", "200", "210", "200", "0.3", "0.29", "0.1",
        " 2 ", "1.5", " 1 ", "8", "1", "0.5", "a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(file_bytes(path), expect);

    project_values inch = sample();
    inch.length_units = 2;
    // Any unit other than 1 writes an empty third line rather than a marker.
    EXPECT_EQ(project_file_lines(inch).at(2), "");
}

TEST(project_file, round_trip_keeps_every_text)
{
    auto dir = scratch("project_roundtrip");
    auto path = (dir / "pump.plr").string();
    project_values v = sample();
    ASSERT_TRUE(write_project_file(path, v).ok);
    auto r = read_project_file(path);
    ASSERT_TRUE(r.ok) << r.failed_line;
    project_values w = r.values;
    EXPECT_EQ(w.coarseness, "1"); // never taken from the file
    // Comma and empty values still load; the records take their numbers.
    EXPECT_EQ(w.eccentricity, 3.2);
    EXPECT_EQ(w.inner_root_radius, 0);
    // Once the coarseness that is not read back is restored, every line matches again, so no other
    // text is trimmed or rewritten on load.
    w.coarseness = v.coarseness;
    EXPECT_EQ(project_file_lines(w), project_file_lines(v));
}

TEST(project_file, units_marker)
{
    auto lines = project_file_lines(sample());
    // Only the exact marker "mm" gives millimetres; a different case, a leading space, an empty
    // line or any other word loads as 2.
    for (auto [marker, units] : {std::pair{"mm", 1}, {"MM", 2}, {"", 2}, {"inches", 2}, {" mm", 2}}) {
        lines[2] = marker;
        auto r = parse_project_lines(lines);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.values.length_units, units) << marker;
    }
}

TEST(project_file, cut_files_load_at_group_ends)
{
    auto all = project_file_lines(sample());
    {
        // Files of 23, 53, 57, 58 and 59 lines load, since each ends a group of fields; fields in
        // the missing groups stay empty or 0.
        auto r = parse_project_lines(first(all, 23));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.values.fillet, "0.5");
        EXPECT_EQ(r.values.last_outer_gcode_path, "og");
        EXPECT_EQ(r.values.axial_clear, "");
        EXPECT_EQ(r.values.inlet_start_inner, "");
        EXPECT_EQ(r.values.fluid_density, "");
        EXPECT_EQ(r.values.inlet_double_sided, 0);
        EXPECT_EQ(r.values.shadow_ports, 0);
        EXPECT_EQ(r.values.metering_groove, 0);
        EXPECT_EQ(r.values.outer_root, "");
        EXPECT_EQ(r.values.radial_clear, "");
    }
    {
        auto r = parse_project_lines(first(all, 53));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.values.axial_clear, "0.02");
        EXPECT_EQ(r.values.groove_depth, "0.5");
        EXPECT_EQ(r.values.friction, "0.1");
        EXPECT_EQ(r.values.metering_groove, 1);
        EXPECT_EQ(r.values.inlet_inner_radius, "");
        EXPECT_EQ(r.values.Outlet_outer_radius, "");
        EXPECT_EQ(r.values.outer_root, "");
    }
    {
        auto r = parse_project_lines(first(all, 57));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.values.Outlet_outer_radius, "d");
        EXPECT_EQ(r.values.outer_root, "");
    }
    {
        auto r = parse_project_lines(first(all, 58));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.values.outer_root, "e");
        EXPECT_EQ(r.values.radial_clear, "");
    }
    // Lines after the 59th are ignored, so a longer file still loads fully.
    auto longer = all;
    longer.push_back("ignored");
    longer.push_back("x");
    auto r = parse_project_lines(longer);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.values.radial_clear, "f");
}

TEST(project_file, cut_files_inside_a_group_fail)
{
    auto all = project_file_lines(sample());
    for (int n : {0, 1, 22, 24, 30, 52, 54, 56}) {
        auto r = parse_project_lines(first(all, n));
        EXPECT_FALSE(r.ok) << n;
        EXPECT_EQ(r.failed_line, n + 1) << n;
    }
}

TEST(project_file, bad_numbers_fail)
{
    auto all = project_file_lines(sample());
    // The line numbers are 1-based: 17 is capacity_unit, 33 and 34 the double-sided flags, 48
    // shadow_ports and 50 metering_groove. Empty, non-numeric and out-of-range integers fail on
    // that same line; for capacity_unit, 0, 6 and 99999 are rejected.
    struct { int line; const char* text; } cases[] = {
        {17, ""}, {17, "x"}, {17, " 0 "}, {17, " 6 "}, {17, "99999"},
        {33, " 3 "}, {34, "-1"}, {48, ""}, {50, "yes"},
    };
    for (const auto& c : cases) {
        auto lines = all;
        lines[c.line - 1] = c.text;
        auto r = parse_project_lines(lines);
        EXPECT_FALSE(r.ok) << c.line << " '" << c.text << "'";
        EXPECT_EQ(r.failed_line, c.line);
    }
    auto lines = all;
    lines[32] = "1";
    lines[16] = "  5";
    auto r = parse_project_lines(lines);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.values.inlet_double_sided, 1);
    EXPECT_EQ(r.values.capacity_unit, 5);
}

TEST(project_file, garbage_and_missing_files_fail)
{
    auto dir = scratch("project_garbage");
    auto path = (dir / "junk.plr").string();
    std::string junk;
    // The bytes come from a fixed formula, so every run reads the same data.
    for (int k = 0; k < 4000; ++k)
        junk += static_cast<char>((k * 37 + 11) % 256);
    spit(path, junk);
    EXPECT_FALSE(read_project_file(path).ok);
    // A missing file fails, and so does an empty one written over the junk.
    EXPECT_FALSE(read_project_file((dir / "none.plr").string()).ok);
    spit(path, "");
    EXPECT_FALSE(read_project_file(path).ok);
}

TEST(project_file, windows1252_file_reads_as_utf8_texts)
{
    auto dir = scratch("project_cp1252");
    auto path = (dir / "alt.plr").string();
    auto lines = project_file_lines(sample());
    // These single bytes above 0x7f are not valid UTF-8, so the reader takes them as Windows-1252
    // and turns each letter into UTF-8.
    lines[1] = "Pumpe M\xfcller";
    // The literal is split because a hex escape would otherwise take in the following e as one
    // more hex digit.
    lines[15] = "Gr\xf6\xdf" "e";
    std::string bytes;
    for (auto& l : lines)
        bytes += l + "\r\n";
    spit(path, bytes);
    auto r = read_project_file(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.values.project_name, "Pumpe Müller");
    EXPECT_EQ(r.values.capacity, "Größe");
}

TEST(project_file, line_breaks_inside_a_text_cannot_shift_lines)
{
    project_values v = sample();
    v.project_name = "two\r\nlines";
    auto lines = project_file_lines(v);
    EXPECT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[1], "two  lines");
}

TEST(project_file, failed_write_keeps_the_old_file)
{
    auto dir = scratch("project_failwrite");
    auto path = (dir / "keep.plr").string();
    ASSERT_TRUE(write_project_file(path, sample()).ok);
    const std::string before = file_bytes(path);
    // With only read and execute allowed, no file can be created or replaced inside the folder.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    project_values other = sample();
    other.numlobes = "9";
    auto r = write_project_file(path, other);
    // Full permissions are restored before the checks, so the scratch folder can still be changed
    // afterwards.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    if (::geteuid() != 0) { // root writes anywhere
        EXPECT_FALSE(r.ok);
    }
    // Whenever the write fails, the earlier bytes must still be on disk unchanged.
    if (!r.ok) {
        EXPECT_EQ(file_bytes(path), before);
    }
    // Missing parent folders are not created, so this write fails.
    EXPECT_FALSE(write_project_file((dir / "no" / "such" / "x.plr").string(), other).ok);
}

TEST(project_paths, caption_names_and_folders)
{
    // The name is always quoted, even when it is empty.
    EXPECT_EQ(main_window_caption("pump"), "Pellucor V2021 - 'pump'");
    EXPECT_EQ(main_window_caption(""), "Pellucor V2021 - ''");
    EXPECT_EQ(project_name_from_path("/a/b/pump.plr"), "pump");
    EXPECT_EQ(project_name_from_path("C:\\a\\pump.plr"), "pump");
    // The last four characters are dropped rather than the extension, so "pump.abcd" gives
    // "pump."; a two-character name is kept whole.
    EXPECT_EQ(project_name_from_path("/a/pump.abcd"), "pump.");
    EXPECT_EQ(project_name_from_path("/a/ab"), "ab");
    // Either separator counts, and the cut is made at the last one; a bare file name has no folder
    // part.
    EXPECT_EQ(folder_part("C:\\a\\b/c.plr"), "C:\\a\\b");
    EXPECT_EQ(folder_part("C:/a/b\\c.plr"), "C:/a/b");
    EXPECT_EQ(folder_part("c.plr"), "");
    EXPECT_EQ(projects_folder("/opt/p"), "/opt/p/projects");
}

TEST(project_paths, derive_project_folder)
{
    // Only these two folders count as existing.
    auto exists = [](const std::string& f) { return f == "C:\\work\\pumps" || f == "/home/u/pumps"; };
    EXPECT_EQ(derive_project_folder("C:\\work\\pumps\\a.plr", "/prog", exists), "C:\\work\\pumps");
    EXPECT_EQ(derive_project_folder("/home/u/pumps/a.plr", "/prog", exists), "/home/u/pumps");
    // A folder that does not exist, an empty path or a bare name all fall back to "projects" under
    // the program folder.
    EXPECT_EQ(derive_project_folder("/home/u/gone/a.plr", "/prog", exists), "/prog/projects");
    EXPECT_EQ(derive_project_folder("", "/prog", exists), "/prog/projects");
    EXPECT_EQ(derive_project_folder("a.plr", "/prog", exists), "/prog/projects");

    auto dir = scratch("derive_real");
    // Without a predicate, the real file system is asked whether the folder exists.
    EXPECT_EQ(derive_project_folder((dir / "x.plr").string(), "/prog"), dir.string());
}

TEST(project_paths, initial_project_folder)
{
    auto exists = [](const std::string& f) { return f == "D:\\p"; };
    auto a = initial_project_folder("", "/prog", exists);
    EXPECT_EQ(a.project_folder, "/prog/projects");
    EXPECT_EQ(a.initial_folder, "/prog/projects");
    auto b = initial_project_folder("D:\\p\\x.plr", "/prog", exists);
    EXPECT_EQ(b.project_folder, "D:\\p");
    EXPECT_EQ(b.initial_folder, "D:\\p");
    // project_folder keeps the folder of the path even when it is missing, while initial_folder
    // falls back to the projects folder.
    auto c = initial_project_folder("E:\\gone\\x.plr", "/prog", exists);
    EXPECT_EQ(c.project_folder, "E:\\gone");
    EXPECT_EQ(c.initial_folder, "/prog/projects");
    auto d = initial_project_folder("x.plr", "/prog", exists);
    EXPECT_EQ(d.initial_folder, "/prog/projects");
}

TEST(project_paths, recent_list_orders)
{
    using list = std::array<std::string, 4>;
    const list abcd{"A", "B", "C", "D"};
    // For entries 1 to 3, the chosen name is put in front and the rest shift down one place,
    // dropping the last slot, so the name can appear twice. Choosing the first entry leaves the
    // list as it was.
    struct { int entry; list expect; } cases[] = {
        {0, {"A", "B", "C", "D"}},
        {1, {"B", "A", "B", "C"}},
        {2, {"C", "A", "B", "C"}},
        {3, {"D", "A", "B", "C"}},
    };
    for (const auto& c : cases) {
        list l = abcd;
        update_recent_list(l, abcd[c.entry]);
        EXPECT_EQ(l, c.expect) << c.entry;
    }
    list l = abcd;
    update_recent_list(l, "a");
    EXPECT_EQ(l, (list{"a", "A", "B", "C"})); // letter case counts
    // A name not in the list goes first and pushes the last one off.
    update_recent_list(l, "E");
    EXPECT_EQ(l, (list{"E", "a", "A", "B"}));
}

TEST(make_projects_folder, the_folder_the_first_open_and_save_as_start_in_is_there)
{
    namespace fs = std::filesystem;
    const fs::path program = scratch("start_folder");
    const std::string projects = projects_folder(program.string());
    // The projects folder does not exist yet, so the call below has to create it.
    ASSERT_FALSE(fs::exists(projects));

    EXPECT_TRUE(make_projects_folder(program.string()));
    EXPECT_TRUE(fs::is_directory(projects));
    // The dialogs of a first run start there, whatever the settings hold.
    for (const char* line1 : {"", "pump.plr", "/gone/pump.plr"})
        EXPECT_EQ(initial_project_folder(line1, program.string()).initial_folder, projects) << line1;

    // A second start keeps what the folder holds.
    spit(fs::path(projects) / "pump.plr", "x");
    EXPECT_TRUE(make_projects_folder(program.string()));
    EXPECT_EQ(file_bytes(fs::path(projects) / "pump.plr"), "x");

    // A program folder where no folder can be made.
    spit(program / "file", "x");
    // A plain file stands where the program folder should be, so no subfolder can be made under
    // it.
    EXPECT_FALSE(make_projects_folder((program / "file").string()));
}

// Save Chart Image writes into the images folder: a fresh installation
// has it once the program has started.
TEST(make_images_folder, the_folder_chart_images_go_to_is_made_beside_the_projects_folder)
{
    namespace fs = std::filesystem;
    const fs::path program = scratch("images_folder");
    const std::string images = images_folder(program.string());
    // The images folder sits directly under the program folder, beside projects, and
    // chart_image_path puts the given file name into it.
    EXPECT_EQ(fs::path(images), program / "images");
    EXPECT_EQ(fs::path(images).parent_path(), fs::path(projects_folder(program.string())).parent_path());
    EXPECT_EQ(fs::path(chart_image_path(program.string(), "Pump. Pump Flow.bmp")).parent_path(), fs::path(images));
    ASSERT_FALSE(fs::exists(images));

    EXPECT_TRUE(make_images_folder(program.string()));
    EXPECT_TRUE(fs::is_directory(images));
    spit(fs::path(images) / "kept.bmp", "x");
    // Making the folder again succeeds and leaves the file already in it untouched.
    EXPECT_TRUE(make_images_folder(program.string()));
    EXPECT_EQ(file_bytes(fs::path(images) / "kept.bmp"), "x");
    spit(program / "file", "x");
    EXPECT_FALSE(make_images_folder((program / "file").string()));
}

// The save dialogs of the written files start where Save As does.
TEST(file_dialog_folder, the_projects_folder_unless_the_project_has_one)
{
    const auto exists = [](const std::string& f) { return f == "/work/pumps"; };
    // With no project folder, or one that does not exist, the dialog starts in the projects folder
    // under the program folder.
    EXPECT_EQ(file_dialog_folder("", "/opt/plr", exists), "/opt/plr/projects");
    EXPECT_EQ(file_dialog_folder("/work/pumps", "/opt/plr", exists), "/work/pumps");
    EXPECT_EQ(file_dialog_folder("/work/gone", "/opt/plr", exists), "/opt/plr/projects");
}

} // namespace pellucor::test
