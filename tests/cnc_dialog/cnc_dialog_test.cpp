/*
 * Tests of the CNC output dialog: the user ticks the file boxes, types a tool size, picks a
 * resolution and presses OK, and the dialog writes each ticked file through save dialogs whose
 * answers come, in order, from dlg.save_paths. Each request is recorded in dlg.save_requests and
 * each message in dlg.messages, so a test can check titles, start folders and refusals.
 * with_menu_dialog opens the dialog the way the user does, from Output Data, and runs its checks
 * while the dialog is modal. Other tests drive frame->Form3() directly. The parameterized suites
 * check that the tool units and the captions follow the design's units and the program's language
 * at every opening.
 */
#include "../ports_window/port_window_fixture.h"

#include "cnc/cnc_dialog.h"
#include "cnc/cnc_texts.h"
#include "core/line_file.h"
#include "shell/qt_captions.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace pellucor::test {

namespace {
// Builds on the port window fixture, so both the calculated rotor and the port design boxes are on
// hand.
class cnc_dialog_test : public port_window_test {
protected:
    // Runs `inside` once the dialog that Output Data > CNC Output Files opens
    // is modal; the menu returns when the dialog has gone.
    void with_menu_dialog(std::function<void(cnc_dialog&)> inside)
    {
        // Stays false if the timer never finds the dialog, so the check after trigger reports a
        // menu that opened nothing.
        bool reached = false;
        // A zero-delay timer fires only once an event loop runs, which here is the modal loop the
        // menu's dialog starts inside trigger.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<cnc_dialog*>(QApplication::activeModalWidget());
            // A failed ASSERT returns only from this lambda, before reached is set, and the
            // EXPECT_TRUE(reached) below then fails the test.
            ASSERT_NE(d, nullptr);
            reached = true;
            inside(*d);
            // When a refused OK leaves the dialog open, Cancel ends the modal loop so that trigger
            // returns and the test does not hang.
            if (frame->Form3.is_loaded())
                frame->Form3().cancelbutton->click();
        });
        // Triggering a disabled action does nothing, so the timer would then fire with no modal
        // dialog to find.
        ASSERT_TRUE(frame->mnudatacnc->isEnabled());
        frame->mnudatacnc->trigger();
        EXPECT_TRUE(reached);
        EXPECT_FALSE(frame->Form3.is_loaded());
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    static std::size_t line_count(const std::string& p)
    {
        // An unreadable or missing file counts as 0 lines, so a count check fails instead of
        // dereferencing an empty result.
        auto lines = read_line_file(p);
        return lines ? lines->size() : 0;
    }
};
} // namespace

TEST_F(cnc_dialog_test, output_data_opens_it_and_ok_writes_each_ticked_file)
{
    calculated();
    // One answer per ticked box, taken in the order the dialog asks for the files.
    dlg.save_paths = {path("xy.cnc"), path("tool.cnc"), path("lathe.cnc"), path("outer.cnc")};
    with_menu_dialog([&](cnc_dialog& d) {
        EXPECT_EQ(d.objectName(), "Form3");
        EXPECT_EQ(d.windowTitle(), "CNC Output File Type");
        EXPECT_EQ(d.inner_rot_xc_lathe->text(), "Inner Rotor, X/C G-Codes FOR LATHE");
        EXPECT_EQ(d.toolunits->text(), "mm");
        EXPECT_TRUE(d.okbutton->isEnabled());
        d.inner_rot_xy_checkbox->setChecked(true);
        d.inner_rot_xy_tool_checkbox->setChecked(true);
        d.inner_rot_xc_lathe->setChecked(true);
        d.outer_rot_xc_lathe->setChecked(true);
        type(d.toolsize, "3");
        // Resolution index 2 gives four decimals (machine_res_decimals 4), which is why
        // coordinates read like X0.0000.
        d.machine_res_combo->setCurrentIndex(2);
        press(d.okbutton);
    });
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(dlg.save_requests.size(), 4u);
    EXPECT_EQ(dlg.save_requests[0].filter_index, 2);
    EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, 4);
    EXPECT_EQ(ctx.cnc_settings.tool_diameter, 3);
    // The inner rotor files differ by one line: 3606 for plain X/Y, 3607 for the tool and lathe
    // files.
    EXPECT_EQ(line_count(path("xy.cnc")), 3606u);
    EXPECT_EQ(line_count(path("tool.cnc")), 3607u);
    EXPECT_EQ(line_count(path("lathe.cnc")), 3607u);
    // Seven lobes without fillets.
    EXPECT_EQ(line_count(path("outer.cnc")), 7u * 302 + 9);
    auto xy = read_line_file(path("xy.cnc"));
    ASSERT_TRUE(xy);
    EXPECT_EQ((*xy)[5].rfind("X", 0), 0u);
    EXPECT_EQ((*xy)[5].find('E'), std::string::npos);
}

TEST_F(cnc_dialog_test, ok_writes_the_outer_rotor_files_in_their_order)
{
    calculated();
    dlg.save_paths = {path("outer_xy.cnc"), path("outer_tool.cnc"), path("outer_g.cnc")};
    with_menu_dialog([&](cnc_dialog& d) {
        d.outer_rot_xy_checkbox->setChecked(true);
        d.outer_rot_xy_tool_checkbox->setChecked(true);
        d.outer_rot_gcodes_checkbox->setChecked(true);
        type(d.toolsize, "3");
        d.machine_res_combo->setCurrentIndex(2);
        press(d.okbutton);
    });
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(dlg.save_requests.size(), 3u);
    // The requests come in box order: X/Y, tool offset, then G codes.
    EXPECT_EQ(dlg.save_requests[0].title, "Pellucor V2021 - Save Outer Rotor Profile - XY Co-ordinates");
    EXPECT_EQ(dlg.save_requests[1].title, "Pellucor V2021 - Save Outer Rotor Profile - With Tool Offset");
    EXPECT_EQ(dlg.save_requests[2].title, "Pellucor V2021 - Save Outer Rotor Profile - G Codes");
    // Seven lobes without fillets.
    EXPECT_EQ(line_count(path("outer_xy.cnc")), 5u + 7 * 302 + 3);
    EXPECT_EQ(line_count(path("outer_tool.cnc")), 6u + 7 * 302 + 2);
    // Two lines per lobe plus 8: 2 × 7 + 8 = 22.
    EXPECT_EQ(line_count(path("outer_g.cnc")), 2u * 7 + 8);
    auto g = read_line_file(path("outer_g.cnc"));
    ASSERT_TRUE(g);
    // The G-code path starts at the origin and its last line moves back there with G01.
    EXPECT_EQ((*g)[5], "X0.0000Y0.0000");
    EXPECT_EQ(g->back(), "G01X0.0000Y0.0000");
    EXPECT_EQ(ctx.app_state.last_outer_path, path("outer_xy.cnc"));
    EXPECT_EQ(ctx.app_state.last_outer_tool_path, path("outer_tool.cnc"));
    EXPECT_EQ(ctx.app_state.last_outer_gcode_path, path("outer_g.cnc"));
}

// The port files follow the port design window's boxes as they stand at OK.
TEST_F(cnc_dialog_test, ok_writes_the_port_files_with_the_sections_the_port_boxes_ask_for)
{
    calculated();
    // Port radii of 1 give the ports non-zero fillets, and design() recalculates the ports with
    // them.
    type(ports->port_radii, "1");
    design();
    dlg.messages.clear();
    // Ticked after the port calculation: the outlet file still has two sections, so the box is
    // read when OK is pressed.
    ports->outlet_double_sided->setChecked(true);
    dlg.save_paths = {path("inlet.cnc"), path("pocket.cnc"), path("outlet.cnc")};
    with_menu_dialog([&](cnc_dialog& d) {
        d.inlet_port_xy_checkbox->setChecked(true);
        d.inlet_port_xy_tool_checkbox->setChecked(true);
        d.outlet_port_xy_checkbox->setChecked(true);
        // A comma decimal is accepted: 1,5 mm is a cutter radius of 0.75, as the pocket file's
        // header states.
        type(d.toolsize, "1,5");
        d.machine_res_combo->setCurrentIndex(2);
        press(d.okbutton);
    });
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    ASSERT_EQ(dlg.save_requests.size(), 3u);
    EXPECT_EQ(dlg.save_requests[0].title, "Pellucor V2021 - Save Inlet Port Profile - XY Co-ordinates");
    EXPECT_EQ(dlg.save_requests[1].title, "Pellucor V2021 - Save Inlet Port Profile - Pocket Milling");
    EXPECT_EQ(dlg.save_requests[2].title, "Pellucor V2021 - Save Outlet Port Profile - XY Co-ordinates");
    auto inlet = read_line_file(path("inlet.cnc"));
    auto pocket = read_line_file(path("pocket.cnc"));
    auto outlet = read_line_file(path("outlet.cnc"));
    ASSERT_TRUE(inlet && pocket && outlet);
    EXPECT_EQ((*inlet)[5], "//This file contains 1 sections.//");
    // One section: 7 fixed lines plus inlet_last + 1 points.
    EXPECT_EQ(inlet->size(), 7u + static_cast<std::size_t>(ctx.port_design.inlet_last) + 1);
    EXPECT_EQ((*pocket)[2], "//The coordinates are for a cutter radius of 0.75.//");
    EXPECT_EQ((*outlet)[5], "//This file contains 2 sections.");
    // Two sections double the points: 7 + 2 × (outlet_last + 1) + 3.
    EXPECT_EQ(outlet->size(), 7u + 2 * (static_cast<std::size_t>(ctx.port_design.outlet_last) + 1) + 3);
    EXPECT_EQ(ctx.app_state.last_outer_tool_path, path("outlet.cnc"));
}

TEST_F(cnc_dialog_test, german_dialog_and_file)
{
    ctx.app_state.ui_language = 2;
    calculated();
    apply_german_texts(*frame);
    // Unloaded so that the menu builds the dialog again under the German texts.
    frame->Form3.unload();
    dlg.save_paths = {path("lathe.cnc")};
    with_menu_dialog([&](cnc_dialog& d) {
        EXPECT_EQ(d.windowTitle(), "CNC Hat Dateientyp Ausgegeben");
        EXPECT_EQ(d.cancelbutton->text(), "Heben Sie auf");
        EXPECT_EQ(d.inner_rot_xy_tool_checkbox->text(), QString::fromUtf8("Innerer Rotor, X/Y Co-ords - für Werkzeuggröße"));
        EXPECT_EQ(d.inner_rot_xc_lathe->text(), "Inner Rotor, X/C G-Codes FOR LATHE");
        EXPECT_EQ(d.Label4->text(), "Maschinen BESCHLUSSFASSUNG");
        // Label4 is 150 twips lower in German: 4710 / 15 = 314 pixels.
        EXPECT_EQ(d.Label4->y(), (4560 + 150) / 15);
        d.inner_rot_xc_lathe->setChecked(true);
        // A typed resolution with a comma, 0,001, gives three decimals.
        d.machine_res_combo->setEditText("0,001");
        press(d.okbutton);
    });
    ASSERT_EQ(dlg.save_requests.size(), 1u);
    EXPECT_EQ(dlg.save_requests[0].title, "Pellucor V2021 - Sparen Sie Innere RotorG-codes Für Drehmaschine (X und C)");
    auto lines = read_line_file(path("lathe.cnc"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3607u);
    EXPECT_EQ((*lines)[2], "//Diese Datei ist für Gebrauch auf einer DREHMASCHINE.//");
    EXPECT_EQ((*lines)[6].substr(0, 4), "G01X");
    // Three decimals for radius and angle.
    const std::string& l = (*lines)[6];
    // From the first point to C spans 4 characters, and from the last point to the end also 4, so
    // each value has exactly three decimals.
    EXPECT_EQ(l.find('C') - l.find('.'), 4u) << l;
    EXPECT_EQ(l.size() - l.rfind('.'), 4u) << l;
}

TEST_F(cnc_dialog_test, a_failed_check_keeps_the_dialog_and_its_texts)
{
    calculated();
    design(); // the ports with every default: fillets of 0
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    cnc_dialog& d = frame->Form3();
    press(d.okbutton);
    // With no resolution chosen, OK stops at this check before anything else.
    EXPECT_EQ(texts(), std::vector<std::string>{cnc_texts::no_resolution.en});
    d.machine_res_combo->setEditText("0.1");
    press(d.okbutton);
    // A typed 0.1 is refused too, which makes a second message, and the dialog stays loaded.
    EXPECT_EQ(dlg.messages.size(), 2u);
    EXPECT_TRUE(frame->Form3.is_loaded());

    d.machine_res_combo->setCurrentIndex(0);
    d.inner_rot_xy_tool_checkbox->setChecked(true);
    type(d.toolsize, "25,5");
    press(d.okbutton);
    EXPECT_EQ(dlg.last_message(), "This tool diameter is too great for this rotor. Maximum tool size allowed is 20 mm");
    // The refused tool size stays in the box, written back with a point in place of the comma.
    EXPECT_EQ(d.toolsize->text(), "25.5");
    EXPECT_TRUE(frame->Form3.is_loaded());

    // A pocket tool above the port fillets: emptied after its message, focused.
    d.inner_rot_xy_tool_checkbox->setChecked(false);
    d.inlet_port_xy_tool_checkbox->setChecked(true);
    // hasFocus is true only in the active window, so the dialog is shown and activated before the
    // focus check.
    d.show();
    QApplication::setActiveWindow(&d);
    press(d.okbutton);
    // The ports were designed with fillets of 0, so the largest pocket tool allowed is 0mm.
    EXPECT_EQ(dlg.last_message(), "Max tool size to cut the designed port radius is 0mm.\rSelect a suitable tool size");
    EXPECT_EQ(d.toolsize->text(), "");
    EXPECT_TRUE(d.toolsize->hasFocus());
    press(d.cancelbutton);
    EXPECT_FALSE(frame->Form3.is_loaded());
}

TEST_F(cnc_dialog_test, groove_box_follows_the_outlet_pocket_and_the_metering_groove)
{
    calculated();
    cnc_dialog& d = frame->Form3();
    d.outlet_port_xy_tool_checkbox->setChecked(true);
    // With no metering groove in the port design, ticking the outlet pocket box leaves the groove
    // size disabled.
    EXPECT_FALSE(d.groovetooltext->isEnabled());
    d.outlet_port_xy_tool_checkbox->setChecked(false);
    ports->metering_groove->setChecked(true);
    d.outlet_port_xy_tool_checkbox->setChecked(true);
    EXPECT_TRUE(d.groovetooltext->isEnabled());
    EXPECT_TRUE(d.Label5->isEnabled());
    EXPECT_TRUE(d.toolunits_groove->isEnabled());
    type(d.groovetooltext, "1");
    // Unticking the pocket box disables the groove size again and clears what was typed.
    d.outlet_port_xy_tool_checkbox->setChecked(false);
    EXPECT_FALSE(d.groovetooltext->isEnabled());
    EXPECT_EQ(d.groovetooltext->text(), "");
}

TEST_F(cnc_dialog_test, a_file_that_fails_keeps_the_dialog_open_and_the_next_writer_runs)
{
    calculated();
    cnc_dialog& d = frame->Form3();
    d.inner_rot_xy_checkbox->setChecked(true);
    d.inner_rot_xc_lathe->setChecked(true);
    d.machine_res_combo->setCurrentIndex(1);
    // The folder "none" is never created, so writing this first file fails, and the message names
    // the path.
    const std::string missing = (folder / "none" / "xy.cnc").string();
    dlg.save_paths = {missing, path("lathe.cnc")};
    press(d.okbutton);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NE(dlg.last_message().find(missing), std::string::npos);
    // The lathe file after the failure is still written in full.
    EXPECT_EQ(line_count(path("lathe.cnc")), 3607u);
    EXPECT_TRUE(frame->Form3.is_loaded());
    EXPECT_TRUE(d.inner_rot_xy_checkbox->isChecked());

    // Cancelled files are the user's choice: the dialog closes.
    dlg.save_paths = {std::nullopt, std::nullopt};
    press(d.okbutton);
    EXPECT_FALSE(frame->Form3.is_loaded());
}

TEST_F(cnc_dialog_test, opened_again_it_is_empty_in_the_current_units)
{
    calculated();
    cnc_dialog& d = frame->Form3();
    d.inner_rot_xy_checkbox->setChecked(true);
    type(d.toolsize, "2");
    press(d.cancelbutton);
    // Cancel keeps no tool diameter: the setting stays 0.
    EXPECT_EQ(ctx.cnc_settings.tool_diameter, 0);
    form->dimens2->click();
    cnc_dialog& again = frame->Form3();
    EXPECT_FALSE(again.inner_rot_xy_checkbox->isChecked());
    EXPECT_EQ(again.toolsize->text(), "");
    // After dimens2 the reopened dialog shows no ticks, an empty tool size and resolution, and
    // Inches.
    EXPECT_EQ(again.toolunits->text(), "Inches");
    EXPECT_EQ(again.machine_res_combo->currentText(), "");
}

namespace {
struct language_case {
    const char* name;
    // When true, the Image1 click switches back to English before the inch design is typed; title
    // is null when no title is checked.
    bool back_to_english;
    const char* title;
};
class cnc_units_test : public cnc_dialog_test, public ::testing::WithParamInterface<language_case> {};
} // namespace

// The German caption table loads the dialog under millimetres; an inch design
// calculated after it must find the tool sizes asked in inches, at its first
// opening and at the next.
TEST_P(cnc_units_test, a_dialog_loaded_by_the_german_table_states_the_unit_of_the_design)
{
    const language_case& c = GetParam();
    ASSERT_TRUE(form->dimens1->isChecked());
    // Under millimetres, clicking Image2 loads the dialog with its units fixed at that moment.
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    ASSERT_TRUE(frame->Form3.is_loaded());
    EXPECT_EQ(frame->Form3().toolunits->text(), "mm");
    if (c.back_to_english)
        QTest::mouseClick(form->Image1, Qt::LeftButton);
    press(form->dimens2);
    type_n7();
    n7_boxes_in_inches(*form);
    press(form->Calc);
    ASSERT_EQ(ctx.app_state.length_units, 2);
    ASSERT_TRUE(frame->mnudatacnc->isEnabled()) << dlg.last_message();
    // Both openings are checked, so the units hold after the dialog has been closed once.
    for (const char* opening : {"first", "again"}) {
        SCOPED_TRACE(opening);
        with_menu_dialog([&](cnc_dialog& d) {
            if (c.title) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
            }
            EXPECT_EQ(d.toolunits->text(), "Inches");
            EXPECT_EQ(d.toolunits_groove->text(), "Inches");
        });
    }
}

// Each instance is named by its case's name in the test output.
INSTANTIATE_TEST_SUITE_P(languages, cnc_units_test,
                         ::testing::Values(language_case{"german", false, "CNC Hat Dateientyp Ausgegeben"},
                                           language_case{"english_again", true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct cnc_captions {
    const char* title;
    const char* label1;
    const char* inner_tool;
    const char* porting;
    const char* label4;
    // Divided by 15 in expect_captions to give the label's top in pixels.
    int label4_top; // twips
    const char* cancel;
};
constexpr cnc_captions english_captions{
    "CNC Output File Type", "Select the output file types you require and enter the tool size, if required.",
    "Inner Rotor, X/Y Co-ords - for specified tool size", "Porting", "Machine            RESOLUTION", 4560,
    "&Cancel"};
// Apart from the texts, the German table differs only in Label4, which sits 150 twips (10 pixels)
// lower.
constexpr cnc_captions german_captions{
    "CNC Hat Dateientyp Ausgegeben",
    "Wählen Sie die Ausgangsdateitypen aus, die Sie und erfordern, eintragen die Werkzeuggröße, wenn erforderlich. ",
    "Innerer Rotor, X/Y Co-ords - für Werkzeuggröße", "Portieren", "Maschinen BESCHLUSSFASSUNG", 4560 + 150,
    "Heben Sie auf"};

void expect_captions(const cnc_dialog& d, const cnc_captions& c)
{
    EXPECT_EQ(d.windowTitle().toStdString(), c.title);
    EXPECT_EQ(d.Label1->text().toStdString(), c.label1);
    EXPECT_EQ(d.inner_rot_xy_tool_checkbox->text().toStdString(), c.inner_tool);
    EXPECT_EQ(d.Label3->text().toStdString(), c.porting);
    EXPECT_EQ(d.Label4->text().toStdString(), c.label4);
    EXPECT_EQ(d.Label4->y(), c.label4_top / 15);
    EXPECT_EQ(d.cancelbutton->text().toStdString(), c.cancel);
    // No German caption: English in both.
    EXPECT_EQ(d.inner_rot_xc_lathe->text(), "Inner Rotor, X/C G-Codes FOR LATHE");
}

struct german_start {
    const char* name;
    bool by_flag; // else as the design window's load, from the settings
};
// gtest prints a german_start by its name instead of its raw bytes.
void PrintTo(const german_start& s, std::ostream* os) { *os << s.name; }

class cnc_language_test : public cnc_dialog_test, public ::testing::WithParamInterface<german_start> {};
} // namespace

// The German caption table loads the dialog; after a switch to English it
// opens in English from the first time, and after a switch back in German.
TEST_P(cnc_language_test, each_opening_speaks_the_language_of_the_program)
{
    calculated();
    // German is entered either by the Image2 click or, as at the design window's load, by
    // ui_language 2 with the caption table applied.
    if (GetParam().by_flag) {
        QTest::mouseClick(form->Image2, Qt::LeftButton);
    } else {
        ctx.app_state.ui_language = 2;
        frame->apply_german_texts();
    }
    ASSERT_TRUE(frame->Form3.is_loaded());
    // Holds a reference to one of the constexpr caption tables, which outlive the loop.
    struct step {
        QLabel* flag;
        const cnc_captions& captions;
    };
    // English, German, English: each switch is checked at the first opening after it and at the
    // next.
    for (const step& s : {step{form->Image1, english_captions}, step{form->Image2, german_captions},
                          step{form->Image1, english_captions}}) {
        QTest::mouseClick(s.flag, Qt::LeftButton);
        for (const char* opening : {"first", "again"}) {
            SCOPED_TRACE(std::string(s.captions.title) + ", " + opening);
            with_menu_dialog([&](cnc_dialog& d) { expect_captions(d, s.captions); });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(starts, cnc_language_test,
                         ::testing::Values(german_start{"settings", false}, german_start{"flag", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(cnc_dialog_test, design_assist_disables_output_data_until_calculate_profiles)
{
    calculated();
    ASSERT_TRUE(frame->mnudatacnc->isEnabled());
    ASSERT_TRUE(main_frame::menu_enabled(frame->mnudata));
    type(form->volumereqd, "20");
    // The design assist ticked and run disables the whole Output Data menu.
    press(form->Des_assist_check);
    press(form->designer);
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudata));
    press(form->Des_assist_check);
    // Unticking the assist alone is not enough; only Calculate Profiles enables the menu again.
    press(form->Calc);
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnudata));
}

// The CNC files' save dialogs start where Open and Save As do: the project's
// folder, or the projects folder before there is one.
TEST_F(cnc_dialog_test, save_dialogs_start_in_the_projects_folder)
{
    calculated();
    const std::filesystem::path project = folder / "my pumps";
    // The project folder exists on disk before it is set as the project's folder in the second
    // round.
    std::filesystem::create_directories(project);
    // Round one expects folder/projects, since no project folder has been set yet; the end of that
    // round sets one for round two.
    for (const std::string& expected : {(folder / "projects").string(), project.string()}) {
        dlg.save_requests.clear();
        dlg.save_paths = {path("xy.cnc"), path("tool.cnc")};
        with_menu_dialog([&](cnc_dialog& d) {
            d.inner_rot_xy_checkbox->setChecked(true);
            d.outer_rot_xy_tool_checkbox->setChecked(true);
            type(d.toolsize, "3");
            d.machine_res_combo->setCurrentIndex(2);
            press(d.okbutton);
        });
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
        ASSERT_EQ(dlg.save_requests.size(), 2u);
        for (const file_request& r : dlg.save_requests)
            EXPECT_EQ(r.initial_folder, expected) << r.title;
        ctx.app_state.project_folder = project.string();
    }
}

// A pocket cutter whose path would run to millions of points is refused at
// OK, before any save dialog, with its box emptied for another size.
TEST_F(cnc_dialog_test, a_pocket_cutter_too_small_for_its_path_is_refused_at_ok)
{
    calculated();
    type(ports->port_radii, "1");
    design();
    dlg.messages.clear();
    with_menu_dialog([&](cnc_dialog& d) {
        d.inlet_port_xy_tool_checkbox->setChecked(true);
        // A 0.0001 cutter over ports with radii of 1 would need a path of more than 2000000
        // points.
        type(d.toolsize, "0.0001");
        d.machine_res_combo->setCurrentIndex(2);
        press(d.okbutton);
        EXPECT_EQ(texts(), std::vector<std::string>{"The pocket milling path of this tool needs more than 2000000 "
                                                    "points.\rSelect a larger tool size"});
        // The refusal comes before any save dialog is asked for; the box is emptied and the dialog
        // stays loaded, so with_menu_dialog closes it with Cancel.
        EXPECT_TRUE(dlg.save_requests.empty());
        EXPECT_EQ(d.toolsize->text(), "");
        EXPECT_TRUE(frame->Form3.is_loaded());
    });
}

} // namespace pellucor::test
