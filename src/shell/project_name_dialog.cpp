/*
 * Builds the fixed-size dialog that asks New for a project name and handles its buttons. The
 * constructor lays out one label, the name box and OK and Cancel in twips. on_load and showEvent
 * both reapply the dialog's captions in the current language. OK stores the typed name in the app
 * state, the design window's label and the main caption, then unloads the dialog through the
 * frame's slot; Cancel, Escape and the close box only unload it.
 */
#include "shell/project_name_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "design/design_window.h"
#include "platform/qt_twips.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"
#include "shell/small_window_texts.h"

namespace pellucor {

project_name_dialog::project_name_dialog(main_frame& frame)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      frame_(frame)
{
    // The caption tables and apply_dialog_captions look the dialog up by this object name, so it
    // must stay "newprojectname".
    setObjectName("newprojectname");
    setWindowTitle(QString::fromUtf8(texts::project_name_caption.en));
    setFixedSize(twips_to_px(4620), twips_to_px(1185));

    auto* label = new QLabel(QString::fromUtf8(texts::project_name_label.en), this);
    label->setObjectName("lblLabels");
    label->setProperty("index", 0);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    place_twips(label, 60, 150, 1995, 270);
    // Kept in lblLabels so that the caption binding can reach it as lblLabels[0].
    lblLabels[0] = label;

    txtprojectname = new QLineEdit(this);
    txtprojectname->setObjectName("txtprojectname");
    place_twips(txtprojectname, 2100, 135, 2400, 325);

    cmdOK = new QPushButton(QString::fromUtf8(texts::project_name_ok), this);
    cmdOK->setObjectName("cmdOK");
    place_twips(cmdOK, 1800, 600, 1320, 390);
    // As the default button, OK is the one Enter presses.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    cmdCancel = new QPushButton(QString::fromUtf8(texts::project_name_cancel.en), this);
    cmdCancel->setObjectName("cmdCancel");
    place_twips(cmdCancel, 3180, 600, 1320, 390);
    // With auto-default off, Cancel does not take over the Enter key when it has the focus.
    cmdCancel->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, [this] { accept_project_name(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel_project_name(); });
}

void project_name_dialog::on_load()
{
    apply_dialog_captions(frame_, "newprojectname");
    // Cleared so that each load starts from an empty name.
    txtprojectname->clear();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = screen->availableGeometry();
        // Centres the dialog on the primary screen's available area; with no primary screen it
        // stays where it is.
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void project_name_dialog::showEvent(QShowEvent* event)
{
    // The German table may have loaded it before the language changed.
    apply_dialog_captions(frame_, "newprojectname");
    QDialog::showEvent(event);
}

void project_name_dialog::accept_project_name()
{
    std::string name = txtprojectname->text().toStdString();
    frame_.ctx().app_state.project_name = name;
    // New reads the name back from the design window's hidden label.
    frame_.Form1().set_project_name_label(name);
    // The frame title is built from the name as typed, even an empty one.
    frame_.setWindowTitle(QString::fromStdString(main_window_caption(name)));
    frame_.newprojectname.unload();
}

void project_name_dialog::cancel_project_name() { frame_.newprojectname.unload(); }

void project_name_dialog::reject()
{
    // Escape and the close box are the Cancel button.
    cancel_project_name();
}

} // namespace pellucor
