#include "shell/qt_captions.h"

#include "cad/package_dialog.h"
#include "charts/chart_choice_window.h"
#include "cnc/cnc_dialog.h"
#include "core/constants.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "ports/port_window.h"
#include "shell/about_dialog.h"
#include "shell/app_info.h"
#include "shell/caption_tables.h"
#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"
#include "shell/small_window_texts.h"
#include "shell/splash_window.h"
#include "shell/start_choice_dialog.h"
#include "view/view_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QLabel>

#include <cstring>

namespace pellucor {

namespace {
QWidget* find_control(QWidget* window, const char* control)
{
    const QString name = QString::fromUtf8(control);
    for (const QString& n : {name, name + "_0", name + "(0)"})
        if (auto* w = window->findChild<QWidget*>(n))
            return w;
    return nullptr;
}

void apply_about_box(main_frame& frame, int lang)
{
    QWidget* about = touch_window(frame, "Aboutform");
    about->setWindowTitle(QString::fromStdString(pick(texts::about_prefix, lang) + app_title()));
    set_control_caption(about, "Label1", QString::fromStdString(contact_line(lang)));
    set_control_caption(about, "lblDisclaimer",
                        QString::fromStdString(protection_notice_line(lang, current_year())));
}

void apply_table(main_frame& frame, bool german)
{
    context& ctx = frame.ctx();
    const int lang = german ? 2 : 1;
    bool about_done = false;
    for (const caption_entry& e : caption_table()) {
        const char* text = german ? e.de : e.en;
        if (!text)
            continue;
        if (std::strcmp(e.window, "MDIForm1") == 0) {
            if (auto* a = frame.findChild<QAction*>(e.control))
                a->setText(QString::fromUtf8(text));
            continue;
        }
        if (!about_done) {
            apply_about_box(frame, lang);
            about_done = true;
        }
        QWidget* w = touch_window(frame, e.window);
        if (!w)
            continue;
        if (!e.control) {
            w->setWindowTitle(QString::fromUtf8(text));
            continue;
        }
        QString t = QString::fromUtf8(text);
        if (german && ctx.app_state.length_units == 2 && std::strcmp(e.window, "portdes") == 0)
            for (const unit_caption_entry& u : unit_caption_table())
                if (std::strcmp(u.window, "portdes") == 0 && std::strcmp(u.control, e.control) == 0)
                    t = QString::fromUtf8(u.de_inch);
        if (german && std::strcmp(e.window, "Form3") == 0 && std::strcmp(e.control, "Label4") == 0)
            if (QWidget* label = find_control(w, "Label4"))
                label->move(label->x(), label->y() + 150 / TWIPS_PER_PIXEL);
        set_control_caption(w, e.control, t);
    }
    if (german) {
        QWidget* splash = touch_window(frame, "splashform");
        set_control_caption(splash, "lblWarning",
                            QString::fromStdString(protection_notice_line(2, current_year())));
    }
    ctx.app_state.help_file = program_file(ctx.program_folder, help_file_name);
    apply_unit_captions(frame);
}

void apply_units(main_frame& frame, std::int16_t units)
{
    context& ctx = frame.ctx();
    ctx.app_state.length_units = units;
    const bool german = ctx.app_state.ui_language == 2;
    for (const unit_caption_entry& u : unit_caption_table()) {
        const char* text = german ? (units == 2 ? u.de_inch : u.de_mm) : (units == 2 ? u.en_inch : u.en_mm);
        if (QWidget* w = touch_window(frame, u.window))
            set_control_caption(w, u.control, QString::fromUtf8(text));
    }
}
} // namespace

QWidget* touch_window(main_frame& frame, std::string_view name)
{
    if (name == "Form1") return &frame.Form1();
    if (name == "portdes") return &frame.portdes();
    if (name == "Perffrm") return &frame.Perffrm();
    if (name == "select_graphs") return &frame.select_graphs();
    if (name == "viewwinfrm") return &frame.viewwinfrm();
    if (name == "Form2") return &frame.Form2();
    if (name == "Form3") return &frame.Form3();
    if (name == "Form4") return &frame.Form4();
    if (name == "newprojectname") return &frame.newprojectname();
    if (name == "Aboutform") return &frame.Aboutform();
    if (name == "splashform") return &frame.splashform();
    return nullptr;
}

bool set_control_caption(QWidget* window, const char* control, const QString& text)
{
    QWidget* w = find_control(window, control);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        return false;
    return true;
}

QString control_caption(QWidget* window, const char* control)
{
    QWidget* w = find_control(window, control);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

void apply_english_texts(main_frame& frame) { apply_table(frame, false); }
void apply_german_texts(main_frame& frame) { apply_table(frame, true); }
void apply_metric_captions(main_frame& frame) { apply_units(frame, 1); }
void apply_inch_captions(main_frame& frame) { apply_units(frame, 2); }

void apply_unit_captions(main_frame& frame)
{
    if (frame.ctx().app_state.length_units == 2)
        apply_inch_captions(frame);
    else
        apply_metric_captions(frame);
}

} // namespace pellucor
