#pragma once
#include <QDialog>

namespace pellucor {

class main_frame;

// newprojectname
class project_name_dialog : public QDialog {
    Q_OBJECT
public:
    explicit project_name_dialog(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
