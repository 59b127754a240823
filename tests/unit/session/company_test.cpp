/*
 * Imports company answers from JSON and checks the resulting Company, the records linked to it and
 * the effect on the signed-in user. Many tests look at the returned object first, then reopen the
 * store and read the company by its primary key, which shows what was really saved. The store, the
 * signed-in user and the user defaults are shared state: an import compares the company with the
 * user's selected one, so signing in has to come first. Other tests cover the settings request
 * body, the step from schema version 25 to 26 and the sign-up defaults.
 */
#include "models/term.h"
#include "session/bank_detail.h"
#include "session/company.h"
#include "session/company_feature.h"
#include "session/currency.h"
#include "session/record_store.h"
#include "session/shipping_account.h"
#include "session/user.h"
#include "session_fixture.h"
#include "support/test_support.h"

#include "platform/user_defaults.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {

class CompanyTest : public SessionTest {
protected:
    // The object is returned by value, so a test can remove or replace keys in its own answer
    // without affecting the next call.
    static QJsonObject answer() { return testsupport::fixtureObject("session/company.json"); }

    // A signed-in user whose selected company is `companyID`.
    static std::shared_ptr<User> signIn(qint64 companyID, const QJsonArray& roles = {"owner"})
    {
        // The previous user is cleared first so that nothing of it carries over. The manage_id of
        // 900 differs from the user id of 1, which lets a later check tell which of the two a
        // notification tag is made from.
        User::clearUser();
        return User::initWithDictionary(QJsonObject{{"id", 1},
                                                    {"manage_id", 900},
                                                    {"token", "tok"},
                                                    {"roles", roles},
                                                    {"company", QJsonObject{{"id", companyID}, {"name", "Dipilih"}}}});
    }
};

}  // namespace

TEST_F(CompanyTest, ImportsEveryFieldAndLinksItsRecords)
{
    const quint64 before = store().committedWriteCount();
    auto company = Company::initWithDictionary(answer());
    ASSERT_TRUE(company);
    // The seven nested records match the seven links asserted below: currency, two terms, two
    // shipping accounts, bank detail and feature. An extra or missing commit changes the total.
    EXPECT_EQ(store().committedWriteCount(), before + 8);  // seven nested records, then the company

    EXPECT_EQ(company->ID, 11);
    EXPECT_EQ(company->name, "PT Maju Jaya");
    EXPECT_EQ(company->companyAddress, "Jl. Contoh 1");
    EXPECT_EQ(company->website, "majujaya.invalid");
    EXPECT_EQ(company->lastBookClosedDate, "31/12/2025");
    // A null QString compares equal to "", so isNull() is needed to tell the two apart. The
    // settings body depends on the difference: it sends null for the fax and "" for the message.
    EXPECT_TRUE(company->fax.isNull());  // null gives none
    EXPECT_FALSE(company->defaultInvoiceMessage.isNull());
    EXPECT_TRUE(company->defaultInvoiceMessage.isEmpty());  // null gives ""
    EXPECT_TRUE(company->depositSale);
    EXPECT_TRUE(company->discountSale);
    EXPECT_FALSE(company->discountPurchase);
    EXPECT_TRUE(company->purchaseShippingAccountChangeable);  // the plural key only
    EXPECT_TRUE(company->isOwner);
    EXPECT_EQ(company->totalAccounts, 87);

    // All links are asserted together because the checks below dereference them.
    ASSERT_TRUE(company->currency && company->preferredInvoiceTerm && company->preferredPurchaseTerm &&
                company->salesShippingAccount && company->purchaseShippingAccount && company->companyBankDetail &&
                company->companyFeature);
    EXPECT_EQ(company->currency->code, "IDR");
    EXPECT_EQ(company->preferredInvoiceTerm->longetivity, 30);
    EXPECT_TRUE(company->preferredPurchaseTerm->isCustom());
    EXPECT_EQ(company->purchaseShippingAccount->number, "5-50300");
    EXPECT_TRUE(company->companyFeature->usePO && company->companyFeature->warehouse);
    EXPECT_EQ(company->companyFeature->ID, 11);

    reopenStore();
    auto read = RecordStore::objectForPrimaryKey<Company>(qint64(11));
    ASSERT_TRUE(read);
    // A different pointer shows that this company was built from the stored data and is not the
    // object already in memory.
    EXPECT_NE(read, company);
    EXPECT_EQ(read->name, "PT Maju Jaya");
    EXPECT_TRUE(read->fax.isNull());
    // The message must come back as empty and not null, so the store keeps that distinction too.
    EXPECT_FALSE(read->defaultInvoiceMessage.isNull());
    EXPECT_TRUE(read->useTaxInclusive);
    ASSERT_TRUE(read->preferredInvoiceTerm && read->companyBankDetail && read->companyFeature && read->currency);
    EXPECT_EQ(read->preferredInvoiceTerm->name, "Net 30");
    EXPECT_EQ(read->companyBankDetail->swiftCode, "CONTIDJA");
    EXPECT_TRUE(read->companyFeature->warehouse);
}

TEST_F(CompanyTest, CurrencyComesFromCompanyCurrencyOnlyWhenCurrencyIsMissing)
{
    QJsonObject onlyOld{{"id", 1}, {"company_currency", QJsonObject{{"code", "SGD"}}}};
    EXPECT_EQ(Company::initWithDictionary(onlyOld)->currency->code, "SGD");

    QJsonObject both{{"id", 2}, {"currency", QJsonObject{{"code", "IDR"}}}, {"company_currency", QJsonObject{{"code", "USD"}}}};
    EXPECT_EQ(Company::initWithDictionary(both)->currency->code, "IDR");

    // The presence of the "currency" key decides, not its value. With an explicit null the USD in
    // "company_currency" is not consulted, and the company ends up without a currency.
    QJsonObject nullCurrency{{"id", 3}, {"currency", QJsonValue::Null}, {"company_currency", QJsonObject{{"code", "USD"}}}};
    EXPECT_FALSE(Company::initWithDictionary(nullCurrency)->currency);
}

TEST_F(CompanyTest, ReimportKeepsLinksAndFeaturesItsAnswerLacks)
{
    auto company = Company::initWithDictionary(answer());
    ASSERT_TRUE(company);
    // The pointer is kept so that the later comparison proves the link still leads to the same
    // Term object, not to an equal one.
    auto term = company->preferredInvoiceTerm;

    // This answer has just an id and a name. Links it does not mention stay, while plain fields it
    // does not mention are reset, so a partial answer is not a harmless update for the plain
    // fields.
    QJsonObject lean{{"id", 11}, {"name", "PT Maju Jaya Baru"}};
    auto again = Company::initWithDictionary(lean);
    // Importing a known ID updates and returns the object already in use, so code holding the
    // earlier pointer sees the new name.
    ASSERT_EQ(again, company);
    EXPECT_EQ(company->name, "PT Maju Jaya Baru");
    EXPECT_EQ(company->preferredInvoiceTerm, term);
    EXPECT_TRUE(company->currency);
    // No "feature" object: the stored switches stay.
    EXPECT_TRUE(company->companyFeature->usePO && company->companyFeature->warehouse);
    EXPECT_TRUE(company->logo.isNull());  // every scalar is rewritten
    EXPECT_EQ(store().count("Company"), 1);

    reopenStore();
    auto read = RecordStore::objectForPrimaryKey<Company>(qint64(11));
    ASSERT_TRUE(read->preferredInvoiceTerm);
    EXPECT_EQ(read->preferredInvoiceTerm->ID, 3);
    EXPECT_TRUE(read->companyFeature->usePO);

    // A "feature" object that is not an object keeps them too; a new one rewrites them.
    Company::initWithDictionary(QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}, {"feature", QJsonValue::Null}});
    EXPECT_TRUE(RecordStore::objectForPrimaryKey<Company>(qint64(11))->companyFeature->warehouse);
    // An empty object is still an object, so the switches are rewritten from it. "warehouse" is
    // missing there and goes from true to false, whereas the null just before left it true.
    Company::initWithDictionary(QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}, {"feature", QJsonObject{}}});
    EXPECT_FALSE(RecordStore::objectForPrimaryKey<Company>(qint64(11))->companyFeature->warehouse);
}

TEST_F(CompanyTest, ALinkedRecordChangedLaterIsSeenThroughTheCompany)
{
    auto company = Company::initWithDictionary(answer());
    // The company links to the term and holds no copy of it. Importing ID 3 again turns "Net 30"
    // into "Net 35" for each company that points to it, with no new import of the company.
    Term::initWithDictionary(QJsonObject{{"id", 3}, {"name", "Net 35"}, {"longetivity", 35}});
    EXPECT_EQ(company->preferredInvoiceTerm->name, "Net 35");
}

TEST_F(CompanyTest, SettingsUpdateBody)
{
    auto company = Company::initWithDictionary(answer());
    const QJsonObject body = Company::getRequestDictionaryOfCompanyDetailWithCompany(*company).value("company").toObject();
    // The bare company further down must give the same 41 members, so the number of keys does not
    // depend on which values are set.
    EXPECT_EQ(body.size(), 41);
    EXPECT_TRUE(body.value("fax").isNull());
    EXPECT_EQ(body.value("defult_invoice_message"), QJsonValue(""));
    EXPECT_EQ(body.value("defult_delivery_slip_message"), QJsonValue("Terima kasih"));
    EXPECT_EQ(body.value("address"), QJsonValue("Jl. Contoh 1"));
    EXPECT_EQ(body.value("company_website"), QJsonValue("majujaya.invalid"));
    EXPECT_EQ(body.value("source"), QJsonValue("ios"));
    EXPECT_EQ(body.value("deposit_sale"), QJsonValue(true));
    EXPECT_EQ(body.value("use_tax_inclusive"), QJsonValue(true));
    // Linked records are sent as bare IDs, here 1 for the currency, 4 for the purchase term and 40
    // for the sales shipping account. The bank detail is different: it goes as a nested object
    // with its own id.
    EXPECT_EQ(body.value("company_currency_id"), QJsonValue(1));
    EXPECT_EQ(body.value("preferred_purchase_term_id"), QJsonValue(4));
    EXPECT_EQ(body.value("sale_shipping_account_id"), QJsonValue(40));
    EXPECT_EQ(body.value("total_accounts"), QJsonValue(87));
    const QJsonObject bank = body.value("company_bank_detail_attributes").toObject();
    EXPECT_EQ(bank.value("id"), QJsonValue(6));
    EXPECT_EQ(bank.value("bank_address"), QJsonValue(""));
    EXPECT_EQ(bank.value("swift_code"), QJsonValue("CONTIDJA"));
    // These keys must be absent altogether. contains() checks that, since a key sent with null
    // would still count as present.
    for (const char* key : {"logo", "is_owner", "has_sales_transaction_with_shipping", "has_purchase_transaction_with_shipping",
                            "has_sales_transaction_with_discount", "has_purchase_transaction_with_discount",
                            "has_sales_transaction_with_deposit", "has_purchase_transaction_with_deposit", "id",
                            "sales_shipping_account_changeable", "purchases_shipping_account_changeable"})
        EXPECT_FALSE(body.contains(key)) << key;

    // A default Company has no linked records, so building its body must cope with each of those
    // pointers being empty.
    Company bare;
    const QJsonObject bareBody = Company::getRequestDictionaryOfCompanyDetailWithCompany(bare).value("company").toObject();
    EXPECT_EQ(bareBody.size(), 41);
    // Without bank detail, currency, terms or shipping accounts those members are null, never 0.
    for (const char* key : {"company_bank_detail_attributes", "company_currency_id", "preferred_invoice_term_id",
                            "preferred_purchase_term_id", "sale_shipping_account_id", "purchase_shipping_account_id"})
        EXPECT_TRUE(bareBody.value(key).isNull()) << key;
}

TEST_F(CompanyTest, TheSelectedCompanyGivesTheSignedInUserItsRoles)
{
    auto user = signIn(11);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->roles, "owner");
    // The preference must be unset at this point, or the check after the import could not show
    // that the import turned it on.
    EXPECT_FALSE(platform::UserDefaults::standard().contains("lekoraPayNotificationPref"));

    // Company 11 is the user's selected one, so its roles replace "owner" with "owner#sales", and
    // the unset notification preference becomes true. With the preference on, the tag is the
    // manage_id as text, "900".
    Company::initWithDictionary(answer());
    EXPECT_EQ(user->roles, "owner#sales");
    EXPECT_TRUE(platform::UserDefaults::standard().boolForKey("lekoraPayNotificationPref"));
    EXPECT_EQ(user->lekoraPayNotificationTag(), "900");

    QJsonObject noRoles = answer();
    // A missing "roles" key clears the user's roles instead of keeping "owner#sales". An answer
    // for the selected company therefore has to carry them each time.
    noRoles.remove("roles");
    Company::initWithDictionary(noRoles);
    EXPECT_EQ(user->roles, "");

    // Another company leaves the user as it is.
    QJsonObject other = answer();
    // This answer still lists the roles, so if the company ID were not compared with the selected
    // one, the user would become "owner#sales" again.
    other.insert("id", 12);
    Company::initWithDictionary(other);
    EXPECT_EQ(user->roles, "");

    reopenStore();
    // Reading the user after a reopen shows that the cleared roles were saved and not just changed
    // in memory.
    EXPECT_EQ(User::defaultUser()->roles, "");
}

TEST_F(CompanyTest, APaymentNotificationPreferenceTurnedOffStaysOff)
{
    auto user = signIn(11);
    // A stored false is not the same as no value. The import fills in the preference only when it
    // is missing, so false survives and the tag is "0" instead of "900".
    platform::UserDefaults::standard().setObject(false, "lekoraPayNotificationPref");
    Company::initWithDictionary(answer());
    EXPECT_FALSE(platform::UserDefaults::standard().boolForKey("lekoraPayNotificationPref"));
    EXPECT_EQ(user->lekoraPayNotificationTag(), "0");
}

// An array where text is expected and a text where the roles array is expected each make the whole
// import fail with a null result.
TEST_F(CompanyTest, AFailedImportGivesNothingAndListsLeaveItOut)
{
    QJsonObject badName = answer();
    badName.insert("id", 21);
    badName.insert("name", QJsonArray{"not", "text"});
    QJsonObject badRoles{{"id", 22}, {"roles", "owner"}};
    EXPECT_FALSE(Company::initWithDictionary(badName));
    EXPECT_FALSE(Company::initWithDictionary(badRoles));
    // A failed import must also end its write transaction, because an open one would get in the
    // way of later writes.
    EXPECT_FALSE(store().isInWriteTransaction());

    const auto companies = Company::initWithArray(QJsonArray{QJsonObject{{"id", 1}, {"name", "Satu"}}, badName,
                                                             QJsonObject{{"id", 3}, {"name", "Tiga"}}});
    // The bad entry in the middle is dropped without stopping the list. "Tiga" moves up to index
    // 1, so positions in the result need not match those in the array.
    ASSERT_EQ(companies.size(), 2);
    EXPECT_EQ(companies[0]->name, "Satu");
    EXPECT_EQ(companies[1]->name, "Tiga");
    // The failed company must not leave a partly filled record behind either.
    EXPECT_EQ(store().count("Company", {{"ID", 21}}), 0);
}

TEST_F(CompanyTest, MigrationFromVersion25TurnsTaxInclusiveOffAndKeepsTheRest)
{
    // The older configuration has to be the default before the import, so that the company is
    // written under version 25. Otherwise there would be nothing to migrate.
    platform::ObjectStore::Configuration older;
    older.fileName = RealmUtil::kRealmFileName;
    older.schemaVersion = 25;
    platform::ObjectStore::setDefaultConfiguration(older);
    auto company = Company::initWithDictionary(answer());
    // The flag must be true here, or finding it false later would say nothing about the migration.
    ASSERT_TRUE(company && company->useTaxInclusive);
    EXPECT_EQ(store().schemaVersion(), 25);

    // This brings in the current version. The same file is then read again, and the migration
    // changes one field while the name, the deposit flag and the link to term 3 stay.
    RealmUtil::setupRealm();
    EXPECT_EQ(store().schemaVersion(), RealmUtil::kRealmVersion);
    auto read = RecordStore::objectForPrimaryKey<Company>(qint64(11));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->useTaxInclusive);
    EXPECT_EQ(read->name, "PT Maju Jaya");
    EXPECT_TRUE(read->depositSale);
    EXPECT_EQ(read->preferredInvoiceTerm->ID, 3);

    // At 26 nothing runs again: a company switched on stays on.
    Company::initWithDictionary(answer());
    reopenStore();
    EXPECT_TRUE(RecordStore::objectForPrimaryKey<Company>(qint64(11))->useTaxInclusive);
}

TEST_F(CompanyTest, StoreFileAndClearRealmData)
{
    // Clearing leaves a usable store: the file exists afterwards and is at the current schema
    // version.
    EXPECT_TRUE(RealmUtil::clearRealmData());
    EXPECT_EQ(QFileInfo(store().filePath()).fileName(), "LEKORA.realm");
    EXPECT_TRUE(QFileInfo::exists(testsupport::testDataRoot() + "/LEKORA.realm"));
    // The number is written out here, so raising RealmUtil::kRealmVersion means changing this
    // check as well.
    EXPECT_EQ(store().schemaVersion(), 26);

    // The sign-up company is a prefilled object in memory. It is not saved, so the store still
    // counts no companies afterwards.
    auto signUp = Company::initDefaultSignUpValue();
    EXPECT_EQ(signUp->language, 2);
    EXPECT_FALSE(signUp->industry.isEmpty());
    EXPECT_EQ(store().count("Company"), 0);
}
