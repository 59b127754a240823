/*
 * Runs the dashboard screen: four cards for sales, purchases, expenses and profit and loss, filled
 * from one summary and refreshed singly when a period is picked. build makes the widgets, and
 * setupUI, which needs them, adds colours, heights and charts. getDashboard stores the summary in
 * dashboarData_, which the load methods read, while requestCard replaces one part of it. The
 * period in force is kept as the text of a card's filter label, and dashboardType_ says which card
 * the popover and the date picker serve. Taps open a section through the side menu, or push a
 * report.
 */
#include "screens/dashboard/dashboard_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/error_presentation.h"
#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "models/expense_data.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/sales_purchase_data.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/side_menu_container.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/dashboard/charts/chart_formatters.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/dashboard/line_chart_view_ui.h"
#include "screens/reports/report_routes.h"
#include "screens/shell/router.h"
#include "screens/shell/side_menu_controller.h"
#include "screens/tour/tour_routes.h"
#include "services/helper.h"
#include "session/app_run_state.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/helpers.h"
#include "utils/nsdictionary_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kChartSideMargins = 32.0;
constexpr double kDarkerBar = 0.2;
constexpr int kPieAnimationMs = 2000;
constexpr double kHoleRadius = 0.8;
constexpr int kCenterTextPoints = 26;
constexpr int kCardRadius = 8;
constexpr int kBarHeight = 6;
constexpr int kEmptyChartHeight = 120;
constexpr int kBottomRoom = 50;
constexpr int kValueLabelSizeCode = 5;
// Names the dynamic property with the size a value label started with; fitFontToWidth overwrites
// the font, so the font can't tell it later.
const char* const kBaseFontProperty = "lkBasePointSize";
const QString kTopFive = QStringLiteral("TOP\n5");
// The most slices the ring draws, one for each of its colours; the card is about the top five,
// and a far longer list would hold the screen up.
constexpr qsizetype kMostSlices = 10;

// A kit label of the size code, weight and colour, on one line unless `wrap`.
QLabel* makeLabel(QWidget* parent, const QString& name, qint64 sizeCode, LabelWeight weight, const QColor& color,
                  std::optional<Qt::Alignment> alignment = std::nullopt, bool wrap = false)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(sizeCode, weight, color, alignment));
    label->setObjectName(name);
    label->setWordWrap(wrap);
    return label;
}

// Shrinks the label's face until its one line fits its width (never above its own size).
void fitFontToWidth(QLabel* label)
{
    QFont font = label->font();
    // Starting from the stored size, not the present one, lets a label grow back when its text
    // gets shorter or its width larger. Without the property this reads 0, and a face sized in
    // pixels stores -1; both leave the label alone.
    const double base = label->property(kBaseFontProperty).toDouble();
    if (base <= 0)
        return;
    const int width = label->contentsRect().width();
    double points = base;
    font.setPointSizeF(points);
    // Goes down in half points to about 8: a base of 20 takes at most 24 steps, and a text still
    // too wide then stays at 8. With no width the loop is skipped and the base size is set.
    while (width > 0 && points > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > width) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    label->setFont(font);
}

}  // namespace

DashboardController::DashboardController(QWidget* parent)
    : BaseCenterViewController(parent)
    , dashboardVM_(std::make_unique<DashboardViewModel>())
{
    // The order is a rule: the popover's row number is an index into this list, and getCompareType
    // returns the same index as the compare type.
    for (const char* key : {"Filter-Today", "Filter-ThisWeek", "Filter-ThisMonth", "Filter-ThisQuarter", "Filter-ThisYear",
                            "Filter-Custom"})
        filterString_.append(platform::localized(key, "Dashboard"));
    const QDateTime now = QDateTime::currentDateTime();
    // Both ends start at the present moment, so the custom date picker has valid dates to open
    // with before the user has picked some.
    for (Card& one : cards_) {
        one.startDate = now;
        one.endDate = now;
    }
    popoverTime_ = BaseView::create<LKPopoverView>(this);
    popoverTime_->setObjectName(QStringLiteral("popoverTime"));
    popoverTime_->hide();
}

DashboardController::~DashboardController() = default;

void DashboardController::setViewModel(std::unique_ptr<DashboardViewModel> viewModel)
{
    // Null is ignored, so the view model in use stays and the loading methods can call it without
    // a check.
    if (viewModel)
        dashboardVM_ = std::move(viewModel);
}

DashboardController::Card* DashboardController::card(qint64 type)
{
    // The card type doubles as the index into cards_; other values give null, which callers have
    // to check. The pointer leads into the controller's own array, so a change made through it is
    // kept.
    return type >= 0 && type < 4 ? &cards_[type] : nullptr;
}

const DashboardController::Card* DashboardController::card(qint64 type) const
{
    return type >= 0 && type < 4 ? &cards_[type] : nullptr;
}

QDateTime DashboardController::startDateOf(qint64 type) const
{
    const Card* one = card(type);
    return one ? one->startDate : QDateTime();
}

QDateTime DashboardController::endDateOf(qint64 type) const
{
    const Card* one = card(type);
    return one ? one->endDate : QDateTime();
}

// --- Life cycle ---

void DashboardController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    setContentView(QStringLiteral("Dashboard"));
    setupNavigationBarLogo();
    build();
    setupUI();
}

void DashboardController::viewWillAppear(bool animated)
{
    BaseCenterViewController::viewWillAppear(animated);
    // Coming back to the screen loads the summary anew and resets the periods, also when data is
    // already there.
    reloadDataFromLeftMenu();
}

void DashboardController::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::whiteGrayColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, UIColorExt::whiteGrayColor());
    column->addWidget(vMain_);
    auto* main = new QVBoxLayout(vMain_);
    main->setContentsMargins(0, 0, 0, 0);
    scrollview_ = new platform::ui::ScrollView(vMain_);
    scrollview_->setObjectName(QStringLiteral("scrollview"));
    // The ground below the last card is the screen's own, also when the user's roles leave a
    // single short card.
    platform::ui::setBackgroundColor(scrollview_->viewport(), UIColorExt::whiteGrayColor());
    main->addWidget(scrollview_);

    vContent_ = new QWidget;
    vContent_->setObjectName(QStringLiteral("vContent"));
    platform::ui::setBackgroundColor(vContent_, UIColorExt::whiteGrayColor());
    auto* content = new QVBoxLayout(vContent_);
    content->setContentsMargins(kPadding, kPadding, kPadding, kBottomRoom);
    content->setSpacing(kPadding);
    lblBusinessOverview_ = makeLabel(vContent_, QStringLiteral("lblBusinessOverview"), 5,
                                                 LabelWeight::Bold, UIColorExt::navyBlueColor());
    content->addWidget(lblBusinessOverview_);

    // Remembers the unshrunk size before anything fits the label. The minimum width of 1 lets the
    // layout make the label narrower than its text, and eventFilter answers the resize that
    // follows by fitting the face.
    const auto valueLabel = [](QWidget* parent, const QString& name) {
        QLabel* label = makeLabel(parent, name, kValueLabelSizeCode, LabelWeight::Bold,
                                              UIColorExt::darkGreyColor());
        label->setProperty(kBaseFontProperty, label->font().pointSizeF());
        label->setMinimumWidth(1);
        return label;
    };
    // Hands the two widgets back through the references, so the caller's members point at them for
    // setupUI to colour. Stretches 1 and 3 split the row: a width of 320 gives 80 and 240.
    const auto bars = [](QWidget* parent, QVBoxLayout* layout, QWidget*& left, QWidget*& right, const QString& suffix) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        left = new QWidget(parent);
        left->setObjectName(QStringLiteral("vLeft") + suffix);
        right = new QWidget(parent);
        right->setObjectName(QStringLiteral("vRight") + suffix);
        for (QWidget* bar : {left, right}) {
            bar->setFixedHeight(kBarHeight);
            bar->setAutoFillBackground(true);
        }
        row->addWidget(left, 1);
        row->addWidget(right, 3);
        layout->addLayout(row);
    };

    // Sales: the total of the period's invoices over a two-tone bar.
    BaseScreenView* vSales = buildCard(DashboardTypeSales, QStringLiteral("vSales"), QStringLiteral("Sales"));
    // buildCard names the body after the card plus "Body", and this lookup depends on it: a name
    // changed on one side alone would make findChild return null and this line fail.
    auto* sales = qobject_cast<QVBoxLayout*>(vSales->findChild<QWidget*>(QStringLiteral("vSalesBody"))->layout());
    lblTotalSalesValue_ = valueLabel(vSales, QStringLiteral("lblTotalSalesValue"));
    sales->addWidget(lblTotalSalesValue_);
    bars(vSales, sales, vLeftSales_, vRightSales_, QStringLiteral("Sales"));
    content->addWidget(vSales);

    // Purchases: the same for the period's purchases.
    BaseScreenView* vPurchase = buildCard(DashboardTypePurchases, QStringLiteral("vPurchase"), QStringLiteral("Purchase"));
    auto* purchases = qobject_cast<QVBoxLayout*>(vPurchase->findChild<QWidget*>(QStringLiteral("vPurchaseBody"))->layout());
    lblTotalPurchaseValue_ = valueLabel(vPurchase, QStringLiteral("lblTotalPurchaseValue"));
    purchases->addWidget(lblTotalPurchaseValue_);
    bars(vPurchase, purchases, vLeftPurchase_, vRightPurchase_, QStringLiteral("Purchase"));
    content->addWidget(vPurchase);

    // Expenses: the ring of the top expenses with the total under it, or the empty text.
    BaseScreenView* vExpenses = buildCard(DashboardTypeExpenses, QStringLiteral("vExpenses"), QStringLiteral("Expenses"));
    auto* expenses = qobject_cast<QVBoxLayout*>(vExpenses->findChild<QWidget*>(QStringLiteral("vExpensesBody"))->layout());
    // The ring is the screen's width less the two outer margins wide: the card's whole width.
    expenses->setContentsMargins(0, 0, 0, 0);
    vChartExpenses_ = new QWidget(vExpenses);
    vChartExpenses_->setObjectName(QStringLiteral("vChartExpenses"));
    auto* chart = new QVBoxLayout(vChartExpenses_);
    chart->setContentsMargins(0, 0, 0, 0);
    chart->setSpacing(kPaddingTiny);
    vPieChartExpenses_ = new QWidget(vChartExpenses_);
    vPieChartExpenses_->setObjectName(QStringLiteral("vPieChartExpenses"));
    chart->addWidget(vPieChartExpenses_);
    lblTotalInfoExpenses_ = makeLabel(vChartExpenses_, QStringLiteral("lblTotalInfoExpenses"), 1,
                                                  LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                  Qt::AlignCenter);
    chart->addWidget(lblTotalInfoExpenses_);
    lblTotalDetailInfoExpenses_ = makeLabel(vChartExpenses_, QStringLiteral("lblTotalDetailInfoExpenses"), 4,
                                                        LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                        Qt::AlignCenter);
    chart->addWidget(lblTotalDetailInfoExpenses_);
    expenses->addWidget(vChartExpenses_);
    vEmptyExpenses_ = new QWidget(vExpenses);
    vEmptyExpenses_->setObjectName(QStringLiteral("vEmptyExpenses"));
    vEmptyExpenses_->setFixedHeight(kEmptyChartHeight);
    auto* empty = new QVBoxLayout(vEmptyExpenses_);
    lblEmptyChart_ = makeLabel(vEmptyExpenses_, QStringLiteral("lblEmptyChart"), 2,
                                           LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                           Qt::AlignCenter, true);
    empty->addWidget(lblEmptyChart_);
    expenses->addWidget(vEmptyExpenses_);
    vEmptyExpenses_->hide();
    content->addWidget(vExpenses);

    // Profit and loss: the line chart's holder.
    BaseScreenView* vProfitLoss = buildCard(DashboardTypeProfitLoss, QStringLiteral("vProfitLoss"), QStringLiteral("ProfitLoss"));
    auto* profitLoss = qobject_cast<QVBoxLayout*>(vProfitLoss->findChild<QWidget*>(QStringLiteral("vProfitLossBody"))->layout());
    vContainLineChartProfitLoss_ = new QWidget(vProfitLoss);
    vContainLineChartProfitLoss_->setObjectName(QStringLiteral("vContainLineChartProfitLoss"));
    auto* holder = new QVBoxLayout(vContainLineChartProfitLoss_);
    holder->setContentsMargins(0, 0, 0, 0);
    profitLoss->addWidget(vContainLineChartProfitLoss_);
    content->addWidget(vProfitLoss);
    content->addStretch(1);

    cards_[DashboardTypeSales].title->setObjectName(QStringLiteral("lblTotalSalesTitle"));
    cards_[DashboardTypePurchases].title->setObjectName(QStringLiteral("lblTotalPurchaseTitle"));
    cards_[DashboardTypeExpenses].title->setObjectName(QStringLiteral("lblTotalExpensesTitle"));
    cards_[DashboardTypeProfitLoss].title->setObjectName(QStringLiteral("lblProfitLossTitle"));
    scrollview_->setContentWidget(vContent_);
    lblTotalSalesValue_->installEventFilter(this);
    lblTotalPurchaseValue_->installEventFilter(this);

}

// Makes the frame the cards share and returns it with an empty body for build to fill. It also
// records the title, filter label, button and view in cards_, through which localization, the
// popover and the spinners reach them later. The type is used as an index unchecked, so it must be
// 0 to 3.
BaseScreenView* DashboardController::buildCard(qint64 type, const QString& name, const QString& suffix)
{
    auto* view = BaseView::create<BaseScreenView>(vContent_);
    view->setObjectName(name);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(view);
    panel->setObjectName(name + QStringLiteral("Panel"));
    platform::ui::setBackgroundColor(panel, Qt::white);
    platform::ui::Layer* layer = platform::ui::Layer::of(panel);
    layer->setCornerRadius(kCardRadius);
    layer->setShadowColor(QColor(Qt::black));
    layer->setShadowOpacity(0.08f);
    layer->setShadowOffset(QSizeF(0, 1));
    layer->setShadowRadius(4);
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    // The card's sides keep kPadding inside its header and body, so that a body may run edge to edge.
    column->setContentsMargins(0, kPadding - kPaddingTiny, 0, kPadding);
    column->setSpacing(kPaddingSmall);

    // Header: the title (a tap opens the card's section), the period button.
    Card& one = cards_[type];
    auto* header = new QHBoxLayout;
    header->setContentsMargins(kPadding, 0, kPadding, 0);
    header->setSpacing(kPaddingSmall);
    one.title = makeLabel(panel, QString(), 2, LabelWeight::Medium, UIColorExt::darkGreyColor());
    header->addWidget(one.title, 1);
    // The button has no title of its own: the period's name sits in a label inside it, the same
    // label getCompareType and checkMarkPopover read.
    auto* filterButton = LKButton::initWithTitle(QString(), Qt::transparent, {});
    filterButton->setParent(panel);
    filterButton->setObjectName(QStringLiteral("btnFilter") + suffix);
    filterButton->setCursor(Qt::PointingHandCursor);
    auto* filterRow = new QHBoxLayout(filterButton);
    // The button grows with its period's name.
    filterRow->setSizeConstraint(QLayout::SetMinimumSize);
    filterRow->setContentsMargins(kPaddingSmall, 0, 0, 0);
    filterRow->setSpacing(kPaddingTiny);
    one.filter = makeLabel(filterButton, QStringLiteral("lblFilter") + suffix, 1, LabelWeight::Regular,
                                       UIColorExt::blueColor(), Qt::AlignRight | Qt::AlignVCenter);
    // Clicks on the label and on the arrow beside it go straight to the button under them.
    one.filter->setAttribute(Qt::WA_TransparentForMouseEvents);
    filterRow->addWidget(one.filter);
    auto* arrow = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("ArrowDown"), UIColorExt::blueColor()),
                                              platform::ui::ImageView::ContentMode::ScaleAspectFit, filterButton);
    arrow->setFixedSize(kPadding - 2, kPadding - 2);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    filterRow->addWidget(arrow);
    filterButton->setFixedHeight(kButtonHeightTiny);
    one.filterButton = filterButton;
    header->addWidget(filterButton);
    auto* gotoButton = LKButton::initWithTitle(QString(), Qt::transparent, {});
    gotoButton->setParent(panel);
    gotoButton->setObjectName(QStringLiteral("btnGoto") + suffix);
    auto* chevron = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Forward"), UIColorExt::mediumGreyColor()),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit, gotoButton);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* chevronBox = new QHBoxLayout(gotoButton);
    chevronBox->setContentsMargins(kPaddingTiny, kPaddingTiny + 3, kPaddingTiny, kPaddingTiny + 3);
    chevronBox->addWidget(chevron);
    gotoButton->setFixedSize(kButtonHeightTiny - kPaddingSmall, kButtonHeightTiny);
    gotoButton->setCursor(Qt::PointingHandCursor);
    header->addWidget(gotoButton);
    column->addLayout(header);

    auto* body = new QWidget(panel);
    body->setObjectName(name + QStringLiteral("Body"));
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(kPadding, 0, kPadding, 0);
    bodyColumn->setSpacing(kPaddingSmall);
    column->addWidget(body);
    one.view = view;

    // The button is passed along as the view the popover hangs from, and type is captured by
    // value, so the connection stays with this card.
    connect(filterButton, &QPushButton::clicked, this, [this, type, filterButton] { openPeriodList(type, filterButton); });
    const auto open = [this, type] { openCard(type); };
    connect(gotoButton, &QPushButton::clicked, this, open);
    platform::ui::addTapRecognizer(one.title, open);
    // The figures of sales and purchases open their section too; the charts take their own taps.
    if (type == DashboardTypeSales || type == DashboardTypePurchases)
        platform::ui::addTapRecognizer(body, open);
    return view;
}

void DashboardController::setupUI()
{
    // The rounded white panel inside draws the card; a filled background on the view around it
    // would show as square corners behind the panel's round ones.
    for (const Card& one : cards_)
        one.view->setAutoFillBackground(false);
    const QColor green = UIColorExt::greenColor();
    const QColor blue = UIColorExt::blueColor();
    platform::ui::setBackgroundColor(vLeftSales_, UIColorExt::darkerColorWithValue(green, kDarkerBar));
    platform::ui::setBackgroundColor(vRightSales_, green);
    platform::ui::setBackgroundColor(vLeftPurchase_, UIColorExt::darkerColorWithValue(blue, kDarkerBar));
    platform::ui::setBackgroundColor(vRightPurchase_, blue);

    scrollview_->addPullToRefresh(platform::ui::guarded(this, [this] { getDashboard(); }));

    const platform::Screen& screen = platform::Screen::main();
    // Off tablets the charts are as high as the card is wide: a screen 390 wide gives 390 - 32 =
    // 358. On a tablet heightConstraint_ keeps the value it already has.
    if (!screen.isTablet())
        heightConstraint_ = screen.width() - kChartSideMargins;
    vPieChartExpenses_->setFixedHeight(int(heightConstraint_));
    vContainLineChartProfitLoss_->setFixedHeight(int(heightConstraint_));

    // The ring of the top expenses.
    if (!vPieChart_) {
        vPieChart_ = new PieChartView(vPieChartExpenses_);
        vPieChart_->setObjectName(QStringLiteral("vPieChart"));
        vPieChart_->setDescriptionText(QString());
        vPieChart_->setDelegate(this);
        vPieChart_->setLegendEnabled(false);
        vPieChart_->setHoleRadiusPercent(kHoleRadius);
        vPieChart_->animateY(kPieAnimationMs);
    }
    vPieChart_->setDelegate(this);
    auto* pieHolder = new QVBoxLayout(vPieChartExpenses_);
    pieHolder->setContentsMargins(0, 0, 0, 0);
    pieHolder->addWidget(vPieChart_);
    setCenterText(kTopFive);
    lblEmptyChart_->setText(platform::localized("EmptyTitle-DashboardExpense", "Common"));

    popoverTime_->setDelegate(this);
    popoverTime_->setDataSource(this);

    vlineChartUI_ = new LineChartViewUI(vContainLineChartProfitLoss_);
    vContainLineChartProfitLoss_->layout()->addWidget(vlineChartUI_);
}

bool DashboardController::eventFilter(QObject* watched, QEvent* event)
{
    // The object is checked along with the type, because this filter also sees the date picker's
    // events. Just the two amount labels get through, so the cast to QLabel holds.
    if (event->type() == QEvent::Resize && (watched == lblTotalSalesValue_ || watched == lblTotalPurchaseValue_))
        fitFontToWidth(static_cast<QLabel*>(watched));
    // The date picker went away without its done button: the card's spinner goes too.
    if (event->type() == QEvent::Hide && watched == datePicker_.data() && !datePicker_->isPresented()) {
        // Taken off first, so that a later hide of the same picker isn't handled again. After a
        // submit the spinner stays, since a request is under way and its answer hides it.
        datePicker_->removeEventFilter(this);
        if (!datePickerSubmitted_)
            hideCardIndicators();
    }
    return BaseCenterViewController::eventFilter(watched, event);
}

// --- Re-entry and loading ---

void DashboardController::reloadDataFromLeftMenu()
{
    if (!AppRunState::isShowingPinClass) {
        // The flag is used up before the approval tour opens, so the next appearance doesn't start
        // it again. It comes before the general tour's test, so at most one of the two opens.
        if (isOpenApprovalTourStep1_) {
            isOpenApprovalTourStep1_ = false;
            featureDidSelect(2);
        } else if (RoleUtil::isEligibleTour(AppRunState::closedTours) && !UserDefaultUtil::checkQAEmail()) {
            openTour();
        }
    }
    getDashboard();
    localization();
    // No slice counts as selected after this, so the next tap on a slice selects it rather than
    // undoing an earlier choice.
    selectedEntryIndex_ = EnumUtil::kNotFound;
}

void DashboardController::localization()
{
    // There is nothing to label until build has run; this one pointer stands for the other widgets
    // made there.
    if (!lblBusinessOverview_)
        return;
    lblBusinessOverview_->setText(platform::localized("Dashboard-Title", "Dashboard"));
    cards_[DashboardTypeSales].title->setText(platform::localized("Dashboard-TotalSales", "Dashboard"));
    cards_[DashboardTypePurchases].title->setText(platform::localized("Dashboard-TotalPurchases", "Dashboard"));
    cards_[DashboardTypeExpenses].title->setText(platform::localized("Dashboard-Expenses", "Dashboard"));
    cards_[DashboardTypeProfitLoss].title->setText(platform::localized("Dashboard-ProfitLoss", "Dashboard"));
    // More than a caption: getCompareType turns this text back into the period, so from here on a
    // request for a card asks for this month, index 2, until the user picks another row.
    for (Card& one : cards_)
        one.filter->setText(platform::localized("Filter-ThisMonth", "Dashboard"));
}

void DashboardController::getDashboard()
{
    dashboardVM_->getDashboard(platform::ui::guarded(
        this, [this](const std::shared_ptr<Dashboard>& dashboard, const std::optional<platform::Error>& error) {
            if (error) {
                // A failed pull ends its spinner; the pull can be tried again. Before any summary
                // came the screen has nothing to show: the error view (or the no-connection view)
                // offers the retry, beside the retry alert, the no-connection banner or the toast.
                stopRefreshing();
                showErrorMessage(*error, [this] { getDashboard(); },
                                 dashboarData_ ? ErrorPresentation::toast()
                                               : ErrorPresentation::toldBesideView(vMain_, true));
                return;
            }
            if (!dashboard)
                return;
            // Stored first, because setupAllDashboard takes its data from here and not from an
            // argument. The empty view may still be up from an earlier failure, so it is taken
            // down before the cards are filled.
            dashboarData_ = dashboard;
            vMain_->hideEmptyView();
            stopRefreshing();
            setupAllDashboard();
        }));
}

// The four calls are independent: each reads its own part of dashboarData_ and hides its card when
// that part is null, so a summary with just sales and expenses shows two cards.
void DashboardController::setupAllDashboard()
{
    loadSales();
    loadPurchase();
    loadExpenses();
    loadProfitLoss();
}

void DashboardController::getDashboardItem()
{
    requestCard(dashboardType_);
}

void DashboardController::requestCard(qint64 type)
{
    // The answer fills the card it was asked for, whichever card's period was chosen since; a
    // retry asks again for that card, from its state at that moment.
    const DashboardFilter filter = filterOf(type);
    dashboardVM_->getEachItemDashboard(
        filter, platform::ui::guarded(this, [this, type](const std::shared_ptr<DashboardBase>& record,
                                                         const std::optional<platform::Error>& error) {
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this, type] { requestCard(type); }));
            } else if (record && dashboarData_) {
                // Reached with a summary present; without one there is no object to take the
                // record, and it is dropped.
                switch (type) {
                case DashboardTypeSales:
                    // The record comes as the base type; if it isn't the kind this card needs, the
                    // cast gives null and loadSales hides the card. It has to be stored before the
                    // load method runs, which reads it from dashboarData_.
                    dashboarData_->sales = std::dynamic_pointer_cast<DashboardSales>(record);
                    loadSales();
                    break;
                case DashboardTypePurchases:
                    dashboarData_->purchase = std::dynamic_pointer_cast<DashboardPurchase>(record);
                    loadPurchase();
                    break;
                case DashboardTypeExpenses:
                    dashboarData_->expense = std::dynamic_pointer_cast<DashboardExpense>(record);
                    loadExpenses();
                    break;
                default:
                    dashboarData_->profitLoss = std::dynamic_pointer_cast<DashboardProfitLoss>(record);
                    loadProfitLoss();
                }
                stopRefreshing();
            }
            // Runs after an error as well, so a failed request doesn't leave its card spinning.
            hideCardIndicators();
        }));
}

void DashboardController::hideCardIndicators()
{
    for (const Card& one : cards_) {
        if (one.view)
            one.view->setActivityIndicatorVisible(false);
    }
}

void DashboardController::stopRefreshing()
{
    if (scrollview_ && scrollview_->pullToRefreshControl())
        scrollview_->pullToRefreshControl()->stopAnimating();
}

void DashboardController::loadSales()
{
    const auto sales = dashboarData_ ? dashboarData_->sales : nullptr;
    // No summary at all and a summary without sales come to the same: the card is hidden.
    cards_[DashboardTypeSales].view->setVisible(bool(sales));
    if (!sales)
        return;
    lblTotalSalesValue_->setText(sales->totalInvoice ? sales->totalInvoice->totalStr : QString());
    // The face may still be shrunk for the former amount, and a new text need not cause a resize
    // that eventFilter would see.
    fitFontToWidth(lblTotalSalesValue_);
}

void DashboardController::loadPurchase()
{
    const auto purchase = dashboarData_ ? dashboarData_->purchase : nullptr;
    cards_[DashboardTypePurchases].view->setVisible(bool(purchase));
    if (!purchase)
        return;
    lblTotalPurchaseValue_->setText(purchase->totalPurchase ? purchase->totalPurchase->totalStr : QString());
    fitFontToWidth(lblTotalPurchaseValue_);
}

void DashboardController::loadProfitLoss()
{
    const auto profitLoss = dashboarData_ ? dashboarData_->profitLoss : nullptr;
    // Needs both the data and the chart that setupUI makes; while either is missing the card is
    // hidden.
    const bool shown = profitLoss && vlineChartUI_;
    cards_[DashboardTypeProfitLoss].view->setVisible(shown);
    if (shown)
        vlineChartUI_->loadData(profitLoss->content);
}

// --- The expense ring ---

void DashboardController::loadExpenses()
{
    const auto expense = dashboarData_ ? dashboarData_->expense : nullptr;
    cards_[DashboardTypeExpenses].view->setVisible(bool(expense));
    if (!expense)
        return;
    if (expense->total >= 0)  // false for a value that is not a number
        setCenterText(platform::localized("Common-Top5", "Common"));
    if (expense->topExpenses.isEmpty()) {
        vEmptyExpenses_->show();
        vChartExpenses_->hide();
        reloadChartView();
        return;
    }
    // Also takes back the name and amount of a slice that was tapped before the reload.
    showExpenseTotals();
    vEmptyExpenses_->hide();
    vChartExpenses_->show();
    reloadChartView();
}

void DashboardController::showExpenseTotals()
{
    const auto expense = dashboarData_ ? dashboarData_->expense : nullptr;
    lblTotalInfoExpenses_->setText(platform::localized("Common-Total", "Common"));
    lblTotalDetailInfoExpenses_->setText(expense ? expense->totalStr : QString());
}

void DashboardController::reloadChartView()
{
    const auto expense = dashboarData_ ? dashboarData_->expense : nullptr;
    if (!expense || expense->topExpenses.isEmpty())
        return;
    // A slice for each expense, in its own colour, up to the ten colours the ring has.
    const QList<std::shared_ptr<ExpenseData>> list =
        expense->topExpenses.first(std::min(expense->topExpenses.size(), kMostSlices));
    // Entries keep the order of topExpenses, since chartValueSelected uses the tapped slice's
    // position to index both lists. A null expense still gets an entry, of value 0 when it isn't
    // alone, so the ones after it keep their places.
    pieEntries_.clear();
    for (const auto& item : list) {
        // A lone expense is given 100 whatever its percentage says. Several keep their own, and
        // the series draws them by share of their sum: 40, 25 and 15 add up to 80, so the first
        // takes 40 / 80 of the ring, 180 degrees.
        const double value = list.size() == 1 ? 100.0 : (item ? NSDictionaryExt::realReading(item->percentage) : 0.0);
        pieEntries_.append(PieChartEntry{value, QString()});
    }
    // As many colours as kMostSlices; raising that limit alone would make PieChartView start again
    // from the first colour, and slices would share one.
    const QList<QColor> colors{UIColorExt::blueColor(),       UIColorExt::greenColor(),      UIColorExt::navyBlueColor(),
                               UIColorExt::dodgerBlueColor(), UIColorExt::darkGreyColor(),   UIColorExt::lightOrangeColor(),
                               UIColorExt::mediumGreyColor(), UIColorExt::lightBlueColor(),  UIColorExt::lightGreyColor(),
                               UIColorExt::orangeRedColor()};
    vPieChart_->setData(pieEntries_, colors, cards_[DashboardTypeExpenses].title->text(),
                        std::make_shared<PieChartValueFormatter>());
    vPieChart_->animateY(kPieAnimationMs);
}

void DashboardController::setCenterText(const QString& text)
{
    if (vPieChart_)
        vPieChart_->setCenterText(text, UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kCenterTextPoints),
                                  UIColorExt::darkGreyColor());
}

void DashboardController::chartValueSelected(PieChartView* chartView, qint64 index)
{
    if (!chartView || chartView != vPieChart_)
        return;
    const qint64 k = index >= 0 && index < pieEntries_.size() ? index : EnumUtil::kNotFound;
    // A second tap on the same slice undoes the selection. The ring has highlighted the slice
    // again by now, so chartValueNothingSelected finds a highlight and shows the totals; clearing
    // it before that call would open the expenses section instead. Tapping slice 2 three times
    // thus selects, undoes and selects again.
    if (k == selectedEntryIndex_) {
        chartValueNothingSelected(chartView);
        chartView->clearHighlight();
        return;
    }
    selectedEntryIndex_ = k;
    if (k == EnumUtil::kNotFound)
        return;
    const auto expense = dashboarData_ ? dashboarData_->expense : nullptr;
    if (!expense || k >= expense->topExpenses.size() || !expense->topExpenses[k])
        return;
    const ExpenseData& item = *expense->topExpenses[k];
    lblTotalInfoExpenses_->setText(item.transaction);
    lblTotalDetailInfoExpenses_->setText(item.amountStr);
    setCenterText(expense->topExpenses.size() == 1 ? QStringLiteral("100 %") : item.formattedPercentage());
}

void DashboardController::chartValueNothingSelected(PieChartView* chartView)
{
    if (!chartView || chartView != vPieChart_)
        return;
    // A tap beside the slices first ends a selection and brings the totals back; with nothing
    // highlighted it opens the expenses section. The test works because PieChartView reports the
    // tap before it clears its highlight.
    if (!chartView->highlighted().isEmpty())
        showExpenseTotals();
    else
        gotoExpense();
    // Reset in both cases, so the next tap on a slice counts as a new selection.
    selectedEntryIndex_ = EnumUtil::kNotFound;
    setCenterText(kTopFive);
}

void DashboardController::gotoExpense()
{
    openSection(kMenuTitleExpenses, false);
}

// --- Period filters ---

void DashboardController::filterSalesAction(QWidget* sender)
{
    // The four filter actions do what the cards' own period buttons do, for a caller that has a
    // view to hang the popover from.
    openPeriodList(DashboardTypeSales, sender);
}

void DashboardController::filterPurchaseAction(QWidget* sender)
{
    openPeriodList(DashboardTypePurchases, sender);
}

void DashboardController::filterExpensesAction(QWidget* sender)
{
    openPeriodList(DashboardTypeExpenses, sender);
}

void DashboardController::filterProfitLossAction(QWidget* sender)
{
    openPeriodList(DashboardTypeProfitLoss, sender);
}

void DashboardController::openPeriodList(qint64 type, QWidget* sender)
{
    // Set before the popover shows, because its callbacks carry a row number but no card:
    // checkMarkPopover, the choice of a row and the date picker look the card up here.
    dashboardType_ = type;
    popoverTime_->showPopoverFromView(sender);
}

qint64 DashboardController::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    Q_UNUSED(view);
    return filterString_.size();
}

QString DashboardController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    return filterString_.value(index);
}

bool DashboardController::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    return checkMarkPopover(index);
}

QIcon DashboardController::popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    if (filterString_.value(index) == platform::localized("Filter-Custom", "Dashboard"))
        return UIImageExt::imageNamed(QStringLiteral("Filter-Custom"));
    return QIcon();
}

bool DashboardController::checkMarkPopover(qint64 index) const
{
    // Texts are compared, so label and list must hold the same translation: a label that differs
    // by one letter matches no row here and counts as today in getCompareType.
    const Card* one = card(dashboardType_);
    const QString text = one && one->filter ? one->filter->text() : QString();
    return index >= 0 && index < filterString_.size() && text == filterString_[index];
}

void DashboardController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    Card* one = card(dashboardType_);
    if (!one || index < 0 || index >= filterString_.size())
        return;
    AnalyticsHelper::logEventWithMessage(kAnalyticsProfitLossPeriodDashboard);
    // The label goes first, because filterOf derives the request's period from it: row 3 writes
    // this quarter's name, and getCompareType finds that at index 3.
    one->filter->setText(filterString_[index]);
    one->view->setActivityIndicatorVisible(true, false);
    // A custom period has to wait for its dates, and submitting the picker sends the request. The
    // spinner already runs meanwhile, and eventFilter ends it if the picker goes away without a
    // submit.
    if (filterString_[index] == platform::localized("Filter-Custom", "Dashboard"))
        openDatePicker();
    else
        getDashboardItem();
}

void DashboardController::openDatePicker()
{
    const Card* one = card(dashboardType_);
    if (!one)
        return;
    auto* picker = BaseView::create<LKDatePickerView>(this);
    picker->setObjectName(QStringLiteral("datePicker"));
    // Opens on the dates the card holds: the present moment at first, later the ones submitted
    // last.
    picker->setStartDateAndEndDate(one->startDate, one->endDate);
    picker->setHasMultipleDatePicker(true);
    picker->setDelegate(this);
    // Deferred, because the former picker may still be in the middle of handling one of its own
    // events.
    if (datePicker_)
        datePicker_->deleteLater();
    // From here on a late hide of the former picker no longer matches in eventFilter and can't end
    // the spinner of this choice.
    datePicker_ = picker;
    datePickerSubmitted_ = false;
    picker->presentPicker();
    // Installed after presentPicker, so hide events from before the picker is up don't reach
    // eventFilter.
    picker->installEventFilter(this);
}

void DashboardController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                         const QDateTime& startDate,
                                                                         const QDateTime& endDate)
{
    Q_UNUSED(view);
    // Read by eventFilter when the picker hides: with it set, the spinner of the request sent
    // below keeps running.
    datePickerSubmitted_ = true;
    Card* one = card(dashboardType_);
    if (!one)
        return;
    // An invalid date leaves that end of the range as it was, while the other end is still taken.
    if (startDate.isValid())
        one->startDate = startDate;
    if (endDate.isValid())
        one->endDate = endDate;
    one->view->setActivityIndicatorVisible(true, false);
    getDashboardItem();
}

DashboardFilter DashboardController::getFilterType() const
{
    return filterOf(dashboardType_);
}

DashboardFilter DashboardController::filterOf(qint64 type) const
{
    const Card* one = card(type);
    return DashboardFilter(type, getCompareType(type), one ? one->startDate : QDateTime(),
                           one ? one->endDate : QDateTime());
}

qint64 DashboardController::getCompareType(qint64 type) const
{
    const Card* one = card(type);
    const QString text = one && one->filter ? one->filter->text() : QString();
    // The place in filterString_ is the compare type, so this month, the third entry, gives 2. A
    // text not in the list counts as today, and if two periods were translated alike, the first
    // would be returned.
    const qsizetype index = filterString_.indexOf(text);
    return index < 0 ? qint64(DashboardCompareTypeToday) : qint64(index);
}

// --- Opening sections, the report and the tours ---

void DashboardController::openSection(const QString& menuTitle, bool isOpenTour)
{
    // Climbs from the parent to the nearest side menu container and stops there, even when its
    // left side isn't a SideMenuController. A dashboard outside such a container opens nothing.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* container = qobject_cast<platform::ui::SideMenuContainer*>(widget)) {
            if (auto* menu = qobject_cast<SideMenuController*>(container->leftViewController()))
                menu->openLeftMenuItem(menuTitle, isOpenTour);
            return;
        }
    }
}

void DashboardController::openCard(qint64 type)
{
    switch (type) {
    case DashboardTypeSales:
        gotoSalesAction();
        break;
    case DashboardTypePurchases:
        gotoPurchaseAction();
        break;
    case DashboardTypeExpenses:
        gotoExpensesAction();
        break;
    // Unlike the other three, this one opens as a pushed report and not through the side menu.
    default:
        gotoProfitLossAction();
    }
}

void DashboardController::gotoSalesAction()
{
    openSection(kMenuTitleSales, false);
}

void DashboardController::gotoPurchaseAction()
{
    openSection(kMenuTitlePurchases, false);
}

void DashboardController::gotoExpensesAction()
{
    openSection(kMenuTitleExpenses, false);
}

std::shared_ptr<Report> DashboardController::profitLossReport() const
{
    const std::shared_ptr<Report> report = Report::initSimpleReportWithType(ReportTypeProfitLoss);
    // Without a filter there is nothing to carry the period, and the null makes
    // gotoProfitLossAction do nothing.
    if (!report || !report->filter)
        return nullptr;
    // The card's period goes through a translation between the dashboard's and the report's
    // compare types.
    report->filter->compareType =
        EnumUtil::reportfilterCompareTypeForDashboardCompareType(getCompareType(DashboardTypeProfitLoss));
    // Other periods leave the dates the report came with, since the card's dates are the ones
    // picked for a custom range.
    if (report->filter->compareType == ReportFilterCompareTypeCustom) {
        report->filter->startDate = cards_[DashboardTypeProfitLoss].startDate;
        report->filter->endDate = cards_[DashboardTypeProfitLoss].endDate;
    }
    return report;
}

void DashboardController::gotoProfitLossAction()
{
    const std::shared_ptr<Report> report = profitLossReport();
    if (!report)
        return;
    // Looked up before the report screen is made, so that without a navigation controller no
    // screen is created that nothing would show.
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    platform::ui::ViewController* detail = ReportRoutes::makeReportDetail(report);
    if (!detail)
        return;
    navigation->pushViewController(detail, true);
}

void DashboardController::openTour()
{
    if (Helper::isDisableTour())
        return;
    platform::ui::ViewController* tour =
        TourRoutes::makeFeature(Router::adoptingDelegate<TourFeatureControllerDelegate>(this));
    platform::ui::ViewController* top = Helpers::getTopViewController();
    // Until it is presented the tour belongs to this method, which is why it is deleted when there
    // is no controller to show it on. Deleting null does nothing, so one branch covers both cases.
    if (!tour || !top) {
        delete tour;
        return;
    }
    tour->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    top->presentViewController(tour, true);
}

void DashboardController::featureDidSelect(qint64 type)
{
    // The numbers are the tour's choices; reloadDataFromLeftMenu also passes 2 to start the
    // approval tour. Where a section is opened, true goes along as isOpenTour, which taps on the
    // cards leave false. Other numbers are ignored.
    switch (type) {
    case 1:
        openSection(kMenuTitleSales, true);
        break;
    case 2:
        Router::gotoTourApprovalScreen(this, 0);
        break;
    case 3:
        openSection(kMenuTitleReports, true);
        break;
    case 4:
        openSection(kMenuTitleExpenses, true);
        break;
    default:
        break;
    }
}

void DashboardController::nextStep()
{
    showNotification(true);
}

void DashboardController::gotoSales()
{
    Router::gotoSalesApproval(this);
}
