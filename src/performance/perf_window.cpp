#include "performance/perf_window.h"

#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pellucor {

namespace {
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place_twips(l, left, top, width, 255);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, int left, int top)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    place_twips(b, left, top, 975, 285);
    return b;
}
} // namespace

perf_window::perf_window(main_frame& frame) : frame_(frame)
{
    setObjectName("Perffrm");
    setWindowTitle(QString::fromUtf8("Performance"));

    // Fluid properties.
    Label5 = label(this, "Label5", "Fluid Properties", 120, 120, 3000);
    Label3 = label(this, "Label3", "Fluid Density (Kg/m^3)", 120, 480, 2800);
    fluid_density = box(this, "fluid_density", 3000, 450);
    Label1 = label(this, "Label1", "Kinematic Viscosity (cSt)", 120, 840, 2800);
    kin_visc = box(this, "kin_visc", 3000, 810);
    Label2 = label(this, "Label2", "Vapour Pressure (mmHg)", 120, 1200, 2800);
    vap_press = box(this, "vap_press", 3000, 1170);
    Label4 = label(this, "Label4", "Bulk Modulus (GPa)", 120, 1560, 2800);
    bulk_mod_text = box(this, "bulk_mod_text", 3000, 1530);

    // Rotor material.
    Label13 = label(this, "Label13", "Gerotor Material Properties", 120, 2040, 3000);
    Label12 = label(this, "Label12", "Inner         Outer", 3000, 2400, 2200);
    Label10 = label(this, "Label10", "Youngs Mod (GPa)", 120, 2760, 2800);
    young_inner = box(this, "young_inner", 3000, 2730);
    young_outer = box(this, "young_outer", 4080, 2730);
    Label11 = label(this, "Label11", "Poissons Ratio", 120, 3120, 2800);
    poissons_inner = box(this, "poissons_inner", 3000, 3090);
    poissons_outer = box(this, "poissons_outer", 4080, 3090);
    Label14 = label(this, "Label14", "Coefficient of Friction", 120, 3480, 2800);
    friction = box(this, "friction", 3000, 3450);

    // Range of the grid.
    Label15 = label(this, "Label15", "Pump Performance Range", 120, 3960, 3000);
    Label6 = label(this, "Label6", "Speed Range (RPM)", 120, 4320, 2800);
    speed_lo = box(this, "speed_lo", 3000, 4290);
    Label8 = label(this, "Label8", "to", 4000, 4320, 240);
    speed_hi = box(this, "speed_hi", 4320, 4290);
    Label7 = label(this, "Label7", "Pressure Range (bar)", 120, 4680, 2800);
    pressure_lo = box(this, "pressure_lo", 3000, 4650);
    Label9 = label(this, "Label9", "to", 4000, 4680, 240);
    pressure_hi = box(this, "pressure_hi", 4320, 4650);

    calc_perf = new QPushButton(QString::fromUtf8("Calculate Performance"), this);
    calc_perf->setObjectName("calc_perf");
    place_twips(calc_perf, 120, 5160, 2700, 375);
    calc_perf->setEnabled(false);

    GT_combo = new QComboBox(this);
    GT_combo->setObjectName("GT_combo");
    place_twips(GT_combo, 120, 5700, 1400, 315);
    GT_combo->setEnabled(false);
    GT_fluid = new QComboBox(this);
    GT_fluid->setObjectName("GT_fluid");
    place_twips(GT_fluid, 1620, 5700, 1800, 315);
    GT_fluid->setEnabled(false);
    GT_Sim_Button = new QPushButton(QString::fromUtf8("GT-SUITE"), this);
    GT_Sim_Button->setObjectName("GT_Sim_Button");
    place_twips(GT_Sim_Button, 3520, 5700, 1800, 375);
    GT_Sim_Button->setEnabled(false);

    resize(twips_to_px(5520), twips_to_px(6300));
}

void perf_window::on_load()
{
    resize_outer_twips(frame_.Perffrm.frame(), 5640, 6840);
    // The unit captions of the unit in force: creating the window never
    // changes the length unit.
    if (frame_.ctx().app_state.length_units == 2)
        frame_.apply_inch_captions();
    else
        frame_.apply_metric_captions();
    GT_combo->addItem(QString::fromUtf8("GT 2020"));
    GT_combo->addItem(QString::fromUtf8("GT 2021"));
}

// ---- Asked by the design window ------------------------------------------------

void perf_window::clear_ranges()
{
    for (QLineEdit* b : {speed_hi, speed_lo, pressure_hi, pressure_lo})
        b->clear();
}

void perf_window::clear_fluid_values()
{
    for (QLineEdit* b : {fluid_density, kin_visc, vap_press, bulk_mod_text, young_inner, young_outer,
                         poissons_inner, poissons_outer, friction})
        b->clear();
}

// ---- Asked by the port window -------------------------------------------------

void perf_window::enable_calculation(bool on) { calc_perf->setEnabled(on); }

void perf_window::disable_gt_suite()
{
    GT_Sim_Button->setEnabled(false);
    GT_combo->setEnabled(false);
    GT_fluid->setEnabled(false);
}

} // namespace pellucor
