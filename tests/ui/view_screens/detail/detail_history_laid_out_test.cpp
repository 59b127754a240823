// The table-view detail screen's and its history screens' numbers as they lie on the phone, at
// both phone shapes: the close arrow of a detail opened as the root of its own stack, the order
// history's tab bar over its pager and the pages it holds, and the colours the history rows'
// titles are painted in. Each row measures the shown widgets after layout or what they paint.
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "ui/screens/transaction/history/fake_history.h"
#include "ui/view_screens/detail/fake_detail_documents.h"

#include "app/storyboards.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_tab_bar_view.h"
#include "models/enum_util.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/table_view.h"
#include "screens/shell/router.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/history/transaction_history_order_view.h"
#include "view_screens/detail/history/transaction_history_order_view_controller.h"
#include "view_screens/detail/history/transaction_history_table_view.h"
#include "view_screens/detail/history/transaction_history_table_view_controller.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "view_screens/transaction/cells/transaction_cell.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QToolButton>

using historytest::dated;
using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

using Documents = QList<std::shared_ptr<TransInvoice>>;

// The colour `widget` paints most of its fully covered pixels in, drawn alone (no background, no
// children): a label's ink.
QColor paintedInk(QWidget* widget)
{
    QImage drawn(widget->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    widget->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    QHash<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (const QRgb pixel = drawn.pixel(x, y); qAlpha(pixel) == 255)
                ++counts[pixel];
    QRgb most = 0;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return best > 0 ? QColor::fromRgb(most) : QColor();
}

// The colour `widget` paints under its children, in the middle of its rect.
QColor paintedGround(QWidget* widget)
{
    QImage drawn(widget->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    widget->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
}

class DetailHistoryLaidOut : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    TransactionCell* rowOf(TransactionHistoryTableView* list, const IndexPath& at)
    {
        list->tableView()->scrollToRow(at);
        processEvents();
        return dynamic_cast<TransactionCell*>(list->tableView()->cellForRowAtIndexPath(at));
    }

    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
};

// Opened from a notification, the document's detail is the root of its own stack: its close
// arrow's image is drawn with the insets left -11, top 0, right 0 and bottom 0, so it stands 11
// points further from the button's right edge than from its left, and as far from its top as
// from its bottom.
TEST_F(DetailHistoryLaidOut, NumbersOnTheDocumentDetailsOwnCloseArrow)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        platform::ui::ViewController* root = show(new platform::ui::ViewController);
        LKNavigationViewController* stack =
            Router::gotoDetailFromNoti(testsupport::document(TransactionTypeBankDeposit, 3701));
        ASSERT_TRUE(stack);
        root->presentViewController(stack, false);
        processEvents();
        auto* back = find<QToolButton>(QStringLiteral("btnBack"), stack);
        ASSERT_EQ(stack->rootViewController()->leftBarWidget(), back);
        const QRect image = testsupport::lightInkOf(back->grab().toImage());
        ASSERT_FALSE(image.isEmpty()) << "the arrow draws no image";
        // Opposite insets that differ move the image by half their difference; the artwork is
        // centred in its picture, so the painted gaps show the difference, to a pixel.
        testsupport::expectLaidOut(
            {
                {"arrow's left inset less its right", -11,
                 [&] { return image.left() - (back->width() - 1 - image.right()); }},
                {"arrow's top inset less its bottom", 0,
                 [&] { return image.top() - (back->height() - 1 - image.bottom()); }},
            },
            1.0);
        close();
    }
}

// The order history: the tab bar at the top, left, as wide as the view and 50 high; the pager
// from the tab bar's bottom to the view's bottom, as wide as the view, painted #EFEFF4 under its
// pages, each page the pager's size; a supported document's title painted #57C1E8, a delivery's
// in the toolkit's dark grey.
TEST_F(DetailHistoryLaidOut, NumbersOnTheOrderHistory)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        calls->orders.clear();
        show(new platform::ui::ViewController, Container::Navigation);
        TransactionHistoryOrderViewController* screen = DetailDocumentsRoutes::makeTransactionHistoryOrder(
            testsupport::document(TransactionTypeSalesOrder, 3201, QStringLiteral("SO/00007")));
        ASSERT_TRUE(screen);
        screen->setViewModel(std::make_unique<historytest::FakeHistory>(calls));
        navigationController()->pushViewController(screen, false);
        advance(platform::ui::Window::kTransitionMs + 50);
        ASSERT_EQ(calls->orders.size(), 1);
        calls->orders[0].completion(Documents{dated(TransactionTypeSalesInvoice, 4101, "INV/00101", "20/02/2024")},
                                    Documents{}, Documents{dated(21, 4301, "DO/00001", "21/02/2024")}, std::nullopt);
        advance(0);
        processEvents();

        TransactionHistoryOrderView* view = screen->mView();
        LKTabBarView* tabs = view->tabBar();
        platform::ui::SwipePager* pager = view->pagerView();
        TransactionCell* invoice = rowOf(view->invoiceView(), IndexPath::forRow(0, 0));
        ASSERT_TRUE(invoice);
        const QColor invoiceInk = paintedInk(invoice->lblTitle);
        pager->scrollToItemAtIndex(2, 0);
        processEvents();
        TransactionCell* delivery = rowOf(view->deliveryView(), IndexPath::forRow(0, 0));
        ASSERT_TRUE(delivery);
        const QColor deliveryInk = paintedInk(delivery->lblTitle);
        testsupport::expectLaidOut({
            {"tab bar at the top", 0, [&] { return frameIn(tabs, view).top(); }},
            {"tab bar at the left", 0, [&] { return frameIn(tabs, view).left(); }},
            {"tab bar width", view->width(), [&] { return tabs->width(); }},
            {"tab bar height", 50, [&] { return tabs->height(); }},
            {"pager under the tab bar", frameIn(tabs, view).bottom() + 1, [&] { return frameIn(pager, view).top(); }},
            {"pager down to the view's bottom", view->height(), [&] { return frameIn(pager, view).bottom() + 1; }},
            {"pager at the left", 0, [&] { return frameIn(pager, view).left(); }},
            {"pager width", view->width(), [&] { return pager->width(); }},
            {"pager's ground EFEFF4", 1, [&] { return paintedGround(pager) == QColor(0xEF, 0xEF, 0xF4); }},
            {"page width", pager->width(), [&] { return view->deliveryView()->width(); }},
            {"page height", pager->height(), [&] { return view->deliveryView()->height(); }},
            {"supported title 57C1E8", 1, [&] { return invoiceInk == QColor(0x57, 0xC1, 0xE8); }},
            {"delivery title dark grey", 1, [&] { return deliveryInk == QColor(0x55, 0x55, 0x55); }},
        });
        close();
    }
}

// A history page of a sales invoice: a supported document's title painted #009BDE, one of a kind
// the app does not open in the toolkit's dark grey.
TEST_F(DetailHistoryLaidOut, NumbersOnTheHistoryListPage)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        calls->related.clear();
        TransactionHistoryViewController* history = DetailDocumentsRoutes::makeTransactionHistory(
            testsupport::document(TransactionTypeSalesInvoice, 3102, QStringLiteral("INV/00015")));
        ASSERT_TRUE(history);
        history->setViewModelMaker([this] { return std::make_unique<detailtest::FakeDetailHistory>(calls); });
        show(history, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->related.isEmpty());
        ASSERT_EQ(calls->related[0].relatedType, TransactionTypeReceivePayment);
        calls->related[0].completion(Documents{dated(TransactionTypeReceivePayment, 4001, "RP/00001", "28/02/2024"),
                                               dated(26, 4004, "CN/00001", "28/02/2024")},
                                     1, std::nullopt);
        advance(0);
        processEvents();
        TransactionHistoryTableView* list = history->arrVC().value(0)->historyView();
        TransactionCell* supported = rowOf(list, IndexPath::forRow(0, 0));
        ASSERT_TRUE(supported);
        const QColor supportedInk = paintedInk(supported->lblTitle);
        TransactionCell* other = rowOf(list, IndexPath::forRow(1, 0));
        ASSERT_TRUE(other);
        const QColor otherInk = paintedInk(other->lblTitle);
        testsupport::expectLaidOut({
            {"supported title 009BDE", 1, [&] { return supportedInk == QColor(0x00, 0x9B, 0xDE); }},
            {"unsupported title dark grey", 1, [&] { return otherInk == QColor(0x55, 0x55, 0x55); }},
        });
        close();
    }
}

}  // namespace
