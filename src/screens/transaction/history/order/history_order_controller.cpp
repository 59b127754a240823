/*
 * Shows the history of one order: it asks the view model for three document lists and hands them
 * to the embedded tab container. viewDidLoad() builds the content view, then the container, and
 * then sends the first request, since getHistory() needs the view for its activity indicator and
 * the container for the answer. A pulled page, a document change and Retry all lead back to
 * getHistory(). The order has to be set before loading: the tab wording is taken from it once,
 * while the request reads it each time.
 */
#include "screens/transaction/history/order/history_order_controller.h"

#include "components/base_screen_view.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/router.h"
#include "screens/transaction/history/history_order_interfaces.h"
#include "screens/transaction/transaction_storyboard.h"
#include "screens/transaction/transaction_view_model.h"
#include "utils/uicolor_ext.h"
#include "services/document_changes.h"

#include <QDebug>
#include <QVBoxLayout>

HistoryOrderController::HistoryOrderController(QWidget* parent)
    : BaseViewController(parent), transactionVC_(std::make_unique<TransactionViewModel>())
{
}

// Defined here because the header only forward-declares TransactionViewModel, and unique_ptr needs
// the complete type to delete it.
HistoryOrderController::~HistoryOrderController()
{
    qCDebug(platform::lcApp, "HistoryOrderController released");
}

void HistoryOrderController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    // Null is ignored, so transactionVC_ keeps the model it has, at first the constructor's, and
    // getHistory() can use it unchecked.
    if (viewModel)
        transactionVC_ = std::move(viewModel);
}

void HistoryOrderController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    layout->addWidget(vMain_);
    setupUI();
    getHistory();
    // A document of the history saved, paid or deleted anywhere: the tabs are asked for again.
    DocumentChanges::observe(this, [this](const QVariant&) { getHistory(); });
}

void HistoryOrderController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The detail screen below hides the bar.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void HistoryOrderController::setupUI()
{
    setTitle(platform::Localization::shared().localized(QStringLiteral("TransactionHistory-SalesOrder"),
                                                        QStringLiteral("Transaction")));
    platform::ui::setBackgroundColor(vMain_, UIColorExt::pageGroundColor());
    historyContainnerVC_ = Router::instantiate(TransactionStoryboard::kName,
                                               TransactionStoryboard::kHistoryOrderContainerController);
    // Without a container the screen keeps its title and background; getHistory() still sends its
    // request, and the cast there finds nothing to fill.
    if (!historyContainnerVC_)
        return;
    if (auto* container = qobject_cast<HistoryOrderContainerInterface*>(historyContainnerVC_.data())) {
        // The tab titles take the order's side: 0 purchases, 1 sales.
        const bool purchase = detail_ && detail_->type == TransactionTypePurchaseOrder;
        // Any type but a purchase order, and a missing order, takes the sales wording.
        container->setOverviewType(purchase ? 0 : 1);
        container->setOnPullToRefresh(platform::ui::guarded(this, [this] { getHistory(); }));
    }
    // The container fills the content view for the screen's life.
    auto* layout = new QVBoxLayout(vMain_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(historyContainnerVC_);
}

void HistoryOrderController::getHistory()
{
    vMain_->setActivityIndicatorVisible(true);
    const qint64 orderID = detail_ ? detail_->ID : 0;
    const qint64 orderType = detail_ ? detail_->type : 0;
    // The callback uses this and vMain_ when the answer arrives later, so it goes through guarded,
    // tied to this screen.
    transactionVC_->getOrderListHistrory(
        orderID, orderType,
        platform::ui::guarded(this, [this](const TransactionViewModel::Documents& invoices,
                                           const TransactionViewModel::Documents& payments,
                                           const TransactionViewModel::Documents& deliveries,
                                           const TransactionViewModel::Error& error) {
            vMain_->setActivityIndicatorVisible(false);
            if (error) {
                // Told by its code (the retry alert, the no-connection banner or a toast); before any
                // history came, the error view with Retry takes the tabs' place beside it.
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getHistory(); }),
                                 hasHistory_ ? ErrorPresentation::toast() : ErrorPresentation::toldBesideView(vMain_, true));
            }
            // Once true it stays true: if the first request fails, the error view is asked for;
            // after a Retry that succeeds, a later failure brings only a toast.
            hasHistory_ = hasHistory_ || !error;
            if (auto* container = qobject_cast<HistoryOrderContainerInterface*>(historyContainnerVC_.data()))
                container->loadHistory(invoices, payments, deliveries);
        }));
}
