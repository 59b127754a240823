/*
 * Lays a title and an icon side by side in a fixed-height bar and covers both with one flat
 * button. The owner passes the section's state to loadData, which sets the text and the matching
 * icon. A tap goes from the button through expandAction to onExpand and leaves the shown icon as
 * it is until loadData runs again.
 */
#include "screens/other_info/cells/transaction_create_header_view_ui.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>

TransactionCreateHeaderViewUI::TransactionCreateHeaderViewUI(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TransactionCreateHeaderViewUI"));
    setFixedHeight(kHeight);
    platform::ui::setBackgroundColor(this, UIColorExt::lightSmokeColor());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    row->addWidget(lblTitle_, 1);
    imgIcon_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(20, 20);
    row->addWidget(imgIcon_);
    // The whole header takes the tap.
    btnExpand_ = new QPushButton(this);
    btnExpand_->setObjectName(QStringLiteral("btnExpand"));
    btnExpand_->setFlat(true);
    KitStyles::iconButton(btnExpand_);
    // Pinned outside the row layout and created last, so the button lies above the title and the
    // icon and gets the taps meant for them.
    platform::ui::pin(btnExpand_, platform::ui::fillParent());
    connect(btnExpand_, &QPushButton::clicked, this, [this] { expandAction(); });
}

QString TransactionCreateHeaderViewUI::iconName(bool isExpand)
{
    return isExpand ? QStringLiteral("ic-sale-collapse") : QStringLiteral("ic-sale-expand");
}

void TransactionCreateHeaderViewUI::loadData(const HeaderObject& header)
{
    lblTitle_->setText(header.name);
    // The name is kept beside the image so that iconImageName() can report which icon is showing.
    iconImageName_ = iconName(header.isExpand);
    imgIcon_->setImage(UIImageExt::imageNamed(iconImageName_));
}

void TransactionCreateHeaderViewUI::expandAction()
{
    // onExpand starts as a lambda that does nothing, but an owner may assign an empty function,
    // and calling that would throw.
    if (onExpand)
        onExpand();
}
