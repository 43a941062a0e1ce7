#pragma once
// explain and port_explain: a parameter explanation, a picture in a child
// window of the main frame. One window serves both; its kind says which.
#include <QWidget>

class QLabel;

namespace pellucor {

class main_frame;

enum class explain_kind { rotor, port };

class explain_window : public QWidget {
    Q_OBJECT
public:
    explain_window(main_frame& frame, explain_kind kind);
    ~explain_window() override;
    // init_rotor_explanation, init_port_explanation
    void on_load();
    explain_kind kind() const { return kind_; }

    QLabel* Image1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool& closed_flag();

    main_frame& frame_;
    explain_kind kind_;
};

// Help > Gerotor Explanation and Help > Porting Explanation: show the window
// (an open one comes forward).
void show_rotor_explanation(main_frame& frame);
void show_port_explanation(main_frame& frame);

} // namespace pellucor
