#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QPointer>
#include <QString>

class LKLabel;
class QPushButton;
class QVBoxLayout;
class TransactionItemCell;
namespace platform::ui {
class FloatingActionButton;
class ScrollView;
}

// What the document detail view shows of the document's lines and attachments, asked of its
// controller. Unanswered: no rows, empty texts.
class TransactionDetailViewDataSource {
public:
    virtual ~TransactionDetailViewDataSource() = default;
    virtual int numberOfItems() { return 0; }
    virtual QString nameOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString descriptionOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString detailOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString priceOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString taxOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString indexOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual int numberOfAttachments() { return 0; }
    virtual QString imageURLOfAttachmentAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString nameOfAttachmentAtIndex(int index) { Q_UNUSED(index); return {}; }
};

// What the user does on the document detail view, told to its controller. Unanswered: nothing.
class TransactionDetailViewDelegate {
public:
    virtual ~TransactionDetailViewDelegate() = default;
    virtual void transactionItemDidSelectAtIndex(int index) { Q_UNUSED(index); }
    virtual void transactionAttachmentDidSelectAtIndex(int index) { Q_UNUSED(index); }
    virtual void transactionViewHistoryDidClick() {}
    virtual void transactionDepositAccountDidClick() {}
    virtual void transactionWithholdingAccountDidClick() {}
    virtual void transactionShouldExport() {}
    virtual void transactionShouldShareLink() {}
    virtual void transactionShouldSendEmail() {}
    virtual void transactionShouldHandlePayment() {}
    virtual void transactionShouldHandleConvert() {}
};

// One titled row of the detail view: a title on the left, the value on the right, and an
// optional second text under the title (the account of a deposit or a withholding, the names of
// the taxes). A row whose tap does something shows its second text as a link.
class TransactionDetailRow : public QWidget {
    Q_OBJECT
public:
    explicit TransactionDetailRow(QWidget* parent = nullptr);

    LKLabel* title = nullptr;
    LKLabel* info = nullptr;
    LKLabel* value = nullptr;

    // A tappable row tells `tapped`; an untappable one ignores taps.
    void setTappable(bool tappable);
    bool isTappable() const { return tappable_; }

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool tappable_ = false;
};

// The view of the document detail screen: one scrolling page of sections, from the top the
// header card (number, contact, big amount, status, date, due-date and term columns), the
// reconciled mark and the secondary row, the lines, the amounts, the additional information,
// the attachments, the history link and the last update; and the floating action button. At
// first every section is hidden and every text empty. The view shows and hides what it is told,
// and tells its delegate what the user taps.
class TransactionDetailView : public BaseScrollScreenView,
                              public platform::ui::CollectionViewDataSource,
                              public platform::ui::CollectionViewDelegate {
    Q_OBJECT
public:
    // The line list shows this many rows at first, and this many more for each "load more".
    static constexpr int kItemPageSize = 5;
    static constexpr int kAttachmentHeight = 200;
    static constexpr int kViewHistoryHeight = 72;

    explicit TransactionDetailView(QWidget* parent = nullptr);

    TransactionDetailViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionDetailViewDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionDetailViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionDetailViewDelegate* delegate) { delegate_ = delegate; }

    void setupLocalization() override;

    void setupHeaderWithTransactionNo(const QString& transactionNo, const QString& personName,
                                      const QString& balanceDue, const QString& status,
                                      const QString& transactionDate, const QString& dueDate, const QString& term);
    // Each row shows exactly when its text is not empty (the tax row by the tax name; the account
    // texts share the rows of their amounts).
    struct Amounts {
        QString subtotal;
        QString discountPerLine;
        QString discountPerLineAfterTax;
        QString discount;
        QString discountAfterTax;
        QString taxName;
        QString taxValue;
        QString shippingFee;
        QString withholding;
        QString withholdingAccount;
        QString deposit;
        QString depositAccount;
        QString total;
        QString amountReceived;
        QString balanceDue;
        QString creditMemo;
    };
    void setupAmount(const Amounts& amounts);
    // Each row shows exactly when its text is not empty; the section shows when any text from the
    // bill-to address on is not empty.
    struct Information {
        QString originFrom;
        QString billingAddress;
        QString shippingAddress;
        QString shippingDetail;
        QString customerRefNumber;
        QString currency;
        QString category;
        QString paymentMethod;
        QString warehouse;
        QString transactionDate;
        QString transactionNumber;
        QString tags;
        QString message;
        QString memo;
    };
    void setupInvoiceInformation(const Information& information);

    // --- Visibility ---
    void setHeaderVisible(bool visible);
    void setContainerItemInfoVisible(bool visible);
    void setContainerAmountOtherVisible(bool visible);
    void setInvoiceInformationHeaderVisible(bool visible);
    void setContainerReconciledVisible(bool visible);
    void setSecondaryVisible(bool visible);
    void setDueVisible(bool visible);
    void setVerticalSeparatorVisible(bool visible);
    void setAmountOthersBalanceDueVisible(bool visible);
    void setAmountOthersSubtotalVisible(bool visible);
    void setAttachmentVisible(bool visible);
    void setViewHistoryVisible(bool visible);
    // Whether a tap on the deposit's or the withholding's account does something.
    void setDepositAccountClickable(bool clickable);
    void setWithholdingAccountClickable(bool clickable);

    // --- Titles (a null or empty title leaves the title empty) ---
    void setHeaderBalanceDueTitle(const QString& title);
    void setDateTitle(const QString& title);
    void setTermTitle(const QString& title);
    void setItemInfoHeaderTitle(const QString& title);
    void setInvoiceInformationHeaderTitle(const QString& title);
    void setAmountOtherHeaderTitle(const QString& title);
    void setPaymentAmountTitle(const QString& title);
    void setAttachmentHeaderTitle(const QString& title);
    void setRefNumberTitle(const QString& title);
    void setOriginFromTitle(const QString& title);
    void setSecondaryTitle(const QString& title, const QString& value);
    void setLastUpdated(const QString& text);
    void setTermAlignment(Qt::Alignment alignment);
    // The amounts of a return: the returned tax, the total returned, the withholding refunded
    // (always shown, without its account) and no balance due.
    void setAmountOtherForTransactionTypeReturn();

    // --- Lists ---
    void reloadItem();
    void reloadAttachment();
    // Shows five more lines.
    void loadMoreItems();

    // --- Floating actions (the button shows only while it holds items) ---
    void removeAllActionButtons();
    void setDownloadPDFAction();
    void setSendEmailAction();
    void setShareLinkActionWithTypeInvoice(bool isInvoice);
    void setPaymentActionWithTitle(const QString& title, const QString& icon);
    void setConvertActionWithTitle(const QString& title, const QString& icon);
    platform::ui::FloatingActionButton* actionButton() const;
    // Off while an action runs: the floating actions, the history link and the account rows
    // ignore taps.
    void setActionsEnabled(bool enabled);

    // --- Parts, for the controller's tests ---
    platform::ui::ScrollView* contentScrollView() const { return scroll_; }
    platform::ui::CollectionView* attachmentCollection() const { return collectionAttachment_; }
    QList<TransactionItemCell*> itemCells() const { return itemCells_; }
    TransactionDetailRow* row(const QString& name) const;

    // The attachment collection's answers.
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    void build();
    QWidget* buildHeader();
    QWidget* section(const char* name, QPointer<LKLabel>& header, QVBoxLayout*& body);
    TransactionDetailRow* addRow(QVBoxLayout* body, const char* name);
    void addAction(const QString& title, const QString& icon, void (TransactionDetailViewDelegate::*call)());
    static void showText(TransactionDetailRow* row, const QString& text);
    void updateInformationVisible();

    platform::ui::WeakDelegate<TransactionDetailViewDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionDetailViewDelegate> delegate_;
    bool actionsEnabled_ = true;
    int shownItems_ = kItemPageSize;
    bool withholdingAlwaysShown_ = false;
    bool balanceDueAllowed_ = true;
    bool subtotalAllowed_ = true;

    platform::ui::ScrollView* scroll_ = nullptr;

    // Header card.
    QPointer<QWidget> vHeader;
    QPointer<LKLabel> lblTransactionNo;
    QPointer<LKLabel> lblPersonName;
    QPointer<LKLabel> lblBalanceDueTitle;
    QPointer<LKLabel> lblBalanceDue;
    QPointer<LKLabel> lblStatus;
    QPointer<QWidget> vDate;
    QPointer<LKLabel> lblDateTitle;
    QPointer<LKLabel> lblDate;
    QPointer<QWidget> vVerticalSeparator;
    QPointer<QWidget> vDue;
    QPointer<LKLabel> lblDueDateTitle;
    QPointer<LKLabel> lblDueDate;
    QPointer<QWidget> vTerm;
    QPointer<LKLabel> lblTermTitle;
    QPointer<LKLabel> lblTerm;

    QPointer<QWidget> containerReconciled;
    QPointer<LKLabel> lblReconciled;
    QPointer<TransactionDetailRow> rowSecondary;

    // Lines.
    QPointer<QWidget> containerItemInfo;
    QPointer<LKLabel> lblItemInfoHeader;
    QVBoxLayout* itemList_ = nullptr;
    QList<TransactionItemCell*> itemCells_;
    QPointer<QPushButton> btnLoadMore;

    // Amounts.
    QPointer<QWidget> containerAmountOther;
    QPointer<LKLabel> lblAmountOtherHeader;
    TransactionDetailRow* rowSubtotal = nullptr;
    TransactionDetailRow* rowDiscountPerLine = nullptr;
    TransactionDetailRow* rowDiscountPerLineAfterTax = nullptr;
    TransactionDetailRow* rowDiscount = nullptr;
    TransactionDetailRow* rowDiscountAfterTax = nullptr;
    TransactionDetailRow* rowTax = nullptr;
    TransactionDetailRow* rowShippingFee = nullptr;
    TransactionDetailRow* rowWithholding = nullptr;
    TransactionDetailRow* rowDeposit = nullptr;
    TransactionDetailRow* rowTotal = nullptr;
    TransactionDetailRow* rowPaymentPaid = nullptr;
    TransactionDetailRow* rowBalanceDue = nullptr;
    TransactionDetailRow* rowCreditMemo = nullptr;
    bool depositClickable_ = false;
    bool withholdingClickable_ = false;

    // Additional information.
    QPointer<QWidget> containerInformation;
    QPointer<LKLabel> lblInvoiceInformationHeader;
    bool informationHeaderVisible_ = false;
    TransactionDetailRow* rowOrigin = nullptr;
    TransactionDetailRow* rowBillTo = nullptr;
    TransactionDetailRow* rowShipTo = nullptr;
    TransactionDetailRow* rowShippingDetail = nullptr;
    TransactionDetailRow* rowRefNumber = nullptr;
    TransactionDetailRow* rowCurrency = nullptr;
    TransactionDetailRow* rowCategory = nullptr;
    TransactionDetailRow* rowPaymentMethod = nullptr;
    TransactionDetailRow* rowWarehouse = nullptr;
    TransactionDetailRow* rowTransactionDate = nullptr;
    TransactionDetailRow* rowTransactionNumber = nullptr;
    TransactionDetailRow* rowTags = nullptr;
    TransactionDetailRow* rowMessage = nullptr;
    TransactionDetailRow* rowMemo = nullptr;

    // Attachments, history link, footer.
    QPointer<QWidget> containerAttachment;
    QPointer<LKLabel> lblAttachmentHeader;
    platform::ui::CollectionView* collectionAttachment_ = nullptr;
    QPointer<QPushButton> btnViewHistory;
    QPointer<LKLabel> lblLastUpdated;

    QPointer<platform::ui::FloatingActionButton> btnAction_;
};
