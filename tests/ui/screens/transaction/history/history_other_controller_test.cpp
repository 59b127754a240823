// The payment and return history with its real pages: the tabs and pages of each document kind,
// taps on the titles and swipes of the pages moving the selection, the underline's arithmetic and
// its slide, and the single tab of an expense.
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/widget_colors.h"
#include "app/storyboards.h"
#include "screens/transaction/history/other/history_other_controller.h"
#include "screens/transaction/history/other/history_other_item_controller.h"
#include "screens/transaction/history/other/history_other_page.h"
#include "screens/transaction/transaction_storyboard.h"
#include "fake_history.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/constants_font.h"
#include "utils/string_ext.h"
#include "utils/uifont_ext.h"

#include <QLabel>
#include <QTest>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

// The screen makes its pages through the factory, and each page gets a fake that writes to the
// same Calls. Requests of both tabs therefore gather in one list, which answerPages() works
// through.
class HistoryOtherTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // The real pages, asking the fake for their documents.
        platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                             QStringLiteral("HistoryOtherItemController"), [calls = calls] {
                                                                 // The maker holds its own copy of the shared pointer
                                                                 // and not the fixture, so it stays valid even if the
                                                                 // shared factory keeps it after the test has ended.
                                                                 auto* page = new HistoryOtherItemController;
                                                                 // Set as the page is made, so that its very first
                                                                 // request already goes to the fake.
                                                                 page->setViewModel(std::make_unique<historytest::FakeHistory>(calls));
                                                                 return page;
                                                             });
    }

    // The document comes before show(), because titles and pages follow from its type. The wait at
    // the end lets the underline reach its place, so tests can read its geometry at once.
    HistoryOtherController* open(qint64 type)
    {
        screen = new HistoryOtherController;
        screen->setDetail(testsupport::document(type, 501, QStringLiteral("INV/00501")));
        show(screen, Container::Navigation);
        advance(HistoryOtherController::kUnderlineMs);
        return screen;
    }

    // Answers every page's request still waiting with three documents of the page's kind.
    void answerPages()
    {
        // The position is kept between calls, so no request is completed twice. With nothing new
        // in the list the loop does not run.
        for (; answered < calls->related.size(); ++answered) {
            const historytest::RelatedCall& call = calls->related.at(answered);
            auto documents = historytest::payments(3);
            // The list holds shared pointers, so changing the type through the loop variable
            // changes the documents that are handed over. Each page then gets rows of the kind it
            // asked for.
            for (const auto& document : documents)
                document->type = call.relatedType;
            // A page count of 1 tells the page that its list is complete.
            call.completion(documents, 1, std::nullopt);
        }
        advance(0);
        processEvents();
    }

    HistoryOtherItemController* page(int index) const
    {
        // An index outside the pages, or a page of another class, gives null.
        return qobject_cast<HistoryOtherItemController*>(screen->pages().value(index));
    }

    QList<qint64> pageTypes()
    {
        QList<qint64> types;
        // A page that cannot be cast is entered as -1, so the comparison with the expected kinds
        // fails with a readable list and not a crash.
        for (int index = 0; index < screen->pages().size(); ++index)
            types.append(page(index) ? page(index)->historyTypeValue() : -1);
        return types;
    }

    ViewController* shownPage() const { return screen->pageViewController()->viewControllers().value(0); }

    void tap(const char* name)
    {
        // Clicks near the corner, which lies within the tab however long its title is, then waits
        // out the slide of the underline.
        QTest::mouseClick(find<QWidget>(QString::fromLatin1(name)), Qt::LeftButton, {}, QPoint(4, 4));
        advance(HistoryOtherController::kUnderlineMs);
    }

    void swipe(int dx)
    {
        QWidget* pager = screen->pageViewController();
        const int y = pager->height() / 2;
        // A swipe to the left starts at 300 and one to the right at 60, which leaves room for the
        // whole move: -160 runs over 220 to 140, and 160 over 140 to 220.
        const int x0 = dx < 0 ? 300 : 60;
        QTest::mousePress(pager, Qt::LeftButton, {}, QPoint(x0, y));
        QTest::mouseMove(pager, QPoint(x0 + dx / 2, y));
        QTest::mouseMove(pager, QPoint(x0 + dx, y));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, QPoint(x0 + dx, y));
        // The page slides first and the underline may follow it, so both times are waited for.
        advance(PageViewController::kSlideMs + HistoryOtherController::kUnderlineMs);
    }

    static QString text(const char* key)
    {
        return platform::Localization::shared().localized(QString::fromLatin1(key), TransactionStoryboard::kName);
    }

    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
    // Index of the first request in calls->related that answerPages() has not answered yet.
    qsizetype answered = 0;
    HistoryOtherController* screen = nullptr;
};

}  // namespace

TEST_F(HistoryOtherTest, EachKindOfDocumentGetsItsTitlesAndPages)
{
    struct Case {
        qint64 type;
        const char* navigation;
        QStringList tabs;
        QList<qint64> related;
    };
    // A quote is expected to give the same tabs as an invoice. An expense has one tab, and its
    // page asks for bank withdrawals although the title speaks of payment.
    const Case cases[] = {
        {TransactionTypeSalesInvoice, "TransactionHistory-Sales",
         {text("TransactionType-ReceivePayment").toUpper(), text("TransactionType-SalesReturn").toUpper()},
         {TransactionTypeReceivePayment, TransactionTypeSalesReturn}},
        {TransactionTypeSalesQuote, "TransactionHistory-Sales",
         {text("TransactionType-ReceivePayment").toUpper(), text("TransactionType-SalesReturn").toUpper()},
         {TransactionTypeReceivePayment, TransactionTypeSalesReturn}},
        {TransactionTypePurchaseInvoice, "TransactionHistory-Purchase",
         {text("TransactionType-PurchasePayment").toUpper(), text("TransactionType-PurchaseReturn").toUpper()},
         {TransactionTypePurchasePayment, TransactionTypePurchaseReturn}},
        {TransactionTypeExpense, "TransactionHistory-Expense", {text("TransactionHistory-Payment").toUpper()},
         {TransactionTypeBankWithdrawal}},
    };
    // The expected titles come from the same string table as the screen's own. Comparing one pair
    // with fixed words shows that the lookup finds real texts and not just the same wrong value on
    // both sides.
    EXPECT_EQ(cases[0].tabs, (QStringList{"RECEIVE PAYMENT", "SALES RETURN"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        open(c.type);
        EXPECT_EQ(screen->title(), text(c.navigation));
        EXPECT_EQ(screen->tabName(), c.tabs);
        EXPECT_EQ(find<QLabel>("lblFirst")->text(), c.tabs.at(0));
        // With a single title the second tab must be hidden, not left empty.
        EXPECT_EQ(find<QWidget>("vTab2")->isVisible(), c.tabs.size() == 2);
        EXPECT_EQ(pageTypes(), c.related);
        for (int index = 0; index < screen->pages().size(); ++index) {
            ASSERT_TRUE(page(index));
            EXPECT_EQ(page(index)->detail(), screen->detail());
        }
        // It opens on the first tab, its page shown.
        EXPECT_EQ(screen->currentIndex(), 0);
        EXPECT_EQ(shownPage(), screen->pages().first());
        close();
    }
}

// The real related-documents page gets the document and the kind of its tab.
TEST_F(HistoryOtherTest, TheRealPagesGetTheDocumentAndTheirKind)
{
    AppStoryboards::registerAll();
    // This one is never shown: setDetail() alone has to be enough for pages() to be filled. As
    // show() does not take it over, the test deletes it itself.
    auto* history = new HistoryOtherController;
    const auto invoice = testsupport::document(TransactionTypeSalesInvoice, 501, QStringLiteral("INV/00501"));
    history->setDetail(invoice);
    QList<qint64> kinds;
    for (const auto& made : history->pages()) {
        auto* page = qobject_cast<HistoryOtherItemController*>(made.data());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->detail(), invoice);
        kinds.append(page->historyTypeValue());
    }
    EXPECT_EQ(kinds, (QList<qint64>{TransactionTypeReceivePayment, TransactionTypeSalesReturn}));
    delete history;
}

TEST_F(HistoryOtherTest, TheUnderlineFollowsItsRules)
{
    struct Case {
        const char* name;
        qint64 index;
        bool expense;
        double t;
        QRectF second;
        double offset;
        double width;
    };
    // The bar is 375 wide, so a half is 187.5. A title of 100 starts at (187.5 - 100) / 2 - 8 =
    // 35.75 and gets 100 + 12 = 112. For 177 and 180 the same sum is negative and the offset stops
    // at 0; 177 still gets the extra 12, 180 does not. The expense uses the whole bar: (375 - 100)
    // / 2 - 8 = 129.5. The second title gives 187.5 + 40 - 8 = 219.5 and 90 + 12 = 102.
    const Case cases[] = {
        {"first title, centred in its half", 0, false, 100, {}, 35.75, 112},
        {"first title wider than its half: from the edge, exactly as wide", 0, false, 180, {}, 0, 180},
        {"first title just narrow enough for the margin", 0, false, 177, {}, 0, 189},
        {"an expense's only title, centred on the bar", 0, true, 100, {}, 129.5, 112},
        {"second title, from its frame in the second half", 1, false, 0, {40, 18, 90, 20}, 219.5, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arithmetic is a static function of plain numbers, so it is checked without a screen
        // or real fonts.
        const auto line = HistoryOtherController::underlineFor(c.index, c.expense, c.t, 375, c.second);
        EXPECT_DOUBLE_EQ(line.offset, c.offset);
        EXPECT_DOUBLE_EQ(line.width, c.width);
    }
}

TEST_F(HistoryOtherTest, TapsOnTheTitlesTurnThePagesAndSlideTheUnderline)
{
    open(TransactionTypeSalesInvoice);
    auto* line = find<QWidget>("vLine");
    const QFont bold = UIFontExt::fontWithName(Constants::FontName::sFProTextBold, 14);
    // Measured in the bold font, since the selected title is bold and wider than in its plain
    // style.
    const double t = StringExt::width(screen->tabName().at(0), 24, bold) + 4;
    const double w = platform::Screen::main().width();
    // The formula works in fractions while a widget sits on whole pixels, hence the rounding.
    EXPECT_EQ(line->x(), qRound(std::max(0.0, (w / 2 - t) / 2 - 8)));
    EXPECT_EQ(find<QLabel>("lblFirst")->font().bold(), true);
    EXPECT_EQ(find<QLabel>("lblFirst")->font().pixelSize(), 14);  // it fits its half: not shrunk
    EXPECT_EQ(find<QLabel>("lblSecond")->font().bold(), false);
    answerPages();
    screenshot(QStringLiteral("transaction/history_other-payments"));

    tap("vTab2");
    EXPECT_EQ(screen->currentIndex(), 1);
    EXPECT_EQ(shownPage(), screen->pages().last());
    auto* second = find<QLabel>("lblSecond");
    EXPECT_TRUE(second->font().bold());
    EXPECT_FALSE(find<QLabel>("lblFirst")->font().bold());
    // The label's x counts from the start of its own tab, so half the screen width is added to get
    // the place on the whole bar.
    EXPECT_EQ(line->x(), qRound(second->x() - 8 + w / 2));
    EXPECT_EQ(line->width(), second->width() + 12);
    // Completes only requests made since the first call, if there are any.
    answerPages();
    screenshot(QStringLiteral("transaction/history_other-returns"));

    // The tab already selected changes nothing.
    const QRect before = line->geometry();
    tap("vTab2");
    EXPECT_EQ(screen->currentIndex(), 1);
    EXPECT_EQ(line->geometry(), before);

    tap("vTab1");
    EXPECT_EQ(screen->currentIndex(), 0);
    EXPECT_EQ(shownPage(), screen->pages().first());
}

TEST_F(HistoryOtherTest, SwipesMoveTheSelectionAndAnExpenseHasNoOtherPage)
{
    open(TransactionTypePurchaseInvoice);
    swipe(-160);
    EXPECT_EQ(screen->currentIndex(), 1);
    EXPECT_EQ(shownPage(), screen->pages().last());
    EXPECT_TRUE(find<QLabel>("lblSecond")->font().bold());

    // A swipe that springs back keeps the page and restyles the same tab.
    swipe(-20);
    EXPECT_EQ(screen->currentIndex(), 1);
    // Goes the other way, from the second page back to the first.
    swipe(160);
    EXPECT_EQ(screen->currentIndex(), 0);
    close();

    open(TransactionTypeExpense);
    // The same distance that turned the page of a purchase invoice. Here there is no neighbour to
    // turn to, so page and selection stay.
    swipe(-160);
    EXPECT_EQ(screen->currentIndex(), 0);
    EXPECT_EQ(shownPage(), screen->pages().first());
    auto* line = find<QWidget>("vLine");
    const double t = StringExt::width(screen->tabName().at(0), 24,
                                      UIFontExt::fontWithName(Constants::FontName::sFProTextBold, 14)) + 4;
    // Centred on the full width, where a document with two tabs would use half of it.
    EXPECT_EQ(line->x(), qRound((platform::Screen::main().width() - t) / 2 - 8));
    EXPECT_EQ(line->width(), qRound(t + 12));
    answerPages();
    screenshot(QStringLiteral("transaction/history_other-expense"));
}

