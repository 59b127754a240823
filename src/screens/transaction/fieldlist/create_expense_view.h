#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What the expense form's view asks its controller. A controller that gives no answer leaves the
// view with no lines, empty texts, no error mark and no popover items, every optional row shown
// but the billing address (shown only once it has a value) and nothing locked.
class CreateExpenseViewDataSource {
public:
    virtual ~CreateExpenseViewDataSource() = default;
    virtual qint64 numberOfAdditionalInfo() { return 0; }
    virtual QString titleOfAdditionalInfoAtIndex(qint64 index);
    virtual qint64 numberOfExpenses() { return 0; }
    virtual bool shouldDisableBeneficiary() { return false; }
    virtual bool shouldShowBeneficiary() { return true; }
    virtual bool shouldDisablePayLaterSwitch() { return false; }
    // None: the row shows while it has a value.
    virtual std::optional<bool> shouldShowBillingAddress() { return std::nullopt; }
    virtual bool shouldShowAttachmentInfo() { return true; }
    virtual bool shouldShowTax() { return true; }
    virtual bool shouldShowDueDate() { return true; }
    virtual bool shouldShowPaymentPaid() { return true; }
    virtual bool shouldShowErrorAddItem() { return false; }
    virtual bool shouldDisablePayFromAccount() { return false; }
    // The dates the two pickers open on; none: the picker keeps its own.
    virtual std::optional<QDateTime> dateOfTransaction() { return std::nullopt; }
    virtual std::optional<QDateTime> dateOfDue() { return std::nullopt; }
    virtual QString titleOfExpenseAtIndex(qint64 index);
    virtual QString subtotalOfExpenseAtIndex(qint64 index);
    virtual QString detailOfExpenseAtIndex(qint64 index);
    virtual QString taxOfExpenseAtIndex(qint64 index);
};

// What the expense form's view tells its controller; every message is optional.
class CreateExpenseViewDelegate {
public:
    virtual ~CreateExpenseViewDelegate() = default;
    // Each change of the number field's text, as typed.
    virtual void createExpenseDidChangeTransactionNumber(const QString& number) { Q_UNUSED(number); }
    virtual void createExpenseDidSelectBeneficiary() {}
    virtual void createExpenseDidSelectPayFromAccount() {}
    virtual void createExpenseDidSelectPaymentMethod() {}
    virtual void createExpenseDidSelectAddExpense() {}
    virtual void createExpenseDidSelectItemAtIndex(qint64 index);
    virtual void createExpenseDidSelectWithholding() {}
    virtual void createExpenseDidSelectAdditionalInfoAtIndex(qint64 index);
    virtual void createExpenseDidSelectBillingAddress() {}
    virtual void createExpenseDidSelectMemo() {}
    virtual void createExpenseDidSelectTags() {}
    // Never sent by the view: the attachment row and the add-information list reach the form.
    virtual void createExpenseDidSelectAttachment() {}
    virtual void createExpenseDidSelectTransactionDate(const QDateTime& date);
    virtual void createExpenseDidSelectDueDate(const QDateTime& date);
    virtual void createExpenseDidSelectTerms() {}
    virtual void createExpenseDidChangePayLaterState(bool payLater);
    virtual void createExpenseDidDeleteItemAtIndex(qint64 index);
};

// The expense form as one grouped table of five sections: the number; the beneficiary, pay
// later, the two dates, the pay-from account and the payment method; the lines and the add-line
// row; the amounts; and the additional information (add-info, billing address, memo, tags,
// attachments), laid out on the grouped form table. A row that does not apply stays in place
// with height 0. The view holds no expense data: it asks its data source, the controller pushes
// texts in through the setters, and every tap and edit goes to the delegate.
class CreateExpenseView : public GroupedFormTable, public SwitchCellDelegate {
    Q_OBJECT
public:
    enum Section { kSectionNumber = 0, kSectionInfo, kSectionItems, kSectionAmount, kSectionAdditional, kSectionCount };
    enum InfoRow { kRowBeneficiary = 0, kRowPayLater, kRowTransactionDate, kRowDueDate, kRowPayFrom, kRowPaymentMethod };
    enum AmountRow { kRowSubtotal = 0, kRowTax, kRowTotal, kRowWithholding, kRowPaymentPaid, kRowBalanceDue };
    enum AdditionalRow { kRowAddInfo = 0, kRowBillingAddress, kRowMemo, kRowTag, kRowAttachment };
    static constexpr int kFixedRowHeight = 44;
    static constexpr int kItemRowHeight = 60;

    explicit CreateExpenseView(QWidget* parent = nullptr);
    ~CreateExpenseView() override;

    CreateExpenseViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreateExpenseViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreateExpenseViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateExpenseViewDelegate* delegate) { delegate_ = delegate; }

    TextFieldCell* cellExpenseNumber() const { return cellTransactionNumber(); }
    platform::ui::DetailTableViewCell* cellBeneficiary() const { return cellBeneficiary_; }
    SwitchCell* cellPayLater() const { return cellPayLater_; }
    platform::ui::DetailTableViewCell* cellPayFrom() const { return cellPayFrom_; }
    platform::ui::DetailTableViewCell* cellPaymentMethod() const { return cellPaymentMethod_; }
    platform::ui::DetailTableViewCell* cellAddExpense() const { return cellAddItem(); }
    platform::ui::DetailTableViewCell* cellPaymentPaid() const { return cellPaymentPaid_; }
    LKSubtitleCell* cellBillingAddress() const { return cellBillingAddress_; }

    void setExpenseNumber(const QString& number) { setTransactionNumber(number); }
    void setBeneficiaryName(const QString& name);
    void setPayLater(bool payLater);
    void setPayFromName(const QString& name);
    void setPaymentMethodName(const QString& name);
    void setPaymentPaid(const QString& amount);
    void setBillingAddress(const QString& address);

    void switchCellDidChangeState(SwitchCell* cell, bool on) override;

protected:
    void initialization() override;

private:
    void build();
    int billingAddressHeight();

    platform::ui::WeakDelegate<CreateExpenseViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateExpenseViewDelegate> delegate_;
    platform::ui::DetailTableViewCell* cellBeneficiary_ = nullptr;
    SwitchCell* cellPayLater_ = nullptr;
    platform::ui::DetailTableViewCell* cellPayFrom_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentMethod_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentPaid_ = nullptr;
    LKSubtitleCell* cellBillingAddress_ = nullptr;
};
