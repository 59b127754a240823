// The view-based contact detail: the tab view built a tenth of a second late yet filled with
// answers that came before it, the tabs with and without the documents, the info page's
// placeholders and its vendor form, the More list by what the contact allows, the documents by
// date with their amounts, the mail and call links (one address, no query; digits only), the
// no-connection panel gone once a retry starts, and a saved edit told to the opener.
#include "support/screen_test.h"

#include "../../screens/contact/fake_contact_lists.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_notification_view.h"
#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "components/lk_tab_bar_view.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/external_url.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_create_view_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "utils/uicolor_ext.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"
#include "view_screens/contacts/contact_detail_view.h"
#include "view_screens/contacts/contact_detail_view_controller.h"
#include "view_screens/transaction/cells/transaction_cell.h"

#include <QPushButton>
#include <QTest>

using fakecontacts::Calls;
using fakecontacts::FakeContacts;
using platform::ui::IndexPath;

namespace {

// Drives the contact detail screen against a fake view model that records each request in the
// shared `calls` and leaves it open until the test answers it. open() pushes the screen, which
// sends its two requests at once; the tab view appears when the test clock has moved by
// kBuildDelayMs, and info() and documents() can be used from then on. A test therefore picks the
// order of answers and building itself. What leaves the screen is recorded as well: delegate calls
// in Opener, links in `opened`. Requests, clock and events move only when a test moves them, so
// counts can be checked between steps.
class Opener : public QObject, public ContactDetailViewControllerDelegate {
public:
    void contactDidDelete(const std::shared_ptr<Contact>& contact) override { deleted << contact; }
    // Keeps the name as it is at the moment of the call, so a later change to the contact cannot
    // alter the record.
    void contactDetailDidChange(const std::shared_ptr<Contact>& contact) override { changed << contact->displayName; }
    QList<std::shared_ptr<Contact>> deleted;
    QStringList changed;
};

std::shared_ptr<Contact> customer(qint64 type = 1)
{
    // A filled-in contact that the tests empty or change before they open it. Tax number and
    // default term are left unset, and the placeholder test expects a dash for both.
    auto c = std::make_shared<Contact>();
    c->ID = 7;
    c->type = type;
    c->displayName = QStringLiteral("Agus Prasetyo");
    c->associateCompany = QStringLiteral("PT Maju Jaya");
    // Deliberately untidy: brackets, spaces, a dash, a semicolon and a hash must all drop out,
    // which leaves tel:+628125550199 in the link test.
    c->dodive = QStringLiteral("+62 (812) 555-01;99#");
    c->email = QStringLiteral("agus@majujaya.co.id");
    c->billingAddress = QStringLiteral("Jl. Sudirman 1, Jakarta");
    c->shippingAddress = QStringLiteral("Gudang Cikarang Blok B");
    c->accountReceivable = std::make_shared<Account>();
    // Number and name are shown joined, as "(1-10100) Piutang Usaha".
    c->accountReceivable->number = QStringLiteral("1-10100");
    c->accountReceivable->name = QStringLiteral("Piutang Usaha");
    // With both flags set the More list has Edit at index 0 and Delete at index 1, the indexes
    // that the edit and delete tests select.
    c->isEditable = true;
    c->isDeletable = true;
    return c;
}

std::shared_ptr<TransInvoice> document(qint64 type, qint64 status, const QString& number)
{
    auto d = std::make_shared<TransInvoice>();
    d->type = type;
    d->status = status;
    d->transactionNo = number;
    d->desc = QStringLiteral("Agus Prasetyo");
    // Total and balance due differ, so a test can tell which of the two the screen picked for a
    // document.
    d->totalStr = QStringLiteral("Rp. 1.500.000,00");
    d->balanceDueStr = QStringLiteral("Rp. 500.000,00");
    return d;
}

class ContactDetailScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Records the link in place of opening it and reports success. The lambda holds the
        // fixture, so TearDown() has to take it out again before the fixture goes.
        platform::ExternalUrl::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        platform::ExternalUrl::setOpener({});
        ScreenTest::TearDown();
    }
    void open(const std::shared_ptr<Contact>& contact, bool hideTransactions = false)
    {
        // Signed in before the screen exists, so that it is created and loaded under the owner's
        // role.
        testsupport::signInAs({"owner"});
        // An empty screen goes below as the root of the stack, which leaves something to return to
        // when the detail closes itself after a deletion.
        show(new platform::ui::ViewController, Container::Navigation);
        screen = new ContactDetailViewController;
        // The screen owns the fake, but the record is shared and outlives it. A test that opens a
        // second screen has to assign a new `calls` before open(), because the fake keeps the one
        // it is given here.
        screen->setViewModel(std::make_unique<FakeContacts>(calls));
        screen->setContact(contact);
        screen->setHideVendorTransaction(hideTransactions);
        screen->setDelegate(&opener);
        // View model, contact, tab choice and delegate are all set before the push, since the
        // screen sends its requests by the time open() returns.
        navigationController()->pushViewController(screen, false);
        // Runs events without moving the test clock, so the delayed tab view is still not built
        // when open() returns.
        processEvents();
    }
    void answerDetail(int i = -1)
    {
        // A negative index means the latest request, so at least one must have been made. The
        // answer hands back the very contact that was sent, which lets a test change the answer by
        // changing that contact.
        auto& call = calls->details[i < 0 ? calls->details.size() - 1 : i];
        call.completion(call.contact, true, std::nullopt);
        processEvents();
    }
    // Two dates, the newest first; a paid invoice, an open one, a payment and a kind without a screen.
    void answerDocuments()
    {
        // Answers the latest request for documents by filling the contact it carried and handing
        // that same contact back.
        auto& call = calls->transactions.last();
        call.contact->arrTransactionDate = {QStringLiteral("Mar, 05 2024"), QStringLiteral("Jan, 02 2024")};
        // The lists run parallel to the dates: section 0 holds SI-2 and SI-1, section 1 holds PR-1
        // and X-1. IndexPath{1, 1} is thus the kind without a screen.
        call.contact->transactionPerDate = {
            {document(1, 3, "SI-2"), document(1, 1, "SI-1")},
            {document(2, 1, "PR-1"), document(13, 1, "X-1")},
        };
        call.completion(call.contact, std::nullopt);
        processEvents();
    }
    // Null until the tab view is built, as the first test checks, so other tests move the clock
    // past the delay before they use it.
    ContactDetailInfoView* info() const { return screen->mView()->infoView(); }
    ContactDetailTransactionView* documents() const { return screen->mView()->transactionView(); }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    Opener opener;
    QList<QUrl> opened;
    // Becomes null by itself when the screen is destroyed, so a comparison after closing does not
    // use a dangling pointer.
    QPointer<ContactDetailViewController> screen;
};

TEST_F(ContactDetailScreenTest, AnswersBeforeTheTabViewIsBuiltStillFillItsPages)
{
    open(customer());
    // Both requests are out before there is a page to show them on. The answers below arrive in
    // that gap and must be kept for the pages.
    ASSERT_EQ(calls->details.size(), 1);
    ASSERT_EQ(calls->transactions.size(), 1);
    EXPECT_FALSE(screen->mView()->isBuilt());
    EXPECT_EQ(info(), nullptr);
    EXPECT_EQ(screen->mView()->tabBar(), nullptr);
    answerDetail();
    answerDocuments();

    // Moves the clock by exactly the delay. No answer follows, so what the pages show now comes
    // from the two answers given earlier.
    advance(ContactDetailView::kBuildDelayMs);
    ASSERT_TRUE(screen->mView()->isBuilt());
    EXPECT_EQ(info()->lblContactName->text(), "Agus Prasetyo");
    EXPECT_EQ(info()->lblAccountReceivable->text(), "(1-10100) Piutang Usaha");
    EXPECT_EQ(documents()->lblName->text(), "Agus Prasetyo");
    EXPECT_EQ(documents()->tableView->numberOfSections(), 2);
    EXPECT_EQ(screen->title(), platform::localized("Contact-Customer"));
    screenshot("contacts/contact_detail-info");

    // The pages answer to the screen: a pull reloads its own page only.
    info()->scrollDelegate()->scrollScreenShouldRefresh(info());
    // The detail count rises from 1 to 2 while the documents stay at 1; the pull on the other page
    // below gives the mirror image.
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_EQ(calls->transactions.size(), 1);
    documents()->scrollDelegate()->scrollScreenShouldRefresh(documents());
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_EQ(calls->transactions.size(), 2);
}

TEST_F(ContactDetailScreenTest, TheDocumentsTabLogsWhenTappedAndCanBeLeftOut)
{
    open(customer());
    advance(ContactDetailView::kBuildDelayMs);
    LKTabBarView* tabs = screen->mView()->tabBar();
    ASSERT_EQ(tabs->buttons().size(), 2);
    EXPECT_EQ(tabs->buttons().at(0)->text(), "DETAIL");
    EXPECT_EQ(tabs->buttons().at(1)->text(), "TRANSACTIONS");
    // Tapping the first tab is the negative check: the event belongs to the documents tab and not
    // to any tap on the bar.
    tabs->buttons().at(0)->click();
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_TAB_CONTACT"), 0);
    tabs->buttons().at(1)->click();
    // The pager slides to the page, so its index is read after the time that the slide takes.
    advance(ContactDetailView::kPagerScrollMs);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_TAB_CONTACT"), 1);
    EXPECT_EQ(screen->mView()->pagerView()->currentItemIndex(), 1);
    answerDocuments();
    screenshot("contacts/contact_detail-transactions");
    // Turns the page without a tap on the bar. The bar has to follow to index 0, and the event
    // count stays at 1.
    screen->mView()->pagerView()->scrollToItemAtIndex(0, 0);
    processEvents();
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_TAB_CONTACT"), 1);
    close();

    // Left out: one tab and one page, though the documents are still asked for.
    calls = std::make_shared<Calls>();
    // A fresh record was set just before, so the single documents request counted below comes from
    // this screen and not from the closed one.
    open(customer(), true);
    advance(ContactDetailView::kBuildDelayMs);
    ASSERT_EQ(screen->mView()->tabBar()->buttons().size(), 1);
    EXPECT_EQ(screen->mView()->tabBar()->buttons().at(0)->text(), "DETAIL");
    EXPECT_EQ(screen->mView()->pagerView()->numberOfItems(), 1);
    EXPECT_EQ(calls->transactions.size(), 1);
}

TEST_F(ContactDetailScreenTest, TheInfoPageShowsPlaceholdersAndAVendorHasNoShippingAddress)
{
    // Type 2 gives the vendor form. The fields are emptied before opening, so the screen has no
    // earlier values to show.
    auto vendor = customer(2);
    vendor->dodive.clear();
    vendor->email.clear();
    vendor->billingAddress.clear();
    vendor->accountReceivable.reset();
    vendor->associateCompany.clear();
    open(vendor);
    advance(ContactDetailView::kBuildDelayMs);
    answerDetail();
    // A missing company leaves the label empty, unlike the fields below, which show a dash.
    EXPECT_EQ(info()->lblCompanyName->text(), "");
    EXPECT_EQ(info()->lblTaxNumber->text(), "-");
    EXPECT_EQ(info()->lblBillingAddress->text(), "-");
    EXPECT_EQ(info()->lblAccountReceivable->text(), "-");
    EXPECT_EQ(info()->lblDefaultTerm->text(), "-");
    EXPECT_EQ(info()->lblDodiveNumber->text(), platform::localized("Common-NotAvailable"));
    // The two placeholders must not act as links, as there is no number or address behind them.
    EXPECT_FALSE(info()->isDodiveNumberTappable());
    EXPECT_FALSE(info()->isEmailTappable());
    // "Not available" and both boxes' borders are in the toolkit's light grey.
    for (const LKLabel* empty : {info()->lblDodiveNumber, info()->lblEmail})
        EXPECT_EQ(empty->palette().color(QPalette::WindowText), UIColorExt::separatorGreyColor()) << empty->objectName().toStdString();
    for (const QWidget* box : {info()->containerDodiveNumber, info()->containerEmail})
        EXPECT_TRUE(box->styleSheet().contains(UIColorExt::separatorGreyColor().name(QColor::HexArgb), Qt::CaseInsensitive))
            << box->styleSheet().toStdString();
    // For a vendor the screen itself has folded the shipping address; that is the first of the two
    // collapses counted below.
    EXPECT_TRUE(info()->isCompanyAddressCollapsed());
    EXPECT_FALSE(info()->containerShippingAddress->isVisible());
    EXPECT_EQ(screen->title(), platform::localized("Contact-Vendor"));
    screenshot("contacts/contact_detail-vendor_placeholders");

    // Collapsed twice, shown once: open. A number added later is a link again.
    info()->setCompanyAddressVisible(false);
    // Visibility is a plain state and not a count: after two collapses a single call has to open
    // the box.
    info()->setCompanyAddressVisible(true);
    EXPECT_TRUE(info()->containerShippingAddress->isVisible());
    // The number is changed on the first request's contact, while answerDetail() returns the
    // contact of the reload. It shows up only if the screen sends on the contact it already holds.
    calls->details.last().contact->dodive = QStringLiteral("0812");
    screen->scrollScreenShouldRefresh(info());
    answerDetail();
    EXPECT_TRUE(info()->isDodiveNumberTappable());
    // The reload applies the vendor form again, so the address opened by hand a moment ago is
    // folded once more.
    EXPECT_FALSE(info()->containerShippingAddress->isVisible());

    // The default-term row folds away and comes back at its own height.
    info()->setDefaultTermVisible(false);
    processEvents();
    EXPECT_FALSE(info()->containerDefaultTerm->isVisible());
    // A hidden widget keeps its last size in Qt, so a height of 0 is checked apart from
    // visibility; otherwise the row could leave a gap.
    EXPECT_EQ(info()->containerDefaultTerm->height(), 0);
    info()->setDefaultTermVisible(true);
    processEvents();
    EXPECT_TRUE(info()->containerDefaultTerm->isVisible());
    EXPECT_EQ(info()->containerDefaultTerm->height(), 52) << "51.5 on the whole-point grid";
}

TEST_F(ContactDetailScreenTest, TheMoreListOffersWhatTheContactAllows)
{
    const struct {
        bool editable;
        bool deletable;
        QStringList rows;
    } cases[] = {
        {true, true, {"Edit", "Delete"}},
        {true, false, {"Edit"}},
        {false, true, {"Delete"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        // Names the failing case by its rows, such as "Edit,Delete"; the case without rows has an
        // empty trace.
        SCOPED_TRACE(c.rows.join(",").toStdString());
        auto contact = customer();
        contact->isEditable = c.editable;
        contact->isDeletable = c.deletable;
        // Gives each screen its own record, so answerDetail() cannot pick up a request from the
        // case before.
        calls = std::make_shared<Calls>();
        open(contact);
        advance(ContactDetailView::kBuildDelayMs);
        answerDetail();
        EXPECT_EQ(screen->actionDict(), c.rows);
        auto* more = window()->findChild<QPushButton*>(QStringLiteral("btnMore"));
        // With nothing to offer, the button may be missing or merely hidden; both count as no More
        // button.
        EXPECT_EQ(more != nullptr && more->isVisible(), !c.rows.isEmpty());
        // The popover is opened just for the case with two rows, which also gives the picture the
        // full list.
        if (c.editable && c.deletable) {
            more->click();
            advance(500);
            ASSERT_NE(screen->popover(), nullptr);
            EXPECT_EQ(screen->numberOfItemsAtPopOverView(screen->popover()), 2);
            screenshot("contacts/contact_detail-more");
        }
        close();
    }
}

TEST_F(ContactDetailScreenTest, DocumentsShowWhatIsPaidOrDueAndOnlyKnownKindsOpen)
{
    open(customer());
    advance(ContactDetailView::kBuildDelayMs);
    answerDocuments();
    // PR-1 has status 1 like the open invoice SI-1, yet its total is expected. The kind of
    // document therefore decides together with the status.
    const struct {
        IndexPath path;
        QString balance;
        QString caption;
    } cases[] = {
        {IndexPath{0, 0}, "Rp. 1.500.000,00", "TransactionDetail-Total"},     // paid
        {IndexPath{0, 1}, "Rp. 500.000,00", "TransactionDetail-BalanceDue"},  // open
        {IndexPath{1, 0}, "Rp. 1.500.000,00", "TransactionDetail-Total"},     // a payment
    };
    for (const auto& c : cases) {
        // Asks the screen directly, as the source of the rows' data, so no table cell has to be on
        // view.
        EXPECT_EQ(screen->balanceOfTransactionAtIndexPath(c.path), c.balance);
        EXPECT_EQ(screen->balanceTitleOfTransactionAtIndexPath(c.path), platform::localized(c.caption));
    }
    EXPECT_EQ(screen->transactionDateAtIndex(0), "Mar, 05 2024");
    // The row that opens nothing also looks different: its title colour is not that of an invoice.
    EXPECT_NE(screen->titleColorOfTransactionAtIndexPath(IndexPath{1, 1}),
              screen->titleColorOfTransactionAtIndexPath(IndexPath{0, 0}));
    // A kind without a detail screen opens nothing.
    screen->transactionDidSelectAtIndexPath(IndexPath{1, 1});
    // Gives a screen pushed by mistake the time to arrive; checked at once, the stack could still
    // look unchanged.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
}

TEST_F(ContactDetailScreenTest, MailAndCallLinksCarryOnlyOneAddressOrTheDigits)
{
    // In the second row the spaces are trimmed and the text after the comma is dropped. An address
    // with "?" or "#" gives an empty link as a whole and is not cut at that character, so no copy
    // recipient or body can ride along.
    const struct {
        QString field;
        QString url;
    } mails[] = {
        {"agus@majujaya.co.id", "mailto:agus@majujaya.co.id"},
        {" agus@majujaya.co.id , budi@majujaya.co.id", "mailto:agus@majujaya.co.id"},
        {"agus@majujaya.co.id?cc=boss@evil.test&body=hi", ""},
        {"agus@majujaya.co.id#x", ""},
        {"", ""},
    };
    for (const auto& c : mails) {
        const QUrl url = ContactDetailViewController::mailUrlForAddress(c.field);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.url) << c.field.toStdString();
        EXPECT_FALSE(url.hasQuery());
    }

    open(customer());
    advance(ContactDetailView::kBuildDelayMs);
    answerDetail();
    // Real clicks on the boxes, so the check covers the way from the widget through the screen to
    // the recorded link, in the order of the clicks.
    QTest::mouseClick(info()->containerDodiveNumber, Qt::LeftButton);
    QTest::mouseClick(info()->containerEmail, Qt::LeftButton);
    processEvents();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), "tel:+628125550199");
    EXPECT_EQ(opened[1].toString(), "mailto:agus@majujaya.co.id");

    // No digits at all: nothing is dialled.
    screen->contact()->dodive = QStringLiteral("call me");
    // Calls the handler directly, since the page still shows the old number. "call me" leaves no
    // digits, so the count stays at 2.
    screen->contactDidClickDodiveNumber();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(ContactDetailScreenTest, TheNoConnectionPanelGoesOnceTheRetryStartsAndRetriesWhatFailed)
{
    open(customer());
    advance(ContactDetailView::kBuildDelayMs);
    const platform::Error offline{QStringLiteral("test"), -1009, QStringLiteral("offline")};
    // Both requests fail, so the panel's one button has two loads to repeat.
    calls->details.last().completion(nullptr, false, offline);
    calls->transactions.last().completion(nullptr, offline);
    processEvents();
    LKEmptyView* panel = screen->mView()->emptyView();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    screenshot("contacts/contact_detail-no_connection");
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    // Runs what is due now without moving the clock on, so the checks see the moment at which the
    // retry starts.
    advance(0);
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_EQ(calls->transactions.size(), 2);
    // The new requests are still unanswered, so the panel goes at the start of the retry and not
    // on its success. It may be removed or just hidden.
    EXPECT_TRUE(screen->mView()->emptyView() == nullptr || !screen->mView()->emptyView()->isVisible());
}

TEST_F(ContactDetailScreenTest, ASavedEditReloadsTheDetailAndTellsTheOpenerOnce)
{
    open(customer());
    advance(ContactDetailView::kBuildDelayMs);
    answerDetail();
    // Index 0 is Edit, as this contact allows both actions. The row is chosen directly, without
    // opening the popover.
    screen->popoverViewDidSelectAtIndex(nullptr, 0);
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<ContactCreateViewController*>(navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isEditMode());
    EXPECT_NE(form->contact(), screen->contact()) << "the form edits a copy";
    EXPECT_EQ(testsupport::analyticsEventsNamed("EDIT_CONTACT"), 1);
    // Leaves the form by hand, because the saved contact is handed to the screen by the test and
    // not by the form.
    navigationController()->popViewController(false);
    processEvents();

    auto saved = customer();
    saved->displayName = QStringLiteral("Agus P.");
    screen->onSuccessfullyUpdatedContact(saved);
    processEvents();
    // The opener hears the name that the screen held at the time, not "Agus P.", because the
    // reload counted on the next line has not been answered yet.
    EXPECT_EQ(opener.changed, QStringList({"Agus Prasetyo"}));
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), platform::localized("Contact-Updated"));
}

TEST_F(ContactDetailScreenTest, ATimedOutDeletionIsRetriedWithoutAskingAgainAndThenTheScreenCloses)
{
    open(customer());
    advance(ContactDetailView::kBuildDelayMs);
    answerDetail();
    // Index 1 is Delete. It brings up a question first, and no deletion is requested until Yes is
    // clicked.
    screen->popoverViewDidSelectAtIndex(nullptr, 1);
    processEvents();
    auto* question = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message(), platform::localized("Contact-DeleteWarning") + " Agus Prasetyo ?");
    QTest::mouseClick(question->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->deletes.size(), 1);
    // The failure carries no contact. The screen answers it with an alert of its own, which offers
    // a retry.
    calls->deletes[0].completion(nullptr, platform::Error{QStringLiteral("test"), -1001, QStringLiteral("timed out")});
    processEvents();
    auto* retry = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // Stops here if the second request is missing, since the lines below index it.
    ASSERT_EQ(calls->deletes.size(), 2) << "the retry deletes again without a new question";
    EXPECT_EQ(calls->deletes[1].contact->ID, 7);
    // The first attempt failed and the second is still open, so the opener must not have been told
    // of a deletion yet.
    EXPECT_TRUE(opener.deleted.isEmpty());
    calls->deletes[1].completion(calls->deletes[1].contact, std::nullopt);
    // Time for the screen to leave the stack; after it the opener has been told once and another
    // screen is on top.
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(opener.deleted.size(), 1);
    EXPECT_EQ(opener.deleted[0]->ID, 7);
    EXPECT_NE(navigationController()->topViewController(), screen.data());
    // Two event names are logged for a deletion, each once, although the request went out twice.
    EXPECT_EQ(testsupport::analyticsEventsNamed("DELETE_CONTACT"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Delete Contact"), 1);
}

}  // namespace
