#include "screens/contact/cells/new_contact_table_cell.h"

#include "components/figure_column.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

NewContactTableCell::NewContactTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewContactTableCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall + 2, kPadding, kPaddingSmall + 2);
    row->setSpacing(kPaddingSmall);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    nameLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    nameLabel_->setObjectName(QStringLiteral("nameLabel"));
    nameLabel_->setWordWrap(true);
    const LKLabelStyle small = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    companyLabel_ = new LKLabel(this, small);
    companyLabel_->setObjectName(QStringLiteral("companyLabel"));
    companyLabel_->setWordWrap(true);
    left->addWidget(nameLabel_);
    left->addWidget(companyLabel_);
    row->addLayout(left, 1);

    const FigureColumn right =
        makeFigureColumn(this, small, QStringLiteral("balanceTitleLabel"), QStringLiteral("balanceLabel"));
    balanceTitleLabel_ = right.caption;
    balanceLabel_ = right.figure;
    row->addLayout(right.layout);
}

void NewContactTableCell::configure(const ContactRow& row)
{
    platform::ui::setTextColor(nameLabel_, UIColorExt::dodgerBlueColor());
    nameLabel_->setText(row.name);
    companyLabel_->setText(row.company);
    balanceLabel_->setText(row.balance);
    balanceTitleLabel_->setText(balanceCaption());
}

QString NewContactTableCell::balanceCaption() const
{
    return platform::localized("Balance", "Contact");
}

void NewContactTableCell::setBalanceHidden(bool hidden)
{
    balanceLabel_->setVisible(!hidden);
    balanceTitleLabel_->setVisible(!hidden);
}
