/*
 * Shows a searchable list of contacts in lettered sections and hands the chosen one to a delegate.
 * list_ issues the requests, getContactSelectData() sends them, and list_ then decides whether an
 * answer is dropped, replaces the rows or extends them; keyArray_ and valueArray_ hold the result
 * for the table. Typing does not start a second search while a request runs: the text is compared
 * again when the answer arrives. Choices from a row, the popup or the creation form end in
 * clickContact(), which closes the screen before telling the delegate.
 */
#include "screens/pickers/customer_list_view_controller.h"

#include "components/base_screen_view.h"
#include "screens/pickers/cells/header_selected_view.h"
#include "components/kit_styles.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/cells/customer_table_view_cell.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

namespace {

constexpr int kHeaderBarHeight = 44;

}  // namespace

CustomerListViewController::CustomerListViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<PickerViewModel>())
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

CustomerListViewController::~CustomerListViewController() = default;

// Has to be called before the view loads to affect the first request, which viewDidLoad() sends.
// The model must not be null, as it is used without a test.
void CustomerListViewController::setViewModel(std::unique_ptr<PickerViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

// Builds the screen from top to bottom and ends with the first request. selectType has to be set
// before this, since the title, the placeholder and the create label are chosen here once.
void CustomerListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    const bool vendors = selectType == SelectTypeVendor;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    platform::ui::setBackgroundColor(mainView_, Qt::white);
    root->addWidget(mainView_);

    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header: the bar's 44 points under the top inset.
    const int topPadding = int(Helpers::getTopPadding());
    headerView_ = new QWidget(mainView_);
    headerView_->setObjectName(QStringLiteral("headerView"));
    headerView_->setFixedHeight(topPadding + kHeaderBarHeight);
    auto* header = new QHBoxLayout(headerView_);
    // The inset is repeated as top margin, so the content stays in the lower 44 points: with an
    // inset of 20 the header is 64 high and its content starts at 20.
    header->setContentsMargins(kPaddingSmall, topPadding, kPadding, 0);
    auto* close = new QToolButton(mainView_);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    close->setIconSize(QSize(22, 22));
    KitStyles::iconButton(close);
    connect(close, &QToolButton::clicked, this, [this] { closeScreenAction(); });
    titleLabel_ = new LKLabel(mainView_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setText(platform::localized(vendors ? "Vendor List" : "customer_list"));
    header->addWidget(close);
    header->addWidget(titleLabel_, 1);
    column->addWidget(headerView_);

    auto* search = new QHBoxLayout;
    search->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    searchTextfield_ = new QLineEdit(mainView_);
    searchTextfield_->setObjectName(QStringLiteral("searchTextfield"));
    searchTextfield_->setMinimumHeight(kTextFieldHeight);
    KitStyles::searchField(searchTextfield_, UIColorExt::placeholderGreyColor());
    searchTextfield_->setPlaceholderText(platform::localized(vendors ? "Search vendor" : "Common-Search"));
    cancelButton_ = new QPushButton(platform::localized("Common-Cancel"), mainView_);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setFlat(true);
    // Width 0 keeps the button out of sight while it holds its place in the row;
    // edidtingChangeValue() widens it once there is text.
    cancelButton_->setFixedWidth(0);
    search->addWidget(searchTextfield_, 1);
    search->addWidget(cancelButton_);
    column->addLayout(search);
    connect(searchTextfield_, &QLineEdit::textChanged, this, [this] { edidtingChangeValue(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelTextfieldAction(); });

    createNewCustomerTitleLabel_ = new LKLabel(
        mainView_, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    createNewCustomerTitleLabel_->setObjectName(QStringLiteral("createNewCustomerTitleLabel"));
    createNewCustomerTitleLabel_->setText(platform::localized(vendors ? "Create new vendor" : "create_new_customer"));
    createNewCustomerTitleLabel_->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    // The tap and load-more callbacks are kept by other objects, so they hold a pointer that turns
    // null when this controller is destroyed.
    QPointer<CustomerListViewController> self(this);
    platform::ui::addTapRecognizer(createNewCustomerTitleLabel_, [self] {
        if (self)
            self->createNewCustomerAction();
    });
    column->addWidget(createNewCustomerTitleLabel_);

    tableview_ = new platform::ui::TableView(mainView_);
    tableview_->setObjectName(QStringLiteral("tableview"));
    tableview_->registerCell<CustomerTableViewCell>();
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
    tableview_->addLoadMore([self] {
        if (!self)
            return;
        // When list_ has no further request to give, no answer will come to stop the spinner, so
        // it is stopped here.
        if (auto next = self->list_.loadMore())
            self->getContactSelectData(*next);
        else if (auto* control = self->tableview_->loadMoreControl())
            control->stopAnimating();
    });
    column->addWidget(tableview_, 1);
    viewEmpty_ = new QWidget(mainView_);
    viewEmpty_->setObjectName(QStringLiteral("viewEmpty"));
    // The table and this view share the same place in the column; setupDataWithDataArray() shows
    // one and hides the other.
    viewEmpty_->hide();
    column->addWidget(viewEmpty_, 1);

    // Starts with the unfiltered list. It comes last because the answer works on the views built
    // above.
    getContactSelectData(list_.search(QString()));
}

// Sends one request and settles its answer. The request is captured by value, so ticket, page and
// keyword still describe this call even if list_ has moved on to another by then.
void CustomerListViewController::getContactSelectData(const PagedListState::Request& request)
{
    mainView_->setActivityIndicatorVisible(true, false);
    viewModel_->getResources(
        selectType == SelectTypeVendor || selectType == SelectTypeCustomer ? selectType : SelectTypeCustomerVendor,
        request.page, request.keyword,
        platform::ui::guarded(this,
                              [this, request](const QList<PickerItem>& items, qint64 totalPages) {
                                  // Without a page count the request's own page stands in as the
                                  // total: page 3 with a count of 0 is reported as 3 of 3, with a
                                  // count of 7 as 3 of 7.
                                  const int total = totalPages > 0 ? int(totalPages) : request.page;
                                  const auto answer = list_.answered(request.ticket, items, total);
                                  // Leaves before the indicator is stopped, since a newer request
                                  // may still be running and needs it.
                                  if (answer == PagedListState::Answer::Dropped)
                                      return;
                                  mainView_->setActivityIndicatorVisible(false);
                                  const bool replace = answer == PagedListState::Answer::Replace;
                                  // The groups must be updated before the table is told, because
                                  // it reads its counts and rows from them.
                                  setupDataWithDataArray(items, request.keyword, replace);
                                  // A later page's rows join their letters' sections or open new ones after them.
                                  if (replace)
                                      tableview_->reloadData();
                                  else
                                      tableview_->insertRowsAtSectionEnds();
                                  if (auto* control = tableview_->loadMoreControl())
                                      control->stopAnimating();
                                  // Asked after answered() has taken in this page. Setting it both
                                  // ways lets a new search with more pages turn loading on again.
                                  tableview_->setLoadMoreEnabled(!list_.isEndOfList());
                                  // A text typed while the request ran is searched now.
                                  if (searchTextfield_->text() != request.keyword)
                                      getContactSelectData(list_.search(searchTextfield_->text()));
                              }),
        platform::ui::guarded(this, [this, request](const platform::Error& error, qint64 code) {
            // An error that list_ does not accept for this ticket shows no message and leaves the
            // indicator alone.
            if (!list_.failed(request.ticket, error))
                return;
            mainView_->setActivityIndicatorVisible(false);
            if (auto* control = tableview_->loadMoreControl())
                control->stopAnimating();
            // The error view is taken away before the new request goes out, so it does not cover
            // the result.
            auto again = [this] {
                mainView_->hideEmptyView();
                retry();
            };
            showCorrespondingErrorMessageWithError(
                error, int(code), again,
                ErrorPresentation::picker(mainView_, list_.emptyView() == PagedListState::EmptyView::Error));
        }));
}

// While page() is below 1 the list is asked for afresh; from 1 on, the loaded rows stay and just
// the next page is requested. If loadMore() gives no request, nothing is sent.
void CustomerListViewController::retry()
{
    if (list_.page() < 1)
        getContactSelectData(list_.refresh());
    else if (auto next = list_.loadMore())
        getContactSelectData(*next);
}

// Merges a page into two parallel lists: keyArray_[i] is the title of the rows in valueArray_[i],
// so both must grow and be cleared together. Sections keep their order of arrival: a page with A
// and B followed by one with B and C gives A, B, C, the later B rows joining the existing section.
void CustomerListViewController::setupDataWithDataArray(const QList<PickerItem>& items, const QString& keyword,
                                                        bool replace)
{
    if (replace) {
        keyArray_.clear();
        valueArray_.clear();
        const bool empty = items.isEmpty();
        tableview_->setVisible(!empty);
        viewEmpty_->setVisible(empty);
        // The pointer is nulled at once, because deleteLater() frees the widget only after control
        // returns to the event loop.
        if (emptySearchView_) {
            emptySearchView_->deleteLater();
            emptySearchView_ = nullptr;
        }
        // The no-result view is for searches; an empty list without a keyword leaves viewEmpty_
        // blank.
        if (empty && !keyword.isEmpty()) {
            emptySearchView_ = BaseView::create<LKEmptyView>(viewEmpty_);
            emptySearchView_->setObjectName(QStringLiteral("emptySearchView"));
            emptySearchView_->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                                          platform::localized("NoResult-Title"), platform::localized("NoResult-Detail"));
            platform::ui::pin(emptySearchView_, platform::ui::fillParent());
            emptySearchView_->show();
        }
    }
    for (const auto& item : items) {
        const QString letter = item.sectionTitle;
        const qsizetype at = keyArray_.indexOf(letter);
        if (at < 0) {
            keyArray_.append(letter);
            valueArray_.append(QList<PickerItem>{item});
        } else {
            valueArray_[at].append(item);
        }
    }
}

// Runs on each change of the text. Deleting the last character hides the cancel button and counts
// as a search for the empty keyword, which brings back the full list.
void CustomerListViewController::edidtingChangeValue()
{
    cancelButton_->setFixedWidth(searchTextfield_->text().isEmpty() ? 0 : kCancelWidth);
    if (list_.isLoading())
        return;  // searched when the answer comes
    getContactSelectData(list_.search(searchTextfield_->text()));
}

// Unlike typing, this does not wait for a running request: the unfiltered search starts at once,
// and the ticket lets list_ tell the older answer apart.
void CustomerListViewController::cancelTextfieldAction()
{
    cancelButton_->setFixedWidth(0);
    // Blocks textChanged until the method ends; otherwise clear() would also run
    // edidtingChangeValue(), which could send the same search a second time.
    const QSignalBlocker quiet(searchTextfield_);
    searchTextfield_->clear();
    getContactSelectData(list_.search(QString()));
}

void CustomerListViewController::closeScreenAction()
{
    dismissViewController(true);
}

// Without a delegate or a contact nothing happens and the screen stays open. The completion holds
// copies of both instead of `this`, since the controller may be gone when it runs; the delegate is
// looked up again then, as it may have gone too.
void CustomerListViewController::clickContact(const std::shared_ptr<Contact>& contact)
{
    if (!delegate_ || !contact)
        return;
    dismissViewController(true, [delegate = delegate_, contact] {
        if (CustomerListViewControllerDelegate* target = delegate.get())
            target->selectedContact(contact);
    });
}

// Called by the popup, whose delegate is this controller; its choice leaves the same way as a
// directly picked row.
void CustomerListViewController::selectedContact(const std::shared_ptr<Contact>& contact)
{
    clickContact(contact);
}

// Opens the form for a new contact, type 2 for vendors and 1 for other kinds, and treats the
// created contact as the choice.
void CustomerListViewController::createNewCustomerAction()
{
    QPointer<CustomerListViewController> self(this);
    const qint64 type = selectType == SelectTypeVendor ? 2 : 1;
    auto* form = TableSelectViewController::makeContactForm(type, QString(), true, [self](const std::shared_ptr<Contact>& c) {
        // The pointer is tested inside the delayed call, because the controller may be destroyed
        // during the delay.
        platform::MainQueue::after(kCreatedDelayMs, [self, c] {
            if (self)
                self->clickContact(c);
        });
    });
    if (!form)
        return;
    auto* navigation = new platform::ui::NavigationController(form);
    navigation->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    // Presenting waits for a later turn of the main queue, so the tap handler finishes first. If
    // the controller has gone by then, nobody has taken over the navigation controller and it must
    // be deleted here or it would leak.
    platform::MainQueue::after(0, [self, navigation] {
        if (self)
            self->presentViewController(navigation, true);
        else
            delete navigation;
    });
}

int CustomerListViewController::numberOfSections(platform::ui::TableView*)
{
    return int(keyArray_.size());
}

// A section out of range has 0 rows, which cellForRowAtIndexPath() relies on to keep its lookups
// inside the lists.
int CustomerListViewController::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    return section >= 0 && section < valueArray_.size() ? int(valueArray_.at(section).size()) : 0;
}

platform::ui::TableViewCell* CustomerListViewController::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<CustomerTableViewCell>(indexPath);
    const int rows = numberOfRowsInSection(tableView, indexPath.section);
    // For an unknown section `rows` is 0, so this is false and the cell is loaded with null. In a
    // section of 3, rows 0 and 1 get a separator and row 2 does not.
    const bool known = indexPath.row < rows;
    // The last row of a section goes without a separator.
    cell->loadData(known ? valueArray_.at(indexPath.section).at(indexPath.row).as<Contact>() : nullptr,
                   known && indexPath.row < rows - 1);
    return cell;
}

QWidget* CustomerListViewController::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    auto* header = BaseView::create<HeaderSelectedView>();
    header->titleLabel()->setText(section >= 0 && section < keyArray_.size() ? keyArray_.at(section) : QString());
    return header;
}

int CustomerListViewController::heightForHeaderInSection(platform::ui::TableView*, int)
{
    return HeaderSelectedView::kHeight;
}

// The highlight is cleared first, so it goes whichever way the method ends, also when the index no
// longer fits the groups.
void CustomerListViewController::didSelectRowAtIndexPath(platform::ui::TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section >= valueArray_.size() || indexPath.row >= valueArray_.at(indexPath.section).size())
        return;
    const auto contact = valueArray_.at(indexPath.section).at(indexPath.row).as<Contact>();
    // With the flag set the tap is the final choice; otherwise the popup comes in between and
    // answers through selectedContact().
    if (isDontShowEditCustomerPopup) {
        clickContact(contact);
        return;
    }
    openedSelectedCustomer(contact);
}

// Contact, kind and delegate are set before presenting, so the popup has them when it appears.
void CustomerListViewController::openedSelectedCustomer(const std::shared_ptr<Contact>& contact)
{
    auto* popup = new SelectCustomerViewController;
    popup->contact = contact;
    popup->selectType = selectType;
    popup->setDelegate(this);
    presentViewController(popup, true);
}
