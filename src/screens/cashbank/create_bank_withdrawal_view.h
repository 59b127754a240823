#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What the withdrawal form's view asks its controller. Every question has an answer for a
// controller that gives none: no lines, empty texts, no date, and every flag off except that the
// payee row shows.
class CreateBankWithdrawalViewDataSource {
public:
    virtual ~CreateBankWithdrawalViewDataSource() = default;
    virtual qint64 numberOfItems() { return 0; }
    virtual QString titleOfItemAtIndex(qint64 index);
    virtual QString subtotalOfItemAtIndex(qint64 index);
    virtual QString detailOfItemAtIndex(qint64 index);
    virtual QString taxOfItemAtIndex(qint64 index);
    // The date the date picker opens on; none: the picker keeps its own.
    virtual std::optional<QDateTime> dateOfTransaction() { return std::nullopt; }
    virtual bool shouldShowErrorAddItem() { return false; }
    virtual bool shouldShowTax() { return false; }
    virtual bool shouldDisablePaymentFor() { return false; }
    virtual bool shouldShowPayee() { return true; }
    virtual bool shouldDisablePayee() { return false; }
    virtual bool shouldShowAttachmentInfo() { return false; }
    virtual bool shouldSelectPaymentForAtIndex(qint64 index);
    virtual qint64 numberOfPaymentFor() { return 0; }
    virtual QString titleOfPaymentForAtIndex(qint64 index);
    virtual qint64 numberOfAdditionalInfo() { return 0; }
    virtual QString titleOfAdditionalInfoAtIndex(qint64 index);
    virtual QString titleOfAddItem() { return QString(); }
};

// What the withdrawal form's view tells its controller; every message is optional.
class CreateBankWithdrawalViewDelegate {
public:
    virtual ~CreateBankWithdrawalViewDelegate() = default;
    // Each change of the number field's text, as typed.
    virtual void createWithdrawalDidChangeTransactionNumber(const QString& number) { Q_UNUSED(number); }
    virtual void createWithdrawalDidSelectPayee() {}
    virtual void createWithdrawalDidSelectPayFrom() {}
    virtual void createWithdrawalDidSelectTransactionDate(const QDateTime& date);
    virtual void createWithdrawalDidSelectPaymentForAtIndex(qint64 index);
    virtual void createWithdrawalDidSelectAddItem() {}
    virtual void createWithdrawalDidSelectItemAtIndex(qint64 index);
    virtual void createWithdrawalDidDeleteItemAtIndex(qint64 index);
    virtual void createWithdrawalDidSelectWithholding() {}
    virtual void createWithdrawalDidSelectAdditionalInfoAtIndex(qint64 index);
    virtual void createWithdrawalDidSelectMemo() {}
    virtual void createWithdrawalDidSelectTags() {}
    virtual void createWithdrawalDidSelectAttachment() {}
};

// The bank withdrawal form as one grouped table of five sections: the number; payee, date,
// pay-from account and what the money pays for; the lines and the add-line row; subtotal, tax,
// total, withholding and balance due; and the additional information (add-info, memo, tags,
// attachments). The rows are laid out once on the grouped form table; the view holds no
// document data: it asks its data source, the controller pushes texts in through the setters,
// and every tap and edit goes to the delegate.
class CreateBankWithdrawalView : public GroupedFormTable {
    Q_OBJECT
public:
    enum Section { kSectionNumber = 0, kSectionInfo, kSectionItems, kSectionAmount, kSectionAdditional, kSectionCount };
    enum InfoRow { kRowPayee = 0, kRowDate, kRowPayFrom, kRowPaymentFor };
    enum AmountRow { kRowSubtotal = 0, kRowTax, kRowTotal, kRowWithholding, kRowBalanceDue };
    enum AdditionalRow { kRowAddInfo = 0, kRowMemo, kRowTag, kRowAttachment };
    static constexpr int kItemRowHeight = 60;
    static constexpr int kNumberRowHeight = 44;
    static constexpr int kErrorMarkSide = 20;
    static constexpr int kErrorMarkTrailing = 24;
    // The room around the memo's two labels.
    static constexpr int kMemoPadding = 24;

    explicit CreateBankWithdrawalView(QWidget* parent = nullptr);
    ~CreateBankWithdrawalView() override;

    CreateBankWithdrawalViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreateBankWithdrawalViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreateBankWithdrawalViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBankWithdrawalViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::DetailTableViewCell* cellPayeeName() const { return cellPayeeName_; }
    platform::ui::DetailTableViewCell* cellPayFrom() const { return cellPayFrom_; }
    platform::ui::DetailTableViewCell* cellPaymentFor() const { return cellPaymentFor_; }
    LKPopoverView* popoverPaymentFor() const { return popoverPaymentFor_; }
    // The error marker of the add-line row while it shows, else null.
    platform::ui::ImageView* errorMarker() const;

    void setPayeeName(const QString& name);
    void setPayFromName(const QString& name);
    void setPaymentFor(const QString& paymentFor);

protected:
    void initialization() override;

private:
    void build();

    platform::ui::WeakDelegate<CreateBankWithdrawalViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateBankWithdrawalViewDelegate> delegate_;
    platform::ui::DetailTableViewCell* cellPayeeName_ = nullptr;
    platform::ui::DetailTableViewCell* cellPayFrom_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentFor_ = nullptr;
    LKPopoverView* popoverPaymentFor_ = nullptr;
};
