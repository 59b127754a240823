#pragma once

#include "platform/ui/table_view.h"

#include <functional>

class HeaderObject;
class PhotoListTableViewCellDelegate;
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

// An icon button of a screen's own header bar (white image `image`, `height` high).
QPushButton* barButton(QWidget* bar, const QString& name, const QString& image, int height,
                       std::function<void()> action);

}  // namespace DetailTableParts
