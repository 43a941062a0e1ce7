#pragma once
// port_explain: the port parameter explanation, a picture in a child window.
#include <QWidget>

class QLabel;

namespace pellucor {

class main_frame;

// port_explain
class port_explain_window : public QWidget {
    Q_OBJECT
public:
    explicit port_explain_window(main_frame& frame);
    ~port_explain_window() override;
    // init_port_explanation
    void on_load();

    QLabel* Image1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    main_frame& frame_;
};

// Help > Porting Explanation: shows the window (an open one comes forward).
void show_port_explanation(main_frame& frame);

} // namespace pellucor
