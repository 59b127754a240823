/*
 * Pins the tables that translate between numeric codes and the words used by the service, the
 * screens and the pickers. Most tests walk an array whose index is the code, so the order of the
 * words in it is itself the expectation. Beyond the valid codes, the tests record how each table
 * treats unknown input, which is not uniform: some give null, some an empty text, some kNotFound
 * and some a default code. Case sensitivity differs between tables too. The fixture sets English
 * for every test and puts the earlier language back, since several tables read localized text.
 */
#include "models/enum_util.h"
#include "models/select_type.h"
#include "platform/localization.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kNotFound = EnumUtil::kNotFound;

// Localization is shared by the process, and several tests here switch to Indonesian halfway
// through. Restoring in TearDown also works when a check fails, so the switch does not leak into
// the next test.
class EnumUtilTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the language is set below, or TearDown would restore English instead
        // of the earlier language.
        previous_ = platform::Localization::shared().currentLanguage();
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage("en");
    }
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(previous_); }

private:
    QString previous_;
};

struct TextCase {
    const char* text;
    qint64 expected;
};

}  // namespace

TEST_F(EnumUtilTables, AccountTypesAndPrioritiesBothWays)
{
    // The position in the array is the code, so inserting or reordering a word changes what is
    // expected of the codes after it.
    const char* types[] = {"cash", "account", "expense", "ap_and_ar", "asset", "stock_adjustment"};
    for (qint64 code = 0; code < 6; ++code) {
        EXPECT_EQ(EnumUtil::stringForAccountType(code), types[code]);
        EXPECT_EQ(EnumUtil::accountTypeWithString(types[code]), code);
    }
    const char* priorities[] = {"cash-bank", "cash-all", "all",   "bank",     "ol",         "gc",
                                "inv",       "cogs-expense", "cogs-product", "sales", "ap", "ar",
                                "fixed",     "credited", "depreciate", "accumulated"};
    for (qint64 code = 0; code < 16; ++code) {
        EXPECT_EQ(EnumUtil::stringForAccountPriority(code), priorities[code]);
        EXPECT_EQ(EnumUtil::accountPriorityWithString(priorities[code]), code);
    }
    // Codes just below and just above the table, and kNotFound itself, give a null text. Feeding a
    // failed lookup back in therefore yields no word.
    for (qint64 code : {qint64(-1), qint64(6), kNotFound})
        EXPECT_TRUE(EnumUtil::stringForAccountType(code).isNull()) << code;
    for (qint64 code : {qint64(-1), qint64(16), kNotFound})
        EXPECT_TRUE(EnumUtil::stringForAccountPriority(code).isNull()) << code;

    // Ties the named constant to its word, which the loops over bare numbers cannot do.
    EXPECT_EQ(EnumUtil::stringForAccountPriority(AccountPriorityAccountReceivable), "ar");
    // Matching ignores case but takes the whole text without trimming: "CASH" is found and "cash "
    // is not. "ar" fails because it is a priority word, not an account type.
    const TextCase typeCases[] = {{"CASH", 0}, {"Ap_And_Ar", 3}, {"ar", kNotFound}, {"cash ", kNotFound}, {"", kNotFound}};
    for (const TextCase& c : typeCases)
        EXPECT_EQ(EnumUtil::accountTypeWithString(c.text), c.expected) << c.text;
    // The reverse holds here: "ap_and_ar" is an account type and no priority. The hyphen counts as
    // well, so "cash_bank" does not match "cash-bank".
    const TextCase priorityCases[] = {{"Cash-Bank", 0}, {"AR", 11}, {"ap_and_ar", kNotFound}, {"cash_bank", kNotFound}};
    for (const TextCase& c : priorityCases)
        EXPECT_EQ(EnumUtil::accountPriorityWithString(c.text), c.expected) << c.text;
}

TEST_F(EnumUtilTables, PeriodsCompareExactly)
{
    // Dashboard and report periods are numbered separately and must not be mixed: "year" is 4 here
    // and 3 in the report table, and code 3 means "quarter" here.
    const char* dashboard[] = {"day", "week", "month", "quarter", "year", "custom"};
    for (qint64 code = 0; code < 6; ++code) {
        EXPECT_EQ(EnumUtil::stringForDashboardCompareType(code), dashboard[code]);
        EXPECT_EQ(EnumUtil::dashboardCompareTypeForString(dashboard[code]), code);
    }
    const char* report[] = {"day", "week", "month", "year", "yesterday", "last_week", "last_month", "last_year", "custom"};
    for (qint64 code = 0; code < 9; ++code) {
        EXPECT_EQ(EnumUtil::stringForReportFilterCompareType(code), report[code]);
        EXPECT_EQ(EnumUtil::reportFilterCompareTypeForString(report[code]), code);
    }
    EXPECT_EQ(EnumUtil::stringForDashboardCompareType(6), "");
    // A null QString also equals "", so the equality checks alone cannot show that this table
    // gives an empty text where the account tables give null.
    EXPECT_FALSE(EnumUtil::stringForDashboardCompareType(-1).isNull());
    EXPECT_EQ(EnumUtil::stringForReportFilterCompareType(9), "");

    // The comparison is case-sensitive, so "Week" fails. The other words are valid report periods
    // that the dashboard does not know.
    for (const char* text : {"Week", "yesterday", "last_week", ""})
        EXPECT_EQ(EnumUtil::dashboardCompareTypeForString(text), kNotFound) << text;
    for (const char* text : {"Week", "quarter", "DAY", ""})
        EXPECT_EQ(EnumUtil::reportFilterCompareTypeForString(text), kNotFound) << text;
}

TEST_F(EnumUtilTables, DashboardPeriodOpensTheMatchingReportPeriod)
{
    // Reports have no quarter, so dashboard code 3 becomes 8, the custom period. Year moves from 4
    // to 3 because the numbering differs, and codes outside the dashboard table also end up as
    // custom.
    const std::pair<qint64, qint64> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 8}, {4, 3}, {5, 8}, {6, 8}, {-1, 8}, {kNotFound, 8},
    };
    for (const auto& [dashboard, report] : cases)
        EXPECT_EQ(EnumUtil::reportfilterCompareTypeForDashboardCompareType(dashboard), report) << dashboard;
}

TEST_F(EnumUtilTables, ReportTitlesFormatsAndFilterMethods)
{
    // Codes 2 and 4 share one title, so a title cannot be turned back into a code. Codes 3 and 5
    // have none.
    const char* titles[] = {"Balance Sheet", "Profit & Loss", "Cash Flow", "", "Cash Flow", ""};
    for (qint64 code = 0; code < 6; ++code)
        EXPECT_EQ(EnumUtil::stringForReportType(code), titles[code]) << code;
    EXPECT_EQ(EnumUtil::stringForReportType(-1), "");

    const char* formats[] = {"csv", "xlsx", "pdf", ""};
    for (qint64 code = 0; code < 4; ++code)
        EXPECT_EQ(EnumUtil::stringForReportExportType(code), formats[code]) << code;

    // The first three checks cover the fixed words "and" and "or", the ones after them the display
    // texts. The two must stay separate, since the display texts change with the language.
    EXPECT_EQ(EnumUtil::stringForReportFilterMethod(0), "and");
    EXPECT_EQ(EnumUtil::stringForReportFilterMethod(1), "or");
    EXPECT_EQ(EnumUtil::stringForReportFilterMethod(2), "");
    EXPECT_EQ(EnumUtil::stringDisplayForReportFilterMethod(0), "Include all");
    EXPECT_EQ(EnumUtil::stringDisplayForReportFilterMethod(1), "Either");
    EXPECT_EQ(EnumUtil::stringDisplayForReportFilterMethod(-1), "");
    // Checked apart from the equality above, which a null text would pass as well.
    EXPECT_FALSE(EnumUtil::stringDisplayForReportFilterMethod(-1).isNull());
}

TEST_F(EnumUtilTables, AttachmentTypes)
{
    // Image formats are accepted by bare name in either case. A leading dot is not stripped, so
    // ".png" is unknown, as are other kinds such as "pdf".
    const TextCase cases[] = {{"image", 0}, {"png", 0}, {"PNG", 0}, {"jpg", 0}, {"Jpeg", 0}, {"JPEG", 0},
                              {"pdf", kNotFound}, {"", kNotFound}, {"gif", kNotFound}, {".png", kNotFound}};
    for (const TextCase& c : cases)
        EXPECT_EQ(EnumUtil::attachmentTypeForString(c.text), c.expected) << c.text;
}

TEST_F(EnumUtilTables, DiscountAndWithholdingUnits)
{
    // Unlike most tables here, this one has a default: codes other than 1, even kNotFound, are
    // written as "Value". An invalid code is therefore not visible in the text.
    for (qint64 code : {qint64(0), qint64(2), qint64(-1), kNotFound})
        EXPECT_EQ(EnumUtil::stringForDiscountType(code), "Value") << code;
    EXPECT_EQ(EnumUtil::stringForDiscountType(1), "Percent");

    // Reading ignores case but accepts no symbol: "%" is the short display form of a percentage
    // and is not understood on the way back.
    const TextCase discountCases[] = {{"Value", 0}, {"VALUE", 0}, {"value", 0}, {"Percent", 1}, {"percent", 1},
                                      {"%", kNotFound}, {"", kNotFound}};
    for (const TextCase& c : discountCases)
        EXPECT_EQ(EnumUtil::discountTypeWithString(c.text), c.expected) << c.text;

    EXPECT_EQ(EnumUtil::stringDisplayForDiscountType(0), "Value");
    EXPECT_EQ(EnumUtil::stringDisplayForDiscountType(1), "Percent");
    // The display texts do not share the "Value" default; an unknown code gives null here.
    EXPECT_TRUE(EnumUtil::stringDisplayForDiscountType(2).isNull());
    EXPECT_EQ(EnumUtil::shortStringDisplayForDiscountType(0), "Rp");
    EXPECT_EQ(EnumUtil::shortStringDisplayForDiscountType(1), "%");
    EXPECT_TRUE(EnumUtil::shortStringDisplayForDiscountType(2).isNull());

    // The IDs run opposite to the type codes: ID 1 is a percentage, type 1, and ID 2 is a value,
    // type 0. Passing a type where an ID is expected would swap the two or, for 0, find nothing.
    const std::pair<qint64, qint64> ids[] = {{1, 1}, {2, 0}, {0, kNotFound}, {3, kNotFound}, {-1, kNotFound}};
    for (const auto& [id, type] : ids)
        EXPECT_EQ(EnumUtil::discountTypeWithID(id), type) << id;
    EXPECT_EQ(EnumUtil::IDForDiscountType(DiscountTypeValue), 2);
    EXPECT_EQ(EnumUtil::IDForDiscountType(DiscountTypePercent), 1);

    // Withholding words are lower case where the discount words are capitalized, and an unknown
    // code gives null instead of a default.
    EXPECT_EQ(EnumUtil::stringForWithholdingType(0), "value");
    EXPECT_EQ(EnumUtil::stringForWithholdingType(1), "percent");
    EXPECT_TRUE(EnumUtil::stringForWithholdingType(2).isNull());
    // Case is ignored, but the whole word must match: "percentage" is not taken for "percent".
    const TextCase withholdingCases[] = {{"value", 0}, {"Value", 0}, {"PERCENT", 1}, {"percentage", kNotFound}};
    for (const TextCase& c : withholdingCases)
        EXPECT_EQ(EnumUtil::withholdingTypeWithString(c.text), c.expected) << c.text;
    EXPECT_EQ(EnumUtil::stringDisplayForWithholdingType(1), "Percent");
    EXPECT_TRUE(EnumUtil::stringDisplayForWithholdingType(-1).isNull());

    // Only the display text follows the language. The tables are already loaded, so switching is
    // enough.
    platform::Localization::shared().setCurrentLanguage("id");
    EXPECT_EQ(EnumUtil::stringDisplayForDiscountType(1), "Persen");
}

TEST_F(EnumUtilTables, ContactTypesAndPickerKinds)
{
    EXPECT_EQ(EnumUtil::stringForContactType(0), "all");
    EXPECT_EQ(EnumUtil::stringForContactType(1), "customer");
    EXPECT_EQ(EnumUtil::stringForContactType(2), "vendor");
    EXPECT_TRUE(EnumUtil::stringForContactType(3).isNull());

    // Contact words are compared exactly, and whatever is not recognised becomes 0, the "all"
    // type, instead of kNotFound. A capitalized "Customer" therefore silently loses its kind.
    const TextCase cases[] = {{"customer", 1}, {"vendor", 2}, {"Customer", 0}, {"VENDOR", 0}, {"all", 0}, {"", 0},
                              {"customers", 0}};
    for (const TextCase& c : cases)
        EXPECT_EQ(EnumUtil::contactTypeWithString(c.text), c.expected) << c.text;

    EXPECT_EQ(EnumUtil::localizedKeyForContactType(1), "Contact-Customer");
    EXPECT_EQ(EnumUtil::localizedKeyForContactType(2), "Contact-Vendor");
    EXPECT_EQ(EnumUtil::localizedKeyForContactType(0), "");
    EXPECT_EQ(EnumUtil::localizedKeyForContactType(7), "");

    // The picker codes follow the contact codes at a distance of 15: 0, 1 and 2 become 15, 16 and
    // 17.
    EXPECT_EQ(EnumUtil::selectTypeForContactType(ContactTypeAll), 15);
    EXPECT_EQ(EnumUtil::selectTypeForContactType(ContactTypeCustomer), 16);
    EXPECT_EQ(EnumUtil::selectTypeForContactType(ContactTypeVendor), 17);
    // Going back must not simply subtract 15, since 18 would give 3 and 0 would give -1. Codes
    // other than 16 and 17 return 0.
    const std::pair<qint64, qint64> back[] = {{16, 1}, {17, 2}, {15, 0}, {0, 0}, {18, 0}, {-1, 0}, {kNotFound, 0}};
    for (const auto& [select, contact] : back)
        EXPECT_EQ(EnumUtil::contactTypeForSelectType(select), contact) << select;
}

TEST_F(EnumUtilTables, EntryFormKinds)
{
    // Three arrays run in parallel by form code. The picker values are those from the contact
    // test: 16 for customers, 17 for vendors and 15 for all contacts, so purchases and expenses
    // pick a vendor while both bank forms leave the kind open.
    const char* texts[] = {"sales", "purchase", "expense", "bank_withdrawal", "bank_deposit"};
    const qint64 pickers[] = {16, 17, 17, 15, 15};
    const char* titles[] = {"Customer Detail", "Vendor Detail", "Beneficiary Detail", "Payee Detail", "Payer Detail"};
    for (qint64 code = 0; code < 5; ++code) {
        EXPECT_EQ(EnumUtil::stringForTransactionCreateType(code), texts[code]);
        EXPECT_EQ(EnumUtil::contactSelectTypeForTransactionCreateType(code), pickers[code]);
        EXPECT_EQ(EnumUtil::contactTitleForTransactionCreateType(code), titles[code]);
    }
    EXPECT_EQ(EnumUtil::stringForTransactionCreateType(5), "");
    EXPECT_EQ(EnumUtil::contactTitleForTransactionCreateType(-1), "");
}

TEST_F(EnumUtilTables, BankWithdrawalPaysForAnAccountOrAnExpense)
{
    EXPECT_EQ(EnumUtil::stringForBankWithdrawalPaymentForType(0), "Account");
    EXPECT_EQ(EnumUtil::stringForBankWithdrawalPaymentForType(1), "Expense");
    EXPECT_EQ(EnumUtil::stringForBankWithdrawalPaymentForType(2), "");
    // The words are compared with the text of the current language, exactly and with case. A
    // mismatch gives 0, which is also the code for "Account", so a failed lookup cannot be told
    // from a real match.
    EXPECT_EQ(EnumUtil::bankWithdrawalPaymentForTypeWithString("Expense"), 1);
    EXPECT_EQ(EnumUtil::bankWithdrawalPaymentForTypeWithString("Account"), 0);
    EXPECT_EQ(EnumUtil::bankWithdrawalPaymentForTypeWithString("expense"), 0);
    EXPECT_EQ(EnumUtil::bankWithdrawalPaymentForTypeWithString("Biaya"), 0);  // the other language
    // After the switch the results trade places: "Biaya" is now recognised as 1 and "Expense"
    // falls back to 0. A text has to be read in the language it was produced in.
    platform::Localization::shared().setCurrentLanguage("id");
    EXPECT_EQ(EnumUtil::bankWithdrawalPaymentForTypeWithString("Biaya"), 1);
    EXPECT_EQ(EnumUtil::bankWithdrawalPaymentForTypeWithString("Expense"), 0);

    EXPECT_EQ(EnumUtil::contactSelectTypeForBankWithdrawalPaymentForType(1), 17);
    // Only the expense choice narrows the picker to vendors; the account choice and unknown codes
    // offer all contacts.
    for (qint64 code : {qint64(0), qint64(2), qint64(-1)})
        EXPECT_EQ(EnumUtil::contactSelectTypeForBankWithdrawalPaymentForType(code), 15) << code;
}

TEST_F(EnumUtilTables, UserRoles)
{
    const char* roles[] = {"owner",       "report_reader", "ultimate",          "administrator", "banker",
                           "sales",       "purchasing",    "expenses",          "stockist",      "accountant",
                           "list_manager", "sales_order_quote", "sales_payment", "purchase_order_quote",
                           "purchase_payment"};
    // Roles are checked in this one direction only, from word to code, with the array position as
    // the expected code.
    for (qint64 code = 0; code < 15; ++code)
        EXPECT_EQ(EnumUtil::userRoleWithString(roles[code]), code) << roles[code];
    // Case is ignored, so "SALES_PAYMENT" gives 12. The approval words are not roles and must not
    // be matched by the "sales" they may contain.
    const TextCase cases[] = {{"Owner", 0}, {"SALES_PAYMENT", 12}, {"require_sales_approval", kNotFound},
                              {"approval", kNotFound}, {"", kNotFound}};
    for (const TextCase& c : cases)
        EXPECT_EQ(EnumUtil::userRoleWithString(c.text), c.expected) << c.text;
}

TEST_F(EnumUtilTables, IndustriesAreReadInTheCurrentLanguageOnly)
{
    // Takes each of the eleven codes to its name and back, which also proves that no two
    // industries share a name in English: a duplicate could return only one of the codes.
    for (qint64 code = 0; code <= 10; ++code) {
        const QString name = EnumUtil::localizedNameForCompanyIndustryType(code);
        // Catches a lookup key shown in place of a name. The round trip alone would not notice,
        // because a key could be matched with itself.
        EXPECT_FALSE(name.startsWith("Industry-")) << code;
        EXPECT_EQ(EnumUtil::companyIndustryTypeWithString(name), code) << code;
    }
    EXPECT_EQ(EnumUtil::localizedNameForCompanyIndustryType(11), "");
    EXPECT_EQ(EnumUtil::localizedNameForCompanyIndustryType(-1), "");

    // Fetched while English is active and kept, so that the same text can be tried again after the
    // switch.
    const QString english = EnumUtil::localizedNameForCompanyIndustryType(CompanyIndustryTypeManufacturing);
    EXPECT_EQ(english, "Manufacturing");
    EXPECT_EQ(EnumUtil::companyIndustryTypeWithString("manufacturing"), kNotFound);
    EXPECT_EQ(EnumUtil::companyIndustryTypeWithString(""), kNotFound);

    // The English name is no longer found once Indonesian is active. Code that keeps an industry
    // by name loses it when the language changes; the numeric code does not have this problem.
    platform::Localization::shared().setCurrentLanguage("id");
    EXPECT_EQ(EnumUtil::companyIndustryTypeWithString(english), kNotFound);
    EXPECT_EQ(EnumUtil::companyIndustryTypeWithString("Manufaktur"), CompanyIndustryTypeManufacturing);
}

TEST_F(EnumUtilTables, LanguagesPickersAndLabelSizes)
{
    // Language codes start at 1, so 0 gives an empty name. Reading a name back is case-sensitive,
    // and "english" gives kNotFound.
    EXPECT_EQ(EnumUtil::languageNameForLanguageType(1), "English");
    EXPECT_EQ(EnumUtil::languageNameForLanguageType(2), "Bahasa Indonesia");
    EXPECT_EQ(EnumUtil::languageNameForLanguageType(0), "");
    EXPECT_EQ(EnumUtil::languageTypeWithString("English"), 1);
    EXPECT_EQ(EnumUtil::languageTypeWithString("Bahasa Indonesia"), 2);
    EXPECT_EQ(EnumUtil::languageTypeWithString("english"), kNotFound);

    EXPECT_EQ(EnumUtil::selectTitleForLocalResourceType(0), "List of Companies");
    EXPECT_EQ(EnumUtil::selectTitleForLocalResourceType(1), "Select Industry");
    EXPECT_EQ(EnumUtil::selectTitleForLocalResourceType(2), "");

    // The eighth entry, 0, is the answer for code 7, which has no size; -1 gives the same.
    const double sizes[] = {12, 14, 16, 17, 18, 22, 26, 0};
    for (qint64 code = 0; code < 8; ++code)
        EXPECT_DOUBLE_EQ(EnumUtil::labelSizeWithEnum(code), sizes[code]) << code;
    EXPECT_DOUBLE_EQ(EnumUtil::labelSizeWithEnum(-1), 0.0);
}

TEST_F(EnumUtilTables, LocalisedTextsExistInBothLanguages)
{
    // Texts are gathered per language and checked together at the end, so a failure names the
    // language in which an entry is missing.
    for (const QString language : {"en", "id"}) {
        platform::Localization::shared().setCurrentLanguage(language);
        QStringList texts;
        // Codes 0 and 1 are the valid range shared by these five tables; a higher code would add
        // null or empty texts and fail the check below.
        for (qint64 code = 0; code < 2; ++code) {
            texts << EnumUtil::stringDisplayForReportFilterMethod(code) << EnumUtil::stringDisplayForDiscountType(code)
                  << EnumUtil::stringDisplayForWithholdingType(code)
                  << EnumUtil::stringForBankWithdrawalPaymentForType(code)
                  << EnumUtil::selectTitleForLocalResourceType(code);
        }
        for (qint64 code = 0; code < 5; ++code)
            texts << EnumUtil::contactTitleForTransactionCreateType(code);
        // Codes without a key are skipped. For the rest, a lookup that returns the key unchanged
        // is taken as a missing translation.
        for (qint64 code = 1; code <= 31; ++code) {
            const QString key = EnumUtil::localizedKeyForTransactionType(code);
            // 30 and 31 use their English name as the key.
            if (!key.isEmpty() && !key.contains(' '))
                EXPECT_NE(platform::Localization::shared().localized(key, QString(), language), key)
                    << language.toStdString() << " " << key.toStdString();
        }
        for (const QString& key : {QStringLiteral("Contact-Customer"), QStringLiteral("Contact-Vendor")})
            texts << platform::Localization::shared().localized(key);
        // A hyphen without a space is taken as the mark of an unresolved key such as
        // "Contact-Vendor". A plain word like "Vendor" passes, as does a phrase containing a
        // space, but a genuine single-word translation with a hyphen would fail here and need an
        // exception.
        for (const QString& text : texts) {
            EXPECT_FALSE(text.isEmpty()) << language.toStdString();
            EXPECT_FALSE(text.contains('-') && !text.contains(' ')) << language.toStdString() << " " << text.toStdString();
        }
    }
}
