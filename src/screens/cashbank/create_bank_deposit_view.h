#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class VerticalSubtitleCell;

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
    // Each change of the number field's text, as typed.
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
// the additional information (add-info, memo, tags, attachments), laid out on the grouped form
// table. The view holds no document data: it asks its data source, the controller pushes texts
// in through the setters, and every tap and edit goes to the delegate.
class CreateBankDepositView : public GroupedFormTable {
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

    platform::ui::DetailTableViewCell* cellPayerName() const { return cellPayerName_; }
    platform::ui::DetailTableViewCell* cellDepositTo() const { return cellDepositTo_; }
    // The deposit's memo row is a vertical subtitle cell of its own.
    VerticalSubtitleCell* cellMemo() const { return cellMemo_; }
    // The add-account row's error mark, or null while it has none.
    platform::ui::ImageView* errorMarkAddItem() const;

    void setPayerName(const QString& name);
    void setDepositToName(const QString& name);
    void setMemo(const QString& memo);
    void setTaxValue(const QString& value, const QStringList& detailNames, const QStringList& detailValues);

    // Whether a row may be deleted by swiping: a line row, nothing else.
    bool canDeleteRowAtIndexPath(const platform::ui::IndexPath& indexPath);
    // The swipe's delete confirmed on a line row: the delegate is told; other rows are ignored.
    void commitDeleteRowAtIndexPath(const platform::ui::IndexPath& indexPath);

protected:
    void initialization() override;

private:
    void build();

    platform::ui::WeakDelegate<CreateBankDepositViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CreateBankDepositViewDelegate> delegate_;
    platform::ui::DetailTableViewCell* cellPayerName_ = nullptr;
    platform::ui::DetailTableViewCell* cellDepositTo_ = nullptr;
    VerticalSubtitleCell* cellMemo_ = nullptr;
};
