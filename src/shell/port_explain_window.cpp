/*
 * Loads the port explanation picture and caption, in the user's language, into a child window, and
 * keeps app_state.port_explain_closed in step with the window: on_load clears the flag, and both a
 * close and the destructor set it. show_port_explanation opens the window through the frame's
 * port_explain slot.
 */
#include "shell/port_explain_window.h"

#include <QCloseEvent>

#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_explain_common.h"
#include "shell/qt_explain_pictures.h"
#include "shell/small_window_texts.h"

namespace pellucor {

port_explain_window::port_explain_window(main_frame& frame) : frame_(frame)
{
    setObjectName("port_explain");
    Image1 = make_picture_label(this);
}

port_explain_window::~port_explain_window()
{
    // However it goes (closed, layout reset, program end), it is closed now.
    frame_.ctx().app_state.port_explain_closed = true;
}

void port_explain_window::on_load()
{
    app_state_record& app = frame_.ctx().app_state;
    app.port_explain_closed = false;
    int lang = app.ui_language;
    // A ui_language of 2 picks the German picture file; any other value picks the English one.
    std::string file = program_file(frame_.ctx().program_folder, lang == 2 ? port_picture_de : port_picture_en);
    Image1->setPixmap(explanation_pixmap(file, port_explanation_picture(lang)));
    setWindowTitle(QString::fromStdString(pick(texts::port_explanation_caption, lang)));
    destroy_on_close(frame_.port_explain);
    if (QWidget* outer = frame_.port_explain.outer()) {
        // Width and height are set by separate resizes, each keeping the other side as it stands;
        // the integer divisions give 809 by 436 pixels.
        outer->resize(12135 / 15, outer->height());
        outer->resize(outer->width(), 6540 / 15);
    }
}

void port_explain_window::closeEvent(QCloseEvent* event)
{
    frame_.ctx().app_state.port_explain_closed = true;
    event->accept();
}

void show_port_explanation(main_frame& frame) { show_explanation(frame.port_explain); }

} // namespace pellucor
