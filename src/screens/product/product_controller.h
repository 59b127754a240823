#pragma once

#include "models/menu_enums.h"
#include "screens/shell/two_page_section_controller.h"

// The products section: the product and warehouse buttons over a pager of the product list and the
// warehouse list. The header follows the page shown at the end of every swipe; a tap on a button
// shows its page at once.
class ProductController : public TwoPageSectionController {
    Q_OBJECT
public:
    explicit ProductController(QWidget* parent = nullptr);
    ~ProductController() override;

    QPushButton* productButton() const { return leftButton(); }
    QPushButton* warehouseButton() const { return rightButton(); }
    ProductMenu selectedMenu() const { return selectedIndex() == 0 ? ProductMenu::product : ProductMenu::warehouse; }

    void productButtonAction() { chooseTab(0); }
    void warehouseButtonAction() { chooseTab(1); }

protected:
    void viewDidLoad() override;
    // The product list page (0) or the warehouse list page (1).
    platform::ui::ViewController* createPage(int index) const override;

private:
    void localization();
};
