#pragma once
// Aboutform: the about box, with the licence agreement behind its button.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace pellucor {

class main_frame;

// Aboutform
class about_dialog : public QDialog {
    Q_OBJECT
public:
    explicit about_dialog(main_frame& frame);
    // init_about_box
    void on_load();

    QLabel* picIcon = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Lic_button = nullptr;

protected:
    // Escape and the close box are the OK button.
    void reject() override;

private:
    main_frame& frame_;
};

// Help > About: the about box, modal.
void show_about_box(main_frame& frame);

} // namespace pellucor
