#include "design/design_window.h"

#include "charts/chart_choice_window.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "design/chamber_volumes.h"
#include "design/design_assist.h"
#include "design/design_texts.h"
#include "design/design_window_texts.h"
#include "design/outer_profile.h"
#include "design/rotor_geometry.h"
#include "design/rotor_set_drawing.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_twips.h"
#include "platform/qt_wait_cursor.h"
#include "ports/port_window.h"
#include "shell/app_info.h"
#include "shell/qt_startup.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <charconv>

namespace pellucor {

namespace T = design_window_texts;

namespace {

std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }
double number_of(const QLineEdit* box) { return text_to_number(text_of(box)); }
double point_number_of(const QLineEdit* box) { return box_to_number(text_of(box)); }
void set_text(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
void set_text(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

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
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

std::optional<whole_number> read_whole_number(const std::string& text)
{
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::nullopt;
    std::size_t e = text.find_last_not_of(" \t");
    std::string_view s(text.data() + b, e - b + 1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.' ||
                       s.front() == '-'))
        return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    try {
        return whole_number{v, round_half_even32(v)};
    } catch (const calc_error&) {
        return std::nullopt;
    }
}

design_window::design_window(main_frame& frame) : frame_(frame)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Design"));
    build_controls();
}

void design_window::build_controls()
{
    auto label = [&](const char* name, const char* text, int left, int top, int width = 2300) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(name);
        place_twips(l, left, top, width, 240);
        return l;
    };
    auto box = [&](const char* name, const char* text, int left, int top, int width = 1095) {
        auto* b = new QLineEdit(QString::fromUtf8(text), this);
        b->setObjectName(name);
        place_twips(b, left, top, width, 285);
        return b;
    };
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
    dimens1->setChecked(true);

    // Upper group: two columns.
    constexpr int L = 120, R = 2580, row = 570, top0 = 540;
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

    Label7 = label("Label7", "No. Outer Lobes", R, lt(0), 2700);
    numlobes = box("numlobes", "3", R, bt(0));
    Label4 = label("Label4", "Rotor Tip Clearance", R, lt(1), 2700);
    clearn = box("clearn", "0", R, bt(1));
    Label12 = label("Label12", "Minimum Material Thickness", R, lt(2), 2700);
    minmaterial = box("minmaterial", "0", R, bt(2));
    Label15 = label("Label15", "Axial Clearance", R, lt(3), 1470);
    axial_clear = box("axial_clear", "0", R, bt(3));
    Label21 = label("Label21", "Radial Clearance", R, lt(4), 1470);
    radial_clear = box("radial_clear", "0", R, bt(4));

    Des_assist_bkgnd = new QFrame(this);
    Des_assist_bkgnd->setObjectName("Des_assist_bkgnd");
    Des_assist_bkgnd->setFrameShape(QFrame::Box);
    Des_assist_bkgnd->setAutoFillBackground(true);
    place_twips(Des_assist_bkgnd, 4080, lt(3), 1200, 1080);
    Des_assist_check = new QCheckBox(QString::fromUtf8(T::ASSIST_OFF), Des_assist_bkgnd);
    Des_assist_check->setObjectName("Des_assist_check");
    Des_assist_check->setAutoFillBackground(true);
    place_twips(Des_assist_check, 45, 90, 1110, 285);
    designer = new QPushButton(QString::fromUtf8("Assist"), Des_assist_bkgnd);
    designer->setObjectName("designer");
    place_twips(designer, 60, 540, 1080, 375);
    designer->setEnabled(false);

    // Lower group.
    constexpr int gtop = 3480, gbottom = 4920;
    constexpr int c1 = 240, c2 = 1770, c3 = 3420, cw = 1620;
    Line1 = line("Line1", true, 120, gtop, 5130);
    Line3 = line("Line3", false, 120, gtop, gbottom - gtop);
    Line4 = line("Line4", true, 120, gbottom, 5130);
    Line5 = line("Line5", false, 5220, gtop, gbottom - gtop);
    Label3 = label("Label3", "Eccentricity", c1, 3600, c2 - c1 - 30);
    ecc = box("ecc", "0", c1, 3840);
    label10 = label("label10", "Radius to Inner Root", c2, 3600, cw);
    radinnroot = box("radinnroot", "0", c2, 3840);
    Label5 = label("Label5", "Radius Outer Lobes", c3, 3600, 1770);
    radouter = box("radouter", "0", c3, 3840);
    Label1 = label("Label1", "Drawing Resolution", c1, 4260, cw);
    coarseness = box("coarseness", "1", c1, 4500);
    coarseness->setToolTip(QString::fromUtf8(
        "Index for altering resolution of plotted drawing. Does not alter resolution of CNC file."));
    Label1->setVisible(false);
    coarseness->setVisible(false);
    Label6 = label("Label6", "Outer Rotor Fillet Radii", c2, 4260, cw);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    place_twips(Label6, c2, 4050, cw, 450);
    fillet = box("fillet", "0", c2, 4500);
    Label20 = label("Label20", "Outer Rotor Root Radius", c3, 4260, cw);
    Label20->setWordWrap(true);
    Label20->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    place_twips(Label20, c3, 4050, cw, 450);
    outer_root = box("outer_root", "", c3, 4500);

    cleardesign = new QPushButton(QString::fromUtf8("Clear Design"), this);
    cleardesign->setObjectName("cleardesign");
    place_twips(cleardesign, 240, 5070, 2200, 375);
    Calc = new QPushButton(QString::fromUtf8("Calculate Profiles"), this);
    Calc->setObjectName("Calc");
    place_twips(Calc, 2880, 5070, 2200, 375);

    Label11 = label("Label11", "Approx. Capacity", 240, 5640, 1830);
    capacity = label("capacity", "0.0", 2100, 5640, 1110);
    capacity->setFont(bold);
    unittype = new QComboBox(this);
    unittype->setObjectName("unittype");
    unittype->setEditable(false);
    place_twips(unittype, 3240, 5580, 1950, 315);

    Label17 = label("Label17", "Area Ratio", 240, 6060, 2000);
    area_ratio = label("area_ratio", "", 2400, 6060, 2700);
    area_ratio->setFont(bold);
    Label18 = label("Label18", "Max Chamber Volume", 240, 6420, 2000);
    max_chamb_vol = label("max_chamb_vol", "", 2400, 6420, 2700);
    max_chamb_vol->setFont(bold);
    Label19 = label("Label19", "Min Chamber Volume", 240, 6780, 2000);
    min_chamb_vol = label("min_chamb_vol", "", 2400, 6780, 2700);
    min_chamb_vol->setFont(bold);
    hiddenprojnamelabel = label("hiddenprojnamelabel", "", 240, 7080, 2000);
    hiddenprojnamelabel->setVisible(false);
    hiddenprojnamelabel->setEnabled(false);

    set_assist_colours(QApplication::palette().color(QPalette::Button), Qt::black);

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
    connect(unittype, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            change_capacity_unit();
    });

    for (QLineEdit* b : {numlobes, maxdiameter, coarseness})
        b->installEventFilter(this);
    Image1->installEventFilter(this);
    Image2->installEventFilter(this);
    // The window sees every key first, so F1 works in any control.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    resize(twips_to_px(5310), twips_to_px(7680));
}

void design_window::on_load()
{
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
    ctx.rotor_design.capacity_unit = 1;
    {
        QSignalBlocker block(unittype);
        for (const char* unit : design_texts::CAPACITY_UNITS)
            unittype->addItem(QString::fromUtf8(unit));
        unittype->setCurrentIndex(0);
    }
    // Selecting the first unit runs the list's handler, as any choice does.
    change_capacity_unit();
    ctx.app_state.project_saved = 0;
    if (starting)
        run_start_choice(frame_);
    ctx.view_state.view_centre_x = 3000;
    ctx.view_state.view_centre_y = 3000;
    ctx.view_state.view_size = 3000;
}

void design_window::say(const text_pair& text) { frame_.message(text.en, text.de); }

// ---- Events --------------------------------------------------------------

bool design_window::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            frame_.open_help_file();
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // Focus taken by another window or a message box is no leaving.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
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
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (watched == Image1)
                Image1_Click();
            else if (watched == Image2)
                Image2_Click();
        }
        break;
    case QEvent::Close:
        if (watched == frame_.Form1.frame()) {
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
    if (closing_)
        return true;
    closing_ = true;
    frame_.mnufileexit_Click();
    closing_ = false;
    return frame_.exit_cancelled != 1;
}

void design_window::Image1_Click()
{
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
    capacity_unit_change c = pellucor::change_capacity_unit(frame_.ctx(), unittype->currentText().toStdString(),
                                                            capacity->text().toStdString(), text_of(volumereqd));
    set_text(capacity, c.capacity_caption);
    set_text(volumereqd, c.volumereqd_text);
    set_text(units_label, c.units_label);
}

// ---- Lost-focus rules and tidying ------------------------------------------

void design_window::numlobes_LostFocus()
{
    std::int32_t& n = frame_.ctx().rotor_design.num_lobes;
    if (!(number_of(numlobes) > 0)) {
        say(T::LOBES_MINIMUM);
        numlobes->setText("3");
        return;
    }
    std::optional<whole_number> w = read_whole_number(text_of(numlobes));
    if (!w || w->value < 3) {
        say(T::LOBES_MINIMUM);
        numlobes->setText("3");
        n = 3;
        return;
    }
    n = w->rounded;
    numlobes->setText(QString::number(n));
}

void design_window::maxdiameter_LostFocus()
{
    if (!(number_of(maxdiameter) > 0)) {
        say(T::GREATER_THAN_ZERO);
        maxdiameter->setText("1");
    }
}

void design_window::coarseness_LostFocus()
{
    if (coarseness->text().isEmpty())
        coarseness->setText("1");
    if (coarseness->text() == "0")
        coarseness->setText("1");
    if (coarseness->text() == "7")
        coarseness->setText("1");
    if (number_of(coarseness) > 10)
        coarseness->setText("1");
}

void design_window::tidy_design_inputs()
{
    if (thick->text().isEmpty()) {
        say(T::THICKNESS_EMPTY);
        thick->setText("1");
    }
    std::optional<whole_number> w = read_whole_number(text_of(numlobes));
    if (w)
        frame_.ctx().rotor_design.num_lobes = w->rounded;
    if (!w || w->value < 3) {
        say(T::LOBES_MINIMUM);
        numlobes->setText("3");
        frame_.ctx().rotor_design.num_lobes = 3;
    }
    for (QLineEdit* b : {radinnroot, radouter, clearn, volumereqd, shaftdiameter, minmaterial, fillet})
        if (b->text().isEmpty())
            b->setText("0");
    for (QLineEdit* b : {volumereqd, shaftdiameter, thick, maxdiameter, clearn, minmaterial, axial_clear,
                         radial_clear, ecc, radinnroot, radouter, fillet, outer_root})
        b->setText(b->text().replace(QChar(','), QChar('.')));
}

// ---- Calculate Profiles ------------------------------------------------------

bool design_window::input_checks_pass()
{
    struct check {
        QLineEdit* box;
        const text_pair* message;
    };
    const check positive[] = {
        {numlobes, &T::CHECK_NUMLOBES}, {shaftdiameter, &T::CHECK_SHAFT}, {clearn, &T::CHECK_CLEARANCE},
        {thick, &T::CHECK_THICKNESS}, {minmaterial, &T::CHECK_MIN_MATERIAL},
        {maxdiameter, &T::CHECK_MAX_DIAMETER}, {axial_clear, &T::CHECK_AXIAL}, {radial_clear, &T::CHECK_RADIAL}};
    for (const check& c : positive) {
        if (!(number_of(c.box) > 0)) {
            say(*c.message);
            return false;
        }
    }
    if (number_of(ecc) == 0) {
        say(T::CHECK_ECCENTRICITY);
        ecc->setFocus();
        return false;
    }
    if (!(number_of(radinnroot) > 0)) {
        say(T::CHECK_INNER_ROOT);
        return false;
    }
    if (!(number_of(radouter) > 0)) {
        say(T::CHECK_OUTER_LOBES);
        return false;
    }
    // The resolution divides the drawing points: it must round to at least 1.
    bool resolution_ok = number_of(coarseness) > 0;
    if (resolution_ok) {
        try {
            resolution_ok = round_half_even16(number_of(coarseness)) >= 1;
        } catch (const calc_error&) {
            resolution_ok = false;
        }
    }
    if (!resolution_ok) {
        say(T::CHECK_RESOLUTION);
        return false;
    }
    check_outcome lobes = check_num_lobes_limit(frame_.ctx(), text_of(numlobes));
    if (!lobes.ok) {
        frame_.message(lobes.message);
        return false;
    }
    return true;
}

void design_window::store_design_inputs(bool commas_as_points)
{
    auto num = [&](const QLineEdit* b) { return commas_as_points ? point_number_of(b) : number_of(b); };
    context& ctx = frame_.ctx();
    rotor_design_record& d = ctx.rotor_design;
    d.num_lobes = round_half_even32(num(numlobes));
    d.eccentricity = num(ecc);
    d.half_tip_clearance = num(clearn) / 2;
    d.outer_lobe_radius = num(radouter);
    d.rotor_thickness = num(thick);
    d.inner_root_radius = num(radinnroot);
    d.shaft_diameter = num(shaftdiameter);
    d.max_outer_diameter = num(maxdiameter);
    d.axial_clearance = num(axial_clear);
    d.draw_resolution = round_half_even16(num(coarseness));
    d.outer_fillet_radius = num(fillet);
    d.min_material = num(minmaterial);
    d.radial_clearance = num(radial_clear);
    if (dimens2->isChecked()) {
        d.eccentricity = num(ecc) * MM_PER_INCH;
        d.outer_lobe_radius = num(radouter) * MM_PER_INCH;
        d.rotor_thickness = num(thick) * MM_PER_INCH;
        d.inner_root_radius = num(radinnroot) * MM_PER_INCH;
        d.shaft_diameter = num(shaftdiameter) * MM_PER_INCH;
        d.max_outer_diameter = num(maxdiameter) * MM_PER_INCH;
        d.axial_clearance = num(axial_clear) * MM_PER_INCH;
        d.radial_clearance = num(radial_clear) * MM_PER_INCH;
        d.outer_fillet_radius = num(fillet) * MM_PER_INCH;
        d.min_material = num(minmaterial) * MM_PER_INCH;
        d.half_tip_clearance = num(clearn) * HALF_MM_PER_INCH;
    }
}

void design_window::reread_design_inputs()
{
    store_design_inputs(true);
    derive_rotor_geometry(frame_.ctx(), derive_form::outer_lobe_tip);
}

void design_window::reset_downstream()
{
    frame_.reset_results(false);
    frame_.ctx().design_results.profiles_ready = -1;
    frame_.portdes().design_ports->setEnabled(true);
    main_frame::set_menu_enabled(frame_.mnudxf, true);
    main_frame::set_menu_enabled(frame_.mnustep, true);
    view_window& view = frame_.viewwinfrm();
    view.rotate_rotors_ccw->setEnabled(true);
    view.rotate_rotors_cw->setEnabled(true);
    frame_.mnudataperf->setEnabled(false);
    main_frame::set_menu_enabled(frame_.mnumodel, true);
    main_frame::set_menu_enabled(frame_.mnudata, true);
}

void design_window::clear_view_drawing()
{
    view_window& view = frame_.viewwinfrm();
    if (view.Line1->count() > 1) {
        const int last = view.Line1->ubound();
        for (int i = 1; i <= last; ++i)
            if (view.Line1->exists(i))
                view.Line1->unload(i);
    }
    (*view.Line1)[0].visible = false;
    view.Shape1->visible = false;
    view.Picture1->cls();
}

void design_window::draw_inner_rotor_lines()
{
    context& ctx = frame_.ctx();
    set_view_scale(ctx);
    std::vector<view_segment> segments = inner_rotor_segments(ctx);
    line_array& lines = *frame_.viewwinfrm().Line1;
    for (std::size_t r = 0; r < segments.size(); ++r) {
        const int i = static_cast<int>(r);
        if (i > 0)
            lines.load(i);
        line_item& l = lines[i];
        l.x1 = segments[r].x1;
        l.y1 = segments[r].y1;
        l.x2 = segments[r].x2;
        l.y2 = segments[r].y2;
        l.visible = true;
    }
}

void design_window::draw_max_diameter_circle()
{
    view_window& view = frame_.viewwinfrm();
    view_circle c = max_diameter_circle(frame_.ctx());
    view.Shape1->height = c.height;
    view.Shape1->width = c.width;
    view.Shape1->left = c.left;
    view.Shape1->top = c.top;
    view.Shape1->visible = true;
    view.Picture1->update();
}

void design_window::draw_outer_rotor_arcs(const outer_arc_values& values)
{
    picture_box& picture = *frame_.viewwinfrm().Picture1;
    picture.set_draw_width(2);
    for (const view_arc& a : outer_rotor_arcs(frame_.ctx(), values))
        picture.draw_arc(a.cx, a.cy, a.radius, a.start, a.end);
}

void design_window::Calc_Click()
{
    if (busy_)
        return;
    busy_ = true;
    context& ctx = frame_.ctx();
    view_state_record& view_state = ctx.view_state;
    struct leave_guard {
        design_window* w;
        view_state_record& v;
        ~leave_guard()
        {
            // Every way out ends a zoom-all recalculation.
            if (v.view_reset == -1)
                v.view_reset = 0;
            w->busy_ = false;
        }
    } guard{this, view_state};

    // 1. Whatever was computed from the previous design is no longer valid.
    if (view_state.view_reset != -1)
        reset_downstream();

    // 2.
    rotor_profiles_record& p = ctx.rotor_profiles;
    p.steps_per_rev = 3600;
    p.trochoid_points.assign(7202, 0.0);
    ctx.cad_state.autocad_trochoid_inch.assign(2 * 3600 + 2, 0.0);

    // 3, 4.
    tidy_design_inputs();
    if (!input_checks_pass())
        return;

    // 5.
    wait_cursor hourglass(this);
    view_window& view = frame_.viewwinfrm();
    view_state.inner_angle = 0;
    view.rotated_angle->setText("0");
    clear_view_drawing();

    rotor_design_record& d = ctx.rotor_design;
    try {
        // 6. A changed eccentricity or inner root brings the root back to its minimum.
        if (number_of(ecc) == d.eccentricity && number_of(radinnroot) == d.inner_root_radius) {
            d.outer_root_radius = number_of(outer_root);
        } else {
            d.outer_root_radius = 0;
            outer_root->setText("0");
        }

        // 7.
        store_design_inputs(false);
        p.plot_last = p.steps_per_rev * 2 / d.draw_resolution + 1;
        p.plot_points.assign(static_cast<std::size_t>(round_half_even32(p.plot_last)) + 1, 0.0);

        // 8.
        if (2 * d.inner_root_radius < d.min_material + d.shaft_diameter) {
            say(T::SHAFT_MATERIAL);
            clear_view_drawing();
            return;
        }

        // 9 to 13: the inner rotor. A failed check here goes to the tail.
        bool inner_ok = true;
        derive_rotor_geometry(ctx, derive_form::generating_radius);
        check_outcome c = check_undercut(ctx);
        if (!c.ok) {
            frame_.message(c.message);
            inner_ok = false;
        }
        if (inner_ok) {
            c = generate_trochoid(ctx);
            if (!c.ok) {
                frame_.message(c.message);
                inner_ok = false;
            }
        }
        if (inner_ok) {
            offset_trochoid(ctx);
            set_text(capacity, calc_capacity(ctx));
            c = check_inner_curvature(ctx);
            if (!c.ok)
                frame_.message(c.message);

            // 14.
            draw_inner_rotor_lines();
            draw_max_diameter_circle();

            // 15, 16.
            derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
            outer_root_settlement settled = settle_outer_root_radius(ctx, text_of(outer_root), dimens2->isChecked());
            set_text(outer_root, settled.outer_root_text);
            for (const std::string& m : settled.messages)
                frame_.message(m);
            c = check_outer_root_material(ctx);
            if (!c.ok) {
                frame_.message(c.message);
                clear_view_drawing();
                return;
            }

            // 17 to 20, under the error trap.
            try {
                outer_arc_values values;
                c = outer_arc_geometry(ctx, values);
                if (!c.ok) {
                    frame_.message(c.message);
                    clear_view_drawing();
                    return;
                }
                draw_outer_rotor_arcs(values);
                generate_outer_profile(ctx, design_outer_profile_settings());
                set_text(area_ratio, calc_area_ratio(ctx).caption);
                set_text(max_chamb_vol, calc_max_chamber(ctx).caption);
                set_text(min_chamb_vol, calc_min_chamber(ctx).caption);
                if (d.outer_fillet_radius > 0) {
                    std::string m = check_fillet_interference(ctx);
                    if (!m.empty())
                        frame_.message(m);
                }
            } catch (const calc_error&) {
                say(design_texts::OUTER_LOBES_TOO_SMALL);
            }
        }
    } catch (const calc_error&) {
        // Inputs that pass the checks but cannot be computed: as the trap.
        say(design_texts::OUTER_LOBES_TOO_SMALL);
        clear_view_drawing();
        return;
    }

    // 21. The tail.
    view_state.view_centre_x = view_state.view_size / 2.0;
    view_state.view_centre_y = view_state.view_size / 2.0;
    view_state.view_zoom = 1;
    if (view.inlet_portline->count() > 1) {
        try {
            frame_.portdes().design_ports_Click();
        } catch (const calc_error&) {
            say(design_texts::OUTER_LOBES_TOO_SMALL);
        }
    }
}

// ---- Clear Design --------------------------------------------------------------

void design_window::cleardesign_Click()
{
    dimens1->setChecked(true);
    const std::pair<QLineEdit*, const char*> texts[] = {
        {volumereqd, "0"}, {shaftdiameter, "0"}, {thick, "1"}, {maxdiameter, "1"}, {numlobes, "3"},
        {clearn, "0"}, {minmaterial, "0"}, {ecc, "0"}, {radinnroot, "0"}, {radouter, "0"}, {fillet, ""},
        {axial_clear, "0"}, {radial_clear, "0"}, {outer_root, ""}, {coarseness, "1"}};
    for (const auto& [b, t] : texts)
        b->setText(QString::fromUtf8(t));

    port_window& ports = frame_.portdes();
    ports.outlet_double_sided->setChecked(false);
    ports.inlet_double_sided->setChecked(false);
    ports.shadow_ports->setChecked(false);
    for (QLineEdit* b : {ports.inlet_end_inner, ports.inlet_end_outer, ports.inlet_start_inner,
                         ports.inlet_start_outer, ports.outlet_end_inner, ports.outlet_end_outer,
                         ports.outlet_start_inner, ports.outlet_start_outer, ports.inlet_inner_radius,
                         ports.inlet_outer_radius, ports.Outlet_inner_radius, ports.Outlet_outer_radius,
                         ports.port_radii})
        b->clear();
    ports.metering_groove->setChecked(false);
    for (QLineEdit* b : {ports.groove_depth, ports.groove_length, ports.groove_width})
        b->clear();

    perf_window& perf = frame_.Perffrm();
    for (QLineEdit* b : {perf.speed_hi, perf.speed_lo, perf.pressure_hi, perf.pressure_lo})
        b->clear();

    main_frame::set_menu_enabled(frame_.mnudxf, false);
    main_frame::set_menu_enabled(frame_.mnustep, false);
    capacity->setText("0.0");
    frame_.setWindowTitle(QString::fromStdString(app_title()));

    bool empty_fluid = frame_.ctx().app_state.newproj;
    if (!frame_.ctx().app_state.newproj)
        empty_fluid = frame_.message(T::KEEP_FLUID_VALUES.en, T::KEEP_FLUID_VALUES.de, msg_buttons::yes_no) ==
                      msg_answer::no;
    if (empty_fluid) {
        for (QLineEdit* b : {perf.fluid_density, perf.kin_visc, perf.vap_press, perf.bulk_mod_text,
                             perf.young_inner, perf.young_outer, perf.poissons_inner, perf.poissons_outer,
                             perf.friction})
            b->clear();
    }
    frame_.ctx().app_state.project_saved = 0;
    frame_.ctx().app_state.newproj = false;
}

// ---- Design assist ---------------------------------------------------------------

void design_window::set_assist_colours(const QColor& back, const QColor& lines)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Des_assist_bkgnd, Des_assist_check}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Button, back);
        w->setPalette(pal);
    }
    for (QFrame* l : {Line1, Line3, Line4, Line5}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, lines);
        l->setPalette(pal);
    }
}

void design_window::toggle_assist()
{
    const bool to_normal = Des_assist_check->text() != QString::fromUtf8(T::ASSIST_OFF);
    if (to_normal) {
        Des_assist_check->setText(QString::fromUtf8(T::ASSIST_OFF));
        designer->setEnabled(false);
        Calc->setEnabled(true);
        set_assist_colours(QApplication::palette().color(QPalette::Button), Qt::black);
    } else {
        Des_assist_check->setText(QString::fromUtf8(T::ASSIST_ON));
        designer->setEnabled(true);
        Calc->setEnabled(false);
        set_assist_colours(QColor(0, 255, 0), QColor(0, 255, 0));
    }
}

void design_window::design_assist()
{
    if (busy_)
        return;
    busy_ = true;
    struct leave_guard {
        bool& busy;
        ~leave_guard() { busy = false; }
    } guard{busy_};

    tidy_design_inputs();
    const std::pair<QLineEdit*, const text_pair*> checks[] = {
        {volumereqd, &T::CHECK_VOLUME}, {numlobes, &T::CHECK_NUMLOBES}, {shaftdiameter, &T::CHECK_SHAFT},
        {clearn, &T::CHECK_CLEARANCE}, {thick, &T::CHECK_THICKNESS}, {minmaterial, &T::CHECK_MIN_MATERIAL},
        {maxdiameter, &T::CHECK_MAX_DIAMETER}, {axial_clear, &T::CHECK_AXIAL}, {radial_clear, &T::CHECK_RADIAL}};
    for (const auto& [b, m] : checks) {
        if (!(number_of(b) > 0)) {
            say(*m);
            return;
        }
    }

    wait_cursor hourglass(this);
    assist_request r;
    r.numlobes = number_of(numlobes);
    r.clearn = number_of(clearn);
    r.thick = number_of(thick);
    r.maxdiameter = number_of(maxdiameter);
    r.volumereqd = number_of(volumereqd);
    r.minmaterial = number_of(minmaterial);
    r.shaftdiameter = number_of(shaftdiameter);
    r.axial_clear = number_of(axial_clear);
    r.radial_clear = number_of(radial_clear);
    r.inches = dimens2->isChecked();
    assist_result a = run_design_assist(frame_.ctx(), r);
    if (!a.ecc.empty()) {
        set_text(capacity, a.capacity);
        set_text(ecc, a.ecc);
        set_text(radinnroot, a.radinnroot);
        set_text(outer_root, a.outer_root);
    }
    if (a.outcome != assist_outcome::proposal) {
        say(design_texts::OUTER_ROOT_MATERIAL);
        return;
    }
    set_text(radouter, a.radouter);
    port_window& ports = frame_.portdes();
    ports.clear_ports_Click();
    frame_.ctx().design_results.profiles_ready = 0;
    ports.design_ports->setEnabled(false);
}

} // namespace pellucor
