/*
 * Runs two separate loads for one contact, keeps the latest answer in contact_ and feeds both
 * pages from it. The pages are built later than the screen, so each load records its state in
 * flags that wirePages() reads; whichever comes last, the answer or the pages, fills the page.
 * Document rows are not stored here a second time: the table asks by index path and the row
 * methods look the document up through documentAt(). A saved edit or a changed document starts the
 * matching load again, while a deletion tells the delegate and pops the screen.
 */
#include "view_screens/contacts/contact_detail_view_controller.h"

#include "components/detail_screen_parts.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/error.h"
#include "platform/external_url.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/url_ext.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"
#include "view_screens/contacts/contact_detail_view.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;

namespace {

constexpr qint64 kVendorType = 2;
constexpr qint64 kStatusPaid = 3;

}  // namespace

ContactDetailViewController::ContactDetailViewController(QWidget* parent)
    : RecordDetailFrame(parent), viewModel_(std::make_unique<ContactViewModel>())
{
}

ContactDetailViewController::~ContactDetailViewController() = default;

void ContactDetailViewController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    // A null argument is ignored and the model made in the constructor stays, so the loads can use
    // viewModel_ without a test.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

QUrl ContactDetailViewController::mailUrlForAddress(const QString& address)
{
    // Given "first , second", the part before the comma is "first ", trimmed to "first". The rest
    // is dropped, even when the first entry turns out invalid and a later one is not.
    const QString first = address.section(QLatin1Char(','), 0, 0).trimmed();
    if (!StringExt::isValidEmail(first))
        return QUrl();
    // The empty QUrl returned above is invalid, which is how sendEmailWithAddress() recognises
    // that there is nothing to open.
    return URLExt::mailUrl(first);
}

// --- Lifecycle -------------------------------------------------------------------------------

void ContactDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Must come before the loads: both use mView_ without a null test as soon as they have a
    // contact.
    setupView();
    getContactDetail();
    getContactTransaction();
}

void ContactDetailViewController::setupView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ContactDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    // The view builds its pages from a delayed call, so the flag and the connection made here are
    // still in time for it.
    mView_->setShouldHideTransactionView(hideVendorTransaction_);
    connect(mView_, &ContactDetailView::pagesBuilt, this, &ContactDetailViewController::wirePages);
    layout->addWidget(mView_);
}

// Runs on pagesBuilt, when both pages exist, so neither pointer is tested. The transactions page
// is wired even when it is left out of the tabs.
void ContactDetailViewController::wirePages()
{
    ContactDetailInfoView* info = mView_->infoView();
    ContactDetailTransactionView* documents = mView_->transactionView();
    info->setDelegate(this);
    info->setScrollDelegate(this);
    documents->setDataSource(this);
    documents->setDelegate(this);
    documents->setScrollDelegate(this);
    // A load that ended before the pages existed had nowhere to show its answer, and its flag
    // makes up for that here. A load that ends later fills its page from its own callback.
    if (detailLoaded_)
        setupContactDetailInfo();
    if (transactionsLoaded_ && contact_) {
        documents->reloadData();
        documents->setContactName(contact_->displayName, contact_->associateCompany);
    }
    // A load still running gets its spinner now, and its callback turns it off.
    info->setActivityIndicatorVisible(detailLoading_);
    documents->setActivityIndicatorVisible(transactionsLoading_);
}

QString ContactDetailViewController::titleText() const
{
    // Without a contact, or for a type that has no key, the title is empty and no text is looked
    // up.
    const QString key = contact_ ? EnumUtil::localizedKeyForContactType(contact_->type) : QString();
    return key.isEmpty() ? QString() : platform::localized(key);
}

BaseScrollScreenView* ContactDetailViewController::infoPage() const
{
    // Null until the pages are built.
    return mView_->infoView();
}

BaseScreenView* ContactDetailViewController::failureCover() const
{
    return mView_;
}

// --- Loads -----------------------------------------------------------------------------------

void ContactDetailViewController::getContactDetail()
{
    // With no contact nothing starts and no flag changes, so no spinner is left running.
    if (!contact_)
        return;
    detailLoading_ = true;
    loadStarted(Load::Detail);
    mView_->hideEmptyView();
    // Before the pages exist only detailLoading_ is set, and wirePages() passes it on to the
    // spinner.
    if (ContactDetailInfoView* info = mView_->infoView())
        info->setActivityIndicatorVisible(true);
    viewModel_->getContactDetailWithCustomer(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& answer, bool,
                                                     const ContactViewModel::Error& error) {
            // Cleared before the error is looked at, so a failed load stops its spinner too.
            detailLoading_ = false;
            if (ContactDetailInfoView* info = mView_->infoView())
                info->setActivityIndicatorVisible(false);
            // A failure leaves contact_ and detailLoaded_ as they were, so particulars loaded
            // earlier are kept.
            if (error) {
                showFailure(*error, Load::Detail);
                return;
            }
            // A success that brings no contact keeps the one already held.
            if (answer)
                contact_ = answer;
            detailLoaded_ = true;
            // Taken from the contact after the answer is stored, so Edit and Delete follow the
            // rights of the latest load.
            setOptions(contact_->isEditable, contact_->isDeletable);
            // Does nothing while the pages are missing; detailLoaded_ then makes wirePages() call
            // it again.
            setupContactDetailInfo();
            setContentView(QStringLiteral("Contact Details"));
        }));
}

// Follows the same course as getContactDetail() with flags of its own, so the two loads may
// overlap and end in either order. Either answer replaces contact_ as a whole.
void ContactDetailViewController::getContactTransaction()
{
    if (!contact_)
        return;
    transactionsLoading_ = true;
    loadStarted(Load::Documents);
    mView_->hideEmptyView();
    if (ContactDetailTransactionView* documents = mView_->transactionView())
        documents->setActivityIndicatorVisible(true);
    viewModel_->getContactTransactionWithContact(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& answer,
                                                     const ContactViewModel::Error& error) {
            transactionsLoading_ = false;
            // Fetched again when the answer comes, because the pages may have been built while the
            // load was running.
            ContactDetailTransactionView* documents = mView_->transactionView();
            if (documents)
                documents->setActivityIndicatorVisible(false);
            if (error) {
                showFailure(*error, Load::Documents);
                return;
            }
            if (answer)
                contact_ = answer;
            transactionsLoaded_ = true;
            if (documents) {
                // The table reads its rows from contact_, so the answer has to be stored before
                // this reload.
                documents->reloadData();
                documents->setContactName(contact_->displayName, contact_->associateCompany);
            }
            setContentView(QStringLiteral("Contact Transaction List"));
        }));
}

void ContactDetailViewController::setupContactDetailInfo()
{
    // Called from the load and from wirePages(); whichever call comes before both the page and the
    // contact are there returns without effect.
    ContactDetailInfoView* info = mView_->infoView();
    if (!info || !contact_)
        return;
    const Contact& c = *contact_;
    // The two accounts and the term are optional, and a missing one is shown as an empty text.
    info->setupDetailWithDisplayName(c.displayName, c.associateCompany, c.dodive, c.email, c.taxNumber, c.phone, c.fax,
                                     c.shippingAddress, c.billingAddress,
                                     c.accountReceivable ? c.accountReceivable->longName() : QString(),
                                     c.accountPayable ? c.accountPayable->longName() : QString(),
                                     c.defaultTerm ? c.defaultTerm->name : QString(), c.openingBalanceFormatStr);
    // The company address is hidden for type 2 and shown for every other type.
    info->setCompanyAddressVisible(c.type != kVendorType);
}

// --- Options ---------------------------------------------------------------------------------

void ContactDetailViewController::editRecord()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsEditContact);
    editContact();
}

void ContactDetailViewController::deleteRecord()
{
    // Logged when the option is chosen, before the question is asked, so a deletion the user then
    // declines is logged as well.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDeleteContact);
    deleteContact();
}

void ContactDetailViewController::editContact()
{
    if (contact_)
        ContactRoutes::push(this, ContactRoutes::makeContactEditForm(contact_, this));
}

// The record shown is refilled by the reload; the opener hears of the change at once.
void ContactDetailViewController::onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>&)
{
    showSuccessNotificationWithMessage(platform::localized("Contact-Updated"));
    getContactDetail();
    if (ContactDetailViewControllerDelegate* told = delegate_.get())
        told->contactDetailDidChange(contact_);
}

void ContactDetailViewController::deleteContact()
{
    if (!contact_)
        return;
    // With the warning "Delete" and the name "Ann" this reads "Delete Ann ?". Both texts go into
    // one arg() call, so a "%1" inside a name is not taken for a placeholder.
    const QString message =
        QStringLiteral("%1 %2 ?").arg(platform::localized("Contact-DeleteWarning"), contact_->displayName);
    // The answer may come after the screen is gone, so the handler holds a QPointer instead of a
    // bare this.
    QPointer<ContactDetailViewController> self(this);
    showAlertWithTitle(
        platform::localized("Common-Warning"), message, QImage(), platform::localized("Common-Yes"),
        [self] {
            // contact_ is read when the user answers, not when the question appears, so a contact
            // replaced by a load in between is the one passed on.
            if (self)
                self->deleteContact(self->contact_);
        },
        platform::localized("Common-No"), {});
}

// A retry deletes the same contact again without asking.
void ContactDetailViewController::deleteContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    setLoadingVisible(true);
    // The callback holds its own shared pointer: the contact lives until the answer comes, and a
    // retry names the same one even if contact_ has been replaced meanwhile.
    viewModel_->deleteContactWithCustomer(
        contact, platform::ui::guarded(this, [this, contact](const std::shared_ptr<Contact>& answer,
                                                             const ContactViewModel::Error& error) {
            // Done for both outcomes, before an error message or a success notice is shown.
            setLoadingVisible(false);
            if (error) {
                // The retry may be chosen after the screen has been deleted, so it checks a
                // QPointer first.
                QPointer<ContactDetailViewController> self(this);
                showErrorMessage(
                    *error,
                    [self, contact] {
                        if (self)
                            self->deleteContact(contact);
                    },
                    ErrorPresentation::inView(mView_, false));
                return;
            }
            // The answer may hold no contact; the one sent for deletion then takes its place, so
            // the name and the delegate call below have a contact to use.
            const std::shared_ptr<Contact> deleted = answer ? answer : contact;
            const QString text =
                QStringLiteral("%1 %2").arg(deleted->displayName, platform::localized("Contact-DeleteSuccess"));
            if (ContactDetailViewControllerDelegate* told = delegate_.get())
                told->contactDidDelete(deleted);
            setCustomEventWithName(QStringLiteral("Delete Contact"));
            showSuccessNotificationWithMessage(text);
            // The pop stays last because it may end this screen, and nothing after it uses a
            // member.
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}

// --- Writing and calling ---------------------------------------------------------------------

void ContactDetailViewController::contactDidClickEmail()
{
    if (contact_)
        sendEmailWithAddress(contact_->email);
}

void ContactDetailViewController::sendEmailWithAddress(const QString& address)
{
    const QUrl url = mailUrlForAddress(address);
    // A field without a valid first address gives an invalid URL, and the tap then does nothing.
    if (url.isValid())
        platform::ExternalUrl::open(url);
}

// Only the digits (after a leading "+") reach the dialler: nothing stored with the number can
// add a pause, a code or an option to the call. A number without digits dials nothing.
void ContactDetailViewController::contactDidClickDodiveNumber()
{
    if (!contact_)
        return;
    const QUrl url = URLExt::telephoneUrl(contact_->dodive);
    if (url.isValid())
        platform::ExternalUrl::open(url);
}

// --- Documents -------------------------------------------------------------------------------

std::shared_ptr<TransInvoice> ContactDetailViewController::documentAt(const IndexPath& indexPath) const
{
    // The section is checked by hand because at() needs a valid index, while value() answers a row
    // out of range with null. If the second of two dates has three documents, section 1 row 2 is
    // the last one; section 1 row 3 and section 2 row 0 both give null.
    if (!contact_ || indexPath.section < 0 || indexPath.section >= contact_->transactionPerDate.size())
        return nullptr;
    return contact_->transactionPerDate.at(indexPath.section).value(indexPath.row);
}

// A paid document or a payment shows its amount; anything else what is still due.
bool ContactDetailViewController::showsTotal(const TransInvoice& document) const
{
    // Both the amount and its caption ask this, so they agree. An unpaid invoice of 100 with 40
    // still due shows 40 under the balance caption; once its status is 3 it shows 100 under the
    // total caption.
    return document.status == kStatusPaid || document.isTransactionTypePayment();
}

int ContactDetailViewController::numberOfTransactionDates()
{
    // Sections are counted from the list of dates but their rows come from transactionPerDate, so
    // the two lists must match index by index.
    return contact_ ? int(contact_->arrTransactionDate.size()) : 0;
}

QString ContactDetailViewController::transactionDateAtIndex(int section)
{
    return contact_ ? contact_->arrTransactionDate.value(section) : QString();
}

int ContactDetailViewController::numberOfTransactionsAtDateIndex(int section)
{
    // A section that transactionPerDate does not have yields an empty list, hence 0 rows.
    return contact_ ? int(contact_->transactionPerDate.value(section).size()) : 0;
}

QColor ContactDetailViewController::titleColorOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    // The same test decides whether a tap opens the document, so the blue titles mark the rows
    // that can be opened.
    if (document && document->isSupportedTransaction())
        return UIColorExt::blueColor();
    return TransactionDataSource::titleColorOfTransactionAtIndexPath(indexPath);
}

QString ContactDetailViewController::titleOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    return document ? document->displayTypeTransactionNumber() : QString();
}

QString ContactDetailViewController::customerOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    // The text is the document's description, not a customer name.
    return document ? document->desc : QString();
}

QString ContactDetailViewController::balanceOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    if (!document)
        return QString();
    return showsTotal(*document) ? document->totalStr : document->balanceDueStr;
}

std::optional<QString> ContactDetailViewController::balanceTitleOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    // A missing document gives no caption at all, which the table can tell apart from an empty
    // one.
    if (!document)
        return std::nullopt;
    return platform::localized(showsTotal(*document) ? QStringLiteral("TransactionDetail-Total")
                                                     : QStringLiteral("TransactionDetail-BalanceDue"));
}

QString ContactDetailViewController::statusOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    return document ? EnumUtil::stringDisplayForTransactionStatus(document->status) : QString();
}

QColor ContactDetailViewController::statusColorOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    // A missing document gives a default QColor, which is invalid and not a colour of its own.
    return document ? EnumUtil::colorForTransactionStatus(document->status) : QColor();
}

void ContactDetailViewController::transactionDidSelectAtIndexPath(const IndexPath& indexPath)
{
    // The row is looked up again at the tap, so one that has vanished after a reload, or holds an
    // unsupported document, opens nothing.
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    if (document && document->isSupportedTransaction())
        Router::gotoTransactionDetail(this, document, false);
}

void ContactDetailViewController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    // Neither argument is looked at: a deleted and a changed document both lead to a full reload
    // of the documents, and the particulars are not loaded again.
    getContactTransaction();
}

void ContactDetailViewController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    getContactTransaction();
}
