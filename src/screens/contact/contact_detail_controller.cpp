/*
 * Shows one contact as two pages under a tab header, with an optional action list for editing and
 * deleting. Loading the screen builds the header and pager first and then asks the view model for
 * the full record, whose answer replaces contact_, rebuilds the actions and fills the details
 * page. Tab taps go through setPageIndex and swipes through the pager's callback; both end in
 * setSelectedMenu, which restyles the tabs and moves the line. The order of pages_ ties pages to
 * tabs, so it has to follow ContactDetailMenu. Edits, deletions and document changes come back as
 * callbacks that reload the data or tell the opener.
 */
#include "screens/contact/contact_detail_controller.h"

#include "components/tab_header.h"
#include "components/kit_styles.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/term.h"
#include "platform/external_url.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "utils/constants_color.h"
#include "utils/constants_font.h"
#include "utils/constants_analytics.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"
#include "utils/url_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

// The type decides two things here: customer picks the title, vendor hides the company address. A
// value that is neither gets the vendor title but keeps the company address showing.
constexpr qint64 kContactTypeCustomer = 1;
constexpr qint64 kContactTypeVendor = 2;
constexpr int kTabFontSize = 14;
// Logged once a deletion went through (the action list logs its own event on the tap).
const QString kAnalyticsContactDeleted = QStringLiteral("Delete Contact");

// Action titles are both stored and later compared through this lookup, so a title and its test
// have to use the same key.
QString commonText(const char* key)
{
    return platform::localized(key, "Common");
}

}  // namespace

// A view model exists from the start, so contactVM_ is used below without a null check.
// Constructor and destructor are defined here because the header only forward-declares
// ContactViewModel, and unique_ptr needs the full type to delete it.
ContactDetailController::ContactDetailController(QWidget* parent)
    : BaseViewController(parent), contactVM_(std::make_unique<ContactViewModel>())
{
}

ContactDetailController::~ContactDetailController()
{
    // The pointer is null when the transactions page was not created or is already gone. Observers
    // are released before the loop below, which may delete this very page.
    if (contactDetailTransaction_)
        contactDetailTransaction_->releaseObservers();
    // A page the pager never showed has no parent.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

void ContactDetailController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    // A null argument keeps the current view model, which preserves the rule that contactVM_ is
    // never null.
    if (viewModel)
        contactVM_ = std::move(viewModel);
}

// --- Building --------------------------------------------------------------------------------

void ContactDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: build() creates the buttons that the next line touches, setupView()
    // creates the pages that setPageIndex() shows, and the record is requested last because its
    // answer fills the details page.
    build();
    transactionButton_->setVisible(!hideVendorTransaction_);
    setupView();
    addLocalization();
    currentIndex_ = 0;
    setPageIndex(currentIndex_);
    removeNavigationBarLogo();
    if (contact_)
        setTitle(platform::localized(contact_->type == kContactTypeCustomer ? "Contact-Customer" : "Contact-Vendor",
                                     "Contact"));
    getContactDetail();
}

void ContactDetailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void ContactDetailController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The header's two tabs call back into this object, and its line is positioned by hand in
    // placeLine().
    const TabHeader header = TabHeader::make(
        this, kMenuHeight, QStringLiteral("vMenu"), QStringLiteral("detailsButton"), [this] { clickOnDetailsButton(); },
        QStringLiteral("transactionButton"), [this] { clickOnTransactionButton(); }, QStringLiteral("line"));
    vMenu_ = header.view;
    detailsButton_ = header.leftButton;
    transactionButton_ = header.rightButton;
    line_ = header.indicator;
    column->addWidget(vMenu_);

    vContainer_ = new QWidget(this);
    vContainer_->setObjectName(QStringLiteral("vContainer"));
    platform::ui::setBackgroundColor(vContainer_, UIColorExt::solitudeBlueColor());
    auto* container = new QVBoxLayout(vContainer_);
    container->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the pager's container the height that the header leaves over.
    column->addWidget(vContainer_, 1);

    // The action list stays out of the layout, so it floats over the pages. It starts hidden and
    // reads its rows from this object when it is reloaded.
    popOver_ = BaseView::create<LKPopoverView>(this);
    popOver_->setObjectName(QStringLiteral("popOver"));
    popOver_->hide();
    popOver_->setDataSource(this);
    popOver_->setDelegate(this);
}

void ContactDetailController::setupView()
{
    vMenu_->show();
    pageViewController_ = new PageViewController(vContainer_);
    pageViewController_->setObjectName(QStringLiteral("pageViewController"));
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    platform::ui::setBackgroundColor(pageViewController_, Constants::Color::commonParentColor());
    vContainer_->layout()->addWidget(pageViewController_);
    // Details comes first and transactions second, because pageViewControllerDidFinishAnimating()
    // turns a page's index back into a ContactDetailMenu value.
    pages_.append(createPackageView(ContactDetailMenu::details));
    if (!hideVendorTransaction_)
        pages_.append(createPackageView(ContactDetailMenu::transaction));
    // Dropping null entries lets the later code take pages_.first() after checking only that the
    // list is not empty.
    pages_.removeAll(nullptr);
    if (!pages_.isEmpty())
        pageViewController_->setViewControllers(pages_.first(), PageViewController::NavigationDirection::Forward, false);
    const int width = platform::Screen::main().width();
    // The width is set before setSelectedMenu(), which places the line with it. On a screen 400
    // wide the line gets 200 with two tabs, or 400 when the transactions tab is hidden.
    constraintWidthLine_ = hideVendorTransaction_ ? width : width / 2;
    setSelectedMenu(ContactDetailMenu::details);
}

// Creates the page and also remembers it in its typed pointer, which the refresh and fill methods
// use. When transactions are hidden the second branch never runs, so contactDetailTransaction_
// stays null.
ViewController* ContactDetailController::createPackageView(ContactDetailMenu menu)
{
    if (menu == ContactDetailMenu::details) {
        contactDetailInfo_ = ContactRoutes::makeDetailInfoPage(this);
        return contactDetailInfo_;
    }
    contactDetailTransaction_ = ContactRoutes::makeDetailTransactionPage(this);
    return contactDetailTransaction_;
}

void ContactDetailController::addLocalization()
{
    detailsButton_->setText(platform::localized("Details", "Contact").toUpper());
    transactionButton_->setText(platform::localized("Transaction", "Contact").toUpper());
}

// --- Tabs ------------------------------------------------------------------------------------

void ContactDetailController::clickOnDetailsButton()
{
    currentIndex_ = 0;
    setPageIndex(currentIndex_);
}

void ContactDetailController::clickOnTransactionButton()
{
    currentIndex_ = 1;
    setPageIndex(currentIndex_);
}

void ContactDetailController::setPageIndex(int index)
{
    // Nothing can be shown before setupView() has run or when no page was created. With a single
    // page, index 1 matches neither branch and the shown page and selected tab stay as they are.
    if (!pageViewController_ || pages_.isEmpty())
        return;
    if (index == 0) {
        pageViewController_->setViewControllers(pages_.first(), PageViewController::NavigationDirection::Forward, false);
        setSelectedMenu(ContactDetailMenu::details);
    } else if (pages_.size() > 1) {
        pageViewController_->setViewControllers(pages_.at(1), PageViewController::NavigationDirection::Reverse, false);
        setSelectedMenu(ContactDetailMenu::transaction);
    }
}

void ContactDetailController::setSelectedMenu(ContactDetailMenu menu)
{
    selectedMenu_ = menu;
    // The documents page counts once per screen, the first time it shows.
    if (menu == ContactDetailMenu::transaction && !transactionTabLogged_) {
        transactionTabLogged_ = true;
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionTabContact);
    }
    // The transactions tab starts at half the screen's width: on a screen 400 wide, the left
    // offset is 0 for details and 200 for transactions.
    constraintLeftLine_ = menu == ContactDetailMenu::details ? 0 : platform::Screen::main().width() / 2;
    const auto style = [](QPushButton* button, bool active) {
        button->setFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kTabFontSize));
        KitStyles::FlatButtonLook look;
        look.titleColor = active ? QColor(Qt::white) : UIColorExt::lightWhiteColor();
        KitStyles::flatButton(button, look);
    };
    style(detailsButton_, menu == ContactDetailMenu::details);
    style(transactionButton_, menu == ContactDetailMenu::transaction);
    // An animated move is requested even during loading; placeLine() sets the position directly
    // while the line is not yet visible.
    placeLine(true);
}

void ContactDetailController::placeLine(bool animated)
{
    // A resize can arrive before build() has created the line.
    if (!line_)
        return;
    // The line sits on the header's bottom edge: with a height of 50 and a thickness of 3, its top
    // is at 47.
    const QRect to(constraintLeftLine_, kMenuHeight - kLineHeight, constraintWidthLine_, kLineHeight);
    line_->raise();
    if (animated && line_->isVisible())
        platform::ui::Animation::reframe(line_, to, kLineSlideMs);
    else
        line_->setGeometry(to);
}

void ContactDetailController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    // A resize places the line without sliding, from the offset and width last stored.
    placeLine(false);
}

ViewController* ContactDetailController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    // Swiping walks the same pages_ list as the tab taps: -1 asks for the page before this one,
    // and 1 in the next method for the page after.
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* ContactDetailController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

// Runs whether the swipe turned the page or sprang back: the header follows the page shown now.
void ContactDetailController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                                   const QList<ViewController*>&, bool)
{
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    // The last shown page is looked up in pages_: after a swipe to transactions the index is 1,
    // which selects that menu and moves the line. If the index gives no menu value, the header
    // stays unchanged.
    if (const std::optional<ContactDetailMenu> menu = fromRawValue<ContactDetailMenu>(pages_.indexOf(shown.last())))
        setSelectedMenu(*menu);
}

// --- The contact -----------------------------------------------------------------------------

void ContactDetailController::getContactDetail()
{
    if (!contact_)
        return;
    // Used for the first load, for the details page's refresh and after a saved edit. The callback
    // captures a bare this, so it has to stay wrapped in guarded().
    contactVM_->getContactDetailWithCustomer(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& contact, bool,
                                                     const ContactViewModel::Error& error) {
            // The refresh indicator stops before the result is looked at, so a failed or empty
            // answer ends it too. Each pointer is checked because the page, its scroll view or the
            // control may be absent.
            if (contactDetailInfo_ && contactDetailInfo_->scrollView())
                if (auto* control = contactDetailInfo_->scrollView()->pullToRefreshControl())
                    control->stopAnimating();
            if (error) {
                showErrorMessage(*error, {});
                return;
            }
            if (!contact)
                return;
            // The full record replaces the one the opener gave, so later edits, calls and mails
            // use it. After an error or a null answer, the previous record and actions remain.
            contact_ = contact;
            // Clearing first keeps a repeated load from listing Edit and Delete twice.
            actionsArray_.clear();
            if (contact_->isEditable)
                actionsArray_ << commonText("Common-Edit");
            if (contact_->isDeletable)
                actionsArray_ << commonText("Common-Delete");
            if (!actionsArray_.isEmpty())
                shouldShowActionButton();
            setupContactDetailInfo(*contact_);
        }));
}

void ContactDetailController::setupContactDetailInfo(const Contact& contact)
{
    if (!contactDetailInfo_)
        return;
    // The arguments are matched by position and many are plain text, so a swapped pair could go
    // unnoticed. A missing account or term is passed as an empty string.
    contactDetailInfo_->setupDetailWithDisplayName(
        contact.displayName, contact.associateCompany, contact.dodive, contact.email, contact.taxNumber, contact.phone,
        contact.fax, contact.shippingAddress, contact.billingAddress,
        contact.accountReceivable ? contact.accountReceivable->longName() : QString(),
        contact.accountPayable ? contact.accountPayable->longName() : QString(),
        contact.defaultTerm ? contact.defaultTerm->name : QString());
    contactDetailInfo_->setCompanyAddressVisible(contact.type != kContactTypeVendor);
}

// --- Actions ---------------------------------------------------------------------------------

void ContactDetailController::shouldShowActionButton()
{
    // Runs after each successful load that allows an action, so actionButton_ refers to the newest
    // button. It has no parent here and is handed to the bar at the end.
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("btnMore"));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("More"), Qt::white));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 44);
    KitStyles::iconButton(button);
    connect(button, &QPushButton::clicked, this, [this] { shouldShowActionList(); });
    actionButton_ = button;
    setRightBarWidget(button);
}

void ContactDetailController::shouldShowActionList()
{
    popOver_->setTableWidth(kActionListWidth);
    // The rows are read again on each opening, because a reload may have changed the allowed
    // actions. With a screen 400 wide, the list then points at x = 360, since a third of 120 is
    // 40.
    popOver_->reloadData();
    // Under the bar button, a third of the list's width in from the screen's right edge.
    popOver_->showPopoverFromPoint(mapTo(window(), QPoint(width() - kActionListWidth / 3, 0)));
}

qint64 ContactDetailController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return actionsArray_.size();
}

QString ContactDetailController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    // An index outside the list gives an empty title instead of an invalid access.
    return index >= 0 && index < actionsArray_.size() ? actionsArray_.at(index) : QString();
}

bool ContactDetailController::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64)
{
    return false;
}

void ContactDetailController::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (index < 0 || index >= actionsArray_.size())
        return;
    // The title is compared, not the index, because positions shift: a record that can only be
    // deleted has Delete at index 0. Edit and Delete are the only entries ever added, so the other
    // branch means Delete. A third action would need its own test here.
    if (actionsArray_.at(index) == commonText("Common-Edit")) {
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsEditContact);
        editContact();
    } else {
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDeleteContact);
        showAConfirmToDeleteContact();
    }
}

void ContactDetailController::editContact()
{
    if (!contact_)
        return;
    CreateContactController* form = ContactRoutes::makeCreateContact(contact_->type, contact_, this);
    ContactRoutes::push(this, form);
}

void ContactDetailController::onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    showSuccessNotificationWithMessage(platform::localized("Contact-Updated", "Contact"));
    // The screen reloads the record instead of showing the form's copy, which also refreshes the
    // allowed actions. The opener is told at once with the form's contact, without waiting for
    // that reload.
    getContactDetail();
    if (ContactDetailDelegate* delegate = delegate_.get())
        delegate->contactDetailDidChange(contact);
}

void ContactDetailController::showAConfirmToDeleteContact()
{
    if (!contact_)
        return;
    const QString message = platform::localized("Contact-DeleteWarning", "Contact") + QLatin1Char(' ') +
                            contact_->displayName + QStringLiteral(" ?");
    // The alert's answer comes later, when this screen may already be gone; the QPointer then
    // turns null and nothing is deleted.
    QPointer<ContactDetailController> self(this);
    showAlertWithTitle(commonText("Common-Warning"), message, QImage(), commonText("Common-Yes"),
                       [self] {
                           if (self)
                               self->deleteContact();
                       },
                       platform::localized("No", "Common"), {});
}

void ContactDetailController::deleteContact()
{
    if (!contact_)
        return;
    setLoadingVisible(true);
    contactVM_->deleteContactWithCustomer(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& contact,
                                                     const ContactViewModel::Error& error) {
            // Loading ends before the result is examined, so it is cleared on failure as well. An
            // error or a null contact leaves the screen open and the opener untold.
            setLoadingVisible(false);
            if (error) {
                showErrorMessage(*error, {});
                return;
            }
            if (!contact)
                return;
            contact_ = contact;
            // The opener hears of the deletion before the screen is popped. The pop comes last
            // because the steps before it still use this object and its contact.
            if (ContactDetailDelegate* delegate = delegate_.get())
                delegate->contactDidDelete(contact_);
            AnalyticsHelper::logEventWithMessage(kAnalyticsContactDeleted);
            showSuccessNotificationWithMessage(contact_->displayName + QLatin1Char(' ') +
                                               platform::localized("Contact-DeleteSuccess", "Contact"));
            if (platform::ui::NavigationController* navigation = navigationController())
                navigation->popViewController(true);
        }));
}

// The number goes to the dialler as the digits alone (after a leading "+"): nothing stored with
// it can add a pause, a code or an option to the call. A number without digits dials nothing.
void ContactDetailController::callPhone()
{
    if (!contact_)
        return;
    // The number dialled is the dodive field, not phone, which the record keeps separately.
    platform::ExternalUrl::open(URLExt::telephoneUrl(contact_->dodive));
}

// The mail program gets the contact's addresses as the only recipients; this desktop cannot tell
// a sent mail from a cancelled one, so nothing is shown afterwards.
void ContactDetailController::sendEmail()
{
    // Trimming serves only this test, so an address of nothing but spaces opens no mail program;
    // the stored text is passed on as it is.
    if (!contact_ || contact_->email.trimmed().isEmpty())
        return;
    platform::ExternalUrl::open(URLExt::mailUrl(contact_->email));
}

// --- Documents -------------------------------------------------------------------------------

void ContactDetailController::clickOnTransactionCell(const std::shared_ptr<TransInvoice>& document)
{
    Router::gotoTransactionDetail(this, document, false);
}

void ContactDetailController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    // The document and the deleted flag are ignored: whatever changed, the whole list is fetched
    // again.
    refreshTransactionList();
}

void ContactDetailController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    refreshTransactionList();
}

void ContactDetailController::refreshTransactionList()
{
    // The page is absent when the opener hid the transactions tab, and then there is nothing to
    // refresh.
    if (contactDetailTransaction_)
        contactDetailTransaction_->getContactTransaction(false);
}
