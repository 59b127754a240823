#pragma once

#include "components/base_view_controller.h"
#include "components/paged_letter_list.h"
#include "platform/ui/table_view.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/create_contact_controller.h"

#include <QStringList>

#include <memory>
#include <optional>

class Contact;
class ContactViewModel;
class LKEmptyView;
class QLineEdit;
class QPushButton;

// One page of the contacts section: the company's customers or vendors, ten a page, in letter
// sections by the first character of the upper-cased name in the service's order, with a search
// run one second after the last keystroke (a list of its own, so that ending it shows the full
// list again as it was), pull-to-refresh and the next page at the end. The search field and the
// table scroll together in one scroll view, which carries the pull and the load-more; the table
// is as tall as its content. A row loads the contact's detail and then opens the detail screen.
// The page keeps its rows in step when a contact is created, changed or deleted.
//
// The page is a paged letter-section list (PagedLetterList): each list keeps its paging state, a
// page counts only with its answer, only the answer to the newest request of a list is shown, and
// here a search is sent as soon as it runs (the answer of an older one is dropped).
class ContactListController : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate,
                              public ContactDetailDelegate,
                              public CreateContactControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactDetailDelegate CreateContactControllerDelegate)
public:
    static constexpr int kSearchDelayMs = PagedLetterList<Contact>::kSearchDelayMs;
    static constexpr int kHeaderHeight = PagedLetterListView::kHeaderHeight;
    static constexpr int kFooterHeight = PagedLetterListView::kFooterHeight;

    using Contacts = QList<std::shared_ptr<Contact>>;

    explicit ContactListController(QWidget* parent = nullptr);
    ~ContactListController() override;

    // Set before the page loads: a test's view model, customers (1) or vendors (2).
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    void setType(qint64 type) { type_ = type; }
    qint64 type() const { return type_; }

    bool isSearching() const { return list_ && list_->isSearching(); }
    bool showTotal() const { return showTotal_; }
    bool hasReachedEndOfPage() const { return list_ && list_->hasReachedEndOfPage(); }
    const QStringList& alphabets() const;
    const QList<Contacts>& perAlphabet() const;
    QLineEdit* txtSearch() const { return view_ ? view_->txtSearch() : nullptr; }
    platform::ui::ScrollView* scrollView() const { return view_ ? view_->scrollView() : nullptr; }
    platform::ui::TableView* tableView() const { return view_ ? view_->tableView() : nullptr; }
    LKEmptyView* emptyView() const { return view_ ? view_->emptyView() : nullptr; }
    platform::ui::ActivityIndicator* loadingIcon() const { return view_ ? view_->loadingIcon() : nullptr; }
    PagedLetterListView* listView() const { return view_; }

    // The section's add button asks for the create form of either kind.
    void shouldOpenCustomerCreate();
    void shouldOpenVendorCreate();
    // Stops following the table's content height (the section calls it as it goes).
    void releaseObservers();
    void btnCancelTouchUpInside();
    void scrollViewRefresh();
    void scrollViewLoadMore();
    // Back to page 1 of the full list, the search emptied.
    void clearAllFilter();
    // Loads the contact's detail, then opens the detail screen with it.
    void contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact);

    // CreateContactControllerDelegate: a created contact reloads the list and opens; an update
    // made from here needs nothing.
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override;
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override { Q_UNUSED(contact); }

    // ContactDetailDelegate.
    void contactDidDelete(const std::shared_ptr<Contact>& contact) override;
    void contactDetailDidChange(const std::shared_ptr<Contact>& contact) override;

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

Q_SIGNALS:
    // A contact of the other kind was created from this page (a customer from the vendor page):
    // the page of `type` lists it, and the section has that page reload.
    void createdContactOfOtherType(qint64 type);

protected:
    void viewDidLoad() override;

private:
    void send(bool search, const platform::ui::PagedListState::Request& request);
    std::shared_ptr<Contact> contactAt(const platform::ui::IndexPath& indexPath) const;
    void openContactForm(qint64 type);

    std::unique_ptr<ContactViewModel> viewModel_;
    qint64 type_ = 1;
    bool showTotal_ = true;
    PagedLetterListView* view_ = nullptr;
    std::unique_ptr<PagedLetterList<Contact>> list_;
};
