#include "screens/product/product_controller.h"

#include "components/kit_styles.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_routes.h"
#include "components/tab_header.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::ViewController;

ProductController::ProductController(QWidget* parent) : BaseCenterViewController(parent) {}

ProductController::~ProductController()
{
    for (ViewController* page : std::as_const(pages_))
        if (auto* list = qobject_cast<ProductListController*>(page))
            list->releaseObservers();
    // A page the pager never showed has no parent.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

void ProductController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    build();
    setupView();
    localization();
}

void ProductController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const TabHeader tabs = TabHeader::make(
        this, kHeaderHeight, QStringLiteral("headerView"), QStringLiteral("productButton"),
        [this] { productButtonAction(); }, QStringLiteral("warehouseButton"), [this] { warehouseButtonAction(); },
        QStringLiteral("selectView"));
    headerView_ = tabs.view;
    productButton_ = tabs.leftButton;
    warehouseButton_ = tabs.rightButton;
    selectView_ = tabs.indicator;
    column->addWidget(headerView_);

    containerView_ = new QWidget(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    platform::ui::setBackgroundColor(containerView_, UIColorExt::pageGroundColor());
    auto* container = new QVBoxLayout(containerView_);
    container->setContentsMargins(0, 0, 0, 0);
    column->addWidget(containerView_, 1);
}

// One pager with both pages for the section's life.
void ProductController::setupView()
{
    pageViewController_ = new PageViewController(containerView_);
    pageViewController_->setObjectName(QStringLiteral("pageViewController"));
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    containerView_->layout()->addWidget(pageViewController_);
    for (ViewController* page : {createView(true), createView(false)})
        if (page)
            pages_.append(page);
    setPageIndex(currentIndex_);
}

ViewController* ProductController::createView(bool isProduct) const
{
    return isProduct ? ProductRoutes::makeProductListPage() : ProductRoutes::makeWarehouseListPage();
}

// A button reads "&" as the mark of its shortcut letter: the titles show theirs as written.
void ProductController::localization()
{
    const auto title = [](const char* key) {
        return platform::localized(key, "Product").toUpper().replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    productButton_->setText(title("Product & Service"));
    warehouseButton_->setText(title("Warehouse"));
}

void ProductController::setPageIndex(int index)
{
    if (!pageViewController_ || pages_.isEmpty())
        return;
    setSelectedMenu(index == 0 ? ProductMenu::product : ProductMenu::warehouse);
    pageViewController_->setViewControllers(index == 0 ? pages_.first() : pages_.last(),
                                            PageViewController::NavigationDirection::Forward, false);
}

void ProductController::setSelectedMenu(ProductMenu menu)
{
    selectedMenu_ = menu;
    // Half of the main screen's width, whatever the header's own width.
    selectViewLeadingConstraint_ = menu == ProductMenu::product ? 0 : platform::Screen::main().width() / 2;
    KitStyles::sectionTab(productButton_, menu == ProductMenu::product);
    KitStyles::sectionTab(warehouseButton_, menu == ProductMenu::warehouse);
    placeSelectView();
}

void ProductController::placeSelectView()
{
    TabHeader::placeIndicator(selectView_, selectViewLeadingConstraint_, platform::Screen::main().width() / 2,
                              kHeaderHeight, kIndicatorHeight);
}

void ProductController::resizeEvent(QResizeEvent* event)
{
    BaseCenterViewController::resizeEvent(event);
    placeSelectView();
}

void ProductController::reloadDataFromLeftMenu()
{
    currentIndex_ = 0;
    setPageIndex(0);
}

void ProductController::productButtonAction()
{
    if (selectedMenu_ == ProductMenu::product)
        return;
    currentIndex_ = 0;
    setPageIndex(0);
}

void ProductController::warehouseButtonAction()
{
    if (selectedMenu_ == ProductMenu::warehouse)
        return;
    currentIndex_ = 1;
    setPageIndex(1);
}

ViewController* ProductController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* ProductController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

// Runs whether the swipe turned the page or sprang back: the header follows the page shown now.
void ProductController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                             const QList<ViewController*>&, bool)
{
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    if (const std::optional<ProductMenu> menu = fromRawValue<ProductMenu>(pages_.indexOf(shown.last())))
        setSelectedMenu(*menu);
}
