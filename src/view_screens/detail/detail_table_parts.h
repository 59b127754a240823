#pragma once

#include "platform/ui/table_view.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <memory>

class BaseScreenView;
class HeaderObject;
class LKLabel;
class QHBoxLayout;
class QVBoxLayout;
class PhotoListTableViewCellDelegate;
class QObject;
class QPushButton;
class QWidget;
class TagsTableViewCellDelegate;
class TitleContentObject;
class TransInvoice;

namespace platform::ui {
class ViewController;
}

// The parts the older detail screens (expense, payment, sales and purchase) build their tables and
// header bars from.
class TotalsPanel;

namespace DetailTableParts {

// The height of a detail screen's own header bar under the top inset.
constexpr int kBarHeight = 44;

// The frame of a detail screen that draws its own header bar: the screen's content view on the
// page ground, the navy bar with the back button and the title, and the column under the bar
// where the screen adds its table and panels. The screen adds its right-hand bar buttons with
// `addBarButton`.
struct Chrome {
    BaseScreenView* mainView = nullptr;
    QWidget* headerBar = nullptr;
    QPushButton* backButton = nullptr;
    LKLabel* titleLabel = nullptr;
    QHBoxLayout* bar = nullptr;
    QVBoxLayout* column = nullptr;
};
Chrome buildChrome(platform::ui::ViewController* screen, std::function<void()> back);
// A right-hand button of the bar (white image `image`), hidden until the screen shows it.
QPushButton* addBarButton(const Chrome& chrome, const QString& name, const QString& image,
                          std::function<void()> action);
// The screen draws its own bar: the navigation bar hides while it shows, and comes back when the
// user leaves for another screen (not for an alert or a sheet over this one).
void hideNavigationBar(platform::ui::ViewController* screen);
void giveBackNavigationBar(platform::ui::ViewController* screen);

// The table of a detail: the cells of the other information registered (`otherInfoCell`), rows
// sizing themselves, pull-to-refresh running `refresh`, and the screen as data source and delegate.
void bindTable(platform::ui::TableView* table, platform::ui::TableViewDataSource* source,
               platform::ui::TableViewDelegate* delegate, std::function<void()> refresh);
// A read of the document starts: the indicator over the table only (Back stays in reach), unless
// the pull-to-refresh spinner already runs. `endReading` stops whichever runs.
void startReading(BaseScreenView* mainView, platform::ui::TableView* table, bool refresh);
void endReading(BaseScreenView* mainView, platform::ui::TableView* table, bool refresh);

// Whether the screen is the first of its navigation stack (shown in a stack of its own).
bool isFirstOfStack(const platform::ui::ViewController* screen);
// The screen goes: the stack it is the first of is dismissed, or it is popped.
void leave(platform::ui::ViewController* screen);
// After a delete: `tellOpener` tells the opener (and answers whether there was one to tell), who
// may take the screen off its stack. A deleted document never stays on screen: the first screen
// of its stack closes the stack; otherwise, without an opener, the screen goes itself.
void leaveAfterDelete(platform::ui::ViewController* screen, const std::function<bool()>& tellOpener);

// The row of one other-information entry of `document`: its tags (without the add chip), its
// attachments (without the add tile), or the entry's title over its content. The table has the
// three cells registered.
platform::ui::TableViewCell* otherInfoCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                           const TitleContentObject& info, const TransInvoice& document,
                                           TagsTableViewCellDelegate* tagsDelegate,
                                           PhotoListTableViewCellDelegate* photosDelegate);

// A foldable section header showing `header`; `clicked` hears the state a tap leaves it in.
QWidget* sectionHeader(const HeaderObject& header, std::function<void(bool isOpened)> clicked);

// The instant of a service timestamp as the record reader read it: its wall-clock time, read in
// `readZone` (the device's zone), is the service's UTC time. Shown in the device's zone, it is
// converted once.
QDateTime lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone);
// "dd/MM/yyyy, hh:mm:ss a" of the document's last update in the device's zone; empty without one.
QString lastUpdatedText(const TransInvoice& document);
// The footer under the other information: "Last updated" over the document's last update, and
// the view-history button (shown when `showHistory`) whose taps go to `delegate` (a
// SaleDetailFooterViewDelegate) with `index`.
QWidget* lastUpdatedFooter(const TransInvoice& document, bool showHistory, qint64 index, QObject* delegate);

// The approve block of a detail screen's amounts panel on a phone with a home indicator.
constexpr int kApproveViewHeightWithHomeIndicator = 173;

// On a phone with a home indicator (a bottom safe-area inset), the amounts panel's approve block
// takes kApproveViewHeightWithHomeIndicator and its plain balance line keeps the inset free.
void keepPanelClearOfHomeIndicator(TotalsPanel* panel);
// The amounts panel's own shadow, given once the screen has first appeared: the panel clipped,
// then the older screens' shadow in the dark text colour at `colorAlpha`, opacity 0.3, offset
// `x` across, blur 10, spread 0.2.
void giveAmountsPanelShadow(QWidget* panel, qreal colorAlpha, qreal x);
// The header cards' shadow, of the older screens' kind: the dark text colour at alpha 0.1,
// opacity 0.3, no offset, blur 10, spread 0.2.
void giveCardShadow(QWidget* card);

// An icon button of a screen's own header bar (white image `image`, `height` high).
QPushButton* barButton(QWidget* bar, const QString& name, const QString& image, int height,
                       std::function<void()> action);

}  // namespace DetailTableParts
