/*
 * Tests for the main frame's File commands, New, Open, Save, Save As, the recent-project entries
 * and Exit. They check how these commands move texts between the three input windows, the project
 * file and the settings file plr.ini. The project_commands fixture fills every saved box and
 * option with awkward texts, reads them all back in table order and wipes them, so a save followed
 * by an open can be compared text for text. Dialog answers, chosen paths and shown messages go
 * through scripted_dialogs: each test queues its answers before a command runs and checks the
 * requests and messages afterwards. The failure cases check the message and that nothing else
 * changed.
 */
#include "core/calculated_design.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "shell/project_file.h"
#include "shell/qt_project_commands.h"
#include "shell/settings_file.h"
#include "platform/qt_picture_box.h"

#include "frame_fixture.h"
#include "../support/typing.h"

#include <QAction>

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace pellucor::test {

namespace {
std::string text(const QLabel* label) { return label->text().toStdString(); }

// Unusual texts: commas, blanks, empty, quotes, umlauts.
std::string odd_text(int k)
{
    // Nine texts: k % 9 picks one, and k % 3 decides whether k is appended. For example k = 4
    // gives "Größe4" and k = 3 gives "\"q\"" unchanged.
    static const char* const texts[] = {"1,5", " 7 ", "", "\"q\"", "Größe", "a, b", "-0,25", "  ", "ä'ö'ü"};
    return texts[k % 9] + std::string(k % 3 == 0 ? "" : std::to_string(k));
}

class project_commands : public frame_test {
protected:
    // Types a text into every box and sets every option the file holds.
    void type_everything()
    {
        // One counter runs across all three windows, so neighbouring boxes get different texts.
        int k = 0;
        for (design_box b : project_design_boxes)
            design().write_box(b, odd_text(k++));
        for (port_box b : project_port_boxes)
            ports().set_box(b, odd_text(k++));
        perf_boxes typed;
        for (auto b : project_perf_boxes)
            typed.*b = odd_text(k++);
        perf().set_boxes(typed);
        // The values 0, 1 and 2 are all used, so a mix-up between options or a value above 1 shows
        // after reopening.
        ports().set_option(port_option::inlet_double_sided, 1);
        ports().set_option(port_option::outlet_double_sided, 0);
        ports().set_option(port_option::shadow_ports, 2);
        ports().set_option(port_option::metering_groove, 1);
        design().set_capacity_caption("12,3456 Größe");
        // These context values are saved in the project file as well, so the round trip can check
        // them.
        ctx.rotor_design.capacity_unit = 3;
        ctx.app_state.length_units = 2;
        ctx.app_state.project_name = "pump";
        ctx.app_state.last_inner_path = "C:\\cnc\\inner.cnc";
        ctx.app_state.last_outer_gcode_path = "/cnc/outer.cnc";
    }

    // Same order as the tables: design boxes, port boxes, performance boxes, port options as
    // numbers, then the capacity caption; index 7 is ecc and index 10 is coarseness.
    std::vector<std::string> all_texts()
    {
        std::vector<std::string> out;
        for (design_box b : project_design_boxes)
            out.push_back(design().read_box(b));
        for (port_box b : project_port_boxes)
            out.push_back(ports().box(b));
        const perf_boxes shown = perf().boxes();
        for (auto b : project_perf_boxes)
            out.push_back(shown.*b);
        for (port_option o : project_port_options)
            out.push_back(std::to_string(ports().option(o)));
        out.push_back(design().capacity_caption());
        return out;
    }

    // Writes values unlike anything type_everything writes, so a text seen after Open cannot be a
    // leftover.
    void wipe_everything()
    {
        for (design_box b : project_design_boxes)
            design().write_box(b, "x");
        for (port_box b : project_port_boxes)
            ports().set_box(b, "x");
        perf_boxes wiped;
        for (auto b : project_perf_boxes)
            wiped.*b = "x";
        perf().set_boxes(wiped);
        for (port_option o : project_port_options)
            ports().set_option(o, 0);
        design().set_capacity_caption("x");
        ctx.rotor_design.capacity_unit = 1;
        ctx.app_state.length_units = 1;
        ctx.app_state.last_inner_path.clear();
    }

    // Queues the path the save dialog will return, runs Save As and returns the bytes on disk;
    // EXPECT lets the calling test go on and report what it finds even if the save failed.
    std::string saved_as(const std::string& path)
    {
        dlg.save_paths.push_back(path);
        EXPECT_TRUE(mnufilesaveas_Click(*frame));
        return file_bytes(path);
    }
};
} // namespace

TEST_F(project_commands, save_as_then_open_restores_every_text)
{
    type_everything();
    const auto typed = all_texts();
    const std::string path = projects() + "/pump.plr";
    const std::string bytes = saved_as(path);

    // The dialog as asked for.
    ASSERT_EQ(dlg.save_requests.size(), 1u);
    const auto& rq = dlg.save_requests[0];
    EXPECT_EQ(rq.title, "Pellucor V2021 - Save Project");
    EXPECT_EQ(rq.filter, "All files|*.*|PLR|*.plr");
    EXPECT_EQ(rq.filter_index, 2);
    EXPECT_EQ(rq.default_ext, "plr");
    EXPECT_TRUE(rq.overwrite_prompt);
    EXPECT_EQ(rq.file_name, "pump");
    EXPECT_EQ(rq.initial_folder, projects());

    // The file is the line table of what the windows hold.
    auto lines = split_lines(bytes);
    // 59 lines, the last one also ending in CR LF.
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], path);
    EXPECT_EQ(lines[1], "pump");
    EXPECT_EQ(lines[2], "");  // inches
    EXPECT_EQ(lines[3], design().read_box(design_box::volumereqd));
    EXPECT_EQ(lines[15], "12,3456 Größe");
    EXPECT_EQ(lines[16], " 3 ");
    EXPECT_EQ(lines[18], "C:\\cnc\\inner.cnc");
    EXPECT_EQ(lines[32], " 1 ");
    EXPECT_EQ(lines[33], " 0 ");
    EXPECT_EQ(lines[47], " 2 ");
    EXPECT_EQ(lines[49], " 1 ");
    EXPECT_EQ(lines[58], design().read_box(design_box::radial_clear));
    // The file is exactly the lines project_file_lines makes from the values collected from the
    // windows.
    EXPECT_EQ(split_lines(bytes), project_file_lines(collect_project_values(*frame)));

    EXPECT_EQ(frame->windowTitle().toStdString(), "Pellucor V2021 - 'pump'");
    EXPECT_EQ(ctx.app_state.project_saved, 1);
    EXPECT_EQ(ctx.app_state.recent_projects[0], path);
    EXPECT_EQ(frame->mnufileprev[0]->text().toStdString(), path);
    EXPECT_FALSE(fs::exists(file("plr.ini"))); // Save As leaves the settings file alone

    // The windows are wiped and the name changed, so everything checked below must come from the
    // file.
    wipe_everything();
    ctx.app_state.project_name = "other";
    dlg.open_paths.push_back(path);
    mnufileopen_Click(*frame);
    EXPECT_TRUE(dlg.messages.empty());

    auto restored = all_texts();
    // The drawing resolution always comes back as 1.
    EXPECT_EQ(design().read_box(design_box::coarseness), "1");
    // The typed coarseness is put back in its slot before comparing, so the comparison covers only
    // what Open restores.
    restored[10] = typed[10];
    EXPECT_EQ(restored, typed);
    EXPECT_EQ(ctx.app_state.project_name, "pump");
    EXPECT_EQ(ctx.app_state.length_units, 2);
    // length_units 2 checks the second unit option, which also switches the port width label to
    // inches.
    EXPECT_TRUE(design().dimens2->isChecked());
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 3);
    EXPECT_EQ(design().unittype->currentIndex(), 2);
    EXPECT_EQ(ctx.app_state.last_inner_path, "C:\\cnc\\inner.cnc");
    // Open also sets the numeric eccentricity from the restored text.
    EXPECT_EQ(ctx.rotor_design.eccentricity, box_to_number(typed[7]));
    EXPECT_EQ(text(ports().Label11), "Width (inches)");
    EXPECT_EQ(ctx.app_state.project_path, path);
    EXPECT_EQ(ctx.app_state.project_folder, projects());

    // Open's dialog, and the settings file it writes.
    const auto& oq = dlg.open_requests.at(0);
    EXPECT_EQ(oq.title, "Pellucor V2021 - Open Project");
    EXPECT_EQ(oq.filter_index, 2);
    EXPECT_EQ(oq.default_ext, "plr");
    EXPECT_EQ(oq.file_name, "");
    EXPECT_TRUE(oq.initial_folder.empty()); // project_folder was set by Save As
    auto settings = read_line_file(file("plr.ini"));
    ASSERT_TRUE(settings);
    // Eight lines: four recent projects, the CAD package, the language, an empty line and the date
    // between # signs.
    EXPECT_EQ(settings->size(), 8u);
    EXPECT_EQ(settings->at(0), path);
    EXPECT_EQ(settings->at(5), "1"); // no language chosen yet is written as English
}

TEST_F(project_commands, save_writes_to_the_project_path_without_asking)
{
    type_everything();
    const std::string path = projects() + "/pump.plr";
    saved_as(path);
    // numlobes is saved at index 7, so this shows Save wrote the new text.
    design().write_box(design_box::numlobes, "9");
    mnufilesave_Click(*frame);
    EXPECT_EQ(dlg.save_requests.size(), 1u);
    EXPECT_EQ(split_lines(file_bytes(path)).at(7), "9");

    // While the project has no file, Save is Save As.
    ctx.app_state.project_saved = 0;
    mnufilesave_Click(*frame);
    EXPECT_EQ(dlg.save_requests.size(), 2u);
}

TEST_F(project_commands, failed_save_keeps_path_name_and_old_file)
{
    type_everything();
    const std::string path = projects() + "/pump.plr";
    const std::string before = saved_as(path);
    const std::string caption = frame->windowTitle().toStdString();

    // Save As into a folder that is not there.
    const std::string bad = file("nowhere/other.plr");
    // The parent folder does not exist, so the write fails with ENOENT; the message joins text,
    // path and system reason with CR.
    dlg.save_paths.push_back(bad);
    EXPECT_FALSE(mnufilesaveas_Click(*frame));
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text,
              "The project file could not be written:\r" + bad + "\r" + std::strerror(ENOENT));
    // The failed Save As leaves path, name, caption and the recent list as they were.
    EXPECT_EQ(ctx.app_state.project_path, path);
    EXPECT_EQ(ctx.app_state.project_name, "pump");
    EXPECT_EQ(frame->windowTitle().toStdString(), caption);
    EXPECT_EQ(ctx.app_state.recent_projects[1], "&1");

    // Save into a folder that cannot be written: the old file stays.
    ctx.app_state.ui_language = 2;
    design().write_box(design_box::numlobes, "11");
    // The folder loses write permission for the owner just for this Save and gets it back right
    // after, so the scratch folder can still be removed.
    fs::permissions(projects(), fs::perms::owner_read | fs::perms::owner_exec);
    mnufilesave_Click(*frame);
    fs::permissions(projects(), fs::perms::owner_all);
    if (::geteuid() != 0) { // root writes anywhere
        ASSERT_EQ(dlg.messages.size(), 2u);
        EXPECT_EQ(dlg.messages[1].text,
                  "Die Projektdatei konnte nicht geschrieben werden:\r" + path + "\r" + std::strerror(EACCES));
        // The old file's bytes are unchanged, so a failed Save does not leave a truncated file.
        EXPECT_EQ(file_bytes(path), before);
    }
}

TEST_F(project_commands, failed_open_changes_nothing)
{
    type_everything();
    const std::string good = projects() + "/pump.plr";
    const std::string bytes = saved_as(good);
    const auto texts = all_texts();
    const std::string caption = frame->windowTitle().toStdString();
    const auto recent = ctx.app_state.recent_projects;

    auto lines = split_lines(bytes);
    std::string cut;
    // The first 24 lines only: a file cut short.
    for (int k = 0; k < 24; ++k)
        cut += lines[k] + "\r\n";
    spit(projects() + "/cut.plr", cut);
    std::string bad_check = bytes;
    // A value of 7 in the first port option slot, with every other line intact.
    lines[32] = " 7 ";
    bad_check.clear();
    for (auto& l : lines)
        bad_check += l + "\r\n";
    spit(projects() + "/badcheck.plr", bad_check);
    // Sixteen bytes that are not a project file; the length is given so the embedded zero bytes
    // are kept.
    spit(projects() + "/junk.plr", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));

    // missing.plr is never created. plr.ini is removed before each case, so its presence
    // afterwards shows Open wrote it even though reading failed.
    for (const char* name : {"cut.plr", "badcheck.plr", "junk.plr", "missing.plr"}) {
        dlg.messages.clear();
        fs::remove(file("plr.ini"));
        const std::string path = projects() + "/" + name;
        dlg.open_paths.push_back(path);
        mnufileopen_Click(*frame);
        ASSERT_EQ(dlg.messages.size(), 1u) << name;
        EXPECT_EQ(dlg.messages[0].text, "The project file could not be read:\r" + path);
        EXPECT_EQ(all_texts(), texts) << name;
        EXPECT_EQ(ctx.app_state.project_path, good);
        EXPECT_EQ(ctx.app_state.project_name, "pump");
        EXPECT_EQ(frame->windowTitle().toStdString(), caption);
        EXPECT_EQ(ctx.app_state.recent_projects, recent);
        EXPECT_EQ(ctx.app_state.length_units, 2);
        // The settings file is still written.
        EXPECT_TRUE(fs::exists(file("plr.ini"))) << name;
    }
}

TEST_F(project_commands, cancelled_open_writes_settings_and_resets_assist)
{
    ctx.app_state.ui_language = 2;
    ctx.app_state.cad_package = "SW";
    ctx.app_state.recent_projects = {"A", "B", "", ""};
    ctx.app_state.settings_date = "14-Dec-26";
    design().Des_assist_check->setChecked(true);
    design().designer->setEnabled(true);
    design().Calc->setEnabled(false);
    mnufileopen_Click(*frame); // no path scripted: cancel
    // Recent A and B, two empty recent lines, the CAD package, language 2, an empty line and the
    // date between # signs, each ending in CR LF.
    EXPECT_EQ(file_bytes(file("plr.ini")), "A\r\nB\r\n\r\n\r\nSW\r\n2\r\n\r\n#14-Dec-26#\r\n");
    QCheckBox* check = design().Des_assist_check;
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(check->text().toStdString(), "Assist OFF");
    EXPECT_FALSE(design().designer->isEnabled());
    EXPECT_TRUE(design().Calc->isEnabled());
    EXPECT_EQ(ctx.app_state.project_saved, 0);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Pellucor");
    // No project yet: the folder is the projects folder.
    EXPECT_EQ(ctx.app_state.project_folder, projects());
    EXPECT_EQ(dlg.open_requests.at(0).initial_folder, projects()); // line 1 "A" has no folder
}

TEST_F(project_commands, open_starts_in_the_folder_of_the_most_recent_project)
{
    fs::create_directories(dir / "elsewhere");
    // The first settings line names a project in another folder, so the first Open starts in that
    // folder.
    write_line_file(file("plr.ini"), {file("elsewhere/x.plr"), "", "", "", "", "1", "", "#01-Jan-21#"});
    mnufileopen_Click(*frame);
    EXPECT_EQ(dlg.open_requests.at(0).initial_folder, file("elsewhere"));
    // The next Open starts in the dialog's own folder.
    mnufileopen_Click(*frame);
    EXPECT_EQ(dlg.open_requests.at(1).initial_folder, "");
}

TEST_F(project_commands, recent_entries_open_without_dialog_or_settings)
{
    type_everything();
    std::array<std::string, 4> paths;
    // Project k is saved with 5 + k lobes, so the lobe count shows which file a recent entry
    // opened.
    for (int k = 0; k < 4; ++k) {
        design().write_box(design_box::numlobes, std::to_string(5 + k));
        paths[k] = projects() + "/p" + std::to_string(k) + ".plr";
        saved_as(paths[k]);
    }
    ctx.app_state.recent_projects = paths; // A, B, C, D
    // Refreshes the recent menu texts from the list just set.
    show_recent_entries(*frame);
    design().Des_assist_check->setChecked(true);
    frame->mnudxfinletport->setEnabled(true);
    main_frame::set_menu_enabled(frame->mnustep, true);

    frame->mnufileprev[2]->trigger();
    // The chosen entry moves to the front and the others shift down, so the list {A, B, C, D}
    // becomes {C, A, B, C} and D drops off.
    EXPECT_EQ(ctx.app_state.recent_projects, (std::array<std::string, 4>{paths[2], paths[0], paths[1], paths[2]}));
    // p2 was saved with 5 + 2 = 7 lobes.
    EXPECT_EQ(design().read_box(design_box::numlobes), "7");
    EXPECT_EQ(ctx.app_state.project_path, paths[2]);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Pellucor V2021 - 'p2'");
    EXPECT_TRUE(dlg.open_requests.empty());
    // Unlike Open, no dialog is asked for and no settings file is written.
    EXPECT_FALSE(fs::exists(file("plr.ini")));
    EXPECT_FALSE(design().Des_assist_check->isChecked());
    // Invalidation: Step Files keeps its state, the rest is disabled.
    EXPECT_FALSE(frame->mnudxfinletport->isEnabled());
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnumodel));
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudata));
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnustep));
    EXPECT_FALSE(perf().calc_perf->isEnabled());

    // Entry 0 again leaves the list as it is.
    frame->mnufileprev[0]->trigger();
    EXPECT_EQ(ctx.app_state.recent_projects[0], paths[2]);
    EXPECT_EQ(ctx.app_state.recent_projects[1], paths[0]);

    // An entry whose file is gone: a message, nothing changes.
    fs::remove(paths[1]);
    frame->mnufileprev[2]->trigger();
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(ctx.app_state.project_path, paths[2]);
    EXPECT_EQ(design().read_box(design_box::numlobes), "7");
}

// An entry that names no project (a short settings file leaves some empty)
// does nothing at all.
TEST_F(project_commands, a_blank_recent_entry_does_nothing)
{
    type_everything();
    const std::string path = projects() + "/kept.plr";
    saved_as(path);
    design().Des_assist_check->setChecked(true);
    // Entries 1 to 3 are empty or whitespace only.
    ctx.app_state.recent_projects = {path, "", " \t", ""};
    show_recent_entries(*frame);
    const std::string folder = ctx.app_state.project_folder;
    const std::string lobes = design().read_box(design_box::numlobes);
    dlg.messages.clear();
    // Each blank entry must show no message; the checks below show the list, path, folder, lobes
    // and assist check were left alone.
    for (int k : {1, 2, 3}) {
        frame->mnufileprev[k]->trigger();
        EXPECT_TRUE(dlg.messages.empty()) << k << ": " << dlg.last_message();
    }
    EXPECT_EQ(ctx.app_state.recent_projects, (std::array<std::string, 4>{path, "", " \t", ""}));
    EXPECT_EQ(ctx.app_state.project_path, path);
    EXPECT_EQ(ctx.app_state.project_folder, folder);
    EXPECT_EQ(design().read_box(design_box::numlobes), lobes);
    EXPECT_TRUE(design().Des_assist_check->isChecked());
}

TEST_F(project_commands, new_takes_the_name_and_resets)
{
    // State New has to reset: saved flag, capacity unit, unit type, an output, a design box, a
    // port box and a DXF menu.
    ctx.app_state.project_saved = 1;
    ctx.rotor_design.capacity_unit = 4;
    design().unittype->setCurrentIndex(3);
    design().area_ratio->setText("1.5");
    design().write_box(design_box::numlobes, "11");
    ports().set_box(port_box::port_radii, "2");
    main_frame::set_menu_enabled(frame->mnudxf, true);

    // Queued before the trigger, so it answers from inside the name dialog's loop.
    answer_name_dialog(std::string("Pumpe 1"));
    frame->mnufilenew->trigger();
    EXPECT_EQ(ctx.app_state.project_name, "Pumpe 1");
    EXPECT_EQ(frame->windowTitle().toStdString(), "Pellucor V2021 - 'Pumpe 1'");
    EXPECT_EQ(ctx.app_state.project_saved, 0);
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 1);
    EXPECT_EQ(design().unittype->currentIndex(), 0);
    // Clear Design ran.
    EXPECT_EQ(design().read_box(design_box::numlobes), "3");
    EXPECT_EQ(ports().box(port_box::port_radii), "");
    EXPECT_EQ(text(design().area_ratio), "");
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    // The name dialog is unloaded once answered.
    EXPECT_FALSE(frame->newprojectname.is_loaded());

    // Cancel: the name of the last confirmed New, whatever was saved since.
    ctx.app_state.project_name = "saved as something else";
    answer_name_dialog(std::nullopt);
    mnufilenew_Click(*frame);
    EXPECT_EQ(ctx.app_state.project_name, "Pumpe 1");

    // Then Save proposes that name.
    mnufilesave_Click(*frame);
    ASSERT_EQ(dlg.save_requests.size(), 1u);
    EXPECT_EQ(dlg.save_requests[0].file_name, "Pumpe 1");
}

TEST_F(project_commands, exit_answers)
{
    ctx.app_state.ui_language = 2;
    // Cancel: keeps running, settings untouched.
    dlg.answers.push_back(msg_answer::cancel);
    EXPECT_FALSE(mnufileexit_Click(*frame));
    EXPECT_EQ(dlg.last_message(), "Wünschen Sie, irgendeine Änderungen zu sparen, bevor ausgehend?");
    EXPECT_EQ(dlg.messages.back().buttons, msg_buttons::yes_no_cancel);
    EXPECT_EQ(frame->exit_cancelled, 1);
    EXPECT_FALSE(ctx.app_state.program_ended);
    EXPECT_FALSE(fs::exists(file("plr.ini")));

    // Yes, then Cancel in the save dialog: still running, nothing written.
    dlg.answers.push_back(msg_answer::yes);
    EXPECT_FALSE(mnufileexit_Click(*frame));
    EXPECT_EQ(dlg.save_requests.size(), 1u);
    EXPECT_FALSE(ctx.app_state.program_ended);
    EXPECT_FALSE(fs::exists(file("plr.ini")));

    // Yes, and the save fails: still running.
    dlg.answers.push_back(msg_answer::yes);
    // The folder in this path does not exist, so the save fails.
    dlg.save_paths.push_back(file("nowhere/x.plr"));
    EXPECT_FALSE(mnufileexit_Click(*frame));
    EXPECT_FALSE(ctx.app_state.program_ended);

    // Yes always runs Save As, also when the project has a file.
    ctx.app_state.project_saved = 1;
    ctx.app_state.project_path = projects() + "/old.plr";
    dlg.answers.push_back(msg_answer::yes);
    dlg.save_paths.push_back(projects() + "/end.plr");
    EXPECT_TRUE(mnufileexit_Click(*frame));
    EXPECT_TRUE(ctx.app_state.program_ended);
    EXPECT_TRUE(fs::exists(projects() + "/end.plr"));
    // Settings written on exit put the project just saved first and keep language 2.
    auto settings = read_line_file(file("plr.ini"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->at(0), projects() + "/end.plr");
    EXPECT_EQ(settings->at(5), "2");
}

TEST_F(project_commands, exit_no_ends_and_writes_settings)
{
    ctx.app_state.recent_projects = {"A", "B", "", ""};
    ctx.app_state.cad_package = "SW";
    ctx.app_state.ui_language = 2;
    ctx.app_state.settings_date = "14-Dec-26";
    dlg.answers.push_back(msg_answer::no);
    frame->mnufileexit->trigger();
    EXPECT_TRUE(ctx.app_state.program_ended);
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_EQ(file_bytes(file("plr.ini")), "A\r\nB\r\n\r\n\r\nSW\r\n2\r\n\r\n#14-Dec-26#\r\n");
    // Once ended, nothing asks again.
    EXPECT_TRUE(mnufileexit_Click(*frame));
    EXPECT_EQ(dlg.messages.size(), 1u);
}

TEST_F(project_commands, windows_hold_the_named_controls)
{
    expect_controls(*frame);
}

TEST_F(project_commands, design_settings_fill_the_recent_entries)
{
    // A settings file of a single line: that path fills all four recent entries, and the language
    // stays 0.
    spit(file("plr.ini"), "/p/one.plr\r\n");
    read_design_settings(*frame);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(frame->mnufileprev[k]->text().toStdString(), "/p/one.plr");
    EXPECT_EQ(ctx.app_state.ui_language, 0);
}

TEST_F(project_commands, open_clears_the_calculated_design)
{
    design_window& d = frame->Form1();
    // A full set of design inputs so Calc succeeds: profiles_ready is -1 after Calc and 0 after
    // Open.
    const std::pair<design_box, const char*> inputs[] = {
        {design_box::numlobes, "7"},       {design_box::ecc, "2"},          {design_box::clearn, "0.1"},
        {design_box::radouter, "6"},       {design_box::radinnroot, "15"},  {design_box::thick, "10"},
        {design_box::shaftdiameter, "10"}, {design_box::minmaterial, "3"},  {design_box::maxdiameter, "60"},
        {design_box::axial_clear, "0.02"}, {design_box::radial_clear, "0.05"}, {design_box::fillet, "1"},
        {design_box::outer_root, ""}};
    for (auto [b, t] : inputs)
        d.write_box(b, t);
    d.Calc_Click();
    view_window& view = frame->viewwinfrm();
    ASSERT_EQ(ctx.design_results.profiles_ready, -1) << dlg.last_message();
    ASSERT_GT(view.Line1->count(), 1);
    ASSERT_FALSE(text(d.area_ratio).empty());
    // Loads the results and flow chart windows, so Open has windows to unload.
    frame->perf_res();
    frame->FLOW_graphview2();
    frame->select_graphs().flow_checkbox->setCheckState(Qt::Checked);
    main_frame::set_menu_enabled(frame->mnumodel, true);

    const std::string path = projects() + "/calc.plr";
    saved_as(path);
    const auto texts = all_texts();
    dlg.open_paths.push_back(path);
    mnufileopen_Click(*frame);

    // Open throws away the calculated design: profiles, drawing, loaded result windows, chart
    // choices, outputs and menus.
    EXPECT_EQ(ctx.design_results.profiles_ready, 0);
    EXPECT_EQ(view.Line1->count(), 1);
    EXPECT_FALSE((*view.Line1)[0].visible);
    EXPECT_FALSE(view.Shape1->visible);
    EXPECT_EQ(view.Picture1->drawn_count(), 0);
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_FALSE(frame->FLOW_graphview2.is_loaded());
    EXPECT_EQ(frame->select_graphs().flow_checkbox->checkState(), Qt::Unchecked);
    EXPECT_EQ(text(d.area_ratio), "");
    EXPECT_EQ(text(d.max_chamb_vol), "");
    EXPECT_FALSE(ports().design_ports->isEnabled());
    EXPECT_FALSE(view.rotate_rotors_cw->isEnabled());
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnumodel));
    // The texts came back as saved.
    auto back = all_texts();
    // Coarseness is again left out of the comparison.
    back[10] = texts[10];
    EXPECT_EQ(back, texts);
}

TEST_F(project_commands, german_unit_options_rewrite_the_labels)
{
    ctx.app_state.ui_language = 2;
    design_window& d = frame->Form1();
    // The inch option sets length_units 2 and rewrites the unit labels in German.
    d.dimens2->click();
    EXPECT_EQ(ctx.app_state.length_units, 2);
    EXPECT_EQ(text(perf().Label7), "Druckbereich (psi)");
    EXPECT_EQ(text(perf().Label2), "Dampfdruck (''Hg)");
    EXPECT_EQ(text(ports().Label11), "Breite ('')");
    EXPECT_EQ(text(ports().Label12), "Tiefe ('')");
    d.dimens1->click();
    EXPECT_EQ(ctx.app_state.length_units, 1);
    EXPECT_EQ(text(perf().Label7), "Druckbereich (bar)");
    EXPECT_EQ(text(perf().Label2), "Dampfdruck (mmHg)");
    EXPECT_EQ(text(ports().Label11), "Breite (mm)");
    EXPECT_EQ(text(ports().Label12), "Tiefe (mm)");
}

TEST_F(project_commands, recent_inch_project_reaches_the_captions_through_the_option)
{
    ctx.app_state.length_units = 2;
    frame->Form1().dimens2->setChecked(true);
    const std::string path = projects() + "/inch.plr";
    saved_as(path);
    // Back to mm before reopening, so inch captions can only come from the reopened file.
    frame->Form1().dimens1->setChecked(true);
    ASSERT_EQ(text(ports().Label11), "Width (mm)");
    ctx.app_state.recent_projects[1] = path;
    // Opens recent entry 1 directly, the same as clicking it.
    mnufileprev_Click(*frame, 1);
    EXPECT_EQ(ctx.app_state.length_units, 2);
    EXPECT_EQ(text(ports().Label11), "Width (inches)");
}

TEST_F(project_commands, closing_the_design_window_or_the_frame_asks_first)
{
    design_window& d = frame->Form1();
    // Cancel: the design window stays, and asks again next time.
    dlg.answers.push_back(msg_answer::cancel);
    // Closing the design window's frame asks the same save question as closing the main frame.
    frame->Form1.frame()->close();
    EXPECT_TRUE(frame->Form1.is_loaded());
    EXPECT_TRUE(frame->Form1.frame()->isVisible());
    EXPECT_FALSE(ctx.app_state.program_ended);
    EXPECT_EQ(dlg.messages.size(), 1u);

    // Yes, then Cancel in the save dialog: everything stays.
    dlg.answers.push_back(msg_answer::yes);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(dlg.messages.size(), 2u);
    EXPECT_EQ(dlg.save_requests.size(), 1u);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(ctx.app_state.program_ended);
    // The same design window object is still in use.
    EXPECT_EQ(&frame->Form1(), &d);

    // No: the program ends, and the settings file is written.
    dlg.answers.push_back(msg_answer::no);
    frame->close();
    EXPECT_TRUE(ctx.app_state.program_ended);
    EXPECT_TRUE(fs::exists(file("plr.ini")));
    EXPECT_EQ(dlg.messages.size(), 3u);
}

TEST_F(project_commands, unwritable_settings_file_is_told)
{
    // A program folder that does not exist: writing plr.ini during Open fails with ENOENT and the
    // reason is shown.
    ctx.program_folder = file("gone");
    mnufileopen_Click(*frame);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "The settings file could not be written:\r" + file("gone") + "/plr.ini\r" +
                                        std::strerror(ENOENT));
}

using project_file_failures = frame_test;

TEST_F(project_file_failures, a_failed_save_tells_the_reason)
{
    spit(file("plain.txt"), "x");
    fs::create_directories(dir / "locked");
    // Writes through this link go to /dev/full and fail with ENOSPC.
    fs::create_symlink("/dev/full", dir / "full.plr");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct row {
        const char* name;
        std::string path;
        int error;
        bool save_as;
        bool possible;
    };
    // possible skips rows this machine cannot produce: /dev/full must be a character device, and
    // the permission case needs a user other than root.
    const row rows[] = {
        {"path under a file", file("plain.txt") + "/pump.plr", ENOTDIR, true, true},
        {"disk full, Save As", file("full.plr"), ENOSPC, true, fs::is_character_file("/dev/full")},
        {"disk full, Save", file("full.plr"), ENOSPC, false, fs::is_character_file("/dev/full")},
        // Root writes into any folder whatever its permission bits.
        {"folder without write permission", file("locked") + "/pump.plr", EACCES, true, ::geteuid() != 0},
    };
    for (const row& r : rows) {
        if (!r.possible) {
            std::cout << "[ skipped  ] " << r.name << ": cannot be produced here\n";
            continue;
        }
        SCOPED_TRACE(r.name);
        dlg.messages.clear();
        if (r.save_as) {
            dlg.save_paths.push_back(r.path);
            EXPECT_FALSE(mnufilesaveas_Click(*frame));
        } else {
            // With a project file, Save writes straight to project_path without asking for one.
            ctx.app_state.project_saved = 1;
            ctx.app_state.project_path = r.path;
            mnufilesave_Click(*frame);
        }
        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text,
                  "The project file could not be written:\r" + r.path + "\r" + std::strerror(r.error));
    }
    // Gives write permission back so the folder can be removed; the link is still there after the
    // failed writes.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(dir / "full.plr"));
}

TEST_F(project_file_failures, a_very_large_file_is_not_read)
{
    ctx.app_state.project_name = "pump";
    design().write_box(design_box::numlobes, "7");
    // Sparse: hundreds of megabytes without the disk space.
    const std::string huge = projects() + "/huge.plr";
    spit(huge, "");
    // A 400 MiB sparse file; Open and a recent entry must both refuse it with the read message.
    fs::resize_file(huge, std::uintmax_t{400} * 1024 * 1024);

    dlg.open_paths.push_back(huge);
    mnufileopen_Click(*frame);
    ctx.app_state.recent_projects[2] = huge;
    mnufileprev_Click(*frame, 2);

    const std::string told = "The project file could not be read:\r" + huge;
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{told, told}));
    EXPECT_EQ(ctx.app_state.project_name, "pump");
    EXPECT_EQ(design().read_box(design_box::numlobes), "7");
    // No project was ever opened, so the title stays plain.
    EXPECT_EQ(frame->windowTitle().toStdString(), "Pellucor");
}

} // namespace pellucor::test

namespace pellucor::test {

// Whatever replaces the design on screen ends the calculated one: the
// outputs then refuse with the profiles message and ask for no file.
TEST_F(project_commands, every_command_that_replaces_the_design_ends_the_calculated_one)
{
    // A design of 5 lobes is saved, so opening that file replaces what is on screen.
    const std::string saved = projects() + "/other.plr";
    type_n7(design(), "1");
    design().write_box(design_box::numlobes, "5");
    saved_as(saved);
    ctx.app_state.recent_projects = {saved, saved, saved, saved};
    show_recent_entries(*frame);

    struct row {
        const char* what;
        std::function<void()> act;
    };
    // Each row replaces the design on screen in its own way.
    const row rows[] = {
        {"Open", [&] {
             dlg.open_paths.push_back(saved);
             frame->mnufileopen->trigger();
         }},
        {"a recent entry", [&] { frame->mnufileprev[0]->trigger(); }},
        {"New", [&] {
             answer_name_dialog(std::string("fresh"));
             frame->mnufilenew->trigger();
         }},
        {"Clear Design", [&] { QTest::mouseClick(design().cleardesign, Qt::LeftButton); }},
        {"a calculation stopped at a check", [&] {
             // Eccentricity 0 makes Calc stop at an input check, which still ends the previous
             // result.
             design().write_box(design_box::ecc, "0");
             QTest::mouseClick(design().Calc, Qt::LeftButton);
         }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        type_n7(design(), "1");
        QTest::mouseClick(design().Calc, Qt::LeftButton);
        ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
        dlg.answers.push_back(msg_answer::no); // Clear Design: the fluid values go
        r.act();
        // calculated_design returns null once the row's command has run.
        EXPECT_EQ(calculated_design(ctx), nullptr);
        // Step Files keeps its menu state, but its entries refuse.
        dlg.messages.clear();
        dlg.save_requests.clear();
        // The step export asks for no path and shows the profiles message instead.
        frame->mnustepinner->trigger();
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_EQ(dlg.last_message(), output_texts::profiles_not_calculated.en);
        // Unused answers are cleared so they cannot answer the next row.
        dlg.answers.clear();
    }
}

} // namespace pellucor::test

namespace pellucor::test {

// Typing alone changes the live design, never what the outputs are made of.
TEST_F(project_commands, a_lobe_count_typed_after_the_calculation_reaches_no_output)
{
    type_n7(design(), "1");
    QTest::mouseClick(design().Calc, Qt::LeftButton);
    ASSERT_NE(calculated_design(ctx), nullptr) << dlg.last_message();
    const std::string before = projects() + "/before.stp", after = projects() + "/after.stp";
    dlg.save_paths.push_back(before);
    // The first export, made from the calculated design.
    frame->mnustepinner->trigger();

    // The lobes box's own rule writes the live count as the focus leaves it.
    design().numlobes->setText("9");
    // Runs the lobes box's focus-leave rule directly, as leaving the box would.
    design().numlobes_LostFocus();
    ASSERT_EQ(ctx.rotor_design.num_lobes, 9);
    // The calculated design still holds the 7 lobes it was calculated with.
    EXPECT_EQ(calculated_design(ctx)->design.num_lobes, 7);
    dlg.save_paths.push_back(after);
    frame->mnustepinner->trigger();
    std::string a = file_bytes(before);
    const std::string b = file_bytes(after);
    ASSERT_FALSE(a.empty()) << dlg.last_message();
    // The same solid; only the file's own name differs.
    a = a.substr(a.find("DATA;"));
    // 10 is the length of "before.stp".
    for (std::size_t at = a.find("before.stp"); at != std::string::npos; at = a.find("before.stp"))
        a.replace(at, 10, "after.stp");
    EXPECT_TRUE(a == b.substr(b.find("DATA;")));
}

} // namespace pellucor::test
