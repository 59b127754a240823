#include "screens/reports/sales_customer/sales_by_customer_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/view_layer_ext.h"
#include "models/report.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/sale_customer_report.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_view_model.h"
#include "screens/reports/sales_customer/cells/new_sale_customer_header_view.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/report_screen_ground.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "services/answer_reading.h"
#include "services/helper.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::ViewController;

namespace {

constexpr int kTabletBarExtra = 6;
constexpr int kHeaderHeight = 40;
constexpr int kNoHeaderHeight = 0;

}  // namespace

SalesByCustomerController::SalesByCustomerController(QWidget* parent)
    : BaseViewController(parent), reportVM_(std::make_unique<ReportViewModel>())
{
}

SalesByCustomerController::~SalesByCustomerController() = default;

void SalesByCustomerController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    reportVM_ = std::move(viewModel);
}

void SalesByCustomerController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    initData();
    if (!once_) {
        once_ = true;
        CALayerExt::applySketchShadow(platform::ui::Layer::of(currencyView_), UIColorExt::darkTextColor(), 0.3f, 0, 0, 10,
                                     0.2);
        currencyView_->show();
    }
    getSalesCustomer();
    initUI();
    openTourIfAsked();
}

void SalesByCustomerController::initData()
{
    titleLabel_->setText(platform::localized("Reports", "Reports"));
    if (report_) {
        if (report_->filter)
            report_->filter->compareType = 0;
        reportTitleLabel_->setText(Helper::isEnglishLanguage() ? report_->nameEN : report_->nameID);
    }
}

void SalesByCustomerController::getSalesCustomer()
{
    loadReport(report_);
}

void SalesByCustomerController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void SalesByCustomerController::build()
{
    const ReportScreenGround ground = ReportScreenGround::build(this, QStringLiteral("vMain"), extraBarHeight());
    vMain_ = ground.view;
    topBar_ = ground.topBar;
    QHBoxLayout* bar = ground.bar;
    QVBoxLayout* column = ground.column;
    backButton_ = ReportScreenGround::barButton(topBar_, QStringLiteral("backButton"), QStringLiteral("Back"));
    connect(backButton_, &QPushButton::clicked, this, [this] { barButtonTapped(BarButton::Back); });
    titleLabel_ = new LKLabel(topBar_, LKLabelStyle::forSizeCode(3, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    filterButton_ = ReportScreenGround::barButton(topBar_, QStringLiteral("filterButton"), QStringLiteral("Filter-Off"));
    connect(filterButton_, &QPushButton::clicked, this, [this] { barButtonTapped(BarButton::Filter); });
    downloadCustomerButton_ = ReportScreenGround::barButton(topBar_, QStringLiteral("downloadCustomerButton"), QStringLiteral("Download"));
    // The report has no export: the button is carried by the layout and does nothing.
    downloadCustomerButton_->setVisible(showsDownloadButton());
    connect(downloadCustomerButton_, &QPushButton::clicked, this, [this] { barButtonTapped(BarButton::Download); });
    bar->addWidget(backButton_);
    bar->addWidget(titleLabel_, 1);
    bar->addWidget(filterButton_);
    bar->addWidget(downloadCustomerButton_);

    currencyView_ = new QWidget(vMain_);
    currencyView_->setObjectName(QStringLiteral("currencyView"));
    platform::ui::setBackgroundColor(currencyView_, Qt::white);
    auto* currency = new QHBoxLayout(currencyView_);
    currency->setContentsMargins(kPadding, kPaddingSmall + 4, kPadding, kPaddingSmall + 4);
    currency->setSpacing(kPaddingSmall);
    reportTitleLabel_ = new LKLabel(currencyView_, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkTextColor()));
    reportTitleLabel_->setObjectName(QStringLiteral("reportTitleLabel"));
    currencyLabel_ = new LKLabel(
        currencyView_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::greyTextColor(), Qt::AlignRight | Qt::AlignVCenter));
    currencyLabel_->setObjectName(QStringLiteral("currencyLabel"));
    currency->addWidget(reportTitleLabel_, 1);
    currency->addWidget(currencyLabel_);
    currencyView_->hide();
    column->addWidget(currencyView_);

    tableView_ = new TableView(vMain_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView_, UIColorExt::pageGroundColor());
    column->addWidget(tableView_, 1);

    loadingActivity_ = new platform::ui::ActivityIndicator(vMain_);
    loadingActivity_->setObjectName(QStringLiteral("loadingActivity"));
    loadingActivity_->setHidesWhenStopped(true);
    platform::ui::pin(loadingActivity_,
                      platform::ui::centred(platform::ui::fillWidget(tableView_), loadingActivity_->sizeHint()), tableView_);
}

int SalesByCustomerController::extraBarHeight() const
{
    return platform::Screen::main().isTablet() ? kTabletBarExtra : 0;
}

void SalesByCustomerController::initUI()
{
    tableView_->registerHeaderView<NewSaleCustomerHeaderView>();
    tableView_->registerCell<ReportListTableCell>();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void SalesByCustomerController::openTourIfAsked()
{
    if (!isOpenTour_ || Helper::isDisableTour())
        return;
    // In place, and listening, before the first answer can arrive.
    platform::MainQueue::after(0, this, [this] {
        ViewController* tour = makeTourStep();
        if (!tour)
            return;
        tour->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        presentViewController(tour, false);
        // The answer can come first on a busy machine; the overlay then takes the row from it now.
        sendDataToStep2Tour(report_);
    });
}

ViewController* SalesByCustomerController::makeTourStep()
{
    return TourRoutes::makeCustomerReportStep2(Router::adoptingDelegate<TourCustomerReport2ControllerDelegate>(this));
}

ViewController* SalesByCustomerController::makeFilterScreen()
{
    return ReportRoutes::makeCustomerFilter(report_, this);
}

ViewController* SalesByCustomerController::makeDetailScreen(const std::shared_ptr<ReportCustomerData>& customer)
{
    return ReportRoutes::makeSalesByCustomerDetail(report_, customer);
}

// --- Loading ---

void SalesByCustomerController::loadReport(const std::shared_ptr<Report>& report)
{
    if (!report)
        return;
    loadingActivity_->startAnimating();
    reportVM_->getReportDetail(
        report, platform::ui::guarded(this, [this, report](const std::shared_ptr<Report>& answered,
                                                           const std::optional<platform::Error>& error) {
            loadingActivity_->stopAnimating();
            const auto retry = platform::ui::guarded(this, [this, report] { loadReport(report); });
            if (error) {
                showErrorMessage(*error, retry, errorPresentation());
                return;
            }
            // An answer without the report object: told, as a malformed answer is.
            if (!answered) {
                showErrorMessage(AnswerReading::invalidResponseFormat(), retry, errorPresentation());
                return;
            }
            reportDidLoad(answered);
        }));
}

void SalesByCustomerController::updateCurrencyView(const std::shared_ptr<Report>& report)
{
    if (report && report->reportCustomer) {
        currencyView_->show();
        currencyLabel_->setText(report->reportCustomer->currencyString);
    }
}

void SalesByCustomerController::reportDidLoad(const std::shared_ptr<Report>& report)
{
    updateCurrencyView(report);
    platform::MainQueue::after(0, this, [this] { tableView_->reloadData(); });
    customersDidLoad(customerCount());
    if (!isOpenTour_) {
        UserDefaultUtil::updateCountCSAT(CSATTypeCustomerReport);
        if (UserDefaultUtil::isCheckCSATCustomerReport() && UserDefaultUtil::checkCSATFirebase())
            openCSAT(CSATTypeCustomerReport);
    }
    sendDataToStep2Tour(report);
}

bool SalesByCustomerController::openCSAT(qint64 type)
{
    return Router::gotoCSAT(this, type);
}

void SalesByCustomerController::sendDataToStep2Tour(const std::shared_ptr<Report>& report)
{
    if (report && report->reportCustomer && !report->reportCustomer->customers.isEmpty()) {
        platform::NotificationCenter::defaultCenter().post(
            kNotificationTourDataReport, nullptr,
            {{NotificationKey::kObject, QVariant::fromValue(report->reportCustomer->customers.first())}});
    }
}

void SalesByCustomerController::filterSaleByCustomerWithReport(const std::shared_ptr<Report>& report)
{
    report_ = report;
    getSalesCustomer();
}

// --- Actions ---

void SalesByCustomerController::barButtonTapped(BarButton button)
{
    switch (button) {
    case BarButton::Back:
        backButtonTouchUpInside();
        break;
    case BarButton::Filter:
        filterButtonTouchUpInside();
        break;
    case BarButton::Download:
        downloadCustomerButtonTouchUpInside();
        break;
    }
}

void SalesByCustomerController::backButtonTouchUpInside()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void SalesByCustomerController::filterButtonTouchUpInside()
{
    if (!report_)
        return;
    ViewController* filter = makeFilterScreen();
    if (!filter)
        return;
    auto* container = new LKNavigationViewController(filter);
    container->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(container, true);
}

void SalesByCustomerController::backStepTourCustomerReport2()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    for (ViewController* screen : navigation->viewControllers()) {
        if (auto* menu = dynamic_cast<CustomerReportTourStep1Return*>(screen))
            menu->setIsOpenTour(true);
    }
    navigation->popViewController(true);
}

void SalesByCustomerController::okActionTourCustomerReport2()
{
    isOpenTour_ = false;
}

// --- Table ---

qsizetype SalesByCustomerController::customerCount() const
{
    return report_ && report_->reportCustomer ? report_->reportCustomer->customers.size() : 0;
}

int SalesByCustomerController::numberOfRowsInSection(TableView*, int)
{
    return int(customerCount());
}

platform::ui::TableViewCell* SalesByCustomerController::cellForRowAtIndexPath(TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= customerCount())
        return nullptr;
    auto* cell = tableView->dequeueCell<ReportListTableCell>(indexPath);
    if (cell)
        cell->loadData(report_->reportCustomer->customers[indexPath.row]);
    return cell;
}

QWidget* SalesByCustomerController::tourPart(TourPart part) const
{
    if (part != TourPart::FirstCustomer || !tableView_ || customerCount() == 0)
        return nullptr;
    return tableView_->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
}

QWidget* SalesByCustomerController::viewForHeaderInSection(TableView* tableView, int)
{
    if (customerCount() == 0)
        return nullptr;
    auto* header = tableView->dequeueHeaderView<NewSaleCustomerHeaderView>();
    header->configure(report_->reportCustomer->grandTotalString);
    return header;
}

int SalesByCustomerController::heightForHeaderInSection(TableView*, int)
{
    return customerCount() > 0 ? kHeaderHeight : kNoHeaderHeight;
}

void SalesByCustomerController::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (!report_ || indexPath.row < 0 || indexPath.row >= customerCount())
        return;
    const auto& customer = report_->reportCustomer->customers[indexPath.row];
    if (customer)
        customerTapped(customer->copy());
}

void SalesByCustomerController::customerTapped(const std::shared_ptr<ReportCustomerData>& customer)
{
    ViewController* detail = makeDetailScreen(customer);
    if (!detail)
        return;
    auto* container = new LKNavigationViewController(detail);
    container->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(container, true);
}
