/*
 * Shows a product's transactions below a short header and loads them through the view model. At
 * start the page either takes over a product whose details are already loaded or requests them; a
 * pull or a retry runs the same request. The answer replaces product_, from which header and rows
 * are then filled, so the table must be reloaded after each replacement. The table does not scroll
 * itself: it grows to the height of its rows inside the page's scroll view. An empty list swaps
 * the whole content for the empty view.
 */
#include "screens/product/product_detail_transaction_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/new_product_transaction_cell.h"
#include "screens/product/product_screen_parts.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "services/answer_reading.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kEstimatedRowHeight = 44;
constexpr int kPictureSize = 72;
constexpr int kPictureBorder = 3;

}  // namespace

ProductDetailTransactionController::ProductDetailTransactionController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

// The child widgets are destroyed later, in the QWidget base destructor, when this class's own
// members are already gone. Cutting the height connection first keeps a late size signal from
// reaching the lambda that uses them.
ProductDetailTransactionController::~ProductDetailTransactionController()
{
    releaseObservers();
}

// Takes ownership of the new view model. Null is ignored and the current one stays, so productVM_
// can be used everywhere without a check.
void ProductDetailTransactionController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

// build() must come first, as the other two work on its widgets. setupData() comes last because it
// may fill the table, which needs its cell type and data source by then.
void ProductDetailTransactionController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    configTableView();
    setupData();
}

void ProductDetailTransactionController::build()
{
    // Scroll view, empty view and loading overlay all share cell (0, 0) and so lie on top of each
    // other. Which one is seen depends on visibility and on raise() in showLoading().
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);

    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scrollView_->viewport(), UIColorExt::documentsGroundColor());
    // The picture and the rows hear a press at once; the scroller still takes a vertical drag.
    QScroller* scroller = QScroller::scroller(scrollView_->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    scroller->setScrollerProperties(properties);
    stack->addWidget(scrollView_, 0, 0);

    mainView_ = new QWidget;
    mainView_->setObjectName(QStringLiteral("mainView"));
    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(0, kPadding, 0, kPadding);
    column->setSpacing(kPadding);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(kPadding, 0, kPadding, 0);
    header->setSpacing(kPadding);
    imgProduct_ = new platform::ui::ImageView(mainView_, platform::ui::ImageView::ContentMode::ScaleAspectFill);
    imgProduct_->setObjectName(QStringLiteral("imgProduct"));
    imgProduct_->setFixedSize(kPictureSize, kPictureSize);
    header->addWidget(imgProduct_, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    lblName_ = new LKLabel(mainView_, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    texts->addWidget(lblName_);

    containerCode_ = new QWidget(mainView_);
    containerCode_->setObjectName(QStringLiteral("containerCode"));
    auto* codeBox = new QHBoxLayout(containerCode_);
    codeBox->setContentsMargins(0, 0, 0, 0);
    lblCode_ = new LKLabel(containerCode_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblCode_->setObjectName(QStringLiteral("lblCode"));
    lblCode_->setWordWrap(true);
    codeBox->addWidget(lblCode_);
    texts->addWidget(containerCode_);

    containerStatus_ = new QWidget(mainView_);
    containerStatus_->setObjectName(QStringLiteral("containerStatus"));
    auto* statusBox = new QHBoxLayout(containerStatus_);
    statusBox->setContentsMargins(0, 0, 0, 0);
    lblStatus_ = new LKLabel(containerStatus_, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::orangeredColor()));
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    statusBox->addWidget(lblStatus_);
    texts->addWidget(containerStatus_);
    texts->addStretch(1);
    header->addLayout(texts, 1);
    column->addLayout(header);

    tableView_ = new TableView(mainView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    // Starts without height, so no blank table area shows before the first rows; the size signal
    // connected in configTableView() sets the real height.
    tableView_->setFixedHeight(0);
    column->addWidget(tableView_);
    column->addStretch(1);
    scrollView_->setContentWidget(mainView_);

    emtpyView_ = BaseView::create<LKEmptyView>(this);
    emtpyView_->setObjectName(QStringLiteral("emptyView"));
    platform::ui::setBackgroundColor(emtpyView_, UIColorExt::solitudeBlueColor());
    stack->addWidget(emtpyView_, 0, 0, Qt::AlignCenter);

    loadingView_ = BaseView::create<BaseScreenView>(this);
    loadingView_->setObjectName(QStringLiteral("loadingView"));
    platform::ui::setBackgroundColor(loadingView_, UIColorExt::solitudeBlueColor());
    stack->addWidget(loadingView_, 0, 0);
    loadingView_->hide();
}

void ProductDetailTransactionController::configTableView()
{
    tableView_->registerCell<NewProductTransactionCell>();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    // Scrolling belongs to the outer scroll view. A table that scrolled too would compete with it
    // for the same drag.
    tableView_->setScrollEnabled(false);
    platform::ui::setBackgroundColor(tableView_->viewport(), Qt::white);
    // The table is as high as its rows, so the whole list shows and scrolls with the page.
    tableHeight_ = connect(tableView_, &platform::ui::ScrollView::contentSizeChanged, this,
                           [this](const QSize& size) { tableView_->setFixedHeight(size.height()); });
    // Set after the height connection, so a size change that follows from having data is already
    // passed on.
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void ProductDetailTransactionController::setupData()
{
    platform::ui::setBackgroundColor(mainView_, UIColorExt::documentsGroundColor());
    platform::ui::Layer* picture = platform::ui::Layer::of(imgProduct_);
    // Half of the side, 72 / 2 = 36, makes the masked square a circle.
    picture->setCornerRadius(kPictureSize / 2.0);
    picture->setMasksToBounds(true);
    picture->setBorderWidth(kPictureBorder);
    picture->setBorderColor(QColor(Qt::white));
    platform::ui::addTapRecognizer(imgProduct_, platform::ui::guarded(this, [this] { imageProductDidClick(); }));
    imgProduct_->setCursor(Qt::PointingHandCursor);

    scrollView_->addPullToRefresh(platform::ui::guarded(this, [this] { getProductTransaction(); }));

    ProductScreenParts::setupNoDataView(emtpyView_);
    emtpyView_->hide();

    // Fills the header from the product known so far, so name and picture do not have to wait for
    // the request.
    if (product_)
        setupDetailWithProduct(*product_);
    // With the details already loaded no request is sent. Clearing isFirstLoading_ matters for
    // later: a pull then shows only its own spinner and not the overlay.
    if (productDetailLoaded_) {
        if (product_) {
            showEmptyFor(*product_);
            reloadData();
        }
        isFirstLoading_ = false;
        return;
    }
    getProductTransaction();
}

void ProductDetailTransactionController::getProductTransaction()
{
    // One request at a time: a pull or retry during a running request is ignored, so two answers
    // cannot overwrite each other.
    if (isCallingApi_ || !product_)
        return;
    // Set before the request starts, so that an answer delivered within the call itself still
    // leaves the flag false at the end.
    isCallingApi_ = true;
    showLoading();
    // The callback holds this copy too, so the product asked for stays alive until the answer is
    // handled, even if product_ changes meanwhile.
    const std::shared_ptr<Product> asked = product_;
    productVM_->getProductTransactionWithProduct(
        asked, platform::ui::guarded(this, [this, asked](const std::shared_ptr<Product>& product,
                                                         const ProductViewModel::Error& error) {
            // Cleared before the error branch, because the retry offered there calls
            // getProductTransaction() again and would otherwise stop at the guard.
            isCallingApi_ = false;
            hideLoading();
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getProductTransaction(); }));
                return;
            }
            // An answer with neither error nor product leaves the page as it was.
            if (!product)
                return;
            showEmptyFor(*product);
            // The rows read product_, so it has to be replaced before reloadData(); the other way
            // round the table would show the old list.
            product_ = product;
            setupDetailWithProduct(*product_);
            reloadData();
        }));
}

void ProductDetailTransactionController::releaseObservers()
{
    if (tableHeight_)
        disconnect(tableHeight_);
}

void ProductDetailTransactionController::showEmptyFor(const Product& product)
{
    showEmptyView(product.transactions.isEmpty());
}

// --- Header ---

void ProductDetailTransactionController::setupDetailWithProduct(const Product& product)
{
    setupDetailWithName(product.name, product.code, product.status(), product.imgURL);
}

// Empty code and status hide their lines, so the name moves no further than needed from what
// follows. Without an address the placeholder is set directly and the image loader is not
// involved.
void ProductDetailTransactionController::setupDetailWithName(const QString& name, const QString& code,
                                                             const QString& status, const QUrl& imgURL)
{
    lblName_->setText(name);
    lblCode_->setText(code);
    lblStatus_->setText(status);
    setCodeVisible(!code.isEmpty());
    setStatusVisible(!status.isEmpty());
    if (imgURL.isEmpty())
        imgProduct_->setImage(UIImageExt::imageNamed(QStringLiteral("Product-Placeholder")));
    else
        platform::ui::ImageLoader::shared().setImage(imgProduct_, imgURL, QIcon());
}

void ProductDetailTransactionController::setCodeVisible(bool visible)
{
    containerCode_->setVisible(visible);
}

void ProductDetailTransactionController::setStatusVisible(bool visible)
{
    containerStatus_->setVisible(visible);
}

// --- States ---

void ProductDetailTransactionController::showLoading()
{
    if (!isFirstLoading_)
        return;
    loadingView_->show();
    loadingView_->raise();
    loadingView_->setActivityIndicatorVisible(true);
}

void ProductDetailTransactionController::hideLoading()
{
    // The overlay is taken down before the flag is cleared, since this test depends on it. The
    // flag goes false after a failure too, so a retry runs without the overlay.
    if (isFirstLoading_) {
        loadingView_->setActivityIndicatorVisible(false);
        loadingView_->hide();
    }
    isFirstLoading_ = false;
    if (auto* control = scrollView_->pullToRefreshControl())
        control->stopAnimating();
}

// Content and empty view are switched in opposite directions, so exactly one of them is set
// visible. Scrolling is off while there is nothing to scroll.
void ProductDetailTransactionController::showEmptyView(bool isShowEmpty)
{
    emtpyView_->setVisible(isShowEmpty);
    mainView_->setVisible(!isShowEmpty);
    scrollView_->setScrollEnabled(!isShowEmpty);
}

void ProductDetailTransactionController::reloadData()
{
    tableView_->reloadData();
}

// --- Rows ---

int ProductDetailTransactionController::numberOfTransactions() const
{
    // Without a product the count is 0, so the index checks below also guard product_: index 0
    // already fails 0 >= 0 before the pointer is used. With three transactions, 0 to 2 pass and 3
    // is rejected.
    return product_ ? int(product_->transactions.size()) : 0;
}

QString ProductDetailTransactionController::titleOfTransactionAtIndex(int index) const
{
    // The last test covers a null entry in the list. Such a row is still counted and shown, with
    // empty texts and marked as not available.
    if (index < 0 || index >= numberOfTransactions() || !product_->transactions.at(index))
        return QString();
    return product_->transactions.at(index)->displayTypeTransactionNumber();
}

QString ProductDetailTransactionController::stockOfTransactionAtIndex(int index) const
{
    if (index < 0 || index >= numberOfTransactions() || !product_->transactions.at(index))
        return QString();
    return product_->transactions.at(index)->quantity;
}

bool ProductDetailTransactionController::isTransactionAvailableAtIndex(int index) const
{
    if (index < 0 || index >= numberOfTransactions() || !product_->transactions.at(index))
        return false;
    return product_->transactions.at(index)->isSupportedTransaction();
}

int ProductDetailTransactionController::numberOfRowsInSection(TableView*, int)
{
    return numberOfTransactions();
}

TableViewCell* ProductDetailTransactionController::cellForRowAtIndexPath(TableView* tableView,
                                                                         const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewProductTransactionCell>(indexPath);
    const int row = indexPath.row;
    // All three values are passed for each row, blank ones included, so what a row shows is
    // decided by its index and not by the cell's previous use.
    cell->configure(titleOfTransactionAtIndex(row), isTransactionAvailableAtIndex(row), stockOfTransactionAtIndex(row));
    return cell;
}

void ProductDetailTransactionController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselected first, so the row does not stay highlighted when the user comes back from the
    // detail screen.
    tableView->deselectRowAtIndexPath(indexPath);
    transactionDidSelectAtIndex(indexPath.row);
}

void ProductDetailTransactionController::transactionDidSelectAtIndex(int index)
{
    if (index < 0 || index >= numberOfTransactions())
        return;
    // Copies the shared pointer, so the document outlives a refresh that replaces product_ while
    // its screen is being opened.
    const std::shared_ptr<TransInvoice> document = product_->transactions.at(index);
    // The router opens only the kinds that have a detail screen.
    if (document)
        Router::gotoTransactionDetail(this, document, false);
}

void ProductDetailTransactionController::imageProductDidClick()
{
    // The recognizer and the hand cursor are there from the start, so a tap may come before a
    // product or for one without a full-size picture; both end here.
    if (!product_ || product_->imgBigURL.toString().isEmpty() || !AnswerReading::isWebAddress(product_->imgBigURL))
        return;
    DownloadableWebViewController::initWithURL(product_->imgBigURL, product_->name)->presentFromViewController(this);
}
