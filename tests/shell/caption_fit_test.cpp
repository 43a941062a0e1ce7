// Every caption fits its control in both languages and both length units,
// measured with the control's own font, and keeps clear of the controls
// around it.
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
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// A typed-text box scrolls a text wider than its room and hides its start.
std::string combo_misfit(QWidget* w)
{
    const QLineEdit* edit = static_cast<QComboBox*>(w)->lineEdit();
    if (!edit)
        return {};
    const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    const int room = edit->contentsRect().width() - 2 * 2 - 1; // the edit's side margins and its cursor
    if (width <= room)
        return {};
    std::ostringstream out;
    out << "\"" << edit->text().toStdString() << "\" needs " << width << " px, has " << room;
    return out.str();
}

constexpr int least_gap = 2; // px between a caption's text and the next control

// Where a caption's text is drawn, in window co-ordinates: across its
// advance, up and down its ink. Empty for a control without text.
QRect drawn_text(QWidget* w, QWidget* window)
{
    const QString text = text_of(w);
    if (text.isEmpty() || qobject_cast<QGroupBox*>(w))
        return {};
    const QFontMetrics fm(w->font());
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* l = qobject_cast<QLabel*>(w))
        flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    else if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
        flags = Qt::AlignCenter;
    QRect r = w->style()->itemTextRect(fm, text_room(w), flags, w->isEnabled(), text);
    const QRect ink = fm.tightBoundingRect(text);
    const int first_baseline = r.top() + fm.ascent(), last_baseline = r.bottom() + 1 - fm.descent();
    r.setTop(first_baseline + ink.top());
    r.setBottom(last_baseline + ink.bottom());
    return r.translated(w->mapTo(window, QPoint(0, 0)));
}

// What a control shows on the window: a label its text or picture, any
// other control its whole face.
QRect drawn_face(QWidget* w, QWidget* window)
{
    if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty()) {
        if (l->pixmap().isNull())
            return {};
        return QRect(l->mapTo(window, QPoint(0, 0)), l->size());
    }
    if (qobject_cast<QLabel*>(w))
        return drawn_text(w, window);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QStyle::SubElement indicator =
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        const QRect box = b->style()->subElementRect(indicator, &opt, b).translated(b->mapTo(window, QPoint(0, 0)));
        return box.united(drawn_text(w, window));
    }
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

bool is_control(QWidget* w)
{
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w);
}

// Empty when the caption's text keeps the gap to every other control of
// its window, else the controls it comes too close to.
std::string crowding(QWidget* w, QWidget* window)
{
    const QRect text = drawn_text(w, window);
    if (text.isEmpty())
        return {};
    const QRect near = text.adjusted(-least_gap, -least_gap, least_gap, least_gap);
    std::ostringstream out;
    for (QWidget* other : window->findChildren<QWidget*>()) {
        if (other == w || !other->isVisibleTo(window) || !is_control(other) || w->isAncestorOf(other) ||
            other->isAncestorOf(w) || (other->parentWidget() && qobject_cast<QComboBox*>(other->parentWidget())))
            continue;
        const QRect face = drawn_face(other, window);
        if (!face.isEmpty() && face.intersects(near))
            out << " too close to " << other->objectName().toStdString();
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
                if (!c->isVisibleTo(window))
                    continue;
                const std::string name = window->objectName().toStdString() + "." + c->objectName().toStdString();
                if (qobject_cast<QComboBox*>(c)) {
                    if (std::string m = combo_misfit(c); !m.empty())
                        found.push_back(name + ": " + m);
                    continue;
                }
                if (!(qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c)))
                    continue;
                const std::string caption = name + " \"" + text_of(c).toStdString() + "\": ";
                if (std::string m = misfit(c); !m.empty())
                    found.push_back(caption + m);
                if (std::string m = crowding(c, window); !m.empty())
                    found.push_back(caption + m);
            }
        return found;
    }
};
} // namespace

TEST_F(caption_fit, every_caption_fits_its_control_and_keeps_clear_of_its_neighbours)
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
