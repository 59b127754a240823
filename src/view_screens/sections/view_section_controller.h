#pragma once

#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"
#include "screens/shell/base_center_view_controller.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class TransactionOverviewVC;
class TransactionPagesService;
class TransactionTableViewController;
class TransactionTableViewControllerDelegate;
namespace platform::ui {
class FloatingActionButton;
}

// The ground of the view-based document sections: a tab bar 50 points high over a horizontal
// swipe pager (no bouncing, on the light grey ground) whose items are the views of the
// section's pages, and the floating creation button over both. The pages are the view-based
// overview tab and lists; the section answers the tab bar's and the pager's questions.
class ViewSectionController : public BaseCenterViewController,
                              public LKTabBarViewDataSource,
                              public LKTabBarViewDelegate,
                              public platform::ui::SwipePagerDataSource,
                              public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kPagerScrollMs = 500;
    static constexpr int kReselectMs = 200;

    using ServiceMaker = std::function<std::unique_ptr<TransactionPagesService>()>;

    explicit ViewSectionController(QWidget* parent = nullptr);
    ~ViewSectionController() override;

    // Makes the request layer of each page (and of the section's own requests); a test hands in
    // fakes before the screen loads.
    void setServiceMaker(ServiceMaker maker) { serviceMaker_ = std::move(maker); }

    // The text of a key of the string tables, upper-cased, as the tab titles show it.
    static QString tabTitle(const QString& key);

    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* pagerView() const { return pagerView_; }
    platform::ui::FloatingActionButton* btnAction() const { return btnAction_; }

protected:
    std::unique_ptr<TransactionPagesService> makeService() const;
    // A new page (not yet loaded): the overview tab of a TransactionOverviewType, a list of a
    // document kind told of its chosen rows.
    TransactionOverviewVC* makeOverviewPage(qint64 overviewType);
    TransactionTableViewController* makeListPage(qint64 transactionType,
                                                 TransactionTableViewControllerDelegate* delegate);
    // The view the pager shows for a page: the page itself, loaded.
    static QWidget* pageView(platform::ui::ViewController* page);

    // Makes the tab bar and the pager (this screen their data source and delegate) and puts them
    // in the screen, the tab bar on top, both below the creation button when there is one.
    void setupTabsAndPager();
    // Makes the creation button over the screen's view.
    void setupCreationButton(bool sticky);
    void scrollPagerTo(qint64 index);

private:
    ServiceMaker serviceMaker_;
    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* pagerView_ = nullptr;
    QPointer<platform::ui::FloatingActionButton> btnAction_;
    // Pages made here; those the pager never took are deleted with the screen.
    QList<QPointer<platform::ui::ViewController>> pages_;
};
