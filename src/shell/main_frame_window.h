#pragma once
// The main frame MDIForm1: the menus and the area that holds the child
// windows. It owns one accessor per window, which creates the window on
// first touch.
#include <QMainWindow>
#include <QMdiArea>

#include <array>
#include <string>

#include "core/context.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"

class QAction;
class QMenu;

namespace pellucor {

class main_frame : public QMainWindow {
    Q_OBJECT
public:
    main_frame(context& ctx, dialogs& dlg, desktop& desk, QWidget* parent = nullptr);
    ~main_frame() override;

    context& ctx() { return ctx_; }
    dialogs& dlg() { return dlg_; }
    desktop& desk() { return desk_; }
    QMdiArea* mdi_area() { return area_; }

    // The message convention: the German text when ui_language is 2.
    msg_answer message(const char* en, const char* de, msg_buttons b = msg_buttons::ok);
    msg_answer message(const std::string& text, msg_buttons b = msg_buttons::ok);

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

    // Enables or disables a whole menu (its title in the menu bar).
    static void set_menu_enabled(QMenu* menu, bool enabled);
    static bool menu_enabled(QMenu* menu);

private:
    void build_menus();

    context& ctx_;
    dialogs& dlg_;
    desktop& desk_;
    QMdiArea* area_ = nullptr;
};

} // namespace pellucor
