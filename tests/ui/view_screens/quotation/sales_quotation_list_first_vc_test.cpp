// The view-based quotation summary: the open quotes fetched first and the closed ones after
// them, three of each under a header with the status's count and a "View all" footer above
// three, the placeholder rows, the search that waits for the pair and catches up with the field,
// stale pairs, failures, and what the delegate is told. Also the summary's header, footer and
// empty view on their own.
#include "quotation_fixtures.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/layer.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "utils/uicolor_ext.h"
#include "view_screens/quotation/button_footer_view.h"
#include "view_screens/quotation/cells/empty_sale_quotation_item_cell.h"
#include "view_screens/quotation/cells/show_order_table_cell.h"
#include "view_screens/quotation/empty_sale_quote_view.h"
#include "view_screens/quotation/quotation_list_view.h"
#include "view_screens/quotation/sale_quote_header_view.h"
#include "view_screens/quotation/sales_quotation_list_first_vc.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using quotetest::quotes;

namespace {

class Owner : public QObject, public SalesQuotationListFirstVCDelegate {
public:
    void salesQuotationListFirstVCDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction) override
    {
        chosen.append(transaction->transactionNo);
    }
    void openListByStatus(bool isOpen, qint64 transactionCount) override
    {
        viewAll.append(QStringLiteral("%1/%2").arg(isOpen ? "open" : "closed").arg(transactionCount));
    }
    QStringList chosen;
    QStringList viewAll;
};

class SalesQuotationListFirstVCTest : public quotetest::QuotationScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    SalesQuotationListFirstVC* open()
    {
        screen = new SalesQuotationListFirstVC;
        screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
        screen->setDelegate(&owner);
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers the open fetch, then the closed one it starts.
    void answerPair(int open, qint64 openTotal, int closed, qint64 closedTotal)
    {
        answer(quotes(open), openTotal);
        answer(quotes(closed, 50), closedTotal);
    }
    TableView* table() const { return screen->tableView(); }
    SaleQuoteHeaderView* header(int section) const
    {
        return qobject_cast<SaleQuoteHeaderView*>(table()->headerViewForSection(section));
    }
    ButtonFooterView* footer(int section) const
    {
        return qobject_cast<ButtonFooterView*>(table()->footerViewForSection(section));
    }
    ShowOrderTableCell* quoteRow(int section, int row) const
    {
        return qobject_cast<ShowOrderTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    EmptySaleQuotationItemCell* placeholder(int section) const
    {
        return qobject_cast<EmptySaleQuotationItemCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, section)));
    }
    void typeAndWait(const QString& text)
    {
        QTest::keyClicks(screen->txtSearch(), text);
        advance(SalesQuotationListFirstVC::kSearchDelayMs);
        processEvents();
    }

    QPointer<SalesQuotationListFirstVC> screen;
    Owner owner;
};

TEST_F(SalesQuotationListFirstVCTest, ThreeOfEachStatusUnderTheirCountsWithViewAllAboveThree)
{
    open();
    // The closed quotes are asked for once the open ones are in.
    EXPECT_EQ(requests(), QStringList{QStringLiteral("open/1/3/")});
    EXPECT_TRUE(screen->isCallingApi());
    answer(quotes(3), 5);
    EXPECT_EQ(requests(), (QStringList{QStringLiteral("open/1/3/"), QStringLiteral("closed/1/3/")}));
    answer(quotes(2, 50), 2);
    EXPECT_FALSE(screen->isCallingApi());

    ASSERT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    ASSERT_NE(header(0), nullptr);
    EXPECT_EQ(header(0)->titleLabel->text(), QStringLiteral("Open"));
    EXPECT_EQ(header(0)->numberLabel->text(), QStringLiteral("5"));
    EXPECT_FALSE(header(0)->containViewNumber->isHidden());
    EXPECT_EQ(platform::ui::Layer::of(header(0)->numberView)->backgroundColor(), QColor(0xFF, 0xB7, 0x00));
    EXPECT_EQ(header(0)->height(), SalesQuotationListFirstVC::kHeaderHeight);
    ASSERT_NE(header(1), nullptr);
    EXPECT_EQ(header(1)->titleLabel->text(), QStringLiteral("Closed"));
    EXPECT_EQ(header(1)->numberLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(platform::ui::Layer::of(header(1)->numberView)->backgroundColor(), QColor(0x77, 0x77, 0x77));

    ASSERT_NE(footer(0), nullptr);
    EXPECT_EQ(footer(0)->type, QStringLiteral("open"));
    EXPECT_EQ(footer(0)->titleButton->text(), QStringLiteral("View all"));
    EXPECT_EQ(footer(0)->height(), SalesQuotationListFirstVC::kOpenFooterHeight);
    EXPECT_EQ(footer(1), nullptr);

    // No line under the last row of a section.
    EXPECT_FALSE(quoteRow(0, 1)->lineView->isHidden());
    EXPECT_TRUE(quoteRow(0, 2)->lineView->isHidden());
    EXPECT_FALSE(quoteRow(1, 0)->lineView->isHidden());
    EXPECT_TRUE(quoteRow(1, 1)->lineView->isHidden());
    EXPECT_EQ(quoteRow(1, 0)->orderTitleLabel->text(), QStringLiteral("SQ/00050"));
    screenshot("view_screens/sales_quotation_list_first-filled");
}

TEST_F(SalesQuotationListFirstVCTest, TheFootersAskForTheWholeListOfTheirStatus)
{
    open();
    answerPair(3, 8, 3, 4);
    ASSERT_NE(footer(1), nullptr);
    EXPECT_EQ(footer(1)->type, QStringLiteral("close"));
    EXPECT_EQ(footer(1)->height(), SalesQuotationListFirstVC::kClosedFooterHeight);
    table()->scrollToRow(IndexPath::forRow(2, 1), TableView::ScrollPosition::Bottom);
    processEvents();
    screenshot("view_screens/sales_quotation_list_first-end");

    QTest::mouseClick(footer(0)->titleButton, Qt::LeftButton);
    QTest::mouseClick(footer(1)->titleButton, Qt::LeftButton);
    EXPECT_EQ(owner.viewAll, (QStringList{QStringLiteral("open/8"), QStringLiteral("closed/4")}));
}

TEST_F(SalesQuotationListFirstVCTest, PlaceholdersStandForMissingQuotes)
{
    // No open quotes but some closed: the open header without a badge over a placeholder.
    open();
    answerPair(0, 0, 2, 2);
    ASSERT_EQ(table()->numberOfSections(), 2);
    ASSERT_EQ(table()->numberOfRowsInSection(0), 1);
    ASSERT_NE(placeholder(0), nullptr);
    EXPECT_EQ(placeholder(0)->constraintTopOfTitle(), 16);
    ASSERT_NE(header(0), nullptr);
    EXPECT_TRUE(header(0)->containViewNumber->isHidden());
    EXPECT_EQ(footer(0), nullptr);

    // No quotes at all: one placeholder, no headers.
    table()->triggerPullToRefresh();
    answerPair(0, 0, 0, 0);
    ASSERT_EQ(table()->numberOfSections(), 1);
    ASSERT_EQ(table()->numberOfRowsInSection(0), 1);
    ASSERT_NE(placeholder(0), nullptr);
    EXPECT_EQ(placeholder(0)->constraintTopOfTitle(), 32);
    EXPECT_EQ(header(0), nullptr);
    screenshot("view_screens/sales_quotation_list_first-empty");

    // Placeholders choose nothing; quote rows tell their quote, from the right section.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    table()->triggerPullToRefresh();
    answerPair(2, 2, 1, 1);
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 0));
    QTest::mouseClick(quoteRow(1, 0), Qt::LeftButton);
    EXPECT_EQ(owner.chosen, (QStringList{QStringLiteral("SQ/00002"), QStringLiteral("SQ/00050")}));
}

TEST_F(SalesQuotationListFirstVCTest, TextTypedWhileLoadingIsSearchedOnceThePairIsDone)
{
    open();
    // The pair is under way: the search waits.
    typeAndWait(QStringLiteral("Toko "));
    EXPECT_EQ(requests(), QStringList{QStringLiteral("open/1/3/")});
    answerPair(3, 5, 3, 5);
    // The field's text, trimmed, once the closed quotes are in.
    EXPECT_EQ(requests(2), QStringList{QStringLiteral("open/1/3/Toko")});
    EXPECT_EQ(screen->keyword(), QStringLiteral("Toko"));
    answerPair(1, 1, 0, 0);
    EXPECT_EQ(requests(4), QStringList());
    screenshot("view_screens/sales_quotation_list_first-searching");

    // Typed while idle: searched as typed, then once more trimmed, then no more.
    screen->txtSearch()->clear();
    typeAndWait(QStringLiteral("SQ "));
    EXPECT_EQ(requests(4), QStringList{QStringLiteral("open/1/3/SQ ")});
    answerPair(1, 1, 1, 1);
    EXPECT_EQ(requests(6), QStringList{QStringLiteral("open/1/3/SQ")});
    answerPair(1, 1, 1, 1);
    EXPECT_EQ(calls->statusPages.size(), 8);

    // Cancel leaves the search without a request; the clear button searches the empty text.
    screen->btnCancelDidClick();
    EXPECT_EQ(screen->keyword(), QString());
    EXPECT_EQ(screen->txtSearch()->text(), QString());
    EXPECT_EQ(calls->statusPages.size(), 8);
    EXPECT_EQ(screen->btnCancel()->width(), 0);
    typeAndWait(QStringLiteral("x"));
    answerPair(0, 0, 0, 0);
    auto* clear = screen->mainView()->searchView()->findChild<QAction*>(QStringLiteral("clearButton"));
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    EXPECT_EQ(requests(10), QStringList{QStringLiteral("open/1/3/")});

    // clearAllFilter empties field and keyword and fetches the pair again.
    answerPair(1, 1, 1, 1);
    screen->txtSearch()->setText(QStringLiteral("abc"));
    screen->clearAllFilter();
    EXPECT_EQ(screen->txtSearch()->text(), QString());
    EXPECT_EQ(requests(12), QStringList{QStringLiteral("open/1/3/")});
}

TEST_F(SalesQuotationListFirstVCTest, OnlyTheNewestPairsAnswersLand)
{
    open();
    answer(quotes(3), 5);  // the first pair's closed fetch is now due
    // A refresh starts a new pair; the old closed answer and a repeated open one are dropped.
    table()->triggerPullToRefresh();
    EXPECT_EQ(requests(), (QStringList{QStringLiteral("open/1/3/"), QStringLiteral("closed/1/3/"), QStringLiteral("open/1/3/")}));
    answer(quotes(3, 90), 9, 1);
    EXPECT_TRUE(screen->closedtransations().isEmpty());
    EXPECT_TRUE(screen->isCallingApi());
    answer(quotes(1, 20), 1, 2);
    EXPECT_EQ(screen->openTransactionCount(), 1);
    answer(quotes(2, 50), 2);
    EXPECT_EQ(screen->closedTransactionCount(), 2);
    EXPECT_FALSE(screen->isCallingApi());
    // An answer of the first pair arriving now changes nothing.
    answer(quotes(3), 5, 0);
    EXPECT_EQ(screen->openTransactionCount(), 1);
    EXPECT_EQ(calls->statusPages.size(), 4);
}

TEST_F(SalesQuotationListFirstVCTest, FailuresEndThePairAndTheRetryRepeatsTheFetchThatFailed)
{
    open();
    answerPair(2, 2, 1, 1);

    // No connection: nothing shown, no closed fetch, the sections keep what they had.
    table()->triggerPullToRefresh();
    fail(-1009);
    EXPECT_EQ(calls->statusPages.size(), 3);
    EXPECT_FALSE(screen->isCallingApi());
    EXPECT_EQ(screen->mainView()->emptyView(), nullptr);
    EXPECT_EQ(screen->openedTransactions().size(), 2);

    // A time-out of the closed fetch: Retry asks for the closed quotes again.
    table()->triggerPullToRefresh();
    answer(quotes(2), 2);
    fail(-1001);
    EXPECT_FALSE(screen->isCallingApi());
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(requests(5), QStringList{QStringLiteral("closed/1/3/")});
    answer(quotes(1, 50), 1);

    // Anything else: a toast.
    table()->triggerPullToRefresh();
    fail(500);
    platform::ui::Toast* shown = platform::ui::Toast::current(screen);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message(), QStringLiteral("Something went wrong"));
}

TEST_F(SalesQuotationListFirstVCTest, AFailedFirstFetchShowsTheErrorViewWhoseRetryFetchesAgain)
{
    open();
    fail(500);
    LKEmptyView* shown = screen->mainView()->emptyView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "errorView");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->textLabel()->text(), QStringLiteral("Something went wrong"));
    // Beside it the failure is told as on a list with quotes: a toast.
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), QStringLiteral("Something went wrong"));
    screenshot("quotation/sales_quotation_list_first-error");

    QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/3/"));
    EXPECT_EQ(screen->mainView()->emptyView(), nullptr);
    answerPair(2, 2, 1, 1);
    EXPECT_EQ(screen->mainView()->emptyView(), nullptr);
    EXPECT_EQ(screen->openedTransactions().size(), 2);

    // Offline before any quote: the no-connection view, whose try-again fetches again.
    close();
    open();
    fail(-1009);
    shown = screen->mainView()->emptyView();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->objectName(), "errorView");
    EXPECT_TRUE(screen->arrNotification().isEmpty());
    QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/3/"));
}

TEST_F(SalesQuotationListFirstVCTest, TheHeaderFooterAndEmptyViewOnTheirOwn)
{
    auto* empty = show(BaseView::create<EmptySaleQuoteView>());
    EXPECT_EQ(empty->titleEmptyLabel->text(), QStringLiteral("No sales quotes yet"));
    EXPECT_EQ(empty->descriptionEmptyLabel->text(), QStringLiteral("The sales quotes you make show here."));
    empty->setMinimumHeight(300);
    processEvents();
    testsupport::saveScreenshot(empty, QStringLiteral("view_screens/empty_sale_quote_view"));
    close();

    // A footer without a delegate does nothing when tapped.
    auto* footer = show(BaseView::create<ButtonFooterView>());
    footer->type = QStringLiteral("open");
    QTest::mouseClick(footer->titleButton, Qt::LeftButton);
    close();
}

}  // namespace
