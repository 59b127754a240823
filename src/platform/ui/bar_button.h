#pragma once

#include <QMargins>
#include <QRectF>
#include <QToolButton>

namespace platform::ui {

// A picture button of the navigation bar. Its image keeps its icon size and is drawn centred in
// the button's rect less its image insets. A negative inset reaches past that edge, so insets
// that differ on two opposite sides move the image: left -11 and right 0 draw it 5.5 points to
// the left of the button's centre. The button widens by its negative insets, so the moved image
// stays inside it. Without insets it draws and sizes as any tool button.
class BarButton : public QToolButton {
    Q_OBJECT
public:
    explicit BarButton(QWidget* parent = nullptr);

    QMargins imageInsets() const { return imageInsets_; }
    void setImageInsets(const QMargins& insets);

    // Where the image is drawn, in the button's coordinates.
    QRectF imageRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the negative insets add around the button's own size.
    QSize reach() const;

    QMargins imageInsets_;
};

}  // namespace platform::ui
