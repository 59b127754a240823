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

ContactListController::~ContactListController() = default;

void ContactListController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

bool ContactListController::hasReachedEndOfPage() const
{
    return (isSearching_ ? searchingList_ : contactList_).isEndOfList();
}

// --- Building --------------------------------------------------------------------------------

void ContactListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    send(false, contactList_.refresh());
}

void ContactListController::build()
{
    const bool customers = type_ == kContactTypeCustomer;
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scrollView_->viewport(), UIColorExt::solitudeBlueColor());
    root->addWidget(scrollView_);

    auto* content = new QWidget;
    platform::ui::setBackgroundColor(content, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    txtSearch_ = new QLineEdit(content);
    const QString searchName = customers ? QStringLiteral("txt_search_field_customer_list")
                                         : QStringLiteral("txt_search_field_vendor_list");
    txtSearch_->setObjectName(searchName);
    txtSearch_->setAccessibleName(searchName);
    txtSearch_->setMinimumHeight(kTextFieldHeight);
    txtSearch_->setClearButtonEnabled(true);
    KitStyles::searchField(txtSearch_);
    txtSearch_->setPlaceholderText(platform::localized("Search", "Contact"));
    // The cancel button has no room: the field's clear button ends a search.
    btnCancel_ = new QPushButton(platform::localized("Common-Cancel"), content);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFlat(true);
    btnCancel_->setFixedWidth(0);
    btnCancel_->hide();
    loadingIcon_ = new platform::ui::ActivityIndicator(content);
    loadingIcon_->setObjectName(QStringLiteral("loadingIcon"));
    loadingIcon_->setHidesWhenStopped(true);
    searchRow->addWidget(txtSearch_, 1);
    searchRow->addWidget(btnCancel_);
    searchRow->addWidget(loadingIcon_);
    column->addLayout(searchRow);
    connect(txtSearch_, &QLineEdit::textEdited, this, [this] { searchTextChanged(); });
    // The clear button empties the text without an edit: the search ends at once.
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && isSearching_) {
            txtSearch_->clearFocus();
            leaveSearch();
        }
    });
    connect(txtSearch_, &QLineEdit::returnPressed, txtSearch_, &QWidget::clearFocus);
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelTouchUpInside(); });

    tableView_ = new TableView(content);
    const QString tableName = customers ? QStringLiteral("customer_list") : QStringLiteral("vendor_list");
    tableView_->setObjectName(tableName);
    tableView_->setAccessibleName(tableName);
    tableView_->setScrollEnabled(false);
    tableView_->registerCell<NewContactTableCell>();
    tableView_->setEstimatedRowHeight(44);
    tableView_->setFixedHeight(0);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // The table is as tall as its content; the scroll view around it scrolls.
    heightObserver_ = connect(tableView_, &platform::ui::ScrollView::contentSizeChanged, this,
                              [this](const QSize& size) { tableView_->setFixedHeight(size.height()); });
    column->addWidget(tableView_);

    emptyView_ = BaseView::create<LKEmptyView>(content);
    emptyView_->setObjectName(QStringLiteral("emptyView"));
    emptyView_->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                            platform::localized("No Result Found", "Product"),
                                            platform::localized("Try another keyword", "Product"));
    emptyView_->hide();
    column->addWidget(emptyView_, 1);
    column->addStretch(0);
    scrollView_->setContentWidget(content);

    scrollView_->addPullToRefresh(platform::ui::guarded(this, [this] { scrollViewRefresh(); }));
    scrollView_->addLoadMore(platform::ui::guarded(this, [this] { scrollViewLoadMore(); }));
    loadingIcon_->startAnimating();
}

void ContactListController::releaseObservers()
{
    disconnect(heightObserver_);
}

// --- Requests --------------------------------------------------------------------------------

void ContactListController::send(bool search, const PagedListState::Request& request)
{
    viewModel_->getContactsWithType(
        type_, request.keyword, request.page,
        platform::ui::guarded(this, [this, search, request](const std::optional<Contacts>& contacts, bool showTotal,
                                                            const ContactViewModel::Error& error) {
            applyAnswer(search, request, contacts, showTotal, error);
        }));
}

void ContactListController::applyAnswer(bool search, const PagedListState::Request& request,
                                        const std::optional<Contacts>& contacts, bool showTotal,
                                        const std::optional<platform::Error>& error)
{
    List& list = search ? searchingList_ : contactList_;
    if (error) {
        if (list.failed(request.ticket, *error)) {
            stopSpinners();
            if (search == isSearching_)
                tableView_->show();
            QPointer<ContactListController> self(this);
            showErrorMessage(*error, [self, search] {
                if (self)
                    self->send(search, (search ? self->searchingList_ : self->contactList_).retry());
            });
        }
        return;
    }
    const Contacts rows = contacts.value_or(Contacts());
    const PagedListState::Answer answer = list.answered(request.ticket, rows);
    if (answer == PagedListState::Answer::Dropped)
        return;
    stopSpinners();
    showTotal_ = showTotal;
    regroup(search);
    if (search != isSearching_)
        return;
    showNoResultFoundView(answer == PagedListState::Answer::Replace && rows.isEmpty());
    scrollView_->setLoadMoreEnabled(!list.isEndOfList());
    tableView_->reloadData();
}

void ContactListController::regroup(bool search)
{
    const std::function<QString(const std::shared_ptr<Contact>&)> nameOf = [](const std::shared_ptr<Contact>& contact) {
        return contact ? contact->displayName : QString();
    };
    if (search)
        LetterSections::group(searchingList_.rows(), nameOf, &searchingAlphabets_, &searchingPerAlphabet_);
    else
        LetterSections::group(contactList_.rows(), nameOf, &contactAlphabets_, &contactPerAlphabet_);
}

void ContactListController::stopSpinners()
{
    loadingIcon_->stopAnimating();
    if (auto* control = scrollView_->pullToRefreshControl())
        control->stopAnimating();
    if (auto* control = scrollView_->loadMoreControl())
        control->stopAnimating();
}

void ContactListController::showNoResultFoundView(bool shown)
{
    tableView_->setVisible(!shown);
    emptyView_->setVisible(shown);
    scrollView_->setScrollEnabled(!shown);
    const QColor ground = shown ? QColor(Qt::white) : UIColorExt::solitudeBlueColor();
    platform::ui::setBackgroundColor(this, ground);
    platform::ui::setBackgroundColor(scrollView_->viewport(), ground);
    platform::ui::setBackgroundColor(scrollView_->contentWidget(), ground);
}

// --- Paging and search -----------------------------------------------------------------------

void ContactListController::scrollViewRefresh()
{
    if (isSearching_)
        send(true, searchingList_.refresh());
    else
        send(false, contactList_.refresh());
}

void ContactListController::scrollViewLoadMore()
{
    List& list = isSearching_ ? searchingList_ : contactList_;
    if (const std::optional<PagedListState::Request> next = list.loadMore())
        send(isSearching_, *next);
    else if (auto* control = scrollView_->loadMoreControl())
        control->stopAnimating();
}

void ContactListController::searchTextChanged()
{
    const quint64 generation = ++searchGeneration_;
    platform::MainQueue::after(kSearchDelayMs, this, [this, generation] {
        if (generation == searchGeneration_)
            getHintsFromTextField();
    });
}

void ContactListController::getHintsFromTextField()
{
    const QString text = txtSearch_->text();
    if (text.isEmpty()) {
        leaveSearch();
        return;
    }
    isSearching_ = true;
    searchingList_.clear();
    regroup(true);
    showNoResultFoundView(false);
    tableView_->hide();
    loadingIcon_->startAnimating();
    tableView_->reloadData();
    send(true, searchingList_.search(text));
}

// The full list comes back as it was, with its end state; nothing is asked.
void ContactListController::leaveSearch()
{
    isSearching_ = false;
    loadingIcon_->stopAnimating();
    showNoResultFoundView(contactList_.state().emptyView() == PagedListState::EmptyView::Empty);
    scrollView_->setLoadMoreEnabled(!contactList_.isEndOfList());
    tableView_->reloadData();
}

void ContactListController::btnCancelTouchUpInside()
{
    {
        const QSignalBlocker quiet(txtSearch_);
        txtSearch_->clear();
    }
    txtSearch_->clearFocus();
    leaveSearch();
}

void ContactListController::clearAllFilter()
{
    ++searchGeneration_;
    {
        const QSignalBlocker quiet(txtSearch_);
        txtSearch_->clear();
    }
    isSearching_ = false;
    showNoResultFoundView(false);
    send(false, contactList_.refresh());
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
    (isSearching_ ? searchingList_ : contactList_).removeIf([id](const std::shared_ptr<Contact>& row) {
        return row && row->ID == id;
    });
    regroup(isSearching_);
    tableView_->reloadData();
}

std::shared_ptr<Contact> ContactListController::contactAt(const IndexPath& indexPath) const
{
    const QList<Contacts>& groups = perAlphabet();
    if (indexPath.section < 0 || indexPath.section >= groups.size())
        return nullptr;
    const Contacts& group = groups.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < group.size() ? group.at(indexPath.row) : nullptr;
}

// --- Table -----------------------------------------------------------------------------------

int ContactListController::numberOfSections(TableView*)
{
    return int(alphabets().size());
}

int ContactListController::numberOfRowsInSection(TableView*, int section)
{
    return section >= 0 && section < perAlphabet().size() ? int(perAlphabet().at(section).size()) : 0;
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
    if (alphabets().isEmpty())
        return nullptr;
    auto* header = BaseView::create<DefaultHeader>();
    const QString letter = section >= 0 && section < alphabets().size() ? alphabets().at(section) : QString();
    header->configureHeaderTitle(letter);
    return header;
}

int ContactListController::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

QWidget* ContactListController::viewForFooterInSection(TableView*, int section)
{
    if (section != alphabets().size() - 1 || !hasReachedEndOfPage())
        return nullptr;
    auto* footer = new LKLabel(nullptr, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    footer->setObjectName(QStringLiteral("endOfPageFooter"));
    footer->setAlignment(Qt::AlignCenter);
    footer->setText(platform::localized("You have reached the end of the page", "Contact"));
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    return footer;
}

int ContactListController::heightForFooterInSection(TableView*, int section)
{
    return section == alphabets().size() - 1 && hasReachedEndOfPage() ? kFooterHeight : 0;
}

void ContactListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailContact);
    contactTableViewDidSelectContact(contactAt(indexPath));
}
