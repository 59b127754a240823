// The account tree view on a fake data source: folded and open rows with their depth prefixes and
// arrows, balances on and off (with the row heights), taps and pull to refresh told to the
// delegate (or dropped without one), and the transaction row's reconciled mark.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/account_total.h"
#include "platform/ui/image_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/cashbank/account_table_view.h"
#include "screens/cashbank/cells/account_cell.h"
#include "screens/cashbank/cells/account_transaction_cell.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::TreePath;

namespace {

// Accounts built in memory are shown through the account tree view inside a host screen, and the
// tests tap its rows and read the labels, arrows and heights of the cells. A helper makes the
// accounts and gives one a total only when a balance is passed, so leaving it out yields an
// account without a total. One embedding object supplies the root accounts and records taps and
// refreshes; tests swap it for a silent one or for null to see what still works. The transaction
// cells are tested apart from the tree, on a plain sheet.
std::shared_ptr<Account> account(const QString& name, const QString& number, int depth, const QString& balance = {})
{
    auto made = std::make_shared<Account>();
    made->name = name;
    made->number = number;
    made->indent = depth;
    if (!balance.isNull()) {
        made->total = std::make_shared<AccountTotal>();
        made->total->balance = balance;
    }
    return made;
}

// The embedding screen: the root accounts, and what it was told.
class Embedder : public AccountTableViewTableViewDataSource, public AccountTableViewTableViewDelegate {
public:
    // Only the roots are counted here; the deeper rows come from the children held by the accounts
    // themselves.
    qint64 numberOfAccountsAtTableView(AccountTableView*) override { return roots.size(); }
    std::shared_ptr<Account> accountTableViewAccountAtIndex(AccountTableView*, qint64 index) override
    {
        // An index outside the list gives a null account instead of failing.
        return roots.value(index);
    }
    void accountTableViewDidSelectAccount(AccountTableView*, const std::shared_ptr<Account>& account) override
    {
        // A null account is written down as "none", so it would show up in a comparison and not
        // crash the test.
        tapped << (account ? account->name : QStringLiteral("none"));
    }
    void accountTableViewShouldRefresh(AccountTableView*) override { ++refreshes; }

    QList<std::shared_ptr<Account>> roots;
    QStringList tapped;
    int refreshes = 0;
};

// A screen that answers nothing.
class Silent : public AccountTableViewTableViewDataSource, public AccountTableViewTableViewDelegate {};

// Shows the view with two roots, of which the second has two levels below it. Tests start with the
// tree folded, and reach its cells by path through row() and tap().
class AccountTableViewTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // As paths: Kas is {0}, Rekening Bank {1}, Bank BCA {1, 0} with its two leaves {1, 0, 0}
        // and {1, 0, 1}, and Bank Mandiri {1, 1}.
        auto kas = account("Kas", "1-10001", 0, "Rp 12.500.000");
        auto bank = account("Rekening Bank", "1-10002", 0, "Rp 63.250.000");
        auto bca = account("Bank BCA", "1-10003", 1, "Rp 45.250.000");
        // BCA Valas is given no balance and so has no total, the case behind the empty balance
        // label checked later.
        bca->children << account("BCA Giro", "1-10004", 2, "Rp 5.000.000") << account("BCA Valas", "1-10005", 2);
        bank->children << bca << account("Bank Mandiri", "1-10006", 1, "Rp 18.000.000");
        screen.roots = {kas, bank};
        view = BaseView::create<AccountTableView>();
        view->setObjectName(QStringLiteral("accountTableView"));
        view->setDataSource(&screen);
        view->setDelegate(&screen);
        view->reloadData();
        // A screen that embeds the view whole.
        auto* host = new platform::ui::ViewController;
        // The layout makes the view a child of the host, and without margins the view fills it.
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        show(host);
        processEvents();
    }
    platform::ui::TreeTableView* tree() const { return view->treeView(); }
    // Null when the item has no cell or the cell is of another type.
    AccountCell* row(const TreePath& item) const { return qobject_cast<AccountCell*>(tree()->cellForItem(item)); }
    void tap(const TreePath& item)
    {
        // Pending events run first, so rows opened by an earlier tap have their cells before this
        // one is looked up.
        processEvents();
        QWidget* cell = tree()->cellForItem(item);
        ASSERT_TRUE(cell) << "no row on screen for the item";
        // The point lies near the top left corner, inside the row at either height, 76 or 112.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, 20));
        // The clock step and the events after it let work started by the click finish before the
        // caller looks at the result.
        advance(1);
        processEvents();
    }
    QStringList names() const
    {
        // Reads the label and not the account, so the depth prefix is part of the name. Each
        // visible item must have a cell on screen, because row() is used unchecked.
        QStringList shown;
        for (const TreePath& item : tree()->visibleItems())
            shown << row(item)->lblAccountName()->text();
        return shown;
    }

    Embedder screen;
    AccountTableView* view = nullptr;
};

// Covers both a data source that keeps the base class's answers and none at all; the reload after
// each change must drop the rows shown before.
TEST_F(AccountTableViewTest, WithoutAnAnsweringDataSourceTheTreeIsEmpty)
{
    Silent silent;
    view->setDataSource(&silent);
    view->reloadData();
    EXPECT_TRUE(tree()->visibleItems().isEmpty());
    view->setDataSource(nullptr);
    view->reloadData();
    EXPECT_TRUE(tree()->visibleItems().isEmpty());
}

TEST_F(AccountTableViewTest, DepthPrefixesTheNameAndTheNumber)
{
    // Depth 0 and below add nothing. From depth 1 the name gets 3 spaces a level and an arrow, and
    // the number 3 spaces a level plus 5: 8 at depth 1, 11 at depth 2.
    const struct {
        int depth;
        const char* name;
        const char* number;
    } cases[] = {
        {0, "Kas", "1-10001"},
        {-1, "Kas", "1-10001"},
        {1, "   ↳ Kas", "        1-10001"},
        {2, "      ↳ Kas", "           1-10001"},
    };
    for (const auto& c : cases) {
        // The arrow is not a Latin-1 character, so the expected text has to be read as UTF-8.
        EXPECT_EQ(AccountTableView::indentedName("Kas", c.depth), QString::fromUtf8(c.name)) << c.depth;
        EXPECT_EQ(AccountTableView::indentedNumber("1-10001", c.depth), QString::fromUtf8(c.number)) << c.depth;
    }
}

TEST_F(AccountTableViewTest, RowsOpenAndCloseWithTheirArrowAndEveryTapIsTold)
{
    EXPECT_EQ(names(), (QStringList{"Kas", "Rekening Bank"}));
    // Asked relative to the row, so the answer depends on the button's own hiding and not on
    // whether the window is shown.
    EXPECT_FALSE(row({0})->btnArrow()->isVisibleTo(row({0}))) << "no children, no arrow";
    EXPECT_TRUE(row({1})->btnArrow()->isVisibleTo(row({1})));
    EXPECT_EQ(row({1})->lblAccountName()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    screenshot("cashbank/account_tree-folded");

    // The parent goes first: Bank BCA has no row to tap until Rekening Bank is open.
    tap({1});
    tap({1, 0});
    EXPECT_EQ(names(), (QStringList{"Kas", "Rekening Bank", "   ↳ Bank BCA", "      ↳ BCA Giro", "      ↳ BCA Valas",
                                    "   ↳ Bank Mandiri"}));
    EXPECT_EQ(row({1, 0, 0})->lblAccountNumber()->text(), "           1-10004");
    EXPECT_EQ(row({1})->arrowImageName(), "ArrowUp-Grey");
    EXPECT_EQ(row({1, 0, 1})->lblBalance()->text(), "") << "an account without a total";
    // The delegate gets the account itself, so the names told carry no depth prefix.
    EXPECT_EQ(screen.tapped, (QStringList{"Rekening Bank", "Bank BCA"}));
    EXPECT_FALSE(tree()->scrollView()->indexPathForSelectedRow().isValid()) << "a tapped row is deselected";
    screenshot("cashbank/account_tree-open");

    tap({1, 0});
    EXPECT_EQ(row({1, 0})->arrowImageName(), "ArrowDown-Grey");
    // Closing Bank BCA takes away its two leaves, 6 rows down to 4, while its sibling Bank Mandiri
    // stays.
    EXPECT_EQ(names().size(), 4);
    tap({0});  // a leaf: told, nothing opens
    EXPECT_EQ(screen.tapped.last(), "Kas");
    EXPECT_EQ(names().size(), 4);
}

TEST_F(AccountTableViewTest, BalancesOffHideCaptionAndBalanceAndShortenEveryRow)
{
    // Opened first, so that the loop measures nested rows as well as roots: four rows on each
    // pass.
    tap({1});
    for (const bool hidden : {false, true}) {
        // The flag is set before the reload, and the events run before the heights are read, so
        // the cells have their new size by then.
        view->setShouldNotShowMainBalance(hidden);
        view->reloadData();
        processEvents();
        for (const TreePath& item : tree()->visibleItems()) {
            AccountCell* cell = row(item);
            EXPECT_EQ(cell->lblBalanceTitle()->isHidden(), hidden);
            EXPECT_EQ(cell->lblBalance()->isHidden(), hidden);
            EXPECT_EQ(cell->height(), hidden ? 76 : 112);
        }
        if (hidden)
            screenshot("cashbank/account_tree-balances_off");
    }
    // Balances are off by now, but the hidden caption still holds its text.
    EXPECT_EQ(row({0})->lblBalanceTitle()->text(), "Balance");
}

TEST_F(AccountTableViewTest, PullToRefreshAndTapsReachOnlyAnAnsweringDelegate)
{
    tree()->scrollView()->triggerPullToRefresh();
    processEvents();
    // One pull gives one call, counted after the events have run.
    EXPECT_EQ(screen.refreshes, 1);
    view->setActivityIndicatorVisible(false);  // the screen's answer stops the control

    Silent silent;
    // Only the delegate is replaced. The recording screen is still the data source, so there are
    // rows to tap, and its counters would betray a call that still reached it.
    view->setDelegate(&silent);
    tree()->scrollView()->triggerPullToRefresh();
    // The tap also runs the pending events, so a refresh from the second pull would have been
    // counted by the checks below.
    tap({1});
    EXPECT_EQ(screen.refreshes, 1);
    EXPECT_TRUE(screen.tapped.isEmpty());
    EXPECT_TRUE(tree()->isExpanded({1})) << "the tree still opens its row";
    EXPECT_FALSE(tree()->scrollView()->indexPathForSelectedRow().isValid());
}

// Needs only the common screen support, since the cells are made directly and no tree is involved.
class AccountTransactionRowTest : public testsupport::ScreenTest {};

TEST_F(AccountTransactionRowTest, ShowsItsReconciledMarkOnlyWhenReconciled)
{
    auto* reconciled = BaseTableViewCell::create<AccountTransactionCell>();
    auto* open = BaseTableViewCell::create<AccountTransactionCell>();
    // The last argument is the reconciled flag, and the two cells differ in it, so one shows the
    // mark and the other hides it.
    reconciled->configureCellWithTransactionNo("Bank Deposit #10021", "Setoran penjualan tunai", "Rp 2.500.000", true);
    open->configureCellWithTransactionNo("Bank Withdrawal #10022", "Bayar listrik", "-Rp 850.000", false);
    reconciled->setTitleColor(UIColorExt::dodgerBlueColor());
    auto* sheet = new QWidget;
    platform::ui::setBackgroundColor(sheet, Qt::white);  // the ground of a list
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(reconciled);
    column->addWidget(open);
    // The stretch takes up the spare height, so the two rows stay together at the top and are not
    // pulled apart.
    column->addStretch(1);
    show(sheet);
    processEvents();
    EXPECT_TRUE(reconciled->imgReconciled()->isVisibleTo(reconciled));
    EXPECT_FALSE(open->imgReconciled()->isVisibleTo(open));
    EXPECT_EQ(open->lblTotal()->text(), "-Rp 850.000");
    EXPECT_EQ(open->lblTotalTitle()->text(), "Total");
    screenshot("cashbank/account_transaction_rows");
}

}  // namespace
