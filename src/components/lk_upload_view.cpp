/*
 * Builds a box from two stacked containers, one for the empty state and one for the picture, and
 * places their contents by hand instead of with a layout. configureViewWithImage picks the state
 * and stores the picture's size in points; sizeHint and updateConstraints both work from that
 * size, so the box asks for the same square it later gives the picture. Taps go out through the
 * delegate and leave the picture as it is. The children exist only after initialization().
 */
#include "components/lk_upload_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using platform::ui::ImageView;

LKUploadView::LKUploadView(QWidget* parent, const LKUploadViewStyle& style) : BaseView(parent), style_(style) {}

void LKUploadView::initialization()
{
    BaseView::initialization();
    setGeometry(0, 0, 80, 80);

    containerEmpty_ = new QWidget(this);
    containerEmpty_->setObjectName(QStringLiteral("containerEmpty"));
    imageUpload_ = new ImageView(UIImageExt::imageNamed(QStringLiteral("UploadImage")),
                                 ImageView::ContentMode::ScaleAspectFit, containerEmpty_);
    imageUpload_->setObjectName(QStringLiteral("imageUpload"));
    lblUpload_ = LKLabel::initWithLabelSize(0, style_.textColor, Qt::AlignCenter);
    lblUpload_->setParent(containerEmpty_);
    lblUpload_->setObjectName(QStringLiteral("lblUpload"));
    // One line only: sizeHint and updateConstraints both take the text's width and height from the
    // label's hint.
    lblUpload_->setWordWrap(false);
    lblUpload_->setText(platform::Localization::shared().localized(QStringLiteral("ProductCreate-UploadPhoto")));

    containerImage_ = new QWidget(this);
    containerImage_->setObjectName(QStringLiteral("containerImage"));
    imageFull_ = new ImageView(containerImage_, ImageView::ContentMode::ScaleAspectFit);
    imageFull_->setObjectName(QStringLiteral("imageFull"));
    buttonDelete_ = new QPushButton(QStringLiteral("X"), containerImage_);
    buttonDelete_->setObjectName(QStringLiteral("buttonDelete"));
    buttonDelete_->setFocusPolicy(Qt::NoFocus);
    buttonDelete_->setCursor(Qt::PointingHandCursor);
    QFont bold = UIFontExt::customRegularFont(style_.deleteFontSize);
    bold.setWeight(QFont::Bold);
    buttonDelete_->setFont(bold);
    KitStyles::boxButton(buttonDelete_, {.fillColor = style_.deleteColor, .cornerRadius = style_.deleteCornerRadius},
                         {.titleColor = Qt::white, .extra = QStringLiteral("padding: 2px 7px;")});
    connect(buttonDelete_, &QPushButton::clicked, this, &LKUploadView::onDeleteButtonDidTap);

    setCursor(Qt::PointingHandCursor);
    // Places the children now, since Qt holds back the resize event of a widget that is not yet
    // shown.
    updateConstraints();
}

// Must run after initialization(), as the containers are null before it. A null image drops the
// previous picture along with its size.
void LKUploadView::configureViewWithImage(const QImage& image)
{
    const bool has = !image.isNull();
    containerEmpty_->setHidden(has);
    containerImage_->setHidden(!has);
    if (has) {
        imageFull_->setImage(image);
        // Pixels to points: a 240 by 160 image with ratio 2 counts as 120 by 80. A ratio below 1
        // is taken as 1.
        pictureSize_ = QSizeF(image.size()) / std::max<qreal>(1.0, image.devicePixelRatio());
    } else {
        imageFull_->setImage(QIcon());
        pictureSize_ = QSizeF();
    }
    // The size hint has changed, so the parent layout is told; the children are placed again even
    // if no resize follows, and the repaint adds or drops the dashed outline.
    updateGeometry();
    updateConstraints();
    update();
}

void LKUploadView::onSelfDidTap()
{
    if (LKUploadViewDelegate* delegate = delegate_.get())
        delegate->onImageDidTap();
}

// The picture stays until the owner calls configureViewWithImage with a null image.
void LKUploadView::onDeleteButtonDidTap()
{
    if (LKUploadViewDelegate* delegate = delegate_.get())
        delegate->onDeleteDidTap();
    updateConstraints();
}

// A release outside the box, after dragging off it, is no tap. The delete button handles its own
// left clicks, so they do not count as taps on the picture.
void LKUploadView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onSelfDidTap();
    BaseView::mouseReleaseEvent(event);
}

void LKUploadView::paintEvent(QPaintEvent*)
{
    if (showsImage())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen outline(style_.outlineColor, kOutlineWidth);
    // Qt measures dashes and gaps in pen widths, not in points.
    outline.setDashPattern({kDashLength, kDashGap});
    painter.setPen(outline);
    painter.setBrush(style_.boxColor);
    // The stroke is centred on its path, so the half-point inset keeps a one-point line from being
    // cut at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), style_.boxCornerRadius,
                            style_.boxCornerRadius);
}

bool LKUploadView::showsImage() const
{
    // isHidden() is the container's own flag and does not depend on the box being on screen. The
    // second test keeps a box without a picture in the empty state even when the container is not
    // hidden.
    return !containerImage_->isHidden() && imageFull_->hasImage();
}

// The larger side of the picture in points, at most 130 and at least the box's own 80.
int LKUploadView::imageSide() const
{
    // With the default limits, 200 by 100 gives 130, 100 by 50 gives 100, and 40 by 30 or no
    // picture gives 80.
    const qreal side = std::max(pictureSize_.width(), pictureSize_.height());
    return int(std::lround(std::clamp<qreal>(side, style_.minImageSide, style_.maxImageSide)));
}

// The upload picture's own size (its drawing's size in points).
QSize LKUploadView::uploadPictureSize() const
{
    // Rendered once and then shared by all boxes, because layout and size hints ask for it
    // repeatedly.
    static const QSize size = UIImageExt::renderedImageNamed(QStringLiteral("UploadImage")).size();
    return size;
}

QSize LKUploadView::sizeHint() const
{
    // The label and containers are still null here, so the starting frame's size is returned.
    if (!isInitialized())
        return {80, 80};
    if (showsImage())
        return {imageSide(), imageSide()};
    // The empty state: the picture 32 points in from either side and 16 below the top, the
    // text 16 under it and 16 above the bottom.
    const QSize picture = uploadPictureSize();
    const QSize text = lblUpload_->sizeHint();
    return {std::max(picture.width() + 4 * kPadding, text.width()),
            kPadding + picture.height() + kPadding + text.height() + kPadding};
}

void LKUploadView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    updateConstraints();
}

// Both containers cover the box; the one that is hidden is out of the size the box asks for.
void LKUploadView::updateConstraints()
{
    containerEmpty_->setGeometry(rect());
    const int w = width();
    const QSize picture = uploadPictureSize();
    // A box narrower than the side margins gets a picture of width 0, not a negative one.
    const int imageWidth = std::max(0, w - 4 * kPadding);
    imageUpload_->setGeometry(2 * kPadding, kPadding, imageWidth, picture.height());
    const QSize text = lblUpload_->sizeHint();
    const int textTop = kPadding + picture.height() + kPadding;
    lblUpload_->setGeometry((w - text.width()) / 2, textTop, text.width(), std::max(0, height() - textTop - kPadding));

    containerImage_->setGeometry(rect());
    if (imageFull_->hasImage()) {
        const int side = imageSide();
        // Centred across and held to the top: a box 200 wide with a side of 130 puts the picture
        // at x = 35.
        imageFull_->setGeometry((w - side) / 2, 0, side, side);
    } else {
        imageFull_->setGeometry(containerImage_->rect());
    }
    const QSize button = buttonDelete_->sizeHint();
    buttonDelete_->setGeometry(w - button.width(), 0, button.width(), button.height());
    // The picture can reach the same corner, so the button is kept above it to stay visible and
    // tappable.
    buttonDelete_->raise();
}
