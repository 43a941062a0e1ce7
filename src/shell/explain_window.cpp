#include "shell/explain_window.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt_twips.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_explain_pictures.h"
#include "shell/small_window_texts.h"

namespace pellucor {

namespace {
// What the two kinds differ in.
struct explain_design {
    const char* object_name;
    const char* picture_en;
    const char* picture_de;
    text_pair caption;
    QImage (*drawn_picture)(int ui_language);
    int width, height; // twips
    bool app_state_record::*closed;
    window_slot<explain_window> main_frame::*slot;
};

const explain_design& design_of(explain_kind kind)
{
    static const explain_design designs[] = {
        {"explain", rotor_picture_en, rotor_picture_de, texts::rotor_explanation_caption,
         rotor_explanation_picture, 9510, 7905, &app_state_record::explain_closed, &main_frame::explain},
        {"port_explain", port_picture_en, port_picture_de, texts::port_explanation_caption,
         port_explanation_picture, 12135, 6540, &app_state_record::port_explain_closed,
         &main_frame::port_explain},
    };
    return designs[kind == explain_kind::rotor ? 0 : 1];
}

// The picture file of the program folder, or the drawn one when the file is
// missing or unreadable.
QPixmap explanation_pixmap(const std::string& path, const QImage& drawn)
{
    QImage img(QString::fromStdString(path));
    return QPixmap::fromImage(img.isNull() ? drawn : img);
}

// The frame places a new child for the size it has when it is added; sized
// afterwards, it can reach past the frame's client area. Moves it back in as
// far as its size allows.
void keep_inside_area(QMdiSubWindow& sub)
{
    QMdiArea* area = sub.mdiArea();
    if (!area)
        return;
    const QSize room = area->viewport()->size();
    const QRect r = sub.geometry();
    sub.move(std::clamp(r.x(), 0, std::max(0, room.width() - r.width())),
             std::clamp(r.y(), 0, std::max(0, room.height() - r.height())));
}

void show_explanation(window_slot<explain_window>& slot)
{
    // A window the user closed that is still waiting to be destroyed is
    // replaced by a fresh one.
    if (slot.is_loaded() && slot.frame() && slot.frame()->isHidden())
        slot.unload();
    slot.get();
    if (QMdiSubWindow* sub = slot.frame()) {
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
}
} // namespace

explain_window::explain_window(main_frame& frame, explain_kind kind) : frame_(frame), kind_(kind)
{
    setObjectName(design_of(kind).object_name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Image1->setMinimumSize(1, 1);
    layout->addWidget(Image1);
}

explain_window::~explain_window()
{
    // However it goes (closed, layout reset, program end), it is closed now.
    closed_flag() = true;
}

bool& explain_window::closed_flag() { return frame_.ctx().app_state.*design_of(kind_).closed; }

void explain_window::on_load()
{
    const explain_design& d = design_of(kind_);
    closed_flag() = false;
    const int lang = frame_.ctx().app_state.ui_language;
    const std::string file = program_file(frame_.ctx().program_folder, lang == 2 ? d.picture_de : d.picture_en);
    Image1->setPixmap(explanation_pixmap(file, d.drawn_picture(lang)));
    setWindowTitle(QString::fromStdString(pick(d.caption, lang)));
    if (QMdiSubWindow* sub = (frame_.*d.slot).frame()) {
        // The user's close destroys the window (the slot sees it gone).
        sub->setAttribute(Qt::WA_DeleteOnClose, true);
        sub->resize(twips_to_px(d.width), sub->height());
        sub->resize(sub->width(), twips_to_px(d.height));
        keep_inside_area(*sub);
    }
}

void explain_window::closeEvent(QCloseEvent* event)
{
    closed_flag() = true;
    event->accept();
}

void show_rotor_explanation(main_frame& frame) { show_explanation(frame.explain); }
void show_port_explanation(main_frame& frame) { show_explanation(frame.port_explain); }

} // namespace pellucor
