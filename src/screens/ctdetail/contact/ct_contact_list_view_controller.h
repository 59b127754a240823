#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/base_view_controller.h"
#include "components/picker_letter_list.h"
#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/contact/ct_contact_list_view.h"

#include <QStringList>

#include <memory>
#include <optional>

class Contact;
class ContactViewModel;

// Told which contact the user picked in the contact picker.
class CTContactListViewControllerDelegate {
public:
    virtual ~CTContactListViewControllerDelegate() = default;
    virtual void contactDidSelect(const std::shared_ptr<Contact>& contact) = 0;
};

// The contact picker: the company's customers (type 1) or vendors (type 2), ten a page in the
// service's order, in letter sections, with a search one second after the last keystroke, pull
// to refresh and the next page at the end of the list. A tapped row goes to the delegate and the
// picker stays; a row swiped to the left deletes its contact at the service (after a question)
// when the contact may be deleted.
//
// The lists are a picker letter list (PickerLetterList): the full list and the search each keep
// their own rows and paging state, and ending a search shows the full list as it was, with its
// end of list. Unlike the product lists, a contact without a name is listed (under the empty
// letter), and the balances follow the "show_total" flag of the answer shown. A deleted contact
// leaves both lists.
class CTContactListViewController : public BaseViewController,
                                    public ContactTableViewDataSource,
                                    public ContactTableViewDelegate,
                                    public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    using Contacts = QList<std::shared_ptr<Contact>>;

    explicit CTContactListViewController(QWidget* parent = nullptr);
    ~CTContactListViewController() override;

    // Set before the picker loads: customers (1) or vendors (2), and a test's view model.
    void setType(qint64 type) { type_ = type; }
    qint64 type() const { return type_; }
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);

    CTContactListViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTContactListViewControllerDelegate* delegate) { delegate_ = delegate; }

    CTContactListView* mView() const { return mView_; }
    bool isSearching() const { return list_ && list_->isSearching(); }
    // Whether the last answer shown allows balances ("show_total").
    bool showTotal() const { return showTotal_; }
    // The letters and groups of the list shown.
    const QStringList& alphabets() const;
    const QList<Contacts>& perAlphabet() const;

    // Asks the service to delete `contact`, then takes it out of both lists.
    void deleteContact(const std::shared_ptr<Contact>& contact);
    // Takes a deleted contact (by its identifier) out of the full list and the search results.
    void removeContactFromListWithContact(const std::shared_ptr<Contact>& contact);

    // ContactTableViewDataSource.
    int numberOfAlphabetsAtContactTableView(CTContactListView* view) override;
    QString letterOfAlphabetAtSection(CTContactListView* view, int section) override;
    int numberOfCustomersAtSection(CTContactListView* view, int section) override;
    ContactRow rowOfCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;
    bool isDeletableCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;
    bool isArchivableCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;

    // ContactTableViewDelegate.
    void contactTableViewDidBeginSearching(CTContactListView* view) override;
    void contactTableViewDidFinishSearching(CTContactListView* view) override;
    void contactTableViewShouldSearchWithKeyword(CTContactListView* view, const QString& keyword) override;
    void contactTableViewDidSelectAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;
    // Archiving and editing have nothing to do in the picker.
    void contactTableViewDidArchiveAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;
    void contactTableViewDidEditAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;
    void contactTableViewDidDeleteAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;

    // BaseScrollScreenViewDelegate.
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

protected:
    using Request = platform::ui::PagedListState::Request;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A hook for pickers built on this one, run once the picker is set up; empty here.
    virtual void performAdditionalSetup() {}
    // The list view; lists built on this one bring their own.
    virtual CTContactListView* makeListView();
    // Told after the service deleted `contact`, before it leaves the lists; nothing here.
    virtual void contactWasDeleted(const std::shared_ptr<Contact>& contact) { Q_UNUSED(contact); }
    // The contact on that row of the list shown, or null.
    std::shared_ptr<Contact> contactAt(const platform::ui::IndexPath& indexPath) const;
    // Leaves the search (the field as it is) and loads page 1 of the full list again.
    void reloadFullList();

private:
    void getContact(bool search, const Request& request);

    std::unique_ptr<ContactViewModel> viewModel_;
    platform::ui::WeakDelegate<CTContactListViewControllerDelegate> delegate_;
    qint64 type_ = 1;
    CTContactListView* mView_ = nullptr;
    bool showTotal_ = true;
    std::unique_ptr<PickerLetterList<Contact, CTContactListView>> list_;
};
