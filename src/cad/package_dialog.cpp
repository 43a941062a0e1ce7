/*
 * A modal dialog lets the user pick the modelling package with radio buttons and keeps the choice
 * as a short code in the application state's cad_package. The constructor lays out the widgets in
 * twips and wires the OK button. on_load checks the option whose code matches the stored one and
 * applies the current language's captions. apply_package_choice writes the checked option's code
 * back and unloads the form, and show_package_chooser runs the dialog modally and unloads it
 * afterwards.
 */
#include "cad/package_dialog.h"

#include "cad/cad_texts.h"
#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"
#include "shell/qt_shell_commands.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"

namespace pellucor {

namespace {
// Places in twips: left, top, width, height.
QRadioButton* option(QWidget* p, const char* name, const char* caption, int l, int t, int w, int h)
{
    auto* o = new QRadioButton(QString::fromUtf8(caption), p);
    o->setObjectName(name);
    place_twips(o, l, t, w, h);
    // font() returns a copy, so the bold flag is set on that copy and written back with setFont.
    QFont f = o->font();
    f.setBold(true);
    o->setFont(f);
    return o;
}
} // namespace

package_dialog::package_dialog(main_frame& frame) : QDialog(&frame), frame_(frame)
{
    setObjectName("Form4");
    use_designed_font(this);
    setWindowTitle(QString::fromUtf8(cad_texts::package_caption.en));
    setFixedSize(twips_to_px(4560), twips_to_px(2790));
    Label1 = new QLabel(QString::fromUtf8(cad_texts::package_label.en), this);
    Label1->setObjectName("Label1");
    place_twips(Label1, 120, 120, 4305, 585);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Option1 = option(this, "Option1", "AutoCAD", 240, 720, 1650, 300);
    Option2 = option(this, "Option2", "Inventor", 240, 1200, 1815, 255);
    Option3 = option(this, "Option3", "Solid Edge", 240, 1680, 1815, 255);
    Option4 = option(this, "Option4", "SolidWorks", 2520, 720, 1815, 255);
    Option5 = option(this, "Option5", "Catia V5", 2520, 1200, 1815, 255);
    Option6 = option(this, "Option6", "Creo Direct", 2520, 1680, 1575, 255);
    Option6->setVisible(false);
    // This is a default that on_load may replace; radio buttons sharing this parent are
    // auto-exclusive, so checking another one unchecks this one.
    Option1->setChecked(true);
    Command1 = new QPushButton("&OK", this);
    Command1->setObjectName("Command1");
    place_twips(Command1, 2760, 2280, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { apply_package_choice(); });
    install_help_key(this, frame_);
}

void package_dialog::on_load()
{
    const std::string& code = frame_.ctx().app_state.cad_package;
    auto opts = options();
    // The match is case-sensitive and by index: a stored "SW" checks Option4, while "sw" or an
    // empty code matches nothing and leaves the current check as it is.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (code == codes[i])
            opts[i]->setChecked(true);
    apply_dialog_captions(frame_, "Form4");
}

void package_dialog::showEvent(QShowEvent* event)
{
    // The German table may have loaded it before the language changed.
    apply_dialog_captions(frame_, "Form4");
    QDialog::showEvent(event);
}

void package_dialog::apply_package_choice()
{
    auto opts = options();
    // With auto-exclusive buttons at most one is checked; if none is, cad_package keeps its old
    // value.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (opts[i]->isChecked())
            frame_.ctx().app_state.cad_package = codes[i];
    frame_.Form4.unload();
}

void show_package_chooser(main_frame& frame)
{
    frame.Form4().exec();
    // Unloading after exec also covers a close without OK, so every way out of the dialog ends the
    // same way.
    frame.Form4.unload();
}

} // namespace pellucor
