#pragma once

class BaseScreenView;
class QWidget;
namespace platform::ui {
class TableView;
}

// The ground of the transaction lists and the overview page: the screen's main view ("vMain",
// filling the screen in the pages' grey) and its table ("tableview", rows sizing themselves),
// which ends above the bottom safe area, or 16 points above the bottom where there is none.
struct TransactionPageGround {
    BaseScreenView* vMain = nullptr;
    platform::ui::TableView* tableview = nullptr;

    static TransactionPageGround build(QWidget* screen);
};
