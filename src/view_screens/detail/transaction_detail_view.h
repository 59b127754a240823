#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class LKLabel;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TransactionItemCell;
namespace platform::ui {
class ScrollView;
}

// What the document detail view shows of the document's lines and attachments, asked of its
// controller. Unanswered: no rows, empty texts.
class TransactionDetailViewDataSource {
public:
    virtual ~TransactionDetailViewDataSource() = default;
    virtual int numberOfItems() { return 0; }
    virtual QString nameOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString indexOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString detailOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString descriptionOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString priceOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
    virtual QString taxOfItemAtIndex(int index) { Q_UNUSED(index); return {}; }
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
    virtual void transactionWithholdingAccountDidClick() {}
    virtual void transactionDepositAccountDidClick() {}
    virtual void transactionShouldExport() {}
    virtual void transactionShouldShareLink() {}
    virtual void transactionShouldSendEmail() {}
    virtual void transactionShouldHandlePayment() {}
    virtual void transactionShouldHandleConvert() {}
};

// A hold that keeps one container zero high (or, for a column, zero wide): made the first time
// the container is collapsed, kept while it stays collapsed, dropped when it opens again. A
// container has one at most, so hiding it twice and showing it once opens it completely. While
// it holds, the container's content (if it names one) is put away so that nothing of it paints.
class CollapseConstraint {
public:
    CollapseConstraint(QWidget* container, Qt::Orientation orientation, QWidget* content);
    ~CollapseConstraint();
    CollapseConstraint(const CollapseConstraint&) = delete;
    CollapseConstraint& operator=(const CollapseConstraint&) = delete;

    QWidget* container() const { return container_; }
    Qt::Orientation orientation() const { return orientation_; }

private:
    QPointer<QWidget> container_;
    QPointer<QWidget> content_;
    Qt::Orientation orientation_;
    int previousMaximum_;
};

// One titled row of the amounts or the document information: a caption on the left, the value
// on the right and, under the caption, an optional second text (the tax names, the account of a
// deposit or a withholding, with its own caption). The row itself is what collapses; its labels
// sit in `body`, which the collapse puts away.
class TransactionDetailRow : public QWidget {
    Q_OBJECT
public:
    explicit TransactionDetailRow(QWidget* parent = nullptr);

    QWidget* body = nullptr;
    LKLabel* title = nullptr;
    // The caption of the second text (the account rows only; hidden elsewhere).
    LKLabel* infoTitle = nullptr;
    LKLabel* info = nullptr;
    LKLabel* value = nullptr;
};

// The content view of the document detail screen: one scrolling page of blocks, from the top
// the header (number, person, an optional second title, amount, status, the date, due-date and
// term columns), the reconciled mark, the lines, the amounts, the document information, the
// attachments, the history link with the last-updated line; and the floating action button over
// the page. Right after it is made every block is collapsed and every text empty. The view holds
// no document: its controller fills it through the setters below and answers its questions
// (lines, attachments) as data source; taps and chosen actions go to the delegate.
//
// Blocks and rows collapse to zero height through one `CollapseConstraint` each: a block (a
// section) is also hidden, a row stays visible and is only zero high, the due-date column is
// zero wide. Lines show five at a time; a "load more" footer under them adds five more, and the
// raised limit stays for the life of the view.
class TransactionDetailView : public BaseScrollScreenView,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate,
                              public platform::ui::CollectionViewDataSource,
                              public platform::ui::CollectionViewDelegate,
                              public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
public:
    // Lines shown at first, and added by each "load more".
    static constexpr qint64 kMaxItemTransaction = 5;
    static constexpr int kLoadMoreFooterHeight = 76;  // 2 x kPadding + 44
    static constexpr int kLoadMoreButtonWidth = 150;
    static constexpr int kLoadMoreButtonHeight = 40;
    static constexpr int kAttachmentHeight = 200;
    static constexpr int kViewHistoryHeight = 72;
    static constexpr int kEstimatedItemHeight = 44;

    explicit TransactionDetailView(QWidget* parent = nullptr);
    ~TransactionDetailView() override;

    TransactionDetailViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionDetailViewDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionDetailViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionDetailViewDelegate* delegate) { delegate_ = delegate; }

    void setupLocalization() override;

    // --- Fill operations (an empty text leaves the label empty) ---
    // The header's texts; changes no visibility.
    void setupHeaderWithTransactionNo(const QString& transactionNo, const QString& personName,
                                      const QString& balanceDue, const QString& status,
                                      const QString& transactionDate, const QString& dueDate, const QString& term);
    // The sixteen amount texts. Each of the thirteen rows shows exactly when its own amount is
    // not empty (the tax row by the tax name); the tax value and the account names decide nothing.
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
    // The fourteen information texts. Each row shows exactly when its text is not empty; the
    // block opens when any text from the billing address on is not empty (the origin alone
    // keeps it closed).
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
    // The amounts of a return: the returned tax without its caption, the total returned, the
    // withholding refunded (shown whatever its amount, without its account) and no balance due.
    // Called after setupAmount, it overrides that call's decisions for those rows.
    void setAmountOtherForTransactionTypeReturn();
    void setSecondaryTitle(const QString& title, const QString& value);
    void setLastUpdated(const QString& text);

    // --- Captions (an empty text empties the caption) ---
    void setDateTitle(const QString& title);
    void setTermTitle(const QString& title);
    void setHeaderBalanceDueTitle(const QString& title);
    void setItemInfoHeaderTitle(const QString& title);
    void setInvoiceInformationHeaderTitle(const QString& title);
    void setAmountOtherHeaderTitle(const QString& title);
    void setPaymentAmountTitle(const QString& title);
    void setAttachmentHeaderTitle(const QString& title);
    void setRefNumberTitle(const QString& title);
    void setOriginFromTitle(const QString& title);
    void setTermAlignment(Qt::Alignment alignment);

    // --- Visibility (true: shown) ---
    void setHeaderVisible(bool visible);
    void setSecondaryVisible(bool visible);
    void setDueVisible(bool visible);
    void setVerticalSeparatorVisible(bool visible);
    void setContainerReconciledVisible(bool visible);
    void setContainerItemInfoVisible(bool visible);
    void setContainerAmountOtherVisible(bool visible);
    void setAmountOtherVisible(bool visible);
    void setAmountOthersSubtotalVisible(bool visible);
    void setAmountOthersTotalVisible(bool visible);
    void setAmountOthersBalanceDueVisible(bool visible);
    void setContainerInvoiceInformationVisible(bool visible);
    void setInvoiceInformationHeaderVisible(bool visible);
    void setInvoiceInformationVisible(bool visible);
    // 200 points high when shown; hidden and zero high otherwise.
    void setAttachmentVisible(bool visible);
    // 72 points high when shown, zero high otherwise; never hidden.
    void setViewHistoryVisible(bool visible);
    // The row collapse of any amount or information row; any other view is ignored.
    void setContainer(QWidget* container, bool visible);
    // The hold keeping a row collapsed (null while it is open, or for a view that is no row).
    CollapseConstraint* constraintWithContainer(QWidget* container) const;
    // The hold of any collapsible block, row or column (null while it is open).
    CollapseConstraint* collapseConstraintOf(QWidget* container) const;
    bool isCollapsed(QWidget* container) const { return collapseConstraintOf(container) != nullptr; }

    // Whether a tap on the deposit's or the withholding's account opens something: its label then
    // reads as a link. Taps are told to the delegate either way.
    void setDepositAccountClickable(bool clickable);
    void setWithholdingAccountClickable(bool clickable);
    bool isDepositAccountClickable() const { return depositClickable_; }
    bool isWithholdingAccountClickable() const { return withholdingClickable_; }

    // The arrows of the amounts and information headers: each folds or unfolds its body.
    void btnAmountOtherArrowDidClick();
    void btnInvoiceInformationArrowDidClick();

    // --- Lines and attachments ---
    void reloadItem();
    void reloadAttachment();
    // The load-more footer's action: five more lines.
    void btnLoadMoreDidClick();
    qint64 tempTotalItemCount() const { return tempTotalItemCount_; }
    qint64 tempMaxTotalItemCount() const { return tempMaxTotalItemCount_; }
    bool shouldShowMoreItem() const { return shouldShowMoreItem_; }

    // --- Floating actions (the button shows only while its menu holds items) ---
    void setDownloadPDFAction();
    void setShareLinkActionWithTypeInvoice(bool isInvoice);
    void setSendEmailAction();
    void setPaymentActionWithTitle(const QString& title, const QString& icon);
    void setConvertActionWithTitle(const QString& title, const QString& icon);
    // Appends `item` (moved to the end when the menu holds it already) or, when null, a new item
    // with the title, the icon and the handler.
    void setFloatingButtonActionWithButton(platform::ui::FloatingActionButtonItem* item, const QString& title,
                                           const QString& icon,
                                           std::function<void(platform::ui::FloatingActionButtonItem*)> handler);
    void removeAllActionButtons();
    void setFABVisibility();
    platform::ui::FloatingActionButton* actionButton() const { return btnAction_; }
    // Off while an action runs: the floating actions, the history link, the lines, the
    // attachments and the account rows ignore taps.
    void setActionsEnabled(bool enabled);

    // --- Parts, for the controller and its tests ---
    platform::ui::ScrollView* contentScrollView() const { return scroll_; }
    platform::ui::TableView* itemTable() const { return tblItemInfo_; }
    platform::ui::CollectionView* attachmentCollection() const { return collectionViewAttachment_; }
    // The line cells on screen, top to bottom.
    QList<TransactionItemCell*> itemCells() const;
    TransactionDetailRow* row(const QString& name) const;
    QPushButton* amountOtherArrow() const { return btnAmountOtherHeaderArrow_; }
    QPushButton* invoiceInformationArrow() const { return btnInvoiceInformationHeaderArrow_; }
    // The picture names the two arrows show ("ArrowUp-Grey" or "ArrowDown-Grey").
    QString amountOtherArrowImageName() const { return amountOtherArrowImage_; }
    QString invoiceInformationArrowImageName() const { return invoiceInformationArrowImage_; }

    // --- The lines table's answers ---
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // --- The attachment strip's answers ---
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;

    // --- The floating button's answers: its image turns into a close mark while open ---
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

protected:
    void initialization() override;

private:
    void build();
    QWidget* buildHeader();
    QWidget* buildSection(const char* name, const char* headerName, QPointer<QLabel>& title,
                          QVBoxLayout*& body);
    QWidget* buildFoldingHeader(const char* name, const char* titleName, QPointer<QLabel>& title,
                                const char* arrowName, QPointer<QPushButton>& arrow);
    TransactionDetailRow* addRow(QVBoxLayout* body, const char* containerName, const char* titleName,
                                 const char* valueName);
    void collapseSection(QWidget* container, bool visible);
    void collapse(QWidget* container, bool visible, Qt::Orientation orientation, QWidget* content);
    void showArrow(QPushButton* arrow, QString& shownName, bool opened);
    void fillRow(TransactionDetailRow* row, const QString& value);
    // Shows the header's columns while one of them has a title or a value to show.
    void updateColumnsShown();
    void updateShouldShowMoreItem();
    void addAction(const QString& title, const QString& icon, void (TransactionDetailViewDelegate::*call)());
    template <class Call>
    void tell(Call call);

    platform::ui::WeakDelegate<TransactionDetailViewDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionDetailViewDelegate> delegate_;
    bool actionsEnabled_ = true;
    bool depositClickable_ = false;
    bool withholdingClickable_ = false;

    qint64 tempTotalItemCount_ = 0;
    qint64 tempMaxTotalItemCount_ = kMaxItemTransaction;
    bool shouldShowMoreItem_ = false;

    // The collapse holds, one per container at most.
    QHash<const QWidget*, std::shared_ptr<CollapseConstraint>> constraints_;
    // The amount and information rows (the only views setContainer takes).
    QList<TransactionDetailRow*> rows_;

    platform::ui::ScrollView* scroll_ = nullptr;

    // Header.
    QPointer<QWidget> containerHeader;
    QPointer<LKLabel> lblTransactionNo;
    QPointer<LKLabel> lblPersonName;
    QPointer<QWidget> containerSecondaryTitle;
    QPointer<QLabel> lblSecondaryTitle;
    QPointer<QLabel> lblSecondary;
    QPointer<LKLabel> lblBalanceDueTitle;
    QPointer<LKLabel> lblBalanceDue;
    QPointer<LKLabel> lblTransactionStatus;
    QPointer<QWidget> containerColumns_;
    QPointer<QWidget> containerDate;
    QPointer<LKLabel> lblDateTitle;
    QPointer<LKLabel> lblDate;
    QPointer<QWidget> separatorVertical;
    QPointer<QWidget> containerDue;
    QPointer<QWidget> containerDueContent;
    QPointer<LKLabel> lblDueTitle;
    QPointer<LKLabel> lblDue;
    QPointer<QWidget> containerTerm;
    QPointer<LKLabel> lblTermTitle;
    QPointer<LKLabel> lblTerm;
    QPointer<QWidget> containerReconciled;
    QPointer<QLabel> lblReconciledTitle;

    // Lines.
    QPointer<QWidget> containerItemInfo;
    QPointer<QLabel> lblItemInfoHeaderTitle;
    platform::ui::TableView* tblItemInfo_ = nullptr;

    // Amounts.
    QPointer<QWidget> containerAmountOther;
    QPointer<QLabel> lblAmountOtherHeaderTitle;
    QPointer<QPushButton> btnAmountOtherHeaderArrow_;
    QString amountOtherArrowImage_;
    QPointer<QWidget> containerAmountOtherBody;
    TransactionDetailRow* containerSubtotal = nullptr;
    TransactionDetailRow* containerDiscountPerLine = nullptr;
    TransactionDetailRow* containerDiscount = nullptr;
    TransactionDetailRow* containerTax = nullptr;
    TransactionDetailRow* containerDiscountPerLineAfterTax = nullptr;
    TransactionDetailRow* containerDiscountAfterTax = nullptr;
    TransactionDetailRow* containerShippingFee = nullptr;
    TransactionDetailRow* containerWithholding = nullptr;
    TransactionDetailRow* containerDeposit = nullptr;
    TransactionDetailRow* containerTotal = nullptr;
    TransactionDetailRow* containerAmountReceived = nullptr;
    TransactionDetailRow* containerBalanceDue = nullptr;
    TransactionDetailRow* containerCreditMemo = nullptr;

    // Document information.
    QPointer<QWidget> containerInvoiceInformation;
    QPointer<QWidget> containerInvoiceInformationHeader;
    QPointer<QLabel> lblInvoiceInformationHeaderTitle;
    QPointer<QPushButton> btnInvoiceInformationHeaderArrow_;
    QString invoiceInformationArrowImage_;
    QPointer<QWidget> containerInvoiceInformationBody;
    TransactionDetailRow* containerOriginFrom = nullptr;
    TransactionDetailRow* containerBillAddress = nullptr;
    TransactionDetailRow* containerShippingAddress = nullptr;
    TransactionDetailRow* containerShippingDetail = nullptr;
    TransactionDetailRow* containerCustomerRefNumber = nullptr;
    TransactionDetailRow* containerCurrency = nullptr;
    TransactionDetailRow* containerCategory = nullptr;
    TransactionDetailRow* containerPaymentMethod = nullptr;
    TransactionDetailRow* containerWarehouse = nullptr;
    TransactionDetailRow* containerTransactionDate = nullptr;
    TransactionDetailRow* containerTransactionNumber = nullptr;
    TransactionDetailRow* containerTags = nullptr;
    TransactionDetailRow* containerMessage = nullptr;
    TransactionDetailRow* containerMemo = nullptr;

    // Attachments, history link, footer.
    QPointer<QWidget> containerAttachment;
    QPointer<QLabel> lblAttachmentHeaderTitle;
    QPointer<QPushButton> btnAttachmentHeaderArrow;
    platform::ui::CollectionView* collectionViewAttachment_ = nullptr;
    QPointer<QWidget> containerViewHistory;
    QPointer<QWidget> btnViewHistory;
    QPointer<QLabel> lblViewHistory;
    QPointer<QLabel> lblFooter;

    QPointer<platform::ui::FloatingActionButton> btnAction_;
};
