// The satisfaction answers of the older layer, as the sandbox's cloud functions receive them.
#include "services_e2e_fixture.h"

#include "models/user_feedback.h"
#include "services/user_web_service.h"

#include <QSysInfo>
#include <QUrl>

namespace {

// Each test below runs once per flavour named at the end of the file. SetUp puts the flavour and
// its addresses in place before the body runs; the body then posts through post() and compares
// what the sandbox recorded with the record from filled().
class UserFeedbackE2E : public ServicesE2E, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QString::fromLatin1(GetParam()));
        // The staging cloud functions at an address of their own, so that the two bases differ.
        QJsonObject info = platform::Bundle::infoDictionary();
        // The extra "staging/" segment shows in the recorded path which base was used:
        // "/staging/functions/..." against "/functions/...". The changed dictionary is installed
        // as a whole, so the entries read before stay in it.
        info.insert(QStringLiteral("FunctionsStagingURL"), sandbox.baseUrl() + QStringLiteral("staging/functions/"));
        platform::Bundle::setInfoDictionaryOverride(info);
        production = QString::fromLatin1(GetParam()) == QLatin1String("production");
    }

    static UserFeedback filled()
    {
        UserFeedback feedback;
        feedback.company_id = 11;
        feedback.company_name = "Toko Sinar Jaya";
        feedback.company_industry = "Retail";
        feedback.employee_email = "owner@lekora.test";
        feedback.employee_id = 9007199254740993;  // beyond 2^53: sent exactly
        feedback.employee_name = "Dewi Lestari";
        feedback.lekora_role = "Admin, Sales";
        feedback.expression = "4";
        // Set to empty text on purpose: it is sent as "", while a field never set is sent as null,
        // as the test of the empty record checks.
        feedback.feedback = "";
        feedback.csat_type = "SALES_QUOTE";
        feedback.real_role = "Owner";
        feedback.about = "Invoice, Report";
        return feedback;
    }

    // Posts the feedback (the feature survey when `feature`); the answer is the flag given to
    // onSuccess, and onFailure must stay silent.
    using Posted = testsupport::Outcome<bool>;
    // A refused or broken request must come through onSuccess as well, with false, so callers of
    // this helper check only the flag.
    static Posted post(bool feature, const UserFeedback& feedback)
    {
        const Posted posted = testsupport::recordOne<Posted>([&](Posted& o) {
            if (feature)
                UserWebService::sharedInstance().postUserFeedbackFeature(feedback, o.success(), o.failure());
            else
                UserWebService::sharedInstance().postUserFeedback(feedback, o.success(), o.failure());
        });
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_EQ(posted.successes, 1);
        return posted;
    }

    // Version "1.2" with build "34" gives "1.2 (34)".
    static QString versionWithBuild()
    {
        return platform::Bundle::stringForKey("CFBundleShortVersionString") + " (" +
               platform::Bundle::stringForKey("CFBundleVersion") + ")";
    }

    bool production = false;
};

}  // namespace

TEST_P(UserFeedbackE2E, GeneralSurveyGoesToTheProductionFunctionsInBothFlavours)
{
    // With a session in place, the checks for missing headers below show that the token is left
    // out even when there is one to send.
    ASSERT_TRUE(signInDemoUser());
    const Posted posted = post(false, filled());
    EXPECT_TRUE(posted.answer);

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    // The same path is expected for both flavours, so under staging this fails if the survey moves
    // to the staging base.
    EXPECT_EQ(request["path"].toString(), "/functions/csatgivefeedback");
    EXPECT_EQ(request["query"].toObject(), QJsonObject());
    const QJsonObject headers = request["headers"].toObject();
    EXPECT_EQ(headers["content-type"].toString(), "application/json");
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("apikey"));
    EXPECT_FALSE(headers.contains("x-consumer-id"));

    // Both values depend on the machine that runs the test. Where Qt knows none it returns empty
    // text, which the body must carry as null.
    const QString host = QSysInfo::machineHostName();
    const QString os = QSysInfo::productVersion();
    // The whole object is compared, so an extra member fails too. company_industry and csat_type
    // are filled in but do not belong to this survey.
    const QJsonObject expected{
        {"company_id", 11},
        {"company_name", "Toko Sinar Jaya"},
        {"employee_email", "owner@lekora.test"},
        {"employee_id", qint64(9007199254740993)},
        {"employee_name", "Dewi Lestari"},
        {"device", host.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(host)},
        {"os_version", os.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(os)},
        {"lekora_version", versionWithBuild()},
        {"lekora_role", "Admin, Sales"},
        {"real_role", "Owner"},
        {"expression", "4"},
        {"feedback", ""},
        {"about", "Invoice, Report"},
    };
    EXPECT_EQ(request["json"].toObject(), expected);
    // Read as a 64-bit integer: a double would round 9007199254740993, which is 2^53 + 1, to
    // 9007199254740992.
    EXPECT_EQ(request["json"]["employee_id"].toInteger(), qint64(9007199254740993));
}

TEST_P(UserFeedbackE2E, FeatureSurveyGoesToTheFunctionsOfTheFlavour)
{
    const Posted posted = post(true, filled());
    EXPECT_TRUE(posted.answer);

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(),
              production ? "/functions/csatfeedback_feature" : "/staging/functions/csatfeedback_feature");
    EXPECT_EQ(request["headers"]["content-type"].toString(), "application/json");
    EXPECT_FALSE(request["headers"].toObject().contains("authorization"));

    const QString os = QSysInfo::productVersion();
    // Unlike the general survey, this one carries company_industry and csat_type, leaves out
    // real_role and about, and joins host and product type into one text such as "host (type)".
    const QJsonObject expected{
        {"company_id", 11},
        {"company_name", "Toko Sinar Jaya"},
        {"company_industry", "Retail"},
        {"employee_email", "owner@lekora.test"},
        {"employee_id", qint64(9007199254740993)},
        {"employee_name", "Dewi Lestari"},
        {"device_version", QSysInfo::machineHostName() + " (" + QSysInfo::productType() + ")"},
        {"os_version", os.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(os)},
        {"lekora_version", versionWithBuild()},
        {"lekora_role", "Admin, Sales"},
        {"expression", "4"},
        {"feedback", ""},
        {"csat_type", "SALES_QUOTE"},
    };
    EXPECT_EQ(request["json"].toObject(), expected);
}

TEST_P(UserFeedbackE2E, AnEmptyRecordSendsZerosAndNulls)
{
    post(false, UserFeedback());
    QJsonObject body = sandbox.lastRequest()["json"].toObject();
    // Unset fields are kept as members, not dropped: two zero ids, eight nulls, and the device,
    // system and app versions make 13.
    EXPECT_EQ(body.size(), 13);
    EXPECT_EQ(body["company_id"], QJsonValue(0));
    EXPECT_EQ(body["employee_id"], QJsonValue(0));
    for (const char* key : {"company_name", "employee_email", "employee_name", "lekora_role", "real_role", "expression",
                            "feedback", "about"})
        EXPECT_TRUE(body[QLatin1String(key)].isNull()) << key;

    post(true, UserFeedback());
    body = sandbox.lastRequest()["json"].toObject();
    // Again 13, with the feature survey's own eight text fields: company_industry and csat_type
    // take the place of real_role and about.
    EXPECT_EQ(body.size(), 13);
    for (const char* key : {"company_name", "company_industry", "employee_email", "employee_name", "lekora_role",
                            "expression", "feedback", "csat_type"})
        EXPECT_TRUE(body[QLatin1String(key)].isNull()) << key;
}

TEST_P(UserFeedbackE2E, EveryOtherEndIsAFalseFlagAndNeverEndsTheSession)
{
    ASSERT_TRUE(signInDemoUser());
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    // Status 200 alone is not enough for true: a list and an empty body both count as a failed
    // answer.
    const Case cases[] = {
        {"server error", QJsonObject{{"status", 500}, {"body", R"({"errors":"boom"})"}}},
        {"forbidden", QJsonObject{{"status", 403}, {"body", R"({"errors":"forbidden"})"}}},
        {"a list", QJsonObject{{"status", 200}, {"body", "[]"}}},
        {"an empty body", QJsonObject{{"status", 200}, {"body", ""}}},
        {"connection cut", QJsonObject{{"drop", true}}},
    };
    for (const bool feature : {false, true}) {
        for (const Case& c : cases) {
            // One fault serves one request, so it is set anew before each post.
            sandbox.fault(c.fault);
            const Posted posted = post(feature, filled());
            EXPECT_FALSE(posted.answer) << c.name << (feature ? " (feature)" : "");
        }
    }
    // Checked after all ten posts, so a sign-out caused by any of them, the 403 included, shows
    // here.
    EXPECT_EQ(forcedSignOuts, 0);
    EXPECT_TRUE(User::defaultUser());
}

// gtest numbers the runs by position: "/0" is staging and "/1" is production.
INSTANTIATE_TEST_SUITE_P(Flavours, UserFeedbackE2E, ::testing::Values("staging", "production"));
