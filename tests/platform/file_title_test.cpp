/*
 * Checks that the scripted dialogs keep only the bare name of the last path an open or save
 * returned, for both slash and backslash paths, and keep it when no path is queued.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

namespace pellucor::test {

TEST(file_dialogs, keep_the_title_of_the_last_file_chosen)
{
    scripted_dialogs dlg;
    EXPECT_EQ(dlg.last_file_title(), "");
    dlg.open_paths.push_back("/home/user/projects/pump.plr");
    (void)dlg.open_file({});
    EXPECT_EQ(dlg.last_file_title(), "pump.plr");
    // Cancel keeps it.
    (void)dlg.save_file({});
    EXPECT_EQ(dlg.last_file_title(), "pump.plr");
    dlg.save_paths.push_back("C:\\pumps\\rotor.stp");
    (void)dlg.save_file({});
    EXPECT_EQ(dlg.last_file_title(), "rotor.stp");
}

} // namespace pellucor::test
