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

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

namespace {

constexpr qint64 kContactTypeCustomer = 1;
constexpr qint64 kContactTypeVendor = 2;

bool isCustomerOrVendor(const std::shared_ptr<Contact>& contact)
{
    return contact && (contact->type == kContactTypeCustomer || contact->type == kContactTypeVendor);
}

}  // namespace

ContactListController::ContactListController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<ContactViewModel>())
{
}

// The list's view goes before the list that drives it.
ContactListController::~ContactListController()
{
    delete view_;
}

void ContactListController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

const QStringList& ContactListController::alphabets() const
{
    static const QStringList none;
    return list_ ? list_->initials() : none;
}

const QList<ContactListController::Contacts>& ContactListController::perAlphabet() const
{
    static const QList<Contacts> none;
    return list_ ? list_->groups() : none;
}

// --- Building --------------------------------------------------------------------------------

void ContactListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    const bool customers = type_ == kContactTypeCustomer;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    PagedLetterListView::Settings settings;
    settings.searchName = customers ? QStringLiteral("txt_search_field_customer_list")
                                    : QStringLiteral("txt_search_field_vendor_list");
    settings.tableName = customers ? QStringLiteral("customer_list") : QStringLiteral("vendor_list");
    // The cancel button has no room: the field's clear button ends a search.
    settings.cancelButton = false;
    view_ = new PagedLetterListView(settings, this);
    root->addWidget(view_);
    tableView()->registerCell<NewContactTableCell>();
    platform::ui::setBackgroundColor(tableView()->viewport(), UIColorExt::solitudeBlueColor());
    tableView()->setDataSource(this);
    tableView()->setDelegate(this);

    list_ = std::make_unique<PagedLetterList<Contact>>(
        this, view_, [](const std::shared_ptr<Contact>& contact) { return contact->displayName; },
        [this](bool search, const PagedListState::Request& request) { send(search, request); });
    list_->start();
}

void ContactListController::releaseObservers()
{
    if (view_)
        view_->releaseObservers();
}

// --- Requests --------------------------------------------------------------------------------

void ContactListController::send(bool search, const PagedListState::Request& request)
{
    viewModel_->getContactsWithType(
        type_, request.keyword, request.page,
        platform::ui::guarded(this, [this, search, request](const std::optional<Contacts>& contacts, bool showTotal,
                                                            const ContactViewModel::Error& error) {
            // The balances follow the flag of the last answer that was taken.
            if (!list_->answered(search, request, contacts, error) || showTotal == showTotal_)
                return;
            showTotal_ = showTotal;
            if (search == list_->isSearching())
                tableView()->reloadData();
        }));
}

// --- Paging and search -----------------------------------------------------------------------

void ContactListController::scrollViewRefresh()
{
    list_->refresh();
}

void ContactListController::scrollViewLoadMore()
{
    list_->loadMore();
}

void ContactListController::btnCancelTouchUpInside()
{
    list_->cancelSearch();
}

void ContactListController::clearAllFilter()
{
    list_->reloadFullList();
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
            setLoadingVisible(false);
            if (error) {
                showErrorMessage(*error, {});
                return;
            }
            if (!detail)
                return;
            ContactRoutes::push(this, ContactRoutes::makeDetail(detail, !showTransactions, this));
        }));
}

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
    showSuccessNotificationWithMessage(platform::localized("Contact Successfully Created", "Contact"));
    if (!contact)
        return;
    if (isCustomerOrVendor(contact)) {
        clearAllFilter();
        if (contact->type != type_)
            Q_EMIT createdContactOfOtherType(contact->type);
    }
    contactTableViewDidSelectContact(contact);
}

void ContactListController::contactDetailDidChange(const std::shared_ptr<Contact>& contact)
{
    if (isCustomerOrVendor(contact))
        clearAllFilter();
}

// Only the list shown loses the contact at once; the other is replaced at its next load.
void ContactListController::contactDidDelete(const std::shared_ptr<Contact>& contact)
{
    if (!isCustomerOrVendor(contact))
        return;
    const qint64 id = contact->ID;
    list_->removeIf([id](const std::shared_ptr<Contact>& row) { return row && row->ID == id; });
}

std::shared_ptr<Contact> ContactListController::contactAt(const IndexPath& indexPath) const
{
    return list_->rowAt(indexPath);
}

// --- Table -----------------------------------------------------------------------------------

int ContactListController::numberOfSections(TableView*)
{
    return list_->sectionCount();
}

int ContactListController::numberOfRowsInSection(TableView*, int section)
{
    return list_->rowCount(section);
}

platform::ui::TableViewCell* ContactListController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewContactTableCell>(indexPath);
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    if (contact)
        cell->configure(contact->displayName, contact->associateCompany, contact->balanceCurrencyFormatStr);
    else
        cell->configure(QString(), QString(), QString());
    cell->setBalanceHidden(!showTotal_);
    const QString prefix = type_ == kContactTypeCustomer ? QStringLiteral("customer_item_name_")
                                                         : QStringLiteral("vendor_item_name_");
    cell->nameLabel()->setAccessibleName(prefix + QStringLiteral("[%1, %2]").arg(indexPath.section).arg(indexPath.row));
    return cell;
}

QWidget* ContactListController::viewForHeaderInSection(TableView*, int section)
{
    return list_->header(section);
}

int ContactListController::heightForHeaderInSection(TableView*, int)
{
    return list_->headerHeight();
}

QWidget* ContactListController::viewForFooterInSection(TableView*, int section)
{
    return list_->footer(section);
}

int ContactListController::heightForFooterInSection(TableView*, int section)
{
    return list_->footerHeight(section);
}

void ContactListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailContact);
    contactTableViewDidSelectContact(contactAt(indexPath));
}
