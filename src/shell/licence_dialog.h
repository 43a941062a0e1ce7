#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// Form6
class licence_dialog : public QDialog {
    Q_OBJECT
public:
    explicit licence_dialog(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
