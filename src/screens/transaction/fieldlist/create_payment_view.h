#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <optional>

class LKLabel;

// What the payment form's view asks its controller. A controller that gives no answer leaves the
// popover empty, the account row without a title, the date picker on its own dates and the
// attachment row shown.
class CreatePaymentViewDataSource {
public:
    virtual ~CreatePaymentViewDataSource() = default;
    virtual qint64 numberOfAdditionalInfo() { return 0; }
    virtual QString titleOfAdditionalInfoAtIndex(qint64 index);
    virtual QString titleOfDepositTo() { return QString(); }
    virtual std::optional<QDateTime> dateOfPayment() { return std::nullopt; }
    virtual bool shouldShowAttachmentInfo() { return true; }
};

// What the payment form's view tells its controller; every message is optional.
class CreatePaymentViewDelegate {
public:
    virtual ~CreatePaymentViewDelegate() = default;
    virtual void createPaymentDidSelectPaymentDate(const QDateTime& date);
    virtual void createPaymentDidSelectDepositAccount() {}
    virtual void createPaymentDidSelectPaymentMethod() {}
    virtual void createPaymentDidSelectWithholding() {}
    // Each change of the number field's text, as typed.
    virtual void createPaymentDidChangeInvoiceNumber(const QString& number) { Q_UNUSED(number); }
    virtual void createPaymentDidChangePaidAmount(const QString& amount);
    virtual void createPaymentDidSelectAdditionalInfoAtIndex(qint64 index);
    virtual void createPaymentDidFinishEditingPaymentAmount() {}
    virtual void createPaymentDidStartEditingPaymentAmount() {}
    virtual void createPaymentDidSelectMemo() {}
    virtual void createPaymentDidSelectTags() {}
    // Never sent by the view: the attachment row and the add-information list reach the form.
    virtual void createPaymentDidSelectAttachment() {}
};

// The payment form: a blue band with the paid document's number, its contact and the payment's
// total over one grouped table of four sections: the number; the payment date, the deposit-to
// (or pay-from) account and the payment method; the balance due, the typed payment amount, the
// withholding and the total; and the additional information (add-info, memo, tags,
// attachments), laid out on the grouped form table; a row that does not apply stays in place
// with height 0. The view holds no payment data: the controller pushes texts in through the setters,
// and every tap and edit goes to the delegate.
class CreatePaymentView : public GroupedFormTable, public TextFieldSubtitleCellDelegate {
    Q_OBJECT
public:
    enum Section { kSectionNumber = 0, kSectionInfo, kSectionAmount, kSectionAdditional, kSectionCount };
    enum InfoRow { kRowPaymentDate = 0, kRowDepositTo, kRowPaymentMethod };
    enum AmountRow { kRowBalanceDue = 0, kRowPaymentAmount, kRowWithholding, kRowTotal };
    enum AdditionalRow { kRowAddInfo = 0, kRowMemo, kRowTag, kRowAttachment };
    static constexpr int kNumberRowHeight = 44;

    explicit CreatePaymentView(QWidget* parent = nullptr);
    ~CreatePaymentView() override;

    CreatePaymentViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreatePaymentViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreatePaymentViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreatePaymentViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* containerHeader() const { return containerHeader_; }
    LKLabel* lblTransactionInfo() const { return lblTransactionInfo_; }
    LKLabel* lblTransactionToPayNo() const { return lblTransactionToPayNo_; }
    LKLabel* lblCustomerName() const { return lblCustomerName_; }
    LKLabel* lblTotalPaymentTitle() const { return lblTotalPaymentTitle_; }
    LKLabel* lblTotalPayment() const { return lblTotalPayment_; }
    platform::ui::DetailTableViewCell* cellPaymentDate() const { return cellTransactionDate(); }
    platform::ui::DetailTableViewCell* cellDepositTo() const { return cellDepositTo_; }
    platform::ui::DetailTableViewCell* cellPaymentMethod() const { return cellPaymentMethod_; }
    TextFieldSubtitleCell* cellPaymentAmount() const { return cellPaymentAmount_; }
    // Null until the date row is first tapped.
    LKDatePickerView* datePickerPaymentDate() const { return datePickerPaymentDate_; }

    void setTransactionToPayNumber(const QString& number);
    void setCustomerName(const QString& name);
    void setTotalPayment(const QString& total);
    void setPaymentDate(const QString& date) { setTransactionDate(date); }
    void setDepositAccountName(const QString& name);
    void setPaymentMethodName(const QString& name);
    void setPaymentAmount(const QString& amount);
    void setTotalAmount(const QString& total) { setTotal(total); }

    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;

protected:
    void initialization() override;

private:
    void build();
    void buildHeader(QLayout* column);

    platform::ui::WeakDelegate<CreatePaymentViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreatePaymentViewDelegate> delegate_;
    QWidget* containerHeader_ = nullptr;
    LKLabel* lblTransactionInfo_ = nullptr;
    LKLabel* lblTransactionToPayNo_ = nullptr;
    QWidget* separatorInfo_ = nullptr;
    LKLabel* lblCustomerName_ = nullptr;
    LKLabel* lblTotalPaymentTitle_ = nullptr;
    LKLabel* lblTotalPayment_ = nullptr;
    platform::ui::DetailTableViewCell* cellDepositTo_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentMethod_ = nullptr;
    TextFieldSubtitleCell* cellPaymentAmount_ = nullptr;
    QPointer<LKDatePickerView> datePickerPaymentDate_;
};
