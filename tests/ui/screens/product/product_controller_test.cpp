// The products section: the header's two buttons and indicator over one pager of the product and
// warehouse pages, taps and swipes, the ends of the pager, and the side menu's re-entry from deeper in the stack.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/page_view_controller.h"
#include "screens/product/product_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/shell/router.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QTest>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

class ProductSectionTest : public testsupport::ScreenTest {
protected:
    ProductController* open()
    {
        show(new ViewController, Container::Navigation);
        Router::gotoProductVC(navigationController());
        processEvents();
        section = qobject_cast<ProductController*>(navigationController()->topViewController());
        return section;
    }
    ViewController* shownPage() const
    {
        const auto shown = section->pageViewController()->viewControllers();
        return shown.isEmpty() ? nullptr : shown.last();
    }
    // A drag across the pager: `dx` < 0 towards the page after.
    void swipe(int dx)
    {
        PageViewController* pager = section->pageViewController();
        const QPoint start(dx < 0 ? pager->width() - 40 : 40, pager->height() / 2);
        QTest::mousePress(pager, Qt::LeftButton, {}, start);
        QTest::mouseMove(pager, start + QPoint(dx, 0));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, start + QPoint(dx, 0));
        advance(PageViewController::kSlideMs);
    }
    // Which title is styled as selected: bold and white, the other regular and dimmed.
    void expectSelected(QPushButton* selected, QPushButton* other) const
    {
        EXPECT_TRUE(selected->font().bold()) << selected->objectName().toStdString();
        EXPECT_FALSE(other->font().bold()) << other->objectName().toStdString();
        EXPECT_EQ(selected->palette().color(QPalette::ButtonText), QColor(Qt::white));
        EXPECT_EQ(other->palette().color(QPalette::ButtonText), UIColorExt::lightWhiteColor());
    }

    QPointer<ProductController> section;
};

TEST_F(ProductSectionTest, OpensOnTheProductPageWithItsTitleSelectedAndTheIndicatorAtTheStart)
{
    ASSERT_TRUE(open()) << "the side menu's route opens the section";
    EXPECT_EQ(section->productButton()->text(), "PRODUCT && SERVICE");
    EXPECT_EQ(section->warehouseButton()->text(), "WAREHOUSE");
    expectSelected(section->productButton(), section->warehouseButton());
    EXPECT_EQ(section->selectViewLeadingConstraint(), 0);
    EXPECT_EQ(section->selectView()->x(), 0);
    ASSERT_EQ(section->pages().size(), 2);
    EXPECT_EQ(shownPage(), section->pages().first());
    EXPECT_NE(qobject_cast<ProductListController*>(shownPage()), nullptr);
    screenshot("product/product_section-products");
}

TEST_F(ProductSectionTest, TapsShowTheirPageAndATapOnTheShownOneDoesNothing)
{
    open();
    const int half = platform::Screen::main().width() / 2;
    QTest::mouseClick(section->warehouseButton(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(shownPage(), section->pages().last());
    EXPECT_EQ(section->currentIndex(), 1);
    EXPECT_EQ(section->selectedMenu(), ProductMenu::warehouse);
    EXPECT_EQ(section->selectView()->x(), half);
    expectSelected(section->warehouseButton(), section->productButton());
    screenshot("product/product_section-warehouses");

    QTest::mouseClick(section->warehouseButton(), Qt::LeftButton);
    EXPECT_EQ(shownPage(), section->pages().last());
    QTest::mouseClick(section->productButton(), Qt::LeftButton);
    EXPECT_EQ(shownPage(), section->pages().first());
    EXPECT_EQ(section->selectView()->x(), 0);
}

TEST_F(ProductSectionTest, SwipesMoveTheHeaderButNotTheIndexAndStopAtBothEnds)
{
    open();
    swipe(-10);  // let go before it turns: springs back, the header stays
    EXPECT_EQ(shownPage(), section->pages().first());
    EXPECT_EQ(section->selectedMenu(), ProductMenu::product);

    swipe(-250);
    EXPECT_EQ(shownPage(), section->pages().last());
    EXPECT_EQ(section->selectedMenu(), ProductMenu::warehouse);
    EXPECT_EQ(section->selectView()->x(), platform::Screen::main().width() / 2);
    EXPECT_EQ(section->currentIndex(), 0) << "a swipe leaves the index the taps asked for";
    swipe(-250);  // nothing after the warehouse page
    EXPECT_EQ(shownPage(), section->pages().last());

    // The product title still brings the product page back.
    QTest::mouseClick(section->productButton(), Qt::LeftButton);
    EXPECT_EQ(shownPage(), section->pages().first());
    swipe(250);  // nothing before the product page
    EXPECT_EQ(shownPage(), section->pages().first());
    EXPECT_EQ(section->selectedMenu(), ProductMenu::product);
}

TEST_F(ProductSectionTest, TheSideMenuReturnsToTheProductPageFromAboveWithoutReloadingPages)
{
    open();
    QTest::mouseClick(section->warehouseButton(), Qt::LeftButton);
    const QList<ViewController*> pages = section->pages();
    navigationController()->pushViewController(new ViewController, false);
    navigationController()->pushViewController(new ViewController, false);
    Router::gotoProductVC(navigationController());
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), section.data());
    EXPECT_EQ(navigationController()->viewControllers().size(), 2) << "one section, popped back to";
    EXPECT_EQ(section->pages(), pages);
    EXPECT_EQ(shownPage(), pages.first());
    EXPECT_EQ(section->selectedMenu(), ProductMenu::product);
    EXPECT_EQ(section->currentIndex(), 0);
}

// Half of the main screen's width, not of the header's: here the screen is wider than the window.
TEST_F(ProductSectionTest, TheIndicatorMovesByHalfTheScreensWidth)
{
    open();
    platform::Screen::main().setSize(QSize(600, 812));
    section->warehouseButtonAction();
    EXPECT_EQ(section->selectViewLeadingConstraint(), 300);
    EXPECT_EQ(section->selectView()->x(), 300);
    section->productButtonAction();
    EXPECT_EQ(section->selectViewLeadingConstraint(), 0);
}

}  // namespace

// The section's numbers as it lies on the phone: the indicator at 0 and at half the screen's
// width, and the tab titles' faces, bold 14 for the chosen one and regular 14 for the other.
TEST_F(ProductSectionTest, NumbersOnTheLaidOutSection)
{
    atEachPhoneSize([&](const QSize&) {
        ASSERT_TRUE(open());
        QWidget* indicator = section->selectView();
        testsupport::expectLaidOut(QList<testsupport::LaidOutNumber>{
            {"indicator under products", 0, [&] { return testsupport::frameIn(indicator, section).left(); }},
        } + testsupport::tabTitleFaces(section->productButton(), section->warehouseButton(), 14));
        section->warehouseButtonAction();
        advance(1000);
        // Chosen, the warehouses' title is the bold one.
        testsupport::expectLaidOut(testsupport::tabTitleFaces(section->warehouseButton(), section->productButton(), 14) +
                                       QList<testsupport::LaidOutNumber>{{"indicator under warehouses", 375 / 2, [&] {
                                           return testsupport::frameIn(indicator, section).left();
                                       }}},
                                   0.5);
    });
}
