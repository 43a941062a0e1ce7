#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// Aboutform
class about_dialog : public QDialog {
    Q_OBJECT
public:
    explicit about_dialog(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
