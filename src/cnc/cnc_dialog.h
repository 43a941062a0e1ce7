#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// Form3
class cnc_dialog : public QDialog {
    Q_OBJECT
public:
    explicit cnc_dialog(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
