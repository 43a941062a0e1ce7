#pragma once
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/texts.h"
#include "design/calculate_profiles.h"
#include "design/design_boxes.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pellucor {

class main_frame;
struct profile_outcome;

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
    // The upper group's frame: top, left, bottom and right.
    std::array<QFrame*, 4> upper_frame{};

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

    // The fifteen boxes and the inch option, read and written at once.
    design_boxes read_boxes() const;
    void write_boxes(const design_boxes& boxes);
    // One box, for callers that keep an order of their own.
    std::string read_box(design_box box) const;
    void write_box(design_box box, const std::string& text);
    QLineEdit* box_widget(design_box box) const;

    // The capacity label, as shown (the project file keeps it).
    std::string capacity_caption() const;
    void set_capacity_caption(const std::string& text);
    // The unit list's text of the shown capacity unit.
    std::string capacity_unit_text() const;
    // The list shows a unit (1 to 5) chosen by code: its handler runs when
    // the choice changes, as a user's choice.
    void select_capacity_unit(int unit);
    // The list and the units label show a unit that capacity_unit already
    // holds: nothing is converted.
    void show_capacity_unit(int unit);
    // Selects the millimetre or the inch option; its handler runs.
    void select_length_unit(bool inches);
    bool millimetres_selected() const;

    // Area ratio and chamber volumes blank.
    void clear_results();
    // The hidden label that carries the project name from its dialog to New.
    std::string project_name_label() const;
    void set_project_name_label(const std::string& name);
    // Normal mode, as New and Open leave the assist.
    void reset_assist();

    // Reads the boxes again into rotor_design for Design Ports and derives
    // the radii with outer_lobe_tip_radius. Raises calc_error for inputs the
    // radii cannot be derived from.
    void reread_design_inputs();
    // Why the boxes a re-read takes cannot be read for the calculated
    // design; nullptr when they still stand as it left them.
    std::optional<std::string> reread_refusal(reread_form form) const;

    // Tidies the boxes as Calculate Profiles and the assist do first.
    void tidy_design_inputs();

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
    void show_messages(const std::vector<std::string>& messages, std::size_t from, std::size_t to);
    // What one Calculate Profiles hands back, shown, drawn and enabled.
    void apply_profile_outcome(const profile_outcome& out);
    // The neighbours' part of a new design: results and charts go, the
    // performance controls off, Design Ports, rotation and menus on.
    void reset_downstream();
    // Back colour of the assist frame and its check box, border colour of
    // the four lines of the lower group.
    void set_assist_colours(const QColor& back, const QColor& lines);
    void set_normal_colours();
    // True when closing should go on.
    bool run_exit();

    main_frame& frame_;
    bool busy_ = false;
    bool closing_ = false;
    // The unit list's handler ran for a change that a user's choice (its
    // activation, which follows) must not repeat.
    bool unit_change_handled_ = false;
};

} // namespace pellucor
