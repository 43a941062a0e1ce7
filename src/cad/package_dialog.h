#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// Form4
class package_dialog : public QDialog {
    Q_OBJECT
public:
    explicit package_dialog(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
