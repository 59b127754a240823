/*
 * Checks the helpers whose answer depends on the session: whether the discount and deposit fields
 * show, whether tours are skipped, and what a forced logout leaves behind. The field tests walk
 * tables of cases and sign in a user with the wanted roles and company switches before each call,
 * because the helpers take the document's kind as arguments and read the rest from the session.
 */
#include "utils/helpers.h"

#include "platform/notification_center.h"
#include "services/helper.h"
#include "session/credential_util.h"
#include "utils/constants_sign_on.h"

#include "session_fixture.h"
#include "support/records.h"

#include <QJsonObject>

using testsupport::companyWith;
using testsupport::signInAs;

namespace {

// The first three values go in as the type and the next three as the variant. The two ranges
// overlap, so swapped arguments still compile and quietly test another case.
constexpr qint64 kPurchases = 0;
constexpr qint64 kSales = 1;
constexpr qint64 kExpenses = 2;
constexpr qint64 kInvoice = 0;
constexpr qint64 kOrder = 1;
constexpr qint64 kQuote = 2;

class HelpersSessionTest : public SessionTest {};

QJsonObject switches(bool discountSale, bool discountPurchase, bool depositSale, bool depositPurchase)
{
    return companyWith(true, true,
                       QJsonObject{{"discount_sale", discountSale},
                                   {"discount_purchase", discountPurchase},
                                   {"deposit_sale", depositSale},
                                   {"deposit_purchase", depositPurchase}});
}

}  // namespace

TEST_F(HelpersSessionTest, DiscountField)
{
    struct Case {
        bool discountSale, discountPurchase;
        qint64 type, variant;
        bool convert;
        bool shows;
    };
    // Rows with only one switch on show which side is read: a sales order with just the purchase
    // switch on hides the field. An expense invoice shows it with both switches off, yet hides it
    // once converted. A purchase quote gets no exception like the one for sales quotes.
    const Case cases[] = {
        {false, false, kSales, kQuote, false, true},       // quotes always
        {false, false, kSales, kQuote, true, true},
        {true, true, kPurchases, kInvoice, true, false},   // an invoice converted from an order never
        {true, true, kSales, kInvoice, true, false},
        {true, true, kExpenses, kInvoice, true, false},
        {true, false, kSales, kInvoice, false, true},
        {false, true, kSales, kOrder, false, false},
        {false, true, kPurchases, kOrder, true, true},     // only invoices count as converted
        {true, false, kPurchases, kInvoice, false, false},
        {false, false, kExpenses, kInvoice, false, true},
        {false, false, kPurchases, kQuote, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(signInAs({"owner"}, switches(c.discountSale, c.discountPurchase, false, false)));
        EXPECT_EQ(Helpers::isShowDiscount(c.type, c.variant, c.convert), c.shows)
            << "type " << c.type << " variant " << c.variant << " convert " << c.convert;
    }
    User::clearUser();  // nobody signed in: every switch reads off
    EXPECT_FALSE(Helpers::isShowDiscount(kSales, kInvoice, false));
    EXPECT_TRUE(Helpers::isShowDiscount(kSales, kQuote, false));
}

TEST_F(HelpersSessionTest, DepositField)
{
    struct Case {
        QStringList roles;
        bool companySwitch;
        qint64 type, variant;
        bool shows;
    };
    // Roles are weighed before the company switch. "sales" alone hides the deposit on an invoice
    // although the switch is on, but on an order the same role follows the switch. Adding
    // "sales_payment" brings the field back on the invoice.
    const Case cases[] = {
        {{"owner"}, true, kSales, kInvoice, true},
        {{"owner"}, false, kSales, kInvoice, false},
        {{"sales"}, true, kSales, kInvoice, false},             // invoice-only role on an invoice
        {{"sales"}, true, kSales, kOrder, true},
        {{"sales"}, false, kSales, kOrder, false},
        {{"sales_order_quote"}, true, kSales, kQuote, false},   // order-and-quote role on a quote
        {{"sales_order_quote"}, true, kSales, kInvoice, true},
        {{"sales", "sales_payment"}, true, kSales, kInvoice, true},  // the deposit right wins
        {{"purchasing"}, true, kPurchases, kInvoice, false},
        {{"purchasing"}, true, kPurchases, kOrder, true},
        {{"purchase_order_quote"}, true, kPurchases, kOrder, false},
        {{"administrator", "purchase_order_quote"}, true, kPurchases, kOrder, true},
        {{"stockist"}, true, kPurchases, kInvoice, true},
        {{"stockist"}, false, kExpenses, kInvoice, true},       // expenses always
    };
    for (const Case& c : cases) {
        // Both deposit switches get the same value, so this table does not tell which of the two a
        // document reads.
        ASSERT_TRUE(signInAs(c.roles, switches(false, false, c.companySwitch, c.companySwitch)));
        EXPECT_EQ(Helpers::isShowDeposit(c.type, c.variant), c.shows)
            << c.roles.join('#').toStdString() << " type " << c.type << " variant " << c.variant;
    }
}

TEST_F(HelpersSessionTest, ToursAreSkippedForTestAccountsAndWithoutAUser)
{
    User::clearUser();
    EXPECT_TRUE(Helper::isDisableTour());
    EXPECT_TRUE(Helpers::isDisableTour());

    // The build's test-account pattern: four letters, then "@" and the domain, in upper case.
    const QString prefix = Constants::Whitelist::prefix();
    const QString suffix = Constants::Whitelist::suffix();
    ASSERT_EQ(prefix.size(), 4);
    ASSERT_TRUE(suffix.startsWith('@'));
    struct Case {
        QString email;
        bool disabled;
    };
    // The second row mixes upper and lower case within one address and must still match, so the
    // comparison ignores case. The next two rows match only the prefix or only the suffix, which
    // is not enough.
    const Case cases[] = {
        {prefix.toLower() + ".tester" + suffix.toLower(), true},
        {prefix + "x" + suffix.left(3) + suffix.mid(3).toLower(), true},
        {prefix.toLower() + "x@other.example", false},
        {"sari" + suffix, false},
        {"", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(signInAs({"owner"}, companyWith(true, true), QJsonObject{{"email", c.email}}));
        EXPECT_EQ(Helper::isDisableTour(), c.disabled) << c.email.toStdString();
        EXPECT_EQ(Helpers::isDisableTour(), c.disabled) << c.email.toStdString();
    }
}

TEST_F(HelpersSessionTest, ForceLogoutEndsTheSession)
{
    ASSERT_TRUE(signInAs({"owner"}, companyWith(true, true)));
    // The handler holds a reference to this counter, so it is declared before owner and destroyed
    // after it.
    int posted = 0;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(
        &owner, QLatin1String(CredentialUtil::kNotificationForceLogout), [&posted](const auto&) { ++posted; });
    Helpers::forceLogout();
    EXPECT_FALSE(User::defaultUser());
    EXPECT_EQ(posted, 1);
}
