/*
 * Makes the More button, the option list it can open and a table that grows with its rows. The
 * functions keep no state of their own: the popover lives in the caller's pointer, and the button
 * and table carry their behaviour in connections that end with them.
 */
#include "components/detail_screen_parts.h"

#include "components/kit_styles.h"
#include "components/lk_popover_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPushButton>

namespace {

constexpr int kMoreButtonWidth = 40;
constexpr int kMoreButtonHeight = 44;
constexpr int kMoreIconSize = 24;

}  // namespace

namespace DetailScreenParts {

QPushButton* makeMoreButton(std::function<void()> tapped)
{
    // Made without a parent, so the caller has to place it in a widget or layout that takes
    // ownership.
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("btnMore"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("More"), Qt::white));
    button->setIconSize(QSize(kMoreIconSize, kMoreIconSize));
    button->setFixedSize(kMoreButtonWidth, kMoreButtonHeight);
    KitStyles::iconButton(button);
    // The handler is moved into the connection and lives as long as the button, so whatever it
    // captures must stay valid that long. An empty handler makes a tap do nothing.
    QObject::connect(button, &QPushButton::clicked, button, [tapped = std::move(tapped)] {
        if (tapped)
            tapped();
    });
    return button;
}

void showActionList(QPointer<LKPopoverView>& popover, QWidget* screen, LKPopoverViewDataSource* dataSource,
                    LKPopoverViewDelegate* delegate, int width)
{
    if (!screen)
        return;
    // The guarded pointer turns null when the popover is destroyed, and the next call makes a new
    // one. The data source and delegate are set only at creation; later calls reuse the first pair
    // while that popover lives.
    if (!popover) {
        popover = BaseView::create<LKPopoverView>(screen);
        popover->setObjectName(QStringLiteral("popover"));
        popover->setDataSource(dataSource);
        popover->setDelegate(delegate);
    }
    popover->setTableWidth(width);
    popover->reloadData();
    // The point is given in window coordinates. For a screen 390 wide and a list 240 wide it lies
    // at 390 - 80 = 310 from the screen's left edge, at its top.
    popover->showPopoverFromPoint(screen->mapTo(screen->window(), QPoint(screen->width() - width / 3, 0)));
}

platform::ui::TableView* makeFittedTable(QWidget* parent, platform::ui::TableViewDataSource* dataSource,
                                         platform::ui::TableViewDelegate* delegate)
{
    using platform::ui::TableView;
    auto* table = new TableView(parent);
    table->setObjectName(QStringLiteral("tableView"));
    table->setScrollEnabled(false);
    platform::ui::setBackgroundColor(table->viewport(), UIColorExt::solitudeBlueColor());
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    // The table takes no room until the first contentSizeChanged; from then on its height follows
    // the content.
    table->setFixedHeight(0);
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    QObject::connect(table, &platform::ui::ScrollView::contentSizeChanged, table,
                     [table](const QSize& size) { table->setFixedHeight(size.height()); });
    return table;
}

}  // namespace DetailScreenParts
