#include "view_screens/transaction/cells/transaction_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"

TransactionCell::TransactionCell(QWidget* parent) : TransactionListCell(parent, StatusLook::Dot) {}

void TransactionCell::initialization()
{
    TransactionListCell::initialization();
    setupLocalization();
}

void TransactionCell::setupLocalization()
{
    lblBalanceTitle->setText(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-BalanceDue")));
}

void TransactionCell::configureCellWithTitle(const QString& title, const QString& customer, const QString& status,
                                             const QColor& statusColor, const QString& balance, bool shouldShowAttachment)
{
    lblTitle->setText(title);
    lblCustomer->setText(customer);
    lblStatus->setText(status);
    setStatusColor(statusColor);
    lblBalance->setText(balance);
    // Without attachments the paper clip takes no room.
    imgAttachment->setVisible(shouldShowAttachment);
}

void TransactionCell::setTitleColor(const QColor& color)
{
    platform::ui::setTextColor(lblTitle, color);
}

void TransactionCell::setStatusColor(const QColor& color)
{
    setStatus(color.isValid() ? color : QColor(Qt::transparent), lblStatus->text());
}

void TransactionCell::setBalanceTitle(const QString& balanceTitle)
{
    lblBalanceTitle->setText(balanceTitle);
}
