#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace pellucor {

class main_frame;

// Form4: the choice of modelling package, kept as a code in cad_package.
class package_dialog : public QDialog {
    Q_OBJECT
public:
    explicit package_dialog(main_frame& frame);
    // load_package_choice: checks the option of the current code; the
    // captions of the current language.
    void on_load();
    // apply_package_choice: stores the checked option's code and unloads.
    void apply_package_choice();

    QLabel* Label1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QPushButton* Command1 = nullptr;

    // Codes of Option1 .. Option6.
    static constexpr std::array<const char*, 6> codes{"acad", "invent", "SE", "SW", "CAT", "CREO"};

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QRadioButton*, 6> options() const
    {
        return {Option1, Option2, Option3, Option4, Option5, Option6};
    }
    main_frame& frame_;
};

// Solid Model > Choose Modelling Package: the dialog, modal.
void show_package_chooser(main_frame& frame);

} // namespace pellucor
