#include "../ports_window/port_window_fixture.h"

#include "../step/step_reader.h"

#include <QAction>
#include <QMenu>

#include "core/calculated_design.h"
#include "core/line_file.h"
#include "core/output_texts.h"
#include "step/step_texts.h"
#include "../support/file_bytes.h"

#include <functional>
#include <optional>

namespace pellucor::test {

namespace {

class step_menu_test : public port_window_test {
protected:
    std::filesystem::path answer(const char* name)
    {
        const std::filesystem::path p = folder / name;
        dlg.save_paths.push_back(p.string());
        return p;
    }
};

std::string join_lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

} // namespace

TEST_F(step_menu_test, step_files_writes_each_file_through_its_save_dialog)
{
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnustep));
    calculated();
    ASSERT_TRUE(main_frame::menu_enabled(frame->mnustep));
    design_with_groove();
    ASSERT_TRUE(texts().empty()) << texts()[0];
    ports->shadow_ports->setChecked(true);

    struct row {
        QAction* entry;
        const char* file;
        std::size_t solids;
    };
    const row rows[] = {
        {frame->mnustepinner, "inner.stp", 1},
        {frame->mnustepouter, "outer.stp", 1},
        {frame->mnustepassy, "assembly.stp", 2},
        {frame->mnustepports, "ports.stp", 5}, // lower, shadow and groove solids
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        dlg.save_requests.clear();
        const std::filesystem::path p = answer(r.file);
        EXPECT_TRUE(r.entry->isVisible());
        EXPECT_TRUE(r.entry->isEnabled());
        r.entry->trigger();
        EXPECT_TRUE(texts().empty());
        ASSERT_EQ(dlg.save_requests.size(), 1u);
        EXPECT_EQ(dlg.save_requests[0].title, "Pellucor 2021 - Create STEP file");
        // Where Open and Save As start, not the folder the program was started from.
        EXPECT_EQ(dlg.save_requests[0].initial_folder, (folder / "projects").string());
        const auto lines = read_line_file(p.string());
        ASSERT_TRUE(lines);
        ASSERT_GT(lines->size(), 5u);
        EXPECT_EQ((*lines)[4], std::string("FILE_NAME ('") + r.file + "',");
        const occt_reading read = read_step_with_occt(p);
        ASSERT_EQ(read.solids.size(), r.solids) << read.failure;
        for (const occt_solid& s : read.solids) {
            EXPECT_TRUE(s.valid);
            EXPECT_GT(s.volume, 0);
        }
    }
}

// Ports designed from empty boxes, then Zoom All, Design Ports and Calculate
// Profiles with nothing typed: each takes the same design and ports again
// (the same records), and the port files are written byte for byte as
// before (the STEP file's time apart).
TEST_F(step_menu_test, running_again_on_unchanged_boxes_keeps_the_ports_and_their_files)
{
    // The files of one round in a folder of their own, under the same names
    // (the STEP file holds its name).
    auto write_port_files = [&](const std::string& round) {
        std::filesystem::create_directories(folder / round);
        auto answer_in_round = [&](const char* name) {
            dlg.save_paths.push_back((folder / round / name).string());
            return folder / round / name;
        };
        std::vector<std::string> files;
        const std::filesystem::path step = answer_in_round("ports.stp");
        frame->mnustepports->trigger();
        std::optional<std::vector<std::string>> lines = read_line_file(step.string());
        if (lines && lines->size() > 5)
            (*lines)[5].clear(); // the date and time of writing
        files.push_back(lines ? join_lines(*lines) : "unread");
        for (QAction* entry : {frame->mnudxfinletport, frame->mnudxfoutletport}) {
            const std::filesystem::path dxf = answer_in_round(entry == frame->mnudxfinletport ? "inlet.dxf" : "outlet.dxf");
            entry->trigger();
            files.push_back(file_bytes(dxf));
        }
        return files;
    };
    const std::pair<const char*, std::function<void()>> reruns[] = {
        {"Zoom All", [&] { press(view->zoom_all_command); }},
        {"Design Ports", [&] { design(); }},
        {"Calculate Profiles", [&] { press(form->Calc); }},
    };
    for (const char* ecc : {"3", "3.5"}) {
        SCOPED_TRACE(std::string("e ") + ecc);
        press(ports->clear_ports);
        type_n7();
        type(form->ecc, ecc);
        press(form->Calc); // the outer root to its minimum, with the message
        dlg.messages.clear();
        design();
        ASSERT_TRUE(texts().empty()) << texts()[0];
        ASSERT_FALSE(ports->inlet_start_inner->text().isEmpty());
        const calculated_design_record* calculated = calculated_design(ctx);
        const port_design_record* designed = designed_ports(ctx).get();
        ASSERT_NE(designed, nullptr);
        const std::vector<std::string> before = write_port_files(std::string("e") + ecc);
        ASSERT_TRUE(texts().empty()) << texts()[0];
        for (const auto& [name, rerun] : reruns) {
            SCOPED_TRACE(name);
            rerun();
            EXPECT_TRUE(texts().empty()) << texts()[0];
            EXPECT_EQ(calculated_design(ctx), calculated);
            EXPECT_EQ(designed_ports(ctx).get(), designed);
            const std::vector<std::string> again = write_port_files(std::string("e") + ecc + "_" + name);
            ASSERT_EQ(again.size(), before.size());
            for (std::size_t k = 0; k < before.size(); ++k)
                EXPECT_TRUE(again[k] == before[k]) << (k == 0 ? "Step Files > Porting" : k == 1 ? "DXF Inlet Porting" : "DXF Outlet Porting")
                                                   << " differs";
        }
    }
}

TEST_F(step_menu_test, gt_port_entries_are_hidden_and_disabled)
{
    calculated();
    for (QAction* a : {frame->mnustepports_inlet_GT, frame->mnustepport_outlet_GT}) {
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_EQ(frame->mnustepports_inlet_GT->text().toStdString(), "Inlet Porting for &GT");
    EXPECT_EQ(frame->mnustepport_outlet_GT->text().toStdString(), "Outlet Porting for G&T");
}

TEST_F(step_menu_test, writers_refuse_what_the_records_cannot_make_a_solid_of)
{
    calculated();
    // No Design Ports yet.
    answer("ports.stp");
    frame->mnustepports->trigger();
    EXPECT_EQ(dlg.last_message(), step_texts::ports_not_designed.en);
    EXPECT_TRUE(dlg.save_requests.empty());

    // After a design assist the records hold its rotor set, not the design's.
    dlg.messages.clear();
    type(form->volumereqd, "5");
    type(form->numlobes, "5");
    type(form->maxdiameter, "100");
    press(form->Des_assist_check);
    press(form->designer);
    ASSERT_TRUE(texts().empty()) << texts()[0];
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnustep));
    // Calculate Profiles cannot be pressed in assist mode: the refusal says so.
    frame->mnustepinner->trigger();
    EXPECT_EQ(dlg.last_message(), output_texts::profiles_not_calculated_in_assist.en);
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "ports.stp"));
}

} // namespace pellucor::test
