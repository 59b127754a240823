// The owner's road through what he sets for himself: another company from the side menu's header,
// whose dashboard shows that company's own books; the app in Indonesian and back, a PIN that locks
// the next cold start, and sign-out.
#include "journey.h"

#include "app/app_lock.h"

#include "components/lk_keyboard.h"
#include "components/lk_popover_view.h"
#include "platform/ui/popover.h"
#include "screens/setting/cells/setting_header_cell.h"
#include "screens/setting/cells/setting_item_cell.h"
#include "screens/setting/pin_code_view.h"
#include "screens/setting/pin_code_view_controller.h"
#include "components/bordered_text_view.h"
#include "components/material_text_field.h"
#include "screens/company/company_controller.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_controller.h"
#include "screens/shell/cells/side_menu_company_cell.h"
#include "screens/shell/walkthrough_pager.h"
#include "session/company.h"
#include "session/user.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class SettingsJourney : public walk::Journey {
protected:
    // The menu's entry titles the user sees.
    static QStringList menuTitles()
    {
        QStringList titles;
        for (const auto& [title, path] : menuEntries())
            titles << title;
        return titles;
    }

    // Opens the settings from the side menu's gear.
    static SettingController* openSettings()
    {
        openMenu();
        click(waitForShown<QWidget>(QStringLiteral("btnSetting")));
        if (!waitFor(menuClosed))
            return nullptr;
        return waitForScreen<SettingController>();
    }

    // Taps the settings row named `name` (as the row shows it).
    static void tapSettingsRow(SettingController* settings, const QString& name)
    {
        platform::ui::TableView* table = settings->tableview();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const auto path = platform::ui::IndexPath::forRow(row, section);
                table->scrollToRow(path);
                auto* cell = qobject_cast<SettingItemCell*>(table->cellForRowAtIndexPath(path));
                if (cell && cell->lblName()->text() == name) {
                    ASSERT_TRUE(waitFor([&] { return walk::reachable(cell); })) << where();
                    click(cell);
                    return;
                }
            }
        }
        FAIL() << "no settings row " << name.toStdString() << "\n" << where();
    }

    // The row of the shown popover's list at `index`, once it has faded in.
    static QWidget* popoverRow(int index)
    {
        const QList<QWidget*> panels =
            walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject);
        auto* list = panels.isEmpty() ? nullptr : panels.first()->findChild<platform::ui::TableView*>();
        return list ? list->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(index, 0)) : nullptr;
    }

    // Taps `digits` on the PIN pad on top, as the user does, and waits for its check.
    static void typePin(const QString& digits)
    {
        auto* keyboard = waitForShown<LKKeyboard>(QStringLiteral("keyboard"));
        ASSERT_TRUE(keyboard) << where();
        for (const QChar c : digits)
            click(keyboard->btnArray()[c.digitValue()]->btnKeypad());
        ASSERT_TRUE(waitFor(
            [] {
                auto* pad = shown<PinCodeView>(QStringLiteral("mView"));
                return !pad || !pad->isChecking();
            },
            60000))
            << where();
    }
    // The body of the last PATCH of the selected company the service received ({} when none).
    static QJsonObject lastCompanyUpdate()
    {
        const auto user = User::defaultUser();
        if (!user || !user->selectedCompany)
            return {};
        const QString path = QStringLiteral("v1/companies/%1").arg(user->selectedCompany->ID);
        const QJsonArray all = sandbox->requests();
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            const QJsonObject request = all[i].toObject();
            if (request["method"].toString() == QLatin1String("PATCH") && request["path"].toString().endsWith(path))
                return request["json"].toObject();
        }
        return {};
    }

    // The settings' banner after a save, once it has been told.
    static bool bannerShown(const QString& text) { return walk::shownLabel(text) != nullptr; }
};

TEST_F(SettingsJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

// The profile's phone typed with spaces around it is saved without them: the service gets the
// whole company under "company", the settings say so and the app keeps the new phone.
TEST_F(SettingsJourney, APhoneSavedFromTheCompanyProfileIsTheOneTheServiceAndTheAppKeep)
{
    SettingController* settings = openSettings();
    ASSERT_TRUE(settings) << where();
    tapSettingsRow(settings, QStringLiteral("Company Profile"));
    auto* profile = waitForScreen<CompanyController>();
    ASSERT_TRUE(profile) << where();
    auto* phone = waitForShown<MaterialTextField>(QStringLiteral("txtPhone"));
    auto* fax = waitForShown<MaterialTextField>(QStringLiteral("txtFax"));
    ASSERT_TRUE(phone && fax) << where();
    sandbox->clearRequests();
    click(phone->textField());
    ASSERT_TRUE(waitFor([&] { return phone->textField()->hasFocus(); })) << where();
    phone->textField()->selectAll();
    QTest::keyClicks(phone->textField(), QStringLiteral(" 021 555 0199\t"));
    click(fax->textField());  // leaving the phone field is the change that arms Save
    auto* save = waitForShown<QAbstractButton>(QStringLiteral("btnSave"));
    ASSERT_TRUE(save && waitFor([&] { return save->isEnabled(); })) << where();
    click(save);
    ASSERT_TRUE(waitFor([] { return topScreen<SettingController>() && bannerShown(QStringLiteral("Company profile updated")); }))
        << where();
    const QJsonObject sent = lastCompanyUpdate()["company"].toObject();
    EXPECT_EQ(sent["phone"].toString(), "021 555 0199");
    EXPECT_EQ(sent["source"].toString(), "ios");
    EXPECT_TRUE(sent.contains("company_email"));
    const auto user = User::defaultUser();
    ASSERT_TRUE(user && user->selectedCompany);
    EXPECT_EQ(user->selectedCompany->phone, "021 555 0199");
}

// A default invoice message typed with blanks and a trailing blank line goes out trimmed under
// the service's own spelling of the key ("defult_"), and the settings confirm the save.
TEST_F(SettingsJourney, AnInvoiceMessageSavedFromTheTransactionSettingsReachesTheService)
{
    // The profile's save left the settings on top.
    SettingController* settings = topScreen<SettingController>() ? topScreen<SettingController>() : openSettings();
    ASSERT_TRUE(settings) << where();
    tapSettingsRow(settings, QStringLiteral("Transactions"));
    ASSERT_TRUE(waitForScreen<CompanyTransactionController>()) << where();
    auto* message = waitForShown<BorderedTextView>(QStringLiteral("txtSalesMessage"));
    ASSERT_TRUE(message) << where();
    // The profile's banner has gone, so the one after this save is this save's.
    ASSERT_TRUE(waitFor([] { return !bannerShown(QStringLiteral("Company profile updated")); })) << where();
    sandbox->clearRequests();
    click(message);
    ASSERT_TRUE(waitFor([&] { return message->hasFocus(); })) << where();
    message->selectAll();
    QTest::keyClicks(message, QStringLiteral("  Thank you,"));
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QStringLiteral("pay within 30 days  "));
    QTest::keyClick(message, Qt::Key_Return);
    auto* save = waitForShown<QAbstractButton>(QStringLiteral("btnSave"));
    ASSERT_TRUE(save && waitFor([&] { return save->isEnabled(); })) << where();
    click(save);
    ASSERT_TRUE(waitFor([] { return topScreen<SettingController>(); })) << where();
    // The settings answer both company screens with the same banner.
    EXPECT_TRUE(waitFor([] { return bannerShown(QStringLiteral("Company profile updated")); })) << where();
    const QJsonObject sent = lastCompanyUpdate()["company"].toObject();
    EXPECT_EQ(sent["defult_invoice_message"].toString(), "Thank you,\npay within 30 days");
    const auto user = User::defaultUser();
    ASSERT_TRUE(user && user->selectedCompany);
    EXPECT_EQ(user->selectedCompany->defaultInvoiceMessage, "Thank you,\npay within 30 days");
    // Back to the dashboard, where the next stretch starts.
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
}

TEST_F(SettingsJourney, AnotherCompanyFromTheMenusHeaderIsTheOneTheAppWorksIn)
{
    auto* sales = waitForShown<QLabel>(QStringLiteral("lblTotalSalesValue"));
    ASSERT_TRUE(sales) << where();
    const QString firstCompanysSales = sales->text();
    openMenu();
    auto* company = waitForShown<QWidget>(QStringLiteral("lblCompany"));
    ASSERT_TRUE(company) << where();
    click(company->parentWidget());
    platform::ui::TableView* menu = menuTable();
    ASSERT_TRUE(waitFor([&] { return menu->numberOfSections() == 3; })) << where();
    QWidget* other = nullptr;
    for (int row = 0; row < menu->numberOfRowsInSection(1); ++row) {
        auto* cell = qobject_cast<SideMenuCompanyCell*>(menu->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 1)));
        if (cell && cell->lblTitleName()->text() == QStringLiteral("CV Lekora Jasa"))
            other = cell;
    }
    ASSERT_TRUE(other) << "the menu offers no other company\n" << where();
    picture(QStringLiteral("companies"));
    sandbox->clearRequests();
    click(other);
    ASSERT_TRUE(waitFor([] {
        const auto user = User::defaultUser();
        return user && user->selectedCompany && user->selectedCompany->ID == 12;
    })) << where();
    ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
    // The dashboard asks again for the company now selected.
    ASSERT_TRUE(waitFor([] {
        for (const QJsonValue& request : sandbox->requests()) {
            if (request["path"].toString().endsWith(QLatin1String("v1/dashboard")))
                return true;
        }
        return false;
    })) << where();
    // Its dashboard shows its own books: CV Lekora Jasa's sales, not the first company's.
    EXPECT_TRUE(waitFor([&] {
        auto* total = shown<QLabel>(QStringLiteral("lblTotalSalesValue"));
        return total && !total->text().isEmpty() && total->text() != firstCompanysSales;
    })) << "the dashboard still shows " << firstCompanysSales.toStdString() << "\n" << where();
    openMenu();
    EXPECT_TRUE(waitFor([] {
        auto* name = shown<QLabel>(QStringLiteral("lblCompany"));
        return name && name->text() == QStringLiteral("CV Lekora Jasa");
    })) << where();
    picture(QStringLiteral("switched-company"));
    for (const auto& [title, path] : menuEntries()) {
        if (title == QLatin1String("Dashboard")) {
            tapMenuEntry(path);
            break;
        }
    }
}

TEST_F(SettingsJourney, IndonesianFromTheSettingsNamesTheAppInIndonesianAndEnglishComesBack)
{
    const struct {
        QString row;
        int choice;
        QString sales;
        QString overview;
    } switches[] = {{QStringLiteral("Language"), 1, QStringLiteral("Penjualan"), QStringLiteral("Ringkasan Bisnis")},
                    {QStringLiteral("Bahasa"), 0, QStringLiteral("Sales"), QStringLiteral("Business Overview")}};
    for (const auto& change : switches) {
        SCOPED_TRACE(change.sales.toStdString());
        SettingController* settings = openSettings();
        ASSERT_TRUE(settings) << where();
        tapSettingsRow(settings, change.row);
        ASSERT_TRUE(waitFor([&] { return walk::reachable(popoverRow(change.choice)) && fadedIn(popoverRow(change.choice)); }))
            << where();
        picture(QStringLiteral("language-list-") + change.sales);
        click(popoverRow(change.choice));
        // The app starts its shell again in the new language, on the dashboard.
        ASSERT_TRUE(waitFor([&] {
            auto* title = shown<QLabel>(QStringLiteral("lblBusinessOverview"));
            return topScreen<DashboardController>() && title && title->text() == change.overview;
        })) << where();
        openMenu();
        EXPECT_TRUE(menuTitles().contains(change.sales)) << menuTitles().join(", ").toStdString();
        picture(QStringLiteral("side-menu-") + change.sales);
        for (const auto& [title, path] : menuEntries()) {
            if (path.section == 1 && path.row == 0) {
                tapMenuEntry(path);
                break;
            }
        }
        ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
    }
}

TEST_F(SettingsJourney, APinSetInTheSecuritySettingsLocksTheNextColdStart)
{
    SettingController* settings = openSettings();
    ASSERT_TRUE(settings) << where();
    tapSettingsRow(settings, QStringLiteral("Security"));
    ASSERT_TRUE(waitForScreen<SecurityController>()) << where();
    click(waitForShown<QWidget>(QStringLiteral("switchPin")));
    ASSERT_TRUE(waitForScreen<PinCodeViewController>()) << where();
    picture(QStringLiteral("pin-new"));
    auto* instruction = waitForShown<QLabel>(QStringLiteral("lblInstruction"));
    ASSERT_TRUE(instruction) << where();
    const QString first = instruction->text();
    typePin(QStringLiteral("2468"));
    // The pad asks for the same PIN again once it has taken the first.
    ASSERT_TRUE(waitFor([&] {
        auto* now = shown<QLabel>(QStringLiteral("lblInstruction"));
        return now && now->text() != first && topScreen<PinCodeViewController>();
    })) << where();
    picture(QStringLiteral("pin-again"));
    typePin(QStringLiteral("2468"));
    ASSERT_TRUE(waitFor([] { return topScreen<SecurityController>() && !topScreen<PinCodeViewController>(); })) << where();
    EXPECT_TRUE(waitForShown<QAbstractButton>(QStringLiteral("switchPin"))->isChecked());
    picture(QStringLiteral("security-pin-on"));

    // A cold start: the app ends (with what its run kept in memory) and starts again on the same
    // data folder.
    window.reset();
    AppLock::shared().reset();
    window = ApplicationLaunch::startApplication(QApplication::arguments());
    ASSERT_TRUE(waitForScreen<PinCodeViewController>(30000)) << "the cold start is not behind the lock\n" << where();
    EXPECT_FALSE(topScreen<DashboardController>());
    picture(QStringLiteral("cold-start-locked"));
    typePin(QStringLiteral("1357"));
    EXPECT_TRUE(waitFor([] {
        auto* error = shown<QLabel>(QStringLiteral("lblError"));
        return error && !error->text().isEmpty();
    })) << "a wrong PIN says nothing\n" << where();
    picture(QStringLiteral("cold-start-wrong-pin"));
    typePin(QStringLiteral("2468"));
    ASSERT_TRUE(waitFor([] { return !topScreen<PinCodeViewController>() && topScreen<DashboardController>(); }, 30000))
        << where();
    picture(QStringLiteral("cold-start-unlocked"));
}

TEST_F(SettingsJourney, SignOutEndsTheSessionAndSigningOnAgainWorks)
{
    openMenu();
    auto* company = waitForShown<QWidget>(QStringLiteral("lblCompany"));
    ASSERT_TRUE(company) << where();
    click(company->parentWidget());
    platform::ui::TableView* menu = menuTable();
    ASSERT_TRUE(waitFor([&] { return menu->numberOfSections() == 3; })) << where();
    tapMenuEntry(platform::ui::IndexPath::forRow(1, 2));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
    click(walk::shownButton(QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([] { return topScreen<WalkthroughPager>() != nullptr && !User::defaultUser(); })) << where();
    picture(QStringLiteral("signed-out"));
    leaveWalkthrough();
    signOnByKeys(QStringLiteral("again"));
}

}  // namespace
