#include "screens/transaction/form/cells/ct_attachment_collection_cell.h"

#include "components/elided_label.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/placement.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPushButton>

CTAttachmentCollectionCell::CTAttachmentCollectionCell(QWidget* parent) : BaseCollectionViewCell(parent) {}

void CTAttachmentCollectionCell::initialization()
{
    BaseCollectionViewCell::initialization();
    setFixedSize(kWidth, kHeight);
    imageView_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFill, this);
    imageView_->setObjectName(QStringLiteral("imageView"));
    platform::ui::pin(imageView_, [](const QWidget*) { return QRect(0, 0, kWidth, kWidth); });
    platform::ui::Layer* frame = platform::ui::Layer::of(imageView_);
    frame->setBorderWidth(1);
    frame->setBorderColor(UIColorExt::dodgerBlueColor());
    frame->setCornerRadius(kCornerRadius);
    frame->setMasksToBounds(true);
    lblUnsupportedType_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::navyBlueColor(),
                                                                      Qt::AlignCenter));
    lblUnsupportedType_->setObjectName(QStringLiteral("lblUnsupportedType"));
    platform::ui::pin(lblUnsupportedType_, [](const QWidget*) { return QRect(0, 0, kWidth, kWidth); });
    lblUnsupportedType_->hide();
    btnDelete_ = new QPushButton(this);
    btnDelete_->setObjectName(QStringLiteral("btnDelete"));
    btnDelete_->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-close-white")));
    btnDelete_->setIconSize(QSize(10, 10));
    KitStyles::boxButton(btnDelete_, {.fillColor = UIColorExt::inkOverlayColor(), .cornerRadius = 11});
    platform::ui::pin(btnDelete_, [](const QWidget*) { return QRect(kWidth - 26, 4, 22, 22); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { btnDeleteDidClick(); });
    // A name wider than the tile ends in "…"; its start stays in sight.
    lblTitle_ = new Elided<LKLabel>(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                                    Qt::AlignHCenter | Qt::AlignVCenter));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setWordWrap(false);
    platform::ui::pin(lblTitle_, [](const QWidget*) { return QRect(0, kWidth, kWidth, kNameHeight); });
}

void CTAttachmentCollectionCell::configureCellWithTitleAndImageURL(const QString& title, const QUrl& imageURL)
{
    lblTitle_->setText(title);
    // Thumbnails load from web addresses only.
    platform::ui::ImageLoader::shared().setImage(imageView_, PhotoListTableViewCell::thumbnailUrl(imageURL.toString()),
                                                 QIcon());
    lblUnsupportedType_->hide();
}

void CTAttachmentCollectionCell::configureCellWithTitleAndUnsupportedFileExtensionString(const QString& title,
                                                                                         const QString& extension)
{
    lblTitle_->setText(title);
    lblUnsupportedType_->setText(QStringLiteral(".%1").arg(extension));
    platform::ui::ImageLoader::shared().setImage(imageView_, QUrl(), QIcon());
    lblUnsupportedType_->show();
    lblUnsupportedType_->raise();
    btnDelete_->raise();
}

void CTAttachmentCollectionCell::btnDeleteDidClick()
{
    if (auto* d = delegate_.get())
        d->attachmentCollectionCellDidClickDelete(this);
}
