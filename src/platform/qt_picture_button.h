#pragma once
// A command button drawn as a picture, with a second picture while it is
// held down, and no caption: the graphical command buttons of the forms.
// Disabled, it shows its picture greyed.
#include <QImage>
#include <QPushButton>

namespace pellucor {

class picture_button : public QPushButton {
    Q_OBJECT
public:
    picture_button(QImage picture, QImage pressed_picture, QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    const QImage& pressed_picture() const { return pressed_; }
    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QImage pressed_;
    QImage greyed_;
};

} // namespace pellucor
