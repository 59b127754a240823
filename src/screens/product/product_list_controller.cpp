#include "screens/product/product_list_controller.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/product.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/new_product_cell.h"
#include "screens/product/product_routes.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/letter_sections.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

ProductListController::ProductListController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

ProductListController::~ProductListController() = default;

void ProductListController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

// --- Grouping --------------------------------------------------------------------------------

// A product that could not be read has no row.
void ProductListController::groupByInitial(const Products& products, QStringList* initials, QList<Products>* groups)
{
    Products named;
    for (const std::shared_ptr<Product>& product : products)
        if (product)
            named.append(product);
    const std::function<QString(const std::shared_ptr<Product>&)> nameOf = [](const std::shared_ptr<Product>& product) {
        return product->name;
    };
    LetterSections::group(named, nameOf, initials, groups);
}

bool ProductListController::hasReachedEndOfPage() const
{
    return (isSearching_ ? searchingList_ : productList_).isEndOfList();
}

// --- Building --------------------------------------------------------------------------------

void ProductListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    send(false, productList_.refresh());
}

void ProductListController::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    // The rows hear a press at once; the scroll area still takes a vertical drag.
    QScroller* scroller = QScroller::scroller(scrollView_->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    scroller->setScrollerProperties(properties);
    page->addWidget(scrollView_, 1);

    vContent_ = new QWidget;
    vContent_->setObjectName(QStringLiteral("vContent"));
    auto* column = new QVBoxLayout(vContent_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    txtSearch_ = new QLineEdit(vContent_);
    txtSearch_->setObjectName(QStringLiteral("txt_search_field_product_list"));
    txtSearch_->setAccessibleName(QStringLiteral("txt_search_field_product_list"));
    txtSearch_->setMinimumHeight(kTextFieldHeight);
    txtSearch_->setClearButtonEnabled(true);
    KitStyles::searchField(txtSearch_);
    txtSearch_->setPlaceholderText(platform::localized("Search", "Contact"));
    btnCancel_ = new QPushButton(platform::localized("Common-Cancel"), vContent_);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFlat(true);
    btnCancel_->setFixedWidth(0);
    loadingIcon_ = new platform::ui::ActivityIndicator(vContent_);
    loadingIcon_->setObjectName(QStringLiteral("loadingIcon"));
    loadingIcon_->setHidesWhenStopped(true);
    searchRow->addWidget(txtSearch_, 1);
    searchRow->addWidget(btnCancel_);
    searchRow->addWidget(loadingIcon_);
    column->addLayout(searchRow);
    connect(txtSearch_, &QLineEdit::textEdited, this, [this] { searchTextChanged(); });
    // The clear button empties the text without an edit: the search ends at once.
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && isSearching_)
            leaveSearch();
    });
    connect(txtSearch_, &QLineEdit::returnPressed, txtSearch_, &QWidget::clearFocus);
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelTouchUpInside(); });

    tableView_ = new TableView(vContent_);
    tableView_->setObjectName(QStringLiteral("product_list"));
    tableView_->setAccessibleName(QStringLiteral("product_list"));
    tableView_->registerCell<NewProductCell>();
    tableView_->setEstimatedRowHeight(44);
    tableView_->setScrollEnabled(false);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::tableGroundColor());
    tableView_->setFixedHeight(0);
    // The table is as high as its rows: the scroll area does all the scrolling.
    tableHeight_ = connect(tableView_, &platform::ui::ScrollView::contentSizeChanged, this,
                           [this](const QSize& size) { tableView_->setFixedHeight(size.height()); });
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    column->addWidget(tableView_);

    emptyView_ = BaseView::create<LKEmptyView>(vContent_);
    emptyView_->setObjectName(QStringLiteral("emptyView"));
    emptyView_->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                            platform::localized("No Result Found", "Product"),
                                            platform::localized("Try another keyword", "Product"));
    emptyView_->hide();
    column->addWidget(emptyView_);
    column->addStretch(1);
    scrollView_->setContentWidget(vContent_);
    scrollView_->addPullToRefresh(platform::ui::guarded(this, [this] { scrollViewRefresh(); }));
    scrollView_->addLoadMore(platform::ui::guarded(this, [this] { scrollViewLoadMore(); }));

    addButton_ = new platform::ui::FloatingActionButton(this);
    addButton_->setObjectName(QStringLiteral("btnAddProduct"));
    addButton_->setSize(kAddButtonSize);
    addButton_->setButtonColor(UIColorExt::blueColor());
    addButton_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(0.7f);
    addButton_->setOverlayColor(overlay);
    addButton_->setSticky(true);
    addButton_->setRotationDegrees(0);
    addButton_->setDelegate(this);
    addButton_->setVisible(RoleUtil::isEligibleProductCreate());
    loadingIcon_->startAnimating();
}

// --- Requests --------------------------------------------------------------------------------

void ProductListController::send(bool search, const PagedListState::Request& request)
{
    QPointer<ProductListController> self(this);
    productVM_->getProductsOnPage(
        request.page, request.keyword,
        [self, search, request](const std::optional<Products>& products, const ProductViewModel::Error& error) {
            if (self)
                self->applyAnswer(search, request, products, error);
        });
}

void ProductListController::applyAnswer(bool search, const PagedListState::Request& request,
                                        const std::optional<Products>& products, const ProductViewModel::Error& error)
{
    List& list = search ? searchingList_ : productList_;
    if (error) {
        if (list.failed(request.ticket, *error)) {
            stopSpinners();
            QPointer<ProductListController> self(this);
            showErrorMessage(*error, [self, search] {
                if (self)
                    self->send(search, (search ? self->searchingList_ : self->productList_).retry());
            });
        }
        sendPendingSearch();
        return;
    }
    const Products rows = products.value_or(Products());
    const PagedListState::Answer answer = list.answered(request.ticket, rows);
    // A search typed while this one ran is sent next: this answer is already out of date.
    const bool superseded = search && pendingSearch_.has_value();
    if (answer != PagedListState::Answer::Dropped && !superseded) {
        stopSpinners();
        regroup(search);
        if (search == isSearching_) {
            showNoResultFoundView(answer == PagedListState::Answer::Replace && rows.isEmpty());
            scrollView_->setLoadMoreEnabled(!list.isEndOfList());
            reloadData();
        }
    }
    sendPendingSearch();
}

void ProductListController::sendPendingSearch()
{
    if (!pendingSearch_ || productList_.isLoading() || searchingList_.isLoading())
        return;
    const QString keyword = *pendingSearch_;
    pendingSearch_.reset();
    send(true, searchingList_.search(keyword));
}

void ProductListController::regroup(bool search)
{
    if (search)
        groupByInitial(searchingList_.rows(), &searchingAlphabets_, &searchingPerAlphabet_);
    else
        groupByInitial(productList_.rows(), &productAlphabets_, &productPerAlphabet_);
}

void ProductListController::stopSpinners()
{
    loadingIcon_->stopAnimating();
    if (auto* control = scrollView_->pullToRefreshControl())
        control->stopAnimating();
    if (auto* control = scrollView_->loadMoreControl())
        control->stopAnimating();
}

void ProductListController::showNoResultFoundView(bool shown)
{
    tableView_->setVisible(!shown);
    emptyView_->setVisible(shown);
    scrollView_->setScrollEnabled(!shown);
    const QColor ground = shown ? QColor(Qt::white) : UIColorExt::solitudeBlueColor();
    platform::ui::setBackgroundColor(this, ground);
    platform::ui::setBackgroundColor(scrollView_->viewport(), ground);
}

void ProductListController::releaseObservers()
{
    if (tableHeight_)
        disconnect(tableHeight_);
}

void ProductListController::reloadData()
{
    tableView_->reloadData();
}

// --- Paging and search -----------------------------------------------------------------------

void ProductListController::scrollViewRefresh()
{
    if (isSearching_)
        send(true, searchingList_.refresh());
    else
        send(false, productList_.refresh());
}

void ProductListController::scrollViewLoadMore()
{
    List& list = isSearching_ ? searchingList_ : productList_;
    if (const std::optional<PagedListState::Request> next = list.loadMore())
        send(isSearching_, *next);
    else if (auto* control = scrollView_->loadMoreControl())
        control->stopAnimating();
}

void ProductListController::searchTextChanged()
{
    btnCancel_->setFixedWidth(txtSearch_->text().isEmpty() ? 0 : 80);
    const quint64 generation = ++searchGeneration_;
    platform::MainQueue::after(kSearchDelayMs, this, [this, generation] {
        if (generation == searchGeneration_)
            getHintsFromTextField();
    });
}

void ProductListController::getHintsFromTextField()
{
    const QString text = txtSearch_->text();
    if (text.isEmpty()) {
        leaveSearch();
        return;
    }
    isSearching_ = true;
    searchingList_.clear();
    regroup(true);
    showNoResultFoundView(false);
    tableView_->hide();
    loadingIcon_->startAnimating();
    reloadData();
    pendingSearch_ = text;
    sendPendingSearch();
}

void ProductListController::leaveSearch()
{
    pendingSearch_.reset();
    isSearching_ = false;
    btnCancel_->setFixedWidth(0);
    loadingIcon_->stopAnimating();
    showNoResultFoundView(productList_.state().emptyView() == PagedListState::EmptyView::Empty);
    scrollView_->setLoadMoreEnabled(!productList_.isEndOfList());
    reloadData();
}

void ProductListController::btnCancelTouchUpInside()
{
    {
        const QSignalBlocker quiet(txtSearch_);
        txtSearch_->clear();
    }
    txtSearch_->clearFocus();
    leaveSearch();
}

void ProductListController::reloadFullList()
{
    ++searchGeneration_;
    {
        const QSignalBlocker quiet(txtSearch_);
        txtSearch_->clear();
    }
    leaveSearch();
    send(false, productList_.refresh());
}

void ProductListController::productDetailChanged()
{
    reloadFullList();
}

// --- The form and the detail -----------------------------------------------------------------

void ProductListController::emptyFloatingButtonSelected(platform::ui::FloatingActionButton*)
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateProduct);
    ProductCreateController* form = ProductRoutes::makeProductForm(nullptr, this);
    if (!form)
        return;
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(form, true);
    else
        delete form;
}

void ProductListController::updatedProduct(const std::shared_ptr<Product>&) {}

void ProductListController::createdProduct(const std::shared_ptr<Product>& product)
{
    showSuccessNotificationWithMessage(platform::localized("Product-Created", "Product"));
    openProductDetailWithProduct(product);
    reloadFullList();
}

void ProductListController::openProductDetailWithProduct(const std::shared_ptr<Product>& product)
{
    Router::gotoProductDetail(this, product);
}

std::shared_ptr<Product> ProductListController::productAt(const IndexPath& indexPath) const
{
    const QList<Products>& all = groups();
    if (indexPath.section < 0 || indexPath.section >= all.size())
        return nullptr;
    const Products& group = all.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < group.size() ? group.at(indexPath.row) : nullptr;
}

// --- Table -----------------------------------------------------------------------------------

int ProductListController::numberOfSections(TableView*)
{
    return int(initials().size());
}

int ProductListController::numberOfRowsInSection(TableView*, int section)
{
    return section >= 0 && section < groups().size() ? int(groups().at(section).size()) : 0;
}

platform::ui::TableViewCell* ProductListController::cellForRowAtIndexPath(TableView* tableView,
                                                                          const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewProductCell>(indexPath);
    const std::shared_ptr<Product> product = productAt(indexPath);
    if (!product) {
        cell->configureCellWithProductName(QString(), QString(), QString(), QString(), false, false, false);
        return cell;
    }
    const auto priced = [](const char* key, const QString& price) {
        return price.isEmpty() ? QString() : platform::localized(key, "Product") + QStringLiteral(": ") + price;
    };
    const QString buying =
        RoleUtil::isEligibleProductBuyInfoRead() ? priced("Buying Price", product->buyingPriceStr) : QString();
    // Prices are shown to those who may read them, as in the product's detail.
    const QString selling =
        RoleUtil::isEligibleProductSellInfoRead() ? priced("Selling Price", product->sellingPriceStr) : QString();
    const QString stock = RoleUtil::isEligibleProductInventoryInfoRead() ? product->formattedQuantity() : QString();
    cell->configureCellWithProductName(product->name, buying, selling, stock, product->hasStock(), product->isBundle,
                                       product->isArchive);
    const QString id = QStringLiteral("product_item_name_[%1, %2]").arg(indexPath.section).arg(indexPath.row);
    cell->lblProductName()->setAccessibleName(id);
    return cell;
}

QWidget* ProductListController::viewForHeaderInSection(TableView*, int section)
{
    if (initials().isEmpty())
        return nullptr;
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(section >= 0 && section < initials().size() ? initials().at(section) : QString());
    return header;
}

int ProductListController::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

QWidget* ProductListController::viewForFooterInSection(TableView*, int section)
{
    if (section != initials().size() - 1 || !hasReachedEndOfPage())
        return nullptr;
    auto* footer = new LKLabel(nullptr, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    footer->setObjectName(QStringLiteral("endOfPageFooter"));
    footer->setAlignment(Qt::AlignCenter);
    footer->setText(platform::localized("You have reached the end of the page", "Contact"));
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    return footer;
}

int ProductListController::heightForFooterInSection(TableView*, int section)
{
    return section == initials().size() - 1 && hasReachedEndOfPage() ? kFooterHeight : 0;
}

void ProductListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailbProduct);
    openProductDetailWithProduct(productAt(indexPath));
}
