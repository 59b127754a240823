// The view-based overview page: hidden cards until the first answer, the figures' names and
// totals as sent, blue dots for expenses, the pull that loads again, failures by code and
// answers after the page is gone.
#include "support/screen_test.h"

#include "fake_transaction_pages.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_overview.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/layer.h"
#include "platform/ui/scroll_view.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/transaction_overview_view_controller.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The second figure has an empty total on purpose of the check that it is shown as empty text, not
// replaced by a placeholder. `type` indexes the rows of `keys`, so it must be from 0 to 2.
std::shared_ptr<TransOverview> overviewOf(qint64 type)
{
    const char* keys[3][3] = {{"open_purchase", "overdue_purchase", "payment_sent_last_30_days"},
                              {"open_invoice", "overdue_invoice", "payment_received_last_30_days"},
                              {"expense_this_month", "expense_last_30_days", "open_expense"}};
    QJsonObject overview{{QLatin1String(keys[type][0]), QJsonObject{{"count", 3}, {"total", "Rp. 4.500.000,00"}}},
                         {QLatin1String(keys[type][1]), QJsonObject{{"count", 1}, {"total", ""}}},
                         {QLatin1String(keys[type][2]), QJsonObject{{"count", 2}, {"total", "Rp. 900.000,00"}}}};
    return TransOverview::initWithDictionary(overview, type);
}

class TransactionOverviewViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    TransactionOverviewViewController* open(qint64 type)
    {
        // The service must be replaced before show(), since the page sends its first request when
        // shown and the tests expect it in `calls`.
        screen = TransactionOverviewViewController::initWithType(type);
        screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
        show(screen.data());
        processEvents();
        return screen;
    }
    // Takes the same type as open() was given: the keys in the answer differ by type, so another
    // one would bring figures the page did not ask for.
    void answer(qint64 type)
    {
        calls->overviews.last().onSuccess(overviewOf(type), true);
        advance(0);
        processEvents();
    }
    void fail(int code)
    {
        calls->overviews.last().onFailure(testsupport::failure(code), code);
        advance(0);
        processEvents();
    }
    // Reads the colour set on the icon's layer, not a painted pixel, so rounded corners and
    // scaling play no part in the comparison.
    QColor dot(QWidget* icon) const { return platform::ui::Layer::of(icon)->backgroundColor(); }

    std::shared_ptr<pagestest::Calls> calls = std::make_shared<pagestest::Calls>();
    // Turns null by itself when the page is destroyed, which lets the last step of the late-answer
    // test see that the page is really gone.
    QPointer<TransactionOverviewViewController> screen;
};

TEST_F(TransactionOverviewViewControllerTest, CardsShowTheFiguresOnceTheyCome)
{
    open(1);
    ASSERT_EQ(calls->overviews.size(), 1);
    EXPECT_EQ(calls->overviews.first().type, 1);
    // A plain pointer into the page, valid only as long as the page is open.
    TransactionOverviewView* view = screen->mView();
    EXPECT_TRUE(view->containerUnpaid->isHidden());
    EXPECT_TRUE(view->containerReceived->isHidden());

    answer(1);
    EXPECT_FALSE(view->containerUnpaid->isHidden());
    EXPECT_EQ(view->lblUnpaidTitle->text(), QStringLiteral("Open Invoices"));
    EXPECT_EQ(view->lblUnpaidValue->text(), QStringLiteral("Rp. 4.500.000,00"));
    // The second figure was sent with an empty total, and the label must show just that.
    EXPECT_EQ(view->lblDueDateValue->text(), QString());
    EXPECT_EQ(view->lblReceivedValue->text(), QStringLiteral("Rp. 900.000,00"));
    EXPECT_EQ(dot(view->iconUnpaid), UIColorExt::lightOrangeColor());
    EXPECT_EQ(dot(view->iconReceived), UIColorExt::greenColor());
    screenshot("view_screens/transaction_overview_view-sales");

    // A pull asks again.
    view->scrollView()->triggerPullToRefresh();
    EXPECT_EQ(calls->overviews.size(), 2);
}

TEST_F(TransactionOverviewViewControllerTest, ExpensesHaveBlueDots)
{
    open(2);
    answer(2);
    // All three dots share one colour here, while the sales page above has orange for the first
    // and green for the third.
    for (QWidget* icon : {screen->mView()->iconUnpaid, screen->mView()->iconDueDate, screen->mView()->iconReceived})
        EXPECT_EQ(dot(icon), UIColorExt::blueColor());
    screenshot("view_screens/transaction_overview_view-expenses");
}

// Walks through three requests in turn: the first fails and is repeated from the empty view's
// button, the second fails and is repeated from an alert, and the third is still waiting when the
// page closes.
TEST_F(TransactionOverviewViewControllerTest, FailuresByCodeAndLateAnswers)
{
    open(0);
    fail(-1009);
    EXPECT_TRUE(screen->mView()->containerUnpaid->isHidden()) << "a failed first load leaves the cards hidden";
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    QTest::mouseClick(screen->mView()->emptyView()->findChild<QPushButton*>(), Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->overviews.size(), 2);

    fail(-1001);
    // This code is told by an alert on top of the page instead of the empty view, so the button is
    // looked for in the window's top controller.
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(calls->overviews.size(), 3);

    // The page is gone: its answer changes nothing.
    close();
    // The callback lives on in `calls` after the page is destroyed. Running it must not touch the
    // page, or the test would crash here.
    calls->overviews.last().onSuccess(overviewOf(0), true);
    EXPECT_TRUE(screen.isNull());
}

TEST_F(TransactionOverviewViewControllerTest, UnfilledViewShowsItsPlaceholders)
{
    // The view is shown without its controller, so no request is sent and the texts are those it
    // was built with.
    auto* view = BaseView::create<TransactionOverviewView>();
    show(view);
    EXPECT_EQ(view->lblUnpaidTitle->text(), QStringLiteral("Unpaid"));
    EXPECT_EQ(view->lblReceivedValue->text(), QStringLiteral("Rp 523.000.000.000,00"));
    // Each card: 16 in from the screen's sides; its dot 8 in, the title 8 past the dot, both 16 from the
    // top; the amount 16 in from either side of the card and 16 under the title and above the bottom.
    processEvents();
    EXPECT_EQ(view->containerUnpaid->x(), 16);
    EXPECT_EQ(view->containerUnpaid->width(), view->width() - 32);
    // QRect's bottom() is y + height - 1, so 1 is added to reach the card's edge before the gap of
    // 16. A card at y 16 and 80 high has bottom 95, and the next one starts at 112.
    EXPECT_EQ(view->containerDueDate->y(), view->containerUnpaid->geometry().bottom() + 1 + 16);
    EXPECT_EQ(view->iconUnpaid->x(), 8);
    EXPECT_EQ(view->iconUnpaid->size(), QSize(10, 10));
    EXPECT_EQ(view->iconUnpaid->y(), view->lblUnpaidTitle->y() + 2) << "the dot stands 2 under the title's top";
    // Half of the 10 by 10 size, which makes the square a circle.
    EXPECT_EQ(platform::ui::Layer::of(view->iconUnpaid)->cornerRadius(), 5);
    EXPECT_EQ(view->lblUnpaidTitle->x(), 8 + 10 + 8);
    EXPECT_EQ(view->lblUnpaidTitle->y(), 16);
    const QRect amount = view->lblUnpaidValue->geometry();
    EXPECT_EQ(amount.left(), 16);
    // right() is likewise one less than the edge: in a card 300 wide an amount ending at 283
    // leaves 300 - 1 - 283 = 16.
    EXPECT_EQ(view->containerUnpaid->width() - 1 - amount.right(), 16);
    EXPECT_EQ(amount.top(), view->lblUnpaidTitle->geometry().bottom() + 1 + 16);
    EXPECT_EQ(view->containerUnpaid->height() - 1 - amount.bottom(), 16);
}

}  // namespace
