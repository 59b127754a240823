/*
 * Sends the delegate's draft to the view model and reports the outcome: callCreateApi and
 * callEditApi both end in send(), whose flag picks the request and is handed back with the stored
 * document. Without a delegate or a draft nothing is sent and no overlay appears.
 */
#include "screens/transaction/form/base_edit_controller.h"

#include "models/trx_create_normal.h"
#include "platform/ui/guarded.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/answer_reading.h"

BaseEditController::BaseEditController(QWidget* parent)
    : BaseViewController(parent)
    , transactionVM_(std::make_unique<TransactionViewModel>())
{
}

// Defined here, where TransactionViewModel is a complete type; the header only forward-declares
// it, and unique_ptr cannot delete an incomplete type.
BaseEditController::~BaseEditController() = default;

void BaseEditController::setTransactionVM(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        transactionVM_ = std::move(viewModel);
}

void BaseEditController::callCreateApi()
{
    send(false);
}

void BaseEditController::callEditApi()
{
    send(true);
}

void BaseEditController::send(bool edit)
{
    if (!baseDelegate_)
        return;
    const std::shared_ptr<TRXCreateNormal> draft = baseDelegate_->getTransactionData();
    if (!draft)
        return;
    setLoadingVisible(true);
    auto answer = platform::ui::guarded(
        this, [this, edit](const std::shared_ptr<TransInvoice>& document, const TransactionViewModel::Error& error) {
            setLoadingVisible(false);
            if (error || !document) {
                // An answer that brought no document is malformed, never a silent success.
                const platform::Error shown = error ? *error : AnswerReading::invalidResponseFormat();
                // The retry goes through send() again, so the delegate is asked for its draft
                // afresh while edit stays as captured.
                showErrorMessage(shown, platform::ui::guarded(this, [this, edit] { send(edit); }));
                return;
            }
            if (baseDelegate_)
                baseDelegate_->onSuccessUpdateTransaction(document, edit);
        });
    if (edit)
        transactionVM_->edit(draft, answer);
    else
        transactionVM_->create(draft, answer);
}
