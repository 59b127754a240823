/*
 * Shows a searchable, paged list of customers or vendors, grouped into sections by initial, and
 * hands one chosen contact back to its opener. Requests start in getListContact, loadMore or
 * retry, leave through send and come back to answered, which updates list_ (paging state and rows)
 * and sections_ (the grouping the table reads) before the table is refreshed. A search asked for
 * while a request runs is put off until the answer arrives. A picked, newly created or edited
 * contact ends in selectContact, which closes the picker and then calls the receiver.
 */
#include "screens/contact/select_person_list_controller.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/cells/customer_table_view_cell.h"
#include "screens/contact/contact_view_model.h"
#include "screens/shell/router.h"
#include "utils/constants_layout.h"
#include "utils/letter_sections.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

SelectPersonListController::SelectPersonListController(QWidget* parent)
    : BaseViewController(parent), contactVM_(std::make_unique<ContactViewModel>())
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

SelectPersonListController::~SelectPersonListController() = default;

void SelectPersonListController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    // A null view model is ignored, so contactVM_ keeps the one made in the constructor and can be
    // used without a check. Set a replacement before the screen loads, since viewDidLoad already
    // sends the first request.
    if (viewModel)
        contactVM_ = std::move(viewModel);
}

// --- Building ----------------------------------------------------------------------------------

void SelectPersonListController::viewDidLoad()
{
    // The request goes last: send and the handling of its answer use the main view, the search
    // field and the table that build creates.
    BaseViewController::viewDidLoad();
    build();
    localization();
    getListContact();
}

void SelectPersonListController::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, Qt::white);
    root->addWidget(vMain_);

    auto* column = new QVBoxLayout(vMain_);
    column->setContentsMargins(0, platform::Screen::main().safeAreaInsets().top() + kPaddingSmall, 0, 0);
    column->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(kPadding, 0, kPaddingSmall, 0);
    lblTitle_ = new LKLabel(vMain_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    btnCancel_ = new QPushButton(vMain_);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFlat(true);
    btnCancel_->setCursor(Qt::PointingHandCursor);
    KitStyles::flatButton(btnCancel_, {.titleColor = UIColorExt::dodgerBlueColor()});
    connect(btnCancel_, &QPushButton::clicked, this, [this] { closeAction(); });
    bar->addWidget(lblTitle_, 1);
    bar->addWidget(btnCancel_);
    column->addLayout(bar);

    auto* search = new QHBoxLayout;
    search->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    search->setSpacing(kPaddingSmall);
    txtSearch_ = new QLineEdit(vMain_);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setMinimumHeight(kTextFieldHeight);
    KitStyles::searchField(txtSearch_, UIColorExt::placeholderGreyColor());
    // textEdited reports typing only. Clearing the field by code raises nothing, so
    // clearTextAction starts its own request.
    connect(txtSearch_, &QLineEdit::textEdited, this, [this] { searchAction(); });
    vCancel_ = new QToolButton(vMain_);
    vCancel_->setObjectName(QStringLiteral("vCancel"));
    vCancel_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    vCancel_->setIconSize(QSize(18, 18));
    vCancel_->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(vCancel_);
    vCancel_->hide();
    connect(vCancel_, &QToolButton::clicked, this, [this] { clearTextAction(); });
    search->addWidget(txtSearch_, 1);
    search->addWidget(vCancel_);
    column->addLayout(search);

    lblCreatePerson_ =
        new LKLabel(vMain_, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    lblCreatePerson_->setObjectName(QStringLiteral("lblCreatePerson"));
    lblCreatePerson_->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    lblCreatePerson_->setCursor(Qt::PointingHandCursor);
    // The tap and table callbacks get a weak pointer, so a callback that comes after the picker is
    // destroyed does nothing.
    QPointer<SelectPersonListController> self(this);
    platform::ui::addTapRecognizer(lblCreatePerson_, [self] {
        if (self)
            self->createPersonAction();
    });
    column->addWidget(lblCreatePerson_);

    tableview_ = new TableView(vMain_);
    tableview_->setObjectName(QStringLiteral("tableview"));
    tableview_->registerCell<CustomerTableViewCell>();
    tableview_->setEstimatedRowHeight(56);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
    platform::ui::setBackgroundColor(tableview_->viewport(), Qt::white);
    tableview_->addPullToRefresh([self] {
        if (self)
            self->getListContact();
    });
    tableview_->addLoadMore([self] {
        if (self)
            self->loadMore();
    });
    tableview_->setLoadMoreDistance(kLoadMoreDistance);
    // There is no page to continue from yet. reloadTable switches this on once a page has arrived
    // and more remain.
    tableview_->setLoadMoreEnabled(false);
    column->addWidget(tableview_, 1);
    // The list reaches the picker's bottom; its last row scrolls into the room kept below it.
    tableview_->setBottomContentInset(kTableBottomInset);
}

void SelectPersonListController::localization()
{
    // A type other than vendor gets the customer wording.
    const bool vendors = contactType_ == ContactTypeVendor;
    lblTitle_->setText(vendors ? platform::localized("Vendor List", "Expenses")
                               : platform::localized("customer_list", "Transaction"));
    txtSearch_->setPlaceholderText(vendors ? platform::localized("Search vendor", "Expenses")
                                           : platform::localized("Common-Search", "Common"));
    lblCreatePerson_->setText(vendors ? platform::localized("Create new vendor", "Expenses")
                                      : platform::localized("create_new_customer", "Transaction"));
    btnCancel_->setText(platform::localized("Common-Cancel", "Common"));
}

QString SelectPersonListController::searchText() const
{
    // The field does not exist before build, hence the fallback. The text is not trimmed, so "ann"
    // and "ann " are different keywords, both in the request and in the comparison made in
    // answered.
    return txtSearch_ ? txtSearch_->text() : QString();
}

// --- Requests ----------------------------------------------------------------------------------

void SelectPersonListController::getListContact()
{
    // While a request is running, a new search is only noted. If the user types "a", "an" and
    // "ann" while the request for "a" is out, that one request is followed by a single one for
    // "ann", as answered reads the field afresh; "an" is never sent.
    if (list_.isLoading()) {
        restartPending_ = true;
        // This pull starts no request of its own, so its spinner is stopped right away.
        if (auto* control = tableview_->pullToRefreshControl())
            control->stopAnimating();
        return;
    }
    send(list_.search(searchText()));
}

void SelectPersonListController::loadMore()
{
    // list_ decides whether there is a next page to ask for. With nothing to send, no answer will
    // come to stop the spinner, so it is stopped here.
    if (const std::optional<PagedListState::Request> next = list_.loadMore())
        send(*next);
    else if (auto* control = tableview_->loadMoreControl())
        control->stopAnimating();
}

void SelectPersonListController::send(const PagedListState::Request& request)
{
    // Requests in this class all pass through here, so a noted restart is cleared by whichever
    // request goes out next, and a flag set later can only mean a wish that came after it.
    restartPending_ = false;
    vMain_->setActivityIndicatorVisible(true, false, false);
    // The lambda keeps its own copy of the request, so that the answer can be matched by ticket
    // and its keyword compared with what the field then holds.
    contactVM_->getSearchContact(
        contactType_, request.keyword, request.page,
        platform::ui::guarded(this, [this, request](const std::optional<Contacts>& contacts, qint64 totalPages,
                                                    const ContactViewModel::Error& error) {
            answered(request, contacts, totalPages, error);
        }));
}

void SelectPersonListController::answered(const PagedListState::Request& request,
                                          const std::optional<Contacts>& contacts, qint64 totalPages,
                                          const std::optional<platform::Error>& error)
{
    vMain_->setActivityIndicatorVisible(false);
    if (error) {
        // list_ judges by the ticket whether this failure counts; when it does not, no banner or
        // view is shown for it.
        if (list_.failed(request.ticket, *error)) {
            QPointer<SelectPersonListController> self(this);
            // The failure banner, and while the list shows nobody a view over it that says why,
            // with Try Again (or Retry): a failed list never looks empty once the banner has gone.
            const QPointer<TableView> table(tableview_);
            showErrorMessage(*error,
                             [self] {
                                 if (self)
                                     self->retry();
                             },
                             ErrorPresentation::toldBesideView(vMain_, list_.emptyView(), [table](const QWidget*) {
                                 // The area is worked out when it is asked for, so the view can
                                 // follow the table's current geometry; an empty rectangle stands
                                 // in once the table is gone.
                                 return table ? table->geometry() : QRect();
                             }));
        }
        // Runs whether or not the failure was shown, so that the spinners stop once nothing is
        // loading and the load-more switch matches the list's state.
        reloadTable();
        return;
    }
    // An answer with neither an error nor contacts counts as an empty page, and a negative page
    // total is raised to 0 in the next line.
    const Contacts rows = contacts.value_or(Contacts());
    const PagedListState::Answer answer = list_.answered(request.ticket, rows, int(qMax<qint64>(totalPages, 0)));
    // A dropped answer must not reach the sections, as they would then hold rows that list_ did
    // not take in.
    if (answer == PagedListState::Answer::Dropped)
        return;
    // An accepted answer takes away the error view that an earlier failure may have left over the
    // table.
    vMain_->hideEmptyView();
    // A null contact is grouped under an empty name instead of being dereferenced.
    const std::function<QString(const std::shared_ptr<Contact>&)> nameOf = [](const std::shared_ptr<Contact>& contact) {
        return contact ? contact->displayName : QString();
    };
    // A later page joins its sections; the list is not grouped again.
    if (answer == PagedListState::Answer::Replace)
        sections_.regroup(list_.rows(), nameOf);
    else
        sections_.add(rows, nameOf);
    // The text changed (or the list was asked for again) while the request ran: page 1 of what
    // the field holds now. Otherwise a first page that is not the last brings the second at once.
    if (restartPending_ || request.keyword != searchText())
        send(list_.search(searchText()));
    else if (answer == PagedListState::Answer::Replace && !list_.isEndOfList())
        loadMore();
    // This comes after the follow-up request on purpose: reloadTable stops the spinners only when
    // nothing is loading, so they keep running while another page is under way. With 3 pages, page
    // 1 replaces the list and fetches page 2 at once; page 2 is appended and fetches nothing, so
    // page 3 waits for the user to scroll.
    reloadTable(answer == PagedListState::Answer::Append);
}

// The failed request again: its page where there is one to load more from, else page 1.
void SelectPersonListController::retry()
{
    // A second press of the retry button, or a press while a search is already running, would
    // otherwise send a competing request.
    if (list_.isLoading())
        return;
    vMain_->hideEmptyView();
    send(list_.retry());
}

void SelectPersonListController::reloadTable(bool nextPage)
{
    // Both spinners are left alone while a request runs, because the answer to that request comes
    // through here again.
    if (auto* control = tableview_->pullToRefreshControl(); control && !list_.isLoading())
        control->stopAnimating();
    if (auto* control = tableview_->loadMoreControl(); control && !list_.isLoading())
        control->stopAnimating();
    // Loading more needs at least one page received and the end not reached. Before the first
    // answer, or after the last page, scrolling down asks for nothing.
    tableview_->setLoadMoreEnabled(!list_.isEndOfList() && list_.page() >= 1);
    if (nextPage)
        tableview_->insertRowsAtSectionEnds();
    else
        tableview_->reloadData();
}

// --- Actions -----------------------------------------------------------------------------------

void SelectPersonListController::closeAction()
{
    // Cancelling calls neither the delegate nor the selection callback.
    dismissViewController(true);
}

void SelectPersonListController::searchAction()
{
    // The clear button shows for any text, blanks included. The request has no typing delay;
    // getListContact holds searches back while one is running.
    vCancel_->setVisible(!searchText().isEmpty());
    getListContact();
}

void SelectPersonListController::clearTextAction()
{
    // Both the button and the request are handled here because clear() does not trigger
    // searchAction.
    vCancel_->hide();
    txtSearch_->clear();
    getListContact();
}

void SelectPersonListController::createPersonAction()
{
    // The picker stays open beneath the form. A contact saved there arrives in
    // onSuccessfullyCreatedContact and is picked as if its row had been tapped.
    Router::gotoCreateContact(this, contactType_);
}

bool SelectPersonListController::isShouldDisableName() const
{
    // Without a draft there is nothing to lock. The listed order, invoice and sales quote types
    // lock the name in the edit sheet; any other type leaves it editable.
    if (!createOjbect_)
        return false;
    switch (createOjbect_->type) {
    case TransactionTypeSalesOrder:
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesQuote:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
        return true;
    default:
        return false;
    }
}

void SelectPersonListController::onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact)
{
    // A null contact is ignored and the picker stays open.
    if (contact)
        selectContact(contact);
}

void SelectPersonListController::savePerson(const std::shared_ptr<Contact>& contact)
{
    // A contact confirmed in the edit sheet takes the same way out as a newly created one: the
    // picker closes and hands it on.
    onSuccessfullyCreatedContact(contact);
}

void SelectPersonListController::selectContact(const std::shared_ptr<Contact>& contact)
{
    // One picker hands back one contact. The flag is set before the closing starts, so a second
    // tap during the animation cannot call the receiver twice; no method here clears it.
    if (handingBack_)
        return;
    handingBack_ = true;
    // The picker may be gone once it has closed: the receivers travel with the completion.
    if (isFromReportFilter_) {
        // A weak copy of the delegate goes into the completion, so an opener destroyed in the
        // meantime is skipped. On this path onSelectContact_ is not called.
        const platform::ui::WeakDelegate<SelectPersonListControllerDelegate> delegate = delegate_;
        dismissViewController(true, [delegate, contact] {
            if (SelectPersonListControllerDelegate* target = delegate.get())
                target->selectedContact(contact);
        });
        return;
    }
    // The callback is copied so that the completion does not reach into the picker, and it may be
    // empty, which is why it is tested before the call.
    const OnSelectContact onSelect = onSelectContact_;
    dismissViewController(true, [onSelect, contact] {
        if (onSelect)
            onSelect(contact);
    });
}

// --- Table -------------------------------------------------------------------------------------

std::shared_ptr<Contact> SelectPersonListController::contactAt(const IndexPath& indexPath) const
{
    // An index outside the current groups or rows gives null instead of a failed access; callers
    // have to handle that.
    if (indexPath.section < 0 || indexPath.section >= sections_.groups().size())
        return nullptr;
    const Contacts& section = sections_.groups().at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < section.size() ? section.at(indexPath.row) : nullptr;
}

int SelectPersonListController::numberOfSections(TableView*)
{
    // Sections are counted by initials while rows come from groups, so the two lists must stay
    // parallel: the initial at index 2 heads the group at index 2.
    return int(sections_.initials().size());
}

int SelectPersonListController::numberOfRowsInSection(TableView*, int section)
{
    return section >= 0 && section < sections_.groups().size() ? int(sections_.groups().at(section).size()) : 0;
}

platform::ui::TableViewCell* SelectPersonListController::cellForRowAtIndexPath(TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<CustomerTableViewCell>(indexPath);
    const int rows = numberOfRowsInSection(tableView, indexPath.section);
    // The second argument is true for all rows but the last of a section: with 3 rows, rows 0 and
    // 1 get true and row 2 gets false.
    cell->loadData(contactAt(indexPath), indexPath.row < rows - 1);
    return cell;
}

QWidget* SelectPersonListController::viewForHeaderInSection(TableView*, int section)
{
    if (section < 0 || section >= sections_.initials().size())
        return nullptr;
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("sectionHeader"));
    header->lblTitle()->setText(sections_.initials().at(section));
    return header;
}

int SelectPersonListController::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

int SelectPersonListController::heightForFooterInSection(TableView*, int)
{
    return 0;
}

void SelectPersonListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselecting comes first so that the row does not stay marked when the edit sheet opens over
    // the list and is then cancelled.
    tableView->deselectRowAtIndexPath(indexPath);
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    // Besides a missing contact, this stops a tap made while the picker is closing from opening
    // the edit sheet.
    if (!contact || handingBack_)
        return;
    // With a draft, and outside the report filter, the contact goes to the edit sheet first and
    // the picker closes only after savePerson. handingBack_ is still false at this point, so if
    // the sheet is cancelled the user can tap another row.
    if (!isFromReportFilter_ && createOjbect_) {
        Router::gotoSelectPersonEditPopup(this, createOjbect_, contact, contactType_, isShouldDisableName());
        return;
    }
    selectContact(contact);
}
