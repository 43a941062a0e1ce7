/*
 * Builds the modal GT_form dialog and steps it through five slide pictures. The shown slide is
 * kept in ctx().gt_model.gt_slide; the Next button reads it to move on, and it goes back to 0 when
 * the window closes. Pictures come from files in the program folder, with built-in ones used when
 * a file cannot be loaded.
 */
#include "gtsuite/gt_form_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "gtsuite/gt_texts.h"
#include "gtsuite/qt_gt_pictures.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"

namespace pellucor {

gt_form_window::gt_form_window(main_frame& frame)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      frame_(frame)
{
    setObjectName("GT_form");
    use_designed_font(this);
    setWindowTitle(QString::fromUtf8(gt_texts::info_caption));
    resize(twips_to_px(9795), twips_to_px(8055));

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    place_twips(Picture1, 75, 75, 9660, 7245);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmd_next = new QPushButton(QString::fromUtf8(gt_texts::info_next), this);
    cmd_next->setObjectName("cmd_next");
    place_twips(cmd_next, 7920, 7440, 1695, 495);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    cmd_next->setFont(f);
    connect(cmd_next, &QPushButton::clicked, this, &gt_form_window::cmd_next_Click);

    install_help_key(this, frame_);
    // Centred on the primary screen's free area; with no screen, Qt's own placement stands.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void gt_form_window::on_load() { show_slide(1); }

void gt_form_window::show_slide(int slide)
{
    const QString file = QString::fromStdString(frame_.ctx().program_folder + "/" + gt_slide_file(slide));
    QImage img(file);
    // A missing or unreadable slide file gives a null image, and the built-in picture of that
    // slide is shown instead.
    Picture1->setPixmap(QPixmap::fromImage(img.isNull() ? gt_slide_picture(slide) : img));
    frame_.ctx().gt_model.gt_slide = static_cast<std::int16_t>(slide);
}

void gt_form_window::cmd_next_Click()
{
    // This is a reference into the context, so the update made by show_slide is seen by the test
    // for slide 5 just below.
    std::int16_t& slide = frame_.ctx().gt_model.gt_slide;
    if (slide >= 1 && slide <= 4) {
        show_slide(slide + 1);
        if (slide == 5)
            cmd_next->setText(QString::fromUtf8(gt_texts::info_close));
        return;
    }
    // Slide 5, or any value outside 1 to 4, ends the show: the count returns to 0 and the window
    // closes.
    slide = 0;
    close();
}

void show_gt_information(main_frame& frame)
{
    frame.GT_form().exec();
    frame.GT_form.unload();
}

} // namespace pellucor
