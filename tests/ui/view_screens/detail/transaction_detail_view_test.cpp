// The document detail view on its own: its blocks and rows collapsing, its folding arrows, the
// lines five at a time, the attachment strip and the floating action menu.
#include "view_screens/detail/transaction_detail_view.h"

#include "components/lk_label.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/scroll_view.h"
#include "support/screen_test.h"
#include "view_screens/detail/cells/transaction_item_cell.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Lines named "Line 1", "Line 2" ...; taxes only when asked for.
class Lines : public TransactionDetailViewDataSource {
public:
    // Read through numberOfItems(), so a test that changes it calls reloadItem() afterwards to
    // have the view show the new number of lines.
    int count = 0;
    int attachments = 0;
    // When false, the tax answer is a null QString instead of a text, which the line cell shows as
    // an empty label.
    bool answersTax = true;
    int numberOfItems() override { return count; }
    QString nameOfItemAtIndex(int index) override { return QStringLiteral("Line %1").arg(index + 1); }
    QString indexOfItemAtIndex(int index) override { return QStringLiteral("item %1/%2").arg(index + 1).arg(count); }
    QString priceOfItemAtIndex(int) override { return QStringLiteral("Rp. 10.000,00"); }
    QString taxOfItemAtIndex(int) override { return answersTax ? QStringLiteral("PPN 11%") : QString(); }
    int numberOfAttachments() override { return attachments; }
    QString nameOfAttachmentAtIndex(int index) override { return QStringLiteral("receipt-%1.pdf").arg(index + 1); }
};

// Writes each callback down as a short text in one list, so a single comparison checks which
// callbacks came, how often, in what order and with which index. A test with several phases clears
// the list in between or reckons with what is already in it.
class Taps : public TransactionDetailViewDelegate {
public:
    QStringList told;
    void transactionItemDidSelectAtIndex(int index) override { told << QStringLiteral("item %1").arg(index); }
    void transactionAttachmentDidSelectAtIndex(int index) override { told << QStringLiteral("attachment %1").arg(index); }
    void transactionViewHistoryDidClick() override { told << QStringLiteral("history"); }
    void transactionWithholdingAccountDidClick() override { told << QStringLiteral("withholding account"); }
    void transactionDepositAccountDidClick() override { told << QStringLiteral("deposit account"); }
    void transactionShouldExport() override { told << QStringLiteral("export"); }
    void transactionShouldShareLink() override { told << QStringLiteral("share"); }
    void transactionShouldSendEmail() override { told << QStringLiteral("email"); }
    void transactionShouldHandlePayment() override { told << QStringLiteral("payment"); }
    void transactionShouldHandleConvert() override { told << QStringLiteral("convert"); }
};

class TransactionDetailViewTest : public testsupport::ScreenTest {
protected:
    static constexpr int kPageHeight = 760;

    // Builds a bare page with its data source and delegate attached but no document in it. Blocks
    // stay collapsed until a test opens them or calls fillAll(). The closing processEvents() lets
    // the first layout run, so heights can be read straight after.
    TransactionDetailView* make()
    {
        view = BaseView::create<TransactionDetailView>();
        view->setDataSource(&lines);
        view->setDelegate(&taps);
        view->setMinimumHeight(kPageHeight);
        show(view.data());
        processEvents();
        return view;
    }

    QWidget* part(const char* name) const { return find<QWidget>(QLatin1String(name), view); }
    // Asks the view for its collapse state and reads no geometry, so it can be used right after a
    // setter. takesRoom() and direct height checks read laid-out sizes, and after opening
    // something they need processEvents() first.
    bool collapsed(const char* name) const { return view->isCollapsed(part(name)); }
    // The page as a user sees it: the block or row takes room on screen.
    bool takesRoom(const char* name) const
    {
        // isVisibleTo(view) asks whether the part would be visible when the view is, so it also
        // notices a hidden container between the two. The height is checked too because a
        // collapsed part can be zero high without being hidden.
        QWidget* shown = part(name);
        return shown->isVisibleTo(view) && shown->height() > 0;
    }
    // Loads a typical open sales invoice and opens the blocks around it. Withholding, deposit,
    // discounts and credit memo are left empty, so their rows stay collapsed. The attachment block
    // gets a title but is not opened; tests that need it do so themselves. The number of lines
    // comes from lines.count, which is 0 unless a test has raised it.
    void fillAll()
    {
        view->setHeaderVisible(true);
        view->setContainerItemInfoVisible(true);
        view->setContainerAmountOtherVisible(true);
        view->setInvoiceInformationHeaderVisible(true);
        view->setItemInfoHeaderTitle(QStringLiteral("Item Info"));
        view->setAmountOtherHeaderTitle(QStringLiteral("Amounts"));
        view->setInvoiceInformationHeaderTitle(QStringLiteral("Additional Info"));
        view->setAttachmentHeaderTitle(QStringLiteral("Attachments"));
        view->setupHeaderWithTransactionNo("Sales Invoice #SI/00012", "PT Maju Jaya", "Rp. 1.110.000,00", "Open",
                                           "05/03/2026", "04/04/2026", "Net 30");
        TransactionDetailView::Amounts a;
        a.subtotal = "Rp. 1.000.000,00";
        a.taxName = "PPN 11%";
        a.taxValue = "Rp. 110.000,00";
        a.total = "Rp. 1.110.000,00";
        a.balanceDue = "Rp. 1.110.000,00";
        view->setupAmount(a);
        TransactionDetailView::Information i;
        i.billingAddress = "Jl. Sudirman 1, Jakarta";
        i.memo = "Thank you";
        view->setupInvoiceInformation(i);
        view->reloadItem();
        view->setViewHistoryVisible(true);
        view->setLastUpdated("Last updated at 05/03/2026, 03:30:00 PM");
        processEvents();
    }
    QStringList actionTitles() const
    {
        QStringList titles;
        for (platform::ui::FloatingActionButtonItem* item : view->actionButton()->items())
            titles << item->title();
        return titles;
    }
    // The load-more button of the lines' footer, while there is one.
    static QPushButton* loadMoreOf(TransactionDetailView* shown)
    {
        // Without further lines to load the table has no footer, so the null case is a normal
        // answer, and tests use it to tell that the list is complete.
        QWidget* footer = shown->itemTable()->footerViewForSection(0);
        return footer ? footer->findChild<QPushButton*>(QStringLiteral("btnLoadMore")) : nullptr;
    }
    QPushButton* loadMore() const { return loadMoreOf(view); }
    // A tap on the footer's button, scrolled into the window first as a user would.
    void tapLoadMore(TransactionDetailView* shown)
    {
        // An offset far larger than the page stands for its very end. The tap needs loadMoreOf()
        // to find a button, so callers make sure beforehand that one is there.
        shown->contentScrollView()->setContentOffset(QPoint(0, 100000));
        processEvents();
        QTest::mouseClick(loadMoreOf(shown), Qt::LeftButton);
        // The replaced footer goes once the event loop turns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the deferred deletions have been delivered by hand, because processEvents()
        // alone does not deliver those posted at this loop level. The layout then settles without
        // the old footer, and the next lookup finds the new one or none.
        processEvents();
    }

    Lines lines;
    Taps taps;
    // A guarded pointer: it turns null when the view is deleted, which the floating menu test does
    // itself before the fixture is torn down.
    QPointer<TransactionDetailView> view;
};

}  // namespace

TEST_F(TransactionDetailViewTest, RightAfterCreationEveryBlockIsCollapsedAndPullingStillRefreshes)
{
    make();
    for (const char* block : {"containerHeader", "containerReconciled", "containerItemInfo", "containerAmountOther",
                              "containerInvoiceInformation", "containerAttachment", "containerSecondaryTitle"})
        EXPECT_FALSE(takesRoom(block)) << block;
    // The history link is collapsed by height alone. It counts as not hidden even now, unlike the
    // attachment block, which is hidden as well when closed.
    EXPECT_FALSE(part("containerViewHistory")->isHidden());
    EXPECT_EQ(part("containerViewHistory")->height(), 0);
    for (const char* row : {"containerSubtotal", "containerTax", "containerBalanceDue", "containerOriginFrom",
                            "containerMemo"})
        EXPECT_TRUE(collapsed(row)) << row;
    // No action has been added yet, and the button shows itself only while it has items.
    EXPECT_FALSE(view->actionButton()->isVisible());
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblSubtotalTitle"), view)->text(), "Subtotal");

    struct Refreshes : BaseScrollScreenViewDelegate {
        int asked = 0;
        void scrollScreenShouldRefresh(BaseScrollScreenView*) override { ++asked; }
    } refreshes;
    view->setScrollDelegate(&refreshes);
    // Pulling has to reach the scroll delegate even though the page has no open block and so
    // hardly any content.
    view->contentScrollView()->triggerPullToRefresh();
    EXPECT_EQ(refreshes.asked, 1);
    screenshot(QStringLiteral("detail/transaction_detail_view-empty"));
}

TEST_F(TransactionDetailViewTest, EachAmountRowIsDecidedByItsOwnAmount)
{
    make();
    // The rows' collapse state could be read without this, but the heights compared at the end
    // need the enclosing block open.
    view->setContainerAmountOtherVisible(true);
    struct Case {
        const char* what;
        TransactionDetailView::Amounts amounts;
        const char* row;
        bool open;
    };
    // The field that opens a row is not always the one expected. The tax row goes by its name:
    // "Rp. 1,00" alone leaves it collapsed, "PPN 11%" alone opens it. Withholding and deposit go
    // by the amount, so an account without one opens nothing. A discount after tax must not open
    // the row of the discount before tax.
    const Case cases[] = {
        {"a subtotal", {.subtotal = "Rp. 10,00"}, "containerSubtotal", true},
        {"a tax value without its name", {.taxValue = "Rp. 1,00"}, "containerTax", false},
        {"a tax name without a value", {.taxName = "PPN 11%"}, "containerTax", true},
        {"a withholding account without an amount", {.withholdingAccount = "(2-20500) Utang Pajak"},
         "containerWithholding", false},
        {"a deposit account without an amount", {.depositAccount = "(1-10001) Kas"}, "containerDeposit", false},
        {"a deposit", {.deposit = "Rp. 5,00"}, "containerDeposit", true},
        {"a discount after tax", {.discountAfterTax = "Rp. 2,00"}, "containerDiscountAfterTax", true},
        {"a discount after tax, not before", {.discountAfterTax = "Rp. 2,00"}, "containerDiscount", false},
        {"a credit memo", {.creditMemo = "Rp. 3,00"}, "containerCreditMemo", true},
        {"nothing", {}, "containerTotal", false},
    };
    // One view serves all cases, so each setupAmount() has to decide the rows afresh from its own
    // amounts and not add to those of the case before.
    for (const Case& c : cases) {
        view->setupAmount(c.amounts);
        EXPECT_EQ(!collapsed(c.row), c.open) << c.what;
        // A collapsed row stays in the page, zero high but not hidden.
        EXPECT_FALSE(part(c.row)->isHidden()) << c.what;
    }

    // Two taxes of one name keep a line each, name and amount.
    view->setupAmount({.taxName = "PPN 11%\nPPN 11%\n", .taxValue = "Rp. 110,00\nRp. 55,00\n"});
    // The trailing newline of both inputs is dropped, so two taxes give exactly two lines in each
    // label. Equal names are not merged, which keeps each amount beside its name.
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblTaxName"), view)->text(), "PPN 11%\nPPN 11%");
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblTaxValue"), view)->text(), "Rp. 110,00\nRp. 55,00");
    processEvents();
    // These last amounts hold no total, so that row is zero high, while the tax row grows with its
    // text.
    EXPECT_EQ(part("containerTotal")->height(), 0);
    EXPECT_GT(part("containerTax")->height(), 0);
}

TEST_F(TransactionDetailViewTest, TheReturnFormOverridesTheWithholdingAndBalanceDueRows)
{
    make();
    view->setContainerAmountOtherVisible(true);
    // Chosen so that both rows start out opposite to the return form: an account without an amount
    // keeps withholding collapsed, and the balance due opens its own row. The two assertions below
    // make sure that the later checks really see a change.
    view->setupAmount({.withholdingAccount = "(2-20500) Utang Pajak", .total = "Rp. 50,00", .balanceDue = "Rp. 50,00"});
    ASSERT_TRUE(collapsed("containerWithholding"));
    ASSERT_FALSE(collapsed("containerBalanceDue"));
    // Goes after setupAmount(), since that call decides the same rows from the amounts and this
    // one overrides the result.
    view->setAmountOtherForTransactionTypeReturn();
    EXPECT_FALSE(collapsed("containerWithholding"));
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblWithholdingTitle"), view)->text(), "Withholding Refunded");
    // The account given above is wiped together with its title, so the opened row does not show an
    // account for the refund.
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblWithholdingAccount"), view)->text(), "");
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblWithholdingAccountTitle"), view)->text(), "");
    EXPECT_TRUE(collapsed("containerBalanceDue"));
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblTaxTitle"), view)->text(), "");
    // The wording for a return goes into the label for the tax name, and the title label is
    // emptied.
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblTaxName"), view)->text(), "Returned Tax");
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblTotalTitle"), view)->text(), "Total Return");
}

TEST_F(TransactionDetailViewTest, TheInformationBlockOpensOnlyForMoreThanTheOrigin)
{
    make();
    // The origin opens its own row, but by itself it is not enough to open the block around it, so
    // the row stays out of sight.
    view->setupInvoiceInformation({.originFrom = "Sales Order #SO/00003"});
    EXPECT_FALSE(collapsed("containerOriginFrom"));
    EXPECT_FALSE(takesRoom("containerInvoiceInformation"));

    // A memo beside the origin is enough to open the block. The rows still follow their own texts,
    // so the tags row remains collapsed.
    view->setupInvoiceInformation({.originFrom = "Sales Order #SO/00003", .memo = "Urgent"});
    processEvents();
    EXPECT_TRUE(takesRoom("containerInvoiceInformation"));
    EXPECT_FALSE(collapsed("containerMemo"));
    EXPECT_TRUE(collapsed("containerTags"));

    // Empty information closes the block again, which matters when a view is filled a second time.
    view->setupInvoiceInformation({});
    EXPECT_FALSE(takesRoom("containerInvoiceInformation"));
}

TEST_F(TransactionDetailViewTest, HidingTwiceAndShowingOnceOpensABlockCompletely)
{
    make();
    fillAll();
    // The height of the filled block is the measure for the end of the test: after hiding and
    // showing, it must come back to exactly this value and not just to something above zero.
    const int open = part("containerAmountOther")->height();
    ASSERT_GT(open, 0);
    view->setContainerAmountOtherVisible(false);
    CollapseConstraint* first = view->collapseConstraintOf(part("containerAmountOther"));
    ASSERT_NE(first, nullptr);
    view->setContainerAmountOtherVisible(false);
    // The second hide must keep the constraint of the first. If it added another, the single show
    // below would remove one and the other would still hold the block at zero height.
    EXPECT_EQ(view->collapseConstraintOf(part("containerAmountOther")), first);
    view->setContainerAmountOtherVisible(true);
    processEvents();
    EXPECT_EQ(view->collapseConstraintOf(part("containerAmountOther")), nullptr);
    EXPECT_EQ(part("containerAmountOther")->height(), open);

    // The same for a row, and for the due-date column.
    view->setAmountOthersSubtotalVisible(false);
    view->setAmountOthersSubtotalVisible(false);
    view->setAmountOthersSubtotalVisible(true);
    processEvents();
    EXPECT_GT(part("containerSubtotal")->height(), 0);
    view->setDueVisible(false);
    view->setDueVisible(false);
    processEvents();
    // The due-date column collapses sideways, so its width is checked here where blocks and rows
    // are checked by height.
    EXPECT_EQ(part("containerDue")->width(), 0);
    view->setDueVisible(true);
    processEvents();
    EXPECT_GT(part("containerDue")->width(), 0);

    // Views that are no rows are ignored by the row collapse.
    view->setContainer(part("containerHeader"), false);
    // The header is a block and not a row, so the call must leave no constraint behind and the
    // header keeps its height.
    EXPECT_EQ(view->constraintWithContainer(part("containerHeader")), nullptr);
    EXPECT_TRUE(takesRoom("containerHeader"));
    // A null container must simply be ignored; getting past this call is the whole check.
    view->setContainer(nullptr, false);
}

TEST_F(TransactionDetailViewTest, TapsOnTheTwoAccountsAreToldToTheDelegateWhetherOrNotTheyReadAsLinks)
{
    make();
    fillAll();
    TransactionDetailView::Amounts a;
    a.withholding = "Rp. 20.000,00";
    a.withholdingAccount = "(2-20500) Utang Pajak";
    a.deposit = "Rp. 50.000,00";
    a.depositAccount = "(1-10001) Kas";
    // fillAll() gives no withholding or deposit, so both rows would be collapsed and could not be
    // tapped. Amounts are set along with the accounts because the amounts are what opens the rows.
    view->setupAmount(a);
    processEvents();
    auto* withholding = find<LKLabel>(QStringLiteral("lblWithholdingAccount"), view);
    auto* deposit = find<LKLabel>(QStringLiteral("lblDepositAccount"), view);
    const struct {
        bool links;
    } cases[] = {{false}, {true}};
    // The link setting may change how the accounts look but not whether a tap is told. Both values
    // therefore expect the same two entries in the same order.
    for (const auto& c : cases) {
        taps.told.clear();
        view->setWithholdingAccountClickable(c.links);
        view->setDepositAccountClickable(c.links);
        QTest::mouseClick(withholding, Qt::LeftButton);
        QTest::mouseClick(deposit, Qt::LeftButton);
        EXPECT_EQ(taps.told, QStringList({"withholding account", "deposit account"})) << c.links;
    }
    // While an action runs, the accounts ignore taps like everything else.
    taps.told.clear();
    // The loop ends with both accounts set as links, so it is the disabled state alone that keeps
    // this tap from being told.
    view->setActionsEnabled(false);
    QTest::mouseClick(withholding, Qt::LeftButton);
    EXPECT_TRUE(taps.told.isEmpty());
}

TEST_F(TransactionDetailViewTest, TheHistoryLinkCollapsesWithoutHidingAndTheAttachmentsHideToo)
{
    make();
    fillAll();
    EXPECT_EQ(part("containerViewHistory")->height(), TransactionDetailView::kViewHistoryHeight);
    QTest::mouseClick(part("btnViewHistory"), Qt::LeftButton);
    EXPECT_EQ(taps.told, QStringList{"history"});
    view->setViewHistoryVisible(false);
    processEvents();
    EXPECT_FALSE(part("containerViewHistory")->isHidden());
    EXPECT_EQ(part("containerViewHistory")->height(), 0);

    lines.attachments = 3;
    // The number of attachments is raised first and then reloaded, so the strip already holds its
    // thumbnails when the block opens.
    view->reloadAttachment();
    view->setAttachmentVisible(true);
    processEvents();
    EXPECT_EQ(part("containerAttachment")->height(), TransactionDetailView::kAttachmentHeight);
    view->setAttachmentVisible(false);
    // Closing the attachments both hides the block and limits its height to 0, whereas the history
    // link above only loses its height.
    EXPECT_TRUE(part("containerAttachment")->isHidden());
    EXPECT_EQ(part("containerAttachment")->maximumHeight(), 0);
}

TEST_F(TransactionDetailViewTest, TheArrowsFoldAndUnfoldTheirBodies)
{
    make();
    fillAll();
    QTest::mouseClick(view->amountOtherArrow(), Qt::LeftButton);
    EXPECT_EQ(view->amountOtherArrowImageName(), "ArrowDown-Grey");
    // Folding collapses the body and leaves the header with its arrow in place; otherwise there
    // would be nothing left to tap for unfolding. The image name follows the state: down when
    // folded, up when open.
    EXPECT_TRUE(collapsed("containerAmountOtherBody"));
    processEvents();
    screenshot(QStringLiteral("detail/transaction_detail_view-amounts-folded"));
    QTest::mouseClick(view->amountOtherArrow(), Qt::LeftButton);
    EXPECT_EQ(view->amountOtherArrowImageName(), "ArrowUp-Grey");
    EXPECT_FALSE(collapsed("containerAmountOtherBody"));

    QTest::mouseClick(view->invoiceInformationArrow(), Qt::LeftButton);
    EXPECT_EQ(view->invoiceInformationArrowImageName(), "ArrowDown-Grey");
    EXPECT_TRUE(collapsed("containerInvoiceInformationBody"));
    QTest::mouseClick(view->invoiceInformationArrow(), Qt::LeftButton);
    EXPECT_FALSE(collapsed("containerInvoiceInformationBody"));
}

TEST_F(TransactionDetailViewTest, LinesShowFiveAtATimeAndTheRaisedLimitStays)
{
    make();
    fillAll();
    struct Case {
        int count;
        QList<int> shownAfterEachTap;  // the first before any tap
    };
    // The limit starts at 5 and grows by 5 with each tap, and the rows shown are the smaller of
    // limit and count. With 12 lines the limits 5, 10 and 15 give 5, 10 and 12 rows. Exactly 5
    // lines fit the first limit, so there is no button at all, and 0 lines give an empty table.
    const Case cases[] = {
        {0, {0}},
        {5, {5}},
        {6, {5, 6}},
        {12, {5, 10, 12}},
    };
    for (const Case& c : cases) {
        // Each case needs a view of its own, because a raised limit survives reloads and would
        // spoil the first step of the next case.
        auto* fresh = BaseView::create<TransactionDetailView>();
        std::unique_ptr<TransactionDetailView> owned(fresh);
        Lines counted;
        counted.count = c.count;
        fresh->setDataSource(&counted);
        fresh->resize(375, 812);
        fresh->setContainerItemInfoVisible(true);
        fresh->show();
        fresh->reloadItem();
        processEvents();
        for (int step = 0; step < c.shownAfterEachTap.size(); ++step) {
            EXPECT_EQ(fresh->tempTotalItemCount(), c.shownAfterEachTap[step]) << c.count << " lines, step " << step;
            EXPECT_EQ(fresh->itemTable()->numberOfRowsInSection(0), c.shownAfterEachTap[step]);
            // At the last step all lines are shown, so both button and footer have to be gone. At
            // the earlier steps the footer has its full height.
            const bool last = step + 1 == c.shownAfterEachTap.size();
            QPushButton* button = loadMoreOf(fresh);
            EXPECT_EQ(button == nullptr, last) << c.count << " lines, step " << step;
            EXPECT_EQ(fresh->itemTable()->footerViewForSection(0) ? fresh->itemTable()->footerViewForSection(0)->height() : 0,
                      last ? 0 : TransactionDetailView::kLoadMoreFooterHeight);
            if (!last && button)
                tapLoadMore(fresh);
        }
        // The table is as tall as its rows and footer: the page scrolls, never the table.
        EXPECT_EQ(fresh->itemTable()->height(), fresh->itemTable()->contentSize().height()) << c.count;
    }

    // A reload of the document keeps the raised limit.
    lines.count = 8;
    // The fixture's own view has not been tapped yet, so with 8 lines it shows 5 and offers the
    // rest.
    view->reloadItem();
    processEvents();
    ASSERT_NE(loadMore(), nullptr);
    EXPECT_EQ(loadMore()->text(), "Load More");
    EXPECT_EQ(loadMore()->size(), QSize(TransactionDetailView::kLoadMoreButtonWidth,
                                        TransactionDetailView::kLoadMoreButtonHeight));
    // Scrolls the page to shortly before the end of the table, so that the button is in the
    // picture.
    view->contentScrollView()->setContentOffset(QPoint(0, view->itemTable()->height() - 200));
    processEvents();
    screenshot(QStringLiteral("detail/transaction_detail_view-load-more"));
    const int before = view->itemTable()->height();
    tapLoadMore(view);
    EXPECT_GT(view->itemTable()->height(), before);
    // The table grows with its rows and must not scroll inside itself, even though the page around
    // it was scrolled for the tap.
    EXPECT_EQ(view->itemTable()->contentOffset(), QPoint(0, 0));
    view->reloadItem();
    processEvents();
    // The limit went from 5 to 10 and the reload did not put it back. With 8 lines all rows fit,
    // so there are 8 cells and no button.
    EXPECT_EQ(view->tempMaxTotalItemCount(), 10);
    EXPECT_EQ(view->itemCells().size(), 8);
    EXPECT_EQ(loadMore(), nullptr);
}

TEST_F(TransactionDetailViewTest, ALineShowsWhatTheDataSourceAnswersAndATapReportsItsRow)
{
    make();
    fillAll();
    lines.count = 3;
    lines.answersTax = false;
    view->reloadItem();
    processEvents();
    ASSERT_EQ(view->itemCells().size(), 3);
    TransactionItemCell* second = view->itemCells().at(1);
    // The second cell has row index 1. Its texts count from one, while the delegate below is told
    // the zero-based index, "item 1".
    EXPECT_EQ(second->lblTitle->text(), "Line 2");
    EXPECT_EQ(second->lblIndex->text(), "item 2/3");
    EXPECT_EQ(second->lblValueInfo->text(), "");
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(taps.told, QStringList{"item 1"});
    // The selection is dropped again after the tap is reported, so the row does not stay marked.
    EXPECT_FALSE(view->itemTable()->indexPathForSelectedRow().isValid());

    // While an action runs, taps are not reported.
    view->setActionsEnabled(false);
    QTest::mouseClick(second, Qt::LeftButton);
    // The list was not cleared, so it still holds the first tap, and a size of 1 means that the
    // second one added nothing.
    EXPECT_EQ(taps.told.size(), 1);
}

TEST_F(TransactionDetailViewTest, AttachmentsShowAsThumbnailsAsTallAsTheStrip)
{
    // Two window heights at the same width: the thumbnails have to follow the strip's real height
    // on both. Every pass makes its own view and closes it at the end.
    for (const QSize size : {QSize(375, 812), QSize(375, 667)}) {
        make();
        window()->resize(size);
        fillAll();
        lines.attachments = 3;
        view->reloadAttachment();
        view->setAttachmentVisible(true);
        processEvents();
        platform::ui::CollectionView* strip = view->attachmentCollection();
        ASSERT_EQ(strip->numberOfItemsInSection(0), 3);
        // Each thumbnail, as laid out: half the strip's width and its whole height, side by side
        // from the strip's left inset with 8 points between them, the third beyond the edge.
        const int half = strip->width() / 2;
        EXPECT_EQ(strip->width(), size.width()) << size.height();
        for (int index = 0; index < 3; ++index) {
            platform::ui::CollectionViewCell* thumbnail = strip->cellForItemAtIndexPath(platform::ui::IndexPath::forRow(index, 0));
            // This holds for the third thumbnail too, although it starts beyond the visible edge,
            // so the strip must have a cell for it before any scrolling.
            ASSERT_TRUE(thumbnail);
            const QRect frame(thumbnail->mapTo(strip, QPoint()), thumbnail->size());
            EXPECT_EQ(frame.width(), half) << index;
            EXPECT_EQ(frame.height(), strip->height()) << index;
            EXPECT_EQ(frame.top(), 0) << index;
            // For a strip 375 wide, half is 187 in whole numbers, so the left edges are 16, 211
            // and 406.
            EXPECT_EQ(frame.left(), 16 + index * (half + 8)) << index;
        }
        // It scrolls sideways to its last thumbnail and its right inset.
        EXPECT_TRUE(strip->scrollsHorizontally());
        // At a width of 375 this is 16 + 561 + 16 + 16 = 609, which is more than the strip and
        // makes it scroll.
        EXPECT_EQ(strip->contentSize(), QSize(16 + 3 * half + 2 * 8 + 16, strip->height()));
        strip->setContentOffset(QPoint(100000, 0));
        processEvents();
        platform::ui::CollectionViewCell* last = strip->cellForItemAtIndexPath(platform::ui::IndexPath::forRow(2, 0));
        // The huge offset stops at the end of the content, 609 - 375 = 234. The last thumbnail
        // then runs from 172 to 359, which leaves the inset of 16 up to 375.
        EXPECT_EQ(last->mapTo(strip, QPoint(last->width(), 0)).x() + 16, strip->width());
        strip->setContentOffset(QPoint(0, 0));
        processEvents();
        // Called directly instead of through a click, so the check covers the way from an index
        // path to the delegate and not the hit testing.
        view->didSelectItemAtIndexPath(strip, {0, 2});
        EXPECT_EQ(taps.told, QStringList{"attachment 2"});
        view->contentScrollView()->setContentOffset(QPoint(0, 100000));
        processEvents();
        if (size.height() == 812)
            screenshot(QStringLiteral("detail/transaction_detail_view-attachments"));
        // The list of taps belongs to the fixture and outlives the view, so the next pass would
        // otherwise find this entry in front of its own.
        taps.told.clear();
        close();
    }
}

TEST_F(TransactionDetailViewTest, TheFloatingMenuHoldsWhatWasAddedInOrderAndHidesWhenEmpty)
{
    make();
    fillAll();
    view->setDownloadPDFAction();
    // Adding the same action twice gives two entries, since each call makes a new item and titles
    // are not compared. Whoever fills the menu again has to call removeAllActionButtons() first.
    view->setDownloadPDFAction();
    EXPECT_EQ(actionTitles(), (QStringList{"Download as PDF", "Download as PDF"}));
    view->removeAllActionButtons();
    EXPECT_FALSE(view->actionButton()->isVisible());
    view->setSendEmailAction();
    // The first item added after emptying the menu brings the button back by itself.
    EXPECT_TRUE(view->actionButton()->isVisible());
    view->removeAllActionButtons();

    // The set of a sales invoice still to be paid.
    view->setDownloadPDFAction();
    view->setSendEmailAction();
    view->setPaymentActionWithTitle(QStringLiteral("Receive Payment"), QStringLiteral("ReceivePayment"));
    view->setShareLinkActionWithTypeInvoice(true);
    view->setConvertActionWithTitle(QStringLiteral("Convert to Invoice"), QStringLiteral("PurchaseInvoice"));
    EXPECT_EQ(actionTitles(), (QStringList{"Download as PDF", "Send by email", "Receive Payment", "Share Invoice link",
                                           "Convert to Invoice"}));
    const QList<platform::ui::FloatingActionButtonItem*> items = view->actionButton()->items();
    EXPECT_EQ(items.first()->iconName(), "DownloadCloud");
    EXPECT_EQ(items.first()->iconSize(), QSize(40, 40));
    EXPECT_EQ(view->actionButton()->size(), 50);
    // Handlers are called with their own item, as the menu would do, and the list then shows that
    // each one reaches its own delegate method in menu order.
    for (platform::ui::FloatingActionButtonItem* item : items)
        item->handler(item);
    EXPECT_EQ(taps.told, (QStringList{"export", "email", "payment", "share", "convert"}));

    // An item added again is listed once, last.
    view->setFloatingButtonActionWithButton(items.first(), QString(), QString(), {});
    // Identity decides here and not the title: the item already in the menu moves from first to
    // last and the number stays at 5.
    EXPECT_EQ(view->actionButton()->items().size(), 5);
    EXPECT_EQ(view->actionButton()->items().last(), items.first());

    view->actionButton()->open();
    // Moves time on by the full length of the animation, so the picture shows the menu completely
    // open and not halfway.
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    screenshot(QStringLiteral("detail/transaction_detail_view-actions-open"));
    view->actionButton()->close();
    advance(platform::ui::FloatingActionButton::kAnimationMs);

    // A handler outliving its view does nothing.
    auto handler = view->actionButton()->items().first()->handler;
    // The handler was copied out before, so it stays callable when its item is removed. It belongs
    // to the email action, which became the first when the download item moved to the end.
    view->removeAllActionButtons();
    delete view.data();
    // By now both the item and the view are gone, so the handler has to notice this by itself and
    // must not use the null item it is given.
    handler(nullptr);
}
