#include "shell/stale_temporaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/line_file.h"
#include "export/xlsx_file.h"
#include "export/xlsx_spreadsheet.h"
#include "platform/desktop.h"
#include "files_test_util.h"
#include "../support/folder_events.h"

namespace pellucor::test {

namespace fs = std::filesystem;

namespace {

enum class entry { file, folder, link };

struct planted {
    const char* path; // under the fixture: "program/..." or "tmp/..."
    entry kind;
    bool stale;
    bool goes;
};

// The program's own temporaries older than its start, in its own folders,
// go; fresh ones, foreign names that look alike, links, folders and
// temporaries in folders that are not the program's stay.
const planted fixture[] = {
    {"program/.pellucor-Ab12Cd", entry::file, true, true},
    {"program/.pellucor-Ef34Gh", entry::file, false, false},
    {"program/PLR_settings.txt", entry::file, true, false},
    {"program/projects/.pellucor-aaaaaa", entry::file, true, true},
    {"program/projects/pump.plr", entry::file, true, false},
    {"program/projects/cad/.pellucor-cccccc", entry::file, true, true},
    {"program/projects/cad/.pellucor-CCCCCC", entry::file, false, false},
    {"program/projects/cad/AutoCAD_Part1_1.step", entry::file, true, false},
    {"program/images/.pellucor-dddddd", entry::file, true, true},
    {"program/GT_files/.pellucor-eeeeee", entry::file, true, true},
    // A folder of the user's under the projects folder is not swept.
    {"program/projects/pumps/.pellucor-bbbbbb", entry::file, true, false},
    // Names like a temporary's that are none.
    {"program/.pellucor-abc12", entry::file, true, false},
    {"program/.pellucor-abc1234", entry::file, true, false},
    {"program/.pellucor-abc12_", entry::file, true, false},
    {"program/.pellucor-abc12.", entry::file, true, false},
    {"program/pellucor-abc123", entry::file, true, false},
    {"program/.pellucor-abc123.step", entry::file, true, false},
    {"program/.Pellucor-abc123", entry::file, true, false},
    {"program/.pellucor-XXXXXX~", entry::file, true, false},
    {"program/.pellucor-dir123", entry::folder, true, false},
    // A link with a temporary's name: neither it nor its old target goes.
    {"program/.pellucor-lnk123", entry::link, true, false},
    // The private folders of the system's temporary folder.
    {"tmp/pellucor-workbooks-Wb12Cd/.pellucor-ffffff", entry::file, true, true},
    {"tmp/pellucor-workbooks-Wb12Cd/.pellucor-FFFFFF", entry::file, false, false},
    {"tmp/pellucor-workbooks-Wb12Cd/Book1.xlsx", entry::file, true, false},
    {"tmp/PLR_GT_temp-Gt12Cd/.pellucor-hhhhhh", entry::file, true, true},
    {"tmp/.pellucor-tmp123", entry::file, true, false},
    {"tmp/pellucor-workbooks-Wb123/.pellucor-iiiiii", entry::file, true, false},
    {"tmp/pellucor-workbooks-Wb12345/.pellucor-jjjjjj", entry::file, true, false},
    {"tmp/other-workbooks-Wb12Cd/.pellucor-kkkkkk", entry::file, true, false},
    {"tmp/PLR_GT_temp-Gt12Cd/sub/.pellucor-llllll", entry::file, true, false},
};

} // namespace

TEST(remove_stale_temporaries, only_the_programs_own_stale_temporaries_in_its_own_folders_go)
{
    const fs::path dir = scratch("stale_temporaries");
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    // The program started a minute ago; stale files are an hour old.
    const fs::file_time_type now = fs::file_time_type::clock::now();
    const fs::file_time_type started = now - std::chrono::minutes(1);
    const fs::file_time_type old = now - std::chrono::hours(1);
    for (const planted& p : fixture) {
        const fs::path path = dir / p.path;
        fs::create_directories(path.parent_path());
        switch (p.kind) {
        case entry::file: spit(path, "part of a file"); break;
        case entry::folder: fs::create_directory(path); break;
        case entry::link:
            spit(outside / "victim", "keep me");
            fs::create_symlink(outside / "victim", path);
            break;
        }
        fs::last_write_time(path, p.stale ? old : now);
    }
    // A link in a private folder's name leads to a folder that is not ours.
    spit(outside / ".pellucor-mmmmmm", "keep me");
    fs::last_write_time(outside / ".pellucor-mmmmmm", old);
    fs::create_directory_symlink(outside, dir / "tmp" / "pellucor-workbooks-Lnk123");

    std::vector<std::string> removed =
        remove_stale_temporaries((dir / "program").string(), (dir / "tmp").string(), started);

    std::vector<std::string> expected;
    for (const planted& p : fixture) {
        SCOPED_TRACE(p.path);
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / p.path)), !p.goes);
        if (p.goes)
            expected.push_back((dir / p.path).string());
    }
    EXPECT_EQ(file_bytes(outside / "victim"), "keep me");
    EXPECT_TRUE(fs::exists(outside / ".pellucor-mmmmmm"));
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
}

// A temporary that a writer holds (locked from its making to its rename)
// stays, however old; once the writer has let it go, it is stale.
TEST(remove_stale_temporaries, a_temporary_held_by_its_writer_stays)
{
    const fs::path dir = scratch("stale_temporaries_held");
    fs::create_directories(dir / "program");
    // As a writer holds it: locked on its open descriptor.
    const std::string held = (dir / "program" / ".pellucor-Hld123").string();
    const int fd = ::open(held.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const fs::file_time_type now = fs::file_time_type::clock::now();
    fs::last_write_time(held, now - std::chrono::hours(1));
    EXPECT_TRUE(remove_stale_temporaries((dir / "program").string(), "", now).empty());
    EXPECT_TRUE(fs::exists(held));
    ::close(fd);
    EXPECT_EQ(remove_stale_temporaries((dir / "program").string(), "", now), std::vector<std::string>{held});
    EXPECT_FALSE(fs::exists(held));
}

TEST(remove_stale_temporaries, missing_folders_are_no_failure)
{
    const fs::path dir = scratch("stale_temporaries_missing");
    EXPECT_TRUE(remove_stale_temporaries((dir / "absent").string(), (dir / "absent_tmp").string(),
                                         fs::file_time_type::clock::now())
                    .empty());
    EXPECT_TRUE(remove_stale_temporaries((dir / "absent").string(), "", fs::file_time_type::clock::now()).empty());
}

// The names the sweep takes are the ones the program really makes: the
// workbooks' private folder, and the core line-file writer's and the
// workbook's temporaries, seen as they are made.
TEST(remove_stale_temporaries, the_writers_folders_and_temporaries_have_the_names_swept)
{
    const fs::path dir = scratch("stale_temporaries_writers");
    fs::create_directories(dir / "tmp");
    fs::create_directories(dir / "work");
    recording_desktop desk;
    xlsx_spreadsheet xl(desk, (dir / "tmp").string());
    xl.CreateObject("Excel.application");
    xl.Visible(true);
    xl.ScreenUpdating(false);
    const workbook_ref book = xl.Workbooks_Add();
    xl.Cells_Value(xl.Sheets_Item(book, 1), 1, 1, std::string("x"));
    xl.ScreenUpdating(true);
    ASSERT_FALSE(xl.folder().empty());
    EXPECT_TRUE(is_own_private_folder_name(fs::path(xl.folder()).filename().string())) << xl.folder();

    folder_events events(dir);
    ASSERT_TRUE(write_line_file((dir / "settings.txt").string(), {"a line"}).ok);
    ASSERT_TRUE(write_xlsx_file(xl.workbooks().front(), (dir / "Book1.xlsx").string(), (dir / "work").string()).ok);
    std::vector<std::string> temporaries;
    for (const folder_event& e : events.take())
        if (!e.renamed_in && e.name != "settings.txt" && e.name != "Book1.xlsx")
            temporaries.push_back(e.name);
    ASSERT_EQ(temporaries.size(), 2u);
    for (const std::string& name : temporaries)
        EXPECT_TRUE(is_own_temporary_name(name)) << name;
}

} // namespace pellucor::test
