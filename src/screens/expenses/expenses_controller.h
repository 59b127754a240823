#pragma once

#include "platform/ui/page_view_controller.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <memory>

class QLabel;
class QPushButton;
class TransInvoice;

// The expenses section: a bar of two labels (overview, expenses) with an underline that slides
// under the page shown, over a pager of the expenses overview (only when the service offers it)
// and the expense list. Its add button opens the entry form of a new expense; a save, a change
// or a delete brings the list forward and reloads it from its first page. It also offers step 1
// of the guided expense tour.
class ExpensesController : public BaseCenterViewController,
                           public platform::ui::PageViewControllerDataSource,
                           public platform::ui::PageViewControllerDelegate,
                           public CreateTransactionControllerDelegate,
                           public TransactionDetailControllerDelegate,
                           public TransactionDetailViewControllerDelegate,
                           public TourExpenseStep1ControllerDelegate,
                           public TourExpenseViewControllerDelegate,
                           public SideMenuSection {
    Q_OBJECT
    Q_INTERFACES(CreateTransactionControllerDelegate TransactionDetailControllerDelegate
                     TransactionDetailViewControllerDelegate TourExpenseStep1ControllerDelegate
                         TourExpenseViewControllerDelegate)
    Q_PROPERTY(bool canShowOverview READ canShowOverview WRITE setCanShowOverview)
    Q_PROPERTY(bool isBackTourFromStep2 READ isBackTourFromStep2 WRITE setIsBackTourFromStep2)
public:
    static constexpr qint64 kExpenseTour = 4;
    static constexpr int kMenuHeight = 50;
    static constexpr int kLineHeight = 3;
    static constexpr int kLineInset = 16;
    static constexpr int kLineSlideMs = 300;
    static constexpr int kDetailDelayMs = 300;
    static constexpr int kAddButtonSize = 64;

    explicit ExpensesController(QWidget* parent = nullptr);
    ~ExpensesController() override;

    bool canShowOverview() const { return canShowOverview_; }
    void setCanShowOverview(bool value) { canShowOverview_ = value; }
    bool isBackTourFromStep2() const { return isBackTourFromStep2_; }
    void setIsBackTourFromStep2(bool value) { isBackTourFromStep2_ = value; }
    int currentIndex() const { return currentIndex_; }
    // The underline's leading offset in the bar and its width, in points.
    int constraintLeftLine() const { return constraintLeftLine_; }
    int constraintWidthLine() const { return constraintWidthLine_; }
    const QList<platform::ui::ViewController*>& pages();
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }

    // The side menu opened the section again: the first page comes back; nothing reloads.
    void reloadDataFromLeftMenu() override;
    void overviewAction();
    void expensesAction();
    void addExpensesAction();

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

    // Answers of the entry form and the detail screens.
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override;
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;
    void reloadAfterSuccess(qint64 type);

    // The tour overlays' answers.
    void closeStepTourExpense() override;
    void nextStepTourExpense() override;
    void nextStep() override;
    double getContentSizeHeight() override;
    void scrollTableTo(double offset) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

    virtual platform::ui::ViewController* createPackageView(bool isList);

private:
    void build();
    void localization();
    void setupView();
    void setupOpenTour();
    void openTour();
    void setCurrentIndex(int index);
    void setPageIndex(int index);
    void activeOverviewButton(bool active);
    void activeExpensesButton(bool active);
    void placeLine(bool animated);

    bool canShowOverview_ = false;
    bool isBackTourFromStep2_ = false;
    int currentIndex_ = 0;
    int constraintLeftLine_ = 0;
    int constraintWidthLine_ = 0;
    bool pagesMade_ = false;
    QList<platform::ui::ViewController*> pages_;

    QWidget* vMenu_ = nullptr;
    QWidget* vOverview_ = nullptr;
    QWidget* vExpenses_ = nullptr;
    QLabel* lblOverview_ = nullptr;
    QLabel* lblExpenses_ = nullptr;
    QWidget* vLine_ = nullptr;
    QWidget* vContainer_ = nullptr;
    QPushButton* btnAddExpenses_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
};
