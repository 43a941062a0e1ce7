#pragma once
#include <QWidget>

namespace pellucor {

class main_frame;

// viewwinfrm
class view_window : public QWidget {
    Q_OBJECT
public:
    explicit view_window(main_frame& frame);
    void on_load();

private:
    main_frame& frame_;
};

} // namespace pellucor
