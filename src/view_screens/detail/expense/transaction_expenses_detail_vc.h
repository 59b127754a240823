#pragma once

#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/detail_frame.h"

#include <QDateTime>
#include <QTimeZone>

#include <memory>

class TransInvoice;
class TransactionExpensesDetailViewModel;

// The detail screen of one stored expense (interface file "TransactionExpensesDetailVC"): its own
// header bar (back, history, options), a table of the header card, the foldable expense lines and
// other information (billing address, memo, tags, attachments) closed by the last update, and the
// amounts panel at the bottom, opened by a tap on "more amounts" or a drag. The opener hands it
// the expense (`setInvoice`, at least its kind and identifier) and itself as delegate; the screen
// reads the full expense on load, on pull-to-refresh, after a retry, after a bill was paid and
// after a saved edit. Actions: edit and delete (option menu), PDF and pay bill (floating menu),
// history.
class TransactionExpensesDetailVC : public DetailFrame,
                                    public CreateBankWithdrawalViewControllerDelegate,
                                    public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateBankWithdrawalViewControllerDelegate CreateSaleQuoteViewControllerDelegate)
public:
    explicit TransactionExpensesDetailVC(QWidget* parent = nullptr);
    ~TransactionExpensesDetailVC() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionExpensesDetailViewModel> viewModel);

    // --- Inputs of the opener ---

    std::shared_ptr<TransInvoice> invoice() const { return document(); }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice) { setDocument(invoice); }

    // The frame's amounts panel under this screen's outlet name; collapsed until the user opens it.
    QPointer<TotalsPanel>& viewSubtotal = amountsPanel;

    // --- Steps and actions ---

    void historyAction() override;
    void createPayBill();
    // Edit is offered for an expense the service lets the user edit.
    bool isCheckEditable() const;

    // The instant of a service timestamp as the record reader read it: its wall-clock time, read
    // in `readZone` (the device's zone), is the service's UTC time. Shown in the device's zone.
    static QDateTime lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone);
    // The footer's "last updated" text of `expense` in the device's zone.
    static QString lastUpdatedText(const TransInvoice& expense);

    // --- Answers ---

    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override;
    // A saved edit: the expense is read again, and back asks the opener to reload.
    void saveSuccessfully() override;
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void requestDetail(DocumentAnswer answer) override;
    void requestDelete(FlagAnswer answer) override;
    // The request layer saves the expense's PDF itself.
    void requestPdf(PdfAnswer answer) override;
    void didBuild() override;
    // "Expenses Detail" and the texts of the withholding, the payments made and the balance due.
    void localization() override;
    // One line per tax, and the payments made whatever the status.
    void setupViewBottom() override;
    // The expense lines; the billing address, memo, tags and attachments.
    void initData() override;
    // The expense's lines.
    int lineCount() const override;
    Cell* infoCell(Table* table, const Row& indexPath) override;
    Cell* lineCell(Table* table, const Row& indexPath) override;
    bool offersEdit() const override { return isCheckEditable(); }
    bool offersDelete() const override;
    void editDocument() override;
    QString pdfEvent() const override;
    QList<FloatingAction> floatingActions() const override;

private:
    std::unique_ptr<TransactionExpensesDetailViewModel> viewModel_;
};
