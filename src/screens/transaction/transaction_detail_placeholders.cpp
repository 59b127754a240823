// Stand-ins for the detail screen's own load cycle, title and history rule, which the actions
// call: a load that binds the totals panel and the approval line only. This file goes when the
// actions join the finished screen.
#include "screens/transaction/transaction_detail_controller.h"

#include "models/trans_invoice.h"
#include "platform/ui/guarded.h"
#include "screens/transaction/detail/totals_panel.h"

void TransactionDetailController::getDetail(bool isPullRefresh)
{
    checkIfUserCanApprove();
    if (!detail_)
        return;
    if (!isPullRefresh)
        setLoadingVisible(true);
    transactionVM->getDetail(
        *detail_, platform::ui::guarded(this, [this, isPullRefresh](const std::shared_ptr<TransInvoice>& document,
                                                                    const TransactionViewModel::Error& error) {
            if (!isPullRefresh)
                setLoadingVisible(false);
            if (error || !document)
                return;
            setDetail(document);
            setupRightBarButtonItems();
            const bool payment =
                document->type == TransactionTypeReceivePayment || document->type == TransactionTypePurchasePayment;
            if (payment) {
                setupViewBottomForPayment();
                setupFloatingButtonForPaymentTransaction();
            } else {
                setupViewBottom();
                setupActionButton();
            }
            setupApproveNew();
            if (document->status == TransactionStatusDraft)
                isFromDraftTransaction = true;
        }));
}

void TransactionDetailController::localization()
{
    totalsPanel()->localization();
}

bool TransactionDetailController::isCheckRoleHistory() const
{
    return detail_ && detail_->shouldShowHistory();
}
