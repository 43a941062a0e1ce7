#pragma once
// Typing into the design window as a user does, and dialogs that note the
// mouse pointer at each message: shared by the window tests.
#include "design/design_window.h"
#include "platform/dialogs.h"

#include <vector>

#include <QLineEdit>
#include <QTest>

namespace pellucor::test {

// Records, with each message, the mouse pointer of the watched window.
class cursor_dialogs : public scripted_dialogs {
public:
    QWidget* watched = nullptr;
    std::vector<Qt::CursorShape> cursors;
    msg_answer message(const std::string& text, msg_buttons buttons) override
    {
        cursors.push_back(watched ? watched->cursor().shape() : Qt::ArrowCursor);
        return scripted_dialogs::message(text, buttons);
    }
};

// The old text selected and replaced.
inline void type(QLineEdit* box, const char* text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(text));
}

// Seven lobes, e 3, inner root 20, outer lobes 10, in millimetres; the outer
// root radius comes out as 29.
inline void type_n7(design_window& w, const char* fillet = "0")
{
    type(w.numlobes, "7");
    type(w.ecc, "3");
    type(w.radinnroot, "20");
    type(w.radouter, "10");
    type(w.clearn, "0.1");
    type(w.thick, "10");
    type(w.shaftdiameter, "10");
    type(w.minmaterial, "3");
    type(w.maxdiameter, "90");
    type(w.axial_clear, "0.05");
    type(w.radial_clear, "0.1");
    type(w.fillet, fillet);
    type(w.outer_root, "");
}

// The seven-lobe set's boxes as inches, once inches are chosen: the lengths
// of type_n7 over 25.4, the clearance 0.004.
inline void n7_boxes_in_inches(design_window& w)
{
    for (QLineEdit* b : {w.ecc, w.radinnroot, w.radouter, w.thick, w.shaftdiameter, w.maxdiameter, w.minmaterial})
        b->setText(QString::number(b->text().toDouble() / 25.4, 'g', 17));
    type(w.clearn, "0.004");
}

} // namespace pellucor::test
