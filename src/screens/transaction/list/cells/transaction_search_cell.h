#pragma once

#include "components/base_table_view_cell.h"
#include "components/lk_search_view.h"
#include "platform/debouncer.h"
#include "platform/ui/weak_delegate.h"

class SearchTextField;

// Told what the search row of a transaction list reports.
class TransactionSearchCellDelegate {
public:
    virtual ~TransactionSearchCellDelegate() = default;
    virtual void transactionDidBeginSearching() = 0;
    virtual void transactionDidFinishSearching() = 0;
    virtual void transactionShouldSearchWithKeyword(const QString& keyword) = 0;
};

// The search row at the top of a transaction list. The typed keyword goes to the delegate 1
// second after the last change (only the last change of a burst counts); a field that became
// empty, or the clear button, ends the search. Return only dismisses the keyboard.
class TransactionSearchCell : public BaseTableViewCell, private LKSearchViewDelegate {
    Q_OBJECT
public:
    static constexpr int kKeywordDelayMs = 1000;

    explicit TransactionSearchCell(QWidget* parent = nullptr);

    LKSearchView* searchView = nullptr;
    SearchTextField* txtSearch = nullptr;

    TransactionSearchCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionSearchCellDelegate* delegate) { delegate_ = delegate; }

    // The delayed keyword check: the field's text to the delegate, or the end of the search.
    void getHintsFromTextField();

protected:
    void initialization() override;

private:
    void searchViewBeginSearching(LKSearchView* view) override;
    void searchViewDidClear(LKSearchView* view) override;
    void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start, qsizetype length,
                                                           const QString& newString) override;

    platform::ui::WeakDelegate<TransactionSearchCellDelegate> delegate_;
    platform::Debouncer keywordCheck_{kKeywordDelayMs};
};
