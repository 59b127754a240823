#pragma once

#include "components/base_table_screen_view.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"

class QPushButton;

// A list screen view: the search row of the lists (its keyword reported a second after the last
// change) beside a cancel button that takes no room, over a table in titled sections with pull to
// refresh, load-more at the end and, once the list has ended, the end-of-list footer under the
// last section. A subclass registers its cells after this set-up, builds them, and answers the
// counts, the titles, the taps and the search.
class SectionedSearchTableView : public BaseTableScreenView,
                                 public platform::ui::TableViewDataSource,
                                 public platform::ui::TableViewDelegate,
                                 private TransactionSearchCellDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kFooterHeight = 44;

    explicit SectionedSearchTableView(QWidget* parent = nullptr);

    TransactionSearchCell* searchRow() const { return searchRow_; }
    SearchTextField* txtSearch() const;
    QPushButton* btnCancel() const { return btnCancel_; }

    bool hasReachedEndOfPage() const { return hasReachedEndOfPage_; }
    void setHasReachedEndOfPage(bool reached) { hasReachedEndOfPage_ = reached; }

    // The table again, or for `nextPage` the rows a later page added at the ends of the sections.
    void reloadData(bool nextPage = false);
    // Empties the field and closes the keyboard; the search ends.
    void btnCancelDidClick();

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // Builds the search row, the cancel button and the table; subclasses call it first.
    void initialization() override;

    virtual int sectionCount() = 0;
    virtual int rowCount(int section) = 0;
    virtual QString sectionTitle(int section) = 0;
    // A row was tapped (it is already deselected).
    virtual void rowDidSelect(const platform::ui::IndexPath& indexPath) = 0;
    virtual void searchDidBegin() = 0;
    // The field was emptied or cleared.
    virtual void searchDidFinish() = 0;
    virtual void searchWithKeyword(const QString& keyword) = 0;

private:
    void transactionDidBeginSearching() override { searchDidBegin(); }
    void transactionDidFinishSearching() override { searchDidFinish(); }
    void transactionShouldSearchWithKeyword(const QString& keyword) override { searchWithKeyword(keyword); }

    TransactionSearchCell* searchRow_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    int tempSectionCount_ = 0;
    bool hasReachedEndOfPage_ = false;
};
