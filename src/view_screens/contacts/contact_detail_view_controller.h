#pragma once

#include "components/record_detail_frame.h"
#include "platform/ui/weak_delegate.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/transaction/transaction_table_view.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class Contact;
class ContactDetailView;
class ContactViewModel;

// The opener of the contact detail: told when the contact was deleted (before the screen goes)
// and when it was edited. The contacts of both detail screens are told the same two things.
using ContactDetailViewControllerDelegate = ContactDetailDelegate;

// One customer or vendor in two tabs: its particulars (with a tap that writes to its e-mail
// address or calls its mobile number) and, unless the opener leaves them out, its documents by
// date (a tap opens a document's detail). The More button offers Edit and Delete as the
// contact allows. Both loads start when the screen loads and fill the pages whenever the pages
// are built; each pull refreshes its own page; a failed load covers the screen with the
// no-connection panel (removed as soon as a load starts again), offers a retry after a time-out
// or shows a toast.
class ContactDetailViewController : public RecordDetailFrame,
                                    public ContactDetailInfoViewDelegate,
                                    public TransactionDataSource,
                                    public TransactionDelegate,
                                    public ContactCreateViewControllerDelegate,
                                    public TransactionDetailControllerDelegate,
                                    public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactCreateViewControllerDelegate TransactionDetailControllerDelegate
                     TransactionDetailViewControllerDelegate)
public:
    explicit ContactDetailViewController(QWidget* parent = nullptr);
    ~ContactDetailViewController() override;

    // Set by the opener before the screen loads.
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    void setContact(const std::shared_ptr<Contact>& contact) { contact_ = contact; }
    void setHideVendorTransaction(bool hide) { hideVendorTransaction_ = hide; }
    void setDelegate(ContactDetailViewControllerDelegate* delegate) { delegate_ = delegate; }

    const std::shared_ptr<Contact>& contact() const { return contact_; }
    bool hideVendorTransaction() const { return hideVendorTransaction_; }
    ContactDetailView* mView() const { return mView_; }

    // The mail link of a contact's e-mail field: one address (the first of a list), encoded as
    // the path of a "mailto:" address with no query; none when the field holds no valid address.
    static QUrl mailUrlForAddress(const QString& address);

    void getContactDetail();
    void getContactTransaction();
    void setupContactDetailInfo();
    void editContact();
    void deleteContact();
    void deleteContact(const std::shared_ptr<Contact>& contact);
    void sendEmailWithAddress(const QString& address);

    // ContactDetailInfoViewDelegate.
    void contactDidClickEmail() override;
    void contactDidClickDodiveNumber() override;

    // TransactionDataSource / TransactionDelegate.
    int numberOfTransactionDates() override;
    QString transactionDateAtIndex(int section) override;
    int numberOfTransactionsAtDateIndex(int section) override;
    QColor titleColorOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString titleOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString customerOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString balanceOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    std::optional<QString> balanceTitleOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString statusOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QColor statusColorOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    void transactionDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) override;

    // ContactCreateViewControllerDelegate: a saved edit reloads the detail.
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override;

    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate: a changed
    // document reloads the documents.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void viewDidLoad() override;
    void loadDetail() override { getContactDetail(); }
    void loadDocuments() override { getContactTransaction(); }
    BaseScrollScreenView* infoPage() const override;
    BaseScreenView* failureCover() const override;
    // The contact's kind ("Customer", "Vendor").
    QString titleText() const override;
    void editRecord() override;
    void deleteRecord() override;

private:
    void setupView();
    // Connects the pages once the tab view has built them and shows on them what the loads
    // have done so far.
    void wirePages();
    std::shared_ptr<TransInvoice> documentAt(const platform::ui::IndexPath& indexPath) const;
    bool showsTotal(const TransInvoice& document) const;

    std::unique_ptr<ContactViewModel> viewModel_;
    platform::ui::WeakDelegate<ContactDetailViewControllerDelegate> delegate_;
    std::shared_ptr<Contact> contact_;
    bool hideVendorTransaction_ = false;
    ContactDetailView* mView_ = nullptr;
    bool detailLoading_ = false;
    bool detailLoaded_ = false;
    bool transactionsLoading_ = false;
    bool transactionsLoaded_ = false;
};
