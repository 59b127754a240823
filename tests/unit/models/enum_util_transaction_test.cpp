/*
 * Checks the lookups that turn a numeric transaction kind or status into names, localisation keys,
 * service paths, variants and colours, and the readers that go from text back to a code. One
 * shared table drives the first test, while the later tests hold smaller tables or ranges of their
 * own. The fixture puts the shared localisation object into English before a test and brings the
 * earlier language back after it, so a test may switch language. Several checks rest on the
 * difference between a null QString and an empty one.
 */
#include "models/enum_util.h"
#include "platform/localization.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Serves two ways below: as the expected answer for input that has no match, and as an input code
// that must itself be treated as unknown.
constexpr qint64 kNotFound = EnumUtil::kNotFound;

// Runs with the bundled string tables in English and restores the language afterwards.
class EnumUtilTransaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old language has to be read before the switch to English further down, or TearDown
        // would have nothing right to restore.
        previous_ = platform::Localization::shared().currentLanguage();
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage("en");
    }
    // The localisation object is shared by the whole process, so a test that ends in Indonesian
    // would otherwise change the texts seen by tests that run later.
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(previous_); }

private:
    QString previous_;
};

// One expected row per kind. An empty string in the three path columns means the kind is known but
// has no service name, which differs from the null text given for an unknown code.
struct Kind {
    qint64 code;
    const char* name;
    const char* key;
    const char* path;
    const char* listPath;
    const char* singularKey;
};

// Codes run from 1 to 31 without a gap. Code 29 is a known code with no texts at all, and codes 30
// and 31 use their display name as the key too. A new kind needs a row here and moves the first
// unknown code, 32, used in the next test.
const Kind kKinds[] = {
    {1, "Sales Invoice", "TransactionType-SalesInvoice", "sales_invoices", "sales_invoices/minified_data", "sales_invoice"},
    {2, "Receive Payment", "TransactionType-ReceivePayment", "receive_payments", "receive_payments", "receive_payment"},
    {3, "Sales Order", "TransactionType-SalesOrder", "sales_orders", "sales_orders", "sales_order"},
    {4, "Expense", "TransactionType-Expense", "expenses", "expenses", "expense"},
    {5, "Bank Deposit", "TransactionType-BankDeposit", "bank_deposits", "bank_deposits", "bank_deposit"},
    {6, "Bank Transfer", "TransactionType-BankTransfer", "bank_transfers", "bank_transfers", "bank_transfer"},
    {7, "Bank Withdrawal", "TransactionType-BankWithdrawal", "bank_withdrawals", "bank_withdrawals", "bank_withdrawal"},
    {8, "Journal Entry", "TransactionType-JournalEntry", "journal_entries", "journal_entries", "journal_entry"},
    {9, "Purchase Invoice", "TransactionType-PurchaseInvoice", "purchase_invoices", "purchase_invoices/minified_data", "purchase_invoice"},
    {10, "Purchase Payment", "TransactionType-PurchasePayment", "purchase_payments", "purchase_payments", "purchase_payment"},
    {11, "Sales Order Payment", "TransactionType-SalesOrderPayment", "sales_order_payments", "sales_order_payments", "sales_order_payment"},
    {12, "Sales Return", "TransactionType-SalesReturn", "sales_returns", "sales_returns", "sales_return"},
    {13, "Credit Memo", "TransactionType-CreditMemo", "", "", ""},
    {14, "Credit Memo Payment", "TransactionType-CreditMemoPayment", "", "", ""},
    {15, "Credit Memo Refund", "TransactionType-CreditMemoRefund", "", "", ""},
    {16, "Purchase Order", "TransactionType-PurchaseOrder", "purchase_orders", "purchase_orders", "purchase_order"},
    {17, "Purchase Order Payment", "TransactionType-PurchaseOrderPayment", "purchase_order_payments", "purchase_order_payments", "purchase_order_payment"},
    {18, "Purchase Return", "TransactionType-PurchaseReturn", "purchase_returns", "purchase_returns", "purchase_return"},
    {19, "Purchase Quote", "TransactionType-PurchaseQuote", "purchase_quotes", "purchase_quotes", "purchase_quote"},
    {20, "Sales Quote", "TransactionType-SalesQuote", "sales_quotes", "sales_quotes", "sales_quote"},
    {21, "Sales Delivery", "TransactionType-SalesDelivery", "sales_deliveries", "sales_deliveries", "sales_delivery"},
    {22, "Purchase Delivery", "TransactionType-PurchaseDelivery", "purchase_deliveries", "purchase_deliveries", "purchase_delivery"},
    {23, "Unrealised Gain", "TransactionType-UnrealisedGain", "", "", ""},
    {24, "Product Conversion", "TransactionType-ProductConversion", "", "", ""},
    {25, "Warehouse Transfer", "TransactionType-WarehouseTransfer", "warehouse_transfers", "warehouse_transfers", "warehouse_transfer"},
    {26, "Stock Adjustment", "TransactionType-StockAdjustment", "stock_adjustments", "stock_adjustments", "stock_adjustment"},
    {27, "Product Opening Balance", "TransactionType-ProductOpeningBalance", "", "", ""},
    {28, "Journal Opening Balance", "TransactionType-JournalOpeningBalance", "", "", ""},
    {29, "", "", "", "", ""},
    {30, "Debit Memo", "Debit Memo", "", "", ""},
    {31, "Stock In/Out", "Stock In/Out", "", "", ""},
};

}  // namespace

TEST_F(EnumUtilTransaction, EveryKindHasItsNamesAndServicePaths)
{
    for (const Kind& k : kKinds) {
        // Adds the code to a failure message, since the expectations in this loop share the same
        // source lines for all rows.
        SCOPED_TRACE(k.code);
        EXPECT_EQ(EnumUtil::englishDisplayStringForTransactionType(k.code), QString::fromUtf8(k.name));
        EXPECT_EQ(EnumUtil::localizedKeyForTransactionType(k.code), QString::fromUtf8(k.key));
        // Kinds without a service name give the empty text, never "no text".
        const QString path = EnumUtil::pathForTransactionType(k.code);
        const QString listPath = EnumUtil::minifiedPathForTransactionType(k.code);
        const QString singularKey = EnumUtil::keyDetailForTransactionType(k.code);
        // QString compares a null text and an empty text as equal, so the equality checks below
        // could not tell them apart. These null checks are what pins the difference.
        EXPECT_FALSE(path.isNull());
        EXPECT_FALSE(listPath.isNull());
        EXPECT_FALSE(singularKey.isNull());
        EXPECT_EQ(path, QString::fromUtf8(k.path));
        EXPECT_EQ(listPath, QString::fromUtf8(k.listPath));
        EXPECT_EQ(singularKey, QString::fromUtf8(k.singularKey));
        // The list path differs from the path only for the two invoice kinds.
        EXPECT_EQ(listPath == path, k.code != 1 && k.code != 9);
    }
}

TEST_F(EnumUtilTransaction, CodesOutsideTheTableGiveEmptyNamesAndNoPaths)
{
    // 0 and 32 sit just outside the table's range of 1 to 31. The smallest qint64 guards against
    // code that negates or offsets the value before looking it up.
    for (qint64 code : {qint64(0), qint64(-1), qint64(32), kNotFound, std::numeric_limits<qint64>::min()}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(EnumUtil::englishDisplayStringForTransactionType(code), "");
        // An unknown code gives a name that is empty but not null, while its three paths are null.
        // Code 13, by contrast, has paths that are empty and not null.
        EXPECT_FALSE(EnumUtil::englishDisplayStringForTransactionType(code).isNull());
        EXPECT_EQ(EnumUtil::localizedKeyForTransactionType(code), "");
        EXPECT_TRUE(EnumUtil::pathForTransactionType(code).isNull());
        EXPECT_TRUE(EnumUtil::minifiedPathForTransactionType(code).isNull());
        EXPECT_TRUE(EnumUtil::keyDetailForTransactionType(code).isNull());
        EXPECT_EQ(EnumUtil::getAnalyticsNameAfterSaveSuccess(code, false), "");
        EXPECT_EQ(EnumUtil::transactionVariantTypeForTransactionType(code), kNotFound);
    }
}

TEST_F(EnumUtilTransaction, SaveMessagesNameCreateAndEditOnlyForTheMainKinds)
{
    // One kind with its expected text for both values of the second argument: false after a
    // create, true after an edit.
    struct Case {
        qint64 code;
        const char* afterCreate;
        const char* afterEdit;
    };
    // The first six rows get a "Create" or "Edit" prefix. The rest show the fallback, which is the
    // plain English name for both flags, so code 2 gives "Receive Payment" either way and code 29
    // stays empty.
    const Case cases[] = {
        {1, "Create Sales Invoice", "Edit Sales Invoice"},
        {3, "Create Sales Order", "Edit Sales Order"},
        {4, "Create Expense", "Edit Expense"},
        {9, "Create Purchase Invoice", "Edit Purchase Invoice"},
        {16, "Create Purchase Order", "Edit Purchase Order"},
        {20, "Create Sales Quote", "Edit Sales Quote"},
        {2, "Receive Payment", "Receive Payment"},
        {13, "Credit Memo", "Credit Memo"},
        {19, "Purchase Quote", "Purchase Quote"},
        {28, "Journal Opening Balance", "Journal Opening Balance"},
        {29, "", ""},
        {30, "Debit Memo", "Debit Memo"},
        {31, "Stock In/Out", "Stock In/Out"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumUtil::getAnalyticsNameAfterSaveSuccess(c.code, false), c.afterCreate) << c.code;
        EXPECT_EQ(EnumUtil::getAnalyticsNameAfterSaveSuccess(c.code, true), c.afterEdit) << c.code;
    }
}

TEST_F(EnumUtilTransaction, OnlyTheExactReceivePaymentWordReadsAsAKind)
{
    // This is the same word as the singular key of code 2 in the table above, so the key can be
    // read back for this kind.
    EXPECT_EQ(EnumUtil::transactionTypeForString("receive_payment"), TransactionTypeReceivePayment);
    // The near misses cover changed case, the plural, another kind's valid singular key, a leading
    // space, the empty text and the code written as digits. None of them may match, so the reader
    // neither trims nor folds case.
    for (const char* text : {"Receive_payment", "RECEIVE_PAYMENT", "receive_payments", "sales_invoice",
                             " receive_payment", "", "2"})
        EXPECT_EQ(EnumUtil::transactionTypeForString(text), kNotFound) << text;
}

TEST_F(EnumUtilTransaction, VariantsOfSalesAndPurchaseKinds)
{
    // Walks the full range of known codes, so a kind that wrongly gains a variant fails too. Code
    // 2 is expected to give kNotFound, and codes 1 and 9 both give the invoice variant.
    for (qint64 code = 1; code <= 31; ++code) {
        qint64 expected = kNotFound;
        if (code == 1 || code == 9)
            expected = TransactionVariantTypeInvoice;
        else if (code == 3 || code == 16)
            expected = TransactionVariantTypeOrder;
        else if (code == 19 || code == 20)
            expected = TransactionVariantTypeQuote;
        EXPECT_EQ(EnumUtil::transactionVariantTypeForTransactionType(code), expected) << code;
    }
}

TEST_F(EnumUtilTransaction, StatusTextsReadWhateverTheirCase)
{
    // A status text as the service might write it, with the code it should read as.
    struct Case {
        const char* text;
        qint64 expected;
    };
    // Case is ignored, but spaces and underscores count: "Partially Sent" reads as 12, while
    // "partially_sent" and " open" are not found.
    const Case cases[] = {
        {"open", 1},           {"OPEN", 1},          {"closed", 2},         {"Paid", 3},
        {"partial", 4},        {"overdue", 5},       {"approved", 6},       {"pending", 7},
        {"accepted", 8},       {"rejected", 9},      {"draft", 10},         {"void", 11},
        {"partially sent", 12}, {"Partially Sent", 12}, {"partially_sent", kNotFound}, {" open", kNotFound},
        {"", kNotFound},       {"unknown", kNotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnumUtil::transactionStatusWithString(c.text), c.expected) << c.text;
}

TEST_F(EnumUtilTransaction, StatusNamesFollowTheCurrentLanguage)
{
    EXPECT_EQ(EnumUtil::stringDisplayForTransactionStatus(TransactionStatusPaid), "Paid");
    EXPECT_EQ(EnumUtil::stringDisplayForTransactionStatus(TransactionStatusPartiallySent), "Partially Sent");
    // The same status gives "Paid" before this switch and "Lunas" after it, so the text has to be
    // looked up at the time of the call and not kept from an earlier one.
    platform::Localization::shared().setCurrentLanguage("id");
    EXPECT_EQ(EnumUtil::stringDisplayForTransactionStatus(TransactionStatusPaid), "Lunas");
    // Valid statuses run from 1 to 12, so 0 and 13 are the nearest codes outside. They give a null
    // text here, unlike the empty name of an unknown kind.
    for (qint64 code : {qint64(0), qint64(13), qint64(-1), kNotFound})
        EXPECT_TRUE(EnumUtil::stringDisplayForTransactionStatus(code).isNull()) << code;
    // Every status key has a text in both languages.
    for (const QString language : {"en", "id"}) {
        // A result that starts with the key prefix would be the key itself shown in place of a
        // translated text.
        platform::Localization::shared().setCurrentLanguage(language);
        for (qint64 code = 1; code <= 12; ++code)
            EXPECT_FALSE(EnumUtil::stringDisplayForTransactionStatus(code).startsWith("TransactionStatus-"))
                << language.toStdString() << " " << code;
    }
}

TEST_F(EnumUtilTransaction, StatusColours)
{
    const QColor orange(0xFF, 0xB7, 0x00);
    const QColor grey(0x80, 0x82, 0x85);
    const QColor green(0xA4, 0xD5, 0x5D);
    const QColor red(0xFF, 0x00, 0x00);
    // The index is the status code, from 0 to 13. An invalid QColor means no colour of its own:
    // that covers the out-of-range ends 0 and 13 and statuses 6 to 11. Status 4 shares orange with
    // status 1, and status 12 shares grey with status 2.
    const QColor expected[] = {QColor(), orange, grey, green, orange, red, QColor(), QColor(),
                               QColor(), QColor(), QColor(), QColor(), grey, QColor()};
    for (qint64 code = 0; code <= 13; ++code) {
        const QColor color = EnumUtil::colorForTransactionStatus(code);
        // Validity is compared first because rgba() returns a number for an invalid colour as
        // well, which could pass for a real one.
        EXPECT_EQ(color.isValid(), expected[code].isValid()) << code;
        if (color.isValid())
            EXPECT_EQ(color.rgba(), expected[code].rgba()) << code;
    }
}
