#pragma once

#include "components/base_table_screen_view.h"
#include "components/lk_search_view.h"
#include "screens/contact/cells/new_contact_table_cell.h"
#include "platform/debouncer.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

class CTContactListView;

// What the contact list shows: letter sections and, per row, the row of one contact.
class ContactTableViewDataSource {
public:
    virtual ~ContactTableViewDataSource() = default;
    virtual int numberOfAlphabetsAtContactTableView(CTContactListView* view) = 0;
    virtual QString letterOfAlphabetAtSection(CTContactListView* view, int section) = 0;
    virtual int numberOfCustomersAtSection(CTContactListView* view, int section) = 0;
    virtual ContactRow rowOfCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
    virtual bool isDeletableCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
    virtual bool isArchivableCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
    // Whether every row hides its balance and its caption; a source that does not say shows them.
    virtual bool shouldHideBalance() { return false; }
};

// Told what the user does with the contact list: the search (a keyword one second after the last
// keystroke, or its end), a tapped row and the rows' swipe buttons.
class ContactTableViewDelegate {
public:
    virtual ~ContactTableViewDelegate() = default;
    // A refresh or the next page of the list; the views send neither (refresh and load-more reach
    // their screens through the scroll view), so no answer is needed.
    virtual void contactTableViewShouldRefresh(CTContactListView* view) { Q_UNUSED(view); }
    virtual void contactTableViewShouldLoadMore(CTContactListView* view) { Q_UNUSED(view); }
    virtual void contactTableViewDidBeginSearching(CTContactListView* view) = 0;
    virtual void contactTableViewDidFinishSearching(CTContactListView* view) = 0;
    virtual void contactTableViewShouldSearchWithKeyword(CTContactListView* view, const QString& keyword) = 0;
    virtual void contactTableViewDidSelectAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
    virtual void contactTableViewDidArchiveAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
    virtual void contactTableViewDidEditAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
    virtual void contactTableViewDidDeleteAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) = 0;
};

// The ground of the contact picker: a search field over one table of contacts in letter sections
// (a `DefaultHeader` per letter, a contact row per contact), with pull to refresh and load-more
// from the base, the end-of-list line under the last section once the list has ended, and on a
// row swiped to the left its Delete and Archive buttons as the data source allows.
class CTContactListView : public BaseTableScreenView,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate,
                          protected LKSearchViewDelegate {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 1000;
    static constexpr int kEstimatedHeight = 44;
    static constexpr int kFooterHeight = 44;
    // The reuse identifier of the contact rows.
    static inline const QString kCustomerCell = QStringLiteral("customerCell");

    explicit CTContactListView(QWidget* parent = nullptr);

    LKSearchView* searchView() const { return searchView_; }
    SearchTextField* txtSearch() const;

    ContactTableViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ContactTableViewDelegate* delegate) { delegate_ = delegate; }
    ContactTableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ContactTableViewDataSource* dataSource) { dataSource_ = dataSource; }

    // The list shown has no further page: the end-of-list line shows under the last section.
    bool hasReachedEndOfPage() const { return hasReachedEndOfPage_; }
    void setHasReachedEndOfPage(bool reached) { hasReachedEndOfPage_ = reached; }

    void reloadData();
    // Empties the field, closes the keyboard and ends the search at once (the field's clear button).
    void btnCancelDidClick();
    // The look-up the typing schedules: a keyword searches, an empty field ends the search.
    void getHintsFromTextField();

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QList<platform::ui::TableViewRowAction> trailingSwipeActionsForRowAtIndexPath(
        platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

    // LKSearchViewDelegate.
    void searchViewBeginSearching(LKSearchView* view) override;
    void searchViewDidClear(LKSearchView* view) override;
    void searchViewDidReturn(LKSearchView* view) override;
    void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start, qsizetype length,
                                                           const QString& newString) override;

private:
    LKSearchView* searchView_ = nullptr;
    platform::ui::WeakDelegate<ContactTableViewDelegate> delegate_;
    platform::ui::WeakDelegate<ContactTableViewDataSource> dataSource_;
    platform::Debouncer lookUp_{kSearchDelayMs};
    bool hasReachedEndOfPage_ = false;
};
