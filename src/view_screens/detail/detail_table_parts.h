#pragma once

#include "platform/ui/table_view.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>

class HeaderObject;
class PhotoListTableViewCellDelegate;
class QObject;
class QPushButton;
class QWidget;
class TagsTableViewCellDelegate;
class TitleContentObject;
class TransInvoice;

// The parts the older detail screens (expense, payment) build their tables and header bars from.
namespace DetailTableParts {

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

// An icon button of a screen's own header bar (white image `image`, `height` high).
QPushButton* barButton(QWidget* bar, const QString& name, const QString& image, int height,
                       std::function<void()> action);

}  // namespace DetailTableParts
