/*
 * Answers the tree widget's questions about rows from the data source's accounts and passes taps
 * and refreshes on to the delegate. An item is a path of indexes, and accountOfItem turns it into
 * an account anew for each question, so the child counts, the cells and the taps follow the same
 * walk. How deep a name is indented comes from the account's own indent value, not from the length
 * of the path.
 */
#include "screens/cashbank/account_table_view.h"

#include "models/account.h"
#include "models/account_total.h"
#include "platform/ui/table_view.h"
#include "screens/cashbank/cells/account_cell.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::TreePath;
using platform::ui::TreeTableView;

namespace {

// No chart of accounts goes this deep; a larger depth from the service is drawn at it.
constexpr int kDeepestIndent = 16;

// The account's depth as a whole number, whether the service sent it as a number or a text.
int depthOf(const Account& account)
{
    // Text that is not a number converts to 0 and so counts as the top level. The limit is applied
    // before the cast to int: 2.7 gives 2, and 40 gives 16.
    const double depth = account.indent.toVariant().toDouble();
    return depth >= 1 ? int(qMin<double>(depth, kDeepestIndent)) : 0;
}

}  // namespace

AccountTableView::AccountTableView(QWidget* parent) : BaseTreeScreenView(parent) {}

void AccountTableView::initialization()
{
    BaseTreeScreenView::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* tree = new TreeTableView(this);
    tree->setObjectName(QStringLiteral("treeView"));
    // The data source, the delegate and the cell type are in place before reloadData below makes
    // the tree ask for its rows.
    tree->setDataSource(this);
    tree->setDelegate(this);
    tree->registerCell<AccountCell>();
    column->addWidget(tree);
    // The tree's scroll view becomes the screen's, with pull to refresh.
    setupTreeView(tree);
    setScrollDelegate(this);
    tree->reloadData();
}

void AccountTableView::reloadData()
{
    if (TreeTableView* tree = treeView())
        tree->reloadData();
}

// At depth 2, "Cash" becomes six spaces, then "↳ Cash".
QString AccountTableView::indentedName(const QString& name, int depth)
{
    return depth < 1 ? name : QStringLiteral("   ").repeated(depth) + QStringLiteral("↳ ") + name;
}

// Five spaces take the place of the arrow and its gap, so at depth 1 the number starts after eight
// spaces, under the name rather than under the arrow.
QString AccountTableView::indentedNumber(const QString& number, int depth)
{
    return depth < 1 ? number : QStringLiteral("   ").repeated(depth) + QStringLiteral("     ") + number;
}

// The refresh is asked through the scroll delegate, which holds this view weakly.
void AccountTableView::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    if (AccountTableViewTableViewDelegate* delegate = delegate_.get())
        delegate->accountTableViewShouldRefresh(this);
}

std::shared_ptr<Account> AccountTableView::accountOfItem(const TreePath& item)
{
    AccountTableViewTableViewDataSource* source = dataSource_.get();
    if (item.isEmpty() || !source)
        return nullptr;
    // Only the first index goes to the data source. The path [1, 0] asks for root account 1, then
    // takes the first of its children.
    std::shared_ptr<Account> account = source->accountTableViewAccountAtIndex(this, item.first());
    for (qsizetype step = 1; account && step < item.size(); ++step) {
        const int index = item.at(step);
        // An index outside the children ends the walk with null, so a path that no longer fits the
        // accounts finds nothing.
        account = index >= 0 && index < account->children.size() ? account->children.at(index) : nullptr;
    }
    return account;
}

int AccountTableView::numberOfChildrenOfItem(TreeTableView*, const TreePath& item)
{
    if (item.isEmpty()) {
        AccountTableViewTableViewDataSource* source = dataSource_.get();
        // A negative count from the data source is read as no rows.
        return source ? int(qMax<qint64>(0, source->numberOfAccountsAtTableView(this))) : 0;
    }
    const std::shared_ptr<Account> account = accountOfItem(item);
    return account ? int(account->children.size()) : 0;
}

platform::ui::TableViewCell* AccountTableView::cellForItem(TreeTableView* tree, const TreePath& item)
{
    const std::shared_ptr<Account> account = accountOfItem(item);
    if (!account)
        return nullptr;
    auto* cell = qobject_cast<AccountCell*>(tree->dequeueReusableCell(cellIdentifier<AccountCell>(), item));
    if (!cell)
        return nullptr;
    const int depth = depthOf(*account);
    // Set for every row drawn, because a reused cell may still carry an earlier setting.
    cell->setBalanceHidden(shouldNotShowMainBalance_);
    cell->setTitleColor(UIColorExt::dodgerBlueColor());
    cell->configureCellWithAccountName(indentedName(account->name, depth), indentedNumber(account->number, depth),
                                       account->total ? account->total->balance : QString(),
                                       !account->children.isEmpty());
    // A reused row shows the arrow of the item it now stands for.
    cell->setExpandable(!tree->isExpanded(item));
    return cell;
}

int AccountTableView::heightForItem(TreeTableView*, const TreePath&)
{
    return shouldNotShowMainBalance_ ? kRowHeightWithoutBalance : kRowHeight;
}

void AccountTableView::didSelectItem(TreeTableView* tree, const TreePath& item)
{
    // The scroll view knows rows by their flat position, so the path is translated into its place
    // among the rows now visible.
    const qsizetype row = tree->visibleItems().indexOf(item);
    if (row >= 0)
        tree->scrollView()->deselectRowAtIndexPath(platform::ui::IndexPath::forRow(int(row), 0));
    // The account is null when the path no longer leads to one, so the delegate must be ready for
    // that.
    if (AccountTableViewTableViewDelegate* delegate = delegate_.get())
        delegate->accountTableViewDidSelectAccount(this, accountOfItem(item));
}

void AccountTableView::didExpandItem(TreeTableView* tree, const TreePath& item)
{
    // False marks an open row and true a closed one, as in cellForItem. A row without a cell is
    // skipped here and gets its arrow when it is next drawn.
    if (auto* cell = qobject_cast<AccountCell*>(tree->cellForItem(item)))
        cell->setExpandable(false);
}

void AccountTableView::didCollapseItem(TreeTableView* tree, const TreePath& item)
{
    if (auto* cell = qobject_cast<AccountCell*>(tree->cellForItem(item)))
        cell->setExpandable(true);
}
