// The detail screen of a stored document: its load cycle (two loads on opening, only the latest
// answer applied, pull-to-refresh, failures), its three sections per kind with the header card,
// foldable section headers and the last-update footer, row taps, back and the answers to the
// screens it opens.
#include "support/screen_test.h"
#include "support/widget_ground.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/show_title_content_cell.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/window.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/transaction/detail/payment_invoices_cell.h"
#include "screens/transaction/detail/transaction_detail_cell.h"
#include "screens/transaction/detail/transaction_detail_footer_view_ui.h"
#include "screens/transaction/detail/transaction_detail_header_view_ui.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/records.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// One detail request that waits: the ID it asked for, and the completion through which the test
// answers it.
struct DetailCall {
    qint64 transactionID = 0;
    TransactionViewModel::DocumentCompletion completion;
};

// Records every detail request with its completion, which the test answers when it wants.
class FakeDetailModel : public TransactionViewModel {
public:
    // The screen takes ownership of the model, so the list of calls is shared with the fixture and
    // stays within the test's reach.
    explicit FakeDetailModel(std::shared_ptr<QList<DetailCall>> calls) : calls_(std::move(calls)) {}
    void getDetail(const TransInvoice& transaction, DocumentCompletion completion) const override
    {
        // Notes the ID as it stood when the request was made, since a test may later put another
        // document on the screen. The list is reached through a pointer, which lets this const
        // method add to it.
        calls_->append({transaction.ID, completion});
    }
    // The approver check beside each load stays unanswered: these tests are about the load.
    void checkIfUserCanApprove(const TransInvoice&, FlagCompletion) const override {}

private:
    std::shared_ptr<QList<DetailCall>> calls_;
};

// An opener that hears the detail screen's reload requests.
class Opener : public platform::ui::ViewController, public TransactionDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate)
public:
    // Keeps plain values in place of the document, with 0 for a null one, so a test can compare a
    // whole call with a single pair.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override
    {
        heard.append({document ? document->ID : 0, deleted});
    }
    QList<QPair<qint64, bool>> heard;
};

// Takes the raw code, as the tests use it to choose the reaction: -1001 leads to the alert with a
// retry, -1009 to the banner for a lost connection.
platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

// Requests are added to `calls` and never taken out, so its size counts all loads of a test and
// its last entry is the one to answer. Tests read the size before an action and compare
// afterwards.
class TransactionDetailControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The signed-in user is set before a screen is made, since menus and the history link
        // depend on the role. The history test signs in again with another role.
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, true));
    }

    // The document of the fixture's detail answer under `key`, read as the view model reads it.
    static std::shared_ptr<TransInvoice> loaded(const char* key, qint64 type)
    {
        const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/transaction_detail.json"));
        std::shared_ptr<TransInvoice> document;
        // The reader must call back before it returns, because the local document is handed out
        // right after. The key has to fit the type, as the answer passed in holds that single
        // entry. Each call reads a new object, so a test can change one freely.
        TransactionViewModel::readDetailAnswer(
            type, QJsonObject{{QLatin1String(key), answers.value(QLatin1String(key))}},
            [&document](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) { document = d; });
        return document;
    }

    // Makes the screen but doesn't show it. The caller puts it on a stack, alone or above an
    // opener, or deletes it itself as the title test does.
    TransactionDetailController* make(const std::shared_ptr<TransInvoice>& handedIn)
    {
        auto* screen = new TransactionDetailController;
        screen->setDetail(handedIn);
        screen->setViewModel(std::make_unique<FakeDetailModel>(calls));
        return screen;
    }

    // Opens the screen as the root of a navigation stack, as a notification does.
    TransactionDetailController* open(qint64 type, qint64 id)
    {
        // The document handed in carries little more than its type and ID, so what the tests read
        // in the rows must come from the answer.
        screen = make(testsupport::document(type, id));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers the latest detail request and lets the queued bind step run.
    void answer(const std::shared_ptr<TransInvoice>& document, const TransactionViewModel::Error& error = std::nullopt)
    {
        ASSERT_FALSE(calls->isEmpty());
        // Answers the newest call, the one whose answer the screen applies. The entry stays in the
        // list, so answering again without a new request would run the same completion twice.
        calls->last().completion(document, error);
        // The bind step runs on the next turn; the loading view fades out.
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }

    TableView* table() const { return screen->tableview; }
    // Scrolls the row into view and lets the table lay it out before asking for its cell. The
    // result is null when there is no cell or when it is of another class, so the tests assert it
    // before use.
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        table()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<Cell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // Null when the section has no header, which is the case for the card's section and for a
    // screen whose first load failed.
    TransactionDetailHeaderViewUI* header(int section) const
    {
        return qobject_cast<TransactionDetailHeaderViewUI*>(table()->headerViewForSection(section));
    }
    QStringList otherInfoTitles() const
    {
        QStringList titles;
        for (const auto& row : screen->arrayTitleOfOtherInfo)
            titles << row->title;
        return titles;
    }
    // The loading view may not exist yet, so its absence counts as not shown.
    bool loadingShown() const { return screen->loadingView() && screen->loadingView()->isVisible(); }

    std::shared_ptr<QList<DetailCall>> calls = std::make_shared<QList<DetailCall>>();
    QPointer<TransactionDetailController> screen;
};

}  // namespace

TEST_F(TransactionDetailControllerTest, OpeningLoadsTwiceAndOnlyTheLatestAnswerBindsTheSections)
{
    open(TransactionTypeSalesInvoice, 3101);
    EXPECT_EQ(screen->lblTitle->text(), "Invoice Detail");
    ASSERT_EQ(calls->size(), 2) << "one load when the screen loads, one when it appears";
    EXPECT_EQ(calls->at(0).transactionID, 3101);
    // The table has no sections at all until an answer is bound, not even the header card of the
    // document handed in.
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_TRUE(loadingShown());
    EXPECT_FALSE(screen->isCalledDetail);
    screenshot(QStringLiteral("transaction/transaction_detail-loading"));

    // The first load's answer arrives after the second load started: it is not applied.
    calls->first().completion(loaded("sales_invoice", TransactionTypeSalesInvoice), std::nullopt);
    advance(0);
    // The early answer is complete and free of errors, so being out of date is the one reason it
    // has to be dropped. The same content is then accepted from the second load.
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_FALSE(screen->isCalledDetail);

    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));
    EXPECT_FALSE(loadingShown());
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    // Rows 0 to 7 are titled texts, row 8 holds the tags and row 9 the attachments; the cells
    // fetched further down rely on these positions.
    EXPECT_EQ(table()->numberOfRowsInSection(2), 10);
    ASSERT_TRUE(header(1));
    EXPECT_EQ(header(1)->lblTitle->text(), "Products");
    EXPECT_EQ(header(1)->lblSubtitle->text(), "From Gudang Utama warehouse");
    EXPECT_EQ(header(1)->iconImageName(), "ic-sale-up-black");
    EXPECT_EQ(header(2)->lblTitle->text(), "Other Info");
    EXPECT_EQ(header(2)->lblSubtitle->text(), "");
    EXPECT_EQ(table()->headerViewForSection(0), nullptr);
    // The table reaches the totals panel's line; its last row scrolls into the 16 points kept
    // below the rows.
    EXPECT_EQ(screen->vLineHorizontal->y(), table()->geometry().bottom() + 1);
    const int below = table()->floatingButtonInset() + 16;
    EXPECT_EQ(table()->contentInset().bottom(), below);
    const int viewport = table()->viewport()->height();
    // The end position computed below makes sense only for a table that is longer than its
    // viewport.
    ASSERT_GT(table()->contentSize().height(), viewport);
    // Rows are measured as they come into view: scroll until the end stays put.
    for (int i = 0; i < 8; ++i) {
        // The requested offset lies past the end and is held back to the furthest one allowed. As
        // newly seen rows are measured the content height changes, so one jump might stop short of
        // the real end. With a content of 1500, 100 kept below and a viewport of 600, the furthest
        // offset would be 1000.
        table()->setContentOffset(QPoint(0, table()->contentSize().height()));
        processEvents();
    }
    EXPECT_EQ(table()->contentOffset().y(), table()->contentSize().height() + below - viewport);
    table()->setContentOffset(QPoint(0, 0));
    processEvents();

    auto* card = cell<TransactionDetailCell>(0, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->lblTransactionNo->text(), "#INV/00012");
    EXPECT_EQ(card->lblStatus->text(), "OVERDUE");
    EXPECT_EQ(card->lblTitle1->text(), "To:");
    EXPECT_EQ(card->lblName->text(), "Toko Maju Jaya");
    EXPECT_EQ(card->lblEmail->text(), "finance@tokomaju.test");
    EXPECT_EQ(card->lblTypeTitle1->text(), "Transaction date");
    EXPECT_EQ(card->lblTypeValue1->text(), "05/01/2024");
    EXPECT_EQ(card->lblTypeTitle2->text(), "Due date");
    EXPECT_EQ(card->lblTypeValue2->text(), "04/02/2024");
    EXPECT_EQ(card->lblTypeTitle3->text(), "Term");
    EXPECT_EQ(card->lblTypeValue3->text(), "Net 30");
    // isVisibleTo(card) asks whether the card itself would show the button, so the result doesn't
    // depend on whether the row is scrolled into view.
    EXPECT_FALSE(card->btnDeposit->isVisibleTo(card));

    auto* first = cell<TransactionDetailProductCell>(1, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblName->text(), "Kopi Arabika 250 g");
    EXPECT_TRUE(first->vLine->isVisibleTo(first));
    auto* last = cell<TransactionDetailProductCell>(1, 1);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->vLine->isVisibleTo(last)) << "the last line shows no separator";
    for (auto* line : {first, last})
        EXPECT_EQ(testsupport::groundOf(line).alpha(), 0) << "a line row has a clear ground, not white";
    table()->scrollToRow(IndexPath::forRow(0, 0));
    processEvents();
    screenshot(QStringLiteral("transaction/transaction_detail-sales_invoice"));

    auto* tags = cell<TagsTableViewCell>(2, 8);
    ASSERT_TRUE(tags);
    EXPECT_FALSE(tags->isShowAddTags);
    EXPECT_EQ(tags->tags().size(), 2);
    auto* attachments = cell<PhotoListTableViewCell>(2, 9);
    ASSERT_TRUE(attachments);
    EXPECT_FALSE(attachments->isShowAddAttachment);
    EXPECT_EQ(attachments->attachments().size(), 1);
    // A tapped attachment opens in the in-app browser without its address bar.
    QList<QPair<QUrl, bool>> opened;
    // The opener is static and so shared by all screens, and this lambda refers to a local list.
    // It is cleared directly after the tap and before the next assertion, which could otherwise
    // leave the test with a reference to a list that is gone.
    BaseViewController::setWebPageOpener([&opened](platform::ui::ViewController*, const QUrl& url, bool hideAddressBar) {
        opened.append({url, hideAddressBar});
    });
    attachments->didSelectItemAtIndexPath(attachments->collectionview(), IndexPath::forRow(0, 0));
    BaseViewController::setWebPageOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first, screen->detail()->attachments.first()->downloadURL());
    EXPECT_FALSE(opened.first().first.isEmpty());
    EXPECT_TRUE(opened.first().second);
    auto* footer = qobject_cast<TransactionDetailFooterViewUI*>(table()->footerViewForSection(2));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->lblTitle1->text(), "Last updated");
    // Only the date and the comma are fixed here; the time of day that follows is left open.
    EXPECT_TRUE(footer->lblTitle2->text().startsWith("06/01/2024, ")) << footer->lblTitle2->text().toStdString();
    EXPECT_EQ(footer->btnHistory->text(), "View history");
    EXPECT_TRUE(footer->btnHistory->isVisibleTo(footer)) << "an invoice with payments has a history";
    // Compares the button with the measured width of its text and 4 more, so a longer translation
    // or another font is judged by its own length.
    EXPECT_GE(footer->btnHistory->width(),
              QFontMetrics(footer->btnHistory->font()).horizontalAdvance(footer->btnHistory->text()) + 4)
        << "the whole link fits its button";
    screenshot(QStringLiteral("transaction/transaction_detail-sales_invoice-other_info"));
}

TEST_F(TransactionDetailControllerTest, OtherInfoRowsFollowTheDocument)
{
    open(TransactionTypeSalesInvoice, 3101);
    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));
    EXPECT_EQ(otherInfoTitles(), (QStringList{"Sales order no.", "Sales quote no.", "Billing address", "Shipping address",
                                              "Shipping details", "Message", "Memo", "Customer ref no.", "Tags",
                                              "Attachment"}));
    EXPECT_EQ(screen->arrayTitleOfOtherInfo[0]->content, "#SO/00003");
    EXPECT_EQ(screen->arrayTitleOfOtherInfo[1]->content, "#SQ/00001");
    // The parts are joined by line breaks in a fixed order: date, carrier, tracking number. The
    // cases below show that a missing part leaves no blank line behind.
    EXPECT_EQ(screen->arrayTitleOfOtherInfo[4]->content,
              "Shipping date: 06/01/2024\nShip via: JNE\nTracking number: JNE-9001");
    auto* reference = cell<ShowTitleContentCell>(2, 7);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->lblContent()->text(), "PO-CUST-77");
    EXPECT_FALSE(reference->vLineFull()->isVisibleTo(reference));
    EXPECT_TRUE(reference->vLinePadding()->isVisibleTo(reference));

    // The cases all work on this one document, one after the other, so their order matters: the
    // second counts on the addresses, notes, tags and attachments that the first has removed, and
    // the third on the tracking number still being there.
    const std::shared_ptr<TransInvoice> document = screen->detail();
    const struct {
        const char* what;
        std::function<void(TransInvoice&)> change;
        QStringList titles;
        QString shipping;
    } cases[] = {
        {"a purchase invoice's order origin and a purchase kind's reference",
         [](TransInvoice& d) {
             // The kind decides the wording: the same order origin and reference are now titled
             // for a purchase, with "Vendor" in place of "Customer". The emptied fields lose their
             // rows entirely instead of showing blank ones.
             d.type = TransactionTypePurchaseInvoice;
             d.quoteOrigin.reset();
             d.billingAddress.clear();
             d.shippingAddress.clear();
             d.isShipped = false;
             d.message.clear();
             d.memo.clear();
             d.tagList.clear();
             d.attachments.clear();
         },
         {"Purchase order no.", "Vendor ref no."},
         {}},
        {"only a tracking number: one shipping line",
         [](TransInvoice& d) {
             d.type = TransactionTypePurchaseOrder;
             d.orderOrigin.reset();
             // Shipping is switched on again with neither date nor carrier, so the tracking number
             // is all that remains to be shown.
             d.isShipped = true;
             d.shippingDate = QDateTime();
             d.shippingVia.clear();
         },
         {"Shipping details", "Vendor ref no."},
         "Tracking number: JNE-9001"},
        {"shipping values of a document that is not shipped, and no other information",
         [](TransInvoice& d) {
             // The tracking number is still set, yet no shipping text may appear: the flag
             // outweighs the values. With the reference emptied too, no row is left.
             d.isShipped = false;
             d.customerRefNumber.clear();
         },
         {},
         {}},
    };
    for (const auto& c : cases) {
        c.change(*document);
        // Rebuilds the list of rows without touching the table, which is why the table is reloaded
        // once, after the last case, before its sections are counted.
        screen->initDataCell();
        EXPECT_EQ(otherInfoTitles(), c.titles) << c.what;
        EXPECT_EQ(screen->getShippingDetail(), c.shipping) << c.what;
    }
    table()->reloadData();
    processEvents();
    EXPECT_EQ(table()->numberOfRowsInSection(2), 0);
    EXPECT_TRUE(header(2)) << "an empty section keeps its header";
    EXPECT_TRUE(table()->footerViewForSection(2)) << "and its footer";
}

TEST_F(TransactionDetailControllerTest, AHeaderTapFoldsItsSectionAndAPullOpensEverythingAgain)
{
    open(TransactionTypeSalesInvoice, 3101);
    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));
    ASSERT_TRUE(header(1));
    QTest::mouseClick(header(1)->btnClick, Qt::LeftButton);
    processEvents();
    // The card's section has no header, so the header array is shifted by one: entry 0 belongs to
    // section 1 and entry 1 to section 2.
    EXPECT_FALSE(screen->arrayHeader[0]->isExpand);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_EQ(header(1)->iconImageName(), "ic-sale-down-black");
    QTest::mouseClick(header(2)->btnClick, Qt::LeftButton);
    processEvents();
    EXPECT_EQ(table()->numberOfRowsInSection(2), 0);
    screenshot(QStringLiteral("transaction/transaction_detail-folded"));

    QTest::mouseClick(header(1)->btnClick, Qt::LeftButton);
    processEvents();
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    EXPECT_EQ(header(1)->iconImageName(), "ic-sale-up-black");

    // A pull loads again without the loading view; the new binding opens both sections.
    const qsizetype before = calls->size();
    table()->triggerPullToRefresh();
    processEvents();
    // A pull sends one load, unlike opening, which sends two.
    ASSERT_EQ(calls->size(), before + 1);
    EXPECT_FALSE(loadingShown());
    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));
    EXPECT_FALSE(table()->pullToRefreshControl()->isLoading());
    // Section 2 was still folded when the pull began, so finding it open with its 10 rows shows
    // that the new binding doesn't carry over the folded state.
    EXPECT_TRUE(screen->arrayHeader[1]->isExpand);
    EXPECT_EQ(table()->numberOfRowsInSection(2), 10);
}

TEST_F(TransactionDetailControllerTest, TheHeaderViewFlipsItselfAndAsksTheOwner)
{
    // Tried without a table or a screen, which also means that nobody else owns the view and the
    // test has to delete it.
    auto* view = new TransactionDetailHeaderViewUI;
    int asked = 0;
    view->dropdownClick = [&asked] { ++asked; };
    view->loadData(QStringLiteral("Products"), QString(), true);
    EXPECT_TRUE(view->isSelected());
    // The view changes its own selection and icon first-hand and calls its owner's handler once;
    // the owner is left to change the rows. In this test the handler merely counts.
    view->clickAction(view->btnClick);
    EXPECT_FALSE(view->isSelected());
    EXPECT_EQ(view->iconImageName(), "ic-sale-down-black");
    EXPECT_EQ(asked, 1);
    delete view;

    auto* footer = new TransactionDetailFooterViewUI;
    // The last argument says whether there is a history; false hides the link but leaves the text
    // of the update time in place.
    footer->loadData(QStringLiteral("Last updated"), QStringLiteral("06/01/2024, 09:15:00 AM"), QStringLiteral("View history"),
                     false);
    EXPECT_TRUE(footer->btnHistory->isHidden());
    EXPECT_EQ(footer->lblTitle2->text(), "06/01/2024, 09:15:00 AM");
    delete footer;
}

TEST_F(TransactionDetailControllerTest, APaymentListsThePaidDocumentsAndOpensThemAboveItself)
{
    auto* opener = new Opener;
    show(opener, Container::Navigation);
    screen = make(testsupport::document(TransactionTypeReceivePayment, 3401));
    screen->setDelegateObject(opener);
    navigationController()->pushViewController(screen, false);
    processEvents();
    EXPECT_EQ(screen->lblTitle->text(), "Receive Payment");
    answer(loaded("receive_payment", TransactionTypeReceivePayment));
    // A payment is shown without the line of the totals panel, whereas the expense test expects
    // that line to be visible.
    EXPECT_FALSE(screen->vLineHorizontal->isVisibleTo(screen));
    EXPECT_EQ(header(1)->lblTitle->text(), "Invoice info");
    ASSERT_EQ(table()->numberOfRowsInSection(1), 2);

    auto* card = cell<TransactionDetailCell>(0, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->lblTitle1->text(), "From:");
    EXPECT_EQ(card->lblTypeTitle1->text(), "Payment method");
    EXPECT_EQ(card->lblTypeValue1->text(), "Bank Transfer");
    EXPECT_EQ(card->lblTypeTitle2->text(), "Payment date");
    EXPECT_EQ(card->lblTypeValue2->text(), "20/01/2024");
    EXPECT_EQ(card->lblTypeTitle3->text(), "Deposit to");
    EXPECT_EQ(card->lblTypeValue3->text(), "(1-10002) Bank BCA");
    EXPECT_EQ(card->lblTypeValue3->palette().color(QPalette::WindowText), QColor(0x00, 0x9B, 0xDE));
    // The deposit account is the part of the card that can be tapped, so its button shows here and
    // its text has the link colour; the invoice's card hides the button.
    EXPECT_TRUE(card->btnDeposit->isVisibleTo(card));
    {
        // Without a deposit account, or with a blank one, the row shows the prompt, never "()".
        auto blank = loaded("receive_payment", TransactionTypeReceivePayment);
        // A null pointer and an account with empty fields are separate paths to the same prompt:
        // the second would otherwise give the brackets of a code with nothing in them.
        for (auto account : {std::shared_ptr<Account>(), std::make_shared<Account>()}) {
            blank->depositAccount = account;
            auto* other = BaseTableViewCell::create<TransactionDetailCell>();
            other->loadData(*blank);
            EXPECT_EQ(other->lblTypeValue3->text(), "Select Account");
            delete other;
        }
    }

    auto* paid = cell<PaymentInvoicesCell>(1, 0);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->invoiceNameLabel->text(), "Sales Invoice #INV/00012");
    EXPECT_EQ(paid->memoLabel->text(), "Memo: First part");
    EXPECT_EQ(paid->amountValueLabel->text(), "Rp. 130.000,00");
    EXPECT_EQ(paid->paymentAmountTitleLabel->text(), "Payment amount");
    auto* second = cell<PaymentInvoicesCell>(1, 1);
    ASSERT_TRUE(second);
    // The cell's "Memo: " prefix must go together with an empty description, and not stay behind
    // alone.
    EXPECT_EQ(second->memoLabel->text(), "") << "an empty description shows no memo line";
    for (auto* row : {paid, second})
        EXPECT_EQ(testsupport::groundOf(row).alpha(), 0) << "a paid-document row has a clear ground, not white";
    table()->scrollToRow(IndexPath::forRow(0, 0));
    processEvents();
    screenshot(QStringLiteral("transaction/transaction_detail-receive_payment"));

    // The second paid document opens in a detail screen of its own, which reports back here.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 1));
    advance(1000);
    // Opener, payment and paid document make three: the new screen is pushed above the payment and
    // doesn't replace it.
    ASSERT_EQ(navigationController()->viewControllers().size(), 3);
    auto* nested = qobject_cast<TransactionDetailController*>(navigationController()->viewControllers().last());
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->detail()->ID, 3102);
    // The payment's screen is the delegate, so a change made to the paid document is reported
    // there and not to the opener at the bottom of the stack.
    EXPECT_EQ(nested->delegateObject(), screen.data());
    EXPECT_FALSE(nested->isReloadPageParent);
}

TEST_F(TransactionDetailControllerTest, PaidDocumentKindsAndHeaderCardStatusColours)
{
    const struct {
        qint64 type;
        const char* key;
    } kinds[] = {{TransactionTypePurchaseInvoice, "Common-Invoice"},
                 {TransactionTypePurchaseOrderPayment, "Common-Order"},
                 {TransactionTypeSalesInvoice, "Sales-SalesInvoice"},
                 {TransactionTypeSalesOrderPayment, "Sales-SalesInvoice"}};
    // The two order payments don't behave alike: the purchase one has a key of its own, while the
    // sales one shares the key of a sales invoice.
    for (const auto& k : kinds)
        EXPECT_EQ(PaymentInvoicesCell::kindKey(k.type), k.key) << k.type;

    const QColor red(0xD7, 0x40, 0x22), grey(0x77, 0x77, 0x77), green(0x00, 0x9F, 0x61), amber(0xFF, 0xB7, 0x00);
    // Pairs of status and expected colour. Amber serves several statuses, 0 among them, so it is
    // also what a document without a known status gets.
    const QList<QPair<qint64, QColor>> colours = {{5, red},    {2, grey},  {10, grey}, {3, green}, {1, amber},
                                                  {4, amber},  {11, amber}, {12, amber}, {0, amber}};
    auto* card = BaseTableViewCell::create<TransactionDetailCell>();
    auto invoice = loaded("sales_invoice", TransactionTypeSalesInvoice);
    for (const auto& [status, colour] : colours) {
        invoice->status = status;
        // One card is loaded again for each status, as a reused table cell would be, so a colour
        // left from the status before would show up here.
        card->loadData(*invoice);
        EXPECT_EQ(card->lblTransactionNo->palette().color(QPalette::WindowText), colour) << status;
        EXPECT_NE(card->lblStatus->palette().color(QPalette::WindowText), colour) << "never the status text";
    }
    // Missing values must not break the card: an empty number leaves the "#" alone, and an invalid
    // date gives an empty text. The quote kind also changes the second title from the due date to
    // the expiry date.
    invoice->transactionNo.clear();
    invoice->dueDate = QDateTime();
    invoice->type = TransactionTypeSalesQuote;
    card->loadData(*invoice);
    EXPECT_EQ(card->lblTransactionNo->text(), "#");
    EXPECT_EQ(card->lblTypeTitle2->text(), "Expiry date");
    EXPECT_EQ(card->lblTypeValue2->text(), "");
    delete card;
}

TEST_F(TransactionDetailControllerTest, AnExpenseShowsItsAccountLinesWhichOpenNothing)
{
    auto* opener = new Opener;
    show(opener, Container::Navigation);
    screen = make(testsupport::document(TransactionTypeExpense, 3601));
    navigationController()->pushViewController(screen, false);
    processEvents();
    EXPECT_EQ(screen->lblTitle->text(), "Expense Detail");
    answer(loaded("expense", TransactionTypeExpense));
    EXPECT_TRUE(screen->vLineHorizontal->isVisibleTo(screen));
    EXPECT_EQ(header(1)->lblTitle->text(), "Expense");
    EXPECT_EQ(header(1)->lblSubtitle->text(), "");
    auto* line = cell<TransactionDetailProductCell>(1, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lblName->text(), "Electricity");
    EXPECT_FALSE(line->vLine->isVisibleTo(line));

    auto* card = cell<TransactionDetailCell>(0, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->lblTypeTitle2->text(), "Due date");
    EXPECT_EQ(card->lblTypeValue2->text(), "11/04/2024");
    EXPECT_EQ(card->lblTypeTitle4->text(), "Payment method");
    EXPECT_EQ(card->lblTypeValue4->text(), "Cash");
    EXPECT_TRUE(card->vRow4->isVisibleTo(card)) << "a pay-later expense shows four rows";
    screenshot(QStringLiteral("transaction/transaction_detail-expense"));

    // The same call that opens a document from a payment's row is made on an expense line; the
    // stack must stay at two, the opener and the expense.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    advance(1000);
    EXPECT_EQ(navigationController()->viewControllers().size(), 2) << "a tap on an expense line opens nothing";

    // Paid at once: payment method and pay-from account in rows 2 and 3, no row 4.
    auto expense = loaded("expense", TransactionTypeExpense);
    expense->isPayable = false;
    expense->payFromAccount = testsupport::account(1, QStringLiteral("Kas Kecil"));
    // Loads the same card that has just shown four rows, so the fourth must be hidden actively.
    // The payment method moves up from row 4 to row 2 and the account takes row 3.
    card->loadData(*expense);
    EXPECT_EQ(card->lblTypeTitle2->text(), "Payment method");
    EXPECT_EQ(card->lblTypeValue2->text(), "Cash");
    EXPECT_EQ(card->lblTypeTitle3->text(), "Pay from");
    EXPECT_EQ(card->lblTypeValue3->text(), expense->payFromAccount->longName());
    EXPECT_FALSE(card->vRow4->isVisibleTo(card));
}

TEST_F(TransactionDetailControllerTest, FailedLoadsShowTheirMessageAndRetryAsAsked)
{
    open(TransactionTypeSalesQuote, 3301);
    EXPECT_EQ(screen->lblTitle->text(), "Quote Detail");
    // The first answer fails: three sections with the handed-in document's card and no headers.
    answer(nullptr, failure(-1001, QStringLiteral("The request timed out.")));
    EXPECT_TRUE(screen->isCalledDetail);
    EXPECT_FALSE(loadingShown());
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_EQ(table()->headerViewForSection(1), nullptr);
    // Gives the alert time to come up before the topmost controller is read.
    advance(300);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert) << "a time-out offers a retry";
    screenshot(QStringLiteral("transaction/transaction_detail-error"));
    const qsizetype before = calls->size();
    // The title is looked up by its key in the same table of texts, so the button is found
    // whatever the wording is.
    QPushButton* retry =
        alert->buttonWithTitle(platform::Localization::shared().localized(QStringLiteral("Common-Retry"), QStringLiteral("Common")));
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    advance(1000);
    // At least one more load, not exactly one: the screen may also load as the alert leaves it,
    // beside the retry itself.
    ASSERT_GT(calls->size(), before);
    EXPECT_TRUE(loadingShown()) << "the retry of a plain load shows the loading view again";

    // Offline pull: no loading view, the pull stops, the banner shows and nothing is asked again.
    answer(loaded("sales_quote", TransactionTypeSalesQuote));
    table()->triggerPullToRefresh();
    processEvents();
    EXPECT_FALSE(loadingShown());
    // Counted after the pull has sent its own request, so an equal count after the five seconds
    // means that nothing was asked again by itself.
    const qsizetype pulls = calls->size();
    answer(nullptr, failure(-1009, QStringLiteral("The Internet connection appears to be offline.")));
    EXPECT_FALSE(table()->pullToRefreshControl()->isLoading());
    ASSERT_EQ(screen->arrNotification().size(), 1);
    advance(5000);
    EXPECT_EQ(calls->size(), pulls);
    // The failed answer brought a null document, which must not replace the one already loaded.
    EXPECT_EQ(screen->detail()->transactionNo, "SQ/00002") << "the document shown stays";
    screenshot(QStringLiteral("transaction/transaction_detail-sales_quote-draft"));
    EXPECT_TRUE(screen->isFromDraftTransaction) << "a loaded draft marks the screen";
}

TEST_F(TransactionDetailControllerTest, BackTellsTheOpenerOnlyAfterAChange)
{
    auto* opener = new Opener;
    show(opener, Container::Navigation);
    screen = make(testsupport::document(TransactionTypeSalesInvoice, 3101));
    screen->setDelegateObject(opener);
    navigationController()->pushViewController(screen, false);
    processEvents();
    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));
    QTest::mouseClick(screen->backButton, Qt::LeftButton);
    // Waits until the screen has left the stack; the silence of the opener is thus checked at the
    // end of the way back and not in the middle.
    advance(1000);
    EXPECT_TRUE(opener->heard.isEmpty());
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);

    screen = make(testsupport::document(TransactionTypeSalesInvoice, 3101));
    screen->setDelegateObject(opener);
    navigationController()->pushViewController(screen, false);
    processEvents();
    auto paid = loaded("sales_invoice", TransactionTypeSalesInvoice);
    paid->status = TransactionStatusPaid;
    answer(paid);
    screenshot(QStringLiteral("transaction/transaction_detail-sales_invoice-paid"));
    // A sent email counts as a change: it sets the mark that the back action looks at. The opener
    // then hears the ID together with false, as the document was changed and not deleted.
    screen->sendEmailSuccessfullySent();
    EXPECT_TRUE(screen->isReloadPageParent);
    screen->backAction();
    advance(1000);
    ASSERT_EQ(opener->heard.size(), 1);
    EXPECT_EQ(opener->heard.first(), qMakePair(qint64(3101), false));
}

TEST_F(TransactionDetailControllerTest, TheEntryFormsAnswersReloadOrOpenTheNewDocument)
{
    open(TransactionTypeSalesOrder, 3201);
    EXPECT_EQ(screen->lblTitle->text(), "Order Detail");
    // Finishes the waiting opening load, so the loads counted from here on come from the form's
    // answers.
    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));

    // An edit saved: the saved document and its title at once, a load 0.5 seconds later.
    auto saved = testsupport::document(TransactionTypeSalesQuote, 3302);
    qsizetype before = calls->size();
    screen->onSuccess(saved, true, false, false);
    EXPECT_TRUE(screen->isReloadPageParent);
    EXPECT_EQ(screen->detail()->ID, 3302);
    EXPECT_EQ(screen->lblTitle->text(), "Quote Detail");
    // Stops one millisecond short of the delay and then takes the last step, which pins the load
    // to exactly 500 milliseconds. The document and the title have changed before any of this time
    // has passed.
    advance(499);
    EXPECT_EQ(calls->size(), before);
    advance(1);
    ASSERT_EQ(calls->size(), before + 1);
    EXPECT_EQ(calls->last().transactionID, 3302);

    // A new document saved with the plain create choice opens above after 0.3 seconds.
    screen->onSuccess(testsupport::document(TransactionTypeSalesInvoice, 3999), false, false, true);
    // At 299 milliseconds nothing has been pushed yet. The longer wait that follows covers both
    // the rest of the delay and the push itself.
    advance(299);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    advance(1000);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* above = qobject_cast<TransactionDetailController*>(navigationController()->viewControllers().last());
    ASSERT_TRUE(above);
    // The new screen is marked from the start, since the document is new to the screen beneath.
    // Going back from it will therefore report even if the user changes nothing there.
    EXPECT_TRUE(above->isReloadPageParent);
    EXPECT_EQ(above->delegateObject(), screen.data());

    // Back from it after a change reloads this screen.
    before = calls->size();
    // Called directly, in place of going back from the upper screen. The closing of the survey
    // further down is tried in the same way, and each must send exactly one load.
    screen->shouldReloadPage(above->detail(), false);
    EXPECT_EQ(calls->size(), before + 1);
    before = calls->size();
    screen->closeCSATScreen(false);
    EXPECT_EQ(calls->size(), before + 1);
}

TEST_F(TransactionDetailControllerTest, TitlesAndTheHistoryRuleByKind)
{
    // Kinds that share a title share its key, for sales and purchases alike. A bank transfer has
    // no title of its own here and gives an empty key.
    const QList<QPair<qint64, QString>> titles = {
        {TransactionTypeSalesInvoice, "invoice_detail"},
        {TransactionTypePurchaseInvoice, "invoice_detail"},
        {TransactionTypeReceivePayment, "TransactionType-ReceivePayment"},
        {TransactionTypeSalesOrder, "order_detail"},
        {TransactionTypePurchaseOrder, "order_detail"},
        {TransactionTypeExpense, "TransactionCreate-ExpenseDetail"},
        {TransactionTypePurchasePayment, "TransactionCreate-SendPayment"},
        {TransactionTypePurchaseQuote, "quote_detail"},
        {TransactionTypeSalesQuote, "quote_detail"},
        {TransactionTypeBankTransfer, ""},
    };
    for (const auto& [type, key] : titles)
        EXPECT_EQ(TransactionDetailController::titleKey(type), key) << type;

    // A sales order's history needs the read rule besides the service's flag; a purchase order's not.
    screen = make(testsupport::document(TransactionTypeSalesOrder, 3201));
    screen->detail()->hasDictionary.insert(QStringLiteral("has_histories"), true);
    EXPECT_TRUE(screen->isCheckRoleHistory());
    testsupport::signInAs({QStringLiteral("purchasing")}, testsupport::companyWith(true, true));
    // The document and its flag are unchanged; only the role differs. The rule must therefore look
    // up the user at each call and not remember the first result.
    EXPECT_FALSE(screen->isCheckRoleHistory());
    screen->detail()->type = TransactionTypePurchaseOrder;
    EXPECT_TRUE(screen->isCheckRoleHistory());

    // The history of an expense logs the purchase event.
    const int purchase = testsupport::analyticsEventsNamed(QStringLiteral("PURCHASE_HISTORY"));
    screen->detail()->type = TransactionTypeExpense;
    screen->historyAction();
    EXPECT_EQ(testsupport::analyticsEventsNamed(QStringLiteral("PURCHASE_HISTORY")), purchase + 1);
    delete screen.data();
}

TEST_F(TransactionDetailControllerTest, ThePurchasePaymentCardLinksItsPayFromAccount)
{
    open(TransactionTypePurchasePayment, 3502);
    EXPECT_EQ(screen->lblTitle->text(), "Send Payment");
    answer(loaded("purchase_payment", TransactionTypePurchasePayment));
    auto* card = cell<TransactionDetailCell>(0, 0);
    ASSERT_TRUE(card);
    // Row 3 and its button serve both directions of payment: a received payment titles them
    // "Deposit to", a sent one "Pay from".
    EXPECT_EQ(card->lblTypeTitle3->text(), "Pay from");
    EXPECT_EQ(card->lblTypeValue3->text(), "(1-10002) Bank BCA");
    auto* paid = cell<PaymentInvoicesCell>(1, 0);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->invoiceNameLabel->text(), "Invoice #PI/00004");
    screenshot(QStringLiteral("transaction/transaction_detail-purchase_payment"));

    int links = 0;
    // Puts a counter in place of the card's handler, so the click is checked on its own and opens
    // no other screen.
    card->onLinkDeposit = [&links] { ++links; };
    QTest::mouseClick(card->btnDeposit, Qt::LeftButton);
    EXPECT_EQ(links, 1);
}

#include "transaction_detail_controller_test.moc"

// The floating menu button rests above the totals panel (the balance due and "Approve" stay in
// sight), and at the end of the table its last rows scroll clear of the button.
TEST_F(TransactionDetailControllerTest, TheActionButtonRestsAboveTheTotalsAndTheTableEndsAboveIt)
{
    open(TransactionTypeSalesInvoice, 3101);
    answer(loaded("sales_invoice", TransactionTypeSalesInvoice));
    ASSERT_TRUE(screen->btnAction);
    ASSERT_TRUE(screen->btnAction->isVisible());
    // The button and the totals panel are both mapped into the window, because positions measured
    // in different parents could not be compared.
    QWidget* top = screen->window();
    // The size comes from the geometry, as the button's own size() is a single number and not a
    // width and height.
    const QRect button(screen->btnAction->mapTo(top, QPoint()), screen->btnAction->geometry().size());
    const QRect totals(screen->vBottom->mapTo(top, QPoint()), screen->vBottom->size());
    EXPECT_LT(button.bottom(), totals.top());
    // QRect::right() is the last column inside, hence the width less 1. For a main view of 375
    // starting at 0, the button's right edge is expected at 374 less the padding.
    EXPECT_EQ(button.right(), screen->vMain->mapTo(top, QPoint(screen->vMain->width() - 1, 0)).x() -
                                  platform::ui::FloatingActionButton::kPadding);

    // The maximum of the scroll bar is the very end of the table, including the room kept below
    // the last row.
    table()->setContentOffset(QPoint(0, table()->verticalScrollBar()->maximum()));
    processEvents();
    QWidget* footer = table()->footerViewForSection(2);
    ASSERT_TRUE(footer && footer->isVisible());
    // The section's footer is the last thing in the table, so when its bottom edge lies above the
    // button's top, the rows before it are clear of the button as well.
    const QRect end(footer->mapTo(top, QPoint()), footer->size());
    EXPECT_LT(end.bottom(), button.top()) << "the table's last footer ends under the button";
    screenshot(QStringLiteral("transaction/transaction_detail-sales_invoice-end"));
}
