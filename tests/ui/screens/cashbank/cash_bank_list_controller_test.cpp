// An account list page: the tree of a category with depth prefixes, folding and unfolding, a
// leaf opening its register with the page as its opener, the empty category, hidden balances
// and a reload that folds everything again.
#include "support/bottom_room.h"
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "fake_accounts.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/cells/account_table_cell.h"
#include "support/records.h"

#include <QPointer>
#include <QTest>

using cashbanktest::Call;
using cashbanktest::account;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// Kas; Bank with BCA (which has BCA Giro, which has BCA Giro USD) and Mandiri; Kas Kecil.
QJsonObject tree()
{
    return QJsonObject{{"accounts", QJsonArray{account(1, "Kas", "1-10001", 0, "Rp 12.500.000"),
                                               account(2, "Bank", "1-10002", 0, "Rp 63.250.000"),
                                               account(103, "BCA", "1-10003", 2, "Rp 45.250.000"),
                                               account(106, "BCA Giro", "1-10006", 103, "Rp 5.000.000"),
                                               account(107, "BCA Giro USD", "1-10007", 106, "Rp 1.000.000"),
                                               account(104, "Mandiri", "1-10004", 2, "Rp 18.000.000"),
                                               account(105, "Kas Kecil", "1-10005", 0, "Rp 2.000.000")}}};
}

class CashBankListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    CashBankListController* open(bool canShowMainBalance = true)
    {
        screen = new CashBankListController;
        screen->setTypeOfCashBank(CashBankListController::kCategoryCashBank);
        screen->setCanShowMainBalance(canShowMainBalance);
        screen->setViewModel(std::make_unique<cashbanktest::FakeAccounts>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    void answer(const QJsonObject& answer)
    {
        calls->last(Call::Kind::Accounts).answer(answer);
        advance(0);
        processEvents();
    }

    void tap(int row)
    {
        screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(row, 0));
        advance(0);
        processEvents();
    }

    QStringList names() const
    {
        QStringList list;
        for (const auto& a : screen->listAccount())
            list << a->name.trimmed();
        return list;
    }

    AccountTableCell* cell(int row) const
    {
        return qobject_cast<AccountTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }

    TableView* table() const { return find<TableView>("tableview", screen.data()); }

    std::shared_ptr<cashbanktest::Calls> calls = std::make_shared<cashbanktest::Calls>();
    QPointer<CashBankListController> screen;
};

TEST_F(CashBankListTest, DepthPrefixesGoIntoNamesAndNumbersAndDeeperLevelsReadAsDepthTwo)
{
    open();
    ASSERT_EQ(calls->count(Call::Kind::Accounts), 1);
    EXPECT_EQ(calls->last(Call::Kind::Accounts).first, 3);
    answer(tree());
    ASSERT_EQ(screen->listAccount().size(), 3) << "the roots, folded";
    const auto bank = screen->listAccount().at(1);
    EXPECT_EQ(bank->name, "Bank");
    EXPECT_EQ(bank->number, "1-10002");
    const auto bca = bank->children.at(0);
    EXPECT_EQ(bca->name, QStringLiteral("   \u21B3 BCA"));
    EXPECT_EQ(bca->number, QStringLiteral("        1-10003"));
    const auto giro = bca->children.at(0);
    EXPECT_EQ(giro->name, QStringLiteral("      \u21B3 BCA Giro"));
    EXPECT_EQ(giro->number, QStringLiteral("           1-10006"));
    const auto usd = giro->children.at(0);
    EXPECT_EQ(usd->name, QStringLiteral("      \u21B3 BCA Giro USD"));
    EXPECT_EQ(usd->number, QStringLiteral("           1-10007"));
    screenshot("cashbank/accounts-folded");
}

TEST_F(CashBankListTest, FoldingAParentTakesAwayEveryRowShownBelowIt)
{
    open();
    answer(tree());
    tap(1);
    EXPECT_EQ(names(), (QStringList{"Kas", "Bank", "\u21B3 BCA", "\u21B3 Mandiri", "Kas Kecil"}));
    EXPECT_TRUE(cell(1)->imgIcon()->isVisibleTo(cell(1)));
    tap(2);
    tap(3);
    EXPECT_EQ(names(), (QStringList{"Kas", "Bank", "\u21B3 BCA", "\u21B3 BCA Giro", "\u21B3 BCA Giro USD",
                                    "\u21B3 Mandiri", "Kas Kecil"}));
    screenshot("cashbank/accounts-open");
    tap(1);
    EXPECT_EQ(names(), (QStringList{"Kas", "Bank", "Kas Kecil"}));
    // Unfolded again, the children come back folded, their arrows saying so.
    tap(1);
    EXPECT_EQ(names(), (QStringList{"Kas", "Bank", "\u21B3 BCA", "\u21B3 Mandiri", "Kas Kecil"}));
    EXPECT_FALSE(screen->listAccount().at(2)->isExpanded);
    tap(2);
    EXPECT_EQ(screen->listAccount().size(), 6) << "one tap unfolds it again";
}

TEST_F(CashBankListTest, ALeafOpensItsRegisterWithThePageAsOpenerAndAChangeReloads)
{
    open();
    answer(tree());
    tap(0);
    auto* registerScreen = qobject_cast<CashBankTransactionListController*>(navigationController()->topViewController());
    ASSERT_NE(registerScreen, nullptr);
    EXPECT_EQ(registerScreen->account()->ID, 1);
    EXPECT_TRUE(registerScreen->canShowMainBalance());
    EXPECT_EQ(registerScreen->delegate(), static_cast<CashBankTransactionListControllerDelegate*>(screen.data()));
    EXPECT_EQ(screen->listAccount().size(), 3) << "the tree stays as it was";

    tap(1);
    ASSERT_EQ(screen->listAccount().size(), 5);
    screen->cashBankDetailDidChange();
    answer(tree());
    EXPECT_EQ(screen->listAccount().size(), 3) << "a reload shows the roots folded";
    EXPECT_EQ(calls->count(Call::Kind::Accounts), 2);
}

TEST_F(CashBankListTest, WithoutTheBalanceFlagRowsShowNoBalanceButKeepTheirArrows)
{
    open(false);
    answer(tree());
    EXPECT_EQ(cell(1)->lblBalance()->text(), "");
    EXPECT_EQ(cell(1)->lblTotal()->text(), "");
    EXPECT_TRUE(cell(1)->imgIcon()->isVisibleTo(cell(1)));
    EXPECT_FALSE(cell(0)->imgIcon()->isVisibleTo(cell(0)));
    EXPECT_EQ(cell(0)->constraintRightOfIcon(), -4);
    EXPECT_EQ(cell(1)->constraintRightOfIcon(), 16);
    // The same cell shows the caption again for a list with balances.
    AccountTableCell* reused = cell(0);
    reused->loadData(*screen->listAccount().at(0), true);
    EXPECT_EQ(reused->lblBalance()->text(), "Balance");
    EXPECT_EQ(reused->lblTotal()->text(), "Rp 12.500.000");
}

TEST_F(CashBankListTest, AnEmptyCategoryShowsTheEmptyViewOnlyOnceAnswered)
{
    open();
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 0);
    answer(QJsonObject{{"accounts", QJsonArray()}});
    EXPECT_GT(screen->heightForHeaderInSection(table(), 0), 0);
    EXPECT_NE(screen->viewForHeaderInSection(table(), 0), nullptr);
    screenshot("cashbank/accounts-empty");
}

TEST_F(CashBankListTest, AFailedReloadKeepsTheRowsShown)
{
    open();
    answer(tree());
    tap(1);
    table()->triggerPullToRefresh();
    calls->last(Call::Kind::Accounts).fail(500, QStringLiteral("Server error"));
    advance(0);
    EXPECT_EQ(screen->listAccount().size(), 5);
    EXPECT_EQ(screen->vMain()->emptyView(), nullptr) << "rows shown are not covered";
}

// A first load that fails is no empty category: its error view with Retry stands in the page,
// and the empty view comes only with an answer that has no account.
TEST_F(CashBankListTest, AFailedFirstLoadShowsTheErrorViewWithRetryAndNoEmptyView)
{
    open();
    calls->last(Call::Kind::Accounts).fail(500, QStringLiteral("Server error"));
    advance(0);
    processEvents();
    EXPECT_EQ(screen->viewForHeaderInSection(table(), 0), nullptr);
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 0);
    QPointer<LKEmptyView> failure = screen->vMain()->emptyView();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->objectName(), "errorView");
    EXPECT_EQ(failure->textLabel()->text(), "Server error");
    ASSERT_TRUE(failure->hasAction());

    QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
    EXPECT_EQ(calls->count(Call::Kind::Accounts), 2);
    answer(QJsonObject{{"accounts", QJsonArray()}});
    EXPECT_TRUE(!failure || !failure->isVisible());
    EXPECT_NE(screen->viewForHeaderInSection(table(), 0), nullptr) << "now the category is known to be empty";
}

}  // namespace

// The room kept under the last row (16 points without a bottom safe area) is the list's bottom
// content inset: the list itself reaches the bottom of the page, with no strip of the page's ground
// under it, and its last row scrolls into that room.
TEST_F(CashBankListTest, TheListReachesThePagesBottomAndItsLastRowScrollsIntoTheBottomRoom)
{
    open();
    answer(tree());
    window()->resize(375, 160);
    processEvents();
    testsupport::expectRowsScrollIntoBottomRoom(table(), screen.data(), 16);
}

// The page's numbers as it lies on the phone: an empty category's empty view the screen's height
// less 120 (and the top inset) high and as wide as the screen.
TEST_F(CashBankListTest, NumbersOnTheLaidOutPage)
{
    atEachPhoneSize([&](const QSize& phone) {
        calls->all.clear();
        open();
        answer(QJsonObject{{"accounts", QJsonArray()}});
        QWidget* empty = table()->headerViewForSection(0);
        ASSERT_TRUE(empty);
        testsupport::expectLaidOut({
            {"empty view height", phone.height() - 120, [&] { return empty->height(); }},
            {"empty view width", 375, [&] { return empty->width(); }},
        });
    });
}
