// The company profile: the form from a detached copy of the stored company, every change (a
// switch toggle included) arming Save and the question on leaving, the e-mail check, what Save
// sends and how its failures show, the tooltip, the save bar over the keyboard and the refresh.
#include "components/base_screen_view.h"
#include "models/term.h"
#include "components/bordered_text_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/company/company_controller.h"
#include "screens/company/company_controller_delegate.h"
#include "screens/company/company_name_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/user.h"
#include "support/records.h"
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "utils/helpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;
using platform::ui::KeyboardManager;
using platform::ui::ViewController;

namespace {

// Each request is recorded beside its completion, so an index in a request list finds its answer
// at the same index in the paired list. No completion runs until the test calls it, which lets a
// test look at the screen while a request is still pending.
struct Held {
    QList<Company> updates;  // each copy as it was sent
    QList<CompanyViewModel::CompanyCompletion> updateAnswers;
    QList<qint64> details;
    QList<CompanyViewModel::CompanyCompletion> detailAnswers;
};

// The overridden methods are const, so they record through the shared pointer, which constness
// does not reach. Sharing it also keeps the lists readable after the screen, which owns this view
// model, has been destroyed.
class FakeCompanies : public CompanyViewModel {
public:
    explicit FakeCompanies(std::shared_ptr<Held> held) : held_(std::move(held)) {}
    void getDetail(qint64 companyID, CompanyCompletion completion) const override
    {
        held_->details.append(companyID);
        held_->detailAnswers.append(std::move(completion));
    }
    void update(const Company& company, CompanyCompletion completion) const override
    {
        held_->updates.append(company);
        held_->updateAnswers.append(std::move(completion));
    }

private:
    std::shared_ptr<Held> held_;
};

// Stands in for the settings screen: opens the profile through its route and counts the saves.
class SettingsHost : public ViewController, public CompanyControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CompanyControllerDelegate)
public:
    // A count, where a flag would hide a second call: a successful save is expected to bring
    // exactly 1, a failed one 0.
    void onCompanySettingUpdated() override { ++updated; }
    int updated = 0;
};

// Starts from the fixture's company and lets a test change single keys, such as {"phone",
// "021-777"}. Expected texts in the tests, like "PT Maju Jaya" or "021-555", come from that
// fixture and must follow it.
QJsonObject storedCompany(const QJsonObject& more = {})
{
    return testsupport::with(testsupport::fixtureObject("session/company.json"), more);
}

// Drives the real screen inside a navigation container with only its requests faked. The screen is
// held by a QPointer, which turns null when the controller is destroyed, so a test can tell a
// closed screen from one that still lives.
class CompanyProfileTest : public testsupport::ScreenTest {
public:
    // The keyboard manager is one shared object that outlives a test, and an open profile has it
    // enabled. Switching it off here keeps a test that ends with the profile open from passing
    // that state to the next.
    void TearDown() override
    {
        KeyboardManager::shared().setEnable(false);
        ScreenTest::TearDown();
    }

    // The sign-in comes before the route because the screen takes its form from the selected
    // company and closes itself without one. The fake goes in before the transition runs. A caller
    // that passes its own company replaces the whole default argument, including the null logo.
    void open(const QJsonObject& company = storedCompany({{"logo", QJsonValue::Null}}))
    {
        testsupport::signInAs({"owner"}, company);
        host = new SettingsHost;
        show(host, Container::Navigation);
        Router::gotoCompanyEdit(host);
        screen = qobject_cast<CompanyController*>(navigationController()->topViewController());
        ASSERT_TRUE(screen);
        screen->setViewModel(std::make_unique<FakeCompanies>(held));
        advance(platform::ui::Window::kTransitionMs);
    }
    template <class T>
    T* field(const char* name) const
    {
        return find<T>(QLatin1String(name), screen);
    }
    QLineEdit* line(const char* name) const { return field<MaterialTextField>(name)->textField(); }
    // Goes through key events, as a user's typing does, and not through setText(). The Backspace
    // on the selected text matters most when the new text is empty: keyClicks() then sends
    // nothing, and only the Backspace clears the field.
    void retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Taps a control as a user does: scrolled into sight first.
    void click(QAbstractButton* button)
    {
        platform::ui::ScrollView* scroll = screen ? screen->scrollView() : nullptr;
        // Only a button inside the profile's scroll content needs scrolling. One outside it, such
        // as Save in the name editor, is clicked where it lies, and so is everything when there is
        // no profile screen.
        if (scroll && scroll->contentWidget() && scroll->contentWidget()->isAncestorOf(button)) {
            const int top = button->mapTo(scroll->contentWidget(), QPoint(0, 0)).y();
            // Aims the button's top at half the viewport's height. With a viewport 500 high, a
            // button at 700 asks for offset 450; one at 100 would give -150, which qMax turns into
            // 0.
            scroll->setContentOffset(QPoint(0, qMax(0, top - scroll->viewport()->height() / 2)));
            processEvents();
        }
        QTest::mouseClick(button, Qt::LeftButton);
        processEvents();
    }
    // Waits out a whole transition, so that a pop, or the question put up in its place, has
    // settled before the test looks at the result.
    void back()
    {
        testsupport::tapOwnBackArrow(navigationController()->topViewController(), QMargins(-11, 0, 0, 0));
        advance(platform::ui::Window::kTransitionMs);
    }
    // An alert is looked for on the window, while top() asks the navigation stack. That is why the
    // profile can still be top() under an open question. The cast gives null when the window's top
    // controller is no alert.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    // Finds the button by its localized title, then lets the alert's closing, and a pop that its
    // answer may cause, run to the end.
    void tapAlert(const char* key)
    {
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(platform::localized(key, "Common")), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    ViewController* top() const { return navigationController()->topViewController(); }
    // With no toast on the screen the result is an empty string, which the retry test compares
    // against.
    QString toast() const
    {
        const platform::ui::Toast* shown = platform::ui::Toast::current(screen);
        return shown ? shown->message() : QString();
    }

    // Made anew for each test. It stays the same through the loops unless a test replaces it, as
    // the failed-save test does for each of its cases.
    std::shared_ptr<Held> held = std::make_shared<Held>();
    SettingsHost* host = nullptr;
    QPointer<CompanyController> screen;
};

}  // namespace

// Mixes the screen's own accessors with look-ups by name. Besides the texts it fixes the untouched
// state, Save off and no new data, which the other tests then set out to change.
TEST_F(CompanyProfileTest, ShowsTheStoredCompanyWithSaveDisabledAndTheReadOnlyTaxSetting)
{
    open();
    EXPECT_EQ(screen->title(), "Company Profile");
    EXPECT_EQ(screen->lblUserName()->text(), "PT Maju Jaya");
    EXPECT_EQ(screen->txtEmail()->text(), "halo@majujaya.invalid");
    EXPECT_EQ(field<MaterialTextField>("txtPhone")->text(), "021-555");
    EXPECT_EQ(screen->txtCompanyAddress()->text(), "Jl. Contoh 1");
    EXPECT_EQ(field<BorderedTextView>("txtShippingAddress")->text(), "Gudang 2");
    EXPECT_EQ(field<MaterialTextField>("txtFax")->text(), "");
    EXPECT_EQ(field<MaterialTextField>("txtTaxNumber")->text(), "01.234.567.8-901.000");
    EXPECT_EQ(screen->showLogoImageName(), "img_toggle_off");
    EXPECT_EQ(screen->taxInclusiveImageName(), "img_toggle_on_disable");
    // A company without a logo address shows the placeholder.
    EXPECT_TRUE(field<platform::ui::ImageView>("imgPhoto")->hasImage());
    EXPECT_EQ(screen->logoPlaceholderName(), "DefaultCompany");
    EXPECT_FALSE(screen->btnSave()->isEnabled());
    EXPECT_FALSE(screen->isNewData());
    EXPECT_TRUE(screen->tooltipView()->isHidden());
    screenshot("company/company-filled");

    // Nothing changed: Back closes at once.
    back();
    EXPECT_EQ(top(), host);
}

// Each case opens a fresh profile, so one change alone has to arm Save and the question; changes
// from earlier cases cannot help it.
TEST_F(CompanyProfileTest, EveryKindOfChangeEnablesSaveAndMakesBackAsk)
{
    struct Case {
        const char* name;
        // The table is built before the first open(), while the screen pointer is still null. Each
        // change therefore receives the fixture and reads its current screen only when it is
        // called.
        std::function<void(CompanyProfileTest&)> change;
    };
    const Case cases[] = {
        {"a field left without typing",
         [](CompanyProfileTest& t) {
             // Entering the fax field and moving on to the website types nothing. Leaving a field
             // is enough to count as a change, even with its text the same.
             t.line("txtFax")->setFocus();
             t.line("txtWebsite")->setFocus();
         }},
        {"a character in an address",
         [](CompanyProfileTest& t) {
             t.screen->txtCompanyAddress()->setFocus();
             QTest::keyClick(t.screen->txtCompanyAddress(), Qt::Key_A);
         }},
        {"the logo switch", [](CompanyProfileTest& t) { t.click(t.screen->btnShowLogo()); }},
        {"the monthly e-mail switch", [](CompanyProfileTest& t) { t.click(t.screen->btnReceiveMonthly()); }},
        {"a name from the editor", [](CompanyProfileTest& t) { t.screen->updateCompanyName("CV Maju"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.change(*this);
        processEvents();
        EXPECT_TRUE(screen->isNewData());
        EXPECT_TRUE(screen->btnSave()->isEnabled());
        back();
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->message(), platform::localized("Common-DiscardConfirmation", "Common"));
        // No must leave the form open with its change still pending, or the second Back would
        // close the screen without asking and the next tapAlert() would find no alert.
        tapAlert("Common-No");
        EXPECT_EQ(top(), screen.data());
        back();
        tapAlert("Common-Yes");
        EXPECT_EQ(top(), host);
        close();
    }
}

TEST_F(CompanyProfileTest, TheSwitchesShowTheirStateAndAreSentOnSave)
{
    open();
    click(screen->btnShowLogo());
    EXPECT_EQ(screen->showLogoImageName(), "img_toggle_on");
    // Two clicks bring the switch back to where it began, off to on to off, so the sent value
    // shows that each click toggles the state.
    click(screen->btnReceiveMonthly());
    click(screen->btnReceiveMonthly());
    EXPECT_EQ(screen->receiveMonthlyImageName(), "img_toggle_off");
    screenshot("company/company-changed");
    click(screen->btnSave());
    ASSERT_EQ(held->updates.size(), 1);
    EXPECT_TRUE(held->updates[0].showLogoReport);
    EXPECT_FALSE(held->updates[0].enableMonthlyPerformanceEmail);
}

TEST_F(CompanyProfileTest, ABadEmailIsRefusedWithAToastAndNothingIsSent)
{
    // Covers an empty address, one of blanks only and one without an @. All passes share one Held,
    // so its update list must stay empty across the three.
    for (const QString& email : {QString(), QStringLiteral("   "), QStringLiteral("halo.majujaya")}) {
        SCOPED_TRACE(email.toStdString());
        open();
        retype(line("txtEmail"), email);
        click(screen->btnSave());
        EXPECT_EQ(toast(), "Email Address in invalid format!");
        EXPECT_TRUE(held->updates.isEmpty());
        // The refused text stays as it was typed: the three blanks are still three blanks, so
        // checking the address does not write a trimmed one back.
        EXPECT_EQ(screen->txtEmail()->text(), email);
        if (email == "halo.majujaya") {
            // The toast is fading in; waiting out the fade gets it into the picture at full
            // strength.
            advance(platform::ui::Toast::kFadeMs);
            screenshot("company/company-bad_email");
        }
        close();
    }
}

TEST_F(CompanyProfileTest, SaveSendsTheTrimmedFormOnTheCopyThenTellsTheOpenerOnceAndCloses)
{
    open();
    Router::gotoCompanyName(screen, screen->lblUserName()->text());
    advance(platform::ui::Window::kTransitionMs);
    auto* editor = qobject_cast<CompanyNameController*>(top());
    ASSERT_TRUE(editor);
    retype(editor->txtCompanyName()->textField(), "CV Maju Bersama");
    click(editor->btnSave());
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(top(), screen.data());
    EXPECT_EQ(screen->lblUserName()->text(), "CV Maju Bersama");
    EXPECT_TRUE(screen->btnSave()->isEnabled());
    EXPECT_TRUE(held->updates.isEmpty());  // the name goes only with Save

    // The surrounding blanks here and the line breaks below are there to be trimmed. In the
    // address "\n\nJl. Baru 2\nJakarta \n" only the outer ones go, and the break between the two
    // lines stays.
    retype(line("txtEmail"), "  kantor@maju.invalid ");
    retype(line("txtFax"), "\t021-556 ");
    field<BorderedTextView>("txtShippingAddress")->setText(QString());
    screen->txtCompanyAddress()->setText("\n\nJl. Baru 2\nJakarta \n");
    click(screen->btnSave());
    ASSERT_EQ(held->updates.size(), 1);
    const Company& sent = held->updates[0];
    EXPECT_EQ(sent.ID, 11);
    EXPECT_EQ(sent.name, "CV Maju Bersama");
    EXPECT_EQ(sent.companyEmail, "kantor@maju.invalid");
    EXPECT_EQ(sent.fax, "021-556");
    EXPECT_EQ(sent.companyAddress, "Jl. Baru 2\nJakarta");
    EXPECT_EQ(sent.shippingAddress, "");
    // Neither the tax setting nor the invoice term was touched by the test. Finding both in the
    // update shows that the form is written onto a copy of the stored company and not onto an
    // empty one.
    EXPECT_TRUE(sent.useTaxInclusive);  // the rest as it was read
    ASSERT_TRUE(sent.preferredInvoiceTerm);
    EXPECT_EQ(sent.preferredInvoiceTerm->ID, 3);
    // The store keeps its company until the answer comes.
    EXPECT_EQ(User::defaultUser()->selectedCompany->name, "PT Maju Jaya");

    // A company with no error is the answer for success. Only now is the opener told and the
    // screen closed; the null QPointer below shows that the controller was destroyed and not
    // merely popped.
    held->updateAnswers[0](std::make_shared<Company>(sent), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(host->updated, 1);
    EXPECT_EQ(top(), host);
    EXPECT_FALSE(screen);
}

TEST_F(CompanyProfileTest, AFailedSaveShowsByCodeAndARetryAfterATimeOutSendsTheSameCopy)
{
    struct Case {
        int code;
        QString banner;  // "" : the retry alert
    };
    const Case cases[] = {
        {-1009, platform::localized("NoConnection-Detail", "Common")},
        {-1005, platform::localized("NoConnection-Detail", "Common")},
        {422, "You are not allowed to change the company settings"},
        {-1001, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Fresh lists for each case make index 0 this case's first save, and index 1 its retry.
        held = std::make_shared<Held>();
        open();
        retype(line("txtPhone"), "021-999");
        click(screen->btnSave());
        ASSERT_EQ(held->updates.size(), 1);
        // The same message goes with every code. The two no-connection cases show another text, so
        // the banner there is chosen by the code, while 422 shows the message itself.
        held->updateAnswers[0](nullptr, platform::Error{QString(), c.code, "You are not allowed to change the company settings"});
        processEvents();
        EXPECT_EQ(top(), screen.data());
        EXPECT_TRUE(screen->isNewData());
        if (!c.banner.isEmpty()) {
            EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), c.banner);
            if (c.code == 422) {
                advance(LKNotificationView::kSlideMs);
                screenshot("company/company-save_refused");
            }
        } else {
            // The retry sends the copy as it was, without reading or checking the form again.
            retype(line("txtEmail"), "not an e-mail");
            tapAlert("Common-Retry");
            ASSERT_EQ(held->updates.size(), 2);
            EXPECT_EQ(held->updates[1].phone, "021-999");
            EXPECT_EQ(held->updates[1].companyEmail, "halo@majujaya.invalid");
            EXPECT_EQ(toast(), "");
        }
        EXPECT_EQ(host->updated, 0);
        close();
    }
}

TEST_F(CompanyProfileTest, TheTooltipFadesInAndOutOverHalfASecond)
{
    open();
    QWidget* tooltip = screen->tooltipView();
    click(find<QPushButton>("imgTooltip", screen));
    EXPECT_TRUE(tooltip->isVisible());
    advance(CompanyController::kTooltipFadeMs);
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(tooltip), 1.0);
    EXPECT_EQ(find<LKLabel>("lblTooltip", screen)->text(),
              "For charging taxes to sales or purchase transactions. You can only activate or deactivate this "
              "feature via Lekora website.");
    screenshot("company/company-tooltip");
    // Nothing on the screen changes the setting.
    EXPECT_EQ(screen->taxInclusiveImageName(), "img_toggle_on_disable");
    EXPECT_FALSE(screen->btnSave()->isEnabled());

    click(find<QPushButton>("btnDismiss", screen));
    // The view stays visible while it fades and is hidden only at the end: still there 50 ms
    // before the fade is over, gone once those 50 ms have passed.
    advance(CompanyController::kTooltipFadeMs - 50);
    EXPECT_TRUE(tooltip->isVisible());
    advance(50);
    EXPECT_FALSE(tooltip->isVisible());
}

TEST_F(CompanyProfileTest, TheSaveBarRisesWithTheKeyboardAndGoesBackWhenItHides)
{
    open(storedCompany({{"use_tax_inclusive", false}}));
    EXPECT_EQ(screen->taxInclusiveImageName(), "img_toggle_off_disable");
    const int bottom = int(Helpers::getBottomPadding());
    EXPECT_EQ(screen->constraintBottomButton(), bottom);
    KeyboardManager& keyboard = KeyboardManager::shared();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 80);

    // Without a frame the bar takes the default keyboard height. The second call gives a frame 300
    // high, and the bar moves to 300, so a new height replaces the old one and is not added to it.
    keyboard.keyboardWillShow(std::nullopt);
    EXPECT_EQ(screen->constraintBottomButton(), CompanyController::kDefaultKeyboardHeight);
    keyboard.keyboardWillShow(QRect(0, 500, 375, 300));
    EXPECT_EQ(screen->constraintBottomButton(), 300);
    keyboard.keyboardWillHide();
    EXPECT_EQ(screen->constraintBottomButton(), bottom);

    // Covered by the name editor, the screen lets go of the keyboard.
    Router::gotoCompanyName(screen, "PT Maju Jaya");
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(keyboard.isEnabled());
    keyboard.keyboardWillShow(std::nullopt);
    EXPECT_EQ(screen->constraintBottomButton(), bottom);
    keyboard.keyboardWillHide();
}

TEST_F(CompanyProfileTest, ARefreshShowsTheStoredCompanyAgainWhileSaveStaysEnabled)
{
    open();
    retype(line("txtPhone"), "021-999");
    click(screen->btnShowLogo());
    screen->updateCompanyName("CV Maju");
    ASSERT_TRUE(screen->btnSave()->isEnabled());

    screen->scrollView()->triggerPullToRefresh();
    ASSERT_EQ(held->details, QList<qint64>{11});
    // A failure goes to the shared presenter, whose retry asks again.
    held->detailAnswers[0](nullptr, platform::Error{QString(), -1001, "Timed out"});
    processEvents();
    tapAlert("Common-Retry");
    ASSERT_EQ(held->details.size(), 2);

    // The stored phone differs from both the fixture's 021-555 and the typed 021-999, so 021-777
    // in the field can only come from this answer. The name set above falls back to the stored one
    // as well.
    const auto stored = Company::initWithDictionary(storedCompany({{"phone", "021-777"}, {"show_logo_report", true}}));
    held->detailAnswers[1](stored, std::nullopt);
    processEvents();
    EXPECT_FALSE(screen->scrollView()->pullToRefreshControl()->isLoading());
    EXPECT_EQ(field<MaterialTextField>("txtPhone")->text(), "021-777");
    EXPECT_EQ(screen->lblUserName()->text(), "PT Maju Jaya");
    EXPECT_EQ(screen->showLogoImageName(), "img_toggle_on");
    EXPECT_TRUE(screen->btnSave()->isEnabled());
    EXPECT_TRUE(screen->isNewData());
}

// Nobody is signed in here, so open(), which signs in and insists on a screen, cannot be used. The
// host being on top after the transition shows that the profile has gone again.
TEST_F(CompanyProfileTest, WithoutASelectedCompanyTheScreenClosesItself)
{
    host = new SettingsHost;
    show(host, Container::Navigation);
    Router::gotoCompanyEdit(host);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), host);
}

#include "company_controller_test.moc"
