#pragma once
// splashform: the start window. Its timer shows the main frame once and the
// splash goes when the frame's load has returned.
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace pellucor {

class main_frame;

// splashform
class splash_window : public QWidget {
    Q_OBJECT
public:
    explicit splash_window(main_frame& frame);
    // init_splash: reads lines 6 to 8 of the settings file, sets the help
    // file and the notice, centres the window and starts Timer1. It does not
    // show the window (the program does; a caption table loads it hidden).
    void on_load();

    // end_splash: tick of Timer1.
    void end_splash();

    // The splash's own language, for its notice only (0, 1 or 2).
    int splash_language() const { return splash_language_; }

    QFrame* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblWarning = nullptr;
    // 4000 ms; tests shorten it.
    QTimer* Timer1 = nullptr;

protected:
    // Keys and the close box do not end the splash early.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    main_frame& frame_;
    int splash_language_ = 0;
    bool ending_ = false;
};

} // namespace pellucor
