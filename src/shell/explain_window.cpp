#include "shell/explain_window.h"

#include <QCloseEvent>

#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_explain_common.h"
#include "shell/qt_explain_pictures.h"
#include "shell/small_window_texts.h"

namespace pellucor {

explain_window::explain_window(main_frame& frame) : frame_(frame)
{
    setObjectName("explain");
    Image1 = make_picture_label(this);
}

explain_window::~explain_window()
{
    // However it goes (closed, layout reset, program end), it is closed now.
    frame_.ctx().app_state.explain_closed = true;
}

void explain_window::on_load()
{
    app_state_record& app = frame_.ctx().app_state;
    app.explain_closed = false;
    int lang = app.ui_language;
    std::string file = program_file(frame_.ctx().program_folder, lang == 2 ? rotor_picture_de : rotor_picture_en);
    Image1->setPixmap(explanation_pixmap(file, rotor_explanation_picture(lang)));
    setWindowTitle(QString::fromStdString(pick(texts::rotor_explanation_caption, lang)));
    destroy_on_close(frame_.explain);
    if (QWidget* outer = frame_.explain.outer()) {
        outer->resize(9510 / 15, outer->height());
        outer->resize(outer->width(), 7905 / 15);
    }
}

void explain_window::closeEvent(QCloseEvent* event)
{
    frame_.ctx().app_state.explain_closed = true;
    event->accept();
}

void show_rotor_explanation(main_frame& frame) { show_explanation(frame.explain); }

} // namespace pellucor
