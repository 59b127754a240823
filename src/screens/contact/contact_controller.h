#pragma once

#include "models/menu_enums.h"
#include "platform/ui/floating_action_button.h"
#include "screens/shell/two_page_section_controller.h"

class ContactListController;

// The contacts section: the customer and vendor buttons over a pager of the two lists, and the
// floating add button whose menu offers the kinds of contact the user's roles may create; its items
// act on the page at `currentIndex` (the tab the header shows, `selectedMenu`, also follows a
// finished swipe).
class ContactController : public TwoPageSectionController, public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
public:
    static constexpr int kAddButtonSize = 50;

    explicit ContactController(QWidget* parent = nullptr);
    ~ContactController() override;

    QPushButton* customerButton() const { return leftButton(); }
    QPushButton* vendorButton() const { return rightButton(); }
    ContactMenu selectedMenu() const { return selectedIndex() == 0 ? ContactMenu::customer : ContactMenu::vendor; }
    platform::ui::FloatingActionButton* floatingButton() const { return floatingButton_; }

    void customerButtonTouchUpInside() { chooseTab(0); }
    void vendorButtonTouchUpInside() { chooseTab(1); }

    // FloatingActionButtonDelegate.
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

protected:
    void viewDidLoad() override;
    // The customer list page (0) or the vendor list page (1).
    platform::ui::ViewController* createPage(int index) const override;

private:
    void localization();
    void reloadPageOfType(qint64 type);
    void setupFloatingButton();
    ContactListController* currentPage() const;

    platform::ui::FloatingActionButton* floatingButton_ = nullptr;
};
