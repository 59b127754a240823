#include "screens/contact/cells/transaction_cell_new.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

TransactionCellNew::TransactionCellNew(QWidget* parent) : TransactionListCell(parent, StatusLook::Dot) {}

void TransactionCellNew::initialization()
{
    TransactionListCell::initialization();
    setupLocalization();
}

void TransactionCellNew::setupLocalization()
{
    lblBalanceTitle->setText(platform::localized("TransactionDetail-BalanceDue", "Transaction"));
}

void TransactionCellNew::updateData(const TransInvoice& document, bool showsAttachment)
{
    const bool showsTotal = document.isTransactionTypePayment() || document.status == TransactionStatusPaid;
    lblBalance->setText(showsTotal ? document.totalStr : document.balanceDueStr);
    lblBalanceTitle->setText(platform::localized(showsTotal ? "TransactionDetail-Total" : "TransactionDetail-BalanceDue",
                                                 "Transaction"));
    platform::ui::setTextColor(lblTitle, document.isSupportedTransaction() ? UIColorExt::blueColor()
                                                                           : UIColorExt::captionGreyColor());
    lblTitle->setText(document.displayTypeTransactionNumber());
    lblCustomer->setText(document.desc);
    const QColor dot = EnumUtil::colorForTransactionStatus(document.status);
    setStatus(dot.isValid() ? dot : QColor(Qt::transparent), EnumUtil::stringDisplayForTransactionStatus(document.status));
    // Without the clip the title row keeps no room for it: neither its 14 points nor the 8 after it.
    setAttachmentShown(showsAttachment);
}
