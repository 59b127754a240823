/*
 * Shows a searchable, paged list of products, or of expense accounts when isExpenses_ is set, and
 * answers with one row turned into a transaction line plus the current warehouse. Typing,
 * cancelling the search or picking a warehouse restarts the list through resetPage; requests leave
 * through send and come back through handleAnswer, which lets paging_ judge the answer, fills
 * products_ or accounts_ and reloads the table from that store. A tap builds the line, completes
 * its tax if it has one, and dismisses the picker before the delegate and the completion are told.
 * classic_ switches cells, texts, end-of-list rule and error views, so it and isExpenses_ must be
 * set before viewDidLoad.
 */
#include "screens/transaction/lines/select_product_list_controller.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/kit_styles.h"
#include "models/account.h"
#include "models/account_category.h"
#include "models/product.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_util.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/pickers/cells/header_selected_view.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "models/enum_util.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/product/product_view_model.h"
#include "services/helper.h"
#include "utils/constants_layout.h"
#include "utils/nsdictionary_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// The identifier sent for a warehouse: only a chosen one (with a name) counts; 0 for none.
qint64 chosenWarehouseID(const std::shared_ptr<Warehouse>& warehouse)
{
    // A warehouse without a name counts as unassigned even if it carries an ID: ID 12 with an
    // empty name gives 0, ID 12 named "Main" gives 12.
    if (!warehouse || warehouse->name.isEmpty())
        return 0;
    return NSDictionaryExt::integerReading(warehouse->ID);
}

// A row of the picker above its list: the title on the left, `value` (optional) on the right.
QWidget* makeRow(QWidget* parent, const QString& name, LKLabel* title, LKLabel* value)
{
    // The labels arrive as children of another widget; adding them to this layout moves them under
    // the row, so hiding the row hides them too. The title takes the spare width, which pushes the
    // value to the right edge.
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    platform::ui::setBackgroundColor(row, Qt::white);
    row->setFixedHeight(kButtonHeightBig);
    row->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPadding, 0, kPadding, 0);
    layout->addWidget(title, 1);
    if (value)
        layout->addWidget(value);
    return row;
}

}  // namespace

SelectProductListController::SelectProductListController(QWidget* parent)
    : BaseViewController(parent)
    , viewModel_(std::make_unique<ProductViewModel>())
{
}

// Defaulted here, where ProductViewModel is a complete type, as destroying the unique_ptr that
// holds it requires.
SelectProductListController::~SelectProductListController() = default;

// Builds the picker from the storyboard and configures it before it loads. The caller gets it back
// unpresented, and `completion` runs after the picker has been dismissed with a choice.
SelectProductListController* SelectProductListController::initForDraft(const TRXCreateNormal& draft, Completion completion)
{
    auto* picker = LinesStoryboard::make<SelectProductListController>(LinesStoryboard::kProduct,
                                                                      QStringLiteral("SelectProductListController"));
    // An expense draft lists accounts, so it needs no warehouse, variant or create type; the other
    // drafts pass on their warehouse and get both types from the draft's type.
    if (draft.type == TransactionTypeExpense) {
        picker->setIsExpenses(true);
    } else {
        picker->setWarehouse(draft.warehouse);
        const auto [variant, createType] = Helper::getVariantType(draft.type);
        picker->setVariantType(variant);
        picker->setCreateType(createType);
    }
    picker->setCompletion(std::move(completion));
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    return picker;
}

// Replaces the whole paging state, so any loaded position is lost. Call it before the view loads:
// setupTableView registers the cell classes for one form only, and cellForRowAtIndexPath dequeues
// by the same flag.
void SelectProductListController::setClassic(bool classic)
{
    classic_ = classic;
    paging_ = PagedListState(PagedListState::kDefaultPageSize,
                             classic ? PagedListState::EndRule::ShortPage : PagedListState::EndRule::PageCount);
}

void SelectProductListController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // A null model is ignored and the current one stays, so the requests below can use viewModel_
    // without a check.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void SelectProductListController::viewDidLoad()
{
    // The order matters: build creates the widgets that localization and initUI write to, and
    // resetPage comes last because sending a request starts the loading icon and reads the search
    // field.
    BaseViewController::viewDidLoad();
    build();
    localization();
    initUI();
    resetPage();
}

void SelectProductListController::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::whiteSmokeColor());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    outer->addWidget(mainView_);
    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // makeHeader fills titleLabel_ and closeButton_ through the pointers; localization sets the
    // title later.
    headerView_ = LinesChrome::makeHeader(mainView_, &titleLabel_, &closeButton_,
                                          [this] { closeScreenButtonTouchUpInside(); });
    column->addWidget(headerView_);

    auto* searchRow = new QWidget(mainView_);
    searchRow->setObjectName(QStringLiteral("searchView"));
    platform::ui::setBackgroundColor(searchRow, Qt::white);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(kPadding, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    searchLayout->setSpacing(kPaddingSmall);
    searchTextfield_ = new QLineEdit(searchRow);
    searchTextfield_->setObjectName(QStringLiteral("searchTextfield"));
    searchTextfield_->setFixedHeight(kTextFieldHeight);
    KitStyles::searchField(searchTextfield_);
    // textEdited fires for the user's typing only, not for changes made in code. That is why
    // cancelButtonTouchUpInside has to call resetPage itself after clearing the field.
    connect(searchTextfield_, &QLineEdit::textEdited, this, [this] { searchTextfieldEditingChanged(); });
    searchLayout->addWidget(searchTextfield_, 1);
    loadingIcon_ = new platform::ui::ActivityIndicator(searchRow);
    loadingIcon_->setObjectName(QStringLiteral("loadingIcon"));
    loadingIcon_->setHidesWhenStopped(true);
    loadingIcon_->setFixedSize(20, 20);
    searchLayout->addWidget(loadingIcon_);
    cancelButton_ = new QPushButton(searchRow);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setFlat(true);
    KitStyles::flatButton(cancelButton_, {.titleColor = UIColorExt::dodgerBlueColor()});
    // Zero width keeps the button out of sight while the field is empty;
    // searchTextfieldEditingChanged widens it to 80 once there is text.
    cancelButton_->setFixedWidth(0);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelButtonTouchUpInside(); });
    searchLayout->addWidget(cancelButton_);
    column->addWidget(searchRow);

    warhouseTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("warhouseTitleLabel"), 1, LinesChrome::greyText());
    warehouseValueLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("warehouseValueLabel"), 1,
                                                  LinesChrome::darkText(), LabelWeight::Medium);
    warehouseView_ = makeRow(mainView_, QStringLiteral("warehouseView"), warhouseTitleLabel_, warehouseValueLabel_);
    platform::ui::addTapRecognizer(warehouseView_, [this] { selectedWarehouseButtonTouchUpInside(); });
    column->addWidget(warehouseView_);

    createNewProductTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("createNewProductTitleLabel"), 1,
                                                         UIColorExt::blueColor(), LabelWeight::Medium);
    viewCreateProduct_ = makeRow(mainView_, QStringLiteral("viewCreateProduct"), createNewProductTitleLabel_, nullptr);
    platform::ui::addTapRecognizer(viewCreateProduct_, [this] { createNewProductTouchUpInside(); });
    column->addSpacing(1);
    column->addWidget(viewCreateProduct_);
    column->addSpacing(kPaddingSmall);

    tableView_ = new TableView(mainView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    setupTableView();
    // The table alone has a stretch factor in this column, so it takes the height that the fixed
    // rows leave, including that of rows hidden by initUI.
    column->addWidget(tableView_, 1);
}

void SelectProductListController::setupTableView()
{
    // Each form registers one product cell and one expense cell, matching the types dequeued in
    // cellForRowAtIndexPath; a change on one side needs the same change on the other.
    if (classic_) {
        tableView_->registerCell<ProductListTableViewCell>();
        tableView_->registerCell<ExpensesListItemTableViewCell>();
    } else {
        tableView_->registerCell<ProductListSwiftTableViewCell>();
        tableView_->registerCell<ExpensesListItemTableCell>();
    }
    tableView_->setEstimatedRowHeight(44);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    platform::ui::setBackgroundColor(tableView_->viewport(), Qt::white);
    // The table keeps this callback, so it holds the controller weakly and does nothing once the
    // controller is gone.
    QPointer<SelectProductListController> self(this);
    tableView_->addLoadMore([self] {
        if (self)
            self->loadNextPage();
    });
    // Off until reloadData sees a loaded page with more to follow; otherwise scrolling an empty
    // table could ask for a next page before the first has arrived.
    tableView_->setLoadMoreEnabled(false);
}

// The two forms read different keys, and the newer one looks most of them up in the "Product"
// table. For expenses the warehouse title is left empty, as initUI hides that row.
void SelectProductListController::localization()
{
    if (classic_) {
        titleLabel_->setText(platform::localized(isExpenses_ ? QStringLiteral("Expenses List") : QStringLiteral("product_list")));
        createNewProductTitleLabel_->setText(platform::localized(QStringLiteral("create_new_product")));
        warhouseTitleLabel_->setText(isExpenses_ ? QString() : platform::localized(QStringLiteral("TransactionDetail-Warehouse")));
    } else {
        titleLabel_->setText(platform::localized(isExpenses_ ? "Expenses List" : "Product List", "Product"));
        createNewProductTitleLabel_->setText(platform::localized("Create new product", "Product"));
        warhouseTitleLabel_->setText(isExpenses_ ? QString() : platform::localized("Warehouse", "Product"));
    }
    cancelButton_->setText(platform::localized(QStringLiteral("Common-Cancel")));
}

void SelectProductListController::initUI()
{
    // Expenses have neither a warehouse nor a product to create, so the method ends here and the
    // warehouse title stays unset. The tap handlers of both rows test isExpenses_ as well.
    if (isExpenses_) {
        warehouseView_->hide();
        viewCreateProduct_->hide();
        searchTextfield_->setPlaceholderText(platform::localized(QStringLiteral("Search expenses"), QStringLiteral("Expenses")));
        return;
    }
    // For a quote only the row is hidden. warehouse_ keeps its value, and getListProduct still
    // sends its ID and the final answer still carries it.
    warehouseView_->setVisible(variantType_ != TransactionVariantTypeQuote);
    if (classic_) {
        // The picker works on its own copy: the opener learns the choice from the answer.
        warehouse_ = warehouse_ ? std::make_shared<Warehouse>(*warehouse_) : nullptr;
    }
    // Runs after the classic form has made its copy, so the label shows the warehouse this picker
    // will search with and hand back.
    updateWarehouseTitle();
    searchTextfield_->setPlaceholderText(classic_ ? platform::localized(QStringLiteral("Common-Search")) : platform::localized("Search", "Product"));
    searchTextfield_->setAccessibleName(QStringLiteral("txt_search_field_select_product_list"));
    tableView_->setAccessibleName(QStringLiteral("select_product_list"));
}

// Uses the same test as chosenWarehouseID: a missing or nameless warehouse reads as unassigned
// here and is sent as 0, so label and request agree.
void SelectProductListController::updateWarehouseTitle()
{
    const QString unassigned =
        classic_ ? platform::localized(QStringLiteral("TransactionCreate-Unassigned")) : platform::localized("Unassigned", "Product");
    warehouseValueLabel_->setText(warehouse_ && !warehouse_->name.isEmpty() ? warehouse_->name : unassigned);
}

QString SelectProductListController::searchText() const
{
    // Empty text before build has created the field.
    return searchTextfield_ ? searchTextfield_->text() : QString();
}

// --- Asking for the list ---

void SelectProductListController::resetPage()
{
    // One list request at a time: a restart asked for while one runs is made when it answers,
    // and that answer (of the old text or warehouse) is not shown.
    if (paging_.isLoading()) {
        // A flag, not a queue: however many restarts are asked for meanwhile, one follows, with
        // the text found when the answer arrives. Typing "a", "ab", "abc" while "a" is being
        // fetched leads to one more request, for "abc".
        restartPending_ = true;
        return;
    }
    send(paging_.search(searchText()));
}

// Serves the scroll callback, the retry in callAPI and the early second page in handleAnswer. When
// paging_ gives no request, the table's load-more control must be stopped here, since no answer
// will come to stop it.
void SelectProductListController::loadNextPage()
{
    if (const auto request = paging_.loadMore())
        send(*request);
    else
        tableView_->loadMoreControl()->stopAnimating();
}

// The retry after a failure. With no page loaded yet it starts again from the beginning; otherwise
// it asks for the next page, so the rows already listed stay.
void SelectProductListController::callAPI()
{
    if (paging_.page() < 1)
        send(paging_.refresh());
    else
        loadNextPage();
}

// The single way out for list requests of both kinds. Clearing restartPending_ first matters: left
// set, it would make the answer to this very request count as out of date.
void SelectProductListController::send(const PagedListState::Request& request)
{
    restartPending_ = false;
    loadingIcon_->startAnimating();
    if (isExpenses_)
        getAccountSelectData(request);
    else
        getListProduct(request);
}

void SelectProductListController::getAccountSelectData(const PagedListState::Request& request)
{
    // Ticket and keyword are copied because the callback outlives the `request` reference.
    // handleAnswer gives the ticket back to paging_ and compares the keyword with the field's
    // current text.
    const quint64 ticket = request.ticket;
    const QString keyword = request.keyword;
    viewModel_->getAccount(
        AccountTypeExpense, AccountPriorityCOGSExpense, request.page, keyword,
        platform::ui::guarded(this, [this, ticket, keyword](const QList<std::shared_ptr<Account>>& accounts,
                                                            int totalPages, const ProductViewModel::Error& error) {
            // The accounts are captured by value and stored only if handleAnswer decides to apply
            // them, so a dropped answer leaves accounts_ untouched.
            handleAnswer(ticket, keyword, int(accounts.size()), totalPages, error,
                         [this, accounts](bool replace) { bindingAccountData(accounts, replace); });
        }));
}

// The product counterpart of getAccountSelectData. It also sends the create type and the warehouse
// ID, which is why a change of warehouse must restart the list.
void SelectProductListController::getListProduct(const PagedListState::Request& request)
{
    const quint64 ticket = request.ticket;
    const QString keyword = request.keyword;
    viewModel_->getSearchProductOnPage(
        request.page, createType_, keyword, chosenWarehouseID(warehouse_),
        platform::ui::guarded(this, [this, ticket, keyword](const QList<std::shared_ptr<Product>>& products,
                                                            int totalPages, const ProductViewModel::Error& error) {
            handleAnswer(ticket, keyword, int(products.size()), totalPages, error,
                         [this, products](bool replace) { bindingProductData(products, replace); });
        }));
}

// Groups products by the first letter of their name in upper case: "apple" and "Avocado" both go
// under "A". A product with an empty name goes under an empty title.
void SelectProductListController::bindingProductData(const QList<std::shared_ptr<Product>>& products, bool replace)
{
    if (replace)
        products_.clear();
    for (const auto& product : products)
        products_.append(product, product->name.left(1).toUpper());
}

// Groups accounts by category name; those without a category share an empty title.
void SelectProductListController::bindingAccountData(const QList<std::shared_ptr<Account>>& accounts, bool replace)
{
    if (replace)
        accounts_.clear();
    for (const auto& account : accounts)
        accounts_.append(account, account->category ? account->category->name : QString());
}

// Common end of both list requests. `apply` stores the rows of whichever kind was asked for, so
// the decisions on stale answers, errors and paging are made once, here.
void SelectProductListController::handleAnswer(quint64 ticket, const QString& keyword, int itemCount, int totalPages,
                                               const std::optional<platform::Error>& error,
                                               const std::function<void(bool replace)>& apply)
{
    // The text or the warehouse changed while the request ran: page 1 of what is asked for now
    // replaces its answer. The newer form drops that answer; the classic one shows it first.
    const bool outOfDate = restartPending_ || keyword != searchText();
    // Tested before the error, so in the newer form a failure of an outdated request is not
    // reported either; the new search simply takes its place.
    if (outOfDate && !classic_) {
        send(paging_.search(searchText()));
        return;
    }
    if (error) {
        // paging_ decides by the ticket whether the failure is to be told. reloadData runs in both
        // cases, because it also stops the load-more control and settles the loading icon.
        if (paging_.pageFailed(ticket, *error))
            showFailure(*error);
        reloadData();
        return;
    }
    // The classic form ends on a page shorter than 10 rows; the newer one on the total of pages
    // (a missing total counts as no further page), however many rows a page brings.
    const PagedListState::Answer answer = paging_.pageLoaded(ticket, itemCount, classic_ ? 0 : totalPages);
    // A dropped answer must change neither the stored rows nor the table, so nothing below may run
    // for it.
    if (answer == PagedListState::Answer::Dropped)
        return;
    // The store has to be filled first: showEmptyResult counts its rows and reloadData makes the
    // table read from it.
    apply(answer == PagedListState::Answer::Replace);
    if (classic_ && answer == PagedListState::Answer::Replace)
        showEmptyResult();
    reloadData(answer == PagedListState::Answer::Append);
    // Only the classic form gets here with an outdated answer, as the newer one returned above.
    // The rows just shown stay until the answer to this search replaces them.
    if (outOfDate) {
        send(paging_.search(searchText()));
        return;
    }
    // Two pages fill the screen before the user scrolls.
    if (!classic_ && answer == PagedListState::Answer::Replace && !paging_.isEndOfList())
        loadNextPage();
}

// Expects paging_ to have recorded the failure already, since the choice of presentation reads its
// emptyView state. handleAnswer ensures this by calling pageFailed first.
void SelectProductListController::showFailure(const platform::Error& error)
{
    // The retry may be pressed long after this method has returned, so both lambdas hold the
    // controller weakly.
    QPointer<SelectProductListController> self(this);
    const auto retry = [self] {
        if (self)
            self->callAPI();
    };
    // Takes the error view away before asking again, so that it does not cover the rows the retry
    // brings.
    const auto retryFromView = [self, retry] {
        if (self)
            self->mainView_->hideEmptyView();
        retry();
    };
    // Nothing listed yet: the error view over the list says so and offers the retry. The views
    // cover the list only: the search, the warehouse and close stay in reach.
    const bool nothingShown = paging_.emptyView() == PagedListState::EmptyView::Error;
    const auto overList = platform::ui::fillWidget(tableView_);
    if (classic_) {
        // A failed first page gets the error view with Retry and, as every failure of the classic
        // form, the retry alert for a time-out or the failure banner.
        showErrorMessage(error, retryFromView, ErrorPresentation::picker(mainView_, nothingShown, overList));
    } else {
        // Over an empty list the no-connection view too, beside the no-connection banner.
        const bool listEmpty = nothingShown || paging_.emptyView() == PagedListState::EmptyView::NoConnection;
        // With rows already listed, a failed later page is told by a toast alone, leaving those
        // rows visible.
        showErrorMessage(error, retryFromView,
                         listEmpty ? ErrorPresentation::toldBesideView(mainView_, nothingShown, overList)
                                   : ErrorPresentation::toast());
    }
}

// Used by the classic form after a first page. It also removes the view left by an earlier search,
// so it must run when rows were found too.
void SelectProductListController::showEmptyResult()
{
    const int count = isExpenses_ ? accounts_.itemCount() : products_.itemCount();
    // The keyword comes from paging_, not from the field, because the field may have changed since
    // the request. No rows for "xyz" shows the view; no rows without a keyword leaves the list
    // plainly empty.
    if (count > 0 || paging_.keyword().isEmpty()) {
        mainView_->hideEmptyView();
        return;
    }
    // Over the list only: the search stays in reach for another keyword.
    mainView_->showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                      platform::localized(QStringLiteral("NoResult-Title")),
                                      platform::localized(QStringLiteral("NoResult-Detail")), QString(), {},
                                      platform::ui::fillWidget(tableView_));
}

// With sections A and B shown, a next page holding B and C rows lengthens B and adds C below, so
// rows already on screen keep their places. A first page or a failure reloads the whole table.
void SelectProductListController::reloadData(bool nextPage)
{
    // A later page's rows join their sections' ends or open sections after them.
    if (nextPage)
        tableView_->insertRowsAtSectionEnds();
    else
        tableView_->reloadData();
    tableView_->loadMoreControl()->stopAnimating();
    // Set again after each reload, so scrolling asks for more only once a page has loaded and
    // while paging_ has not reached the end.
    tableView_->setLoadMoreEnabled(!paging_.isEndOfList() && paging_.page() >= 1);
    // The icon keeps turning if another request is still running.
    if (!paging_.isLoading())
        loadingIcon_->stopAnimating();
}

// --- Actions ---

void SelectProductListController::closeScreenButtonTouchUpInside()
{
    // Closing this way reports nothing: the delegate and the completion are reached only through
    // selectedProductAndClosedScreen.
    dismissViewController(true);
}

void SelectProductListController::searchTextfieldEditingChanged()
{
    cancelButton_->setFixedWidth(searchText().isEmpty() ? 0 : 80);
    resetPage();
}

void SelectProductListController::cancelButtonTouchUpInside()
{
    cancelButton_->setFixedWidth(0);
    // Clearing in code does not emit textEdited, hence the explicit width change above and the
    // restart below.
    searchTextfield_->clear();
    resetPage();
}

void SelectProductListController::selectedWarehouseButtonTouchUpInside()
{
    if (isExpenses_)
        return;
    // Taken at the time of the tap, so the warehouse picker opens with the current choice marked
    // by ID, 0 standing for unassigned.
    const qint64 selectedID = chosenWarehouseID(warehouse_);
    const QString noneText =
        classic_ ? platform::localized(QStringLiteral("TransactionCreate-Unassigned")) : platform::localized("Unassigned", "Product");
    QPointer<SelectProductListController> self(this);
    // The picker opens in a later turn of the main queue, so the controller and the hook are
    // checked there. With no hook installed the tap has no effect.
    platform::MainQueue::after(0, this, [self, selectedID, noneText] {
        const auto& pick = LinesHooks::shared().warehousePicker;
        if (!self || !pick)
            return;
        // A null warehouse is an answer too: it means the `noneText` row was chosen, and it clears
        // the current warehouse.
        pick(self, selectedID, noneText, platform::ui::guarded(self.data(), [self](const std::shared_ptr<Warehouse>& warehouse) {
                 if (warehouse)
                     self->tableSelectViewControllerDidSelectResource(warehouse);
                 else
                     self->tableSelectViewControllerDidSelectNoneResource();
             }));
    });
}

// Updates the label before the restart. If a list request is still running, resetPage only marks
// the restart, and the marked answer is then treated as out of date though the search text is
// unchanged.
void SelectProductListController::tableSelectViewControllerDidSelectResource(const std::shared_ptr<Warehouse>& warehouse)
{
    warehouse_ = warehouse;
    updateWarehouseTitle();
    resetPage();
}

void SelectProductListController::tableSelectViewControllerDidSelectNoneResource()
{
    tableSelectViewControllerDidSelectResource(nullptr);
}

void SelectProductListController::createNewProductTouchUpInside()
{
    if (isExpenses_)
        return;
    QPointer<SelectProductListController> self(this);
    // Deferred and checked like the warehouse picker: without an installed productCreator nothing
    // opens.
    platform::MainQueue::after(0, this, [self] {
        const auto& create = LinesHooks::shared().productCreator;
        if (!self || !create)
            return;
        create(self, platform::ui::guarded(self.data(), [self](const std::shared_ptr<Product>& product) {
                   self->onSuccessfullyCreatedProduct(product);
               }));
    });
}

// A new product is chosen at once: it becomes a line and closes the picker, without the tax detail
// request that a tapped row may need. Null leaves the picker open.
void SelectProductListController::onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product)
{
    if (product)
        selectedProductAndClosedScreen(TransactionUtil::transactionItemWithProduct(*product, createType_));
}

void SelectProductListController::onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product)
{
    onSuccessfullyCreatedProduct(product);
}

// --- Choosing a row ---

void SelectProductListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Comes before the early returns, so the row does not stay highlighted whatever follows.
    tableView->deselectRowAtIndexPath(indexPath);
    // Once a choice is on its way, during the tax request or before the dismissal, further taps
    // are ignored; a second one would hand back a second line.
    if (handingBack_)
        return;
    if (isExpenses_) {
        if (const auto account = accounts_.at(indexPath))
            selectedProductAndClosedScreen(TransactionUtil::transactionItemWithAccount(*account));
        return;
    }
    const auto product = products_.at(indexPath);
    if (!product)
        return;
    const auto item = TransactionUtil::transactionItemWithProduct(*product, createType_);
    // A tax ID below 1 counts as no tax. With ID 0 the line is handed back at once; with ID 7
    // getTaxDetail runs first.
    if (!item->tax || item->tax->ID < 1) {
        selectedProductAndClosedScreen(item);
        return;
    }
    getTaxDetail(item);
}

// Needs item->tax to be set, which didSelectRowAtIndexPath has checked. The choice is locked at
// the start because the answer takes time and the list is still there to be tapped.
void SelectProductListController::getTaxDetail(const std::shared_ptr<TransItem>& item)
{
    handingBack_ = true;
    mainView_->setActivityIndicatorVisible(true, false);
    viewModel_->getTaxDetailForID(
        item->tax->ID, platform::ui::guarded(this, [this, item](const std::shared_ptr<TransTax>& tax,
                                                                  const ProductViewModel::Error& error) {
            mainView_->setActivityIndicatorVisible(false);
            // The fetched tax replaces the line's own only if it came without error and has a
            // name. Otherwise the line goes back with the tax it already had, so a failed request
            // does not block the choice.
            if (!error && tax && !tax->name.isEmpty())
                item->tax = tax;
            selectedProductAndClosedScreen(item);
        }));
}

// Hands the choice back in three steps: lock the picker, dismiss it in a later turn of the main
// queue, then report from the dismissal's callback.
void SelectProductListController::selectedProductAndClosedScreen(const std::shared_ptr<TransItem>& item)
{
    handingBack_ = true;
    QPointer<SelectProductListController> self(this);
    platform::MainQueue::after(0, this, [self, item] {
        if (!self)
            return;
        // Everything the report needs is copied before the dismissal, as the picker may be gone
        // when the callback runs. The delegate is told through the picker and so only while it
        // exists; the completion needs just its copies and runs either way, after the delegate.
        QPointer<QObject> delegate = self->delegate_;
        const Completion completion = self->completion_;
        const std::shared_ptr<Warehouse> warehouse = self->warehouse_;
        QPointer<SelectProductListController> picker = self;
        self->dismissViewController(false, [picker, delegate, completion, item, warehouse] {
            if (picker)
                picker->handBack(delegate, item, warehouse);
            if (completion)
                completion(item, warehouse);
        });
    });
}

void SelectProductListController::handBack(QObject* delegate, const std::shared_ptr<TransItem>& item,
                                           const std::shared_ptr<Warehouse>& warehouse)
{
    // The cast gives null for a deleted or unset delegate and for an object that does not declare
    // the interface through Q_INTERFACES; in those cases nothing is called.
    if (auto* target = qobject_cast<SelectProductListControllerDelegate*>(delegate))
        target->selectProduct(item, warehouse);
}

// --- The list ---

int SelectProductListController::numberOfSections(TableView*)
{
    // This and the row count must read the same store as cellForRowAtIndexPath, or the index paths
    // would point into the wrong list.
    return isExpenses_ ? accounts_.count() : products_.count();
}

int SelectProductListController::numberOfRowsInSection(TableView*, int section)
{
    return isExpenses_ ? accounts_.rowCount(section) : products_.rowCount(section);
}

TableViewCell* SelectProductListController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const int rows = numberOfRowsInSection(tableView, indexPath.section);
    // The last row of a section gets no line: of 3 rows, rows 0 and 1 have one and row 2 does not.
    const bool isShowLine = indexPath.row < rows - 1;
    if (isExpenses_) {
        const auto account = accounts_.at(indexPath);
        if (!account)
            return nullptr;
        // The classic cell derives from the newer one, so a single pointer type serves both and
        // the loading code is shared.
        ExpensesListItemTableCell* cell = nullptr;
        if (classic_)
            cell = tableView->dequeueCell<ExpensesListItemTableViewCell>(indexPath);
        else
            cell = tableView->dequeueCell<ExpensesListItemTableCell>(indexPath);
        cell->loadData(*account, isShowLine);
        return cell;
    }
    const auto product = products_.at(indexPath);
    if (!product)
        return nullptr;
    // As with the expense cells, only the dequeued class depends on the form; it has to be one
    // that setupTableView registered.
    ProductListItemTableCell* cell = nullptr;
    if (classic_)
        cell = tableView->dequeueCell<ProductListTableViewCell>(indexPath);
    else
        cell = tableView->dequeueCell<ProductListSwiftTableViewCell>(indexPath);
    cell->setVariantType(variantType_);
    cell->loadProduct(*product, isShowLine);
    // The name follows the position, so it is set on each call, also for a reused cell: section 0,
    // row 2 gives "select_product_item_name_[0, 2]".
    cell->productNameLabel()->setAccessibleName(
        QStringLiteral("select_product_item_name_[%1, %2]").arg(indexPath.section).arg(indexPath.row));
    return cell;
}

QWidget* SelectProductListController::viewForHeaderInSection(TableView*, int section)
{
    // Bound by reference to the titles of the list in use, and the index is checked before
    // reading, so a section outside them gets no header.
    const QStringList& titles = isExpenses_ ? accounts_.titles() : products_.titles();
    if (section < 0 || section >= titles.size())
        return nullptr;
    // The classic form titles its groups with the pickers' letter header, the newer one with the
    // lists' header; both are as high as their section.
    if (classic_) {
        auto* header = BaseView::create<HeaderSelectedView>();
        header->setObjectName(QStringLiteral("sectionHeader"));
        header->titleLabel()->setText(titles.at(section));
        return header;
    }
    HeaderDefaultViewUIStyle style;
    // Takes the constant that heightForHeaderInSection returns; a different height here would no
    // longer fit the space the table reserves.
    style.height = kSectionHeaderHeight;
    auto* header = new HeaderDefaultViewUI(nullptr, style);
    header->setObjectName(QStringLiteral("sectionHeader"));
    header->lblTitle()->setText(titles.at(section));
    return header;
}

int SelectProductListController::heightForHeaderInSection(TableView*, int)
{
    return kSectionHeaderHeight;
}

int SelectProductListController::heightForFooterInSection(TableView*, int)
{
    // A footer of a tenth of a point: less than a whole pixel, so none.
    return 0;
}
