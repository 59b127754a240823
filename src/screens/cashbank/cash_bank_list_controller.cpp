/*
 * Shows one account category as a flat run of table rows that folds and unfolds like a tree. Page
 * load, pull to refresh, Retry, a changed document and a register's report all go through
 * getListAccount, whose answer replaces listAccount_ with the roots and prefixes their
 * descendants. A tap goes from didSelectRowAtIndexPath to executeDataSelect, which inserts or
 * removes child rows in that same list and reloads the table. The table reads its rows straight
 * from listAccount_, while isCalledApi_ and loadFailed_ decide whether an empty list shows the
 * empty view.
 */
#include "screens/cashbank/cash_bank_list_controller.h"

#include "components/base_screen_view.h"
#include "components/empty_view_ui.h"
#include "components/error_presentation.h"
#include "components/uitableview_ext.h"
#include "models/account.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "screens/cashbank/account_view_model.h"
#include "screens/cashbank/cells/account_table_cell.h"
#include "screens/shell/router.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kEmptyViewInset = 120;
constexpr int kBottomInsetWithoutSafeArea = 16;
const QString kDepthSpaces = QStringLiteral("   ");
const QString kArrow = QStringLiteral("\u21B3 ");
const QString kNumberSpaces = QStringLiteral("     ");

}  // namespace

CashBankListController::CashBankListController(QWidget* parent)
    : BaseViewController(parent), accountVM_(std::make_unique<AccountViewModel>())
{
}

CashBankListController::~CashBankListController() = default;

void CashBankListController::setViewModel(std::unique_ptr<AccountViewModel> viewModel)
{
    // A null argument keeps the view model made in the constructor, so getListAccount can use
    // accountVM_ without a check.
    if (viewModel)
        accountVM_ = std::move(viewModel);
}

void CashBankListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, UIColorExt::pageGroundColor());
    layout->addWidget(vMain_);
    // The table must exist before the first request, because the answer ends its page load on
    // tableview_.
    setupTable();
    getListAccount();
    // The balances follow every document saved or deleted anywhere.
    DocumentChanges::observe(this, [this](const QVariant&) { getListAccount(); });
}

void CashBankListController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (shouldReloadApi_) {
        // Cleared before the request, so one raised flag costs one reload however often the page
        // appears afterwards.
        shouldReloadApi_ = false;
        getListAccount();
    }
}

void CashBankListController::setupTable()
{
    auto* layout = new QVBoxLayout(vMain_);
    layout->setContentsMargins(0, 0, 0, 0);
    tableview_ = new TableView(vMain_);
    tableview_->setObjectName(QStringLiteral("tableview"));
    layout->addWidget(tableview_);
    // The list reaches the page's bottom; its last row scrolls into the room kept below it.
    tableview_->setBottomContentInset(Helpers::bottomPaddingOr(kBottomInsetWithoutSafeArea));
    tableview_->registerCell<AccountTableCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { getListAccount(); }));
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void CashBankListController::getListAccount()
{
    // The panel of a failed first load goes as soon as the list is asked for again.
    vMain_->hideEmptyView();
    vMain_->setActivityIndicatorVisible(true, true);
    accountVM_->getAccount(
        typeOfCashBank_,
        platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<Account>>>& accounts,
                                           const AccountViewModel::Error& error) {
            // Set for a failure too: it says only that an answer came. loadFailed_ is what tells a
            // failed load from an empty category.
            isCalledApi_ = true;
            vMain_->setActivityIndicatorVisible(false);
            if (error) {
                // The rows shown before stay usable. A page that shows no row yet gets the error
                // view with Retry in place of the empty view: a failure never reads as an empty
                // category.
                loadFailed_ = listAccount_.isEmpty();
                showErrorMessage(*error, [this] { getListAccount(); },
                                 ErrorPresentation::toldBesideView(loadFailed_ ? vMain_ : nullptr, loadFailed_));
            } else if (accounts) {
                loadFailed_ = false;
                // Replaces the whole list, so child rows inserted by earlier taps go with the old
                // accounts. An answer with neither error nor accounts skips this and leaves the
                // rows as they are.
                listAccount_ = *accounts;
                for (const std::shared_ptr<Account>& root : std::as_const(listAccount_))
                    updateChildrenName(root, QString());
            }
            // Reached after success and failure alike, so a failed refresh ends its page load as
            // well.
            UITableViewExt::endPageLoad(tableview_, false);
        }));
}

// Rewrites name and number inside the shared Account objects, down the whole tree, before any row
// is unfolded. It must run once per loaded tree: a second pass over the same objects would put a
// second prefix before the first. The account passed in keeps its own text, so roots stay
// unindented.
void CashBankListController::updateChildrenName(const std::shared_ptr<Account>& account, const QString& prefix)
{
    if (!account || account->children.isEmpty())
        return;
    for (const std::shared_ptr<Account>& child : std::as_const(account->children)) {
        if (!child)
            continue;
        // At depth 1 the prefix is empty, so "Till" gets three spaces, the arrow and one space. At
        // depth 2 and below the prefix is three spaces, which makes six before the arrow.
        child->name = kDepthSpaces + prefix + kArrow + child->name;
        // Five spaces stand in for the arrow part, so a number is indented three characters
        // further than its name's text: eight against five at depth 1, eleven against eight below.
        child->number = kDepthSpaces + prefix + kNumberSpaces + child->number;
        // Every deeper level takes the same three spaces: depth 2 and below read alike.
        if (!child->children.isEmpty())
            updateChildrenName(child, kDepthSpaces);
    }
}

void CashBankListController::cashBankDetailDidChange()
{
    getListAccount();
}

// --- Folding ---------------------------------------------------------------------------------

void CashBankListController::executeDataSelect(int row)
{
    if (row < 0 || row >= listAccount_.size())
        return;
    // A copy of the pointer, not a reference into the list: the inserts and removals below move
    // the list's elements.
    const std::shared_ptr<Account> account = listAccount_.at(row);
    if (!account)
        return;
    if (account->children.isEmpty()) {
        Router::gotoCashBankDetailVC(this, account, canShowMainBalance_);
        return;
    }
    account->isExpanded = !account->isExpanded;
    if (account->isExpanded) {
        QStringList ids;
        // Children go in directly below their parent in their own order. With rows A, B and a tap
        // on A, whose children are a1 and a2, a1 lands at 1, a2 at 2, and B moves from 1 to 3.
        int at = row + 1;
        for (const std::shared_ptr<Account>& child : std::as_const(account->children)) {
            if (!child)
                continue;
            // A child folded away while unfolded comes back folded: its arrow and its rows agree.
            child->isExpanded = false;
            listAccount_.insert(at++, child);
            ids.append(QString::number(child->ID));
        }
        // Records exactly the rows inserted, null children left out, so that folding knows what to
        // take off again.
        account->listChildId = ids;
    } else {
        removeListChild(account->listChildId);
    }
    tableview_->reloadData();
}

// Looks each ID up in the current list instead of counting rows, since unfolded children put
// further rows between siblings. The first row with a matching ID is taken, so the IDs in the list
// have to be unique. An ID without a row is skipped.
void CashBankListController::removeListChild(const QStringList& ids)
{
    for (const QString& text : ids) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        const qint64 wanted = ok ? id : 0;
        qsizetype index = -1;
        for (qsizetype i = 0; i < listAccount_.size(); ++i) {
            if (listAccount_.at(i) && listAccount_.at(i)->ID == wanted) {
                index = i;
                break;
            }
        }
        if (index < 0)
            continue;
        const std::shared_ptr<Account> row = listAccount_.at(index);
        // Descendants leave before their parent row does. Were the child removed alone, its own
        // unfolded rows would stay in the list under no parent. A folded child may still hold IDs
        // from an earlier unfolding, hence the isExpanded test.
        if (row->isExpanded && !row->listChildId.isEmpty())
            removeListChild(row->listChildId);
        // The position is looked up again by pointer, as the nested call may have changed the
        // list.
        listAccount_.removeAt(listAccount_.indexOf(row));
    }
}

// --- Table -----------------------------------------------------------------------------------

int CashBankListController::numberOfRowsInSection(TableView*, int)
{
    return int(listAccount_.size());
}

TableViewCell* CashBankListController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= listAccount_.size() || !listAccount_.at(indexPath.row))
        return nullptr;
    auto* cell = tableView->dequeueCell<AccountTableCell>(indexPath);
    cell->loadData(*listAccount_.at(indexPath.row), canShowMainBalance_);
    return cell;
}

bool CashBankListController::showsEmptyView() const
{
    // Before the first answer an empty list means only that nothing has arrived, so no empty view
    // shows. After a failure loadFailed_ stays set until a load brings accounts, which keeps the
    // empty view away during a retry too.
    return listAccount_.isEmpty() && isCalledApi_ && !loadFailed_;
}

QWidget* CashBankListController::viewForHeaderInSection(TableView*, int)
{
    if (!showsEmptyView())
        return nullptr;
    auto* empty = new EmptyViewUI;
    empty->setObjectName(QStringLiteral("emptyView"));
    return empty;
}

int CashBankListController::heightForHeaderInSection(TableView*, int)
{
    // Same test as in viewForHeaderInSection, so the header has a height exactly when it has a
    // view.
    if (!showsEmptyView())
        return 0;
    // On a screen 800 high with a top padding of 40 this gives 800 - 120 - 40 = 640. The lower
    // bound of 0 keeps a very low screen from producing a negative height.
    return qMax(0, platform::Screen::main().height() - kEmptyViewInset - int(Helpers::getTopPadding()));
}

void CashBankListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    executeDataSelect(indexPath.row);
}
