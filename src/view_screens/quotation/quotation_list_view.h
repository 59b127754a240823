#pragma once

#include "components/base_table_screen_view.h"

#include <memory>

class EmptySaleQuotationItemCell;
class LKSearchView;
class QPushButton;
class SearchTextField;
class ShowOrderTableCell;
class TransInvoice;

// The ground of the two quotation lists: a search field over a table of quote rows, with pull to
// refresh and load-more. Its spinner and veil cover the table alone, so the field stays in reach
// while a list loads; the screen is the table's data source and delegate and the search field's
// delegate.
class QuotationListView : public BaseTableScreenView {
    Q_OBJECT
public:
    // The estimated height of rows and section headers.
    static constexpr int kEstimatedHeight = 44;

    explicit QuotationListView(QWidget* parent = nullptr);

    LKSearchView* searchView() const { return searchView_; }
    SearchTextField* txtSearch() const;
    // The cancel button beside the field (only the summary has one); null until added.
    QPushButton* btnCancel() const { return btnCancel_; }
    // Adds the cancel button, zero points wide.
    QPushButton* addCancelButton();

    // A typed keyword without its leading and trailing spaces and tabs.
    static QString trimmedKeyword(const QString& text);

    // Reloads the table on the main queue's next turn, as the lists always do; for `nextPage` the
    // table takes only the rows a later page added at the ends of its sections.
    void reloadData(bool nextPage = false);

    // The row of `quote`, its hairline hidden when asked.
    ShowOrderTableCell* quoteRow(const platform::ui::IndexPath& indexPath, const TransInvoice& quote, bool hiddenLine);
    // The placeholder row with the title `top` points down.
    EmptySaleQuotationItemCell* placeholderRow(const platform::ui::IndexPath& indexPath, int top);

protected:
    void initialization() override;

private:
    LKSearchView* searchView_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};
