#include "screens/transaction/form/cells/ct_attachment_add_collection_cell.h"

#include "components/lk_label.h"
#include "platform/ui/layer.h"
#include "platform/ui/placement.h"
#include "screens/transaction/form/cells/ct_attachment_collection_cell.h"
#include "utils/uicolor_ext.h"

CTAttachmentAddCollectionCell::CTAttachmentAddCollectionCell(QWidget* parent) : BaseCollectionViewCell(parent) {}

void CTAttachmentAddCollectionCell::initialization()
{
    BaseCollectionViewCell::initialization();
    setFixedSize(sizeHint());
    lblAdd_ = new LKLabel(this, LKLabelStyle::forSizeCode(6, LabelWeight::Regular, UIColorExt::dodgerBlueColor(),
                                                          Qt::AlignCenter));
    lblAdd_->setObjectName(QStringLiteral("lblAdd"));
    lblAdd_->setText(QStringLiteral("+"));
    constexpr int side = CTAttachmentCollectionCell::kWidth;
    platform::ui::pin(lblAdd_, [](const QWidget*) { return QRect(0, 0, side, side); });
    platform::ui::Layer* frame = platform::ui::Layer::of(lblAdd_);
    frame->setBorderWidth(1);
    frame->setBorderColor(UIColorExt::dodgerBlueColor());
    frame->setCornerRadius(CTAttachmentCollectionCell::kCornerRadius);
}

QSize CTAttachmentAddCollectionCell::sizeHint() const
{
    return QSize(CTAttachmentCollectionCell::kWidth, CTAttachmentCollectionCell::kHeight);
}
