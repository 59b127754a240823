#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"

#include "components/base_view.h"
#include "models/contact.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/contact/contact_view_model.h"
#include "utils/alphabet_util.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

namespace {

QString displayNameOf(const std::shared_ptr<Contact>& contact)
{
    return contact ? contact->displayName : QString();
}

}  // namespace

CTContactListViewController::CTContactListViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<ContactViewModel>())
{
}

CTContactListViewController::~CTContactListViewController() = default;

void CTContactListViewController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTContactListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = makeListView();
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    layout->addWidget(mView_);
    performAdditionalSetup();
    getContact(false, contactList_.refresh());
}

CTContactListView* CTContactListViewController::makeListView()
{
    return BaseView::create<CTContactListView>(this);
}

void CTContactListViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setupNavigationBarLogo();
}

// --- Pages -----------------------------------------------------------------------------------

void CTContactListViewController::getContact(bool search, const Request& request)
{
    mView_->setActivityIndicatorVisible(true);
    viewModel_->getContactsWithType(
        type_, request.keyword, request.page,
        platform::ui::guarded(this, [this, search, request](const std::optional<Contacts>& contacts, bool showTotal,
                                                            const ContactViewModel::Error& error) {
            applyAnswer(search, request, contacts, showTotal, error);
        }));
}

// The answer belongs to the list that asked; the table changes only when that list shows.
void CTContactListViewController::applyAnswer(bool search, const Request& request,
                                              const std::optional<Contacts>& contacts, bool showTotal,
                                              const std::optional<platform::Error>& error)
{
    List& list = listOf(search);
    if (error) {
        if (!list.failed(request.ticket, *error) || search != isSearching_)
            return;
        mView_->setActivityIndicatorVisible(false);
        QPointer<CTContactListViewController> self(this);
        showErrorMessage(
            *error,
            [self, search] {
                if (self)
                    self->getContact(search, self->listOf(search).retry());
            },
            ErrorPresentation::inView(mView_, list.emptyView()));
        return;
    }
    if (list.answered(request.ticket, contacts.value_or(Contacts())) == PagedListState::Answer::Dropped)
        return;
    regroup(search);
    if (search != isSearching_)
        return;
    showTotal_ = showTotal;
    mView_->setActivityIndicatorVisible(false);
    showList();
}

void CTContactListViewController::regroup(bool search)
{
    const Contacts& rows = listOf(search).rows();
    QStringList& letters = search ? searchingAlphabets_ : contactAlphabets_;
    QList<Contacts>& groups = search ? searchingPerAlphabet_ : contactPerAlphabet_;
    letters = AlphabetUtil::alphabetWithArray(rows, displayNameOf);
    groups.clear();
    for (const QString& letter : letters)
        groups.append(AlphabetUtil::filterWithArray(rows, displayNameOf, letter));
}

void CTContactListViewController::showList()
{
    const List& list = listOf(isSearching_);
    mView_->setHasReachedEndOfPage(list.isEndOfList());
    mView_->setInfiniteScrollViewEnabled(!list.isEndOfList());
    switch (list.emptyView()) {
    case PagedListState::EmptyView::Empty:
        mView_->showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                       platform::localized("EmptyTitle-General"), QString());
        break;
    case PagedListState::EmptyView::NoResult:
        mView_->showNoResultFoundView();
        break;
    case PagedListState::EmptyView::None:
        mView_->hideEmptyView();
        break;
    case PagedListState::EmptyView::NoConnection:
    case PagedListState::EmptyView::Error:
        break;
    }
    mView_->reloadData();
}

void CTContactListViewController::reloadFullList()
{
    isSearching_ = false;
    getContact(false, contactList_.refresh());
}

void CTContactListViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    getContact(isSearching_, listOf(isSearching_).refresh());
}

void CTContactListViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    if (mView_->hasReachedEndOfPage()) {
        mView_->setActivityIndicatorVisible(false);
        mView_->setInfiniteScrollViewEnabled(false);
        return;
    }
    if (const std::optional<Request> next = listOf(isSearching_).loadMore())
        getContact(isSearching_, *next);
}

// --- Search ----------------------------------------------------------------------------------

void CTContactListViewController::contactTableViewDidBeginSearching(CTContactListView*) {}

void CTContactListViewController::contactTableViewShouldSearchWithKeyword(CTContactListView*, const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    isSearching_ = true;
    searchingList_.clear();
    regroup(true);
    mView_->setHasReachedEndOfPage(false);
    mView_->reloadData();
    getContact(true, searchingList_.search(keyword));
}

// The full list shows again as it was loaded; one that had failed is asked for again.
void CTContactListViewController::contactTableViewDidFinishSearching(CTContactListView*)
{
    isSearching_ = false;
    if (!contactList_.isLoading())
        mView_->setActivityIndicatorVisible(false);
    showList();
    if (contactList_.showsFailure())
        getContact(false, contactList_.retry());
}

// --- Rows ------------------------------------------------------------------------------------

std::shared_ptr<Contact> CTContactListViewController::contactAt(const IndexPath& indexPath) const
{
    const QList<Contacts>& groups = perAlphabet();
    if (indexPath.section < 0 || indexPath.section >= groups.size())
        return nullptr;
    return groups.at(indexPath.section).value(indexPath.row);
}

int CTContactListViewController::numberOfAlphabetsAtContactTableView(CTContactListView*)
{
    return int(alphabets().size());
}

QString CTContactListViewController::letterOfAlphabetAtSection(CTContactListView*, int section)
{
    return alphabets().value(section);
}

int CTContactListViewController::numberOfCustomersAtSection(CTContactListView*, int section)
{
    return section >= 0 && section < perAlphabet().size() ? int(perAlphabet().at(section).size()) : 0;
}

QString CTContactListViewController::nameOfCustomerAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    return displayNameOf(contactAt(indexPath));
}

QString CTContactListViewController::companyOfCustomerAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    return contact ? contact->associateCompany : QString();
}

QString CTContactListViewController::balanceOfCustomerAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    return contact ? contact->balanceCurrencyFormatStr : QString();
}

bool CTContactListViewController::isDeletableCustomerAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    return contact && contact->isDeletable;
}

bool CTContactListViewController::isArchivableCustomerAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    return contact && contact->isArchivable;
}

void CTContactListViewController::contactTableViewDidSelectAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    if (contact && delegate_)
        delegate_->contactDidSelect(contact);
}

void CTContactListViewController::contactTableViewDidArchiveAtIndexPath(CTContactListView*, const IndexPath&) {}

void CTContactListViewController::contactTableViewDidEditAtIndexPath(CTContactListView*, const IndexPath&) {}

// --- Deleting --------------------------------------------------------------------------------

void CTContactListViewController::contactTableViewDidDeleteAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    if (!contact)
        return;
    const QString message =
        QStringLiteral("%1 %2 ?").arg(platform::localized("Contact-DeleteWarning"), contact->displayName);
    QPointer<CTContactListViewController> self(this);
    showAlertWithTitle(
        platform::localized("Common-Warning"), message, QImage(), platform::localized("Common-Yes"),
        [self, contact] {
            if (self)
                self->deleteContact(contact);
        },
        platform::localized("Common-No"), {});
}

void CTContactListViewController::deleteContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    mView_->setActivityIndicatorVisible(true, false);
    viewModel_->deleteContactWithCustomer(
        contact, platform::ui::guarded(this, [this, contact](const std::shared_ptr<Contact>&,
                                                             const ContactViewModel::Error& error) {
            mView_->setActivityIndicatorVisible(false);
            if (error) {
                QPointer<CTContactListViewController> self(this);
                showErrorMessage(
                    *error,
                    [self, contact] {
                        if (self)
                            self->deleteContact(contact);
                    },
                    ErrorPresentation::inView(mView_, false));
                return;
            }
            contactWasDeleted(contact);
            showSuccessNotificationWithMessage(
                QStringLiteral("%1 %2").arg(contact->displayName, platform::localized("Contact-DeleteSuccess")));
            removeContactFromListWithContact(contact);
        }));
}

void CTContactListViewController::removeContactFromListWithContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    const qint64 id = contact->ID;
    const auto sameContact = [id](const std::shared_ptr<Contact>& row) { return row && row->ID == id; };
    for (bool search : {false, true}) {
        if (listOf(search).removeIf(sameContact) > 0)
            regroup(search);
    }
    mView_->reloadData();
}
