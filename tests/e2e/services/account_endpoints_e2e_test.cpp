// The cash and bank requests of both layers as the sandbox receives them, and the records read
// from its answers.
#include "signed_in_e2e_fixture.h"

#include "models/account.h"
#include "models/account_category_enum.h"
#include "models/account_overview.h"
#include "models/account_total.h"
#include "models/trans_overview_total.h"
#include "services/account_service.h"
#include "services/account_web_service.h"

#include <QRegularExpression>
#include <QDate>

namespace {

class AccountEndpointsE2E : public SignedInE2E {
protected:
    NetworkOutcome get(const AccountService& endpoint)
    {
        return run([&](NetworkOutcome& o) { NetworkService::shared().get(endpoint, o.success(), o.failure()); });
    }

    static QStringList names(const QList<std::shared_ptr<Account>>& accounts)
    {
        QStringList list;
        for (const auto& account : accounts)
            list << account->name;
        return list;
    }

    struct Outcome : WebOutcome {
        bool first = false;
        bool second = false;
        std::shared_ptr<AccountOverview> overview;
        QList<std::shared_ptr<Account>> accounts;
    };

    template <typename Recorded = Outcome, typename Send>
    static Recorded call(Send send)
    {
        return testsupport::recordOne<Recorded>(send);
    }

    Outcome accountsOverview()
    {
        return call([](Outcome& o) {
            AccountWebService::sharedInstance().getAccountsOverview(
                [&o](bool overview, bool mainBalance) {
                    ++o.successes;
                    o.first = overview;
                    o.second = mainBalance;
                },
                o.failure());
        });
    }
};

}  // namespace

TEST_P(AccountEndpointsE2E, EveryCaseIsAPlainGetOfItsPath)
{
    const qint64 cashBank = qint64(AccountCategoryEnum::cashBank);
    struct Case {
        const char* name;
        AccountService endpoint;
        QString target;  // under the signed-in base, query included, as sent
    };
    const Case cases[] = {
        // The text of the first three cases changes nothing.
        {"overviewExpenses", AccountService::overviewExpenses("abaikan"), "v1/overview/expenses"},
        {"checkAccountCashBank", AccountService::checkAccountCashBank(), "v1/accounts?category_id=3"},
        {"overviewCashBank", AccountService::overviewCashBank("x"), "v1/overview/registers"},
        {"getAccount", AccountService::getAccount(5), "v1/accounts/?category_id=5"},
        {"getAccount cash and bank", AccountService::getAccount(cashBank), "v1/accounts/?category_id=3"},
        {"getDetail", AccountService::getDetail(17, 2),
         "internal/accounts/17/transactions?order_desc=true&page=2&page_size=10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        get(c.endpoint);  // an unknown account answers 404: the request is what counts here
        const QJsonObject request = onlyRequest();
        EXPECT_EQ(request["method"].toString(), "GET");
        EXPECT_EQ(request["target"].toString(), signedInPath(c.target));
        EXPECT_EQ(request["body"].toString(), "");
        EXPECT_FALSE(request["headers"].toObject().contains("content-type"));
        expectSignedInHeaders(request["headers"].toObject());
    }
}

TEST_P(AccountEndpointsE2E, AnswersReadIntoTheCashAndBankRecords)
{
    // The page flags.
    const NetworkOutcome flags = get(AccountService::checkAccountCashBank());
    EXPECT_TRUE(flags.answer["show_overview_cashbank"].isBool());
    EXPECT_TRUE(flags.answer["show_main_balance"].isBool());
    EXPECT_TRUE(get(AccountService::overviewExpenses()).answer["show_overview_cashbank"].isBool());

    // The overview: the cash figure sums the cash and bank roots, counting their register rows.
    const NetworkOutcome overview = get(AccountService::overviewCashBank());
    const auto record = AccountOverview::initWithDictionary(overview.answer["overview"].toObject());
    // The opening balances of Kas, Rekening Bank and Kas Kecil (77.750.000, the seed's journal
    // entry JE/00001) with what the seeded payments, expense, deposits, transfer and withdrawals
    // moved in and out of them (11.555.000 on balance).
    EXPECT_EQ(record->cashBalance->totalStr, "Rp. 89.305.000,00");
    EXPECT_DOUBLE_EQ(record->cashBalance->total.toDouble(), 89305000.0);
    EXPECT_EQ(record->cashBalance->count, 39);  // the rows of the documents posting to them
    EXPECT_EQ(record->cashBalance->name, "Saldo kas");  // the request's language
    EXPECT_EQ(record->creditCardBalance->totalStr, "Rp. 4.000.000,00");
    // The open sales invoices due within 30 days, the overdue ones among them: INV/00013,
    // INV/00015, INV/00017 and the twelve of INV/00020 to INV/00031 (INV/00012 is paid, INV/00016
    // waits for its approval).
    EXPECT_EQ(record->receivableNext30Days->count, 15);
    // PI/00004, PI/00005 and PI/00006 (1.080.000, 1.800.000 and 650.000) less the payments
    // PP/00001 (on PO/00002, which PI/00004 was made from), PP/00002 and PP/00003 (100.000,
    // 600.000, 150.000).
    EXPECT_DOUBLE_EQ(record->payableNext30Days->total.toDouble(), 2680000.0);

    // The cash and bank tree: the bank accounts below their parent, in number order.
    const qint64 cashBank = qint64(AccountCategoryEnum::cashBank);
    const NetworkOutcome list = get(AccountService::getAccount(cashBank));
    const auto roots = Account::initCashCreditWithArray(list.answer["accounts"], cashBank);
    EXPECT_EQ(names(roots), (QStringList{"Kas", "Rekening Bank", "Kas Kecil"}));
    ASSERT_EQ(roots.size(), 3);
    EXPECT_EQ(names(roots[1]->children), (QStringList{"Bank BCA", "Bank Mandiri"}));
    // Its opening 45.250.000 with its last twelve days' deposits and withdrawals.
    EXPECT_EQ(roots[1]->children[0]->total->balance, "Rp. 56.125.000,00");
    EXPECT_EQ(roots[1]->children[0]->category->ID, 3);
    EXPECT_EQ(roots[1]->children[0]->type, cashBank);
    // Rekening Bank takes no postings of its own: it holds what its sub-accounts hold, each of
    // which a register shows.
    const auto amount = [](const std::shared_ptr<Account>& account) {
        return QString(account->total->balance).remove(QRegularExpression("[^0-9,]")).replace(',', '.').toDouble();
    };
    EXPECT_DOUBLE_EQ(amount(roots[1]), amount(roots[1]->children[0]) + amount(roots[1]->children[1]))
        << roots[1]->total->balance.toStdString();

    const qint64 creditCard = qint64(AccountCategoryEnum::creditCard);
    const auto cards = Account::initCashCreditWithArray(get(AccountService::getAccount(creditCard)).answer["accounts"],
                                                        creditCard);
    EXPECT_EQ(names(cards), (QStringList{"Kartu Kredit BCA", "Kartu Kredit Mandiri"}));
}

TEST_P(AccountEndpointsE2E, RegisterPagesComeNewestFirst)
{
    struct Case {
        qint64 page;
        int rows;
    };
    const Case cases[] = {{1, 10}, {2, 10}, {3, 5}, {4, 0}};
    QDate previous;
    for (const Case& c : cases) {
        const NetworkOutcome outcome = get(AccountService::getDetail(103, c.page));
        ASSERT_EQ(outcome.successes, 1);
        const QJsonObject accounts = outcome.answer["accounts"].toObject();
        EXPECT_EQ(accounts["number"].toString(), "1-10003");
        EXPECT_EQ(accounts["balance_string"].toString(), "Rp. 56.125.000,00");
        EXPECT_EQ(accounts["total_pages"].toInt(), 3);
        EXPECT_EQ(accounts["current_page"].toInt(), c.page);
        const QJsonArray rows = accounts["transactions"].toArray();
        EXPECT_EQ(rows.size(), c.rows) << c.page;
        for (const QJsonValue& row : rows) {
            const QDate date = QDate::fromString(row["transaction_date"].toString(), "dd/MM/yyyy");
            ASSERT_TRUE(date.isValid());
            if (previous.isValid())
                EXPECT_LE(date, previous);
            previous = date;
            EXPECT_FALSE(row["transaction_no"].toString().isEmpty());
            EXPECT_TRUE(row["person"]["display_name"].isString());
        }
    }
    EXPECT_EQ(get(AccountService::getDetail(99999, 1)).error.code, 404);
}

TEST_P(AccountEndpointsE2E, OlderLayerReadsTheSameAnswersItsOwnWay)
{
    const Outcome flags = accountsOverview();
    EXPECT_EQ(flags.successes, 1);
    EXPECT_TRUE(flags.first);
    EXPECT_TRUE(flags.second);
    EXPECT_EQ(onlyRequest()["target"].toString(), signedInPath("v1/accounts?category_id=3"));

    const Outcome expenses = call([](Outcome& o) {
        AccountWebService::sharedInstance().getExpensesOverview(
            [&o](bool overview) {
                ++o.successes;
                o.first = overview;
            },
            o.failure());
    });
    EXPECT_TRUE(expenses.first);
    EXPECT_EQ(onlyRequest()["target"].toString(), signedInPath("v1/overview/expenses"));

    // The older overview path ends with "/".
    const Outcome overview = call([](Outcome& o) {
        AccountWebService::sharedInstance().getCashBankOverViewOnSuccess(
            [&o](const std::shared_ptr<AccountOverview>& record) {
                ++o.successes;
                o.overview = record;
            },
            o.failure());
    });
    ASSERT_TRUE(overview.overview);
    EXPECT_EQ(overview.overview->cashBalance->totalStr, "Rp. 89.305.000,00");
    QJsonObject request = onlyRequest();
    EXPECT_EQ(request["target"].toString(), signedInPath("v1/overview/registers/"));
    expectSignedInHeaders(request["headers"].toObject());

    const Outcome list = call([](Outcome& o) {
        AccountWebService::sharedInstance().getAccountWithCategory(
            qint64(AccountCategoryEnum::cashBank),
            [&o](const QList<std::shared_ptr<Account>>& accounts) {
                ++o.successes;
                o.accounts = accounts;
            },
            o.failure());
    });
    EXPECT_EQ(names(list.accounts), (QStringList{"Kas", "Rekening Bank", "Kas Kecil"}));
    EXPECT_EQ(onlyRequest()["target"].toString(), signedInPath("v1/accounts/?category_id=3"));
}

TEST_P(AccountEndpointsE2E, OlderRegisterPagesFillTheGivenAccount)
{
    const auto account = testsupport::withID<Account>(103);
    struct Page : WebOutcome {
        std::shared_ptr<Account> account;
        qint64 totalPages = -1;
        qint64 currentPage = -1;
    };
    const auto load = [&account](qint64 page) {
        return call<Page>([&account, page](Page& o) {
            AccountWebService::sharedInstance().getAccountTransactionOnPage(
                page, account,
                [&o](const std::shared_ptr<Account>& filled, qint64 totalPages, qint64 currentPage) {
                    ++o.successes;
                    o.account = filled;
                    o.totalPages = totalPages;
                    o.currentPage = currentPage;
                },
                o.failure());
        });
    };

    const Page first = load(1);
    ASSERT_EQ(first.successes, 1);
    EXPECT_EQ(first.account, account);  // the same record, filled in place
    EXPECT_EQ(first.totalPages, 3);
    EXPECT_EQ(first.currentPage, 1);
    EXPECT_EQ(account->number, "1-10003");
    ASSERT_TRUE(account->total);
    EXPECT_EQ(account->total->balance, "Rp. 56.125.000,00");
    EXPECT_EQ(account->transactions.size(), 10);
    EXPECT_EQ(account->arrTransactionDate.size(), 5);  // two rows a day
    EXPECT_EQ(account->transactionsPerDate.size(), 5);
    const QJsonObject request = onlyRequest();
    EXPECT_EQ(request["target"].toString(),
              signedInPath("internal/accounts/103/transactions?order_desc=true&page=1&page_size=10"));
    expectSignedInHeaders(request["headers"].toObject());

    // The next page adds to the register.
    const Page second = load(2);
    EXPECT_EQ(second.currentPage, 2);
    EXPECT_EQ(account->transactions.size(), 20);
    EXPECT_EQ(account->arrTransactionDate.size(), 10);

    // Missing members: the balance becomes "", the page numbers 0.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"accounts": {"transactions": [], "number": "1-10003"}})"}});
    const Page bare = load(3);
    EXPECT_EQ(bare.totalPages, 0);
    EXPECT_EQ(bare.currentPage, 0);
    EXPECT_EQ(account->total->balance, "");
    EXPECT_EQ(account->transactions.size(), 20);

    // Without an account nothing is sent.
    sandbox.clearRequests();
    WebOutcome none;
    AccountWebService::sharedInstance().getAccountTransactionOnPage(1, nullptr, nullptr, none.failure());
    EXPECT_EQ(none.failures, 1);
    EXPECT_EQ(sandbox.requests().size(), 0);
}

TEST_P(AccountEndpointsE2E, OlderFlagsDefaultToFalseAndOtherShapesFail)
{
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"show_overview_cashbank": true})"}});
    const Outcome partial = accountsOverview();
    EXPECT_EQ(partial.successes, 1);
    EXPECT_TRUE(partial.first);
    EXPECT_FALSE(partial.second);

    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"show_overview_cashbank": null})"}});
    const Outcome none = accountsOverview();
    EXPECT_FALSE(none.first);
    EXPECT_FALSE(none.second);

    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[true, true]"}});
    const Outcome array = accountsOverview();
    EXPECT_EQ(array.failures, 1);
    EXPECT_EQ(array.code, 200);
    EXPECT_EQ(array.error.message, "Invalid Response Format");
}

INSTANTIATE_TEST_SUITE_P(Flavours, AccountEndpointsE2E, ::testing::Values("staging", "production"));
