#pragma once

#include "components/base_table_screen_view.h"
#include "components/lk_search_view.h"
#include "platform/debouncer.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;

// The tags the report tag picker lists, by section letter.
class ReportFilterSelectTagViewDataSource {
public:
    virtual ~ReportFilterSelectTagViewDataSource() = default;
    virtual qint64 numberOfTagSections() = 0;
    virtual qint64 numberOfTagsAtSection(qint64 section) = 0;
    virtual QString titleOfTagHeaderAtSection(qint64 section) = 0;
    virtual QString titleOfTagAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
    virtual bool shouldSelectTitleOfTagAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
};

// What the user does in the report tag picker.
class ReportFilterSelectTagViewDelegate {
public:
    virtual ~ReportFilterSelectTagViewDelegate() = default;
    virtual void reportFilterDidStartSearching() = 0;
    virtual void reportFilterDidFinishSearching() = 0;
    virtual void reportFilterSelectTagViewDidSearchWithKeyword(const QString& keyword) = 0;
    virtual void reportFilterSelectTagViewDidSelectTagAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
};

// The report tag picker's page: the search field, the count of chosen tags, and the tags in
// sections by first letter, each row marked chosen or not; the end-of-list footer under the last
// section once the list has ended. A search starts one second after the last keystroke (at once
// on Return); an emptied field goes back to browsing.
class ReportFilterSelectTagView : public BaseTableScreenView,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate,
                                  protected LKSearchViewDelegate {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 1000;
    static constexpr int kFooterHeight = 44;

    explicit ReportFilterSelectTagView(QWidget* parent = nullptr);

    ReportFilterSelectTagViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportFilterSelectTagViewDataSource* dataSource) { dataSource_ = dataSource; }
    ReportFilterSelectTagViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportFilterSelectTagViewDelegate* delegate) { delegate_ = delegate; }

    LKSearchView* searchView() const { return searchView_; }
    SearchTextField* txtSearch() const { return searchView_->searchField(); }
    QWidget* containerSelectedTag() const { return containerSelectedTag_; }
    LKLabel* lblSelectedTag() const { return lblSelectedTag_; }

    bool hasReachedEndOfPage() const { return hasReachedEndOfPage_; }
    void setHasReachedEndOfPage(bool reached) { hasReachedEndOfPage_ = reached; }

    void reloadData();
    void setSelectedTag(const QString& text);
    // Reads the field: a keyword searches, an empty field goes back to browsing.
    void getHintsFromTextField();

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
    void searchViewBeginSearching(LKSearchView* view) override;
    void searchViewDidClear(LKSearchView* view) override;
    void searchViewDidReturn(LKSearchView* view) override;
    void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start, qsizetype length,
                                                           const QString& newString) override;

private:
    platform::ui::WeakDelegate<ReportFilterSelectTagViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ReportFilterSelectTagViewDelegate> delegate_;
    LKSearchView* searchView_ = nullptr;
    QWidget* containerSelectedTag_ = nullptr;
    LKLabel* lblSelectedTag_ = nullptr;
    int tempSectionCount_ = 0;
    bool hasReachedEndOfPage_ = false;
    platform::Debouncer lookUp_{kSearchDelayMs};
};
