#pragma once

#include "screens/ctdetail/contact/ct_contact_list_view.h"

// The view of a contact list page of the contacts section: the search field (its keyword told a
// second after the last keystroke, its clear button ending the search at once) over the contacts
// in letter sections, pull to refresh and the next page at the end of the list, the end-of-list
// line under the last section, and on a row swiped to the left its Delete (and Archive) buttons
// as the data source allows. Rows are `ContactCell`s that hide their balances when the data
// source says so. It holds no data: everything comes from its data source, and what the user
// does goes to its delegate (refresh and paging to the scroll delegate of its base).
//
// It is the contact picker's list with the section's own rows; both speak the same two
// protocols, whose first argument is the view.
class ContactTableView : public CTContactListView {
    Q_OBJECT
public:
    explicit ContactTableView(QWidget* parent = nullptr);

    // Empties the search field and tells nobody.
    void clearSearchText();

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
};
