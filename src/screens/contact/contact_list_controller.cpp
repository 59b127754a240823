/*
 * Runs a page of customers or vendors: it requests pages from the view model, hands the answers to
 * the paged list and fills the cells. Tapping a row or creating a contact leads through the same
 * detail request, and the detail screen opens only once that has answered. Changes reported by the
 * form and detail screens come back through the delegate methods, which reload the list or remove
 * a row. The contact type must be set before the page loads, since the view's names, the requests
 * and the cells all depend on it.
 */
#include "screens/contact/contact_list_controller.h"

#include "components/base_view.h"
#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/cells/new_contact_table_cell.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/letter_sections.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QLineEdit>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

namespace {

constexpr qint64 kContactTypeCustomer = 1;
constexpr qint64 kContactTypeVendor = 2;

// A null contact gives false, so callers may read the contact's fields after a true answer.
bool isCustomerOrVendor(const std::shared_ptr<Contact>& contact)
{
    return contact && (contact->type == kContactTypeCustomer || contact->type == kContactTypeVendor);
}

}  // namespace

ContactListController::ContactListController(QWidget* parent)
    : PagedLetterListScreen<Contact>(parent), viewModel_(std::make_unique<ContactViewModel>())
{
}

// Defined here because the header only forward-declares ContactViewModel, and unique_ptr needs the
// complete type to delete it.
ContactListController::~ContactListController() = default;

// A null view model is ignored and the current one kept, so viewModel_ is never null when a
// request is sent.
void ContactListController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// --- Building --------------------------------------------------------------------------------

void ContactListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Read once for the accessible names below; a later setType would change the requests and
    // cells but not these names.
    const bool customers = type_ == kContactTypeCustomer;
    PagedLetterListView::Settings settings;
    settings.searchName = customers ? QStringLiteral("txt_search_field_customer_list")
                                    : QStringLiteral("txt_search_field_vendor_list");
    settings.tableName = customers ? QStringLiteral("customer_list") : QStringLiteral("vendor_list");
    // The cancel button has no room: the field's clear button ends a search.
    settings.cancelButton = false;
    // A list without rows shows the no-result view too, whether or not it was searched.
    settings.emptyList = PagedLetterListView::EmptyTexts::noResultFound();
    buildList(settings, [](const std::shared_ptr<Contact>& contact) { return contact->displayName; });
    tableView()->registerCell<NewContactTableCell>();
    platform::ui::setBackgroundColor(tableView()->viewport(), UIColorExt::solitudeBlueColor());
    // Started last, when the cell class its rows are drawn with is registered.
    list()->start();
}

// --- Requests --------------------------------------------------------------------------------

void ContactListController::sendPage(bool search, const Request& request)
{
    // The request is captured by value so that the answer is matched with the very request that
    // asked for it. In the answer's test, answered() must stay on the left of the "||": it is what
    // gives the list its rows, and with the flag comparison first an unchanged flag would skip it.
    viewModel_->getContactsWithType(
        type_, request.keyword, request.page,
        platform::ui::guarded(this, [this, search, request](const std::optional<Contacts>& contacts, bool showTotal,
                                                            const ContactViewModel::Error& error) {
            // The balances follow the flag of the last answer that was taken.
            if (!list()->answered(search, request, contacts, error) || showTotal == showTotal_)
                return;
            // Stored before the reload because cellForRowAtIndexPath reads it to hide or show the
            // balances.
            showTotal_ = showTotal;
            // An answer for the list that is not on screen needs no redraw; its cells read the
            // flag when they are next configured.
            if (search == isSearching())
                tableView()->reloadData();
        }));
}

// --- Search --------------------------------------------------------------------------------

void ContactListController::clearAllFilter()
{
    list()->reloadFullList();
}

// --- Opening and following contacts -----------------------------------------------------------

void ContactListController::contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    setLoadingVisible(true);
    viewModel_->getContactDetailWithCustomer(
        contact, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& detail, bool showTransactions,
                                                    const ContactViewModel::Error& error) {
            // Comes before every exit, so an error, an answer without a contact and a success all
            // end the loading state.
            setLoadingVisible(false);
            if (error) {
                showErrorMessage(*error, {});
                return;
            }
            if (!detail)
                return;
            // The flag is passed inverted: makeDetail gets true when the transactions are not to
            // be shown.
            ContactRoutes::push(this, ContactRoutes::makeDetail(detail, !showTransactions, this));
        }));
}

// Opens a customer form even on the vendor page, which is how a created contact can be of the type
// this page does not list.
void ContactListController::shouldOpenCustomerCreate()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateCustomerContact);
    openContactForm(kContactTypeCustomer);
}

void ContactListController::shouldOpenVendorCreate()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateVendorContact);
    openContactForm(kContactTypeVendor);
}

void ContactListController::openContactForm(qint64 type)
{
    CreateContactController* form = ContactRoutes::makeCreateContact(type, nullptr, this);
    ContactRoutes::push(this, form);
}

void ContactListController::onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact)
{
    // The message appears even when the answer holds no contact; only the reload and the opening
    // need one.
    showSuccessNotificationWithMessage(platform::localized("Contact Successfully Created", "Contact"));
    if (!contact)
        return;
    if (isCustomerOrVendor(contact)) {
        clearAllFilter();
        // For example, a customer (1) created on the vendor page (2) reloads this page and also
        // emits the signal with 1.
        if (contact->type != type_)
            Q_EMIT createdContactOfOtherType(contact->type);
    }
    // A contact of some other type is opened as well, but without a reload or a signal.
    contactTableViewDidSelectContact(contact);
}

void ContactListController::contactDetailDidChange(const std::shared_ptr<Contact>& contact)
{
    // The list is loaded again instead of patching the row, as a new name can belong under another
    // letter.
    if (isCustomerOrVendor(contact))
        clearAllFilter();
}

// Only the list shown loses the contact at once; the other is replaced at its next load.
void ContactListController::contactDidDelete(const std::shared_ptr<Contact>& contact)
{
    if (!isCustomerOrVendor(contact))
        return;
    const qint64 id = contact->ID;
    // Rows are matched by ID, not by pointer, because the detail screen may hold a different
    // object for the same contact.
    list()->removeIf([id](const std::shared_ptr<Contact>& row) { return row && row->ID == id; });
}

// --- Table -----------------------------------------------------------------------------------

platform::ui::TableViewCell* ContactListController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Cells are reused, so text, balance visibility and accessible name are all set on each call.
    // If there is no contact at this place, an empty ContactRow clears what the cell showed
    // before.
    auto* cell = tableView->dequeueCell<NewContactTableCell>(indexPath);
    const std::shared_ptr<Contact> contact = rowAt(indexPath);
    cell->configure(contact ? ContactRow{contact->displayName, contact->associateCompany, contact->balanceCurrencyFormatStr}
                            : ContactRow());
    cell->setBalanceHidden(!showTotal_);
    const QString prefix = type_ == kContactTypeCustomer ? QStringLiteral("customer_item_name_")
                                                         : QStringLiteral("vendor_item_name_");
    // The third row of the first customer section becomes "customer_item_name_[0, 2]".
    cell->nameLabel()->setAccessibleName(prefix + QStringLiteral("[%1, %2]").arg(indexPath.section).arg(indexPath.row));
    return cell;
}

// The event is logged here and not in the method it calls, so a contact opened right after its
// creation does not count as a tap on a row.
void ContactListController::rowSelected(const std::shared_ptr<Contact>& contact)
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailContact);
    contactTableViewDidSelectContact(contact);
}
