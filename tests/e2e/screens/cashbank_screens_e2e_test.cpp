// The cash and bank screens against the sandbox's demo company over loopback: the section's
// check and its three pages, the account tree of each category, the register of the main
// bank account over its three pages, and a document deleted from the detail a register row opens
// leaving that register at once.
#include "screens_e2e_fixture.h"

#include "models/account.h"
#include "models/trans_invoice.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "support/test_support.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QPushButton>

#include <QPointer>
#include <QTest>

namespace {

// Drives the section, the account lists and the register through their own actions and waits with
// settle() until the sandbox's answers show in the screen's state. What was asked is then read
// from the sandbox's log through accountPaths(). The register tests set the account before show(),
// because the screen needs to know whose rows to load. Faked answers are likewise put in place
// before the screen opens.
class CashBankScreensE2E : public ScreensE2E {
protected:
    // The paths (with their query) of the account reads the sandbox received, in order.
    QStringList accountPaths() const
    {
        QStringList found;
        for (const QJsonValue& request : sandbox.requests()) {
            const QString path = request["path"].toString();
            // Other traffic of the signed-in session is left out, so a test can compare the result
            // whole or look at its last entry.
            if (path.contains(QStringLiteral("accounts")) || path.contains(QStringLiteral("overview/registers")))
                found.append(path);
        }
        return found;
    }
};

TEST_F(CashBankScreensE2E, TheSectionChecksItsFlagsAndShowsTheOverviewAndBothTrees)
{
    auto* section = new CashBankController;
    show(section);
    // The page controller is missing until the section has checked its flags, so the pages are not
    // touched before it exists.
    ASSERT_TRUE(settle([&] { return section->pageViewController() != nullptr; }));
    ASSERT_EQ(section->pages().size(), 3);
    EXPECT_TRUE(section->canShowMainBalance());
    auto* overview = qobject_cast<CashBankOverviewController*>(section->pages().first());
    ASSERT_NE(overview, nullptr);
    // The label stays empty until the overview's figures arrive; its text is the sign that the
    // load is over.
    ASSERT_TRUE(settle([&] { return !overview->lblCashBalanceValue()->text().isEmpty(); }));
    EXPECT_TRUE(overview->lblCashBalanceValue()->text().startsWith(QStringLiteral("Rp")));

    section->cashBankAction();
    auto* cash = qobject_cast<CashBankListController*>(section->pages().at(1));
    ASSERT_NE(cash, nullptr);
    // The list page is waited for after the action that selects it, and isCalledApi() tells a
    // finished load from a list that is still empty.
    ASSERT_TRUE(settle([&] { return cash->isCalledApi(); }));
    QStringList roots;
    for (const auto& account : cash->listAccount())
        roots << account->name;
    EXPECT_EQ(roots, (QStringList{"Kas", "Rekening Bank", "Kas Kecil"}));
    // Only top-level accounts are in the list itself. "Rekening Bank" is the second of the three
    // roots, hence index 1, and its two accounts hang below it as children.
    ASSERT_EQ(cash->listAccount().at(1)->children.size(), 2) << "the bank accounts sit under their parent";

    section->creditCardAction();
    auto* credit = qobject_cast<CashBankListController*>(section->pages().last());
    ASSERT_TRUE(settle([&] { return credit->isCalledApi(); }));
    EXPECT_EQ(credit->listAccount().size(), 2);

    const QStringList paths = accountPaths();
    // QStringList::contains compares whole strings, so "v1/accounts" and "v1/accounts/" further
    // down are two different reads and neither can stand in for the other.
    EXPECT_TRUE(paths.contains(signedInPath(QStringLiteral("v1/accounts")))) << paths.join(", ").toStdString();
    EXPECT_TRUE(paths.contains(signedInPath(QStringLiteral("v1/overview/registers"))));
    EXPECT_TRUE(paths.contains(signedInPath(QStringLiteral("v1/accounts/"))));
}

// A deposit opened from its account's register and deleted there (the option list's Delete, then
// Yes): the detail goes and the register below it no longer lists the deposit, without a refresh.
TEST_F(CashBankScreensE2E, ADocumentDeletedFromItsDetailLeavesTheRegisterItWasOpenedFrom)
{
    auto mandiri = std::make_shared<Account>();
    mandiri->ID = 104;
    mandiri->name = QStringLiteral("Bank Mandiri");
    auto* registerScreen = new CashBankTransactionListController;
    registerScreen->setAccount(mandiri);
    show(registerScreen);
    // Reads the register afresh on each call, so the same lambda serves in the waits before and
    // after the deletion and in their failure messages.
    const auto listed = [&] {
        QStringList numbers;
        for (const auto& row : registerScreen->currentListTransaction())
            numbers << row->transactionNo;
        return numbers;
    };
    ASSERT_TRUE(settle([&] { return listed().contains(QStringLiteral("BD/00001")); })) << listed().join(", ").toStdString();
    // Held as a shared pointer, so the row stays valid for the test even after the register drops
    // it from its list.
    std::shared_ptr<TransInvoice> row;
    for (const auto& candidate : registerScreen->currentListTransaction())
        if (candidate->transactionNo == QStringLiteral("BD/00001"))
            row = candidate;
    ASSERT_TRUE(row);
    Router::gotoTransactionDetail(registerScreen, row, false);
    platform::ui::NavigationController* navigation = registerScreen->navigationController();
    QPointer<TransactionDetailViewController> detail;
    // The detail may be on top before its options are known. The wait ends when Delete is among
    // them, because the reverse lookup below finds no proper key for a title that is not there
    // yet.
    ASSERT_TRUE(settle([&] {
        detail = qobject_cast<TransactionDetailViewController*>(navigation->topViewController());
        return detail && detail->actionDict().values().contains(platform::localized("Common-Delete"));
    }));
    // The option is chosen by the key stored for its title rather than by a fixed position, so
    // other entries in the list do not matter.
    detail->popoverViewDidSelectAtIndex(detail->popover(), detail->actionDict().key(platform::localized("Common-Delete")));
    QPushButton* yes = nullptr;
    // The confirmation is looked for on the window, not on the navigation stack that holds the
    // detail. The button must also be visible before the click is sent to it.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* alert = qobject_cast<platform::ui::AlertController*>(window->topViewController());
        yes = alert ? alert->buttonWithTitle(platform::localized("Common-Yes")) : nullptr;
        return yes && yes->isVisible();
    }));
    QTest::mouseClick(yes, Qt::LeftButton);
    // Both halves are needed: the detail could close while the register still shows the old row.
    // The test itself never asks the register to reload.
    ASSERT_TRUE(settle([&] {
        return navigation->topViewController() == registerScreen && !listed().contains(QStringLiteral("BD/00001"));
    })) << listed().join(", ").toStdString();
    // The QPointer is null only once the detail has been destroyed, so this shows that it was
    // released and not just taken off the stack.
    EXPECT_FALSE(detail);
}

TEST_F(CashBankScreensE2E, TheRegisterOfTheMainBankAccountLoadsItsThreePages)
{
    auto account = std::make_shared<Account>();
    account->ID = 103;
    account->name = QStringLiteral("Bank BCA");
    auto* registerScreen = new CashBankTransactionListController;
    registerScreen->setAccount(account);
    registerScreen->setCanShowMainBalance(true);
    show(registerScreen);
    // The 25 rows come as 10, 10 and 5. Each size is waited for before the next load is triggered,
    // so every page is seen to arrive by itself.
    ASSERT_TRUE(settle([&] { return registerScreen->currentListTransaction().size() == 10; }));
    EXPECT_EQ(registerScreen->numberStr(), "1-10003");
    EXPECT_FALSE(registerScreen->balanceStr().isEmpty());
    // Must still be false with 10 of 25 rows loaded; it turns true only after the third page.
    EXPECT_FALSE(registerScreen->isEndPage());
    registerScreen->tableview()->triggerLoadMore();
    ASSERT_TRUE(settle([&] { return registerScreen->currentListTransaction().size() == 20; }));
    registerScreen->tableview()->triggerLoadMore();
    ASSERT_TRUE(settle([&] { return registerScreen->currentListTransaction().size() == 25; }));
    EXPECT_TRUE(registerScreen->isEndPage());
    // Two rows a day, newest first: 25 rows on 13 days.
    EXPECT_EQ(registerScreen->listDate().size(), 13);
    EXPECT_EQ(accountPaths().last(), signedInPath(QStringLiteral("internal/accounts/103/transactions")));
}

// A page of Kas's register whose rows none of them can be read (no identifier above 0, or no
// number or date as text) is the failure with Retry, not a register with nothing in it, and Retry
// asks for the page again; a page with some such rows shows the others.
TEST_F(CashBankScreensE2E, ARegisterPageOfRowsThatCannotBeReadIsAFailureWithRetry)
{
    // Each case gets a new screen, so neither rows nor a failure view carry over from the case
    // before.
    const auto open = [&] {
        auto kas = std::make_shared<Account>();
        kas->ID = 1;
        kas->name = QStringLiteral("Kas");
        auto* registerScreen = new CashBankTransactionListController;
        registerScreen->setAccount(kas);
        show(registerScreen);
        return registerScreen;
    };
    // Wraps the rows in an otherwise valid answer with status 200, so that a failure can come only
    // from the rows. One page in total means that no further page is due.
    const auto page = [](const char* rows) {
        return QJsonObject{{"path", "internal/accounts/1/transactions"},
                           {"status", 200},
                           {"body", QStringLiteral(R"({"accounts": {"number": "1-10001", "balance_string": "Rp 1.000,00",
                                                       "total_pages": 1, "current_page": 1, "transactions": %1}})")
                                        .arg(QLatin1String(rows))}};
    };
    // In the second case each row breaks a rule of its own: identifier 0, then a text identifier
    // with a numeric number, then a numeric date. In the third, the row with identifier 0 is
    // dropped and the one with 21 stays, which leaves "BD/21".
    const struct {
        const char* name;
        const char* rows;
        QStringList numbers;  // none: the failure
    } cases[] = {
        {"rows of nothing", R"([{}, {"id": null, "transaction_no": null, "transaction_date": null}, 7])", {}},
        {"rows without an identifier or texts",
         R"([{"id": 0, "transaction_no": "BD/1", "transaction_date": "05/03/2026"},
             {"id": "x", "transaction_no": 5, "transaction_date": "05/03/2026"},
             {"id": 12, "transaction_no": "BD/12", "transaction_date": 20260305}])",
         {}},
        {"one row that can be read",
         R"([{"id": 0, "transaction_no": "BD/1", "transaction_date": "05/03/2026"},
             {"id": 21, "transaction_no": "BD/21", "transaction_date": "05/03/2026", "debit": 5000,
              "debit_currency_format": "Rp 5.000,00"}])",
         {"BD/21"}},
    };
    for (const auto& c : cases) {
        // Set before the screen opens, because opening it sends the request. The case counts on
        // the fault answering one request only: the Retry below must reach the real rows.
        sandbox.fault(page(c.rows));
        auto* registerScreen = open();
        ASSERT_TRUE(settle([&] { return registerScreen->isCalledApi(); })) << c.name;
        if (!c.numbers.isEmpty()) {
            QStringList numbers;
            for (const auto& row : registerScreen->currentListTransaction())
                numbers << row->transactionNo;
            EXPECT_EQ(numbers, c.numbers) << c.name;
            continue;
        }
        EXPECT_TRUE(registerScreen->currentListTransaction().isEmpty()) << c.name;
        QPointer<LKEmptyView> failure;
        // The view is looked up again in each round, as it exists only once the failure is shown.
        ASSERT_TRUE(settle([&] {
            failure = registerScreen->vMain()->findChild<LKEmptyView*>(QStringLiteral("errorView"));
            return failure && failure->isVisible();
        })) << c.name;
        ASSERT_TRUE(failure->hasAction()) << c.name;
        // Cleared so that the comparison after the click sees just what Retry asked for: one read
        // of the same register.
        sandbox.clearRequests();
        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        ASSERT_TRUE(settle([&] { return registerScreen->currentListTransaction().size() == 5; })) << c.name;  // Kas's five postings
        EXPECT_EQ(accountPaths(), QStringList{signedInPath(QStringLiteral("internal/accounts/1/transactions"))}) << c.name;
        // Success may either destroy the failure view or hide it; the QPointer makes the first
        // case readable as null.
        EXPECT_TRUE(!failure || !failure->isVisible()) << c.name;
    }
}

}  // namespace
