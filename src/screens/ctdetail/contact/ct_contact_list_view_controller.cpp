#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"

#include "components/base_view.h"
#include "models/contact.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/contact/contact_view_model.h"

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

const QStringList& CTContactListViewController::alphabets() const
{
    static const QStringList none;
    return list_ ? list_->letters() : none;
}

const QList<CTContactListViewController::Contacts>& CTContactListViewController::perAlphabet() const
{
    static const QList<Contacts> none;
    return list_ ? list_->groups() : none;
}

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
    list_ = std::make_unique<PickerLetterList<Contact, CTContactListView>>(
        this, mView_, mView_, displayNameOf, [this](bool search, const Request& request) { getContact(search, request); });
    list_->setNamelessRowsListed(true);
    performAdditionalSetup();
    list_->reloadFullList();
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
            // The balances follow the flag of the answer shown.
            list_->answered(search, request, contacts, error, [this, showTotal] { showTotal_ = showTotal; });
        }));
}

void CTContactListViewController::reloadFullList()
{
    list_->reloadFullList();
}

void CTContactListViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    list_->refresh();
}

void CTContactListViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    list_->loadMore();
}

// --- Search ----------------------------------------------------------------------------------

void CTContactListViewController::contactTableViewDidBeginSearching(CTContactListView*) {}

void CTContactListViewController::contactTableViewShouldSearchWithKeyword(CTContactListView*, const QString& keyword)
{
    list_->search(keyword);
}

void CTContactListViewController::contactTableViewDidFinishSearching(CTContactListView*)
{
    list_->endSearch();
}

// --- Rows ------------------------------------------------------------------------------------

std::shared_ptr<Contact> CTContactListViewController::contactAt(const IndexPath& indexPath) const
{
    return list_ ? list_->rowAt(indexPath) : nullptr;
}

int CTContactListViewController::numberOfAlphabetsAtContactTableView(CTContactListView*)
{
    return list_ ? list_->sectionCount() : 0;
}

QString CTContactListViewController::letterOfAlphabetAtSection(CTContactListView*, int section)
{
    return list_ ? list_->letterAt(section) : QString();
}

int CTContactListViewController::numberOfCustomersAtSection(CTContactListView*, int section)
{
    return list_ ? list_->rowCount(section) : 0;
}

ContactRow CTContactListViewController::rowOfCustomerAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    if (!contact)
        return {};
    return {contact->displayName, contact->associateCompany, contact->balanceCurrencyFormatStr};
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
    if (!contact || !list_)
        return;
    const qint64 id = contact->ID;
    list_->removeIf([id](const std::shared_ptr<Contact>& row) { return row && row->ID == id; });
}
