/*
 * Provides the two rows of an approval list: one for a document and one for the list without
 * documents. The document row creates its labels and grid once in initialization and is refilled
 * by loadData, which sets each value that depends on the document so that nothing of the previous
 * one remains. The empty row has fixed texts and needs no loading step.
 */
#include "screens/inbox/cells/require_approval_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

RequireApprovalCell::RequireApprovalCell(QWidget* parent) : BaseTableViewCell(parent) {}

void RequireApprovalCell::initialization()
{
    BaseTableViewCell::initialization();
    // The helper lives for this call only; the members keep the pointers to the labels and the
    // line it hands out.
    const DocumentRow row(this,
                          DocumentRowStyle::list(UIColorExt::sidemenuSeparatorColor(), QStringLiteral("vBottomLine")));
    vBottomLine_ = row.line();
    transactionNoLabel_ = row.label("transactionNoLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Medium));
    totalTitleLabel_ = row.label("totalTitleLabel", LKLabelStyle::forSizeCode(0, LabelWeight::Regular,
                                                                             UIColorExt::mediumGreyColor(), Qt::AlignRight));
    customerNameLabel_ = row.label("customerNameLabel", LKLabelStyle::forSizeCode(2));
    balanceDue_ = row.label("balanceDue", LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                                   Qt::AlignRight));
    transactionDateLabel_ = row.label("transactionDateLabel", LKLabelStyle::forSizeCode(0, LabelWeight::Regular,
                                                                                       UIColorExt::mediumGreyColor()));

    QGridLayout* grid = row.grid();
    grid->addWidget(transactionNoLabel_, 0, 0);
    grid->addWidget(totalTitleLabel_, 0, 1);
    grid->addWidget(customerNameLabel_, 1, 0);
    grid->addWidget(balanceDue_, 1, 1);
    // Row 2, column 0, spanning one row and two columns: the date has no counterpart on the right
    // and takes the full width.
    grid->addWidget(transactionDateLabel_, 2, 0, 1, 2);

    // The caption is the same for each document, so it is set once here and loadData leaves it
    // alone.
    totalTitleLabel_->setText(platform::localized("Common-Total", "Common"));
}

void RequireApprovalCell::loadData(const TransInvoice& document)
{
    // The colour depends on the document, so the style is applied on each load; a row reused for
    // an unsupported document turns from 0x009BDE to 0x777777. Size code 1 and the medium weight
    // repeat the values from initialization, and a change to one place has to be made in the
    // other.
    LKLabelStyle number = LKLabelStyle::forSizeCode(1, LabelWeight::Medium,
                                                    UIColorExt::colorWithHex(document.isSupportedTransaction() ? 0x009BDE : 0x777777));
    transactionNoLabel_->applyStyle(number);
    transactionNoLabel_->setText(document.transactionNo);
    customerNameLabel_->setText(document.personName);
    // A reused row keeps no date of an earlier document.
    transactionDateLabel_->setText(document.transactionDate.isValid()
                                       ? DateExt::formatDate(document.transactionDate, Constants::FormatType::kDateFormat1)
                                       : QString());
    // The total arrives as a finished string and is shown unchanged; despite the label's name, no
    // balance is worked out here.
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
    // These are the default texts. A list that needs others can replace them through the label
    // accessors, but only after this method has run, since the labels are null before it and the
    // texts are overwritten in it.
    auto& texts = platform::Localization::shared();
    titleLabel_->setText(texts.localized(QStringLiteral("No transactions to approve"), QStringLiteral("Transaction")));
    contentLabel_->setText(texts.localized(QStringLiteral("Transactions that need your approval will be listed here."),
                                           QStringLiteral("Transaction")));
}
