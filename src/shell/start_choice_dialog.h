#pragma once
// Form2: New or Open at start-up. The choice outlives the dialog in
// app_state.newproj / app_state.openproj.
#include <QDialog>

class QLabel;
class QPushButton;

namespace pellucor {

class main_frame;

// Form2
class start_choice_dialog : public QDialog {
    Q_OBJECT
public:
    explicit start_choice_dialog(main_frame& frame);
    // init_start_choice: the captions of the current language. It shows only
    // at start-up, before any caption table has run.
    void on_load();

    // Click of `new` / `open`: set the flag and unload the dialog.
    void choose_new_project();
    void choose_open_project();

    QLabel* Label1 = nullptr;
    QPushButton* new_ = nullptr;  // object name "new"
    QPushButton* open_ = nullptr; // object name "open"

protected:
    // No control box: Escape does not close it; the user chooses.
    void reject() override {}

private:
    main_frame& frame_;
};

} // namespace pellucor
