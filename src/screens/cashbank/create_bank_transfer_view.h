#pragma once

#include "platform/ui/image_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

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
    // Each change of the number field's text, as typed.
    virtual void createTransferDidChangeTransactionNumber(const QString& number) { Q_UNUSED(number); }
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
// amount and the date; the additional info with its memo, tags and attachments), laid out on the
// grouped form table; rows of the additional info are left out until they have something to show.
class CreateBankTransferView : public GroupedFormTable, public TextFieldSubtitleCellDelegate {
    Q_OBJECT
public:
    enum Section { SectionNumber = 0, SectionTransfer = 1, SectionAdditionalInfo = 2 };

    explicit CreateBankTransferView(QWidget* parent = nullptr);

    CreateBankTransferViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CreateBankTransferViewDataSource* dataSource) { dataSource_ = dataSource; }
    CreateBankTransferViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBankTransferViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::DetailTableViewCell* cellTransferFrom() const { return cellTransferFrom_; }
    platform::ui::DetailTableViewCell* cellDepositTo() const { return cellDepositTo_; }
    TextFieldSubtitleCell* cellTransferAmount() const { return cellTransferAmount_; }
    // The error mark of the deposit-to row (null while it is not shown).
    platform::ui::ImageView* depositToErrorMark() const { return depositToError_; }

    void setTransferFrom(const QString& text);
    void setDepositTo(const QString& text);
    void setTransferAmount(const QString& text);
    void reloadData();

    // The amount field
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;

protected:
    void initialization() override;

private:
    void build();
    void updateDepositToErrorMark();

    platform::ui::WeakDelegate<CreateBankTransferViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateBankTransferViewDelegate> delegate_;
    platform::ui::DetailTableViewCell* cellTransferFrom_ = nullptr;
    platform::ui::DetailTableViewCell* cellDepositTo_ = nullptr;
    TextFieldSubtitleCell* cellTransferAmount_ = nullptr;
    QPointer<platform::ui::ImageView> depositToError_;
};
