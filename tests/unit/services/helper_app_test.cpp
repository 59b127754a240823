// The app-wide helpers of Helper: amount text, kind names, variants, tax and discount switches.
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "services/helper.h"

#include "support/records.h"
#include "unit/session/session_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::companyWith;
using testsupport::signInAs;

// The dot groups thousands and the comma starts the decimals. The digit count is an upper limit:
// zeros at the end are dropped, so 1234.5 with two digits gives "1.234,5" and 12 stays "12".
TEST(HelperApp, FormatToString)
{
    struct Case {
        double amount;
        int digits;
        const char* text;
    };
    // 1.005 is stored as a double slightly below that value, yet "1,01" is expected, so rounding
    // has to go by the decimal form of the number and not by its raw binary value. Negative zero
    // must lose its sign.
    const Case cases[] = {
        {1234567.891, 2, "1.234.567,89"},
        {1234.5, 2, "1.234,5"},
        {12, 2, "12"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},  // halves away from zero
        {-1234.5, 2, "-1.234,5"},
        {1.005, 2, "1,01"},
        {0.125, 2, "0,13"},
        {1234.5678, 3, "1.234,568"},
        {0, 2, "0"},
        {-0.0, 2, "0"},
        {0, 0, "0"},
        {-0.0, 5, "0"},
        {1e15, 2, "1.000.000.000.000.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helper::formatToString(c.amount, c.digits), QString::fromUtf8(c.text)) << c.amount << " " << c.digits;
    // Never the empty text, whatever the digit count.
    EXPECT_EQ(Helper::formatToString(7.25, -4), "7");
    // No particular text is fixed for a value that is not a number, only that something is shown.
    EXPECT_FALSE(Helper::formatToString(std::nan(""), 2).isEmpty());
}

TEST(HelperApp, GetLocalization)
{
    auto& localization = platform::Localization::shared();
    localization.loadBundledTables();
    localization.setCurrentLanguage("en");
    EXPECT_EQ(Helper::getLocalization(TransactionTypeSalesInvoice), "Sales Invoice");
    EXPECT_EQ(Helper::getLocalization(TransactionTypeJournalOpeningBalance),
              localization.localized("TransactionType-JournalOpeningBalance", "Transaction"));
    EXPECT_EQ(Helper::getLocalization(TransactionTypeDebitMemo), "Debit Memo");
    EXPECT_EQ(Helper::getLocalization(TransactionTypeStockInOut), "Stock In/Out");
    // 29 is a gap inside the range 1 to 31, the others lie outside it. An unknown kind gives an
    // empty text, not an error.
    for (const qint64 outside : {qint64(29), qint64(0), qint64(32), qint64(-1), qint64(1) << 40})
        EXPECT_EQ(Helper::getLocalization(outside), "") << outside;
    // Every listed kind has a text of its own in both languages.
    for (const char* language : {"en", "id"}) {
        localization.setCurrentLanguage(language);
        for (qint64 type = 1; type <= 31; ++type) {
            if (type == 29)
                continue;
            const QString text = Helper::getLocalization(type);
            EXPECT_FALSE(text.isEmpty()) << language << " " << type;
            // A text with this beginning would be the key itself, shown because the table has no
            // entry for it.
            EXPECT_FALSE(text.startsWith("TransactionType-")) << language << " " << type;
        }
    }
    localization.setCurrentLanguage("id");
    EXPECT_EQ(Helper::getLocalization(TransactionTypeBankDeposit), "Setoran Bank");
    EXPECT_EQ(Helper::getLocalization(TransactionTypeDebitMemo), "Memo Debit");
    // The language belongs to a shared object, so it is put back for the tests that follow.
    localization.setCurrentLanguage(QString());
}

// One kind gives two answers: the variant of the document and the form it is created with. Sales
// and purchase kinds are matched one by one; the others listed here, including 0 and -7, fall to
// the invoice variant on the expense form.
TEST(HelperApp, GetVariantType)
{
    struct Case {
        qint64 type;
        TransactionVariantType variant;
        TransactionCreateType form;
    };
    const Case cases[] = {
        {1, TransactionVariantTypeInvoice, TransactionCreateTypeSales},
        {2, TransactionVariantTypeOrder, TransactionCreateTypeSales},
        {3, TransactionVariantTypeOrder, TransactionCreateTypeSales},
        {9, TransactionVariantTypeInvoice, TransactionCreateTypePurchase},
        {16, TransactionVariantTypeOrder, TransactionCreateTypePurchase},
        {20, TransactionVariantTypeQuote, TransactionCreateTypeSales},
        {4, TransactionVariantTypeInvoice, TransactionCreateTypeExpense},
        {5, TransactionVariantTypeInvoice, TransactionCreateTypeExpense},
        {10, TransactionVariantTypeInvoice, TransactionCreateTypeExpense},
        {19, TransactionVariantTypeInvoice, TransactionCreateTypeExpense},
        {0, TransactionVariantTypeInvoice, TransactionCreateTypeExpense},
        {-7, TransactionVariantTypeInvoice, TransactionCreateTypeExpense},
    };
    for (const Case& c : cases) {
        const auto [variant, form] = Helper::getVariantType(c.type);
        EXPECT_EQ(variant, c.variant) << c.type;
        EXPECT_EQ(form, c.form) << c.type;
    }
}

// A separate suite is needed because GoogleTest does not let TEST and TEST_F share one suite name.
class HelperAppSession : public SessionTest {};

// The steps build on each other: nobody signed in, a user without a company, then a company with
// the switch on and one with it off. The first two must answer false instead of failing. The last
// shows that the answer follows the current company and is not kept from the one before.
TEST_F(HelperAppSession, UseTaxInclusive)
{
    EXPECT_FALSE(Helper::useTaxInclusive());  // nobody signed in
    signInAs({"Admin"});
    EXPECT_FALSE(Helper::useTaxInclusive());  // no selected company
    signInAs({"Admin"}, companyWith(false, false, QJsonObject{{"use_tax_inclusive", true}}));
    EXPECT_TRUE(Helper::useTaxInclusive());
    signInAs({"Admin"}, companyWith(false, false, QJsonObject{{"use_tax_inclusive", false}}));
    EXPECT_FALSE(Helper::useTaxInclusive());
}

// The discount is locked only when both conditions hold: the form comes from an order with an
// identifier, and the overview is 0 or 1. Having an order object is not enough, so the one with
// identifier 0 behaves like a form without an order.
TEST(HelperApp, IsDisableDiscount)
{
    TRXCreateNormal plain;
    TRXCreateNormal converted;
    converted.orderOrigin = std::make_shared<TransInvoice>();
    converted.orderOrigin->ID = 31;
    TRXCreateNormal unsavedOrder;
    unsavedOrder.orderOrigin = std::make_shared<TransInvoice>();  // identifier 0

    for (const qint64 overview : {qint64(0), qint64(1), qint64(2), qint64(3), qint64(-1)}) {
        EXPECT_EQ(Helper::isDisableDiscount(converted, overview), overview == 0 || overview == 1) << overview;
        EXPECT_FALSE(Helper::isDisableDiscount(plain, overview)) << overview;
        EXPECT_FALSE(Helper::isDisableDiscount(unsavedOrder, overview)) << overview;
    }
}
