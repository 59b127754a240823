// The view-based transaction list: pages of 10 until a shorter page, its date sections and end
// footer, the empty and no-result views (an empty refresh clears what was listed), the search
// with its own pages, failures and their retry of the failed page, the row values and the
// choice of a document.
#include "support/screen_test.h"

#include "fake_transaction_pages.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "support/told_failure.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/cells/transaction_cell.h"
#include "view_screens/transaction/transaction_table_view_controller.h"

#include <QDate>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

using platform::ui::IndexPath;
using platform::ui::TableView;

using testsupport::failure;

namespace {

// `count` documents of the kind numbered from `first`, two a day counting back from 20 March 2024.
QList<std::shared_ptr<TransInvoice>> page(qint64 type, int count, int first = 1)
{
    QList<std::shared_ptr<TransInvoice>> documents;
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        auto document = testsupport::document(type, 9000 + number, QString::number(20000 + number));
        const QDate date = QDate(2024, 3, 20).addDays(-(number - 1) / 2);
        document->status = number % 3 == 0 ? 3 : 1;
        document->personName = QStringLiteral("Toko Maju %1").arg(number);
        document->transactionDate = QDateTime(date, QTime(0, 0));
        document->transactionDateStr = date.toString(QStringLiteral("dd/MM/yyyy"));
        document->balanceDueStr = QStringLiteral("Rp. %1.000,00").arg(number);
        document->totalStr = QStringLiteral("Rp. %1.500,00").arg(number);
        documents.append(document);
    }
    return documents;
}


class Chooser : public QObject, public TransactionTableViewControllerDelegate {
public:
    void transactionTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction) override
    {
        chosen.append(transaction->ID);
    }
    QList<qint64> chosen;
};

class TransactionTableViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    TransactionTableViewController* open(qint64 type = 9)
    {
        screen = TransactionTableViewController::initWithType(type);
        screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
        screen->setDelegate(&chooser);
        show(screen.data());
        processEvents();
        return screen;
    }

    void answer(const QList<std::shared_ptr<TransInvoice>>& documents, int index = -1)
    {
        ASSERT_FALSE(calls->pages.isEmpty());
        (index < 0 ? calls->pages.last() : calls->pages[index]).onSuccess(documents);
        advance(0);
        processEvents();
    }
    void fail(int code)
    {
        calls->pages.last().onFailure(failure(code), code);
        advance(0);
        processEvents();
    }

    TableView* table() const { return screen->mView()->tableView(); }
    QString lastRequest() const
    {
        const auto& call = calls->pages.last();
        return QStringLiteral("%1/%2/%3").arg(call.type).arg(call.page).arg(call.keyword);
    }
    TransactionCell* row(int section, int index) const
    {
        return qobject_cast<TransactionCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(index, section)));
    }
    bool showsFooter() const
    {
        return table()->numberOfSections() > 0
               && table()->footerViewForSection(table()->numberOfSections() - 1) != nullptr;
    }
    void type(const QString& text)
    {
        QTest::keyClicks(screen->mView()->txtSearch(), text);
        advance(TransactionSearchCell::kKeywordDelayMs);
        processEvents();
    }

    std::shared_ptr<pagestest::Calls> calls = std::make_shared<pagestest::Calls>();
    QPointer<TransactionTableViewController> screen;
    Chooser chooser;
};

TEST_F(TransactionTableViewControllerTest, PagesOfTenUntilAShorterPage)
{
    open(9);
    ASSERT_EQ(calls->pages.size(), 1);
    EXPECT_EQ(lastRequest(), QStringLiteral("9/1/"));
    answer(page(9, 10));
    EXPECT_EQ(table()->numberOfSections(), 5);
    auto* header = qobject_cast<DefaultHeader*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->label()->text(), QStringLiteral("Mar, 20 2024"));
    EXPECT_FALSE(showsFooter());
    EXPECT_TRUE(table()->isLoadMoreEnabled());
    screenshot("view_screens/transaction_table_view-filled");

    // Exactly 10, then an empty page: the footer under the last section, no empty view.
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("9/2/"));
    answer({});
    EXPECT_TRUE(showsFooter());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(screen->transactions().transactions.size(), 10);
    table()->scrollToRow(IndexPath::forRow(1, 4), TableView::ScrollPosition::Bottom);
    processEvents();
    screenshot("view_screens/transaction_table_view-end_footer");

    // A refresh that brings 9 ends the list at once; the end asks for nothing more.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastRequest(), QStringLiteral("9/1/"));
    answer(page(9, 9, 30));
    EXPECT_TRUE(showsFooter());
    const auto before = calls->pages.size();
    screen->scrollScreenShouldLoadMore(screen->mView());
    EXPECT_EQ(calls->pages.size(), before);
}

TEST_F(TransactionTableViewControllerTest, ALaterPageJoinsTheDateSectionsUnlessItBringsANewerDate)
{
    open(9);
    answer(page(9, 10));
    TransactionCell* newest = row(0, 0);
    ASSERT_NE(newest, nullptr);

    // Older days: the rows there keep their cells.
    table()->triggerLoadMore();
    answer(page(9, 10, 11));
    EXPECT_EQ(table()->numberOfSections(), 10);
    EXPECT_EQ(row(0, 0), newest);

    // A newer day with as many documents as each day has: its section comes first, the list
    // grouped again.
    table()->triggerLoadMore();
    answer(page(9, 2, -2));
    ASSERT_EQ(table()->numberOfSections(), 11);
    table()->setContentOffset(QPoint(0, 0));
    processEvents();
    auto* header = qobject_cast<DefaultHeader*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->label()->text(), QStringLiteral("Mar, 21 2024"));
    header = qobject_cast<DefaultHeader*>(table()->headerViewForSection(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->label()->text(), QStringLiteral("Mar, 20 2024"));
}

TEST_F(TransactionTableViewControllerTest, EmptyFirstPageShowsTheEmptyViewAndClearsWhatWasListed)
{
    open(4);
    answer({});
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    screenshot("view_screens/transaction_table_view-empty");

    table()->triggerPullToRefresh();
    answer(page(4, 3));
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 2);
    // Everything deleted elsewhere: the old rows do not stay under the empty view.
    table()->triggerPullToRefresh();
    answer({});
    EXPECT_NE(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_TRUE(screen->transactions().transactions.isEmpty());
}

TEST_F(TransactionTableViewControllerTest, SearchKeepsItsOwnPagesAndEndingItRestoresTheList)
{
    open(9);
    answer(page(9, 10));
    type(QStringLiteral("  "));  // spaces are a keyword too
    EXPECT_EQ(lastRequest(), QStringLiteral("9/1/  "));
    EXPECT_TRUE(screen->isSearching());
    answer(page(9, 2, 41));
    EXPECT_EQ(table()->numberOfSections(), 1);
    EXPECT_TRUE(showsFooter());
    screenshot("view_screens/transaction_table_view-searching");

    // Nothing found: the no-result view under the search field.
    QTest::keyClick(screen->mView()->txtSearch(), Qt::Key_Z);
    advance(TransactionSearchCell::kKeywordDelayMs);
    answer({});
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    screenshot("view_screens/transaction_table_view-no_result");

    // The cancel button ends the search: the whole list as it was, without a request.
    const auto before = calls->pages.size();
    screen->mView()->btnCancelDidClick();
    processEvents();
    EXPECT_EQ(calls->pages.size(), before);
    EXPECT_FALSE(screen->isSearching());
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 5);
    EXPECT_FALSE(showsFooter());
    EXPECT_TRUE(table()->isLoadMoreEnabled());
    EXPECT_EQ(screen->mView()->txtSearch()->text(), QString());

    // clearAllFilter empties the field and asks for page 1 of the whole list.
    type(QStringLiteral("kopi"));
    screen->clearAllFilter();
    EXPECT_EQ(screen->mView()->txtSearch()->text(), QString());
    EXPECT_EQ(lastRequest(), QStringLiteral("9/1/"));
}

// A failed first page: the no-connection view, or the error view over the empty list with the
// retry alert for a time-out or a toast beside it. Each asks for the page again.
TEST_F(TransactionTableViewControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::viewFormFailures()) {
        SCOPED_TRACE(c.code);
        calls = std::make_shared<pagestest::Calls>();
        open();
        fail(c.code);
        testsupport::expectToldThenAskAgain(screen, screen->mView(), window(), c, failure(c.code).message,
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(calls->pages.size(), 2);
        close();
        advance(6000);
    }
}

TEST_F(TransactionTableViewControllerTest, FailuresKeepTheListAndRetryThePageThatFailed)
{
    open(16);
    answer(page(16, 10));
    table()->triggerLoadMore();
    fail(-1009);
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(screen->transactions().transactions.size(), 10);
    screenshot("view_screens/transaction_table_view-no_connection");
    auto* tryAgain = screen->mView()->emptyView()->findChild<QPushButton*>();
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    EXPECT_EQ(lastRequest(), QStringLiteral("16/2/"));

    fail(-1001);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(lastRequest(), QStringLiteral("16/2/"));

    const auto before = calls->pages.size();
    fail(500);
    advance(0);
    EXPECT_EQ(calls->pages.size(), before);
    EXPECT_EQ(screen->transactions().transactions.size(), 10);
}

namespace {

// The width the row's layout gives the item that follows the paper clip in its line.
int roomAfterClip(TransactionCell* cell)
{
    cell->layout()->activate();
    const std::function<int(QLayout*)> search = [&](QLayout* layout) -> int {
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == cell->imgAttachment)
                return i + 1 < layout->count() ? layout->itemAt(i + 1)->geometry().width() : -1;
            if (const int found = search(item->layout()); found != -2)
                return found;
        }
        return -2;
    };
    return search(cell->layout());
}

}  // namespace

TEST_F(TransactionTableViewControllerTest, RowsShowTheirDocumentAndOnlyOpenableOnesAreChosen)
{
    open(9);
    auto documents = page(9, 3);
    documents[0]->status = 3;  // a paid purchase invoice: its total
    documents[1]->attachments = {std::make_shared<TransAttachment>()};
    documents[2]->type = 25;  // no detail screen
    answer(documents);
    TransactionCell* paid = row(0, 0);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->lblTitle->text(), QStringLiteral("Purchase Invoice #20001"));
    EXPECT_EQ(paid->lblBalance->text(), QStringLiteral("Rp. 1.500,00"));
    EXPECT_EQ(paid->lblBalanceTitle->text(), QStringLiteral("Total"));
    EXPECT_EQ(platform::ui::Layer::of(paid->viewStatus)->backgroundColor(), UIColorExt::greenColor());
    EXPECT_TRUE(paid->imgAttachment->isHidden());
    TransactionCell* clipped = row(0, 1);
    EXPECT_FALSE(clipped->imgAttachment->isHidden());
    EXPECT_EQ(clipped->lblBalanceTitle->text(), QStringLiteral("Balance due"));
    // The paper clip is 14 wide with 8 points of room after it; a row without one keeps neither.
    EXPECT_EQ(clipped->imgAttachment->width(), 14);
    EXPECT_EQ(roomAfterClip(clipped), 8);
    EXPECT_EQ(roomAfterClip(paid), 0);

    screen->transactionDidSelectAtIndexPath(IndexPath::forRow(0, 0));
    screen->transactionDidSelectAtIndexPath(IndexPath::forRow(0, 1));  // the kind without a detail
    screen->transactionDidSelectAtIndexPath(IndexPath::forRow(7, 3));  // outside the groups
    EXPECT_EQ(chooser.chosen, QList<qint64>{documents[0]->ID});
    EXPECT_EQ(screen->titleColorOfTransactionAtIndexPath(IndexPath::forRow(0, 1)), QColor(85, 85, 85));
    EXPECT_EQ(screen->statusColorOfTransactionAtIndexPath(IndexPath::forRow(7, 3)), UIColorExt::mediumGreyColor());
}

}  // namespace
