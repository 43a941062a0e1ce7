#pragma once
// newprojectname: asks New for the project's name.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pellucor {

class main_frame;

// newprojectname
class project_name_dialog : public QDialog {
    Q_OBJECT
public:
    explicit project_name_dialog(main_frame& frame);
    // The captions of the current language, also each time it shows.
    void on_load();

    // OK: the typed name (any text, empty too) becomes project_name and the
    // text of Form1.hiddenprojnamelabel, the frame shows the project caption
    // and the dialog unloads.
    void accept_project_name();
    // Cancel: the dialog unloads, nothing else changes.
    void cancel_project_name();

    QLineEdit* txtprojectname = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::array<QLabel*, 1> lblLabels{};

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    main_frame& frame_;
};

} // namespace pellucor
