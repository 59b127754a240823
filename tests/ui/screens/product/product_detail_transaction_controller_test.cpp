// The documents page of the product detail: its one request (or none when the container loaded
// the documents), the rows with their colours, quantities and taps, the empty state, the header's
// boxes and picture, the first-load view, pull-to-refresh and failures.
#include "support/screen_test.h"

#include "app/storyboards.h"
#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/product/cells/new_product_transaction_cell.h"
#include "screens/product/product_detail_transaction_controller.h"
#include "screens/product/product_routes.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "support/records.h"
#include "utils/uicolor_ext.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// asked[i] and answers[i] belong to the same call, and the size of asked is the number of requests
// the page has sent.
struct Requests {
    QList<std::shared_ptr<Product>> asked;
    QList<ProductViewModel::ProductCompletion> answers;
};

// Overrides the documents request alone. The completion is kept and not run, so the page stays in
// its loading state until answer() or fail() is called.
class FakeDocuments : public ProductViewModel {
public:
    explicit FakeDocuments(std::shared_ptr<Requests> requests) : requests_(std::move(requests)) {}
    void getProductTransactionWithProduct(const std::shared_ptr<Product>& product,
                                          ProductCompletion completion) const override
    {
        requests_->asked.append(product);
        requests_->answers.append(std::move(completion));
    }

private:
    std::shared_ptr<Requests> requests_;
};

// The identifier is made from the number's length and the kind, which keeps the four rows apart:
// "123" of kind 1 gives 301, "CM/0001" of kind 13 gives 713, "SD/0002" of kind 21 gives 721 and
// "PI/00004" of kind 9 gives 809. The kind itself is sent as a string.
QJsonObject row(int kind, const QString& number, const QString& quantity)
{
    return QJsonObject{{"id", number.size() * 100 + kind}, {"transaction_type_id", QString::number(kind)},
                       {"transaction_no", number}, {"quantity", quantity}, {"transaction_date", "05/01/2024"}};
}

// Sales invoice 123, a credit memo and a sales delivery (no detail screens), a purchase invoice.
QJsonArray fourDocuments()
{
    return QJsonArray{row(1, "123", "2"), row(13, "CM/0001", "-1"), row(21, "SD/0002", "5"), row(9, "PI/00004", "24")};
}

// The given fields win over the defaults, since inserting an existing key replaces its value:
// {"code", ""} turns KP-001 into an empty code and leaves the name alone.
std::shared_ptr<Product> product(const QJsonObject& fields = {})
{
    QJsonObject all{{"id", 1}, {"name", "Kopi Arabika Gayo 250 g"}, {"code", "KP-001"}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        all.insert(it.key(), it.value());
    return Product::initWithDictionary(all);
}

// The code is what the tests choose: -1001 stands for a timed-out request and brings up the alert
// with the retry button.
platform::Error failure(int code)
{
    platform::Error error;
    error.domain = QStringLiteral("lekora");
    error.code = code;
    error.message = QStringLiteral("Server error");
    return error;
}

// open() shows the page, answer() and fail() end the latest request, and pull() asks for another.
// A request must be waiting before answer() or fail() is called, as both take the last entry of
// the lists.
class ProductTransactionsTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    // With `loaded` set the page takes the documents from the product and sends nothing, so the
    // caller has to fill the product first. The fake must be in place before the page is shown,
    // because otherwise the page asks at once.
    ProductDetailTransactionController* open(const std::shared_ptr<Product>& shown, bool loaded = false)
    {
        page = ProductRoutes::makeProductTransactions(shown, loaded);
        page->setViewModel(std::make_unique<FakeDocuments>(requests));
        show(page.data(), Container::Navigation);
        processEvents();
        return page;
    }

    // The answer as the view model gives it: the asked product refilled with `documents`.
    void answer(const QJsonArray& documents, const QJsonObject& detail = {})
    {
        const auto asked = requests->asked.last();
        // An empty detail leaves the product's other fields as they are; a test passes one when
        // the header should change with the load.
        if (!detail.isEmpty())
            asked->setupDetailWithDictionary(detail);
        asked->setupTransactionWithArray(documents);
        // No error and the asked product itself mean success, so the page receives the record it
        // already holds, with new contents.
        requests->answers.last()(asked, std::nullopt);
        advance(0);
        processEvents();
    }
    void fail(int code)
    {
        // A failure carries no product, and the record that was asked about is left untouched.
        requests->answers.last()(nullptr, failure(code));
        advance(0);
        processEvents();
    }

    // Gives null when the table has made no cell for the row or one of another class, so tests
    // check it before use.
    NewProductTransactionCell* cell(int index) const
    {
        return qobject_cast<NewProductTransactionCell*>(
            page->tableView()->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    // Calls the selection handler directly and not through a mouse click, then lets enough time
    // pass for a pushed screen to arrive.
    void tapRow(int index)
    {
        page->didSelectRowAtIndexPath(page->tableView(), IndexPath::forRow(index, 0));
        advance(1000);
        processEvents();
    }
    // Starts the reload without answering it: if the page sends a request, it is still open when
    // this returns.
    void pull()
    {
        page->scrollView()->triggerPullToRefresh();
        processEvents();
    }
    // Asks whether the widget would show if the page did, so a box counts as hidden only when it,
    // or a parent below the page, was hidden.
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(page); }

    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    QPointer<ProductDetailTransactionController> page;
};

// Hears nothing: the page has no step that tells its delegate.
struct SilentHolder : ProductDetailTransactionControllerDelegate {
    void productDetailTransactionControllerDidLoad(ProductDetailTransactionController*) override { ++told; }
    int told = 0;
};

// Goes through the page's normal life: one request, the loading view until the answer, four rows,
// and then a tap on each of the first three.
TEST_F(ProductTransactionsTest, ListsTheDocumentsWithTheirQuantitiesAndOpensTheKindsThatHaveADetail)
{
    const auto shown = product();
    open(shown);
    EXPECT_EQ(page->delegate(), nullptr) << "the container sets no delegate";
    SilentHolder holder;
    page->setDelegate(&holder);
    ASSERT_EQ(requests->asked.size(), 1);
    EXPECT_EQ(requests->asked[0].get(), shown.get());
    EXPECT_TRUE(page->loadingView()->isVisible());
    answer(fourDocuments());
    EXPECT_FALSE(page->loadingView()->isVisible());
    EXPECT_FALSE(page->emptyView()->isVisible());

    // A title is the kind's name, a # and the number. Kinds 1 and 9 open a detail and kinds 13 and
    // 21 do not, which decides the colour here and the effect of the taps below.
    const struct {
        const char* title;
        const char* quantity;
        bool available;
    } rows[] = {
        {"Sales Invoice #123", "2", true},
        {"Credit Memo #CM/0001", "-1", false},
        {"Sales Delivery #SD/0002", "5", false},
        {"Purchase Invoice #PI/00004", "24", true},
    };
    ASSERT_EQ(page->tableView()->numberOfRowsInSection(0), 4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(cell(i), nullptr) << "every row of the list is made: the table shows whole";
        EXPECT_EQ(cell(i)->lblTransaction()->text(), rows[i].title);
        EXPECT_EQ(cell(i)->lblStock()->text(), rows[i].quantity);
        // The app's blue for a document that opens, the toolkit's dark grey for one that does not.
        EXPECT_EQ(cell(i)->lblTransaction()->palette().color(QPalette::WindowText),
                  rows[i].available ? QColor(0x57, 0xC1, 0xE8) : QColor(0x55, 0x55, 0x55))
            << rows[i].title;
        EXPECT_EQ(cell(i)->lblStock()->palette().color(QPalette::WindowText), UIColorExt::darkGreyColor());
    }
    // The table does not scroll itself: it is as high as its rows inside the page's scroll area.
    EXPECT_FALSE(page->tableView()->isScrollEnabled());
    EXPECT_EQ(page->tableView()->height(), page->tableView()->contentSize().height());
    // Guards the line above, which would also hold for a collapsed table with both heights 0: four
    // rows must take more than 120 pixels.
    EXPECT_GT(page->tableView()->height(), 4 * 30);
    EXPECT_TRUE(page->scrollView()->isScrollEnabled());
    EXPECT_EQ(page->mainView()->palette().color(QPalette::Window), QColor(240, 239, 245));
    screenshot("product/product_transactions-filled");

    // The rows that open nothing are tapped first, while the stack still holds the page alone; a
    // screen pushed by mistake would make it 2.
    tapRow(1);
    tapRow(2);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1) << "kinds without a detail only deselect";
    tapRow(0);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    // The detail receives the bare number, without the kind and the # of the row's title.
    EXPECT_EQ(detail->detail()->transactionNo, "123");
    EXPECT_EQ(requests->asked.size(), 1);
    EXPECT_EQ(holder.told, 0);
    // The holder is a local variable and ends with this test body, while the page may live until
    // the fixture is torn down, so the page must let go of it here.
    page->setDelegate(nullptr);
}

// An empty list is an answer and not a failure: the loaded content gives way to the empty view,
// and scrolling is switched off, which is what rules out the pull.
TEST_F(ProductTransactionsTest, AProductWithoutDocumentsShowsTheEmptyStateAndCannotBePulled)
{
    open(product());
    answer(QJsonArray());
    EXPECT_TRUE(page->emptyView()->isVisible());
    EXPECT_EQ(page->emptyView()->textLabel()->text(), platform::localized("No Data Available", "Common"));
    EXPECT_EQ(page->emptyView()->textLabel()->font().pixelSize(), 20);
    EXPECT_EQ(page->emptyView()->textLabel()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(page->emptyView()->imageViewWidth(), 100);
    EXPECT_FALSE(page->mainView()->isVisible());
    EXPECT_FALSE(page->scrollView()->isScrollEnabled());
    screenshot("product/product_transactions-empty");
}

// Here the documents are put into the product before the page opens, so the table has its four
// rows with no request sent and the page does not count as loading for the first time.
TEST_F(ProductTransactionsTest, DocumentsTheContainerLoadedShowAtOnceWithoutARequest)
{
    const auto shown = product();
    shown->setupTransactionWithArray(fourDocuments());
    open(shown, true);
    EXPECT_TRUE(requests->asked.isEmpty());
    EXPECT_FALSE(page->loadingView()->isVisible());
    EXPECT_FALSE(page->isFirstLoading());
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(page->emptyView()->isVisible());

    // Their pull is a plain reload: the spinner of the pull, no loading view.
    pull();
    // The first request of this page comes from the pull, yet the loading view stays away because
    // the first load was already over when the page opened.
    ASSERT_EQ(requests->asked.size(), 1);
    EXPECT_FALSE(page->loadingView()->isVisible());
}

// Follows the count of requests: 1 on opening, still 1 after a pull during the call, 2 after the
// retry and 3 after the last pull.
TEST_F(ProductTransactionsTest, OneRequestAtATimeAndAFailureEndsTheFirstLoad)
{
    open(product());
    EXPECT_TRUE(page->loadingView()->isVisible());
    advance(1000);  // the spinner's fade-in
    screenshot("product/product_transactions-loading");
    pull();
    EXPECT_EQ(requests->asked.size(), 1) << "a pull while the first request runs sends nothing";

    fail(-1001);
    EXPECT_FALSE(page->isCallingApi());
    EXPECT_FALSE(page->loadingView()->isVisible());
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr) << "a timed-out request offers the retry";
    // The retry goes through the alert's real button, so the path from the button back to the
    // page's request is covered as well.
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(300);
    processEvents();
    ASSERT_EQ(requests->asked.size(), 2);
    EXPECT_FALSE(page->loadingView()->isVisible()) << "only the first request shows the loading view";

    // An answer without the product's list changes nothing and ends the request.
    requests->answers.last()(nullptr, std::nullopt);
    processEvents();
    EXPECT_FALSE(page->isCallingApi());
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);
    pull();
    // The third request proves that the empty answer released the page; had the call still counted
    // as running, this pull would have been ignored like the first one.
    EXPECT_EQ(requests->asked.size(), 3);
}

// Both ways to a request are tried without a product, opening and pulling, and neither may reach
// the view model or leave the loading view on.
TEST_F(ProductTransactionsTest, WithoutAProductNothingIsAsked)
{
    open(nullptr);
    pull();
    EXPECT_TRUE(requests->asked.isEmpty());
    EXPECT_FALSE(page->loadingView()->isVisible());
}

// The code and archive boxes follow each load; the placeholder stands in for a missing picture.
TEST_F(ProductTransactionsTest, TheHeaderFollowsEachLoad)
{
    // An empty code hides its box, and with no archive mark the status box is hidden too. The
    // second load brings both values, so each box has to come back.
    open(product({{"code", ""}}));
    answer(fourDocuments());
    EXPECT_EQ(find<LKLabel>("lblName")->text(), "Kopi Arabika Gayo 250 g");
    EXPECT_FALSE(shown("containerCode"));
    EXPECT_FALSE(shown("containerStatus"));
    EXPECT_TRUE(page->imgProduct()->hasImage()) << "the placeholder picture";

    pull();
    // The detail goes into the product that was asked about before the completion runs, so the
    // page finds the new code when it redraws its header.
    answer(fourDocuments(), QJsonObject{{"code", "KP-002"}, {"archive", true}});
    EXPECT_TRUE(shown("containerCode"));
    EXPECT_EQ(find<LKLabel>("lblCode")->text(), "KP-002");
    EXPECT_TRUE(shown("containerStatus"));
    EXPECT_EQ(find<LKLabel>("lblStatus")->text(), platform::localized("Common-Archive"));
}

// The full-size picture opens in the viewer only for a web address.
TEST_F(ProductTransactionsTest, ThePictureOpensOnlyAWebAddressInTheViewer)
{
    // The empty address and three other schemes must leave the viewer closed; the https row shows
    // that the click itself works, without which the rows above it would prove nothing.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://pictures.example/kopi.png", false},
        {"https://pictures.example/kopi.png", true},
    };
    for (const auto& c : cases) {
        // The search below goes through all widgets of the application, so whatever the case
        // before opened has to be closed first.
        close();
        // Each case starts with empty lists, and the page opened below gets a fake that writes to
        // the new ones.
        requests = std::make_shared<Requests>();
        const auto shown = product();
        shown->imgBigURL = QUrl(QString::fromLatin1(c.address));
        shown->setupTransactionWithArray(fourDocuments());
        // Opened as already loaded, so no request is pending and no loading view is up when the
        // picture is clicked.
        open(shown, true);
        QTest::mouseClick(page->imgProduct(), Qt::LeftButton);
        advance(1000);
        processEvents();
        DownloadableWebViewController* viewer = nullptr;
        // Looks for the viewer among all widgets, so the check does not depend on how the page
        // brings it up.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* found = qobject_cast<DownloadableWebViewController*>(widget))
                viewer = found;
        EXPECT_EQ(viewer != nullptr, c.opens) << c.address;
        if (viewer) {
            // The viewer must get the address unchanged and the product's name as its title.
            EXPECT_EQ(viewer->url(), QUrl(QString::fromLatin1(c.address)));
            EXPECT_EQ(viewer->pageTitle(), "Kopi Arabika Gayo 250 g");
        }
    }
}

}  // namespace
