/*
 * Checks platform pieces against a main_frame built from a context, scripted dialogs and a
 * recording desktop. window_slot creates its child window in the frame's MDI area on first use and
 * builds a new one after unload. The scripted dialogs record every message and request and answer
 * from queues filled beforehand. The other tests cover the menu tree at start and picture_box
 * drawing with line arrays.
 */
#include "core/checked.h"
#include "platform/dialogs.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_window_slot.h"
#include "shell/main_frame_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// on_load adds a line edit holding "loaded", so a new window shows that text while a reused one
// keeps what was typed; loads is static and shared by every instance.
struct probe_window : QWidget {
    static inline int loads = 0;
    void on_load()
    {
        ++loads;
        box = new QLineEdit("loaded", this);
    }
    QLineEdit* box = nullptr;
};
} // namespace

TEST(window_slot, created_on_touch_fresh_after_unload)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    window_slot<probe_window> slot([] { return new probe_window; }, frame.mdi_area());
    // Reset here because the static count carries over from other tests in the same process.
    probe_window::loads = 0;
    EXPECT_FALSE(slot.is_loaded());
    // The first call creates the window and runs on_load.
    slot().box->setText("typed");
    EXPECT_TRUE(slot.is_loaded());
    EXPECT_EQ(probe_window::loads, 1);
    EXPECT_EQ(slot().box->text(), "typed");
    EXPECT_EQ(probe_window::loads, 1);
    ASSERT_NE(slot.frame(), nullptr);
    EXPECT_FALSE(slot.frame()->isHidden()); // a child is shown as it loads
    // After unload the next call builds a new window: the typed text is gone and on_load has run
    // twice.
    slot.unload();
    EXPECT_FALSE(slot.is_loaded());
    EXPECT_EQ(slot().box->text(), "loaded");
    EXPECT_EQ(probe_window::loads, 2);
}

TEST(scripted_dialogs, records_and_answers)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    // The message holds two texts; the first is shown until ui_language is set to 2, after which
    // the second is.
    frame.message("Hello", "Hallo");
    ctx.app_state.ui_language = 2;
    frame.message("Hello", "Hallo");
    // An answer is queued before the message that takes it.
    dlg.answers.push_back(msg_answer::cancel);
    EXPECT_EQ(frame.message("Save?", msg_buttons::yes_no_cancel), msg_answer::cancel);
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{"Hello", "Hallo", "Save?"}));
    EXPECT_EQ(dlg.messages[2].buttons, msg_buttons::yes_no_cancel);
    // No save path is queued, so the save returns nothing, yet the request is still recorded and
    // read back below.
    EXPECT_FALSE(dlg.save_file({"Save", "Project Files (*.plr)|*.plr", 2, "plr", true, "", ""}));
    dlg.open_paths.push_back("/tmp/x.plr");
    EXPECT_EQ(dlg.open_file({}).value(), "/tmp/x.plr");
    EXPECT_EQ(dlg.save_requests.at(0).default_ext, "plr");
}

TEST(main_frame, menu_tree_at_start)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    EXPECT_EQ(frame.windowTitle(), "Pellucor");
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions())
        titles << a->objectName();
    // Object names in menu bar order, joined for one comparison.
    EXPECT_EQ(titles.join(","), "mnufile,mnumodel,mnustep,mnudxf,mnudata,mnuscreen,mnuupdates,mnuhelp");
    EXPECT_TRUE(main_frame::menu_enabled(frame.mnufile));
    EXPECT_FALSE(main_frame::menu_enabled(frame.mnumodel));
    EXPECT_FALSE(main_frame::menu_enabled(frame.mnustep));
    EXPECT_FALSE(main_frame::menu_enabled(frame.mnudxf));
    EXPECT_FALSE(main_frame::menu_enabled(frame.mnudata));
    EXPECT_FALSE(frame.mnuupdates->menuAction()->isVisible());
    EXPECT_FALSE(frame.mnumodelporting->isEnabled());
    EXPECT_FALSE(frame.mnudxfinletport->isEnabled());
    EXPECT_FALSE(frame.mnudxfmetering->isEnabled());
    EXPECT_FALSE(frame.mnudataperf->isEnabled());
    EXPECT_TRUE(frame.mnudatacnc->isEnabled());
    EXPECT_FALSE(frame.mnustepports_inlet_GT->isVisible());
    EXPECT_EQ(frame.mnufileprint->text(), "&Print");
    EXPECT_EQ(frame.mnuscreenrestore->text(), "Restore &Default Layout");
    EXPECT_EQ(frame.mnufile->actions().size(), 11); // six items, separator, four recent
}

TEST(picture_box, keeps_drawing_and_line_arrays)
{
    picture_box box;
    box.set_size_twips(1500, 1500);
    // 1500 twips give 100 pixels, so 15 twips make one pixel.
    EXPECT_EQ(box.width(), 100);
    box.set_fore_color(Qt::black);
    box.set_draw_width(2);
    // A radius of 600 twips is 40 pixels around (50, 50), so pixel (50, 10) lies on the top of the
    // arc.
    box.draw_arc(750, 750, 600, 0.0f, 3.1415927f);
    QImage img = box.backing();
    // Upper half drawn (counter-clockwise from the right on screen), lower not.
    EXPECT_NE(img.pixelColor(50, 10), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(50, 90), QColor(Qt::white));
    box.cls();
    EXPECT_EQ(box.backing().pixelColor(50, 10), QColor(Qt::white));

    line_item tmpl;
    tmpl.width = 2;
    line_array& lines = box.add_line_array(tmpl);
    EXPECT_EQ(lines.count(), 1);
    lines.load(1);
    // Loading an index that is already loaded throws.
    EXPECT_THROW(lines.load(1), calc_error);
    lines[1].x1 = 0;
    lines[1].y1 = 750;
    lines[1].x2 = 1500;
    lines[1].y2 = 750;
    lines[1].visible = true;
    EXPECT_EQ(lines[1].width, 2);
    // Line items show in composed(), drawn over the backing image; this line runs across y = 50
    // pixels.
    EXPECT_NE(box.composed().pixelColor(50, 50), QColor(Qt::white));
    lines.unload_all_but_first();
    EXPECT_EQ(lines.count(), 1);
    // After unload_all_but_first only index 0 is left.
    EXPECT_THROW(lines[1], calc_error);
}

} // namespace pellucor::test
