/*
 * Drives a picker screen that loads records page by page, groups them into titled sections and
 * hands the choice back through the callbacks in `delegate`. Two lists, showAll_ and searching_,
 * are loaded side by side, and isSearching_ decides which one the data source methods, paging and
 * refresh work on. A request goes through getSelectData, its answer through the list's paging
 * state, and accepted records through setupDataWithDataArray to the table. Kind, flags and
 * preselection must be in place before viewDidLoad, which configures the view and sends the first
 * request. Choosing, Done and None differ in how they leave, depending on whether the picker was
 * pushed or presented.
 */
#include "screens/pickers/table_select_view_controller.h"

#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/view_controller_util.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/pickers/name_input_dialog.h"
#include "session/role_util.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

namespace {

// The one slot for the installed maker, shared by every picker. As a function-local static it is
// constructed on first use, so a caller can install a maker even during static initialization.
TableSelectViewController::ContactFormMaker& contactFormMaker()
{
    static TableSelectViewController::ContactFormMaker maker;
    return maker;
}

// Marks the kinds whose choice lives in dictOfSelectedResources_; the other kinds compare against
// selectedID instead.
bool isTagKind(qint64 kind)
{
    return kind == SelectTypeCategory || kind == SelectTypeTag;
}

}  // namespace

void TableSelectViewController::setContactFormMaker(ContactFormMaker maker)
{
    contactFormMaker() = std::move(maker);
}

platform::ui::ViewController* TableSelectViewController::makeContactForm(
    qint64 contactType, const QString& name, bool fromPopup, std::function<void(const std::shared_ptr<Contact>&)> onCreated)
{
    auto& maker = contactFormMaker();
    return maker ? maker(contactType, name, fromPopup, std::move(onCreated)) : nullptr;
}

// mView_ has to exist before setup() runs, because setup() passes the kind on to it. The other
// constructor delegates here, so setup() runs twice there and the second call replaces the kind 0
// defaults.
TableSelectViewController::TableSelectViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<PickerViewModel>())
{
    setObjectName(QStringLiteral("TableSelectViewController"));
    noneText = platform::localized(QStringLiteral("Common-None"));
    mView_ = BaseView::create<LKTableSelectView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
    setup(SelectTypeAccountAll, false, false, false);
}

TableSelectViewController::TableSelectViewController(qint64 selectType, bool searchable, bool header,
                                                     bool multipleSelect, const QList<PickerItem>& initialSelected,
                                                     bool popup, QWidget* parent)
    : TableSelectViewController(parent)
{
    setup(selectType, searchable, header, multipleSelect, initialSelected, popup);
}

// Can be called again before loading: the preselection is cleared first, so nothing from an
// earlier call remains. The flags are just stored here and reach the view in viewDidLoad, so
// changing them after that does not update the header, the search field or the bar buttons.
void TableSelectViewController::setup(qint64 selectType, bool searchable, bool header, bool multipleSelect,
                                      const QList<PickerItem>& initialSelected, bool popup)
{
    type_ = selectType;
    mView_->setSelectType(type_);
    isSearchable_ = searchable;
    isHeader_ = header;
    isMultipleSelect_ = multipleSelect;
    navTitle_ = titleForSelectType(type_);
    dictOfSelectedResources_.clear();
    // Keyed by ID, so if two initial records share an ID the later one wins.
    for (const auto& item : initialSelected)
        dictOfSelectedResources_.insert(item.ID, item);
    fromPopupVC_ = popup;
}

TableSelectViewController::~TableSelectViewController() = default;

void TableSelectViewController::setViewModel(std::unique_ptr<PickerViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

QString TableSelectViewController::titleForSelectType(qint64 type)
{
    // The account kinds are matched as a range, so their enumerators must stay contiguous between
    // SelectTypeAccountAll and SelectTypeAccountSales. Another kind placed between them would get
    // the account title before the switch is reached.
    if (type >= SelectTypeAccountAll && type <= SelectTypeAccountSales)
        return platform::localized(QStringLiteral("Select-Account"));
    switch (type) {
    case SelectTypeUnit:
        return platform::localized(QStringLiteral("Select-Unit"));
    case SelectTypeTax:
    case SelectTypeTaxDetail:
        return platform::localized(QStringLiteral("Select-Tax"));
    case SelectTypeTerm:
        return platform::localized(QStringLiteral("Select-Term"));
    case SelectTypePaymentMethod:
        return platform::localized(QStringLiteral("Select-PaymentMethod"));
    case SelectTypeCategory:
        return platform::localized(QStringLiteral("Select-Category"));
    case SelectTypeTag:
        return platform::localized(QStringLiteral("Select-Tag"));
    case SelectTypeCustomerVendor:
        return platform::localized(QStringLiteral("Select-CustomerVendor"));
    case SelectTypeCustomer:
        return platform::localized(QStringLiteral("Select-Customer"));
    case SelectTypeVendor:
        return platform::localized(QStringLiteral("Select-Vendor"));
    case SelectTypeWarehouse:
        return platform::localized(QStringLiteral("Select-Warehouse"));
    default:
        return QString(QLatin1String(""));
    }
}

// isShowNone is read once here, so an opener has to set it before the view loads; noneText is read
// later, whenever the view asks for labelOfNone(). Creation rights are worked out before the first
// request because an empty search answer consults isCreatable_.
void TableSelectViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    mView_->setHeaderVisible(isHeader_);
    mView_->setSearchVisible(isSearchable_);
    mView_->setMultipleSelectEnable(isMultipleSelect_);
    mView_->setShowNoneOption(isShowNone);
    showCreateOnDemandView();
    installBarButtons();
    mView_->setActivityIndicatorVisible(true);
    getSelectData(showAll_, showAll_.paged.refresh());
}

void TableSelectViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    setTitle(navTitle_);
}

void TableSelectViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void TableSelectViewController::installBarButtons()
{
    // The presented picker closes by its own "ArrowLeft" at the left; Done stands at the right.
    if (fromPopupVC_) {
        QToolButton* close = FormBarButtons::installBackArrow(this, [this] { closeVC(); }, QMargins());
        close->setObjectName(QStringLiteral("btnClose"));
    }
    // A multiple choice has no closing tap on a row, since a tap there just toggles and reloads.
    // Done is what delivers the set.
    if (isMultipleSelect_) {
        QToolButton* done =
            KitStyles::barTextButton(QStringLiteral("btnDone"), platform::localized(QStringLiteral("Common-Done")));
        connect(done, &QToolButton::clicked, this, [this] { saveButtonDidClick(); });
        setRightBarWidget(done);
    }
}

// Works out whether the user may create a record of this kind and shows the add row if so. It does
// not hide a row that is already visible, so it suits a single call while loading.
void TableSelectViewController::showCreateOnDemandView()
{
    switch (type_) {
    case SelectTypeVendor:
        isCreatable_ = RoleUtil::isEligibleVendorCreate();
        break;
    case SelectTypeCustomer:
        isCreatable_ = RoleUtil::isEligibleCustomerCreate();
        break;
    case SelectTypeCustomerVendor:
        // Both rights are needed because the dialog for this kind offers vendor and customer side
        // by side, without checking rights again.
        isCreatable_ = RoleUtil::isEligibleVendorCreate() && RoleUtil::isEligibleCustomerCreate();
        break;
    case SelectTypeCategory:
    case SelectTypeTag:
        isCreatable_ = true;
        break;
    default:
        isCreatable_ = false;
        break;
    }
    if (isCreatable_)
        mView_->setCreateOnDemandVisible(true);
}

// --- Loading ---

void TableSelectViewController::getSelectData(List& list, const PagedListState::Request& request)
{
    // The list is fixed when the request is sent, not when it is answered. If the user starts or
    // clears a search meanwhile, the records still go to the list they were asked for. The pointer
    // refers to a member of the picker, so it is valid as long as the picker is.
    List* target = &list;
    viewModel_->getResources(
        type_, request.page, request.keyword,
        platform::ui::guarded(this,
                              [this, target, request](const QList<PickerItem>& items, qint64 totalPages) {
                                  // A missing page count ends the list after this page.
                                  const int total = totalPages > 0 ? int(totalPages) : request.page;
                                  // The ticket ties the answer to its request, and a superseded
                                  // one changes nothing. The total comes from the service when
                                  // positive: with totalPages 5 it is 5, while with totalPages 0
                                  // on page 3 it is 3, which makes page 3 the last.
                                  const auto answer = target->paged.answered(request.ticket, items, total);
                                  if (answer == PagedListState::Answer::Dropped)
                                      return;
                                  setupDataWithDataArray(*target, items, answer == PagedListState::Answer::Replace);
                              }),
        platform::ui::guarded(this, [this, target, request](const platform::Error& error, qint64 code) {
            // The failure is recorded in the paging state first, even for a hidden list. After
            // that, the hidden list causes no message, so a failing full list does not disturb a
            // search in progress.
            if (!target->paged.failed(request.ticket, error))
                return;
            if (target != &shownList())
                return;
            mView_->removeFrontLayer();
            if (auto* refresh = mView_->tableView()->pullToRefreshControl())
                refresh->stopAnimating();
            showCorrespondingErrorMessageWithError(
                error, int(code), [this, target] { retry(*target); },
                ErrorPresentation::picker(mView_, target->paged.emptyView() == PagedListState::EmptyView::Error));
        }));
}

// Starts over with refresh() while page() is below 1, and otherwise asks for a further page. When
// loadMore() has no request to give, the table is reloaded from the records already held.
void TableSelectViewController::retry(List& list)
{
    mView_->setActivityIndicatorVisible(true);
    if (list.paged.page() < 1) {
        getSelectData(list, list.paged.refresh());
        return;
    }
    if (auto next = list.paged.loadMore())
        getSelectData(list, *next);
    else
        mView_->reloadData();
}

// Merges one accepted page into a list. keys and values are parallel: values[i] holds the records
// of the section titled keys[i], so both must be changed together. The view is touched only when
// the list is the shown one.
void TableSelectViewController::setupDataWithDataArray(List& list, const QList<PickerItem>& items, bool replace)
{
    const bool shown = &list == &shownList();
    if (replace) {
        list.keys.clear();
        list.values.clear();
        if (items.isEmpty()) {
            // A hidden list is emptied without showing anything. For the full list,
            // tableSelectViewDidClearSearching shows the empty view later, when the search is
            // left.
            if (!shown)
                return;
            if (isSearching_) {
                mView_->showNoResultFoundView(true);
                // A search without results offers to create a record with the typed name, provided
                // the user may create this kind.
                if (isCreatable_)
                    mView_->setCreateOnDemandWithNameVisible(true);
            } else {
                mView_->showEmptyDataView(true);
            }
            mView_->tableView()->reloadData();
            return;
        }
        if (shown) {
            mView_->setSearchVisible(true);
            mView_->setCreateOnDemandWithNameVisible(false);
        }
    }
    for (const auto& item : items) {
        // Sections are found by title over the whole list, so a section may continue on a later
        // page. Records titled A, B, A give keys [A, B] with two records under A and one under B;
        // a next page starting with B adds to that second section instead of opening a third.
        // Sections keep the order in which their titles first appear.
        const qsizetype at = list.keys.indexOf(item.sectionTitle);
        if (at < 0) {
            list.keys.append(item.sectionTitle);
            list.values.append(QList<PickerItem>{item});
        } else {
            list.values[at].append(item);
        }
    }
    if (!shown)
        return;
    // The end-of-list mark is set before the reload. The reload argument is true for an appended
    // page and false when the records were replaced.
    mView_->setIsEndOfPage(list.paged.isEndOfList());
    mView_->reloadData(!replace);
}

void TableSelectViewController::shouldLoadMoreData()
{
    List& list = shownList();
    if (auto next = list.paged.loadMore())
        getSelectData(list, *next);
}

void TableSelectViewController::shouldRefresh()
{
    List& list = shownList();
    getSelectData(list, list.paged.refresh());
}

// --- Search ---

void TableSelectViewController::tableSelectViewDidSearchWithKeyword(LKTableSelectView*, const QString& keyword)
{
    isSearching_ = true;
    keyword_ = keyword;
    mView_->setActivityIndicatorVisible(true);
    getSelectData(searching_, searching_.paged.search(keyword));
}

void TableSelectViewController::tableSelectViewDidClearSearching(LKTableSelectView*)
{
    // The flag has to change first, because the reload below reads its sections through
    // shownList(). An answer to the abandoned search that arrives later goes to searching_ and
    // leaves the view alone.
    isSearching_ = false;
    keyword_ = QString(QLatin1String(""));
    mView_->setIsEndOfPage(showAll_.paged.isEndOfList());
    mView_->setCreateOnDemandWithNameVisible(false);
    mView_->reloadData();
    // The full list may have been loading or been answered empty while it was hidden. Its answer
    // did not update the view then, so the matching state is shown now.
    if (showAll_.paged.isLoading())
        mView_->setActivityIndicatorVisible(true);
    else if (showAll_.paged.emptyView() == PagedListState::EmptyView::Empty)
        mView_->showEmptyDataView(true);
}

// --- Data source ---

QStringList TableSelectViewController::keyArray() const
{
    return shownList().keys;
}

QList<QList<PickerItem>> TableSelectViewController::valueArray() const
{
    return shownList().values;
}

// Returns a pointer into the shown list, or null when the section or row is out of range. The
// pointer holds only until that list changes, so callers that go on to run callbacks must copy the
// record.
const PickerItem* TableSelectViewController::itemAt(const IndexPath& indexPath) const
{
    const List& list = shownList();
    if (indexPath.section < 0 || indexPath.section >= list.values.size())
        return nullptr;
    const auto& section = list.values.at(indexPath.section);
    if (indexPath.row < 0 || indexPath.row >= section.size())
        return nullptr;
    return &section.at(indexPath.row);
}

int TableSelectViewController::numberOfSectionsInSelectView()
{
    return int(shownList().keys.size());
}

int TableSelectViewController::numberOfRowsInSelectViewSection(int section)
{
    const List& list = shownList();
    return section >= 0 && section < list.values.size() ? int(list.values.at(section).size()) : 0;
}

QString TableSelectViewController::titleForHeaderInSection(int section)
{
    const List& list = shownList();
    return section >= 0 && section < list.keys.size() ? list.keys.at(section) : QString(QLatin1String(""));
}

QString TableSelectViewController::titleForRowAtIndexPath(const IndexPath& indexPath)
{
    const PickerItem* item = itemAt(indexPath);
    return item && type_ <= SelectTypeWarehouse ? item->name : QString(QLatin1String(""));
}

QString TableSelectViewController::subtitleForRowAtIndexPath(const IndexPath& indexPath)
{
    const PickerItem* item = itemAt(indexPath);
    if (!item || type_ > SelectTypeWarehouse)
        return QString(QLatin1String(""));
    switch (type_) {
    case SelectTypeUnit:
    case SelectTypeTerm:
    case SelectTypePaymentMethod:
    case SelectTypeCategory:
    case SelectTypeTag:
        return QString(QLatin1String(""));
    default:
        return item->subtitle;
    }
}

// Tells whether a row counts as chosen. Categories and tags look in the dictionary, units are
// never marked, and the other kinds compare with selectedID.
bool TableSelectViewController::shouldSelectRowAtIndexPath(const IndexPath& indexPath)
{
    const PickerItem* item = itemAt(indexPath);
    if (!item || type_ > SelectTypeWarehouse || type_ == SelectTypeUnit)
        return false;
    if (isTagKind(type_))
        return item->hasID && dictOfSelectedResources_.contains(item->ID);
    // selectedID is 0 until an opener sets it, so a warehouse record without an identifier is
    // ruled out first and cannot match by holding 0.
    if (type_ == SelectTypeWarehouse)
        return item->hasID && item->ID == selectedID;
    return item->ID == selectedID;
}

QString TableSelectViewController::labelOfInfoHeader()
{
    if (!isTagKind(type_))
        return QString(QLatin1String(""));
    // A count of 0 or 1 takes the singular noun and 2 or more the plural. With three tags chosen
    // the noun is "TransactionDetail-Tags". The count is filled in before the noun, so the lowest
    // numbered place in the localized text receives the count.
    const auto count = dictOfSelectedResources_.size();
    const bool plural = count > 1;
    const QString noun = type_ == SelectTypeCategory
                             ? platform::localized(plural ? QStringLiteral("ProductCreate-Categories")
                                           : QStringLiteral("ProductDetail-Category"))
                             : platform::localized(plural ? QStringLiteral("TransactionDetail-Tags") : QStringLiteral("EmptyTitle-Tag"));
    return platform::localized(QStringLiteral("Select-MultipleSelected")).arg(count).arg(noun);
}

QString TableSelectViewController::labelOfNone()
{
    return noneText;
}

// --- Choosing ---

void TableSelectViewController::leave(bool pop, std::function<void()> then)
{
    if (fromPopupVC_) {
        QPointer<TableSelectViewController> self(this);
        platform::MainQueue::after(0, [self, then = std::move(then)] {
            if (self)
                self->presentedStack()->dismissViewController(true, then);
        });
        return;
    }
    if (then)
        then();
    if (pop) {
        if (auto* navigation = navigationController())
            navigation->popViewController(true);
    }
}

// Toggles a record by ID: with 4 and 7 chosen, tapping 7 leaves 4, and tapping 9 then gives 4 and
// 9. The map is ordered by identifier, not by the order of tapping.
void TableSelectViewController::handleSelectedResources(const PickerItem& item)
{
    if (dictOfSelectedResources_.contains(item.ID))
        dictOfSelectedResources_.remove(item.ID);
    else
        dictOfSelectedResources_.insert(item.ID, item);
}

void TableSelectViewController::tableSelectViewDidSelectRowAtIndexPath(LKTableSelectView*, const IndexPath& path)
{
    const PickerItem* found = itemAt(path);
    if (!found)
        return;
    // The record is taken now: the list may change before the picker has gone.
    const PickerItem item = *found;
    if (isMultipleSelect_) {
        if (isTagKind(type_))
            handleSelectedResources(item);
        // The reload makes the view ask again for the row marks and the count in the info header.
        mView_->reloadData();
        return;
    }
    // The callback is copied so it does not depend on the picker, which may be gone once the
    // dismissal has finished. For the same reason the picker is held by a QPointer, and the opener
    // can receive null for it. Without a callback a presented picker stays open.
    auto answer = delegate.didSelectResource;
    if (fromPopupVC_) {
        if (!answer)
            return;
        QPointer<TableSelectViewController> self(this);
        leave(false, [answer, self, item] { answer(self.data(), item); });
        return;
    }
    if (answer)
        answer(this, item);
    // popAfterSelect matters for a pushed picker with a single choice. Done and None pop a pushed
    // picker whatever its value.
    if (popAfterSelect) {
        if (auto* navigation = navigationController())
            navigation->popViewController(true);
    }
}

void TableSelectViewController::saveButtonDidClick()
{
    auto answer = delegate.didSaveResourcesOfDictionary;
    // The chosen set is copied along with the callback because a presented picker may be destroyed
    // before the answer runs. Done leaves the picker even when the opener has no callback, unlike
    // None, which then does nothing.
    const auto chosen = dictOfSelectedResources_;
    QPointer<TableSelectViewController> self(this);
    leave(true, [answer, self, chosen] {
        if (answer)
            answer(self.data(), chosen);
    });
}

void TableSelectViewController::tableSelectViewDidSelectNone(LKTableSelectView*)
{
    auto answer = delegate.didSelectNoneResource;
    if (!answer)
        return;
    QPointer<TableSelectViewController> self(this);
    leave(true, [answer, self] { answer(self.data()); });
}

// Closes without calling the delegate, so toggled records are not reported. The dismissal is
// queued instead of running inside the button's click, and the QPointer covers a picker destroyed
// in between.
void TableSelectViewController::closeVC()
{
    QPointer<TableSelectViewController> self(this);
    platform::MainQueue::after(0, [self] {
        if (self)
            self->presentedStack()->dismissViewController(true);
    });
}

platform::ui::ViewController* TableSelectViewController::presentedStack()
{
    if (auto* navigation = navigationController())
        return navigation;
    return this;
}

// --- Creation on demand ---

void TableSelectViewController::openContactForm(qint64 contactType, const QString& name)
{
    // Checked before the form is made, so no form is created that could not be pushed.
    auto* navigation = navigationController();
    if (!navigation)
        return;
    // The form may outlive the picker, so its callback holds a QPointer and does nothing once the
    // picker is gone.
    QPointer<TableSelectViewController> self(this);
    auto* form = makeContactForm(contactType, name, false, [self](const std::shared_ptr<Contact>& contact) {
        if (self)
            self->onSuccessfullyCreatedContact(contact);
    });
    if (form)
        navigation->pushViewController(form, true);
}

// Creation without a name, started from the plain add row. Contacts get a null QString, which the
// option dialog uses to choose its labels.
void TableSelectViewController::shouldCreateOnDemand()
{
    switch (type_) {
    case SelectTypeCustomer:
        openContactForm(1, QString());
        break;
    case SelectTypeVendor:
        openContactForm(2, QString());
        break;
    case SelectTypeCategory:
    case SelectTypeTag:
        showSingleInputDialog(type_);
        break;
    case SelectTypeCustomerVendor:
        showCreateContactOptionDialogWithName(QString());
        break;
    default:
        break;
    }
}

void TableSelectViewController::shouldCreateOnDemandWithName(const QString& name)
{
    switch (type_) {
    case SelectTypeCustomer:
        openContactForm(1, name);
        break;
    case SelectTypeVendor:
        openContactForm(2, name);
        break;
    case SelectTypeCategory:
    case SelectTypeTag:
        // The name is already known from the search, so a category or tag is created directly,
        // without the input dialog.
        saveTagWithName(name, type_);
        break;
    case SelectTypeCustomerVendor:
        showCreateContactOptionDialogWithName(name);
        break;
    default:
        break;
    }
}

void TableSelectViewController::showCreateContactOptionDialogWithName(const QString& name)
{
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    // Tests for null, not for empty: a null name gives the "ContactCreate-Vendor" and
    // "ContactCreate-Customer" labels, and any other name the "As" forms. Callers without a name
    // must therefore pass QString().
    const bool named = !name.isNull();
    const auto style = platform::Screen::main().isTablet() ? AlertController::Style::Alert
                                                           : AlertController::Style::ActionSheet;
    auto* chooser = new AlertController(QString(), QString(), style);
    chooser->setObjectName(QStringLiteral("contactOptionDialog"));
    QPointer<TableSelectViewController> self(this);
    chooser->addAction(AlertAction{platform::localized(named ? QStringLiteral("ContactCreate-AsVendor")
                                              : QStringLiteral("ContactCreate-Vendor")),
                                   AlertAction::Style::Default, [self, name] {
                                       if (self)
                                           self->openContactForm(2, name);
                                   }});
    chooser->addAction(AlertAction{platform::localized(named ? QStringLiteral("ContactCreate-AsCustomer")
                                              : QStringLiteral("ContactCreate-Customer")),
                                   AlertAction::Style::Default, [self, name] {
                                       if (self)
                                           self->openContactForm(1, name);
                                   }});
    chooser->addAction(AlertAction{platform::localized(QStringLiteral("Common-Cancel")), AlertAction::Style::Cancel, {}});
    presentViewController(chooser, true);
}

void TableSelectViewController::showSingleInputDialog(qint64 kind)
{
    const QString title =
        platform::localized(kind == SelectTypeTag ? QStringLiteral("TagCreate-AddTag") : QStringLiteral("TagCreate-AddCategory"));
    QPointer<TableSelectViewController> self(this);
    auto* dialog = new NameInputDialog(title, [self, kind](const QString& typed) {
        if (self)
            self->saveTagWithName(typed, kind);
    });
    dialog->setObjectName(QStringLiteral("nameInputDialog"));
    presentViewController(dialog, true);
}

void TableSelectViewController::saveTagWithName(const QString& name, qint64 kind)
{
    viewModel_->createTag(
        name, kind,
        platform::ui::guarded(this,
                              [this, kind](const std::shared_ptr<TransactionTag>& tag) {
                                  if (auto item = PickerItem::of(kind, tag)) {
                                      // handleSelectedResources toggles, so a record that is
                                      // already chosen must be skipped or it would be deselected.
                                      // If no item can be made from the tag, nothing is selected
                                      // but the list is still refreshed.
                                      if (!dictOfSelectedResources_.contains(item->ID))
                                          handleSelectedResources(*item);
                                  }
                                  mView_->setCreateOnDemandWithNameVisible(false);
                                  // The search is reset before the refresh because shouldRefresh()
                                  // picks its list through isSearching_ at the moment it is
                                  // called.
                                  mView_->resetSearchView();
                                  shouldRefresh();
                              }),
        platform::ui::guarded(this, [this, name, kind](const platform::Error& error, qint64 code) {
            ErrorPresentation shown = ErrorPresentation::toast();
            shown.noAnswerIsNoConnection = true;
            // Retrying repeats the whole creation with the same name and kind, so the user need
            // not type it again.
            showCorrespondingErrorMessageWithError(
                error, int(code), [this, name, kind] { saveTagWithName(name, kind); }, shown);
        }));
}

// A contact just created counts as the choice: the opener gets it through didSelectResource as if
// its row had been tapped. The item is made for the picker's own kind, so a combined customer and
// vendor picker reports that kind. If no item can be made, the opener is not called, but the
// picker still leaves the stack.
void TableSelectViewController::onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact)
{
    if (auto answer = delegate.didSelectResource) {
        if (auto item = PickerItem::of(type_, contact))
            answer(this, *item);
    }
    // Off the stack without a transition; the form goes next, and the opener is on top again.
    UIViewControllerExt::removeFromViewControllerStack(this);
}
