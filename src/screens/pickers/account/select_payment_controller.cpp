/*
 * Shows a bottom sheet of accounts grouped under their category names, loads them page by page,
 * searches them by text and hands the tapped one to the delegate. The full list and the search
 * result are kept side by side, each with its own paging state, names and groups, and isSearching_
 * decides which of them the table reads. Requests go through getAccountList, whose answers are
 * grouped by bindingAccountData and drawn by reloadData, which then lets fitSheet size the panel.
 * The sheet starts below the screen, slides up in viewDidAppear, and is moved again when the
 * keyboard shows or a drag ends. A tap marks the row, waits briefly, closes the sheet and calls
 * the delegate from the closing callback.
 */
#include "screens/pickers/account/select_payment_controller.h"

#include "components/base_screen_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "platform/screen.h"
#include "screens/pickers/account/select_payment_table_cell.h"
#include "screens/pickers/cells/payment_header_view_ui.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QPushButton* flatButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    return button;
}

}  // namespace

SelectPaymentController::SelectPaymentController(QWidget* parent)
    : BottomSheetController(platform::ui::SheetStyle::accountPicker(), parent), contactVM_(std::make_unique<ContactViewModel>())
{
    setStoryboardIdentifier(QStringLiteral("SelectPaymentController"));
    setKeyboardDistance(kKeyboardDistance);
}

SelectPaymentController::~SelectPaymentController() = default;

// Has to run before the sheet loads if the first page is to come from this view model, as
// viewDidLoad sends that request. With a null one getAccountList returns without asking for
// anything.
void SelectPaymentController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    contactVM_ = std::move(viewModel);
}

void SelectPaymentController::viewDidLoad()
{
    BottomSheetController::viewDidLoad();
    // Comes before the lines below, which use the widgets created here without a null check.
    build();
    localization();
    topPadding_ = int(Helpers::getTopPadding());
    heighOfMainView_ = kInitialHeight;
    // The panel's top is put at the screen's height, so it waits just below the lower edge until
    // viewDidAppear slides it up.
    placePanel(screenHeight(), kInitialHeight);
    setRestingTop(currentTopMain_);
    getAccountList(full_.refresh(), false);
    // The search bar stays out of sight until an answer brings accounts; a first page without
    // accounts leaves it hidden.
    searchView_->hide();
    cancelSearchView_->hide();
    clearButton_->hide();
    txtSearch_->setAccessibleName(QStringLiteral("txt_search_account"));
    clearButton_->setAccessibleName(QStringLiteral("btn_clear_search_account"));
    cancelSearchButton_->setAccessibleName(QStringLiteral("btn_cancel_search_account"));
    // The close button's name keeps its triple "c": the name is what assistive tools and tests look for.
    closeButton_->setAccessibleName(QStringLiteral("btn_close_search_acccount"));
    mainView()->setAccessibleName(QStringLiteral("view_select_account"));
}

void SelectPaymentController::build()
{
    QWidget* panel = mainView();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* titleBar = new QWidget(panel);
    titleBar->setFixedHeight(kTitleHeight);
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(kPadding, 0, kPaddingSmall, 0);
    titleLabel_ = new LKLabel(titleBar, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    closeButton_ = flatButton(titleBar, QStringLiteral("closeButton"));
    closeButton_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    closeButton_->setIconSize(QSize(16, 16));
    closeButton_->setFixedSize(40, 40);
    titleRow->addWidget(titleLabel_, 1);
    titleRow->addWidget(closeButton_);
    column->addWidget(titleBar);

    // The search bar, with the cancel control beside it while the field is in use.
    auto* searchRow = new QWidget(panel);
    searchRow->setObjectName(QStringLiteral("searchRow"));
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(kPadding, 4, kPadding, 8);
    searchLayout->setSpacing(0);
    searchView_ = new QWidget(searchRow);
    searchView_->setObjectName(QStringLiteral("searchView"));
    searchView_->setAttribute(Qt::WA_StyledBackground, true);
    searchView_->setFixedHeight(40);
    auto* fieldRow = new QHBoxLayout(searchView_);
    fieldRow->setContentsMargins(12, 0, 4, 0);
    txtSearch_ = new QLineEdit(searchView_);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setFrame(false);
    txtSearch_->setFont(UIFontExt::customRegularFont(15));
    KitStyles::clearField(txtSearch_);
    clearButton_ = flatButton(searchView_, QStringLiteral("clearButton"));
    clearButton_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::mediumGreyColor()));
    clearButton_->setIconSize(QSize(12, 12));
    clearButton_->setFixedSize(32, 32);
    fieldRow->addWidget(txtSearch_, 1);
    fieldRow->addWidget(clearButton_);
    cancelSearchView_ = new QWidget(searchRow);
    cancelSearchView_->setObjectName(QStringLiteral("cancelSearchView"));
    // The search bar's trailing room for the cancel control: none until the field is in use.
    cancelSearchView_->setFixedWidth(0);
    auto* cancelRow = new QHBoxLayout(cancelSearchView_);
    cancelRow->setContentsMargins(kPaddingSmall, 0, 0, 0);
    cancelLabel_ = new LKLabel(cancelSearchView_, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::blueColor()));
    cancelLabel_->setObjectName(QStringLiteral("cancelLabel"));
    cancelRow->addWidget(cancelLabel_);
    cancelSearchButton_ = flatButton(cancelSearchView_, QStringLiteral("cancelSearchButton"));
    // The button covers the whole cancel view and is created after the label, so it lies above it
    // and takes a tap on the word itself.
    platform::ui::pin(cancelSearchButton_, platform::ui::fillParent());
    searchLayout->addWidget(searchView_, 1);
    searchLayout->addWidget(cancelSearchView_);
    column->addWidget(searchRow);
    KitStyles::box(searchView_, {.fillColor = UIColorExt::searchGreyColor(), .cornerRadius = 8});

    // The list's ground, which also carries the error view of a failed first page.
    listView_ = BaseView::create<BaseScreenView>(panel);
    listView_->setObjectName(QStringLiteral("listView"));
    auto* listLayout = new QVBoxLayout(listView_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new platform::ui::TableView(listView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->registerCell<SelectPaymentTableCell>();
    tableView_->setEstimatedRowHeight(70);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    listLayout->addWidget(tableView_);
    column->addWidget(listView_, 1);
    // The signal connections below have the sheet as their context and end with it. This callback
    // is held by the table without such a context, so it checks a weak pointer first.
    QPointer<SelectPaymentController> self(this);
    tableView_->addLoadMore([self] {
        if (self)
            self->loadMore();
    });

    loadingActivity_ = new platform::ui::ActivityIndicator(panel);
    loadingActivity_->setObjectName(QStringLiteral("loadingActivity"));
    loadingActivity_->setHidesWhenStopped(true);
    loadingActivity_->setFixedSize(28, 28);
    loadingActivity_->stopAnimating();
    // Index 1 places the indicator between the title, which stretches, and the close button. The
    // layout also moves it from the panel into the title bar.
    titleRow->insertWidget(1, loadingActivity_);

    connect(closeButton_, &QPushButton::clicked, this, [this] { closeButtonAction(); });
    connect(cancelSearchButton_, &QPushButton::clicked, this, [this] { cancelSearchButtonAction(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearButtonAction(); });
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& value) { textFieldDidChange(value); });
    // Return just gives up the focus. It starts no search, because the text change has already
    // scheduled one.
    connect(txtSearch_, &QLineEdit::returnPressed, txtSearch_, &QLineEdit::clearFocus);
    // Opens the cancel room as soon as the field gets the focus, also where no on-screen keyboard
    // reports itself through keyboardWillShow.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == txtSearch_)
            hideCancelSearchView(false);
    });
}

void SelectPaymentController::localization()
{
    titleLabel_->setText(platform::localized(QStringLiteral("Select account (CoA)"), QStringLiteral("Common")));
    cancelLabel_->setText(platform::localized(QStringLiteral("Common-Cancel"), QStringLiteral("Common")));
    txtSearch_->setPlaceholderText(platform::localized(QStringLiteral("Search..."), QStringLiteral("Contact")));
}

void SelectPaymentController::viewWillAppear(bool animated)
{
    BottomSheetController::viewWillAppear(animated);
    // Earlier registrations are dropped first, so that appearing again does not leave the sheet
    // with two sets of observers.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::ui::KeyboardManager::observe(
        this, [this](int height) { keyboardWillShow(height); }, [this] { heightOfKeyBoard_ = 0; });
}

void SelectPaymentController::keyboardWillShow(int keyboardHeight)
{
    // A keyboard without a usable end frame counts as one of 240 points.
    heightOfKeyBoard_ = keyboardHeight > 0 ? keyboardHeight : kDefaultKeyboardHeight;
    // Reads heightOfKeyBoard_, so the height has to be stored before this call. Hiding the
    // keyboard merely zeroes that height; the next fit or snap back takes it into account.
    updateConstraintTopMainView();
    hideCancelSearchView(false);
}

void SelectPaymentController::viewWillDisappear(bool animated)
{
    BottomSheetController::viewWillDisappear(animated);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void SelectPaymentController::viewDidAppear(bool animated)
{
    BottomSheetController::viewDidAppear(animated);
    // If the first answer came before the sheet appeared, fitSheet may have set the height to the
    // full screen, and the difference alone would be 0. With a screen of 800 and a top padding of
    // 40, a height of 800 gives max(0, 40) = 40 and a height of 500 gives 300.
    const int top = std::max(screenHeight() - heighOfMainView_, topPadding_);
    placePanelTop(top, 300, platform::ui::guarded(this, [this] {
                      platform::ui::Animation::setOpacity(cancelView(), sheetStyle().backdropAlpha);
                  }));
}

// --- Requests ---

void SelectPaymentController::getAccountList(const platform::ui::PagedListState::Request& request, bool searching)
{
    if (!contactVM_)
        return;
    loadingActivity_->startAnimating();
    // Takes away the error view of an earlier failure, so that a retry starts on a clear list.
    listView_->hideEmptyView();
    contactVM_->getAccountWithSelectType(
        type, request.page, request.keyword,
        platform::ui::guarded(this, [this, request, searching](const std::optional<ContactViewModel::Accounts>& page,
                                                               qint64 totalPages, const ContactViewModel::Error& answerError) {
            const platform::Error error = answerError.value_or(platform::Error());
            // The list is chosen by the flag the request was sent with, not by isSearching_, since
            // the user may have started or left a search while the request was under way. An
            // answer therefore lands in the list that asked for it.
            Accounts& list = searching ? search_ : full_;
            loadingActivity_->stopAnimating();
            if (auto* control = tableView_->loadMoreControl())
                control->stopAnimating();
            if (!page) {
                // The ticket ties the failure to its request. If the list does not accept it,
                // handling ends here, with no message and no change to the rows.
                if (!list.failed(request.ticket, error))
                    return;
                QPointer<SelectPaymentController> self(this);
                // A list that shows nothing gets the error view (or the no-connection view).
                const bool listEmpty = (searching ? searchingPerAlphabet_ : accounts_).isEmpty();
                // Both lists share listView_, so the error view is used just when the failed list
                // is also the one on the table. If a page of the full list fails during a search,
                // a toast tells of it and the search rows stay visible.
                const ErrorPresentation shown = listEmpty && searching == isSearching_
                                                    ? ErrorPresentation::toldBesideView(listView_, list.emptyView())
                                                    : ErrorPresentation::toast();
                // The retry may be pressed long after the failure, hence the weak pointer. It asks
                // the paging state for a new request instead of sending the old one again, and a
                // later page is requested only if the state still offers one.
                showErrorMessage(error, [self, request, searching] {
                    if (!self)
                        return;
                    Accounts& again = searching ? self->search_ : self->full_;
                    // The same page with the same text once more.
                    if (request.page <= 1)
                        self->getAccountList(searching ? again.search(request.keyword) : again.refresh(), searching);
                    else if (auto next = again.loadMore())
                        self->getAccountList(*next, searching);
                }, shown);
                // The error view changes what heightContent returns for an empty list, so the
                // sheet has to be measured again once the view is in place.
                if (shown.view)
                    fitSheet();
                tableView_->setLoadMoreEnabled(!hasReachedEndOfPage());
                return;
            }
            const auto answer = list.answered(request.ticket, *page, int(totalPages));
            if (answer == platform::ui::PagedListState::Answer::Dropped)
                return;
            QStringList& names = searching ? searchingAlphabets_ : characterArray_;
            auto& groups = searching ? searchingPerAlphabet_ : accounts_;
            // Names and groups are cleared together because they are paired by index: names[i] is
            // the heading of groups[i]. On Append both stay, and the new page is merged into them.
            if (answer == platform::ui::PagedListState::Answer::Replace) {
                names.clear();
                groups.clear();
            }
            // An empty later page adds nothing and ends the list; it never empties what is shown.
            bindingAccountData(*page, names, groups);
            // A search answer shows the bar even when it is empty, so the user can still change or
            // clear the text.
            if (!page->isEmpty() || searching) {
                searchView_->show();
                cancelSearchView_->show();
            }
            if (!searching && page->isEmpty() && answer == platform::ui::PagedListState::Answer::Replace)
                return;  // an empty first page: nothing to show and no fit
            reloadData(answer == platform::ui::PagedListState::Answer::Append);
        }));
}

// Groups accounts by category name, in the order in which the names first turn up. For categories
// Cash, Bank, Cash the names become Cash, Bank and the groups hold 2 and 1 accounts; a Bank
// account on the next page joins the end of the second group. Existing rows keep their index
// paths, which reloadData relies on when it inserts a page.
void SelectPaymentController::bindingAccountData(const QList<std::shared_ptr<Account>>& page, QStringList& names,
                                                 QList<QList<std::shared_ptr<Account>>>& groups)
{
    for (const auto& account : page) {
        if (!account)
            continue;
        // Accounts without a category, or with a null category name, share one key and so end up
        // in one group.
        const QString key = account->category && !account->category->name.isNull() ? account->category->name : QStringLiteral("");
        const qsizetype at = names.indexOf(key);
        // The second test keeps groups[at] within range even if the two lists differ in length.
        if (at < 0 || at >= groups.size()) {
            names.append(key);
            groups.append({account});
        } else {
            groups[at].append(account);
        }
    }
}

// Called by the table's load-more control. The paging state decides whether there is a next
// request; if it gives none, no answer will come to stop the control, so it is stopped here.
void SelectPaymentController::loadMore()
{
    Accounts& list = isSearching_ ? search_ : full_;
    if (auto next = list.loadMore()) {
        getAccountList(*next, isSearching_);
        return;
    }
    if (auto* control = tableView_->loadMoreControl())
        control->stopAnimating();
}

bool SelectPaymentController::hasReachedEndOfPage() const
{
    // Follows the list on the table, so starting or leaving a search can change both the footer
    // and whether load-more is enabled.
    return (isSearching_ ? search_ : full_).isEndOfList();
}

// A next page is inserted at the section ends and leaves the rows above in place; anything else
// redraws the whole table. The groups must be up to date before the call, since the table and
// fitSheet both read them.
void SelectPaymentController::reloadData(bool nextPage)
{
    if (nextPage)
        tableView_->insertRowsAtSectionEnds();
    else
        tableView_->reloadData();
    if (auto* control = tableView_->loadMoreControl())
        control->stopAnimating();
    tableView_->setLoadMoreEnabled(!hasReachedEndOfPage());
    fitSheet();
}

// --- Search ---

void SelectPaymentController::textFieldDidChange(const QString& value)
{
    clearButton_->setHidden(value.isEmpty());
    // The clear button reacts to each change at once, while the search waits for the debouncer.
    // The text is read from the field when the wait ends, so the latest text is used and not the
    // one that scheduled it.
    searchDebouncer_.schedule(this, [this] { getHintsFromTextField(txtSearch_->text()); });
}

void SelectPaymentController::getHintsFromTextField(const QString& value)
{
    // An emptied field needs no request: the full list was kept during the search and is simply
    // drawn again.
    if (value.isEmpty()) {
        endSearch();
        reloadData();
        return;
    }
    // Set before the table is reloaded, because the data source methods choose their list by this
    // flag. From here until the answer comes, the table has no sections.
    isSearching_ = true;
    keySearch_ = value;
    searchingAlphabets_.clear();
    searchingPerAlphabet_.clear();
    // The table drops the old rows at once, so no row of the emptied list can be asked for.
    tableView_->reloadData();
    getAccountList(search_.search(value), true);
}

// Switches back to the full list. The search rows are left as they are; the next search clears
// them before it asks.
void SelectPaymentController::endSearch()
{
    isSearching_ = false;
    keySearch_.clear();
}

void SelectPaymentController::clearButtonAction()
{
    searchDebouncer_.cancel();  // a search still waiting is dropped
    // With signals on, clear() would emit textChanged and schedule another pass through the
    // debouncer. As textFieldDidChange is bypassed, the lines below hide the button and end the
    // search themselves.
    txtSearch_->blockSignals(true);
    txtSearch_->clear();
    txtSearch_->blockSignals(false);
    txtSearch_->clearFocus();
    clearButton_->hide();
    endSearch();
    reloadData();
}

void SelectPaymentController::hideCancelSearchView(bool hide)
{
    KitStyles::box(searchView_, {.fillColor = UIColorExt::lightSmokeColor(), .cornerRadius = 8});
    // The room slides open or shut over 0.3 s; the control shows as it starts to open.
    const int from = cancelSearchView_->width();
    const int to = hide ? 0 : kCancelSearchWidth;
    if (!hide)
        cancelSearchView_->show();
    QPointer<QWidget> room(cancelSearchView_);
    platform::ui::Animation::animate(
        cancelSearchView_, "cancelRoom", kCancelSlideMs,
        [room, from, to](double progress) {
            if (room)
                room->setFixedWidth(int(std::lround(from + (to - from) * progress)));
        },
        [room, hide] {
            // On closing, the view is hidden after the slide has ended, so that it stays visible
            // while it narrows.
            if (room && hide)
                room->hide();
        });
}

// Cancel closes the whole sheet, not just the search. No callback is passed, so the delegate's
// selectAccount is not called from here.
void SelectPaymentController::cancelSearchButtonAction()
{
    closeView(300);
}

void SelectPaymentController::closeButtonAction()
{
    closeView(500);
}

// --- Size and place ---

int SelectPaymentController::heightContent() const
{
    // With the keyboard up the sheet takes the whole screen.
    if (heightOfKeyBoard_ > 0)
        return screenHeight();
    // The views of a failed first page (a picture, a text and a button) get their room.
    if (activeGroups().isEmpty() && listView_ && listView_->emptyView())
        return kFailureViewHeight;
    // Counts the full list even during a search, so search results do not resize the sheet by
    // their number of rows. Two categories with 3 and 1 accounts give two header heights and four
    // row heights; the end-of-page footer is not counted.
    int height = int(characterArray_.size()) * kSectionHeaderHeight;
    for (qsizetype i = 0; i < characterArray_.size() && i < accounts_.size(); ++i)
        height += int(accounts_[i].size()) * kRowHeight;
    return height;
}

void SelectPaymentController::fitSheet()
{
    // An answer may arrive while the sheet is on its way out; placing the panel then would pull it
    // back into view.
    if (isClosing())
        return;
    const int screen = screenHeight();
    // The content and the title bar: the search bar is not counted, the list scrolls beneath it.
    const int fit = heightContent() + kTitleHeight;
    // With a screen of 800 and a top padding of 40, a fit of 500 puts the top at 300 with a height
    // of 500. A fit of 900 puts the top at 40 with a height of 760, and the table scrolls the
    // rest.
    if (fit > screen) {
        currentTopMain_ = topPadding_;
        heighOfMainView_ = screen;
        placePanel(topPadding_, screen - topPadding_);
    } else {
        heighOfMainView_ = fit;
        currentTopMain_ = screen - fit;
        placePanel(std::max(currentTopMain_, topPadding_), fit);
    }
    setRestingTop(currentTopMain_);
}

// Moves the top edge and leaves the panel's height as fitSheet last set it. If that took the whole
// screen, screen - heighOfMainView_ is 0 and the max below brings the top to the padding.
void SelectPaymentController::updateConstraintTopMainView()
{
    const int screen = screenHeight();
    // heightContent returns exactly the screen height while the keyboard is up, which would not
    // pass the test below. One point more makes sure the sheet goes to the top.
    const int content = heightOfKeyBoard_ > 0 ? screen + 1 : heightContent();
    if (content > screen) {
        currentTopMain_ = topPadding_;
        placePanelTop(currentTopMain_, 300);
    } else {
        currentTopMain_ = screen - heighOfMainView_;
        placePanelTop(std::max(currentTopMain_, topPadding_), 300);
    }
    setRestingTop(currentTopMain_);
}

// The passed value is ignored: the place is worked out afresh from the content and the keyboard.
void SelectPaymentController::snapBack(int)
{
    updateConstraintTopMainView();
}

// --- Table ---

const QStringList& SelectPaymentController::activeNames() const
{
    return isSearching_ ? searchingAlphabets_ : characterArray_;
}

const QList<QList<std::shared_ptr<Account>>>& SelectPaymentController::activeGroups() const
{
    return isSearching_ ? searchingPerAlphabet_ : accounts_;
}

// Returns null for a path outside the list on the table. That is a normal case: selectedIndex_ may
// have been recorded in the full list and be read against a shorter search result.
std::shared_ptr<Account> SelectPaymentController::accountAt(const platform::ui::IndexPath& indexPath) const
{
    const auto& groups = activeGroups();
    if (indexPath.section < 0 || indexPath.section >= groups.size())
        return nullptr;
    const auto& group = groups[indexPath.section];
    if (indexPath.row < 0 || indexPath.row >= group.size())
        return nullptr;
    return group[indexPath.row];
}

int SelectPaymentController::numberOfSections(platform::ui::TableView*)
{
    // The smaller count is used so that each section the table asks about has both a name and a
    // group.
    return int(std::min(activeNames().size(), activeGroups().size()));
}

int SelectPaymentController::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    const auto& groups = activeGroups();
    return section >= 0 && section < groups.size() ? int(groups[section].size()) : 0;
}

platform::ui::TableViewCell* SelectPaymentController::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                            const platform::ui::IndexPath& indexPath)
{
    const auto account = accountAt(indexPath);
    if (!account)
        return nullptr;
    auto* cell = tableView->dequeueCell<SelectPaymentTableCell>(indexPath);
    // Compared by identifier: a search brings its own record of an account the full list holds.
    // A selectedID of 0 marks no row.
    const bool active = accountSelected_ ? account->ID == accountSelected_->ID : selectedID != 0 && account->ID == selectedID;
    if (active) {  // where the radio now stands, so that a tap can turn it off
        selectedIndex_ = indexPath;
        // Once a record is stored here, cells are compared with it and selectedID is no longer
        // consulted.
        accountSelected_ = account;
    }
    cell->loadWithAccount(*account, active);
    return cell;
}

int SelectPaymentController::heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&)
{
    return kRowHeight;
}

QWidget* SelectPaymentController::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    const QStringList& names = activeNames();
    if (section < 0 || section >= names.size())
        return nullptr;
    auto* header = BaseView::create<PaymentHeaderViewUI>();
    header->resize(int(platform::Screen::main().width()), PaymentHeaderViewUI::kHeight);
    header->lblTitle()->setText(names[section]);
    return header;
}

int SelectPaymentController::heightForHeaderInSection(platform::ui::TableView*, int)
{
    return kSectionHeaderHeight;
}

QWidget* SelectPaymentController::viewForFooterInSection(platform::ui::TableView*, int section)
{
    // With no sections the count less one is -1, which matches no section, so an empty list gets
    // no footer. heightForFooterInSection tests the same condition; the two must stay in step, or
    // the text would lack room or a blank strip would appear.
    if (section != numberOfSections(tableView_) - 1 || !hasReachedEndOfPage())
        return nullptr;
    auto* footer = new LKLabel(nullptr, LKLabelStyle{UIFontExt::smallFont(), UIColorExt::mediumGreyColor(), Qt::AlignCenter});
    footer->setObjectName(QStringLiteral("lblEndOfPage"));
    platform::ui::setBackgroundColor(footer, Qt::white);
    footer->setText(platform::localized(QStringLiteral("You have reached the end of the page"), QStringLiteral("Contact")));
    return footer;
}

int SelectPaymentController::heightForFooterInSection(platform::ui::TableView*, int section)
{
    return section == numberOfSections(tableView_) - 1 && hasReachedEndOfPage() ? kFooterHeight : 0;
}

void SelectPaymentController::didSelectRowAtIndexPath(platform::ui::TableView* tableView,
                                                      const platform::ui::IndexPath& indexPath)
{
    const auto account = accountAt(indexPath);
    if (!account || picked_ || isClosing())
        return;  // a row the list no longer has, or a second tap while the sheet goes
    // The radio goes off where the chosen account is drawn; a search result without it keeps its rows.
    const auto drawn = accountAt(selectedIndex_);
    // The path alone does not prove that the row shows the chosen account. If row 2 of section 0
    // was recorded in the full list, the same path in a search may hold another account; its ID
    // differs, so that row is left alone. A path without a cell gives a null pointer and is
    // skipped too.
    if (auto* previous = dynamic_cast<SelectPaymentTableCell*>(tableView->cellForRowAtIndexPath(selectedIndex_));
        previous && accountSelected_ && drawn && drawn->ID == accountSelected_->ID)
        previous->loadWithAccount(*accountSelected_, false);
    // Replaced after the step above, which still needs the previous account to redraw its row
    // without the mark.
    accountSelected_ = account;
    selectedIndex_ = indexPath;
    if (auto* cell = dynamic_cast<SelectPaymentTableCell*>(tableView->cellForRowAtIndexPath(indexPath)))
        cell->loadWithAccount(*account, true);
    // Set before the delay, because isClosing() does not yet cover that time. Nothing here resets
    // it, so one showing of the sheet reports at most one account.
    picked_ = true;
    QPointer<SelectPaymentController> self(this);
    // The wait keeps the sheet up for a moment with the new mark on the tapped row. If the sheet
    // is destroyed meanwhile, the block does nothing and no account is reported.
    platform::MainQueue::after(kCloseDelayMs, this, [self] {
        if (!self)
            return;
        // The answer carries its values: the sheet may be gone once the dismissal completes.
        self->closeView(300, [delegate = self->delegate_, account = self->accountSelected_, type = self->type,
                              isPayFrom = self->isPayForm] {
            // The delegate is held weakly and may have gone during the dismissal; the choice is
            // then dropped.
            if (auto* receiver = delegate.get(); receiver && account)
                receiver->selectAccount(account, type, isPayFrom);
        });
    });
}
