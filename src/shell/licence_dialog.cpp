/*
 * Builds the licence viewer at twip sizes and fills it from the licence file in the program
 * folder. Each way of closing it unloads it through the frame's Form6 slot: the Close button,
 * reject, and the end of show_licence_text.
 */
#include "shell/licence_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "core/line_file.h"
#include "platform/qt_twips.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/qt_shell_commands.h"
#include "shell/small_window_texts.h"

namespace pellucor {

licence_dialog::licence_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("Form6");
    setWindowTitle(QString::fromUtf8(texts::licence_caption));
    resize(twips_to_px(8175), twips_to_px(5925));

    Lic_text = new QPlainTextEdit(this);
    Lic_text->setObjectName("Lic_text");
    Lic_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place_twips(Lic_text, 120, 120, 7695, 5055);

    Lic_close = new QPushButton(QString::fromUtf8(texts::licence_close), this);
    Lic_close->setObjectName("Lic_close");
    place_twips(Lic_close, 3360, 5280, 1215, 375);
    // Keeps the Close button from becoming the default button when it takes focus.
    Lic_close->setAutoDefault(false);

    connect(Lic_close, &QPushButton::clicked, this, [this] { frame_.Form6.unload(); });
    install_help_key(this, frame_);
}

void licence_dialog::on_load()
{
    const context& ctx = frame_.ctx();
    auto lines = read_line_file(program_file(ctx.program_folder, licence_file_name));
    QString text;
    // Each line gets a line break before it, so the text starts with an empty line. A missing file
    // shows the message in the interface language instead.
    if (lines) {
        for (const std::string& line : *lines)
            text += '\n' + QString::fromStdString(line);
    } else {
        text = '\n' + QString::fromStdString(pick(texts::licence_missing, ctx.app_state.ui_language));
    }
    Lic_text->setPlainText(text);
}

void licence_dialog::reject() { frame_.Form6.unload(); }

void show_licence_text(main_frame& frame)
{
    frame.Form6().exec();
    frame.Form6.unload();
}

} // namespace pellucor
