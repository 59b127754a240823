#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"

#include <QList>
#include <QString>

#include <memory>

class BaseScreenView;
class Company;
class CompanyViewModel;
class MenuGrouping;
class SideMenuContainer;
class TransactionViewModel;

namespace platform::ui {
class NavigationController;
}

// The left panel of the signed-in shell. Menu mode lists the user's menu groups; tapping an entry
// opens its section in the centre and remembers it under "selectedMenu". Company mode lists the
// user's companies (switching to another), the options row and the sign-out row. It talks to the
// container it sits in only through SideMenuContainer.
class SideMenuController : public BaseViewController,
                           public platform::ui::TableViewDataSource,
                           public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kSectionHeaderHeight = 32;
    static constexpr int kShowMoreHeight = 44;
    static constexpr int kSwitchResultDelayMs = 500;

    explicit SideMenuController(QWidget* parent = nullptr);
    ~SideMenuController() override;

    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);
    void setCompanyViewModel(std::unique_ptr<CompanyViewModel> viewModel);
    // The container to talk to when the menu is not inside one (its parents are searched otherwise).
    void setContainer(SideMenuContainer* container) { container_ = container; }
    SideMenuContainer* container() const;

    // Prepares the menu each time the panel is about to show: menu mode, list collapsed.
    void leftViewWillShow();
    void setupSideMenu();
    void getCompanyToShow();
    bool isHasShowMore() const;
    void openLeftMenuItem(const QString& title, bool isOpenTour = false);
    void navigateToDashboardSpecial();
    void switchCompany(const std::shared_ptr<Company>& company);

    bool isShowingCompanyType() const { return isShowingCompanyType_; }
    bool isShowMoreCompany() const { return isShowMoreCompany_; }
    QString selectedMenuTitle() const { return selectedMenuTitle_; }
    const QList<std::shared_ptr<Company>>& arrayCompanyShow() const { return arrayCompanyShow_; }
    platform::ui::TableView* tbMenu() const { return tbMenu_; }
    // Flips between menu mode and company mode (the header row's company action).
    void toggleCompanyType();

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    platform::ui::NavigationController* centerNavigation() const;
    void hideMenu(std::function<void()> completion = {});
    void confirmSignOut();
    void openExpenses(platform::ui::NavigationController* navigation);

    std::unique_ptr<TransactionViewModel> transactionVM_;
    std::unique_ptr<CompanyViewModel> companyVM_;
    SideMenuContainer* container_ = nullptr;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tbMenu_ = nullptr;
    QList<std::shared_ptr<MenuGrouping>> arrMenu_;
    QList<std::shared_ptr<Company>> arrCompany_;
    QList<std::shared_ptr<Company>> arrayCompanyShow_;
    bool isShowingCompanyType_ = false;
    bool isShowMoreCompany_ = false;
    QString selectedMenuTitle_;
};
