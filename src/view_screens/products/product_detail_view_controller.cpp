/*
 * Runs the detail of one product: it reads the product and its documents through viewModel_ and
 * hands the results to the two pages of mView_. product_ is the state shared by the loads, the
 * page texts and the actions. The info page gets its texts pushed by applyDetail, while the
 * documents page pulls its rows from product_->transactions through the data source methods, so a
 * changed list needs a reloadData to show. Edits and changed documents come back as delegate calls
 * that start the matching load again, and the opener is told of edits and deletions through
 * tellDelegate.
 */
#include "view_screens/products/product_detail_view_controller.h"

#include "components/detail_screen_parts.h"
#include "components/kit_styles.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/unit.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/product/product_view_model.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "services/answer_reading.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "view_screens/products/product_detail_view.h"
#include "view_screens/products/product_price_view_controller.h"

#include <QVBoxLayout>


ProductDetailViewController::ProductDetailViewController(QWidget* parent)
    : RecordDetailFrame(parent), viewModel_(std::make_unique<ProductViewModel>())
{
}

ProductDetailViewController::~ProductDetailViewController() = default;

void ProductDetailViewController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // A null model is ignored and the one made in the constructor stays, so viewModel_ can be used
    // elsewhere without a check.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

ProductDetailViewControllerDelegate* ProductDetailViewController::delegate() const
{
    // Null comes back in three cases: no opener was set, it has been destroyed (delegate_ is a
    // QPointer), or it does not implement the interface. Callers have to test the result.
    return qobject_cast<ProductDetailViewControllerDelegate*>(delegate_.data());
}

// --- Lifecycle -------------------------------------------------------------------------------

void ProductDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Has to run before the loads: it creates mView_, which they write to, and sets
    // showsTransactions_, which decides whether the documents are read at all.
    setupView();
    getProductDetail();
    if (showsTransactions_)
        getProductTransaction();
}

void ProductDetailViewController::setupView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ProductDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    layout->addWidget(mView_);
    mView_->infoView()->setDelegate(this);
    mView_->infoView()->setScrollDelegate(this);
    setContentView(QStringLiteral("Product Detail"));
    // The right is read once, here. Later loads go by the stored flag, so a role that changes
    // while the screen is open does not alter its tabs.
    showsTransactions_ = RoleUtil::isEligibleProductTransactionRead();
    // The view has no tabs before this call, so it is needed even when the documents stay hidden.
    mView_->setTransactionVisible(showsTransactions_);
    if (showsTransactions_) {
        ProductDetailTransactionView* documents = mView_->transactionView();
        documents->setDelegate(this);
        documents->setScrollDelegate(this);
        // The data source comes before reloadData, because the table takes its row count and texts
        // from it.
        documents->setDataSource(this);
        documents->reloadData();
        setContentView(QStringLiteral("Product Transaction List"));
    }
}

QString ProductDetailViewController::titleText() const
{
    return platform::localized("ProductDetail-Title");
}

BaseScrollScreenView* ProductDetailViewController::infoPage() const
{
    return mView_->infoView();
}

BaseScreenView* ProductDetailViewController::failureCover() const
{
    // The cover is the view that holds both tabs, not a single page, so a failure of either load
    // can cover the two together.
    return mView_;
}

// --- Loads -----------------------------------------------------------------------------------

void ProductDetailViewController::getProductDetail()
{
    // Leaving before loadStarted means that without a product no load is marked as begun and no
    // indicator is left turning.
    if (!product_)
        return;
    loadStarted(Load::Detail);
    mView_->hideEmptyView();
    mView_->infoView()->setActivityIndicatorVisible(true);
    viewModel_->getProductDetailWithProduct(
        product_, platform::ui::guarded(this, [this](const std::shared_ptr<Product>& answer,
                                                     const ProductViewModel::Error& error) {
            // Stopped before the error is looked at, so success and failure both end the
            // indicator.
            mView_->infoView()->setActivityIndicatorVisible(false);
            if (error) {
                showFailure(*error, Load::Detail);
                return;
            }
            // An answer that is null without an error keeps the product already held, and the
            // pages are then filled from that one.
            if (answer)
                product_ = answer;
            // Set again after each successful load, as an edit may have changed what the product
            // allows.
            setOptions(product_->isEditable, product_->isDeletable);
            applyDetail();
        }));
}

void ProductDetailViewController::getProductTransaction()
{
    // The flag is tested here as well as in viewDidLoad, because the callbacks for a changed
    // document call this method without checking the right themselves.
    if (!product_ || !showsTransactions_)
        return;
    loadStarted(Load::Documents);
    mView_->hideEmptyView();
    ProductDetailTransactionView* documents = mView_->transactionView();
    documents->setActivityIndicatorVisible(true);
    viewModel_->getProductTransactionWithProduct(
        product_, platform::ui::guarded(this, [this](const std::shared_ptr<Product>& answer,
                                                     const ProductViewModel::Error& error) {
            ProductDetailTransactionView* documents = mView_->transactionView();
            documents->setActivityIndicatorVisible(false);
            if (error) {
                showFailure(*error, Load::Documents);
                return;
            }
            // The answer filled the record the screen holds; an answer without a list keeps it.
            const std::shared_ptr<Product> shown = answer ? answer : product_;
            // This choice only settles whether the empty notice appears. The rows themselves are
            // read from product_ by documentAt.
            if (shown->transactions.isEmpty()) {
                // The table is reloaded for an empty list too, so rows from an earlier load are
                // gone before the notice is shown.
                documents->reloadData();
                documents->showEmptyDataView();
            } else {
                documents->reloadData();
            }
        }));
}

// The rows the user may read of what the product has, then the texts of both pages.
void ProductDetailViewController::applyDetail()
{
    const Product& p = *product_;
    // Each flag needs both the user's right and something to show on the product. A user who may
    // read buying info still sees no buying price when isBuy is false, and an average cost without
    // a formatted text counts as absent.
    const bool tracked = RoleUtil::isEligibleProductInventoryInfoRead() && p.isTrackInventory;
    const bool costed = RoleUtil::isEligibleAverageCostRead() && !p.formattedAveragePrice().isEmpty();
    const bool bought = RoleUtil::isEligibleProductBuyInfoRead() && p.isBuy;
    const bool sold = RoleUtil::isEligibleProductSellInfoRead() && p.isSell;

    ProductDetailInfoView* info = mView_->infoView();
    // Quantity and cost share one block, which shows when either is present and splits evenly only
    // when both are. With tracked true and costed false, the block is visible, the equal width is
    // off and the quantity stands alone. Buying and selling prices follow the same pattern below.
    info->setQtyCostVisible(tracked || costed);
    info->setQtyCostEqualWidth(tracked && costed);
    info->setTotalQtyVisible(tracked);
    info->setAVGCostVisible(costed);
    info->setSellingBuyingPriceVisible(bought || sold);
    info->setSellingBuyingPriceEqualWidth(bought && sold);
    info->setBuyingPriceVisible(bought);
    info->setSellingPriceVisible(sold);
    info->setCategoryVisible(true);
    // A product without a unit passes an empty text instead of reading through a null pointer.
    const QString unit = p.unit ? p.unit->name : QString();
    // The texts of hidden parts are passed as well; what the user sees is decided by the
    // visibility calls above, so a new restricted value needs its own flag there.
    info->setupDetailWithName(p.name, p.code, p.status(), p.quantityStr, unit, p.formattedAveragePrice(),
                              p.formattedBuyingPrice(), p.formattedSellingPrice(), p.category, p.desc, p.imgURL,
                              p.bundleInfo);
    // Needs no check of showsTransactions_, since the documents page is created with the view even
    // when it has no tab.
    mView_->transactionView()->setupDetailWithName(p.name, p.code, p.status(), p.imgURL);
}

// --- Options ---------------------------------------------------------------------------------

void ProductDetailViewController::shouldOpenEditProduct()
{
    if (!product_)
        return;
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsEditProduct);
    Router::gotoProductCreateView(this, product_);
}

// The form has popped itself; the detail is read again (the documents are not).
void ProductDetailViewController::onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>&)
{
    showSuccessNotificationWithMessage(platform::localized("Product-Updated"));
    // The product handed in by the form is not used; the screen waits for the fresh answer. The
    // opener is told below whether or not this reload succeeds.
    getProductDetail();
    tellDelegate();
}

void ProductDetailViewController::tellDelegate()
{
    if (ProductDetailViewControllerDelegate* told = delegate())
        told->onProductDetailChanged();
}

void ProductDetailViewController::shouldConfirmDeleteProduct()
{
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    // Nothing is deleted from here directly: only the Yes action reaches shouldDeleteProduct, and
    // No carries an empty handler.
    auto* alert = new AlertController(platform::localized("Product-Delete"),
                                      platform::localized("Product-DeleteConfirmation"), AlertController::Style::Alert,
                                      KitStyles::alert());
    alert->addAction({platform::localized("Common-Yes"), AlertAction::Style::Destructive,
                      platform::ui::guarded(this, [this] { shouldDeleteProduct(); })});
    alert->addAction({platform::localized("Common-No"), AlertAction::Style::Cancel, {}});
    presentViewController(alert, true);
}

// A retry deletes the same product again without asking.
void ProductDetailViewController::shouldDeleteProduct()
{
    if (!product_)
        return;
    // Logged per attempt, so a delete that fails once and is then retried counts twice.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDeleteProduct);
    mView_->hideEmptyView();
    setLoadingVisible(true);
    viewModel_->deleteProductWithProduct(
        product_, platform::ui::guarded(this, [this](const ProductViewModel::Error& error) {
            // Comes before the error test, so the loading state also ends when the delete fails
            // and the screen stays open.
            setLoadingVisible(false);
            if (error) {
                ErrorPresentation presentation = ErrorPresentation::inView(mView_, false);
                presentation.message = ErrorPresentation::Message::Banner;
                // The retry enters the whole method again, which repeats the product check, hides
                // the empty view and shows the loading state anew.
                showErrorMessage(*error, platform::ui::guarded(this, [this] { shouldDeleteProduct(); }), presentation);
                return;
            }
            setCustomEventWithName(QStringLiteral("Delete Product"));
            tellDelegate();
            showSuccessNotificationWithMessage(platform::localized("Product-DeleteSuccess"));
            // The pop is the last step because the screen may go away with it; the opener and the
            // notification are served while it still stands. Outside a navigation stack there is
            // nothing to pop and the screen stays.
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}

// --- Sub-screens -----------------------------------------------------------------------------

void ProductDetailViewController::productDetailInfoViewDidSelectStockInfo()
{
    Router::gotoProductStockInfoView(this, product_);
}

void ProductDetailViewController::productDetailInfoViewDidSelectBundleInfo()
{
    Router::gotoProductBundleInfoView(this, product_);
}

void ProductDetailViewController::productDetailInfoViewDidSelectSellingPrice()
{
    openPrice(ProductPriceViewController::kSellingPrice);
}

void ProductDetailViewController::productDetailInfoViewDidSelectBuyingPrice()
{
    openPrice(ProductPriceViewController::kBuyingPrice);
}

void ProductDetailViewController::openPrice(qint64 productPrice)
{
    // Both price rows end here, so the check for a missing product is made in one place;
    // productPrice only says which of the two prices to open.
    if (product_)
        Router::gotoProductPriceView(this, product_, productPrice);
}

void ProductDetailViewController::productDetailInfoViewDidSelectImage()
{
    shouldOpenProductImageFull();
}

void ProductDetailViewController::productDetailTransactionViewDidSelectImage()
{
    shouldOpenProductImageFull();
}

// Only a web address opens in the viewer.
void ProductDetailViewController::shouldOpenProductImageFull()
{
    // The order matters: the null test guards the two that read the product. A missing or
    // unsuitable address makes the tap do nothing, with no message.
    if (!product_ || product_->imgBigURL.toString().isEmpty() || !AnswerReading::isWebAddress(product_->imgBigURL))
        return;
    DownloadableWebViewController::initWithURL(product_->imgBigURL, product_->name)->presentFromViewController(this);
}

// --- Documents -------------------------------------------------------------------------------

std::shared_ptr<TransInvoice> ProductDetailViewController::documentAt(int index) const
{
    // value() answers a null pointer for an index outside the list, where operator[] must not be
    // used. With three documents, index 3 gives null, so a row asked for after the list has shrunk
    // yields an empty text and opens nothing.
    return product_ ? product_->transactions.value(index) : nullptr;
}

int ProductDetailViewController::numberOfTransactions()
{
    return product_ ? int(product_->transactions.size()) : 0;
}

QString ProductDetailViewController::titleOfTransactionAtIndex(int index)
{
    const std::shared_ptr<TransInvoice> document = documentAt(index);
    return document ? document->displayTypeTransactionNumber() : QString();
}

QString ProductDetailViewController::stockOfTransactionAtIndex(int index)
{
    const std::shared_ptr<TransInvoice> document = documentAt(index);
    return document ? document->quantity : QString();
}

bool ProductDetailViewController::isTransactionAvailableAtIndex(int index)
{
    const std::shared_ptr<TransInvoice> document = documentAt(index);
    return document && document->isSupportedTransaction();
}

void ProductDetailViewController::transactionDidSelectAtIndex(int index)
{
    const std::shared_ptr<TransInvoice> document = documentAt(index);
    // The same condition as isTransactionAvailableAtIndex, tested again at the tap so that an
    // unsupported document never reaches the router.
    if (document && document->isSupportedTransaction())
        Router::gotoTransactionDetail(this, document, false);
}

void ProductDetailViewController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    // Both arguments are ignored: a deleted document and a changed one are handled alike, by
    // reading the whole list again.
    getProductTransaction();
}

void ProductDetailViewController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    getProductTransaction();
}
