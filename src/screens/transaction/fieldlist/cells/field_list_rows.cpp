/*
 * Makes the fixed rows of the entry forms and works out their heights. The makers fill and style a
 * row, then hand it to adoptRow(), which gives it to the table's viewport. Heights are read from
 * the row's current labels, so a text has to be set before the table measures.
 */
#include "screens/transaction/fieldlist/cells/field_list_rows.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QLayout>

#include <algorithm>

namespace FieldListRows {

void adoptRow(platform::ui::TableView* table, QWidget* row)
{
    // The viewport becomes the Qt parent and so deletes the row with itself.
    row->setParent(table->viewport());
    row->hide();
    platform::ui::setBackgroundColor(row, Qt::white);
}

platform::ui::DetailTableViewCell* makeValueRow(platform::ui::TableView* table, const char* name, const QString& title,
                                                const QString& value)
{
    auto* cell = new platform::ui::DetailTableViewCell(nullptr, UIUtil::detailCellStyle());
    cell->setObjectName(QString::fromLatin1(name));
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(value);
    adoptRow(table, cell);
    return cell;
}

LKSubtitleCell* makeSubtitleRow(platform::ui::TableView* table, const char* name, const QString& title)
{
    auto* cell = new LKSubtitleCell;
    cell->setObjectName(QString::fromLatin1(name));
    // The value starts empty, so subtitleRowHeight() gives 0 until a text is set.
    cell->configureCellWithTitle(title, QString());
    platform::ui::setTextColor(cell->titleLabel(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cell->detailLabel(), UIColorExt::defaultDetailTextColor());
    cell->detailLabel()->setFont(UIFontExt::customRegularFont(kDetailFontSize));
    cell->detailLabel()->setWordWrap(true);
    cell->fitVerticalRoom(kSubtitlePadding);
    adoptRow(table, cell);
    return cell;
}

int subtitleRowHeight(const LKSubtitleCell* row, const platform::ui::TableView* table)
{
    if (!row || row->detailLabel()->text().isEmpty())
        return 0;
    const QMargins margins = row->layout() ? row->layout()->contentsMargins() : QMargins();
    // At least 1, so a table not yet laid out, or narrower than the margins, still gives a usable
    // width.
    const int width = std::max(table->viewport()->width() - margins.left() - margins.right(), 1);
    // A title 20 high over a value that wraps to 40 gives 20 + 40 + 24 = 84.
    return row->titleLabel()->sizeHint().height() + row->detailLabel()->heightForWidth(width) + kSubtitlePadding;
}

int heightWhenShown(bool shown, int height)
{
    return shown ? height : 0;
}

}  // namespace FieldListRows
