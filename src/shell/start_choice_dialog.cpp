/*
 * Start-up dialog that offers New or Open. It is built with English captions, and on_load applies
 * the current language's captions through the Form2 caption table and centres the dialog. Each
 * button sets its flag in app_state and unloads the dialog through the frame, so the choice is
 * read after the dialog is gone.
 */
#include "shell/start_choice_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"
#include "shell/small_window_texts.h"

namespace pellucor {

start_choice_dialog::start_choice_dialog(main_frame& frame)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      frame_(frame)
{
    setObjectName("Form2");
    setWindowTitle(QString::fromUtf8("Pellucor"));
    setFixedSize(twips_to_px(4695), twips_to_px(1200));

    // English until on_load's caption table replaces it.
    Label1 = new QLabel(QString::fromUtf8(texts::start_choice_question.en), this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    place_twips(Label1, 120, 60, 4455, 600);

    new_ = new QPushButton(QString::fromUtf8(texts::start_choice_new.en), this);
    new_->setObjectName("new");
    place_twips(new_, 1200, 720, 1095, 375);

    open_ = new QPushButton(QString::fromUtf8(texts::start_choice_open.en), this);
    open_->setObjectName("open");
    place_twips(open_, 2400, 720, 1095, 375);

    connect(new_, &QPushButton::clicked, this, [this] { choose_new_project(); });
    connect(open_, &QPushButton::clicked, this, [this] { choose_open_project(); });
}

void start_choice_dialog::on_load()
{
    apply_dialog_captions(frame_, "Form2");
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void start_choice_dialog::choose_new_project()
{
    frame_.ctx().app_state.newproj = true;
    // The flag is set before the unload so it is already in place when the dialog is destroyed.
    frame_.Form2.unload();
}

void start_choice_dialog::choose_open_project()
{
    frame_.ctx().app_state.openproj = true;
    frame_.Form2.unload();
}

} // namespace pellucor
