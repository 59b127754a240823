/*
 * Lays out one quote row as a two-column grid and fills it from a TransInvoice. The widgets are
 * made once in initialization; loadData then overwrites their contents for each quote the cell is
 * used for. Which amount is shown is decided in moneyText, a static function that needs no cell.
 */
#include "view_screens/quotation/cells/show_order_table_cell.h"

#include "components/document_row.h"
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

ShowOrderTableCell::ShowOrderTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ShowOrderTableCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    // Only this helper is local: the line and labels it hands out are kept in the fields, because
    // loadData writes to them later.
    const DocumentRow row(this, DocumentRowStyle::list(UIColorExt::lightGreyColor(), QStringLiteral("lineView")));
    lineView = row.line();

    orderTitleLabel = row.label("orderTitleLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    dateLabel = row.label("dateLabel",
                      LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignRight));
    nameLabel = row.label("nameLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    balanceTitleLabel = row.label("balanceTitleLabel", LKLabelStyle::forSizeCode(0, LabelWeight::Regular,
                                                                              UIColorExt::mediumGreyColor(), Qt::AlignRight));
    moneyLabel = row.label("moneyLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    moneyLabel->setWordWrap(false);
    dateLabel->setWordWrap(false);

    QGridLayout* grid = row.grid();
    grid->addWidget(orderTitleLabel, 0, 0);
    grid->addWidget(dateLabel, 0, 1);
    // The name spans grid rows 1 and 2, beside both the caption and the amount, and is aligned to
    // the top so that a short name sits level with the caption.
    grid->addWidget(nameLabel, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(balanceTitleLabel, 1, 1);
    grid->addWidget(moneyLabel, 2, 1);
}

QString ShowOrderTableCell::moneyText(const TransInvoice& data)
{
    // A journal entry shows its subtotal as the record writes it, parentheses and all.
    if (data.type == TransactionTypeJournalEntry)
        return data.subtotalStr;
    // Only an empty result from settledAmount falls through to the balance due; a settled amount
    // that is present wins whatever its text is.
    return TransactionListCell::settledAmount(data).value_or(data.balanceDueStr);
}

void ShowOrderTableCell::loadData(const TransInvoice& data, bool hiddenLine)
{
    orderTitleLabel->setText(data.transactionNo);
    nameLabel->setText(data.personName);
    dateLabel->setText(DateExt::formattedDate(data.transactionDate, kDateFormat2));
    balanceTitleLabel->setText(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-BalanceDue")));
    moneyLabel->setText(moneyText(data));
    // Set on each load, in both directions: a reused cell whose line was hidden for one quote must
    // show it again for the next.
    lineView->setHidden(hiddenLine);
}
