#pragma once

#include "platform/ui/floating_action_button.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/sections/view_section_controller.h"
#include "view_screens/transaction/transaction_table_view_controller.h"

#include <memory>

class TransactionPagesService;

// The view-based expenses section: asks the service whether the expenses overview is offered,
// then shows a tab bar over a swipe pager with the overview (when offered) and the expense list.
// Its add button opens the older expense form; a chosen row opens the expense detail.
// After a save, a change or a delete the list goes back to its first page (a created expense
// shown at once instead brings the list tab forward). For users who may create expenses it
// offers the first step of the older expense tour.
class ExpenseViewController : public ViewSectionController,
                              public TransactionTableViewControllerDelegate,
                              public platform::ui::FloatingActionButtonDelegate,
                              public CreateSaleQuoteViewControllerDelegate,
                              public DetailTransactionViewControllerDelegate,
                              public TourExpenseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate DetailTransactionViewControllerDelegate
                     TourExpenseViewControllerDelegate)
    Q_PROPERTY(bool isOpenTour READ isOpenTour WRITE setIsOpenTour)
public:
    static constexpr qint64 kExpenseTour = 4;
    static constexpr qint64 kExpensesOverview = 2;
    static constexpr int kDeferMs = 200;

    explicit ExpenseViewController(QWidget* parent = nullptr);
    ~ExpenseViewController() override;

    bool canShowOverview() const { return canShowOverview_; }
    // Set by an opener: offer tour step 1 each time the screen is about to show.
    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool value) { isOpenTour_ = value; }

    TransactionOverviewVC* overview() const { return overview_; }
    TransactionTableViewController* expense() const { return expense_; }

    void setupView();
    void openTour(int step);
    void btnActionDidClick();
    void openCreateScreen(bool isOpenTour);
    void clearFilter();

    // LKTabBarViewDataSource / LKTabBarViewDelegate
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

    // TransactionTableViewControllerDelegate
    void transactionTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction) override;

    // FloatingActionButtonDelegate: the button holds no items, so every tap comes here.
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

    // Answers of the older form, the older detail and the tour overlay.
    void saveSuccessfully() override;
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override;
    void deleted(const std::shared_ptr<TransInvoice>& document) override;
    void reloadAfterSuccessWith(qint64 type) override;
    void nextStep() override;
    void closeStep() override;
    double getContentSizeHeight() override;
    void scrollTableTo(double offset) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void getExpensesOverview();
    void clearFilterLater();
    void showAddButton();

    std::unique_ptr<TransactionPagesService> service_;
    TransactionOverviewVC* overview_ = nullptr;
    TransactionTableViewController* expense_ = nullptr;
    bool canShowOverview_ = false;
    bool isOpenTour_ = false;
};
