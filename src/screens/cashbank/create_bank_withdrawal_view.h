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
class ImageView;
}  // namespace platform::ui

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
    virtual void createWithdrawalDidChangeTransactionNumber(const QString& number);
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
// attachments). Every fixed row is made once and kept; only line rows come from the table's
// reuse queue, and they delete by a swipe. The view holds no document data: it asks its data
// source, the controller pushes texts in through the setters, and every tap and edit goes to
// the delegate.
class CreateBankWithdrawalView : public BaseScreenView,
                                 public platform::ui::TableViewDataSource,
                                 public platform::ui::TableViewDelegate,
                                 public TextFieldCellDelegate,
                                 public LKPopoverViewDataSource,
                                 public LKPopoverViewDelegate,
                                 public LKDatePickerViewDelegate {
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

    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    TextFieldCell* cellTransactionNumber() const { return cellTransactionNumber_; }
    platform::ui::DetailTableViewCell* cellPayeeName() const { return cellPayeeName_; }
    platform::ui::DetailTableViewCell* cellTransactionDate() const { return cellTransactionDate_; }
    platform::ui::DetailTableViewCell* cellPayFrom() const { return cellPayFrom_; }
    platform::ui::DetailTableViewCell* cellPaymentFor() const { return cellPaymentFor_; }
    platform::ui::DetailTableViewCell* cellAddItem() const { return cellAddItem_; }
    const QList<platform::ui::TableViewCell*>& cellAmountOtherList() const { return cellAmountOtherList_; }
    platform::ui::DetailTableViewCell* cellSubtotal() const { return cellSubtotal_; }
    CTTaxCell* cellTax() const { return cellTax_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    platform::ui::DetailTableViewCell* cellWithholding() const { return cellWithholding_; }
    platform::ui::DetailTableViewCell* cellBalanceDue() const { return cellBalanceDue_; }
    const QList<platform::ui::TableViewCell*>& cellAdditionalInfoList() const { return cellAdditionalInfoList_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    LKSubtitleCell* cellMemo() const { return cellMemo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    // Null until the date row is first tapped.
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }
    LKPopoverView* popoverPaymentFor() const { return popoverPaymentFor_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }
    // The error marker of the add-line row while it shows, else null.
    platform::ui::ImageView* errorMarker() const;

    void setTransactionNumber(const QString& number);
    void setPayeeName(const QString& name);
    void setTransactionDate(const QString& date);
    void setPayFromName(const QString& name);
    void setPaymentFor(const QString& paymentFor);
    void setSubtotal(const QString& subtotal);
    void setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
                                                      const QStringList& values);
    void setTotal(const QString& total);
    void setWithholdingAmount(const QString& amount);
    void setBalanceDue(const QString& balanceDue);
    void setMemo(const QString& memo);
    void setTagDetail(const QString& tagDetail);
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

    // The number field's edits.
    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;

    // The two lists' answers.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void initialization() override;

private:
    template <class T>
    T* adopt(T* cell);
    platform::ui::DetailTableViewCell* makeValueCell(const char* name, const QString& title, const QString& detail);
    void build();
    void showDatePicker();
    void updateErrorMarker(bool show);
    qint64 itemCount();
    bool isItemRow(const platform::ui::IndexPath& indexPath);
    int memoHeight() const;

    platform::ui::WeakDelegate<CreateBankWithdrawalViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateBankWithdrawalViewDelegate> delegate_;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellTransactionNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellPayeeName_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransactionDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellPayFrom_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentFor_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddItem_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAmountOtherList_;
    platform::ui::DetailTableViewCell* cellSubtotal_ = nullptr;
    CTTaxCell* cellTax_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    platform::ui::DetailTableViewCell* cellWithholding_ = nullptr;
    platform::ui::DetailTableViewCell* cellBalanceDue_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList_;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    LKSubtitleCell* cellMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    QPointer<LKDatePickerView> datePickerTransactionDate_;
    LKPopoverView* popoverPaymentFor_ = nullptr;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
    QPointer<platform::ui::ImageView> errorMarker_;
};
