#pragma once

#include "components/base_view_controller.h"
#include "components/tour_parts_source.h"
#include "components/lk_popover_view.h"
#include "models/menu_enums.h"
#include "platform/ui/page_view_controller.h"
#include "screens/shell/tour_approval_controller_delegate.h"

#include <QList>
#include <QPointer>

class QPushButton;
class LKButton;

// The inbox: two pages, the stored notifications and the approval categories, under two tabs
// whose indicator slides to the chosen one. The bar's option menu puts the notification list
// into edit mode (the bar then offers select all and counts the selection) or opens the push
// preferences. It also hosts the approval tour's step 1.
class InboxController : public BaseViewController,
                        public platform::ui::PageViewControllerDataSource,
                        public platform::ui::PageViewControllerDelegate,
                        public LKPopoverViewDataSource,
                        public LKPopoverViewDelegate,
                        public TourApprovalControllerDelegate,
                        public TourPartsSource {
    Q_OBJECT
    Q_INTERFACES(TourApprovalControllerDelegate TourPartsSource)
    Q_PROPERTY(bool isOpenTour READ isOpenTour WRITE setIsOpenTour)
public:
    static constexpr int kTabHeight = 44;
    static constexpr int kIndicatorHeight = 3;
    static constexpr int kIndicatorSlideMs = 250;

    explicit InboxController(QWidget* parent = nullptr);
    ~InboxController() override;

    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool isOpenTour) { isOpenTour_ = isOpenTour; }
    int currentIndex() const { return currentIndex_; }
    NotificationMenu selectedMenu() const { return selectedMenu_; }
    NotificationOption notificationOption() const { return notificationOption_; }
    int numberSelected() const { return numberSelected_; }
    LKPopoverView* popOver() const { return popOver_; }
    QPushButton* btnNotification() const { return btnNotification_; }
    QPushButton* btnRequireApproval() const { return btnRequireApproval_; }
    QWidget* selectedView() const { return selectedView_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    // The require-approval tab and the "Sales" row of the approval categories.
    QWidget* tourPart(TourPart part) const override;
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    // The bar's right item: the menu button, or the select-all toggle in edit mode.
    QPushButton* rightBarButton() const;
    LKButton* customerRightButton();

    void notificationAction();
    void requireApprovalAction();
    void showMenuOption();
    void selectAllAction();
    void setPageIndex(int index);

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

    // LKPopoverViewDataSource / LKPopoverViewDelegate: the option menu.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    // TourApprovalControllerDelegate.
    void backStep() override;
    void nextStep() override;
    void okStep() override;
    void gotoSales() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void backAction();
    void updateTitle(const QVariant& selectedCount = QVariant());
    void resetEditTransactionAction();
    void backToStep1Dashboard();
    void setupView();
    void addObserver();
    void localization();
    platform::ui::ViewController* createPackageView(bool notificationPage);
    void createLeftBarUI();
    void createRightBarUI();
    void setEnablePageViewController(bool enabled);
    void setSelectedMenu(NotificationMenu menu);
    void navigateToNotificationSettings();
    void placeIndicator(bool animated);

    bool isOpenTour_ = false;
    int currentIndex_ = 0;
    int numberSelected_ = 0;
    bool isHasNoficationData_ = false;
    NotificationOption notificationOption_ = NotificationOption::none;
    NotificationMenu selectedMenu_ = NotificationMenu::Notification;
    LKPopoverView* popOver_ = nullptr;
    QPushButton* btnNotification_ = nullptr;
    QPushButton* btnRequireApproval_ = nullptr;
    QWidget* tabs_ = nullptr;
    QWidget* selectedView_ = nullptr;
    QWidget* containerView_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
    QPointer<LKButton> customerRightButton_;
    QPointer<QPushButton> menuButton_;
    QList<platform::ui::ViewController*> pages_;
};
