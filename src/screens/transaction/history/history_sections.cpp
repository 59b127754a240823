/*
 * Sorts a history list's documents into date sections and supplies what the tables show around
 * them: headers, the empty state, the footer and the spacing. group() fills dates and rows from
 * one TransactionRegister::DocumentDays, so an index into one list means the same section in the
 * other. The lookups check an index against rows alone, and the view helpers keep no state.
 */
#include "screens/transaction/history/history_sections.h"

#include "components/default_header.h"
#include "components/empty_view_ui.h"
#include "components/loading_footer.h"
#include "models/trans_invoice.h"
#include "models/transaction_register.h"
#include "platform/screen.h"
#include "platform/ui/table_view.h"
#include "screens/inbox/cells/inbox_list_parts.h"
#include "utils/helpers.h"
#include "utils/constants_date_format.h"

#include <QLabel>

HistorySections HistorySections::group(const Documents& documents)
{
    TransactionRegister::DocumentDays days(TransactionRegister::documentDays(Constants::FormatType::kDateFormat1));
    days.reset(documents);
    HistorySections sections;
    sections.dates = days.titles();
    sections.rows = days.rowsBySection();
    return sections;
}

int HistorySections::rowCount(int section) const
{
    return section >= 0 && section < rows.size() ? int(rows[section].size()) : 0;
}

std::shared_ptr<TransInvoice> HistorySections::documentAt(const platform::ui::IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= rows.size())
        return nullptr;
    const Documents& section = rows[indexPath.section];
    if (indexPath.row < 0 || indexPath.row >= section.size())
        return nullptr;
    return section[indexPath.row];
}

namespace {

// Shared by both headerView() overloads. A header dequeued from a table may still carry another
// section's title, so the text is written on each use.
QWidget* titled(HeaderDefaultViewUI* header, const QString& title)
{
    header->setObjectName(QStringLiteral("headerDefaultViewUI"));
    header->lblTitle()->setText(title);
    return header;
}

}  // namespace

QWidget* HistorySections::headerView(const QString& title)
{
    return titled(new HeaderDefaultViewUI, title);
}

QWidget* HistorySections::headerView(platform::ui::TableView* table, const QString& title)
{
    return titled(table->dequeueHeaderView<HeaderDefaultViewUI>(), title);
}

QWidget* HistorySections::emptyView(int height)
{
    auto* empty = new EmptyViewUI;
    empty->setObjectName(QStringLiteral("emptyViewUI"));
    // roomBelowTop() goes below zero when the reserved room and the inset exceed the screen: 600 -
    // 580 - 44 is -24, which becomes a height of 0 here.
    empty->setFixedHeight(std::max(height, 0));
    return empty;
}

QWidget* HistorySections::endFooter()
{
    return InboxListParts::endOfListFooter();
}

int HistorySections::tableBottomInset()
{
    return Helpers::bottomPaddingOr(kTableBottomInset);
}

int HistorySections::roomBelowTop(int reserved)
{
    return platform::Screen::main().height() - reserved - int(Helpers::getTopPadding());
}
