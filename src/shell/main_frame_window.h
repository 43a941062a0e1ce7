#pragma once
// The main frame MDIForm1: the menus and the area that holds the child
// windows. It owns one accessor per window, which creates the window on
// first touch.
#include <QMainWindow>
#include <QMdiArea>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/context.h"
#include "gtsuite/gt_export.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_window_slot.h"

class QAction;
class QMenu;

namespace pellucor {

class printer_service;
class clipboard_service;
class design_window;
class view_window;
class port_window;
class perf_window;
class results_window;
class chart_choice_window;
class chart_window;
enum class chart_kind;
class cnc_dialog;
class package_dialog;
class start_choice_dialog;
class project_name_dialog;
class about_dialog;
class licence_dialog;
class explain_window;
class progress_window;
class splash_window;
class spreadsheet;
class gt_form_window;
class gt_runner;
namespace autocad {
class kernel_application;
}
namespace solidedge {
class kernel_application;
}
namespace solidworks {
class kernel_application;
}
namespace inventor {
class kernel_application;
}
namespace catia {
class kernel_application;
}

class main_frame : public QMainWindow {
    Q_OBJECT
public:
    main_frame(context& ctx, dialogs& dlg, desktop& desk, QWidget* parent = nullptr);
    ~main_frame() override;

    context& ctx() { return ctx_; }
    dialogs& dlg() { return dlg_; }
    // The same dialogs for the files the menus write: their save dialogs
    // start in the project's folder, as Open and Save As do.
    dialogs& file_dlg() { return file_dlg_; }
    desktop& desk() { return desk_; }
    // The desktop of the CAD-package stand-ins: it keeps the solid models
    // that no program here opened.
    noting_desktop& solid_model_desk() { return solid_model_desk_; }
    QMdiArea* mdi_area() { return area_; }
    // The printer (a print dialog by default); tests print to a PDF file.
    printer_service& printer();
    void set_printer(std::unique_ptr<printer_service> p);

    // The message convention: the German text when ui_language is 2.
    msg_answer message(const char* en, const char* de, msg_buttons b = msg_buttons::ok);
    msg_answer message(const std::string& text, msg_buttons b = msg_buttons::ok);

    // The windows, each created (loaded) on first touch. Child windows are
    // shown in the frame as they load; the others are shown by their users.
    window_slot<design_window> Form1;
    window_slot<view_window> viewwinfrm;
    window_slot<port_window> portdes;
    window_slot<perf_window> Perffrm;
    window_slot<results_window> perf_res;
    window_slot<chart_choice_window> select_graphs;
    window_slot<chart_window> FLOW_graphview2;
    window_slot<chart_window> LOAD_graphview2;
    window_slot<chart_window> HERTZ_graphview2;
    window_slot<chart_window> PRESS_RIP_graphview2;
    window_slot<chart_window> VE_graphview2;
    window_slot<chart_window> EFFIC_graphview2;
    window_slot<chart_window> OVREFF_graphview2;
    window_slot<cnc_dialog> Form3;
    window_slot<package_dialog> Form4;
    window_slot<start_choice_dialog> Form2;
    window_slot<project_name_dialog> newprojectname;
    window_slot<about_dialog> Aboutform;
    window_slot<licence_dialog> Form6;
    window_slot<explain_window> explain;
    window_slot<explain_window> port_explain;
    window_slot<progress_window> progressfrm;
    window_slot<splash_window> splashform;

    window_slot<chart_window>& chart(chart_kind kind);
    // Unloads the seven chart windows (closing one that is not loaded does
    // nothing).
    void unload_charts();
    // What a new profile or port design makes stale: the results and chart
    // windows go, the GT-SUITE controls, Create Charts and Export to Excel
    // are disabled, Calculate Performance is set as told.
    void reset_results(bool calc_perf_enabled);

    // What the other windows switch in the menus.
    // DXF Files and Step Files: there is a rotor set to write.
    void enable_profile_files(bool enabled);
    // Solid Model and Output Data.
    void enable_design_outputs(bool enabled);
    // The DXF entries of the inlet and outlet ports.
    void enable_port_files(bool enabled);
    // Solid Model > Draw Porting.
    void enable_port_model(bool enabled);
    // Output Data > Performance Data Files.
    void enable_performance_data(bool enabled);

    // Menus (their menuAction carries the same object name) and items.
    QMenu* mnufile = nullptr;
    QAction* mnufilenew = nullptr;
    QAction* mnufileopen = nullptr;
    QAction* mnufilesave = nullptr;
    QAction* mnufilesaveas = nullptr;
    QAction* mnufileprint = nullptr;
    QAction* mnufileexit = nullptr;
    QAction* sep = nullptr;
    std::array<QAction*, 4> mnufileprev{};

    QMenu* mnumodel = nullptr;
    QAction* mnumodelpackage = nullptr;
    QAction* mnumodeltroc = nullptr;
    QAction* mnumodelinner = nullptr;
    QAction* mnumodelouter = nullptr;
    QAction* mnumodelassy = nullptr;
    QAction* mnumodelporting = nullptr;

    QMenu* mnustep = nullptr;
    QAction* mnustepinner = nullptr;
    QAction* mnustepouter = nullptr;
    QAction* mnustepassy = nullptr;
    QAction* mnustepports = nullptr;
    QAction* mnustepports_inlet_GT = nullptr;
    QAction* mnustepport_outlet_GT = nullptr;

    QMenu* mnudxf = nullptr;
    QAction* mnudxfinner = nullptr;
    QAction* mnudxfouter = nullptr;
    QAction* mnudxfinletport = nullptr;
    QAction* mnudxfoutletport = nullptr;
    QAction* mnudxfmetering = nullptr;

    QMenu* mnudata = nullptr;
    QAction* mnudatacnc = nullptr;
    QAction* mnudataperf = nullptr;

    QMenu* mnuscreen = nullptr;
    QAction* mnuscreensave = nullptr;
    QAction* mnuscreenrestore = nullptr;

    QMenu* mnuupdates = nullptr;
    QAction* mnuupdatesauto = nullptr;
    QAction* mnuupdateschecknow = nullptr;

    QMenu* mnuhelp = nullptr;
    QAction* mnuhelpexplain = nullptr;
    QAction* mnuhelpport_explain = nullptr;
    QAction* mnuhelpcontents = nullptr;
    QAction* mnuhelpabout = nullptr;

    // The empty strip along the top of the client area.
    QWidget* ShellFolderViewOC1 = nullptr;

    // Hooks that later parts of the shell fill in. Each is named after the
    // routine it stands for; the defaults do the least that keeps the
    // callers working.
    std::function<void()> apply_english_texts;
    std::function<void()> apply_german_texts;
    // Set length_units and rewrite the unit labels.
    std::function<void()> apply_inch_captions;
    std::function<void()> apply_metric_captions;
    // File > Exit; sets exit_cancelled to 1 when the user cancels.
    std::function<void()> mnufileexit_Click;
    std::int16_t exit_cancelled = 0;
    // F1 in the windows and Help > Display Help File.
    std::function<void()> open_help_file;
    // The splash timer's tick: the first call runs the frame's load,
    // load_main_window; later calls change nothing.
    void show_main_window();
    // The frame's load at start-up (layout, design window, start choice,
    // maximised frame).
    void load_main_window();
    // True while the frame's load runs at start-up.
    bool starting_up() const { return starting_up_; }
    // Maximising is the window manager's to do, and without one (a bare X
    // server) the frame would keep its size: it also takes the screen's
    // available area, and gets its normal box back when it is restored.
    void maximise();

    // Enables or disables a whole menu (its title in the menu bar).
    static void set_menu_enabled(QMenu* menu, bool enabled);
    static bool menu_enabled(QMenu* menu);

    // The design view loaded and, when the user has closed it, shown again
    // on top of the other child windows.
    void show_design_view();

    // DXF Files held disabled from a design assist to the next Calculate
    // Profiles: the records then hold the assist's rotor set, not the
    // design's, whatever else enables the menu.
    void hold_dxf_files(bool held);

    // The clipboard (the system's by default); tests keep theirs in memory.
    clipboard_service& clipboard();
    void set_clipboard(std::unique_ptr<clipboard_service> c);

    // Output Data alone: after a design assist the stored profiles are not
    // the design's until the next Calculate Profiles.
    void enable_output_data(bool enabled);

    // The flow ripple chart window, which nothing opens; Open and the recent
    // entries unload it.
    window_slot<chart_window> RIPPLE_graphview2;

    // The spreadsheet application that Export to Excel drives (the
    // program's own, writing .xlsx files, unless a test sets another).
    spreadsheet& excel();
    void set_excel(std::unique_ptr<spreadsheet> s);

    // GT-SUITE: the information window, the commands the export runs
    // (GT-SUITE's launchers unless a test sets another runner) and the STEP
    // writers it calls (none until they are connected).
    window_slot<gt_form_window> GT_form;
    gt_runner& gt_suite();
    void set_gt_suite(std::unique_ptr<gt_runner> r);
    gt_step_writers gt_step_files = no_gt_step_writers();
    // The AutoCAD that the Solid Model builders drive: the program's own
    // kernel drawing, whose files go into the projects folder's cad/ folder,
    // unless a test sets another.
    autocad::kernel_application& autocad();
    void set_autocad(std::unique_ptr<autocad::kernel_application> a);
    // The Solid Edge that the Solid Model builders drive: the program's own
    // kernel part documents, whose files go into the projects folder's cad/
    // folder, unless a test sets another.
    solidedge::kernel_application& solidedge();
    void set_solidedge(std::unique_ptr<solidedge::kernel_application> a);
    // The SolidWorks that the Solid Model builders drive: the program's own
    // kernel parts, whose files go into the projects folder's cad/ folder,
    // unless a test sets another.
    solidworks::kernel_application& solidworks();
    void set_solidworks(std::unique_ptr<solidworks::kernel_application> s);
    // The Inventor of the Solid Model builders, made like autocad().
    inventor::kernel_application& inventor();
    void set_inventor(std::unique_ptr<inventor::kernel_application> a);
    // The CATIA V5 of the Solid Model builders, made like autocad().
    catia::kernel_application& catia();
    void set_catia(std::unique_ptr<catia::kernel_application> c);

protected:
    void changeEvent(QEvent* event) override;

private:
    void build_menus();
    void register_windows();
    void install_default_hooks();
    void wire_help_menu();

    context& ctx_;
    dialogs& dlg_;
    folder_dialogs file_dlg_;
    desktop& desk_;
    noting_desktop solid_model_desk_{desk_};
    QMdiArea* area_ = nullptr;
    std::unique_ptr<printer_service> printer_;
    std::unique_ptr<clipboard_service> clipboard_;
    std::unique_ptr<spreadsheet> excel_;
    std::unique_ptr<gt_runner> gt_suite_;
    std::unique_ptr<autocad::kernel_application> autocad_;
    bool main_loaded_ = false;
    bool starting_up_ = false;
    QRect normal_box_; // before the last maximise()
    bool dxf_held_ = false;
    std::unique_ptr<solidedge::kernel_application> solidedge_;
    std::unique_ptr<solidworks::kernel_application> solidworks_;
    std::unique_ptr<inventor::kernel_application> inventor_;
    std::unique_ptr<catia::kernel_application> catia_;
};

} // namespace pellucor
