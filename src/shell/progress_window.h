#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// progressfrm
class progress_window : public QDialog {
    Q_OBJECT
public:
    explicit progress_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
