/*
 * Loads one warehouse and shows it: viewDidLoad() builds the view, becomes the info page's
 * delegate and sends the first request. Pull to refresh and the retry after a failure come back to
 * the same getWarehouseDetail(), so one callback handles the outcome of all three. The warehouse
 * has to be set before the view loads, because without it getWarehouseDetail() returns before
 * asking.
 */
#include "view_screens/products/warehouse_detail_view_controller.h"

#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "services/answer_reading.h"
#include "view_screens/products/warehouse_detail_view.h"

#include <QPointer>
#include <QVBoxLayout>

WarehouseDetailViewController::WarehouseDetailViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<ProductViewModel>())
{
}

WarehouseDetailViewController::~WarehouseDetailViewController() = default;

// A null argument keeps the model made in the constructor, so viewModel_ can be used without a
// check.
void WarehouseDetailViewController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void WarehouseDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<WarehouseDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    layout->addWidget(mView_);
    // infoView() is used at once, which relies on create() having run the view's initialization(),
    // where the page is made.
    mView_->infoView()->setDelegate(this);
    setContentView(QStringLiteral("Warehouse Detail"));
    mView_->infoView()->setActivityIndicatorVisible(true);
    getWarehouseDetail();
}

void WarehouseDetailViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
    setTitle(platform::localized("WarehouseDetail-Title"));
}

void WarehouseDetailViewController::getWarehouseDetail()
{
    if (!warehouse_ || !mView_)
        return;
    // The panel of an earlier failure goes as soon as the screen asks again.
    mView_->hideEmptyView();
    viewModel_->getWarehouseDetailWithWarehouse(
        warehouse_, platform::ui::guarded(this, [this](const std::shared_ptr<Warehouse>& detail,
                                                       const ProductViewModel::Error& error) {
            WarehouseDetailInfoView* info = mView_->infoView();
            // Both indicators stop before the outcome is examined, so a failure ends them just as
            // a success does.
            info->setActivityIndicatorVisible(false);
            info->stopRefreshing();
            // An answer without its warehouse is a failure; the values shown stay.
            const std::optional<platform::Error> failure =
                error ? error : (detail ? std::nullopt : std::optional(AnswerReading::invalidResponseFormat()));
            if (failure) {
                // The retry can run long after this callback has returned, so it holds a weak
                // pointer and does nothing once the controller is gone.
                QPointer<WarehouseDetailViewController> self(this);
                showErrorMessage(
                    *failure,
                    [self] {
                        if (self)
                            self->getWarehouseDetail();
                    },
                    ErrorPresentation::inView(mView_, false));
                return;
            }
            setupWarehouseDetail();
        }));
}

// Reads warehouse_ rather than the answer's pointer, so it shows whatever that shared record holds
// at the time of the call.
void WarehouseDetailViewController::setupWarehouseDetail()
{
    if (warehouse_ && mView_)
        mView_->infoView()->setupDetailWithName(warehouse_->name, warehouse_->code, warehouse_->address,
                                                warehouse_->desc);
}

void WarehouseDetailViewController::warehouseDetailShouldRefresh()
{
    getWarehouseDetail();
}
