#include "screens/ctdetail/base_ct_detail_view_controller.h"

#include "components/base_table_screen_view.h"
#include "components/view_controller_util.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/form/base_create_controller.h"

#include <QVBoxLayout>

BaseCTDetailViewController::BaseCTDetailViewController(QWidget* parent) : BaseViewController(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseTableScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    auto* table = new platform::ui::TableView(mainView_);
    table->setObjectName(QStringLiteral("tableView"));
    auto* viewLayout = new QVBoxLayout(mainView_);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(table);
    mainView_->setupTableView(table);
    layout->addWidget(mainView_);
}

BaseCTDetailViewController::~BaseCTDetailViewController() = default;

platform::ui::TableView* BaseCTDetailViewController::tableView() const
{
    return mainView_->tableView();
}

void BaseCTDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    initialization();
}

void BaseCTDetailViewController::initialization()
{
    tableView()->setAllowsSelection(false);
}

void BaseCTDetailViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    tableView()->setAllowsSelection(true);
}

// --- Answering the form ---

void BaseCTDetailViewController::postAnswer(const QString& name, const QVariantMap& userInfo) const
{
    answerTarget_.post(name, userInfo);
}

void BaseCTDetailViewController::closeEditor()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void BaseCTDetailViewController::closeToForm()
{
    if (UIViewControllerExt::getFirstViewControllerOccurenceWithClass(this, BaseCreateController::staticMetaObject))
        UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(this, BaseCreateController::staticMetaObject);
    else
        closeEditor();
}

// --- Loading and empty states ---

void BaseCTDetailViewController::setActivityIndicatorVisible(bool visible)
{
    setActivityIndicatorVisible(visible, true);
}

void BaseCTDetailViewController::setActivityIndicatorVisible(bool visible, bool withOverlay)
{
    mainView_->setActivityIndicatorVisible(visible, withOverlay);
}

void BaseCTDetailViewController::hideEmptyView()
{
    mainView_->hideEmptyView();
}

void BaseCTDetailViewController::showEmptyDataView()
{
    mainView_->showEmptyDataView();
}

void BaseCTDetailViewController::showEmptyDataInView(QWidget* view)
{
    mainView_->showEmptyDataInView(view);
}

void BaseCTDetailViewController::showNoConnectionViewWithActionHandler(std::function<void()> handler)
{
    mainView_->showNoConnectionViewWithActionHandler(std::move(handler));
}

void BaseCTDetailViewController::showNoResultFoundView()
{
    mainView_->showNoResultFoundView();
}

void BaseCTDetailViewController::showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                                        const QString& actionTitle, std::function<void()> handler)
{
    mainView_->showEmptyViewWithImage(image, title, detail, actionTitle, std::move(handler), platform::ui::fillParent());
}

void BaseCTDetailViewController::showBigEmptyViewWithImage(const QIcon& image, const QString& title,
                                                           const QString& detail, const QString& actionTitle,
                                                           std::function<void()> handler)
{
    mainView_->showBigEmptyViewWithImage(image, title, detail, actionTitle, std::move(handler),
                                         platform::ui::fillParent());
}

void BaseCTDetailViewController::showEmptyViewInView(QWidget* view, const QIcon& image, const QString& title,
                                                     const QString& detail, const QString& actionTitle,
                                                     std::function<void()> handler)
{
    mainView_->showEmptyViewInView(view, image, title, detail, actionTitle, std::move(handler));
}
