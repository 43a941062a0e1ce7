/*
 * Tests write_menu_file, which asks the scripted dialogs for a save path, calls the build step
 * only once a non-empty path came back, reports that path through a callback, and writes the built
 * lines in the file's text encoding. Once a path is chosen, each failure in building or writing
 * yields exactly one message and leaves any existing file's bytes as they were. The framed helper
 * queues a single save answer and runs the whole write in its constructor, so each test reads the
 * outcome from its fields.
 */
#include "platform/menu_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cerrno>
#include <cstring>
#include <new>
#include <sstream>

#include "core/checked.h"
#include "core/texts.h"
#include "../support/file_bytes.h"

namespace fs = std::filesystem;

namespace pellucor::test {

namespace {
// A spec whose failure heading and memory text come back verbatim in the failure messages, and
// whose windows-1252 encoding sets the bytes expected on disk.
menu_file sample_file()
{
    return {"Pellucor - Sample", "Sample (*.smp)|*.smp|All Files (*.*)|*.*", "smp", text_encoding::windows1252,
            "The file could not be written:", "Not enough memory."};
}

struct framed {
    scripted_dialogs dlg;
    std::vector<std::string> chosen;
    menu_file_status status{};

    // A missing optional stands for a cancelled dialog; the answer is queued before the write so
    // that the one save request finds it.
    framed(std::optional<std::string> path, const std::function<std::vector<std::string>()>& build)
    {
        dlg.save_paths.push_back(std::move(path));
        status = write_menu_file(dlg, sample_file(), build, [this](const std::string& p) { chosen.push_back(p); });
    }
};
} // namespace

TEST(menu_file, asks_builds_and_writes_once)
{
    const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "core" / "menu_file";
    // Clearing the folder first keeps a file from an earlier run from passing the byte check.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "a.smp").string();

    framed f(path, [] { return std::vector<std::string>{"Größe", "2"}; });
    EXPECT_EQ(f.status, menu_file_status::written);
    EXPECT_EQ(f.chosen, std::vector<std::string>{path});
    EXPECT_TRUE(f.dlg.messages.empty());
    // Each line, the last included, ends in CR LF, and the text is in windows-1252 rather than
    // UTF-8.
    EXPECT_EQ(file_bytes(path), "Gr\xf6\xdf" "e\r\n2\r\n");
    ASSERT_EQ(f.dlg.save_requests.size(), 1u);
    EXPECT_EQ(f.dlg.save_requests[0].title, "Pellucor - Sample");
    EXPECT_EQ(f.dlg.save_requests[0].default_ext, "smp");
    EXPECT_EQ(f.dlg.save_requests[0].filter_index, 2);
    EXPECT_TRUE(f.dlg.save_requests[0].overwrite_prompt);

    // Cancel and an empty name: nothing built, nothing kept, nothing said.
    for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
        bool built = false;
        framed c(answer, [&] {
            built = true;
            return std::vector<std::string>{};
        });
        EXPECT_EQ(c.status, menu_file_status::cancelled);
        EXPECT_FALSE(built);
        EXPECT_TRUE(c.chosen.empty());
        EXPECT_TRUE(c.dlg.messages.empty());
    }
}

TEST(menu_file, every_failure_is_one_message_and_keeps_the_old_file)
{
    const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "core" / "menu_file_failures";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "kept.smp").string();
    std::ofstream(path, std::ios::binary) << "old";

    struct failing_build {
        const char* name;
        std::function<std::vector<std::string>()> build;
        std::string message;
    };
    // Most messages start with this heading and path; a case adds a CR and its own detail, or
    // nothing for a calc error.
    const std::string head = "The file could not be written:" + std::string(cr) + path;
    // A refused file replaces the heading with its own text, followed by the path.
    const failing_build cases[] = {
        {"not built", [] () -> std::vector<std::string> { throw file_not_built{"The outline has no end."}; },
         head + cr + "The outline has no end."},
        {"calc error", [] () -> std::vector<std::string> { raise_calc_error(calc_fault::overflow); },
         head},
        {"memory", [] () -> std::vector<std::string> { throw std::bad_alloc(); }, head + cr + "Not enough memory."},
        {"refused", [] () -> std::vector<std::string> { throw file_refused{"Select a larger tool."}; },
         "Select a larger tool." + std::string(cr) + path},
    };
    for (const failing_build& c : cases) {
        SCOPED_TRACE(c.name);
        framed f(path, c.build);
        EXPECT_EQ(f.status, menu_file_status::failed);
        // The path stays chosen: the caller's slot follows the dialog.
        EXPECT_EQ(f.chosen, std::vector<std::string>{path});
        EXPECT_EQ(f.dlg.texts(), std::vector<std::string>{c.message});
        // The file still holds "old": nothing is written when building throws.
        EXPECT_EQ(file_bytes(path), "old");
    }

    // A write the system refuses names its reason.
    const std::string nowhere = (dir / "missing" / "b.smp").string();
    // The folder does not exist, so the write itself fails and the message ends with the system's
    // text for ENOENT.
    framed w(nowhere, [] { return std::vector<std::string>{"x"}; });
    EXPECT_EQ(w.status, menu_file_status::failed);
    EXPECT_EQ(w.dlg.texts(), std::vector<std::string>{"The file could not be written:" + std::string(cr) + nowhere +
                                                       cr + std::strerror(ENOENT)});
}

} // namespace pellucor::test
