// The sales section with its real pages: its tabs by role and by the service's overview flag, the
// floating button's items and taps, the move to a document's tab and the reload of its list after
// a save, a change or a notification, the re-entry from the side menu and the first steps of the
// sales-quote tour.
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "platform/notification_center.h"
#include "platform/user_defaults.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/window.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/sales/sales_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "support/own_back_arrow.h"
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "ui/view_screens/detail/fake_detail_documents.h"
#include "view_screens/detail/email/send_email_view_controller.h"
#include "components/material_text_field.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "session/user_default_util.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "utils/uifont_ext.h"

#include "section_stand_ins.h"

#include <QFontMetricsF>
#include <QTest>
#include <QToolButton>

#include <cmath>

using platform::ui::ViewController;

namespace {

// Notes which company was asked for and leaves the completion uncalled, so no company answer
// arrives during these tests.
class FakeCompanies : public CompanyViewModel {
public:
    explicit FakeCompanies(std::shared_ptr<QList<qint64>> asked) : asked_(std::move(asked)) {}
    void getDetail(qint64 companyID, CompanyCompletion) const override { asked_->append(companyID); }

private:
    std::shared_ptr<QList<qint64>> asked_;
};

// In tab order, so the tests cut their expectations from it: mid(1) is the section without the
// overview, mid(0, 3) the one without orders.
const QStringList kOwnerTabs = {"OVERVIEW", "SALES QUOTE", "SALES INVOICE", "SALES ORDER"};

class SalesSection : public testsupport::SectionScreenTest {
protected:
    // With the tour not yet seen, its first step would lie over the section in the other tests. A
    // tour test sets kCheckSalesQuoteTour back to false after this has run and before it calls
    // open().
    void SetUp() override
    {
        SectionScreenTest::SetUp();
        // The sales-quote tour was seen before, unless a case says otherwise.
        UserDefaultUtil::saveTours(SalesContainerController::kSalesQuoteTour);
    }

    // Signs in first, since roles and company settings decide the tabs, then puts in both fakes
    // before showing. For a user who may see the overview the screen is left waiting: container()
    // stays null until the test answers or fails the held request. Other users have their
    // container on return.
    SalesController* open(const QStringList& roles = {"owner"}, bool usesOrders = true)
    {
        testsupport::signInAs(roles, testsupport::companyWith(usesOrders, false, {{"id", 41}}));
        screen = new SalesController;
        screen->setViewModel(std::make_unique<testsupport::FakeOverviewViewModel>(requests));
        screen->setCompanyViewModel(std::make_unique<FakeCompanies>(companiesAsked));
        show(screen, Container::Navigation);
        processEvents();
        return screen;
    }

    // Null until the overview question is settled, or at once present for a user who is not asked
    // it.
    SalesContainerController* container() const { return qobject_cast<SalesContainerController*>(screen->container()); }

    QStringList tabTitles() const
    {
        QStringList titles;
        for (int i = 0; i < container()->pages().size(); ++i)
            titles << container()->getTabName(i);
        return titles;
    }

    // Null both for an index beyond the pages and for a page of another class, so one check covers
    // the tab's place and its kind.
    template <class T>
    T* page(int index) const
    {
        return qobject_cast<T*>(container()->pages().value(index));
    }

    // The move is animated; the second of test time lets it end, along with the delayed work it
    // starts.
    void select(int index)
    {
        container()->selectPage(index, true);
        advance(1000);
    }

    ViewController* top() const { return navigationController()->topViewController(); }
    // The entry form on top, or null.
    CreateTransactionController* form() const { return qobject_cast<CreateTransactionController*>(top()); }

    // Gives -1 when no form is on top or the form has no transaction yet, so a missing form shows
    // up as a failed comparison and not as a crash.
    qint64 formType() const
    {
        const auto draft = form() ? form()->transaction() : nullptr;
        return draft ? draft->type : -1;
    }

    // Takes a QVariant so that a test can also send what the section has to ignore, such as a text
    // or an empty value.
    void post(const QVariant& object)
    {
        platform::NotificationCenter::defaultCenter().post(kNavigateToOtherSalesTab, nullptr,
                                                           {{NotificationKey::kObject, object}});
        processEvents();
    }

    // Both records outlive a closed screen. A test that opens the section more than once either
    // clears them or compares differences.
    std::shared_ptr<testsupport::OverviewRequests> requests = std::make_shared<testsupport::OverviewRequests>();
    std::shared_ptr<QList<qint64>> companiesAsked = std::make_shared<QList<qint64>>();
    SalesController* screen = nullptr;
};

TEST_F(SalesSection, TabsFollowTheOverviewFlag)
{
    struct Case {
        const char* name;
        QJsonObject answer;
        bool fails;
        QStringList tabs;
    };
    // The overview tab goes away on an explicit false or on a failed request. An answer that does
    // not mention the flag keeps it, which is why the other tests can answer with an empty object.
    const QList<Case> cases = {
        {"overview", QJsonObject{{"overview", QJsonObject{}}}, false, kOwnerTabs},
        {"no_overview", QJsonObject{{"show_overview_sales", false}}, false, kOwnerTabs.mid(1)},
        {"failed", {}, true, kOwnerTabs.mid(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // The question is put once per opening, and until it is answered there is a spinner and no
        // container, so no tab is shown that might have to go again.
        ASSERT_EQ(requests->types, QList<qint64>{1});
        EXPECT_TRUE(screen->vContainer()->activityIndicator());
        EXPECT_EQ(container(), nullptr);
        c.fails ? requests->fail() : requests->answer(c.answer);
        advance(1000);
        EXPECT_FALSE(screen->vContainer()->activityIndicator());
        ASSERT_NE(container(), nullptr);
        EXPECT_EQ(tabTitles(), c.tabs);
        EXPECT_EQ(container()->currentIndex(), 0);
        // The failed case gives the same tabs as "no_overview", so it gets no picture of its own.
        if (!c.fails) {
            answerPages();
            screenshot(QStringLiteral("sales/sales_controller-%1").arg(c.name));
        }
        close();
        // The record is kept across openings; without this the second round would find two entries
        // where it expects one.
        requests->types.clear();
    }
}

TEST_F(SalesSection, PagesShowTheirKinds)
{
    open();
    requests->answer({});
    advance(1000);
    ASSERT_TRUE(page<TransactionOverviewController>(0));
    EXPECT_EQ(page<TransactionOverviewController>(0)->overviewType(), 1);
    EXPECT_EQ(overviewRequests(1), 1);
    // Page 0 is the overview, so the list on page 1 takes the first kind, page 2 the second and
    // page 3 the third.
    const QList<qint64> kinds = {TransactionTypeSalesQuote, TransactionTypeSalesInvoice, TransactionTypeSalesOrder};
    for (int index = 1; index < 4; ++index) {
        ASSERT_TRUE(page<TransactionListController>(index));
        EXPECT_EQ(page<TransactionListController>(index)->transactionType(), kinds.at(index - 1));
    }
    // Each appearance refreshes the selected company.
    EXPECT_EQ(*companiesAsked, QList<qint64>{41});
}

TEST_F(SalesSection, UserWithoutTheOverviewRightAsksNothingAndOpensHisKindDirectly)
{
    open({"sales_order_quote"});
    // This role has no overview tab to decide on, so the container is there without an answer
    // being given.
    EXPECT_TRUE(requests->types.isEmpty());
    ASSERT_NE(container(), nullptr);
    EXPECT_EQ(tabTitles(), (QStringList{"SALES QUOTE", "SALES ORDER"}));
    EXPECT_TRUE(container()->hasFloatingButton());
    // A button without items opens a form directly on a tap, here the quote form, as the quote tab
    // is the current one.
    EXPECT_TRUE(container()->floatingItems().isEmpty());

    // The events are counted before and after, so what opening the section may already have
    // recorded does not matter.
    const int events = testsupport::analyticsEventsNamed("CREATE_SALES_QUOTE");
    container()->floatingButtonTapped();
    advance(1000);
    EXPECT_EQ(top()->storyboardIdentifier(), "CreateTransactionController");
    EXPECT_EQ(formType(), TransactionTypeSalesQuote);
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_SALES_QUOTE"), events + 1);
}

TEST_F(SalesSection, NoCreateRightNoButton)
{
    open({"accountant"});
    requests->answer({});
    advance(1000);
    EXPECT_EQ(tabTitles(), kOwnerTabs);
    EXPECT_FALSE(container()->hasFloatingButton());
    // The button is not created at all, which is more than being hidden. The accountant still sees
    // all four tabs.
    EXPECT_EQ(container()->findChild<QWidget*>("btnAction"), nullptr);
}

// A user whose roles open none of the tabs is told so where the tabs and pages would be.
TEST_F(SalesSection, NoReadRightShowsTheNoAccessNoticeInPlaceOfTheTabs)
{
    open({"purchasing"});
    advance(1000);
    // The container is made even without a tab, and without an answer from the service, because it
    // carries the notice.
    ASSERT_NE(container(), nullptr);
    EXPECT_TRUE(tabTitles().isEmpty());
    EXPECT_FALSE(container()->menuView()->isVisible());
    auto* notice = container()->findChild<LKEmptyView*>("noAccessView");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    // The notice takes the whole container, the strip's place included, since the strip is hidden
    // as well.
    EXPECT_EQ(notice->geometry(), container()->rect());
    EXPECT_EQ(notice->textLabel()->text(), "No access yet");
    screenshot("sales/sales_controller-no_access");
}

TEST_F(SalesSection, FloatingItemsFollowTheCurrentTabAndItsEvent)
{
    open();
    requests->answer({});
    advance(1000);
    // The items have an order of their own, invoice, order, quote, which differs from the tabs'
    // quote, invoice, order.
    const QList<ModuleMenu> all = {ModuleMenu::invoice, ModuleMenu::order, ModuleMenu::quote};
    EXPECT_EQ(container()->floatingItems(), all);
    platform::ui::FloatingActionButton* button = container()->floatingButton();
    ASSERT_NE(button, nullptr);
    QStringList titles;
    for (platform::ui::FloatingActionButtonItem* item : button->items())
        titles << item->title() + " / " + item->iconName();
    EXPECT_EQ(titles, (QStringList{"create invoice / ic-overview-create-invoice", "create order / ic-overview-create-order",
                                   "create quote / ic-overview-create-quote"}));
    // On the overview tab, where the button has items, a tap opens the menu and the next one
    // closes it; no form appears.
    container()->floatingButtonTapped();
    advance(1000);
    EXPECT_TRUE(button->isOpen());
    screenshot("sales/sales_controller-floating_menu");
    container()->floatingButtonTapped();
    advance(1000);
    EXPECT_FALSE(button->isOpen());

    const int events = testsupport::analyticsEventsNamed("CREATE_SALES_INVOICE");
    // Choosing the tab is enough to record the event, before the button is tapped. The items go at
    // the same time, which turns the button into a direct way to the form.
    select(2);
    EXPECT_EQ(container()->currentIndex(), 2);
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_SALES_INVOICE"), events + 1);
    EXPECT_TRUE(container()->floatingItems().isEmpty());
    answerPages();
    screenshot("sales/sales_controller-invoices");
    // A tap on a list tab opens that tab's form.
    container()->floatingButtonTapped();
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypeSalesInvoice);
    navigationController()->popViewController(false);
    processEvents();

    select(0);
    EXPECT_EQ(container()->floatingItems(), all);
    // A second trip to a list tab and back takes the items away and adds them again; there must
    // still be three of them, not six.
    select(3);
    select(0);
    EXPECT_EQ(container()->floatingItems(), all);  // no duplicates

    container()->floatingItemTapped(ModuleMenu::order);
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypeSalesOrder);
}

TEST_F(SalesSection, OnlyOrderAndQuoteCreateRightsGiveThoseItemsInOrder)
{
    // The two roles add up: the accountant brings the overview, and so the request answered next,
    // while the other role brings the rights to create orders and quotes.
    open({"sales_order_quote", "accountant"});
    requests->answer({});
    advance(1000);
    EXPECT_EQ(container()->floatingItems(), (QList<ModuleMenu>{ModuleMenu::order, ModuleMenu::quote}));
}

TEST_F(SalesSection, NotificationMovesToTheDocumentsTab)
{
    open();
    requests->answer({});
    advance(1000);
    post(qint64(TransactionTypeSalesInvoice));
    advance(400);
    EXPECT_EQ(container()->currentIndex(), 2);
    // Taken 400 ms after the notification, when the tab has already moved. The reload comes within
    // the next 200 ms, so this number holds what was loaded before it and the difference is
    // exactly one.
    const int loads = firstPageRequests(TransactionTypeSalesInvoice);
    advance(200);
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesInvoice), loads + 1);

    // The tab already on screen reloads at once.
    post(int(TransactionTypeSalesInvoice));
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesInvoice), loads + 2);

    // A payment goes to the orders.
    post(qint64(TransactionTypeReceivePayment));
    advance(1000);
    EXPECT_EQ(container()->currentIndex(), 3);

    // Texts, zero and negative numbers name no kind.
    for (const QVariant& ignored : {QVariant(QStringLiteral("1")), QVariant(0), QVariant(-4), QVariant()}) {
        post(ignored);
        advance(1000);
        EXPECT_EQ(container()->currentIndex(), 3);
    }
}

TEST_F(SalesSection, KindWithoutTabSelectsTheFirstTab)
{
    open({"owner"}, false);
    requests->answer({});
    advance(1000);
    EXPECT_EQ(tabTitles(), kOwnerTabs.mid(0, 3));
    // Leaves the first tab beforehand; otherwise ending on index 0 would not prove that the
    // notification did anything.
    select(2);
    post(qint64(TransactionTypeSalesOrder));
    advance(1000);
    EXPECT_EQ(container()->currentIndex(), 0);
}

TEST_F(SalesSection, SaveFollowUps)
{
    open();
    requests->answer({});
    advance(1000);
    const int overviews = overviewRequests(1);

    // A plain reload only touches a list that has loaded.
    container()->onSuccess(testsupport::document(TransactionTypeSalesOrder, 7), false, false, false);
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesOrder), 0);
    select(3);
    ASSERT_EQ(firstPageRequests(TransactionTypeSalesOrder), 1);
    container()->onSuccess(testsupport::document(TransactionTypeSalesOrder, 7), false, false, false);
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesOrder), 2);
    // Saving an order reloads its list and leaves the overview as it is.
    EXPECT_EQ(overviewRequests(1), overviews);

    // Send and detail together: only the e-mail screen, 0.3 seconds later.
    container()->onSuccess(testsupport::document(TransactionTypeSalesInvoice, 8), false, true, true);
    // One millisecond before the delay ends the section is still on top. The order list's count
    // below stays at 2, so this path sends the e-mail without a reload.
    advance(299);
    EXPECT_EQ(top(), screen);
    advance(1000);
    EXPECT_EQ(top()->storyboardIdentifier(), "NewSendEmailController");
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesOrder), 2);
}

// The older e-mail screen opened over the section tells it of a send and of Back: each time the
// current tab's list loads its first page again.
TEST_F(SalesSection, TheOlderEmailScreenReloadsTheCurrentTabAfterASendAndOnBack)
{
    open();
    requests->answer({});
    advance(1000);
    select(2);
    // Choosing the tab has already loaded its list, so the two reloads are counted from here.
    const int loads = firstPageRequests(TransactionTypeSalesInvoice);
    ASSERT_GE(loads, 1);

    // The fake takes the place of the view model as soon as the screen is on the stack. Its held
    // completion is copied out first, because the fake itself moves into the screen; calling that
    // completion later plays the service's answer.
    const auto openEmail = [this] {
        Router::gotoSendEmailView(container(), testsupport::document(TransactionTypeSalesInvoice, 8, "INV-8"));
        auto* email = qobject_cast<SendEmailViewController*>(top());
        auto fake = std::make_unique<detailtest::FakeDetailEmail>();
        auto held = fake->held;
        email->setViewModel(std::move(fake));
        advance(platform::ui::Window::kTransitionMs + 50);
        return held;
    };
    auto held = openEmail();
    QTest::keyClicks(find<MaterialTextField>("txtFieldTo")->textField(), "budi@pelanggan.test");
    // The tap only starts the sending. The screen stays until the held completion is called
    // without an error, and then closes and reports to the section.
    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    (*held)(QString(), std::nullopt, std::nullopt);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesInvoice), loads + 1);

    // The returned completion is not needed here: going back without sending also reloads the
    // list.
    openEmail();
    testsupport::tapOwnBackArrow(top(), QMargins());
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesInvoice), loads + 2);
}

TEST_F(SalesSection, DetailAnswersMoveToTheDocumentsTabAfterHalfASecond)
{
    open();
    requests->answer({});
    advance(1000);
    container()->shouldReloadPage(testsupport::document(TransactionTypeSalesQuote, 3), true);
    // Half a second less one millisecond: the section is still on the overview.
    advance(499);
    EXPECT_EQ(container()->currentIndex(), 0);
    advance(1000);
    EXPECT_EQ(container()->currentIndex(), 1);
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesQuote), 2);  // its first load, then the reload

    container()->transactionDetailDidChange(testsupport::document(TransactionTypeSalesInvoice, 4));
    advance(1100);
    EXPECT_EQ(container()->currentIndex(), 2);
    // A change without a document names no tab, so the current one stays.
    container()->transactionDetailDidChange(nullptr);
    advance(1100);
    EXPECT_EQ(container()->currentIndex(), 2);
}

TEST_F(SalesSection, SideMenuReentryKeepsTheTabsAndReloadsEveryPage)
{
    open();
    requests->answer({});
    advance(1000);
    select(2);
    const int listLoads = firstPageRequests(TransactionTypeSalesInvoice);
    const int overviews = overviewRequests(1);

    screen->reloadDataFromLeftMenu();
    // Coming in from the side menu asks about the overview again, even though the section is
    // already built.
    ASSERT_EQ(requests->held.size(), 1);
    requests->answer({{"show_overview_sales", false}});
    advance(1000);
    // The new answer changes canShowOverview() and not the tabs, so the two may differ until the
    // section is opened anew. Code that finds a tab by its index should go by the pages that are
    // there.
    EXPECT_EQ(tabTitles(), kOwnerTabs);
    EXPECT_FALSE(container()->canShowOverview());
    EXPECT_EQ(container()->currentIndex(), 0);
    EXPECT_GT(overviewRequests(1), overviews);
    // The invoice list had loaded before, so it loads exactly once more, although the section has
    // gone back to the first tab.
    EXPECT_EQ(firstPageRequests(TransactionTypeSalesInvoice), listLoads + 1);
}

// The whole sales-quote tour over the real section and the real quote form: step 1 over the
// quote tab, step 2 over the create button, then a new quote form in tour mode with the last steps.
TEST_F(SalesSection, QuoteTourFirstSteps)
{
    // Marks the tour as not seen, undoing SetUp. It has to come before open(), as the tour shows
    // once the tabs are there.
    platform::UserDefaults::standard().setObject(false, kCheckSalesQuoteTour);
    open();
    requests->answer({});
    advance(1000);
    // The tour lies over the whole window, so it is looked up there; top() would give the
    // section's own navigation stack.
    auto* step1 = qobject_cast<TourQuotation1Controller*>(window()->topViewController());
    ASSERT_TRUE(step1);
    // The tour counts as seen as soon as its first step shows, not after the last one.
    EXPECT_TRUE(UserDefaultUtil::getExistTours(SalesContainerController::kSalesQuoteTour));
    const QFont bold = UIFontExt::smallBoldFont();
    // Uses the bold face of a selected title and rounds up, so that the frame does not cut the
    // text.
    const auto width = [&bold](const QString& title) { return int(std::ceil(QFontMetricsF(bold).horizontalAdvance(title))); };
    // The quote tab starts where the overview tab ends, at that title's width plus 16 points on
    // either side. For a title 80 points wide this is x = 112.
    const QRect tab(width("OVERVIEW") + 32, 50, width("SALES QUOTE") + 32, 52);
    EXPECT_EQ(step1->saleQuoteTabFrame(), tab);
    EXPECT_EQ(step1->delegate(), container());
    // The copy lies on the real quote tab, which the section shows under the overlay with its
    // create button already in place.
    EXPECT_EQ(step1->viewSaleQuoteTabItem()->x(), container()->menuView()->itemView(1)->mapTo(window(), QPoint()).x());
    EXPECT_TRUE(container()->hasFloatingButton());
    screenshot(QStringLiteral("tour/tour_quotation1-over_sales"));

    // Next: the quote tab becomes current and step 2 shows over the section and its create button.
    QTest::mouseClick(step1->nextButton(), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(container()->currentIndex(), 1);
    EXPECT_TRUE(container()->hasFloatingButton());
    auto* step2 = qobject_cast<TourQuotation2Controller*>(window()->topViewController());
    ASSERT_TRUE(step2);
    screenshot(QStringLiteral("tour/tour_quotation2-over_sales"));

    // Next: a new quote form in tour mode, which shows the last steps once its load has returned.
    const int events = testsupport::analyticsEventsNamed("CREATE_SALES_QUOTE");
    QTest::mouseClick(step2->nextBtn(), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(top()->storyboardIdentifier(), "CreateTransactionController");
    EXPECT_EQ(formType(), TransactionTypeSalesQuote);
    // form() is tested first so that a missing form fails the check and is not dereferenced.
    ASSERT_TRUE(form() && form()->isFromTour());
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_SALES_QUOTE"), events + 1);
    auto* steps = qobject_cast<TourQuotation3Controller*>(window()->topViewController());
    ASSERT_TRUE(steps);
    // From here the steps report to the form, no longer to the container as step 1 did.
    EXPECT_EQ(steps->delegate(), form());
    EXPECT_EQ(steps->currentStep(), 3);
    screenshot(QStringLiteral("tour/tour_quotation3-over_form"));
    // Four calls, for steps 3, 4, 5 and 6, lead to step 7, where the OK button is.
    for (int step = 3; step < 7; ++step)
        steps->nextAction();
    QTest::mouseClick(find<QWidget>(QStringLiteral("step7OkButton"), steps), Qt::LeftButton);
    advance(1000);
    // The tour's end takes away its overlay and leaves the new quote form open.
    ASSERT_TRUE(form());
    EXPECT_FALSE(form()->presentedViewController());

    // Seen: the section opens without the tour from now on.
    close();
    // The flag is not touched again, so this opening goes by what the tour itself stored.
    open();
    requests->answer({});
    advance(1000);
    EXPECT_FALSE(qobject_cast<TourQuotation1Controller*>(window()->topViewController()));
}

// Without the overview tab the quote tab comes first: the copy starts at the left edge, as wide as
// the tab's title and 32 points more.
TEST_F(SalesSection, QuoteTourWithoutTheOverviewPointsAtTheFirstTab)
{
    platform::UserDefaults::standard().setObject(false, kCheckSalesQuoteTour);
    open();
    requests->answer({{"show_overview_sales", false}});
    advance(1000);
    ASSERT_FALSE(container()->canShowOverview());
    const QFont bold = UIFontExt::smallBoldFont();
    const int title = int(std::ceil(QFontMetricsF(bold).horizontalAdvance(QStringLiteral("SALES QUOTE"))));
    // Here x is 0, since no overview tab stands before the quote tab; top and height are the same
    // as with the overview.
    EXPECT_EQ(container()->saleQuoteTabFrame(), QRect(0, 50, title + 32, 52));
}

}  // namespace

// The section's numbers as it lies on the phone: the 56-point tab strip, each tab its title with
// 16 points a side and at least 130 wide, the titles' faces, the indicator 8 high reaching 4 below
// the strip and 8 in from the ends, the 1-point border and the 64-point creation button.
TEST_F(SalesSection, NumbersOnTheLaidOutSection)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // The size is set before open(), so the section is laid out for it from the start. Every
        // round opens a new section.
        usePhoneSize(phone);
        open();
        requests->answer(QJsonObject{{"overview", QJsonObject{}}});
        advance(1000);
        answerPages();
        ASSERT_TRUE(container());
        // A tab in the middle of the strip, where the indicator covers the full tab. The first
        // tab, where it is drawn in, is measured separately below.
        select(1);
        platform::ui::PagingMenuView* strip = container()->menuView();
        ASSERT_TRUE(strip);
        const auto tabWidth = [&](int index) {
            // Fitted to the title in the wider of its two faces, so that a tab keeps its width when chosen.
            const double title = std::max(QFontMetricsF(strip->itemTitleFont(0)).horizontalAdvance(strip->itemTitle(index)),
                                          QFontMetricsF(strip->itemTitleFont(1)).horizontalAdvance(strip->itemTitle(index)));
            // A title 80.3 points wide needs 81 + 32 = 113 and gets the minimum of 130; one of
            // 110.2 needs 111 + 32 and gets 143.
            return std::max(130.0, std::ceil(title) + 32);
        };
        // Each row holds a name, the expected number and a function that measures. Expected values
        // are taken now, while the functions run inside expectLaidOut, so the selected tab must
        // not change in between. The indicator's top of 52 and height of 8 end at 60, which is 4
        // below the 56-point strip.
        QList<testsupport::LaidOutNumber> rows{
            {"tab strip height", 56, [&] { return testsupport::frameIn(strip).height(); }},
            {"tab strip width", 375, [&] { return testsupport::frameIn(strip).width(); }},
            {"selected title face", 14, [&] { return strip->itemTitleFont(1).pixelSize(); }},
            {"selected title bold", 1, [&] { return strip->itemTitleFont(1).weight() >= QFont::DemiBold; }},
            {"title face", 14, [&] { return strip->itemTitleFont(0).pixelSize(); }},
            {"title regular", 0, [&] { return strip->itemTitleFont(0).weight() >= QFont::DemiBold; }},
            {"indicator height", 8, [&] { return strip->indicator()->height(); }},
            {"indicator top", 52, [&] { return testsupport::frameIn(strip->indicator(), strip).top(); }},
            {"indicator left inside the selected tab", 0,
             [&] { return strip->indicator()->x() - strip->itemView(1)->x(); }},
            {"indicator width on the selected tab", strip->itemView(1)->width(),
             [&] { return strip->indicator()->width(); }},
            {"border height", 1, [&] { return strip->border()->height(); }},
            {"creation button size", 64, [&] { return container()->floatingButton()->width(); }},
            {"creation button height", 64, [&] { return container()->floatingButton()->height(); }},
        };
        // The index is captured by value, because the function runs after this loop, when i is
        // gone. The strip lives on and can be held by reference.
        for (int i = 0; i < strip->itemFrames().size(); ++i)
            rows.append({QStringLiteral("tab %1 width").arg(i), tabWidth(i), [&, i] { return strip->itemView(i)->width(); }});
        testsupport::expectLaidOut(rows, 1.0);
        // On the first tab the indicator starts 8 points in and is 8 narrower, so it still ends at
        // the tab's right edge: a tab of 130 gives 122.
        select(0);
        testsupport::expectLaidOut({
            {"indicator 8 in from the first tab's start", 8, [&] { return strip->indicator()->x() - strip->itemView(0)->x(); }},
            {"indicator width on the first tab", strip->itemView(0)->width() - 8, [&] { return strip->indicator()->width(); }},
        }, 1.0);
        close();
        // As the record outlives the closed section, it is emptied before the next phone size.
        requests->types.clear();
    }
}
