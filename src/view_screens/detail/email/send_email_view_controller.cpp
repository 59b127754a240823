#include "view_screens/detail/email/send_email_view_controller.h"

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
    for (const QChar c : texts_.emailTo)
        if (!c.isSpace() && c != QLatin1Char(','))
            return true;
    return false;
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
    viewModel_->sendEmailWithTransaction(
        *invoice_, companyEmail_, texts_.emailTo, texts_.emailCc, texts_.emailBodyMessage,
        platform::ui::guarded(this, [this](const QString&, const std::optional<qint64>&,
                                           const DetailDocumentsViewModel::Error& error) {
            isSending_ = false;
            sendEmailView_->setActivityIndicatorVisible(false);
            if (error) {
                ErrorPresentation presentation = ErrorPresentation::inView(sendEmailView_, false);
                presentation.message = ErrorPresentation::Message::Banner;
                showErrorMessage(*error, platform::ui::guarded(this, [this] { sendEmail(); }), presentation);
                return;
            }
            if (SendEmailViewControllerDelegate* delegate = emailDelegate())
                delegate->onEmailSuccessfullySent();
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}

bool SendEmailViewController::navigationShouldPopOnBackButton()
{
    if (SendEmailViewControllerDelegate* delegate = emailDelegate())
        delegate->backView();
    return true;
}
