/*
 * Checks how the small lookup records (terms, company features, currencies, shipping accounts,
 * bank details) are read from JSON, written to the store and found again by key. Most tests build
 * a record from a dictionary, call reopenStore() and fetch it anew, so the final checks do not
 * rest on the pointer held before. Shared rules recur: the same key updates one record, missing
 * and null values stay distinguishable where it matters, and a refused record must not leave a
 * write open.
 */
#include "models/term.h"
#include "session/bank_detail.h"
#include "session/company_feature.h"
#include "session/currency.h"
#include "session/record_store.h"
#include "session/shipping_account.h"
#include "session_fixture.h"

#include <QJsonArray>

using LookupRecords = SessionTest;

TEST_F(LookupRecords, TermIsStoredInOneWriteTransactionAndUpdatedInPlace)
{
    // Taken before the call so that the check below measures one commit for one record, whatever
    // the fixture wrote earlier.
    const quint64 before = store().committedWriteCount();
    auto term = Term::initWithDictionary(QJsonObject{{"id", 7}, {"name", "Net 30"}, {"longetivity", 30}});
    ASSERT_TRUE(term);
    EXPECT_EQ(store().committedWriteCount(), before + 1);
    EXPECT_FALSE(store().isInWriteTransaction());

    auto again = Term::initWithDictionary(QJsonObject{{"id", 7}, {"name", "Net 45"}, {"longetivity", 45}});
    EXPECT_EQ(again, term);  // the live record, changed in place
    EXPECT_EQ(term->name, "Net 45");
    EXPECT_EQ(store().count("Term"), 1);

    reopenStore();
    auto read = RecordStore::objectForPrimaryKey<Term>(qint64(7));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Net 45");
    EXPECT_EQ(read->longetivity, 45);
}

TEST_F(LookupRecords, TermReadingOfMissingNullAndForeignValues)
{
    auto empty = Term::initWithDictionary(QJsonObject{});
    // An empty dictionary is still accepted: the identifier falls back to 0, the name to a null
    // string and the length to an empty optional.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ID, 0);
    EXPECT_TRUE(empty->name.isNull());
    EXPECT_FALSE(empty->longetivity.has_value());

    auto noLength = Term::initWithDictionary(QJsonObject{{"id", 3}, {"name", "Custom"}, {"longetivity", QJsonValue::Null}});
    ASSERT_TRUE(noLength);
    EXPECT_FALSE(noLength->longetivity.has_value());
    reopenStore();
    EXPECT_FALSE(RecordStore::objectForPrimaryKey<Term>(qint64(3))->longetivity.has_value());

    // A stored term cannot hold a name that is not text; the store takes the next write at once.
    EXPECT_FALSE(Term::initWithDictionary(QJsonObject{{"id", 4}, {"name", 12}}));
    // A refused record must not leave its transaction open, otherwise the next write would have
    // nothing to begin on.
    EXPECT_FALSE(store().isInWriteTransaction());
    EXPECT_TRUE(Term::initWithDictionary(QJsonObject{{"id", 5}, {"name", "Net 7"}}));

    auto unsaved = Term::initUnsaveWithDictionary(QJsonObject{});
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(unsaved->ID, 0);
    EXPECT_TRUE(unsaved->name.isNull());
    EXPECT_FALSE(Term::initUnsaveWithDictionary(QJsonObject{{"longetivity", "thirty"}}));
}

TEST_F(LookupRecords, TermListsLeaveFailedElementsOut)
{
    // The second element fails because its name is an array, the fourth because it is not an
    // object. The good ones around them keep their order, giving identifiers 1 and 3.
    const QJsonArray terms{
        QJsonObject{{"id", 1}, {"name", "Net 15"}, {"longetivity", 15}},
        QJsonObject{{"id", 2}, {"name", QJsonArray{}}},
        QJsonObject{{"id", 3}, {"name", "Net 60"}, {"longetivity", 60}},
        "not an object",
    };
    const auto stored = Term::initWithArray(terms);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0]->ID, 1);
    EXPECT_EQ(stored[1]->ID, 3);
    EXPECT_EQ(store().count("Term"), 2);
    EXPECT_TRUE(Term::initWithDictionary(QJsonObject{{"id", 9}}));  // the store takes the next write

    const auto unsaved = Term::initUnsaveWithArray(terms);
    EXPECT_EQ(unsaved.size(), 2);
    EXPECT_EQ(Term::initFromArrayDic(terms).size(), 2);
    // Two terms came from the stored list and one from identifier 9, which makes 3.
    EXPECT_EQ(store().count("Term"), 3);  // the unsaved readers store nothing
}

TEST_F(LookupRecords, CustomSimpleAndCopiedTerms)
{
    struct Case {
        QString name;
        bool custom;
    };
    // Only the exact text "Custom" counts: another case, a trailing space, an empty text and a
    // null text are all refused.
    for (const Case& c : {Case{"Custom", true}, Case{"custom", false}, Case{"Custom ", false}, Case{"", false},
                          Case{QString(), false}}) {
        Term term;
        term.name = c.name;
        EXPECT_EQ(term.isCustom(), c.custom) << qPrintable(c.name);
    }

    // A simple term carries identifier -1 and no length, and making one stores nothing.
    auto none = Term::initSimpleTermWithTermName("None");
    EXPECT_EQ(none->ID, -1);
    EXPECT_EQ(none->name, "None");
    EXPECT_FALSE(none->longetivity.has_value());
    EXPECT_EQ(store().count("Term"), 0);

    auto stored = Term::initWithDictionary(QJsonObject{{"id", 8}, {"name", "Net 30"}, {"longetivity", 30}});
    // The copy is detached from the store, so it can be changed outside a write and neither the
    // live record nor the stored one follows.
    auto copy = stored->copy();
    copy->name = "Changed";
    EXPECT_EQ(stored->name, "Net 30");
    EXPECT_EQ(copy->ID, 8);
    EXPECT_EQ(copy->longetivity, 30);
    reopenStore();
    EXPECT_EQ(RecordStore::objectForPrimaryKey<Term>(qint64(8))->name, "Net 30");
}

TEST_F(LookupRecords, FeatureSwitchesPerCompany)
{
    auto first = CompanyFeature::initWithDictionary(QJsonObject{{"use_po", true}}, 10);
    // The second argument becomes the record's key. The text "1" and the number 1 both read as a
    // switch that is on.
    auto second = CompanyFeature::initWithDictionary(QJsonObject{{"warehouse", "1"}, {"quote", 1}}, 20);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->usePO);
    EXPECT_FALSE(first->warehouse || first->quote || first->printReceipt || first->draftCashTransaction ||
                 first->enableOverpayment || first->useScreenSharing || first->useNewBankRecon);
    EXPECT_EQ(first->ID, 10);
    EXPECT_TRUE(second->warehouse && second->quote);
    EXPECT_EQ(store().count("CompanyFeature"), 2);

    reopenStore();
    auto read = RecordStore::objectForPrimaryKey<CompanyFeature>(qint64(20));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->warehouse && read->quote && !read->usePO);
}

TEST_F(LookupRecords, CurrencyIsKeyedByCodeAndTakesTheLatestIdentifier)
{
    auto idr = Currency::initWithDictionary(QJsonObject{{"id", 1}, {"code", "IDR"}, {"symbol", "Rp"}, {"country", "Indonesia"}});
    ASSERT_TRUE(idr);
    auto again = Currency::initWithDictionary(QJsonObject{{"id", 5}, {"code", "IDR"}, {"symbol", "Rp."}});
    EXPECT_EQ(again, idr);
    EXPECT_EQ(idr->ID, 5);
    EXPECT_TRUE(idr->country.isNull());  // every field is written, also when none
    // This reuses identifier 5 under another code. Since the code is the key, the result is a
    // second currency instead of an overwritten first one.
    ASSERT_TRUE(Currency::initWithDictionary(QJsonObject{{"id", 5}, {"code", "USD"}}));
    EXPECT_EQ(store().count("Currency"), 2);
    // A code that is a number is refused, as it cannot serve as the text key.
    EXPECT_FALSE(Currency::initWithDictionary(QJsonObject{{"code", 360}}));

    reopenStore();
    auto read = RecordStore::objectForPrimaryKey<Currency>(QString("IDR"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ID, 5);
    EXPECT_EQ(read->symbol, "Rp.");
}

TEST_F(LookupRecords, ShippingAccountAndBankDetailTexts)
{
    auto account = ShippingAccount::initWithDictionary(QJsonObject{{"id", 4}, {"name", "Ongkos Kirim"}, {"number", "5-50500"}});
    ASSERT_TRUE(account);
    EXPECT_EQ(account->number, "5-50500");

    auto bank = BankDetail::initWithDictionary(
        QJsonObject{{"id", 2}, {"bank_name", QJsonValue::Null}, {"account_name", "PT Contoh"}});
    ASSERT_TRUE(bank);
    EXPECT_TRUE(bank->bankName.isEmpty() && !bank->bankName.isNull());  // null gives ""
    EXPECT_TRUE(bank->swiftCode.isNull());                               // missing gives none
    EXPECT_EQ(bank->accountName, "PT Contoh");

    // The difference between an empty and a null text has to survive storage too, not just the
    // first reading.
    reopenStore();
    auto read = RecordStore::objectForPrimaryKey<BankDetail>(qint64(2));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->bankName.isNull());
    EXPECT_TRUE(read->bankName.isEmpty());
    EXPECT_TRUE(read->swiftCode.isNull());
}
