#pragma once
// GT_form: the slideshow about the GT-SUITE link, shown modal when GT-SUITE
// seems to be missing. Every showing starts afresh at slide 1.
#include <QDialog>

class QLabel;
class QPushButton;

namespace pellucor {

class main_frame;

class gt_form_window : public QDialog {
    Q_OBJECT
public:
    explicit gt_form_window(main_frame& frame);
    void on_load();

    QLabel* Picture1 = nullptr;
    QPushButton* cmd_next = nullptr;

    void cmd_next_Click();

private:
    void show_slide(int slide);

    main_frame& frame_;
};

// The window shown modal, then destroyed.
void show_gt_information(main_frame& frame);

} // namespace pellucor
