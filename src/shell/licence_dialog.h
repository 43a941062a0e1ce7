#pragma once
// Form6: the licence agreement, read from the program folder.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace pellucor {

class main_frame;

// Form6
class licence_dialog : public QDialog {
    Q_OBJECT
public:
    explicit licence_dialog(main_frame& frame);
    // load_license_text: a line break, then each line of the file after a
    // line break of its own.
    void on_load();

    QPlainTextEdit* Lic_text = nullptr;
    QPushButton* Lic_close = nullptr;

protected:
    void reject() override;

private:
    main_frame& frame_;
};

// The about box's License Agreement button: the viewer, modal.
void show_licence_text(main_frame& frame);

} // namespace pellucor
