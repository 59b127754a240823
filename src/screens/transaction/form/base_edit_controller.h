#pragma once

#include "components/base_view_controller.h"
#include "models/menu_enums.h"  // CreateTransactionType: how the next create is saved

#include <memory>

class TRXCreateNormal;
class TransInvoice;
class TransactionViewModel;

// What the entry form's base asks of the form: the draft to send, and what to do with the stored
// document.
class BaseEditControllerDelegate {
public:
    virtual ~BaseEditControllerDelegate() = default;
    virtual std::shared_ptr<TRXCreateNormal> getTransactionData() = 0;
    virtual void onSuccessUpdateTransaction(const std::shared_ptr<TransInvoice>& document, bool isEdit) = 0;
};

// The base of the entry form: the create and edit calls with their loading overlay and error
// messages. A time-out offers a retry, which sends the same draft again (with the same token, so
// a create that did reach the service is not made twice).
class BaseEditController : public BaseViewController {
    Q_OBJECT
public:
    explicit BaseEditController(QWidget* parent = nullptr);
    ~BaseEditController() override;

    BaseEditControllerDelegate* baseDelegate() const { return baseDelegate_; }
    void setBaseDelegate(BaseEditControllerDelegate* delegate) { baseDelegate_ = delegate; }
    bool isEdit() const { return isEdit_; }
    bool isValueChanged() const { return isValueChanged_; }
    void setValueChanged(bool changed) { isValueChanged_ = changed; }
    CreateTransactionType createType() const { return createType_; }
    void setCreateType(CreateTransactionType type) { createType_ = type; }

    // Sends the delegate's draft as a new document / as the edit of its stored document.
    void callCreateApi();
    void callEditApi();

protected:
    const TransactionViewModel& transactionVM() const { return *transactionVM_; }
    void setTransactionVM(std::unique_ptr<TransactionViewModel> viewModel);
    void setEdit(bool edit) { isEdit_ = edit; }

private:
    void send(bool edit);

    BaseEditControllerDelegate* baseDelegate_ = nullptr;
    std::unique_ptr<TransactionViewModel> transactionVM_;
    bool isEdit_ = false;
    bool isValueChanged_ = false;
    CreateTransactionType createType_ = CreateTransactionType::normal;
};
