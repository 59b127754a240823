/*
 * Builds the tab bar and pager, loads the product, and turns each detail answer into the
 * information page's settings and the "More" list. Loading runs in a fixed order: views, then the
 * role test and the pages, then the requests whose answers fill those pages. The tab buttons and
 * swipes both end in setSelectedMenu, which keeps the titles and the indicator in step with the
 * page. Pull to refresh, Retry and a saved edit all go back through getProductDetail, which
 * replaces product_ for later edits and deletes. Deleting ends with the screen leaving the stack.
 */
#include "screens/product/product_detail_controller.h"

#include "components/base_screen_view.h"
#include "components/kit_styles.h"
#include "models/product.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/product_detail_transaction_controller.h"
#include "screens/product/product_routes.h"
#include "services/answer_reading.h"
#include "components/tab_header.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

// Tab widths are taken from the whole screen and not from this widget, so they can be worked out
// before the first layout.
int screenWidth()
{
    return platform::Screen::main().width();
}

}  // namespace

ProductDetailController::ProductDetailController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

// Pages that did get a parent are left to it, since deleting them here as well would interfere
// with Qt's own child cleanup. The transactions page is held by a QPointer, so the test also
// covers a page that is already gone.
ProductDetailController::~ProductDetailController()
{
    if (productDetailTransaction_)
        productDetailTransaction_->releaseObservers();
    // A page the pager never showed has no parent.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

// A null model is ignored. The constructor makes one, so productVM_ is never null and the requests
// use it without a test.
void ProductDetailController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

// Gives null when no opener was set, when it has been destroyed, or when it does not list the
// interface in its Q_INTERFACES. Callers therefore test the result each time.
ProductDetailControllerDelegate* ProductDetailController::delegate() const
{
    return qobject_cast<ProductDetailControllerDelegate*>(delegate_.data());
}

void ProductDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: setupUI puts the pager into the container's layout made by build, and it
    // also sets isHidenTransaction_, which the test below reads. The requests come last so that
    // their answers find the pages.
    build();
    setupUI();
    getProductDetail();
    if (!isHidenTransaction_)
        getProductTransaction();
}

void ProductDetailController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const TabHeader tabs = TabHeader::make(
        this, kTabBarHeight, QStringLiteral("tabBar"), QStringLiteral("btnDetail"), [this] { detaiButtonAction(); },
        QStringLiteral("btnTransaction"), [this] { transactionButtonAction(); }, QStringLiteral("selectView"));
    tabBar_ = tabs.view;
    btnDetail_ = tabs.leftButton;
    btnTransaction_ = tabs.rightButton;
    selectView_ = tabs.indicator;
    column->addWidget(tabBar_);

    // The container gets its own layout here because setupUI adds the pager through
    // containerView_->layout(). The stretch of 1 gives it the height the tab bar leaves.
    containerView_ = BaseView::create<BaseScreenView>(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    platform::ui::setBackgroundColor(containerView_, UIColorExt::pageGroundColor());
    auto* container = new QVBoxLayout(containerView_);
    container->setContentsMargins(0, 0, 0, 0);
    column->addWidget(containerView_, 1);

    // The list is a child of the screen, not of the layout, so it can lie over the pages. The
    // explicit hide keeps Qt from showing it together with its parent.
    popOver_ = BaseView::create<LKPopoverView>();
    popOver_->setParent(this);
    popOver_->hide();
    popOver_->setObjectName(QStringLiteral("popOver"));
}

void ProductDetailController::setupUI()
{
    isHidenTransaction_ = !RoleUtil::isEligibleProductTransactionRead();
    setContentView(QStringLiteral("Product Detail"));
    // A button reads "&" as the mark of its shortcut letter: the titles show theirs as written.
    const auto title = [](const char* key) {
        // For example "Q&a" becomes "Q&&A", which the button draws as "Q&A".
        return platform::localized(key, "Product").toUpper().replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    btnTransaction_->setText(title("ProductDetail-Transaction"));
    btnDetail_->setText(title("ProductDetail-Detail"));
    // Without the role the detail tab takes the full width. With it each tab gets half: a screen
    // 400 wide gives 200 and 200.
    if (isHidenTransaction_) {
        btnTransaction_->hide();
        btnDetailTraillingConstraint_ = 0;
        selectViewWidthConstraint_ = screenWidth();
    } else {
        setContentView(QStringLiteral("Product Transaction List"));
        btnTransaction_->show();
        btnDetailTraillingConstraint_ = screenWidth() / 2;
        selectViewWidthConstraint_ = screenWidth() / 2;
    }

    pageViewController_ = new PageViewController(containerView_);
    pageViewController_->setObjectName(QStringLiteral("pageViewController"));
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    containerView_->layout()->addWidget(pageViewController_);
    // The pages must exist before setPageIndex, which returns without showing anything while the
    // list is empty.
    createView();
    setPageIndex(currentIndex_);
}

void ProductDetailController::createView()
{
    // The pages are made once; a second call keeps those already there.
    if (!pages_.isEmpty())
        return;
    // The order of the list is the order of the tabs and of the swipes: information first,
    // transactions second. A page the route does not supply is left out, so the list holds no
    // null.
    if (ProductDetailInfoController* info = ProductRoutes::makeProductDetailInfoPage(this)) {
        productDetailInfo_ = info;
        pages_.append(info);
    }
    if (!isHidenTransaction_) {
        if (ProductDetailTransactionController* transactions = ProductRoutes::makeProductTransactions(product_, false)) {
            productDetailTransaction_ = transactions;
            pages_.append(transactions);
        }
    }
}

// Moves the tabs and the pager together, without animation. Index 0 takes the first page and any
// other index the last.
void ProductDetailController::setPageIndex(int index)
{
    if (!pageViewController_ || pages_.isEmpty())
        return;
    setSelectedMenu(index == 0 ? ProductDetailMenu::detail : ProductDetailMenu::transaction);
    pageViewController_->setViewControllers(index == 0 ? pages_.first() : pages_.last(),
                                            PageViewController::NavigationDirection::Forward, false);
}

void ProductDetailController::setSelectedMenu(ProductDetailMenu menu)
{
    selectedMenu_ = menu;
    switchMenu();
}

void ProductDetailController::switchMenu()
{
    const int width = screenWidth();
    if (isHidenTransaction_) {
        btnDetailTraillingConstraint_ = 0;
        selectViewWidthConstraint_ = width;
    } else {
        // On a screen 400 wide the indicator starts at 0 for the detail tab and at 200 for the
        // transactions tab, and is 200 wide in both cases. When the transactions tab is hidden the
        // start keeps its initial 0.
        selectViewLeadingConstraint_ = selectedMenu_ == ProductDetailMenu::detail ? 0 : width / 2;
        btnDetailTraillingConstraint_ = width / 2;
        selectViewWidthConstraint_ = width / 2;
    }
    KitStyles::sectionTab(btnDetail_, selectedMenu_ == ProductDetailMenu::detail);
    KitStyles::sectionTab(btnTransaction_, selectedMenu_ == ProductDetailMenu::transaction);
    placeSelectView();
}

// Uses only the stored numbers, so a resize can put the indicator back without choosing a tab
// again.
void ProductDetailController::placeSelectView()
{
    TabHeader::placeIndicator(selectView_, selectViewLeadingConstraint_, selectViewWidthConstraint_, kTabBarHeight,
                              kSelectViewHeight);
}

void ProductDetailController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    placeSelectView();
}

void ProductDetailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Done at every appearance, as another screen on the same stack may have hidden the bar
    // meanwhile. There is no navigation controller when the screen is shown outside a stack.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    removeNavigationBarLogo();
}

void ProductDetailController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    setTitle(platform::localized("ProductDetail-Title", "Product"));
}

// --- Tabs ---

void ProductDetailController::detaiButtonAction()
{
    // The test reads selectedMenu_ and not currentIndex_, because a swipe updates only the former.
    // After a button set index 1 and a swipe went back to the detail, currentIndex_ is still 1,
    // yet a tap on the transactions tab must work.
    if (selectedMenu_ == ProductDetailMenu::detail)
        return;
    currentIndex_ = 0;
    setPageIndex(currentIndex_);
}

void ProductDetailController::transactionButtonAction()
{
    if (selectedMenu_ == ProductDetailMenu::transaction)
        return;
    currentIndex_ = 1;
    setPageIndex(currentIndex_);
}

ViewController* ProductDetailController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* ProductDetailController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

// Whether the swipe turned the page or sprang back, the tabs follow the page shown now; a swipe
// leaves `currentIndex` as the buttons set it.
void ProductDetailController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                                   const QList<ViewController*>&, bool)
{
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    // The page's place in the list is read as the menu's raw value, so the two orders must stay
    // the same. A place that matches no menu leaves the tabs alone. Only the tabs are set, since
    // the pager already shows the page.
    if (const std::optional<ProductDetailMenu> menu = fromRawValue<ProductDetailMenu>(pages_.indexOf(shown.last())))
        setSelectedMenu(*menu);
}

// --- Loading ---

void ProductDetailController::pullToRefresh()
{
    getProductDetail();
}

void ProductDetailController::getProductDetail()
{
    // A call made while a detail request is running is dropped, not queued.
    if (isCallingApi_ || !product_)
        return;
    isCallingApi_ = true;
    // Clears the failure an earlier first load may have put in the pages' place, so that Retry
    // brings the pages back.
    containerView_->hideEmptyView();
    if (productDetailInfo_)
        productDetailInfo_->showLoading();
    productVM_->getProductDetailWithProduct(
        product_, platform::ui::guarded(this, [this](const std::shared_ptr<Product>& product,
                                                     const ProductViewModel::Error& error) {
            // The flag falls before any failure is shown, because Retry calls getProductDetail,
            // which would return at once if it were still set.
            isCallingApi_ = false;
            if (productDetailInfo_)
                productDetailInfo_->hideLoading();
            if (!detailShown_ && (error || !product)) {
                // Before its first detail the screen would be empty labels without edit or
                // delete: the failure and Retry take the pages' place. An answer without the
                // product cannot be told from a failure.
                showErrorMessage(error ? *error : AnswerReading::invalidResponseFormat(),
                                 platform::ui::guarded(this, [this] { getProductDetail(); }),
                                 ErrorPresentation::toldBesideView(containerView_, true));
                return;
            }
            // Once a detail has been shown, a failed refresh leaves the pages, the product and the
            // action list as they were.
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getProductDetail(); }));
                return;
            }
            if (!product)
                return;
            detailShown_ = true;
            product_ = product;
            // Built anew from each answer, as the flags may have changed and appending would
            // double the rows: a product that allows both still has two rows after a refresh.
            actionsArray_.clear();
            if (product->isEditable)
                actionsArray_ << platform::localized("Common-Edit", "Common");
            if (product->isDeletable)
                actionsArray_ << platform::localized("Common-Delete", "Common");
            if (!actionsArray_.isEmpty())
                shouldShowActionButton();
            setupProductDetailInfo(product);
        }));
}

// Not guarded against overlap: only the detail request keeps one at a time.
void ProductDetailController::getProductTransaction()
{
    if (!product_)
        return;
    // The answer goes to the transactions page only, and product_ is not replaced here. Pull to
    // refresh does not come this way; the request runs once on loading and again on Retry.
    productVM_->getProductTransactionWithProduct(
        product_, platform::ui::guarded(this, [this](const std::shared_ptr<Product>& product,
                                                     const ProductViewModel::Error& error) {
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getProductTransaction(); }));
                return;
            }
            // The page shows them when it loads or at its next reload.
            if (product && productDetailTransaction_) {
                productDetailTransaction_->setProduct(product);
                productDetailTransaction_->setProductDetailLoaded(true);
            }
        }));
}

void ProductDetailController::setupProductDetailInfo(const std::shared_ptr<Product>& p)
{
    ProductDetailInfoController* info = productDetailInfo_;
    if (!info || !p)
        return;
    info->setProduct(p);
    info->setIsFirstLoading(false);
    // A product's own flag counts only once the role test has passed.
    const bool T = RoleUtil::isEligibleProductInventoryInfoRead() && p->isTrackInventory;
    // The average cost needs both the user's role and a text to show: an empty formatted price
    // hides it even from a user who may read it.
    const bool A = RoleUtil::isEligibleAverageCostRead();
    const bool H = !p->formattedAveragePrice().isEmpty();
    const bool B = RoleUtil::isEligibleProductBuyInfoRead() && p->isBuy;
    const bool S = RoleUtil::isEligibleProductSellInfoRead() && p->isSell;
    // The row stays while either half has something to show. A product without stock tracking but
    // with a readable average cost shows the row with the cost alone.
    info->setQtyCostVisible(T || (A && H));
    info->setQtyCostEqualWidth(T && H);
    info->setTotalQtyVisible(T);
    info->setAVGCostVisible(A && H);
    // One readable price is enough for the row, and the equal widths apply only when both show. A
    // product that is only sold gives B false and S true: the row is visible with the selling
    // price alone.
    info->setSellingBuyingPriceVisible(B || S);
    info->setSellingBuyingPriceEqualWidth(B && S);
    info->setBuyingPriceVisible(B);
    info->setSellingPriceVisible(S);
    info->setCategoryVisible(true);
    // A product may have no unit, in which case its name is passed as an empty text.
    info->setupDetail(p->name, p->code, p->status(), p->quantityStr, p->unit ? p->unit->name : QString(),
                      p->formattedAveragePrice(), p->formattedBuyingPrice(), p->formattedSellingPrice(), p->category,
                      p->desc, p->imgURL, p->bundleInfo);
}

// --- The action list ---

void ProductDetailController::shouldShowActionButton()
{
    // Called after every detail answer that allows an action, so the button is made only the first
    // time.
    if (!btnMore_) {
        btnMore_ = new QPushButton;
        btnMore_->setObjectName(QStringLiteral("btnMore"));
        btnMore_->setFlat(true);
        btnMore_->setFocusPolicy(Qt::NoFocus);
        btnMore_->setCursor(Qt::PointingHandCursor);
        btnMore_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("More"), Qt::white));
        btnMore_->setIconSize(QSize(24, 24));
        KitStyles::iconButton(btnMore_);
        connect(btnMore_, &QPushButton::clicked, this, [this] { shouldShowActionList(); });
        setRightBarWidget(btnMore_);
    }
    popOver_->setTableWidth(kActionListWidth);
    popOver_->setIsDynamicContent(true);
    popOver_->setDelegate(this);
    popOver_->setDataSource(this);
}

void ProductDetailController::shouldShowActionList()
{
    // The rows are read again at each opening, because a refresh may have changed actionsArray_
    // since the last one.
    popOver_->reloadData();
    // The list points near the top right corner: with a screen 400 wide and a top padding of 20
    // the point is (390, 60).
    popOver_->showPopoverFromPoint(QPoint(screenWidth() - 10, int(Helpers::getTopPadding()) + 40));
}

qint64 ProductDetailController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return actionsArray_.size();
}

QString ProductDetailController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    return index >= 0 && index < actionsArray_.size() ? actionsArray_.at(index) : QString();
}

void ProductDetailController::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (index < 0 || index >= actionsArray_.size())
        return;
    // The row is recognised by its title, not its index: Delete is row 1 after Edit, but row 0
    // when the product may only be deleted.
    if (actionsArray_.at(index) == platform::localized("Common-Edit", "Common"))
        shouldOpenEditProduct();
    else
        shouldConfirmDeleteProduct();
}

// --- Edit and delete ---

void ProductDetailController::shouldOpenEditProduct()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsEditProduct);
    if (!product_)
        return;
    ProductCreateController* form = ProductRoutes::makeProductForm(product_, this);
    if (!form)
        return;
    // The stack takes the form on a push. Without a stack nothing else would own it, so it is
    // deleted here.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(form, true);
    else
        delete form;
}

// The saved record passed in is not used. The detail is loaded again instead, so the flags, the
// action list and the information page all come from one answer. The opener is told at once,
// without waiting for that load.
void ProductDetailController::updatedProduct(const std::shared_ptr<Product>&)
{
    showSuccessNotificationWithMessage(platform::localized("Product-Updated", "Product"));
    getProductDetail();
    if (ProductDetailControllerDelegate* told = delegate())
        told->productDetailChanged();
}

// This screen opens the form only on an existing product, so a created one changes nothing here.
// The interface still requires the method.
void ProductDetailController::createdProduct(const std::shared_ptr<Product>&) {}

void ProductDetailController::shouldConfirmDeleteProduct()
{
    showAlertWithTitle(platform::localized("Product-Delete", "Product"),
                       platform::localized("Product-DeleteConfirmation", "Product"), QImage(),
                       platform::localized("Common-Yes", "Common"), [this] { deleteProduct(); },
                       platform::localized("Common-No", "Common"), {});
}

void ProductDetailController::deleteProduct()
{
    // Logged before the request, so it counts confirmed attempts, failed ones included; the custom
    // event below follows only a successful delete.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDeleteProduct);
    if (!product_)
        return;
    setLoadingVisible(true);
    productVM_->deleteProductWithProduct(
        product_, platform::ui::guarded(this, [this](const ProductViewModel::Error& error) {
            // Cleared ahead of the error test, so that neither outcome leaves the loading sign up.
            setLoadingVisible(false);
            if (error) {
                // Retrying asks again: the first request may have reached the service.
                showErrorMessage(*error, platform::ui::guarded(this, [this] { shouldConfirmDeleteProduct(); }));
                return;
            }
            setCustomEventWithName(QStringLiteral("Delete Product"));
            // The opener is told and the notice shown before the pop, which comes last because the
            // steps above it still use this screen.
            if (ProductDetailControllerDelegate* told = delegate())
                told->productDetailChanged();
            showSuccessNotificationWithMessage(platform::localized("Product-DeleteSuccess", "Product"));
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}
