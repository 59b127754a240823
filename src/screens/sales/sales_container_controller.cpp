/*
 * Fills in the section container for sales and runs the quote tour over it. Two static tables pair
 * kinds of document with role rules, and the base class builds its pages and button items from
 * them. Loading the view may present step 1; going on from it comes back through
 * nextStepTourQuotation, which moves to the quote tab and presents step 2. A notification then
 * opens the quote form for step 3. The tour counts on the tab table's order, with the overview
 * first and quotes right after it.
 */
#include "screens/sales/sales_container_controller.h"

#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "screens/shell/route_targets.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_routes.h"
#include "services/helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/notification_names.h"
#include "utils/uifont_ext.h"

#include <QFontMetricsF>
#include <QVariant>

#include <cmath>

using platform::ui::ViewController;

namespace {

// The width a tab title takes in the selected tab's face, the kit's small bold preset.
int titleWidth(const char* key, const char* table)
{
    // Measured in upper case because getTabName shows the titles that way.
    const QString title =
        platform::Localization::shared().localized(QString::fromLatin1(key), QString::fromLatin1(table)).toUpper();
    const QFont bold = UIFontExt::smallBoldFont();
    // Rounded up, so a title 61.2 wide gets 62 and is not cut.
    return int(std::ceil(QFontMetricsF(bold).horizontalAdvance(title)));
}

}  // namespace

SalesContainerController::SalesContainerController(QWidget* parent) : SectionContainerController(parent) {}

SalesContainerController::~SalesContainerController() = default;

void SalesContainerController::viewDidLoad()
{
    SectionContainerController::viewDidLoad();
    // The base destructor removes the observers registered for this object, so the captured
    // pointer is not called after the screen is gone.
    platform::NotificationCenter::defaultCenter().addObserver(this, kNotificationTourStep3SaleQuote,
                                                              [this](const platform::Notification&) { openStep3(); });
    setupOpenTour();
}

const QList<SectionTab>& SalesContainerController::tabs() const
{
    // The row order is the tab order, and a row whose rule fails takes no place: for a user who
    // may read quotes, the quote tab is at 1 behind the overview and at 0 without it. A null event
    // means that showing the tab logs nothing.
    static const QList<SectionTab> table = {
        {ModuleMenu::overview, &RoleUtil::isEligibleSalesOverview, "Overview", "Common", nullptr},
        {ModuleMenu::quote, &RoleUtil::isEligibleSalesQuoteRead, "Sales-SalesQuote", "Transaction", &kAnalyticsCreateSalesQuote},
        {ModuleMenu::invoice, &RoleUtil::isEligibleSalesInvoiceRead, "Sales-SalesInvoice", "Transaction",
         &kAnalyticsCreateSalesInvoice},
        {ModuleMenu::order, &RoleUtil::isEligibleSalesOrderRead, "Sales-SalesOrder", "Transaction", &kAnalyticsCreateSalesOrder},
    };
    return table;
}

const QList<SectionCreationItem>& SalesContainerController::creationItems() const
{
    // The button lists its items in this order. The last value of a row is the document type that
    // the entry form is opened with.
    static const QList<SectionCreationItem> table = {
        {ModuleMenu::invoice, &RoleUtil::isEligibleSalesInvoiceCreate, "SalesCreate-Invoice", "Transaction",
         "ic-overview-create-invoice", TransactionTypeSalesInvoice},
        {ModuleMenu::order, &RoleUtil::isEligibleSalesOrderCreate, "SalesCreate-Order", "Transaction",
         "ic-overview-create-order", TransactionTypeSalesOrder},
        {ModuleMenu::quote, &RoleUtil::isEligibleSalesQuoteCreate, "SalesCreate-Quote", "Transaction",
         "ic-overview-create-quote", TransactionTypeSalesQuote},
    };
    return table;
}

bool SalesContainerController::overviewRule() const
{
    return RoleUtil::isEligibleSalesOverview();
}

ModuleMenu SalesContainerController::convertToMenu(qint64 type) const
{
    switch (type) {
    case TransactionTypeSalesQuote:
        return ModuleMenu::quote;
    case TransactionTypeSalesInvoice:
        return ModuleMenu::invoice;
    // A type that is neither quote nor invoice counts as an order, so callers must sort out
    // numbers that name no document first.
    default:
        return ModuleMenu::order;
    }
}

qint64 SalesContainerController::getTransactionType(ModuleMenu kind) const
{
    return salesTransactionTypeForModuleMenu(kind);
}

// --- Sales-quote tour ------------------------------------------------------------------------

void SalesContainerController::setupOpenTour()
{
    if (RoleUtil::isEligibleSalesQuoteCreate() && !UserDefaultUtil::getExistTours(kSalesQuoteTour) &&
        !UserDefaultUtil::checkQAEmail())
        openTour(1);
}

// The quote tab is as wide as its title and 32 points more; with the overview tab first it
// follows that one, else it starts at the left edge.
QRect SalesContainerController::saleQuoteTabFrame() const
{
    // With titles 70 and 110 wide, the frame starts at 70 + 32 = 102 and is 110 + 32 = 142 wide.
    const int x = isCheckOverview() ? titleWidth("Overview", "Common") + 32 : 0;
    return QRect(x, 50, titleWidth("Sales-SalesQuote", "Transaction") + 32, 52);
}

void SalesContainerController::openTour(int step)
{
    // Both overlays pass through here, so this one switch stops step 2 as well as step 1.
    if (Helper::isDisableTour())
        return;
    // A step other than 1 gives the second overlay. The first takes this screen as its delegate,
    // which is how its answer reaches nextStepTourQuotation.
    ViewController* tour =
        step == 1 ? TourRoutes::makeQuotationStep1(saleQuoteTabFrame(),
                                                   Router::adoptingDelegate<TourQuotation1ControllerDelegate>(this))
                  : TourRoutes::makeQuotationStep2();
    if (!tour)
        return;
    if (auto* step1 = qobject_cast<TourQuotation1Controller*>(tour))
        step1->setSaleQuoteTab([self = QPointer<SalesContainerController>(this)]() -> QWidget* {
            // The overlay gets a function rather than the tab widget, so the tab is looked up when
            // asked for; the answer is null once this screen or its menu is gone.
            return self && self->menuView() ? self->menuView()->itemView(self->isCheckOverview() ? 1 : 0) : nullptr;
        });
    tour->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(tour, false);
}

void SalesContainerController::nextStepTourQuotation()
{
    // Without the overview the quote tab is already the first page, and no move is needed.
    if (isCheckOverview()) {
        setCurrentIndex(1);
        selectPage(1, true);
    }
    openTour(2);
}

void SalesContainerController::nextStep()
{
    // The older overlay's answer takes the same path, so both forms of step 1 lead to the same
    // step 2.
    nextStepTourQuotation();
}

void SalesContainerController::openStep3()
{
    // The true asks for tour mode; openCreation passes false for an ordinary entry.
    Router::gotoCreateTransaction(this, true, TransactionTypeSalesQuote);
}
