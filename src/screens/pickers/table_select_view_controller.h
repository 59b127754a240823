#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/paged_list.h"
#include "screens/pickers/lk_table_select_view.h"
#include "screens/pickers/picker_view_model.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

class Contact;
class TableSelectViewController;

// The answers of the resource picker. An operation left empty is one the opener does not answer.
struct TableSelectViewControllerDelegate {
    // One resource was chosen, or a contact was created on the spot.
    std::function<void(TableSelectViewController* picker, const PickerItem& resource)> didSelectResource;
    // The chosen set of a multiple-choice picker closed with Done, by identifier.
    std::function<void(TableSelectViewController* picker, const QMap<qint64, PickerItem>& resources)>
        didSaveResourcesOfDictionary;
    // The None row was chosen.
    std::function<void(TableSelectViewController* picker)> didSelectNoneResource;
};

// How an opener wants the resource picker.
struct SelectResourceOptions {
    bool searchable = true;
    bool header = false;          // the info row (how many are chosen)
    bool multipleSelect = false;  // categories and tags
    bool popup = false;           // presented in its own navigation stack instead of pushed
    bool showNone = false;
    QString noneText;             // "Common-None" when empty
    qint64 selectedID = 0;
    bool popAfterSelect = true;
    qint64 tag = 0;
    QList<PickerItem> initialSelected;
};

// The generic resource picker: accounts of a kind, units, taxes, terms, payment methods,
// categories, tags, customers and vendors, or warehouses (SelectType 0 to 18), page by page, with
// a search that waits for a pause in typing, grouped in sections; one choice or several
// (categories and tags); an optional None row; pushed onto the opener's stack or presented in a
// navigation stack of its own. Customers, vendors, tags and categories can be created on the spot.
//
// The full list and the search list each have a paging state: every request carries its list,
// keyword and page, and an answer that no longer matches (a page of an older keyword, one
// superseded by a refresh) is dropped; an answer for the list not shown is kept for it.
class TableSelectViewController : public BaseViewController,
                                  public LKTableSelectViewDataSource,
                                  public LKTableSelectViewDelegate {
    Q_OBJECT
public:
    // Makes the contact form that creation on demand pushes (or, `fromPopup`, presents as the root
    // of a stack of its own): a new customer (1) or vendor (2), named `name` when one is given,
    // that calls `onCreated` once the service has created it, after it has left the screen when
    // presented. The contacts area installs it; without one the add rows of the contact kinds do
    // nothing.
    using ContactFormMaker = std::function<platform::ui::ViewController*(
        qint64 contactType, const QString& name, bool fromPopup,
        std::function<void(const std::shared_ptr<Contact>&)> onCreated)>;
    static void setContactFormMaker(ContactFormMaker maker);
    // A form from the installed maker; null without one.
    static platform::ui::ViewController* makeContactForm(qint64 contactType, const QString& name, bool fromPopup,
                                                         std::function<void(const std::shared_ptr<Contact>&)> onCreated);

    // Pushed (`popup` false) or presented in its own navigation stack (`popup` true).
    TableSelectViewController(qint64 selectType, bool searchable, bool header, bool multipleSelect,
                              const QList<PickerItem>& initialSelected = {}, bool popup = false,
                              QWidget* parent = nullptr);
    // A picker of kind 0 to be set up before it loads (the screen factory makes it so).
    explicit TableSelectViewController(QWidget* parent = nullptr);
    // Kind, flags, the preselected records and the mode, before the picker loads.
    void setup(qint64 selectType, bool searchable, bool header, bool multipleSelect,
               const QList<PickerItem>& initialSelected = {}, bool popup = false);
    ~TableSelectViewController() override;
    // The four ways an opener makes the picker: pushed or presented, with or without records
    // chosen at the start.
    static TableSelectViewController* initWithSelectType(qint64 selectType, bool searchable, bool header,
                                                         bool multipleSelect)
    {
        return new TableSelectViewController(selectType, searchable, header, multipleSelect);
    }
    static TableSelectViewController* initWithSelectTypePopup(qint64 selectType, bool searchable, bool header,
                                                              bool multipleSelect)
    {
        return new TableSelectViewController(selectType, searchable, header, multipleSelect, {}, true);
    }
    static TableSelectViewController* initWithSelectType(qint64 selectType, bool searchable, bool header,
                                                         bool multipleSelect, const QList<PickerItem>& initialSelected)
    {
        return new TableSelectViewController(selectType, searchable, header, multipleSelect, initialSelected);
    }
    static TableSelectViewController* initWithSelectTypePopup(qint64 selectType, bool searchable, bool header,
                                                              bool multipleSelect,
                                                              const QList<PickerItem>& initialSelected)
    {
        return new TableSelectViewController(selectType, searchable, header, multipleSelect, initialSelected, true);
    }

    TableSelectViewControllerDelegate delegate;
    qint64 tag = 0;
    bool isShowNone = false;
    QString noneText;
    qint64 selectedID = 0;
    bool popAfterSelect = true;

    void setViewModel(std::unique_ptr<PickerViewModel> viewModel);

    LKTableSelectView* mView() const { return mView_; }
    qint64 type() const { return type_; }
    QString navTitle() const { return navTitle_; }
    bool isSearching() const { return isSearching_; }
    QString keyword() const { return keyword_; }
    bool isCreatable() const { return isCreatable_; }
    bool isFromPopup() const { return fromPopupVC_; }
    const QMap<qint64, PickerItem>& dictOfSelectedResources() const { return dictOfSelectedResources_; }
    // The section titles and records shown.
    QStringList keyArray() const;
    QList<QList<PickerItem>> valueArray() const;
    const platform::ui::PagedListState& showAllPaging() const { return showAll_.paged.state(); }
    const platform::ui::PagedListState& searchingPaging() const { return searching_.paged.state(); }

    // The title of a kind ("Select-Account" for the accounts, ...); empty for kinds above 18.
    static QString titleForSelectType(qint64 type);

    // The Done button of the multiple-choice picker and the close button of the presented one.
    void saveButtonDidClick();
    void closeVC();

    // LKTableSelectViewDataSource
    int numberOfSectionsInSelectView() override;
    int numberOfRowsInSelectViewSection(int section) override;
    QString titleForHeaderInSection(int section) override;
    QString titleForRowAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString subtitleForRowAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    bool shouldSelectRowAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString labelOfInfoHeader() override;
    QString labelOfNone() override;

    // LKTableSelectViewDelegate
    void tableSelectViewDidSelectRowAtIndexPath(LKTableSelectView* view, const platform::ui::IndexPath& path) override;
    void tableSelectViewDidClearSearching(LKTableSelectView* view) override;
    void tableSelectViewDidSearchWithKeyword(LKTableSelectView* view, const QString& keyword) override;
    void tableSelectViewDidSelectNone(LKTableSelectView* view) override;
    void shouldLoadMoreData() override;
    void shouldRefresh() override;
    void shouldCreateOnDemand() override;
    void shouldCreateOnDemandWithName(const QString& name) override;

    // Creation on demand.
    void showCreateContactOptionDialogWithName(const QString& name);
    void showSingleInputDialog(qint64 kind);
    void saveTagWithName(const QString& name, qint64 kind);
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    struct List {
        QStringList keys;
        QList<QList<PickerItem>> values;
        platform::ui::PagedList<PickerItem> paged{1};
    };

    List& shownList() { return isSearching_ ? searching_ : showAll_; }
    const List& shownList() const { return isSearching_ ? searching_ : showAll_; }
    const PickerItem* itemAt(const platform::ui::IndexPath& indexPath) const;
    void showCreateOnDemandView();
    void installBarButtons();
    void getSelectData(List& list, const platform::ui::PagedListState::Request& request);
    void setupDataWithDataArray(List& list, const QList<PickerItem>& items, bool replace);
    void handleSelectedResources(const PickerItem& item);
    void retry(List& list);
    void openContactForm(qint64 contactType, const QString& name);
    // What was presented: the picker's own navigation stack, else the picker.
    platform::ui::ViewController* presentedStack();
    // Leaves the picker: pops it (pushed) or dismisses it and then runs `then` (presented).
    void leave(bool pop, std::function<void()> then);

    std::unique_ptr<PickerViewModel> viewModel_;
    LKTableSelectView* mView_ = nullptr;
    qint64 type_ = 0;
    QString navTitle_;
    bool isSearchable_ = false;
    bool isHeader_ = false;
    bool isMultipleSelect_ = false;
    bool fromPopupVC_ = false;
    bool isCreatable_ = false;
    List showAll_;
    List searching_;
    bool isSearching_ = false;
    QString keyword_;
    QMap<qint64, PickerItem> dictOfSelectedResources_;
};
