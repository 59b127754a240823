/*
 * Builds a bar with two stacked labels and a small arrow, and lays a flat button over all of it.
 * loadData() fills the labels and sets the starting fold state; after that a click runs
 * clickAction(), which flips the state, redraws the arrow and calls the owner's callback.
 * showIcon() changes only the icon's name and picture, so its callers keep selected_ in step
 * themselves.
 */
#include "screens/transaction/detail/transaction_detail_header_view_ui.h"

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
#include <QVBoxLayout>

TransactionDetailHeaderViewUI::TransactionDetailHeaderViewUI(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TransactionDetailHeaderViewUI"));
    setFixedHeight(kHeight);
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingTiny, kPadding, kPaddingTiny);
    row->setSpacing(kPaddingSmall);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    lblTitle = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(false);
    lblSubtitle = new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblSubtitle->setObjectName(QStringLiteral("lblSubtitle"));
    lblSubtitle->setWordWrap(false);
    // Equal stretches above and below keep the labels centred, also when the subtitle is hidden
    // and the title stands alone.
    texts->addStretch(1);
    texts->addWidget(lblTitle);
    texts->addWidget(lblSubtitle);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    imgIcon = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(20, 20);
    row->addWidget(imgIcon, 0, Qt::AlignVCenter);
    // The whole header takes the tap.
    btnClick = new QPushButton(this);
    btnClick->setObjectName(QStringLiteral("btnClick"));
    btnClick->setFlat(true);
    btnClick->setCheckable(false);
    btnClick->setFocusPolicy(Qt::NoFocus);
    btnClick->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(btnClick);
    // Pinned instead of added to the row, the button takes no layout space. It is created after
    // the labels and the icon, so it lies above them and gets their clicks.
    platform::ui::pin(btnClick, platform::ui::fillParent());
    connect(btnClick, &QPushButton::clicked, this, [this] { clickAction(btnClick); });
}

QString TransactionDetailHeaderViewUI::iconName(bool isExpand)
{
    return isExpand ? QStringLiteral("ic-sale-up-black") : QStringLiteral("ic-sale-down-black");
}

void TransactionDetailHeaderViewUI::showIcon(bool isExpand)
{
    iconImageName_ = iconName(isExpand);
    imgIcon->setImage(UIImageExt::imageNamed(iconImageName_));
}

void TransactionDetailHeaderViewUI::loadData(const QString& title, const QString& subtitle, bool isExpand)
{
    lblTitle->setText(title);
    lblSubtitle->setText(subtitle);
    // The layout skips a hidden label, so an empty subtitle leaves no blank line under the title.
    lblSubtitle->setVisible(!subtitle.isEmpty());
    showIcon(isExpand);
    selected_ = isExpand;
}

void TransactionDetailHeaderViewUI::clickAction(QPushButton* sender)
{
    // A null sender leaves the state and the arrow alone but still reaches the callback below.
    if (sender) {
        selected_ = !selected_;
        showIcon(selected_);
    }
    // Calling an empty std::function throws, so an owner may clear the callback. It runs after the
    // flip, so isSelected() already gives the new state.
    if (dropdownClick)
        dropdownClick();
}
