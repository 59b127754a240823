#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/contact/select_person_list_delegate.h"
#include "utils/letter_sections.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class BaseScreenView;
class Contact;
class ContactViewModel;
class LKLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TRXCreateNormal;

// The person picker: the company's customers or vendors over the full screen, in sections by the
// first character of the upper-cased display name (in the order the initials first arrive), found
// by a search text and loaded page by page, with an entry that creates a new contact.
//
// One search request at a time: a search asked for while one runs is not sent; when the running
// one answers, its page is shown and page 1 of the text the field holds then is asked for. A first
// page that is not the last is followed at once by the second; later pages come when the list is
// scrolled within 200 points of its end. Only page 1 replaces the list; an empty later page ends
// it, and a failed page is asked for again by the next load-more.
//
// The picker closes itself before it answers. In report-filter mode a tapped or created contact
// goes to the delegate; otherwise, with a draft, a tapped contact first passes the document
// contact sheet, and the saved contact (or a created one, without the sheet) goes to
// `onSelectContact`. Cancel tells nobody.
class SelectPersonListController : public BaseViewController,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate,
                                   public ContactCreateViewControllerDelegate,
                                   public SelectEditPersonControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactCreateViewControllerDelegate SelectEditPersonControllerDelegate)
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kLoadMoreDistance = 200;
    static constexpr int kTableBottomInset = 16;

    using Contacts = QList<std::shared_ptr<Contact>>;
    using OnSelectContact = std::function<void(const std::shared_ptr<Contact>&)>;

    explicit SelectPersonListController(QWidget* parent = nullptr);
    ~SelectPersonListController() override;

    // Inputs, set before the picker loads.
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    // 2 lists vendors; any other value customers.
    void setContactType(qint64 contactType) { contactType_ = contactType; }
    qint64 contactType() const { return contactType_; }
    void setOnSelectContact(OnSelectContact onSelectContact) { onSelectContact_ = std::move(onSelectContact); }
    // The entry form's draft: while set, a tapped row opens the document contact sheet.
    void setCreateOjbect(const std::shared_ptr<TRXCreateNormal>& draft) { createOjbect_ = draft; }
    std::shared_ptr<TRXCreateNormal> createOjbect() const { return createOjbect_; }
    void setIsFromReportFilter(bool isFromReportFilter) { isFromReportFilter_ = isFromReportFilter; }
    bool isFromReportFilter() const { return isFromReportFilter_; }
    void setDelegate(SelectPersonListControllerDelegate* delegate) { delegate_ = delegate; }
    SelectPersonListControllerDelegate* delegate() const { return delegate_.get(); }

    // What the list shows.
    const QStringList& characterArray() const { return sections_.initials(); }
    const QList<Contacts>& contacts() const { return sections_.groups(); }
    const platform::ui::PagedListState& pagingState() const { return list_.state(); }
    bool isCallingApi() const { return list_.isLoading(); }

    LKLabel* lblTitle() const { return lblTitle_; }
    QLineEdit* txtSearch() const { return txtSearch_; }
    LKLabel* lblCreatePerson() const { return lblCreatePerson_; }
    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    QToolButton* vCancel() const { return vCancel_; }

    // Actions of the scene.
    void closeAction();
    void searchAction();
    void clearTextAction();
    void createPersonAction();

    // The document contact sheet is locked on the name for orders, invoices and quotes.
    bool isShouldDisableName() const;

    // ContactCreateViewControllerDelegate: the created contact goes back without the sheet.
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override;
    // SelectEditPersonControllerDelegate: the contact as the sheet saved it.
    void savePerson(const std::shared_ptr<Contact>& contact) override;

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    using List = platform::ui::PagedList<std::shared_ptr<Contact>>;

    void build();
    void localization();
    QString searchText() const;
    // Page 1 of the field's text, unless a request runs (then once it has answered).
    void getListContact();
    void loadMore();
    void send(const platform::ui::PagedListState::Request& request);
    void answered(const platform::ui::PagedListState::Request& request, const std::optional<Contacts>& contacts,
                  qint64 totalPages, const std::optional<platform::Error>& error);
    void retry();
    // The table again, or for `nextPage` the rows a later page added at the ends of the sections.
    void reloadTable(bool nextPage = false);
    std::shared_ptr<Contact> contactAt(const platform::ui::IndexPath& indexPath) const;
    // Closes the picker and hands `contact` to the delegate (report-filter mode) or to
    // onSelectContact once it has closed.
    void selectContact(const std::shared_ptr<Contact>& contact);

    std::unique_ptr<ContactViewModel> contactVM_;
    qint64 contactType_ = 1;
    OnSelectContact onSelectContact_ = [](const std::shared_ptr<Contact>&) {};
    std::shared_ptr<TRXCreateNormal> createOjbect_;
    bool isFromReportFilter_ = false;
    platform::ui::WeakDelegate<SelectPersonListControllerDelegate> delegate_;

    List list_{platform::ui::PagedListState::kDefaultPageSize, platform::ui::PagedListState::EndRule::LastPage};
    bool restartPending_ = false;
    bool handingBack_ = false;
    LetterSections::Grouping<std::shared_ptr<Contact>> sections_;

    BaseScreenView* vMain_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QToolButton* vCancel_ = nullptr;
    LKLabel* lblCreatePerson_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};
