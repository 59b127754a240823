#pragma once

#include "components/base_screen_view.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class CTAttachmentTableCell;
class CTTaxCell;
class VerticalSubtitleCell;
namespace platform::ui {
class DetailTableViewCell;
class ImageView;
}  // namespace platform::ui

// What the deposit form's view asks its controller.
class CreateBankDepositViewDataSource {
public:
    virtual ~CreateBankDepositViewDataSource() = default;
    virtual qint64 numberOfItems() = 0;
    virtual QString titleOfItemAtIndex(qint64 index) = 0;
    virtual QString subtotalOfItemAtIndex(qint64 index) = 0;
    virtual QString detailOfItemAtIndex(qint64 index) = 0;
    virtual QString taxOfItemAtIndex(qint64 index) = 0;
    virtual qint64 numberOfAdditionalInfo() = 0;
    virtual QString titleOfAdditionalInfoAtIndex(qint64 index) = 0;
    virtual QDateTime dateOfTransaction() = 0;
    virtual bool shouldShowErrorAddItem() = 0;
    virtual bool shouldShowTax() = 0;
    virtual bool shouldShowAttachmentInfo() = 0;
};

// What the deposit form's view tells its controller.
class CreateBankDepositViewDelegate {
public:
    virtual ~CreateBankDepositViewDelegate() = default;
    virtual void createDepositDidChangeTransactionNumber(const QString& number) = 0;
    virtual void createDepositDidSelectPayer() = 0;
    virtual void createDepositDidSelectTransactionDate(const QDateTime& date) = 0;
    virtual void createDepositDidSelectDepositTo() = 0;
    virtual void createDepositDidSelectAddItem() = 0;
    virtual void createDepositDidSelectItemAtIndex(qint64 index) = 0;
    virtual void createDepositDidDeleteItemAtIndex(qint64 index) = 0;
    virtual void createDepositDidSelectAdditionalInfoAtIndex(qint64 index) = 0;
    virtual void createDepositDidSelectMemo() = 0;
    virtual void createDepositDidSelectTags() = 0;
    virtual void createDepositDidSelectAttachment() = 0;
};

// The bank deposit form as one grouped table of five sections: the number; payer, date and
// deposit-to account; the credit lines and the add-account row; subtotal, tax and total; and
// the additional information (add-info, memo, tags, attachments). Every fixed row is made once
// and kept; only line rows come from the table's reuse queue. The view holds no document data:
// it asks its data source, the controller pushes texts in through the setters, and every tap
// and edit goes to the delegate.
class CreateBankDepositView : public BaseScreenView,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate,
                              public LKPopoverViewDataSource,
                              public LKPopoverViewDelegate,
                              public LKDatePickerViewDelegate,
                              public TextFieldCellDelegate {
    Q_OBJECT
public:
    enum Section { kSectionNumber = 0, kSectionInfo, kSectionItems, kSectionAmount, kSectionAdditional, kSectionCount };
    enum InfoRow { kRowPayer = 0, kRowDate, kRowDepositTo };
    enum AmountRow { kRowSubtotal = 0, kRowTax, kRowTotal };
    enum AdditionalRow { kRowAddInfo = 0, kRowMemo, kRowTag, kRowAttachment };
    static constexpr int kItemRowHeight = 60;
    static constexpr int kNumberRowHeight = 44;
    static constexpr int kErrorMarkSide = 20;
    static constexpr int kErrorMarkTrailing = 24;

    explicit CreateBankDepositView(QWidget* parent = nullptr);

    CreateBankDepositViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreateBankDepositViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreateBankDepositViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBankDepositViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    TextFieldCell* cellTransactionNumber() const { return cellTransactionNumber_; }
    platform::ui::DetailTableViewCell* cellPayerName() const { return cellPayerName_; }
    platform::ui::DetailTableViewCell* cellTransactionDate() const { return cellTransactionDate_; }
    platform::ui::DetailTableViewCell* cellDepositTo() const { return cellDepositTo_; }
    platform::ui::DetailTableViewCell* cellAddItem() const { return cellAddItem_; }
    platform::ui::DetailTableViewCell* cellSubtotal() const { return cellSubtotal_; }
    CTTaxCell* cellTax() const { return cellTax_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    VerticalSubtitleCell* cellMemo() const { return cellMemo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    const QList<platform::ui::TableViewCell*>& cellAmountOtherList() const { return cellAmountOtherList_; }
    const QList<platform::ui::TableViewCell*>& cellAdditionalInfoList() const { return cellAdditionalInfoList_; }
    // Null until the date row is first tapped.
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }
    // The add-account row's error mark, or null while it has none.
    platform::ui::ImageView* errorMarkAddItem() const;

    void reloadData();
    void setTransactionNumber(const QString& number);
    void setPayerName(const QString& name);
    void setTransactionDate(const QString& date);
    void setDepositToName(const QString& name);
    void setSubtotal(const QString& subtotal);
    void setTotal(const QString& total);
    void setMemo(const QString& memo);
    void setTagDetail(const QString& detail);
    void setTaxValue(const QString& value, const QStringList& detailNames, const QStringList& detailValues);

    // Whether a row may be deleted by swiping: a line row, nothing else.
    bool canDeleteRowAtIndexPath(const platform::ui::IndexPath& indexPath);
    // The swipe's delete confirmed on a line row: the delegate is told; other rows are ignored.
    void commitDeleteRowAtIndexPath(const platform::ui::IndexPath& indexPath);

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // A line row swiped to the left shows "Common-Delete", which commits the delete.
    QList<platform::ui::TableViewRowAction> trailingSwipeActionsForRowAtIndexPath(
        platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // The add-information list
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;
    // The date picker
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    // The number field
    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;

protected:
    void initialization() override;

private:
    platform::ui::DetailTableViewCell* makeValueCell(const char* name, const QString& title, bool disclosure);
    platform::ui::TableViewCell* lineCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath);
    void syncErrorMark();
    void showDatePicker();
    qint64 itemCount() const;

    platform::ui::WeakDelegate<CreateBankDepositViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateBankDepositViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellTransactionNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellPayerName_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransactionDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellDepositTo_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddItem_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAmountOtherList_;
    platform::ui::DetailTableViewCell* cellSubtotal_ = nullptr;
    CTTaxCell* cellTax_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList_;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    VerticalSubtitleCell* cellMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    LKDatePickerView* datePickerTransactionDate_ = nullptr;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
};
