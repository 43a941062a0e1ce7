#include "gtsuite/qt_gt_commands.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <cstdlib>

#include "gtsuite/gt_export.h"
#include "gtsuite/gt_fluids.h"
#include "gtsuite/gt_form_window.h"
#include "gtsuite/gt_texts.h"
#include "gtsuite/qt_gt_pictures.h"
#include "performance/perf_window.h"
#include "platform/qt_gui_thread.h"
#include "platform/qt_picture_button.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "shell/progress_window.h"
#include "shell/qt_long_work.h"

namespace pellucor {

namespace {

// The hourglass over the program, balanced however the export ends.
class override_cursor {
public:
    void set(bool wait)
    {
        if (wait && !on_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (!wait && on_)
            QApplication::restoreOverrideCursor();
        on_ = wait;
    }
    ~override_cursor() { set(false); }

private:
    bool on_ = false;
};

std::string text_of(const QComboBox* c) { return c->currentText().toStdString(); }

} // namespace

QPushButton* make_gt_sim_button(QWidget* parent)
{
    return new picture_button(gt_button_picture(false), gt_button_picture(true), parent);
}

void connect_gt_controls(perf_window& w, main_frame& frame)
{
    // A typed text stays a text: only the library's fluids are list items.
    w.GT_combo->setInsertPolicy(QComboBox::NoInsert);
    w.GT_fluid->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w.GT_combo, &QComboBox::activated, &w, [&frame] { fill_gt_fluids(frame); });
    QObject::connect(w.GT_fluid, &QComboBox::activated, &w, [&frame] { GT_fluid_Click(frame); });
    QObject::connect(w.GT_Sim_Button, &QPushButton::clicked, &w, [&frame] { GT_Sim_Button_Click(frame); });
}

void fill_gt_fluids(main_frame& frame)
{
    perf_window& w = frame.Perffrm();
    const gt_fluid_fill r = pellucor::fill_gt_fluids(text_of(w.GT_combo), std::getenv("GTIHOME"));
    if (r.refill) {
        w.GT_fluid->clear();
        for (const std::string& name : r.fluids)
            w.GT_fluid->addItem(QString::fromStdString(name));
        w.GT_fluid->setEditText(QString::fromUtf8(gt_texts::fluid_prompt));
        frame.ctx().gt_model.gt_library_path = r.library_path;
    }
    if (r.message)
        frame.dlg().message(*r.message, msg_buttons::ok);
    if (r.show_information)
        show_gt_information(frame);
}

void GT_fluid_Click(main_frame& frame) { frame.ctx().gt_model.gt_fluid_name = text_of(frame.Perffrm().GT_fluid); }

void GT_Sim_Button_Click(main_frame& frame)
{
    perf_window& w = frame.Perffrm();
    gt_export_controls c;
    c.version_text = text_of(w.GT_combo);
    c.fluid_text = text_of(w.GT_fluid);
    c.boxes = w.boxes();
    c.options = frame.portdes().ticked_options();

    frame_progress progress(frame);
    override_cursor cursor;
    gt_export_services s{frame.gt_suite(), frame.dlg(), progress, frame.gt_step_files};
    s.show_information = [&frame] { on_gui_thread([&frame] { show_gt_information(frame); }); };
    s.wait_cursor = [&cursor](bool on) { on_gui_thread([&] { cursor.set(on); }); };
    // The export works on the records as they stand now, taken here on the
    // GUI thread: the work beside the window reads nothing of the context,
    // which a calculation could change meanwhile. Its questions reach the
    // GUI thread through the dialogs.
    context taken = frame.ctx();
    run_beside_window(frame, [&] { build_gt_model(taken, c, s); });
    // What the export records of itself.
    frame.ctx().gt_model.gt_temp_folder = taken.gt_model.gt_temp_folder;
    frame.ctx().gt_model.gt_fluid_name = taken.gt_model.gt_fluid_name;
}

} // namespace pellucor
