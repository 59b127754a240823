#include "screens/transaction/email/new_send_email_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "components/text_field_subtitle_cell.h"
#include "components/uitextview_ext.h"
#include "models/enum_util.h"
#include "platform/file_names.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/error_util.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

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
    invoice_ = invoice ? invoice : std::make_shared<TransInvoice>();
}

void NewSendEmailController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        transactionVM_ = std::move(viewModel);
}

NewSendEmailControllerDelegate* NewSendEmailController::emailDelegate() const
{
    return delegate_ ? qobject_cast<NewSendEmailControllerDelegate*>(delegate_.data()) : nullptr;
}

QString NewSendEmailController::attachmentName(const TransInvoice& invoice)
{
    QString kind = QStringLiteral("Order");
    if (invoice.type == TransactionTypeSalesQuote)
        kind = QStringLiteral("Quote");
    else if (invoice.type == TransactionTypeSalesInvoice || invoice.type == TransactionTypePurchaseInvoice)
        kind = QStringLiteral("Invoice");
    return platform::FileNames::safeFileName(kind + QStringLiteral("_") + invoice.transactionNo + QStringLiteral(".pdf"));
}

// --- Loading ---

void NewSendEmailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    setupData();
    setupBarButtonItem();
    setupSendEmailView();
}

void NewSendEmailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    setTitle(platform::localized("Send Email", "Transaction"));
}

void NewSendEmailController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

// The address block on the navy ground, then the message with the attachment box under it.
void NewSendEmailController::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    containerDetail_ = new QWidget(this);
    containerDetail_->setObjectName(QStringLiteral("containerDetail"));
    platform::ui::setBackgroundColor(containerDetail_, UIColorExt::navyBlueColor());
    auto* detail = new QVBoxLayout(containerDetail_);
    detail->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    detail->setSpacing(kPaddingTiny);
    txtFieldTo_ = new MaterialTextField(containerDetail_);
    txtFieldTo_->setObjectName(QStringLiteral("txtFieldTo"));
    detail->addWidget(txtFieldTo_);
    const QColor white(Qt::white);
    lblInstruction_ = new LKLabel(containerDetail_, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, white));
    lblInstruction_->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction_->setWordWrap(true);
    detail->addWidget(lblInstruction_);
    txtFieldCc_ = new MaterialTextField(containerDetail_);
    txtFieldCc_->setObjectName(QStringLiteral("txtFieldCc"));
    detail->addWidget(txtFieldCc_);
    auto* from = new QHBoxLayout;
    from->setSpacing(kPaddingSmall);
    lblFromTitle_ = new LKLabel(containerDetail_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, white));
    lblFromTitle_->setObjectName(QStringLiteral("lblFromTitle"));
    from->addWidget(lblFromTitle_);
    lblFrom_ = new LKLabel(containerDetail_, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, white));
    lblFrom_->setObjectName(QStringLiteral("lblFrom"));
    lblFrom_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    from->addWidget(lblFrom_, 1);
    detail->addSpacing(kPaddingSmall);
    detail->addLayout(from);
    column->addWidget(containerDetail_);

    containerMessage_ = new QWidget(this);
    containerMessage_->setObjectName(QStringLiteral("containerMessage"));
    auto* message = new QVBoxLayout(containerMessage_);
    message->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    message->setSpacing(kPaddingSmall);
    txtViewMessage_ = new QPlainTextEdit(containerMessage_);
    txtViewMessage_->setObjectName(QStringLiteral("txtViewMessage"));
    txtViewMessage_->setFrameShape(QFrame::NoFrame);
    txtViewMessage_->setFont(LKLabelStyle::forSizeCode(2).font);
    message->addWidget(txtViewMessage_, 1);
    containerAttachment_ = new QWidget(containerMessage_);
    containerAttachment_->setObjectName(QStringLiteral("containerAttachment"));
    auto* attachment = new QHBoxLayout(containerAttachment_);
    attachment->setContentsMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    attachment->setSpacing(kPaddingSmall);
    imgAttachment_ = new platform::ui::ImageView(containerAttachment_, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgAttachment_->setObjectName(QStringLiteral("imgAttachment"));
    imgAttachment_->setFixedSize(24, 24);
    imgAttachment_->setImage(UIImageExt::imageNamed(QStringLiteral("ExportPDF")));
    attachment->addWidget(imgAttachment_);
    lblAttachmentName_ = new LKLabel(containerAttachment_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    lblAttachmentName_->setObjectName(QStringLiteral("lblAttachmentName"));
    lblAttachmentName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    attachment->addWidget(lblAttachmentName_, 1);
    message->addWidget(containerAttachment_);
    column->addWidget(containerMessage_, 1);
}

void NewSendEmailController::setupData()
{
    const std::shared_ptr<User> user = User::defaultUser();
    const std::shared_ptr<Company> company = user ? user->selectedCompany : nullptr;
    companyEmail_ = company && !company->companyEmail.isNull() ? company->companyEmail : QStringLiteral("");
    configureViewWithCompanyEmail(companyEmail_, attachmentName(*invoice_));
}

void NewSendEmailController::configureViewWithCompanyEmail(const QString& companyEmail, const QString& attachmentName)
{
    lblFrom_->setText(companyEmail);
    lblAttachmentName_->setText(attachmentName);
}

void NewSendEmailController::setupBarButtonItem()
{
    auto* send = KitStyles::barTextButton(QStringLiteral("btnSend"), platform::localized("Send", "Transaction"));
    connect(send, &QToolButton::clicked, this, [this] { sendEmail(); });
    setRightBarWidget(send);
    // The bar's back arrow runs closeVC (see navigationShouldPopOnBackButton).
}

void NewSendEmailController::setupSendEmailView()
{
    const QColor white(Qt::white);
    const auto setupField = [&white](MaterialTextField* field, const QString& placeholder) {
        field->setPlaceholder(placeholder);
        field->setPlaceholderColor(white);
        field->setRestingPlaceholderColor(white);
        field->setTintColor(white);
        field->setUnderlineColor(white);
        field->setTextColor(white);
        field->setAutocorrectionEnabled(false);
    };
    setupField(txtFieldTo_, platform::localized("Common-To", "Common"));
    connect(txtFieldTo_, &MaterialTextField::editingChanged, this, [this] { emailToDidChange(); });
    setupField(txtFieldCc_, platform::localized("Common-Cc", "Common"));
    connect(txtFieldCc_, &MaterialTextField::editingChanged, this, [this] { emailCcDidChange(); });
    lblFromTitle_->setText(platform::localized("Common-From", "Common"));

    UITextViewExt::setPlaceholder(txtViewMessage_, platform::localized("Message", "Transaction"));
    connect(txtViewMessage_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });

    platform::ui::Layer* box = platform::ui::Layer::of(containerAttachment_);
    box->setBorderWidth(1.0);
    box->setBorderColor(UIColorExt::lightGreyColor());
    box->setCornerRadius(4.0);

    platform::ui::addTapRecognizer(containerDetail_, [this] { hideKeyboard(); });
    platform::ui::addTapRecognizer(containerMessage_, [this] { hideKeyboard(); });
    lblInstruction_->setText(platform::localized("Use comma ',' to separate multiple recipients", "Transaction"));
    setupAccessoryView();
}

void NewSendEmailController::setupAccessoryView()
{
    accessoryView_ = new KeyboardDoneBar(containerMessage_, [this] { hideKeyboard(); });
    accessoryView_->doneButton()->setText(platform::localized("Close", "Common"));
    // The bar shows above the message while the message has the focus.
    txtViewMessage_->installEventFilter(this);
}

bool NewSendEmailController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtViewMessage_ && accessoryView_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const int height = accessoryView_->sizeHint().height();
        accessoryView_->setGeometry(0, containerMessage_->height() - height, containerMessage_->width(), height);
        accessoryView_->setVisible(event->type() == QEvent::FocusIn);
        accessoryView_->raise();
    }
    return BaseViewController::eventFilter(watched, event);
}

// --- Editing ---

void NewSendEmailController::emailToDidChange()
{
    emailTo_ = txtFieldTo_->text().isNull() ? QStringLiteral("") : txtFieldTo_->text();
}

void NewSendEmailController::emailCcDidChange()
{
    emailCc_ = txtFieldCc_->text().isNull() ? QStringLiteral("") : txtFieldCc_->text();
}

void NewSendEmailController::textViewDidChange()
{
    emailBodyMessage_ = txtViewMessage_->toPlainText();
}

void NewSendEmailController::hideKeyboard()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// --- Sending ---

bool NewSendEmailController::validateData()
{
    if (emailTo_ == QLatin1String("")) {
        setEmailToErrorWithMessage(platform::localized("Email recipient can't be blank", "Transaction"));
        return false;
    }
    return true;
}

void NewSendEmailController::setEmailToErrorWithMessage(const QString& message)
{
    txtFieldTo_->setError(ErrorUtil::errorWithMessage(message, 100), true);
}

void NewSendEmailController::sendEmail()
{
    hideKeyboard();
    // One e-mail per tap: a tap while a send waits for its answer does nothing.
    if (isCallingAPI_ || !validateData())
        return;
    isCallingAPI_ = true;
    transactionVM_->sendEmailWithTransaction(
        *invoice_, companyEmail_, emailTo_, emailCc_, emailBodyMessage_,
        platform::ui::guarded(this, [this](const QString&, const std::optional<qint64>&,
                                           const TransactionViewModel::Error& error) {
            isCallingAPI_ = false;
            if (error) {
                showErrorMessage(*error, [this] { sendEmail(); });
                return;
            }
            if (NewSendEmailControllerDelegate* delegate = emailDelegate())
                delegate->sendEmailSuccessfullySent();
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}

void NewSendEmailController::closeVC()
{
    if (NewSendEmailControllerDelegate* delegate = emailDelegate())
        delegate->backToView();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

bool NewSendEmailController::navigationShouldPopOnBackButton()
{
    closeVC();
    return false;
}
