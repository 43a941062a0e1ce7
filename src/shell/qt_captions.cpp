/*
 * Applies the caption tables to the program's windows when the language or the length unit
 * changes. Each window's captioned controls are listed in a table of bound rows, and each row
 * names a control and holds a function that reaches the member. caption_target picks the table by
 * the window's object name, and find_bound picks the row by the control's name. apply_table walks
 * every caption row for one language, apply_units every unit row, and apply_dialog_captions only
 * the rows of one dialog. set_caption then writes the text in the way the control's type takes it.
 */
#include "shell/qt_captions.h"

#include "cad/package_dialog.h"
#include "charts/chart_choice_window.h"
#include "cnc/cnc_dialog.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "platform/qt_translations.h"
#include "platform/qt_twips.h"
#include "ports/port_window.h"
#include "shell/about_dialog.h"
#include "shell/app_info.h"
#include "shell/caption_tables.h"
#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"
#include "shell/small_window_texts.h"
#include "shell/splash_window.h"
#include "shell/start_choice_dialog.h"
#include "view/view_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <cstring>
#include <string_view>

namespace pellucor {

namespace {
// A captioned control of a window, reached through the window's member: the
// compiler checks the member, the caption test that every row is bound.
template <typename W>
struct bound {
    // Compared with strcmp against the control names of the caption table rows.
    const char* control; // its object name, as the tables give it
    // A plain function pointer; the captureless lambdas that the macros make convert to it.
    QObject* (*of)(W&);
};

// #member turns the member's name into the row's control name and the lambda reads that member, so
// a renamed member stops the build.
#define CAPTIONED(W, member) bound<W>{#member, [](W& w) -> QObject* { return w.member; }}
// For a control whose table name differs from its member's name, or one reached through an
// expression.
#define CAPTIONED_AS(W, name, expr) bound<W>{name, [](W& w) -> QObject* { return expr; }}
// A menu's caption lives on its QAction, so the row returns the menu's menuAction rather than the
// menu.
#define MENU(member) CAPTIONED_AS(main_frame, #member, w.member->menuAction())

// Rows of the main frame's menus, the window the tables call MDIForm1; each menu comes before its
// items.
const bound<main_frame> menu_items[] = {
    MENU(mnufile),
    CAPTIONED(main_frame, mnufilenew),
    CAPTIONED(main_frame, mnufileopen),
    CAPTIONED(main_frame, mnufilesave),
    CAPTIONED(main_frame, mnufilesaveas),
    CAPTIONED(main_frame, mnufileprint),
    CAPTIONED(main_frame, mnufileexit),
    MENU(mnumodel),
    CAPTIONED(main_frame, mnumodelpackage),
    CAPTIONED(main_frame, mnumodeltroc),
    CAPTIONED(main_frame, mnumodelinner),
    CAPTIONED(main_frame, mnumodelouter),
    CAPTIONED(main_frame, mnumodelassy),
    CAPTIONED(main_frame, mnumodelporting),
    MENU(mnudxf),
    CAPTIONED(main_frame, mnudxfinner),
    CAPTIONED(main_frame, mnudxfouter),
    CAPTIONED(main_frame, mnudxfinletport),
    CAPTIONED(main_frame, mnudxfoutletport),
    CAPTIONED(main_frame, mnudxfmetering),
    MENU(mnudata),
    CAPTIONED(main_frame, mnudatacnc),
    CAPTIONED(main_frame, mnudataperf),
    MENU(mnuscreen),
    CAPTIONED(main_frame, mnuscreensave),
    CAPTIONED(main_frame, mnuscreenrestore),
    MENU(mnuupdates),
    CAPTIONED(main_frame, mnuupdatesauto),
    CAPTIONED(main_frame, mnuupdateschecknow),
    MENU(mnuhelp),
    CAPTIONED(main_frame, mnuhelpexplain),
    CAPTIONED(main_frame, mnuhelpport_explain),
    CAPTIONED(main_frame, mnuhelpcontents),
    CAPTIONED(main_frame, mnuhelpabout),
};

const bound<design_window> design_controls[] = {
    CAPTIONED(design_window, Label13),     CAPTIONED(design_window, Label7),  CAPTIONED(design_window, Label2),
    CAPTIONED(design_window, Label4),      CAPTIONED(design_window, Label8),  CAPTIONED(design_window, Label12),
    CAPTIONED(design_window, Label9),      CAPTIONED(design_window, Label15), CAPTIONED(design_window, Label21),
    CAPTIONED(design_window, designer),    CAPTIONED(design_window, Label3),  CAPTIONED(design_window, label10),
    CAPTIONED(design_window, Label5),      CAPTIONED(design_window, Label1),  CAPTIONED(design_window, Label6),
    CAPTIONED(design_window, cleardesign), CAPTIONED(design_window, Calc),    CAPTIONED(design_window, Label11),
    CAPTIONED(design_window, Label16),     CAPTIONED(design_window, Label14), CAPTIONED(design_window, Label17),
    CAPTIONED(design_window, Label18),     CAPTIONED(design_window, Label19), CAPTIONED(design_window, Label20),
};

const bound<port_window> port_controls[] = {
    CAPTIONED(port_window, Frame1),
    CAPTIONED(port_window, Frame2),
    CAPTIONED(port_window, Frame3),
    CAPTIONED(port_window, Label1),
    CAPTIONED(port_window, Label2),
    CAPTIONED(port_window, Label3),
    CAPTIONED(port_window, Label4),
    CAPTIONED(port_window, Label5),
    CAPTIONED(port_window, Label6),
    CAPTIONED(port_window, Label7),
    CAPTIONED(port_window, Label8),
    CAPTIONED(port_window, Label9),
    CAPTIONED(port_window, Label10),
    CAPTIONED(port_window, Label11),
    CAPTIONED(port_window, Label12),
    CAPTIONED(port_window, Label14),
    CAPTIONED(port_window, Label16),
    CAPTIONED(port_window, inlet_double_sided),
    CAPTIONED(port_window, outlet_double_sided),
    CAPTIONED(port_window, shadow_ports),
    CAPTIONED(port_window, metering_groove),
    CAPTIONED(port_window, design_ports),
};

const bound<perf_window> perf_window_controls[] = {
    CAPTIONED(perf_window, Label1),  CAPTIONED(perf_window, Label2),  CAPTIONED(perf_window, Label3),
    CAPTIONED(perf_window, Label4),  CAPTIONED(perf_window, Label5),  CAPTIONED(perf_window, Label6),
    CAPTIONED(perf_window, Label7),  CAPTIONED(perf_window, Label8),  CAPTIONED(perf_window, Label9),
    CAPTIONED(perf_window, Label10), CAPTIONED(perf_window, Label11), CAPTIONED(perf_window, Label12),
    CAPTIONED(perf_window, Label13), CAPTIONED(perf_window, Label14), CAPTIONED(perf_window, Label15),
    CAPTIONED(perf_window, calc_perf),
};

const bound<chart_choice_window> chart_choice_controls[] = {
    CAPTIONED(chart_choice_window, flow_checkbox),      CAPTIONED(chart_choice_window, power_checkbox),
    CAPTIONED(chart_choice_window, stress_checkbox),    CAPTIONED(chart_choice_window, ripple_checkbox),
    CAPTIONED(chart_choice_window, ve_checkbox),        CAPTIONED(chart_choice_window, effic_checkbox),
    CAPTIONED(chart_choice_window, ovr_effic_checkbox), CAPTIONED(chart_choice_window, create_charts),
    CAPTIONED(chart_choice_window, export_excel),
};

const bound<view_window> view_controls[] = {
    CAPTIONED(view_window, rotate_label),
};

// The table names "new" and "open" differ from the members new_ and open_, so these rows give the
// names explicitly.
const bound<start_choice_dialog> start_choice_controls[] = {
    CAPTIONED(start_choice_dialog, Label1),
    CAPTIONED_AS(start_choice_dialog, "new", w.new_),
    CAPTIONED_AS(start_choice_dialog, "open", w.open_),
};

const bound<cnc_dialog> cnc_controls[] = {
    CAPTIONED(cnc_dialog, Label1),
    CAPTIONED(cnc_dialog, inner_rot_xy_checkbox),
    CAPTIONED(cnc_dialog, inner_rot_xy_tool_checkbox),
    CAPTIONED(cnc_dialog, outer_rot_xy_checkbox),
    CAPTIONED(cnc_dialog, outer_rot_xy_tool_checkbox),
    CAPTIONED(cnc_dialog, outer_rot_gcodes_checkbox),
    CAPTIONED(cnc_dialog, Label3),
    CAPTIONED(cnc_dialog, inlet_port_xy_checkbox),
    CAPTIONED(cnc_dialog, inlet_port_xy_tool_checkbox),
    CAPTIONED(cnc_dialog, inlet_port_gcodes_checkbox),
    CAPTIONED(cnc_dialog, outlet_port_xy_checkbox),
    CAPTIONED(cnc_dialog, outlet_port_xy_tool_checkbox),
    CAPTIONED(cnc_dialog, outlet_port_gcode_checkbox),
    CAPTIONED(cnc_dialog, Label4),
    CAPTIONED(cnc_dialog, Label8),
    CAPTIONED(cnc_dialog, Label5),
    CAPTIONED(cnc_dialog, cancelbutton),
};

const bound<package_dialog> package_controls[] = {
    CAPTIONED(package_dialog, Label1),
};

// The label is reached through its array slot, under the name "lblLabels".
const bound<project_name_dialog> project_name_controls[] = {
    CAPTIONED_AS(project_name_dialog, "lblLabels", w.lblLabels[0]),
    CAPTIONED(project_name_dialog, cmdCancel),
};

#undef MENU
#undef CAPTIONED_AS
#undef CAPTIONED

template <typename W, std::size_t N>
QObject* find_bound(W& window, const bound<W> (&table)[N], const char* control)
{
    // A null control means the row captions the window itself, so the window is returned.
    if (!control)
        return &window;
    for (const bound<W>& b : table)
        if (std::strcmp(b.control, control) == 0)
            return b.of(window);
    // No row binds this name, and the callers skip the table entry.
    return nullptr;
}

// A control's caption, or the window's own for a row without a control.
void set_caption(QObject* target, bool window_caption, const QString& text)
{
    // Window rows set the title. Otherwise the casts are tried in turn, with QAction first since
    // it is not a widget, and a target of none of these types is left unchanged.
    if (window_caption)
        static_cast<QWidget*>(target)->setWindowTitle(text);
    else if (auto* a = qobject_cast<QAction*>(target))
        a->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(target))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(target))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(target))
        g->setTitle(text);
}

// The about box's title, contact line and notice are built in code for the language (1 English, 2
// German) rather than read from the table.
void apply_about_box(main_frame& frame, int lang)
{
    about_dialog& about = frame.Aboutform();
    about.setWindowTitle(QString::fromStdString(pick(texts::about_prefix, lang) + app_title()));
    about.Label1->setText(QString::fromStdString(contact_line(lang)));
    about.lblDisclaimer->setText(QString::fromStdString(protection_notice_line(lang, current_year())));
}

void apply_table(main_frame& frame, bool german)
{
    context& ctx = frame.ctx();
    const int lang = german ? 2 : 1;
    // Qt's own dialogs (print, file, questions) speak it too.
    (void)use_qt_language(lang);
    bool about_done = false;
    for (const caption_entry& e : caption_table()) {
        const char* text = german ? e.de : e.en;
        // A row with no text in this language is left as it is.
        if (!text)
            continue;
        const bool menu = std::strcmp(e.window, "MDIForm1") == 0;
        // The about box follows the menus.
        if (!menu && !about_done) {
            apply_about_box(frame, lang);
            about_done = true;
        }
        QObject* target = caption_target(frame, e.window, e.control);
        // Rows that no binding covers are skipped.
        if (!target)
            continue;
        QString t = QString::fromUtf8(text);
        // In German with inches in force, a port design row that also has a unit row for the same
        // control takes that row's German inch text instead of the table's.
        if (german && ctx.app_state.length_units == 2 && std::strcmp(e.window, "portdes") == 0 && e.control)
            for (const unit_caption_entry& u : unit_caption_table())
                if (std::strcmp(u.window, "portdes") == 0 && std::strcmp(u.control, e.control) == 0)
                    t = QString::fromUtf8(u.de_inch);
        // The CNC dialog's Label4 is placed for German before its caption is set.
        if (german && std::strcmp(e.window, "Form3") == 0 && e.control && std::strcmp(e.control, "Label4") == 0)
            frame.Form3().place_resolution_label(true);
        set_caption(target, !e.control, t);
    }
    // Only German rewrites the splash warning, with the notice line for language 2 and the current
    // year.
    if (german)
        frame.splashform().lblWarning->setText(QString::fromStdString(protection_notice_line(2, current_year())));
    // The help file path is rebuilt from the program folder on each language switch.
    ctx.app_state.help_file = program_file(ctx.program_folder, help_file_name);
    // Unit captions come last, so for the unit-bearing labels they override the texts just set, in
    // the new language.
    apply_unit_captions(frame);
}

void apply_units(main_frame& frame, std::int16_t units)
{
    context& ctx = frame.ctx();
    ctx.app_state.length_units = units;
    const bool german = ctx.app_state.ui_language == 2;
    for (const unit_caption_entry& u : unit_caption_table()) {
        // Each row holds four texts, chosen by language and unit: German with unit 2 takes
        // de_inch, and any unit other than 2 takes the mm text.
        const char* text = german ? (units == 2 ? u.de_inch : u.de_mm) : (units == 2 ? u.en_inch : u.en_mm);
        // Rows whose control has no binding are skipped; unit rows never set a window title.
        if (QObject* target = caption_target(frame, u.window, u.control))
            set_caption(target, false, QString::fromUtf8(text));
    }
}
} // namespace

QObject* caption_target(main_frame& frame, const char* window, const char* control)
{
    const std::string_view w(window);
    // A menu row needs a control: a MDIForm1 row without one gives nullptr rather than the frame.
    if (w == "MDIForm1") return control ? find_bound(frame, menu_items, control) : nullptr;
    if (w == "Form1") return find_bound(frame.Form1(), design_controls, control);
    if (w == "portdes") return find_bound(frame.portdes(), port_controls, control);
    if (w == "Perffrm") return find_bound(frame.Perffrm(), perf_window_controls, control);
    if (w == "select_graphs") return find_bound(frame.select_graphs(), chart_choice_controls, control);
    if (w == "viewwinfrm") return find_bound(frame.viewwinfrm(), view_controls, control);
    if (w == "Form2") return find_bound(frame.Form2(), start_choice_controls, control);
    if (w == "Form3") return find_bound(frame.Form3(), cnc_controls, control);
    if (w == "Form4") return find_bound(frame.Form4(), package_controls, control);
    if (w == "newprojectname") return find_bound(frame.newprojectname(), project_name_controls, control);
    // Window names are matched exactly; an unknown name gives nullptr.
    return nullptr;
}

void apply_dialog_captions(main_frame& frame, const char* window)
{
    const bool german = frame.ctx().app_state.ui_language == 2;
    for (const caption_entry& e : caption_table()) {
        // Only the rows of this window that have a defined caption are used.
        if (std::strcmp(e.window, window) != 0 || !e.defined)
            continue;
        // Here Label4 of the CNC dialog is placed for whichever language is in force, while
        // apply_table places it only when switching to German.
        if (std::strcmp(window, "Form3") == 0 && e.control && std::strcmp(e.control, "Label4") == 0)
            frame.Form3().place_resolution_label(german);
        if (QObject* target = caption_target(frame, e.window, e.control))
            set_caption(target, !e.control, QString::fromUtf8(german ? e.de : e.defined));
    }
}

// Thin entry points: the table for language 1 or 2, and the unit captions for unit 1 or 2.
void apply_english_texts(main_frame& frame) { apply_table(frame, false); }
void apply_german_texts(main_frame& frame) { apply_table(frame, true); }
void apply_metric_captions(main_frame& frame) { apply_units(frame, 1); }
void apply_inch_captions(main_frame& frame) { apply_units(frame, 2); }

void apply_unit_captions(main_frame& frame)
{
    // Any value other than 2 counts as millimetres.
    if (frame.ctx().app_state.length_units == 2)
        apply_inch_captions(frame);
    else
        apply_metric_captions(frame);
}

} // namespace pellucor
