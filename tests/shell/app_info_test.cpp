/*
 * Checks the program's fixed texts: its title and version, the main caption wrapped around a
 * project name, the joining of a folder with a file name, and the notice and contact lines in each
 * language.
 */
#include "shell/app_info.h"

#include <gtest/gtest.h>

namespace pellucor::test {

TEST(app_info, title_version_and_caption)
{
    EXPECT_EQ(app_title(), "Pellucor V2021");
    EXPECT_EQ(version_text(), "2021.1.1");
    EXPECT_EQ(main_window_caption("Pump A"), "Pellucor V2021 - 'Pump A'");
    EXPECT_EQ(main_window_caption(""), "Pellucor V2021 - ''");
    EXPECT_EQ(program_file("/opt/p", "plr.ini"), "/opt/p/plr.ini");
    // A folder that already ends in its separator, slash or backslash, gets no second one.
    EXPECT_EQ(program_file("/opt/p/", "plr.ini"), "/opt/p/plr.ini");
    EXPECT_EQ(program_file("C:\\p\\", "plr.ini"), "C:\\p\\plr.ini");
}

TEST(app_info, notice_ends_with_the_year)
{
    std::string en = protection_notice_line(1, 2031);
    std::string de = protection_notice_line(2, 2031);
    EXPECT_EQ(en.substr(en.size() - 4), "2031");
    EXPECT_EQ(de.substr(de.size() - 4), "2031");
    EXPECT_NE(en, de);
    // Language 0 gives the same line as English.
    EXPECT_EQ(protection_notice_line(0, 2031), en);
    EXPECT_NE(de.find("geschützt"), std::string::npos);
    EXPECT_EQ(contact_line(2).rfind("Für Informationen kontaktieren Sie: ", 0), 0u);
    EXPECT_EQ(contact_line(1).rfind("For Information contact: ", 0), 0u);
}

} // namespace pellucor::test
