/*
 * Drives the detail screen over an opener, with a view model that holds requests instead of
 * answering them. A test pushes the screen, takes the held read from `requests` and answers it
 * with a document, then checks the labels, rows, menus or the screen now on top. The fixture and
 * the view model share `requests`, so a test sees what was asked for and decides when and how it
 * is answered. Time and events are moved on by hand, so pushes, alerts and toasts must be given
 * their time before they are checked. Tests with several documents close one screen before opening
 * the next.
 */
#include "view_screens/detail/transaction_detail_view_controller.h"

#include "components/base_view_controller.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_notification_view.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "models/trx_payment.h"
#include "models/product.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "ui/screens/transaction/held_document_requests.h"
#include "utils/notification_names.h"
#include "view_screens/detail/cells/transaction_item_cell.h"
#include "view_screens/detail/email/send_email_view_controller.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "services/document_changes.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using platform::ui::AlertController;

namespace {

using Requests = testsupport::DocumentRequests;

// The screen below the detail, told of every change.
class Opener : public platform::ui::ViewController, public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailViewControllerDelegate)
public:
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override { told << document; }
    // Holds the shared pointers themselves, so a test can check that it was told of the very same
    // object and not of a copy.
    QList<std::shared_ptr<TransInvoice>> told;
};

// Builds a network error whose code decides how the screen tells it: no connection, a time-out, or
// anything else such as 500.
platform::Error failure(int code, const char* message = "It went wrong")
{
    platform::Error error;
    error.domain = platform::kNetworkErrorDomain;
    error.code = code;
    error.message = QString::fromLatin1(message);
    return error;
}

// A stored document read from the answers the service gives (tests/fixtures/view_screens).
std::shared_ptr<TransInvoice> fixtureDocument(const QString& name)
{
    // Picks one named answer out of the fixture file. A name that is not there gives an empty
    // object.
    const QJsonObject answer = testsupport::fixtureObject(QStringLiteral("view_screens/transaction_detail_answers.json"))
                                   .value(name)
                                   .toObject();
    // The answer wraps the document in one outer key that differs by kind, so the first key is
    // taken whatever it is called. The kind's number is inside, and the reader needs it
    // beforehand.
    const QString key = answer.keys().value(0);
    const qint64 type = answer.value(key).toObject().value(QStringLiteral("transaction_type")).toObject()
                            .value(QStringLiteral("id")).toInteger();
    std::shared_ptr<TransInvoice> read;
    // The callback writes to a local variable through a reference, so this relies on the reader
    // calling it before it returns. Without a document from the reader the result stays null.
    TransactionViewModel::readDetailAnswer(type, QJsonValue(answer),
                                           [&read](const std::shared_ptr<TransInvoice>& document,
                                                   const TransactionViewModel::Error&) { read = document; });
    return read;
}

class TransactionDetailViewControllerTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // Both settings outlive a test: the opener of web pages is static and the secret sits in
        // the shared store. They are reset here so that the next test does not inherit them.
        BaseViewController::setWebPageOpener({});
        platform::SecureStore::standard().setSecret(QString());
        testsupport::ScreenTest::TearDown();
    }

    // An owner signed in over a local store (the forms these tests open read it).
    static void signInWithStore()
    {
        // Set before the store is set up, and replaced again in TearDown.
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.detail.key"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(true, false));
    }

    // The screen of the document `name` pushed over an opener that adopts its delegate, its first
    // load answered with that document.
    TransactionDetailViewController* open(const QString& name)
    {
        return openDocument(fixtureDocument(name));
    }

    TransactionDetailViewController* openDocument(const std::shared_ptr<TransInvoice>& document)
    {
        // The screen is handed the kind and the identifier alone. What it shows afterwards must
        // therefore come from the answered read, not from the object it was opened with.
        auto handed = std::make_shared<TransInvoice>();
        handed->type = document->type;
        handed->ID = document->ID;
        push(handed, true);
        answerLoad(document);
        return screen;
    }

    // The screen of `handed` pushed over an opener (its delegate when `delegated`), its first read
    // asked for and not answered.
    void push(const std::shared_ptr<TransInvoice>& handed, bool delegated)
    {
        // The view model, the document and the delegate are set before the push, because the push
        // starts the first read: set later, the view model would miss that request. The screen is
        // pushed without animation and then given its events.
        opener = show(new Opener, Container::Navigation);
        screen = new TransactionDetailViewController;
        screen->setViewModel(std::make_unique<testsupport::HoldingViewModel>(requests));
        screen->setInvoice(handed);
        if (delegated)
            screen->setDelegate(opener);
        navigationController()->pushViewController(screen, false);
        processEvents();
    }

    void answerLoad(const std::shared_ptr<TransInvoice>& document)
    {
        // Answers the newest held read and takes it off the list, so the length of the list is the
        // number of reads still unanswered. A failed assertion here leaves this helper only; the
        // calling test runs on.
        ASSERT_FALSE(requests->details.isEmpty());
        requests->details.takeLast()(document, std::nullopt);
        advance(0);
    }

    TransactionDetailView* view() const { return screen->mView(); }
    QString text(const char* name) const { return find<LKLabel>(QLatin1String(name), view())->text(); }
    // Asks whether the widget would be seen if the detail view were on screen, so the answer does
    // not depend on what covers or hides the whole view.
    bool shown(const char* name) const { return find<QWidget>(QLatin1String(name), view())->isVisibleTo(view()); }
    TransactionDetailRow* row(const char* name) const { return view()->row(QLatin1String(name)); }
    // The rows of the amounts and the details are hidden by collapsing them, so this asks the view
    // and not the row.
    bool rowShown(const char* name) const { return !view()->isCollapsed(row(name)); }

    QStringList actionTitles() const
    {
        QStringList titles;
        for (platform::ui::FloatingActionButtonItem* item : view()->actionButton()->items())
            titles << item->title();
        return titles;
    }
    // Finds a floating action by its title. Null means that the document does not offer it, and
    // tests rely on that to check that an action is missing.
    platform::ui::FloatingActionButtonItem* action(const QString& title) const
    {
        for (platform::ui::FloatingActionButtonItem* item : view()->actionButton()->items())
            if (item->title() == title)
                return item;
        return nullptr;
    }

    // Looks at the top of the window and not of the navigation stack, because an alert is
    // presented over the stack. Null when something else is on top.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    void tapAlert(const QString& title)
    {
        AlertController* shownAlert = alert();
        ASSERT_TRUE(shownAlert) << "no alert on top";
        QPushButton* button = shownAlert->buttonWithTitle(title);
        ASSERT_TRUE(button) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Waits for the alert to leave, so that the next look at the top finds what lies beneath
        // it.
        advance(platform::ui::Window::kTransitionMs);
    }
    QString toast() const
    {
        // Toasts are looked up by screen; the result is empty when this screen shows none.
        platform::ui::Toast* current = platform::ui::Toast::current(screen);
        return current ? current->message() : QString();
    }
    platform::ui::ViewController* top() const { return navigationController()->topViewController(); }

    // Shared with the view model of each screen that push makes, so the record can still be read
    // when a screen has gone.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // The opener and the screen are held by QPointer, which turns null when a closed screen is
    // destroyed, instead of keeping an old address.
    QPointer<Opener> opener;
    QPointer<TransactionDetailViewController> screen;
};

}  // namespace

// --- Layout by kind ---

TEST_F(TransactionDetailViewControllerTest, LaysOutEachKindOfDocument)
{
    // Each block below opens one kind, checks it and closes it. The same labels are used for
    // different things from kind to kind, so a change to a label for one kind has to be checked
    // against the others.
    open(QStringLiteral("bank_deposit"));
    EXPECT_EQ(screen->title(), "Bank Deposit");
    EXPECT_EQ(text("lblTransactionNo"), "Bank Deposit #BD/00001");
    EXPECT_EQ(text("lblDateTitle"), "Payment date");
    EXPECT_EQ(text("lblTermTitle"), "Deposit to");
    EXPECT_EQ(text("lblTerm"), "(1-10002) Rekening Bank");
    EXPECT_TRUE(view()->isCollapsed(find<QWidget>(QStringLiteral("containerDue"), view())));
    // The subtotal equals the total: the subtotal row alone.
    EXPECT_TRUE(rowShown("containerSubtotal"));
    // A second row with the same amount would only repeat the subtotal, so the total row is
    // collapsed.
    EXPECT_FALSE(rowShown("containerTotal"));
    ASSERT_EQ(view()->itemCells().size(), 1);
    TransactionItemCell* line = view()->itemCells().first();
    EXPECT_EQ(line->lblTitle->text(), "Pendapatan Penjualan");
    EXPECT_EQ(line->lblDescription->text(), "Setoran tunai");
    EXPECT_EQ(line->lblDetail->text(), "");
    // The leading blank belongs to the text: a bank line has no word before its count, where a
    // product line reads "item 5/7".
    EXPECT_EQ(line->lblIndex->text(), " 1/1");
    EXPECT_TRUE(shown("containerAttachment"));
    EXPECT_EQ(view()->attachmentCollection()->numberOfItemsInSection(0), 2);
    EXPECT_EQ(row("containerTags")->value->text(), "kas, bulanan");
    screenshot(QStringLiteral("detail/transaction_detail-deposit"));
    // An offset far beyond the content brings the lower end into view for the second picture.
    view()->contentScrollView()->setContentOffset(QPoint(0, 100000));
    processEvents();
    screenshot(QStringLiteral("detail/transaction_detail-deposit-bottom"));
    close();

    open(QStringLiteral("bank_transfer"));
    // A transfer uses the number's place for the words "Transfer From" and the person's place for
    // the source account. Its real number and date therefore move down to rows of their own.
    EXPECT_EQ(text("lblTransactionNo"), "Transfer From");
    EXPECT_EQ(text("lblPersonName"), "Kas");
    EXPECT_EQ(text("lblDate"), "");
    EXPECT_EQ(text("lblDateTitle"), "");
    EXPECT_EQ(text("lblTermTitle"), "");
    EXPECT_TRUE(view()->isCollapsed(find<QWidget>(QStringLiteral("containerDue"), view())));
    EXPECT_FALSE(shown("containerItemInfo"));
    EXPECT_FALSE(shown("containerAmountOther"));
    EXPECT_FALSE(shown("containerInvoiceInformationHeader"));
    EXPECT_TRUE(shown("containerSecondaryTitle"));
    EXPECT_EQ(text("lblSecondaryTitle"), "Deposit to");
    EXPECT_EQ(text("lblSecondary"), "Rekening Bank");
    EXPECT_EQ(row("containerTransactionNumber")->value->text(), "Bank Transfer #BT/00001");
    EXPECT_EQ(row("containerTransactionDate")->value->text(), "05/03/2026");
    screenshot(QStringLiteral("detail/transaction_detail-transfer"));
    close();

    open(QStringLiteral("journal_entry"));
    // A journal entry has neither status nor balance. Its date stands where the balance's title
    // would be, and its totals take the places of the date and the term.
    EXPECT_EQ(text("lblTransactionStatus"), "");
    EXPECT_EQ(text("lblBalanceDue"), "");
    EXPECT_EQ(text("lblBalanceDueTitle"), "05/03/2026");
    EXPECT_EQ(text("lblDateTitle"), "Total Debit");
    EXPECT_EQ(text("lblDate"), "Rp. 300.000,00");
    EXPECT_EQ(text("lblTerm"), "Rp. 300.000,00");
    EXPECT_FALSE(shown("containerAmountOther"));
    ASSERT_EQ(view()->itemCells().size(), 1);
    EXPECT_TRUE(view()->itemCells().first()->lblTitle->text().startsWith("(6-"));
    EXPECT_EQ(view()->itemCells().first()->lblValueInfo->text(), "");
    screenshot(QStringLiteral("detail/transaction_detail-journal"));
    close();

    open(QStringLiteral("sales_order_payment"));
    EXPECT_EQ(text("lblBalanceDueTitle"), "Total amount");
    EXPECT_EQ(text("lblTermTitle"), "Deposit to");
    ASSERT_EQ(view()->itemCells().size(), 1);
    // The line of a payment is the document it pays, so the title is that document's number and
    // not a product or an account.
    EXPECT_EQ(view()->itemCells().first()->lblTitle->text(), "SO/00003");
    EXPECT_EQ(view()->itemCells().first()->lblDescription->text(), "");
    EXPECT_FALSE(rowShown("containerBalanceDue"));
    EXPECT_FALSE(rowShown("containerSubtotal"));
    EXPECT_FALSE(rowShown("containerCurrency"));
    screenshot(QStringLiteral("detail/transaction_detail-payment"));
    close();

    // A return renames the shared labels: the balance becomes the total return, the term column
    // holds the date of the invoice, and the withholding row speaks of a refund.
    open(QStringLiteral("sales_return"));
    EXPECT_EQ(text("lblBalanceDueTitle"), "Total Return");
    EXPECT_EQ(text("lblDateTitle"), "Returned Date");
    EXPECT_EQ(text("lblTermTitle"), "Invoice Date");
    EXPECT_FALSE(rowShown("containerSubtotal"));
    EXPECT_FALSE(rowShown("containerBalanceDue"));
    EXPECT_TRUE(rowShown("containerWithholding"));
    EXPECT_EQ(row("containerWithholding")->title->text(), "Withholding Refunded");
    EXPECT_EQ(row("containerTotal")->title->text(), "Total Return");
    screenshot(QStringLiteral("detail/transaction_detail-return"));
}

TEST_F(TransactionDetailViewControllerTest, ATransfersHeaderReadsFromTheSourceToTheTarget)
{
    open(QStringLiteral("bank_transfer"));
    // Maps the corner of a widget to the coordinates of the detail view, because the labels
    // compared here need not share a parent.
    const auto frame = [this](const char* name) {
        const QWidget* widget = find<QWidget>(QLatin1String(name), view());
        return QRect(widget->mapTo(view(), QPoint()), widget->size());
    };
    // "Deposit to" over the receiving account, both from the left edge as the source above them.
    const QRect source = frame("lblTransactionNo");
    const QRect sourceName = frame("lblPersonName");
    const QRect target = frame("lblSecondaryTitle");
    const QRect targetName = frame("lblSecondary");
    // The top of the lower line must lie past the bottom of the upper one, so the two may neither
    // overlap nor stand side by side.
    EXPECT_GT(target.top(), sourceName.bottom());
    EXPECT_GT(targetName.top(), target.bottom()) << "the account stands under its title, not beside it";
    for (const QRect& line : {sourceName, target, targetName})
        EXPECT_EQ(line.left(), source.left());
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblSecondaryTitle"), view())->font(),
              find<QLabel>(QStringLiteral("lblTransactionNo"), view())->font());
    // Blank date and term columns take no room: no empty box with its divider under the amount.
    EXPECT_FALSE(shown("containerColumns"));
    // The document number's row wraps before the number, which needs its whole width.
    LKLabel* number = row("containerTransactionNumber")->value;
    // The width is compared with the measured text of the number alone, since the words before it
    // may wrap away. The minimum size is checked as well, because a layout could otherwise squeeze
    // the label later on.
    EXPECT_GE(number->width(), QFontMetrics(number->font()).horizontalAdvance(QStringLiteral("#BT/00001")));
    EXPECT_GE(number->minimumSizeHint().width(), QFontMetrics(number->font()).horizontalAdvance(QStringLiteral("#BT/00001")));
    close();

    // A deposit keeps its columns.
    open(QStringLiteral("bank_deposit"));
    EXPECT_TRUE(shown("containerColumns"));
    // The second title belongs to transfers; here it must be collapsed, so that it takes no room
    // either.
    EXPECT_TRUE(view()->isCollapsed(find<QWidget>(QStringLiteral("containerSecondaryTitle"), view())));
}

TEST_F(TransactionDetailViewControllerTest, TheLastUpdateIsConvertedOnceIntoTheDevicesZone)
{
    // The service writes "2026-03-05T10:00:00.000Z"; the reader keeps that wall clock.
    const struct {
        const char* zone;
        const char* shown;
    } cases[] = {
        {"Asia/Kolkata", "Last updated at 05/03/2026, 03:30:00 PM"},  // half an hour off GMT
        {"America/New_York", "Last updated at 05/03/2026, 05:00:00 AM"},
        {"UTC", "Last updated at 05/03/2026, 10:00:00 AM"},
    };
    for (const auto& c : cases) {
        const QTimeZone zone(c.zone);
        // The time is built as the reader leaves it: the hours of the service's UTC time under the
        // device's zone. Read as UTC, 10:00 becomes 15:30 in Kolkata, at +5:30, and 05:00 in New
        // York, which is still on winter time on 5 March. A second conversion would move Kolkata
        // on to 21:00.
        const QDateTime read(QDate(2026, 3, 5), QTime(10, 0), zone);
        EXPECT_EQ(TransactionDetailViewController::lastUpdatedText(read, zone), QLatin1String(c.shown)) << c.zone;
    }
    // Without a valid date there is no sentence at all, not one with a gap.
    EXPECT_EQ(TransactionDetailViewController::lastUpdatedText(QDateTime(), QTimeZone::utc()), "");
}

// --- Loading ---

TEST_F(TransactionDetailViewControllerTest, AFailedLoadShowsWhyAndRetriesWhileLaterFailuresKeepTheContent)
{
    push(testsupport::document(TransactionTypeBankDeposit, 3701), false);
    ASSERT_EQ(requests->details.size(), 1);
    // The header stays hidden until a document has been read, so no empty labels show during the
    // first load.
    EXPECT_FALSE(shown("containerHeader"));

    // Taking the request off the list before answering it matters for the counts below: a length
    // of one after the retry is then a new read.
    requests->details.takeFirst()(nullptr, failure(platform::NetworkErrorCode::kNotConnected));
    advance(0);
    screenshot(QStringLiteral("detail/transaction_detail-no-connection"));
    auto* retry = view()->emptyView() ? view()->emptyView()->findChild<QPushButton*>() : nullptr;
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_EQ(requests->details.size(), 1);

    // The retry fails in another way. Nothing has been read yet, so the error view takes the place
    // of the content.
    requests->details.takeFirst()(nullptr, failure(500, "Not found"));
    advance(0);
    auto* errorView = find<QWidget>(QStringLiteral("errorView"), view());
    EXPECT_TRUE(errorView->isVisible());
    // Beside the error view the failure is told by its code: a toast.
    EXPECT_EQ(toast(), "Not found");
    screenshot(QStringLiteral("detail/transaction_detail-error"));
    QTest::mouseClick(errorView->findChild<QPushButton*>(), Qt::LeftButton);
    answerLoad(fixtureDocument(QStringLiteral("bank_deposit")));
    EXPECT_TRUE(shown("containerHeader"));

    // A refresh that fails leaves what is shown, with a toast.
    view()->scrollDelegate()->scrollScreenShouldRefresh(view());
    requests->details.takeLast()(nullptr, failure(500, "Not found"));
    advance(0);
    EXPECT_EQ(toast(), "Not found");
    // The document read before is still there: once there is content, a failed read must not put
    // the error view over it.
    EXPECT_EQ(text("lblTransactionNo"), "Bank Deposit #BD/00001");
}

// A first read that timed out: the error view, and beside it the retry alert, whose Retry reads
// the document again.
TEST_F(TransactionDetailViewControllerTest, AFirstReadThatTimedOutOffersTheRetryAlertBesideTheErrorView)
{
    push(testsupport::document(TransactionTypeBankDeposit, 3701), false);
    ASSERT_EQ(requests->details.size(), 1);
    requests->details.takeFirst()(nullptr, failure(platform::NetworkErrorCode::kTimedOut, "The request timed out."));
    // The alert arrives with a transition, so the window's top is asked for after that time.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("errorView"), view())->isVisible());
    auto* alert = qobject_cast<AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The timed-out read has been taken off the list, so this one was started by Retry.
    ASSERT_EQ(requests->details.size(), 1);
    answerLoad(fixtureDocument(QStringLiteral("bank_deposit")));
    EXPECT_TRUE(shown("containerHeader"));
}

TEST_F(TransactionDetailViewControllerTest, AChangeAnywhereTellsTheOpenerAndReadsTheDocumentAgain)
{
    open(QStringLiteral("bank_withdrawal"));
    // The changed document differs from the one on screen in both kind and number. The screen
    // passes on that same pointer and still reads its own document again, since a change elsewhere
    // may alter what it shows.
    auto changed = testsupport::document(TransactionTypeSalesInvoice, 5);
    platform::NotificationCenter::defaultCenter().post(
        kNotificationTransactionDetailChanged, nullptr,
        QVariantMap{{NotificationKey::kTransaction, QVariant::fromValue(changed)}});
    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_EQ(opener->told.first(), changed);
    EXPECT_EQ(requests->details.size(), 1);

    // Without an opener that listens the document is read again all the same.
    screen->setDelegate(nullptr);
    // This post carries no document, so the screen must not rely on finding one.
    platform::NotificationCenter::defaultCenter().post(kNotificationTransactionDetailChanged);
    // The read from the first change is still unanswered and this is the second; the opener's
    // count stays at one, as it is no longer the delegate.
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_EQ(opener->told.size(), 1);
}

// --- Actions ---

TEST_F(TransactionDetailViewControllerTest, OffersOnlyTheActionsThatOpenSomething)
{
    signInWithStore();
    // Sets the two flags apart from what the fixture says, so that a case can ask for either one
    // alone. It changes the object it was given and returns it.
    const auto withFlags = [](std::shared_ptr<TransInvoice> document, bool editable, bool deletable) {
        document->isEditable = editable;
        document->isDeletable = deletable;
        return document;
    };
    // `options` are the entries of the More menu and `actions` those of the floating button, both
    // in the order shown. A flag alone is not enough: the sales return may be edited and deleted
    // by its flags and still has no menu, because this screen has no form for it.
    const struct {
        std::shared_ptr<TransInvoice> document;
        QStringList options;
        QStringList actions;
    } cases[] = {
        {fixtureDocument(QStringLiteral("bank_deposit")), {"Edit", "Delete"}, {}},
        {fixtureDocument(QStringLiteral("bank_transfer")), {"Edit", "Delete"}, {}},
        {fixtureDocument(QStringLiteral("bank_withdrawal")), {"Edit", "Delete"}, {"Download as PDF"}},
        {withFlags(fixtureDocument(QStringLiteral("bank_deposit")), false, true), {"Delete"}, {}},
        {fixtureDocument(QStringLiteral("journal_entry")), {}, {}},
        {fixtureDocument(QStringLiteral("sales_order_payment")), {}, {}},
        {withFlags(fixtureDocument(QStringLiteral("sales_return")), true, true), {}, {"Download as PDF", "Send by email"}},
        // Edit of a purchase quote would open a form this screen cannot reach.
        {withFlags(testsupport::document(TransactionTypePurchaseQuote, 9, "PQ/1"), true, true), {"Delete"},
         {"Download as PDF", "Send by email"}},
        {withFlags(testsupport::document(TransactionTypeExpense, 10, "EXP/1"), true, false), {"Edit"},
         {"Download as PDF", "Pay bill"}},
        // The send-payment item keeps its title as written ("Send Payment").
        {withFlags(testsupport::document(TransactionTypePurchaseInvoice, 11, "PI/1"), false, false), {},
         {"Download as PDF", "Send by email", "Send Payment"}},
    };
    for (const auto& c : cases) {
        openDocument(c.document);
        QStringList options;
        // The screen answers for its menu without a popover, so the entries can be read while no
        // menu is open.
        for (int i = 0; i < int(screen->numberOfItemsAtPopOverView(nullptr)); ++i)
            options << screen->popoverViewTitleOfItemAtIndex(nullptr, i);
        EXPECT_EQ(options, c.options) << c.document->type;
        // A button with nothing behind it must go: More is hidden without options, and the
        // floating button below without actions.
        EXPECT_EQ(find<QToolButton>(QStringLiteral("btnMore"))->isVisibleTo(screen->rightBarWidget()),
                  !c.options.isEmpty());
        EXPECT_EQ(actionTitles(), c.actions) << c.document->type;
        EXPECT_EQ(view()->actionButton()->isVisibleTo(view()), !c.actions.isEmpty());
        close();
    }
}

TEST_F(TransactionDetailViewControllerTest, EditOpensTheBankFormOfTheDocument)
{
    open(QStringLiteral("bank_deposit"));
    QTest::mouseClick(find<QToolButton>(QStringLiteral("btnMore")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    screenshot(QStringLiteral("detail/transaction_detail-options"));
    // The menu is closed and the choice is then delivered by hand. Index 0 is Edit, because this
    // deposit offers Edit and Delete in that order.
    screen->popover()->dismissPopOver();
    screen->popoverViewDidSelectAtIndex(screen->popover(), 0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(qobject_cast<CreateBankDepositViewController*>(top()));
}

TEST_F(TransactionDetailViewControllerTest, DeleteAsksFirstThenTellsEveryScreenAndLeaves)
{
    open(QStringLiteral("bank_deposit"));
    int heard = 0;
    // Counts the announcements that go to every screen, so the test can tell the one expected
    // message from none or two.
    platform::NotificationCenter::defaultCenter().addObserver(opener, kNotificationTransactionDetailChanged,
                                                             [&heard](const platform::Notification&) { ++heard; });

    // Index 1 is Delete for this document. Choosing it may only ask; the request has to wait for
    // the answer to the alert.
    screen->popoverViewDidSelectAtIndex(screen->popover(), 1);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "Delete Transaction");
    EXPECT_EQ(alert()->message(), "Are you sure you want to delete this deposit?");
    // "Yes" is destructive and "No" the cancel button.
    ASSERT_EQ(alert()->actions().size(), 2);
    for (const platform::ui::AlertAction& action : alert()->actions())
        EXPECT_EQ(action.style, action.title == "Yes" ? platform::ui::AlertAction::Style::Destructive
                                                      : platform::ui::AlertAction::Style::Cancel)
            << action.title.toStdString();
    screenshot("view_screens/detail/transaction_detail-delete_confirmation");
    tapAlert(QStringLiteral("No"));
    EXPECT_TRUE(requests->deletes.isEmpty());

    screen->popoverViewDidSelectAtIndex(screen->popover(), 1);
    advance(platform::ui::Window::kTransitionMs);
    tapAlert(QStringLiteral("Yes"));
    ASSERT_EQ(requests->deletes.size(), 1);
    // While it runs, nothing else starts.
    EXPECT_TRUE(screen->isActionRunning());
    // Called directly, past the menu and the alert, to show that the running action itself stops a
    // second delete and an export. A second delete would ask the service for a document that may
    // already be gone.
    screen->deleteTransaction();
    screen->transactionShouldExport();
    EXPECT_EQ(requests->deletes.size(), 1);

    // A failure keeps the screen as it was.
    requests->deletes.takeFirst()(false, failure(422, "Transaction has payments"));
    advance(0);
    EXPECT_EQ(toast(), "Transaction has payments");
    // The failure has to clear the running state, or the screen would refuse the next attempt
    // further down.
    EXPECT_FALSE(screen->isActionRunning());
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(heard, 0);

    // The direct call skips the question, which was tested above.
    screen->deleteTransaction();
    // The view model announces the delete before it answers; the screen adds no second word.
    DocumentChanges::post(screen->invoice());
    requests->deletes.takeFirst()(true, std::nullopt);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Deposit BD/00001 has been deleted");
    advance(0);
    // The one message heard is the post made by the test above. Two would mean that the screen had
    // announced the delete as well.
    EXPECT_EQ(heard, 1);
    // The opener hears of the delete through the same message that makes the screen read its
    // document again in other cases. Here no read may follow, since the document no longer exists.
    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_EQ(opener->told.first()->ID, 3701);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), opener);
    // The deleted document is not read again.
    EXPECT_TRUE(requests->details.isEmpty());
}

TEST_F(TransactionDetailViewControllerTest, ASavedPdfOpensInTheViewerAndOnlyWebAddressesAreDownloaded)
{
    open(QStringLiteral("bank_withdrawal"));
    screenshot(QStringLiteral("detail/transaction_detail-withdrawal"));
    view()->actionButton()->open();
    // The items slide out, so the animation has to end before the picture is taken and an item is
    // tapped.
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    screenshot(QStringLiteral("detail/transaction_detail-withdrawal-actions"));
    action(QStringLiteral("Download as PDF"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    // A withdrawal is fetched in one step as a finished file, without the export that a purchase
    // quote goes through below.
    ASSERT_EQ(requests->directDownloads.size(), 1);
    EXPECT_TRUE(requests->exports.isEmpty());
    EXPECT_TRUE(screen->isActionRunning());
    const QUrl saved = QUrl::fromLocalFile(QStringLiteral("/tmp/BW-00001.pdf"));
    // The answer is the address of a file already on the device, so the viewer must open exactly
    // that address.
    requests->directDownloads.takeFirst()(saved, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // The saved file is shown as it is, not handed to a second download.
    EXPECT_TRUE(requests->downloadedAddresses.isEmpty());
    auto* viewer = window()->findChild<OpenDocumentWebController*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->urlLocalLinkText(), saved.toString());
    close();

    // A sales or purchase document exports first: only an http or https answer is fetched.
    auto quote = testsupport::document(TransactionTypePurchaseQuote, 9, QStringLiteral("PQ/1"));
    openDocument(quote);
    action(QStringLiteral("Download as PDF"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    ASSERT_EQ(requests->exports.size(), 1);
    // An export answers with an address to fetch. This one points into the device's own file
    // system, so it must lead to a message and not to a download.
    requests->exports.takeFirst()(QStringLiteral("file:///etc/passwd"), std::nullopt);
    advance(0);
    EXPECT_TRUE(requests->downloadedAddresses.isEmpty());
    EXPECT_EQ(toast(), "Invalid Response Format");
    // The refused answer has also ended the running action; otherwise this second tap would start
    // no export.
    action(QStringLiteral("Download as PDF"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    requests->exports.takeFirst()(QStringLiteral("https://files.lekora.test/PQ-1.pdf"), std::nullopt);
    // The address goes to the download as the service gave it.
    ASSERT_EQ(requests->downloadedAddresses.size(), 1);
    EXPECT_EQ(requests->downloadedAddresses.first(), QUrl(QStringLiteral("https://files.lekora.test/PQ-1.pdf")));
}

// A delete, an export of either kind or a share link that fails without connection puts the
// no-connection view over the document; its button sends the same request again.
TEST_F(TransactionDetailViewControllerTest, AnActionFailedWithoutConnectionIsAskedForAgainFromTheNoConnectionView)
{
    using Completions = std::function<qsizetype()>;
    // One row for each kind of request: `start` asks for it, `sent` counts those unanswered and
    // `fail` takes the first one off and answers it with no connection. A new action that talks to
    // the service can be covered with one more row.
    const struct {
        const char* name;
        // A function and not a document, so that it is built when its case runs.
        std::function<std::shared_ptr<TransInvoice>()> document;
        std::function<void(TransactionDetailViewController*)> start;
        Completions sent;
        std::function<void()> fail;
    } cases[] = {
        {"delete", [] { return fixtureDocument(QStringLiteral("bank_deposit")); },
         [](TransactionDetailViewController* s) { s->deleteTransaction(); },
         [this] { return requests->deletes.size(); },
         [this] { requests->deletes.takeFirst()(false, failure(platform::NetworkErrorCode::kNotConnected)); }},
        {"pdf of a withdrawal", [] { return fixtureDocument(QStringLiteral("bank_withdrawal")); },
         [](TransactionDetailViewController* s) { s->exportTransaction(); },
         [this] { return requests->directDownloads.size(); },
         [this] { requests->directDownloads.takeFirst()(std::nullopt, failure(platform::NetworkErrorCode::kNotConnected)); }},
        {"pdf of a return", [] { return fixtureDocument(QStringLiteral("sales_return")); },
         [](TransactionDetailViewController* s) { s->exportTransaction(); },
         [this] { return requests->exports.size(); },
         [this] { requests->exports.takeFirst()(QString(), failure(platform::NetworkErrorCode::kNotConnected)); }},
        {"share link", [] { return testsupport::document(TransactionTypeSalesOrder, 31, QStringLiteral("SO/31")); },
         [](TransactionDetailViewController* s) { s->shareTransactionLink(); },
         [this] { return requests->shareLinks.size(); },
         [this] { requests->shareLinks.takeFirst()(QString(), failure(platform::NetworkErrorCode::kNotConnected)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openDocument(c.document());
        c.start(screen);
        ASSERT_EQ(c.sent(), 1);
        c.fail();
        advance(0);
        auto* retry = view()->emptyView() ? view()->emptyView()->findChild<QPushButton*>() : nullptr;
        // The button must be on screen as well as present, as a hidden one could not be used.
        ASSERT_TRUE(retry && retry->isVisible());
        EXPECT_EQ(top(), screen);
        QTest::mouseClick(retry, Qt::LeftButton);
        // `fail` removed the first request, so a count of one means that the button has sent a new
        // one of the same kind.
        EXPECT_EQ(c.sent(), 1);
        // The repeated request is still unanswered. The screen is closed first and the record
        // emptied after it, so that the next case counts from zero.
        close();
        *requests = Requests();
    }
}

TEST_F(TransactionDetailViewControllerTest, AttachmentsOpenInTheBrowserOnlyForWebAddresses)
{
    QList<std::pair<QUrl, bool>> opened;
    // The opener is static and writes to a list that lives in this test alone. TearDown removes it
    // before another test could reach that list.
    BaseViewController::setWebPageOpener(
        [&opened](platform::ui::ViewController*, const QUrl& url, bool hideAddressBar) { opened << std::make_pair(url, hideAddressBar); });
    open(QStringLiteral("bank_deposit"));
    auto* tile = view()->attachmentCollection()->cellForItemAtIndexPath({0, 0});
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile, Qt::LeftButton);
    screen->transactionAttachmentDidSelectAtIndex(1);  // "file:///etc/passwd"
    // One page after two choices: the tile with a web address opened, and the second attachment,
    // which names a local file, did not.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first, QUrl(QStringLiteral("https://files.lekora.test/a/receipt.png")));
    EXPECT_TRUE(opened.first().second);
}

TEST_F(TransactionDetailViewControllerTest, AccountRowsOpenTheAccountOnlyWhenTheDocumentNamesOne)
{
    open(QStringLiteral("bank_withdrawal"));
    TransactionDetailRow* withholding = row("containerWithholding");
    ASSERT_TRUE(rowShown("containerWithholding"));
    EXPECT_FALSE(view()->isWithholdingAccountClickable());
    // Without an account in the document the row is plain text, and a tap on its value must leave
    // this screen on top.
    QTest::mouseClick(withholding->value, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen);
    close();

    open(QStringLiteral("bank_withdrawal_with_account"));
    // The row has to be looked up again, because the first one belonged to the screen that was
    // closed.
    withholding = row("containerWithholding");
    EXPECT_TRUE(view()->isWithholdingAccountClickable());
    EXPECT_EQ(withholding->info->text(), "(2-20500) Utang Pajak");
    // With an account, its number and name stand in the row's second label, and that label is what
    // takes the tap.
    QTest::mouseClick(withholding->info, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(qobject_cast<CashBankTransactionListController*>(top()));
}

TEST_F(TransactionDetailViewControllerTest, APaidDocumentOpensItsOwnDetailAndBankLinesOpenNothing)
{
    open(QStringLiteral("bank_deposit"));
    // A line of a deposit is an account and not a document, so there is no detail to open for it.
    QTest::mouseClick(view()->itemCells().first(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen);
    close();

    open(QStringLiteral("sales_order_payment"));
    QTest::mouseClick(view()->itemCells().first(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* nested = qobject_cast<TransactionDetailViewController*>(top());
    ASSERT_TRUE(nested);
    // The nested screen has the same class as this one, so the cast alone would also accept the
    // screen that was already there.
    ASSERT_NE(nested, screen);
    // The new screen stands for the order that was paid, with its own identifier and kind, and not
    // for the payment the tap started from.
    EXPECT_EQ(nested->invoice()->ID, 3201);
    EXPECT_EQ(nested->invoice()->type, TransactionTypeSalesOrder);
}

namespace {

// How far the white image drawn in `button` sits from the button's centre, across.
double imageShift(QWidget* button)
{
    // Looks at what is really drawn, since the position of the image within the button cannot be
    // read from the widget's geometry.
    const QImage drawn = button->grab().toImage();
    int first = -1;
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (const QColor c = drawn.pixelColor(x, y); c.alpha() > 128 && c.lightness() > 200) {
                // Keeps the first and the last column that hold a bright and mostly opaque pixel.
                // One such pixel settles a column, so the inner loop stops there.
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    EXPECT_GE(first, 0) << qPrintable(button->objectName()) << " draws no image";
    // Both columns belong to the image, hence the one added. An image in columns 10 to 19 of a
    // button 40 wide has its middle at 15 and gives 15 - 20 = -5, five pixels left of the centre.
    return (first + last + 1) / 2.0 - drawn.width() / 2.0;
}

}  // namespace

TEST_F(TransactionDetailViewControllerTest, OpenedFromANotificationItClosesItsOwnStack)
{
    platform::ui::ViewController* root = show(new platform::ui::ViewController);
    // The router returns a whole navigation stack, which is presented over the root and not
    // pushed. Its first screen has nothing beneath it to go back to.
    LKNavigationViewController* stack = Router::gotoDetailFromNoti(testsupport::document(TransactionTypeBankDeposit, 3701));
    root->presentViewController(stack, false);
    processEvents();
    auto* back = find<QToolButton>(QStringLiteral("btnBack"), stack);
    EXPECT_EQ(stack->rootViewController()->leftBarWidget(), back) << "the close arrow stands at the left";
    // Negative means left of the centre. One pixel either way is allowed, because the image is
    // measured in whole columns.
    EXPECT_NEAR(imageShift(back), -5.5, 1);
    QTest::mouseClick(back, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The arrow has to dismiss the presented stack as a whole; popping its only screen would not
    // bring the root back.
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(TransactionDetailViewControllerTest, BothBarImagesDrawCloserTogetherTheMoreSoOnASmallScreen)
{
    const struct {
        QSize screen;
        // Whether More stands beside History. It is switched through isDeletable, because More
        // shows only when its menu has an entry.
        bool both;
        // Both shifts are given as imageShift returns them: -7.5 is left of the centre and 7.5 is
        // right of it. An image that stands alone stays in the middle.
        double more;     // the More image's shift from its button's centre
        double history;  // the History image's
    } cases[] = {
        {QSize(375, 812), true, -7.5, 7.5},
        {QSize(320, 568), true, -5.5, 2},
        {QSize(375, 812), false, 0, 0},
    };
    for (const auto& c : cases) {
        auto invoice = testsupport::document(TransactionTypeSalesInvoice, 3101, QStringLiteral("INV/00012"));
        // This flag is what brings up the History button for the invoice.
        invoice->hasDictionary.insert(QStringLiteral("has_payments"), true);
        invoice->isDeletable = c.both;
        openDocument(invoice);
        // The buttons are set again with each load, on the screen of that moment.
        platform::Screen::main().setSize(c.screen);
        // The message makes the screen read its document again, and the answer to that read sets
        // the buttons for the new screen size. Without this round the shifts would still be those
        // of the size at opening.
        platform::NotificationCenter::defaultCenter().post(kNotificationTransactionDetailChanged);
        answerLoad(invoice);
        auto* more = find<QToolButton>(QStringLiteral("btnMore"));
        auto* history = find<QToolButton>(QStringLiteral("btnHistory"));
        ASSERT_TRUE(history->isVisibleTo(screen->rightBarWidget()));
        ASSERT_EQ(more->isVisibleTo(screen->rightBarWidget()), c.both);
        if (c.both)
            EXPECT_NEAR(imageShift(more), c.more, 1) << c.screen.height();
        EXPECT_NEAR(imageShift(history), c.history, 1) << c.screen.height();
        close();
    }
}

TEST_F(TransactionDetailViewControllerTest, ANestedInvoiceOpensItsHistoryTabsAndItsEmailForm)
{
    auto invoice = testsupport::document(TransactionTypeSalesInvoice, 3101, QStringLiteral("INV/00012"));
    invoice->hasDictionary.insert(QStringLiteral("has_payments"), true);
    openDocument(invoice);
    // The comparison covers the order of the actions too, not just their presence.
    EXPECT_EQ(actionTitles(), (QStringList{"Download as PDF", "Send by email", "Share Invoice link"}));
    auto* history = find<QToolButton>(QStringLiteral("btnHistory"));
    ASSERT_TRUE(history->isVisibleTo(screen->rightBarWidget()));
    EXPECT_TRUE(shown("btnViewHistory"));
    QTest::mouseClick(history, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(qobject_cast<TransactionHistoryViewController*>(top()));
    // Goes back without animation, so the detail screen is on top again at once for the next
    // action.
    navigationController()->popViewController(false);
    processEvents();

    action(QStringLiteral("Send by email"))->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    EXPECT_TRUE(qobject_cast<SendEmailViewController*>(top()));
    // Calls the delegate method that the form would call after a completed send; the thanks appear
    // as a banner on the detail screen.
    screen->onEmailSuccessfullySent();
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Email Sent");
}

TEST_F(TransactionDetailViewControllerTest, ProductLinesShowFiveAtATimeAndOpenTheirProduct)
{
    auto quote = testsupport::document(TransactionTypePurchaseQuote, 9, QStringLiteral("PQ/1"));
    // Seven lines are two more than the view shows at first. The identifiers run from 100 to 106
    // and the names from 1 to 7, so a mix-up of the two would show.
    for (int i = 0; i < 7; ++i) {
        auto line = std::make_shared<TransItem>();
        line->itemID = 100 + i;
        line->itemName = QStringLiteral("Produk %1").arg(i + 1);
        quote->items << line;
    }
    openDocument(quote);
    processEvents();
    ASSERT_EQ(view()->itemCells().size(), 5);
    // The count names the whole document: the fifth line says seven even while two lines are still
    // held back.
    EXPECT_EQ(view()->itemCells().at(4)->lblIndex->text(), "item 5/7");
    auto* more = find<QPushButton>(QStringLiteral("btnLoadMore"), view());
    view()->contentScrollView()->setContentOffset(QPoint(0, 100000));
    processEvents();
    // The button is removed by a deferred delete, and processEvents alone does not carry that out
    // without a running event loop. The event is therefore sent by hand before the button is
    // looked for.
    QTest::mouseClick(more, Qt::LeftButton);
    // The replaced footer goes once the event loop turns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    processEvents();
    EXPECT_EQ(view()->itemCells().size(), 7);
    // With the last lines shown there is nothing left to load, so no button may remain.
    EXPECT_TRUE(view()->findChildren<QPushButton*>(QStringLiteral("btnLoadMore")).isEmpty());

    view()->contentScrollView()->setContentOffset(QPoint(0, 100000));
    processEvents();
    QTest::mouseClick(view()->itemCells().at(6), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The view-based product detail, for a record of the line's product identifier alone.
    auto* product = qobject_cast<ProductDetailViewController*>(top());
    ASSERT_TRUE(product);
    ASSERT_TRUE(product->product());
    // The seventh line has index 6 and so the identifier 100 + 6 = 106. It comes from the line's
    // product, not from its place in the list.
    EXPECT_EQ(product->product()->ID, 106);
}

TEST_F(TransactionDetailViewControllerTest, PayBillOpensTheWithdrawalFormAndTheSavedWithdrawalsDetailFollows)
{
    signInWithStore();
    openDocument(testsupport::document(TransactionTypeExpense, 10, QStringLiteral("EXP/1")));
    ASSERT_TRUE(action(QStringLiteral("Pay bill")));
    action(QStringLiteral("Pay bill"))->tap();
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(qobject_cast<CreateBankWithdrawalViewController*>(top()));

    // The form answers with the saved withdrawal (and leaves by itself): its detail follows.
    navigationController()->popViewController(false);
    screen->onSuccessfullyCreatedBankWithdrawal(testsupport::document(TransactionTypeBankWithdrawal, 77));
    advance(platform::ui::Window::kTransitionMs);
    auto* withdrawal = qobject_cast<TransactionDetailViewController*>(top());
    ASSERT_TRUE(withdrawal);
    EXPECT_EQ(withdrawal->invoice()->ID, 77);
}

TEST_F(TransactionDetailViewControllerTest, EditAndPayOpenTheFieldListFormsAndASavedPaymentsDetailFollows)
{
    signInWithStore();

    // Edit of a purchase payment: the payment form on the stored payment.
    auto stored = testsupport::document(TransactionTypePurchasePayment, 12, QStringLiteral("PP/1"));
    // Editing starts from the stored payment, so the form must open in its edit state, unlike the
    // payment form opened further down.
    stored->isEditable = true;
    openDocument(stored);
    screen->editTransaction();
    advance(platform::ui::Window::kTransitionMs);
    auto* editForm = qobject_cast<CreatePaymentViewController*>(top());
    ASSERT_TRUE(editForm);
    EXPECT_TRUE(editForm->isEdit());
    close();

    // Pay of an open sales invoice: the payment form on a new payment with a token of its own.
    auto invoice = testsupport::document(TransactionTypeSalesInvoice, 11, QStringLiteral("INV/1"));
    // A token that can be recognised, so the test can show that the payment does not take it over
    // from the invoice.
    invoice->token = QStringLiteral("INVOICE-TOKEN");
    invoice->status = TransactionStatusOpen;
    openDocument(invoice);
    ASSERT_TRUE(action(QStringLiteral("Receive Payment")));
    action(QStringLiteral("Receive Payment"))->tap();
    advance(platform::ui::Window::kTransitionMs);
    auto* paymentForm = qobject_cast<CreatePaymentViewController*>(top());
    ASSERT_TRUE(paymentForm);
    EXPECT_FALSE(paymentForm->isEdit());
    EXPECT_NE(paymentForm->transaction()->UUIDString, QStringLiteral("INVOICE-TOKEN"));
    // The new payment carries one identifier in both fields. Sharing the invoice's token would
    // give two different documents the same one.
    EXPECT_EQ(paymentForm->transaction()->token, paymentForm->transaction()->UUIDString);

    // The saved payment: the form goes and the new payment's detail opens.
    screen->onSuccessfullyCreatedPayment(testsupport::document(TransactionTypeReceivePayment, 78));
    advance(platform::ui::Window::kTransitionMs);
    auto* payment = qobject_cast<TransactionDetailViewController*>(top());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->invoice()->ID, 78);
    // Back from the new payment must not lead to a form that was already saved. The old pointer is
    // compared as an address and not followed, so the check holds even if the form is destroyed.
    EXPECT_FALSE(navigationController()->viewControllers().contains(paymentForm));
}

TEST_F(TransactionDetailViewControllerTest, EditOfAReceivedPaymentOpensTheReceivePaymentTableForm)
{
    signInWithStore();
    // A payment of two documents is not edited here.
    auto shared = testsupport::document(TransactionTypeReceivePayment, 13, QStringLiteral("RP/13"));
    shared->isEditable = true;
    // The flag allows editing, but with two paid documents the menu stays empty; with one record,
    // as below, Edit is there.
    shared->records = {testsupport::document(TransactionTypeSalesInvoice, 1), testsupport::document(TransactionTypeSalesInvoice, 2)};
    openDocument(shared);
    EXPECT_EQ(screen->numberOfItemsAtPopOverView(nullptr), 0);
    close();

    auto stored = testsupport::document(TransactionTypeReceivePayment, 14, QStringLiteral("RP/14"));
    stored->isEditable = true;
    stored->records = {testsupport::document(TransactionTypeSalesInvoice, 1)};
    openDocument(stored);
    QStringList options;
    for (int i = 0; i < int(screen->numberOfItemsAtPopOverView(nullptr)); ++i)
        options << screen->popoverViewTitleOfItemAtIndex(nullptr, i);
    // value gives an empty text when the list is empty, so a missing entry fails this check and
    // does not break the access.
    ASSERT_EQ(options.value(0), QStringLiteral("Edit"));
    screen->popoverViewDidSelectAtIndex(nullptr, 0);
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<CreateSalesReceiveViewController*>(top());
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->transaction);
    EXPECT_EQ(form->transaction->transactionNo, QStringLiteral("RP/14"));
    // The screen has several base classes, so it is cast to the delegate's type and the two
    // addresses are compared as the same kind of pointer.
    EXPECT_EQ(form->delegate(), static_cast<CreatePaymentViewControllerDelegate*>(screen.data()));
}

// Edit of a purchase invoice or order opens the purchase form on the stored document; Convert of a purchase order opens it on a new invoice from the order, with this screen
// as its delegate, and the created invoice's detail follows.
TEST_F(TransactionDetailViewControllerTest, PurchaseDocumentsOpenThePurchaseFormForEditAndConversion)
{
    signInWithStore();
    // Both kinds share one form, so they run through the same steps. The values are cast to qint64
    // to give the list a single type.
    for (const qint64 type : {qint64(TransactionTypePurchaseInvoice), qint64(TransactionTypePurchaseOrder)}) {
        SCOPED_TRACE(type);
        auto stored = testsupport::document(type, 21, QStringLiteral("P/21"));
        stored->isEditable = true;
        openDocument(stored);
        screen->popoverViewDidSelectAtIndex(nullptr, 0);
        advance(platform::ui::Window::kTransitionMs);
        auto* form = qobject_cast<CreatePurchaseViewController*>(top());
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isEdit());
        // Editing keeps the identifier and the number of the stored document; the conversion
        // further down must start without a number.
        EXPECT_EQ(form->transaction()->ID, 21);
        EXPECT_EQ(form->transaction()->transactionNo, QStringLiteral("P/21"));
        close();
    }

    auto order = testsupport::document(TransactionTypePurchaseOrder, 22, QStringLiteral("PO/22"));
    order->status = TransactionStatusOpen;
    openDocument(order);
    ASSERT_TRUE(action(QStringLiteral("Convert to Invoice")));
    action(QStringLiteral("Convert to Invoice"))->tap();
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<CreatePurchaseViewController*>(top());
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isEdit());
    // The new invoice gets no number from the order. The link back is orderOrigin, which holds the
    // order with identifier 22.
    EXPECT_TRUE(form->transaction()->transactionNo.isEmpty());
    EXPECT_TRUE(form->transaction()->isInvoice());
    ASSERT_TRUE(form->transaction()->orderOrigin);
    EXPECT_EQ(form->transaction()->orderOrigin->ID, 22);
    EXPECT_EQ(form->delegate(), static_cast<CreatePurchaseViewControllerDelegate*>(screen.data()));

    // The form answers with the created invoice, then leaves by itself: its detail is pushed.
    screen->onSuccessfullyCreatedPurchaseInvoice(testsupport::document(TransactionTypePurchaseInvoice, 79));
    advance(platform::ui::Window::kTransitionMs);
    auto* created = qobject_cast<TransactionDetailViewController*>(top());
    ASSERT_TRUE(created);
    // Both screens have the same class, so the new one has to be told apart from this one before
    // its document is checked.
    EXPECT_NE(created, screen.data());
    EXPECT_EQ(created->invoice()->ID, 79);
}

// An open sales order converts into an invoice in the sales table form; the created invoice's
// detail replaces the form. A closed order, or a user who may not create invoices, gets no convert
// item. A draft invoice still offers its payment; a paid one does not.
TEST_F(TransactionDetailViewControllerTest, ASalesOrderConvertsInTheSalesFormAndDraftInvoicesMayBePaid)
{
    signInWithStore();
    const QString convert = QStringLiteral("Convert to Invoice");
    const struct {
        const char* role;
        qint64 type;
        qint64 status;
        // Two separate answers, because orders and invoices offer different next steps: an order
        // may become an invoice, and an invoice may be paid.
        bool convertOffered;
        bool paymentOffered;
    } cases[] = {
        {"owner", TransactionTypeSalesOrder, TransactionStatusOpen, true, false},
        {"owner", TransactionTypeSalesOrder, TransactionStatusClosed, false, false},
        {"purchasing", TransactionTypeSalesOrder, TransactionStatusOpen, false, false},
        {"owner", TransactionTypeSalesInvoice, TransactionStatusDraft, false, true},
        {"owner", TransactionTypeSalesInvoice, TransactionStatusPaid, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.type) + "/" + std::to_string(c.status));
        // The role changes from case to case, so each one signs in again over the store set up at
        // the start.
        testsupport::signInAs({QString::fromLatin1(c.role)}, testsupport::companyWith(true, false));
        auto document = testsupport::document(c.type, 31, QStringLiteral("SO/31"));
        document->status = c.status;
        openDocument(document);
        EXPECT_EQ(action(convert) != nullptr, c.convertOffered);
        EXPECT_EQ(action(QStringLiteral("Receive Payment")) != nullptr, c.paymentOffered);
        // Where the conversion is offered, it is the first action.
        if (c.convertOffered)
            EXPECT_EQ(actionTitles().value(0), convert);
        close();
    }

    testsupport::signInAs({"owner"}, testsupport::companyWith(true, false));
    auto order = testsupport::document(TransactionTypeSalesOrder, 32, QStringLiteral("SO/32"));
    order->status = TransactionStatusOpen;
    openDocument(order);
    action(convert)->tap();
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<CreateSaleQuoteViewController*>(top());
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->transaction());
    // The form opens on a new document: its kind is already invoice, its identifier is zero
    // because it has not been stored, and it remembers order 32 as its origin.
    EXPECT_EQ(form->transaction()->variantType, TransactionVariantTypeInvoice);
    EXPECT_EQ(form->transaction()->ID, 0);
    ASSERT_TRUE(form->transaction()->orderOrigin);
    EXPECT_EQ(form->transaction()->orderOrigin->ID, 32);
    EXPECT_EQ(form->delegateObject(), screen.data());

    // Calls the method that the form uses to hand back the created invoice, while the form is
    // still on the stack.
    screen->linkToDetail(testsupport::document(TransactionTypeSalesInvoice, 80, QStringLiteral("INV/80")));
    advance(platform::ui::Window::kTransitionMs);
    auto* created = qobject_cast<TransactionDetailViewController*>(top());
    ASSERT_TRUE(created);
    EXPECT_NE(created, screen.data());
    EXPECT_EQ(created->invoice()->ID, 80);
    // The form must be gone from the stack, so that Back from the new invoice leads to the order
    // and not to a form that has done its work.
    EXPECT_FALSE(navigationController()->viewControllers().contains(form));
}

#include "transaction_detail_view_controller_test.moc"
