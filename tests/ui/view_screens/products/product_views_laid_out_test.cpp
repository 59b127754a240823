// The view-based product screens' numbers as they lie on the phone, at both phone shapes: the
// section's tab strip, create button, rows' bundle mark and end-of-list footer; the detail's tabs,
// round framed picture and More list; the warehouse detail's tabs and the room its info page
// keeps for a pull. Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"

#include "../../screens/product/product_detail_fakes.h"
#include "product_section_fakes.h"

#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "components/lk_tab_bar_view.h"
#include "models/product.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/popover.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "view_screens/products/cells/product_cell.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_detail_transaction_view.h"
#include "view_screens/products/product_detail_view.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_section_routes.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/product_view.h"
#include "view_screens/products/product_view_controller.h"
#include "view_screens/products/product_view_parts.h"
#include "view_screens/products/warehouse_detail_info_view.h"
#include "view_screens/products/warehouse_detail_view.h"
#include "view_screens/products/warehouse_detail_view_controller.h"

#include <QTest>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

std::shared_ptr<Product> productNamed(qint64 id, const QString& name, bool bundle)
{
    auto p = productsection::product(id, name);
    p->isBundle = bundle;
    return p;
}

class ProductViewsLaidOut : public testsupport::ScreenTest {};

// The section: the tab strip as wide as the screen and 50 high; the 50-point create button; a
// bundle's mark 12 wide, 8 after the name, a plain product's none; the end-of-list footer 44
// high and as wide as the list, every other footer none (0.1 points, no whole pixel).
TEST_F(ProductViewsLaidOut, NumbersOnTheProductsSection)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<productsection::Calls>();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        auto* section = new ProductViewController;
        section->setViewModelMaker([calls] { return std::make_unique<productsection::FakeProducts>(calls); });
        show(section, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->pages.isEmpty());
        ProductViewController::Products products{productNamed(1, QStringLiteral("Apel Malang"), true),
                                                 productNamed(2, QStringLiteral("Alpukat"), false),
                                                 productNamed(3, QStringLiteral("Beras Pandan"), false)};
        calls->pages.last().completion(products, std::nullopt);
        processEvents();
        ProductView* view = section->mView();
        platform::ui::TableView* table = view->productView()->tableView();
        ASSERT_EQ(table->numberOfSections(), 2);
        const auto row = [table](int section, int index) {
            testsupport::laidOutRowHeight(table, IndexPath::forRow(index, section));
            return qobject_cast<ProductCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(index, section)));
        };
        const auto markWidth = [&](int index) { return row(0, index)->imgBundleStock()->width(); };
        const auto markGap = [&](int index) {
            ProductCell* cell = row(0, index);
            return frameIn(cell->imgBundleStock(), cell).left() - (frameIn(cell->lblProductName(), cell).right() + 1);
        };
        const int last = table->numberOfSections() - 1;
        testsupport::expectLaidOut({
            {"tab strip width", phone.width(), [&] { return frameIn(view->tabBar()).width(); }},
            {"tab strip height", 50, [&] { return frameIn(view->tabBar()).height(); }},
            {"create button width", 50, [&] { return view->btnAction()->width(); }},
            {"create button height", 50, [&] { return view->btnAction()->height(); }},
            {"bundle mark width", 12, [&] { return markWidth(0); }},
            {"bundle mark after the name", 8, [&] { return markGap(0); }},
            {"plain product's mark width", 0, [&] { return markWidth(1); }},
            {"plain product's gap", 0, [&] { return markGap(1); }},
            {"first letter's footer", 0, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
            {"end footer height", 44, [&] { return testsupport::laidOutFooterHeight(table, last); }},
            {"end footer width", table->width(), [&] { return table->footerViewForSection(last)->width(); }},
        });
        close();
    }
}

// The detail: the tab strip 50 high and as wide as the screen; the picture round (its corners
// half its width) in a white 3-point frame, on both pages; the More list 120 wide, pointing 40
// points left of the right edge.
TEST_F(ProductViewsLaidOut, NumbersOnTheProductDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto requests = std::make_shared<productdetail::Requests>();
        testsupport::signInAs({"owner"});
        show(new platform::ui::ViewController, Container::Navigation);
        auto* screen = new ProductDetailViewController;
        screen->setViewModel(std::make_unique<productdetail::FakeProducts>(requests));
        screen->setProduct(Product::initWithID(1));
        navigationController()->pushViewController(screen, false);
        processEvents();
        ASSERT_FALSE(requests->details.isEmpty());
        const std::shared_ptr<Product> asked = requests->details.last();
        asked->setupDetailWithDictionary(productdetail::trackedDetail());
        requests->detailAnswers.last()(asked, std::nullopt);
        processEvents();
        ProductDetailView* view = screen->mView();
        ASSERT_TRUE(view->tabBar());
        QList<testsupport::LaidOutNumber> rows{
            {"tab strip width", phone.width(), [&] { return frameIn(view->tabBar()).width(); }},
            {"tab strip height", 50, [&] { return frameIn(view->tabBar()).height(); }},
        };
        for (QWidget* picture : QList<QWidget*>{view->infoView()->imgProduct, view->transactionView()->imgProduct}) {
            rows.append({QStringLiteral("picture's corners"), picture->width() / 2.0, [picture] { return testsupport::cornerRadiusOf(picture); }});
            rows.append({QStringLiteral("picture's frame width"), 3, [picture] { return testsupport::borderWidthOf(picture); }});
            rows.append({QStringLiteral("picture's frame white"), 1, [picture] { return testsupport::borderColorOf(picture) == QColor(Qt::white); }});
        }
        testsupport::expectLaidOut(rows);

        QTest::mouseClick(screen->rightBarWidget(), Qt::LeftButton);
        advance(500);
        ASSERT_TRUE(screen->popover());
        testsupport::expectLaidOut(testsupport::moreListNumbers(window(), screen->popover(), 120));
        close();
    }
}

// The warehouse detail: the tab strip 50 high and as wide as the screen; an info page shorter
// than its frame scrolls 30 points past it, so that it can always be pulled.
TEST_F(ProductViewsLaidOut, NumbersOnTheWarehouseDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<productsection::Calls>();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        auto detail = ProductViewRoutes::makeWarehouseDetail(productsection::warehouse(2, "Toko Bandung", "Jl. Braga 10"),
                                                             std::make_unique<productsection::FakeProducts>(calls));
        ASSERT_TRUE(detail);
        show(detail, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->details.isEmpty());
        const auto& request = calls->details.last();
        request.completion(request.warehouse, std::nullopt);
        processEvents();
        WarehouseDetailInfoView* info = detail->mView()->infoView();
        platform::ui::ScrollView* scroll = info->scrollView();
        testsupport::expectLaidOut({
            {"tab strip width", phone.width(), [&] { return frameIn(detail->mView()->tabBar()).width(); }},
            {"tab strip height", 50, [&] { return frameIn(detail->mView()->tabBar()).height(); }},
            {"room past the frame", 30, [&] { return scroll->contentSize().height() - scroll->height(); }},
        });
        close();
    }
}

}  // namespace
