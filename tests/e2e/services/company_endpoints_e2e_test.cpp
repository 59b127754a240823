// The company requests of both layers as the sandbox receives them, and the records read from
// its answers.
#include "signed_in_e2e_fixture.h"

#include "models/payment_method.h"
#include "models/term.h"
#include "services/company_service.h"
#include "services/company_web_service.h"
#include "services/error_util.h"
#include "session/bank_detail.h"
#include "session/company.h"
#include "session/currency.h"
#include "session/record_store.h"
#include "session/shipping_account.h"

namespace {

using CompanyEndpointsE2E = SignedInE2E;

}  // namespace

// Sends each request of the table through the shared network service and compares what the sandbox
// recorded with the row. The suite runs for two flavours, so a row whose query differs between
// them has to choose its text by `production`.
TEST_P(CompanyEndpointsE2E, EveryCaseReachesTheServiceAsDescribed)
{
    const std::shared_ptr<Company> company = user->selectedCompany;
    // The update row dereferences the company while the table is being built, so a null one has to
    // stop the test here.
    ASSERT_TRUE(company);
    struct Case {
        const char* name;
        const char* verb;
        CompanyService endpoint;
        QString path;     // under the signed-in base
        QString query;    // the query text as sent, in order
        QJsonValue json;  // the body; undefined when none
    };
    // The update row takes its expected body from updateBody on the same company. It therefore
    // shows that the body arrives unchanged, not which members it has; the view model's update
    // test spells those out.
    const Case cases[] = {
        {"switchCompany", "POST", CompanyService::switchCompany(12), "v1/users/switch_company",
         production ? "company_id=12" : "migration_qzvr=true&company_id=12", QJsonValue::Undefined},
        {"getDetail", "GET", CompanyService::getDetail(11), "v1/companies/11", "", QJsonValue::Undefined},
        {"update", "PATCH", CompanyService::update(*company), "v1/companies/11", "",
         CompanyService::updateBody(*company)},
        {"getTerm", "GET", CompanyService::getTerm(1, ""), "internal/select2_resources/get_term",
         "page=1&q=&type=term", QJsonValue::Undefined},
        // The page is carried, never sent.
        {"getPaymentMethod", "GET", CompanyService::getPaymentMethod(3, "bank"), "v1/payment_methods", "key=bank",
         QJsonValue::Undefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkOutcome outcome = run([&](NetworkOutcome& o) {
            // A verb other than POST or PATCH falls through to get, so a row with a new verb needs
            // its own branch here.
            const QString verb = QLatin1String(c.verb);
            if (verb == "POST")
                NetworkService::shared().post(c.endpoint, o.success(), o.failure());
            else if (verb == "PATCH")
                NetworkService::shared().patch(c.endpoint, o.success(), o.failure());
            else
                NetworkService::shared().get(c.endpoint, o.success(), o.failure());
        });
        EXPECT_EQ(outcome.successes, 1) << outcome.error.message.toStdString();
        const QJsonObject request = onlyRequest();
        EXPECT_EQ(request["method"].toString(), c.verb);
        EXPECT_EQ(request["path"].toString(), signedInPath(c.path));
        // The target is compared as text, so the order and the encoding of the query count. A row
        // without a query expects no question mark: getDetail's target is just the signed-in path
        // of v1/companies/11.
        EXPECT_EQ(request["target"].toString(),
                  signedInPath(c.path) + (c.query.isEmpty() ? QString() : QLatin1Char('?') + c.query));
        // An undefined value marks a row without a body, and then the recorded body has to be the
        // empty text. Otherwise the parsed JSON is compared, so the order of its members does not
        // matter.
        if (c.json.isUndefined()) {
            EXPECT_EQ(request["body"].toString(), "");
        } else {
            EXPECT_EQ(request["json"], c.json);
            EXPECT_EQ(request["headers"]["content-type"].toString(), "application/json");
        }
        expectSignedInHeaders(request["headers"].toObject());
    }
}

TEST_P(CompanyEndpointsE2E, SwitchAnswersWithTheUserOfTheOtherCompany)
{
    const NetworkOutcome outcome = run([](NetworkOutcome& o) {
        NetworkService::shared().post(CompanyService::switchCompany(12), o.success(), o.failure());
    });
    ASSERT_EQ(outcome.successes, 1);
    // The stored user is cleared before the answer is read into a new one. The pointer `user` is
    // still held and supplies the old token for the comparison below.
    User::clearUser();
    const auto switched = User::initWithDictionary(outcome.answer["user"].toObject());
    ASSERT_TRUE(switched && switched->selectedCompany);
    EXPECT_EQ(switched->selectedCompany->ID, 12);
    EXPECT_EQ(switched->selectedCompany->name, "CV Lekora Jasa");
    EXPECT_EQ(switched->email, "owner@lekora.test");
    EXPECT_FALSE(switched->token.isEmpty());
    // The switch brings a new token along with the new company, so a client has to take over the
    // whole user of the answer and not just the selected company.
    EXPECT_NE(switched->token, user->token);
    EXPECT_EQ(switched->companyList.size(), 2);

    // A company that is not the account's is refused.
    const NetworkOutcome refused = run([](NetworkOutcome& o) {
        NetworkService::shared().post(CompanyService::switchCompany(99), o.success(), o.failure());
    });
    EXPECT_EQ(refused.failures, 1);
    EXPECT_EQ(refused.error.code, 404);
}

// Follows one company through reading, editing, saving and reading again. The same `edited` then
// serves for the refused update, so the blank name is all that sets it apart from the body
// accepted before.
TEST_P(CompanyEndpointsE2E, DetailAndUpdateReadAndChangeTheCompany)
{
    const NetworkOutcome detail = run([](NetworkOutcome& o) {
        NetworkService::shared().get(CompanyService::getDetail(11), o.success(), o.failure());
    });
    ASSERT_EQ(detail.successes, 1);
    const auto company = Company::initWithDictionary(detail.answer["company"].toObject());
    ASSERT_TRUE(company);
    EXPECT_EQ(company->name, "PT Lekora Demo");
    // These records are dereferenced below, so a detail that lacks one of them ends the test here
    // instead of crashing it.
    ASSERT_TRUE(company->currency && company->preferredInvoiceTerm && company->companyBankDetail &&
                company->salesShippingAccount && company->purchaseShippingAccount);
    EXPECT_EQ(company->currency->code, "IDR");
    EXPECT_EQ(company->preferredInvoiceTerm->ID, 3);
    EXPECT_EQ(company->companyBankDetail->bankName, "Bank BCA");
    EXPECT_EQ(company->salesShippingAccount->number, "4-40300");

    Company edited = *company;
    edited.name = "PT Lekora Demo Baru";
    edited.fax = QString();          // none: null
    edited.defaultInvoiceMessage = "Salam hangat";
    edited.showStock = false;
    edited.preferredInvoiceTerm = Term::initUnsaveWithDictionary({{"id", 4}, {"name", "Net 60"}, {"longetivity", 60}});
    edited.salesShippingAccount = nullptr;  // 0: no account
    // The bank detail gets an object of its own, so the new branch is not written through the
    // pointer that `company` holds. The copy keeps the id, which the check after the save relies
    // on.
    auto bank = std::make_shared<BankDetail>(*company->companyBankDetail);
    bank->bankBranch = "KCP Sudirman";
    edited.companyBankDetail = bank;

    const NetworkOutcome updated = run([&](NetworkOutcome& o) {
        NetworkService::shared().patch(CompanyService::update(edited), o.success(), o.failure());
    });
    ASSERT_EQ(updated.successes, 1);
    const QJsonObject sent = sandbox.lastRequest()["json"].toObject()["company"].toObject();
    // The count notices a member added to or dropped from the update body. Null members are
    // included, and the bank detail counts as one because its own members are nested.
    EXPECT_EQ(sent.size(), 40);
    // A missing member would be undefined, not null, so this also shows that the cleared fax is
    // really sent.
    EXPECT_TRUE(sent["fax"].isNull());
    EXPECT_TRUE(sent["sale_shipping_account_id"].isNull());

    const auto saved = Company::initWithDictionary(updated.answer["company"].toObject());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "PT Lekora Demo Baru");
    EXPECT_EQ(saved->defaultInvoiceMessage, "Salam hangat");
    EXPECT_FALSE(saved->showStock);
    EXPECT_EQ(saved->preferredInvoiceTerm->ID, 4);
    EXPECT_EQ(saved->companyBankDetail->bankBranch, "KCP Sudirman");
    // The same id as before shows that the branch was changed on the existing bank detail, with no
    // new one made for it.
    EXPECT_EQ(saved->companyBankDetail->ID, company->companyBankDetail->ID);

    // The service kept the change: a fresh detail shows it.
    const NetworkOutcome again = run([](NetworkOutcome& o) {
        NetworkService::shared().get(CompanyService::getDetail(11), o.success(), o.failure());
    });
    EXPECT_EQ(again.answer["company"]["name"].toString(), "PT Lekora Demo Baru");
    EXPECT_TRUE(again.answer["company"]["sale_shipping_account"].isNull());

    // A blank name is refused with the service's message.
    edited.name = " ";
    const NetworkOutcome refused = run([&](NetworkOutcome& o) {
        NetworkService::shared().patch(CompanyService::update(edited), o.success(), o.failure());
    });
    EXPECT_EQ(refused.failures, 1);
    EXPECT_EQ(refused.error.code, 422);
    EXPECT_EQ(refused.error.message, "Name can't be blank");
}

TEST_P(CompanyEndpointsE2E, TermAndPaymentMethodLookUpsPageAndFilter)
{
    struct Case {
        qint64 page;
        QString keyword;
        QStringList names;
        int totalPages;
    };
    // The first two rows show twelve terms at ten to a page: ten names, then two, with a total of
    // 2. The keyword ignores case, so "net 1" finds Net 15, Net 10 and Net 14 in list order, which
    // fit on one page. No match gives a total of 0, not 1.
    const Case terms[] = {
        {1, "", {"Cash on Delivery", "Net 15", "Net 30", "Net 60", "Custom", "Net 7", "Net 10", "Net 14", "Net 21", "Net 45"}, 2},
        {2, "", {"Net 90", "End of Month"}, 2},
        {1, "net 1", {"Net 15", "Net 10", "Net 14"}, 1},
        {1, "zzz", {}, 0},
    };
    for (const Case& c : terms) {
        const NetworkOutcome outcome = run([&](NetworkOutcome& o) {
            NetworkService::shared().get(CompanyService::getTerm(c.page, c.keyword), o.success(), o.failure());
        });
        const QList<std::shared_ptr<Term>> list = Term::initUnsaveWithArray(outcome.answer["data"].toArray());
        QStringList names;
        for (const auto& term : list)
            names << term->name;
        EXPECT_EQ(names, c.names) << c.page << c.keyword.toStdString();
        EXPECT_EQ(outcome.answer["total_pages"].toInt(), c.totalPages);
    }
    EXPECT_EQ(Term::initUnsaveWithArray(QJsonArray{}).size(), 0);

    // The page never reaches the service, so pages 1 and 5 have to produce the same target and the
    // same answer. The keyword matches inside a name: "an" finds "Bank Transfer".
    for (const qint64 page : {1, 5}) {
        const NetworkOutcome outcome = run([&](NetworkOutcome& o) {
            NetworkService::shared().get(CompanyService::getPaymentMethod(page, "an"), o.success(), o.failure());
        });
        QStringList names;
        for (const auto& method : PaymentMethod::initWithArray(outcome.answer["payment_methods"]))
            names << method->name;
        EXPECT_EQ(names, (QStringList{"Bank Transfer"}));
        EXPECT_EQ(sandbox.lastRequest()["target"].toString(), signedInPath("v1/payment_methods?key=an"));
    }
}

// Each TEST_P above runs once per value, so an expectation has to hold for both flavours or choose
// between them.
INSTANTIATE_TEST_SUITE_P(Flavours, CompanyEndpointsE2E, ::testing::Values("staging", "production"));
