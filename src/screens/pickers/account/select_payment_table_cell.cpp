/*
 * Builds a white account row with two stacked texts and a radio picture, then refills it on each
 * load. The constructor only passes the parent on; the labels and the icon come from
 * initialization(), so both load methods need it to have run. Each load rewrites both texts and
 * the radio, so a row used again keeps nothing of its former account.
 */
#include "screens/pickers/account/select_payment_table_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SelectPaymentTableCell::SelectPaymentTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void SelectPaymentTableCell::initialization()
{
    BaseTableViewCell::initialization();
    KitStyles::box(this, {.fillColor = Qt::white, .borderColor = UIColorExt::rowLineColor(), .bottomBorderOnly = true});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    subbTitleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    subbTitleLabel_->setObjectName(QStringLiteral("subbTitleLabel"));
    // Equal stretches above and below keep the two lines centred in the row's height.
    texts->addStretch();
    texts->addWidget(titleLabel_);
    texts->addWidget(subbTitleLabel_);
    texts->addStretch();
    row->addLayout(texts, 1);
    actionIcon_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    actionIcon_->setObjectName(QStringLiteral("actionIcon"));
    actionIcon_->setFixedSize(22, 22);
    row->addWidget(actionIcon_);
    // Must follow the creation of actionIcon_, which setActive() uses; it replaces the empty icon
    // with the off picture.
    setActive(false);
}

QSize SelectPaymentTableCell::sizeHint() const
{
    return QSize(BaseTableViewCell::sizeHint().width(), kHeight);
}

void SelectPaymentTableCell::setActive(bool active)
{
    active_ = active;
    actionIcon_->setImage(UIImageExt::imageNamed(active ? QStringLiteral("ic-sale-radio-active")
                                                        : QStringLiteral("ic-sale-radio-inactive")));
}

void SelectPaymentTableCell::loadData(const std::shared_ptr<Account>& account, bool active)
{
    // The null test comes first, so the ID is not read through a null pointer. The radio follows
    // `active` even when the texts are blanked.
    const bool shown = account && account->ID > 0;
    titleLabel_->setText(shown ? account->name : QString());
    subbTitleLabel_->setText(shown ? account->number : QString());
    setActive(active);
}

// Shows the texts whatever the ID is: an account with ID 0 keeps its name here, while loadData()
// would blank it.
void SelectPaymentTableCell::loadWithAccount(const Account& account, bool active)
{
    titleLabel_->setText(account.name);
    subbTitleLabel_->setText(account.number);
    setActive(active);
}
