#pragma once

#include "platform/ui/floating_action_button.h"
#include "screens/contact/contact_create_view_controller.h"
#include "view_screens/contacts/contact_detail_view_controller.h"
#include "view_screens/contacts/contact_table_view_controller.h"
#include "view_screens/sections/view_section_controller.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class ContactViewModel;

// The view-based contacts section: a customers tab and a vendors tab over a swipe pager whose
// pages are contact list pages, and a floating button with a create-customer and a
// create-vendor item. Which tabs and items exist is decided once, from the user's roles, when
// the section is set up. A chosen contact's detail is loaded and then shown in the contact
// detail screen; the section follows a contact created, changed or deleted there or in the form.
class ContactViewController : public ViewSectionController,
                              public ContactTableViewControllerDelegate,
                              public ContactDetailViewControllerDelegate,
                              public ContactCreateViewControllerDelegate,
                              public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactDetailDelegate ContactCreateViewControllerDelegate)
public:
    static constexpr int kActionButtonSize = 50;
    static constexpr int kItemIconSize = 40;
    static constexpr int kItemFontSize = 14;
    static constexpr int kCreateDelayMs = 500;

    using ViewModelMaker = std::function<std::unique_ptr<ContactViewModel>()>;

    explicit ContactViewController(QWidget* parent = nullptr);
    ~ContactViewController() override;

    // Makes the requests of the section, its pages and the detail screens it opens; a test
    // hands in fakes before the section loads.
    void setViewModelMaker(ViewModelMaker maker) { viewModelMaker_ = std::move(maker); }

    const QList<ContactTableViewController*>& arrVC() const { return arrVC_; }
    const QStringList& arrTabTitle() const { return arrTabTitle_; }
    ContactTableViewController* customer() const { return customer_; }
    ContactTableViewController* vendor() const { return vendor_; }
    platform::ui::FloatingActionButtonItem* itemCustomer() const { return itemCustomer_; }
    platform::ui::FloatingActionButtonItem* itemVendor() const { return itemVendor_; }
    // The create button ("btnAction"); the section's own, with the size and colours of this section.
    platform::ui::FloatingActionButton* actionButton() const { return actionButton_; }

    void shouldOpenCustomerCreate();
    void shouldOpenVendorCreate();

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

    // ContactTableViewControllerDelegate: loads the contact's detail, then opens it.
    void contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact) override;

    // ContactDetailViewControllerDelegate.
    void contactDidDelete(const std::shared_ptr<Contact>& contact) override;
    void contactDetailDidChange(const std::shared_ptr<Contact>& contact) override;

    // ContactCreateViewControllerDelegate: a new contact reloads its list and opens.
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override;

    // FloatingActionButtonDelegate: the button shows the close picture while its menu is open.
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ContactViewModel> makeViewModel() const;
    ContactTableViewController* makePage(qint64 type, const QString& titleKey, const QString& screenName);
    // The page of a contact type (1 customers, 2 vendors), or null.
    ContactTableViewController* pageOfType(qint64 type) const;
    void setupActionButton();
    platform::ui::FloatingActionButtonItem* makeItem(const QString& titleKey, const QString& image,
                                                     void (ContactViewController::*open)());

    ViewModelMaker viewModelMaker_;
    std::unique_ptr<ContactViewModel> viewModel_;
    QList<ContactTableViewController*> arrVC_;
    QStringList arrTabTitle_;
    QPointer<ContactTableViewController> customer_;
    QPointer<ContactTableViewController> vendor_;
    QPointer<platform::ui::FloatingActionButton> actionButton_;
    QPointer<platform::ui::FloatingActionButtonItem> itemCustomer_;
    QPointer<platform::ui::FloatingActionButtonItem> itemVendor_;
};
