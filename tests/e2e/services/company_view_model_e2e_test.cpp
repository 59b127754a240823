// The company view model against the sandbox: the switch to another company of the signed-in
// user, with the detail of the new selected company, and a refused switch.
#include "services_e2e_fixture.h"

#include "screens/company/company_view_model.h"
#include "session/company.h"
#include "session/record_store.h"

#include <QJsonDocument>

namespace {

struct Switched {
    int calls = 0;
    std::shared_ptr<User> user;
    std::optional<platform::Error> error;
};

class CompanyViewModelE2E : public ServicesE2E {
protected:
    Switched switchTo(qint64 companyID)
    {
        Switched result;
        CompanyViewModel().switchCompany(companyID, [&result](const std::shared_ptr<User>& user,
                                                              const std::optional<platform::Error>& error) {
            ++result.calls;
            result.user = user;
            result.error = error;
        });
        settle([&] { return result.calls > 0; });
        return result;
    }
};

}  // namespace

TEST_F(CompanyViewModelE2E, ASwitchStoresTheNewUserAfterTheDetailOfItsCompany)
{
    ASSERT_TRUE(signInDemoUser());
    const Switched result = switchTo(12);
    EXPECT_EQ(result.calls, 1);
    ASSERT_TRUE(result.user) << (result.error ? result.error->message.toStdString() : std::string());
    ASSERT_TRUE(result.user->selectedCompany);
    EXPECT_EQ(result.user->selectedCompany->ID, 12);
    EXPECT_EQ(User::defaultUser()->selectedCompany->ID, 12);
    const auto stored = RecordStore::objectForPrimaryKey<Company>(QJsonValue(12));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "CV Lekora Jasa");

    QStringList paths;
    for (const QJsonValue& request : sandbox.requests())
        paths << request["path"].toString().section('/', -3);
    EXPECT_EQ(paths, (QStringList{"v1/users/switch_company", "v1/companies/12"}));
}

TEST_F(CompanyViewModelE2E, ARefusedSwitchKeepsTheStoredUser)
{
    const auto before = signInDemoUser();
    ASSERT_TRUE(before);
    const Switched result = switchTo(999);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.user);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, 404);
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->selectedCompany->ID, before->selectedCompany->ID);
}

TEST_F(CompanyViewModelE2E, AnAnswerWhoseUserHasNoTokenKeepsTheStoredUser)
{
    const auto before = signInDemoUser();
    ASSERT_TRUE(before);
    for (const QJsonValue& token : {QJsonValue(""), QJsonValue(5), QJsonValue(QJsonValue::Undefined)}) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{token}).toJson(QJsonDocument::Compact).toStdString());
        QJsonObject user{{"id", 5}, {"company", QJsonObject{{"id", 12}, {"name", "CV Lekora Jasa"}}}};
        if (!token.isUndefined())
            user.insert("token", token);
        sandbox.fault({{"status", 200},
                       {"body", QString::fromUtf8(QJsonDocument(QJsonObject{{"user", user}}).toJson())},
                       {"content_type", "application/json"}});
        const Switched result = switchTo(12);
        EXPECT_EQ(result.calls, 1);
        EXPECT_FALSE(result.user);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->message, "Invalid Response Format");
        const auto stored = User::defaultUser();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->ID, before->ID);
        EXPECT_TRUE(stored->token == before->token);
    }
}
