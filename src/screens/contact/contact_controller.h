#pragma once

#include "models/menu_enums.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/page_view_controller.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"

#include <QList>
#include <QPointer>

class ContactListController;
class QPushButton;

// The contacts section: a header with the customer and vendor buttons and an indicator under the
// selected one, over a pager of the two lists, and the floating add button whose menu offers the
// kinds of contact the user's roles may create. The section sends no request of its own.
//
// The page a button or the side menu chose (`currentIndex`) is kept apart from the tab the header
// shows (`selectedMenu`, which also follows a finished swipe): the add button's items act on the
// page at `currentIndex`.
class ContactController : public BaseCenterViewController,
                          public platform::ui::PageViewControllerDataSource,
                          public platform::ui::PageViewControllerDelegate,
                          public platform::ui::FloatingActionButtonDelegate,
                          public SideMenuSection {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 50;
    static constexpr int kIndicatorHeight = 3;
    static constexpr int kAddButtonSize = 50;

    explicit ContactController(QWidget* parent = nullptr);
    ~ContactController() override;

    QPushButton* customerButton() const { return customerButton_; }
    QPushButton* vendorButton() const { return vendorButton_; }
    QWidget* selectView() const { return selectView_; }
    // The indicator's leading offset, in points.
    int selectViewLeadingConstraint() const { return selectViewLeadingConstraint_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    int currentIndex() const { return currentIndex_; }
    ContactMenu selectedMenu() const { return selectedMenu_; }
    platform::ui::FloatingActionButton* floatingButton() const { return floatingButton_; }

    // The side menu chose the section again: back to the customer page.
    void reloadDataFromLeftMenu() override;
    void customerButtonTouchUpInside();
    void vendorButtonTouchUpInside();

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

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

private:
    void build();
    void setupView();
    void localization();
    void setupFloatingButton();
    void setPageIndex(int index);
    void setSelectedMenu(ContactMenu menu);
    void placeSelectView();
    // The customer list page (true) or the vendor list page (false).
    platform::ui::ViewController* createView(bool isCustomer) const;
    ContactListController* currentPage() const;

    int currentIndex_ = 0;
    ContactMenu selectedMenu_ = ContactMenu::customer;
    int selectViewLeadingConstraint_ = 0;
    QList<platform::ui::ViewController*> pages_;

    QWidget* headerView_ = nullptr;
    QPushButton* customerButton_ = nullptr;
    QPushButton* vendorButton_ = nullptr;
    QWidget* selectView_ = nullptr;
    QWidget* containerView_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
    platform::ui::FloatingActionButton* floatingButton_ = nullptr;
};
