/*
 * Drives an entry form from its first appearance to its exit: it builds the bar, turns a tap on
 * the save button into a request, and carries attachments to the view model. What is specific to a
 * form is asked of the protocol object, which is held as a plain pointer and checked for null
 * before use. A save runs btnSubmitDidSelect, submitNewDraft, perhaps an option sheet, then
 * saveDraft, whose answer ends in a success callback or in showSaveFailure. Uploads, deletions and
 * sub-editor answers set isValueChanged_, which makes the back button ask before leaving.
 */
#include "screens/transaction/form/base_create_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction.h"
#include "models/trx_expense.h"
#include "models/trx_purchase.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "utils/constants_date_format.h"
#include "utils/constants_page_size.h"
#include "utils/localized_text.h"
#include "utils/nsstring_ext.h"
#include "utils/uiimage_ext.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QToolButton>

namespace {

using platform::ui::AlertAction;
using platform::ui::AlertController;

}  // namespace

// attachments_ is the last member declared, so the rest of the form is initialised when it is
// built. Its callback passes each picked file on to uploadAttachmentWithData.
BaseCreateController::BaseCreateController(QWidget* parent)
    : BaseViewController(parent)
    , viewModel_(std::make_unique<CreateFormViewModel>())
    , attachments_(this, [this](const QByteArray& data, const QString& fileName, const QString& mimeType) {
        uploadAttachmentWithData(data, fileName, mimeType);
    })
{
}

BaseCreateController::~BaseCreateController()
{
    // The observers capture the form, and a form destroyed while still on the navigation stack has
    // not been unregistered by viewDidDisappear.
    unregisterNotification();
}

void BaseCreateController::setViewModel(std::unique_ptr<CreateFormViewModel> viewModel)
{
    // A null model is ignored, so viewModel_ is never null and saveDraft, the attachment calls and
    // viewModel() can dereference it unchecked.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// --- Navigation bar and appearance ---

void BaseCreateController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Title, icon and save label are read once here, so setProtocol and setIsEdit must come before
    // the view loads; a later change leaves the bar as it is.
    if (protocol_)
        setTitle(protocol_->titleOfCreatePage());
    // Its own back button at the left, moved 11 points to the left: the close icon for a form that
    // gives a variant, the back arrow otherwise.
    const bool closes = protocol_ && protocol_->variantTypeOfTransaction().has_value();
    platform::ui::BarButton* back = KitStyles::barBackArrow(QMargins(-11, 0, 0, 0));
    if (closes)
        back->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("ic-close-white"), Qt::white));
    connect(back, &QToolButton::clicked, this, [this] { backButtonDidTap(); });
    setLeftBarWidget(back);
    auto* submit = KitStyles::barTextButton(
        QStringLiteral("btnSubmit"), isEdit_ ? text("Common-UpdateEdit", "Common") : text("Common-Create", "Common"));
    connect(submit, &QToolButton::clicked, this, [this] { btnSubmitDidSelect(); });
    btnSubmit_ = submit;
    setRightBarWidget(submit);
}

void BaseCreateController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Every appearance registers the form's observations exactly once.
    unregisterNotification();
    registerSubEditorNotifications();
}

void BaseCreateController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void BaseCreateController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    // Covered by a sub-editor or a picker the form keeps listening, so that their answer reaches
    // it; once it has left the navigation stack it stops.
    const platform::ui::NavigationController* navigation = navigationController();
    // A form with no navigation controller counts as having left; viewWillAppear registers it
    // again should it return.
    if (!navigation || !navigation->viewControllers().contains(this))
        unregisterNotification();
}

bool BaseCreateController::navigationShouldPopOnBackButton()
{
    backButtonDidTap();
    // The pop is refused here because leaving may wait for the discard prompt; backToPreviousPage
    // pops the form once the user has agreed, or at once when nothing was changed.
    return false;
}

void BaseCreateController::unregisterNotification()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void BaseCreateController::registerSubEditorNotifications()
{
    if (!protocol_)
        return;
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const QString& name : protocol_->subEditorNotifications()) {
        // Only the answers sent to this form: those of the editors it opened and its own.
        center.addObserver(
            this, name,
            [this, name](const platform::Notification& notification) {
                // Set before the form hears of the answer, so a form that finds nothing changed
                // can still clear it with setIsValueChanged(false).
                isValueChanged_ = true;
                if (protocol_)
                    protocol_->didSubmitSubEditorAnswer(SubEditorAnswer(name, notification.userInfo));
            },
            this);
    }
}

// --- Leaving ---

void BaseCreateController::backButtonDidTap()
{
    // Shared by both ways out: with no changes it runs at once, otherwise only from the Yes
    // action. isCheckSaveBefore comes first, while the form has not yet released anything through
    // releaseAllObject.
    const auto leave = [this] {
        if (protocol_)
            protocol_->isCheckSaveBefore();
        backToPreviousPage();
    };
    if (!isValueChanged_) {
        leave();
        return;
    }
    auto* alert = new AlertController(text("Common-Confirmation", "Common"), text("Common-DiscardConfirmation", "Common"),
                                      AlertController::Style::Alert, KitStyles::alert());
    alert->setObjectName(QStringLiteral("discardAlert"));
    alert->addAction({text("Common-No", "Common"), AlertAction::Style::Default, {}});
    alert->addAction({text("Common-Yes", "Common"), AlertAction::Style::Default, platform::ui::guarded(this, leave)});
    presentViewController(alert, true);
}

void BaseCreateController::backToPreviousPage()
{
    // The form releases its objects while it is still on the stack, because popping may end its
    // life.
    if (protocol_)
        protocol_->releaseAllObject();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// --- Saving ---

void BaseCreateController::btnSubmitDidSelect()
{
    // An edit in progress is finished first (the keyboard closes).
    setFocus();
    if (!protocol_)
        return;
    // Only an explicit false stops the save: nothing and true both go on. The check runs after the
    // focus change, so a field that commits its text on losing focus has done so by now.
    if (const std::optional<bool> valid = protocol_->isDataValid(); valid && !*valid)
        return;
    const std::shared_ptr<Transaction> draft = protocol_->dataOfTransaction();
    if (!draft)
        return;
    if (isEdit_) {
        saveDraft(draft, true);
        return;
    }
    submitNewDraft(draft);
}

void BaseCreateController::submitNewDraft(const std::shared_ptr<Transaction>& draft)
{
    // The kind is decided by the draft's runtime class. A purchase with variantType 0 gets the
    // invoice sheet, one with variantType 2, say, the order sheet; a draft that is neither expense
    // nor purchase is created without asking.
    if (std::dynamic_pointer_cast<TRXExpense>(draft)) {
        showCreateExpenseAcctionSheet(draft);
    } else if (const auto purchase = std::dynamic_pointer_cast<TRXPurchase>(draft)) {
        if (purchase->variantType == 0)
            showCreateInvoiceAcctionSheet(draft);
        else
            showCreateOrderAcctionSheet(draft);
    } else {
        createTransaction(draft);
    }
}

void BaseCreateController::showCreateOptionSheet(const std::shared_ptr<Transaction>& draft, const QStringList& options)
{
    auto* sheet = formOptionSheet(QStringLiteral("createOptionSheet"));
    for (const QString& option : options) {
        // The button shows the option with a capital first letter, while createType_ receives the
        // text as passed in, so a comparison with createType() must use the localised text itself.
        // The action holds the draft by shared pointer, which keeps it alive while the sheet is
        // open.
        sheet->addAction({NSStringExt::capitalizedFirstLetterString(option), AlertAction::Style::Default,
                          platform::ui::guarded(this, [this, draft, option] {
                              createType_ = option;
                              createTransaction(draft);
                          })});
    }
    sheet->addAction({text("Common-Cancel", "Common"), AlertAction::Style::Cancel, {}});
    presentViewController(sheet, true);
}

void BaseCreateController::showCreateInvoiceAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    const auto purchase = std::dynamic_pointer_cast<TRXPurchase>(draft);
    QStringList options;
    // A converted purchase is offered one choice plus Cancel, any other draft two: create_new
    // comes first, then the invoice option.
    if (!(purchase && purchase->isConvertFrom()))
        options << text("create_new", "Transaction");
    showCreateOptionSheet(draft, options << text("PurchaseCreate-Invoice", "Payment"));
}

void BaseCreateController::showCreateOrderAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    showCreateOptionSheet(draft, {text("create_new", "Transaction"), text("PurchaseCreate-Order", "Payment")});
}

void BaseCreateController::showCreateExpenseAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    showCreateOptionSheet(draft, {text("create_new", "Transaction"), text("Create expenses", "Expenses")});
}

void BaseCreateController::createTransaction(const std::shared_ptr<Transaction>& draft)
{
    saveDraft(draft, false);
}

void BaseCreateController::saveDraft(const std::shared_ptr<Transaction>& draft, bool edit)
{
    if (!draft)
        return;
    setLoadingVisible(true);
    // One answer serves both requests, with edit captured to choose the callback. It goes through
    // guarded because it uses the form after the request has returned.
    auto answer = platform::ui::guarded(
        this, [this, draft, edit](const std::shared_ptr<TransInvoice>& document, const CreateFormViewModel::Error& error) {
            setLoadingVisible(false);
            if (error || !document) {
                // No error and no document still counts as a failure, shown with a
                // default-constructed error.
                showSaveFailure(error ? *error : platform::Error{}, draft, edit);
                return;
            }
            if (!protocol_)
                return;
            if (edit)
                protocol_->onSuccessfullyUpdatedTransaction(document);
            else
                protocol_->onSuccessfullyCreatedTransaction(document);
        });
    if (edit)
        viewModel_->editTransaction(draft, answer);
    else
        viewModel_->createTransaction(draft, answer);
}

void BaseCreateController::showSaveFailure(const platform::Error& error, const std::shared_ptr<Transaction>& draft,
                                           bool edit)
{
    const QString message = ErrorPresentation::messageOf(error.localizedDescription());
    // The retry calls saveDraft directly, so validation and the option sheet are not repeated and
    // edit keeps its value.
    if (error.kind() == platform::ErrorKind::TimedOut) {
        // The save may have been stored all the same: the retry sends the same draft, token and
        // all, and gets back the document stored the first time rather than a second one.
        showRetryAlertWithMessage(message, platform::ui::guarded(this, [this, draft, edit] { saveDraft(draft, edit); }));
    } else {
        showWarningAlertWithMessage(message);
    }
    // The protocol is told after the message has been requested, for a time-out too, so its
    // failure callback can run several times for one draft when retries fail as well.
    if (!protocol_)
        return;
    if (edit)
        protocol_->onFailureUpdatedTransactionWithError(error, error.code);
    else
        protocol_->onFailureCreatedTransactionWithError(error, error.code);
}

// --- Attachments ---

void BaseCreateController::uploadAttachmentWithData(const QByteArray& data, const QString& fileName,
                                                    const QString& mimeType)
{
    // The draft's UUIDString wins; getUUIDString is asked only when there is no draft or its token
    // is empty. With "A1" in the draft, say, the fallback is never called.
    const std::shared_ptr<Transaction> draft = protocol_ ? protocol_->dataOfTransaction() : nullptr;
    QString token = draft ? draft->UUIDString : QString();
    if (token.isEmpty() && protocol_) {
        if (const std::optional<QString> fallback = protocol_->getUUIDString())
            token = *fallback;
    }
    setLoadingVisible(true);
    viewModel_->uploadAttachment(
        data, fileName, mimeType, token,
        platform::ui::guarded(this, [this](const std::shared_ptr<TransAttachment>& attachment,
                                           const CreateFormViewModel::Error& error) {
            setLoadingVisible(false);
            if (error || !attachment) {
                showWarningAlertWithMessage(ErrorPresentation::messageOf(error ? error->localizedDescription() : QString()));
                return;
            }
            isValueChanged_ = true;
            if (protocol_)
                protocol_->onSuccessfullyUploadedAttachment(attachment);
        }));
}

void BaseCreateController::shouldSelectAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // The in-app browser opens web addresses only: a link to a local file or of another scheme
    // opens nothing.
    if (!attachment)
        return;
    const QUrl link = attachment->downloadURL();
    const QString scheme = link.scheme().toLower();
    // The scheme alone is not enough: a link that says https but names no host is not opened
    // either.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !link.host().isEmpty())
        BaseViewController::shouldSelectAttachment(attachment);
}

void BaseCreateController::shouldDeleteAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    if (!attachment)
        return;
    // Only the number is captured, so the alert does not depend on the attachment object staying
    // alive.
    const qint64 attachmentID = attachment->ID;
    auto* alert = new AlertController(text("TransactionCreate-DeleteAttachment", "Transaction"),
                                      text("TransactionCreate-DeleteAttachmentPrompt", "Transaction"),
                                      AlertController::Style::Alert, KitStyles::alert());
    alert->setObjectName(QStringLiteral("deleteAttachmentAlert"));
    alert->addAction({text("Common-No", "Common"), AlertAction::Style::Cancel, {}});
    alert->addAction({text("Common-Yes", "Common"), AlertAction::Style::Destructive,
                      platform::ui::guarded(this, [this, attachmentID] { deleteAttachmentWithID(attachmentID); })});
    presentViewController(alert, true);
}

void BaseCreateController::deleteAttachmentWithID(qint64 attachmentID)
{
    if (isEdit_) {
        // The stored document keeps the file until the update leaves it out.
        isValueChanged_ = true;
        // No request is sent for an edit, so this callback is where the form has to take the
        // attachment out of its draft.
        if (protocol_)
            protocol_->onSuccessfullyDeletedAttachment(attachmentID);
        return;
    }
    // In a new form the protocol hears of the deletion only after the request succeeds; on an
    // error the form is told nothing and isValueChanged_ is not touched.
    setLoadingVisible(true);
    viewModel_->deleteAttachment(
        attachmentID, platform::ui::guarded(this, [this, attachmentID](const CreateFormViewModel::Error& error) {
            setLoadingVisible(false);
            if (error) {
                showWarningAlertWithMessage(ErrorPresentation::messageOf(error->localizedDescription()));
                return;
            }
            isValueChanged_ = true;
            if (protocol_)
                protocol_->onSuccessfullyDeletedAttachment(attachmentID);
        }));
}
