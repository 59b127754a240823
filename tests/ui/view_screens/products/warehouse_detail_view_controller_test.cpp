// The view-based warehouse detail: its one "DETAIL" tab, the loading state, the card filled from
// the answer written into the opener's own record ("-" for an empty address or description, the
// code box collapsed without a code), pull to refresh on a page shorter than the screen, and the
// failures by kind: the no-connection panel over the whole detail that goes as soon as its retry
// starts, a time-out's retry alert, a toast that keeps the values shown.
#include "support/screen_test.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_tab_bar_view.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/window.h"
#include "product_section_fakes.h"
#include "support/records.h"
#include "view_screens/products/product_section_routes.h"
#include "view_screens/products/warehouse_detail_info_view.h"
#include "view_screens/products/warehouse_detail_view.h"
#include "view_screens/products/warehouse_detail_view_controller.h"

#include <QPushButton>
#include <QTest>

using productsection::Calls;
using productsection::FakeProducts;

namespace {

class WarehouseDetailViewTest : public testsupport::ScreenTest {
protected:
    WarehouseDetailViewController* open()
    {
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        record = productsection::warehouse(2, "Toko Bandung", "Jl. Braga 10");
        detail = ProductViewRoutes::makeWarehouseDetail(record, std::make_unique<FakeProducts>(calls));
        show(detail.data(), Container::Navigation);
        processEvents();
        return detail;
    }
    WarehouseDetailInfoView* info() const { return detail->mView()->infoView(); }
    // The service's answer refills the record it was asked for.
    void answer(const QString& name, const QString& code, const QString& address, const QString& description)
    {
        const Calls::WarehouseDetail& request = calls->details.last();
        request.warehouse->name = name;
        request.warehouse->code = code;
        request.warehouse->address = address;
        request.warehouse->desc = description;
        request.completion(request.warehouse, std::nullopt);
        processEvents();
    }
    void fail(int code)
    {
        calls->details.last().completion(nullptr, productsection::failure(code, "Gateway error"));
        processEvents();
    }
    bool spinnerShown() const
    {
        return info()->activityIndicator() && info()->activityIndicator()->isVisible();
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    std::shared_ptr<Warehouse> record;
    QPointer<WarehouseDetailViewController> detail;
};

TEST_F(WarehouseDetailViewTest, LoadsTheWarehouseAndShowsItOnItsOneTab)
{
    open();
    ASSERT_EQ(calls->details.size(), 1);
    EXPECT_EQ(calls->details[0].warehouse.get(), record.get());
    EXPECT_TRUE(spinnerShown());
    EXPECT_EQ(testsupport::analyticsEventsNamed("Warehouse Detail"), 1);
    EXPECT_EQ(detail->title(), platform::localized("WarehouseDetail-Title"));
    EXPECT_EQ(detail->mView()->tabBar()->buttons().size(), 1);
    EXPECT_EQ(detail->mView()->titleOfItemAtIndex(detail->mView()->tabBar(), 0), "DETAIL");
    screenshot("products/warehouse_detail-loading");

    answer("Toko Bandung", "TB-02", "Jl. Braga 10, Bandung", "Toko cabang kota");
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(info()->lblName()->text(), "Toko Bandung");
    EXPECT_EQ(info()->lblCode()->text(), "TB-02");
    EXPECT_TRUE(info()->containerCode()->isVisible());
    EXPECT_EQ(info()->lblAddressTitle()->text(), platform::localized("WarehouseDetail-Address"));
    EXPECT_EQ(info()->lblAddress()->text(), "Jl. Braga 10, Bandung");
    EXPECT_EQ(info()->lblDescriptionTitle()->text(), platform::localized("WarehouseDetail-Description"));
    EXPECT_EQ(info()->lblDescription()->text(), "Toko cabang kota");
    EXPECT_EQ(record->address, "Jl. Braga 10, Bandung") << "the opener's record holds the fresh values";
    screenshot("products/warehouse_detail-content");

    // The short page can still be pulled; the refresh shows the new name.
    EXPECT_GT(info()->scrollView()->contentWidget()->height(), info()->scrollView()->viewport()->height());
    info()->scrollView()->triggerPullToRefresh();
    ASSERT_EQ(calls->details.size(), 2);
    EXPECT_FALSE(spinnerShown()) << "a pull shows its own spinner, not the page's";
    answer("Toko Bandung Baru", "", "", "");
    EXPECT_FALSE(info()->scrollView()->pullToRefreshControl()->isLoading());
    EXPECT_EQ(info()->lblName()->text(), "Toko Bandung Baru");
    EXPECT_FALSE(info()->containerCode()->isVisible());
    EXPECT_EQ(info()->lblAddress()->text(), "-");
    EXPECT_EQ(info()->lblDescription()->text(), "-");
    screenshot("products/warehouse_detail-empty_fields");
}

TEST_F(WarehouseDetailViewTest, FailuresShowByTheirKindAndTheNoConnectionPanelGoesWithTheRetry)
{
    open();
    fail(-1009);
    EXPECT_FALSE(spinnerShown());
    ASSERT_TRUE(detail->mView()->emptyView() && detail->mView()->emptyView()->isVisible());
    screenshot("products/warehouse_detail-no_connection");
    auto* tryAgain = detail->mView()->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->details.size(), 2);
    EXPECT_FALSE(detail->mView()->emptyView() && detail->mView()->emptyView()->isVisible());
    answer("Toko Bandung", "TB-02", "Jl. Braga 10", "");

    // A time-out asks whether to try again.
    info()->scrollView()->triggerPullToRefresh();
    fail(-1001);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(calls->details.size(), 4);

    // Any other failure is a toast; the values shown stay.
    fail(500);
    EXPECT_EQ(info()->lblName()->text(), "Toko Bandung");
    EXPECT_FALSE(detail->mView()->emptyView() && detail->mView()->emptyView()->isVisible());
}

}  // namespace
