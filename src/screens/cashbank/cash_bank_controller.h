#pragma once

#include "models/menu_enums.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/page_view_controller.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <functional>
#include <memory>

class AccountViewModel;
class BaseScreenView;
class QPushButton;
class TransInvoice;

// The cash and bank section: up to three tabs (overview, cash and bank accounts, credit-card
// accounts) with an underline that slides under the selected tab, over one pager of their pages.
// Whether the overview exists is the service's flag, asked when the section opens and every time
// the side menu opens it again; a changed flag rebuilds the pager's pages so that tabs and pages
// always agree. The floating create button offers the bank documents the user's role allows;
// a saved one opens its detail.
class CashBankController : public BaseCenterViewController,
                           public platform::ui::PageViewControllerDataSource,
                           public platform::ui::PageViewControllerDelegate,
                           public platform::ui::FloatingActionButtonDelegate,
                           public CreateBankWithdrawalViewControllerDelegate,
                           public CreateBankDepositViewControllerDelegate,
                           public CreateBankTransferViewControllerDelegate,
                           public SideMenuSection {
    Q_OBJECT
    Q_INTERFACES(CreateBankWithdrawalViewControllerDelegate CreateBankDepositViewControllerDelegate
                     CreateBankTransferViewControllerDelegate)
public:
    static constexpr int kMenuHeight = 50;
    static constexpr int kLineHeight = 3;
    static constexpr int kLineSlideMs = 250;
    static constexpr int kActionButtonSize = 64;

    explicit CashBankController(QWidget* parent = nullptr);
    ~CashBankController() override;

    // Makes the view models of the section and of the pages it builds; a test hands in one that
    // makes fakes before the section loads. Unset, each screen makes its own.
    using ViewModelMaker = std::function<std::unique_ptr<AccountViewModel>()>;
    void setViewModelMaker(ViewModelMaker maker);

    bool canShowOverview() const { return canShowOverview_; }
    bool canShowMainBalance() const { return canShowMainBalance_; }
    int currentIndex() const { return currentIndex_; }
    CashBankMenu selectedMenu() const { return selectedMenu_; }
    // The underline's leading offset and width, in points.
    int constraintLeftLine() const { return constraintLeftLine_; }
    int constraintWidthLine() const { return constraintWidthLine_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    BaseScreenView* vMain() const { return vMain_; }
    QWidget* vMenu() const { return vMenu_; }
    QPushButton* btnOverview() const { return btnOverview_; }
    QPushButton* btnCashBank() const { return btnCashBank_; }
    QPushButton* btnCreditCard() const { return btnCreditCard_; }
    platform::ui::FloatingActionButton* btnAction() const { return btnAction_; }

    // The side menu opened the section again: the first page, and the flags asked again; on the
    // answer every page reloads.
    void reloadDataFromLeftMenu() override;
    void overviewAction();
    void cashBankAction();
    void creditCardAction();
    void getOverViewStatus(bool reload = false);

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

    // FloatingActionButtonDelegate.
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

    // The bank forms' answers: the saved document's detail opens at once.
    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override;
    void onSuccessfullyCreatedBankDeposit(const std::shared_ptr<TransInvoice>& deposit) override;
    void onSuccessfullyCreatedBankTransfer(const std::shared_ptr<TransInvoice>& transfer) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

private:
    void build();
    void localization();
    void setupView();
    void buildPages();
    void setPageIndex(int index);
    void setSelectedMenu(CashBankMenu menu);
    void placeLine(bool animated);
    void setupActionButton();
    // A create item named `name`: its title, its 24-point icon, and `completion` on a tap.
    platform::ui::FloatingActionButtonItem* setupFloatingItem(const char* name, const QString& title, const QString& icon,
                                                              std::function<void()> completion);
    void openDetail(const std::shared_ptr<TransInvoice>& document);

    std::unique_ptr<AccountViewModel> accountVM_;
    ViewModelMaker viewModelMaker_;
    bool canShowOverview_ = false;
    bool canShowMainBalance_ = false;
    bool pagesShowOverview_ = false;  // the flag the pages were built for
    int currentIndex_ = 0;
    CashBankMenu selectedMenu_ = CashBankMenu::cashBank;
    int constraintLeftLine_ = 0;
    int constraintWidthLine_ = 0;
    QList<platform::ui::ViewController*> pages_;

    BaseScreenView* vMain_ = nullptr;
    QWidget* vMenu_ = nullptr;
    QPushButton* btnOverview_ = nullptr;
    QPushButton* btnCashBank_ = nullptr;
    QPushButton* btnCreditCard_ = nullptr;
    QWidget* vLine_ = nullptr;
    QWidget* vContainer_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
    platform::ui::FloatingActionButton* btnAction_ = nullptr;
    platform::ui::FloatingActionButtonItem* itemBankWithdrawal_ = nullptr;
    platform::ui::FloatingActionButtonItem* itemBankDeposit_ = nullptr;
    platform::ui::FloatingActionButtonItem* itemBankTransfer_ = nullptr;
};
