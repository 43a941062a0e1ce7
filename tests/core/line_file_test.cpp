/*
 * Tests the line file reader and writer. Written lines end in CR LF, and reading accepts any
 * ending and falls back to Windows-1252 when the bytes are not UTF-8. A write replaces the target
 * whole, so a failed write leaves the old bytes in place. Each test works in its own emptied
 * folder made by scratch. Further tests cover temporaries locked by another process, the read size
 * limit, writes through symbolic links, kept permissions and the system error text returned on
 * failure, along with the choice between the texts of a text pair and the UTF-8 validator.
 */
#include "core/line_file.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>
#include "../support/file_bytes.h"
#include "../support/second_copy.h"
#include "../support/watchdog.h"

namespace fs = std::filesystem;

namespace pellucor::test {

namespace {
fs::path scratch(const char* name)
{
    // Anything left from an earlier run is removed first, so the counts of directory entries below
    // start from an empty folder.
    fs::path dir = fs::path(TEST_OUTPUT_DIR) / "core" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
} // namespace

TEST(line_file, writes_crlf_and_reads_any_ending)
{
    fs::path dir = scratch("crlf");
    auto file = (dir / "a.txt").string();
    // Empty lines and lines padded with blanks survive the round trip unchanged. The last line
    // gets its CR LF too, so the file ends in one.
    ASSERT_TRUE(write_line_file(file, {"one", "", " 2 ", "Größe"}).ok);
    EXPECT_EQ(file_bytes(file), "one\r\n\r\n 2 \r\nGröße\r\n");
    auto back = read_line_file(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<std::string>{"one", "", " 2 ", "Größe"}));

    // split_lines treats LF, CR and CR LF each as one break. A trailing break adds no empty line,
    // a last line without a break is still a line, and an empty text gives no lines at all.
    EXPECT_EQ(split_lines("a\nb\rc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(split_lines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(split_lines("").empty());
}

TEST(line_file, windows1252_both_ways)
{
    fs::path dir = scratch("cp1252");
    auto file = (dir / "b.txt").string();
    // The same text is written as Windows-1252, then read back without being told the encoding,
    // and must come back as the original UTF-8 text.
    ASSERT_TRUE(write_line_file(file, {"Größe €"}, text_encoding::windows1252).ok);
    EXPECT_EQ(file_bytes(file), "Gr\xf6\xdf" "e \x80\r\n");
    auto back = read_line_file(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(0), "Größe €");
}

TEST(line_file, failed_write_keeps_the_old_file)
{
    fs::path dir = scratch("fail");
    auto file = (dir / "keep.txt").string();
    ASSERT_TRUE(write_line_file(file, {"old"}).ok);
    // This write fails because its folder does not exist. The earlier file must keep its bytes,
    // and a read of a missing file gives an empty optional.
    auto r = write_line_file((dir / "missing" / "x.txt").string(), {"new"});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(file_bytes(file), "old\r\n");
    EXPECT_FALSE(read_line_file((dir / "nothing.txt").string()));
    // No temporary file left behind.
    int n = 0;
    // The folder is counted by hand: only keep.txt may remain, so no write leaves its temporary
    // here.
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
        ++n;
    EXPECT_EQ(n, 1);
}

namespace {
// The files of a folder that are left once nobody holds a lock: a start of
// the program after now sweeps them.
std::vector<std::string> left_after_the_next_start(const fs::path& dir)
{
    // A cutoff one second past now makes every temporary in the folder count as stale, as it would
    // to a later start.
    remove_stale_temporaries(dir.string(), "", fs::file_time_type::clock::now() + std::chrono::seconds(1));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}
} // namespace

// Another copy's start-up sweep locked the writer's new temporary before the
// writer could, and was stopped there: the writer takes another name at once
// and writes the whole file. The held one is the holder's to remove; once
// nobody holds it, it is a stale temporary like any other.
TEST(write_line_file, a_temporary_locked_by_another_process_is_left_for_another_name)
{
    struct row {
        const char* name;
        // The first two holders keep the temporary through the write, so it is still there
        // afterwards. The third row expects it gone.
        lock_holder by;
        bool let_go_at_next;
        bool left; // the held temporary still there after the write
    };
    const row rows[] = {
        {"a stopped second process", lock_holder::stopped_process, false, true},
        {"another open file description", lock_holder::open_description, false, true},
        {"a sweep that only passed", lock_holder::open_description, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path dir = scratch("held");
        const fs::path file = dir / "pump.plr";
        ASSERT_TRUE(write_line_file(file.string(), {"old"}).ok);
        // The 1 asks for one held temporary, which the size check after the write confirms.
        held_temporaries lock(r.by, 1, r.let_go_at_next);
        write_result w;
        {
            // The watchdog bounds the write to sixty seconds, so a writer that waited on the lock
            // instead of taking another name fails the test rather than hanging it.
            watchdog guard(std::string("a write beside a held temporary, ") + r.name, std::chrono::seconds(60));
            w = write_line_file(file.string(), {"new", "whole"});
        }
        ASSERT_EQ(lock.held.size(), 1u);
        EXPECT_TRUE(w.ok) << w.error;
        EXPECT_EQ(file_bytes(file), "new\r\nwhole\r\n");
        std::error_code ec;
        EXPECT_EQ(fs::exists(lock.held[0], ec), r.left);
        if (r.left) {
            // A temporary left behind is empty: the whole text went into the file under another
            // name.
            EXPECT_EQ(fs::file_size(lock.held[0], ec), 0u);
        }
        lock.let_go();
        // Once the lock is released, the next start sweeps the held temporary as well, leaving
        // only the target.
        EXPECT_EQ(left_after_the_next_start(dir), std::vector<std::string>{"pump.plr"});
    }
}

TEST(write_line_file, when_every_name_is_held_the_write_fails_and_keeps_the_old_file)
{
    const fs::path dir = scratch("all_held");
    const fs::path file = dir / "pump.plr";
    ASSERT_TRUE(write_line_file(file.string(), {"old"}).ok);
    // -1 holds every temporary name, so each name the writer tries is already locked.
    held_temporaries lock(lock_holder::open_description, -1);
    write_result w;
    {
        watchdog guard("a write with every temporary held", std::chrono::seconds(60));
        w = write_line_file(file.string(), {"new"});
    }
    EXPECT_FALSE(w.ok);
    // Not the system's "Resource temporarily unavailable": who holds what.
    EXPECT_EQ(w.error, "Another process holds the program's temporary files in the folder " + dir.string() +
                           ". Try again once it has let them go.");
    // The failure leaves the target as it was and every held temporary empty.
    EXPECT_EQ(file_bytes(file), "old\r\n");
    ASSERT_FALSE(lock.held.empty());
    for (const std::string& t : lock.held) {
        std::error_code ec;
        EXPECT_EQ(fs::file_size(t, ec), 0u) << t;
    }
    lock.let_go();
    EXPECT_EQ(left_after_the_next_start(dir), std::vector<std::string>{"pump.plr"});
}

TEST(texts, german_only_for_language_two)
{
    text_pair t{"Yes", "Ja"};
    // Languages 0 and 1 both give the English text and only 2 picks German. A missing German text
    // falls back to English.
    EXPECT_EQ(pick(t, 0), "Yes");
    EXPECT_EQ(pick(t, 1), "Yes");
    EXPECT_EQ(pick(t, 2), "Ja");
    EXPECT_EQ(pick(text_pair{"Only English", nullptr}, 2), "Only English");
}

namespace {
struct utf8_case {
    const char* name;
    std::string bytes;
    bool valid;
};
} // namespace

TEST(is_valid_utf8, accepts_only_well_formed_sequences)
{
    // Each row gives raw bytes and whether they are well-formed UTF-8. The names say what each
    // sequence tests: the edges around the surrogates, overlong forms, the highest code point, cut
    // or broken sequences and bytes that cannot lead.
    const utf8_case cases[] = {
        {"ascii", "plain", true},
        {"two bytes", "Gr\xC3\xB6\xC3\x9F" "e", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"last before surrogates", "\xED\x9F\xBF", true},
        {"first after surrogates", "\xEE\x80\x80", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"empty", "", true},
        {"surrogate", "\xED\xA0\x80", false},
        {"low surrogate", "\xED\xBF\xBF", false},
        {"overlong slash, two bytes", "\xC0\xAF", false},
        {"overlong C1", "\xC1\xBF", false},
        {"overlong slash, three bytes", "\xE0\x80\xAF", false},
        {"overlong three-byte limit", "\xE0\x9F\xBF", false},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"lead FF", "\xFF", false},
        {"lone continuation", "\x80", false},
        {"cut two-byte", "a\xC3", false},
        {"cut four-byte", "\xF0\x9F\x98", false},
        {"bad continuation", "\xE2\x28\xA1", false},
        {"Windows-1252 umlaut", "M\xFCller", false},
    };
    for (const utf8_case& c : cases)
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.name;
}

TEST(read_line_file, a_surrogate_is_read_as_windows1252)
{
    fs::path dir = scratch("surrogate");
    const std::string file = (dir / "s.txt").string();
    {
        std::ofstream out(file, std::ios::binary);
        // The file is written in binary so the bytes reach it as they stand. is_valid_utf8 refuses
        // the surrogate, so the reader takes the Windows-1252 path.
        out << "a\xED\xA0\x80\r\n";
    }
    auto lines = read_line_file(file);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->at(0), "a\xC3\xAD\xC2\xA0\xE2\x82\xAC"); // "aí", no-break space, "€"
}

TEST(read_line_file, refuses_a_file_far_larger_than_any_it_reads)
{
    fs::path dir = scratch("large");
    struct row {
        const char* name;
        std::uintmax_t size;
        bool read;
    };
    // A file of exactly line_file_size_limit bytes is still read, while one byte more is refused,
    // and so is a file hundreds of megabytes long. The sparse file holds only zero bytes and no
    // line break, so it reads as one line as long as the file.
    const row rows[] = {
        {"at the limit", line_file_size_limit, true},
        {"one byte over", line_file_size_limit + 1, false},
        {"hundreds of megabytes", std::uintmax_t{300} * 1024 * 1024, false},
    };
    for (const row& r : rows) {
        // Sparse: the size without the disk space.
        const fs::path file = dir / "big.plr";
        { std::ofstream create(file, std::ios::binary); }
        fs::resize_file(file, r.size);
        auto lines = read_line_file(file.string());
        EXPECT_EQ(lines.has_value(), r.read) << r.name;
        if (lines) {
            ASSERT_EQ(lines->size(), 1u) << r.name;
            EXPECT_EQ(lines->front().size(), r.size) << r.name;
        }
        fs::remove(file);
    }
    // A folder path gives an empty optional, the same as a missing file.
    EXPECT_FALSE(read_line_file(dir.string())) << "a folder";
}

TEST(write_line_file, a_link_stays_a_link_to_the_replaced_file)
{
    fs::path dir = scratch("links");
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "links");
    const fs::path target = dir / "real" / "pump.plr";
    ASSERT_TRUE(write_line_file(target.string(), {"old"}).ok);
    // A relative link in another folder, and a link to that link.
    fs::create_symlink("../real/pump.plr", dir / "links" / "pump.plr");
    fs::create_symlink("pump.plr", dir / "links" / "again.plr");

    // Writing through either link follows the chain to the real file and replaces it, while each
    // link stays a link.
    for (const char* name : {"pump.plr", "again.plr"}) {
        const fs::path link = dir / "links" / name;
        ASSERT_TRUE(write_line_file(link.string(), {name}).ok) << name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        EXPECT_EQ(file_bytes(target), std::string(name) + "\r\n") << name;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "pump.plr"));
    // Nothing but the links in their folder, nothing but the file in its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "links"), fs::directory_iterator()), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);

    // A link whose file is not there yet: the file is made where it points.
    fs::create_symlink("../real/new.plr", dir / "links" / "new.plr");
    ASSERT_TRUE(write_line_file((dir / "links" / "new.plr").string(), {"new"}).ok);
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "new.plr"));
    EXPECT_EQ(file_bytes(dir / "real" / "new.plr"), "new\r\n");

    // A link to itself cannot be written.
    fs::create_symlink("loop.plr", dir / "links" / "loop.plr");
    EXPECT_FALSE(write_line_file((dir / "links" / "loop.plr").string(), {"x"}).ok);
}

TEST(write_line_file, a_replaced_file_keeps_its_permissions)
{
    fs::path dir = scratch("modes");
    using fs::perms;
    // Three modes are tried, each set on a new file and checked after that file is replaced. The
    // file is removed at the end of each pass, so the next pass starts fresh.
    for (perms mode : {perms::owner_read | perms::owner_write,
                       perms::owner_read | perms::owner_write | perms::group_read,
                       perms::owner_all | perms::group_read | perms::others_read}) {
        const fs::path file = dir / "kept.plr";
        ASSERT_TRUE(write_line_file(file.string(), {"old"}).ok);
        fs::permissions(file, mode);
        ASSERT_TRUE(write_line_file(file.string(), {"new"}).ok);
        EXPECT_EQ(fs::status(file).permissions(), mode) << static_cast<int>(mode);
        EXPECT_EQ(file_bytes(file), "new\r\n");
        fs::remove(file);
    }
    // A set-user bit does not pass to a file that whoever saves now owns.
    const fs::path tool = dir / "tool.plr";
    ASSERT_TRUE(write_line_file(tool.string(), {"old"}).ok);
    fs::permissions(tool, perms::owner_all | perms::set_uid);
    ASSERT_TRUE(write_line_file(tool.string(), {"new"}).ok);
    EXPECT_EQ(fs::status(tool).permissions(), perms::owner_all);

    // A new file gets the usual permissions, not the temporary file's private ones.
    const mode_t old_mask = ::umask(022);
    ASSERT_TRUE(write_line_file((dir / "fresh.plr").string(), {"x"}).ok);
    ::umask(old_mask);
    // With umask 022, the expected mode is read and write for the owner and read for group and
    // others.
    EXPECT_EQ(fs::status(dir / "fresh.plr").permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST(write_line_file, a_failure_gives_the_system_reason)
{
    fs::path dir = scratch("reasons");
    ASSERT_TRUE(write_line_file((dir / "plain.txt").string(), {"x"}).ok);
    fs::create_directories(dir / "locked");
    fs::create_directories(dir / "folder.plr");
    // Links, so that a writer that replaced a device instead would replace
    // only the link.
    fs::create_symlink("/dev/full", dir / "full.plr");
    fs::create_symlink("/dev/null", dir / "null.plr");

    // error is the errno whose strerror text w.error must equal. possible marks the rows this
    // machine can produce; the others are reported as skipped.
    struct row {
        const char* name;
        fs::path path;
        int error; // 0: written
        bool possible;
    };
    // The device rows run only where /dev/full and /dev/null are character devices.
    const bool full_there = fs::is_character_file("/dev/full");
    const bool null_there = fs::is_character_file("/dev/null");
    const row rows[] = {
        {"missing folder", dir / "missing" / "x.plr", ENOENT, true},
        {"path under a file", dir / "plain.txt" / "x.plr", ENOTDIR, true},
        {"disk full", dir / "full.plr", ENOSPC, full_there},
        {"a folder", dir / "folder.plr", EISDIR, true},
        // Root writes into any folder whatever its permission bits.
        {"folder without write permission", dir / "locked" / "x.plr", EACCES, ::geteuid() != 0},
        {"a device that takes everything", dir / "null.plr", 0, null_there},
    };
    // Write permission is taken away only after the table is built, and it is restored once the
    // loop ends.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    for (const row& r : rows) {
        if (!r.possible) {
            std::cout << "[ skipped  ] " << r.name << ": cannot be produced here\n";
            continue;
        }
        write_result w = write_line_file(r.path.string(), {"line"});
        EXPECT_EQ(w.ok, r.error == 0) << r.name;
        EXPECT_EQ(w.error, r.error == 0 ? std::string() : std::string(std::strerror(r.error))) << r.name;
    }
    fs::permissions(dir / "locked", fs::perms::owner_all);
    // The links to the devices must still be links, and plain.txt must be unchanged by the failed
    // write beneath it.
    EXPECT_TRUE(fs::is_symlink(dir / "full.plr"));
    EXPECT_TRUE(fs::is_symlink(dir / "null.plr"));
    EXPECT_EQ(file_bytes(dir / "plain.txt"), "x\r\n");
    if (full_there) {
        // /dev/full must still be the device, not a file put in its place.
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

} // namespace pellucor::test
