#include "view_screens/detail/sale_detail_header_view.h"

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

namespace {

constexpr int kArrowSize = 20;

}  // namespace

SaleDetailHeaderView::SaleDetailHeaderView(QWidget* parent) : BaseView(parent)
{
    setObjectName(QStringLiteral("SaleDetailHeaderView"));
}

void SaleDetailHeaderView::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingTiny, kPadding, kPaddingTiny);
    row->setSpacing(kPaddingSmall);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    titleName1Label = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    titleName1Label->setObjectName(QStringLiteral("titleName1Label"));
    titleName1Label->setWordWrap(true);
    titleName2Label =
        new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    titleName2Label->setObjectName(QStringLiteral("titleName2Label"));
    titleName2Label->setWordWrap(true);
    titleName2Label->hide();
    texts->addStretch(1);
    texts->addWidget(titleName1Label);
    texts->addWidget(titleName2Label);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    iconArrow = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    iconArrow->setObjectName(QStringLiteral("iconArrow"));
    iconArrow->setFixedSize(kArrowSize, kArrowSize);
    row->addWidget(iconArrow, 0, Qt::AlignVCenter);
    showArrow(false);

    // A see-through button over the whole header takes the tap.
    button = new QPushButton(this);
    button->setObjectName(QStringLiteral("button"));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    platform::ui::pin(button, platform::ui::fillParent());
    // The button's own toggle is undone: clickAction flips the state once, as a tap from code does.
    connect(button, &QPushButton::clicked, this, [this](bool checked) {
        button->setChecked(!checked);
        clickAction(button);
    });
}

QString SaleDetailHeaderView::arrowImageName(bool isOpened)
{
    return isOpened ? QStringLiteral("ic-sale-up-black") : QStringLiteral("ic-sale-down-black");
}

void SaleDetailHeaderView::showArrow(bool isOpened)
{
    arrowName_ = arrowImageName(isOpened);
    iconArrow->setImage(UIImageExt::imageNamed(arrowName_));
}

bool SaleDetailHeaderView::isOpened() const
{
    return button && button->isChecked();
}

void SaleDetailHeaderView::loadData(const QString& title, const QString& subTitle, bool isOpened)
{
    runInitialization();
    titleName1Label->setText(title);
    titleName2Label->setText(subTitle);
    titleName2Label->setVisible(!subTitle.isEmpty());
    showArrow(isOpened);
    button->setChecked(isOpened);
}

void SaleDetailHeaderView::clickAction(QPushButton* sender)
{
    if (!sender)
        return;
    sender->setChecked(!sender->isChecked());
    const bool opened = sender->isChecked();
    showArrow(opened);
    if (auto* told = qobject_cast<SaleDetailHeaderViewDelegate*>(delegate_.data()))
        told->clickHeader(opened, index_);
}
