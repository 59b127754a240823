#include "screens/inbox/cells/require_approval_cell.h"

#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "screens/inbox/cells/inbox_list_parts.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

QString common(const char* key)
{
    return platform::Localization::shared().localized(QString::fromUtf8(key), QStringLiteral("Common"));
}

}  // namespace

RequireApprovalCell::RequireApprovalCell(QWidget* parent) : BaseTableViewCell(parent) {}

void RequireApprovalCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(kPaddingTiny);

    transactionNoLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Medium));
    transactionNoLabel_->setObjectName(QStringLiteral("transactionNoLabel"));
    totalTitleLabel_ =
        new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignRight));
    totalTitleLabel_->setObjectName(QStringLiteral("totalTitleLabel"));
    customerNameLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2));
    customerNameLabel_->setObjectName(QStringLiteral("customerNameLabel"));
    balanceDue_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    balanceDue_->setObjectName(QStringLiteral("balanceDue"));
    transactionDateLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    transactionDateLabel_->setObjectName(QStringLiteral("transactionDateLabel"));

    grid->addWidget(transactionNoLabel_, 0, 0);
    grid->addWidget(totalTitleLabel_, 0, 1);
    grid->addWidget(customerNameLabel_, 1, 0);
    grid->addWidget(balanceDue_, 1, 1);
    grid->addWidget(transactionDateLabel_, 2, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    layout->addLayout(grid);
    vBottomLine_ = InboxListParts::separatorLine(this, QStringLiteral("vBottomLine"));
    layout->addWidget(vBottomLine_);

    totalTitleLabel_->setText(common("Common-Total"));
}

void RequireApprovalCell::loadData(const TransInvoice& document)
{
    LKLabelStyle number = LKLabelStyle::forSizeCode(1, LabelWeight::Medium,
                                                    UIColorExt::colorWithHex(document.isSupportedTransaction() ? 0x009BDE : 0x777777));
    transactionNoLabel_->applyStyle(number);
    transactionNoLabel_->setText(document.transactionNo);
    customerNameLabel_->setText(document.personName);
    // A reused row keeps no date of an earlier document.
    transactionDateLabel_->setText(document.transactionDate.isValid()
                                       ? DateExt::formatDate(document.transactionDate, Constants::FormatType::kDateFormat1)
                                       : QString());
    balanceDue_->setText(document.totalStr);
}

RequireApprovalEmptyCell::RequireApprovalEmptyCell(QWidget* parent) : BaseTableViewCell(parent) {}

void RequireApprovalEmptyCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPaddingMedium + kPaddingSmall, kPadding, kPaddingMedium);
    layout->setSpacing(kPaddingTiny);
    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignCenter));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    contentLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignCenter));
    contentLabel_->setObjectName(QStringLiteral("contentLabel"));
    layout->addWidget(titleLabel_);
    layout->addWidget(contentLabel_);
    auto& texts = platform::Localization::shared();
    titleLabel_->setText(texts.localized(QStringLiteral("No transactions to approve"), QStringLiteral("Transaction")));
    contentLabel_->setText(texts.localized(QStringLiteral("Transactions that need your approval will be listed here."),
                                           QStringLiteral("Transaction")));
}
