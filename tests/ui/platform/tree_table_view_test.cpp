// The tree table view: items with children open and close under a tap, the delegate is told,
// and open items survive a reload while they still exist.
#include "platform/ui/tree_table_view.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::ui::TableViewCell;
using platform::ui::TreePath;
using platform::ui::TreeTableView;

namespace {

// A fixed three-level account tree is served by one object that is both data source and delegate,
// and a shown tree view lays it out in rows. The tests click the cells, then compare the names of
// the visible items in row order with what should be open. The delegate side keeps its own lists
// of selected, expanded and collapsed paths, so a change made by a tap can be told from one made
// by code. Changing the top-level count and reloading makes items vanish and come back.
class AccountCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AccountCell(QWidget* parent = nullptr) : TableViewCell(parent), label(new QLabel(this))
    {
        (new QVBoxLayout(this))->addWidget(label);
    }
    QLabel* label;
};

// Assets (Cash, Bank (BCA, Mandiri)), Liabilities (none), Equity.
class Accounts : public platform::ui::TreeTableViewDataSource, public platform::ui::TreeTableViewDelegate {
public:
    int numberOfChildrenOfItem(TreeTableView*, const TreePath& item) override
    {
        // The empty path stands for the root, so its answer is the number of top-level rows.
        if (item.isEmpty())
            return topLevel;
        if (item == TreePath{0})
            return 2;
        if (item == TreePath{0, 1})
            return 2;
        return 0;
    }
    TableViewCell* cellForItem(TreeTableView* tree, const TreePath& item) override
    {
        // The cast is unchecked: it relies on the cells registered under this identifier being
        // AccountCell.
        auto* cell = static_cast<AccountCell*>(tree->dequeueReusableCell(QStringLiteral("AccountCell"), item));
        // Four spaces a level: {0, 1, 1} is at level 2, so Mandiri is drawn after 8 spaces.
        cell->label->setText(QString(TreeTableView::levelOfItem(item) * 4, QLatin1Char(' ')) + name(item));
        return cell;
    }
    int heightForItem(TreeTableView*, const TreePath&) override { return 44; }
    void didSelectItem(TreeTableView*, const TreePath& item) override { selected << item; }
    void didExpandItem(TreeTableView*, const TreePath& item) override { expanded << item; }
    void didCollapseItem(TreeTableView*, const TreePath& item) override { collapsed << item; }

    static QString name(const TreePath& item)
    {
        static const QHash<TreePath, QString> names{{{0}, "Assets"},    {{1}, "Liabilities"}, {{2}, "Equity"},
                                                    {{0, 0}, "Cash"},   {{0, 1}, "Bank"},     {{0, 1, 0}, "BCA"},
                                                    {{0, 1, 1}, "Mandiri"}};
        // A path that is not in the table gives an empty name.
        return names.value(item);
    }

    int topLevel = 3;
    QList<TreePath> selected, expanded, collapsed;
};

class TreeTableViewUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seven rows of 44 points take 308 of the 500, so the fully open tree fits and a tap finds
        // its cell without scrolling.
        tree.resize(375, 500);
        tree.registerCell<AccountCell>();
        tree.setDataSource(&accounts);
        tree.setDelegate(&accounts);
        tree.show();
        QCoreApplication::processEvents();
    }
    void tap(const TreePath& item)
    {
        TableViewCell* cell = tree.cellForItem(item);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QStringList shown() const
    {
        QStringList names;
        for (const TreePath& item : tree.visibleItems())
            names << Accounts::name(item);
        return names;
    }

    // Declared before the tree, so it is destroyed after the tree that was given its address.
    Accounts accounts;
    TreeTableView tree;
};

}  // namespace

TEST_F(TreeTableViewUi, TapsOpenAndCloseItemsWithChildren)
{
    EXPECT_EQ(shown(), QStringList({"Assets", "Liabilities", "Equity"}));
    EXPECT_EQ(tree.scrollView()->numberOfRowsInSection(0), 3);

    tap({0});
    EXPECT_EQ(shown(), QStringList({"Assets", "Cash", "Bank", "Liabilities", "Equity"}));
    tap({0, 1});
    EXPECT_EQ(shown(), QStringList({"Assets", "Cash", "Bank", "BCA", "Mandiri", "Liabilities", "Equity"}));
    EXPECT_EQ(TreeTableView::levelOfItem({0, 1, 1}), 2);
    // The open tree is one flat section: 3 top-level rows, 2 under Assets and 2 under Bank.
    EXPECT_EQ(tree.scrollView()->numberOfRowsInSection(0), 7);
    tap({1});  // no children: only selected
    tap({0});
    EXPECT_EQ(shown(), QStringList({"Assets", "Liabilities", "Equity"}));
    EXPECT_EQ(accounts.expanded, QList<TreePath>({{0}, {0, 1}}));
    // Bank's rows vanish along with Assets, yet only the tapped item is reported as collapsed.
    EXPECT_EQ(accounts.collapsed, QList<TreePath>({{0}}));
    EXPECT_EQ(accounts.selected, QList<TreePath>({{0}, {0, 1}, {1}, {0}}));

    // Bank stays open inside the closed Assets; from code nobody is told.
    tree.expandItem({0});
    EXPECT_EQ(shown().size(), 7);
    EXPECT_EQ(accounts.expanded.size(), 2);
}

TEST_F(TreeTableViewUi, AReloadForgetsOpenItemsThatAreGone)
{
    tree.expandItem({0});
    tree.expandItem({2});  // no children: stays closed
    EXPECT_FALSE(tree.isExpanded({2}));
    accounts.topLevel = 0;
    tree.reloadData();
    EXPECT_TRUE(tree.visibleItems().isEmpty());
    accounts.topLevel = 3;
    tree.reloadData();
    // With the accounts back, Assets must be closed: 3 rows, where a remembered open state would
    // give at least 5.
    EXPECT_FALSE(tree.isExpanded({0}));
    EXPECT_EQ(shown().size(), 3);
}

TEST(TreeTableView, WithoutADataSourceItShowsNothing)
{
    TreeTableView tree;
    tree.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tree.visibleItems().isEmpty());
    platform::ui::TreeTableViewDataSource unanswered;
    tree.setDataSource(&unanswered);
    EXPECT_TRUE(tree.visibleItems().isEmpty());
}

#include "tree_table_view_test.moc"
