/*
 * Fills a list row from a TransactionRow, overwriting every part on each call except the amount's
 * caption, which changes only when the row brings one.
 */
#include "view_screens/transaction/cells/transaction_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"

TransactionCell::TransactionCell(QWidget* parent) : TransactionListCell(parent, StatusLook::Dot) {}

void TransactionCell::initialization()
{
    TransactionListCell::initialization();
    // Runs after the base initialization because it writes to lblBalanceTitle, which this class
    // does not create itself.
    setupLocalization();
}

void TransactionCell::setupLocalization()
{
    lblBalanceTitle->setText(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-BalanceDue")));
}

void TransactionCell::configure(const TransactionRow& row)
{
    platform::ui::setTextColor(lblTitle, row.titleColor);
    lblTitle->setText(row.title);
    lblCustomer->setText(row.customer);
    setStatus(row.statusColor.isValid() ? row.statusColor : QColor(Qt::transparent), row.status);
    lblBalance->setText(row.balance);
    if (row.balanceTitle)
        lblBalanceTitle->setText(*row.balanceTitle);
    setAttachmentShown(row.hasAttachment);
}
