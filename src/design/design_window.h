#pragma once
#include <QWidget>

#include <optional>
#include <string>

#include "core/texts.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pellucor {

class main_frame;
struct outer_arc_values;

// Form1: every input of a rotor set lives in the text of one of its boxes.
class design_window : public QWidget {
    Q_OBJECT
public:
    explicit design_window(main_frame& frame);
    void on_load();

    // Language pictures, unit options.
    QLabel* Label16 = nullptr; // "Language:"
    QLabel* Image1 = nullptr;  // English
    QLabel* Image2 = nullptr;  // German
    QLabel* Label14 = nullptr; // "Units:"
    QRadioButton* dimens1 = nullptr; // millimetres
    QRadioButton* dimens2 = nullptr; // inches

    // Upper group.
    QLabel* Label13 = nullptr;
    QLineEdit* volumereqd = nullptr;
    QLabel* units_label = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* numlobes = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* shaftdiameter = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* clearn = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* thick = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* minmaterial = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* maxdiameter = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* axial_clear = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* radial_clear = nullptr;
    QFrame* Des_assist_bkgnd = nullptr;
    QCheckBox* Des_assist_check = nullptr;
    QPushButton* designer = nullptr;

    // Lower group, framed by four lines that the assist colours.
    QFrame* Line1 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;
    QFrame* Line5 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* ecc = nullptr;
    QLabel* label10 = nullptr;
    QLineEdit* radinnroot = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* radouter = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* fillet = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* outer_root = nullptr;
    QLabel* Label1 = nullptr; // hidden, with coarseness
    QLineEdit* coarseness = nullptr;

    QPushButton* cleardesign = nullptr;
    QPushButton* Calc = nullptr;

    QLabel* Label11 = nullptr;
    QLabel* capacity = nullptr;
    QComboBox* unittype = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* area_ratio = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* max_chamb_vol = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* min_chamb_vol = nullptr;
    QLabel* hiddenprojnamelabel = nullptr;

    // Reads the boxes again into rotor_design (commas read as points, inch
    // boxes converted) and derives the radii with outer_lobe_tip_radius.
    // Raises calc_error for inputs the radii cannot be derived from.
    void reread_design_inputs();

    void tidy_design_inputs();

    // Removes the drawn rotor set from the design view (not the ports).
    void clear_view_drawing();

    // Back colour of the assist frame and its check box, border colour of
    // the four lines of the lower group.
    void set_assist_colours(const QColor& back, const QColor& lines);

public slots:
    void Calc_Click();
    void cleardesign_Click();
    void toggle_assist();
    void design_assist();
    void change_capacity_unit();
    void numlobes_LostFocus();
    void maxdiameter_LostFocus();
    void coarseness_LostFocus();
    void Image1_Click();
    void Image2_Click();
    void dimens1_Click();
    void dimens2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void say(const text_pair& text);
    // The twelve input checks (and the lobe limit); false after a message.
    bool input_checks_pass();
    // Stage 7 of the calculation: the boxes into rotor_design.
    void store_design_inputs(bool commas_as_points);
    void reset_downstream();
    void draw_inner_rotor_lines();
    void draw_max_diameter_circle();
    void draw_outer_rotor_arcs(const outer_arc_values& values);
    // True when closing should go on.
    bool run_exit();

    main_frame& frame_;
    bool busy_ = false;
    bool closing_ = false;
};

// The lobes text read as one whole number: the whole text a decimal number
// (point as separator), rounded half to even to 32 bits; nothing when the
// text is no number as a whole or does not fit.
struct whole_number {
    double value = 0;
    std::int32_t rounded = 0;
};
std::optional<whole_number> read_whole_number(const std::string& text);

} // namespace pellucor
