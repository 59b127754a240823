#pragma once

#include "components/base_screen_view.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

class CTAttachmentTableCell;
class LKSubtitleCell;
namespace platform::ui {
class DetailTableViewCell;
}  // namespace platform::ui

// What the bank transfer form's view asks its controller.
class CreateBankTransferViewDataSource {
public:
    virtual ~CreateBankTransferViewDataSource() = default;
    virtual QDateTime dateOfTransaction() = 0;
    virtual bool shouldShowAttachmentInfo() = 0;
    virtual qint64 numberOfAdditionalInfo() = 0;
    virtual QString titleOfAdditionalInfoAtIndex(qint64 index) = 0;
    virtual bool shouldShowErrorDepositToAccount() = 0;
};

// What the user does on the bank transfer form, told to its controller.
class CreateBankTransferViewDelegate {
public:
    virtual ~CreateBankTransferViewDelegate() = default;
    virtual void createTransferDidChangeTransactionNumber(const QString& text) { Q_UNUSED(text); }
    virtual void createTransferDidSelectTransferFrom() {}
    virtual void createTransferDidSelectDepositTo() {}
    virtual void createTransferDidChangeTransferAmount(const QString& text) { Q_UNUSED(text); }
    virtual void createTransferDidStartEditingTransferAmount() {}
    virtual void createTransferDidFinishEditingTransferAmount() {}
    virtual void createTransferDidSelectTransactionDate(const QDateTime& date) { Q_UNUSED(date); }
    virtual void createTransferDidSelectAdditionalInfoAtIndex(qint64 index) { Q_UNUSED(index); }
    virtual void createTransferDidSelectMemo() {}
    virtual void createTransferDidSelectTags() {}
    virtual void createTransferDidSelectAttachment() {}
};

// The bank transfer form: one grouped table of three sections (the number; the two accounts, the
// amount and the date; the additional info with its memo, tags and attachments). Its cells are
// made once and kept; rows of the additional info are left out until they have something to show.
class CreateBankTransferView : public BaseScreenView,
                               public platform::ui::TableViewDataSource,
                               public platform::ui::TableViewDelegate,
                               public TextFieldCellDelegate,
                               public TextFieldSubtitleCellDelegate,
                               public LKPopoverViewDataSource,
                               public LKPopoverViewDelegate,
                               public LKDatePickerViewDelegate {
    Q_OBJECT
public:
    enum Section { SectionNumber = 0, SectionTransfer = 1, SectionAdditionalInfo = 2 };

    explicit CreateBankTransferView(QWidget* parent = nullptr);

    void setDataSource(CreateBankTransferViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(CreateBankTransferViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    TextFieldCell* cellTransactionNumber() const { return cellTransactionNumber_; }
    platform::ui::DetailTableViewCell* cellTransferFrom() const { return cellTransferFrom_; }
    platform::ui::DetailTableViewCell* cellDepositTo() const { return cellDepositTo_; }
    TextFieldSubtitleCell* cellTransferAmount() const { return cellTransferAmount_; }
    platform::ui::DetailTableViewCell* cellTransactionDate() const { return cellTransactionDate_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    LKSubtitleCell* cellMemo() const { return cellMemo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }
    // The error mark of the deposit-to row (null while it is not shown).
    platform::ui::ImageView* depositToErrorMark() const { return depositToError_; }

    void setTransactionNumber(const QString& text);
    void setTransferFrom(const QString& text);
    void setDepositTo(const QString& text);
    void setTransferAmount(const QString& text);
    void setTransactionDate(const QString& text);
    void setMemo(const QString& text);
    void setTagDetail(const QString& text);
    void reloadData();

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // The number and amount fields
    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;
    // The additional-info list
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;
    // The date picker
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void initialization() override;

private:
    platform::ui::TableViewCell* cellAt(const platform::ui::IndexPath& indexPath) const;
    QList<platform::ui::TableViewCell*> shownAdditionalInfo() const;
    void showDatePicker();
    void updateDepositToErrorMark();

    platform::ui::WeakDelegate<CreateBankTransferViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateBankTransferViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellTransactionNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransferFrom_ = nullptr;
    platform::ui::DetailTableViewCell* cellDepositTo_ = nullptr;
    TextFieldSubtitleCell* cellTransferAmount_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransactionDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    LKSubtitleCell* cellMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList_;
    LKDatePickerView* datePickerTransactionDate_ = nullptr;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
    QPointer<platform::ui::ImageView> depositToError_;
};
