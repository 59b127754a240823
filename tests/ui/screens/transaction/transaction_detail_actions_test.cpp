// The detail screen's actions on a fake view model that holds each answer for the test to give:
// approval (confirmation, one request at a time, the answers), the approver check and the
// approve line, the option sheet and the delete road, and the two PDF roads.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "platform/ui/floating_action_button.h"
#include "components/lk_notification_view.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/main_queue.h"
#include "platform/remote_config.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "ui/screens/transaction/held_document_requests.h"
#include "platform/screen.h"
#include "platform/ui/popover.h"
#include "platform/ui/share_sheet.h"
#include "session/realm_util.h"
#include "session/user_default_util.h"

#include "support/records.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {

using platform::ui::AlertController;
using Error = TransactionViewModel::Error;

using Requests = testsupport::DocumentRequests;
using testsupport::HoldingViewModel;

// The opener of the screen, told when it must reload.
class Opener : public platform::ui::ViewController, public TransactionDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate)
public:
    // Appends each call in order, so a test can check that none was made, how many there were, and
    // which document and deletion flag the first one carried.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override
    {
        told << qMakePair(document, deleted);
    }
    // Holds the shared pointers themselves and not the IDs, which lets the delete test compare the
    // reported document by identity with the quote it opened.
    QList<QPair<std::shared_ptr<TransInvoice>, bool>> told;
};

// Builds an error of the network domain whose code picks the screen's reaction in these tests:
// kTimedOut brings an alert with Retry, while 500 and 422 end in a toast with the message. The
// message is read as Latin-1, so it must not hold other characters.
platform::Error failure(int code, const char* message = "It went wrong")
{
    platform::Error error;
    error.domain = platform::kNetworkErrorDomain;
    error.code = code;
    error.message = QString::fromLatin1(message);
    return error;
}

// Opens the screen with no request waiting, then leaves each later answer to the test. A test
// usually notes the size of a request list, acts, compares the size, and takes a completion out to
// answer it; a list's size is therefore the number of requests still unanswered, not of those ever
// sent.
class TransactionDetailActionsTest : public testsupport::ScreenTest {
protected:
    // The screen of `document`, pushed over an opener that adopts the screen's delegate.
    TransactionDetailController* open(const std::shared_ptr<TransInvoice>& document)
    {
        // The opener is the root of the stack, so the detail screen has something to return to:
        // the stack holds 2 controllers while the screen is open and 1 after a delete has left it.
        opener = show(new Opener, Container::Navigation);
        screen = new TransactionDetailController;
        // The view model must be in place before the push, because the screen starts its loads as
        // it opens and those have to land in the request lists held here.
        screen->setViewModel(std::make_unique<HoldingViewModel>(requests));
        screen->setDetail(document);
        screen->setDelegateObject(opener);
        navigationController()->pushViewController(screen, false);
        processEvents();
        // Ends the opening loads and checks with "cannot approve". A test that wants the approve
        // line has to send and answer a check of its own.
        answerPending(document, false);
        return screen;
    }

    // Answers every load and approver check still waiting (the screen loads as it opens).
    void answerPending(const std::shared_ptr<TransInvoice>& document, bool canApprove)
    {
        // The outer loop is needed because an answer, or a step queued by it and run by
        // advance(0), may send new requests. It stops when both lists are empty together. Each
        // completion is taken out before it is called, so a request made from inside the call is
        // appended to a list that no longer holds the one being answered.
        while (!requests->details.isEmpty() || !requests->checks.isEmpty()) {
            while (!requests->details.isEmpty())
                requests->details.takeFirst()(document, std::nullopt);
            while (!requests->checks.isEmpty())
                requests->checks.takeFirst()(canApprove, std::nullopt);
            advance(0);
        }
    }

    // Gives null when the controller on top is not an alert, so a test that reads the alert
    // directly should first be sure that one is shown.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }

    // Taps the button of the alert on top and lets it go.
    void tap(const QString& title)
    {
        // The assertions here end this helper alone and not the calling test, which runs on after
        // a missing alert or button; the first failure reported is then the one to look at.
        AlertController* shown = alert();
        ASSERT_TRUE(shown) << "no alert on top";
        QPushButton* button = shown->buttonWithTitle(title);
        ASSERT_TRUE(button) << "no button " << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Waits out the closing transition, so that the next call of alert() sees what lies
        // beneath and not the alert that is on its way out.
        advance(platform::ui::Window::kTransitionMs);
    }

    // Returns the titles in the order of the alert's buttons, which the tests compare as well.
    // Without an alert the list is empty, so a comparison fails instead of reaching through a null
    // pointer.
    QStringList alertButtons() const
    {
        QStringList titles;
        if (alert())
            for (QPushButton* button : alert()->buttons())
                titles << button->text();
        return titles;
    }

    // Answers the latest document load with the document, then lets the queued steps run.
    void answerLoad(const std::shared_ptr<TransInvoice>& document)
    {
        ASSERT_FALSE(requests->details.isEmpty());
        // Takes the last request and not the first, since the screen applies the answer of its
        // latest load; older loads may stay in the list unanswered.
        requests->details.takeLast()(document, std::nullopt);
        advance(0);
    }

    // Gives an empty string when the screen shows no toast, which is how a test checks that
    // nothing was reported.
    QString toast() const
    {
        platform::ui::Toast* shown = platform::ui::Toast::current(screen);
        return shown ? shown->message() : QString();
    }

    // Shared with the view model that the screen takes over, so the test can still reach the held
    // completions after it has given the model away.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // Guarded pointers, as the widgets are not owned here: they turn null when the window destroys
    // the opener or the screen.
    QPointer<Opener> opener;
    QPointer<TransactionDetailController> screen;
};

// Makes a new object on every call, with the same ID and number. A test can thus change the status
// of one copy, as for the approved answer, without touching the document the screen already holds.
// Draft is the status in which the approve line can show.
std::shared_ptr<TransInvoice> draftInvoice()
{
    auto document = testsupport::document(TransactionTypeSalesInvoice, 42, QStringLiteral("INV/0042"));
    document->status = TransactionStatusDraft;
    document->balanceDueStr = QStringLiteral("Rp. 130.000");
    return document;
}

}  // namespace

TEST_F(TransactionDetailActionsTest, TheApproveLineFollowsTheApproverCheck)
{
    open(draftInvoice());
    // The size is noted and compared with size + 1, so the test doesn't depend on how many checks
    // were left waiting after opening.
    const qsizetype checks = requests->checks.size();
    screen->checkIfUserCanApprove();
    ASSERT_EQ(requests->checks.size(), checks + 1);
    screen->checkIfUserCanApprove();  // one check at a time
    EXPECT_EQ(requests->checks.size(), checks + 1);
    EXPECT_TRUE(screen->isCallingAPI);

    requests->checks.takeLast()(true, std::nullopt);
    // The flag that blocks a second check falls within the completion itself. The line and
    // userCanApprove are looked at after advance(0), when the queued step has run.
    EXPECT_FALSE(screen->isCallingAPI);
    advance(0);
    EXPECT_TRUE(screen->userCanApprove);
    TotalsPanel* panel = screen->totalsPanel();
    EXPECT_FALSE(panel->balanceDueApproveView->isHidden());
    EXPECT_TRUE(panel->balanceDueNormalView->isHidden());

    // A failed check keeps the last answer; an open document shows the plain line whatever it says.
    screen->checkIfUserCanApprove();
    // The answer carries false beside the error. That userCanApprove stays true shows that the
    // value is ignored when an error comes with it.
    requests->checks.takeLast()(false, failure(500));
    advance(0);
    EXPECT_TRUE(screen->userCanApprove);
    EXPECT_EQ(toast(), "It went wrong");
    // Changes the status on the screen's own document and redoes the choice directly, without a
    // load. userCanApprove is still true here, so the status alone is what hides the approve line.
    screen->detail()->status = TransactionStatusOpen;
    screen->setupApproveNew();
    EXPECT_TRUE(panel->balanceDueApproveView->isHidden());
}

TEST_F(TransactionDetailActionsTest, ConfirmingTwiceQuicklySendsOneApprovalThenTheDocumentIsReadAgain)
{
    open(draftInvoice());
    // approveAction sends nothing by itself; it asks first, and the alert is looked for one turn
    // later. The Cancel road below must leave the approvals empty.
    screen->approveAction();
    advance(0);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "Approve transaction?");
    EXPECT_EQ(alert()->message(), "You cannot undo this action.");
    EXPECT_EQ(alertButtons(), (QStringList{"Cancel", "Approve"}));
    tap(QStringLiteral("Cancel"));
    EXPECT_TRUE(requests->approvals.isEmpty());

    screen->approveAction();
    advance(0);
    tap(QStringLiteral("Approve"));
    // The first approval is still unanswered when the second confirmation is opened and accepted.
    // The list must stay at 1: a second request would make it 2.
    screen->approveAction();
    advance(0);
    tap(QStringLiteral("Approve"));
    ASSERT_EQ(requests->approvals.size(), 1);
    EXPECT_TRUE(screen->loadingView() && screen->loadingView()->isVisible());
    // The screen reloads as the alerts leave it; those loads are answered first.
    answerPending(draftInvoice(), true);

    // Both counts are taken after the waiting loads have been answered and just before the
    // approval is, so the one load and one check that follow can come from nothing but the
    // approval's answer.
    const qsizetype loads = requests->details.size();
    const qsizetype checks = requests->checks.size();
    requests->approvals.takeFirst()(true, std::nullopt);
    // This mark is what later makes the back action tell the opener to reload, so it has to be set
    // even though the screen also refreshes itself.
    EXPECT_TRUE(screen->isReloadPageParent);
    EXPECT_EQ(requests->details.size(), loads + 1);
    EXPECT_EQ(requests->checks.size(), checks + 1);

    // The approved document, no longer a draft, shows the plain line.
    auto approved = draftInvoice();
    approved->status = TransactionStatusOpen;
    answerLoad(approved);
    requests->checks.takeLast()(false, std::nullopt);
    advance(0);
    EXPECT_TRUE(screen->totalsPanel()->balanceDueApproveView->isHidden());
}

TEST_F(TransactionDetailActionsTest, AnApprovalAnswerThatIsNotTheDocumentReadsItAgain)
{
    open(draftInvoice());
    screen->approveAction();
    advance(0);
    tap(QStringLiteral("Approve"));
    ASSERT_EQ(requests->approvals.size(), 1);
    const qsizetype loads = requests->details.size();
    // False without an error is neither a success nor a failure to report: the document is read
    // again, but the opener's mark stays unset and no toast appears.
    requests->approvals.takeFirst()(false, std::nullopt);
    EXPECT_EQ(requests->details.size(), loads + 1);
    EXPECT_FALSE(screen->isReloadPageParent);
    EXPECT_EQ(toast(), QString());

    // A timed-out approval offers the retry, which sends it again.
    screen->approveAction();
    advance(0);
    tap(QStringLiteral("Approve"));
    ASSERT_EQ(requests->approvals.size(), 1);
    // Taking the completion empties the list, so the size of 1 after Retry counts a new request
    // and not the one that timed out. Retry sends it without another confirmation.
    requests->approvals.takeFirst()(false, failure(platform::NetworkErrorCode::kTimedOut, "Timed out"));
    advance(0);
    tap(QStringLiteral("Retry"));
    EXPECT_EQ(requests->approvals.size(), 1);
}

// The third approval makes the survey due: it opens in place of the reload, and the use is counted.
TEST_F(TransactionDetailActionsTest, AnApprovalThatMakesTheSurveyDueOpensItInPlaceOfTheReload)
{
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.detail.key"));
    RealmUtil::setupRealm();
    testsupport::signInAs({"owner"}, testsupport::companyWith(true, false), QJsonObject{{"id", 58}});
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    // Two counted uses leave the survey one short, which the assertion below confirms; the
    // approval in this test is the third and tips it over.
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    ASSERT_FALSE(UserDefaultUtil::isCheckCSATSalesApproval());

    open(draftInvoice());
    screen->approveAction();
    advance(0);
    tap(QStringLiteral("Approve"));
    ASSERT_EQ(requests->approvals.size(), 1);
    // Loads may already be waiting here, because the screen reloads as the confirmation leaves it.
    // The test therefore compares with this count instead of expecting an empty list.
    const qsizetype loads = requests->details.size();
    requests->approvals.takeFirst()(true, std::nullopt);
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATSalesApproval());
    EXPECT_EQ(requests->details.size(), loads);
    // The survey replaces the screen's own load but not the mark for the opener, whose list is out
    // of date all the same.
    EXPECT_TRUE(screen->isReloadPageParent);
    EXPECT_EQ(testsupport::analyticsEventsNamed(QStringLiteral("APPROVED_SALES_INVOICE")), 1);

    // The remote configuration and the secure store are shared by the whole process, so what this
    // test set is taken back before the next one runs.
    platform::RemoteConfig::shared().reset();
    platform::SecureStore::standard().setSecret(QString());
}

TEST_F(TransactionDetailActionsTest, DeletingAQuoteTellsTheOpenerAndLeaves)
{
    auto quote = testsupport::document(TransactionTypeSalesQuote, 7, QStringLiteral("SQ/0007"));
    quote->status = TransactionStatusOpen;
    quote->isDeletable = true;
    open(quote);

    // Deleting takes two alerts: Delete in the option sheet opens the confirmation, and Delete
    // there sends the request. The advance(0) between the taps lets the second alert come up;
    // without it the next tap would look for its button too early.
    screen->optionAction();
    advance(0);
    EXPECT_EQ(alertButtons(), (QStringList{"Delete", "Cancel"}));
    tap(QStringLiteral("Delete"));
    advance(0);
    EXPECT_EQ(alert()->alertTitle(), "Delete transaction");
    EXPECT_EQ(alertButtons(), (QStringList{"Cancel", "Delete"}));
    // Delete is the emphasised action and is found by its accessible name.
    QPushButton* confirm = alert()->buttonWithTitle(QStringLiteral("Delete"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->accessibleName(), "btn_delete_transaction_detail");
    EXPECT_GT(confirm->font().weight(), alert()->buttonWithTitle(QStringLiteral("Cancel"))->font().weight());
    tap(QStringLiteral("Delete"));
    ASSERT_EQ(requests->deletes.size(), 1);

    // A second confirmation while the request runs sends nothing.
    screen->optionAction();
    advance(0);
    tap(QStringLiteral("Delete"));
    advance(0);
    tap(QStringLiteral("Delete"));
    EXPECT_EQ(requests->deletes.size(), 1);

    requests->deletes.takeFirst()(true, std::nullopt);
    ASSERT_EQ(opener->told.size(), 1);
    // The same object, not merely the same ID: the opening load was answered with this quote, so
    // it is still the screen's document.
    EXPECT_EQ(opener->told.first().first, quote);
    EXPECT_TRUE(opener->told.first().second);
    // The opener and the notification are checked before time moves on, as both are due within the
    // answer itself. The stack is counted after the transition, when the screen has left it.
    ASSERT_FALSE(screen->arrNotification().isEmpty());
    EXPECT_EQ(screen->arrNotification().first()->textLabel()->text(), "Quote SQ/0007 has been deleted");
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

TEST_F(TransactionDetailActionsTest, AFailedDeleteKeepsTheScreenAndTheRetrySendsAgain)
{
    auto invoice = testsupport::document(TransactionTypeSalesInvoice, 9, QStringLiteral("INV/0009"));
    invoice->status = TransactionStatusDraft;  // a draft offers Edit by its kind
    invoice->isDeletable = true;
    open(invoice);
    screen->optionAction();
    advance(0);
    EXPECT_EQ(alertButtons(), (QStringList{"Edit", "Delete", "Cancel"}));
    tap(QStringLiteral("Delete"));
    advance(0);
    tap(QStringLiteral("Delete"));
    ASSERT_EQ(requests->deletes.size(), 1);
    // The two failures part here: a time-out asks whether to try again, and Retry sends the delete
    // without a new confirmation; the 422 that follows shows its message and ends the attempt.
    requests->deletes.takeFirst()(false, failure(platform::NetworkErrorCode::kTimedOut, "Timed out"));
    advance(0);
    tap(QStringLiteral("Retry"));
    ASSERT_EQ(requests->deletes.size(), 1);
    requests->deletes.takeFirst()(false, failure(422, "Invoice has payments"));
    EXPECT_EQ(toast(), "Invoice has payments");
    EXPECT_TRUE(opener->told.isEmpty());
    // The opener and the detail screen are both still on the stack, so a failed delete has not
    // closed anything.
    EXPECT_EQ(navigationController()->viewControllers().size(), 2);
}

TEST_F(TransactionDetailActionsTest, TheExportRoadDownloadsOnlyAWebAddress)
{
    auto order = testsupport::document(TransactionTypeSalesOrder, 5, QStringLiteral("SO/0005"));
    open(order);

    // A sales order is downloaded in two steps: an export request answers with an address, and a
    // download then fetches it. The direct road must stay unused.
    screen->downloadAction();
    ASSERT_EQ(requests->exports.size(), 1);
    EXPECT_TRUE(requests->directDownloads.isEmpty());
    // A local file's address is not fetched.
    requests->exports.takeFirst()(QStringLiteral("file:///etc/passwd"), std::nullopt);
    EXPECT_TRUE(requests->downloads.isEmpty());
    EXPECT_EQ(toast(), "Invalid Response Format");

    // An empty address ends the road silently.
    screen->downloadAction();
    requests->exports.takeFirst()(QString(), std::nullopt);
    EXPECT_TRUE(requests->downloads.isEmpty());

    screen->downloadAction();
    const QString address = QStringLiteral("https://files.example.test/transaction_pdfs/5/SO_0005.pdf");
    requests->exports.takeFirst()(address, std::nullopt);
    // Two records are kept: downloads holds the waiting completions and shrinks as they are taken,
    // while downloadedAddresses keeps every address asked for. After the retry they stand at 1 and
    // 2.
    ASSERT_EQ(requests->downloads.size(), 1);
    EXPECT_EQ(requests->downloadedAddresses.last(), QUrl(address));
    // A timed-out download is retried from the same address, without a new export.
    requests->downloads.takeFirst()(std::nullopt, failure(platform::NetworkErrorCode::kTimedOut, "Timed out"));
    advance(0);
    tap(QStringLiteral("Retry"));
    ASSERT_EQ(requests->downloads.size(), 1);
    EXPECT_EQ(requests->downloadedAddresses.size(), 2);
    EXPECT_EQ(requests->downloadedAddresses.last(), QUrl(address));
    EXPECT_TRUE(requests->exports.isEmpty());
}

// A bank withdrawal has no export step: the file is asked for directly, and Retry repeats that
// same request instead of changing over to the export road.
TEST_F(TransactionDetailActionsTest, OtherKindsTakeTheDirectRoad)
{
    open(testsupport::document(TransactionTypeBankWithdrawal, 3, QStringLiteral("BW/0003")));
    screen->downloadAction();
    EXPECT_TRUE(requests->exports.isEmpty());
    ASSERT_EQ(requests->directDownloads.size(), 1);
    requests->directDownloads.takeFirst()(std::nullopt, failure(platform::NetworkErrorCode::kTimedOut, "Timed out"));
    advance(0);
    tap(QStringLiteral("Retry"));
    EXPECT_EQ(requests->directDownloads.size(), 1);
    EXPECT_TRUE(requests->exports.isEmpty());
}

// The floating menu follows the document and the user's rules, is built anew on every bind, and
// its items start their actions.
TEST_F(TransactionDetailActionsTest, TheFloatingMenusAndTheirItems)
{
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.detail.key"));
    RealmUtil::setupRealm();
    testsupport::signInAs({"owner"}, testsupport::companyWith(true, false));
    auto quote = testsupport::document(TransactionTypeSalesQuote, 11, QStringLiteral("SQ/0011"));
    quote->status = TransactionStatusOpen;
    open(quote);
    // Called twice on purpose. If a bind added to the old items, the six titles below would come
    // out as twelve or more.
    screen->setupActionButton();
    screen->setupActionButton();
    // Asks the button for its items at each call, so the same lambda also serves after the
    // payment's menu has replaced the quote's.
    const auto titles = [this] {
        QStringList list;
        for (platform::ui::FloatingActionButtonItem* item : screen->btnAction->items())
            list << item->title();
        return list;
    };
    EXPECT_EQ(titles(), (QStringList{"Convert to order", "Convert to invoice", "Approval log", "Download as PDF",
                                     "Send by email", "Share quote link"}));
    EXPECT_FALSE(screen->btnAction->isHidden());
    EXPECT_EQ(screen->btnAction->size(), 64);
    screen->btnAction->open();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    screenshot(QStringLiteral("transaction/transaction_detail-menu-quote"));
    screen->btnAction->close();
    advance(platform::ui::FloatingActionButton::kAnimationMs);

    // The share item fetches the link; only a web address is handed on.
    const auto item = [this](const QString& title) -> platform::ui::FloatingActionButtonItem* {
        for (platform::ui::FloatingActionButtonItem* candidate : screen->btnAction->items())
            if (candidate->title() == title)
                return candidate;
        return nullptr;
    };
    // The item's action is checked after the menu's animation time has passed, so each tap here is
    // followed by that wait before the request is counted.
    item(QStringLiteral("Share quote link"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    ASSERT_EQ(requests->shareLinks.size(), 1);
    requests->shareLinks.takeFirst()(QStringLiteral("http://127.0.0.1:8787/s/B"), std::nullopt);
    auto* sheet = screen->findChild<platform::ui::ShareSheet*>();
    ASSERT_TRUE(sheet) << "the link is offered to share";
    EXPECT_EQ(sheet->item(), QUrl(QStringLiteral("http://127.0.0.1:8787/s/B")));
    EXPECT_TRUE(sheet->isShown());
    sheet->dismiss();
    item(QStringLiteral("Share quote link"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    ASSERT_EQ(requests->shareLinks.size(), 1);
    // An address that is not a web address gets the same message as on the export road, and no
    // sheet is opened for it.
    requests->shareLinks.takeFirst()(QStringLiteral("javascript:alert(1)"), std::nullopt);
    EXPECT_EQ(toast(), "Invalid Response Format");
    item(QStringLiteral("Download as PDF"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    EXPECT_EQ(requests->exports.size(), 1);

    // A payment's menu: the approval log and the download.
    auto payment = testsupport::document(TransactionTypeReceivePayment, 12, QStringLiteral("RP/0012"));
    // Swaps the document on the open screen without a load, then binds the payment's menu
    // directly; the titles must drop from six to two, with none left over from the quote.
    screen->setDetail(payment);
    screen->setupFloatingButtonForPaymentTransaction();
    EXPECT_EQ(titles(), (QStringList{"Approval log", "Download as PDF"}));
    platform::SecureStore::standard().setSecret(QString());
}

// Where the share choices stand: on a phone they point at the floating button; on a tablet-wide
// window at half the screen's width and a quarter of its height.
TEST_F(TransactionDetailActionsTest, TheShareChoicesStandAtTheButtonOnAPhoneAndAtAQuarterOfATablet)
{
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.detail.key"));
    RealmUtil::setupRealm();
    testsupport::signInAs({"owner"}, testsupport::companyWith(true, false));
    const struct {
        const char* name;
        QSize window;
        bool tablet;
    } cases[] = {
        {"phone", QSize(375, 812), false},
        {"small phone", QSize(375, 667), false},
        {"tablet", QSize(768, 1024), true},
    };
    // The passes share one set of request lists, so each takes its share link out again; otherwise
    // the next pass would find 2 where it expects 1.
    for (const auto& c : cases) {
        auto quote = testsupport::document(TransactionTypeSalesQuote, 11, QStringLiteral("SQ/0011"));
        quote->status = TransactionStatusOpen;
        open(quote);
        window()->resize(c.window);
        processEvents();
        // Makes sure that the platform's idea of the screen has followed the window before
        // anything is placed by it.
        ASSERT_EQ(platform::Screen::main().size(), c.window) << c.name;
        screen->setupActionButton();
        for (platform::ui::FloatingActionButtonItem* item : screen->btnAction->items())
            if (item->title() == QStringLiteral("Share quote link"))
                item->tap();
        advance(platform::ui::FloatingActionButton::kAnimationMs);
        ASSERT_EQ(requests->shareLinks.size(), 1) << c.name;
        requests->shareLinks.takeFirst()(QStringLiteral("http://127.0.0.1:8787/s/B"), std::nullopt);
        advance(platform::ui::PopoverStyle().fadeMs);
        auto* panel = screen->findChild<platform::ui::PopoverPanel*>();
        ASSERT_TRUE(panel) << c.name;
        // The arrow's tip, in the screen's coordinates.
        const QPoint tip = panel->mapTo(screen.data(), QPoint(panel->arrowX(), 0));
        if (c.tablet) {
            // For the 768 by 1024 window the tip stands at x = 384 and the point it hangs from at
            // y = 256. The vertical check allows for the shadow and the arrow, as it measures the
            // card's top and not the tip.
            EXPECT_EQ(tip.x(), c.window.width() / 2) << c.name;
            // The panel hangs from the point, its shadow margin above it.
            const int top = panel->mapTo(screen.data(), panel->cardRect().topLeft()).y();
            EXPECT_NEAR(top, c.window.height() / 4, platform::ui::PopoverStyle().shadowRadius +
                                                        platform::ui::PopoverStyle().arrowHeight) << c.name;
            screenshot(QStringLiteral("transaction/transaction_detail-share-tablet"));
        } else {
            // Taken as a plain QWidget, because the button's own size() is a single number, 64 in
            // the menu test, while the rectangle needs a width and a height.
            QWidget* anchor = screen->btnAction.data();
            const QRect button(anchor->mapTo(screen.data(), QPoint()), anchor->QWidget::size());
            EXPECT_EQ(tip.x(), button.center().x()) << c.name;
        }
        close();
    }
}

#include "transaction_detail_actions_test.moc"
