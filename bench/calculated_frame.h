#pragma once
// The program's own main frame for the window benchmarks, offscreen, with a
// seven-lobe set calculated as a user would type it.
#include <QApplication>
#include <QLineEdit>

#include <clocale>
#include <memory>
#include <utility>

#include "design/design_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_picture_box.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

namespace pellucor::bench {

inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "pellucor_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

// A frame with the seven-lobe set (fillets 0.5) calculated in a design view of
// 6000 twips.
struct calculated_frame {
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;
    bool ok = false;

    calculated_frame()
    {
        application();
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        design_window& w = frame->Form1();
        view_window& view = frame->viewwinfrm();
        frame->viewwinfrm.frame()->resize(frame->viewwinfrm.frame()->width(), 7185 / 15);
        view.apply_resize_rule();
        const std::pair<QLineEdit*, const char*> inputs[] = {
            {w.numlobes, "7"},       {w.ecc, "3"},           {w.radinnroot, "20"},   {w.radouter, "10"},
            {w.clearn, "0.1"},       {w.thick, "10"},        {w.shaftdiameter, "10"}, {w.minmaterial, "3"},
            {w.maxdiameter, "90"},   {w.axial_clear, "0.05"}, {w.radial_clear, "0.1"}, {w.fillet, "0.5"},
            {w.outer_root, ""},      {w.coarseness, "1"}};
        for (const auto& [box, text] : inputs)
            box->setText(text);
        w.Calc_Click();
        ok = view.Line1->count() == 3601;
    }
};

} // namespace pellucor::bench
