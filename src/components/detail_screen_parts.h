#pragma once

#include <QPointer>

#include <functional>

class LKPopoverView;
class LKPopoverViewDataSource;
class LKPopoverViewDelegate;
class QPushButton;
class QWidget;

namespace platform::ui {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace platform::ui

// Pieces the view-based detail screens build alike.
namespace DetailScreenParts {

// The More button of a detail screen's bar ("btnMore"): the white "More" picture; a tap runs
// `tapped`.
QPushButton* makeMoreButton(std::function<void()> tapped);

// Opens the screen's list of options under its bar's More button, a third of `width` in from
// the screen's right edge; the list ("popover") is made on first use and asks `dataSource` for
// its rows each time it opens.
void showActionList(QPointer<LKPopoverView>& popover, QWidget* screen, LKPopoverViewDataSource* dataSource,
                    LKPopoverViewDelegate* delegate, int width);

// A table ("tableView") that does not scroll by itself: it is as tall as its rows, for a page
// whose own scroll view scrolls it; rows size themselves.
platform::ui::TableView* makeFittedTable(QWidget* parent, platform::ui::TableViewDataSource* dataSource,
                                         platform::ui::TableViewDelegate* delegate);

}  // namespace DetailScreenParts
