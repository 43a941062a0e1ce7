/*
 * Builds the design window's controls in twips, hands the box texts to the pure steps (tidying,
 * Calculate Profiles, the design assist, the rereads) and writes their outcomes back into the
 * boxes, captions, view and other windows of `frame_`. All state outside the controls lives in the
 * frame's context. `busy_` keeps Calculate Profiles and the assist from running inside each other.
 * `unit_change_handled_` lets the unit list's two signals run the unit change once per choice. The
 * constructor only builds the controls; `on_load` must run once the window sits in its sub-window,
 * since it fills the unit list and takes over that sub-window's close.
 */
#include "design/design_window.h"

#include "core/calculated_design.h"
#include "core/reentry_guard.h"
#include "core/checked.h"
#include "core/number_text.h"
#include "design/calculate_profiles.h"
#include "design/design_assist.h"
#include "design/design_texts.h"
#include "design/design_window_texts.h"
#include "design/rotor_geometry.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_help_key.h"
#include "platform/qt_twips.h"
#include "platform/qt_wait_cursor.h"
#include "ports/port_window.h"
#include "shell/app_info.h"
#include "shell/qt_long_work.h"
#include "shell/qt_startup.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace pellucor {

namespace T = design_window_texts;

namespace {

// Paints a 16×11 picture. With `german` it is three horizontal bands 4, 4 and 3 rows high;
// otherwise it is a blue field with a white cross and a narrower red cross drawn inside it.
QPixmap flag_picture(bool german)
{
    QImage img(16, 11, QImage::Format_RGB32);
    QPainter p(&img);
    if (german) {
        p.fillRect(0, 0, 16, 4, QColor(0, 0, 0));
        p.fillRect(0, 4, 16, 4, QColor(221, 0, 0));
        p.fillRect(0, 8, 16, 3, QColor(255, 206, 0));
    } else {
        p.fillRect(0, 0, 16, 11, QColor(1, 33, 105));
        p.fillRect(0, 4, 16, 3, Qt::white);
        p.fillRect(6, 0, 4, 11, Qt::white);
        p.fillRect(0, 5, 16, 1, QColor(200, 16, 46));
        p.fillRect(7, 0, 2, 11, QColor(200, 16, 46));
    }
    // The painter is ended before the image is turned into a pixmap, so every fill is finished
    // first.
    p.end();
    return QPixmap::fromImage(img);
}

// `fromStdString` reads the bytes as UTF-8, which matches the `toStdString` used when reading
// boxes.
QString qt_text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Builds only the controls; the unit list stays empty until `on_load`.
design_window::design_window(main_frame& frame) : frame_(frame)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Design"));
    build_controls();
}

void design_window::build_controls()
{
    // Every label is 240 twips high; only its place and width vary.
    auto label = [&](const char* name, const char* text, int left, int top, int width = 2300) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(name);
        place_twips(l, left, top, width, 240);
        return l;
    };
    // Every box is 285 twips high and 1095 twips wide unless a width is given.
    auto box = [&](const char* name, const char* text, int left, int top, int width = 1095) {
        auto* b = new QLineEdit(QString::fromUtf8(text), this);
        b->setObjectName(name);
        place_twips(b, left, top, width, 285);
        return b;
    };
    // A frame line is 30 twips thick, and `length` runs along its direction.
    auto line = [&](const char* name, bool horizontal, int left, int top, int length) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        f->setLineWidth(1);
        if (horizontal)
            place_twips(f, left, top, length, 30);
        else
            place_twips(f, left, top, 30, length);
        return f;
    };
    // The window was designed for a small, narrow face.
    QFont small = font();
    // `std::min` keeps a face that is already smaller than 7.5 points.
    small.setPointSizeF(std::min(small.pointSizeF(), 7.5));
    setFont(small);
    QFont bold = small;
    bold.setBold(true);

    Label16 = label("Label16", "Language:", 120, 150, 900);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(flag_picture(false));
    place_twips(Image1, 1080, 180, 240, 165);
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setPixmap(flag_picture(true));
    place_twips(Image2, 1380, 180, 240, 165);
    Image1->setCursor(Qt::PointingHandCursor);
    Image2->setCursor(Qt::PointingHandCursor);
    Label14 = label("Label14", "Units:", 2100, 150, 810);
    dimens1 = new QRadioButton(QString::fromUtf8("mm"), this);
    dimens1->setObjectName("dimens1");
    place_twips(dimens1, 2940, 120, 800, 285);
    dimens2 = new QRadioButton(QString::fromUtf8("inches"), this);
    dimens2->setObjectName("dimens2");
    place_twips(dimens2, 3780, 120, 1100, 285);
    // Checked before the `toggled` connections below exist, so building the window applies no unit
    // captions.
    dimens1->setChecked(true);

    // Both groups are framed inside the window's client width.
    constexpr int frame_left = 45, frame_right = 5145, frame_width = frame_right + 30 - frame_left;

    // Upper group: two columns.
    constexpr int L = 120, R = 2580, row = 570, top0 = 540;
    // `frame_width` is 5145 + 30 − 45 = 5130, so the right line at 5145 ends flush with the top
    // and bottom lines.
    constexpr int upper_top = 465, upper_bottom = 3405;
    upper_frame = {line("upper_frame_top", true, frame_left, upper_top, frame_width),
                   line("upper_frame_left", false, frame_left, upper_top, upper_bottom - upper_top),
                   line("upper_frame_bottom", true, frame_left, upper_bottom, frame_width),
                   line("upper_frame_right", false, frame_right, upper_top, upper_bottom - upper_top)};
    // Each row is 570 twips; a label sits at its row top and its box 240 below. Row 2, for
    // example, gives a label at 1680 and a box at 1920.
    auto lt = [&](int r) { return top0 + r * row; };
    auto bt = [&](int r) { return top0 + r * row + 240; };
    Label13 = label("Label13", "Volume reqd", L, lt(0));
    volumereqd = box("volumereqd", "0", L, bt(0), 900);
    units_label = label("units_label", "", L + 945, bt(0) + 30, 1380);
    Label2 = label("Label2", "Shaft Diameter", L, lt(1));
    shaftdiameter = box("shaftdiameter", "0", L, bt(1));
    Label8 = label("Label8", "Rotor Thickness", L, lt(2));
    thick = box("thick", "1", L, bt(2));
    Label9 = label("Label9", "Max Outer Rotor Diameter", L, lt(3), 2430);
    maxdiameter = box("maxdiameter", "1", L, bt(3));

    Label7 = label("Label7", "No. Outer Lobes", R, lt(0), 2520);
    numlobes = box("numlobes", "3", R, bt(0));
    Label4 = label("Label4", "Rotor Tip Clearance", R, lt(1), 2520);
    clearn = box("clearn", "0", R, bt(1));
    Label12 = label("Label12", "Minimum Material Thickness", R, lt(2), 2520);
    minmaterial = box("minmaterial", "0", R, bt(2));
    Label15 = label("Label15", "Axial Clearance", R, lt(3), 1335);
    axial_clear = box("axial_clear", "0", R, bt(3));
    Label21 = label("Label21", "Radial Clearance", R, lt(4), 1335);
    radial_clear = box("radial_clear", "0", R, bt(4));

    Des_assist_bkgnd = new QFrame(this);
    Des_assist_bkgnd->setObjectName("Des_assist_bkgnd");
    Des_assist_bkgnd->setFrameShape(QFrame::Box);
    Des_assist_bkgnd->setAutoFillBackground(true);
    // The assist panel shares row 3's top (2250) in the right column; its check box and button are
    // placed relative to the panel.
    place_twips(Des_assist_bkgnd, 3930, lt(3), 1200, 1080);
    Des_assist_check = new QCheckBox(QString::fromUtf8(T::assist_off), Des_assist_bkgnd);
    Des_assist_check->setObjectName("Des_assist_check");
    Des_assist_check->setAutoFillBackground(true);
    place_twips(Des_assist_check, 45, 90, 1110, 285);
    designer = new QPushButton(QString::fromUtf8("Assist"), Des_assist_bkgnd);
    designer->setObjectName("designer");
    place_twips(designer, 60, 540, 1080, 375);
    // The Assist button works only in assist mode; `toggle_assist` and `reset_assist` switch it.
    designer->setEnabled(false);

    // Lower group.
    constexpr int gtop = 3540, gbottom = 4980;
    // Label widths come from the column gaps, e.g. 1680 − 240 − 30 = 1410 for the eccentricity
    // label.
    constexpr int c1 = 240, c2 = 1680, c3 = 3345, cw = 1605;
    Line1 = line("Line1", true, frame_left, gtop, frame_width);
    Line3 = line("Line3", false, frame_left, gtop, gbottom - gtop);
    Line4 = line("Line4", true, frame_left, gbottom, frame_width);
    Line5 = line("Line5", false, frame_right, gtop, gbottom - gtop);
    Label3 = label("Label3", "Eccentricity", c1, 3660, c2 - c1 - 30);
    ecc = box("ecc", "0", c1, 3900);
    label10 = label("label10", "Radius to Inner Root", c2, 3660, c3 - c2 - 15);
    radinnroot = box("radinnroot", "0", c2, 3900);
    Label5 = label("Label5", "Radius Outer Lobes", c3, 3660, 1740);
    radouter = box("radouter", "0", c3, 3900);
    Label1 = label("Label1", "Drawing Resolution", c1, 4320, cw);
    coarseness = box("coarseness", "1", c1, 4560);
    coarseness->setToolTip(QString::fromUtf8(
        "Index for altering resolution of plotted drawing. Does not alter resolution of CNC file."));
    Label1->setVisible(false);
    // Hidden, yet `read_boxes`, `write_boxes` and the lost-focus rule still use this box.
    coarseness->setVisible(false);
    Label6 = label("Label6", "Outer Rotor Fillet Radii", c2, 4320, cw);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Re-placed 375 high and bottom-aligned, so a wrapped caption ends just above its box at 4590.
    place_twips(Label6, c2, 4215, cw, 375);
    fillet = box("fillet", "0", c2, 4590);
    Label20 = label("Label20", "Outer Rotor Root Radius", c3, 4320, 1740);
    Label20->setWordWrap(true);
    Label20->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    place_twips(Label20, c3, 4215, 1740, 375);
    // Starts empty, unlike the other boxes, and Clear Design empties it again.
    outer_root = box("outer_root", "", c3, 4590);

    cleardesign = new QPushButton(QString::fromUtf8("Clear Design"), this);
    cleardesign->setObjectName("cleardesign");
    place_twips(cleardesign, 240, 5130, 2200, 375);
    Calc = new QPushButton(QString::fromUtf8("Calculate Profiles"), this);
    Calc->setObjectName("Calc");
    place_twips(Calc, 2880, 5130, 2200, 375);

    Label11 = label("Label11", "Approx. Capacity", 240, 5700, 1830);
    capacity = label("capacity", "0.0", 2100, 5700, 1110);
    capacity->setFont(bold);
    unittype = new QComboBox(this);
    unittype->setObjectName("unittype");
    unittype->setEditable(false);
    // Stays empty here; `on_load` adds the units.
    place_twips(unittype, 3240, 5640, 1950, 315);

    Label17 = label("Label17", "Area Ratio", 240, 6120, 2000);
    area_ratio = label("area_ratio", "", 2400, 6120, 2700);
    area_ratio->setFont(bold);
    Label18 = label("Label18", "Max Chamber Volume", 240, 6480, 2000);
    max_chamb_vol = label("max_chamb_vol", "", 2400, 6480, 2700);
    max_chamb_vol->setFont(bold);
    Label19 = label("Label19", "Min Chamber Volume", 240, 6840, 2000);
    min_chamb_vol = label("min_chamb_vol", "", 2400, 6840, 2700);
    min_chamb_vol->setFont(bold);
    // An invisible store for the project name, read and written through `project_name_label` and
    // `set_project_name_label`.
    hiddenprojnamelabel = label("hiddenprojnamelabel", "", 240, 7140, 2000);
    hiddenprojnamelabel->setVisible(false);
    hiddenprojnamelabel->setEnabled(false);

    set_normal_colours();

    // Connected only after every control exists and the colours are set, so building fires none of
    // these handlers.
    connect(Calc, &QPushButton::clicked, this, &design_window::Calc_Click);
    connect(cleardesign, &QPushButton::clicked, this, &design_window::cleardesign_Click);
    connect(designer, &QPushButton::clicked, this, &design_window::design_assist);
    // The assist mode follows every change of the box, also one made by code.
    connect(Des_assist_check, &QCheckBox::toggled, this, &design_window::toggle_assist);
    connect(dimens1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            dimens1_Click();
    });
    connect(dimens2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            dimens2_Click();
    });
    // A change of the unit, also one made by code, runs the list's handler;
    // a user's choice runs it too when it leaves the unit as it was.
    connect(unittype, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index −1 is what the list reports with no item current, and there is no unit to change
        // to.
        if (index < 0)
            return;
        change_capacity_unit();
        unit_change_handled_ = true;
    });
    // A user who picks the item already shown gets no index change, so here the flag is still
    // false and the handler runs. After a real change the flag is true and the handler is skipped,
    // so it runs only once.
    connect(unittype, &QComboBox::activated, this, [this](int index) {
        const bool handled = unit_change_handled_;
        unit_change_handled_ = false;
        if (index >= 0 && !handled)
            change_capacity_unit();
    });

    // The filter catches focus leaving the three checked boxes, clicks on the two pictures, and
    // user input on the unit list.
    for (QWidget* w : std::initializer_list<QWidget*>{numlobes, maxdiameter, coarseness, Image1, Image2, unittype})
        w->installEventFilter(this);
    install_help_key(this, [this] { frame_.open_help_file(); });

    resize(twips_to_px(5310), twips_to_px(7680));
}

void design_window::on_load()
{
    // The maximise button is removed and the filter is installed, so closing the sub-window goes
    // through `run_exit` in `eventFilter`.
    if (QMdiSubWindow* sub = frame_.Form1.frame()) {
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        sub->installEventFilter(this);
        sub->resize(twips_to_px(5310), twips_to_px(7680));
    }
    context& ctx = frame_.ctx();
    // At start-up the design window's load also reads the settings and asks
    // for New or Open; touched at any other time it only sets itself up.
    const bool starting = frame_.starting_up();
    if (starting)
        read_start_settings(frame_);
    // Unit 1 matches index 0, which is selected below.
    ctx.rotor_design.capacity_unit = 1;
    {
        // Blocked so that adding items does not run the unit change against a list that is only
        // half filled.
        QSignalBlocker block(unittype);
        for (const char* unit : design_texts::capacity_units)
            unittype->addItem(QString::fromUtf8(unit));
        unittype->setCurrentIndex(0);
    }
    // Selecting the first unit runs the list's handler, as any choice does.
    change_capacity_unit();
    ctx.app_state.project_saved = 0;
    if (starting)
        run_start_choice(frame_);
    // Resets the view's centre and size each time the window loads.
    ctx.view_state.view_centre_x = 3000;
    ctx.view_state.view_centre_y = 3000;
    ctx.view_state.view_size = 3000;
}

void design_window::say(const text_pair& text) { frame_.message(text.en, text.de); }

// `to` is clamped to the message count, and `from >= to` shows nothing; this lets an outcome's
// messages be shown in two parts.
void design_window::show_messages(const std::vector<std::string>& messages, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < messages.size(); ++i)
        frame_.message(messages[i]);
}

// ---- The controls, for other code ------------------------------------------

QLineEdit* design_window::box_widget(design_box box) const
{
    // Every case returns a widget. `coarseness` leaves the switch so that the final return also
    // covers any value outside the enum.
    switch (box) {
    case design_box::volumereqd: return volumereqd;
    case design_box::shaftdiameter: return shaftdiameter;
    case design_box::thick: return thick;
    case design_box::maxdiameter: return maxdiameter;
    case design_box::numlobes: return numlobes;
    case design_box::clearn: return clearn;
    case design_box::minmaterial: return minmaterial;
    case design_box::ecc: return ecc;
    case design_box::radinnroot: return radinnroot;
    case design_box::radouter: return radouter;
    case design_box::fillet: return fillet;
    case design_box::axial_clear: return axial_clear;
    case design_box::radial_clear: return radial_clear;
    case design_box::outer_root: return outer_root;
    case design_box::coarseness: break;
    }
    return coarseness;
}

std::string design_window::read_box(design_box box) const { return box_widget(box)->text().toStdString(); }

void design_window::write_box(design_box box, const std::string& text) { box_widget(box)->setText(qt_text(text)); }

// The length unit is taken from the inches button, not from a box text.
design_boxes design_window::read_boxes() const
{
    design_boxes boxes;
    for (design_box b : all_design_boxes)
        box_text(boxes, b) = read_box(b);
    boxes.inches = dimens2->isChecked();
    return boxes;
}

// `setText` raises no focus events, so written texts skip the lost-focus rules.
void design_window::write_boxes(const design_boxes& boxes)
{
    for (design_box b : all_design_boxes)
        write_box(b, box_text(boxes, b));
}

std::string design_window::capacity_caption() const { return capacity->text().toStdString(); }

void design_window::set_capacity_caption(const std::string& text) { capacity->setText(qt_text(text)); }

std::string design_window::capacity_unit_text() const { return unittype->currentText().toStdString(); }

// Units are 1-based and list indices 0-based: unit 4 selects index 3. Before `on_load` the count
// is 0, so every unit is refused. A changed index runs the unit change through
// `currentIndexChanged`, which sets the flag. Clearing it afterwards keeps the user's next pick of
// that same item from being skipped.
void design_window::select_capacity_unit(int unit)
{
    if (unit < 1 || unit > unittype->count())
        return;
    unittype->setCurrentIndex(unit - 1);
    unit_change_handled_ = false;
}

// Unlike `select_capacity_unit`, this shows the unit without running the unit change and sets the
// units label straight from the table.
void design_window::show_capacity_unit(int unit)
{
    if (unit < 1 || unit > unittype->count())
        return;
    {
        const QSignalBlocker quiet(unittype);
        unittype->setCurrentIndex(unit - 1);
    }
    units_label->setText(QString::fromUtf8(design_texts::capacity_units[unit - 1]));
}

// Checking a button that was not already checked fires `toggled`, which applies that unit's
// captions.
void design_window::select_length_unit(bool inches) { (inches ? dimens2 : dimens1)->setChecked(true); }

bool design_window::millimetres_selected() const { return dimens1->isChecked(); }

void design_window::clear_results()
{
    for (QLabel* l : {max_chamb_vol, min_chamb_vol, area_ratio})
        l->clear();
}

std::string design_window::project_name_label() const { return hiddenprojnamelabel->text().toStdString(); }

void design_window::set_project_name_label(const std::string& name) { hiddenprojnamelabel->setText(qt_text(name)); }

// ---- Events --------------------------------------------------------------

bool design_window::eventFilter(QObject* watched, QEvent* event)
{
    // Each event is acted on and then still handed to the base filter, except a refused close.
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Focus taken by another window or a message box is no leaving.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window or a popup, including the message a rule shows itself, must
        // not run the rule again.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (watched == numlobes)
            numlobes_LostFocus();
        else if (watched == maxdiameter)
            maxdiameter_LostFocus();
        else if (watched == coarseness)
            coarseness_LostFocus();
        break;
    }
    // Clearing here means a user's next pick is never mistaken for one already handled after code
    // changed the index.
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // A user's choice in the unit list starts here: a change that code
        // made before is no change of this choice.
        if (watched == unittype)
            unit_change_handled_ = false;
        break;
    case QEvent::MouseButtonRelease:
        // A picture counts as clicked on the left button's release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (watched == Image1)
                Image1_Click();
            else if (watched == Image2)
                Image2_Click();
        }
        break;
    case QEvent::Close:
        if (watched == frame_.Form1.frame()) {
            // Returning true after `ignore` stops the sub-window from closing when the exit is
            // refused.
            if (!run_exit()) {
                event->ignore();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void design_window::closeEvent(QCloseEvent* event)
{
    // As a child of the main frame the sub-window's close ran the exit.
    if (!frame_.Form1.frame() && !run_exit()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool design_window::run_exit()
{
    // The exit may close this window, which comes back here through the close event. The nested
    // call returns true so the exit runs only once.
    if (closing_)
        return true;
    closing_ = true;
    frame_.mnufileexit_Click();
    closing_ = false;
    // During long work the exit waits for it, and the window stays meanwhile.
    if (long_work_running(frame_))
        return false;
    return frame_.exit_cancelled != 1;
}

void design_window::Image1_Click()
{
    // 1 selects English and 2 German, the codes `tidy_design_inputs` also receives. The
    // performance results window is unloaded before the new texts are applied.
    frame_.ctx().app_state.ui_language = 1;
    frame_.perf_res.unload();
    frame_.apply_english_texts();
}

void design_window::Image2_Click()
{
    frame_.ctx().app_state.ui_language = 2;
    frame_.perf_res.unload();
    frame_.apply_german_texts();
}

void design_window::dimens1_Click() { frame_.apply_metric_captions(); }
void design_window::dimens2_Click() { frame_.apply_inch_captions(); }

void design_window::change_capacity_unit()
{
    // Converts using the list's current text, the capacity caption and the required volume text,
    // then writes back all three results.
    capacity_unit_change c = pellucor::change_capacity_unit(frame_.ctx(), capacity_unit_text(), capacity_caption(),
                                                            read_box(design_box::volumereqd));
    set_capacity_caption(c.capacity_caption);
    write_box(design_box::volumereqd, c.volumereqd_text);
    units_label->setText(qt_text(c.units_label));
}

// ---- Lost-focus rules and tidying ------------------------------------------

void design_window::numlobes_LostFocus()
{
    // The first check writes "3" but leaves `num_lobes` as it was; only the second sets it. A text
    // whose number is not above 0 fails the first. A text that is no whole number or is below 3
    // fails the second. Otherwise the rounded value is stored and written back: "4.5" becomes 4
    // and "5.5" becomes 6 (half to even), while "2.5" gives 3 with the message.
    std::int32_t& n = frame_.ctx().rotor_design.num_lobes;
    if (!(text_to_number(read_box(design_box::numlobes)) > 0)) {
        say(T::lobes_minimum);
        numlobes->setText("3");
        return;
    }
    std::optional<whole_number> w = read_whole_number(read_box(design_box::numlobes));
    if (!w || w->value < 3) {
        say(T::lobes_minimum);
        numlobes->setText("3");
        n = 3;
        return;
    }
    n = w->rounded;
    numlobes->setText(QString::number(n));
}

void design_window::maxdiameter_LostFocus()
{
    // A maximum diameter that is not above 0 becomes 1.
    if (!(text_to_number(read_box(design_box::maxdiameter)) > 0)) {
        say(T::greater_than_zero);
        maxdiameter->setText("1");
    }
}

void design_window::coarseness_LostFocus()
{
    // Each step sees the result of the one before. The tests against "0" and "7" compare exact
    // text, so "0.0" passes them; the last test replaces any number above 10.
    if (coarseness->text().isEmpty())
        coarseness->setText("1");
    if (coarseness->text() == "0")
        coarseness->setText("1");
    if (coarseness->text() == "7")
        coarseness->setText("1");
    if (text_to_number(read_box(design_box::coarseness)) > 10)
        coarseness->setText("1");
}

// Messages are shown before the tidied texts are written back into the boxes.
void design_window::tidy_design_inputs()
{
    design_boxes boxes = read_boxes();
    std::vector<std::string> messages;
    pellucor::tidy_design_inputs(boxes, frame_.ctx().rotor_design, frame_.ctx().app_state.ui_language, messages);
    show_messages(messages, 0, messages.size());
    write_boxes(boxes);
}

void design_window::reread_design_inputs() { pellucor::reread_design_inputs(frame_.ctx(), read_boxes()); }

std::optional<std::string> design_window::reread_refusal(reread_form form) const
{
    const design_boxes now = read_boxes();
    // The inches flag is passed on its own as well as inside the boxes.
    return pellucor::reread_refusal(frame_.ctx(), calculated_design(frame_.ctx()), now, now.inches, form);
}

// ---- Calculate Profiles ------------------------------------------------------

void design_window::Calc_Click()
{
    // `busy_` is shared with `design_assist`, so neither starts while the other runs.
    if (busy_)
        return;
    busy_ = true;
    // The destructor runs on every exit, including a thrown exception. It clears `busy_` and ends
    // a zoom-all flag (−1) only once everything below has finished.
    struct leave_guard {
        design_window* w;
        view_state_record& v;
        ~leave_guard()
        {
            // Every way out ends a zoom-all recalculation, after the port
            // redesign that ran with the flag still up.
            if (v.view_reset == -1)
                v.view_reset = 0;
            w->busy_ = false;
        }
    } guard{this, frame_.ctx().view_state};

    // The calculation draws at the view's size: the view loads (and takes
    // its size) before it, as on the calculation's first touch of it.
    const bool ports_drawn = frame_.viewwinfrm().ports_drawn();
    apply_profile_outcome(calculate_profiles(frame_.ctx(), read_boxes(), ports_drawn));
}

void design_window::apply_profile_outcome(const profile_outcome& out)
{
    // Downstream windows are reset before any message or box is updated.
    if (out.downstream_reset)
        reset_downstream();
    if (out.show_design_view)
        frame_.show_design_view();
    // Messages up to `check_messages` come from the input checks and are shown before the boxes
    // are rewritten. The rest appear only when the checks pass, after the drawing.
    show_messages(out.messages, 0, out.check_messages);
    write_boxes(out.boxes);
    // With the design kept, the previous results and drawing stay on screen.
    if (!out.design_kept) {
        area_ratio->setText(qt_text(out.captions.area_ratio));
        max_chamb_vol->setText(qt_text(out.captions.max_chamber));
        min_chamb_vol->setText(qt_text(out.captions.min_chamber));
    }
    if (out.checks_passed) {
        wait_cursor hourglass(this);
        if (!out.design_kept) {
            view_window& view = frame_.viewwinfrm();
            view.set_rotated_angle_text("0");
            view.clear_rotor_drawing();
            if (!out.drawing.empty())
                view.draw_rotor_set(out.drawing);
        }
        if (out.captions.capacity)
            set_capacity_caption(*out.captions.capacity);
        show_messages(out.messages, out.check_messages, out.messages.size());
        if (out.redesign_ports) {
            try {
                // A calculation error during the port redesign is reported as a message and not
                // passed on.
                frame_.portdes().design_ports_Click();
            } catch (const calc_error&) {
                say(design_texts::outer_lobes_too_small);
            }
        }
    }
    if (out.focus)
        box_widget(*out.focus)->setFocus();
}

void design_window::reset_downstream()
{
    frame_.reset_results(false);
    frame_.portdes().enable_design_ports(true);
    frame_.hold_dxf_files(false);
    frame_.enable_profile_files(true);
    frame_.viewwinfrm().enable_rotation(true);
    frame_.enable_performance_data(false);
    frame_.enable_design_outputs(true);
}

// ---- Clear Design --------------------------------------------------------------

void design_window::cleardesign_Click()
{
    // When inches was selected, this switch also applies the metric captions.
    dimens1->setChecked(true);
    // Matches the constructor's texts, except that the fillet is left empty here.
    const design_boxes cleared{.volumereqd = "0", .shaftdiameter = "0", .thick = "1", .maxdiameter = "1",
                               .numlobes = "3", .clearn = "0", .minmaterial = "0", .ecc = "0", .radinnroot = "0",
                               .radouter = "0", .fillet = "", .axial_clear = "0", .radial_clear = "0",
                               .outer_root = "", .coarseness = "1"};
    write_boxes(cleared);
    // The drawn rotor set stays, but nothing is made from it any more.
    end_calculated_design(frame_.ctx());

    frame_.portdes().clear_inputs();
    frame_.Perffrm().clear_ranges();

    frame_.enable_profile_files(false);
    set_capacity_caption("0.0");
    frame_.setWindowTitle(QString::fromStdString(app_title()));

    app_state_record& a = frame_.ctx().app_state;
    // A new project clears the fluid values without asking. Otherwise they are cleared only when
    // the user answers No to keeping them.
    bool empty_fluid = a.newproj;
    if (!a.newproj)
        empty_fluid = frame_.message(T::keep_fluid_values.en, T::keep_fluid_values.de, msg_buttons::yes_no) ==
                      msg_answer::no;
    if (empty_fluid)
        frame_.Perffrm().clear_fluid_values();
    a.project_saved = 0;
    // Cleared last, so only the first Clear Design of a new project skips the question.
    a.newproj = false;
}

// ---- Design assist ---------------------------------------------------------------

void design_window::set_assist_colours(const QColor& back, const QColor& lines)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Des_assist_bkgnd, Des_assist_check}) {
        QPalette pal = w->palette();
        // Both roles are set because the panel fills with `Window` and the check box may use
        // `Button`.
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Button, back);
        w->setPalette(pal);
    }
    for (QFrame* l : {Line1, Line3, Line4, Line5}) {
        QPalette pal = l->palette();
        // Plain frame lines draw in `WindowText`, so this colours the lower group's border.
        pal.setColor(QPalette::WindowText, lines);
        l->setPalette(pal);
    }
}

void design_window::set_normal_colours()
{
    set_assist_colours(QApplication::palette().color(QPalette::Button), Qt::black);
}

void design_window::toggle_assist()
{
    // The mode follows the caption, not the checked state, so `reset_assist` must reset both. Any
    // toggle flips between the two captions.
    const bool to_normal = Des_assist_check->text() != QString::fromUtf8(T::assist_off);
    frame_.ctx().app_state.assist_mode = !to_normal;
    if (to_normal) {
        Des_assist_check->setText(QString::fromUtf8(T::assist_off));
        designer->setEnabled(false);
        Calc->setEnabled(true);
        set_normal_colours();
    } else {
        Des_assist_check->setText(QString::fromUtf8(T::assist_on));
        designer->setEnabled(true);
        Calc->setEnabled(false);
        set_assist_colours(QColor(0, 255, 0), QColor(0, 255, 0));
    }
}

void design_window::reset_assist()
{
    // If the box was checked, this fires `toggle_assist`, which already turns the caption off. The
    // lines below also cover a box that was not checked.
    Des_assist_check->setChecked(false);
    Des_assist_check->setText(QString::fromUtf8(T::assist_off));
    frame_.ctx().app_state.assist_mode = false;
    designer->setEnabled(false);
    Calc->setEnabled(true);
    set_normal_colours();
}

void design_window::design_assist()
{
    // Uses the same `busy_` as Calculate Profiles; the guard clears it on every exit.
    const reentry_guard guard(busy_);
    if (!guard.entered())
        return;

    tidy_design_inputs();
    // Read again after tidying, so the checks and numbers see the tidied texts.
    const design_boxes b = read_boxes();
    // The calculation's first eight checks, after the required capacity.
    if (const text_pair* missing = first_missing_input(b, true)) {
        say(*missing);
        return;
    }

    wait_cursor hourglass(this);
    assist_request r;
    r.numlobes = text_to_number(b.numlobes);
    r.clearn = text_to_number(b.clearn);
    r.thick = text_to_number(b.thick);
    r.maxdiameter = text_to_number(b.maxdiameter);
    r.volumereqd = text_to_number(b.volumereqd);
    r.minmaterial = text_to_number(b.minmaterial);
    r.shaftdiameter = text_to_number(b.shaftdiameter);
    r.axial_clear = text_to_number(b.axial_clear);
    r.radial_clear = text_to_number(b.radial_clear);
    r.inches = b.inches;
    assist_result a = run_design_assist(frame_.ctx(), r);
    // Held and disabled whatever the assist's outcome, including a refused design.
    frame_.hold_dxf_files(true);
    // The records now hold the assist's trochoid and radii, not the design's:
    // nothing is written from them until the next Calculate Profiles.
    frame_.enable_output_data(false);
    // An empty eccentricity means there is no proposal at all, so the boxes keep their texts.
    if (!a.ecc.empty()) {
        set_capacity_caption(a.capacity);
        write_box(design_box::ecc, a.ecc);
        write_box(design_box::radinnroot, a.radinnroot);
        write_box(design_box::outer_root, a.outer_root);
    }
    // For any outcome other than a proposal, the outer lobe radius and the ports stay untouched.
    if (a.outcome != assist_outcome::proposal) {
        say(design_texts::outer_root_material);
        return;
    }
    write_box(design_box::radouter, a.radouter);
    port_window& ports = frame_.portdes();
    ports.clear_ports_Click();
    // Port design stays off until a new Calculate Profiles makes the profiles ready again.
    frame_.ctx().design_results.profiles_ready = 0;
    ports.enable_design_ports(false);
}

} // namespace pellucor
