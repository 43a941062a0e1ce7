#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// Form2
class start_choice_dialog : public QDialog {
    Q_OBJECT
public:
    explicit start_choice_dialog(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
