/*
 * Shows a contact in three editable fields and writes the edits back when Select is tapped.
 * viewDidLoad builds the panel, fills the fields and parks the panel; viewDidAppear slides it in.
 * Edits stay in the widgets until selectAction has checked them, so closing by the close control
 * or a drag leaves the contact as it was. The address box sets its own height from its text, and
 * both a change of that text and the keyboard switch off dragging of the panel. Each way out runs
 * through closeView, and selectAction is the one that passes it something to run afterwards.
 */
#include "screens/pickers/select_customer_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/keyboard_manager.h"
#include "screens/contact/contact_sheet_parts.h"
#include "utils/constants_layout.h"
#include "utils/nsstring_ext.h"
#include "utils/string_ext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Blanks and line breaks taken off both ends.
QString trimmed(const QString& value)
{
    // Blanks inside the text stay: "  Ann  Lee " becomes "Ann  Lee".
    return value.trimmed();
}

}  // namespace

SelectCustomerViewController::SelectCustomerViewController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void SelectCustomerViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    sheet_ = new platform::ui::Sheet(this, platform::ui::SheetStyle::contactPopup());
    sheet_->backdrop()->setObjectName(QStringLiteral("cancelView"));
    QWidget* mainView = sheet_->panel();
    mainView->setObjectName(QStringLiteral("mainView"));
    // A drag far enough down closes with the style's own duration and, like the close control,
    // passes no follow-up, so the delegate hears nothing.
    sheet_->setDragCloseHandler([this] { closeView(sheet_->sheetStyle().drag.closeMs); });

    auto* column = new QVBoxLayout(mainView);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingMedium);
    column->setSpacing(kPaddingSmall);
    QToolButton* close = nullptr;
    ContactSheetParts::addHeader(column, mainView, close, titleLabel_, selectButton_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    selectButton_->setObjectName(QStringLiteral("selectButton"));
    connect(close, &QToolButton::clicked, this, [this] { closeAction(); });
    connect(selectButton_, &QPushButton::clicked, this, [this] { selectAction(); });

    auto field = [&](const QString& title, QWidget* input, QToolButton* clear) {
        ContactSheetParts::addField(column, mainView, title, input, clear);
    };
    nameTextfield_ = new QLineEdit(mainView);
    nameTextfield_->setObjectName(QStringLiteral("nameTextfield"));
    KitStyles::underlinedField(nameTextfield_);
    clearNameButton_ = ContactSheetParts::clearButton(mainView, "clearNameButton");
    field(platform::localized("Name"), nameTextfield_, clearNameButton_);
    emailTextfield_ = new QLineEdit(mainView);
    emailTextfield_->setObjectName(QStringLiteral("emailTextfield"));
    KitStyles::underlinedField(emailTextfield_);
    clearEmailButton_ = ContactSheetParts::clearButton(mainView, "clearEmailButton");
    field(platform::localized("Common-Email"), emailTextfield_, clearEmailButton_);
    billingAddressTextview_ = new QPlainTextEdit(mainView);
    billingAddressTextview_->setObjectName(QStringLiteral("billingAddressTextview"));
    KitStyles::underlinedField(billingAddressTextview_);
    clearAddressButton_ = ContactSheetParts::clearButton(mainView, "clearAddressButton");
    field(StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-BillingAddress")), billingAddressTextview_,
          clearAddressButton_);

    // Any type other than the vendor one gets the customer title.
    titleLabel_->setText(platform::localized(selectType == SelectTypeVendor ? "Contact-Vendor" : "Contact-Customer"));
    // The fields are filled before their change signals are connected. Otherwise setting the
    // address would run textViewDidChange, which settles the panel and switches dragging off
    // before the popup has even appeared. checkButtonClear sets the clear buttons once instead.
    if (contact) {
        nameTextfield_->setText(contact->displayName);
        emailTextfield_->setText(contact->email);
        billingAddressTextview_->setPlainText(contact->billingAddress);
    }
    checkButtonClear();

    connect(nameTextfield_, &QLineEdit::textChanged, this, [this] { nameEditChangeAction(); });
    connect(emailTextfield_, &QLineEdit::textChanged, this, [this] { emailEditChangeAction(); });
    connect(billingAddressTextview_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });
    // `clear` is captured by value, so each connection keeps its own button after the loop
    // variable has moved on.
    for (QToolButton* clear : {clearNameButton_, clearEmailButton_, clearAddressButton_})
        connect(clear, &QToolButton::clicked, this, [this, clear] { clearTextAction(clear); });

    // Runs after the address has been filled in, since the box is measured from its text. Passing
    // false sets the height and leaves the panel where it is.
    calculateHeightAndAnimation(false);
    // Below the screen until it has appeared.
    sheet_->park();
}

void SelectCustomerViewController::nameEditChangeAction()
{
    clearNameButton_->setVisible(!nameTextfield_->text().isEmpty());
}

void SelectCustomerViewController::emailEditChangeAction()
{
    clearEmailButton_->setVisible(!emailTextfield_->text().isEmpty());
}

void SelectCustomerViewController::textViewDidChange()
{
    clearAddressButton_->setVisible(!billingAddressTextview_->toPlainText().isEmpty());
    calculateHeightAndAnimation(true);
}

// Emptying a field also fires its change signal, which updates the clear button and, for the
// address, the height. A sender that is neither the name's nor the email's button is taken as the
// address button.
void SelectCustomerViewController::clearTextAction(QToolButton* sender)
{
    if (sender == clearNameButton_) {
        nameTextfield_->clear();
    } else if (sender == clearEmailButton_) {
        emailTextfield_->clear();
    } else {
        billingAddressTextview_->clear();
        calculateHeightAndAnimation(true);
    }
    sender->hide();
}

// The conversion locks come last because the first three lines would show the clear button of any
// filled field again, and that button could still empty a disabled field. With isConvertFrom set
// and currentTransaction 1, name and email are locked and the address stays editable; with another
// transaction only the name is locked.
void SelectCustomerViewController::checkButtonClear()
{
    clearNameButton_->setVisible(!nameTextfield_->text().isEmpty());
    clearEmailButton_->setVisible(!emailTextfield_->text().isEmpty());
    clearAddressButton_->setVisible(!billingAddressTextview_->toPlainText().isEmpty());
    if (isConvertFrom) {
        nameTextfield_->setEnabled(false);
        clearNameButton_->hide();
        if (currentTransaction == 1) {
            emailTextfield_->setEnabled(false);
            clearEmailButton_->hide();
        }
    }
}

void SelectCustomerViewController::calculateHeightAndAnimation(bool animated)
{
    // Keeps the width handed to the measurement at 1 or more, even when the viewport has no width
    // yet.
    const int width = std::max(1, billingAddressTextview_->viewport()->width());
    const int height = qRound(ContactSheetParts::addressHeight(billingAddressTextview_->toPlainText(), width));
    addressHeight_ = height;
    billingAddressTextview_->setFixedHeight(height);
    // The height is stored and applied in either case; the move back to rest is skipped on the
    // first layout and while the popup is leaving, when it would work against the closing slide.
    if (!animated || sheet_->isClosing())
        return;
    // Back to rest; from then on the panel no longer follows drags, until the keyboard hides.
    QPointer<SelectCustomerViewController> self(this);
    sheet_->settle(kAddressSettleMs, [self] {
        if (self)
            self->sheet_->setDragEnabled(false);
    });
}

void SelectCustomerViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // No drag while the keyboard is up.
    QPointer<SelectCustomerViewController> self(this);
    // Drops the observers registered for this popup before adding them again, so that an
    // appearance after a cover or a return does not leave two sets.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::ui::KeyboardManager::observe(
        this,
        [self](int) {
            if (self)
                self->sheet_->setDragEnabled(false);
        },
        [self] {
            if (self)
                self->sheet_->setDragEnabled(true);
        });
    // The keyboard manager is shared by the whole app, so what is switched on here is switched off
    // again in viewWillDisappear.
    platform::ui::KeyboardManager::shared().enableWithoutToolbar(kKeyboardDistance, false);
}

void SelectCustomerViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

void SelectCustomerViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (!sheet_->isClosing())
        sheet_->open();
}

void SelectCustomerViewController::closeView(int ms, std::function<void()> then)
{
    sheet_->closeAndDismiss(this, ms, false, std::move(then));
}

void SelectCustomerViewController::closeAction()
{
    closeView(kCloseMs);
}

// An empty email is accepted, while a filled one has to be valid, or a toast is shown and the
// popup stays open. An empty name, no delegate or no contact also leaves it open, without a
// message. Nothing is written to the contact until these tests have passed.
void SelectCustomerViewController::selectAction()
{
    const QString email = emailTextfield_->text();
    if (!email.isEmpty() && !NSStringExt::isValidEmail(email)) {
        showToastWithMessage(platform::localized("invalid_email"));
        return;
    }
    if (nameTextfield_->text().isEmpty() || !delegate_ || !contact)
        return;
    // The contact is shared, so its other holders see the new values from here on, before the
    // popup has slid out and the delegate is told.
    contact->displayName = trimmed(nameTextfield_->text());
    contact->email = trimmed(email);
    contact->billingAddress = trimmed(billingAddressTextview_->toPlainText());
    // The callback holds its own copies of the delegate reference and the contact and does not
    // touch the popup. The delegate is asked for again after the slide, because it may have gone
    // in the meantime.
    closeView(kSelectOutMs, [delegate = delegate_, chosen = contact] {
        if (SelectCustomerViewControllerDelegate* target = delegate.get())
            target->selectedContact(chosen);
    });
}

void SelectCustomerViewController::panGestureView(double translation, bool ended)
{
    sheet_->drag(translation, ended);
}
