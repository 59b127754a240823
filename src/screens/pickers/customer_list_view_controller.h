#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/pickers/picker_view_model.h"

#include <QStringList>

#include <functional>
#include <memory>

class BaseScreenView;
class Contact;
class LKEmptyView;
class LKLabel;
class QLineEdit;
class QPushButton;

// The contact list picker of the older forms and the sales-by-customer filter: customers (16)
// or vendors (17) page by page, searched as the user types (one request at a time; a text typed
// meanwhile is searched when the answer comes), grouped by first letter, with a create-new entry.
// A tapped contact goes through the confirmation popup first (unless `isDontShowEditCustomerPopup`);
// the chosen, checked or created contact reaches the delegate once the picker is gone.
class CustomerListViewController : public BaseViewController,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate,
                                   public SelectCustomerViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int kCreatedDelayMs = 200;
    static constexpr int kCancelWidth = 80;

    explicit CustomerListViewController(QWidget* parent = nullptr);
    ~CustomerListViewController() override;

    qint64 selectType = 16;
    bool isDontShowEditCustomerPopup = false;
    CustomerListViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CustomerListViewControllerDelegate* delegate) { delegate_ = delegate; }
    void setViewModel(std::unique_ptr<PickerViewModel> viewModel);

    QStringList keyArray() const { return keyArray_; }
    const QList<QList<PickerItem>>& valueArray() const { return valueArray_; }
    const platform::ui::PagedListState& paging() const { return list_.state(); }
    QLineEdit* searchTextfield() const { return searchTextfield_; }
    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* createNewCustomerTitleLabel() const { return createNewCustomerTitleLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QWidget* viewEmpty() const { return viewEmpty_; }
    QWidget* constraintHeaderView() const { return headerView_; }
    platform::ui::TableView* tableview() const { return tableview_; }

    void edidtingChangeValue();
    void cancelTextfieldAction();
    void createNewCustomerAction();
    void closeScreenAction();

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // SelectCustomerViewControllerDelegate: the checked contact is handed on.
    void selectedContact(const std::shared_ptr<Contact>& contact) override;

protected:
    void viewDidLoad() override;

private:
    void getContactSelectData(const platform::ui::PagedListState::Request& request);
    void setupDataWithDataArray(const QList<PickerItem>& items, const QString& keyword, bool replace);
    void clickContact(const std::shared_ptr<Contact>& contact);
    // Opens the confirmation popup for the tapped contact over the picker.
    void openedSelectedCustomer(const std::shared_ptr<Contact>& contact);
    void retry();

    platform::ui::WeakDelegate<CustomerListViewControllerDelegate> delegate_;
    std::unique_ptr<PickerViewModel> viewModel_;
    platform::ui::PagedList<PickerItem> list_{1};
    QStringList keyArray_;
    QList<QList<PickerItem>> valueArray_;
    BaseScreenView* mainView_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    QLineEdit* searchTextfield_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    LKLabel* createNewCustomerTitleLabel_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
    QWidget* viewEmpty_ = nullptr;
    QWidget* headerView_ = nullptr;
    LKEmptyView* emptySearchView_ = nullptr;
};
