#include "cad/cad_document_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <sys/resource.h>

#include "step_reader.h"
#include "../support/file_bytes.h"
#include "../support/folder_events.h"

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

// A program killed between the two writes must not leave a STEP file
// without its journal: the journal is in place first.
TEST(publish_document, the_journal_is_in_place_before_the_step_file)
{
    const fs::path cad = fresh_folder("publish_order") / "cad";
    fs::create_directories(cad);
    folder_events events(cad);
    small_document d;
    d.publish(cad);
    std::vector<std::string> in_place;
    for (const folder_event& e : events.take())
        if (e.renamed_in)
            in_place.push_back(e.name);
    EXPECT_EQ(in_place, (std::vector<std::string>{"pkg_Part1_1.journal.txt", "pkg_Part1_1.step"}));
}

// The STEP file fails after its journal is written (a file size limit that
// the short journal keeps and the STEP file passes): the journal goes too.
TEST(publish_document, a_step_file_that_cannot_be_written_takes_its_journal_along)
{
    const fs::path cad = fresh_folder("publish_too_large") / "cad";
    fs::create_directories(cad);
    small_document d;
    ASSERT_GT(d.m.step_text().size(), 1024u);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Over the limit a write fails with EFBIG instead of ending the process.
    using handler = void (*)(int);
    struct restore {
        rlimit old;
        handler signal_was;
        ~restore()
        {
            ::setrlimit(RLIMIT_FSIZE, &old);
            ::signal(SIGXFSZ, signal_was);
        }
    } guard{old, ::signal(SIGXFSZ, SIG_IGN)};
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        d.publish(cad);
        ADD_FAILURE() << "no failure";
    } catch (const cad::publish_error& e) {
        EXPECT_EQ(e.failure().path, (cad / "pkg_Part1_1.step").string());
        EXPECT_EQ(e.failure().reason, std::strerror(EFBIG));
    }
    EXPECT_TRUE(names_in(cad).empty());
    EXPECT_TRUE(d.desk.opened.empty());
}

// A journal without its STEP file (a program ended between the two writes)
// is replaced by the next document of that name.
TEST(publish_document, a_journal_left_alone_is_replaced)
{
    const fs::path cad = fresh_folder("publish_lone_journal") / "cad";
    fs::create_directories(cad);
    std::ofstream(cad / "pkg_Part1_1.journal.txt") << "an older journal\n";
    small_document d;
    EXPECT_EQ(d.publish(cad), (cad / "pkg_Part1_1.step").string());
    EXPECT_EQ(file_bytes(cad / "pkg_Part1_1.journal.txt"), "Visible True\nFit\n");
    EXPECT_EQ(names_in(cad), (std::vector<std::string>{"pkg_Part1_1.journal.txt", "pkg_Part1_1.step"}));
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
