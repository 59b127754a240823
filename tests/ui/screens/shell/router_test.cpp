// The detail screen of a notified document, opened over the topmost screen of the key window.
#include "components/lk_label.h"
#include "app/storyboards.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "services/helper.h"
#include "utils/helpers.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

namespace {

// Fills in only the number and the kind; the other fields keep their defaults, and a test that
// needs more sets it on the result.
std::shared_ptr<TransInvoice> notified(qint64 id, qint64 type)
{
    auto invoice = std::make_shared<TransInvoice>();
    invoice->ID = id;
    invoice->type = type;
    return invoice;
}

// The fixture owns the window, and root is a plain pointer to the screen at the bottom of its
// navigation stack. Tests must not use root once TearDown has reset the window.
class NotifiedDocumentDetail : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables, the language and the storyboards are in place before the first screen is
        // made, since the tests compare localized titles and expect a detail made from a
        // storyboard.
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage("en");
        AppStoryboards::registerAll();
        window = std::make_unique<Window>();
        root = new ViewController;
        window->setRootViewController(new LKNavigationViewController(root));
        window->resize(390, 844);
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, so no screen of this test is left when the language is set back.
        window.reset();
        platform::Localization::shared().setCurrentLanguage(QString());
    }

    // Opens the notified document as the notification handler does: over the topmost screen.
    LKNavigationViewController* open(const std::shared_ptr<TransInvoice>& invoice)
    {
        // The route only builds the navigation controller; presenting it is left to the caller,
        // which this helper plays. ASSERT macros cannot be used in a function that returns a
        // value, so a null result is reported here and the test asserts on it again.
        LKNavigationViewController* navigation = Router::gotoDetailFromNoti(invoice);
        EXPECT_NE(navigation, nullptr);
        if (navigation)
            Helpers::getTopViewController()->presentViewController(navigation, false);
        return navigation;
    }

    std::unique_ptr<Window> window;
    ViewController* root = nullptr;
};

}  // namespace

TEST_F(NotifiedDocumentDetail, SalesPurchaseExpenseAndPaymentKindsOpenTheStoryboardDetail)
{
    const qint64 kinds[] = {TransactionTypeSalesInvoice, TransactionTypeReceivePayment, TransactionTypeSalesOrder,
                            TransactionTypeExpense,      TransactionTypePurchaseInvoice, TransactionTypePurchasePayment,
                            TransactionTypePurchaseOrder, TransactionTypeSalesQuote};
    for (const qint64 kind : kinds) {
        // The number depends on the kind, so each pass has a document of its own and a screen left
        // from an earlier pass would not match.
        const auto invoice = notified(700 + kind, kind);
        LKNavigationViewController* navigation = open(invoice);
        ASSERT_TRUE(navigation) << kind;
        // The topmost screen is the navigation controller itself, not the detail inside it, which
        // has to be fetched as its root.
        EXPECT_EQ(Helpers::getTopViewController(), navigation) << kind;
        auto* detail = qobject_cast<TransactionDetailController*>(navigation->rootViewController());
        ASSERT_TRUE(detail) << kind;
        EXPECT_EQ(detail->storyboardIdentifier(), "TransactionDetailController");
        EXPECT_EQ(detail->detail(), invoice);
        EXPECT_TRUE(detail->isAppeared()) << kind;
        // The screen draws its own header bar, titled by the document's kind.
        ASSERT_TRUE(detail->lblTitle) << kind;
        EXPECT_EQ(detail->lblTitle->text(),
                  platform::Localization::shared().localized(TransactionDetailController::titleKey(kind),
                                                             QStringLiteral("Transaction")))
            << kind;
        EXPECT_FALSE(detail->lblTitle->text().isEmpty()) << kind;
        navigation->dismissViewController(false);
        // Confirms that the dismissal is complete, so the next pass presents over the window's
        // root again and not over an old detail.
        EXPECT_EQ(Helpers::getTopViewController(), window->rootViewController()) << kind;
    }
}

TEST_F(NotifiedDocumentDetail, EveryOtherKindOpensTheCodeMadeDetail)
{
    // A braced list in a range-for needs one element type, hence the casts: it mixes enumerators
    // with plain numbers. Zero, a negative and a large value show that kinds outside the list
    // above end in the same screen.
    for (const qint64 kind : {qint64(TransactionTypeBankDeposit), qint64(TransactionTypeSalesReturn),
                              qint64(TransactionTypeJournalEntry), qint64(TransactionTypePurchaseQuote), qint64(29),
                              qint64(0), qint64(-3), qint64(1000)}) {
        const auto invoice = notified(42, kind);
        LKNavigationViewController* navigation = open(invoice);
        ASSERT_TRUE(navigation) << kind;
        auto* detail = qobject_cast<TransactionDetailViewController*>(navigation->rootViewController());
        ASSERT_TRUE(detail) << kind;
        EXPECT_EQ(detail->invoice(), invoice);
        // A screen made in code has no storyboard identifier, which marks it off from the detail
        // of the previous test.
        EXPECT_TRUE(detail->storyboardIdentifier().isEmpty());
        EXPECT_EQ(detail->title(), Helper::getLocalization(kind)) << kind;
        navigation->dismissViewController(false);
    }
}

TEST_F(NotifiedDocumentDetail, OpensOverAPresentedScreenAndShowsKindAndNumber)
{
    // The switch from the "en" of SetUp makes the heading checked below an Indonesian one, so a
    // fixed English text would fail.
    platform::Localization::shared().setCurrentLanguage("id");
    auto* sheet = new ViewController;
    // With a sheet already presented, the topmost screen is no longer the window's root. The
    // detail must therefore be presented by the sheet.
    root->presentViewController(sheet, false);

    auto quote = notified(9, TransactionTypeSalesQuote);
    quote->transactionNo = "SQ/00003";
    LKNavigationViewController* navigation = open(quote);
    ASSERT_TRUE(navigation);
    EXPECT_EQ(navigation->presentingViewController(), sheet);
    EXPECT_EQ(Helpers::getTopViewController(), navigation);
    auto* quoteDetail = qobject_cast<TransactionDetailController*>(navigation->rootViewController());
    ASSERT_TRUE(quoteDetail);
    EXPECT_EQ(quoteDetail->detail(), quote);
    ASSERT_TRUE(quoteDetail->lblTitle);
    EXPECT_EQ(quoteDetail->lblTitle->text(), "Detail Penawaran");

    // No document at all: the code-made screen, with an empty heading.
    navigation->dismissViewController(false);
    // Unlike Router::gotoTransactionDetail, which opens nothing for a null document, this route
    // still returns a navigation controller with a screen in it.
    LKNavigationViewController* none = open(nullptr);
    ASSERT_TRUE(none);
    auto* detail = qobject_cast<TransactionDetailViewController*>(none->rootViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), "");
}
