#pragma once

#include "models/menu_enums.h"
#include "platform/ui/page_view_controller.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"

#include <QList>
#include <QPointer>

class QPushButton;

// The products section: a header with the product and warehouse buttons and an indicator under
// the selected one, over a pager of the two pages (the product list and the warehouse list). The
// section sends no request of its own; each page loads itself. The header follows the page shown
// at the end of every swipe; a tap on a button shows its page at once.
class ProductController : public BaseCenterViewController,
                          public platform::ui::PageViewControllerDataSource,
                          public platform::ui::PageViewControllerDelegate,
                          public SideMenuSection {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 50;
    static constexpr int kIndicatorHeight = 3;

    explicit ProductController(QWidget* parent = nullptr);
    ~ProductController() override;

    QPushButton* productButton() const { return productButton_; }
    QPushButton* warehouseButton() const { return warehouseButton_; }
    QWidget* selectView() const { return selectView_; }
    QWidget* containerView() const { return containerView_; }
    // The indicator's leading offset, in points.
    int selectViewLeadingConstraint() const { return selectViewLeadingConstraint_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    int currentIndex() const { return currentIndex_; }
    ProductMenu selectedMenu() const { return selectedMenu_; }

    // The side menu chose the section again: the product page, without asking either page to reload.
    void reloadDataFromLeftMenu() override;
    void productButtonAction();
    void warehouseButtonAction();

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

private:
    void build();
    void setupView();
    void localization();
    void setPageIndex(int index);
    void setSelectedMenu(ProductMenu menu);
    void placeSelectView();
    // The product list page (true) or the warehouse list page (false).
    platform::ui::ViewController* createView(bool isProduct) const;

    int currentIndex_ = 0;
    ProductMenu selectedMenu_ = ProductMenu::product;
    int selectViewLeadingConstraint_ = 0;
    QList<platform::ui::ViewController*> pages_;

    QWidget* headerView_ = nullptr;
    QPushButton* productButton_ = nullptr;
    QPushButton* warehouseButton_ = nullptr;
    QWidget* selectView_ = nullptr;
    QWidget* containerView_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
};
