#pragma once

#include "components/base_screen_view.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class CTAttachmentTableCell;
class CTTaxCell;
class LKSubtitleCell;
namespace platform::ui {
class DetailTableViewCell;
}  // namespace platform::ui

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
    virtual void createPurchaseDidChangeInvoiceNumber(const QString& number);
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
class CreatePurchaseView : public BaseScreenView,
                           public platform::ui::TableViewDataSource,
                           public platform::ui::TableViewDelegate,
                           public TextFieldCellDelegate,
                           public LKPopoverViewDataSource,
                           public LKPopoverViewDelegate,
                           public LKDatePickerViewDelegate {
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
    static constexpr qint64 kDueDateItemPickDate = 0;
    static constexpr qint64 kDueDateItemTerm = 1;

    explicit CreatePurchaseView(QWidget* parent = nullptr);
    ~CreatePurchaseView() override;

    CreatePurchaseViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreatePurchaseViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreatePurchaseViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreatePurchaseViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    TextFieldCell* cellTransactionNumber() const { return cellTransactionNumber_; }
    platform::ui::DetailTableViewCell* cellVendor() const { return cellVendor_; }
    platform::ui::DetailTableViewCell* cellConvertNumber() const { return cellConvertNumber_; }
    CTTaxCell* cellDeliveryList() const { return cellDeliveryList_; }
    platform::ui::DetailTableViewCell* cellTransactionDate() const { return cellTransactionDate_; }
    platform::ui::DetailTableViewCell* cellDueDate() const { return cellDueDate_; }
    platform::ui::DetailTableViewCell* cellWarehouse() const { return cellWarehouse_; }
    platform::ui::DetailTableViewCell* cellAddItem() const { return cellAddItem_; }
    platform::ui::DetailTableViewCell* cellSubtotal() const { return cellSubtotal_; }
    platform::ui::DetailTableViewCell* cellDiscount() const { return cellDiscount_; }
    platform::ui::DetailTableViewCell* cellDiscountPerLine() const { return cellDiscountPerLine_; }
    CTTaxCell* cellTax() const { return cellTax_; }
    platform::ui::DetailTableViewCell* cellShippingFee() const { return cellShippingFee_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    platform::ui::DetailTableViewCell* cellWithholding() const { return cellWithholding_; }
    platform::ui::DetailTableViewCell* cellDeposit() const { return cellDeposit_; }
    platform::ui::DetailTableViewCell* cellAddField() const { return cellAddField_; }
    platform::ui::DetailTableViewCell* cellPaymentPaid() const { return cellPaymentPaid_; }
    platform::ui::DetailTableViewCell* cellBalanceDue() const { return cellBalanceDue_; }
    platform::ui::DetailTableViewCell* cellCreditMemo() const { return cellCreditMemo_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    platform::ui::DetailTableViewCell* cellShippingInfo() const { return cellShippingInfo_; }
    LKSubtitleCell* cellMessage() const { return cellMessage_; }
    LKSubtitleCell* cellMemo() const { return cellMemo_; }
    LKSubtitleCell* cellVendorRefNo() const { return cellVendorRefNo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    // The twelve amount rows in their current order, and the seven additional rows.
    const QList<platform::ui::TableViewCell*>& cellAmountOtherList() const { return cellAmountOtherList_; }
    const QList<platform::ui::TableViewCell*>& cellAdditionalInfoList() const { return cellAdditionalInfoList_; }
    // Null until their row is first used.
    LKDatePickerView* datePickerInvoiceDate() const { return datePickerInvoiceDate_; }
    LKDatePickerView* datePickerDueDate() const { return datePickerDueDate_; }
    LKPopoverView* popoverDueDate() const { return popoverDueDate_; }
    LKPopoverView* popoverAddFieldAmountOthers() const { return popoverAddFieldAmountOthers_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }

    // The texts the form pushes in; none reloads the table but setTaxAfterDiscount.
    void setInvoiceNumber(const QString& number);
    void setVendor(const QString& vendor);
    void setConvertTitleAndConvertTransactionNumber(const QString& title, const QString& number);
    void setDeliveryOriginWithListOfDeliveryTransactionNumber(const QStringList& numbers);
    void setInvoiceDate(const QString& date);
    void setDueDate(const QString& date);
    void setWarehouse(const QString& warehouse);
    void setDiscount(const QString& discount);
    // The row stays in place, fully transparent while the text is empty.
    void setDiscountPerLine(const QString& discount);
    // Tax after discount: discount per line, discount, tax; before: tax, discount per line,
    // discount. Reloads the table.
    void setTaxAfterDiscount(bool isTaxAfterDiscount);
    void setShippingInfo(const QString& shippingFee);
    void setMessage(const QString& message);
    void setMemo(const QString& memo);
    void setVendorRefNo(const QString& refNo);
    // Both rows stay in place, fully transparent while the text is empty.
    void setWithholding(const QString& withholding);
    void setDeposit(const QString& deposit);
    void setAddAmountOthersDetail(const QString& detail);
    void setPaymentPaidTitleAndPaymentPaidAmount(const QString& title, const QString& amount);
    void setSubtotal(const QString& subtotal);
    void setTotal(const QString& total);
    void setBalanceDue(const QString& balanceDue);
    void setCreditMemo(const QString& creditMemo);
    void setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
                                                      const QStringList& values);
    void setTagDetail(const QString& tagDetail);
    void setShippingDate(const QString& shippingDate);
    void reloadData();

    // The table's answers.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QList<platform::ui::TableViewRowAction> trailingSwipeActionsForRowAtIndexPath(
        platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void initialization() override;

private:
    void build();
    LKDatePickerView* datePicker(QPointer<LKDatePickerView>& picker, const char* name);
    void presentDatePicker(LKDatePickerView* picker, const std::optional<QDateTime>& date);
    qint64 itemCount();
    bool isItemRow(const platform::ui::IndexPath& indexPath);
    bool canDeleteRow(const platform::ui::IndexPath& indexPath);
    // Whether the row applies now; the rows without a rule always do.
    bool isRowShown(const platform::ui::IndexPath& indexPath);
    platform::ui::TableViewCell* fixedCellAt(const platform::ui::IndexPath& indexPath);

    platform::ui::WeakDelegate<CreatePurchaseViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreatePurchaseViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellTransactionNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellVendor_ = nullptr;
    platform::ui::DetailTableViewCell* cellConvertNumber_ = nullptr;
    CTTaxCell* cellDeliveryList_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransactionDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellDueDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellWarehouse_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddItem_ = nullptr;
    platform::ui::DetailTableViewCell* cellSubtotal_ = nullptr;
    platform::ui::DetailTableViewCell* cellDiscount_ = nullptr;
    platform::ui::DetailTableViewCell* cellDiscountPerLine_ = nullptr;
    CTTaxCell* cellTax_ = nullptr;
    platform::ui::DetailTableViewCell* cellShippingFee_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    platform::ui::DetailTableViewCell* cellWithholding_ = nullptr;
    platform::ui::DetailTableViewCell* cellDeposit_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddField_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentPaid_ = nullptr;
    platform::ui::DetailTableViewCell* cellBalanceDue_ = nullptr;
    platform::ui::DetailTableViewCell* cellCreditMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    platform::ui::DetailTableViewCell* cellShippingInfo_ = nullptr;
    LKSubtitleCell* cellMessage_ = nullptr;
    LKSubtitleCell* cellMemo_ = nullptr;
    LKSubtitleCell* cellVendorRefNo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAmountOtherList_;
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList_;
    QPointer<LKDatePickerView> datePickerInvoiceDate_;
    QPointer<LKDatePickerView> datePickerDueDate_;
    LKPopoverView* popoverDueDate_ = nullptr;
    LKPopoverView* popoverAddFieldAmountOthers_ = nullptr;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
};
