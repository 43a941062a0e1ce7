/*
 * Builds the about box as a parentless fixed-size dialog whose children sit at twip positions
 * converted to pixels, then fills the language-dependent texts when the frame loads it. The
 * constructor creates every child with an object name and English texts; on_load replaces the
 * title with the current language and sets the version and notice lines. OK, Escape and the close
 * box all unload the form through the frame's Aboutform slot, and show_about_box runs it modally
 * and unloads it once exec returns.
 */
#include "shell/about_dialog.h"

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/app_info.h"
#include "shell/licence_dialog.h"
#include "shell/main_frame_window.h"
#include "shell/qt_explain_pictures.h"
#include "shell/small_window_texts.h"

namespace pellucor {

// The flag set leaves only a title bar and a close button, with no minimise or maximise, and the
// fixed-size hint keeps the border from resizing.
about_dialog::about_dialog(main_frame& frame)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      frame_(frame)
{
    setObjectName("Aboutform");
    use_designed_font(this);
    // Language 1 is used for the construction-time title; on_load builds it again from the current
    // ui_language.
    setWindowTitle(QString::fromStdString(pick(texts::about_prefix, 1) + app_title()));
    // Window size and position are given in twips and turned into pixels here, for example 5730 by
    // 3855 twips for the size.
    setFixedSize(twips_to_px(5730), twips_to_px(3855));
    move(twips_to_px(2340), twips_to_px(1935));

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setGeometry(twips_to_px(240), twips_to_px(240), 48, 48);
    // The icon is placed by twips but sized in plain pixels, 48 by 48, to match the picture drawn
    // for it.
    picIcon->setPixmap(QPixmap::fromImage(product_picture(QSize(48, 48))));

    Label2 = new QLabel(QString::fromUtf8(texts::about_name), this);
    Label2->setObjectName("Label2");
    // The designed face, where the system has it.
    QFont title(QFontDatabase::families().contains("HarvestItal") ? "HarvestItal" : "DejaVu Serif");
    title.setPointSize(18);
    title.setBold(true);
    // Only the fallback face is made italic; the designed face is used bold at 18 points as it is.
    if (title.family() != "HarvestItal")
        title.setItalic(true);
    Label2->setFont(title);
    Label2->setAlignment(Qt::AlignCenter);
    place_twips(Label2, 1050, 240, 3885, 480);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    // Starts from the label's current font so that only the weight changes.
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblVersion->setAlignment(Qt::AlignCenter);
    place_twips(lblVersion, 1050, 780, 3885, 225);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet("color: #808080;");
    // Position and width are in twips, but the height is a fixed 2 pixels for a thin rule.
    Line1->setGeometry(twips_to_px(112), twips_to_px(1687), twips_to_px(5522), 2);

    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setAlignment(Qt::AlignCenter);
    lblDisclaimer->setWordWrap(true);
    // Word wrap within a fixed 825-twip height; a longer notice is cut off, not grown.
    place_twips(lblDisclaimer, 255, 1800, 5220, 825);

    // The contact line stays in language 1, because on_load does not touch it.
    Label1 = new QLabel(QString::fromStdString(contact_line(1)), this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    place_twips(Label1, 255, 2640, 5220, 255);

    cmdOK = new QPushButton(QString::fromUtf8(texts::about_ok), this);
    cmdOK->setObjectName("cmdOK");
    place_twips(cmdOK, 4245, 3000, 1260, 345);
    cmdOK->setDefault(true);

    Lic_button = new QPushButton(QString::fromUtf8(texts::about_licence_button), this);
    Lic_button->setObjectName("Lic_button");
    place_twips(Lic_button, 255, 3000, 1860, 345);
    // Without this, the licence button would become the Enter default while it has focus; Enter
    // stays with OK.
    Lic_button->setAutoDefault(false);

    // OK unloads through the frame's slot rather than calling accept, so the frame's record of the
    // form is dropped as well.
    connect(cmdOK, &QPushButton::clicked, this, [this] { frame_.Aboutform.unload(); });
    connect(Lic_button, &QPushButton::clicked, this, [this] { show_licence_text(frame_); });
}

void about_dialog::on_load()
{
    // The language selects the title prefix through pick; the version prefix is the same in every
    // language.
    int lang = frame_.ctx().app_state.ui_language;
    setWindowTitle(QString::fromStdString(pick(texts::about_prefix, lang) + app_title()));
    lblVersion->setText(
        QString::fromStdString(std::string(texts::about_version_prefix) + version_text()));
    // The English notice in both languages; the caption tables may replace it.
    lblDisclaimer->setText(QString::fromStdString(protection_notice_line(1, current_year())));
}

// Escape and the close box reach reject, which unloads the same way as OK.
void about_dialog::reject() { frame_.Aboutform.unload(); }

void show_about_box(main_frame& frame)
{
    // Aboutform() yields the dialog; exec runs a nested event loop, and the unload afterwards
    // covers any way the dialog ended.
    frame.Aboutform().exec();
    frame.Aboutform.unload();
}

} // namespace pellucor
