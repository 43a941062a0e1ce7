#include "cad/cad_document_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "step_reader.h"
#include "../support/file_bytes.h"

namespace pellucor::test {

namespace fs = std::filesystem;

namespace {

struct small_document {
    cad::model m;
    recording_desktop desk;
    small_document() { m.add_cylinder({0, 0, 0}, 5, 2); }
    std::string publish(const fs::path& folder) { return cad::publish_document(m, {"Visible True", "Fit"}, folder.string(), "pkg_Part1", desk); }
};

std::vector<std::string> names_in(const fs::path& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(publish_document, writes_the_step_file_and_its_journal_under_the_first_free_name)
{
    const fs::path dir = fresh_folder("publish_names");
    small_document d;
    const fs::path cad = dir / "cad";
    EXPECT_EQ(d.publish(cad), (cad / "pkg_Part1_1.step").string());
    EXPECT_EQ(d.publish(cad), (cad / "pkg_Part1_2.step").string());
    EXPECT_EQ(names_in(cad), (std::vector<std::string>{"pkg_Part1_1.journal.txt", "pkg_Part1_1.step",
                                                       "pkg_Part1_2.journal.txt", "pkg_Part1_2.step"}));
    EXPECT_EQ(file_bytes(cad / "pkg_Part1_2.journal.txt"), "Visible True\nFit\n");
    EXPECT_EQ(d.desk.opened, (std::vector<std::string>{(cad / "pkg_Part1_1.step").string(),
                                                       (cad / "pkg_Part1_2.step").string()}));
    const std::vector<read_solid> back = read_step_solids(d.desk.opened[1], false);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0].valid && back[0].closed);
    EXPECT_NEAR(back[0].volume, M_PI * 50, 1e-6);
}

// A write that fails names the path and the system's reason, leaves neither
// file nor temporary behind and opens nothing.
TEST(publish_document, a_failed_write_says_why_and_leaves_nothing)
{
    struct {
        const char* name;
        std::string failed_path; // relative to the test's folder
        int error;
    } cases[] = {
        // The projects folder's cad folder is a file.
        {"cad_folder_is_a_file", "cad", ENOTDIR},
        // The journal's name is taken by a folder: the STEP file goes too.
        {"journal_name_is_a_folder", "cad/pkg_Part1_1.journal.txt", EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fresh_folder(std::string("publish_") + c.name);
        const fs::path cad = dir / "cad";
        if (c.error == ENOTDIR) {
            std::ofstream(cad) << "a file";
        } else {
            fs::create_directories(cad / "pkg_Part1_1.journal.txt");
        }
        const std::vector<std::string> before = names_in(c.error == ENOTDIR ? dir : cad);
        small_document d;
        try {
            d.publish(cad);
            ADD_FAILURE() << "no failure";
        } catch (const cad::publish_error& e) {
            EXPECT_EQ(e.failure().path, (dir / c.failed_path).string());
            EXPECT_EQ(e.failure().reason, std::strerror(c.error));
        }
        EXPECT_EQ(names_in(c.error == ENOTDIR ? dir : cad), before);
        EXPECT_TRUE(d.desk.opened.empty());
    }
}

// Links planted beside the target, at the names a temporary file once had or
// at the target's own name, are never written through.
TEST(publish_document, planted_links_are_not_followed)
{
    const fs::path dir = fresh_folder("publish_links");
    const fs::path cad = dir / "cad";
    fs::create_directories(cad);
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    const fs::path absent = dir / "absent.txt";
    for (const char* name : {"pkg_Part1_1.step.tmp", "pkg_Part1_1.journal.txt.tmp", "pkg_Part1_2.step.tmp",
                             "pkg_Part1_2.journal.txt.tmp"})
        fs::create_symlink(victim, cad / name);
    // A link to nowhere at a target's name takes that name.
    fs::create_symlink(absent, cad / "pkg_Part1_2.step");

    small_document d;
    EXPECT_EQ(d.publish(cad), (cad / "pkg_Part1_1.step").string());
    EXPECT_EQ(d.publish(cad), (cad / "pkg_Part1_3.step").string());
    EXPECT_EQ(file_bytes(victim), "keep me");
    EXPECT_FALSE(fs::exists(absent));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cad / "pkg_Part1_1.step")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cad / "pkg_Part1_3.journal.txt")));
    for (const auto& e : fs::directory_iterator(cad))
        EXPECT_NE(e.path().filename().string().rfind(".pellucor-", 0), 0u) << e.path();
}

} // namespace pellucor::test
