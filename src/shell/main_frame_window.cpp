/*
 * Builds the main frame: a fixed-height strip above an MDI area, the menu bar, and a window_slot
 * for every form, each given a factory that makes its window. Outside services are made on first
 * request: the printer, spreadsheet, GT runner, CAD applications and clipboard. Each has a setter
 * that replaces it, and a null one makes the next request build the default again. The enable
 * functions switch whole menus through their menu actions, or single items. maximise and
 * changeEvent keep the normal geometry across maximising, and messages are picked in the interface
 * language from the shared context.
 */
#include "shell/main_frame_window.h"

#include "cad/autocad/autocad_app.h"
#include "cad/solidworks/solidworks_app.h"
#include "cad/inventor/inventor_app.h"
#include "cad/catia/catia_app.h"
#include "cad/package_dialog.h"
#include "cad/qt_solid_model_menu.h"
#include "cad/solidedge/solidedge_app.h"
#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "charts/ripple_chart.h"
#include "cnc/cnc_dialog.h"
#include "core/texts.h"
#include "dxf/qt_dxf_menu.h"
#include "step/qt_step_menu.h"
#include "export/qt_export_commands.h"
#include "export/xlsx_spreadsheet.h"
#include "gtsuite/gt_form_window.h"
#include "gtsuite/qt_gt_runner.h"
#include "platform/qt_clipboard_printer.h"
#include "platform/qt_twips.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "ports/port_window.h"
#include "shell/about_dialog.h"
#include "shell/explain_window.h"
#include "shell/licence_dialog.h"
#include "shell/progress_window.h"
#include "shell/project_name_dialog.h"
#include "shell/project_paths.h"
#include "shell/qt_captions.h"
#include "shell/qt_report.h"
#include "shell/qt_screen_layout.h"
#include "shell/qt_project_commands.h"
#include "shell/qt_shell_commands.h"
#include "shell/splash_window.h"
#include "shell/start_choice_dialog.h"
#include "view/view_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <QVBoxLayout>

#include <filesystem>

namespace pellucor {

// The file dialog's start folder is a lambda, so it is worked out at each use from the project and
// program folders as they then stand.
main_frame::main_frame(context& ctx, dialogs& dlg, desktop& desk, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), dlg_(dlg),
      file_dlg_(dlg, [this] { return file_dialog_folder(ctx_.app_state.project_folder, ctx_.program_folder); }),
      desk_(desk)
{
    setObjectName("MDIForm1");
    setWindowTitle("Pellucor");
    resize(twips_to_px(10410), twips_to_px(6165));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ShellFolderViewOC1 = new QWidget(central);
    ShellFolderViewOC1->setObjectName("ShellFolderViewOC1");
    ShellFolderViewOC1->setFixedHeight(twips_to_px(480));
    area_ = new QMdiArea(central);
    area_->setObjectName("mdi_area");
    layout->addWidget(ShellFolderViewOC1);
    layout->addWidget(area_, 1);
    setCentralWidget(central);

    // Menus come first, because wire_help_menu and the connect functions attach to the actions
    // that build_menus creates.
    build_menus();
    register_windows();
    install_default_hooks();
    wire_help_menu();
    connect_project_commands(*this);
    connect_dxf_menu(*this);
    connect_step_menu(*this);
}

void main_frame::install_default_hooks()
{
    // The member hooks share names with these free functions, so the bodies qualify them with
    // pellucor::; unqualified, each name would find the member hook instead. The hooks can be
    // replaced, and exit does nothing by default.
    apply_english_texts = [this] { pellucor::apply_english_texts(*this); };
    apply_german_texts = [this] { pellucor::apply_german_texts(*this); };
    apply_inch_captions = [this] { pellucor::apply_inch_captions(*this); };
    apply_metric_captions = [this] { pellucor::apply_metric_captions(*this); };
    mnufileexit_Click = [] {};
    open_help_file = [this] { pellucor::open_help_file(*this); };
}

main_frame::~main_frame()
{
    // Windows go before the frame's own widgets.
    for (int k = 0; k < chart_kinds; ++k)
        chart(static_cast<chart_kind>(k)).unload();
    // After the charts, the other slots are unloaded, with the design window last.
    splashform.unload();
    GT_form.unload();
    progressfrm.unload();
    port_explain.unload();
    explain.unload();
    Form6.unload();
    Aboutform.unload();
    newprojectname.unload();
    Form2.unload();
    Form4.unload();
    Form3.unload();
    select_graphs.unload();
    perf_res.unload();
    Perffrm.unload();
    portdes.unload();
    viewwinfrm.unload();
    Form1.unload();
}

printer_service& main_frame::printer()
{
    if (!printer_)
        // A PDF file starts where the other outputs' save dialogs start.
        printer_ = std::make_unique<qt_printer>(
            [this] { return file_dialog_folder(ctx_.app_state.project_folder, ctx_.program_folder); });
    return *printer_;
}

// A null pointer makes the next printer() call build the Qt printer again; the same holds for the
// other setters below.
void main_frame::set_printer(std::unique_ptr<printer_service> p) { printer_ = std::move(p); }

spreadsheet& main_frame::excel()
{
    if (!excel_) {
        std::error_code ec;
        // The error_code overload does not throw; when no temporary folder is found, the
        // spreadsheet works in /tmp.
        std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
        excel_ = std::make_unique<xlsx_spreadsheet>(desk_, ec ? std::string("/tmp") : tmp.string());
    }
    return *excel_;
}

void main_frame::set_excel(std::unique_ptr<spreadsheet> s) { excel_ = std::move(s); }

gt_runner& main_frame::gt_suite()
{
    if (!gt_suite_)
        gt_suite_ = std::make_unique<qt_gt_runner>();
    return *gt_suite_;
}

void main_frame::set_gt_suite(std::unique_ptr<gt_runner> r) { gt_suite_ = std::move(r); }

autocad::kernel_application& main_frame::autocad()
{
    // Each CAD application gets the shared solid_model_desk_ and the cad folder under the projects
    // folder; the four below follow the same pattern.
    if (!autocad_)
        autocad_ = std::make_unique<autocad::kernel_application>(
            solid_model_desk_, (std::filesystem::path(projects_folder(ctx_.program_folder)) / "cad").string());
    return *autocad_;
}

void main_frame::set_autocad(std::unique_ptr<autocad::kernel_application> a) { autocad_ = std::move(a); }

solidedge::kernel_application& main_frame::solidedge()
{
    if (!solidedge_)
        solidedge_ = std::make_unique<solidedge::kernel_application>(
            solid_model_desk_, (std::filesystem::path(projects_folder(ctx_.program_folder)) / "cad").string());
    return *solidedge_;
}

void main_frame::set_solidedge(std::unique_ptr<solidedge::kernel_application> a) { solidedge_ = std::move(a); }

solidworks::kernel_application& main_frame::solidworks()
{
    if (!solidworks_)
        solidworks_ = std::make_unique<solidworks::kernel_application>(
            solid_model_desk_, (std::filesystem::path(projects_folder(ctx_.program_folder)) / "cad").string());
    return *solidworks_;
}

void main_frame::set_solidworks(std::unique_ptr<solidworks::kernel_application> s) { solidworks_ = std::move(s); }

inventor::kernel_application& main_frame::inventor()
{
    if (!inventor_)
        inventor_ = std::make_unique<inventor::kernel_application>(
            solid_model_desk_, (std::filesystem::path(projects_folder(ctx_.program_folder)) / "cad").string());
    return *inventor_;
}

void main_frame::set_inventor(std::unique_ptr<inventor::kernel_application> a) { inventor_ = std::move(a); }

catia::kernel_application& main_frame::catia()
{
    if (!catia_)
        catia_ = std::make_unique<catia::kernel_application>(
            solid_model_desk_, (std::filesystem::path(projects_folder(ctx_.program_folder)) / "cad").string());
    return *catia_;
}

void main_frame::set_catia(std::unique_ptr<catia::kernel_application> c) { catia_ = std::move(c); }

clipboard_service& main_frame::clipboard()
{
    if (!clipboard_)
        clipboard_ = std::make_unique<qt_clipboard>();
    return *clipboard_;
}

void main_frame::set_clipboard(std::unique_ptr<clipboard_service> c) { clipboard_ = std::move(c); }

// The design, view, port, performance, results, chart choice and both explanation slots are given
// the MDI area a; the chart slots and the dialog slots are not.
void main_frame::register_windows()
{
    QMdiArea* a = area_;
    Form1.set_factory([this] { return new design_window(*this); }, a);
    viewwinfrm.set_factory([this] { return new view_window(*this); }, a);
    portdes.set_factory([this] { return new port_window(*this); }, a);
    Perffrm.set_factory([this] { return new perf_window(*this); }, a);
    perf_res.set_factory([this] { return new results_window(*this); }, a);
    select_graphs.set_factory([this] { return new chart_choice_window(*this); }, a);
    for (int k = 0; k < chart_kinds; ++k) {
        auto kind = static_cast<chart_kind>(k);
        // kind is captured by value, so each chart slot builds its own kind; a reference to the
        // loop variable would dangle once the loop ends.
        chart(kind).set_factory([this, kind] { return new chart_window(*this, kind); });
    }
    // The second ripple chart is built from the flow ripple plan and chart rather than from a
    // chart_kind, so chart() does not reach it.
    RIPPLE_graphview2.set_factory(
        [this] { return new chart_window(*this, flow_ripple_plan(), std::make_unique<flow_ripple_chart>()); });
    Form3.set_factory([this] { return new cnc_dialog(*this); });
    Form4.set_factory([this] { return new package_dialog(*this); });
    Form2.set_factory([this] { return new start_choice_dialog(*this); });
    newprojectname.set_factory([this] { return new project_name_dialog(*this); });
    Aboutform.set_factory([this] { return new about_dialog(*this); });
    Form6.set_factory([this] { return new licence_dialog(*this); });
    explain.set_factory([this] { return new explain_window(*this, explain_kind::rotor); }, a);
    port_explain.set_factory([this] { return new explain_window(*this, explain_kind::port); }, a);
    progressfrm.set_factory([this] { return new progress_window(*this); });
    splashform.set_factory([this] { return new splash_window(*this); });
    GT_form.set_factory([this] { return new gt_form_window(*this); });
}

window_slot<chart_window>& main_frame::chart(chart_kind kind)
{
    // Maps each chart_kind to its slot for the loops over chart_kinds; a value outside the enum
    // falls through to the flow chart slot.
    switch (kind) {
    case chart_kind::flow: return FLOW_graphview2;
    case chart_kind::power: return LOAD_graphview2;
    case chart_kind::stress: return HERTZ_graphview2;
    case chart_kind::ripple: return PRESS_RIP_graphview2;
    case chart_kind::ve: return VE_graphview2;
    case chart_kind::mech_effic: return EFFIC_graphview2;
    case chart_kind::overall_effic: return OVREFF_graphview2;
    }
    return FLOW_graphview2;
}

void main_frame::reset_results(bool calc_perf_enabled)
{
    // Old results and every chart window go; calc_perf_enabled switches the performance window's
    // calculation, and the chart choice window's outputs are turned off.
    perf_res.unload();
    unload_charts();
    Perffrm().disable_calculation(!calc_perf_enabled);
    select_graphs().enable_outputs(false);
}

void main_frame::enable_profile_files(bool enabled)
{
    // The DXF menu stays off while held, whatever enabled says: after hold_dxf_files(true),
    // enable_profile_files(true) turns on only the STEP menu.
    set_menu_enabled(mnudxf, enabled && !dxf_held_);
    set_menu_enabled(mnustep, enabled);
}

void main_frame::hold_dxf_files(bool held)
{
    dxf_held_ = held;
    // Releasing the hold does not turn the menu back on; the next enable_profile_files call
    // decides.
    if (held)
        set_menu_enabled(mnudxf, false);
}

void main_frame::enable_design_outputs(bool enabled)
{
    set_menu_enabled(mnumodel, enabled);
    set_menu_enabled(mnudata, enabled);
}

void main_frame::enable_port_files(bool enabled)
{
    // These and the following enable functions switch single items and leave their menu's own
    // state alone.
    mnudxfinletport->setEnabled(enabled);
    mnudxfoutletport->setEnabled(enabled);
}

void main_frame::enable_output_data(bool enabled) { set_menu_enabled(mnudata, enabled); }

void main_frame::enable_port_model(bool enabled) { mnumodelporting->setEnabled(enabled); }

void main_frame::enable_performance_data(bool enabled) { mnudataperf->setEnabled(enabled); }

void main_frame::unload_charts()
{
    for (int k = 0; k < chart_kinds; ++k)
        chart(static_cast<chart_kind>(k)).unload();
}

void main_frame::build_menus()
{
    QMenuBar* bar = menuBar();
    // A menu and its menu action carry the same object name, so either can be found by it.
    auto menu = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    // Items start enabled and visible unless the flags say otherwise; the few that begin off pass
    // false here.
    auto item = [&](QMenu* m, const char* name, const char* caption, bool enabled = true,
                    bool visible = true) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setEnabled(enabled);
        a->setVisible(visible);
        return a;
    };

    mnufile = menu("mnufile", "&File");
    mnufilenew = item(mnufile, "mnufilenew", "&New Project");
    mnufileopen = item(mnufile, "mnufileopen", "&Open");
    mnufilesave = item(mnufile, "mnufilesave", "&Save");
    mnufilesaveas = item(mnufile, "mnufilesaveas", "Save &As");
    mnufileprint = item(mnufile, "mnufileprint", "&Print");
    mnufileexit = item(mnufile, "mnufileexit", "&Exit");
    sep = mnufile->addSeparator();
    sep->setObjectName("sep");
    // Four entries share one object name and an empty caption; the index property, 0 to 3, tells
    // them apart.
    for (int k = 0; k < 4; ++k) {
        mnufileprev[k] = item(mnufile, "mnufileprev", "");
        mnufileprev[k]->setProperty("index", k);
    }

    mnumodel = menu("mnumodel", "&Solid Model");
    mnumodelpackage = item(mnumodel, "mnumodelpackage", "&Choose Modelling Package");
    mnumodeltroc = item(mnumodel, "mnumodeltroc", "Draw &Trochoidal Curve");
    mnumodelinner = item(mnumodel, "mnumodelinner", "Draw &Inner Rotor");
    mnumodelouter = item(mnumodel, "mnumodelouter", "Draw &Outer Rotor");
    mnumodelassy = item(mnumodel, "mnumodelassy", "Draw Rotor &Assembly");
    mnumodelporting = item(mnumodel, "mnumodelporting", "Draw &Porting", false);
    // Only the menu action is disabled, so items keep their own states: Draw Porting stays off
    // even after the menu is turned on, until enable_port_model.
    set_menu_enabled(mnumodel, false);

    mnustep = menu("mnustep", "S&tep Files");
    mnustepinner = item(mnustep, "mnustepinner", "&Inner Rotor");
    mnustepouter = item(mnustep, "mnustepouter", "&Outer Rotor");
    mnustepassy = item(mnustep, "mnustepassy", "&Assembly Rotor");
    mnustepports = item(mnustep, "mnustepports", "&Porting");
    mnustepports_inlet_GT = item(mnustep, "mnustepports_inlet_GT", "Inlet Porting for &GT", false, false);
    mnustepport_outlet_GT = item(mnustep, "mnustepport_outlet_GT", "Outlet Porting for G&T", false, false);
    set_menu_enabled(mnustep, false);

    mnudxf = menu("mnudxf", "&DXF Files");
    mnudxfinner = item(mnudxf, "mnudxfinner", "DXF &Inner Rotor");
    mnudxfouter = item(mnudxf, "mnudxfouter", "DXF &Outer Rotor");
    mnudxfinletport = item(mnudxf, "mnudxfinletport", "DXF Inlet &Porting", false);
    mnudxfoutletport = item(mnudxf, "mnudxfoutletport", "DXF Outlet Por&ting", false);
    mnudxfmetering = item(mnudxf, "mnudxfmetering", "DXF &Metering Groove", false);
    set_menu_enabled(mnudxf, false);

    mnudata = menu("mnudata", "&Output Data");
    mnudatacnc = item(mnudata, "mnudatacnc", "&CNC Output Files");
    mnudataperf = item(mnudata, "mnudataperf", "&Performance Data Files", false);
    set_menu_enabled(mnudata, false);

    mnuscreen = menu("mnuscreen", "S&creen Layout");
    mnuscreensave = item(mnuscreen, "mnuscreensave", "Save &Current Layout");
    mnuscreenrestore = item(mnuscreen, "mnuscreenrestore", "Restore &Default Layout");

    mnuupdates = menu("mnuupdates", "&Updates");
    mnuupdatesauto = item(mnuupdates, "mnuupdatesauto", "Turn On &Auto Updates");
    mnuupdateschecknow = item(mnuupdates, "mnuupdateschecknow", "&Check For Updates");
    // The Updates menu is disabled and its title hidden; nothing here shows it again.
    set_menu_enabled(mnuupdates, false);
    mnuupdates->menuAction()->setVisible(false);

    // Print is connected here; the Help, Output Data and package items are connected in
    // wire_help_menu.
    connect(mnufileprint, &QAction::triggered, this, [this] { mnufileprint_Click(*this); });

    mnuhelp = menu("mnuhelp", "&Help");
    mnuhelpexplain = item(mnuhelp, "mnuhelpexplain", "Gerotor &Explanation");
    mnuhelpport_explain = item(mnuhelp, "mnuhelpport_explain", "&Porting Explanation");
    mnuhelpcontents = item(mnuhelp, "mnuhelpcontents", "&Display Help File");
    mnuhelpabout = item(mnuhelp, "mnuhelpabout", "&About");
}

void main_frame::wire_help_menu()
{
    // The File and Help menu titles, the separator and the frame's unload
    // have no work of their own; the Updates menu is hidden and disabled.
    connect(mnuhelpexplain, &QAction::triggered, this, [this] { show_rotor_explanation(*this); });
    connect(mnuhelpport_explain, &QAction::triggered, this, [this] { show_port_explanation(*this); });
    connect(mnuhelpcontents, &QAction::triggered, this, [this] { pellucor::open_help_file(*this); });
    connect(mnuhelpabout, &QAction::triggered, this, [this] { show_about_box(*this); });
    connect(mnudatacnc, &QAction::triggered, this, [this] { show_cnc_dialog(*this); });
    connect(mnudataperf, &QAction::triggered, this, [this] { write_perf_data_files(*this); });
    connect(mnumodelpackage, &QAction::triggered, this, [this] { show_package_chooser(*this); });
    wire_solid_model_menu(*this);
}

void main_frame::show_main_window()
{
    // main_loaded_ makes this run once; any later call returns at once.
    if (main_loaded_)
        return;
    main_loaded_ = true;
    load_main_window();
}

void main_frame::load_main_window()
{
    ctx_.app_state.explain_closed = true;
    ctx_.app_state.port_explain_closed = true;
    // The layout touches the design window first; its load runs the start
    // choice.
    starting_up_ = true;
    // starting_up_ is true only while apply_screen_layout runs, so code reached from the layout
    // can tell start-up apart; the frame is shown only after the layout is applied.
    apply_screen_layout(*this);
    starting_up_ = false;
    show();
}

void main_frame::maximise()
{
    const Qt::WindowStates state = windowState();
    // The normal box is saved only from the normal state, so maximising again while maximised or
    // minimised keeps the box saved earlier.
    if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        normal_box_ = geometry();
    if (QScreen* s = screen()) {
        // The frame's own margins (none without a window manager) stay
        // outside the area.
        const QRect outer = frameGeometry(), inner = geometry();
        // The available area is shrunk by the frame's margins. With 8 pixels each side,
        // inner.left() - outer.left() is 8 and inner.right() - outer.right() is -8, so the client
        // area starts 8 in from the left and ends 8 before the right, and the outer frame fills
        // the area.
        setGeometry(s->availableGeometry().adjusted(inner.left() - outer.left(), inner.top() - outer.top(),
                                                    inner.right() - outer.right(), inner.bottom() - outer.bottom()));
    }
    // Minimised is cleared and maximised added; full screen, if set, is kept.
    setWindowState((state & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void main_frame::changeEvent(QEvent* event)
{
    // Only after maximise has saved a normal box: leaving the maximised state for the normal one
    // puts that box back, since maximise set the geometry itself.
    if (event->type() == QEvent::WindowStateChange && normal_box_.isValid()) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        if ((change->oldState() & Qt::WindowMaximized) && normal)
            setGeometry(normal_box_);
    }
    QMainWindow::changeEvent(event);
}

void main_frame::set_menu_enabled(QMenu* menu, bool enabled)
{
    menu->menuAction()->setEnabled(enabled);
}

bool main_frame::menu_enabled(QMenu* menu) { return menu->menuAction()->isEnabled(); }

void main_frame::show_design_view()
{
    viewwinfrm();
    // A closed child window is only hidden; it counts as not shown.
    QMdiSubWindow* sub = viewwinfrm.frame();
    // sub is null when the view window has no sub-window, and then there is nothing to show; raise
    // brings it above the other child windows.
    if (sub && sub->isHidden()) {
        sub->show();
        sub->raise();
    }
}

msg_answer main_frame::message(const char* en, const char* de, msg_buttons b)
{
    // pick chooses the English or German text by the interface language; the string overload below
    // passes a finished text as given.
    return dlg_.message(pick(text_pair{en, de}, ctx_.app_state.ui_language), b);
}

msg_answer main_frame::message(const std::string& text, msg_buttons b)
{
    return dlg_.message(text, b);
}

} // namespace pellucor
