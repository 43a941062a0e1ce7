// Every caption fits its control in both languages and both length units,
// measured with the control's own font.
#include "cad/package_dialog.h"
#include "charts/chart_choice_window.h"
#include "cnc/cnc_dialog.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "ports/port_window.h"
#include "shell/about_dialog.h"
#include "shell/licence_dialog.h"
#include "shell/progress_window.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_captions.h"
#include "shell/splash_window.h"
#include "shell/start_choice_dialog.h"
#include "view/view_window.h"

#include "small_windows_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <sstream>

namespace pellucor::test {

namespace {

// The room a control gives its text, as its style draws it.
QRect text_room(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement element = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                     : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                      : QStyle::SE_PushButtonContents;
        return b->style()->subElementRect(element, &opt, b);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->rect().adjusted(8, 0, -8, 0); // the title stands inside the frame's corners
    return static_cast<QLabel*>(w)->contentsRect();
}

QString text_of(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().remove('&');
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return static_cast<QLabel*>(w)->text();
}

// Empty when the text fits, else what is wrong.
std::string misfit(QWidget* w)
{
    const QString text = text_of(w);
    if (text.isEmpty())
        return {};
    const QFontMetrics fm(w->font());
    const QRect room = text_room(w);
    auto* label = qobject_cast<QLabel*>(w);
    std::ostringstream out;
    if (label && label->wordWrap()) {
        const QRect used = fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > room.width())
                out << "word \"" << word.toStdString() << "\" wider than " << room.width() << " px";
        if (used.height() > room.height())
            out << "needs " << used.height() << " px of height, has " << room.height();
    } else {
        const int width = fm.horizontalAdvance(text);
        if (width > room.width())
            out << "needs " << width << " px, has " << room.width();
        if (fm.height() > room.height())
            out << " needs " << fm.height() << " px of height, has " << room.height();
    }
    return out.str();
}

struct caption_fit : small_windows_fixture {
    // Every shown caption of the windows that carry the caption tables'
    // texts and of the small windows.
    std::vector<std::string> misfits()
    {
        std::vector<QWidget*> windows = {&frame->Form1(),   &frame->portdes(),        &frame->viewwinfrm(),
                                         &frame->Perffrm(), &frame->select_graphs(),  &frame->perf_res(),
                                         &frame->Form2(),   &frame->newprojectname(), &frame->Aboutform(),
                                         &frame->Form3(),   &frame->Form4(),          &frame->Form6(),
                                         &frame->progressfrm(), &frame->splashform()};
        std::vector<std::string> found;
        for (QWidget* window : windows)
            for (QWidget* c : window->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(window) ||
                    !(qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c)))
                    continue;
                if (std::string m = misfit(c); !m.empty())
                    found.push_back(window->objectName().toStdString() + "." + c->objectName().toStdString() +
                                    " \"" + text_of(c).toStdString() + "\": " + m);
            }
        return found;
    }
};
} // namespace

TEST_F(caption_fit, every_caption_fits_its_control_in_both_languages_and_units)
{
    for (int lang : {1, 2})
        for (int units : {1, 2}) {
            SCOPED_TRACE(std::string(lang == 2 ? "German" : "English") + (units == 2 ? ", inches" : ", mm"));
            ctx.app_state.ui_language = static_cast<std::int16_t>(lang);
            ctx.app_state.length_units = static_cast<std::int16_t>(units);
            // The results window takes its German texts as it loads.
            frame->perf_res.unload();
            if (lang == 2)
                apply_german_texts(*frame);
            else
                apply_english_texts(*frame);
            for (const std::string& m : misfits())
                ADD_FAILURE() << m;
        }
}

} // namespace pellucor::test
