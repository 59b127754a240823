#pragma once

#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/detail_frame.h"

#include <QList>
#include <QString>

#include <memory>

class TransInvoice;

// The detail of one stored sales or purchase document (interface file
// "DetailTransactionViewController"): a sales quote, order or invoice, a purchase order or
// invoice. Its own header bar (back, title, history, options), a table of the document's
// information card, its lines and its other information (origins, addresses, shipping,
// message, memo, reference, tags, attachments) over a last-updated footer, and under the table
// the amounts panel, or for a draft the user may approve the approve button. A floating button
// carries the conversions, the payment, the PDF, the e-mail and the share link. The opener hands
// it the document of its list (`setDetailTransaction`) and itself as delegate; the screen reads
// the full document when it loads, on pull-to-refresh and after every change made here.
class DetailTransactionViewController : public TransactionDetailFrame,
                                        public SendEmailViewControllerDelegate,
                                        public CreateSaleQuoteViewControllerDelegate,
                                        public CreatePaymentViewControllerDelegate,
                                        public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SendEmailViewControllerDelegate CreateSaleQuoteViewControllerDelegate
                     CreatePaymentViewControllerDelegate TransactionDetailViewControllerDelegate)
public:
    explicit DetailTransactionViewController(QWidget* parent = nullptr);
    ~DetailTransactionViewController() override;

    // --- Inputs of the opener ---

    std::shared_ptr<TransInvoice> detailTransaction() const { return document(); }
    void setDetailTransaction(const std::shared_ptr<TransInvoice>& document) { setDocument(document); }

    // The frame's amounts panel under this screen's outlet name.
    QPointer<TotalsPanel>& viewContainBottom = amountsPanel;

    // --- Rules ---

    static bool isSupportedInvoiceEditOption(const TransInvoice& document);
    static bool isSupportedInvoiceDeleteOption(const TransInvoice& document);
    // Editable by the service's flag and the kind, never as a draft.
    static bool isCheckEditable(const TransInvoice& document);
    static bool isCheckRoleHistory(const TransInvoice& document);
    // The approve block: a draft quote, order or invoice that the user may approve and whose
    // own sales need no approval.
    static bool isApproveBlockShown(const TransInvoice& document);
    // The title key of the kind ("invoice_detail"), empty for kinds without one.
    static QString titleKey(qint64 type);
    // "EXPORT_PDF_SALES" and its siblings; empty for kinds that log nothing.
    static QString exportEventName(qint64 type);

    // The floating menu of the document for the user's rules, in order.
    enum class MenuAction { ConvertToOrder, ConvertToInvoice, ReceivePayment, ConvertToPurchaseInvoice, DownloadPdf,
                            SendEmail, ShareLink, SendPayment };
    struct MenuItem {
        MenuAction action;
        QString title;
        QString image;
    };
    static QList<MenuItem> menuItems(const TransInvoice& document, const TransactionDetailRules::DetailRoles& roles);

    // --- Steps and actions ---

    void historyAction() override;
    void editTransaction();
    void convertToSale(qint64 variantType);
    void convertToPurchase();
    void transactionShouldHandlePayment();
    void transactionShouldShareLink();
    void transactionShouldSendEmail();

    // --- Answers ---

    void onEmailSuccessfullySent() override;
    void backView() override;
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& document) override;
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

protected:
    // Sales and purchase documents: the service makes the PDF; other kinds come saved.
    bool exportsThroughAddress() const override;
    void didBuild() override;
    // The kind's title and the texts of the amounts and the approve block.
    void localization() override;
    // One line per tax, or the approve block for a draft the user may approve.
    void setupViewBottom() override;
    // The lines under the warehouse they leave from; the origins, addresses, shipping, message,
    // memo, reference, tags and attachments.
    void initData() override;
    // The document's lines.
    int lineCount() const override;
    Cell* infoCell(Table* table, const Row& indexPath) override;
    Cell* lineCell(Table* table, const Row& indexPath) override;
    // A line opens its product's detail.
    void didSelectLine(int row) override;
    // The sales order's history needs the right to read its prices.
    bool showsHistory() const override;
    bool offersEdit() const override;
    bool offersDelete() const override;
    void editDocument() override { editTransaction(); }
    QString approvalEvent() const override;
    QString pdfEvent() const override;
    QList<FloatingAction> floatingActions() const override;

private:
    void runMenuAction(MenuAction action);
};
