#pragma once

#include "components/base_view_controller.h"
#include "components/lk_popover_view.h"
#include "models/menu_enums.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/weak_delegate.h"
#include "screens/contact/contact_detail_info_view_controller.h"
#include "screens/contact/contact_detail_transaction_view_controller.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class Contact;
class ContactViewModel;
class QPushButton;

// Told by the contact detail screen of what happened to its contact.
class ContactDetailDelegate {
public:
    virtual ~ContactDetailDelegate() = default;
    // The contact was deleted on the service.
    virtual void contactDidDelete(const std::shared_ptr<Contact>& contact) = 0;
    // The contact was edited (the contact the form answered).
    virtual void contactDetailDidChange(const std::shared_ptr<Contact>& contact) = 0;
};
Q_DECLARE_INTERFACE(ContactDetailDelegate, "ContactDetailDelegate")

// One customer or vendor: a header with the details and transactions tabs and a line that slides
// under the selected one, over a pager of the two pages (the transactions page only when the
// opener allows it). It reloads the contact's full record, fills the details page, dials the
// mobile number or writes to the e-mail address through the system, opens a tapped document,
// and offers Edit and Delete (as the record allows) from the action list of its bar button.
class ContactDetailController : public BaseViewController,
                                public platform::ui::PageViewControllerDataSource,
                                public platform::ui::PageViewControllerDelegate,
                                public LKPopoverViewDataSource,
                                public LKPopoverViewDelegate,
                                public ContactDetailInfoViewControllerDelegate,
                                public ContactDetailTransactionViewControllerDelegate,
                                public TransactionDetailControllerDelegate,
                                public TransactionDetailViewControllerDelegate,
                                public CreateContactControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate TransactionDetailViewControllerDelegate
                     CreateContactControllerDelegate)
public:
    static constexpr int kMenuHeight = 50;
    static constexpr int kLineHeight = 3;
    static constexpr int kLineSlideMs = 250;
    static constexpr int kActionListWidth = 120;

    explicit ContactDetailController(QWidget* parent = nullptr);
    ~ContactDetailController() override;

    // Set by the opener before the screen loads.
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    void setContact(const std::shared_ptr<Contact>& contact) { contact_ = contact; }
    void setHideVendorTransaction(bool hide) { hideVendorTransaction_ = hide; }
    void setDelegate(ContactDetailDelegate* delegate) { delegate_ = delegate; }

    const std::shared_ptr<Contact>& contact() const { return contact_; }
    bool hideVendorTransaction() const { return hideVendorTransaction_; }
    int currentIndex() const { return currentIndex_; }
    ContactDetailMenu selectedMenu() const { return selectedMenu_; }
    const QStringList& actionsArray() const { return actionsArray_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    ContactDetailInfoViewController* contactDetailInfo() const { return contactDetailInfo_; }
    ContactDetailTransactionViewController* contactDetailTransaction() const { return contactDetailTransaction_; }
    LKPopoverView* popOver() const { return popOver_; }
    QPushButton* detailsButton() const { return detailsButton_; }
    QPushButton* transactionButton() const { return transactionButton_; }
    QPushButton* actionButton() const { return actionButton_; }
    // The indicator line's leading offset and width, in points.
    int constraintLeftLine() const { return constraintLeftLine_; }
    int constraintWidthLine() const { return constraintWidthLine_; }
    QWidget* line() const { return line_; }

    void clickOnDetailsButton();
    void clickOnTransactionButton();
    void getContactDetail();
    void shouldShowActionList();
    void editContact();
    void showAConfirmToDeleteContact();
    void deleteContact();
    void callPhone();
    void sendEmail();
    void refreshTransactionList();

    // CreateContactControllerDelegate: the form saved the edit (a create never comes from here).
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override;
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override { Q_UNUSED(contact); }

    // ContactDetailInfoViewControllerDelegate.
    void clickOnPhone() override { callPhone(); }
    void clickOnEmailAddress() override { sendEmail(); }
    void refreshDetailsData() override { getContactDetail(); }
    // ContactDetailTransactionViewControllerDelegate.
    void clickOnTransactionCell(const std::shared_ptr<TransInvoice>& document) override;
    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

    // LKPopoverViewDataSource / LKPopoverViewDelegate.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

protected:
    void viewDidLoad() override;
    // The navigation bar shows again, at once, each time the screen appears.
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

private:
    void build();
    void setupView();
    void addLocalization();
    platform::ui::ViewController* createPackageView(ContactDetailMenu menu);
    void setPageIndex(int index);
    void setSelectedMenu(ContactDetailMenu menu);
    void placeLine(bool animated);
    void shouldShowActionButton();
    void setupContactDetailInfo(const Contact& contact);

    std::unique_ptr<ContactViewModel> contactVM_;
    platform::ui::WeakDelegate<ContactDetailDelegate> delegate_;
    std::shared_ptr<Contact> contact_;
    bool hideVendorTransaction_ = false;
    int currentIndex_ = 0;
    ContactDetailMenu selectedMenu_ = ContactDetailMenu::details;
    QStringList actionsArray_;
    QList<platform::ui::ViewController*> pages_;
    QPointer<ContactDetailInfoViewController> contactDetailInfo_;
    QPointer<ContactDetailTransactionViewController> contactDetailTransaction_;
    int constraintLeftLine_ = 0;
    int constraintWidthLine_ = 0;
    bool transactionTabLogged_ = false;

    QWidget* vMenu_ = nullptr;
    QPushButton* detailsButton_ = nullptr;
    QPushButton* transactionButton_ = nullptr;
    QWidget* line_ = nullptr;
    QWidget* vContainer_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
    LKPopoverView* popOver_ = nullptr;
    QPushButton* actionButton_ = nullptr;
};
