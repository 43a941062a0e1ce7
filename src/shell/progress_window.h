#pragma once
// progressfrm: the progress window of the long-running outputs. It has no
// close box and refuses to be closed by the user; its callers unload it.
#include <QWidget>

#include <memory>
#include <string>

#include "platform/progress.h"

class QLabel;
class QProgressBar;

namespace pellucor {

class main_frame;

// progressfrm
class progress_window : public QWidget {
    Q_OBJECT
public:
    explicit progress_window(main_frame& frame);
    // init_progress_form
    void on_load();

    QLabel* Label2 = nullptr; // stage text, top line
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr; // percentage text

    // The bar's value as the callers gave it (single precision).
    float value() const { return value_; }
    float maximum() const { return maximum_; }
    void set_maximum(float maximum);
    void set_value(float value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    main_frame& frame_;
    float value_ = 0;
    float maximum_ = 100;
};

// The progress interface of the long-running outputs (windows only).
// Shows the window without a modal wait and without an owner (loading it if
// needed), optionally with a stage text in Label2, bar maximum 100.
void show_progress(main_frame& frame);
void show_progress(main_frame& frame, const std::string& stage);
// Bar value 0 to 100 and the text under the bar; repaint shows the change at
// once inside a long loop.
void set_progress(main_frame& frame, float value, const std::string& text, bool repaint = false);
// A whole percentage: the value and "<percent>%".
void set_progress_percent(main_frame& frame, int percent, bool repaint = false);
// Replaces the stage text (Label2).
void set_progress_stage(main_frame& frame, const std::string& stage);
// Unloads the window; nothing when it is not loaded.
void close_progress(main_frame& frame);

// The progress interface of the Qt-free builders and exports, on progressfrm.
// A value set beside the window never waits for the GUI thread: the window
// takes the latest value and text, shown at most at the screen's pace; a
// value that has not changed is not sent again. Showing and closing wait,
// and each shows first what was set before it, as does the end of the
// command (the destructor, on the GUI thread).
class frame_progress : public progress_display {
public:
    explicit frame_progress(main_frame& frame);
    ~frame_progress() override;
    frame_progress(const frame_progress&) = delete;
    frame_progress& operator=(const frame_progress&) = delete;
    void show_progress(const std::optional<std::string>& stage) override;
    void set_progress(float value, const std::string& text, bool repaint) override;
    void close_progress() override;

    struct latest;

private:
    main_frame& frame_;
    std::shared_ptr<latest> latest_;
};

} // namespace pellucor
