/*
 * Lays out the e-mail form and passes what the user types on to a delegate; it neither checks nor
 * sends anything itself. Initialization creates the child widgets first, then gives them their
 * texts, signals and tap handlers, because each later step uses those widgets. Every edit sends
 * the whole current text of its field, not the change. In the other direction the caller fills in
 * the sender and the attachment name and may put an error on the To field. A close bar over the
 * bottom of the message panel follows the focus of the message editor.
 */
#include "view_screens/detail/email/send_email_view.h"

#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "components/text_field_subtitle_cell.h"
#include "components/uitextview_ext.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "services/error_util.h"
#include "utils/constants_layout.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The address fields sit on the dark panel: every part of them is white.
void setupAddressField(MaterialTextField* field, const QString& placeholder)
{
    const QColor white(Qt::white);
    field->setPlaceholder(placeholder);
    field->setPlaceholderColor(white);
    field->setRestingPlaceholderColor(white);
    field->setTintColor(white);
    field->setUnderlineColor(white);
    field->setTextColor(white);
    // Addresses are not prose, so an automatic correction could alter what the user typed.
    field->setAutocorrectionEnabled(false);
}

// A field's whole text, "" (never null) when it holds none.
QString wholeText(const MaterialTextField* field)
{
    // A missing field and a null text both end as an empty string that is not null, so the
    // receiver can tell "nothing typed" from "no value".
    const QString typed = field ? field->text() : QString();
    return typed.isNull() ? QStringLiteral("") : typed;
}

}  // namespace

// Creates no children. They come from build(), which initialization() runs, so the methods that
// write to the labels and fields need that step first.
SendEmailView::SendEmailView(QWidget* parent) : BaseScreenView(parent) {}

// Fills the whole screen with the form. The screen must not have a layout yet, since Qt accepts
// only one per widget. The screen owns the view as its child, so the returned pointer is for use
// and not for deletion.
SendEmailView* SendEmailView::installIn(QWidget* screen, SendEmailViewDelegate* delegate)
{
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    auto* view = BaseView::create<SendEmailView>(screen);
    view->setObjectName(QStringLiteral("sendEmailView"));
    view->setDelegate(delegate);
    column->addWidget(view);
    return view;
}

void SendEmailView::initialization()
{
    BaseScreenView::initialization();
    // Has to come before everything below: the following calls dereference the fields, labels and
    // containers it creates.
    build();

    setupAddressField(txtFieldTo_, text("Common-To"));
    // The view is the context object of the connection, so Qt drops the lambda together with the
    // view and the captured pointer cannot outlive it.
    connect(txtFieldTo_, &MaterialTextField::editingChanged, this, [this] { emailToDidChange(txtFieldTo_); });
    setupAddressField(txtFieldCc_, text("Common-Cc"));
    connect(txtFieldCc_, &MaterialTextField::editingChanged, this, [this] { emailCcDidChange(txtFieldCc_); });
    lblFromTitle_->setText(text("Common-From"));

    UITextViewExt::setPlaceholder(txtMessage_, text("Email-Message"));
    connect(txtMessage_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(txtMessage_); });

    platform::ui::Layer* box = platform::ui::Layer::of(containerAttachment_);
    box->setBorderWidth(1.0);
    box->setBorderColor(UIColorExt::separatorGreyColor());  // the toolkit's light grey
    box->setCornerRadius(4.0);

    // A tap on either panel ends the editing, whichever field has the focus.
    platform::ui::addTapRecognizer(containerDetail_, [this] { hideKeyboard(); });
    platform::ui::addTapRecognizer(containerMessage_, [this] { hideKeyboard(); });
    lblInstruction_->setText(text("Email-InstructionSeparate"));
    // Needs the message panel as the parent of the bar and the message editor as the object to
    // watch.
    setupAccessoryView();
}

// The address block on the navy ground, then the message with the attachment box under it.
void SendEmailView::build()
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
    // Wrapping lets a long or translated instruction grow in height instead of forcing the panel
    // wider.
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
    // With its width hint ignored, a long address cannot widen the form; the stretch below gives
    // the label whatever the title leaves of the row.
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
    txtMessage_ = new QPlainTextEdit(containerMessage_);
    txtMessage_->setObjectName(QStringLiteral("txtViewMessage"));
    txtMessage_->setFrameShape(QFrame::NoFrame);
    txtMessage_->setFont(LKLabelStyle::forSizeCode(2).font);
    // The editor takes the spare height of the panel, which keeps the attachment box at its own
    // height along the bottom.
    message->addWidget(txtMessage_, 1);
    containerAttachment_ = new QWidget(containerMessage_);
    containerAttachment_->setObjectName(QStringLiteral("containerAttachment"));
    auto* attachment = new QHBoxLayout(containerAttachment_);
    attachment->setContentsMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    attachment->setSpacing(kPaddingSmall);
    imgAttachment_ =
        new platform::ui::ImageView(containerAttachment_, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgAttachment_->setObjectName(QStringLiteral("imgAttachment"));
    // The image is fitted into this square with its proportions kept: one of 48 by 24 would be
    // drawn 24 by 12.
    imgAttachment_->setFixedSize(24, 24);
    imgAttachment_->setImage(UIImageExt::imageNamed(QStringLiteral("ExportPDF")));
    attachment->addWidget(imgAttachment_);
    lblAttachmentName_ =
        new LKLabel(containerAttachment_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    lblAttachmentName_->setObjectName(QStringLiteral("lblAttachmentName"));
    // The same rule as for the sender: a long file name does not push the form wider.
    lblAttachmentName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    attachment->addWidget(lblAttachmentName_, 1);
    message->addWidget(containerAttachment_);
    // The stretch gives the message panel all the height that the address block does not use.
    column->addWidget(containerMessage_, 1);
}

// The bar is a plain child of the message panel and is in no layout, so it covers the lower edge
// of the panel without moving the editor or the attachment box.
void SendEmailView::setupAccessoryView()
{
    accessoryView_ = new KeyboardDoneBar(containerMessage_, [this] { hideKeyboard(); });
    accessoryView_->setObjectName(QStringLiteral("accessoryView"));
    accessoryView_->doneButton()->setText(text("Common-Close"));
    // An explicit hide keeps the bar hidden when its parent is shown; otherwise Qt would show it
    // along with the panel.
    accessoryView_->hide();
    // The bar shows above the keyboard of the message only, while the message has the focus.
    txtMessage_->installEventFilter(this);
}

// Places and switches the bar on focus changes of the message editor. The event is then handed to
// the base class, so the editor still handles its own focus.
bool SendEmailView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMessage_ && accessoryView_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const int height = accessoryView_->sizeHint().height();
        // No layout positions the bar, so its place is worked out here from the current panel
        // size: a panel 500 high and a bar 44 high put its top at 456, over the full width.
        accessoryView_->setGeometry(0, containerMessage_->height() - height, containerMessage_->width(), height);
        accessoryView_->setVisible(event->type() == QEvent::FocusIn);
        // Raised above its siblings, as it overlaps the attachment box and would otherwise depend
        // on the stacking order.
        accessoryView_->raise();
    }
    return BaseScreenView::eventFilter(watched, event);
}

// Only changes the two labels and tells the delegate nothing. A later call replaces both texts.
void SendEmailView::configureViewWithCompanyEmail(const QString& companyEmail, const QString& attachmentName)
{
    lblFrom_->setText(companyEmail);
    lblAttachmentName_->setText(attachmentName);
}

// The caller decides when an address is wrong and supplies the text; only the To field can show
// such an error, the Cc field has no counterpart.
void SendEmailView::setEmailToErrorWithMessage(const QString& message)
{
    // The form's own error: no domain, code 100.
    platform::Error error = ErrorUtil::errorWithMessage(message, 100);
    // Cleared after the helper has returned, so whatever domain it filled in does not reach the
    // field.
    error.domain = QString();
    txtFieldTo_->setError(error, true);
}

void SendEmailView::emailToDidChange(MaterialTextField* field)
{
    // The delegate is looked up on every edit; without one the edit is dropped and stays only in
    // the field.
    if (auto* target = delegate_.get())
        target->emailToDidChangeWithText(wholeText(field));
}

// Cc has its own delegate call, so the receiver knows which field changed. The text goes out as
// typed, with separators and spaces: "one, two" arrives as one string.
void SendEmailView::emailCcDidChange(MaterialTextField* field)
{
    if (auto* target = delegate_.get())
        target->emailCcDidChangeWithText(wholeText(field));
}

void SendEmailView::textViewDidChange(QPlainTextEdit* textView)
{
    // Sends the message as plain text with its line breaks, or an empty string when there is no
    // editor.
    if (auto* target = delegate_.get())
        target->messageDidChangeWithText(textView ? textView->toPlainText() : QStringLiteral(""));
}

// Shared by the panel taps and the close button. When the message editor loses the focus through
// it, the event filter hides the bar.
void SendEmailView::hideKeyboard()
{
    endEditing();
}
