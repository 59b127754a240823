#pragma once

#include "components/base_view_controller.h"
#include "platform/error.h"
#include "components/lk_popover_view.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/transaction_detail_view.h"

#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <memory>

class Account;
class QToolButton;
class TransInvoice;
class TransactionViewModel;
namespace platform::ui {
class ShareSheet;
}

// The detail screen of one stored document, read-only: bank deposits, transfers and
// withdrawals, journal entries, order payments, returns and purchase quotes from the router and
// the push opener, and, nested, any document a payment pays. It reads the whole document from
// the service when it loads, on pull to refresh and whenever any document changes in the app
// ("notifiactionTransactionDetailChanged", which it passes on to its opener), and lays the view
// out by the document's kind. Its actions (the option list with Edit and Delete, history,
// the floating actions, taps on lines, attachments and accounts) are offered by kind, status
// and the user's roles, and only where they open something; while one runs, the others wait.
class TransactionDetailViewController : public BaseViewController,
                                        public TransactionDetailViewDataSource,
                                        public TransactionDetailViewDelegate,
                                        public BaseScrollScreenViewDelegate,
                                        public LKPopoverViewDataSource,
                                        public LKPopoverViewDelegate,
                                        public SendEmailViewControllerDelegate,
                                        public CreateBankWithdrawalViewControllerDelegate,
                                        public CreatePurchaseViewControllerDelegate,
                                        public CreatePaymentViewControllerDelegate,
                                        public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SendEmailViewControllerDelegate CreateBankWithdrawalViewControllerDelegate
                     CreatePurchaseViewControllerDelegate CreatePaymentViewControllerDelegate
                     CreateSaleQuoteViewControllerDelegate)
public:
    static constexpr double kPopoverTableWidth = 120;

    explicit TransactionDetailViewController(QWidget* parent = nullptr);
    ~TransactionDetailViewController() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // The document shown: only its kind and identifier are needed; each fetch replaces it.
    std::shared_ptr<TransInvoice> invoice() const { return invoice_; }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice);
    // The opener told of changes (a QObject adopting TransactionDetailViewControllerDelegate).
    QObject* delegateObject() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    TransactionDetailView* mView() const { return mView_; }
    // The option list's choices by position: "Common-Edit" and "Common-Delete" as allowed.
    const QMap<int, QString>& actionDict() const { return actionDict_; }
    // Whether an action (delete, export, share) is running.
    bool isActionRunning() const { return actionRunning_; }

    // --- Loading and layout ---
    void getTransactionInvoiceDetail();
    void setupDetailInvoice();
    void setupRightBarButtonItems();
    // "Common-LastUpdatedAt" and the time of the last update in `zone`: the service writes it in
    // UTC and the reader keeps that wall clock, so it is converted once, into `zone`.
    static QString lastUpdatedText(const QDateTime& updatedAt, const QTimeZone& zone);

    // --- Actions ---
    void showPopupOptions();
    void editTransaction();
    // The form of a payment of the shown document: a new one (`isEdit` false) of a sales or
    // purchase document, the stored one of a purchase payment, or the withdrawal paying an expense.
    void openPaymentAlterationPage(bool isEdit);
    void deleteTransactionConfirmation();
    void deleteTransaction();
    void exportTransaction();
    void shareTransactionLink();
    void sendEmail();
    void openDetailForTransaction(const std::shared_ptr<TransInvoice>& document);
    // Whether Edit opens a form for the document (the bank, purchase and expense forms, and the
    // payment forms for a payment of at most one document); the other kinds offer none.
    static bool isSupportedInvoiceEditOption(const TransInvoice& document);
    static bool isSupportedInvoiceDeleteOption(const TransInvoice& document);

    // --- The view's answers ---
    int numberOfItems() override;
    QString nameOfItemAtIndex(int index) override;
    QString descriptionOfItemAtIndex(int index) override;
    QString detailOfItemAtIndex(int index) override;
    QString priceOfItemAtIndex(int index) override;
    QString taxOfItemAtIndex(int index) override;
    QString indexOfItemAtIndex(int index) override;
    int numberOfAttachments() override;
    QString imageURLOfAttachmentAtIndex(int index) override;
    QString nameOfAttachmentAtIndex(int index) override;

    void transactionItemDidSelectAtIndex(int index) override;
    void transactionAttachmentDidSelectAtIndex(int index) override;
    void transactionViewHistoryDidClick() override;
    void transactionDepositAccountDidClick() override;
    void transactionWithholdingAccountDidClick() override;
    void transactionShouldExport() override;
    void transactionShouldShareLink() override;
    void transactionShouldSendEmail() override;
    void transactionShouldHandlePayment() override;
    void transactionShouldHandleConvert() override { openConvertPage(); }
    // A purchase order into a new invoice, in the purchase form with this screen as its delegate.
    void openConvertPage();

    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;
    LKPopoverView* popover() const { return popover_; }

    // --- Answers of the screens opened from here ---
    void onEmailSuccessfullySent() override;
    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override;
    // The invoice converted from the shown order: its detail, pushed over the form's place.
    void onSuccessfullyCreatedPurchaseInvoice(const std::shared_ptr<TransInvoice>& document) override;
    // The payment form has gone from the stack; the new payment's detail opens over this screen.
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override;
    // The invoice converted from the shown sales order: its detail replaces the sales form.
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void setBackButton();
    // The close arrow of a screen that is the root of a presented stack: the stack goes, animated.
    void backButtonDidTap();
    // The screen no longer follows document changes.
    void unregisterNotification();
    // Takes the form a created document came from off the stack, when it is still above this screen.
    void popFormAbove();
    void transactionDetailDidChangeNotification(const QVariantMap& userInfo);
    void setupFloatingActions(const TransInvoice& document);
    void setupTitles(const TransInvoice& document);
    void setActionRunning(bool running);
    // A failed delete, export or share link, told by its code; `retry` runs when the user asks.
    void showActionFailure(const platform::Error& error, void (TransactionDetailViewController::*retry)());
    void exportInvoiceOrder();
    void newExportDetail();
    void showPDFWebViewWithURL(const QString& address);
    void downloadAndShow(const QUrl& url);
    void openPDFFile(const QUrl& file);
    void showTitle();
    // The account a tap on the deposit row opens (none without one).
    std::shared_ptr<Account> depositAccountOfInvoice() const;
    QList<std::shared_ptr<TransInvoice>> paymentRecords() const;
    bool isPayment() const;

    std::shared_ptr<TransInvoice> invoice_;
    QPointer<QObject> delegate_;
    std::unique_ptr<TransactionViewModel> viewModel_;
    TransactionDetailView* mView_ = nullptr;
    QMap<int, QString> actionDict_;
    QPointer<LKPopoverView> popover_;
    QPointer<QWidget> barButtons_;
    QPointer<QToolButton> btnBack_;
    QPointer<QToolButton> btnMore_;
    QPointer<QToolButton> btnHistory_;
    QPointer<platform::ui::ShareSheet> shareSheet_;
    bool actionRunning_ = false;
    bool deleted_ = false;
    bool deleting_ = false;  // a delete of the shown document waits for its answer
    // The document has been laid out once.
    bool shown_ = false;
};
