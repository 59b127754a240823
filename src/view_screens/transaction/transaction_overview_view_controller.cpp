/*
 * Fetches the overview of one document kind and writes its three figures into the cards of a
 * TransactionOverviewView. The first load, pull to refresh, document changes and retries all go
 * through getOverview, whose successful reply shows the cards and passes the figures to
 * setupTransactionOverview. type_ is given at construction; it goes with each request and also
 * decides the dots' colour.
 */
#include "view_screens/transaction/transaction_overview_view_controller.h"

#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "platform/ui/guarded.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/transaction_pages_service.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

namespace {

constexpr qint64 kExpenses = 2;

}  // namespace

TransactionOverviewViewController::TransactionOverviewViewController(qint64 type, QWidget* parent)
    : BaseViewController(parent), type_(type), service_(std::make_unique<TransactionPagesService>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view is made in the constructor, so mView_ is there before viewDidLoad. With this screen
    // as its scroll delegate, a pull arrives in scrollScreenShouldRefresh.
    mView_ = BaseView::create<TransactionOverviewView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setScrollDelegate(this);
    layout->addWidget(mView_);
}

TransactionOverviewViewController::~TransactionOverviewViewController() = default;

void TransactionOverviewViewController::setService(std::unique_ptr<TransactionPagesService> service)
{
    service_ = std::move(service);
}

void TransactionOverviewViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Keeps the placeholder amounts out of sight until a request succeeds; if the first one fails,
    // the cards stay hidden.
    mView_->setAllContainerVisible(false);
    getOverview();
    // The figures follow every document saved, approved or deleted anywhere.
    DocumentChanges::observe(this, [this](const QVariant&) { getOverview(); });
}

void TransactionOverviewViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    getOverview();
}

void TransactionOverviewViewController::getOverview()
{
    mView_->setActivityIndicatorVisible(true);
    service_->getOverViewWithType(
        type_,
        platform::ui::guarded(this,
                              [this](const std::shared_ptr<TransOverview>& overview, bool) {
                                  mView_->setActivityIndicatorVisible(false);
                                  mView_->setAllContainerVisible(true);
                                  setupTransactionOverview(overview);
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            // Only the indicator is reset on failure. The cards are left alone, so figures from an
            // earlier success stay on screen beside the error.
            mView_->setActivityIndicatorVisible(false);
            showErrorMessage(error.withCode(code), [this] { getOverview(); }, ErrorPresentation::inView(mView_, false));
        }));
}

void TransactionOverviewViewController::setupTransactionOverview(const std::shared_ptr<TransOverview>& overview)
{
    if (!overview)
        return;
    // Expenses: three blue dots (the app's blue stands for the plain one); the other kinds keep
    // orange, red and green.
    const std::optional<QColor> dot = type_ == kExpenses ? std::optional<QColor>(UIColorExt::blueColor()) : std::nullopt;
    // A missing figure becomes an empty title and amount. If an earlier reply had an overdue
    // figure and this one has none, the card goes blank and does not keep the old amount.
    const auto nameOf = [](const std::shared_ptr<TransOverviewTotal>& figure) {
        return figure ? figure->name : QString();
    };
    const auto totalOf = [](const std::shared_ptr<TransOverviewTotal>& figure) {
        return figure ? figure->totalStr : QString();
    };
    // The figures' own names take the place of the localized titles the cards were built with.
    // Open, overdue and payment figures go to the unpaid, due date and received cards, in that
    // order.
    mView_->setUnpaidTransactionWithTitle(nameOf(overview->openTransaction), dot, totalOf(overview->openTransaction));
    mView_->setDueDateTransactionWithTitle(nameOf(overview->overdueTransaction), dot,
                                           totalOf(overview->overdueTransaction));
    mView_->setReceivedTransactionWithTitle(nameOf(overview->paymentTransaction), dot,
                                            totalOf(overview->paymentTransaction));
}
