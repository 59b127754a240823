#pragma once

#include "components/base_view_controller.h"
#include "models/trans_invoice.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/email/send_email_view.h"

#include <QPointer>
#include <QtPlugin>

#include <memory>

class TransactionViewModel;

// Asks the service to e-mail the PDF of one stored document: recipients (To, several separated by
// commas), copy recipients (Cc) and a message; the sender is the selected company's address and
// the attachment's name follows the document's kind and number. Nothing is kept when it closes.
// The form is the e-mail form view of the document detail screens.
class NewSendEmailController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<TransInvoice> invoice READ invoice WRITE setInvoice)
    Q_PROPERTY(QObject* delegate READ delegateObject WRITE setDelegateObject)
public:
    explicit NewSendEmailController(QWidget* parent = nullptr);
    ~NewSendEmailController() override;

    std::shared_ptr<TransInvoice> invoice() const { return invoice_; }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice);
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    QString emailTo() const { return texts_.emailTo; }
    QString emailCc() const { return texts_.emailCc; }
    QString emailBodyMessage() const { return texts_.emailBodyMessage; }
    QString companyEmail() const { return companyEmail_; }
    // The sender: the selected company's address ("" without one).
    static QString selectedCompanyEmail();
    // Whether a send waits for its answer (a tap on Send does nothing meanwhile).
    bool isCallingAPI() const { return isCallingAPI_; }

    // The attachment's file name: "Quote_", "Invoice_" or "Order_" by the document's type, its
    // number (nothing without one) and ".pdf".
    static QString attachmentName(const TransInvoice& invoice);

    void sendEmail();
    void closeVC();
    void hideKeyboard();
    SendEmailView* sendEmailView() const { return sendEmailView_; }
    // The bar's back arrow: closeVC, which pops the screen itself.

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void setupData();
    void setupBarButtonItem();
    void setupSendEmailView();
    void configureViewWithCompanyEmail(const QString& companyEmail, const QString& attachmentName);
    void setEmailToErrorWithMessage(const QString& message);
    bool validateData();

private:
    NewSendEmailControllerDelegate* emailDelegate() const;

    SendEmailTexts texts_;
    QString companyEmail_ = QStringLiteral("");
    std::shared_ptr<TransInvoice> invoice_ = std::make_shared<TransInvoice>();
    QPointer<QObject> delegate_;
    std::unique_ptr<TransactionViewModel> transactionVM_;
    bool isCallingAPI_ = false;

    SendEmailView* sendEmailView_ = nullptr;
};
