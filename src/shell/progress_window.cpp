/*
 * Builds the fixed-size progress window, and the free functions that load, update and unload it
 * through the frame's progressfrm slot. frame_progress lets work off the GUI thread report
 * progress: a report goes into a shared latest record under its mutex, and only the first report
 * since the last delivery posts a queued call to the GUI thread. That call shows the newest value,
 * at most once per 16 ms. Showing, closing and the destructor run on the GUI thread and first show
 * any value still waiting.
 */
#include "shell/progress_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>

#include "core/number_text.h"
#include "platform/qt_gui_thread.h"
#include "platform/qt_twips.h"
#include "platform/qt_window_font.h"
#include "shell/main_frame_window.h"
#include "shell/small_window_texts.h"

namespace pellucor {

progress_window::progress_window(main_frame& frame)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      frame_(frame)
{
    setObjectName("progressfrm");
    use_designed_font(this);
    setWindowTitle(QString::fromUtf8(texts::progress_caption.en));
    setFixedSize(twips_to_px(4725), twips_to_px(1275));

    Label2 = new QLabel(QString::fromUtf8(texts::progress_stage_designed), this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    place_twips(Label2, 120, 60, 4455, 255);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    place_twips(ProgressBar1, 120, 360, 4455, 255);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    Label1 = new QLabel(QString::fromUtf8(texts::progress_percent_designed), this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    place_twips(Label1, 120, 660, 4455, 255);
}

void progress_window::on_load()
{
    int lang = frame_.ctx().app_state.ui_language;
    setWindowTitle(QString::fromStdString(pick(texts::progress_caption, lang)));
    Label2->setText(QString::fromStdString(pick(texts::progress_stage, lang)));
    // The window is centred on the primary screen's available area; with no primary screen it
    // keeps its position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void progress_window::set_maximum(float maximum)
{
    maximum_ = maximum;
    // The bar takes the floor while maximum_ keeps the caller's value: 99.7 gives a bar maximum of
    // 99.
    ProgressBar1->setMaximum(static_cast<int>(std::floor(maximum)));
}

void progress_window::set_value(float value)
{
    value_ = value;
    int shown = static_cast<int>(std::floor(value));
    // The bar shows a floored, clamped copy while value_ keeps the caller's number: with maximum
    // 100, 120.5 shows as 100 and -3 shows as 0.
    ProgressBar1->setValue(std::clamp(shown, ProgressBar1->minimum(), ProgressBar1->maximum()));
}

void progress_window::closeEvent(QCloseEvent* event)
{
    // Only the caller's unload ends the window (which destroys it without a
    // close event).
    event->ignore();
}

void progress_window::keyPressEvent(QKeyEvent* event)
{
    // Escape must not close it either.
    event->accept();
}

void show_progress(main_frame& frame)
{
    // Touching the slot loads the window if needed; each show resets the maximum to 100.
    progress_window& w = frame.progressfrm();
    w.set_maximum(100);
    w.show();
    w.raise();
}

void show_progress(main_frame& frame, const std::string& stage)
{
    show_progress(frame);
    set_progress_stage(frame, stage);
}

void set_progress(main_frame& frame, float value, const std::string& text, bool repaint)
{
    progress_window& w = frame.progressfrm();
    w.set_value(value);
    w.Label1->setText(QString::fromStdString(text));
    if (repaint)
        w.repaint();
}

void set_progress_percent(main_frame& frame, int percent, bool repaint)
{
    // For example, 42 gives the value 42.0 and the text box_number_text(42) followed by "%".
    set_progress(frame, static_cast<float>(percent), box_number_text(percent) + "%", repaint);
}

void set_progress_stage(main_frame& frame, const std::string& stage)
{
    frame.progressfrm().Label2->setText(QString::fromStdString(stage));
}

void close_progress(main_frame& frame) { frame.progressfrm.unload(); }

// Builders and exports may run beside the window: the window is touched on
// the GUI thread.
struct frame_progress::latest {
    // About one frame of a 60 Hz screen.
    static constexpr std::chrono::milliseconds pace{16};

    std::mutex mutex;
    bool waiting = false; // a value not yet shown
    bool posted = false;  // the GUI thread has been told of it
    float value = 0;
    std::string text;
    // The last value and text set from either thread; a report from another thread that equals it
    // is dropped.
    std::optional<std::pair<float, std::string>> last_set;
    // Used only on the GUI thread; it starts at the clock's epoch, so the first arrival is shown
    // at once.
    std::chrono::steady_clock::time_point last_shown{};

    // GUI thread: the waiting value, if any, into the window.
    void show_waiting(main_frame& frame)
    {
        float v;
        std::string t;
        {
            std::lock_guard lock(mutex);
            // posted is cleared even when nothing waits (a GUI-thread set may have cleared
            // waiting), so the next report from another thread posts a call again.
            posted = false;
            if (!waiting)
                return;
            waiting = false;
            v = value;
            // The text is moved out under the lock, and the window is touched only after the lock
            // is released.
            t = std::move(text);
        }
        pellucor::set_progress(frame, v, t, false);
        last_shown = std::chrono::steady_clock::now();
    }

    // Shown or closed, the window starts again from what it shows.
    void forget_last_set()
    {
        std::lock_guard lock(mutex);
        last_set.reset();
    }

    // GUI thread, told of a value: shown now, or once the pace allows.
    void arrived(main_frame& frame, const std::shared_ptr<latest>& self)
    {
        const auto since = std::chrono::steady_clock::now() - last_shown;
        if (since >= pace) {
            show_waiting(frame);
            return;
        }
        // For example, a value last shown 10 ms ago waits a further 6 ms, rounded up to whole
        // milliseconds.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(pace - since);
        // The timer is tied to the frame, so it is dropped if the frame goes; self keeps the
        // record alive after frame_progress is destroyed.
        QTimer::singleShot(wait, &frame, [&frame, self] { self->show_waiting(frame); });
    }
};

frame_progress::frame_progress(main_frame& frame) : frame_(frame), latest_(std::make_shared<latest>()) {}

frame_progress::~frame_progress()
{
    // A value still waiting when the command ends is shown before this object goes; a posted call
    // that arrives later holds its own reference to the record.
    on_gui_thread([this] { latest_->show_waiting(frame_); });
}

void frame_progress::show_progress(const std::optional<std::string>& stage)
{
    on_gui_thread([&] {
        latest_->show_waiting(frame_);
        // After a show, the first report is sent even if it equals the one before.
        latest_->forget_last_set();
        if (stage)
            pellucor::show_progress(frame_, *stage);
        else
            pellucor::show_progress(frame_);
    });
}

void frame_progress::set_progress(float value, const std::string& text, bool repaint)
{
    // A set on the GUI thread is applied at once and honours repaint; a report from another thread
    // is later shown with repaint false.
    if (in_gui_thread()) {
        {
            // This value is the latest: one waiting from beside goes, and
            // a report from beside is compared with this one.
            std::lock_guard lock(latest_->mutex);
            latest_->waiting = false;
            latest_->last_set.emplace(value, text);
        }
        pellucor::set_progress(frame_, value, text, repaint);
        return;
    }
    bool tell = false;
    {
        std::lock_guard lock(latest_->mutex);
        // For example, 50 with "50%" reported twice: the second returns without posting anything.
        if (latest_->last_set && latest_->last_set->first == value && latest_->last_set->second == text)
            return;
        latest_->last_set.emplace(value, text);
        latest_->waiting = true;
        latest_->value = value;
        latest_->text = text;
        // exchange returns the old flag, so a call is posted only when none is pending; later
        // reports overwrite value and text and are shown by that same call.
        tell = !std::exchange(latest_->posted, true);
    }
    // The frame as the receiver: nothing arrives once it has gone.
    if (tell)
        QMetaObject::invokeMethod(
            &frame_, [&frame = frame_, self = latest_] { self->arrived(frame, self); }, Qt::QueuedConnection);
}

void frame_progress::close_progress()
{
    on_gui_thread([&] {
        // A waiting value is shown first, so closing never drops the last report.
        latest_->show_waiting(frame_);
        latest_->forget_last_set();
        pellucor::close_progress(frame_);
    });
}

} // namespace pellucor
