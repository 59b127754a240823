#pragma once

#include "components/base_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/email/send_email_view.h"

#include <QPointer>

#include <memory>

class TransInvoice;
class DetailDocumentsViewModel;

// The document detail screens' e-mail screen: sends the PDF of one stored document to the
// recipients typed in its form (To required), with the copy recipients and the message; the
// sender is the selected company's address. While the request runs the form is veiled; a lost
// connection shows the no-connection view whose button sends again, a time-out the retry
// alert, any other failure a banner. After a send the opener is told and the screen pops; a
// send the user left with Back still tells the opener once the service has answered.
class SendEmailViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit SendEmailViewController(QWidget* parent = nullptr);
    ~SendEmailViewController() override;

    std::shared_ptr<TransInvoice> invoice() const { return invoice_; }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice);
    // The opener, told when it adopts SendEmailViewControllerDelegate.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    QObject* delegateObject() const { return delegate_; }
    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<DetailDocumentsViewModel> viewModel);

    SendEmailView* sendEmailView() const { return sendEmailView_; }
    QString emailTo() const { return texts_.emailTo; }
    QString emailCc() const { return texts_.emailCc; }
    QString emailBodyMessage() const { return texts_.emailBodyMessage; }
    bool isSending() const { return isSending_; }

    void sendEmail();
    // The bar's own back arrow: tells the opener, then pops.
    void closeVC();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    SendEmailViewControllerDelegate* emailDelegate() const;
    // Whether a recipient was typed at all (a blank counts: the texts are not trimmed).
    bool hasRecipient() const;
    void showSendError(const platform::Error& error);

    std::shared_ptr<TransInvoice> invoice_;
    QPointer<QObject> delegate_;
    std::unique_ptr<DetailDocumentsViewModel> viewModel_;
    SendEmailView* sendEmailView_ = nullptr;
    QString companyEmail_ = QStringLiteral("");
    SendEmailTexts texts_;
    bool isSending_ = false;
};
