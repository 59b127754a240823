#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"
#include "utils/uicolor_ext.h"

#include <QColor>
#include <QImage>

class LKLabel;
class QPushButton;

namespace platform::ui {
class ImageView;
}

// Told about the taps on an upload box. Unanswered: nothing happens.
class LKUploadViewDelegate {
public:
    virtual ~LKUploadViewDelegate() = default;
    virtual void onImageDidTap() {}
    virtual void onDeleteDidTap() {}
};

// How an upload box looks.
struct LKUploadViewStyle {
    QColor textColor = UIColorExt::mediumGreyColor();
    QColor deleteColor = UIColorExt::systemRedColor();  // the toolkit's red
    QColor boxColor = QColor(Qt::white);             // the empty box, with a dashed outline
    QColor outlineColor = UIColorExt::lightGreyColor();
    int boxCornerRadius = 8;
    int maxImageSide = 130;
    int minImageSide = 80;  // the box's own frame: a smaller picture is scaled up to fill it
    int deleteCornerRadius = 3;
    int deleteFontSize = 14;
};

// A box for one picture. Empty, it shows the upload picture with the upload text under it; with
// a picture, the picture fitted in a square of at most 130 points (and at least the box's own 80,
// so that a tiny picture is seen) and a red "X" on its top-right corner. It picks nothing itself:
// it tells its delegate about taps and shows what its owner gives it. The box takes its size from
// what it shows.
class LKUploadView : public BaseView {
    Q_OBJECT
public:
    explicit LKUploadView(QWidget* parent = nullptr, const LKUploadViewStyle& style = LKUploadViewStyle());

    LKUploadViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKUploadViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* containerEmpty() const { return containerEmpty_; }
    platform::ui::ImageView* imageUpload() const { return imageUpload_; }
    LKLabel* lblUpload() const { return lblUpload_; }
    QWidget* containerImage() const { return containerImage_; }
    platform::ui::ImageView* imageFull() const { return imageFull_; }
    QPushButton* buttonDelete() const { return buttonDelete_; }

    // The picture state with `image`, or the empty state for a null image.
    void configureViewWithImage(const QImage& image);

    void onSelfDidTap();
    void onDeleteButtonDidTap();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateConstraints();
    bool showsImage() const;
    int imageSide() const;
    QSize uploadPictureSize() const;

    LKUploadViewStyle style_;
    platform::ui::WeakDelegate<LKUploadViewDelegate> delegate_;
    QWidget* containerEmpty_ = nullptr;
    platform::ui::ImageView* imageUpload_ = nullptr;
    LKLabel* lblUpload_ = nullptr;
    QWidget* containerImage_ = nullptr;
    platform::ui::ImageView* imageFull_ = nullptr;
    QPushButton* buttonDelete_ = nullptr;
    QSizeF pictureSize_;  // in points
};
