/*
 * Lays out a notification row and refills it for each notification it is given. An image column,
 * three stacked labels and a separator are built once in initialization; loadData then sets texts,
 * image, ground colour and line, and needs those widgets to exist. One image slot serves two
 * purposes, and the edit flag decides which of them applies.
 */
#include "screens/inbox/cells/notification_new_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "screens/inbox/cells/inbox_list_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

NotificationNewCell::NotificationNewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NotificationNewCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    vMain_ = new QWidget(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::Layer::of(vMain_)->setBackgroundColor(Qt::white);
    auto* row = new QHBoxLayout(vMain_);
    row->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    row->setSpacing(kPaddingSmall + kPaddingTiny);

    vEdit_ = new QWidget(vMain_);
    vEdit_->setObjectName(QStringLiteral("vEdit"));
    // The column keeps its 24 points even when the image is empty, so the texts do not shift
    // between opened and unopened rows. The stretch under the 20-point image holds it at the top,
    // beside the title.
    vEdit_->setFixedWidth(24);
    auto* edit = new QVBoxLayout(vEdit_);
    edit->setContentsMargins(0, kPaddingTiny, 0, 0);
    imgSelected_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, vEdit_);
    imgSelected_->setObjectName(QStringLiteral("imgSelected"));
    imgSelected_->setFixedSize(20, 20);
    edit->addWidget(imgSelected_);
    edit->addStretch(1);
    row->addWidget(vEdit_);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPaddingTiny);
    lblTitle_ = new LKLabel(vMain_, LKLabelStyle::forSizeCode(1, LabelWeight::Bold));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblDescription_ = new LKLabel(vMain_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    lblTime_ = new LKLabel(vMain_, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::lightGreyColor()));
    lblTime_->setObjectName(QStringLiteral("lblTime"));
    texts->addWidget(lblTitle_);
    texts->addWidget(lblDescription_);
    texts->addWidget(lblTime_);
    row->addLayout(texts, 1);
    outer->addWidget(vMain_);

    vBottomLine_ = InboxListParts::separatorLine(this, QStringLiteral("vBottomLine"));
    outer->addWidget(vBottomLine_);
}

// Keeps the name next to the picture so that imageName can report what is shown. An empty name
// sets a null icon, which clears the mark left by an earlier notification.
void NotificationNewCell::showImage(const QString& name)
{
    imageName_ = name;
    imgSelected_->setImage(name.isEmpty() ? QIcon() : UIImageExt::imageNamed(name));
}

void NotificationNewCell::loadData(const QString& title, const QString& description, const QString& time,
                                   bool isClickEditOption, bool isOpened, bool isSelectRow, bool isShowLine)
{
    lblTitle_->setText(title);
    lblDescription_->setText(description);
    lblTime_->setText(time);
    // In edit mode isOpened is ignored: a selected row gets "Selected" on the overlay colour, an
    // unselected one "UnSelected" on white. Outside it isSelectRow is ignored: an unopened row
    // gets "Selected", an opened one no image. Both branches set the ground, so a reused row loses
    // an earlier selection colour.
    if (isClickEditOption) {
        showImage(isSelectRow ? QStringLiteral("Selected") : QStringLiteral("UnSelected"));
        platform::ui::Layer::of(vMain_)->setBackgroundColor(isSelectRow ? UIColorExt::lightGrayOverlayColor() : QColor(Qt::white));
    } else {
        showImage(isOpened ? QString() : QStringLiteral("Selected"));
        platform::ui::Layer::of(vMain_)->setBackgroundColor(Qt::white);
    }
    vBottomLine_->setVisible(isShowLine);
}
