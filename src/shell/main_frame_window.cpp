#include "shell/main_frame_window.h"

#include "core/texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace pellucor {

namespace {
constexpr int twips(int t) { return t / 15; }
} // namespace

main_frame::main_frame(context& ctx, dialogs& dlg, desktop& desk, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), dlg_(dlg), desk_(desk)
{
    setObjectName("MDIForm1");
    setWindowTitle("Pellucor");
    resize(twips(10410), twips(6165));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ShellFolderViewOC1 = new QWidget(central);
    ShellFolderViewOC1->setObjectName("ShellFolderViewOC1");
    ShellFolderViewOC1->setFixedHeight(twips(480));
    area_ = new QMdiArea(central);
    area_->setObjectName("mdi_area");
    layout->addWidget(ShellFolderViewOC1);
    layout->addWidget(area_, 1);
    setCentralWidget(central);

    build_menus();
}

main_frame::~main_frame() = default;

void main_frame::build_menus()
{
    QMenuBar* bar = menuBar();
    auto menu = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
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
    set_menu_enabled(mnuupdates, false);
    mnuupdates->menuAction()->setVisible(false);

    mnuhelp = menu("mnuhelp", "&Help");
    mnuhelpexplain = item(mnuhelp, "mnuhelpexplain", "Gerotor &Explanation");
    mnuhelpport_explain = item(mnuhelp, "mnuhelpport_explain", "&Porting Explanation");
    mnuhelpcontents = item(mnuhelp, "mnuhelpcontents", "&Display Help File");
    mnuhelpabout = item(mnuhelp, "mnuhelpabout", "&About");
}

void main_frame::set_menu_enabled(QMenu* menu, bool enabled)
{
    menu->menuAction()->setEnabled(enabled);
}

bool main_frame::menu_enabled(QMenu* menu) { return menu->menuAction()->isEnabled(); }

msg_answer main_frame::message(const char* en, const char* de, msg_buttons b)
{
    return dlg_.message(pick(text_pair{en, de}, ctx_.app_state.ui_language), b);
}

msg_answer main_frame::message(const std::string& text, msg_buttons b)
{
    return dlg_.message(text, b);
}

} // namespace pellucor
