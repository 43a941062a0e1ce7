/*
 * Tests that qt_gt_runner starts the gemc and gtise launchers under GTIHOME/bin, passing the
 * version flag and the model path as separate arguments. It also checks that the runner reports
 * failure when GTIHOME is unset, relative, or has no launcher. Fake shell launchers write their
 * arguments to one shared record file, which the test reads back after each call. A scoped helper
 * puts GTIHOME back when the test ends.
 */
#include "gtsuite/qt_gt_runner.h"

#include <QByteArray>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/line_file.h"
#include "gt_fixture.h"

#include <gtest/gtest.h>

namespace pellucor::test {

namespace fs = std::filesystem;

namespace {
// GTIHOME as a test sets it, restored afterwards.
class gt_home_setting {
public:
    // Both presence and value are kept so that a variable set to an empty value is restored as set
    // rather than removed.
    gt_home_setting() : had_(qEnvironmentVariableIsSet("GTIHOME")), old_(qgetenv("GTIHOME")) {}
    ~gt_home_setting()
    {
        if (had_)
            qputenv("GTIHOME", old_);
        else
            qunsetenv("GTIHOME");
    }
    void set(const std::optional<std::string>& home)
    {
        if (home)
            qputenv("GTIHOME", QByteArray::fromStdString(*home));
        else
            qunsetenv("GTIHOME");
    }

private:
    bool had_;
    QByteArray old_;
};

// A launcher that writes each argument it gets on a line of its own.
void write_launcher(const fs::path& home, const char* name, const fs::path& record)
{
    fs::create_directories(home / "bin");
    const fs::path script = home / "bin" / name;
    // The redirect truncates the record on every run, so it holds only the latest call's
    // arguments; single quotes keep the blank in "GT home" inside one shell word.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
                          << "'\n";
    // owner_all includes owner execute, without which the runner could not start the script.
    fs::permissions(script, fs::perms::owner_all);
}
} // namespace

TEST(qt_gt_runner, launchers_under_the_home_get_an_argument_list)
{
    gt_home_setting setting;
    const fs::path home = fs::path(TEST_OUTPUT_DIR) / "gt_runner" / "GT home";
    // Cleared first so a launcher or record left by an earlier run cannot satisfy the checks.
    fs::remove_all(home);
    const fs::path record = home / "arguments.txt";
    write_launcher(home, "gemc", record);
    write_launcher(home, "gtise", record);
    setting.set(home.string());

    qt_gt_runner runner;
    // A path with blanks and a quote stays one argument: no shell between.
    const std::string model = (home / "GT files" / "pump \"2\";.gtm").string();
    EXPECT_TRUE(runner.convert(2021, model));
    EXPECT_EQ(read_line_file(record.string()), (std::vector<std::string>{"-v2021", model}));
    EXPECT_TRUE(runner.open_model(2020, model));
    EXPECT_EQ(read_line_file(record.string()), (std::vector<std::string>{"-v2020", model}));
    // The journal keeps every call in order: launcher name, flag, model, then "ran".
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"gemc -v2021 " + model + " ran", "gtise -v2020 " + model + " ran"}));

    // Not installed: unset, relative, or no launcher there.
    for (const std::optional<std::string>& h : {std::optional<std::string>(), std::optional<std::string>("GT home"),
                                                 std::optional<std::string>((home / "elsewhere").string())}) {
        setting.set(h);
        EXPECT_FALSE(runner.convert(2021, model)) << h.value_or("unset");
        EXPECT_FALSE(runner.open_model(2021, model)) << h.value_or("unset");
    }
}

} // namespace pellucor::test
