#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace platform::ui {

// A picture in a box, drawn by its content mode: stretched to fill, fitted with its aspect kept
// (the rest of the box stays clear), filling with its aspect kept (the overflow cut off), or at
// its own size in the middle. Icons (SVG) are drawn sharp at any size.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    explicit ImageView(QWidget* parent = nullptr, ContentMode mode = ContentMode::ScaleToFill);
    ImageView(const QIcon& image, ContentMode mode, QWidget* parent = nullptr);

    QIcon image() const { return icon_; }
    void setImage(const QIcon& image);
    void setImage(const QImage& image);
    bool hasImage() const { return !icon_.isNull(); }

    ContentMode contentMode() const { return mode_; }
    void setContentMode(ContentMode mode);

    // The picture's own size in points (an SVG's drawing size, a bitmap's size); empty without one.
    QSize imageSize() const;
    // Where the picture is drawn inside the box.
    QRectF imageRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    ContentMode mode_;
};

}  // namespace platform::ui
