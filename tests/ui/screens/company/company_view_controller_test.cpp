// The view-based company profile: the fill from a detached copy, every kind of change (switches
// included) arming Save and the question on leaving, the name through the view-based name
// editor, the save of the ten values with its failures, and Save above the keyboard.
#include "support/own_back_arrow.h"
#include "platform/ui/scroll_view.h"
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "company_twin_fixtures.h"
#include "components/bordered_text_view.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/window.h"
#include "screens/company/company_view_controller.h"
#include "platform/screen.h"
#include "components/lk_notification_view.h"
#include "platform/localization.h"
#include "session/bank_detail.h"
#include "session/user.h"
#include "utils/constants_layout.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;
using platform::ui::ViewController;
using namespace companytwins;

namespace {

// Plays two parts: it is the controller under the profile on the navigation stack and also the
// profile's delegate. One object therefore shows both that a save was reported and that the
// profile was popped.
class ProfileOpener : public ViewController, public CompanyViewControllerDelegate {
public:
    void onCompanySettingUpdated() override { ++updated; }
    // Counts the reports instead of noting that one came, so a save announced twice would give 2
    // and fail the test.
    int updated = 0;
};

// Every test opens the profile with open(), works its real widgets and answers the captured
// requests by hand through `calls`. No answer arrives on its own, so the state between sending and
// answering can be looked at.
class CompanyViewControllerTest : public testsupport::ScreenTest {
protected:
    // The user is signed in before the screen is built, because the profile is filled from that
    // user's selected company. The fake requests and the delegate are in place before the push, so
    // whatever the screen does while loading already meets them. The push is not animated, which
    // is why processEvents() is enough here and no transition time has to pass.
    void open(const QJsonObject& selected = company({{"logo", ""}}))
    {
        signInWith(selected);
        opener = new ProfileOpener;
        show(opener, Container::Navigation);
        screen = new CompanyViewController;
        screen->setRequests(std::make_unique<FakeCompanyRequests>(calls));
        screen->setDelegate(opener);
        navigationController()->pushViewController(screen, false);
        processEvents();
    }
    CompanyView* view() const { return screen->mView(); }
    void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        processEvents();
    }
    // Leaves by the arrow, as a user does, and not by popping from the test, so the screen can
    // step in with its question. The wait covers a whole transition, after which top() or alert()
    // can be read.
    void back()
    {
        testsupport::tapOwnBackArrow(navigationController()->topViewController(), QMargins(-11, 0, 0, 0));
        advance(platform::ui::Window::kTransitionMs);
    }
    // Null when the window's top controller is anything but an alert, for instance when the screen
    // was left without a question.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    // The assertion ends only this helper if no alert is up; the calling test then runs on to its
    // next line.
    void tapAlert(const QString& title)
    {
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    ViewController* top() const { return navigationController()->topViewController(); }

    // The fake is moved into the screen, but the record of its calls is shared with the test. The
    // captured callbacks therefore stay within reach whatever becomes of the screen.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    ProfileOpener* opener = nullptr;
    // Turns null once the screen is deleted, so a test that leaves the profile holds no dangling
    // pointer to it.
    QPointer<CompanyViewController> screen;
};

}  // namespace

// Follows one save from the filled form to the answer: what is shown, what typing changes, what is
// sent, and that the session's company stays as it was in the meantime.
TEST_F(CompanyViewControllerTest, ShowsTheCopyAndSendsTheTenValuesAsTyped)
{
    open();
    EXPECT_EQ(screen->title(), "Company Profile");
    EXPECT_TRUE(view()->imgCompany()->hasImage());  // "DefaultCompany" for a company without a logo
    EXPECT_EQ(view()->lblCompanyName()->text(), "PT Maju Jaya");
    EXPECT_EQ(view()->textFieldEmail()->text(), "halo@majujaya.invalid");
    EXPECT_EQ(view()->txtCompanyAddress()->toPlainText(), "Jl. Contoh 1");
    EXPECT_EQ(view()->txtShippingAddress()->toPlainText(), "Gudang 2");
    EXPECT_EQ(view()->checkBoxImageName(CompanyView::CheckBoxShowLogo), "UnSelected");
    EXPECT_FALSE(view()->btnSave()->isEnabled());
    EXPECT_FALSE(screen->isNewData());
    screenshot("company/company_view-filled");

    // Nothing is checked: an e-mail without an at sign and an emptied field go as typed.
    QLineEdit* email = view()->textFieldEmail()->textField();
    // With everything selected, the typed text replaces the stored address; otherwise it would be
    // added to it. The same step on the phone field lets a single Backspace empty it.
    email->selectAll();
    QTest::keyClicks(email, "halo.majujaya");
    view()->textFieldPhone()->textField()->selectAll();
    QTest::keyClick(view()->textFieldPhone()->textField(), Qt::Key_Backspace);
    EXPECT_TRUE(view()->btnSave()->isEnabled());
    screenshot("company/company_view-changed");

    click(view()->btnSave());
    ASSERT_EQ(calls->updates.size(), 1);
    // The captured copy is turned into the request dictionary, so the checks cover the key names
    // and the JSON types as well as the company's members.
    const QJsonObject body =
        Company::getRequestDictionaryOfCompanyDetailWithCompany(calls->updates[0].company)["company"].toObject();
    EXPECT_EQ(body["company_email"], QJsonValue("halo.majujaya"));
    // A key left out would read as undefined, which is not equal to an empty string. The
    // comparison thus proves that an emptied field is sent and not dropped.
    EXPECT_EQ(body["phone"], QJsonValue(""));
    EXPECT_EQ(body["fax"], QJsonValue(""));  // shown empty, sent empty
    EXPECT_EQ(body["name"], QJsonValue("PT Maju Jaya"));
    EXPECT_EQ(body["shipping_address"], QJsonValue("Gudang 2"));
    EXPECT_EQ(body["company_tax_number"], QJsonValue("01.234.567.8-901.000"));
    EXPECT_EQ(body["show_logo_report"], QJsonValue(false));
    // The store keeps its own values until the answer comes back.
    EXPECT_EQ(User::defaultUser()->selectedCompany->companyEmail, "halo@majujaya.invalid");

    // The answer is the very copy that was sent. Only now may the screen tell its delegate and
    // close, and the advance lets the pop finish before top() is read.
    calls->updates[0].onSuccess(std::make_shared<Company>(calls->updates[0].company));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->updated, 1);
    EXPECT_EQ(top(), opener);
}

// Uses no text field at all, so Save and the question can only have been armed by the switches.
TEST_F(CompanyViewControllerTest, TogglingOnlyASwitchArmsSaveAndTheQuestionOnLeaving)
{
    open();
    // The click lands in the middle of the row, not on the box itself, so it also shows that the
    // whole row reacts.
    click(view()->containerReceiveMonthlyPerformance());
    EXPECT_EQ(view()->checkBoxImageName(CompanyView::CheckBoxReceiveMonthlyPerformance), "Selected");
    click(view()->containerReceiveMonthlyPerformance());  // and back: still a change
    EXPECT_EQ(view()->checkBoxImageName(CompanyView::CheckBoxReceiveMonthlyPerformance), "UnSelected");
    click(view()->containerShowLogo());
    EXPECT_TRUE(view()->btnSave()->isEnabled());
    EXPECT_TRUE(screen->isNewData());

    back();
    // Answering No must keep both the screen and its edits: the save that follows still has to
    // carry them.
    tapAlert(platform::localized("Common-No", "Common"));
    EXPECT_EQ(top(), screen.data());
    click(view()->btnSave());
    ASSERT_EQ(calls->updates.size(), 1);
    // The logo switch was clicked once (false to true) and the monthly one twice (false, true,
    // false). The sent copy must hold where each ended, not merely that it was touched.
    EXPECT_TRUE(calls->updates[0].company.showLogoReport);
    EXPECT_FALSE(calls->updates[0].company.enableMonthlyPerformanceEmail);
}

// The name is a label on the profile, so changing it takes a second screen: a click on the name
// row pushes the editor, and the editor's Save pops it and hands the name back to the profile's
// copy.
TEST_F(CompanyViewControllerTest, TheNameComesBackFromTheNameEditorAndCountsAsAChange)
{
    open();
    back();  // nothing changed: leaves without asking
    EXPECT_EQ(top(), opener);

    // The first profile has been left, so a new opener and screen are built. `calls` carries over,
    // but the first visit sent nothing, and the count of 1 further down still holds.
    close();
    open();
    click(view()->companyNameContainer());
    auto* editor = qobject_cast<CompanyNameViewController*>(top());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->companyName(), "PT Maju Jaya");
    QLineEdit* field = find<MaterialTextField>("txtName", editor)->textField();
    // Nothing is selected first, so the typed part, leading space included, joins the stored name:
    // "PT Maju Jaya" becomes "PT Maju Jaya Abadi".
    QTest::keyClicks(field, " Abadi");
    click(find<QPushButton>("btnSave", editor));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen.data());
    EXPECT_EQ(view()->lblCompanyName()->text(), "PT Maju Jaya Abadi");
    EXPECT_TRUE(view()->btnSave()->isEnabled());
    EXPECT_TRUE(screen->isNewData());

    click(view()->btnSave());
    // One update after both Saves: the editor's own Save sent none through these requests, and
    // only the profile's did.
    ASSERT_EQ(calls->updates.size(), 1);
    EXPECT_EQ(calls->updates[0].company.name, "PT Maju Jaya Abadi");
}

// Every failure must leave the screen open with its changes still pending, since each later save
// in this test depends on the one logo switch clicked at the start.
TEST_F(CompanyViewControllerTest, AFailedSaveIsShownByCodeAndATimeOutRetriesTheSameValues)
{
    open();
    click(view()->containerShowLogo());
    // Both negative codes lead to the same localized no-connection text, while 500 shows the
    // message that came with the error.
    const struct {
        int code;
        QString banner;
    } failures[] = {{-1009, platform::localized("NoConnection-Detail")},
                    {-1005, platform::localized("NoConnection-Detail")},
                    {500, "Server sedang sibuk"}};
    for (const auto& f : failures) {
        click(view()->btnSave());
        ASSERT_FALSE(calls->updates.isEmpty());
        // The same server message goes with all three codes. A no-connection banner therefore
        // proves that the code decides and the message is passed over.
        calls->updates.last().onFailure(platform::Error{QString(), f.code, "Server sedang sibuk", 0, {}}, f.code);
        processEvents();
        EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), f.banner) << f.code;
        EXPECT_TRUE(screen->isNewData());
        EXPECT_EQ(top(), screen.data());
        advance(10000);
    }
    click(view()->btnSave());
    // Taken after the click, so it includes the request about to time out. With one request per
    // click it is 4 here, three from the loop and this one, and Retry has to make it 5.
    const int sent = calls->updates.size();
    // This code takes another path than those in the loop: an alert offering Retry in place of a
    // banner.
    calls->updates.last().onFailure(platform::Error{QString(), -1001, "Timed out", 0, {}}, -1001);
    processEvents();
    tapAlert(platform::localized("Common-Retry", "Common"));
    // Retry sends by itself, without another click on Save, and the new request carries the switch
    // as it was set.
    ASSERT_EQ(calls->updates.size(), sent + 1);
    EXPECT_TRUE(calls->updates.last().company.showLogoReport);
}

TEST_F(CompanyViewControllerTest, SaveRisesAboveTheKeyboardAndComesBackToItsPlace)
{
    open();
    // Events run first so that a pending layout is applied before measuring. QRect::bottom() is
    // the last row inside the button, hence the extra 1: in a view 812 high, a button ending at
    // row 779 leaves 812 - 779 - 1 = 32.
    const auto gapUnderSave = [this] {
        processEvents();
        return view()->height() - view()->btnSave()->geometry().bottom() - 1;
    };
    const int resting = gapUnderSave();
    // At rest the gap includes the safe area at the bottom. Above the keyboard that inset is no
    // longer added, so the later figure is the margin plus the keyboard's 300 alone.
    EXPECT_EQ(resting, CompanyView::kSaveBottom + platform::Screen::main().safeAreaInsets().bottom());
    platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 512, 375, 300));
    EXPECT_EQ(gapUnderSave(), CompanyView::kSaveBottom + 300);
    // The manager is shared, so hiding the keyboard also leaves it in its resting state when the
    // test ends.
    platform::ui::KeyboardManager::shared().keyboardWillHide();
    EXPECT_EQ(gapUnderSave(), resting);
}

TEST_F(CompanyViewControllerTest, TheMonthlyCaptionTakesFourFifthsOfTheWindowAndItsBoxStaysAtTheRight)
{
    open();
    processEvents();
    LKLabel* caption = view()->lblReceiveMonthlyPerformanceTitle();
    const int windowWidth = view()->window()->width();
    ASSERT_GT(windowWidth, 0);
    // The width is taken from the window and not from the padded row: a window of 375 gives 300,
    // and one of 393 would give 314.4, rounded to 314.
    EXPECT_EQ(caption->width(), qRound(0.8 * windowWidth));
    QWidget* row = view()->containerReceiveMonthlyPerformance();
    QWidget* box = view()->checkBox(CompanyView::CheckBoxReceiveMonthlyPerformance);
    // Measured from the row's right edge, so the box has to sit there however wide the caption
    // turns out.
    EXPECT_EQ(row->width() - box->geometry().right() - 1, kPadding);
    EXPECT_EQ(caption->geometry().left(), kPadding);
}


// The profile's numbers as it lies on the phone (a fraction of a point laid out at the nearest
// whole pixel): the 50-point round picture 16 below the band's top, the name 16 under it in the
// 18-point face; the fields 16 in from each side, 40 high, 24 apart; each address box 80 high
// under its 40-point caption and 3.2 below it, the second caption 12.8 under the first box; the
// show-logo row 24 under the last field and the monthly row, 48 high and its label 0.8 of the
// window wide, 3.2 under it; Save 16 in, 40 high, 12.8 above the bottom, corners 2, and the
// address boxes' 0.8-point borders with corners 8.
TEST_F(CompanyViewControllerTest, NumbersOnTheLaidOutProfile)
{
    // The expected values below assume a window 375 wide: right edges at 375 - 16 = 359 and a
    // label of 0.8 * 375 = 300. A phone of another width in the list would need them derived from
    // its size.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // Each size starts over with its own window, so the view, the content widget and the
        // lambdas over them are fetched anew inside the loop.
        startOverAt(phone);
        open();
        CompanyView* v = view();
        QWidget* content = v->scrollView()->contentWidget();
        // Frames in the scrolled content do not depend on how far the list is scrolled. Parts
        // placed against the screen, such as Save and the band, are measured in the view through
        // `inView`.
        const auto at = [&](QWidget* w) { return testsupport::frameIn(w, content); };
        const auto inView = [&](QWidget* w) { return testsupport::frameIn(w, v); };
        // Each entry pairs an expected number with a measurement. Distances add 1 to bottom() and
        // right(), which name the last pixel inside. The tolerance of 0.5 accepts whole-pixel
        // layout, as 3.2 laid out at 3 is 0.2 off, but rejects a slip to 4, which is 0.8 off.
        testsupport::expectLaidOut({
            {"picture size", 50, [&] { return v->imgCompany()->width(); }},
            {"picture top", 16, [&] { return testsupport::frameIn(v->imgCompany(), v->companyContainer()).top(); }},
            {"picture round", 25, [&] { return testsupport::cornerRadiusOf(v->imgCompany()); }},
            {"name row 16 under the picture", inView(v->imgCompany()).bottom() + 1 + 16, [&] { return inView(v->companyNameContainer()).top(); }},
            {"name row left", 16, [&] { return inView(v->companyNameContainer()).left(); }},
            {"name row right", 375 - 16, [&] { return inView(v->companyNameContainer()).right() + 1; }},
            {"band 16 under the name row", inView(v->companyNameContainer()).bottom() + 1 + 16, [&] { return inView(v->companyContainer()).bottom() + 1; }},
            {"name face", 18, [&] { return testsupport::fontSizeOf(v->lblCompanyName()); }},
            {"first field top", 16, [&] { return at(v->textFieldEmail()).top(); }},
            {"field left", 16, [&] { return at(v->textFieldEmail()).left(); }},
            {"field right", 375 - 16, [&] { return at(v->textFieldEmail()).right() + 1; }},
            {"field height", 40, [&] { return v->textFieldEmail()->height(); }},
            {"fields 24 apart", 24, [&] { return at(v->textFieldPhone()).top() - (at(v->textFieldEmail()).bottom() + 1); }},
            {"address box under its caption", 24 + 40 + 3.2, [&] { return at(v->txtCompanyAddress()).top() - (at(v->textFieldPhone()).bottom() + 1); }},
            {"address box height", 80, [&] { return v->txtCompanyAddress()->height(); }},
            {"second box under its caption", 12.8 + 40 + 3.2, [&] { return at(v->txtShippingAddress()).top() - (at(v->txtCompanyAddress()).bottom() + 1); }},
            {"fax 24 under the second box", 24, [&] { return at(v->textFieldFax()).top() - (at(v->txtShippingAddress()).bottom() + 1); }},
            {"show-logo row 24 under the last field", 24, [&] { return at(v->containerShowLogo()).top() - (at(v->textFieldCompanyTaxNumber()).bottom() + 1); }},
            {"show-logo row height", 40, [&] { return v->containerShowLogo()->height(); }},
            {"monthly row 3.2 under it", 3.2, [&] { return at(v->containerReceiveMonthlyPerformance()).top() - (at(v->containerShowLogo()).bottom() + 1); }},
            {"monthly row height", 48, [&] { return v->containerReceiveMonthlyPerformance()->height(); }},
            {"monthly label width", 0.8 * 375, [&] { return v->lblReceiveMonthlyPerformanceTitle()->width(); }},
            {"check box 16 in from the right", 375 - 16, [&] { return testsupport::frameIn(v->checkBox(1), v->containerReceiveMonthlyPerformance()).right() + 1; }},
            {"show-logo check box height", 48, [&] { return v->checkBox(0)->height(); }},
            {"Save left", 16, [&] { return inView(v->btnSave()).left(); }},
            {"Save right", 375 - 16, [&] { return inView(v->btnSave()).right() + 1; }},
            {"Save height", 40, [&] { return v->btnSave()->height(); }},
            {"Save above the bottom", 12.8, [&] { return v->height() - (inView(v->btnSave()).bottom() + 1); }},
            {"list 12.8 above Save", 12.8, [&] { return inView(v->btnSave()).top() - (inView(v->scrollView()).bottom() + 1); }},
            {"Save corners", 2, [&] { return testsupport::cornerRadiusOf(v->btnSave()); }},
            {"Save face", 14, [&] { return testsupport::fontSizeOf(v->btnSave()); }},
            {"address box corners", 8, [&] { return testsupport::cornerRadiusOf(v->txtCompanyAddress()); }},
            {"address box border", 0.8, [&] { return testsupport::borderWidthOf(v->txtCompanyAddress()); }},
        }, 0.5);
        // Scrolls only after all the measuring, to bring the check rows under the last field into
        // the picture.
        v->scrollView()->setContentOffset(QPoint(0, v->scrollView()->contentSize().height()));
        screenshot("company/company_view-check_rows");
    }
}
