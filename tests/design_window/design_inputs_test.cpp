/*
 * Tests the design window's own input handling. It covers the frame lines around the two input
 * groups, the rules run when focus leaves the lobes, maximum-diameter and hidden resolution boxes,
 * and the tidy pass run before calculating. It also covers the load defaults and capacity unit
 * list, the language flags, the unit options, F1 help, and closing through File > Exit.
 * design_inputs_test shows and activates the frame so that real focus changes trigger the leave
 * rules. The later tests use the plain fixture and call handlers directly where focus is not
 * needed.
 */
#include "design_window_fixture.h"

#include "performance/results_window.h"
#include "platform/qt_picture_box.h"
#include "view/view_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

#include <array>

namespace pellucor::test {

namespace {
const char* lobes = "The number of Outer Lobes must be an integer, of minimum value = 3";
const char* positive = "This value must be greater than zero!";
} // namespace

class design_inputs_test : public design_window_test {
protected:
    // Focus-out only happens in a shown, active window; the assertion stops the test if the frame
    // never becomes active.
    void SetUp() override
    {
        design_window_test::SetUp();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    // Types into a box and moves the focus on, as the user does with Tab.
    void type_and_leave(QLineEdit* box, const char* text)
    {
        box->setFocus();
        type(box, text);
        // Moves the focus to ecc, or to thick when ecc is the box, so the focus always really
        // leaves. Neither of those boxes has a leave rule.
        QWidget* other = box == w->ecc ? w->thick : w->ecc;
        other->setFocus();
    }
};

// Each group of inputs is framed by four lines that meet at the corners,
// lie inside the window and hold every control of the group; the assist
// colours the lower group's lines only.
TEST_F(design_inputs_test, both_groups_are_framed_inside_the_window)
{
    struct group {
        const char* name;
        std::array<QFrame*, 4> lines; // top, left, bottom, right
        std::vector<QWidget*> controls;
    };
    // The upper group's four lines come as one array from upper_frame; the lower group's are named
    // one by one.
    const group groups[] = {
        {"upper",
         w->upper_frame,
         {w->Label13, w->volumereqd, w->units_label, w->Label2, w->shaftdiameter, w->Label8, w->thick, w->Label9,
          w->maxdiameter, w->Label7, w->numlobes, w->Label4, w->clearn, w->Label12, w->minmaterial, w->Label15,
          w->axial_clear, w->Label21, w->radial_clear, w->Des_assist_bkgnd}},
        {"lower",
         {w->Line1, w->Line3, w->Line4, w->Line5},
         {w->Label3, w->ecc, w->label10, w->radinnroot, w->Label5, w->radouter, w->Label1, w->coarseness, w->Label6,
          w->fillet, w->Label20, w->outer_root}},
    };
    std::vector<QRect> framed;
    for (const group& g : groups) {
        SCOPED_TRACE(g.name);
        // The arrays are ordered top, left, bottom, right.
        const auto [top, left, bottom, right] = g.lines;
        for (QFrame* l : g.lines) {
            ASSERT_NE(l, nullptr);
            EXPECT_TRUE(l->isVisibleTo(w)) << l->objectName().toStdString();
            EXPECT_TRUE(w->rect().contains(l->geometry())) << l->objectName().toStdString();
        }
        EXPECT_EQ(top->frameShape(), QFrame::HLine);
        EXPECT_EQ(bottom->frameShape(), QFrame::HLine);
        EXPECT_EQ(left->frameShape(), QFrame::VLine);
        EXPECT_EQ(right->frameShape(), QFrame::VLine);
        // Closed at the corners.
        EXPECT_EQ(left->x(), top->x());
        EXPECT_EQ(bottom->x(), top->x());
        EXPECT_EQ(right->geometry().right(), top->geometry().right());
        EXPECT_EQ(bottom->width(), top->width());
        EXPECT_EQ(left->y(), top->y());
        EXPECT_EQ(right->y(), top->y());
        EXPECT_EQ(left->y() + left->height(), bottom->y());
        EXPECT_EQ(right->height(), left->height());
        // The interior lies strictly between the lines, so a control touching a line pixel fails.
        const QRect inside(QPoint(left->geometry().right() + 1, top->geometry().bottom() + 1),
                           QPoint(right->x() - 1, bottom->y() - 1));
        for (QWidget* c : g.controls)
            EXPECT_TRUE(inside.contains(c->geometry())) << c->objectName().toStdString();
        // Top and bottom united span the group's bounds; the two groups must not overlap.
        framed.push_back(top->geometry().united(bottom->geometry()));
    }
    EXPECT_FALSE(framed[0].intersects(framed[1]));

    // Turning the assist on must leave the upper lines black and colour the lower ones.
    w->Des_assist_check->setChecked(true);
    for (QFrame* l : w->upper_frame)
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_NE(w->Line1->palette().color(QPalette::WindowText), QColor(Qt::black));
    w->Des_assist_check->setChecked(false);
}

TEST_F(design_inputs_test, leaving_the_lobes_box)
{
    struct row {
        const char* typed;
        bool message;
        const char* left;
        std::int32_t num_lobes; // -1: unchanged
    };
    // In rows with -1, empty, zero, negative or letter-only text resets the box to 3 and keeps the
    // stored 9. Fractions round half to even: 4.5 → 4 and 5.5 → 6. A result below 3, a trailing
    // letter or an oversized number gives the message, the text 3 and a stored 3.
    const row rows[] = {
        {"", true, "3", -1}, {"0", true, "3", -1}, {"-4", true, "3", -1}, {"abc", true, "3", -1},
        {"2.6", true, "3", 3}, {"4.5", false, "4", 4}, {"5.5", false, "6", 6}, {"4a", true, "3", 3},
        {"99999999999", true, "3", 3}, {"12", false, "12", 12},
    };
    for (const row& r : rows) {
        // The stored count is reset to 9 for each row, so an unchanged count can be detected.
        ctx.rotor_design.num_lobes = 9;
        dlg.messages.clear();
        type_and_leave(w->numlobes, r.typed);
        EXPECT_EQ(!dlg.texts().empty(), r.message) << r.typed;
        if (r.message) {
            EXPECT_EQ(dlg.last_message(), lobes);
        }
        EXPECT_EQ(w->numlobes->text(), r.left) << r.typed;
        EXPECT_EQ(ctx.rotor_design.num_lobes, r.num_lobes < 0 ? 9 : r.num_lobes) << r.typed;
    }
}

TEST_F(design_inputs_test, leaving_the_maximum_diameter_and_resolution_boxes)
{
    // Each invalid entry gives the positive-value message and resets the box to "1".
    for (const char* typed : {"", "0", "-10", "abc"}) {
        dlg.messages.clear();
        type_and_leave(w->maxdiameter, typed);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{positive}) << typed;
        EXPECT_EQ(w->maxdiameter->text(), "1");
    }
    ctx.app_state.ui_language = 2;
    type_and_leave(w->maxdiameter, "0");
    EXPECT_EQ(dlg.last_message(), "Dieser Wert muss größer als Null sein! ");
    dlg.messages.clear();
    // A comma decimal is accepted and left as typed.
    type_and_leave(w->maxdiameter, "2,5");
    EXPECT_TRUE(dlg.texts().empty());
    EXPECT_EQ(w->maxdiameter->text(), "2,5");

    // The hidden resolution box: whole texts compared, no message.
    const std::pair<const char*, const char*> resolution[] = {
        {"", "1"}, {"0", "1"}, {"7", "1"}, {"11", "1"}, {"07", "07"}, {"7.0", "7.0"}, {"-2", "-2"}, {"2.5", "2.5"}};
    for (const auto& [typed, left] : resolution) {
        w->coarseness->setText(typed);
        // Called directly because the box is hidden and cannot take the focus.
        w->coarseness_LostFocus();
        EXPECT_EQ(w->coarseness->text(), left) << typed;
    }
    EXPECT_EQ(dlg.texts().size(), 0u);

    // Leaving other boxes does nothing.
    type_and_leave(w->thick, "");
    type_and_leave(w->ecc, "abc");
    EXPECT_EQ(w->thick->text(), "");
    EXPECT_TRUE(dlg.texts().empty());
}

TEST_F(design_inputs_test, the_rule_runs_before_the_button_that_took_the_focus)
{
    // A complete valid design, so that Calc succeeds once the lobes text has been tidied.
    type(w->numlobes, "7");
    type(w->ecc, "3");
    type(w->radinnroot, "20");
    type(w->radouter, "10");
    type(w->clearn, "0.1");
    type(w->thick, "10");
    type(w->shaftdiameter, "10");
    type(w->minmaterial, "3");
    type(w->maxdiameter, "90");
    type(w->axial_clear, "0.05");
    type(w->radial_clear, "0.1");
    w->numlobes->setFocus();
    type(w->numlobes, "6.5");
    // Pressing Calc takes the focus, so the lobes rule runs first. "6.5" rounds to the even 6,
    // which is stored and used, and the profile draws 3601 points.
    press(w->Calc);
    EXPECT_EQ(w->numlobes->text(), "6");
    EXPECT_EQ(ctx.rotor_design.num_lobes, 6);
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 3601);
}

TEST_F(design_window_test, tidying_in_order)
{
    w->thick->setText("");
    w->numlobes->setText("2");
    w->shaftdiameter->setText("2,5");
    w->fillet->setText("");
    w->radouter->setText("");
    w->maxdiameter->setText("");
    w->axial_clear->setText("");
    w->ecc->setText("");
    w->outer_root->setText("1,5");
    w->coarseness->setText("2,5");
    // The tidy pass is called directly, outside any calculation.
    w->tidy_design_inputs();
    // The messages come in order: thickness first, then lobes. The empty thickness becomes "1" and
    // lobes "2" becomes "3".
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{
        "The rotors must have a thickness to calculate the volumetric capacity! Use a thickness value = 1 if a "
        "volume per unit thickness is required.",
        lobes}));
    EXPECT_EQ(w->thick->text(), "1");
    EXPECT_EQ(w->numlobes->text(), "3");
    EXPECT_EQ(ctx.rotor_design.num_lobes, 3);
    // Commas become points in the shaft and outer_root boxes but not in coarseness. Empty fillet
    // and radouter become "0", while maximum diameter, axial clearance and eccentricity stay
    // empty.
    EXPECT_EQ(w->shaftdiameter->text(), "2.5");
    EXPECT_EQ(w->fillet->text(), "0");
    EXPECT_EQ(w->radouter->text(), "0");
    EXPECT_EQ(w->maxdiameter->text(), "");
    EXPECT_EQ(w->axial_clear->text(), "");
    EXPECT_EQ(w->ecc->text(), "");
    EXPECT_EQ(w->outer_root->text(), "1.5");
    EXPECT_EQ(w->coarseness->text(), "2,5");
    // "3.6" stays as typed while four lobes are stored.
    w->numlobes->setText("3.6");
    dlg.messages.clear();
    w->tidy_design_inputs();
    EXPECT_TRUE(dlg.texts().empty());
    EXPECT_EQ(w->numlobes->text(), "3.6");
    // "3.6" rounds to 4, is stored without a message, and the text is left unchanged.
    EXPECT_EQ(ctx.rotor_design.num_lobes, 4);
}

TEST_F(design_window_test, load_texts_and_the_unit_list)
{
    EXPECT_EQ(frame->Form1.frame()->windowTitle(), "Design");
    // The load defaults; the fillet shows "0" here but is empty after Clear Design.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {w->volumereqd, "0"}, {w->numlobes, "3"}, {w->shaftdiameter, "0"}, {w->clearn, "0"}, {w->thick, "1"},
        {w->minmaterial, "0"}, {w->maxdiameter, "1"}, {w->axial_clear, "0"}, {w->radial_clear, "0"},
        {w->ecc, "0"}, {w->radinnroot, "0"}, {w->radouter, "0"}, {w->fillet, "0"}, {w->outer_root, ""},
        {w->coarseness, "1"}};
    for (const auto& [b, t] : texts)
        EXPECT_EQ(b->text(), t) << b->objectName().toStdString();
    EXPECT_TRUE(w->dimens1->isChecked());
    EXPECT_FALSE(w->designer->isEnabled());
    EXPECT_TRUE(w->Calc->isEnabled());
    EXPECT_TRUE(w->coarseness->isHidden());
    EXPECT_TRUE(w->hiddenprojnamelabel->isHidden());
    EXPECT_EQ(w->Des_assist_check->text(), "Assist OFF");
    // Five units, the last being cubic inches per revolution; the list cannot be edited.
    ASSERT_EQ(w->unittype->count(), 5);
    EXPECT_EQ(w->unittype->itemText(4), "Cu In/Rev");
    EXPECT_FALSE(w->unittype->isEditable());
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 1);
    // Selecting the first unit at load ran the list's handler.
    EXPECT_EQ(w->units_label->text(), "Lit/Min/1000rpm");
    EXPECT_EQ(w->capacity->text(), "0");
    // The view centre is expected to be 3000 after loading.
    EXPECT_EQ(ctx.view_state.view_centre_x, 3000);
    // A unit chosen later converts the required capacity.
    w->volumereqd->setText("10");
    w->unittype->setCurrentIndex(1);
    // 10 litres ÷ 3.785 = 2.642 US gallons. The stored unit code is the list index plus one.
    EXPECT_EQ(w->volumereqd->text(), "2.642");
    EXPECT_EQ(w->units_label->text(), "USGall/Min/1000rpm");
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 2);
}

TEST_F(design_window_test, every_choice_in_the_unit_list_runs_its_handler_once)
{
    // Picks a row in the open list and confirms it, as the user does.
    auto choose = [&](int row) {
        w->unittype->showPopup();
        QAbstractItemView* list = w->unittype->view();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
    };
    // The unit already shown: the texts are rewritten in capacity-text form.
    w->volumereqd->setText("5.00");
    choose(0);
    // Picking the unit already shown still runs the handler, which rewrites "5.00" as "5".
    EXPECT_EQ(w->volumereqd->text(), "5");
    EXPECT_EQ(w->capacity->text(), "0");
    // Another unit converts once, whether picked in the list or with a key.
    w->volumereqd->setText("10");
    choose(1);
    EXPECT_EQ(w->volumereqd->text(), "2.642");
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 2);
    // The Up key returns to index 0 and converts back: 2.642 × 3.785 ≈ 10.
    QTest::keyClick(w->unittype, Qt::Key_Up);
    EXPECT_EQ(w->volumereqd->text(), "10");
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 1);
    // A unit set by code runs the handler as before, and the user's next
    // choice of that unit still runs it.
    w->unittype->setCurrentIndex(3);
    EXPECT_EQ(w->units_label->text(), "CC/Rev");
    w->volumereqd->setText("7.50");
    QTest::mouseClick(w->unittype, Qt::LeftButton);
    w->unittype->hidePopup();
    choose(3);
    EXPECT_EQ(w->volumereqd->text(), "7.5");
}

TEST_F(design_window_test, flags_units_help_and_closing)
{
    // These count calls to the replaced language and exit hooks.
    int english = 0, german = 0, exits = 0;
    frame->apply_english_texts = [&] { ++english; };
    frame->apply_german_texts = [&] { ++german; };
    // Loads the results window so the flag click can be seen to unload it.
    frame->perf_res();
    // The German flag sets language 2, unloads the results and calls the German hook once; the
    // English flag does the same with language 1.
    QTest::mouseClick(w->Image2, Qt::LeftButton);
    EXPECT_EQ(ctx.app_state.ui_language, 2);
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_EQ(german, 1);
    frame->perf_res();
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    EXPECT_EQ(ctx.app_state.ui_language, 1);
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_EQ(english, 1);

    // The unit options convert no box.
    w->shaftdiameter->setText("10");
    // The length options only change the stored unit; the shaft box keeps "10".
    press(w->dimens2);
    EXPECT_EQ(ctx.app_state.length_units, 2);
    EXPECT_FALSE(w->dimens1->isChecked());
    press(w->dimens1);
    EXPECT_EQ(ctx.app_state.length_units, 1);
    EXPECT_EQ(w->shaftdiameter->text(), "10");

    // F1 in any box opens the help file and types nothing.
    ctx.program_folder = "/opt/pellucor";
    QTest::keyClick(w->ecc, Qt::Key_F1);
    QTest::keyClick(w->numlobes, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(desk.opened, (std::vector<std::string>{"/opt/pellucor/PLR_V2021_Help_EN.pdf",
                                                     "/opt/pellucor/PLR_V2021_Help_EN.pdf"}));
    // F1 types nothing, so ecc keeps "0"; an ordinary key still types, giving "05".
    EXPECT_EQ(w->ecc->text(), "0");
    QTest::keyClick(w->ecc, Qt::Key_5);
    EXPECT_EQ(w->ecc->text(), "05");
    // A held F1 opens the help once.
    desk.opened.clear();
    QKeyEvent press_f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The auto-repeat flag marks the held key; only the first, non-repeated press opens the help.
    QKeyEvent held_f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w->radouter, &press_f1);
    QApplication::sendEvent(w->radouter, &held_f1);
    QApplication::sendEvent(w->radouter, &held_f1);
    EXPECT_EQ(desk.opened.size(), 1u);

    // Closing runs File > Exit; Cancel there keeps the window.
    frame->mnufileexit_Click = [&] {
        ++exits;
        frame->exit_cancelled = 1;
    };
    frame->show();
    EXPECT_FALSE(frame->Form1.frame()->close());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(frame->Form1.is_loaded());
    EXPECT_TRUE(frame->Form1.frame()->isVisible());
    frame->mnufileexit_Click = [&] {
        ++exits;
        frame->exit_cancelled = 0;
    };
    // With exit_cancelled at 0 the close is accepted.
    EXPECT_TRUE(frame->Form1.frame()->close());
    EXPECT_EQ(exits, 2);
}

TEST_F(design_window_test, german_flag_applies_the_caption_table_and_the_messages)
{
    frame->perf_res();
    QTest::mouseClick(w->Image2, Qt::LeftButton);
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_EQ(frame->Form1.frame()->windowTitle(), "Entwurf");
    EXPECT_EQ(w->Calc->text(), "Kalkulieren Sie Profile");
    // A zero shaft with a valid maximum diameter makes Calc stop on the shaft message, which is
    // now in German.
    type(w->shaftdiameter, "0");
    type(w->maxdiameter, "50");
    press(w->Calc);
    EXPECT_EQ(dlg.last_message(), "Geben Sie einen Wert für den Durchmesser des Schafts ein");
    // The English flag brings back the English captions for the window title and labels.
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    EXPECT_EQ(frame->Form1.frame()->windowTitle(), "Design");
    EXPECT_EQ(w->Label21->text(), "Radial Clearance");
}

} // namespace pellucor::test
