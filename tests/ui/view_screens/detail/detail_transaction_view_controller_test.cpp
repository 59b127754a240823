// The sales and purchase document detail screen: its load and failures, the information card, the
// lines and the other information with their foldable headers and the last-updated footer, the
// amounts panel with one line per tax, the approve block by role and the approval with its
// survey, the floating actions by kind, status and role, the option sheet, delete, the PDF, the
// share link, the e-mail answer and back.
#include "support/screen_test.h"
#include "support/widget_ground.h"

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
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_payment.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/remote_config.h"
#include "platform/system_time_zone.h"
#include "platform/ui/alert_controller.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "models/product.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "support/test_support.h"
#include "utils/notification_names.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/detail_transaction_view_controller.h"
#include "view_screens/detail/email/send_email_view_controller.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"
#include "services/document_changes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using Screen = DetailTransactionViewController;
using testsupport::failure;

namespace {

// Every request of the screen with its completion, answered when the test wants.
struct Calls {
    // A list grows by one entry for each request, so its size is the number sent so far and last()
    // is the newest one. Answering a completion doesn't take it out: after the first load and one
    // pull to refresh details.size() is 2, even when both are answered.
    QList<TransactionViewModel::DocumentCompletion> details;
    QList<TransactionViewModel::FlagCompletion> deletes;
    QList<TransactionViewModel::FlagCompletion> approvals;
    // The PDF has two routes. This list holds the first step of one, which answers with an address
    // as text; the file at that address is then asked for through downloads. The other route
    // answers with a file straight away and is kept in detailFiles.
    QList<TransactionViewModel::TextCompletion> exports;
    QList<TransactionViewModel::FileCompletion> detailFiles;
    // Filled together with downloads in downloadFromUrl, so the same index in both lists belongs
    // to the same request.
    QList<QUrl> downloadUrls;
    QList<TransactionViewModel::FileCompletion> downloads;
    QList<TransactionViewModel::TextCompletion> links;
};

class FakeModel : public TransactionViewModel {
public:
    // The screen owns the model through a unique_ptr while the test keeps the record through the
    // shared pointer, so the requests can still be counted and answered from outside. The
    // overrides are const and can append because only the pointer is const in them, not the Calls
    // it points to.
    explicit FakeModel(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    // Like the other overrides, this stores the completion and returns without running it. The
    // screen therefore stays in its waiting state until a test answers, which is what lets the
    // tests try a second tap while a request is open. The document asked for is not recorded.
    void getDetail(const TransInvoice&, DocumentCompletion completion) const override { calls_->details << completion; }
    void delete_(const TransInvoice&, FlagCompletion completion) const override { calls_->deletes << completion; }
    void approve(const TransInvoice&, FlagCompletion completion) const override { calls_->approvals << completion; }
    void export_(const TransInvoice&, TextCompletion completion) const override { calls_->exports << completion; }
    void downloadFromDetail(const TransInvoice&, FileCompletion completion) const override
    {
        calls_->detailFiles << completion;
    }
    void downloadFromUrl(const QUrl& url, FileCompletion completion) const override
    {
        calls_->downloadUrls << url;
        calls_->downloads << completion;
    }
    void shareLink(const TransInvoice&, TextCompletion completion) const override { calls_->links << completion; }

private:
    std::shared_ptr<Calls> calls_;
};

// An opener that takes the delete (and pops the screen, as the lists do) and the reload.
class Opener : public platform::ui::ViewController, public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    // The opener, not the screen, takes the screen off the stack here. The screen must be on top
    // of the navigation stack when this is called, since the pop removes the top one.
    void deleted(const std::shared_ptr<TransInvoice>& document) override
    {
        // A null document is recorded as 0, so the call still leaves a trace that a comparison
        // with the expected id would show.
        deletedIDs << (document ? document->ID : 0);
        navigationController()->popViewController(false);
    }
    // Keeps one entry for a call, so comparing the whole list with a single kind also proves that
    // the screen asked just once.
    void reloadAfterSuccessWith(qint64 type) override { reloads << type; }
    QList<qint64> deletedIDs;
    QList<qint64> reloads;
};

// Looks a caption up by its key, so an expectation built on it follows the localized text. Where a
// test writes the English words out instead, it pins the wording itself.
QString text(const char* key)
{
    return platform::localized(QLatin1String(key));
}

// The number and its text are set separately and nothing derives one from the other, so a caller
// keeps them in step, as 110000 with "Rp. 110.000,00". The panel's tax lines are checked against
// the text.
std::shared_ptr<TransTax> taxOf(const QString& name, double amount, const QString& amountText)
{
    auto tax = std::make_shared<TransTax>();
    tax->name = name;
    tax->amount = amount;
    tax->amountStr = amountText;
    return tax;
}

class DetailTransactionTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Done after the base set-up and before any screen is opened. A test that needs other
        // roles signs in again before its own open(), replacing this owner.
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, false));
        AppStoryboards::registerAll();
    }
    void TearDown() override
    {
        // The configuration is one shared object for the whole process, so the survey switch that
        // one test sets would otherwise reach the tests run after it.
        platform::RemoteConfig::shared().reset();
        ScreenTest::TearDown();
    }

    // The fixture's sales invoice, read as the service's detail answer is read, as `type`.
    static std::shared_ptr<TransInvoice> invoice(qint64 type = TransactionTypeSalesInvoice,
                                                 qint64 status = TransactionStatusOpen)
    {
        // The fixture is read afresh on each call, so a test may change the document it gets
        // without touching the one another call returns.
        const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/document_details.json"));
        std::shared_ptr<TransInvoice> read;
        // The answer is read as a sales invoice whatever `type` is, and the kind and status are
        // overwritten afterwards. A purchase order made here therefore still carries the invoice's
        // lines, order origin and shipping. The callback writes to a local by reference, so this
        // relies on it being run before readDetailAnswer returns.
        TransactionViewModel::readDetailAnswer(
            TransactionTypeSalesInvoice,
            QJsonObject{{QStringLiteral("sales_invoice"), answers.value(QLatin1String("sales_invoice"))}},
            [&read](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) { read = d; });
        // When the answer can't be read, `read` stays null and null is returned.
        if (read) {
            read->type = type;
            read->status = status;
        }
        return read;
    }

    // The screen pushed by the route's maker over `caller` (a plain opener unless given).
    Screen* open(platform::ui::ViewController* caller = nullptr, qint64 type = TransactionTypeSalesInvoice)
    {
        // The opener is the root of the navigation stack and the screen is pushed over it, so a
        // test can tell that the screen has left by finding the opener on top again.
        opener = caller ? caller : new platform::ui::ViewController;
        show(opener.data(), Container::Navigation);
        // The opener is handed over as delegate only if it implements the interface, which
        // qobject_cast can tell because Opener lists it in Q_INTERFACES. With a plain opener the
        // screen gets null and has to leave by itself after a delete. The id 3001 given here is
        // the one the delete test expects back.
        screen = DetailDocumentsRoutes::makeDetailTransaction(
            testsupport::document(type, 3001, QStringLiteral("10050")),
            qobject_cast<DetailTransactionViewControllerDelegate*>(opener.data()) ? opener.data() : nullptr);
        if (!screen)
            return nullptr;
        // Set before the push, so the load that showing the screen starts goes to the fake: when
        // open() returns, calls->details already holds that request.
        screen->setViewModel(std::make_unique<FakeModel>(calls));
        navigationController()->pushViewController(screen, false);
        // The extra 50 ms carry the clock past the end of the push, so the tests look at a screen
        // that has come to rest.
        advance(platform::ui::Window::kTransitionMs + 50);
        return screen;
    }
    void answer(const std::shared_ptr<TransInvoice>& shown)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_FALSE(calls->details.isEmpty());
        // Answers the newest detail request with success. The completion stays in the list, so a
        // second answer() without a new request runs the same completion again with another
        // document.
        calls->details.last()(shown, std::nullopt);
        // The loading view needs this long to fade; the events processed after it let the layout
        // settle before a test measures or takes a picture.
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }
    TableView* table() const { return screen->tableview; }
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        // The arguments are section then row, while IndexPath::forRow takes row then section:
        // cell<...>(1, 0) asks for forRow(0, 1), the first line of the document. The row is
        // scrolled into view so that the table has a cell for it, which also moves what a later
        // screenshot shows.
        table()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        // Gives null both when the table has no cell there and when the cell is of another class,
        // so checking the result checks the row's type too.
        return qobject_cast<Cell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    platform::ui::AlertController* topAlert()
    {
        // Null when the top controller is something other than an alert, so asserting the result
        // proves that an alert is up.
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }
    void tapAlert(const QString& title)
    {
        // The first wait lets an alert that is still coming in finish. The wait after the click
        // lets it leave and lets whatever the button opens come up, so two tapAlert calls can
        // follow each other directly, as for a delete and its confirmation.
        advance(platform::ui::Window::kTransitionMs);
        auto* alert = topAlert();
        ASSERT_TRUE(alert) << title.toStdString();
        QPushButton* button = alert->buttonWithTitle(title);
        ASSERT_TRUE(button) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    QStringList sheetTitles()
    {
        // Leaves the sheet open, so a test can call this just to bring the sheet up and then
        // choose from it with tapAlert. The list is empty when no alert came up.
        screen->optionAction();
        advance(platform::ui::Window::kTransitionMs);
        QStringList titles;
        if (auto* sheet = topAlert())
            for (const auto& action : sheet->actions())
                titles << action.title;
        return titles;
    }
    QStringList menuTitles() const
    {
        // Reads the items in their menu order without opening the menu, so the expected lists
        // check the order as well as the captions.
        QStringList titles;
        for (const auto* item : screen->btnAction->items())
            titles << item->title();
        return titles;
    }
    void tapMenu(const QString& title)
    {
        for (auto* item : screen->btnAction->items())
            if (item->title() == title) {
                // The item is tapped directly, so the floating menu need not be open. The loop
                // ends right after the tap, because what the tap opens may change the menu it is
                // walking over.
                item->tap();
                advance(platform::ui::Window::kTransitionMs);
                return;
            }
        // Records the failure and goes on, so a wrong caption shows up here with its name and not
        // just as a request count that differs later.
        ADD_FAILURE() << "no menu item " << title.toStdString();
    }
    QString toast() const
    {
        // Without a toast on this screen the text is empty, so comparing it with an expected
        // message fails and needs no null check in the tests.
        platform::ui::Toast* current = platform::ui::Toast::current(screen);
        return current ? current->message() : QString();
    }

    // Shared with the model of each screen a test opens, so counts add up over several screens. A
    // test that wants to count from zero again puts a new Calls here before the next open(); the
    // earlier model keeps its own record.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    // Both pointers turn null when their object is destroyed, so a test doesn't keep a stale
    // pointer after the screen has left the stack.
    QPointer<platform::ui::ViewController> opener;
    QPointer<Screen> screen;
};

// The document is filled so that each optional row has something to show. The table then has three
// sections: 0 is the information card, 1 the lines and 2 the other information.
TEST_F(DetailTransactionTest, ASalesInvoiceShowsItsCardLinesOtherInformationFooterAndAmounts)
{
    ASSERT_TRUE(open());
    // Before the first answer the table has no sections.
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_EQ(screen->titleLabel->text(), "Invoice Detail");

    auto shown = invoice();
    auto warehouse = std::make_shared<Warehouse>();
    warehouse->name = QStringLiteral("Gudang Utama");
    shown->warehouse = warehouse;
    shown->billingAddress = QStringLiteral("Jl. Merdeka 1, Jakarta");
    shown->memo = QStringLiteral("Deliver before noon");
    shown->customerRefNumber = QStringLiteral("PO-778");
    // As the reader keeps the service's UTC wall clock, in the device's zone.
    shown->updatedAt = QDateTime(QDate(2024, 1, 3), QTime(21, 5), platform::SystemTimeZone::current());
    // The fixture has one line, and this makes two. That way one row with a line under it and a
    // last row without one can both be checked.
    shown->items.append(testsupport::productLine(1, 250000));
    // The number is given in lower case on purpose: the row below has to read "#SQ-1", in capitals
    // and with the number sign in front.
    shown->quoteOrigin = testsupport::document(TransactionTypeSalesQuote, 12, QStringLiteral("sq-1"));
    // Two taxes of one name keep a line each, with their own amounts.
    shown->arrTax = {taxOf("PPN", 110000, "Rp. 110.000,00"), taxOf("PPN", 5000, "Rp. 5.000,00")};
    answer(shown);

    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    // The header entries count from the first foldable section, so index 0 belongs to section 1.
    // The fold by clickHeader(false, 0) further down uses the same count.
    EXPECT_EQ(screen->arrayHeader[0]->subtitle, "From Gudang Utama warehouse");
    // Titles and contents are gathered in row order, so the comparison also fails when two rows
    // change places.
    QStringList titles, contents;
    for (const auto& row : screen->arrayTitleOfOtherInfo) {
        titles << row->title;
        contents << row->content;
    }
    EXPECT_EQ(titles, (QStringList{"Sales order no.", "Sales quote no.", "Billing address", "Shipping details",
                                   "Memo", "Customer ref no."}));
    EXPECT_EQ(contents[0], "#SO-5");
    EXPECT_EQ(contents[1], "#SQ-1");
    // The carrier and the tracking number share one row and are joined by a line break, which is
    // why six rows are expected and not seven.
    EXPECT_EQ(contents[3], "Ship via: JNE\nTracking number: JNE-9");
    ASSERT_EQ(table()->numberOfRowsInSection(2), 6);
    // Row 3 of section 2 is the shipping row, the fourth of the titles above. The table is
    // scrolled back to the card afterwards, so the checks that follow start from the top.
    table()->scrollToRow(IndexPath::forRow(3, 2));
    processEvents();
    screenshot("view_screens/detail/detail_transaction-invoice-shipping");
    table()->scrollToRow(IndexPath::forRow(0, 0));
    processEvents();

    ASSERT_TRUE(cell<SaleDetailInfoTableViewCell>(0, 0));
    auto* line = cell<ProductItemTableViewCell>(1, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->currency, "Rp.");
    EXPECT_TRUE(line->isShowDetail);
    EXPECT_FALSE(line->isFromPurchase);
    // The line under a row separates it from the next, so row 0 has it and row 1, the last, does
    // not.
    EXPECT_FALSE(line->lineView->isHidden());
    EXPECT_TRUE(cell<ProductItemTableViewCell>(1, 1)->lineView->isHidden());
    for (int row : {0, 1})
        EXPECT_EQ(testsupport::groundOf(cell<ProductItemTableViewCell>(1, row)).alpha(), 0)
            << "a line row has a clear ground, not white: " << row;

    const TotalsPanel* panel = screen->viewContainBottom;
    // Both labels hold one text line per tax in the same order, so a title and its amount stand at
    // the same height. Merging by name would give a single "Tax (PPN)" here. The panel puts the
    // plus sign in front: "Rp. 5.000,00" is shown as "+Rp. 5.000,00".
    EXPECT_EQ(panel->taxTitleLabel->text(), "Tax (PPN)\nTax (PPN)");
    EXPECT_EQ(panel->taxValueLabel->text(), "+Rp. 110.000,00\n+Rp. 5.000,00");
    EXPECT_TRUE(panel->balanceDueNormalView->isVisible());
    EXPECT_FALSE(panel->balanceDueApproveView->isVisible());
    EXPECT_TRUE(screen->historyButton->isVisible());

    // The footer tells the last update in the device's zone, converted once.
    auto* footer = qobject_cast<SaleDetailFooterView*>(screen->viewForFooterInSection(table(), 2));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->titleName2Label->text(), DetailTableParts::lastUpdatedText(*shown));
    // The stored time carries the device's zone but its clock reading is UTC. The instant keeps
    // the reading and changes the zone: 21:05 on 3 January becomes 21:05 UTC. A device seven hours
    // ahead would then tell 04:05 on 4 January; converting from the stored value directly would
    // leave 21:05.
    const QDateTime instant =
        DetailTableParts::lastUpdatedInstant(shown->updatedAt, platform::SystemTimeZone::current());
    EXPECT_EQ(instant, QDateTime(QDate(2024, 1, 3), QTime(21, 5), QTimeZone::utc()));
    // The footer was asked for directly and not by the table, so the test deletes it itself.
    delete footer;
    screenshot("view_screens/detail/detail_transaction-invoice");

    // The amounts panel opens by a tap and closes by a downward drag.
    screen->viewContainBottom->loadMoreAmountAction();
    // Opening is seen at once, while closing is checked only after the length of the animation has
    // passed.
    EXPECT_TRUE(screen->viewContainBottom->isExpanded());
    screenshot("view_screens/detail/detail_transaction-invoice-amounts");
    screen->viewContainBottom->panGestureView(-20);
    advance(TotalsPanel::kExpandAnimationMs + 50);
    EXPECT_FALSE(screen->viewContainBottom->isExpanded());

    // Folding the lines leaves no rows; the next answer opens them again.
    screen->clickHeader(false, 0);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    table()->triggerPullToRefresh();
    ASSERT_EQ(calls->details.size(), 2);
    answer(shown);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    table()->scrollToRow(IndexPath::forRow(3, 2));
    processEvents();
    // A reused row measures its new content.
    screenshot("view_screens/detail/detail_transaction-invoice-other-info");
}

TEST_F(DetailTransactionTest, EachKindHasItsTitleCurrencyAndReferenceCaption)
{
    // `currency` is the code set on the document and `prefix` what the screen must make of it:
    // "IDR" becomes "Rp." and "USD" becomes "(US)$". `picture` is the last part of the
    // screenshot's name.
    struct Case {
        qint64 type;
        const char* currency;
        const char* title;
        const char* prefix;
        const char* reference;
        const char* picture;
    };
    const Case cases[] = {
        {TransactionTypeSalesQuote, "IDR", "Quote Detail", "Rp.", "Customer ref no.", "quote"},
        {TransactionTypeSalesOrder, "USD", "Order Detail", "(US)$", "Customer ref no.", "order-usd"},
        {TransactionTypePurchaseOrder, "IDR", "Order Detail", "Rp.", "Vendor ref no.", "purchase_order"},
        {TransactionTypePurchaseInvoice, "IDR", "Invoice Detail", "Rp.", "Vendor ref no.", "purchase_invoice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(open(nullptr, c.type));
        EXPECT_EQ(screen->titleLabel->text(), QLatin1String(c.title));
        // The same invoice data serves each kind, so a difference on screen comes from the kind
        // and the currency and not from other content.
        auto shown = invoice(c.type);
        shown->currency = QLatin1String(c.currency);
        shown->customerRefNumber = QStringLiteral("REF-1");
        shown->orderOrigin.reset();
        shown->quoteOrigin.reset();
        answer(shown);
        EXPECT_EQ(screen->currentcy(), QLatin1String(c.prefix));
        EXPECT_TRUE(screen->viewContainBottom->lblMoreAmountValue->text().contains(QLatin1String(c.prefix)));
        // The reference number is the last row of the other information, so last() finds it
        // however many rows stand before it.
        EXPECT_EQ(screen->arrayTitleOfOtherInfo.last()->title, QLatin1String(c.reference));
        auto* line = cell<ProductItemTableViewCell>(1, 0);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->isFromPurchase, c.type == TransactionTypePurchaseOrder || c.type == TransactionTypePurchaseInvoice);
        screenshot(QStringLiteral("view_screens/detail/detail_transaction-%1").arg(QLatin1String(c.picture)));
        close();
    }

    // A document without lines or other information keeps both headers and the footer.
    ASSERT_TRUE(open());
    // Everything that gives the fixture a line or a row of other information is emptied. The
    // carrier and the tracking number must both go, since either belongs to the shipping row.
    auto bare = invoice();
    bare->items.clear();
    bare->orderOrigin.reset();
    bare->quoteOrigin.reset();
    bare->shippingVia.clear();
    bare->shippingTrackNo.clear();
    answer(bare);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_EQ(table()->numberOfRowsInSection(2), 0);
    // The header and the footer keep their full height at zero rows, so an empty section doesn't
    // fold away together with its captions.
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 2), Screen::kSectionHeaderHeight);
    EXPECT_EQ(screen->heightForFooterInSection(table(), 2), SaleDetailFooterView::kHeight);
    screenshot("view_screens/detail/detail_transaction-empty");
}

TEST_F(DetailTransactionTest, TheApproveBlockIsForADraftTheUserMayApprove)
{
    // `shown` tells whether the approve block is expected. The cases change one thing at a time
    // from the first: the kind, the status, the roles, and then a purchase.
    struct Case {
        QStringList roles;
        qint64 type;
        qint64 status;
        bool shown;
    };
    const QList<Case> cases = {
        {{"owner"}, TransactionTypeSalesInvoice, TransactionStatusDraft, true},
        {{"owner"}, TransactionTypeSalesQuote, TransactionStatusDraft, true},
        {{"owner"}, TransactionTypeSalesInvoice, TransactionStatusOpen, false},
        // A user whose own sales need approval does not approve.
        {{"sales", "require_sales_approval"}, TransactionTypeSalesInvoice, TransactionStatusDraft, false},
        // Purchases are never approved here.
        {{"owner"}, TransactionTypePurchaseInvoice, TransactionStatusDraft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString() + " " + std::to_string(c.type));
        // The roles are changed before the screen opens, so that the screen is built and answered
        // for this user.
        testsupport::signInAs(c.roles, testsupport::companyWith(true, false));
        ASSERT_TRUE(open(nullptr, c.type));
        answer(invoice(c.type, c.status));
        EXPECT_EQ(screen->viewContainBottom->balanceDueApproveView->isVisible(), c.shown);
        // The two balance blocks stand in for each other: exactly one of them is visible in each
        // case.
        EXPECT_EQ(screen->viewContainBottom->balanceDueNormalView->isVisible(), !c.shown);
        if (c.shown && c.type == TransactionTypeSalesInvoice)
            screenshot("view_screens/detail/detail_transaction-approve");
        close();
    }
}

TEST_F(DetailTransactionTest, OnAPhoneWithAHomeIndicatorTheApproveBlockIsTallerAndTheBalanceKeepsClearOfIt)
{
    struct Case {
        QMargins insets;
        const char* picture;
    };
    const Case cases[] = {
        {QMargins(), "approve"},
        {QMargins(0, 44, 0, 34), "approve-home-indicator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Set before the screen opens, so its first layout already uses the insets. QMargins takes
        // left, top, right and bottom, so the second case has 44 at the top and 34 at the bottom.
        // The header bar must grow by the 44.
        platform::Screen::main().setSafeAreaInsets(c.insets);
        const int bottom = c.insets.bottom();
        ASSERT_TRUE(open());
        EXPECT_EQ(screen->headerBar->height(), DetailTableParts::kBarHeight + c.insets.top());
        answer(invoice(TransactionTypeSalesInvoice, TransactionStatusDraft));
        const TotalsPanel* panel = screen->viewContainBottom;
        ASSERT_TRUE(panel->balanceDueApproveView->isVisible());
        // The height is pinned only where there is a bottom inset. Without one the block just has
        // to be lower than 173, so its exact height is left open.
        if (bottom > 0)
            EXPECT_EQ(panel->balanceDueApproveView->height(), 173);
        else
            EXPECT_LT(panel->balanceDueApproveView->height(), 173);
        // The approve button and the balance sit at the top of the block, over the indicator.
        const int indicatorTop = screen->height() - bottom;
        // The mapped point is the one just under the widget, in the screen's coordinates, so
        // touching the indicator's edge is still allowed. On a screen 800 high with an inset of 34
        // the edge lies at 766, and a button ending at 766 passes.
        EXPECT_LE(panel->btnApproval->mapTo(screen.data(), QPoint(0, panel->btnApproval->height())).y(), indicatorTop);
        EXPECT_LE(panel->balanceDueValueApprove->mapTo(screen.data(), QPoint(0, panel->balanceDueValueApprove->height())).y(),
                  indicatorTop);
        screenshot(QStringLiteral("view_screens/detail/detail_transaction-%1").arg(QLatin1String(c.picture)));

        // Once approved, the plain balance line keeps the indicator's room free under it.
        answer(invoice(TransactionTypeSalesInvoice, TransactionStatusOpen));
        // No new request was made for this: answer() ran the first load's completion again with
        // the open document, and the panel changed its block in place.
        ASSERT_TRUE(panel->balanceDueNormalView->isVisible());
        processEvents();
        EXPECT_LE(panel->balanceDueValueLabel->mapTo(screen.data(), QPoint(0, panel->balanceDueValueLabel->height())).y(),
                  indicatorTop);
        if (bottom > 0)
            screenshot("view_screens/detail/detail_transaction-invoice-home-indicator");
        close();
    }
}

TEST_F(DetailTransactionTest, TheAmountsPanelHasItsOwnFaintShadowAndTheOutletNamesOfThisScreen)
{
    ASSERT_TRUE(open());
    answer(invoice());
    const platform::ui::Layer* layer = platform::ui::Layer::find(screen->viewContainBottom);
    ASSERT_TRUE(layer);
    ASSERT_TRUE(layer->shadowColor());
    // QColor::rgb() gives the colour as opaque, so this compares only red, green and blue; the
    // alpha is checked on its own below.
    EXPECT_EQ(layer->shadowColor()->rgb(), QColor(0x21, 0x21, 0x21).rgb());
    // The tolerance leaves room for an alpha kept in steps of 1/255, where the nearest to 0.1 is
    // 26/255, about 0.102.
    EXPECT_NEAR(layer->shadowColor()->alphaF(), 0.1, 0.01);
    EXPECT_FLOAT_EQ(layer->shadowOpacity(), 0.3f);
    EXPECT_EQ(layer->shadowOffset(), QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(layer->shadowRadius(), 5.0);
    // A layer that clips to its bounds would cut its own shadow off, as the shadow lies outside
    // them.
    EXPECT_FALSE(layer->masksToBounds());
    ASSERT_TRUE(layer->shadowPath());
    EXPECT_DOUBLE_EQ(layer->shadowPath()->x(), 0.2);

    TotalsPanel* panel = screen->viewContainBottom;
    // Pairs an object name with the panel's member that must carry it. A renamed widget would
    // still work inside the panel but would no longer be found by its name from the screen.
    const std::pair<const char*, QWidget*> outlets[] = {
        {"viewSubtotal", panel->lblSubtotalTitle->parentWidget()},
        {"subtotalTitleLabel", panel->lblSubtotalTitle},
        {"subtotalValueLabel", panel->lblSubtotalValue},
        {"iconMoreAmount", panel->imgSaleDown},
        {"moreAmountTitleLabel", panel->lblMoreAmounts},
        {"moreAmountValueLabel", panel->lblMoreAmountValue},
        {"moreAmountAction", panel->btnMoreAmount},
        {"viewSpace", panel->vEmpty},
        {"expandView", panel->vContainItemsOfSubtotal},
        {"viewLine", panel->vLineBalanceDue},
        {"emptyExtensionView", panel->emptyExtensionView},
        {"taxValueLabel", panel->taxValueLabel},
        {"balanceDueApproveView", panel->balanceDueApproveView},
        {"approveButton", panel->btnApproval},
    };
    // Compares pointers, so finding some widget of that name is not enough: it has to be the
    // panel's own.
    for (const auto& [name, widget] : outlets)
        EXPECT_EQ(screen->findChild<QWidget*>(QLatin1String(name)), widget) << name;
    // The fixed captions are their keys' texts as they stand.
    const std::pair<QLabel*, const char*> captions[] = {
        {panel->lblSubtotalTitle, "TransactionDetail-Subtotal"},
        {panel->lblMoreAmounts, "more_amounts"},
        {panel->discountPerLineTitleLabel, "TransactionDetail-DiscountPerLine"},
        {panel->balanceDueTitleLabel, "TransactionDetail-BalanceDue"},
    };
    for (const auto& [label, key] : captions)
        EXPECT_EQ(label->text(), text(key)) << key;
}

TEST_F(DetailTransactionTest, ApprovingIsConfirmedSentOnceRetriedAndCountsTowardsTheSurvey)
{
    ASSERT_TRUE(open());
    answer(invoice(TransactionTypeSalesInvoice, TransactionStatusDraft));
    QTest::mouseClick(screen->viewContainBottom->btnApproval, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->alertTitle(), "Approve transaction?");
    tapAlert(text("Approve"));
    ASSERT_EQ(calls->approvals.size(), 1);
    // Called while the first approval is still unanswered, which must send nothing: the count
    // stays at 1. This keeps a double tap from approving twice.
    screen->callApproveApi();
    EXPECT_EQ(calls->approvals.size(), 1);

    // A time-out offers the retry alert, which sends it again.
    calls->approvals.last()(false, failure(-1001, "The request timed out."));
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(topAlert());
    screenshot("view_screens/detail/detail_transaction-approve-timeout");
    tapAlert(text("Common-Retry"));
    // The failed answer has to end the wait, or the retry would be held back like the second call
    // above. The count goes from 1 to 2.
    ASSERT_EQ(calls->approvals.size(), 2);
    // An answer that approves nothing is not taken for an approval.
    calls->approvals.last()(false, std::nullopt);
    advance(LKLoadingView::kFadeMs);
    // Success needs a true flag and not merely the absence of an error. With false and no error
    // the parent isn't marked for a reload, a toast appears and the document isn't read again, so
    // details stays at 1.
    EXPECT_FALSE(screen->isReloadPageParent());
    EXPECT_EQ(toast(), "Invalid Response Format");
    EXPECT_EQ(calls->details.size(), 1);

    // With the survey switched off, the approval counts and the document is read again.
    screen->callApproveApi();
    calls->approvals.last()(true, std::nullopt);
    advance(LKLoadingView::kFadeMs);
    EXPECT_TRUE(screen->isReloadPageParent());
    // Three approvals were sent, a time-out, a refusal and a success, yet one event is counted:
    // the event goes with the successful answer and not with the tap.
    EXPECT_EQ(testsupport::analyticsEventsNamed("APPROVED_SALES_INVOICE"), 1);
    // The second read brings the new status from the service. The block goes away because of that
    // answer, given here as an open invoice.
    ASSERT_EQ(calls->details.size(), 2);
    answer(invoice(TransactionTypeSalesInvoice, TransactionStatusOpen));
    EXPECT_FALSE(screen->viewContainBottom->balanceDueApproveView->isVisible());
}

TEST_F(DetailTransactionTest, AnApprovalThatMakesTheSurveyDueOpensItAndItsCloseReadsTheDocument)
{
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    // Two approvals are counted beforehand and the check is still false after them, so the
    // approval made below, the third, is what makes the survey due.
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    ASSERT_FALSE(UserDefaultUtil::isCheckCSATSalesApproval());
    ASSERT_TRUE(open());
    answer(invoice(TransactionTypeSalesInvoice, TransactionStatusDraft));
    screen->callApproveApi();
    calls->approvals.last()(true, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATSalesApproval());
    // The survey comes first; its close reads the document.
    EXPECT_EQ(calls->details.size(), 1);
    // Only tells that something else has come on top of the screen. The survey's close is then
    // played by calling closeCSATScreen directly.
    EXPECT_NE(window()->topViewController(), screen.data());
    screen->closeCSATScreen(false);
    // The read was put off until the survey closed: 1 request while it was up, 2 after it.
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_EQ(testsupport::analyticsEventsNamed("APPROVED_SALES_INVOICE"), 1);
}

TEST_F(DetailTransactionTest, TheFloatingMenuFollowsTheKindTheStatusAndTheRoles)
{
    const QString toOrder = "Convert to order", toInvoice = "Convert to invoice", pdf = "Download as PDF",
                  email = text("TransactionDetail-SendEmail"), receive = "Receive Payment", send = "Send Payment";
    const QString share = text("TransactionDetail-ShareLink");
    // QString::replace changes the string it is called on, so a copy is taken first and the
    // caption keeps its "%@" for the next word.
    const auto shareOf = [&share](const char* word) { return QString(share).replace("%@", QLatin1String(word)); };
    struct Case {
        QStringList roles;
        qint64 type;
        qint64 status;
        QStringList titles;
    };
    // The titles stand in menu order: "Receive Payment" comes first for a sales invoice, while
    // "Send Payment" comes last for a purchase invoice. An empty list, as for the journal entry,
    // means that the button itself is hidden.
    const QList<Case> cases = {
        {{"owner"}, TransactionTypeSalesQuote, TransactionStatusOpen, {toOrder, toInvoice, pdf, email, shareOf("quote")}},
        {{"owner"}, TransactionTypeSalesQuote, TransactionStatusClosed, {pdf, email, shareOf("quote")}},
        {{"owner"}, TransactionTypeSalesOrder, TransactionStatusOpen, {toInvoice, pdf, email, shareOf("order")}},
        {{"owner"}, TransactionTypeSalesOrder, TransactionStatusOverdue, {pdf, email, shareOf("order")}},
        {{"owner"}, TransactionTypeSalesOrder, TransactionStatusDraft, {pdf, email, shareOf("order")}},
        {{"owner"}, TransactionTypeSalesInvoice, TransactionStatusOpen, {receive, pdf, email, shareOf("invoice")}},
        {{"owner"}, TransactionTypeSalesInvoice, TransactionStatusPaid, {pdf, email, shareOf("invoice")}},
        {{"owner"}, TransactionTypeSalesInvoice, TransactionStatusDraft, {pdf, email, shareOf("invoice")}},
        // The sales role takes no payments.
        {{"sales"}, TransactionTypeSalesInvoice, TransactionStatusOpen, {pdf, email, shareOf("invoice")}},
        {{"owner"}, TransactionTypePurchaseOrder, TransactionStatusOpen, {toInvoice, pdf, email}},
        {{"owner"}, TransactionTypePurchaseOrder, TransactionStatusClosed, {pdf, email}},
        {{"owner"}, TransactionTypePurchaseInvoice, TransactionStatusOpen, {pdf, email, send}},
        {{"owner"}, TransactionTypePurchaseInvoice, TransactionStatusPaid, {pdf, email}},
        {{"owner"}, TransactionTypeExpense, TransactionStatusOpen, {pdf}},
        {{"owner"}, TransactionTypeJournalEntry, TransactionStatusOpen, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status) + " " + c.roles.join(',').toStdString());
        testsupport::signInAs(c.roles, testsupport::companyWith(true, false));
        ASSERT_TRUE(open(nullptr, c.type));
        answer(invoice(c.type, c.status));
        EXPECT_EQ(menuTitles(), c.titles);
        EXPECT_EQ(screen->btnAction->isVisible(), !c.titles.isEmpty());
        close();
    }

    // The open menu over a quote, and a reload that rebuilds it rather than adding to it.
    ASSERT_TRUE(open(nullptr, TransactionTypeSalesQuote));
    answer(invoice(TransactionTypeSalesQuote, TransactionStatusOpen));
    table()->triggerPullToRefresh();
    answer(invoice(TransactionTypeSalesQuote, TransactionStatusOpen));
    // The five are the two conversions, the PDF, the e-mail and the share link. Adding to the menu
    // on the reload would give ten.
    EXPECT_EQ(menuTitles().size(), 5);
    // Each item's picture is 24 points square.
    for (const auto* item : screen->btnAction->items())
        EXPECT_EQ(item->iconSize(), QSize(24, 24)) << item->title().toStdString();
    // The button rests above the amounts panel.
    EXPECT_LE(screen->btnAction->geometry().bottom(), screen->viewContainBottom->geometry().top());
    screenshot("view_screens/detail/detail_transaction-menu");

    // Open, its veil dims the whole screen, the amounts panel and the header bar too.
    screen->btnAction->open();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    ASSERT_TRUE(screen->btnAction->isOpen());
    // The veil's geometry is compared with the main view's rect, so it has to start at that view's
    // corner and not under the header bar.
    EXPECT_EQ(screen->btnAction->overlay()->geometry(), screen->mainView->rect());
    screenshot("view_screens/detail/detail_transaction-menu-open");
    // The click lands on the veil, which has to close the menu without choosing an item.
    QTest::mouseClick(screen->btnAction->overlay(), Qt::LeftButton, {}, QPoint(20, 100));
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    EXPECT_FALSE(screen->btnAction->isOpen());
}

TEST_F(DetailTransactionTest, TheOptionSheetOffersWhatTheDocumentAllows)
{
    // The two flags are what the document itself allows; the kind and the status can still take an
    // action away.
    struct Case {
        qint64 type;
        qint64 status;
        bool editable;
        bool deletable;
        QStringList titles;  // empty: the option button is hidden
    };
    const QString edit = text("Common-Edit"), del = text("Common-Delete"), cancel = text("Common-Cancel");
    // An editable draft offers no edit, so with delete not allowed either nothing is left but
    // cancel. The button is then hidden and no sheet with a lone cancel is offered. The last two
    // kinds hide it even with both flags set.
    const QList<Case> cases = {
        {TransactionTypeSalesInvoice, TransactionStatusOpen, true, true, {edit, del, cancel}},
        {TransactionTypeSalesInvoice, TransactionStatusDraft, true, true, {del, cancel}},
        {TransactionTypeSalesInvoice, TransactionStatusDraft, true, false, {}},
        {TransactionTypePurchaseOrder, TransactionStatusOpen, true, false, {edit, cancel}},
        {TransactionTypeSalesReturn, TransactionStatusOpen, true, true, {}},
        {TransactionTypeJournalEntry, TransactionStatusOpen, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        ASSERT_TRUE(open(nullptr, c.type));
        auto shown = invoice(c.type, c.status);
        shown->isEditable = c.editable;
        shown->isDeletable = c.deletable;
        answer(shown);
        EXPECT_EQ(screen->optionButton->isVisible(), !c.titles.isEmpty());
        if (!c.titles.isEmpty()) {
            EXPECT_EQ(sheetTitles(), c.titles);
            if (c.titles.size() == 3)
                screenshot("view_screens/detail/detail_transaction-options");
            // The sheet is closed by its own cancel before the screen is, so the next case doesn't
            // start with an alert still on top.
            tapAlert(cancel);
        }
        close();
    }
}

TEST_F(DetailTransactionTest, ADeletedDocumentIsAnnouncedAndNeverStaysOnScreen)
{
    auto* taker = new Opener;
    ASSERT_TRUE(open(taker, TransactionTypeSalesQuote));
    auto shown = invoice(TransactionTypeSalesQuote);
    shown->isDeletable = true;
    shown->transactionNo = QStringLiteral("SQ/0007");
    answer(shown);
    QList<QVariantMap> heard;
    QObject listener;
    // The observer writes to a local list through a reference, and the listener is a local too, so
    // it has to be removed before the test ends, as is done below.
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kNotificationTransactionDetailChanged, [&heard](const platform::Notification& note) { heard << note.userInfo; });
    sheetTitles();
    // The same caption is tapped twice: first on the option sheet, then on the confirmation it
    // brings up. Only the second sends the request.
    tapAlert(text("Common-Delete"));
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->alertTitle(), text("delete_transaction"));
    tapAlert(text("Common-Delete"));
    ASSERT_EQ(calls->deletes.size(), 1);
    // A second delete while the first is unanswered must send nothing, so the count stays at 1.
    screen->deleteTransaction();
    EXPECT_EQ(calls->deletes.size(), 1);

    // Anything but a lost connection or a time-out is a toast, and the screen stays.
    calls->deletes.last()(false, failure(500, "Cannot delete a closed quote"));
    advance(LKLoadingView::kFadeMs);
    EXPECT_EQ(toast(), "Cannot delete a closed quote");
    screenshot("view_screens/detail/detail_transaction-delete-failed");
    screen->deleteTransaction();
    // The failure has freed the screen to ask again, so this call does reach the model.
    ASSERT_EQ(calls->deletes.size(), 2);
    // The view model announces the delete before it answers; the screen adds no second word.
    DocumentChanges::post(shown);
    calls->deletes.last()(true, std::nullopt);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Quote SQ/0007 has been deleted");
    // The fake announces nothing, so the test posts the one change itself, in the view model's
    // place. A count of 2 would mean that the screen had announced the delete as well.
    EXPECT_EQ(heard.size(), 1);
    advance(platform::ui::Window::kTransitionMs);
    // The opener hears of the delete once, and its own pop brings it back on top.
    EXPECT_EQ(taker->deletedIDs, QList<qint64>{3001});
    EXPECT_EQ(navigationController()->topViewController(), taker);
    platform::NotificationCenter::defaultCenter().removeObserver(&listener, kNotificationTransactionDetailChanged);
    close();

    // Without an opener that takes it, the screen goes itself.
    ASSERT_TRUE(open());
    answer(shown);
    screen->deleteTransaction();
    calls->deletes.last()(true, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // This opener is a plain view controller without the delegate interface, so there is nobody to
    // pop the screen and it has to do so itself.
    EXPECT_EQ(navigationController()->topViewController(), opener.data());
}

TEST_F(DetailTransactionTest, ThePdfComesFromTheServicesAddressOrOpensTheFileAlreadySaved)
{
    ASSERT_TRUE(open());
    answer(invoice());
    tapMenu("Download as PDF");
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_SALES"), 1);
    ASSERT_EQ(calls->exports.size(), 1);

    // An address that is not an http or https address is not fetched.
    calls->exports.last()(QStringLiteral("file:///etc/passwd"), std::nullopt);
    advance(LKLoadingView::kFadeMs);
    // The address is checked between the two steps: the export was answered, but no download was
    // asked for.
    EXPECT_TRUE(calls->downloads.isEmpty());
    EXPECT_EQ(toast(), "Invalid Response Format");

    screen->downloadAction();
    calls->exports.last()(QStringLiteral("https://files.lekora.test/pdf/10050.pdf"), std::nullopt);
    advance(LKLoadingView::kFadeMs);
    // Still the first download, since the refused address added none.
    ASSERT_EQ(calls->downloads.size(), 1);
    EXPECT_EQ(calls->downloadUrls.last(), QUrl(QStringLiteral("https://files.lekora.test/pdf/10050.pdf")));
    // Only a path in this folder is used and no file is written: the checks are on the address the
    // viewer gets, not on its content.
    QTemporaryDir folder;
    const QUrl saved = QUrl::fromLocalFile(folder.filePath(QStringLiteral("10050.pdf")));
    calls->downloads.last()(saved, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    auto* viewer = window()->findChild<DownloadableWebViewController*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->url(), saved);
    // The title is made of the kind's name and the document's number.
    EXPECT_EQ(viewer->pageTitle(), "Sales Invoice - 10050");
    close();

    // An expense's PDF is saved by the request layer: the viewer opens that file, nothing is fetched.
    ASSERT_TRUE(open(nullptr, TransactionTypeExpense));
    answer(invoice(TransactionTypeExpense));
    screen->downloadAction();
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_EXPENSES"), 1);
    // An expense goes through downloadFromDetail, which answers with the file itself, so there is
    // no address to check and no second step.
    ASSERT_EQ(calls->detailFiles.size(), 1);
    calls->detailFiles.last()(saved, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // The one download is the invoice's from before, as both screens share the same record. The
    // expense adds none.
    EXPECT_EQ(calls->downloads.size(), 1);
    // The invoice's viewer went with close(), so the search in the window finds the one opened for
    // the expense.
    viewer = window()->findChild<DownloadableWebViewController*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->url(), saved);
}

TEST_F(DetailTransactionTest, TheShareLinkFailsThreeWaysAndIsAskedForAgainOnRetry)
{
    ASSERT_TRUE(open());
    answer(invoice());
    tapMenu(QString(text("TransactionDetail-ShareLink")).replace("%@", "invoice"));
    EXPECT_EQ(testsupport::analyticsEventsNamed("SHARE_INVOICE_LINK_SALES"), 1);
    ASSERT_EQ(calls->links.size(), 1);

    // No connection: the panel over the screen asks again.
    calls->links.last()(QString(), failure(-1009, "The Internet connection appears to be offline."));
    advance(LKLoadingView::kFadeMs);
    ASSERT_TRUE(screen->mainView->emptyView());
    screenshot("view_screens/detail/detail_transaction-no-connection");
    // The panel's button repeats the request that failed, here the share link and not the
    // document's load.
    QTest::mouseClick(screen->mainView->emptyView()->btnAction(), Qt::LeftButton);
    ASSERT_EQ(calls->links.size(), 2);

    // A time-out: the retry alert asks again.
    calls->links.last()(QString(), failure(-1001, "The request timed out."));
    // tapAlert waits for the alert to come in before it looks for the button, so no separate wait
    // is needed after the failed answer.
    tapAlert(text("Common-Retry"));
    ASSERT_EQ(calls->links.size(), 3);

    // Another failure: a toast.
    calls->links.last()(QString(), failure(422, "Link not available"));
    advance(LKLoadingView::kFadeMs);
    EXPECT_EQ(toast(), "Link not available");
    screenshot("view_screens/detail/detail_transaction-toast");

    screen->shareTransactionLink();
    calls->links.last()(QStringLiteral("https://lkr.test/s/ab12"), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // Looked for under the screen, which proves that this screen put the sheet up.
    auto* sheet = screen->findChild<platform::ui::ShareSheet*>();
    ASSERT_TRUE(sheet);
}

TEST_F(DetailTransactionTest, AFailedFirstLoadOffersRetryAndBackAfterAnEmailAsksTheOpenerToReload)
{
    auto* taker = new Opener;
    ASSERT_TRUE(open(taker));
    calls->details.last()(nullptr, failure(500, "Server error"));
    advance(LKLoadingView::kFadeMs);
    ASSERT_TRUE(screen->mainView->emptyView());
    EXPECT_EQ(screen->mainView->emptyView()->objectName(), "errorView");
    // Nothing was loaded yet, so the panel takes the table's place. After a document has been
    // shown, the same failure leaves its three sections alone and only brings a toast.
    EXPECT_EQ(table()->numberOfSections(), 0);
    screenshot("view_screens/detail/detail_transaction-error");
    QTest::mouseClick(screen->mainView->emptyView()->btnAction(), Qt::LeftButton);
    ASSERT_EQ(calls->details.size(), 2);
    answer(invoice());

    // A later failed reload keeps the document on screen.
    table()->triggerPullToRefresh();
    calls->details.last()(nullptr, failure(500, "Server error"));
    advance(LKLoadingView::kFadeMs);
    EXPECT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(toast(), "Server error");

    // Leaving without a change tells nothing; after an e-mail it asks for a reload.
    screen->onEmailSuccessfullySent();
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Email Sent");
    QTest::mouseClick(screen->backButton, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The e-mail is what marks the opener for a reload. The back button then passes on the
    // document's kind, once.
    EXPECT_EQ(taker->reloads, QList<qint64>{TransactionTypeSalesInvoice});
    EXPECT_EQ(navigationController()->topViewController(), taker);
    close();

    auto* quiet = new Opener;
    ASSERT_TRUE(open(quiet));
    answer(invoice());
    QTest::mouseClick(screen->backButton, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // Here the document was only looked at, so going back must not cost the opener a reload.
    EXPECT_TRUE(quiet->reloads.isEmpty());
}

// The floating actions and the option sheet open the real table forms with this screen as their
// delegate, and the forms' answers bring the screen back (a converted document shows here, a
// recorded payment opens its own detail).
TEST_F(DetailTransactionTest, TheActionsOpenTheRealFormsAndTheirAnswersComeBackHere)
{
    // A quote converts into an order in the sales table form.
    ASSERT_TRUE(open(nullptr, TransactionTypeSalesQuote));
    answer(invoice(TransactionTypeSalesQuote, TransactionStatusOpen));
    tapMenu("Convert to order");
    auto* sales = qobject_cast<CreateSaleQuoteViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(sales);
    EXPECT_EQ(sales->variantType(), TransactionVariantTypeOrder);
    // The form must know this very screen as its delegate, since its answer is what brings the
    // user back here.
    EXPECT_EQ(sales->delegateObject(), screen.data());
    // The created order shows here.
    auto order = testsupport::document(TransactionTypeSalesOrder, 3310, QStringLiteral("SO-31"));
    // Called as the form would call it after storing the order. The screen has to take the form
    // off the stack, show the new document in place of the quote and read it, which makes the
    // second detail request.
    screen->linkToDetail(order);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    EXPECT_EQ(screen->detailTransaction(), order);
    EXPECT_EQ(screen->titleLabel->text(), "Order Detail");
    EXPECT_TRUE(screen->isReloadPageParent());
    EXPECT_EQ(calls->details.size(), 2);
    close();
    // The counts start again for the next screen. Without this the later check for 2 detail
    // requests would also count those of the quote and the order.
    calls = std::make_shared<Calls>();

    // An invoice's payment opens the payment table form on a new payment of its own token; the
    // stored payment opens its detail.
    ASSERT_TRUE(open());
    auto shown = invoice();
    shown->token = QStringLiteral("INVOICE-TOKEN");
    answer(shown);
    tapMenu("Receive Payment");
    EXPECT_EQ(testsupport::analyticsEventsNamed("RECEIVE_PAYMENT_SALES"), 1);
    auto* receive = qobject_cast<CreateSalesReceiveViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(receive);
    // The delegate comes back as its interface type, so dynamic_cast crosses over to the QObject
    // side to compare it with the screen.
    EXPECT_EQ(dynamic_cast<QObject*>(receive->delegate()), screen.data());
    ASSERT_TRUE(receive->transaction);
    EXPECT_FALSE(receive->transaction->UUIDString.isEmpty());
    // The payment gets an identity of its own: its token is its new UUID and not the invoice's
    // token, so the two records can't be taken for one another.
    EXPECT_EQ(receive->transaction->token, receive->transaction->UUIDString);
    EXPECT_NE(receive->transaction->token, shown->token);
    auto payment = testsupport::document(TransactionTypeReceivePayment, 3401, QStringLiteral("RP-1"));
    screen->onSuccessfullyCreatedPayment(payment);
    advance(platform::ui::Window::kTransitionMs);
    auto* paid = qobject_cast<PaymentTransactionDetailViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->invoice(), payment);
    // The three are the opener, this screen and the payment's detail. The payment form has left
    // the stack, so going back from the detail leads here.
    EXPECT_EQ(navigationController()->viewControllers().size(), 3);
    // The invoice was read again when the payment was recorded, as its balance depends on it: one
    // request for the first load and one now.
    EXPECT_EQ(calls->details.size(), 2);
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);

    // The e-mail item opens the e-mail screen answering this one.
    tapMenu(text("TransactionDetail-SendEmail"));
    auto* email = qobject_cast<SendEmailViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(email);
    EXPECT_EQ(email->invoice(), shown);
    EXPECT_EQ(email->delegateObject(), screen.data());
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);

    // A line opens its product's detail.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    // The index was row 0 of section 1, the first line. A tap there opens the product by the
    // line's itemID, checked below.
    advance(platform::ui::Window::kTransitionMs);
    auto* product = qobject_cast<ProductDetailViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(product);
    ASSERT_TRUE(product->product());
    EXPECT_EQ(product->product()->ID, shown->items.at(0)->itemID);
    close();

    // A purchase order converts into an invoice in the purchase table form; an edit of a sales
    // order opens the sales form and its save reads the document again.
    ASSERT_TRUE(open(nullptr, TransactionTypePurchaseOrder));
    answer(invoice(TransactionTypePurchaseOrder, TransactionStatusOpen));
    tapMenu("Convert to invoice");
    auto* purchase = qobject_cast<CreateNewPurchaseViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(purchase);
    // The purchase form also gives its delegate as an interface, hence the same cast as for the
    // payment form.
    EXPECT_EQ(dynamic_cast<QObject*>(purchase->delegate()), screen.data());
    close();
    calls = std::make_shared<Calls>();

    ASSERT_TRUE(open(nullptr, TransactionTypeSalesOrder));
    auto editable = invoice(TransactionTypeSalesOrder, TransactionStatusOpen);
    editable->isEditable = true;
    answer(editable);
    // Called only to bring the sheet up; the titles it returns aren't needed here.
    sheetTitles();
    tapAlert(text("Common-Edit"));
    auto* edit = qobject_cast<CreateSaleQuoteViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->delegateObject(), screen.data());
    // Stands for the form's answer after a save. It takes the form away, reads the document a
    // second time and marks the opener for a reload.
    screen->onSuccessfullyCreatedSalesQuote(editable);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    EXPECT_EQ(calls->details.size(), 2);
    EXPECT_TRUE(screen->isReloadPageParent());
}

}  // namespace

#include "detail_transaction_view_controller_test.moc"
