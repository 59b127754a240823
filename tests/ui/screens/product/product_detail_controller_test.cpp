// The product detail and its information tab: one or two tabs by the user's roles, the blocks of
// the information tab from the roles and the product's own flags, the "More" list from the
// service's "editable" and "deletable", edit and delete with the opener told, pull-to-refresh that
// never sends a second request, and the picture that opens only a web address.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "product_detail_fakes.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/lk_popover_view.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/window.h"
#include "screens/product/product_bundle_info_controller.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_detail_info_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_price_controller.h"
#include "screens/product/product_stock_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "support/told_failure.h"
#include "utils/uicolor_ext.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace productdetail;

namespace {

// With this role the tests expect both tabs and, for a tracked product, the stock, cost and buying
// price blocks. The three sales roles also get both tabs, but those three blocks stay collapsed
// for them whatever the product's flags say.
const QStringList kEveryProductRole{QStringLiteral("owner")};
const QStringList kSalesOnly{QStringLiteral("sales"), QStringLiteral("sales_order_quote"), QStringLiteral("sales_payment")};

// The tests drive a real controller over a fake view model. Requests pile up in a shared record
// and stay unanswered until a test calls the stored callback, so the states in between, such as a
// first load still running, can be checked at leisure.
class ProductDetailTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Tests that need other roles sign in again before open(), because the tabs and the first
        // requests are checked right after the screen is shown.
        testsupport::signInAs(kEveryProductRole);
    }

    ProductDetailController* open(const std::shared_ptr<Product>& product, QObject* opener = nullptr)
    {
        // The product, the opener and the view model are all set before the controller is shown,
        // since showing it already sends the first detail request. The view model shares the
        // record with the list of openList(), so one place counts the requests of both screens.
        detail = new ProductDetailController;
        detail->setProduct(product);
        detail->setDelegate(opener);
        detail->setViewModel(std::make_unique<FakeProducts>(requests));
        // With a navigation stack already up, as after openList(), the detail goes on top of it
        // and the opener stays alive underneath to be told of changes. Otherwise the detail
        // becomes the root of a new stack.
        if (window() && navigationController())
            navigationController()->pushViewController(detail.data(), false);  // over the opener
        else
            show(detail.data(), Container::Navigation);
        processEvents();
        return detail;
    }

    // The detail answer: the shown record refilled from `fields`, or an error.
    void answerDetail(const QJsonObject& fields, const ProductViewModel::Error& error = {})
    {
        // The answer goes to the latest request, so at least one must have been sent: last() on an
        // empty list is an error in Qt. To answer a reload, a test first calls pullToRefresh() or
        // Retry and then this.
        const auto shown = requests->details.last();
        if (!error)
            shown->setupDetailWithDictionary(fields);
        // A success hands back the very record that was asked for, refilled in place, so every
        // screen holding that pointer sees the new values. A failure hands back no record, and
        // `fields` is ignored.
        requests->detailAnswers.last()(error ? nullptr : shown, error);
        advance(0);
        processEvents();
    }

    ProductDetailInfoController* info() const { return detail->productDetailInfo(); }
    LKLabel* label(const char* name) const { return find<LKLabel>(QLatin1String(name), info()); }

    void tapWidget(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        // The wait gives a pushed or presented screen time to finish its transition before the
        // test asks which controller is on top.
        advance(600);
        processEvents();
    }

    // The real product list with one product, as the detail's opener.
    ProductListController* openList()
    {
        auto* list = new ProductListController;
        list->setViewModel(std::make_unique<FakeProducts>(requests));
        show(list, Container::Navigation);
        processEvents();
        // This answers the list's first page request. From here requests->pages holds {1}, which
        // is the starting point for the later checks that expect {1, 1} once the list has been
        // told of a change.
        requests->pageAnswers.last()(QList<std::shared_ptr<Product>>{detailed(trackedDetail())}, std::nullopt);
        processEvents();
        return list;
    }

    // Shared ownership keeps the record alive for callbacks and view models as long as any of them
    // needs it. Tests that loop clear it by assigning a new value into the same object, so the
    // pointer itself stays the same.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // A QPointer turns null when the controller is destroyed, so a closed or popped detail does
    // not leave a dangling pointer in the fixture.
    QPointer<ProductDetailController> detail;
};

TEST_F(ProductDetailTest, TheTabsFollowTheUsersRoles)
{
    // Halves are taken in whole numbers, as in the expected values below: a width of 375 gives 187
    // for the button's trailing constraint and for the selection marker, while a single tab gives
    // 0 and the full 375.
    const int W = platform::Screen::main().width();
    const struct {
        const char* name;
        QStringList roles;
        bool twoTabs;
    } cases[] = {
        {"every product role", kEveryProductRole, true},
        {"sales roles", kSalesOnly, true},
        {"stock keeper only", {QStringLiteral("stockist")}, false},
    };
    for (const auto& c : cases) {
        testsupport::signInAs(c.roles);
        // The event counters keep growing from case to case, so each case notes them before
        // opening and then compares the difference. The two-tab cases add one event of each name,
        // the one-tab case only the detail's.
        const int detailEvents = testsupport::analyticsEventsNamed("Product Detail");
        const int listEvents = testsupport::analyticsEventsNamed("Product Transaction List");
        open(Product::initWithID(1));
        EXPECT_EQ(detail->isHidenTransaction(), !c.twoTabs) << c.name;
        EXPECT_EQ(detail->pages().size(), c.twoTabs ? 2 : 1) << c.name;
        EXPECT_EQ(detail->btnTransaction()->isVisible(), c.twoTabs) << c.name;
        EXPECT_EQ(detail->btnDetailTraillingConstraint(), c.twoTabs ? W / 2 : 0) << c.name;
        EXPECT_EQ(detail->selectViewWidthConstraint(), c.twoTabs ? W / 2 : W) << c.name;
        EXPECT_EQ(detail->selectView()->width(), c.twoTabs ? W / 2 : W) << c.name;
        EXPECT_EQ(testsupport::analyticsEventsNamed("Product Detail"), detailEvents + 1) << c.name;
        EXPECT_EQ(testsupport::analyticsEventsNamed("Product Transaction List"), listEvents + (c.twoTabs ? 1 : 0))
            << c.name;
        EXPECT_EQ(requests->details.size(), 1) << c.name;
        EXPECT_EQ(requests->documents.size(), c.twoTabs ? 1 : 0) << c.name << ": the documents only with their tab";
        EXPECT_EQ(detail->btnDetail()->text(), "DETAIL") << c.name;
        EXPECT_TRUE(info()->loadingView()->isVisible()) << c.name << ": the first load covers the page";
        if (!c.twoTabs)
            screenshot("product/detail-one-tab-loading");
        // The screen is closed before the record is cleared, so the next case starts from zero and
        // its expected count of one detail request holds again.
        close();
        *requests = Requests();
    }
}

TEST_F(ProductDetailTest, TabButtonsAndSwipesMoveTheSelection)
{
    const int W = platform::Screen::main().width();
    // The test keeps its own pointer to the record, to prove below that the transactions tab is
    // given this same object and not a copy with equal values.
    const auto shown = Product::initWithID(1);
    open(shown);
    answerDetail(trackedDetail());
    // The container's documents answer reaches the transactions tab, on the same record.
    ASSERT_EQ(requests->documentAnswers.size(), 1);
    requests->documentAnswers.last()(shown, std::nullopt);
    ASSERT_TRUE(detail->productDetailTransaction());
    EXPECT_TRUE(detail->productDetailTransaction()->productDetailLoaded());
    EXPECT_EQ(detail->productDetailTransaction()->product().get(), shown.get());
    // The method is called directly while the detail tab is already selected, the case in which a
    // tap must leave the selection as it is.
    detail->detaiButtonAction();
    EXPECT_EQ(detail->selectedMenu(), ProductDetailMenu::detail) << "the tab shown already changes nothing";
    QTest::mouseClick(detail->btnTransaction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(detail->selectedMenu(), ProductDetailMenu::transaction);
    EXPECT_EQ(detail->currentIndex(), 1);
    // The marker's leading edge follows the chosen tab: W / 2 puts it under the second button, and
    // 0 below brings it back under the first.
    EXPECT_EQ(detail->selectViewLeadingConstraint(), W / 2);
    EXPECT_EQ(detail->pageViewController()->viewControllers(), QList<platform::ui::ViewController*>{detail->pages().last()});
    QTest::mouseClick(detail->btnDetail(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(detail->selectViewLeadingConstraint(), 0);

    // A swipe to the second page selects its tab but leaves the buttons' index.
    detail->pageViewController()->setViewControllers(detail->pages().last(),
                                                     platform::ui::PageViewController::NavigationDirection::Forward, false);
    // The swipe is played in two steps: the page is swapped without animation, then the finishing
    // callback is called by hand. The order matters, because the callback has to find the second
    // page already showing.
    detail->pageViewControllerDidFinishAnimating(detail->pageViewController(), true, {}, true);
    EXPECT_EQ(detail->selectedMenu(), ProductDetailMenu::transaction);
    EXPECT_EQ(detail->currentIndex(), 0);
    // At this point the menu says transaction while currentIndex is still 0. The button must
    // nevertheless bring the first page back, so a check on currentIndex alone would leave the
    // user stuck on the transactions page.
    detail->detaiButtonAction();
    EXPECT_EQ(detail->pageViewController()->viewControllers().value(0), detail->pages().first());
}

// Which blocks show for each kind of product, for a user with every product role and one who only
// sells; each state is pictured.
TEST_F(ProductDetailTest, EachBlockShowsByTheRolesAndTheProductsFlags)
{
    // A case names only the blocks that must be collapsed, and every other block must show.
    // Archived, seen by the owner, collapses the average cost, the code and the bundle block, so
    // its status block has to be visible. Selling price, category and unit are in no list and
    // therefore show in all eight cases.
    const struct {
        const char* name;
        QStringList roles;
        QJsonObject answer;
        QStringList collapsed;  // of the blocks that can collapse
        // Two blocks share a row at equal widths only while both of them show. Archived for the
        // owner has the quantity without the average cost, hence false here, but both prices,
        // hence true for pricesEqual. Tracked for the owner has all four blocks and is the one
        // case with both flags true.
        bool qtyCostEqual;
        bool pricesEqual;
    } cases[] = {
        {"tracked", kEveryProductRole, trackedDetail(), {"containerStatus", "containerBundleInfo"}, true, true},
        {"untracked", kEveryProductRole, untrackedDetail(),
         {"containerTotalQty", "containerAVGCost", "containerBuyingPrice", "containerStatus", "containerBundleInfo"},
         false, false},
        {"archived", kEveryProductRole, archivedDetail(), {"containerAVGCost", "containerCode", "containerBundleInfo"},
         false, true},
        {"bundle", kEveryProductRole, bundleDetail(),
         {"containerTotalQty", "containerAVGCost", "containerBuyingPrice", "containerStatus"}, false, false},
        {"tracked-sales", kSalesOnly, trackedDetail(),
         {"containerTotalQty", "containerAVGCost", "containerBuyingPrice", "containerStatus", "containerBundleInfo"},
         false, false},
        {"untracked-sales", kSalesOnly, untrackedDetail(),
         {"containerTotalQty", "containerAVGCost", "containerBuyingPrice", "containerStatus", "containerBundleInfo"},
         false, false},
        {"archived-sales", kSalesOnly, archivedDetail(),
         {"containerTotalQty", "containerAVGCost", "containerBuyingPrice", "containerCode", "containerBundleInfo"},
         false, false},
        {"bundle-sales", kSalesOnly, bundleDetail(),
         {"containerTotalQty", "containerAVGCost", "containerBuyingPrice", "containerStatus"}, false, false},
    };
    // The complete set is walked in every case, so a block that collapses by mistake fails just as
    // one that wrongly stays open. A new block that can collapse belongs in this list as well as
    // in the cases.
    const QStringList blocks{"containerCode",        "containerStatus",      "containerTotalQty",
                             "containerAVGCost",     "containerBuyingPrice", "containerSellingPrice",
                             "containerBundleInfo",  "containerCategory",    "containerUnit"};
    for (const auto& c : cases) {
        testsupport::signInAs(c.roles);
        // The record is opened with the identifier found in the answer, so the request and the
        // reply speak of the same product.
        open(Product::initWithID(c.answer.value("id").toInteger()));
        answerDetail(c.answer);
        EXPECT_FALSE(info()->loadingView()->isVisible()) << c.name;
        EXPECT_FALSE(info()->isFirstLoading()) << c.name;
        for (const QString& block : blocks)
            EXPECT_EQ(info()->isCollapsed(block), c.collapsed.contains(block)) << c.name << ": " << block.toStdString();
        EXPECT_EQ(info()->isQtyCostEqualWidth(), c.qtyCostEqual) << c.name;
        EXPECT_EQ(info()->isSellingBuyingEqualWidth(), c.pricesEqual) << c.name;
        EXPECT_EQ(label("lblName")->text(), c.answer.value("name").toString()) << c.name;
        screenshot(QStringLiteral("product/detail-%1").arg(QLatin1String(c.name)));
        close();
    }
}

TEST_F(ProductDetailTest, TheInformationTabShowsTheProductsTexts)
{
    open(Product::initWithID(1));
    // Before the first answer: the empty first state.
    EXPECT_EQ(label("lblCode")->text(), "Code:  ");
    EXPECT_EQ(label("lblCategory")->text(), "-");
    EXPECT_EQ(label("lblDescription")->text(), "-");
    EXPECT_TRUE(info()->isCollapsed("containerStatus"));
    EXPECT_TRUE(info()->isCollapsed("containerBundleInfo"));
    EXPECT_FALSE(label("lblBuyingPrice")->isEnabled()) << "an empty price does not react";
    // The link state is checked before any answer so that the true after the tracked answer is
    // known to come from that answer and not from a default.
    EXPECT_FALSE(info()->isStockLinked());

    answerDetail(trackedDetail());
    EXPECT_EQ(label("lblCode")->text(), "Code: KP-001");
    EXPECT_EQ(label("lblTotalQTY")->text(), "52 Pcs");
    // Amounts are written with dots between the thousands and a comma before the decimals, so this
    // text is forty-five thousand.
    EXPECT_EQ(label("lblAVGCost")->text(), "Rp. 45.000,00");
    EXPECT_EQ(label("lblSellingPrice")->text(), "Rp. 65.000,00");
    EXPECT_EQ(label("lblCategory")->text(), "Minuman");
    EXPECT_EQ(label("lblUnit")->text(), "Pcs");
    EXPECT_TRUE(info()->isStockLinked());
    EXPECT_EQ(label("lblTotalQTY")->palette().color(QPalette::WindowText), UIColorExt::blueColor());

    // An untracked product: "-" is no link; a "-" price is grey and still opens its pop-up.
    detail->pullToRefresh();
    // This second answer refills a record that was tracked a moment ago, so it must undo what the
    // first one set. "52 Pcs" as a link becomes "- Jam" without one; a screen that only ever
    // switched the link on would fail here.
    answerDetail(untrackedDetail());
    EXPECT_EQ(label("lblTotalQTY")->text(), "- Jam");
    EXPECT_FALSE(info()->isStockLinked()) << "no longer a link once the product stopped tracking";
    EXPECT_EQ(label("lblBuyingPrice")->palette().color(QPalette::WindowText), UIColorExt::darkGreyColor());
    EXPECT_TRUE(label("lblBuyingPrice")->isEnabled());
    EXPECT_EQ(label("lblDescription")->text(), "-");
}

TEST_F(ProductDetailTest, BlocksFollowTheLatestLoadEachTime)
{
    open(Product::initWithID(1));
    // The order makes blocks both appear and disappear on one screen. The bundle block goes shown,
    // collapsed, collapsed, shown, collapsed, while the status block shows for the third answer
    // alone, so a state left over from an earlier load is caught.
    const QJsonObject answers[] = {bundleDetail(), trackedDetail(), archivedDetail(), bundleDetail(), trackedDetail()};
    for (const QJsonObject& answer : answers) {
        answerDetail(answer);
        // The refresh comes before the checks and serves two ends: it sends the request that the
        // next round answers, and it shows that the blocks keep their state while a load is
        // running.
        detail->pullToRefresh();
        const bool bundle = answer.value("bundle_info").toBool();
        EXPECT_EQ(info()->isCollapsed("containerBundleInfo"), !bundle);
        EXPECT_EQ(info()->isCollapsed("containerCode"), answer.value("code").toString().isEmpty());
        EXPECT_EQ(info()->isCollapsed("containerStatus"), !answer.value("archive").toBool());
        EXPECT_EQ(info()->isCollapsed("containerTotalQty"), !answer.value("track_inventory").toBool());
    }
    // One request from opening plus one pull after each of the five answers makes six; the last of
    // them stays unanswered.
    EXPECT_EQ(requests->details.size(), 6);
    EXPECT_FALSE(info()->loadingView()->isVisible()) << "later loads leave the overlay away";
}

TEST_F(ProductDetailTest, PullingWhileALoadRunsSendsNothingMore)
{
    open(Product::initWithID(1));
    // The request sent by opening is still unanswered here, so this pull falls into a running load
    // and the count must stay at one.
    info()->scrollView()->triggerPullToRefresh();
    processEvents();
    EXPECT_EQ(requests->details.size(), 1);
    answerDetail({}, failure(500));
    // The calling flag has to be cleared on failure too. If it stayed set, the next pull would be
    // taken for one during a running load and the screen could not load again.
    EXPECT_FALSE(detail->isCallingApi());
    EXPECT_TRUE(info()->isFirstLoading()) << "a failed first load brings the overlay back next time";
    EXPECT_FALSE(info()->scrollView()->pullToRefreshControl()->isLoading());
    info()->scrollView()->triggerPullToRefresh();
    processEvents();
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_TRUE(info()->loadingView()->isVisible());
}

// A failed first load shows the failure in the pages' place, with Retry and without the "More"
// button; once a detail has been shown, a failed reload keeps it (a toast, no failure view).
// Before its first detail the failure takes the pages' place, beside what the code tells: the
// retry alert, the no-connection banner or a toast.
TEST_F(ProductDetailTest, AFailedFirstLoadIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        open(Product::initWithID(1));
        answerDetail({}, failure(c.code, "Server error"));
        // The helper checks how the failure is told and then asks again in the way that suits the
        // code. It is handed the wait for a window transition as a function.
        testsupport::expectToldThenAskAgain(detail, detail->containerView(), window(), c,
                                            QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        // The first load and the one asked for again make two, so telling the failure must not
        // send a request by itself.
        EXPECT_EQ(requests->details.size(), 2);
        close();
        advance(6000);
        *requests = Requests();
    }
}

TEST_F(ProductDetailTest, AFailedFirstLoadShowsTheFailureWithRetryAndALaterOneKeepsTheProduct)
{
    open(Product::initWithID(1));
    answerDetail({}, failure(500, "Server error"));
    auto* failed = find<LKEmptyView>("errorView", detail.data());
    EXPECT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->textLabel()->text(), "Server error");
    // Without a loaded detail there are no flags to build the action list from, so the button must
    // be missing altogether and not merely disabled.
    EXPECT_EQ(detail->btnMore(), nullptr);
    screenshot("product/detail-failed");

    QTest::mouseClick(failed->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(requests->details.size(), 2);
    answerDetail(trackedDetail());
    // The failure view may have been removed or merely hidden; both pass, which is why the pointer
    // is tested before isVisible().
    EXPECT_FALSE(detail->containerView()->emptyView() && detail->containerView()->emptyView()->isVisible());
    EXPECT_NE(detail->btnMore(), nullptr);

    detail->pullToRefresh();
    // The same failure as the first one, but now a product has been shown. The name and the "More"
    // button must survive it, so what a failure does to the page depends on whether a detail was
    // ever loaded.
    answerDetail({}, failure(500, "Server error"));
    EXPECT_FALSE(detail->containerView()->emptyView() && detail->containerView()->emptyView()->isVisible());
    EXPECT_EQ(label("lblName")->text(), trackedDetail().value("name").toString());
    EXPECT_NE(detail->btnMore(), nullptr);
}

TEST_F(ProductDetailTest, TheActionListFollowsTheServicesFlags)
{
    const struct {
        const char* name;
        bool editable;
        bool deletable;
        // The order counts, because a choice reaches the controller as an index into this list.
        // With both flags set Delete is 1, but with only deletable set it is 0.
        QStringList actions;
    } cases[] = {
        {"neither", false, false, {}},
        {"edit only", true, false, {"Edit"}},
        {"delete only", false, true, {"Delete"}},
        {"both", true, true, {"Edit", "Delete"}},
    };
    for (const auto& c : cases) {
        QJsonObject answer = trackedDetail();
        answer.insert("editable", c.editable);
        answer.insert("deletable", c.deletable);
        open(Product::initWithID(1));
        answerDetail(answer);
        EXPECT_EQ(detail->actionsArray(), c.actions) << c.name;
        // An empty list means no button at all, so the user cannot open a pop-up without entries.
        EXPECT_EQ(detail->btnMore() != nullptr, !c.actions.isEmpty()) << c.name;
        EXPECT_EQ(detail->numberOfItemsAtPopOverView(detail->popOver()), c.actions.size()) << c.name;
        if (c.actions.size() == 2) {
            detail->shouldShowActionList();
            advance(600);
            screenshot("product/detail-more-list");
        }
        close();
    }
}

TEST_F(ProductDetailTest, ChoosingEditPushesTheFormInEditModeAndAnUpdateTellsTheList)
{
    ProductListController* list = openList();
    open(Product::initWithID(7), list);
    answerDetail(untrackedDetail());  // editable, not deletable
    // This guards the index used below: 0 stands for Edit only as long as Edit is the first entry.
    ASSERT_EQ(detail->actionsArray(), QStringList{"Edit"});
    const int edits = testsupport::analyticsEventsNamed("EDIT_PRODUCT");
    detail->popoverViewDidSelectAtIndex(detail->popOver(), 0);
    advance(600);
    processEvents();
    EXPECT_EQ(testsupport::analyticsEventsNamed("EDIT_PRODUCT"), edits + 1);
    auto* form = qobject_cast<ProductCreateController*>(navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isEditMode());
    EXPECT_EQ(form->product()->ID, 7);

    // The form's update: a banner, one new detail request, and the documents left alone.
    detail->updatedProduct(form->product());
    processEvents();
    EXPECT_EQ(testsupport::lastBannerText(detail->arrNotification()), "Product updated");
    // Opening sent the first detail request and the update the second. The documents were asked
    // for at opening only, so their count stays at one.
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_EQ(requests->documents.size(), 1) << "the documents are not asked for again";
    EXPECT_EQ(requests->pages, (QList<qint64>{1, 1})) << "the list went back to its first page";
}

// The view-based product form reaches the detail through its delegate interface: its update is
// answered as the form's, its create not at all.
TEST_F(ProductDetailTest, TheViewBasedFormsUpdateIsAnsweredAsTheForms)
{
    ProductListController* list = openList();
    open(Product::initWithID(7), list);
    answerDetail(untrackedDetail());
    // qobject_cast finds an interface only if the class lists it in Q_INTERFACES; inheriting from
    // it is not enough. A null here means that declaration is gone and a form looking for its
    // delegate in this way would find none.
    auto* heard = qobject_cast<ProductCreateViewControllerDelegate*>(detail.data());
    ASSERT_NE(heard, nullptr);
    heard->onSuccessfullyCreatedProduct(Product::initWithID(8));
    processEvents();
    EXPECT_EQ(requests->details.size(), 1);
    EXPECT_EQ(requests->pages, QList<qint64>{1});
    // The update is reported without a product, so the answer must not read the argument. The
    // banner, the detail reload and the message to the list follow all the same.
    heard->onSuccessfullyUpdatedProduct(nullptr);
    processEvents();
    EXPECT_EQ(testsupport::lastBannerText(detail->arrNotification()), "Product updated");
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_EQ(requests->documents.size(), 1);
    EXPECT_EQ(requests->pages, (QList<qint64>{1, 1}));
}

TEST_F(ProductDetailTest, DeleteAsksFirstAndNoSendsNothing)
{
    open(Product::initWithID(1));
    answerDetail(trackedDetail());
    // Index 1 is Delete because the tracked product may be both edited and deleted. Should its
    // answer lose the edit flag, Delete would move to index 0 and this call would miss it.
    detail->popoverViewDidSelectAtIndex(detail->popOver(), 1);
    advance(300);
    processEvents();
    // The confirmation lies over the whole window and not on the navigation stack. That is why the
    // alert is looked up through the window, while the last check asks the navigation controller
    // whether the detail is still there.
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    screenshot("product/detail-delete-confirmation");
    QTest::mouseClick(alert->buttonWithTitle("No"), Qt::LeftButton);
    advance(300);
    processEvents();
    EXPECT_TRUE(requests->deletes.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), detail.data());
}

// The real list as the opener: a delete tells it, and it goes back to page 1.
TEST_F(ProductDetailTest, ADeleteTellsTheListWhichReloadsBeforeTheScreenLeaves)
{
    ProductListController* list = openList();
    open(Product::initWithID(1), list);
    answerDetail(trackedDetail());
    const int deletes = testsupport::analyticsEventsNamed("DELETE_PRODUCT");
    // Two events with similar names are counted apart. The first is checked once the request is
    // out, the second after success. A failed attempt lies between this reading and that check, so
    // a rise of exactly one proves that the failure was not counted.
    const int deleted = testsupport::analyticsEventsNamed("Delete Product");
    detail->popoverViewDidSelectAtIndex(detail->popOver(), 1);
    advance(300);
    processEvents();
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(300);
    processEvents();
    ASSERT_EQ(requests->deletes.size(), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("DELETE_PRODUCT"), deletes + 1);
    EXPECT_TRUE(detail->loadingView() && detail->loadingView()->isVisible());

    // A failure first: the overlay goes, the error shows, the screen stays.
    requests->deleteAnswers.last()(failure(422, "Product has transactions and cannot be deleted"));
    advance(600);
    EXPECT_FALSE(detail->loadingView()->isVisible());
    EXPECT_EQ(navigationController()->topViewController(), detail.data());
    // A failed delete must not reach the opener: the list still has only its first page request.
    EXPECT_EQ(requests->pages.size(), 1);

    detail->popoverViewDidSelectAtIndex(detail->popOver(), 1);
    advance(300);
    processEvents();
    alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(300);
    processEvents();
    // An empty error means success. The list's reload is checked before any time is advanced, so
    // the opener has to be told at once and not when the leaving transition ends.
    requests->deleteAnswers.last()(std::nullopt);
    processEvents();
    EXPECT_EQ(testsupport::analyticsEventsNamed("Delete Product"), deleted + 1);
    EXPECT_EQ(requests->pages, (QList<qint64>{1, 1})) << "the list went back to its first page";
    bool bannerShown = false;
    // The banner is looked for among all widgets of the application because the detail is on its
    // way out, so the check does not depend on which view carries the banner.
    for (QWidget* top : QApplication::allWidgets())
        if (auto* banner = qobject_cast<LKNotificationView*>(top))
            for (const QLabel* text : banner->findChildren<QLabel*>())
                bannerShown |= text->text() == "Product deleted";
    EXPECT_TRUE(bannerShown);
    advance(600);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), list);
}

TEST_F(ProductDetailTest, ARowAndTheRouterOpenTheDetail)
{
    ProductListController* list = openList();
    const int taps = testsupport::analyticsEventsNamed("DETAIL_PRODUCT");
    list->didSelectRowAtIndexPath(list->tableView(), platform::ui::IndexPath::forRow(0, 0));
    advance(600);
    processEvents();
    EXPECT_EQ(testsupport::analyticsEventsNamed("DETAIL_PRODUCT"), taps + 1);
    auto* fromRow = qobject_cast<ProductDetailController*>(navigationController()->topViewController());
    ASSERT_NE(fromRow, nullptr);
    // The pointers are compared, not the identifiers: list and detail share one object, so a
    // refill of the detail's record is also what the list holds.
    EXPECT_EQ(fromRow->product().get(), list->groups().at(0).at(0).get()) << "with the row's own record";
    // The first detail is popped so that the router starts from the list again and the controller
    // found on top afterwards is the one it opened.
    navigationController()->popViewController(false);
    processEvents();

    Router::gotoProductDetail(list, 11);
    advance(600);
    processEvents();
    auto* opened = qobject_cast<ProductDetailController*>(navigationController()->topViewController());
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->product());
    EXPECT_EQ(opened->product()->ID, 11);
    // isNull() is stricter than isEmpty(): a QString that was never assigned is null, while one
    // set to "" is empty but not null. The record must not have been filled with blank texts.
    EXPECT_TRUE(opened->product()->name.isNull()) << "a record holding only its identifier";
}

// The picture opens in the viewer only for a web address of the full-size picture.
TEST_F(ProductDetailTest, ThePictureOpensOnlyAWebAddress)
{
    // The scheme decides: http and https open the viewer, while an empty text and the file,
    // javascript and ftp schemes open nothing. A scheme added to the accepted ones needs its own
    // row here.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://files.example.test/p/1.png", true},
        {"http://127.0.0.1/files/products/1/image.png", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://files.example.test/p/1.png", false},
    };
    for (const auto& c : cases) {
        QJsonObject answer = trackedDetail();
        // The small picture's address is left empty in every case, so the viewer can only have
        // taken the full-size one.
        answer.insert("image", QJsonObject{{"url", c.url}, {"mini_url", ""}});
        open(Product::initWithID(1));
        answerDetail(answer);
        info()->imageProductDidClick();
        advance(600);
        processEvents();
        auto* viewer = qobject_cast<platform::ui::NavigationController*>(window()->topViewController());
        // The viewer comes up inside a navigation controller of its own. The detail lives in one
        // too, so finding a navigation controller on top proves nothing by itself, and the screen
        // within it has to be checked as well.
        const bool opened = viewer && qobject_cast<DownloadableWebViewController*>(viewer->topViewController());
        EXPECT_EQ(opened, c.opens) << c.url;
        close();
    }
}

TEST_F(ProductDetailTest, TheInformationTabOpensItsSubScreens)
{
    open(Product::initWithID(1));
    answerDetail(trackedDetail());
    tapWidget(label("lblSellingPrice"));
    // The price pop-up is presented over the window, whereas the stock and bundle screens are
    // pushed. Each is therefore looked up on a different controller.
    auto* price = qobject_cast<ProductPriceController*>(window()->topViewController());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->productPrice(), ProductPrice::ProductPriceSelling);
    EXPECT_EQ(price->product().get(), detail->product().get());
    price->productPriceShouldDismiss();
    advance(600);
    processEvents();

    tapWidget(label("lblTotalQTY"));
    auto* stock = qobject_cast<ProductStockInfoController*>(navigationController()->topViewController());
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->product().get(), detail->product().get()) << "the stock screen refills the shown record";
    navigationController()->popViewController(false);
    processEvents();

    // The handler is called directly because the tracked product is no bundle: its bundle block is
    // collapsed and offers nothing to tap.
    info()->bundleInfoDidClick();
    advance(600);
    processEvents();
    EXPECT_NE(qobject_cast<ProductBundleInfoController*>(navigationController()->topViewController()), nullptr);
}

}  // namespace

// The detail's numbers as it lies on the phone: the chosen tab's title bold 14 and the other
// regular 14, the picture a circle with a white 3-point border, and the category row 56.5 points
// high while it shows (laid out at the nearest whole pixel).
TEST_F(ProductDetailTest, NumbersOnTheLaidOutDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // Each phone size gets a fresh start before the screen is opened, so the constraints are
        // worked out for that size and nothing is left over from the one before.
        startOverAt(phone);
        open(Product::initWithID(1));
        answerDetail(trackedDetail());
        platform::ui::ImageView* picture = info()->imgProduct();
        // Each row holds a name, the expected number and a function that measures it. Yes or no is
        // written as 1 or 0 and a colour as its rgb number, so a wrong one is off by at least 1
        // and falls outside the 0.5 tolerance. A height is whole pixels, so 56 and 57 both lie
        // exactly 0.5 from 56.5, at the edge of what is accepted.
        testsupport::expectLaidOut({
            {"chosen tab face", 14, [&] { return testsupport::fontSizeOf(detail->btnDetail()); }},
            {"chosen tab bold", 1, [&] { return testsupport::fontIsBold(detail->btnDetail()); }},
            {"other tab face", 14, [&] { return testsupport::fontSizeOf(detail->btnTransaction()); }},
            {"other tab regular", 0, [&] { return testsupport::fontIsBold(detail->btnTransaction()); }},
            {"picture round", picture->width() / 2.0, [&] { return testsupport::cornerRadiusOf(picture); }},
            {"picture border", 3, [&] { return testsupport::borderWidthOf(picture); }},
            {"picture border white", QColor(Qt::white).rgb(), [&] { return testsupport::borderColorOf(picture).rgb(); }},
            {"category row", 56.5, [&] { return find<QWidget>("containerCategory", info())->height(); }},
        }, 0.5);
    }
}
