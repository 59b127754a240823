#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

// What the purchase field list asks its form. A form that gives no answer leaves the list with
// no lines, empty texts, no marks and no popover items; a row whose visibility it does not
// answer keeps it as it was (the defaults below are what such a row starts with).
class CreatePurchaseViewDataSource {
public:
    virtual ~CreatePurchaseViewDataSource() = default;
    virtual qint64 numberOfItems() { return 0; }
    virtual QString titleOfItemAtIndex(qint64 index);
    virtual QString subtotalOfItemAtIndex(qint64 index);
    virtual QString detailOfItemAtIndex(qint64 index);
    virtual QString taxOfItemAtIndex(qint64 index);
    virtual bool isStockNotEnoughForItemAtIndex(qint64 index);
    // The dates the pickers open on; none: the picker keeps its own.
    virtual std::optional<QDateTime> dateOfTransaction() { return std::nullopt; }
    virtual std::optional<QDateTime> dateOfDue() { return std::nullopt; }
    virtual bool shouldDisableWarehouse() { return false; }
    virtual bool shouldDisableDiscount() { return false; }
    virtual bool shouldShowErrorVendor() { return false; }
    virtual bool shouldShowErrorAddItem() { return false; }
    virtual bool shouldShowConvertTransactionNumber() { return false; }
    virtual bool shouldShowDeliveryTransactionNumberList() { return false; }
    virtual bool shouldShowTax() { return false; }
    virtual bool shouldShowAddItem() { return true; }
    virtual bool shouldShowShipppingAdditionalInfo() { return false; }
    virtual bool shouldShowAttachmentInfo() { return false; }
    virtual bool shouldShowAddOthersAction() { return false; }
    virtual bool shouldShowWithholding() { return false; }
    virtual bool shouldShowDeposit() { return false; }
    virtual bool shouldShowPaymentPaid() { return false; }
    virtual bool shouldShowCreditMemo() { return false; }
    virtual bool isSupportedWarehouse() { return false; }
    virtual bool isSupportedDiscountPerLine() { return false; }
    virtual bool isSupportedDiscount() { return false; }
    virtual bool isSupportedShipping() { return false; }
    virtual bool isSupportedDeposit() { return false; }
    virtual bool isSupportedOverpayment() { return false; }
    virtual qint64 numberOfAdditionalInfo() { return 0; }
    virtual QString titleOfAdditionalInfoAtIndex(qint64 index);
    virtual qint64 numberOfAddOthersField() { return 0; }
    virtual QString titleOfAddOthersFieldAtIndex(qint64 index);
};

// What the purchase field list tells its form; every message is optional.
class CreatePurchaseViewDelegate {
public:
    virtual ~CreatePurchaseViewDelegate() = default;
    // Each change of the number field's text, as typed.
    virtual void createPurchaseDidChangeInvoiceNumber(const QString& number) { Q_UNUSED(number); }
    virtual void createPurchaseDidSelectVendor() {}
    virtual void createPurchaseDidSelectInvoiceDate(const QDateTime& date);
    virtual void createPurchaseDidSelectDueDate(const QDateTime& date);
    virtual void createPurchaseDidSelectTerms() {}
    virtual void createPurchaseDidSelectWarehouse() {}
    virtual void createPurchaseDidSelectAddItem() {}
    virtual void createPurchaseDidSelectItemAtIndex(qint64 index);
    virtual void createPurchaseDidSelectDiscount() {}
    virtual void createPurchaseDidSelectDeposit() {}
    virtual void createPurchaseDidSelectWithholding() {}
    virtual void createPurchaseDidSelectShippingInfo() {}
    virtual void createPurchaseDidSelectMesssage() {}
    virtual void createPurchaseDidSelectMemo() {}
    virtual void createPurchaseDidSelectVendorRefNumber() {}
    virtual void createPurchaseDidSelectTags() {}
    // Never sent by the view: the form sends it to itself from the attachment row.
    virtual void createPurchaseDidSelectAttachment() {}
    virtual void createPurchaseDidDeleteItemAtIndex(qint64 index);
    virtual void createPurchaseDidSelectAddOthersFieldAtIndex(qint64 index);
    virtual void createPurchaseDidSelectAdditionalInfoAtIndex(qint64 index);
};

// A purchase order or invoice as a grouped list of fields in five sections: the number; vendor,
// origin, deliveries and dates; warehouse, lines and the add-line row; the amounts; and the
// additional information. Every fixed row is made once and kept (a row that does not apply stays
// in place with height 0); only line rows come from the table's reuse queue, and only they
// delete by a swipe. The view keeps no document data: it asks its data source, the form pushes
// the texts in through the setters, and every tap and edit goes to the delegate. It owns the two
// date pickers and the three list popovers (due date, add other amount, add information).
class CreatePurchaseView : public GroupedFormTable {
    Q_OBJECT
public:
    enum Section { kSectionNumber = 0, kSectionInfo, kSectionItems, kSectionAmount, kSectionAdditional, kSectionCount };
    enum InfoRow { kRowVendor = 0, kRowConvertNumber, kRowDeliveryList, kRowTransactionDate, kRowDueDate, kInfoRowCount };
    enum AdditionalRow {
        kRowAddInfo = 0,
        kRowShippingInfo,
        kRowMessage,
        kRowMemo,
        kRowVendorRefNo,
        kRowTag,
        kRowAttachment,
        kAdditionalRowCount
    };
    static constexpr int kItemRowHeight = 60;
    static constexpr int kNumberRowHeight = 44;
    // The due-date popover's two items.
    static constexpr qint64 kDueDateItemPickDate = kDueDateChoiceDate;
    static constexpr qint64 kDueDateItemTerm = kDueDateChoiceTerm;

    explicit CreatePurchaseView(QWidget* parent = nullptr);
    ~CreatePurchaseView() override;

    CreatePurchaseViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreatePurchaseViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreatePurchaseViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreatePurchaseViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::DetailTableViewCell* cellVendor() const { return cellVendor_; }
    platform::ui::DetailTableViewCell* cellConvertNumber() const { return cellConvertNumber_; }
    CTTaxCell* cellDeliveryList() const { return cellDeliveryList_; }
    platform::ui::DetailTableViewCell* cellWarehouse() const { return cellWarehouse_; }
    platform::ui::DetailTableViewCell* cellDiscount() const { return cellDiscount_; }
    platform::ui::DetailTableViewCell* cellDiscountPerLine() const { return cellDiscountPerLine_; }
    platform::ui::DetailTableViewCell* cellShippingFee() const { return cellShippingFee_; }
    platform::ui::DetailTableViewCell* cellDeposit() const { return cellDeposit_; }
    platform::ui::DetailTableViewCell* cellAddField() const { return cellAddField_; }
    platform::ui::DetailTableViewCell* cellPaymentPaid() const { return cellPaymentPaid_; }
    platform::ui::DetailTableViewCell* cellCreditMemo() const { return cellCreditMemo_; }
    platform::ui::DetailTableViewCell* cellShippingInfo() const { return cellShippingInfo_; }
    LKSubtitleCell* cellMessage() const { return cellMessage_; }
    LKSubtitleCell* cellVendorRefNo() const { return cellVendorRefNo_; }
    // Null until their row is first used.
    LKDatePickerView* datePickerInvoiceDate() const { return datePickerInvoiceDate_; }
    LKPopoverView* popoverAddFieldAmountOthers() const { return popoverAddFieldAmountOthers_; }

    // The texts the form pushes in; none reloads the table but setTaxAfterDiscount.
    void setInvoiceNumber(const QString& number) { setTransactionNumber(number); }
    void setVendor(const QString& vendor);
    void setConvertTitleAndConvertTransactionNumber(const QString& title, const QString& number);
    void setDeliveryOriginWithListOfDeliveryTransactionNumber(const QStringList& numbers);
    void setInvoiceDate(const QString& date) { setTransactionDate(date); }
    void setWarehouse(const QString& warehouse);
    void setDiscount(const QString& discount);
    // The row stays in place, fully transparent while the text is empty.
    void setDiscountPerLine(const QString& discount);
    // Tax after discount: discount per line, discount, tax; before: tax, discount per line,
    // discount. Reloads the table.
    void setTaxAfterDiscount(bool isTaxAfterDiscount);
    void setShippingInfo(const QString& shippingFee);
    void setMessage(const QString& message);
    void setVendorRefNo(const QString& refNo);
    // Both rows stay in place, fully transparent while the text is empty.
    void setWithholding(const QString& withholding);
    void setDeposit(const QString& deposit);
    void setAddAmountOthersDetail(const QString& detail);
    void setPaymentPaidTitleAndPaymentPaidAmount(const QString& title, const QString& amount);
    void setCreditMemo(const QString& creditMemo);
    void setShippingDate(const QString& shippingDate);

protected:
    void initialization() override;

private:
    void build();
    // The amount row of `cell` with its rule.
    Row amountRow(platform::ui::TableViewCell* cell);

    platform::ui::WeakDelegate<CreatePurchaseViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreatePurchaseViewDelegate> delegate_;
    platform::ui::DetailTableViewCell* cellVendor_ = nullptr;
    platform::ui::DetailTableViewCell* cellConvertNumber_ = nullptr;
    CTTaxCell* cellDeliveryList_ = nullptr;
    platform::ui::DetailTableViewCell* cellWarehouse_ = nullptr;
    platform::ui::DetailTableViewCell* cellDiscount_ = nullptr;
    platform::ui::DetailTableViewCell* cellDiscountPerLine_ = nullptr;
    platform::ui::DetailTableViewCell* cellShippingFee_ = nullptr;
    platform::ui::DetailTableViewCell* cellDeposit_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddField_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentPaid_ = nullptr;
    platform::ui::DetailTableViewCell* cellCreditMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellShippingInfo_ = nullptr;
    LKSubtitleCell* cellMessage_ = nullptr;
    LKSubtitleCell* cellVendorRefNo_ = nullptr;
    QPointer<LKDatePickerView> datePickerInvoiceDate_;
    LKPopoverView* popoverAddFieldAmountOthers_ = nullptr;
};
