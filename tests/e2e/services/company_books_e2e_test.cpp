// Each company of the demo account keeps its own books in the stand-in service: after the switch,
// as the client makes it, the lists, the dashboard and the reports are those of the company now
// selected, a document saved in one company is not in the other, and a reset brings back every
// company's seed.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/account_category_enum.h"
#include "models/account_total.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/trx_create_normal.h"
#include "platform/clock.h"
#include "screens/company/company_view_model.h"
#include "services/account_service.h"
#include "services/dashboard_service.h"
#include "services/report_service.h"
#include "services/transaction_service.h"
#include "session/company.h"

#include <QRegularExpression>
#include <QSet>

namespace {

class CompanyBooksE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start("staging");
    }

    // The company switch of the side menu's company list.
    void switchTo(qint64 companyID)
    {
        testsupport::Outcome<std::shared_ptr<User>> switched;
        CompanyViewModel().switchCompany(companyID, switched.completion());
        ASSERT_TRUE(testsupport::awaitOne(switched));
        ASSERT_EQ(switched.failures, 0) << switched.error.message.toStdString();
        ASSERT_TRUE(User::defaultUser() && User::defaultUser()->selectedCompany);
        ASSERT_EQ(User::defaultUser()->selectedCompany->ID, companyID);
    }

    QJsonObject get(const Endpoint& endpoint)
    {
        const NetworkOutcome outcome = send(Verb::Get, endpoint);
        EXPECT_EQ(outcome.failures, 0) << outcome.error.message.toStdString();
        return outcome.answer.toObject();
    }

    // The numbers of the first page of sales invoices, as listed.
    QStringList invoiceNumbers()
    {
        QStringList numbers;
        const QJsonObject page = get(TransactionService::getListTransaction(TransactionTypeSalesInvoice, 1, "", ""));
        for (const QJsonValue& row : page["sales_invoices"].toArray())
            numbers << row["transaction_no"].toString();
        return numbers;
    }

    // The sales invoices of this month on the dashboard.
    qint64 dashboardInvoiceCount()
    {
        const QJsonObject dashboard = get(DashboardService::getDashboard())["dashboard"].toObject();
        EXPECT_TRUE(dashboard["sales_info"].isObject());
        return dashboard["sales_info"]["total_invoice"]["count"].toInteger(-1);
    }

    // The customers of the sales-by-customer report of the last thirty days.
    QSet<QString> reportedCustomers()
    {
        const auto report = testsupport::reportOfType(ReportTypeSalesCustomer);
        report->filter->compareType = ReportFilterCompareTypeCustom;
        report->filter->startDate = platform::Clock::now().addDays(-30);
        report->filter->endDate = platform::Clock::now();
        QSet<QString> names;
        const QJsonObject answer = get(ReportService::getReportDetail(*report))["sales_by_customers"].toObject();
        for (const QJsonValue& row : answer["report"].toArray())
            names << row["customer"]["name"].toString();
        return names;
    }

    // Saves a new sales invoice of today through the client's create request; its number.
    QString saveInvoice(qint64 customerID, qint64 productID, double rate)
    {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = TransactionTypeSalesInvoice;
        draft->person = testsupport::contact(customerID);
        draft->addTransactionItem(demoProductLine(productID, 1, rate));
        const NetworkOutcome saved = send(Verb::Post, TransactionService::editTransaction(draft));
        EXPECT_EQ(saved.failures, 0) << saved.error.message.toStdString();
        return saved.answer["sales_invoice"]["transaction_no"].toString();
    }
};

const QSet<QString> kSecondCompanyCustomers{"PT Arsitek Nusantara", "Klinik Sehat Sentosa"};

}  // namespace

TEST_F(CompanyBooksE2E, TheSwitchShowsTheOtherCompanysInvoicesDashboardAndReport)
{
    const QStringList firstInvoices = invoiceNumbers();
    const qint64 firstDashboard = dashboardInvoiceCount();
    const QSet<QString> firstCustomers = reportedCustomers();
    ASSERT_EQ(firstInvoices.size(), 10);
    EXPECT_FALSE(firstCustomers.isEmpty());
    EXPECT_FALSE(firstCustomers.intersects(kSecondCompanyCustomers));

    switchTo(12);
    // CV Lekora Jasa's own two invoices, newest first.
    EXPECT_EQ(invoiceNumbers(), (QStringList{"INV/00002", "INV/00001"}));
    const QSet<QString> secondCustomers = reportedCustomers();
    EXPECT_FALSE(secondCustomers.isEmpty());
    EXPECT_TRUE(kSecondCompanyCustomers.contains(secondCustomers)) << secondCustomers.values().join(", ").toStdString();
    const qint64 secondDashboard = dashboardInvoiceCount();
    EXPECT_GE(secondDashboard, 0);
    EXPECT_LE(secondDashboard, 2);

    switchTo(11);
    EXPECT_EQ(invoiceNumbers(), firstInvoices);
    EXPECT_EQ(dashboardInvoiceCount(), firstDashboard);
    EXPECT_EQ(reportedCustomers(), firstCustomers);
}

TEST_F(CompanyBooksE2E, ADocumentSavedInOneCompanyIsNotInTheOtherAndAResetBringsBothSeedsBack)
{
    const QStringList firstInvoices = invoiceNumbers();
    const qint64 firstDashboard = dashboardInvoiceCount();
    switchTo(12);
    const qint64 secondDashboard = dashboardInvoiceCount();
    // Numbered in its own company's sequence, and first in its list.
    const QString number = saveInvoice(401, 41, 350000);
    EXPECT_EQ(number, "INV/00003");
    EXPECT_EQ(invoiceNumbers(), (QStringList{"INV/00003", "INV/00002", "INV/00001"}));
    EXPECT_EQ(dashboardInvoiceCount(), secondDashboard + 1);

    switchTo(11);
    EXPECT_EQ(invoiceNumbers(), firstInvoices);
    EXPECT_EQ(dashboardInvoiceCount(), firstDashboard);

    // Back to the seed of both: the account works in the first company again, and the second
    // company's own documents are its seeded ones.
    const testsupport::SandboxProcess reset;
    ASSERT_TRUE(signInDemoUser());
    EXPECT_EQ(User::defaultUser()->selectedCompany->ID, 11);
    EXPECT_EQ(invoiceNumbers(), firstInvoices);
    switchTo(12);
    EXPECT_EQ(invoiceNumbers(), (QStringList{"INV/00002", "INV/00001"}));
}

TEST_F(CompanyBooksE2E, EachCompanysRekeningBankHoldsWhatItsSubAccountsHoldAndNothingOfItsOwn)
{
    const qint64 cashBank = qint64(AccountCategoryEnum::cashBank);
    // A balance as the tree shows it ("Rp. 500.000,00").
    const auto amount = [](const std::shared_ptr<Account>& account) {
        return QString(account->total->balance).remove(QRegularExpression("[^0-9,-]")).replace(',', '.').toDouble();
    };
    for (const qint64 company : {11, 12}) {
        SCOPED_TRACE(company);
        switchTo(company);
        const auto roots = Account::initCashCreditWithArray(get(AccountService::getAccount(cashBank))["accounts"], cashBank);
        const auto bank = std::find_if(roots.begin(), roots.end(), [](const auto& root) { return root->name == "Rekening Bank"; });
        ASSERT_NE(bank, roots.end());
        ASSERT_EQ((*bank)->children.size(), 2);
        EXPECT_DOUBLE_EQ(amount(*bank), amount((*bank)->children[0]) + amount((*bank)->children[1]))
            << (*bank)->total->balance.toStdString();
        // CV Lekora Jasa's one bank figure: INV/00001's deposit, in Bank Mandiri.
        if (company == 12) {
            EXPECT_EQ((*bank)->children[1]->name, "Bank Mandiri");
            EXPECT_DOUBLE_EQ(amount((*bank)->children[1]), 500000);
        }
    }
}
