/*
 * Runs a sheet that edits the contact of a document. The user's edits live in the three input
 * widgets until selectAction writes them into the shared contact, so closing by any other way
 * leaves that contact untouched. Loading builds the widgets, then sets their captions, then fills
 * them and applies the locks, because the later steps use widgets the earlier ones make; the panel
 * is parked last and opens in viewDidAppear. Panel movement goes through sheet_, whose drag and
 * backdrop handlers lead back into this controller, and the controller is dismissed when a closing
 * slide has ended.
 */
#include "screens/contact/select_edit_person_controller.h"

#include "screens/contact/contact_email.h"
#include "screens/contact/contact_sheet_parts.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/sheet.h"
#include "utils/constants_layout.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Blanks and tabs taken off both ends; line breaks stay.
QString trimmedOfBlanks(const QString& text)
{
    // Moves two indexes inwards and copies what lies between them. For a space, a tab, "Ann Lee"
    // and a space (10 characters), from stops at 2 and to at 9, which leaves 7 characters. A text
    // of blanks alone brings both indexes together and gives an empty string, as empty input does.
    qsizetype from = 0;
    qsizetype to = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

}  // namespace

SelectEditPersonController::SelectEditPersonController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

SelectEditPersonController::~SelectEditPersonController() = default;

QWidget* SelectEditPersonController::vCancel() const
{
    // sheet_ is null until viewDidLoad has built it, so this getter and the three after it answer
    // null, 0 or false before then.
    return sheet_ ? sheet_->backdrop() : nullptr;
}

QWidget* SelectEditPersonController::vMain() const
{
    return sheet_ ? sheet_->panel() : nullptr;
}

double SelectEditPersonController::constraintBottomOfMainView() const
{
    return sheet_ ? sheet_->offset() : 0;
}

bool SelectEditPersonController::isPanGestureEnabled() const
{
    return sheet_ && sheet_->isDragEnabled();
}

void SelectEditPersonController::viewDidLoad()
{
    // The order matters: localization and setupUI write to widgets that build creates, and park
    // needs the sheet itself.
    BaseViewController::viewDidLoad();
    build();
    localization();
    setupUI();
    // Out of sight until it has appeared.
    sheet_->park();
}

void SelectEditPersonController::build()
{
    sheet_ = new platform::ui::Sheet(this, platform::ui::SheetStyle::documentContact());
    sheet_->backdrop()->setObjectName(QStringLiteral("vCancel"));
    // A tap beside the panel is the same as the close button: both run closeAction and take its
    // slower 500 ms slide.
    sheet_->setBackdropTapHandler([this] { closeAction(); });
    // Drags make a round trip: the sheet reports them here, panGestureAction hands them to its
    // drag method, and a drag that closes comes back through the close handler below with the
    // shorter 200 ms slide.
    sheet_->setDragHandler([this](double translation, bool ended) { panGestureAction(translation, ended); });
    sheet_->setDragCloseHandler([this] { closeView(kDragCloseMs); });
    QWidget* panel = sheet_->panel();
    panel->setObjectName(QStringLiteral("vMain"));

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingMedium);
    column->setSpacing(kPaddingSmall);
    ContactSheetParts::addHeader(column, panel, btnClose_, lblTitle_, btnSelect_);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    btnSelect_->setObjectName(QStringLiteral("btnSelect"));
    connect(btnClose_, &QToolButton::clicked, this, [this] { closeAction(); });
    connect(btnSelect_, &QPushButton::clicked, this, [this] { selectAction(); });

    // Adds one captioned row to the column and stores the new label in the member passed by
    // reference. The caption starts empty: the e-mail's is set a few lines below, the other two in
    // localization. The lambda captures the locals by reference, so it must not outlive this
    // method.
    auto field = [&](LKLabel*& label, const char* labelName, QWidget* input, QToolButton* clear) {
        label = ContactSheetParts::addField(column, panel, QString(), input, clear);
        label->setObjectName(QLatin1String(labelName));
    };
    txtName_ = new QLineEdit(panel);
    txtName_->setObjectName(QStringLiteral("txtName"));
    KitStyles::underlinedField(txtName_);
    btnClearName_ = ContactSheetParts::clearButton(panel, "btnClearName");
    field(lblName_, "lblName", txtName_, btnClearName_);
    txtEmail_ = new QLineEdit(panel);
    txtEmail_->setObjectName(QStringLiteral("txtEmail"));
    KitStyles::underlinedField(txtEmail_);
    btnClearEmail_ = ContactSheetParts::clearButton(panel, "btnClearEmail");
    field(lblEmail_, "lblEmail", txtEmail_, btnClearEmail_);
    lblEmail_->setText(platform::localized("Common-Email"));
    tvBillingAddress_ = new QPlainTextEdit(panel);
    tvBillingAddress_->setObjectName(QStringLiteral("tvBillingAddress"));
    KitStyles::underlinedField(tvBillingAddress_);
    // A starting height for an empty text, measured with width 0 as the box has not been laid out
    // yet; viewDidAppear measures again with the real width.
    tvBillingAddress_->setFixedHeight(int(ContactSheetParts::addressHeight(QString(), 0)));
    btnClearBillingAddress_ = ContactSheetParts::clearButton(panel, "btnClearBillingAddress");
    field(lblBillingAddress_, "lblBillingAddress", tvBillingAddress_, btnClearBillingAddress_);

    // Only the user's typing counts as editing: texts set by the sheet itself raise nothing.
    connect(txtName_, &QLineEdit::textEdited, this, [this] { nameEditingChanged(); });
    connect(txtEmail_, &QLineEdit::textEdited, this, [this] { emailEditingChanged(); });
    // QPlainTextEdit has no signal for typing alone: textChanged also fires for text set by code.
    // That is why setupUI and clearBillingAction block its signals, while the line edits need no
    // such care.
    connect(tvBillingAddress_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });
    connect(btnClearName_, &QToolButton::clicked, this, [this] { clearNameAction(); });
    connect(btnClearEmail_, &QToolButton::clicked, this, [this] { clearEmailAction(); });
    connect(btnClearBillingAddress_, &QToolButton::clicked, this, [this] { clearBillingAction(); });
}

void SelectEditPersonController::localization()
{
    btnSelect_->setText(platform::localized("Common-Select", "Common"));
    // Every contact type other than vendor gets the customer title.
    lblTitle_->setText(platform::localized(contactType_ == ContactTypeVendor ? "Contact-Vendor" : "Contact-Customer",
                                           "Contact"));
    lblName_->setText(platform::localized("Name", "Transaction"));
    lblBillingAddress_->setText(platform::localized("ContactDetail-BillingAddress", "Contact"));
}

void SelectEditPersonController::setupUI()
{
    // Without a contact the fields start empty, and the sheet can still be shown.
    const QString name = contact_ ? contact_->displayName : QString();
    const QString email = contact_ ? contact_->email : QString();
    const QString address = contact_ ? contact_->billingAddress : QString();
    txtName_->setText(name);
    txtEmail_->setText(email);
    {
        // Unblocked, this fill would run textViewDidChange, which counts as an edit of the address
        // and would switch off dragging before the user has typed anything.
        const QSignalBlocker quiet(tvBillingAddress_);
        tvBillingAddress_->setPlainText(address);
    }
    // Shown for any value that is not empty, blanks included.
    btnClearName_->setVisible(!name.isEmpty());
    btnClearEmail_->setVisible(!email.isEmpty());
    btnClearBillingAddress_->setVisible(!address.isEmpty());
    // The locks come after the visibility lines above, as these would otherwise show the clear
    // buttons again. A locked field raises no textEdited, so its button stays hidden. For example,
    // a converted sales invoice locks the name but leaves the e-mail open, while a converted sales
    // order locks both.
    if (createTransaction_ && createTransaction_->isConvertFrom()) {
        txtName_->setEnabled(false);
        btnClearName_->hide();
        const qint64 type = createTransaction_->type;
        if (type == TransactionTypeSalesOrder || type == TransactionTypePurchaseOrder) {
            txtEmail_->setEnabled(false);
            btnClearEmail_->hide();
        }
    }
    // Applies whether or not there is a draft, and does no harm when the name is locked already.
    if (isDisableName_) {
        txtName_->setEnabled(false);
        btnClearName_->hide();
    }
}

void SelectEditPersonController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The keyboard manager is a shared object, so what is set here also holds outside this sheet
    // until it is changed; viewWillDisappear switches the manager off again.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    keyboard.setKeyboardDistanceFromTextField(kKeyboardDistance);
}

void SelectEditPersonController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

void SelectEditPersonController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // The sheet may have been told to close before it finished appearing; opening it now would
    // work against that slide.
    if (sheet_->isClosing())
        return;
    sheet_->open();
    // By now the box has its width, so the wrapped address can be measured. Passing false resizes
    // without counting as an edit, which leaves dragging enabled.
    calculateHeight(tvBillingAddress_->toPlainText(), false);
}

void SelectEditPersonController::calculateHeight(const QString& text, bool animation)
{
    // The exact height is kept in the member, while the widget gets whole pixels rounded up so
    // that the last line is not cut: 41.3 becomes 42.
    constraintHeightOfBilling_ = ContactSheetParts::addressHeight(text, tvBillingAddress_->viewport()->width());
    tvBillingAddress_->setFixedHeight(int(std::ceil(constraintHeightOfBilling_)));
    if (!animation || sheet_->isClosing())
        return;
    // Back to rest, and from then on the panel no longer follows drags.
    QPointer<SelectEditPersonController> self(this);
    // Dragging is switched off when the move has ended, not when it starts. The guard covers a
    // controller destroyed during the 200 ms.
    sheet_->moveTo(kRestConstant, kAddressSettleMs, [self] {
        if (self)
            self->sheet_->setDragEnabled(false);
    });
}

void SelectEditPersonController::nameEditingChanged()
{
    // Typed blanks count as nothing here: a name of three spaces hides the button, in line with
    // selectAction, which refuses such a name.
    btnClearName_->setVisible(!trimmedOfBlanks(txtName_->text()).isEmpty());
}

void SelectEditPersonController::emailEditingChanged()
{
    btnClearEmail_->setVisible(!trimmedOfBlanks(txtEmail_->text()).isEmpty());
}

void SelectEditPersonController::textViewDidChange()
{
    // Unlike the name and e-mail handlers, this one does not trim, so an address of blanks or line
    // breaks keeps its clear button. Passing true then resizes the box and brings the panel back
    // to rest.
    const QString address = tvBillingAddress_->toPlainText();
    btnClearBillingAddress_->setVisible(!address.isEmpty());
    calculateHeight(address, true);
}

void SelectEditPersonController::clearNameAction()
{
    // clear() raises no textEdited, so nameEditingChanged does not run and the button has to be
    // hidden by hand; clearEmailAction does the same.
    txtName_->clear();
    btnClearName_->hide();
}

void SelectEditPersonController::clearEmailAction()
{
    txtEmail_->clear();
    btnClearEmail_->hide();
}

void SelectEditPersonController::clearBillingAction()
{
    // Cleared without an editing event: the box keeps its height until the next edit.
    const QSignalBlocker quiet(tvBillingAddress_);
    tvBillingAddress_->clear();
    btnClearBillingAddress_->hide();
}

bool SelectEditPersonController::isValidEmail() const
{
    return ContactEmail::isValidEmailList(txtEmail_->text());
}

void SelectEditPersonController::selectAction()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();  // the keyboard goes away
    // The e-mail is checked before the name, and nothing is written until both pass. A bad address
    // shows a toast; a blank name just leaves the sheet open without a message.
    if (!isValidEmail()) {
        showToastWithMessage(platform::localized("invalid_email", "Transaction"));
        return;
    }
    const QString name = trimmedOfBlanks(txtName_->text());
    if (name.isEmpty())
        return;
    // The contact is shared, so its other holders see the new values from here on, before the
    // slide ends and savePerson is called. Without a contact the sheet still closes, but the
    // delegate is not called.
    if (contact_) {
        contact_->displayName = name;
        // What was checked is what is kept: the addresses without their spaces.
        contact_->email = ContactEmail::checkedEmailList(txtEmail_->text()).trimmed();
        contact_->billingAddress = tvBillingAddress_->toPlainText().trimmed();
    }
    // Out entirely below the screen, then gone, then the opener hears of the contact.
    const auto opener = delegate_;
    const std::shared_ptr<Contact> edited = contact_;
    QPointer<SelectEditPersonController> self(this);
    // With a panel 300 points high the target is -(300 + 10) = -310, which is 20 points lower than
    // where closeView stops.
    sheet_->closeTo(-(sheet_->panelHeight() - kRestConstant), kSelectOutMs, [self, opener, edited] {
        if (!self)
            return;
        // The slide has already taken the panel away, so the dismissal is not animated. The inner
        // completion holds its own copies of the opener and the contact instead of using this
        // controller, which may be gone when it runs.
        self->dismissViewController(false, [opener, edited] {
            if (auto* heard = opener.get(); heard && edited)
                heard->savePerson(edited);
        });
    });
}

void SelectEditPersonController::closeAction()
{
    closeView(kCloseMs);
}

void SelectEditPersonController::closeView(int ms)
{
    // The panel goes down by its height less 20 points: its top edge stays 10 points above the
    // screen's bottom edge while the backdrop fades, and then the sheet is gone.
    QPointer<SelectEditPersonController> self(this);
    // For a panel of 300 points the offset goes from -10 at rest to 10 - 300 = -290. The delegate
    // is not involved on this path.
    sheet_->closeTo(-kRestConstant - sheet_->panelHeight(), ms, [self] {
        if (self)
            self->dismissViewController(false);
    });
}

void SelectEditPersonController::panGestureAction(double translation, bool ended)
{
    sheet_->drag(translation, ended);
}
