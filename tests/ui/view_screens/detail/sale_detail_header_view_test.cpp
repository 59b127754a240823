// The foldable section header of the table-based detail screens, the plain header and the row
// with its nested value table.
#include "view_screens/detail/cells/transaction_table_cell.h"
#include "view_screens/detail/sale_detail_header_view.h"
#include "view_screens/detail/transaction_detail_header.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "support/screen_test.h"

#include <QPushButton>
#include <QTest>

namespace {

// Keeps the header's answers in order, as pairs of the new open state and the index. Q_INTERFACES
// makes a qobject_cast from a QObject pointer to the delegate interface succeed; the plain QObject
// handed to setDelegate further down has no such entry.
class HeaderListener : public QObject, public SaleDetailHeaderViewDelegate {
    Q_OBJECT
    Q_INTERFACES(SaleDetailHeaderViewDelegate)
public:
    QList<std::pair<bool, qint64>> calls;
    void clickHeader(bool isOpened, qint64 index) override { calls.append({isOpened, index}); }
};

}  // namespace

using SaleDetailHeaderViewTest = testsupport::ScreenTest;

TEST_F(SaleDetailHeaderViewTest, ShowsTheSubtitleOnlyWhenThereIsOne)
{
    auto* header = BaseView::create<SaleDetailHeaderView>();
    header->setFixedWidth(375);
    show(header);
    header->loadData("Additional Info", "", false);
    // isHidden reads the label's own flag, so the answer does not depend on whether its parents
    // are on screen.
    EXPECT_TRUE(header->titleName2Label->isHidden());
    EXPECT_EQ(header->arrowName(), "ic-sale-down-black");
    EXPECT_FALSE(header->button->isChecked());
    screenshot(QStringLiteral("detail/sale_detail_header-closed"));

    // The same header is loaded again, so the label hidden by the first load must come back, and
    // the arrow and the checked state must follow the new flag.
    header->loadData("Payments", "2 payments, last on 05/03/2026", true);
    EXPECT_FALSE(header->titleName2Label->isHidden());
    EXPECT_EQ(header->titleName2Label->text(), "2 payments, last on 05/03/2026");
    EXPECT_EQ(header->arrowName(), "ic-sale-up-black");
    EXPECT_TRUE(header->button->isChecked());
    screenshot(QStringLiteral("detail/sale_detail_header-open-subtitle"));

    // A null string counts as no subtitle, just as the empty one did, and the label shown a moment
    // ago has to go again.
    header->loadData("Payments", QString(), true);
    EXPECT_TRUE(header->titleName2Label->isHidden());
}

TEST_F(SaleDetailHeaderViewTest, EachTapFlipsTheArrowAndTellsTheDelegateTheNewStateAndIndex)
{
    auto* header = BaseView::create<SaleDetailHeaderView>();
    header->setFixedWidth(375);
    show(header);
    HeaderListener listener;
    // An index other than zero shows that the header passes on the number it was given.
    header->setIndex(2);
    header->setDelegate(&listener);
    header->loadData("Item Info", "", false);

    QTest::mouseClick(header->button, Qt::LeftButton);
    EXPECT_EQ(header->arrowName(), "ic-sale-up-black");
    EXPECT_TRUE(header->button->isChecked());
    QTest::mouseClick(header->button, Qt::LeftButton);
    EXPECT_EQ(header->arrowName(), "ic-sale-down-black");
    EXPECT_FALSE(header->button->isChecked());
    // The header starts closed: the first tap opens it and reports {true, 2}, the second closes it
    // and reports {false, 2}.
    const QList<std::pair<bool, qint64>> expected = {{true, 2}, {false, 2}};
    EXPECT_EQ(listener.calls, expected);

    // An object that does not take the header's answers is told nothing; the arrow still turns.
    QObject stranger;
    header->setDelegate(&stranger);
    QTest::mouseClick(header->button, Qt::LeftButton);
    EXPECT_EQ(header->arrowName(), "ic-sale-up-black");
    // Still the two calls from before: the new delegate has taken the listener's place, so the
    // listener hears nothing of the third tap.
    EXPECT_EQ(listener.calls.size(), 2);
    // A delegate that has gone is not called.
    {
        // The listener dies at the end of this block while it is still the header's delegate. The
        // next tap would reach a destroyed object if the header did not notice that.
        HeaderListener gone;
        header->setDelegate(&gone);
    }
    QTest::mouseClick(header->button, Qt::LeftButton);
    EXPECT_EQ(header->arrowName(), "ic-sale-down-black");
}

TEST_F(SaleDetailHeaderViewTest, ThePlainHeaderAndTheNestedValueRows)
{
    auto* header = BaseView::create<TransactionDetailHeader>();
    header->configureHeaderWithTitle("Payment", QIcon());
    header->setToggleVisible(false);
    EXPECT_EQ(header->lblHeader->text(), "Payment");
    EXPECT_TRUE(header->btnToggle->isHidden());
    header->setToggleVisible(true);
    // This header is not on screen, so isVisible would be false for its button in both states;
    // isHidden tells them apart.
    EXPECT_FALSE(header->btnToggle->isHidden());
    header->btnToggleDidClick(header->btnToggle);  // does nothing
    // The header was not handed to show, so the test deletes it itself.
    delete header;

    auto* cell = BaseTableViewCell::create<TransactionTableCell>();
    cell->setFixedWidth(375);
    cell->lblTitle->setText("Amounts");
    show(cell);
    processEvents();
    EXPECT_EQ(cell->tableView->numberOfRowsInSection(0), TransactionTableCell::kValueRowCount);
    // As many visible cells as rows means that the nested table is tall enough to show its rows
    // without scrolling, which it does not allow.
    EXPECT_EQ(cell->tableView->visibleCells().size(), TransactionTableCell::kValueRowCount);
    for (platform::ui::TableViewCell* row : cell->tableView->visibleCells()) {
        auto* value = qobject_cast<LKValueCell*>(row);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->titleLabel()->text(), "");
    }
    EXPECT_EQ(cell->tableViewHeight(), cell->tableView->contentSize().height());
    // Without this check the equality above would also hold for a table that was not laid out,
    // with both heights at zero.
    EXPECT_GT(cell->tableViewHeight(), 0);
    EXPECT_FALSE(cell->tableView->isScrollEnabled());
}

#include "sale_detail_header_view_test.moc"
