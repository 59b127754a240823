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

#include <optional>

class CTAttachmentTableCell;
class LKLabel;
class LKSubtitleCell;
namespace platform::ui {
class DetailTableViewCell;
}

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
    virtual void createPaymentDidChangeInvoiceNumber(const QString& number);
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
// attachments). Every row is made once and kept; a row that does not apply stays in place with
// height 0. The view holds no payment data: the controller pushes texts in through the setters,
// and every tap and edit goes to the delegate.
class CreatePaymentView : public BaseScreenView,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate,
                          public TextFieldCellDelegate,
                          public TextFieldSubtitleCellDelegate,
                          public LKPopoverViewDataSource,
                          public LKPopoverViewDelegate,
                          public LKDatePickerViewDelegate {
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
    platform::ui::TableView* tableView() const { return tableView_; }
    TextFieldCell* cellTransactionNumber() const { return cellTransactionNumber_; }
    platform::ui::DetailTableViewCell* cellPaymentDate() const { return cellPaymentDate_; }
    platform::ui::DetailTableViewCell* cellDepositTo() const { return cellDepositTo_; }
    platform::ui::DetailTableViewCell* cellPaymentMethod() const { return cellPaymentMethod_; }
    platform::ui::DetailTableViewCell* cellBalanceDue() const { return cellBalanceDue_; }
    TextFieldSubtitleCell* cellPaymentAmount() const { return cellPaymentAmount_; }
    platform::ui::DetailTableViewCell* cellWithholding() const { return cellWithholding_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    const QList<platform::ui::TableViewCell*>& cellAdditionalInfoList() const { return cellAdditionalInfoList_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    LKSubtitleCell* cellMemo() const { return cellMemo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    // Null until the date row is first tapped.
    LKDatePickerView* datePickerPaymentDate() const { return datePickerPaymentDate_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }

    void setTransactionToPayNumber(const QString& number);
    void setCustomerName(const QString& name);
    void setTotalPayment(const QString& total);
    void setTransactionNumber(const QString& number);
    void setPaymentDate(const QString& date);
    void setDepositAccountName(const QString& name);
    void setPaymentMethodName(const QString& name);
    void setBalanceDue(const QString& balanceDue);
    void setPaymentAmount(const QString& amount);
    void setWithholdingAmount(const QString& amount);
    void setTotalAmount(const QString& total);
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

    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void initialization() override;

private:
    void build();
    void buildHeader(QLayout* column);
    void showDatePicker();

    platform::ui::WeakDelegate<CreatePaymentViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreatePaymentViewDelegate> delegate_;
    QWidget* containerHeader_ = nullptr;
    LKLabel* lblTransactionInfo_ = nullptr;
    LKLabel* lblTransactionToPayNo_ = nullptr;
    QWidget* separatorInfo_ = nullptr;
    LKLabel* lblCustomerName_ = nullptr;
    LKLabel* lblTotalPaymentTitle_ = nullptr;
    LKLabel* lblTotalPayment_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellTransactionNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellDepositTo_ = nullptr;
    platform::ui::DetailTableViewCell* cellPaymentMethod_ = nullptr;
    platform::ui::DetailTableViewCell* cellBalanceDue_ = nullptr;
    TextFieldSubtitleCell* cellPaymentAmount_ = nullptr;
    platform::ui::DetailTableViewCell* cellWithholding_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList_;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    LKSubtitleCell* cellMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
    QPointer<LKDatePickerView> datePickerPaymentDate_;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
};
