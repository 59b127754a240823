// An account's register: the header from the account and from the answers, day sections newest
// first over pages of ten, the end of the list, the empty register, failures and their retry, a
// refresh after a delete, the opener told of a change once, and rows opening their documents.
#include "support/own_back_arrow.h"
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "fake_accounts.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/account_total.h"
#include "models/account_category.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/cells/account_table_cell.h"
#include "screens/cashbank/cells/cash_bank_detail_header_cell.h"
#include "support/records.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QDate>
#include <QLabel>
#include <QPointer>

using cashbanktest::Call;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

class Opener : public QObject, public CashBankTransactionListControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CashBankTransactionListControllerDelegate)
public:
    void cashBankDetailDidChange() override { ++changes; }
    int changes = 0;
};

QString day(int daysAgo)
{
    return QDate(2026, 12, 17).addDays(-daysAgo).toString(QStringLiteral("dd/MM/yyyy"));
}

// `count` bank rows from `firstID`, two a day starting `firstDay` days ago.
QJsonArray rows(int count, qint64 firstID, int firstDay = 0)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(cashbanktest::row(firstID + i, i % 2 ? 5 : 7, i % 2 ? "Bank Deposit" : "Bank Withdrawal",
                                      day(firstDay + i / 2), i % 2 ? 150000 : 0, i % 2 ? 0 : 75000));
    return list;
}

class CashBankTransactionListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    std::shared_ptr<Account> bankAccount() const
    {
        auto account = std::make_shared<Account>();
        account->ID = 103;
        account->name = QStringLiteral("   \u21B3 Bank BCA ");
        account->number = QStringLiteral("        1-10003");
        account->category = std::make_shared<AccountCategory>();
        account->category->name = QStringLiteral("Kas & Bank");
        account->total = std::make_shared<AccountTotal>();
        account->total->balance = QStringLiteral("Rp 45.000.000");
        return account;
    }

    CashBankTransactionListController* open(bool canShowMainBalance = true, std::shared_ptr<Account> account = nullptr)
    {
        screen = new CashBankTransactionListController;
        screen->setAccount(account ? account : bankAccount());
        screen->setCanShowMainBalance(canShowMainBalance);
        screen->setDelegate(&opener);
        screen->setViewModel(std::make_unique<cashbanktest::FakeAccounts>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    void answer(const QJsonObject& page)
    {
        calls->last(Call::Kind::Detail).answer(page);
        advance(0);
        processEvents();
    }

    TableView* table() const { return find<TableView>("tableview"); }
    CashBankDetailHeaderCell* header() const
    {
        return qobject_cast<CashBankDetailHeaderCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    }
    qint64 lastPage() const { return calls->last(Call::Kind::Detail).second; }

    std::shared_ptr<cashbanktest::Calls> calls = std::make_shared<cashbanktest::Calls>();
    QPointer<CashBankTransactionListController> screen;
    Opener opener;
};

TEST_F(CashBankTransactionListTest, PagesOfTenFormNewestFirstDaySectionsUntilTheLastPage)
{
    open();
    ASSERT_EQ(calls->count(Call::Kind::Detail), 1);
    EXPECT_EQ(calls->last(Call::Kind::Detail).first, 103);
    EXPECT_EQ(lastPage(), 1);
    EXPECT_EQ(screen->title(), "Kas & Bank");
    // Before the answer: the header from the account alone, its depth marks taken off.
    EXPECT_EQ(table()->numberOfSections(), 1);
    EXPECT_EQ(header()->lblName()->text(), "Bank BCA");
    EXPECT_EQ(header()->lblNumber()->text(), "1-10003");
    EXPECT_EQ(header()->lblTotal()->text(), "Rp 45.000.000");

    answer(cashbanktest::registerPage(rows(10, 1), 1, 2));
    ASSERT_EQ(screen->listDate().size(), 5);
    EXPECT_EQ(screen->listDate().first(), "Dec, 17 2026");
    EXPECT_EQ(screen->listDate().last(), "Dec, 13 2026");
    EXPECT_EQ(table()->numberOfSections(), 6);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    EXPECT_EQ(header()->lblTotal()->text(), "Rp 45.250.000") << "the answer's balance replaces the account's";
    EXPECT_FALSE(screen->isEndPage());
    EXPECT_TRUE(table()->isLoadMoreEnabled());

    // Page 2 begins on the last day of page 1: one section holds the rows of both, page 1's first.
    // The rows on screen keep their cells.
    CashBankDetailHeaderCell* headerCell = header();
    platform::ui::TableViewCell* newest = table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1));
    ASSERT_NE(newest, nullptr);
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 2);
    answer(cashbanktest::registerPage(rows(3, 11, 4), 2, 2));
    EXPECT_EQ(screen->listDate().size(), 6);
    EXPECT_EQ(header(), headerCell) << "the page joined the rows there";
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1)), newest);
    EXPECT_EQ(table()->numberOfRowsInSection(5), 4);
    EXPECT_EQ(table()->numberOfRowsInSection(6), 1);
    const auto& sharedDay = screen->listTransaction().at(4);
    ASSERT_EQ(sharedDay.size(), 4);
    EXPECT_EQ(sharedDay.at(1)->ID, 10);
    EXPECT_EQ(sharedDay.at(2)->ID, 11);
    EXPECT_TRUE(screen->isEndPage());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    const int lastSection = table()->numberOfSections() - 1;
    EXPECT_EQ(screen->heightForFooterInSection(table(), lastSection), 60);
    EXPECT_EQ(screen->heightForFooterInSection(table(), lastSection - 1), 0);
    auto* cell = qobject_cast<AccountTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblName()->text(), "Bank Withdrawal");
    EXPECT_EQ(cell->lblTotal()->text(), "-Rp 75000");
    screenshot("cashbank/register-paged");
    table()->scrollToRow(IndexPath::forRow(0, lastSection), TableView::ScrollPosition::Bottom);
    processEvents();
    screenshot("cashbank/register-end");

    // A pull asks for page 1 again and the list holds page 1 alone.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastPage(), 1);
    answer(cashbanktest::registerPage(rows(2, 40), 1, 1));
    EXPECT_EQ(screen->currentListTransaction().size(), 2);
    EXPECT_EQ(screen->listDate().size(), 1);
}

TEST_F(CashBankTransactionListTest, AnEmptyRegisterShowsTheEmptyViewUnderTheHeaderWithoutFooter)
{
    open();
    answer(cashbanktest::registerPage(QJsonArray(), 1, 0));
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_GT(screen->heightForHeaderInSection(table(), 1), 0);
    EXPECT_NE(screen->viewForHeaderInSection(table(), 1), nullptr);
    EXPECT_EQ(screen->heightForFooterInSection(table(), 1), 0);
    screenshot("cashbank/register-empty");
}

TEST_F(CashBankTransactionListTest, WithoutTheBalanceFlagTheHeaderShowsNoBalance)
{
    open(false);
    answer(cashbanktest::registerPage(rows(2, 1), 1, 1));
    EXPECT_EQ(header()->lblBalance()->text(), "");
    EXPECT_EQ(header()->lblTotal()->text(), "");
    EXPECT_EQ(header()->lblNumber()->text(), "1-10003");
}

// A refresh after the account's last documents were deleted answers an empty page 1: the
// deleted rows leave the register.
TEST_F(CashBankTransactionListTest, AnEmptyFirstPageAfterADeleteEmptiesTheRegister)
{
    open();
    answer(cashbanktest::registerPage(rows(3, 1), 1, 1));
    ASSERT_EQ(screen->currentListTransaction().size(), 3);
    screen->transactionDetailDidChange(nullptr);
    EXPECT_EQ(lastPage(), 1);
    answer(cashbanktest::registerPage(QJsonArray(), 1, 0));
    EXPECT_TRUE(screen->currentListTransaction().isEmpty());
    EXPECT_TRUE(screen->listDate().isEmpty());
    EXPECT_EQ(table()->numberOfSections(), 2) << "the empty view takes the rows' place";
}

// A failed load-more does not count as loaded: the next load-more asks for the same page.
TEST_F(CashBankTransactionListTest, AFailedLoadMoreAsksForTheSamePageAgain)
{
    open();
    answer(cashbanktest::registerPage(rows(10, 1), 1, 3));
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 2);
    calls->last(Call::Kind::Detail).fail(platform::NetworkErrorCode::kNotConnected, QStringLiteral("offline"));
    advance(0);
    EXPECT_EQ(screen->currentListTransaction().size(), 10) << "a failure leaves the rows";
    EXPECT_EQ(screen->currentPage(), 1);
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 2);
    answer(cashbanktest::registerPage(rows(10, 11, 5), 2, 3));
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 3);
}

TEST_F(CashBankTransactionListTest, AChangeFromADetailReloadsAndLeavingTellsTheOpenerOnce)
{
    open();
    answer(cashbanktest::registerPage(rows(2, 1), 1, 1));
    screen->shouldReloadPage(nullptr, true);
    EXPECT_EQ(lastPage(), 1);
    EXPECT_FALSE(screen->vMain()->activityIndicator()) << "a refresh shows no overlay";
    EXPECT_TRUE(screen->isParentHaveReload());
    EXPECT_EQ(opener.changes, 0) << "the opener hears of it when the user leaves";
    // By the list's own arrow at the left, its image 11 points to the left.
    testsupport::tapOwnBackArrow(screen, QMargins(-11, 0, 0, 0));
    EXPECT_EQ(opener.changes, 1);
}

TEST_F(CashBankTransactionListTest, LeavingWithoutAChangeTellsTheOpenerNothing)
{
    open();
    answer(cashbanktest::registerPage(rows(2, 1), 1, 1));
    screen->backAction();
    EXPECT_EQ(opener.changes, 0);
}

TEST_F(CashBankTransactionListTest, ARowOpensItsDocumentAndAnUnsupportedKindOpensNothing)
{
    open();
    QJsonArray list = rows(1, 1);
    list.append(cashbanktest::row(2, 13, "Credit Memo", day(0), 0, 5000));
    answer(cashbanktest::registerPage(list, 1, 1));
    ASSERT_EQ(table()->numberOfRowsInSection(1), 2);
    auto* memo = qobject_cast<AccountTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(1, 1)));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->lblName()->text(), "Credit Memo");
    // A kind that opens in the app is named in #009BDE, any other in the toolkit's dark grey
    // (#555555), not the palette's #414042.
    auto* opens = qobject_cast<AccountTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1)));
    ASSERT_NE(opens, nullptr);
    EXPECT_EQ(opens->lblName()->palette().color(QPalette::WindowText), QColor(0x00, 0x9B, 0xDE));
    EXPECT_EQ(memo->lblName()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 1));
    processEvents();
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    processEvents();
    EXPECT_NE(qobject_cast<TransactionDetailViewController*>(navigationController()->topViewController()), nullptr);
}

// A register row's caption is the word "Total" itself, in every language, not a looked-up text.
TEST_F(CashBankTransactionListTest, ARowsCaptionIsTheWordTotalInEveryLanguage)
{
    open();
    answer(cashbanktest::registerPage(rows(1, 1), 1, 1));
    auto* cell = qobject_cast<AccountTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblBalance()->text(), "Total");

    platform::Localization& texts = platform::Localization::shared();
    const QString language = texts.currentLanguage();
    texts.setTable(QStringLiteral("xx"), QJsonObject{{"Common-Total", "Jumlah"}});
    texts.setCurrentLanguage(QStringLiteral("xx"));
    cell->loadData(*screen->listTransaction().at(0).at(0));
    texts.setCurrentLanguage(language);
    EXPECT_EQ(cell->lblBalance()->text(), "Total");
}

TEST_F(CashBankTransactionListTest, AnswersArrivingAfterTheScreenIsGoneAreDropped)
{
    open();
    const Call pending = calls->last(Call::Kind::Detail);
    close();
    EXPECT_TRUE(screen.isNull());
    pending.answer(cashbanktest::registerPage(rows(2, 1), 1, 1));
    advance(0);
}

}  // namespace

#include "cash_bank_transaction_list_controller_test.moc"

// The register's numbers as it lies on the phone: the account's section without a header (a whole
// pixel of none for the 0.01 points given), each day's header 44 high and as wide as the screen,
// no footer under a day but the last, whose end-of-list footer is 60 high with its 50-point line
// at the top; an empty register's
// empty view the screen's height less 240.
TEST_F(CashBankTransactionListTest, NumbersOnTheLaidOutRegister)
{
    atEachPhoneSize([&](const QSize& phone) {
        calls->all.clear();
        open();
        answer(cashbanktest::registerPage(rows(6, 1), 1, 1));
        const int last = table()->numberOfSections() - 1;
        ASSERT_GE(last, 2);
        testsupport::expectLaidOut({
            {"account's header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"day header", 44, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"day header width", 375, [&] { return table()->headerViewForSection(1)->width(); }},
            {"day's footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"end-of-list line", 50, [&] { return testsupport::laidOutFooterHeight(table(), last); }},
            {"end-of-list footer's room", 60, [&] {
                 const int rows = table()->numberOfRowsInSection(last);
                 return table()->contentSize().height() - (table()->rectForRowAtIndexPath(IndexPath::forRow(rows - 1, last)).bottom() + 1);
             }},
        });
        startOverAt(phone);
        calls->all.clear();
        open();
        answer(cashbanktest::registerPage(QJsonArray(), 1, 0));
        QWidget* empty = table()->headerViewForSection(1);
        ASSERT_TRUE(empty);
        testsupport::expectLaidOut({
            {"empty view height", phone.height() - 240, [&] { return empty->height(); }},
            {"empty view width", 375, [&] { return empty->width(); }},
        });
    });
}
