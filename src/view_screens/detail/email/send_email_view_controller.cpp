#include "view_screens/detail/email/send_email_view_controller.h"

#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "view_screens/detail/detail_documents_view_model.h"

#include <QToolButton>

SendEmailViewController::SendEmailViewController(QWidget* parent)
    : BaseViewController(parent),
      invoice_(std::make_shared<TransInvoice>()),
      viewModel_(std::make_unique<DetailDocumentsViewModel>())
{
    setObjectName(QStringLiteral("SendEmailViewController"));
}

SendEmailViewController::~SendEmailViewController() = default;

void SendEmailViewController::setInvoice(const std::shared_ptr<TransInvoice>& invoice)
{
    invoice_ = invoice ? invoice : std::make_shared<TransInvoice>();
}

void SendEmailViewController::setViewModel(std::unique_ptr<DetailDocumentsViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

SendEmailViewControllerDelegate* SendEmailViewController::emailDelegate() const
{
    return delegate_ ? qobject_cast<SendEmailViewControllerDelegate*>(delegate_.data()) : nullptr;
}

void SendEmailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    sendEmailView_ = SendEmailView::installIn(this, &texts_);

    companyEmail_ = NewSendEmailController::selectedCompanyEmail();
    sendEmailView_->configureViewWithCompanyEmail(companyEmail_, NewSendEmailController::attachmentName(*invoice_));

    auto* send = KitStyles::barTextButton(QStringLiteral("btnSend"),
                                          platform::Localization::shared().localized(QStringLiteral("Email-Send")));
    connect(send, &QToolButton::clicked, this, [this] { sendEmail(); });
    setRightBarWidget(send);
    FormBarButtons::installBackArrow(this, [this] { closeVC(); }, QMargins());
    setTitle(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-SendEmail")));
}

void SendEmailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

bool SendEmailViewController::hasRecipient() const
{
    // The recipients go to the service as typed: only an empty field is refused here.
    return !texts_.emailTo.isEmpty();
}

void SendEmailViewController::sendEmail()
{
    sendEmailView_->hideKeyboard();
    // One e-mail per tap: a tap while a send waits for its answer does nothing.
    if (isSending_)
        return;
    if (!hasRecipient()) {
        sendEmailView_->setEmailToErrorWithMessage(
            platform::Localization::shared().localized(QStringLiteral("Email-BlankRecipient")));
        return;
    }
    isSending_ = true;
    sendEmailView_->setActivityIndicatorVisible(true, true, true);
    // Not guarded by this screen: the service sends the e-mail whether or not the user is still
    // here, so the opener must hear of it even after Back. The answer holds the opener and the
    // screen weakly; what concerns the screen (its veil, its errors, its pop) happens only while
    // it lives.
    const QPointer<QObject> opener = delegate_;
    const QPointer<SendEmailViewController> self(this);
    viewModel_->sendEmailWithTransaction(
        *invoice_, companyEmail_, texts_.emailTo, texts_.emailCc, texts_.emailBodyMessage,
        [opener, self](const QString&, const std::optional<qint64>&, const DetailDocumentsViewModel::Error& error) {
            if (self) {
                self->isSending_ = false;
                self->sendEmailView_->setActivityIndicatorVisible(false);
            }
            if (error) {
                if (self)
                    self->showSendError(*error);
                return;
            }
            if (auto* delegate = opener ? qobject_cast<SendEmailViewControllerDelegate*>(opener.data()) : nullptr)
                delegate->onEmailSuccessfullySent();
            if (!self)
                return;
            // Only a screen still on top of its stack takes itself off: after Back it is no
            // longer there, and popping would take the opener away instead.
            platform::ui::NavigationController* navigation = self->navigationController();
            if (navigation && navigation->topViewController() == self.data())
                navigation->popViewController(true);
        });
}

void SendEmailViewController::showSendError(const platform::Error& error)
{
    ErrorPresentation presentation = ErrorPresentation::inView(sendEmailView_, false);
    presentation.message = ErrorPresentation::Message::Banner;
    showErrorMessage(error, platform::ui::guarded(this, [this] { sendEmail(); }), presentation);
}

void SendEmailViewController::closeVC()
{
    if (SendEmailViewControllerDelegate* delegate = emailDelegate())
        delegate->backView();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
