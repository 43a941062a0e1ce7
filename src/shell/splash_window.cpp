#include "shell/splash_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "platform/qt_twips.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_explain_pictures.h"
#include "shell/settings_file.h"

namespace pellucor {

splash_window::splash_window(main_frame& frame)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), frame_(frame)
{
    setObjectName("splashform");
    setFixedSize(twips_to_px(5895), twips_to_px(5880));
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    place_twips(Frame1, 90, 30, 5715, 5760);

    Image1 = new QLabel(Frame1);
    Image1->setObjectName("Image1");
    place_twips(Image1, 120, 240, 5400, 3900);
    {
        // The product picture: the rotor set over the program's name.
        QImage picture(Image1->size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        // The rotors get the image minus a 50-pixel band at the bottom, where the title is drawn.
        QImage rotors = product_picture(QSize(picture.width(), picture.height() - 50));
        p.drawImage(0, 0, rotors);
        QFont big = font();
        big.setPixelSize(26);
        big.setBold(true);
        p.setFont(big);
        p.setPen(QColor(30, 50, 90));
        p.drawText(QRect(0, picture.height() - 50, picture.width(), 50), Qt::AlignCenter,
                   QString::fromStdString(app_title()));
        p.end();
        Image1->setPixmap(QPixmap::fromImage(picture));
    }

    lblWarning = new QLabel(Frame1);
    lblWarning->setObjectName("lblWarning");
    lblWarning->setAlignment(Qt::AlignCenter);
    lblWarning->setWordWrap(true);
    QFont bold = lblWarning->font();
    bold.setBold(true);
    // One point smaller than the default, but never under 6 points.
    bold.setPointSizeF(std::max(6.0, bold.pointSizeF() - 1));
    lblWarning->setFont(bold);
    lblWarning->setGeometry(twips_to_px(360), twips_to_px(5040), twips_to_px(5055), twips_to_px(435) + 8);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Stopped first so the tick fires only once.
        Timer1->stop();
        // The tick's work (the whole frame load with its modal dialogs) runs
        // outside the timer's own call, so the splash can be destroyed at its end.
        QPointer<splash_window> self(this);
        QMetaObject::invokeMethod(
            &frame_, [self] { if (self) self->end_splash(); }, Qt::QueuedConnection);
    });
}

void splash_window::on_load()
{
    app_state_record& app = frame_.ctx().app_state;
    // Lines 6 to 8; every failed read is ignored.
    std::int16_t language = 0;
    read_splash_settings(read_settings_file(settings_file_path(frame_.ctx().program_folder)), language,
                         app.auto_update, app.settings_date);
    splash_language_ = language;
    if (splash_language_ != 0)
        app.help_file = program_file(frame_.ctx().program_folder, help_file_name);
    lblWarning->setText(QString::fromStdString(
        protection_notice_line(splash_language_ == 2 ? 2 : 1, current_year())));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    Timer1->start();
}

void splash_window::end_splash()
{
    // A second tick or a direct call after the first does nothing.
    if (ending_)
        return;
    ending_ = true;
    Timer1->stop();
    // The main window is shown before the splash unloads, so the frame's load, with its modal
    // dialogs, finishes first.
    frame_.show_main_window();
    frame_.splashform.unload();
}

// Accepting every key stops it from reaching anything that could close the splash.
void splash_window::keyPressEvent(QKeyEvent* event) { event->accept(); }

void splash_window::closeEvent(QCloseEvent* event)
{
    // Only the timer ends the splash (its unload destroys it without a close event).
    event->ignore();
}

} // namespace pellucor
