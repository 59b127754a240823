#pragma once

#include "platform/ui/index_path.h"

#include <QList>
#include <QStringList>

#include <memory>

class QWidget;
namespace platform::ui {
class TableView;
}
class TransInvoice;

// Documents of a history list in sections by transaction date, newest date first: one header
// text ("MMM, dd yyyy" in the app language) per section, and in each section the documents of
// that date ("dd/MM/yyyy" as sent) in the order they were given.
struct HistorySections {
    using Documents = QList<std::shared_ptr<TransInvoice>>;

    QStringList dates;
    QList<Documents> rows;

    static HistorySections group(const Documents& documents);

    bool isEmpty() const { return dates.isEmpty(); }
    int rowCount(int section) const;
    // The document at the index, or null outside the sections.
    std::shared_ptr<TransInvoice> documentAt(const platform::ui::IndexPath& indexPath) const;

    // The views of the history tables, given to the table, which owns them.
    static constexpr int kHeaderHeight = 44;
    static constexpr int kEndFooterHeight = 60;
    // A date section's header: new, or handed out again by a table that registered
    // HeaderDefaultViewUI for its headers.
    static QWidget* headerView(const QString& title);
    static QWidget* headerView(platform::ui::TableView* table, const QString& title);
    // The empty state over the list's first and only section, `height` high.
    static QWidget* emptyView(int height);
    // The end-of-list label under the last section.
    static QWidget* endFooter();
    // The screen's height less `reserved` and the top safe-area inset: the room of the empty state.
    static int roomBelowTop(int reserved);
    // The room kept below a history list's rows, into which its last row scrolls: the bottom
    // safe-area inset, or 16 points where there is none.
    static int tableBottomInset();
    static constexpr int kTableBottomInset = 16;
};
