/*
 * Builds the section's container on the first answer about the overview and reuses it afterwards.
 * Loading the view and choosing the section again both go through getOverviewAPI, which ends in
 * setupUI either at once or when the service answers. The two flags set by the appearance methods
 * steer this: one lets a menu choice ask again, the other tells setupUI that the screen is still
 * coming into view.
 */
#include "screens/sales/section_host_controller.h"

#include "components/base_screen_view.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/sales/section_container_controller.h"
#include "screens/transaction/transaction_view_model.h"

#include <QVBoxLayout>

SectionHostController::SectionHostController(QWidget* parent)
    : BaseCenterViewController(parent), transactionVM_(std::make_unique<TransactionViewModel>())
{
}

SectionHostController::~SectionHostController() = default;

void SectionHostController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    transactionVM_ = std::move(viewModel);
}

void SectionHostController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vContainer_ = BaseView::create<BaseScreenView>(this);
    vContainer_->setObjectName(QStringLiteral("vContainer"));
    auto* holder = new QVBoxLayout(vContainer_);
    holder->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vContainer_);
    getOverviewAPI();
}

void SectionHostController::viewWillAppear(bool animated)
{
    BaseCenterViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    isOpenPage_ = true;
    appearing_ = true;
}

void SectionHostController::viewDidAppear(bool animated)
{
    BaseCenterViewController::viewDidAppear(animated);
    appearing_ = false;
}

SectionContainerController* SectionHostController::container() const
{
    return container_;
}

platform::ui::ViewController* SectionHostController::childForAppearance() const
{
    return container_;
}

void SectionHostController::reloadDataFromLeftMenu()
{
    if (isOpenPage_)
        getOverviewAPI();
}

void SectionHostController::getOverviewAPI()
{
    // Without the right to an overview the service is not asked, and the section opens at once.
    if (!overviewRule()) {
        setupUI(false);
        return;
    }
    vContainer_->setActivityIndicatorVisible(true, true);
    transactionVM_->getOverview(overviewType(), platform::ui::guarded(this, [this](const auto&, bool show, const auto&) {
                                    vContainer_->setActivityIndicatorVisible(false);
                                    setupUI(show);
                                }));
}

void SectionHostController::setupUI(bool canShowOverview)
{
    if (!container_) {
        container_ = makeContainer();
        // The flag goes in before the view loads, because the container builds its pages once, the
        // first time they are asked for.
        container_->setCanShowOverview(canShowOverview);
        container_->setCurrentIndex(0);
        vContainer_->layout()->addWidget(container_);
        container_->loadViewIfNeeded();
        // A container that comes while the screen is on view (or coming into view) joins it.
        if (isAppeared() || appearing_)
            container_->beginAppearanceTransition(true, false);
        // A container made between viewWillAppear and viewDidAppear gets only the first half here,
        // since the screen itself has not finished appearing.
        if (isAppeared())
            container_->endAppearanceTransition();
        return;
    }
    container_->setCanShowOverview(canShowOverview);
    // The return to the first tab precedes the reload, because reloadTab refreshes the button's
    // items only when that tab is current.
    if (container_->currentIndex() != 0) {
        container_->setCurrentIndex(0);
        container_->selectPage(0, false);
    }
    container_->reloadTab();
}
