// The company service of the older layer against the sandbox.
#include "signed_in_e2e_fixture.h"

#include "models/term.h"
#include "platform/bundle.h"
#include "services/company_web_service.h"
#include "services/error_util.h"
#include "session/bank_detail.h"
#include "session/company.h"
#include "session/record_store.h"

#include <QJsonDocument>

namespace {

class CompanyWebServiceE2E : public SignedInE2E {
protected:
    struct Outcome : WebOutcome {
        std::shared_ptr<User> user;
        std::shared_ptr<Company> company;
        QJsonArray terms;
    };

    template <typename Send>
    static Outcome call(Send send)
    {
        return testsupport::recordOne<Outcome>(send);
    }

    Outcome switchTo(qint64 companyID)
    {
        return call([companyID](Outcome& o) {
            CompanyWebService::sharedInstance().switchCompanyWithID(
                companyID,
                [&o](const std::shared_ptr<User>& user) {
                    ++o.successes;
                    o.user = user;
                },
                o.failure());
        });
    }

    // The next answer is `body` with status 200.
    void answerNextWith(const QByteArray& body) const
    {
        sandbox.fault(QJsonObject{{"status", 200}, {"body", QString::fromUtf8(body)}});
    }
};

}  // namespace

TEST_P(CompanyWebServiceE2E, SwitchPutsTheMigrationFlagAfterTheCompanyThenReadsItsDetail)
{
    const Outcome outcome = switchTo(12);
    ASSERT_EQ(outcome.successes, 1) << outcome.error.message.toStdString();
    ASSERT_TRUE(outcome.user && outcome.user->selectedCompany);
    EXPECT_EQ(outcome.user->selectedCompany->ID, 12);
    EXPECT_EQ(User::defaultUser()->token, outcome.user->token);
    EXPECT_NE(outcome.user->token, user->token);
    const auto stored = RecordStore::objectForPrimaryKey<Company>(QJsonValue(qint64(12)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "CV Lekora Jasa");

    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    const QJsonObject switching = requests[0].toObject();
    EXPECT_EQ(switching["method"].toString(), "POST");
    EXPECT_EQ(switching["target"].toString(),
              signedInPath("v1/users/switch_company") +
                  (production ? "?company_id=12" : "?company_id=12&migration_qzvr=true"));
    EXPECT_EQ(switching["body"].toString(), "");
    expectSignedInHeaders(switching["headers"].toObject());

    // The detail goes out with the new session.
    const QJsonObject detail = requests[1].toObject();
    EXPECT_EQ(detail["method"].toString(), "GET");
    EXPECT_EQ(detail["target"].toString(), signedInPath("v1/companies/12"));
    EXPECT_EQ(detail["headers"]["authorization"].toString(), testsupport::redactedHeader("Bearer " + outcome.user->token));
}

TEST_P(CompanyWebServiceE2E, AFailedDetailAfterTheSwitchReportsItsFullDescriptionAndKeepsTheNewUser)
{
    // The new session is one the sandbox issued (it answers no other).
    const QString switched = sandbox.signIn();
    const QJsonObject answer{{"user", QJsonObject{{"id", 501},
                                                  {"name", "Demo Owner"},
                                                  {"email", "owner@lekora.test"},
                                                  {"token", switched},
                                                  {"roles", QJsonArray{"owner"}},
                                                  {"company", QJsonObject{{"id", 999}, {"name", "Hilang"}}}}}};
    answerNextWith(QJsonDocument(answer).toJson());
    const Outcome outcome = switchTo(12);
    ASSERT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.code, 404);
    EXPECT_EQ(outcome.error.code, ErrorUtil::kMessageCode);
    EXPECT_EQ(outcome.error.message, QStringLiteral("Error Domain=%1 Code=702 \"Company not found\"")
                                         .arg(platform::Bundle::stringForKey("CFBundleName")));
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->token, switched);
}

TEST_P(CompanyWebServiceE2E, ASwitchAnswerWithoutAUserObjectIsMalformedAndChangesNothing)
{
    for (const QByteArray& body : {QByteArray("[1, 2]"), QByteArray("{\"user\": [1]}"), QByteArray("{}"),
                                  QByteArray("")}) {
        answerNextWith(body);
        const Outcome outcome = switchTo(12);
        EXPECT_EQ(outcome.failures, 1) << body.toStdString();
        EXPECT_EQ(outcome.code, 200);
        EXPECT_EQ(outcome.error.message, "Invalid Response Format");
        ASSERT_TRUE(User::defaultUser());
        EXPECT_EQ(User::defaultUser()->token, user->token);
        EXPECT_EQ(User::defaultUser()->selectedCompany->ID, 11);
        EXPECT_EQ(sandbox.requests().size(), 1);  // no detail request
        sandbox.clearRequests();
    }
}

TEST_P(CompanyWebServiceE2E, UpdateSendsTheFullBodyAndTheServiceKeepsIt)
{
    Company edited = *user->selectedCompany;
    edited.companyAddress = "Jl. Sudirman 5, Jakarta";
    edited.useTaxInclusive = true;
    edited.preferredPurchaseTerm = Term::initUnsaveWithDictionary({{"id", 2}, {"name", "Net 15"}, {"longetivity", 15}});
    const Outcome outcome = call([&](Outcome& o) {
        CompanyWebService::sharedInstance().updateCompanyDetailWithCompany(
            edited,
            [&o](const std::shared_ptr<Company>& company) {
                ++o.successes;
                o.company = company;
            },
            o.failure());
    });
    ASSERT_EQ(outcome.successes, 1) << outcome.error.message.toStdString();
    ASSERT_TRUE(outcome.company);
    EXPECT_EQ(outcome.company->companyAddress, "Jl. Sudirman 5, Jakarta");
    EXPECT_TRUE(outcome.company->useTaxInclusive);
    EXPECT_EQ(outcome.company->preferredPurchaseTerm->name, "Net 15");
    // Imported into the local store.
    EXPECT_EQ(RecordStore::objectForPrimaryKey<Company>(QJsonValue(qint64(11)))->companyAddress,
              "Jl. Sudirman 5, Jakarta");

    const QJsonObject request = onlyRequest();
    EXPECT_EQ(request["method"].toString(), "PATCH");
    EXPECT_EQ(request["target"].toString(), signedInPath("v1/companies/11"));
    EXPECT_EQ(request["json"].toObject(), Company::getRequestDictionaryOfCompanyDetailWithCompany(edited));
    EXPECT_EQ(request["json"].toObject()["company"].toObject().size(), 41);
    expectSignedInHeaders(request["headers"].toObject());

    const Outcome detail = call([](Outcome& o) {
        CompanyWebService::sharedInstance().getCompanyDetailWithId(
            11,
            [&o](const std::shared_ptr<Company>& company) {
                ++o.successes;
                o.company = company;
            },
            o.failure());
    });
    ASSERT_TRUE(detail.company);
    EXPECT_EQ(detail.company->companyAddress, "Jl. Sudirman 5, Jakarta");
}

TEST_P(CompanyWebServiceE2E, TermListHandsOnTheDataAsSentWithoutStoringIt)
{
    const auto termList = [](qint64 page) {
        return call([page](Outcome& o) {
            CompanyWebService::sharedInstance().getCompanyTermListOnPage(
                page, "",
                [&o](const QJsonArray& terms) {
                    ++o.successes;
                    o.terms = terms;
                },
                o.failure());
        });
    };
    const Outcome first = termList(0);
    ASSERT_EQ(first.successes, 1);
    ASSERT_EQ(first.terms.size(), 10);
    EXPECT_EQ(first.terms[2].toObject(), (QJsonObject{{"id", 3}, {"name", "Net 30"}, {"longetivity", 30}}));
    EXPECT_FALSE(RecordStore::objectForPrimaryKey<Term>(QJsonValue(qint64(7))));
    const QJsonObject request = onlyRequest();
    EXPECT_EQ(request["target"].toString(), signedInPath("internal/select2_resources/get_term?page=0&q=&type=term"));
    expectSignedInHeaders(request["headers"].toObject());

    for (const QByteArray& body : {QByteArray("{\"total_pages\": 3}"), QByteArray("{\"data\": null}")}) {
        answerNextWith(body);
        const Outcome missing = termList(1);
        EXPECT_EQ(missing.successes, 1);
        EXPECT_TRUE(missing.terms.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Flavours, CompanyWebServiceE2E, ::testing::Values("staging", "production"));
