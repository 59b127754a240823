/*
 * Shows an e-mail form for a document, checks that a recipient is given and hands the texts to a
 * view model that sends them. viewDidLoad() installs the form with a pointer to texts_, the struct
 * that sendEmail() later reads. Call setInvoice() before the view loads: the attachment name shown
 * is worked out once there, while the send uses whatever invoice_ holds at the tap. After a
 * successful send the delegate is told and then the screen pops; after a failure the screen stays
 * and offers a retry.
 */
#include "screens/transaction/email/new_send_email_controller.h"

#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "components/uitextview_ext.h"
#include "models/enum_util.h"
#include "platform/file_names.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/company.h"
#include "session/user.h"

#include <QDebug>
#include <QPlainTextEdit>
#include <QToolButton>

NewSendEmailController::NewSendEmailController(QWidget* parent)
    : BaseViewController(parent), transactionVM_(std::make_unique<TransactionViewModel>())
{
    setObjectName(QStringLiteral("NewSendEmailController"));
}

NewSendEmailController::~NewSendEmailController()
{
    qCDebug(platform::lcApp, "NewSendEmailController released");
}

void NewSendEmailController::setInvoice(const std::shared_ptr<TransInvoice>& invoice)
{
    // A null argument becomes an empty document, so invoice_ is never null and setupData() and
    // sendEmail() can dereference it unchecked.
    invoice_ = invoice ? invoice : std::make_shared<TransInvoice>();
}

void NewSendEmailController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    // Null is ignored, so there is always a view model to send with. Replacing it destroys the
    // previous one, so do this before a send starts.
    if (viewModel)
        transactionVM_ = std::move(viewModel);
}

NewSendEmailControllerDelegate* NewSendEmailController::emailDelegate() const
{
    // The QPointer turns null when the delegate is destroyed, and the cast gives null for an
    // object without the interface, so each caller tests the result.
    return delegate_ ? qobject_cast<NewSendEmailControllerDelegate*>(delegate_.data()) : nullptr;
}

QString NewSendEmailController::attachmentName(const TransInvoice& invoice)
{
    // The fallback covers sales and purchase orders and any kind not tested below. A sales invoice
    // numbered 10045 gives "Invoice_10045.pdf"; the whole name, number included, then passes
    // through safeFileName().
    QString kind = QStringLiteral("Order");
    if (invoice.type == TransactionTypeSalesQuote)
        kind = QStringLiteral("Quote");
    else if (invoice.type == TransactionTypeSalesInvoice || invoice.type == TransactionTypePurchaseInvoice)
        kind = QStringLiteral("Invoice");
    return platform::FileNames::safeFileName(kind + QStringLiteral("_") + invoice.transactionNo + QStringLiteral(".pdf"));
}

QString NewSendEmailController::selectedCompanyEmail()
{
    const std::shared_ptr<User> user = User::defaultUser();
    const std::shared_ptr<Company> company = user ? user->selectedCompany : nullptr;
    // No user, no selected company and a null address all end in the same empty, non-null string.
    return company && !company->companyEmail.isNull() ? company->companyEmail : QStringLiteral("");
}

// --- Loading ---

void NewSendEmailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The form has to exist before setupData() and setupSendEmailView(), which use it unchecked.
    // Until this line sendEmailView_ is null, so hideKeyboard() and sendEmail() must not be called
    // earlier.
    sendEmailView_ = SendEmailView::installIn(this, &texts_);
    setupData();
    setupBarButtonItem();
    setupSendEmailView();
}

// The form is the older e-mail screen's; this screen reads its own texts by key and table.
void NewSendEmailController::setupSendEmailView()
{
    UITextViewExt::setPlaceholder(sendEmailView_->txtMessage(), platform::localized("Message", "Transaction"));
    sendEmailView_->lblInstruction()->setText(
        platform::localized("Use comma ',' to separate multiple recipients", "Transaction"));
    sendEmailView_->accessoryView()->doneButton()->setText(platform::localized("Close", "Common"));
}

void NewSendEmailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The Send button and the back arrow sit in the bar, so it is shown again in case the previous
    // screen hid it.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    setTitle(platform::localized("Send Email", "Transaction"));
}

void NewSendEmailController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void NewSendEmailController::setupData()
{
    // The address is read once and kept, so the sender shown in the form is the one sendEmail()
    // passes on, even if the selected company changes meanwhile.
    companyEmail_ = selectedCompanyEmail();
    configureViewWithCompanyEmail(companyEmail_, attachmentName(*invoice_));
}

void NewSendEmailController::configureViewWithCompanyEmail(const QString& companyEmail, const QString& attachmentName)
{
    sendEmailView_->configureViewWithCompanyEmail(companyEmail, attachmentName);
}

void NewSendEmailController::setupBarButtonItem()
{
    auto* send = KitStyles::barTextButton(QStringLiteral("btnSend"), platform::localized("Send", "Transaction"));
    connect(send, &QToolButton::clicked, this, [this] { sendEmail(); });
    setRightBarWidget(send);
    FormBarButtons::installBackArrow(this, [this] { closeVC(); }, QMargins());
}

// --- Editing ---

void NewSendEmailController::hideKeyboard()
{
    sendEmailView_->hideKeyboard();
}

// --- Sending ---

bool NewSendEmailController::validateData()
{
    // Null and empty text both compare equal to "", so an untouched field is caught as well as a
    // cleared one.
    if (texts_.emailTo == QLatin1String("")) {
        setEmailToErrorWithMessage(platform::localized("Email recipient can't be blank", "Transaction"));
        return false;
    }
    return true;
}

void NewSendEmailController::setEmailToErrorWithMessage(const QString& message)
{
    sendEmailView_->setEmailToErrorWithMessage(message);
}

void NewSendEmailController::sendEmail()
{
    hideKeyboard();
    // One e-mail per tap: a tap while a send waits for its answer does nothing.
    if (isCallingAPI_ || !validateData())
        return;
    // Set before the call: if the answer came back synchronously, setting it afterwards would
    // leave it true and block every later send.
    isCallingAPI_ = true;
    transactionVM_->sendEmailWithTransaction(
        *invoice_, companyEmail_, texts_.emailTo, texts_.emailCc, texts_.emailBodyMessage,
        platform::ui::guarded(this, [this](const QString&, const std::optional<qint64>&,
                                           const TransactionViewModel::Error& error) {
            // Cleared before anything else, since the retry below runs sendEmail() again, which
            // returns at once while the flag is set.
            isCallingAPI_ = false;
            if (error) {
                // The retry goes through the whole of sendEmail(), so it validates again and sends
                // the texts as they stand then, not those of the failed attempt.
                showErrorMessage(*error, [this] { sendEmail(); });
                return;
            }
            // The delegate hears of the success before the pop, while this screen is still in
            // place.
            if (NewSendEmailControllerDelegate* delegate = emailDelegate())
                delegate->sendEmailSuccessfullySent();
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}

void NewSendEmailController::closeVC()
{
    // Only leaving through closeVC() reports backToView(). The success path in sendEmail() pops
    // the screen itself, so a sent e-mail does not also count as going back.
    if (NewSendEmailControllerDelegate* delegate = emailDelegate())
        delegate->backToView();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

