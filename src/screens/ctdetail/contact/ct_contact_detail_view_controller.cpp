/*
 * Edits a copy of a contact in a table of two sections, the contact's three rows and a Remove row.
 * The constructor makes the cells, the opener's setters fill and restrict them, and the table
 * methods hand out those same cells, shown or collapsed by the form's kind. Done reads the fields
 * back into `tempContact_` before posting it, while Remove posts an empty value. Changing the
 * contact either returns to the list below or opens a picker whose choice refills the cells.
 */
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"

#include "components/base_view.h"
#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "components/ui_util.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "screens/ctdetail/contact/cells/ct_contact_name_cell.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "utils/notification_names.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::TableView;

CTContactDetailViewController::CTContactDetailViewController(QWidget* parent) : BaseCTDetailViewController(parent)
{
    setObjectName(QStringLiteral("CTContactDetailViewController"));
    // The rows exist from the start, so that the opener's setters fill them before the push.
    cellName_ = BaseTableViewCell::create<CTContactNameCell>();
    cellName_->btnChangeContact()->setText(platform::localized("Common-Change"));
    connect(cellName_->btnChangeContact(), &QPushButton::clicked, this, [this] { btnChangeContactDidClick(); });

    cellEmail_ = BaseTableViewCell::create<TextFieldSubtitleCell>();
    cellEmail_->setObjectName(QStringLiteral("cellEmail"));
    cellEmail_->configureCellWithTitle(platform::localized("Common-Email"),
                                       platform::localized("TransactionCreate-InputEmail"), QString());
    cellEmail_->txtSubtitle()->setObjectName(QStringLiteral("txtEmail"));

    cellBillingAddress_ = BaseTableViewCell::create<TextViewCell>();
    cellBillingAddress_->setObjectName(QStringLiteral("cellBillingAddress"));
    cellBillingAddress_->configureCellWithPlaceholder(platform::localized("ContactDetail-BillingAddress"), QString());
    cellBillingAddress_->textView()->setObjectName(QStringLiteral("txtBillingAddress"));

    cellRemove_ = BaseTableViewCell::create<KitRowCell>();
    cellRemove_->setObjectName(QStringLiteral("cellRemove"));
    auto* removeRow = new QHBoxLayout(cellRemove_);
    removeRow->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    auto* lblRemove =
        new LKLabel(cellRemove_, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::systemRedColor(), Qt::AlignCenter));
    lblRemove->setObjectName(QStringLiteral("lblRemove"));
    lblRemove->setText(platform::localized("Common-Remove"));
    removeRow->addWidget(lblRemove);
}

CTContactDetailViewController::~CTContactDetailViewController() = default;

void CTContactDetailViewController::initialization()
{
    BaseCTDetailViewController::initialization();
    tableView()->setDataSource(this);
    tableView()->setDelegate(this);
}

void CTContactDetailViewController::viewDidLoad()
{
    BaseCTDetailViewController::viewDidLoad();
    setTitle(platform::localized("ContactDetail-Title"));
    QToolButton* done = KitStyles::barTextButton(QStringLiteral("btnDone"), platform::localized("Common-Done"));
    connect(done, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
    setRightBarWidget(done);
}

LKLabel* CTContactDetailViewController::lblName() const
{
    return cellName_->lblName();
}

QPushButton* CTContactDetailViewController::btnChangeContact() const
{
    return cellName_->btnChangeContact();
}

LKLabel* CTContactDetailViewController::lblTitleEmail() const
{
    return cellEmail_->lblTitle();
}

platform::ui::TextField* CTContactDetailViewController::txtEmail() const
{
    return cellEmail_->txtSubtitle();
}

QPlainTextEdit* CTContactDetailViewController::txtBillingAddress() const
{
    return cellBillingAddress_->textView();
}

// --- What the opener sets ----------------------------------------------------------------------

void CTContactDetailViewController::setContactDetailWithContact(const std::shared_ptr<Contact>& contact)
{
    // The copy keeps edits away from the opener's object until Done. A null contact becomes a
    // blank one, so the lines below can read it without a check.
    tempContact_ = contact ? contact->copy() : std::make_shared<Contact>();
    lblName()->setText(tempContact_->displayName);
    cellEmail_->setInput(tempContact_->email);
    cellBillingAddress_->setInput(tempContact_->billingAddress);
    // Remembers whether this contact came without an e-mail. It is read from the field right after
    // filling it, because a read-only field may later show the "None" text, which would no longer
    // look empty.
    isEmailNone_ = txtEmail()->text().isEmpty();
}

void CTContactDetailViewController::setDisableChangePerson(bool person, bool email, bool billingAddress, bool remove)
{
    // True means restricted for all four flags, hence the negation in the next call, whose
    // parameter says the opposite.
    isRemoveHidden_ = remove;
    setPersonChangable(!person);
    UIUtil::setTextViewProperties(txtBillingAddress(), billingAddress);
    // A read-only address drops its hint, so an empty one shows blank instead of inviting input.
    if (billingAddress)
        cellBillingAddress_->setPlaceholder(QString());
    if (email)
        UIUtil::setTextFieldProperties(txtEmail(), true, platform::localized("Common-None"));
    else
        UIUtil::setTextFieldProperties(txtEmail(), false);
    // Kept for `setContactDetailForContact`, which needs it to tell the "None" text from a typed
    // e-mail.
    isEmailDisabled_ = email;
    // The Remove section's row count depends on `isRemoveHidden_`, so a table already on screen
    // must ask again. The check allows a call made while there is no table.
    if (tableView())
        tableView()->reloadData();
}

void CTContactDetailViewController::setPersonChangable(bool changable)
{
    btnChangeContact()->setVisible(changable);
}

void CTContactDetailViewController::setContactDetailForContact()
{
    // Done can be pressed though no contact was ever set; the typed values then go into a blank
    // one.
    if (!tempContact_)
        tempContact_ = std::make_shared<Contact>();
    // Both flags are needed. A contact without e-mail in a read-only field shows "None", and an
    // empty string is stored. If the same field is editable, `isEmailDisabled_` is false and
    // whatever the user typed is stored.
    tempContact_->email = isEmailNone_ && isEmailDisabled_ ? QStringLiteral("") : txtEmail()->text();
    tempContact_->billingAddress = txtBillingAddress()->toPlainText();
}

// --- Answers -----------------------------------------------------------------------------------

void CTContactDetailViewController::btnDoneDidClick()
{
    // Must come before the post: until this call `tempContact_` still holds the values it was
    // filled with, not what the user typed.
    setContactDetailForContact();
    postAnswer(kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(tempContact_)}});
    const std::shared_ptr<Term> term = tempContact_->defaultTerm;
    // `isNewCustomer_` becomes true only when the resource picker answers, so editing the contact
    // the form already had leaves the form's term alone. The term goes out second, after the form
    // has been told of the contact it belongs to.
    if (isNewCustomer_ && term && !term->name.isEmpty() && type_ != TransactionCreateTypeExpense)
        postAnswer(kNotificationSubmitCTTerm, {{NotificationKey::kTerm, QVariant::fromValue(term)}});
    closeEditor();
}

void CTContactDetailViewController::btnRemoveDidClick()
{
    // The empty value stands for "no contact". Typed text is not collected first, since it is
    // dropped with the contact.
    postAnswer(kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant()}});
    closeEditor();
}

// The contact picker right below takes the user back to it; otherwise the resource picker of the
// form's contacts, whose choice is a new contact.
void CTContactDetailViewController::btnChangeContactDidClick()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    const QList<platform::ui::ViewController*> stack = navigation->viewControllers();
    const qsizetype at = stack.indexOf(this);
    // With a stack of form, list, editor, `at` is 2 and entry 1 is the list, so closing is enough.
    // With form, editor, entry 0 is no list and the picker opens. An `at` of 0 or -1 has nothing
    // below to look at and also leads to the picker.
    if (at > 0 && qobject_cast<CTContactListViewController*>(stack.at(at - 1))) {
        closeEditor();
        return;
    }
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    // Lets the picker start from the current contact; 0 is passed when there is none.
    options.selectedID = tempContact_ ? tempContact_->ID : 0;
    TableSelectViewControllerDelegate answers;
    // The answer comes later, when this editor may already be gone. The `QPointer` then reads null
    // and the callback returns, where a plain `this` would dangle.
    QPointer<CTContactDetailViewController> self(this);
    answers.didSelectResource = [self](TableSelectViewController*, const PickerItem& resource) {
        const auto contact = resource.as<Contact>();
        if (!self || !contact)
            return;
        // Replaces the whole copy, so an e-mail or address typed for the previous contact is lost.
        self->setContactDetailWithContact(contact);
        self->isNewCustomer_ = true;
    };
    Router::gotoSelectResource(this, selectType_, options, answers);
}

void CTContactDetailViewController::contactDidSelect(const std::shared_ptr<Contact>& contact)
{
    // A null choice is ignored; passed on, it would blank the fields, as the setter turns null
    // into an empty contact.
    if (contact)
        setContactDetailWithContact(contact);
}

// --- Table -------------------------------------------------------------------------------------

int CTContactDetailViewController::numberOfSections(TableView*)
{
    return 2;
}

int CTContactDetailViewController::numberOfRowsInSection(TableView*, int section)
{
    // Hiding Remove empties its section but keeps the section itself, so the section numbers stay
    // valid.
    if (section == kSectionRemove)
        return isRemoveHidden_ ? 0 : 1;
    // The same for every form kind; rows a form does not show are given height 0 in
    // `heightForRowAtIndexPath` instead of being left out, which keeps the row numbers fixed.
    return 3;
}

platform::ui::TableViewCell* CTContactDetailViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Hands out the cells made in the constructor, not new ones, so typed text survives a reload.
    // The default case below covers the name row.
    if (indexPath.section == kSectionRemove)
        return cellRemove_;
    switch (indexPath.row) {
    case kRowEmail:
        return cellEmail_;
    case kRowBillingAddress:
        return cellBillingAddress_;
    default:
        return cellName_;
    }
}

// The e-mail shows on sales and purchase forms; the billing address on those and the expense form.
int CTContactDetailViewController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section != kSectionContact)
        return TableView::kAutomaticDimension;
    // For an expense form (2) this is false: the e-mail row gets 0 and the address row 143. For a
    // bank withdrawal (3) both get 0. A collapsed cell keeps its text, and Done still reads it.
    const bool salesOrPurchase = type_ == TransactionCreateTypeSales || type_ == TransactionCreateTypePurchase;
    if (indexPath.row == kRowEmail)
        return salesOrPurchase ? TableView::kAutomaticDimension : 0;
    if (indexPath.row == kRowBillingAddress)
        return salesOrPurchase || type_ == TransactionCreateTypeExpense ? kBillingAddressHeight : 0;
    return TableView::kAutomaticDimension;
}

QString CTContactDetailViewController::titleForHeaderInSection(int section) const
{
    // Only the contact section has a title, worded for the form's kind; the Remove section's
    // header is made with an empty one.
    return section == kSectionContact ? EnumUtil::contactTitleForTransactionCreateType(type_) : QString();
}

QWidget* CTContactDetailViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(titleForHeaderInSection(section));
    return header;
}

int CTContactDetailViewController::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

void CTContactDetailViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Clears the highlight first, because Remove closes the editor. Taps on the contact rows do
    // nothing more than this.
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == kSectionRemove)
        btnRemoveDidClick();
}
