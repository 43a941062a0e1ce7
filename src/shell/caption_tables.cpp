/*
 * Holds the caption tables: each row names a window by object name, a control by object name (null
 * meaning the window's own caption), and its English and German text. A unit table gives four
 * texts per row for captions that change between millimetres and inches. Small constexpr helpers
 * build rows from the per-window text tables (design, performance, CNC, CAD and small dialogs), so
 * those texts are defined once and only referenced here. Rows with a null English text are skipped
 * by the English pass and carry their English text in the defined field instead. Both arrays stay
 * file-local and go out only as read-only spans.
 */
#include "shell/caption_tables.h"

#include "cad/cad_texts.h"
#include "cnc/cnc_texts.h"
#include "design/design_window_texts.h"
#include "performance/perf_texts.h"
#include "shell/small_window_texts.h"

namespace pellucor {

namespace {
namespace T = perf_texts;
namespace D = design_window_texts;
namespace C = cnc_texts;

// The design window's box captions, from its texts table.
constexpr caption_entry design_row(const char* control, const text_pair& t) { return {"Form1", control, t.en, t.de}; }

// The performance window's rows, from its texts table.
constexpr caption_entry perf_row(const char* control, const text_pair& t) { return {"Perffrm", control, t.en, t.de}; }
// The performance unit rows take the millimetre and the inch text pairs; viscosity passes the same
// pair twice, so its caption does not change with units. The two port design rows in the unit
// table are written out in full because they have no text pair.
constexpr unit_caption_entry perf_unit_row(const char* control, const text_pair& mm, const text_pair& inch)
{
    // The field order of unit_caption_entry interleaves language and unit (en_mm, en_inch, de_mm,
    // de_inch), so the two pairs are split across it; swapping them would show inch captions in
    // millimetre mode or German in English.
    return {"Perffrm", control, mm.en, inch.en, mm.de, inch.de};
}

// A row of a dialog that only the German table covers, from the dialog's
// texts table: its English text is the defined caption.
constexpr caption_entry german_only_row(const char* window, const char* control, const text_pair& t)
{
    // The English slot is null, so the English table leaves the control alone, and the English
    // text goes into defined, the caption its dialog takes back when shown in English. For
    // example, german_only_row("Form2", "new", texts::start_choice_new) gives {"Form2", "new",
    // nullptr, its German text, its English text}.
    return {window, control, nullptr, t.de, t.en};
}
// Every CNC row belongs to the window "Form3" and is German-only in the same way, with the English
// text kept as the defined caption.
constexpr caption_entry cnc_row(const char* control, const text_pair& t) { return german_only_row("Form3", control, t); }

// Rows with a nullptr English text are set by the German table only.
const caption_entry table[] = {
    {"MDIForm1", "mnufile", "File", "Datei"},
    {"MDIForm1", "mnufilenew", "New Project", "Neues Projekt"},
    {"MDIForm1", "mnufileopen", "Open", "Offnen Sie"},
    {"MDIForm1", "mnufilesave", "Save", "Parade"},
    {"MDIForm1", "mnufilesaveas", "Save As", "Sparen Sie Als"},
    {"MDIForm1", "mnufileprint", "Print", "Druck"},
    {"MDIForm1", "mnufileexit", "Exit", "Ausgang"},
    {"MDIForm1", "mnumodel", "Solid Model", "Stabiles Modell"},
    {"MDIForm1", "mnumodelpackage", "Choose Solid Modelling Package", "Wählen Sie Entwerfend Paket"},
    {"MDIForm1", "mnumodeltroc", "Draw Trocoidal Curve", "Zeichnen Sie Trocoidal Kurve"},
    {"MDIForm1", "mnumodelinner", "Draw Inner Rotor", "Zeichnen Sie Inneren Rotor"},
    {"MDIForm1", "mnumodelouter", "Draw Outer Rotor", "Zeichnen Sie Äußeren Rotor"},
    {"MDIForm1", "mnumodelassy", "Draw Rotor Assembly", "Zeichnen Sie Rotorversammlung"},
    {"MDIForm1", "mnumodelporting", "Draw Porting", "Zeichnen Sie Portieren"},
    {"MDIForm1", "mnudxf", "DXF Files", "DXF Dateien"},
    {"MDIForm1", "mnudxfinner", "DXF Inner Rotor", "DXF Innerer Rotor"},
    {"MDIForm1", "mnudxfouter", "DXF Outer Rotor", "DXF Ausserer Rotor"},
    {"MDIForm1", "mnudxfinletport", "DXF Inlet Porting", "DXF Einlass Portierend"},
    {"MDIForm1", "mnudxfoutletport", "DXF Outlet Porting", "DXF Auslauf Portierend"},
    {"MDIForm1", "mnudxfmetering", "DXF Metering Groove", "DXF Messenrille"},
    {"MDIForm1", "mnudata", "Output Data", "Ausgangsdaten"},
    {"MDIForm1", "mnudatacnc", "CNC Output Files", "CNC Hat Dateien Ausgegeben"},
    {"MDIForm1", "mnudataperf", "Performance Data Files", "Leistungsdaten Legen Ab"},
    {"MDIForm1", "mnuscreen", "Screen Layout", "Schirmen Sie Anordnung ab"},
    {"MDIForm1", "mnuscreensave", "Save Current Layout", "Sparen Sie Jetzige Anordnung"},
    {"MDIForm1", "mnuscreenrestore", "Restore Default Layout", "Stellen Sie Versagt Anordnung wiederher"},
    {"MDIForm1", "mnuupdates", "Updates", "Aktualisierungen"},
    {"MDIForm1", "mnuupdatesauto", "Turn On Auto Updates", "Schalten Sie Auto Aktualisierungen ein"},
    {"MDIForm1", "mnuupdateschecknow", "Check For Updates", "Prüfen Sie Auf Aktualisierungen"},
    {"MDIForm1", "mnuhelp", "Help", "Hilfe"},
    {"MDIForm1", "mnuhelpexplain", "Gerotor Explanation", "Gerotor Erklärung"},
    {"MDIForm1", "mnuhelpport_explain", "Porting Explanation", "Portierenerklärung"},
    {"MDIForm1", "mnuhelpcontents", "Display Help File", "Hilfedatei anzeigen"},
    {"MDIForm1", "mnuhelpabout", "About", "Um"},

    {"Form1", nullptr, "Design", "Entwurf"},
    design_row("Label13", D::volume_caption),
    design_row("Label7", D::lobes_caption),
    design_row("Label2", D::shaft_caption),
    design_row("Label4", D::clearance_caption),
    design_row("Label8", D::thickness_caption),
    design_row("Label12", D::min_material_caption),
    design_row("Label9", D::max_diameter_caption),
    design_row("Label15", D::axial_caption),
    design_row("Label21", D::radial_caption),
    {"Form1", "designer", "Assist", "Helfen"},
    design_row("Label3", D::ecc_caption),
    design_row("label10", D::inner_root_caption),
    design_row("Label5", D::outer_lobes_caption),
    design_row("Label1", D::resolution_caption),
    design_row("Label6", D::fillet_caption),
    {"Form1", "cleardesign", "Clear Design", "Reinigen Sie Entwurf"},
    {"Form1", "Calc", "Calculate Profiles", "Kalkulieren Sie Profile"},
    {"Form1", "Label11", "Approx. Capacity", "Nähern Sie Kapazität an"},
    {"Form1", "Label16", "Language:", "Sprache:"},
    {"Form1", "Label14", "Units:", "Einheiten:"},
    {"Form1", "Label17", "Area Ratio", "Verhältnis"},
    {"Form1", "Label18", "Max Chamber Volume", "Max Volumen Chamber"},
    {"Form1", "Label19", "Min Chamber Volume", "Min Volumen Chamber"},
    design_row("Label20", D::outer_root_caption),

    {"portdes", nullptr, "Port Design", "Portieren Sie Entwurf"},
    {"portdes", "Frame2", "Inlet Port", "Einlasshafen"},
    {"portdes", "Label2", "Start Angle Inner Radius", "Innerer Anfangwinkel"},
    {"portdes", "Label3", "Start Angle Outer Radius", "Äußerer Anfangwinkel"},
    {"portdes", "Label4", "End Angle Inner Radius", "Endwinkel Inner Radius"},
    {"portdes", "Label5", "End Angle Outer Radius", "Endwinkel Äußer Radius"},
    {"portdes", "Frame3", "Outlet Port", "Auslaufhafen"},
    {"portdes", "Label9", "Start Angle Inner Radius", "Innerer Anfangwinkel"},
    {"portdes", "Label8", "Start Angle Outer Radius", "Äußerer Anfangwinkel"},
    {"portdes", "Label7", "End Angle Inner Radius", "Endwinkel Inner Radius"},
    {"portdes", "Label6", "End Angle Outer Radius", "Endwinkel Äußer Radius"},
    {"portdes", "Label14", "Outer Radius", "Äußer Radius"},
    {"portdes", "Label16", "Outer Radius", "Äußer Radius"},
    {"portdes", "Frame1", "Porting Type", "Portierentyp"},
    {"portdes", "inlet_double_sided", "Double Sided Inlet Port", "Doppelter Einlasshafen"},
    {"portdes", "outlet_double_sided", "Double Sided Outlet Port", "Doppelter Auslaufhafen"},
    {"portdes", "shadow_ports", "Shadow Ports", "Schatten Portiert"},
    {"portdes", "metering_groove", "Metering Groove", "Messenrille"},
    {"portdes", "Label10", "Length (°)", "Länge (°)"},
    // Label11 and Label12 carry a unit: the German texts follow length_units,
    // and the unit captions set both again at the end.
    {"portdes", "Label11", "Width (mm)", "Breite (mm)"},
    {"portdes", "Label12", "Depth (mm)", "Tiefe (mm)"},
    {"portdes", "Label1", "Port Fillet Radii", "Portieren Sie Filet Radien"},
    {"portdes", "design_ports", "Design ports", "Zug Portiert"},

    perf_row(nullptr, T::perf_caption),
    perf_row("Label5", T::fluid_heading),
    perf_row("Label3", T::density_caption),
    perf_row("Label1", T::viscosity_caption),
    perf_row("Label2", T::vapour_caption),
    perf_row("Label4", T::bulk_caption),
    perf_row("Label13", T::material_heading),
    perf_row("Label12", T::column_heading),
    perf_row("Label10", T::young_caption),
    perf_row("Label11", T::poisson_caption),
    perf_row("Label14", T::friction_caption),
    perf_row("Label15", T::range_heading),
    perf_row("Label6", T::speed_range_caption),
    perf_row("Label7", T::pressure_range_caption),
    perf_row("Label8", T::range_to),
    perf_row("Label9", T::range_to),
    perf_row("calc_perf", T::calc_perf_caption),

    {"select_graphs", nullptr, "Charts", "Diagramme"},
    {"select_graphs", "flow_checkbox", "Flow", "Ablauf"},
    {"select_graphs", "power_checkbox", "Drive Power", "Kraft"},
    {"select_graphs", "stress_checkbox", "Contact Stress", "Spannung"},
    {"select_graphs", "ripple_checkbox", "Pressure Ripple", "Druck Kleine Welle"},
    {"select_graphs", "ve_checkbox", "Volumetric Efficiency", "Vol. Wirkungsgrad"},
    {"select_graphs", "effic_checkbox", "Mechanical Efficiency", "Mech. Wirkungsgrad"},
    {"select_graphs", "ovr_effic_checkbox", "Overall Efficiency", "Gesamtwirkungsgrad"},
    {"select_graphs", "create_charts", "Create Charts", "Schaffen Sie Diagramme"},
    {"select_graphs", "export_excel", "Export to Excel", "Exportieren Excel"},

    {"viewwinfrm", nullptr, "Design View", "Entwerfen Sie Blick"},
    {"viewwinfrm", "rotate_label", "Rotate Gerotors", "Drehen Sie"},

    german_only_row("Form2", "Label1", texts::start_choice_question),
    german_only_row("Form2", "new", texts::start_choice_new),
    german_only_row("Form2", "open", texts::start_choice_open),
    cnc_row(nullptr, C::dialog_caption),
    cnc_row("Label1", C::label1),
    cnc_row("inner_rot_xy_checkbox", C::inner_rot_xy),
    cnc_row("inner_rot_xy_tool_checkbox", C::inner_rot_xy_tool),
    cnc_row("outer_rot_xy_checkbox", C::outer_rot_xy),
    cnc_row("outer_rot_xy_tool_checkbox", C::outer_rot_xy_tool),
    cnc_row("outer_rot_gcodes_checkbox", C::outer_rot_gcodes),
    cnc_row("Label3", C::label3),
    cnc_row("inlet_port_xy_checkbox", C::inlet_port_xy),
    cnc_row("inlet_port_xy_tool_checkbox", C::inlet_port_pocket),
    cnc_row("inlet_port_gcodes_checkbox", C::inlet_port_gcodes),
    cnc_row("outlet_port_xy_checkbox", C::outlet_port_xy),
    cnc_row("outlet_port_xy_tool_checkbox", C::outlet_port_pocket),
    cnc_row("outlet_port_gcode_checkbox", C::outlet_port_gcodes),
    // Moved 150 twips down before it takes its German text.
    cnc_row("Label4", C::label4),
    cnc_row("Label8", C::label8),
    cnc_row("Label5", C::label5),
    cnc_row("cancelbutton", C::cancel),
    german_only_row("Form4", nullptr, cad_texts::package_caption),
    german_only_row("Form4", "Label1", cad_texts::package_label),
    german_only_row("newprojectname", nullptr, texts::project_name_caption),
    german_only_row("newprojectname", "lblLabels", texts::project_name_label),
    german_only_row("newprojectname", "cmdCancel", texts::project_name_cancel),
};

// Each performance row here repeats the millimetre pair that the matching perf_row in the main
// table uses (Label3 density, Label2 vapour and so on), so the millimetre caption agrees whichever
// table sets it last. The port design Label11 and Label12 appear in both tables; the main table
// gives their millimetre texts and these rows set them again for the chosen unit.
const unit_caption_entry unit_table[] = {
    perf_unit_row("Label3", T::density_caption, T::density_caption_inch),
    perf_unit_row("Label1", T::viscosity_caption, T::viscosity_caption),
    perf_unit_row("Label2", T::vapour_caption, T::vapour_caption_inch),
    perf_unit_row("Label4", T::bulk_caption, T::bulk_caption_inch),
    perf_unit_row("Label10", T::young_caption, T::young_caption_inch),
    perf_unit_row("Label7", T::pressure_range_caption, T::pressure_range_caption_inch),
    {"portdes", "Label11", "Width (mm)", "Width (inches)", "Breite (mm)", "Breite ('')"},
    {"portdes", "Label12", "Depth (mm)", "Depth (inches)", "Tiefe (mm)", "Tiefe ('')"},
};
} // namespace

// The span's length comes from the array itself, so rows can be added without any count to update;
// it points into static storage and stays valid for the whole run.
std::span<const caption_entry> caption_table() { return table; }

// As caption_table, but over the unit rows, and with the same lifetime.
std::span<const unit_caption_entry> unit_caption_table() { return unit_table; }

} // namespace pellucor
