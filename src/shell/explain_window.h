#pragma once
// explain: the rotor parameter explanation, a picture in a child window.
#include <QWidget>

class QLabel;

namespace pellucor {

class main_frame;

// explain
class explain_window : public QWidget {
    Q_OBJECT
public:
    explicit explain_window(main_frame& frame);
    ~explain_window() override;
    // init_rotor_explanation
    void on_load();

    QLabel* Image1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    main_frame& frame_;
};

// Help > Gerotor Explanation: shows the window (an open one comes forward).
void show_rotor_explanation(main_frame& frame);

} // namespace pellucor
