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
}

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
    virtual void createExpenseDidChangeTransactionNumber(const QString& number);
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
// attachments). Every fixed row is made once and kept; a row that does not apply stays in place
// with height 0. Only line rows come from the table's reuse queue, and only they delete by a
// swipe. The view holds no expense data: it asks its data source, the controller pushes texts in
// through the setters, and every tap and edit goes to the delegate.
class CreateExpenseView : public BaseScreenView,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate,
                          public TextFieldCellDelegate,
                          public SwitchCellDelegate,
                          public LKPopoverViewDataSource,
                          public LKPopoverViewDelegate,
                          public LKDatePickerViewDelegate {
    Q_OBJECT
public:
    enum Section { kSectionNumber = 0, kSectionInfo, kSectionItems, kSectionAmount, kSectionAdditional, kSectionCount };
    enum InfoRow { kRowBeneficiary = 0, kRowPayLater, kRowTransactionDate, kRowDueDate, kRowPayFrom, kRowPaymentMethod };
    enum AmountRow { kRowSubtotal = 0, kRowTax, kRowTotal, kRowWithholding, kRowPaymentPaid, kRowBalanceDue };
    enum AdditionalRow { kRowAddInfo = 0, kRowBillingAddress, kRowMemo, kRowTag, kRowAttachment };
    // The due-date list: a date of the user's own, or a term.
    enum DueDateChoice { kDueDateChoiceDate = 0, kDueDateChoiceTerm };
    static constexpr int kFixedRowHeight = 44;
    static constexpr int kItemRowHeight = 60;

    explicit CreateExpenseView(QWidget* parent = nullptr);
    ~CreateExpenseView() override;

    CreateExpenseViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreateExpenseViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreateExpenseViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateExpenseViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    TextFieldCell* cellExpenseNumber() const { return cellExpenseNumber_; }
    platform::ui::DetailTableViewCell* cellBeneficiary() const { return cellBeneficiary_; }
    SwitchCell* cellPayLater() const { return cellPayLater_; }
    platform::ui::DetailTableViewCell* cellTransactionDate() const { return cellTransactionDate_; }
    platform::ui::DetailTableViewCell* cellDueDate() const { return cellDueDate_; }
    platform::ui::DetailTableViewCell* cellPayFrom() const { return cellPayFrom_; }
    platform::ui::DetailTableViewCell* cellPaymentMethod() const { return cellPaymentMethod_; }
    platform::ui::DetailTableViewCell* cellAddExpense() const { return cellAddExpense_; }
    const QList<platform::ui::TableViewCell*>& cellAmountOtherList() const { return cellAmountOtherList_; }
    platform::ui::DetailTableViewCell* cellSubtotal() const { return cellSubtotal_; }
    CTTaxCell* cellTax() const { return cellTax_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    platform::ui::DetailTableViewCell* cellWithholding() const { return cellWithholding_; }
    platform::ui::DetailTableViewCell* cellPaymentPaid() const { return cellPaymentPaid_; }
    platform::ui::DetailTableViewCell* cellBalanceDue() const { return cellBalanceDue_; }
    const QList<platform::ui::TableViewCell*>& cellAdditionalInfoList() const { return cellAdditionalInfoList_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    LKSubtitleCell* cellBillingAddress() const { return cellBillingAddress_; }
    LKSubtitleCell* cellMemo() const { return cellMemo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    // Null until their rows are first tapped.
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }
    LKDatePickerView* datePickerDueDate() const { return datePickerDueDate_; }
    LKPopoverView* popoverDueDate() const { return popoverDueDate_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }

    void setExpenseNumber(const QString& number);
    void setBeneficiaryName(const QString& name);
    void setPayLater(bool payLater);
    void setTransactionDate(const QString& date);
    void setDueDate(const QString& date);
    void setPayFromName(const QString& name);
    void setPaymentMethodName(const QString& name);
    void setSubtotal(const QString& subtotal);
    void setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
                                                      const QStringList& values);
    void setTotal(const QString& total);
    void setWithholdingAmount(const QString& amount);
    void setPaymentPaid(const QString& amount);
    void setBalanceDue(const QString& balanceDue);
    void setMemo(const QString& memo);
    void setBillingAddress(const QString& address);
    void setTagDetail(const QString& tagDetail);
    // Rows keep their objects either way; both ask every row's height and visibility again.
    // Animated, the rows move to their new heights over the table's row animation; else at once.
    void reloadDataWithAnimation(bool animated);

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
    void switchCellDidChangeState(SwitchCell* cell, bool on) override;

    // The two lists' answers.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void initialization() override;

private:
    void build();
    // The picker (made on first use) opened on `date` (when the data source gives one).
    LKDatePickerView* presentDatePicker(QPointer<LKDatePickerView>& picker, const char* name,
                                        const std::optional<QDateTime>& date);
    qint64 itemCount();
    bool isItemRow(const platform::ui::IndexPath& indexPath);
    int heightOfInfoRow(int row);
    int heightOfAdditionalRow(int row);

    platform::ui::WeakDelegate<CreateExpenseViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateExpenseViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellExpenseNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellBeneficiary_ = nullptr;
    SwitchCell* cellPayLater_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransactionDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellDueDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellPayFrom_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentMethod_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddExpense_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAmountOtherList_;
    platform::ui::DetailTableViewCell* cellSubtotal_ = nullptr;
    CTTaxCell* cellTax_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    platform::ui::DetailTableViewCell* cellWithholding_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentPaid_ = nullptr;
    platform::ui::DetailTableViewCell* cellBalanceDue_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList_;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    LKSubtitleCell* cellBillingAddress_ = nullptr;
    LKSubtitleCell* cellMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
    QPointer<LKDatePickerView> datePickerTransactionDate_;
    QPointer<LKDatePickerView> datePickerDueDate_;
    LKPopoverView* popoverDueDate_ = nullptr;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
};
