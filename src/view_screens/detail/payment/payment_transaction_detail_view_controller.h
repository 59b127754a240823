#pragma once

#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"
#include "view_screens/detail/detail_frame.h"

#include <QPointer>

#include <memory>

class QPushButton;
class TransInvoice;

// The detail of one stored payment (interface file "PaymentTransactionDetailViewController"): a
// received payment or a sent one (a purchase payment or an order payment). Its own header bar
// (back, history, PDF, options), a table of the payment's information card, the documents it
// settles and its other information (memo, tags, attachments), and under the table the amounts,
// or for a received payment waiting for the user's approval the approve button. The opener
// hands it the payment (`setInvoice`, at least its kind and identifier); the screen reads the
// full payment when it loads, on pull-to-refresh and after every change made here.
class PaymentTransactionDetailViewController : public TransactionDetailFrame,
                                               public SaleDetailInfoTableViewCellDelegate,
                                               public CreatePaymentViewControllerDelegate,
                                               public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreatePaymentViewControllerDelegate DetailTransactionViewControllerDelegate)
public:
    static constexpr int kOtherInfoFooterHeight = 60;
    // How long the screen waits after a nested detail closed before it reloads.
    static constexpr int kReloadAfterNestedDeleteMs = 300;

    explicit PaymentTransactionDetailViewController(QWidget* parent = nullptr);
    ~PaymentTransactionDetailViewController() override;

    // --- Inputs of the opener ---

    std::shared_ptr<TransInvoice> invoice() const { return document(); }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice) { setDocument(invoice); }

    // --- Outlets ---

    QPointer<QPushButton> downloadButton;
    // The frame's amounts panel under this screen's outlet name.
    QPointer<TotalsPanel>& viewBottome = amountsPanel;

    // --- Rules ---

    // A payment settling several documents is not edited here.
    static bool isSupportedInvoiceEditOption(const TransInvoice& payment);
    static bool isCheckEditable(const TransInvoice& payment);
    static bool isSupportedInvoiceDeleteOption(const TransInvoice& payment);
    // The approve panel: a received payment waiting for approval, for a user who may approve it
    // and does not need approval of their own sales.
    static bool isApprovePanelShown(const TransInvoice& payment);
    // "-" before a withheld amount, nothing before none.
    static QString withholdingText(const TransInvoice& payment);

    // --- Steps and actions ---

    void getTransactionInvoiceDetail(bool refresh) { getTransactionDetail(refresh); }
    void historyAction() override;
    // Opens a settled purchase invoice in the sales and purchase detail screen.
    void linkDetail(const std::shared_ptr<TransInvoice>& document);

    // --- Answers ---

    void linkToCashDetail() override;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override;
    // The payment form saved an edit of this payment.
    void editSuccessfully(const std::shared_ptr<TransInvoice>& payment) override;
    void deleted(const std::shared_ptr<TransInvoice>& document) override;
    void reloadAfterSuccessWith(qint64 type) override;

protected:
    // The service makes the PDF of every payment and names the address to fetch it from.
    bool exportsThroughAddress() const override { return true; }
    // The PDF button of the bar, always shown.
    void addBarButtons(const DetailTableParts::Chrome& chrome) override;
    void didBuild() override;
    // Received or sent, and the texts of the total, the withholding and the approve block.
    void localization() override;
    // The total payment, the withholding and the total, or the total and the approve button
    // while the payment waits for the user's approval.
    void setupViewBottom() override;
    // The settled documents under the invoice information; the memo, tags and attachments.
    void initData() override;
    // The documents the payment settles.
    int lineCount() const override;
    Cell* infoCell(Table* table, const Row& indexPath) override;
    Cell* lineCell(Table* table, const Row& indexPath) override;
    // Only a settled purchase invoice opens.
    void didSelectLine(int row) override;
    bool offersEdit() const override;
    bool offersDelete() const override;
    void editDocument() override;
    QString approvalEvent() const override;
    QString pdfEvent() const override;
};
