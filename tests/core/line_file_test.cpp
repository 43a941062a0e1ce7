#include "core/line_file.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace pellucor;
namespace fs = std::filesystem;

namespace {
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path scratch(const char* name)
{
    fs::path dir = fs::path(TEST_OUTPUT_DIR) / "core" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
} // namespace

TEST(LineFile, WritesCrLfAndReadsAnyEnding)
{
    fs::path dir = scratch("crlf");
    auto file = (dir / "a.txt").string();
    ASSERT_TRUE(write_line_file(file, {"one", "", " 2 ", "Größe"}).ok);
    EXPECT_EQ(slurp(file), "one\r\n\r\n 2 \r\nGröße\r\n");
    auto back = read_line_file(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<std::string>{"one", "", " 2 ", "Größe"}));

    EXPECT_EQ(split_lines("a\nb\rc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(split_lines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(split_lines("").empty());
}

TEST(LineFile, Windows1252BothWays)
{
    fs::path dir = scratch("cp1252");
    auto file = (dir / "b.txt").string();
    ASSERT_TRUE(write_line_file(file, {"Größe €"}, text_encoding::windows1252).ok);
    EXPECT_EQ(slurp(file), "Gr\xf6\xdf" "e \x80\r\n");
    auto back = read_line_file(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(0), "Größe €");
}

TEST(LineFile, FailedWriteKeepsTheOldFile)
{
    fs::path dir = scratch("fail");
    auto file = (dir / "keep.txt").string();
    ASSERT_TRUE(write_line_file(file, {"old"}).ok);
    auto r = write_line_file((dir / "missing" / "x.txt").string(), {"new"});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(slurp(file), "old\r\n");
    EXPECT_FALSE(read_line_file((dir / "nothing.txt").string()));
    // No temporary file left behind.
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
        ++n;
    EXPECT_EQ(n, 1);
}

TEST(Texts, GermanOnlyForLanguageTwo)
{
    text_pair t{"Yes", "Ja"};
    EXPECT_EQ(pick(t, 0), "Yes");
    EXPECT_EQ(pick(t, 1), "Yes");
    EXPECT_EQ(pick(t, 2), "Ja");
    EXPECT_EQ(pick(text_pair{"Only English", nullptr}, 2), "Only English");
}
