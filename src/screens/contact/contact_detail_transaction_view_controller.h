#pragma once

#include "screens/contact/contact_detail_page.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QPointer>

#include <memory>

class Contact;
class ContactDetailController;
class ContactViewModel;
class LKLabel;
class TransInvoice;
namespace platform::ui {
class ActivityIndicator;
class ScrollView;
}  // namespace platform::ui

// What the transactions page asks of its owner: to open a tapped document.
class ContactDetailTransactionViewControllerDelegate {
public:
    virtual ~ContactDetailTransactionViewControllerDelegate() = default;
    virtual void clickOnTransactionCell(const std::shared_ptr<TransInvoice>& document) = 0;
};

// The transactions page of the contact detail screen: under the contact's name and company, its
// documents in one section per date, newest date first, headed "MMM, dd yyyy" in the app's
// language. The table is as tall as its content inside the page's scroll view, which carries
// the pull to reload. The contact is read from the detail screen when a load starts, and the
// answer (the same record, regrouped) is stored back into it.
class ContactDetailTransactionViewController : public ContactDetailPage,
                                               public platform::ui::TableViewDataSource,
                                               public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 36;

    explicit ContactDetailTransactionViewController(QWidget* parent = nullptr);
    ~ContactDetailTransactionViewController() override;

    // A test hands in its own before the page loads.
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    void setDelegate(ContactDetailTransactionViewControllerDelegate* delegate) { delegate_ = delegate; }
    void setParentVc(ContactDetailController* parentVc) { parentVc_ = parentVc; }

    // Loads the contact's documents: with the centre spinner, or (`fromRefresh`) with the pull's own.
    void getContactTransaction(bool fromRefresh = false);
    // Shows `contact`'s grouped documents.
    void reloadData(const std::shared_ptr<Contact>& contact);
    // Stops following the table's content height (the detail screen calls it as it goes).
    void releaseObservers();

    const std::shared_ptr<Contact>& contact() const { return contact_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    platform::ui::ActivityIndicator* centerLoadingView() const { return centerLoadingView_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void updateContactNameAndCompanyName(const Contact& contact);
    std::shared_ptr<TransInvoice> documentAt(const platform::ui::IndexPath& indexPath) const;

    std::unique_ptr<ContactViewModel> contactVM_;
    platform::ui::WeakDelegate<ContactDetailTransactionViewControllerDelegate> delegate_;
    QPointer<ContactDetailController> parentVc_;
    std::shared_ptr<Contact> contact_;
    QMetaObject::Connection heightObserver_;

    platform::ui::ActivityIndicator* centerLoadingView_ = nullptr;
    LKLabel* lblName_ = nullptr;
    LKLabel* lblCompany_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
};
