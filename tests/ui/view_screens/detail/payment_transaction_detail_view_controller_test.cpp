// The payment detail screen: its load and failures, the information card, the settled documents
// and other information with their foldable headers, the amounts or approve panel by role, the
// option rules, delete (with and without an opener that takes it), approve, the PDF and back.
#include "support/screen_test.h"
#include "support/widget_ground.h"
#include "ui/view_screens/detail/detail_shadow.h"

#include "app/storyboards.h"
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/show_title_content_cell.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trx_payment.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/shell/route_targets.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/payment_invoices_cell.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"
#include "view_screens/detail/detail_transaction_view_controller.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using Screen = PaymentTransactionDetailViewController;

namespace {

// Every request of the screen with its completion, answered when the test wants.
struct Calls {
    // Completions are appended in request order and nothing takes them off, so size() counts the
    // requests sent so far in the test and last() is the newest one to answer. The counts run on
    // when a test opens a second screen.
    QList<TransactionViewModel::DocumentCompletion> details;
    QList<TransactionViewModel::FlagCompletion> deletes;
    QList<TransactionViewModel::FlagCompletion> approvals;
    QList<TransactionViewModel::TextCompletion> exports;
    // Grows together with downloads: the address and the completion of one download have the same
    // index.
    QList<QUrl> downloadUrls;
    QList<TransactionViewModel::FileCompletion> downloads;
};

// Answers nothing by itself: a request stays pending until the test calls its stored completion.
// That lets a test look at the screen while a request runs, or send a second one meanwhile. The
// document passed in is dropped, so a test can't learn from the record which payment was asked
// for.
class FakeModel : public TransactionViewModel {
public:
    explicit FakeModel(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void getDetail(const TransInvoice&, DocumentCompletion completion) const override { calls_->details << completion; }
    void delete_(const TransInvoice&, FlagCompletion completion) const override { calls_->deletes << completion; }
    void approve(const TransInvoice&, FlagCompletion completion) const override { calls_->approvals << completion; }
    void export_(const TransInvoice&, TextCompletion completion) const override { calls_->exports << completion; }
    void downloadFromUrl(const QUrl& url, FileCompletion completion) const override
    {
        calls_->downloadUrls << url;
        calls_->downloads << completion;
    }

private:
    // Shared with the fixture, because the screen takes ownership of the model while the test
    // still has to read the record. The overrides are const, but they can append since constness
    // covers the pointer and not what it points to.
    std::shared_ptr<Calls> calls_;
};

// Does not implement the delegate interface, so the cast in open() gives null and the screen is
// made without a delegate.
class PlainOpener : public platform::ui::ViewController {
    Q_OBJECT
};

// An opener that takes the delete (and pops the screen, as the sales detail does) and the reload.
class Opener : public platform::ui::ViewController, public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    // A null document is recorded as 0 rather than dereferenced. The pop takes off whatever is on
    // top of the stack, so the payment screen has to be the top one when this is called.
    void deleted(const std::shared_ptr<TransInvoice>& document) override
    {
        deletedIDs << (document ? document->ID : 0);
        navigationController()->popViewController(false);
    }
    void reloadAfterSuccessWith(qint64 type) override { reloads << type; }
    QList<qint64> deletedIDs;
    QList<qint64> reloads;
};

// The tests pass -1001 for a time-out, -1009 for no connection and 500 for a server error; the
// code is what tells these cases apart, as the domain is the same for them.
platform::Error failure(int code, const QString& message = QStringLiteral("Service unavailable"))
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

// Looks button titles up by key, so that a tap or a comparison uses the localized string and not a
// copy of it.
QString text(const char* key)
{
    return platform::localized(QLatin1String(key));
}

class PaymentDetailTest : public testsupport::ScreenTest {
protected:
    // Signs in as owner by default. Tests that depend on another role sign in again before they
    // open the screen or ask for the approve panel.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    // The fixture's received payment, read as the service's detail answer is read.
    static std::shared_ptr<TransInvoice> payment(qint64 status = TransactionStatusOpen)
    {
        // The JSON goes through the real answer reader, so the screen gets a document built as in
        // use and not one put together by hand.
        const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/document_details.json"));
        std::shared_ptr<TransInvoice> read;
        // The callback writes to a local by reference, which works because the reader calls it
        // before returning; the result is used on the next line.
        TransactionViewModel::readDetailAnswer(
            TransactionTypeReceivePayment,
            QJsonObject{{QStringLiteral("receive_payment"), answers.value(QLatin1String("receive_payment"))}},
            [&read](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) { read = d; });
        // Replaces the fixture's status, so that one fixture serves both open and draft payments.
        if (read)
            read->status = status;
        return read;
    }

    // The screen pushed by the route over `caller` (a plain opener unless given).
    Screen* open(platform::ui::ViewController* caller = nullptr, qint64 type = TransactionTypeReceivePayment)
    {
        // A new opener is made for each call without a caller. Its class decides the delegate
        // below: Q_INTERFACES on Opener is what lets qobject_cast find the interface.
        opener = caller ? caller : new PlainOpener;
        show(opener.data(), Container::Navigation);
        // As the route makes it for this opener; the fake goes in before the screen loads.
        screen = DetailDocumentsRoutes::makePaymentTransactionDetail(
            testsupport::document(type, 3201, QStringLiteral("RP-10")),
            qobject_cast<DetailTransactionViewControllerDelegate*>(opener.data()) ? opener.data() : nullptr);
        // Null when the route makes no screen; callers wrap open() in ASSERT_TRUE so that the test
        // stops there.
        if (!screen)
            return nullptr;
        screen->setViewModel(std::make_unique<FakeModel>(calls));
        navigationController()->pushViewController(screen, false);
        // Goes a little past the transition, so that the push has ended before a test taps or
        // measures something.
        advance(platform::ui::Window::kTransitionMs + 50);
        return screen;
    }
    void answer(const std::shared_ptr<TransInvoice>& shown)
    {
        // A failed ASSERT leaves this helper and not the calling test, which then goes on without
        // an answered load.
        ASSERT_FALSE(calls->details.isEmpty());
        calls->details.last()(shown, std::nullopt);
        // The spinner has to fade out and the queued events have to run before a test reads rows
        // or labels.
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }
    TableView* table() const { return screen->tableview; }
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        // Scrolls to the row and lets events run before asking for its cell. The result is null
        // when the cell is of another class than the one asked for, hence the ASSERT_TRUE checks
        // around the first use.
        table()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<Cell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    void tapAlert(const QString& title)
    {
        // Waits before looking, so that an alert just asked for is on top, and again after the
        // click, so that it has gone or the next one has come. This is what lets two calls in a
        // row answer the option sheet and then its confirmation.
        advance(platform::ui::Window::kTransitionMs);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        ASSERT_TRUE(alert) << title.toStdString();
        QPushButton* button = alert->buttonWithTitle(title);
        ASSERT_TRUE(button) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    QStringList sheetTitles()
    {
        // Leaves the sheet open: the caller has to tap one of its buttons before going on. Some
        // tests call this just to open the sheet and ignore the titles. The list is in the order
        // of the actions, and is empty if no sheet came up.
        screen->optionAction();
        advance(platform::ui::Window::kTransitionMs);
        QStringList titles;
        if (auto* sheet = qobject_cast<platform::ui::AlertController*>(window()->topViewController()))
            for (const auto& action : sheet->actions())
                titles << action.title;
        return titles;
    }
    QString toast() const
    {
        // An empty string means that the screen shows no toast.
        platform::ui::Toast* current = platform::ui::Toast::current(screen);
        return current ? current->message() : QString();
    }

    // Made anew for each test, as the test framework builds a new fixture object each time, but
    // shared by the screens opened within one test.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    // Guarded pointers: they turn null when the navigation stack or close() destroys the object,
    // instead of dangling.
    QPointer<platform::ui::ViewController> opener;
    QPointer<Screen> screen;
};

TEST_F(PaymentDetailTest, ShowsTheCardTheSettledDocumentsTheOtherInformationAndTheAmounts)
{
    ASSERT_TRUE(open());
    // Nothing but the spinner before the answer.
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_EQ(screen->titleLabel->text(), "Receive Payment");

    auto shown = payment();
    auto invoice = testsupport::document(TransactionTypeSalesInvoice, 3001, QStringLiteral("10050"));
    invoice->totalStr = QStringLiteral("Rp. 500.000,00");
    auto bill = testsupport::document(TransactionTypePurchaseInvoice, 3002, QStringLiteral("PI-7"));
    bill->totalStr = QStringLiteral("Rp. 380.000,00");
    shown->records = {invoice, bill};
    shown->memo = QStringLiteral("Paid in two transfers");
    auto tag = std::make_shared<TransactionTag>();
    tag->name = QStringLiteral("Jakarta");
    shown->tagList = {tag};
    answer(shown);

    // Section 0 is the information card, 1 the settled documents and 2 the other information; the
    // row checks below use these numbers.
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    // One row for the memo and one for the tags. The fixture's payment has neither, so without the
    // lines above this section would have 0 rows.
    ASSERT_EQ(table()->numberOfRowsInSection(2), 2);
    EXPECT_EQ(screen->arrayTitleOfOtherInfo[0]->content, "Paid in two transfers");
    ASSERT_TRUE(cell<SaleDetailInfoTableViewCell>(0, 0));
    EXPECT_EQ(cell<SaleDetailInfoTableViewCell>(0, 0)->transactionNumberLabel()->text(), "#RP-10");
    ASSERT_TRUE(cell<PaymentInvoicesCell>(1, 1));
    // Compares pointers: the cell has to hold the very document in the records, not an equal one.
    EXPECT_EQ(cell<PaymentInvoicesCell>(1, 1)->detail, bill);
    EXPECT_EQ(testsupport::groundOf(cell<PaymentInvoicesCell>(1, 1)).alpha(), 0) << "a paid-document row has a clear ground";

    // The amounts: total payment, withholding with its minus, total; no approve button.
    EXPECT_EQ(screen->viewBottome->lblWithholdingValue->text(), "-Rp. 20.000,00");
    // The total after withholding matches the two settled totals set above: 500.000 + 380.000 =
    // 880.000.
    EXPECT_EQ(screen->viewBottome->balanceDueValueLabel->text(), "Rp. 880.000,00");
    EXPECT_TRUE(screen->viewBottome->vTotalPayment->isVisible());
    EXPECT_FALSE(screen->viewBottome->balanceDueApproveView->isVisible());
    // Payments have no history.
    EXPECT_FALSE(screen->historyButton->isVisible());
    screenshot("view_screens/detail/payment_detail-content");

    // Folding the records hides their rows; any reload opens them again.
    screen->clickHeader(false, 0);
    // Header index 0 stands for table section 1 here, the settled documents.
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    screenshot("view_screens/detail/payment_detail-folded");
    // The second request is answered with the same document, so the rows that come back are due to
    // the fold being undone and not to new data.
    table()->triggerPullToRefresh();
    ASSERT_EQ(calls->details.size(), 2);
    answer(shown);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);

    // A settled sales invoice opens nothing; a purchase invoice opens the sales and purchase
    // detail over this screen.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 1));
    advance(platform::ui::Window::kTransitionMs);
    // The real sales and purchase detail, on the settled invoice, answering this screen.
    auto* nested = qobject_cast<DetailTransactionViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(nested);
    // The nested screen works on the same document object as the row, and its delegate is this
    // screen, which is how a delete made there gets back here.
    EXPECT_EQ(nested->detailTransaction(), shown->records[1]);
    EXPECT_EQ(nested->delegate(), screen.data());

    // A nested delete takes the nested screen off and, a moment later, reads the payment again.
    screen->deleted(bill);
    // Checks both sides of the delay: one millisecond before it there are still the 2 earlier
    // requests, the first load and the refresh, and on the last millisecond the third goes out.
    advance(Screen::kReloadAfterNestedDeleteMs - 1);
    EXPECT_EQ(calls->details.size(), 2);
    advance(1);
    EXPECT_EQ(calls->details.size(), 3);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
}

TEST_F(PaymentDetailTest, AnEmptyPaymentHasAnEmptyOtherInformationSection)
{
    ASSERT_TRUE(open(nullptr, TransactionTypePurchasePayment));
    auto shown = payment();
    // The fixture is a received payment, so its type has to be changed to match the one the screen
    // was opened with.
    shown->type = TransactionTypePurchasePayment;
    // The amount and its formatted text are separate fields, and both have to be set to describe a
    // payment without withholding.
    shown->withholding = 0;
    shown->withholdingStr = QStringLiteral("Rp. 0,00");
    answer(shown);
    EXPECT_EQ(screen->titleLabel->text(), "Send Payment");
    EXPECT_EQ(table()->numberOfRowsInSection(2), 0);
    // Zero is shown without a minus, while the 20.000 of the test above is shown as "-Rp.
    // 20.000,00".
    EXPECT_EQ(screen->viewBottome->lblWithholdingValue->text(), "Rp. 0,00");
    screenshot("view_screens/detail/payment_detail-sent");
}

TEST_F(PaymentDetailTest, TheApprovePanelIsForAWaitingReceivedPaymentAndAnApproverWithoutApprovalOfTheirOwn)
{
    struct Case {
        QStringList roles;
        qint64 type;
        qint64 status;
        bool approve;
    };
    // The first row meets every condition. Each later row changes one thing from it: an added
    // approval requirement, the payment type, the status, and then the role. A failing row
    // therefore points at the condition that broke.
    const QList<Case> cases = {
        {{"sales"}, TransactionTypeReceivePayment, TransactionStatusDraft, true},
        {{"sales", "require_sales_approval"}, TransactionTypeReceivePayment, TransactionStatusDraft, false},
        {{"sales"}, TransactionTypePurchasePayment, TransactionStatusDraft, false},
        {{"sales"}, TransactionTypeReceivePayment, TransactionStatusOpen, false},
        {{"purchase"}, TransactionTypeReceivePayment, TransactionStatusDraft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString() + " " + std::to_string(c.type));
        // The roles are taken from the signed-in user and not passed in, so the sign-in has to
        // come before the check. The check is static and needs no open screen.
        testsupport::signInAs(c.roles);
        auto shown = payment(c.status);
        shown->type = c.type;
        EXPECT_EQ(Screen::isApprovePanelShown(*shown), c.approve);
    }
}

// On a phone with a home indicator the approve block takes 173 points; the amounts panel casts its
// own shadow, half the dark text colour's strength, five points across.
TEST_F(PaymentDetailTest, TheApproveBlockMakesRoomForAHomeIndicatorAndTheAmountsPanelCastsItsShadow)
{
    // Set before the screen is opened, so that its first layout already has the inset.
    const int bottom = 34;
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, bottom));
    ASSERT_TRUE(open());
    answer(payment(TransactionStatusDraft));
    const TotalsPanel* panel = screen->viewBottome;
    ASSERT_TRUE(panel->balanceDueApproveView->isVisible());
    EXPECT_EQ(panel->balanceDueApproveView->height(), DetailTableParts::kApproveViewHeightWithHomeIndicator);
    // Maps the button's lower edge into screen coordinates; it has to end above the bottom 34
    // points.
    EXPECT_LE(panel->btnApproval->mapTo(screen.data(), QPoint(0, panel->btnApproval->height())).y(),
              screen->height() - bottom);
    screenshot("view_screens/detail/payment_detail-approve-home-indicator");

    const platform::ui::Layer* layer = platform::ui::Layer::find(screen->viewBottome);
    testsupport::expectDetailShadow(layer, 0.5, QSizeF(5, 0));
}

TEST_F(PaymentDetailTest, ApprovingIsConfirmedSentOnceRetriedAfterATimeOutAndReadsThePaymentAgain)
{
    // Replaces the owner of the set-up; "sales" without "require_sales_approval" is the role that
    // gets the approve panel on a draft.
    testsupport::signInAs({QStringLiteral("sales")});
    ASSERT_TRUE(open());
    answer(payment(TransactionStatusDraft));
    ASSERT_TRUE(screen->viewBottome->balanceDueApproveView->isVisible());
    // The approve block and the amounts take turns: a draft shows the first, an open payment the
    // second.
    EXPECT_FALSE(screen->viewBottome->vTotalPayment->isVisible());
    screenshot("view_screens/detail/payment_detail-approve");

    // The click just brings up the confirmation; the request goes out when its Approve button is
    // tapped.
    QTest::mouseClick(screen->viewBottome->btnApproval, Qt::LeftButton);
    tapAlert(text("Approve"));
    ASSERT_EQ(calls->approvals.size(), 1);
    // A second approval while the first runs sends nothing.
    screen->callApproveApi();
    EXPECT_EQ(calls->approvals.size(), 1);

    // A time-out: the retry alert sends it again without asking first.
    calls->approvals.last()(false, failure(-1001, "The request timed out."));
    tapAlert(text("Common-Retry"));
    // The failure has to end the running state, or the retry would be dropped just as the second
    // call above was.
    ASSERT_EQ(calls->approvals.size(), 2);
    calls->approvals.last()(true, std::nullopt);
    advance(LKLoadingView::kFadeMs);
    // An approval changes the payment, so the screen notes that the opener has to reload on the
    // way back.
    EXPECT_TRUE(screen->isReloadPageParent());
    EXPECT_EQ(testsupport::analyticsEventsNamed("APPROVED_RECEIVED_PAYMENT"), 1);
    // The first load plus the one sent after the approval; the approve block goes away with that
    // second answer, now open.
    EXPECT_EQ(calls->details.size(), 2);
    answer(payment(TransactionStatusOpen));
    EXPECT_FALSE(screen->viewBottome->balanceDueApproveView->isVisible());
}

// An approval answer that approves nothing is a failure, as on the sales detail: the payment is
// not read again, nothing is logged and back does not ask the opener to reload.
TEST_F(PaymentDetailTest, AnApprovalAnswerThatApprovesNothingIsAFailure)
{
    testsupport::signInAs({QStringLiteral("sales")});
    ASSERT_TRUE(open());
    answer(payment(TransactionStatusDraft));
    // Called directly, which skips the confirmation that is tested above.
    screen->callApproveApi();
    ASSERT_EQ(calls->approvals.size(), 1);
    // False without an error: success has to be judged by the flag, since the missing error alone
    // would pass for an approval.
    calls->approvals.last()(false, std::nullopt);
    advance(LKLoadingView::kFadeMs);
    EXPECT_FALSE(screen->isReloadPageParent());
    EXPECT_EQ(calls->details.size(), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("APPROVED_RECEIVED_PAYMENT"), 0);
    EXPECT_EQ(toast(), "Invalid Response Format");
    // The payment is still a draft, so the approve block stays and the user can try again.
    EXPECT_TRUE(screen->viewBottome->balanceDueApproveView->isVisible());
}

TEST_F(PaymentDetailTest, TheOptionSheetOffersWhatThePaymentAllows)
{
    struct Case {
        qint64 type;
        int records;
        bool editable;
        bool deletable;
        qint64 status;
        QStringList titles;  // empty: the option button is hidden
    };
    const QString edit = text("Common-Edit"), del = text("Common-Delete"), cancel = text("Common-Cancel");
    const QList<Case> cases = {
        {TransactionTypeReceivePayment, 1, true, true, TransactionStatusOpen, {edit, del, cancel}},
        // Settling two invoices: no edit.
        {TransactionTypeReceivePayment, 2, true, true, TransactionStatusOpen, {del, cancel}},
        // Waiting for approval: no edit.
        {TransactionTypeReceivePayment, 1, true, true, TransactionStatusDraft, {del, cancel}},
        // Order payments are never deleted here; not editable either: no button.
        {TransactionTypeSalesOrderPayment, 1, false, true, TransactionStatusOpen, {}},
        {TransactionTypePurchaseOrderPayment, 1, true, true, TransactionStatusOpen, {edit, cancel}},
        {TransactionTypePurchaseOrderPayment, 2, true, true, TransactionStatusOpen, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(open(nullptr, c.type));
        auto shown = payment(c.status);
        shown->type = c.type;
        shown->isEditable = c.editable;
        shown->isDeletable = c.deletable;
        // Tops the fixture's records up to the wanted number and does not remove surplus ones. The
        // ID follows from the current size, so added documents differ: with one record present,
        // the next gets 3001.
        while (shown->records.size() < c.records)
            shown->records.append(testsupport::document(TransactionTypeSalesInvoice, 3000 + shown->records.size()));
        answer(shown);
        EXPECT_EQ(screen->optionButton->isVisible(), !c.titles.isEmpty());
        if (!c.titles.isEmpty()) {
            // Compares the order of the buttons as well as their titles.
            EXPECT_EQ(sheetTitles(), c.titles);
            // The sheet has to be gone before the screen is closed and the next case opens its
            // own.
            tapAlert(cancel);
        }
        close();
    }
}

TEST_F(PaymentDetailTest, ADeletedPaymentNeverStaysOnScreen)
{
    // Without an opener that takes the delete, the screen goes itself.
    ASSERT_TRUE(open());
    auto shown = payment();
    shown->isDeletable = true;
    answer(shown);
    // Called to open the sheet; the titles are not needed here.
    sheetTitles();
    // Two taps on the same title: the first picks Delete in the option sheet, the second confirms
    // it in the alert that follows.
    tapAlert(text("Common-Delete"));
    tapAlert(text("Common-Delete"));
    ASSERT_EQ(calls->deletes.size(), 1);
    // A second delete while the first is unanswered has to send nothing, so the count stays at 1.
    screen->deleteTransaction();
    EXPECT_EQ(calls->deletes.size(), 1);
    // No connection first: the panel's button deletes again without asking.
    calls->deletes.last()(false, failure(-1009));
    advance(LKLoadingView::kFadeMs);
    ASSERT_TRUE(screen->mainView->emptyView());
    QTest::mouseClick(screen->mainView->emptyView()->btnAction(), Qt::LeftButton);
    // The failure ended the first request, so the panel's button can send a second one.
    ASSERT_EQ(calls->deletes.size(), 2);
    calls->deletes.last()(true, std::nullopt);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Payment RP-10 has been deleted");
    advance(platform::ui::Window::kTransitionMs);
    // The plain opener gives no delegate, so the screen has to take itself off the stack.
    EXPECT_EQ(navigationController()->topViewController(), opener.data());
    close();

    // An opener that takes it is told, and takes the screen off itself.
    auto* taker = new Opener;
    ASSERT_TRUE(open(taker));
    answer(shown);
    // Skips the sheet and the confirmation. The record still holds the two deletes of the first
    // half, so last() is used to reach this one.
    screen->deleteTransaction();
    calls->deletes.last()(true, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // Exactly one entry: the opener is told once, with the payment's own ID.
    EXPECT_EQ(taker->deletedIDs, QList<qint64>{3201});
    EXPECT_EQ(navigationController()->topViewController(), taker);
}

TEST_F(PaymentDetailTest, ThePdfIsFetchedFromTheServicesAddressAndOpensTheSavedFile)
{
    ASSERT_TRUE(open());
    answer(payment());
    QTest::mouseClick(screen->downloadButton, Qt::LeftButton);
    // Logged on the tap, before the export request has been answered.
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_CASH_BANK"), 1);
    ASSERT_EQ(calls->exports.size(), 1);

    // An address that is not the service's web address is not fetched.
    calls->exports.last()(QStringLiteral("file:///etc/passwd"), std::nullopt);
    advance(LKLoadingView::kFadeMs);
    // The rejected address ends in the same toast as an unreadable answer, and no download request
    // is made.
    EXPECT_TRUE(calls->downloads.isEmpty());
    EXPECT_EQ(toast(), "Invalid Response Format");

    // A second tap has to work, so the rejected answer must not leave the export marked as
    // running.
    QTest::mouseClick(screen->downloadButton, Qt::LeftButton);
    calls->exports.last()(QStringLiteral("https://files.lekora.test/pdf/RP-10.pdf"), std::nullopt);
    advance(LKLoadingView::kFadeMs);
    ASSERT_EQ(calls->downloads.size(), 1);
    EXPECT_EQ(calls->downloadUrls.last(), QUrl(QStringLiteral("https://files.lekora.test/pdf/RP-10.pdf")));
    // Supplies a local path for the answer; no file is written there, as the test checks just the
    // address and title the viewer was given.
    QTemporaryDir folder;
    const QUrl saved = QUrl::fromLocalFile(folder.filePath(QStringLiteral("RP-10.pdf")));
    calls->downloads.last()(saved, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // Searched for in the whole window, so the test does not depend on how the viewer is
    // presented.
    auto* viewer = window()->findChild<DownloadableWebViewController*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->url(), saved);
    EXPECT_EQ(viewer->pageTitle(), "Receive Payment - RP-10");
}

TEST_F(PaymentDetailTest, AFailedFirstLoadOffersRetryAndBackAfterAChangeAsksTheOpenerToReload)
{
    auto* taker = new Opener;
    ASSERT_TRUE(open(taker));
    calls->details.last()(nullptr, failure(500, "Server error"));
    advance(LKLoadingView::kFadeMs);
    ASSERT_TRUE(screen->mainView->emptyView());
    EXPECT_EQ(screen->mainView->emptyView()->objectName(), "errorView");
    // A failed first load leaves the table as it was before the answer, with no sections under the
    // error panel.
    EXPECT_EQ(table()->numberOfSections(), 0);
    screenshot("view_screens/detail/payment_detail-error");
    QTest::mouseClick(screen->mainView->emptyView()->btnAction(), Qt::LeftButton);
    ASSERT_EQ(calls->details.size(), 2);
    auto editable = payment();
    // Needed for the Edit button; the payment also has to be open and to settle no more than one
    // invoice, as the option sheet test shows.
    editable->isEditable = true;
    answer(editable);

    // Edit opens the receive-payment table form on this payment, with this screen as its
    // delegate; leaving it unsaved reads nothing again.
    sheetTitles();
    tapAlert(text("Common-Edit"));
    auto* form = qobject_cast<CreateSalesReceiveViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->transaction);
    EXPECT_EQ(form->transaction->transactionNo, editable->transactionNo);
    // The screen has several base classes, so the cast picks its delegate part, whose address can
    // differ from that of the screen itself.
    EXPECT_EQ(form->delegate(), static_cast<CreatePaymentViewControllerDelegate*>(screen.data()));
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);
    // Still the failed load and its retry: coming back from an unsaved form sends no request.
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_FALSE(screen->isReloadPageParent());

    // A saved edit: the form goes and the payment is read again.
    sheetTitles();
    tapAlert(text("Common-Edit"));
    form = qobject_cast<CreateSalesReceiveViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(form);
    // Stands for a successful save by calling the form's own success handler, without filling in
    // or sending the form.
    form->onSuccessfullyUpdatedTransaction(editable);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    EXPECT_TRUE(screen->isReloadPageParent());
    // The saved edit sends the third request by itself, without a pull to refresh.
    ASSERT_EQ(calls->details.size(), 3);
    answer(payment());

    // Back after a change asks the opener to reload.
    QTest::mouseClick(screen->backButton, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // One reload with the payment's type. It comes from the saved edit above, as the screen had
    // nothing to report before that.
    EXPECT_EQ(taker->reloads, QList<qint64>{TransactionTypeReceivePayment});
    EXPECT_EQ(navigationController()->topViewController(), taker);
}

}  // namespace

#include "payment_transaction_detail_view_controller_test.moc"
