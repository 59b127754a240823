#pragma once

#include "components/base_table_screen_view.h"
#include "platform/debouncer.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class CTProductListView;
class LKLabel;
class QLineEdit;
class QPushButton;

// Supplies the product picker's sections and rows; every answer has a default (no rows, empty
// texts, flags off) for a question the controller leaves alone.
class CTProductListViewDataSource {
public:
    virtual ~CTProductListViewDataSource() = default;
    virtual int numberOfAlphabets() { return 0; }
    virtual QString letterOfAlphabetAtSection(int section) { Q_UNUSED(section); return {}; }
    virtual int numberOfProductsAtSection(int section) { Q_UNUSED(section); return 0; }
    virtual QString nameOfProductAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return {}; }
    virtual QString buyingPriceOfProductAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return {}; }
    virtual QString sellingPriceOfProductAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return {}; }
    virtual QString stockOfProductAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return {}; }
    virtual bool shouldShowBundleStockAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return false; }
    virtual bool hasStockAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return false; }
    virtual bool isArchiveAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); return false; }
};

// Told of the product picker's taps and search events; an event nobody answers is dropped.
// Refresh and load-more come through BaseScrollScreenViewDelegate.
class CTProductListViewDelegate {
public:
    virtual ~CTProductListViewDelegate() = default;
    virtual void productDidSelectAtIndexPath(int section, int row) { Q_UNUSED(section); Q_UNUSED(row); }
    virtual void productDidBeginSearching() {}
    virtual void productDidFinishSearching() {}
    virtual void productShouldSearchWithKeyword(const QString& keyword) { Q_UNUSED(keyword); }
    virtual void productShouldCreateNew() {}
    virtual void productShouldCreateNewWithName(const QString& name) { Q_UNUSED(name); }
};

// The product picker's view: a search field, the "+ Add new" entry, the entry that creates the
// searched product (open only after a search without results), and the products by letter. The
// table does not scroll by itself and is as high as its rows; the view's scroll area scrolls the
// whole page and carries pull-to-refresh and load-more.
//
// Typing waits one second after the last keystroke: then a keyword is searched, or an emptied
// field ends the search. The clear button and Cancel (shown while the field holds text) end the
// search at once.
class CTProductListView : public BaseTableScreenView,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 1000;
    static constexpr int kEntryHeight = 44;
    static constexpr int kHeaderHeight = 44;
    static constexpr int kFooterHeight = 44;
    // Cancel shows while the field holds text.
    static constexpr int kCancelWidth = 80;

    explicit CTProductListView(QWidget* parent = nullptr);

    CTProductListViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CTProductListViewDataSource* dataSource) { dataSource_ = dataSource; }
    CTProductListViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTProductListViewDelegate* delegate) { delegate_ = delegate; }

    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    LKLabel* txtAddNew() const { return txtAddNew_; }
    LKLabel* txtProductOnDemand() const { return txtProductOnDemand_; }
    int heightTxtProductOnDemand() const { return heightTxtProductOnDemand_; }

    void reloadData();
    // Opens (with "+ <search text> (New)") or collapses the entry that creates the searched product.
    void showCreateProductWithName(bool shown);
    bool hasReachedEndOfPage() const { return hasReachedEndOfPage_; }
    void setHasReachedEndOfPage(bool reached) { hasReachedEndOfPage_ = reached; }

    void btnCancelDidClick();
    // Empties the search field and drops a keyword still waiting, telling nobody.
    void clearSearchText();
    void addNewTextDidTapped();
    void addNewWithNameDidTapped();

    // The table: sections of letters with their headers, the end-of-list footer under the last.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchTextEdited();
    void searchTriggerFired();
    // The clear button and Cancel: the field emptied, the keyboard closed, the search ended.
    void endSearchNow();

    platform::ui::WeakDelegate<CTProductListViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CTProductListViewDelegate> delegate_;
    QLineEdit* txtSearch_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    LKLabel* txtAddNew_ = nullptr;
    LKLabel* txtProductOnDemand_ = nullptr;
    int heightTxtProductOnDemand_ = 0;
    int tempSectionCount_ = 0;
    bool hasReachedEndOfPage_ = false;
    platform::Debouncer searchTrigger_{kSearchDelayMs};
};
