#include "view_screens/quotation/cells/show_order_table_cell.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

ShowOrderTableCell::ShowOrderTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ShowOrderTableCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    const auto label = [this](const char* name, const LKLabelStyle& st) {
        auto* l = new LKLabel(this, st);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(kPaddingTiny);

    orderTitleLabel = label("orderTitleLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    dateLabel = label("dateLabel",
                      LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignRight));
    nameLabel = label("nameLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    balanceTitleLabel = label("balanceTitleLabel", LKLabelStyle::forSizeCode(0, LabelWeight::Regular,
                                                                              UIColorExt::mediumGreyColor(), Qt::AlignRight));
    moneyLabel = label("moneyLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    moneyLabel->setWordWrap(false);
    dateLabel->setWordWrap(false);

    grid->addWidget(orderTitleLabel, 0, 0);
    grid->addWidget(dateLabel, 0, 1);
    grid->addWidget(nameLabel, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(balanceTitleLabel, 1, 1);
    grid->addWidget(moneyLabel, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    column->addLayout(grid);

    lineView = new QWidget(this);
    lineView->setObjectName(QStringLiteral("lineView"));
    lineView->setFixedHeight(1);
    platform::ui::setBackgroundColor(lineView, UIColorExt::lightGreyColor());
    column->addWidget(lineView);
}

QString ShowOrderTableCell::moneyText(const TransInvoice& data)
{
    // A journal entry shows its subtotal as the record writes it, parentheses and all.
    if (data.type == TransactionTypeJournalEntry)
        return data.subtotalStr;
    return TransactionListCell::settledAmount(data).value_or(data.balanceDueStr);
}

void ShowOrderTableCell::loadData(const TransInvoice& data, bool hiddenLine)
{
    orderTitleLabel->setText(data.transactionNo);
    nameLabel->setText(data.personName);
    dateLabel->setText(DateExt::formattedDate(data.transactionDate, kDateFormat2));
    balanceTitleLabel->setText(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-BalanceDue")));
    moneyLabel->setText(moneyText(data));
    lineView->setHidden(hiddenLine);
}
