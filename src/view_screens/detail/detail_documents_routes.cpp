#include "view_screens/detail/detail_documents_routes.h"

#include "platform/ui/screen_factory.h"
#include "view_screens/detail/detail_transaction_storyboard.h"
#include "view_screens/detail/detail_transaction_view_controller.h"
#include "view_screens/detail/email/send_email_view_controller.h"
#include "view_screens/detail/payment/payment_detail_storyboard.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"
#include "view_screens/detail/history/transaction_history_order_view_controller.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"

namespace DetailDocumentsRoutes {

TransactionHistoryViewController* makeTransactionHistory(const std::shared_ptr<TransInvoice>& document)
{
    return document ? new TransactionHistoryViewController(document) : nullptr;
}

TransactionHistoryOrderViewController* makeTransactionHistoryOrder(const std::shared_ptr<TransInvoice>& document)
{
    return document ? new TransactionHistoryOrderViewController(document) : nullptr;
}

SendEmailViewController* makeSendEmail(const std::shared_ptr<TransInvoice>& document, QObject* delegate)
{
    auto* email = new SendEmailViewController;
    email->setInvoice(document);
    email->setDelegate(delegate);
    return email;
}

PaymentTransactionDetailViewController* makePaymentTransactionDetail(const std::shared_ptr<TransInvoice>& payment,
                                                                     QObject* delegate)
{
    if (!payment)
        return nullptr;
    auto* screen = platform::ui::ScreenFactory::shared().make<PaymentTransactionDetailViewController>(
        PaymentDetailStoryboard::kPaymentTransactionDetailViewController,
        PaymentDetailStoryboard::kPaymentTransactionDetailViewController);
    if (screen) {
        screen->setInvoice(payment);
        screen->setDelegate(delegate);
    }
    return screen;
}

DetailTransactionViewController* makeDetailTransaction(const std::shared_ptr<TransInvoice>& document,
                                                       QObject* delegate)
{
    if (!document)
        return nullptr;
    auto* screen = platform::ui::ScreenFactory::shared().make<DetailTransactionViewController>(
        DetailTransactionStoryboard::kDetailTransactionViewController,
        DetailTransactionStoryboard::kDetailTransactionViewController);
    if (screen) {
        screen->setDetailTransaction(document);
        screen->setDelegate(delegate);
    }
    return screen;
}

}  // namespace DetailDocumentsRoutes
