/*
 * Captions whose text depends on the unit system. Each entry names a form and a control, then
 * gives English mm, English inch, German mm and German inch texts. unit_caption_text picks one of
 * the four by language and length units.
 */
#include "shell/unit_caption_texts.h"

namespace pellucor {

const unit_caption unit_captions[UNIT_CAPTIONS] = {
    {"Perffrm", "Label3", "Fluid Density (Kg/m^3)", "Fluid Density (lbs/ft^3)",
     "Flüssige Dichtheit (Kg/m^3)", "Flüssige Dichtheit (lbs/ft^3)"},
    {"Perffrm", "Label1", "Kinematic Viscosity (cSt)", "Kinematic Viscosity (cSt)",
     "Kinematic Viskosität (cSt)", "Kinematic Viskosität (cSt)"},
    {"Perffrm", "Label2", "Vapour Pressure (mmHg)", "Vapour Pressure (''Hg)", "Dampfdruck (mmHg)",
     "Dampfdruck (''Hg)"},
    {"Perffrm", "Label4", "Bulk Modulus (GPa)", "Bulk Modulus (Ksi)", "Verstärken Sie Modul (GPa)",
     "Verstärken Sie Modul (Ksi)"},
    {"Perffrm", "Label10", "Youngs Mod (GPa)", "Youngs Modulus (Ksi)", "Young Modul (GPa)",
     "Young Modul (Ksi)"},
    {"Perffrm", "Label7", "Pressure Range (bar)", "Pressure Range (psi)", "Druckbereich (bar)",
     "Druckbereich (psi)"},
    {"portdes", "Label11", "Width (mm)", "Width (inches)", "Breite (mm)", "Breite ('')"},
    {"portdes", "Label12", "Depth (mm)", "Depth (inches)", "Tiefe (mm)", "Tiefe ('')"},
};

std::string unit_caption_text(const unit_caption& c, int ui_language, int length_units)
{
    // Only 2 means inches; any other value gives the metric text.
    bool inch = length_units == 2;
    // Only language 2 gives German, so 0, 1 and any other value give English.
    if (ui_language == 2)
        return inch ? c.de_inch : c.de_mm;
    return inch ? c.en_inch : c.en_mm;
}

} // namespace pellucor
