// The company view model against the sandbox: the switch to another company of the signed-in
// user, with the detail of the new selected company, and a refused switch; the term and
// payment-method lists; the demo sales clerk.
#include "services_e2e_fixture.h"

#include "screens/company/company_view_model.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "session/company.h"
#include "platform/ui/guarded.h"
#include "session/record_store.h"

#include <QJsonDocument>

namespace {

// What a switch ended with. Counting the calls lets a test tell a completion that ran once from
// one that ran twice or not at all, which the user and the error alone could not show.
struct Switched {
    int calls = 0;
    std::shared_ptr<User> user;
    std::optional<platform::Error> error;
};

class CompanyViewModelE2E : public ServicesE2E {
protected:
    // Starts the switch and waits until its completion has run. The view model is a temporary that
    // is gone before the waiting begins, so the request must not depend on it. The outcome of the
    // wait is not checked here: a completion that never came shows as 0 calls, which is why the
    // tests compare `calls` with 1.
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
    // The company is looked up by its own key and not through the user, which shows that it has a
    // record of its own in the store.
    const auto stored = RecordStore::objectForPrimaryKey<Company>(QJsonValue(12));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "CV Lekora Jasa");

    QStringList paths;
    // Only the last three segments of each path are kept, which drops the signed-in base: what
    // remains of the detail request is "v1/companies/12". Comparing the whole list fixes the
    // order, switch before detail, and rules out further requests.
    for (const QJsonValue& request : sandbox.requests())
        paths << request["path"].toString().section('/', -3);
    EXPECT_EQ(paths, (QStringList{"v1/users/switch_company", "v1/companies/12"}));
}

TEST_F(CompanyViewModelE2E, ARefusedSwitchKeepsTheStoredUser)
{
    const auto before = signInDemoUser();
    ASSERT_TRUE(before);
    // The account has no company 999, so the service answers 404 and no user reaches the
    // completion.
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
    // The three unusable tokens are an empty text, a number and a missing member. Each pass relies
    // on the one before having left the stored user alone, since `before` is read only once.
    for (const QJsonValue& token : {QJsonValue(""), QJsonValue(5), QJsonValue(QJsonValue::Undefined)}) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{token}).toJson(QJsonDocument::Compact).toStdString());
        // Apart from the token the answer looks like a successful switch: status 200 and a user
        // with company 12. Only the token can therefore be the reason for turning it down.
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
        // Compared inside EXPECT_TRUE, so a mismatch does not print the two tokens as EXPECT_EQ
        // would.
        EXPECT_TRUE(stored->token == before->token);
    }
}

namespace {

// What a list request ended with: how often the completion ran, the number of records (none for
// no list), the total of pages and the error.
struct Listed {
    int calls = 0;
    std::optional<qsizetype> records;
    // Starts at -1, which none of the expected answers gives, so a total that was never delivered
    // differs from a delivered 0.
    qint64 totalPages = -1;
    std::optional<platform::Error> error;
};

// Serves both list requests: T is deduced from the completion type of the member function passed
// in, Term for getTerm and PaymentMethod for getPaymentMethod. It asks for page 0 with an empty
// keyword, so a test of paging or filtering needs another helper.
template <class T>
Listed askList(void (CompanyViewModel::*get)(qint64, const QString&, CompanyViewModel::ListCompletion<T>) const)
{
    Listed result;
    (CompanyViewModel().*get)(0, "", [&result](const std::optional<QList<std::shared_ptr<T>>>& list, qint64 totalPages,
                                               const std::optional<platform::Error>& error) {
        ++result.calls;
        // The size is taken only when there is a list, so an empty list gives 0 while a missing
        // one leaves `records` unset.
        if (list)
            result.records = list->size();
        result.totalPages = totalPages;
        result.error = error;
    });
    settle([&] { return result.calls > 0; });
    return result;
}

}  // namespace

TEST_F(CompanyViewModelE2E, TheTermsOfTheFirstPageComeWithTheirTotalOfPages)
{
    ASSERT_TRUE(signInDemoUser());
    const Listed result = askList(&CompanyViewModel::getTerm);
    EXPECT_EQ(result.calls, 1);
    ASSERT_TRUE(result.records) << (result.error ? result.error->message.toStdString() : std::string());
    EXPECT_GT(*result.records, 0);
    EXPECT_GE(result.totalPages, 1);
    // The page is sent as the caller gave it: askList passes 0, and the target says page=0.
    EXPECT_EQ(sandbox.lastRequest()["target"].toString(),
              signedInPath("internal/select2_resources/get_term?page=0&q=&type=term"));
}

// A company without terms or payment methods gets empty lists; only an answer of another shape
// fails.
TEST_F(CompanyViewModelE2E, ListAnswersAreReadByTheirShape)
{
    ASSERT_TRUE(signInDemoUser());
    struct Case {
        const char* name;
        bool terms;
        const char* body;
        int records;  // -1: the shape error
        qint64 totalPages;
    };
    // A missing or null list member counts as an empty list, while an object or a text in its
    // place is the shape error. The total is more lenient: a missing one and the fractional 1.5
    // both become 0, and the one record is still delivered.
    const Case cases[] = {
        {"empty terms", true, R"({"data": [], "total_pages": 0})", 0, 0},
        {"no terms member", true, R"({"total_pages": 2})", 0, 2},
        {"null terms", true, R"({"data": null})", 0, 0},
        {"terms without total", true, R"({"data": [{"id": 3, "name": "Net 30", "longetivity": 30}]})", 1, 0},
        {"fractional total", true, R"({"data": [{"id": 3, "name": "Net 30"}], "total_pages": 1.5})", 1, 0},
        {"terms of another kind", true, R"({"data": {"id": 3}})", -1, 0},
        {"terms answer not an object", true, R"([{"id": 3, "name": "Net 30"}])", -1, 0},
        {"empty payment methods", false, R"({"payment_methods": []})", 0, 0},
        {"payment methods", false, R"({"payment_methods": [{"id": 4, "name": "Tunai"}], "total_pages": 1})", 1, 1},
        {"payment methods of another kind", false, R"({"payment_methods": "Tunai"})", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is set before the request is made, so each case reads exactly the body of its
        // row instead of the sandbox's own lists.
        sandbox.fault({{"status", 200}, {"body", c.body}, {"content_type", "application/json"}});
        const Listed result =
            c.terms ? askList(&CompanyViewModel::getTerm) : askList(&CompanyViewModel::getPaymentMethod);
        EXPECT_EQ(result.calls, 1);
        if (c.records < 0) {
            EXPECT_FALSE(result.records);
            ASSERT_TRUE(result.error);
            EXPECT_EQ(result.error->message, "Invalid Response Format");
            // The error keeps the HTTP status as its code, so a 200 here means that the request
            // itself succeeded and only its content could not be read.
            EXPECT_EQ(result.error->code, 200);
        } else {
            EXPECT_FALSE(result.error);
            // Comparing with an optional keeps "no list" apart from "no records": an unset value
            // is not equal to 0.
            EXPECT_EQ(result.records, std::optional<qsizetype>(c.records));
        }
        // Holds for the failed cases too: the completion passes 0 along with the error, not the
        // initial -1.
        EXPECT_EQ(result.totalPages, c.totalPages);
    }
}

// The sales clerk of the demo signs in with the owner's companies but his own roles, and the
// second company tells which of its settings its documents fix.
TEST_F(CompanyViewModelE2E, TheSalesClerkKeepsHisRolesInTheSecondCompanyWithItsFixedSettings)
{
    const auto clerk = signInDemoUser("sales@lekora.test");
    ASSERT_TRUE(clerk);
    EXPECT_EQ(clerk->roles, "sales");
    const Switched result = switchTo(12);
    ASSERT_TRUE(result.user) << (result.error ? result.error->message.toStdString() : std::string());
    // Read from the stored user after the switch, so the roles have to survive the replacement of
    // the user and not only the sign-in.
    EXPECT_EQ(User::defaultUser()->roles, "sales");
    const auto company = User::defaultUser()->selectedCompany;
    ASSERT_TRUE(company);
    EXPECT_EQ(company->ID, 12);
    // The flags go together: this company has sales with shipping, so its sales shipping account
    // can no longer be changed. It has no purchases with shipping, so the purchase account still
    // can.
    EXPECT_TRUE(company->hasSalesTransactionWithShipping);
    EXPECT_TRUE(company->hasSaleWithDiscountLines);
    EXPECT_FALSE(company->hasPurchaseTransactionWithShipping);
    EXPECT_FALSE(company->salesShippingAccountChangeable);
    EXPECT_TRUE(company->purchaseShippingAccountChangeable);
}

namespace {

struct Saved {
    int calls = 0;
    std::shared_ptr<Company> company;
    std::optional<platform::Error> error;
    // The name in the store at the moment the completion runs. Reading it after the wait could not
    // tell a company stored before the completion from one stored later.
    QString storedNameAtCompletion;
};

// Sends the update and waits for its completion, as switchTo does for a switch. When the store
// holds no company with this id, the stored name stays empty.
Saved updateCompany(const Company& company)
{
    Saved result;
    // The id is captured by value, so the completion does not reach back to the caller's company
    // when the answer arrives.
    CompanyViewModel().update(company, [&result, id = company.ID](const std::shared_ptr<Company>& saved,
                                                                 const std::optional<platform::Error>& error) {
        ++result.calls;
        result.company = saved;
        result.error = error;
        if (const auto stored = RecordStore::objectForPrimaryKey<Company>(QJsonValue(id)))
            result.storedNameAtCompletion = stored->name;
    });
    settle([&] { return result.calls > 0; });
    return result;
}

}  // namespace

TEST_F(CompanyViewModelE2E, AnUpdateSendsTheWholeCompanyAndStoresTheAnswerBeforeItCompletes)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user && user->selectedCompany);
    Company copy = *user->selectedCompany;  // detached: the store keeps its own until the answer
    copy.name = "PT Lekora Demo Baru";
    copy.companyEmail = "halo@lekora.test";
    copy.fax = QString();  // no text: null
    copy.phone = "";       // the empty text stays the empty text
    copy.showLogoReport = true;
    // Requests made up to this point are dropped, so the count below is that of the update alone.
    sandbox.clearRequests();

    const Saved result = updateCompany(copy);
    EXPECT_EQ(result.calls, 1);
    ASSERT_TRUE(result.company) << (result.error ? result.error->message.toStdString() : std::string());
    EXPECT_EQ(result.company->name, "PT Lekora Demo Baru");
    EXPECT_EQ(result.storedNameAtCompletion, "PT Lekora Demo Baru");
    // This pointer was taken at sign-in, before the update. That it shows the new name means the
    // save reaches the company the user already holds, not only the object given to the
    // completion.
    EXPECT_EQ(user->selectedCompany->name, "PT Lekora Demo Baru");

    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests.first().toObject();
    EXPECT_EQ(request["method"].toString(), "PATCH");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/companies/11"));
    // The whole body is compared, so an extra member fails the test as much as a missing one. Keys
    // such as "defult_invoice_message" have to keep this spelling in the client and here. Members
    // the test did not edit carry the values of the signed-in company, while the cleared fax is
    // null and the emptied phone stays "".
    const QJsonObject expected{
        {"address", "Jl. Merdeka 1, Jakarta"},
        {"company_bank_detail_attributes", QJsonObject{{"account_name", "PT Lekora Demo"},
                                                       {"account_number", "1234567890"},
                                                       {"bank_address", "Jl. MH Thamrin 1, Jakarta"},
                                                       {"bank_branch", "KCU Thamrin"},
                                                       {"bank_name", "Bank BCA"},
                                                       {"id", 1},
                                                       {"swift_code", "CENAIDJA"}}},
        {"company_currency_id", 1},
        {"company_email", "halo@lekora.test"},
        {"company_tax_number", "01.234.567.8-901.000"},
        {"company_website", "lekora.test"},
        {"currency_format_view", "Rp. 1.000,00"},
        {"defult_delivery_slip_message", ""},
        {"defult_invoice_message", "Terima kasih atas kepercayaan Anda"},
        {"defult_purchase_order_message", ""},
        {"deposit_purchase", false},
        {"deposit_sale", true},
        {"disable_sell_on_no_product", false},
        {"discount_lines_sale", false},
        {"discount_lines_purchase", false},
        {"discount_purchase", false},
        {"discount_sale", true},
        {"enable_monthly_performance_email", false},
        {"has_purchase_with_discount_lines", false},
        {"has_sale_with_discount_lines", false},
        {"fax", QJsonValue::Null},
        {"industry", "Retail / Online Shop"},
        {"name", "PT Lekora Demo Baru"},
        {"phone", ""},
        {"preferred_invoice_term_id", 3},
        {"preferred_purchase_term_id", 3},
        {"product_category", false},
        {"product_image", false},
        {"purchase_shipping_account_id", 222},
        {"sale_shipping_account_id", 204},
        {"shipping_address", "Gudang Utama, Jakarta"},
        {"shipping_purchase", false},
        {"shipping_sale", true},
        {"show_logo_report", true},
        {"show_stock", true},
        {"source", "ios"},
        {"tag", true},
        {"total_accounts", 87},
        {"use_multi_currency", false},
        {"use_profit_margin", false},
    };
    EXPECT_EQ(request["json"].toObject(), (QJsonObject{{"company", expected}}))
        << QJsonDocument(request["json"].toObject()).toJson().toStdString();
}

TEST_F(CompanyViewModelE2E, ARefusedUpdateCompletesWithTheServiceMessageAndLeavesTheStoredCompany)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user && user->selectedCompany);
    Company copy = *user->selectedCompany;
    // Only the detached copy gets the blank name. The stored name checked at the end would
    // otherwise be changed by the test itself and not by the update.
    copy.name = " ";
    const Saved result = updateCompany(copy);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.company);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, 422);
    EXPECT_EQ(result.error->message, "Name can't be blank");
    EXPECT_EQ(result.storedNameAtCompletion, "PT Lekora Demo");
}

TEST_F(CompanyViewModelE2E, ASwitchWhoseDetailFailsStillCompletesWithTheSwitchedUser)
{
    ASSERT_TRUE(signInDemoUser());
    // The fault names the path of the detail, so the switch request before it is answered normally
    // and only the second step fails.
    sandbox.fault({{"status", 500}, {"path", "v1/companies/12"}, {"body", "{\"errors\": \"boom\"}"},
                   {"content_type", "application/json"}});
    const Switched result = switchTo(12);
    EXPECT_EQ(result.calls, 1);
    // The failed detail is not reported: by then the service has already switched, and the
    // completion gets the user as after a full success.
    EXPECT_FALSE(result.error);
    ASSERT_TRUE(result.user && result.user->selectedCompany);
    EXPECT_EQ(result.user->selectedCompany->ID, 12);
    // The company keeps what the switch answer stored for it.
    EXPECT_EQ(User::defaultUser()->selectedCompany->name, "CV Lekora Jasa");
    // The switched user replaces the former one, so the store never ends up with two users to
    // choose from.
    EXPECT_EQ(RecordStore::store().count(User::storedTypeName()), 1);
    QStringList paths;
    for (const QJsonValue& request : sandbox.requests())
        paths << request["path"].toString().section('/', -3);
    // The detail is requested once and not tried again after its failure.
    EXPECT_EQ(paths, (QStringList{"v1/users/switch_company", "v1/companies/12"}));
}

// What the update body echoes of the service's own members ("has_..._with_discount_lines" and
// "total_accounts") is not taken as a change.
TEST_F(CompanyViewModelE2E, TheServiceKeepsItsOwnMembersWhateverTheBodyEchoes)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user && user->selectedCompany);
    Company copy = *user->selectedCompany;
    // These three values differ from what the service holds, which is false, false and 87. If it
    // took over what the body echoes, the answer would show true, true and 1.
    copy.hasSaleWithDiscountLines = true;
    copy.hasPurchaseWithDiscountLines = true;
    copy.totalAccounts = 1;
    // The one real change. Its return in the answer shows that the update was accepted, so the
    // unchanged members below are not merely the effect of a refused request.
    copy.phone = "021-5550199";
    const Saved result = updateCompany(copy);
    ASSERT_TRUE(result.company) << (result.error ? result.error->message.toStdString() : std::string());
    EXPECT_EQ(result.company->phone, "021-5550199");
    EXPECT_FALSE(result.company->hasSaleWithDiscountLines);
    EXPECT_FALSE(result.company->hasPurchaseWithDiscountLines);
    EXPECT_EQ(result.company->totalAccounts, 87);
}

// A clerk without the right to edit the company is refused with a message the screen can show;
// never with 403, which would sign him out.
TEST_F(CompanyViewModelE2E, AnUpdateByAUserWithoutTheEditRightIsRefusedWithAMessage)
{
    const auto clerk = signInDemoUser("sales@lekora.test");
    ASSERT_TRUE(clerk && clerk->selectedCompany);
    Company copy = *clerk->selectedCompany;
    // A valid name, so the refusal cannot come from the rule against blank names. Both refusals
    // have the code 422, and only the message tells them apart.
    copy.name = "Toko Baru";
    const Saved result = updateCompany(copy);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.company);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, 422);
    EXPECT_EQ(result.error->message, "You are not allowed to change the company settings");
    EXPECT_EQ(forcedSignOuts, 0);
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(result.storedNameAtCompletion, "PT Lekora Demo");
}

// The screen that asked may be gone when a switch answers: the answer is stored all the same (the
// service already works in the new company), only the screen's completion is dropped.
TEST_F(CompanyViewModelE2E, ASwitchAnsweredAfterItsScreenHasGoneIsStillStored)
{
    ASSERT_TRUE(signInDemoUser());
    // The wait below counts requests and expects two, the switch and the detail, so the list has
    // to start empty.
    sandbox.clearRequests();
    // Declared outside the block because the completion refers to it and the check comes after the
    // screen has gone.
    int calls = 0;
    {
        // A plain QObject is enough to play the screen, since `guarded` needs only an object whose
        // lifetime decides whether the completion may still run.
        auto screen = std::make_unique<QObject>();
        auto model = std::make_unique<CompanyViewModel>();
        model->switchCompany(12, platform::ui::guarded(screen.get(), [&calls](const std::shared_ptr<User>&,
                                                                             const std::optional<platform::Error>&) {
                                 ++calls;
                             }));
    }  // the screen and its model go before the answer
    // There is no completion to wait for here, so the wait watches the effects instead: both
    // requests received and company 12 selected in the stored user. The pointers are tested first
    // because the condition is also evaluated while the switch is still under way.
    ASSERT_TRUE(settle([&] {
        const auto user = User::defaultUser();
        return sandbox.requests().size() == 2 && user && user->selectedCompany && user->selectedCompany->ID == 12;
    }));
    // Checked only after the new user has been stored. Before that, a count of 0 would merely mean
    // that no answer had come yet.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RecordStore::store().count(User::storedTypeName()), 1);
}
