// The settings screen opened by the router as the side menu opens it: groups by role, header and
// version line, the company refresh one at a time and its failures, the rows with the real
// screens they open, the language choice, the banners after the company screens' saves and the
// company list's pick handed to the side menu.
#include "setting_test_support.h"

#include "app/storyboards.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_notification_view.h"
#include "platform/external_url.h"
#include "platform/localization.h"
#include "platform/push_notifications.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/side_menu_container.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/company/company_controller.h"
#include "screens/company/company_storyboard.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/company/list_of_company_controller.h"
#include "screens/setting/cells/setting_footer_table_cell.h"
#include "screens/setting/cells/setting_header_cell.h"
#include "screens/setting/cells/setting_item_cell.h"
#include "screens/setting/open_web_controller.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_controller.h"
#include "screens/setting/setting_storyboard.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/router.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/side_menu_controller.h"
#include "models/term.h"
#include "session/company.h"
#include "support/bottom_room.h"
#include "support/records.h"
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "utils/language_util.h"
#include "services/helper.h"
#include "utils/constants_service.h"
#include "utils/preference_keys.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using platform::ui::IndexPath;
using platform::ui::NavigationController;
using platform::ui::ScreenFactory;
using platform::ui::ViewController;
using settingtest::HeldCompanies;

namespace {

// Where the language choice returns to.
class DashboardStandIn : public ViewController {
    Q_OBJECT
};

// Builds the smallest company record these tests need, with an empty feature object. The ids
// matter later: 11 is the company signed in with and 12 the other one in the user's list, so
// recorded switches can be told apart by id.
QJsonObject company(qint64 id, const QString& name)
{
    return QJsonObject{{"id", id}, {"name", name}, {"feature", QJsonObject{}}};
}

// Saves every company it is given, as the service would.
class SavingCompanies : public CompanyViewModel {
public:
    // Answers within the call itself, with an empty list and no error, so the screen under test is
    // never left waiting for its terms.
    void getTerm(qint64, const QString&, ListCompletion<Term> completion) const override
    {
        completion(QList<std::shared_ptr<Term>>(), 1, std::nullopt);
    }
    // Hands back a copy of the very company it was given and no error, so a save succeeds at once
    // and with the values the screen sent.
    void update(const Company& company, CompanyCompletion completion) const override
    {
        // Counted before the completion runs, because the completion may set off the screen's
        // departure, and this object belongs to that screen.
        ++*saves;
        completion(std::make_shared<Company>(company), std::nullopt);
    }
    // Outlives the screen, which goes once it has saved.
    std::shared_ptr<int> saves = std::make_shared<int>(0);
};

// Fixture around a real settings screen whose company service is replaced by HeldCompanies. The
// refresh begun at load stays open until a test calls companies->answer(), which lets a test act
// both during and after it. The usual order is open(), answer(), then taps. A test that needs
// other surroundings, such as another bundle or no push permission, changes them between SetUp()
// and open().
class SettingScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::Bundle::setInfoDictionaryOverride(settingtest::bundleWith());
        AppStoryboards::registerAll();
        ScreenFactory::shared().registerScreen(SettingStoryboard::kName, SettingStoryboard::kSettingController, [this] {
            auto* made = new SettingController;
            auto fake = std::make_unique<HeldCompanies>();
            // The plain pointer is taken before ownership moves to the controller. Each settings
            // screen made sets it anew, so a test that opens several screens talks to the service
            // of the latest one.
            companies = fake.get();
            made->setCompanyViewModel(std::move(fake));
            return made;
        });
        ScreenFactory::shared().registerScreen(ShellStoryboard::kDashboard, ShellStoryboard::kDashboardController,
                                               [] { return new DashboardStandIn; });
        // Gives the push notification row its permission, so that by default it opens its screen.
        // The test of the refused case takes this back with reset() before it opens the settings.
        platform::PushNotifications::shared().registerForRemoteNotifications();
        // Keeps links and mails from reaching the desktop: the address is only recorded, and the
        // answer is whatever desktopOpens holds at the moment of the tap. A test may therefore set
        // the flag after SetUp() and still see it used.
        platform::ExternalUrl::setOpener([this](const QUrl& url) {
            opened << url;
            return desktopOpens;
        });
    }
    void TearDown() override
    {
        close();
        // The opener captures this fixture, so it is taken out before the fixture is destroyed;
        // the settings factory has the same tie and is replaced by registerAll() below.
        platform::ExternalUrl::setOpener({});
        platform::PushNotifications::shared().reset();
        platform::Bundle::setInfoDictionaryOverride(std::nullopt);
        // Two tests switch the language to "id". The choice is not kept in the fixture, so without
        // this line the English texts expected by later tests could fail.
        Helper::setCurrentLanguage(QStringLiteral("en"));
        AppStoryboards::registerAll();
        ScreenTest::TearDown();
    }

    // Signs in with the given roles and the same user and companies each time. Company 11 is the
    // current one and stands at row 0 of the company list, company 12 at row 1. Calling it while a
    // screen is open changes the session beneath that screen, which the test of the rebuilt groups
    // relies on.
    void signIn(const QStringList& roles)
    {
        testsupport::signInAs(roles, company(11, "PT Maju Jaya"),
                              QJsonObject{{"name", "Sari Dewi"},
                                          {"company_lists", QJsonArray{company(11, "PT Maju Jaya"),
                                                                       company(12, "CV Sinar Terang")}}});
    }

    // The side menu's road: a plain screen at the root of the centre stack, the settings pushed on it.
    SettingController* open(const QStringList& roles = {"owner"})
    {
        signIn(roles);
        show(new ViewController, Container::Navigation);
        Router::gotoSetting(navigationController());
        // The push is animated, so the clock is moved on by one transition before the top of the
        // stack is read and tapped.
        advance(platform::ui::Window::kTransitionMs);
        screen = qobject_cast<SettingController*>(navigationController()->topViewController());
        EXPECT_TRUE(screen);
        return screen;
    }

    platform::ui::TableView* table() const { return screen->tableview(); }
    // The dynamic cast gives null when the row holds another kind of cell, which lets a test
    // assert the kind and the content in one go.
    template <class T>
    T* cell(int section, int row) const
    {
        return dynamic_cast<T*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // A row that is not a SettingItemCell is written as "?" instead of being left out, so
    // positions in the list stay equal to row numbers. tapRow() uses such a position directly as
    // its row.
    QStringList titles(int section) const
    {
        QStringList names;
        for (int row = 0; row < table()->numberOfRowsInSection(section); ++row) {
            auto* item = cell<SettingItemCell>(section, row);
            names << (item ? item->lblName()->text() : QStringLiteral("?"));
        }
        return names;
    }
    // Taps the row titled by `key` of table "Setting".
    void tapRow(const char* key)
    {
        // Sections 1 to 3 are the groups; 0 holds the company header and 4 the version line. The
        // row is looked up by its title in the current language, so this works after a language
        // switch as well, and a row hidden from the role ends in the failure below.
        for (int section = 1; section <= 3; ++section) {
            const int row = int(titles(section).indexOf(platform::localized(key, "Setting")));
            if (row < 0)
                continue;
            // The click goes to a real widget, so the row is first brought into view and the
            // pending layout is allowed to settle.
            table()->scrollToRow(IndexPath::forRow(row, section));
            processEvents();
            QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)), Qt::LeftButton);
            advance(platform::ui::Window::kTransitionMs);
            return;
        }
        ADD_FAILURE() << "no row " << key;
    }
    // The top of the navigation stack only. An alert does not show up here; tests look for one
    // through window()->topViewController().
    ViewController* top() const { return navigationController()->topViewController(); }
    QString bannerText() const { return testsupport::lastBannerText(screen->arrNotification()); }

    // Becomes null by itself once the screen is destroyed, for instance by close() between two
    // rounds of a loop.
    QPointer<SettingController> screen;
    // Not owned: it belongs to the controller made last and is valid only as long as that
    // controller lives.
    HeldCompanies* companies = nullptr;
    QList<QUrl> opened;
    bool desktopOpens = true;
};

}  // namespace

// The role alone decides the first group: an owner sees three rows, sales lose the company
// profile, and an accountant keeps just the list of companies. The other two groups are the same
// for each of the three roles. Each round opens a new screen, since the roles are signed in before
// it is built.
TEST_F(SettingScreen, ShowsTheCompanyHeaderGroupsByRoleAndTheVersionLine)
{
    struct Case {
        QStringList roles;
        QStringList companyRows;
        const char* picture;
    };
    const QList<Case> cases = {
        {{"owner"}, {"List of Companies", "Company Profile", "Transactions"}, "setting/setting-owner"},
        {{"sales"}, {"List of Companies", "Transactions"}, "setting/setting-sales"},
        {{"accountant"}, {"List of Companies"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString());
        open(c.roles);
        companies->answer();
        processEvents();
        EXPECT_EQ(screen->title(), "Settings");
        ASSERT_EQ(table()->numberOfSections(), 5);
        auto* header = cell<SettingHeaderCell>(0, 0);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->lblCompanyName()->text(), "PT Maju Jaya");
        EXPECT_EQ(header->lblUserName()->text(), "Sari Dewi");
        EXPECT_EQ(titles(1), c.companyRows);
        EXPECT_EQ(titles(2), QStringList({"Language", "Push Notification", "Security"}));
        EXPECT_EQ(titles(3), QStringList({"Contact Us", "Guide Book", "Privacy Policy"}));
        auto* groupName = find<LKLabel>("lblGroupName", table()->headerViewForSection(1));
        EXPECT_EQ(groupName->text(), "Settings");
        EXPECT_EQ(table()->headerViewForSection(1)->height(), SettingController::kGroupHeaderHeight);
        // The group title: semibold 14, 20 points high at (16, 24).
        EXPECT_EQ(groupName->font().pixelSize(), 14);
        EXPECT_EQ(groupName->font().weight(), QFont::DemiBold);
        EXPECT_EQ(groupName->geometry().topLeft(), QPoint(16, 24));
        EXPECT_EQ(groupName->height(), 20);
        if (c.picture)
            screenshot(c.picture);
        // The version line may lie below the visible part of the table, so it is scrolled in
        // before its cell is asked for.
        table()->scrollToRow(IndexPath::forRow(0, 4), platform::ui::TableView::ScrollPosition::Bottom);
        processEvents();
        auto* footer = cell<SettingFooterTableCell>(4, 0);
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->versionLabel()->text(), "Version 2.3.1 (120)");
        close();
    }
}

// The table ends with 16 points of bottom inset, into which the version line scrolls.
TEST_F(SettingScreen, TheVersionLineScrollsIntoTheSixteenPointsBelowIt)
{
    open({"owner"});
    companies->answer();
    window()->resize(375, 400);
    processEvents();
    testsupport::expectRowsScrollIntoBottomRoom(table(), screen.data(), 16);
}

TEST_F(SettingScreen, AVersionLineWithoutABuildNumberSaysVersionAlone)
{
    // Removing the build number empties the whole line, not just the part in brackets: "Version
    // 2.3.1 (120)" becomes "Version " with its trailing space. The bundle is replaced before
    // open(), so the screen never sees the complete one.
    QJsonObject info = settingtest::bundleWith();
    info.remove("CFBundleVersion");
    platform::Bundle::setInfoDictionaryOverride(info);
    open();
    table()->scrollToRow(IndexPath::forRow(0, 4), platform::ui::TableView::ScrollPosition::Bottom);
    processEvents();
    EXPECT_EQ(cell<SettingFooterTableCell>(4, 0)->versionLabel()->text(), "Version ");
}

TEST_F(SettingScreen, RowLinesFrameEachGroupAndOnlyTheLanguageRowShowsTheLanguage)
{
    auto* row = show(new SettingItemCell);
    struct Case {
        bool first, last;
        int count;
        bool top, centre, bottom;
    };
    // The rule behind the table: the top line shows on the first row, the bottom line on the last,
    // and the centre line on each row that is not the last. A single row is both first and last,
    // so it has top and bottom but no centre. The count does not alter this: the last of two and
    // the last of three look the same.
    for (const Case& c : QList<Case>{{true, true, 1, true, false, true},
                                     {true, false, 2, true, true, false},
                                     {false, true, 2, false, false, true},
                                     {false, false, 3, false, true, false},
                                     {false, true, 3, false, false, true}}) {
        row->loadData(c.first, c.last, c.count, SettingMenu("Security", "Security"));
        SCOPED_TRACE(QStringLiteral("first %1 last %2 of %3").arg(c.first).arg(c.last).arg(c.count).toStdString());
        // isVisibleTo(row) asks whether the line would show if the row did, so the check does not
        // depend on the state of the windows around it.
        EXPECT_EQ(row->vLineTop()->isVisibleTo(row), c.top);
        EXPECT_EQ(row->vLineCenter()->isVisibleTo(row), c.centre);
        EXPECT_EQ(row->vLineBottom()->isVisibleTo(row), c.bottom);
    }
    row->loadData(true, false, 3, SettingMenu(platform::localized("Options-Language", "Setting"), "Language"));
    EXPECT_FALSE(row->imgArrow()->isVisibleTo(row));
    EXPECT_EQ(row->lblSubName()->text(), "English");
    // Reused for another row, it shows the arrow and no language again.
    row->loadData(false, false, 3, SettingMenu("Security", "Security"));
    EXPECT_TRUE(row->imgArrow()->isVisibleTo(row));
    EXPECT_EQ(row->lblSubName()->text(), "");
    EXPECT_EQ(row->iconName(), "Security");
    // The language row is known by its title in the current language.
    Helper::setCurrentLanguage(QStringLiteral("id"));
    // The title is looked up again after the switch. One kept from the English round would no
    // longer match the current language, and the row would not be taken for the language row.
    row->loadData(true, false, 3, SettingMenu(platform::localized("Options-Language", "Setting"), "Language"));
    EXPECT_EQ(row->lblSubName()->text(), "Bahasa");
}

// The list of requested ids shows when a request really went out. It holds 11 once after loading,
// is unchanged by a pull made meanwhile, and becomes 11, 11 only when a pull follows the answer.
// One answer clears both the calling flag and the spinner, whichever of them began the wait.
TEST_F(SettingScreen, TheCompanyIsRefreshedOnceAtATimeAtLoadAndByPullingDown)
{
    open();
    EXPECT_EQ(companies->switched, QList<qint64>({11}));
    EXPECT_TRUE(screen->isCallingApi());
    // A pull while the load's refresh runs asks nothing more; its spinner ends with that refresh.
    table()->triggerPullToRefresh();
    EXPECT_EQ(companies->switched.size(), 1);
    companies->answer();
    processEvents();
    EXPECT_FALSE(screen->isCallingApi());
    EXPECT_FALSE(table()->pullToRefreshControl()->isLoading());
    table()->triggerPullToRefresh();
    EXPECT_EQ(companies->switched, QList<qint64>({11, 11}));
    companies->answer();
    EXPECT_FALSE(table()->pullToRefreshControl()->isLoading());
}

// Two errors in one run: code -1001 brings an alert with a retry button, code -1009 just a banner.
// The retry sends the second request, which stays open until the offline error answers it. The
// count remaining at 2 afterwards shows that being offline does not start another attempt.
TEST_F(SettingScreen, AFailedRefreshKeepsTheRowsAndOffersARetryOnlyForATimeOut)
{
    open();
    platform::Error timedOut;
    timedOut.code = -1001;
    timedOut.message = "The request timed out.";
    companies->answer(timedOut);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert);
    // The rows were built from the session before the refresh was answered, and the failure leaves
    // all three in place.
    EXPECT_EQ(titles(1).size(), 3);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry", "Common")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(companies->switched.size(), 2);

    platform::Error offline;
    offline.code = -1009;
    companies->answer(offline);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(bannerText(), platform::localized("NoConnection-Detail", "Common"));
    EXPECT_FALSE(qobject_cast<platform::ui::AlertController*>(window()->topViewController()));
    EXPECT_EQ(companies->switched.size(), 2);
    EXPECT_FALSE(screen->isCallingApi());
}

TEST_F(SettingScreen, TheProfileOpensForOwnersOnlyAndNeverWhileARefreshRuns)
{
    open({"owner"});
    // The load's refresh still runs: the header and the profile row do nothing.
    QTest::mouseClick(find<QPushButton>("btnCompany"), Qt::LeftButton);
    tapRow("Options-Company");
    tapRow("Options-Transactions");
    // One check covers the three taps above: had the header, the profile row or the transactions
    // row pushed a screen, the settings would no longer be on top.
    EXPECT_EQ(top(), screen);
    companies->answer();
    QTest::mouseClick(find<QPushButton>("btnCompany"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* profile = qobject_cast<CompanyController*>(top());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->delegateObject(), screen);
    navigationController()->popViewController(false);
    close();

    open({"sales"});
    // Answered before the tap, so that the role is the only thing left that can hold the profile
    // back. With the refresh still open, the check would pass for an owner too.
    companies->answer();
    QTest::mouseClick(find<QPushButton>("btnCompany"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen);
}

TEST_F(SettingScreen, RowsOpenTheirScreensWithTheSettingsAsTheirDelegate)
{
    open();
    companies->answer();

    tapRow("Options-ListOfCompanies");
    auto* list = qobject_cast<ListOfCompanyController*>(top());
    ASSERT_TRUE(list);
    // The delegate is the link by which a company screen reports to the settings, so the list and
    // the transactions must both hold this very screen, not merely one of the same type.
    EXPECT_EQ(list->delegateObject(), screen);
    navigationController()->popViewController(false);

    tapRow("Options-Transactions");
    auto* transactions = qobject_cast<CompanyTransactionController*>(top());
    ASSERT_TRUE(transactions);
    EXPECT_EQ(transactions->delegateObject(), screen);
    navigationController()->popViewController(false);

    tapRow("Options-Security");
    EXPECT_TRUE(qobject_cast<SecurityController*>(top()));
    navigationController()->popViewController(false);

    tapRow("Options-PushNotification");
    EXPECT_TRUE(qobject_cast<PushNotificationController*>(top()));
    navigationController()->popViewController(false);
    processEvents();
}

TEST_F(SettingScreen, WithoutNotificationPermissionThePushRowAsksToAllowThem)
{
    platform::PushNotifications::shared().reset();
    open();
    companies->answer();
    tapRow("Options-PushNotification");
    // The alert lies above the navigation stack, so it is found through the window, while top()
    // further down still gives the settings and proves that the push screen was not opened.
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->buttonWithTitle(platform::localized("Notification-GoToSettings", "Setting")));
    EXPECT_TRUE(alert->buttonWithTitle(platform::localized("Common-Cancel", "Common")));
    EXPECT_EQ(top(), screen);
    screenshot("setting/setting-push_permission");
}

TEST_F(SettingScreen, ContactUsHandsAMailAddressToTheDesktop)
{
    open();
    companies->answer();
    tapRow("Options-ContactUs");
    ASSERT_EQ(opened.size(), 1);
    const QUrl mail = opened.first();
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), Constants::InfoMail::kContactUsEmail());
    // Subject and body travel percent-encoded in the address. Reading them fully decoded lets them
    // be compared with the plain localized texts, spaces and line breaks included.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("cc", QUrl::FullyDecoded), Constants::InfoMail::kContactUsCC());
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), platform::localized("ContactUs-Subject", "Contact"));
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), platform::localized("ContactUs-Body", "Contact"));
}

TEST_F(SettingScreen, ContactUsWithoutAMailProgramSaysSoAndShowsTheAddress)
{
    // The opener still records the address but reports failure, so the test sees one attempt in
    // the list and then the alert that replaces the mail program.
    desktopOpens = false;
    open();
    companies->answer();
    tapRow("Options-ContactUs");
    EXPECT_EQ(opened.size(), 1);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert) << "the tap said nothing";
    EXPECT_EQ(alert->alertTitle(), "Contact Us");
    EXPECT_EQ(alert->message(), "There is no mail program on this computer. Write to us at " +
                                    Constants::InfoMail::kContactUsEmail() + ".");
    screenshot("setting/setting-contact_us_no_mail_program");
    QTest::mouseClick(alert->buttonWithTitle("OK"), Qt::LeftButton);
    advance(300);
    EXPECT_EQ(top(), screen);
}

TEST_F(SettingScreen, TheGuideBookOpensWithItsTitleAndThePrivacyPolicyWithNone)
{
    struct Case {
        const char* row;
        QString url;
        QString title;
    };
    for (const Case& c : QList<Case>{{"Options-GuideBook", Constants::Endpoint::kGuideBookURLEN(), "Guide Book"},
                                     {"Options-PrivacyPolicy", Constants::Endpoint::kPrivacyPolicyURLEN(), ""}}) {
        SCOPED_TRACE(c.row);
        open();
        companies->answer();
        tapRow(c.row);
        // The page is not pushed but presented in a navigation stack of its own, so it is reached
        // through the settings' presented controller and top() would not find it.
        auto* stack = qobject_cast<NavigationController*>(screen->presentedViewController());
        ASSERT_TRUE(stack);
        auto* page = qobject_cast<OpenWebController*>(stack->rootViewController());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->urlString(), c.url);
        EXPECT_EQ(page->titleLocal(), c.title);
        EXPECT_EQ(stack->modalPresentationStyle(), ViewController::ModalPresentationStyle::FullScreen);
        close();
    }
}

TEST_F(SettingScreen, TheLanguageChoiceStoresTheCodeSwitchesTheTextsAndReturnsToTheDashboard)
{
    open();
    companies->answer();
    tapRow("Options-Language");
    LKPopoverView* chooser = screen->popoverLanguage();
    ASSERT_TRUE(chooser->popover()->isShown());
    ASSERT_EQ(chooser->tableView()->numberOfRowsInSection(0), 2);
    // Fetches the cell afresh at each use, so that the tap after the chooser's second opening does
    // not go to a cell remembered from the first.
    auto item = [&](int row) {
        return qobject_cast<LKListItemCell*>(chooser->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    };
    EXPECT_EQ(item(0)->textLabel()->text(), "English");
    EXPECT_EQ(item(1)->textLabel()->text(), "Bahasa");
    EXPECT_TRUE(item(0)->isChecked());
    EXPECT_FALSE(item(1)->isChecked());
    advance(200);
    screenshot("setting/setting-language");

    // The active language changes nothing and stays here.
    QTest::mouseClick(item(0), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen);
    // Nothing may be written when the active language is picked: the key has to be absent, not
    // merely hold "en".
    EXPECT_FALSE(platform::UserDefaults::standard().contains(kUserDefaultLanguage));

    // The row is found again by its English title, which also shows that the first pick left the
    // texts as they were.
    tapRow("Options-Language");
    QTest::mouseClick(item(1), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(platform::UserDefaults::standard().stringForKey(kUserDefaultLanguage), "id");
    EXPECT_EQ(platform::localized("Options-Title", "Setting"), "Pengaturan");
    EXPECT_TRUE(qobject_cast<DashboardStandIn*>(top()));
}

TEST_F(SettingScreen, CompanySavesShowTheirBannerAndAProfileSaveRebuildsTheGroups)
{
    open({"owner"});
    companies->answer();
    // The roles changed meanwhile; only a profile save builds the groups again.
    signIn({"sales"});
    // The two delegate calls are made directly, to compare them on one screen. After the
    // transaction save the owner's three rows remain although the session now says sales; after
    // the profile save the group is down to the two rows of that role.
    screen->onTransactionSettingUpdated();
    advance(0);
    EXPECT_EQ(bannerText(), "Company settings updated");
    EXPECT_EQ(titles(1).size(), 3);
    screen->onCompanySettingUpdated();
    // Time for one complete banner to slide in, stay and slide out, plus 50 ms to spare, so the
    // first banner has had its turn before the second text is read.
    advance(2 * LKNotificationView::kSlideMs + LKNotificationView::kStayMs + 50);
    EXPECT_EQ(bannerText(), "Company profile updated");
    EXPECT_EQ(titles(1), QStringList({"List of Companies", "Transactions"}));
}

TEST_F(SettingScreen, ASaveOfTheRealTransactionSettingsShowsItsBannerOnTheSettings)
{
    auto saves = std::make_shared<int>(0);
    // Replaces the real factory for this test only; registerAll() in TearDown() puts it back.
    ScreenFactory::shared().registerScreen(CompanyStoryboard::kName, CompanyStoryboard::kCompanyTransactionController,
                                           [saves] {
                                               auto* made = new CompanyTransactionController;
                                               auto fake = std::make_unique<SavingCompanies>();
                                               // The fake gets the test's own counter in place of
                                               // the one it was made with. Shared ownership keeps
                                               // the number readable at the end, when the
                                               // transaction screen and its service have been left.
                                               fake->saves = saves;
                                               made->setViewModel(std::move(fake));
                                               return made;
                                           });
    open({"owner"});
    companies->answer();
    tapRow("Options-Transactions");
    ASSERT_TRUE(qobject_cast<CompanyTransactionController*>(top()));
    QTest::mouseClick(find<QPushButton>("btnDeposit"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("btnSave"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(*saves, 1);
    // The test pops nothing itself: the save has to bring the settings back to the top.
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(bannerText(), "Company profile updated");
    screenshot("setting/setting-saved");
}

// Built without open(), because the pick has to pass through a real side menu shell. The path is:
// settings, company list, pick of a row, back to the settings, and the switch request made by the
// menu.
TEST_F(SettingScreen, ACompanyPickedInTheListIsSwitchedByTheSideMenu)
{
    signIn({"owner"});
    auto* shell = new ContainerSideMenuController(new NavigationController(new ViewController));
    show(shell);
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    auto* menu = qobject_cast<SideMenuController*>(shell->leftViewController());
    ASSERT_TRUE(menu);
    auto menuCompanies = std::make_unique<HeldCompanies>();
    // The menu gets a service separate from the one in the settings. An id recorded here can
    // therefore only come from the menu, not from the settings' own refresh of company 11.
    HeldCompanies* switches = menuCompanies.get();
    menu->setCompanyViewModel(std::move(menuCompanies));
    auto* centre = qobject_cast<NavigationController*>(shell->rootViewController());
    ASSERT_TRUE(centre);
    Router::gotoSetting(centre);
    advance(platform::ui::Window::kTransitionMs);
    // Set by hand, since open() was not used; table() reads this pointer.
    screen = qobject_cast<SettingController*>(centre->topViewController());
    ASSERT_TRUE(screen);
    companies->answer();

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    advance(platform::ui::Window::kTransitionMs);
    auto* list = qobject_cast<ListOfCompanyController*>(centre->topViewController());
    ASSERT_TRUE(list);
    // Row 1 is the second entry of the signed-in user's company list, CV Sinar Terang with id 12,
    // which is the id expected from the menu below.
    list->didSelectRowAtIndexPath(list->tableview(), IndexPath::forRow(1, 0));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(centre->topViewController(), screen);
    EXPECT_EQ(switches->switched, QList<qint64>({12}));
}

#include "setting_controller_test.moc"

// The settings' numbers as they lie on the phone: the header and version sections' thin headers
// and every section's thin footer (whole pixels for the 0.01 points given), the 50-point group
// headers as wide as the screen with their title at (16, 24), 20 high, semibold 14 (the 16 points
// below the version line are held above, on a window short enough to scroll).
TEST_F(SettingScreen, NumbersOnTheLaidOutSettings)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        open({"owner"});
        companies->answer();
        processEvents();
        // Looked up at each measurement rather than once, so it refers to the header the table
        // holds at that moment.
        const auto title = [&](int section) { return find<LKLabel>("lblGroupName", table()->headerViewForSection(section)); };
        QList<testsupport::LaidOutNumber> rows{
            {"header row's section header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"version line's section header", 0, [&] {
                 testsupport::laidOutFooterHeight(table(), 4);
                 // Only this value is compared; the footer height asked for just before is
                 // dropped.
                 return testsupport::laidOutHeaderHeight(table(), 4);
             }},
        };
        for (int section = 1; section <= 3; ++section) {
            const QString group = QStringLiteral("group %1 ").arg(section);
            // The section is captured by value because the measurements run later, in
            // expectLaidOut(), when the loop variable is gone. The outer names are captured by
            // reference, which holds as long as the rows are measured within the same round.
            rows.append({group + "header height", 50, [&, section] { return testsupport::laidOutHeaderHeight(table(), section); }});
            // A fixed 375 and not phone.width(), so the check holds only for phone sizes of that
            // width.
            rows.append({group + "header width", 375, [&, section] { return table()->headerViewForSection(section)->width(); }});
            rows.append({group + "title x", 16, [&, section] { return testsupport::frameIn(title(section), table()->headerViewForSection(section)).left(); }});
            rows.append({group + "title y", 24, [&, section] { return testsupport::frameIn(title(section), table()->headerViewForSection(section)).top(); }});
            rows.append({group + "title height", 20, [&, section] { return title(section)->height(); }});
            rows.append({group + "title face", 14, [&, section] { return testsupport::fontSizeOf(title(section)); }});
            // A yes or no is measured as a number here: 1 means the face counts as bold.
            rows.append({group + "title semibold", 1, [&, section] { return testsupport::fontIsBold(title(section)); }});
        }
        for (int section = 0; section <= 3; ++section)
            rows.append({QStringLiteral("section %1 footer").arg(section), 0,
                         [&, section] { return testsupport::laidOutFooterHeight(table(), section); }});
        testsupport::expectLaidOut(rows);
        // Closed after the measuring, since the lambdas read the live table; the next size then
        // starts with a new screen.
        close();
    }
}
