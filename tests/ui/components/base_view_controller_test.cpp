// The base screen's alerts, banners, toasts, error display, loading overlay, logo and analytics.
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/base_view_controller.h"
#include "kit_screen_fixture.h"
#include "platform/analytics.h"
#include "platform/error.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/secure_store.h"
#include "session/realm_util.h"
#include "support/records.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using platform::MainQueue;
using platform::ui::AlertController;
using testsupport::companyWith;
using testsupport::signInAs;

namespace {

// Adds no member; what sets it apart from BaseViewController is its type. The logo test depends on
// that: the logo stays when this screen is pushed and goes when a plain BaseViewController is.
class TransactionListController : public BaseViewController {
    Q_OBJECT
};

class BaseScreenUi : public KitScreenTest {
protected:
    // Keeps a typed pointer to the screen handed to the fixture, so that tests can call
    // BaseViewController's own methods on it.
    platform::ui::ViewController* makeScreen() override { return base = new BaseViewController; }

    // Gives null when the top controller is something other than an alert, so the tests use it
    // both to reach the alert and to check that none is up. The helpers below that read or tap an
    // alert need one on top.
    AlertController* alert() const { return qobject_cast<AlertController*>(window->topViewController()); }

    // Texts in the alert's own button order. The comparisons are sensitive to it: the cancel or
    // negative button is expected before the retry one.
    QStringList buttons() const
    {
        QStringList list;
        for (QPushButton* button : alert()->buttons())
            list << button->text();
        return list;
    }

    // An alert without a message label yields a null string, which compares equal to "". A case
    // that expects no message therefore passes whether the label is missing or empty.
    QString message() const
    {
        auto* label = alert()->findChild<QLabel*>("alertMessage");
        return label ? label->text() : QString();
    }

    QString title() const
    {
        auto* label = alert()->findChild<QLabel*>("alertTitle");
        return label ? label->text() : QString();
    }

    BaseViewController* base = nullptr;

    // Clicks, then moves the clock on by 300 ms so that the alert has left the top of the window
    // by the time the caller checks alert() or shows another.
    void tap(const QString& button)
    {
        QTest::mouseClick(alert()->buttonWithTitle(button), Qt::LeftButton);
        MainQueue::advance(300);
    }

    // Reads the head of the queue, which is the banner on screen; those behind it are still
    // waiting.
    QString bannerText() const
    {
        const auto banners = base->arrNotification();
        return banners.isEmpty() ? QString() : banners.first()->textLabel()->text();
    }
};

}  // namespace

TEST_F(BaseScreenUi, EveryAlertIsTheGeneralOneWithItsTexts)
{
    const QString ok = text("Common-OK");
    // The call is stored as a function so that each alert is shown in its own turn of the loop,
    // not while the table is being built.
    struct Case {
        const char* name;
        std::function<void()> show;
        QString title;
        QString message;
        QStringList buttons;
    };
    // The last two rows differ only in a null against an empty message. A null one leaves the
    // retry question alone; an empty one is still joined to it, which gives the leading newline.
    const Case cases[] = {
        {"title", [&] { base->showAlertWithTitle("Saved"); }, "Saved", "", {ok}},
        {"message", [&] { base->showAlertWithMessage("Done"); }, "", "Done", {ok}},
        {"title and message", [&] { base->showAlertWithTitle("A", "B"); }, "A", "B", {ok}},
        {"warning", [&] { base->showWarningAlertWithMessage("Check it"); }, text("Common-Warning"), "Check it", {ok}},
        {"success", [&] { base->showSuccessAlertWithMessage("Sent"); }, text("Common-Success"), "Sent", {ok}},
        {"action title", [&] { base->showAlertWithTitle("Update", "New version", QImage(), "Update now", {}); },
         "Update", "New version", {"Update now"}},
        {"general", [&] { base->showAlertWithTitle("Session", "Failed", QImage(), "Retry", {}, "Logout", {}); },
         "Session", "Failed", {"Logout", "Retry"}},
        {"retry without message", [&] { base->showRetryAlertWithMessage(QString(), {}); }, text("Common-Warning"),
         text("Message-Retry"), {text("Common-Cancel"), text("Common-Retry")}},
        {"retry with an empty message", [&] { base->showRetryAlertWithMessage("", {}); }, text("Common-Warning"),
         "\n" + text("Message-Retry"), {text("Common-Cancel"), text("Common-Retry")}},
    };
    for (const Case& c : cases) {
        c.show();
        ASSERT_NE(alert(), nullptr) << c.name;
        EXPECT_EQ(title(), c.title) << c.name;
        EXPECT_EQ(message(), c.message) << c.name;
        EXPECT_EQ(buttons(), c.buttons) << c.name;
        // Closes the alert so that the next case starts with none. In the two-button cases the
        // first button is the cancel or negative one.
        tap(c.buttons.first());
        EXPECT_EQ(alert(), nullptr) << c.name;
    }
}

TEST_F(BaseScreenUi, HandlersRunOnlyForTheirButtons)
{
    int ok = 0;
    base->showAlertWithTitle("Saved", "Invoice saved", [&] { ++ok; });
    tap(text("Common-OK"));
    EXPECT_EQ(ok, 1);

    int retries = 0;
    int negative = 0;
    // The arguments name the retry button and its handler first and the negative pair second, the
    // reverse of the order in which the buttons are listed.
    base->showAlertWithTitle("Session", "Failed", QImage(), "Retry", [&] { ++retries; }, "Logout", [&] { ++negative; });
    tap("Logout");
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(negative, 1);
}

TEST_F(BaseScreenUi, ErrorsShowWhatFitsTheirCode)
{
    int retries = 0;
    const auto retry = [&] { ++retries; };
    // Sets just the code and the message; the remaining fields keep their defaults.
    const auto failure = [](int code, const QString& message) {
        platform::Error error;
        error.code = code;
        error.message = message;
        return error;
    };
    const platform::Error offline = failure(-1009, "The Internet connection appears to be offline.");
    const platform::Error lost = failure(-1005, "The network connection was lost.");
    const platform::Error timedOut = failure(-1001, "The request timed out.");
    const platform::Error refused = failure(422, "Customer is required");

    // Without a third argument the default presentation applies: a banner when offline, a toast
    // for a refusal, a retry alert after a timeout.
    base->showErrorMessage(offline, retry);  // a list screen offline does not re-fetch on its own
    EXPECT_EQ(bannerText(), text("NoConnection-Detail"));
    EXPECT_EQ(alert(), nullptr);
    // A banner lives 2600 ms: 300 in, 2000 still, 300 out. The three offline errors share one
    // text, so without this wait the next check could read the banner before it and pass for the
    // wrong reason.
    MainQueue::advance(2600);
    // The error keeps its code 422 and the message "Customer is required", yet the offline text
    // appears: the code given by withCode() outranks the error's own.
    base->showErrorMessage(refused.withCode(-1005), retry);  // the older layer's code decides
    EXPECT_EQ(bannerText(), text("NoConnection-Detail"));
    MainQueue::advance(2600);
    base->showErrorMessage(lost, retry);
    EXPECT_EQ(bannerText(), text("NoConnection-Detail"));
    MainQueue::advance(2600);
    EXPECT_EQ(retries, 0);

    base->showErrorMessage(refused, retry);
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Customer is required");
    EXPECT_EQ(alert(), nullptr);

    // The alert's message is the error's own text, a newline and the retry question.
    base->showErrorMessage(timedOut, retry);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(message(), "The request timed out.\n" + text("Message-Retry"));
    tap(text("Common-Cancel"));
    EXPECT_EQ(retries, 0);
    // The top controller is the navigation controller again, so cancelling closed the alert and
    // left the screen where it was.
    EXPECT_EQ(window->topViewController(), navigation);
    // Again withCode() wins over 422: the refusal is handled as a timeout and offers a retry,
    // which this time is taken.
    base->showErrorMessage(refused.withCode(-1001), retry);
    tap(text("Common-Retry"));
    EXPECT_EQ(retries, 1);
}

// Each presentation puts each kind of failure in its place: a view over what the screen shows
// (the no-connection view, or the error view while it shows nothing) and, told beside it, the
// banner, toast or retry alert of the screen's form. The error view never stands in for them.
TEST_F(BaseScreenUi, EachPresentationShowsEachKindInItsPlace)
{
    // The view that the presentations below draw over. It is laid over the whole screen and shown,
    // so that the button of an empty view in it can be clicked.
    auto* view = BaseView::create<BaseScreenView>(base);
    view->setGeometry(base->rect());
    view->show();
    // Two separate enums, because one failure can appear in both places: a refusal on a screen
    // that shows nothing gives the error view and a toast together.
    enum class Over { None, NoConnectionView, ErrorView };
    enum class Told { Nothing, Banner, Toast, Alert };
    // The toast form with the offline notice switched off: a lost connection then shows nothing at
    // all, neither banner nor view.
    ErrorPresentation quiet = ErrorPresentation::toast();
    quiet.quietOffline = true;
    const QString general = text("Common-SomethingWentWrong");
    const QString offline = text("NoConnection-Detail");
    // A service's error text of 2 MB reaches the screen cut to a few hundred characters.
    const QString huge(2 * 1024 * 1024, QLatin1Char('x'));
    // The ellipsis counts towards the limit: kShownChars - 1 letters and one ellipsis make exactly
    // kShownChars.
    const QString cut = QString(ErrorPresentation::kShownChars - 1, QLatin1Char('x')) + QChar(0x2026);
    // The second argument of inView(), picker() and toldBesideView() says that the screen shows
    // nothing yet; only then does a refusal or a timeout bring up the error view. Without a view
    // to draw on, inView() falls back to the banner. The forms differ in detail: with code 0 a
    // picker shows the no-connection view where toast() gives a toast, and toldBesideView() adds a
    // banner to the no-connection view where inView() stays silent.
    const struct {
        const char* name;
        ErrorPresentation presentation;
        int code;
        QString message;
        Over over;
        Told told;
        // Left empty in rows that have no such text to compare. With an alert it is the error
        // view's text, as in "nothing shown/timed out", where the view says "late"; the alert's
        // own message is not compared here.
        QString text;  // of the banner, toast or error view
    } cases[] = {
        {"toast/offline", ErrorPresentation::toast(), -1009, "offline", Over::None, Told::Banner, offline},
        {"toast/no answer", ErrorPresentation::toast(), 0, "No answer", Over::None, Told::Toast, "No answer"},
        {"toast/refused", ErrorPresentation::toast(), 422, "Customer is required", Over::None, Told::Toast,
         "Customer is required"},
        {"toast/no message", ErrorPresentation::toast(), 500, "", Over::None, Told::Toast, general},
        {"toast/timed out", ErrorPresentation::toast(), -1001, "late", Over::None, Told::Alert, {}},
        {"banner/refused", ErrorPresentation::banner(), 422, "Customer is required", Over::None, Told::Banner,
         "Customer is required"},
        {"quiet/offline", quiet, -1005, "lost", Over::None, Told::Nothing, {}},
        {"in view/offline", ErrorPresentation::inView(view, false), -1005, "lost", Over::NoConnectionView,
         Told::Nothing, {}},
        {"in view/refused", ErrorPresentation::inView(view, false), 422, "No", Over::None, Told::Toast, "No"},
        {"in view/no view", ErrorPresentation::inView(nullptr, true), -1009, "offline", Over::None, Told::Banner,
         offline},
        {"nothing shown/refused", ErrorPresentation::inView(view, true), 500, "Server is busy", Over::ErrorView,
         Told::Toast, "Server is busy"},
        {"nothing shown/no message", ErrorPresentation::inView(view, true), 200, "", Over::ErrorView, Told::Toast,
         general},
        {"nothing shown/timed out", ErrorPresentation::inView(view, true), -1001, "late", Over::ErrorView,
         Told::Alert, "late"},
        {"nothing shown/offline", ErrorPresentation::inView(view, true), -1009, "offline", Over::NoConnectionView,
         Told::Nothing, {}},
        {"picker/no answer", ErrorPresentation::picker(view, false), 0, "No answer", Over::NoConnectionView,
         Told::Nothing, {}},
        {"picker/refused", ErrorPresentation::picker(view, false), 422, "No", Over::None, Told::Banner, "No"},
        {"picker/timed out", ErrorPresentation::picker(view, false), -1001, "late", Over::None, Told::Alert, {}},
        {"picker nothing shown/refused", ErrorPresentation::picker(view, true), 422, "No", Over::ErrorView,
         Told::Banner, "No"},
        {"picker nothing shown/timed out", ErrorPresentation::picker(view, true), -1001, "late", Over::ErrorView,
         Told::Alert, "late"},
        {"picker nothing shown/no answer", ErrorPresentation::picker(view, true), 0, "", Over::NoConnectionView,
         Told::Nothing, {}},
        {"base form/offline", ErrorPresentation::toldBesideView(view, false), -1009, "offline",
         Over::NoConnectionView, Told::Banner, offline},
        {"base form nothing shown/lost", ErrorPresentation::toldBesideView(view, true), -1005, "lost",
         Over::NoConnectionView, Told::Banner, offline},
        {"base form nothing shown/timed out", ErrorPresentation::toldBesideView(view, true), -1001, "late",
         Over::ErrorView, Told::Alert, "late"},
        {"base form nothing shown/refused", ErrorPresentation::toldBesideView(view, true), 500, "Server is busy",
         Over::ErrorView, Told::Toast, "Server is busy"},
        {"toast/huge", ErrorPresentation::toast(), 500, huge, Over::None, Told::Toast, cut},
        {"banner/huge", ErrorPresentation::banner(), 500, huge, Over::None, Told::Banner, cut},
        {"nothing shown/huge", ErrorPresentation::inView(view, true), 500, huge, Over::ErrorView, Told::Toast, cut},
    };
    // One screen and one view serve the whole table, so each row has to leave them as it found
    // them; the end of the loop sees to that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int retries = 0;
        platform::Error error;
        error.code = c.code;
        error.message = c.message;
        base->showErrorMessage(error, [&] { ++retries; }, c.presentation);
        const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
        // Both the error view and the no-connection view are held as the view's empty view, so the
        // object name tells them apart. Any other name counts as the no-connection view.
        LKEmptyView* shownView = view->emptyView();
        const bool errorView = shownView && shownView->objectName() == "errorView";
        EXPECT_EQ(errorView, c.over == Over::ErrorView);
        EXPECT_EQ(shownView && !errorView, c.over == Over::NoConnectionView);
        // Each place is checked in both directions, so a row fails when something extra appears as
        // well as when the expected thing is missing.
        EXPECT_EQ(!base->arrNotification().isEmpty(), c.told == Told::Banner);
        EXPECT_EQ(toast != nullptr, c.told == Told::Toast);
        EXPECT_EQ(alert() != nullptr, c.told == Told::Alert);
        if (c.told == Told::Banner)
            EXPECT_EQ(bannerText(), c.text);
        if (toast)
            EXPECT_EQ(toast->message(), c.text);
        if (errorView) {
            EXPECT_EQ(shownView->textLabel()->text(), c.text);
            EXPECT_EQ(shownView->btnAction()->text(), text("Common-Retry"));
        }
        // Only the view's button or the alert's retry runs the retry.
        EXPECT_EQ(retries, 0);
        // The alert goes first because it lies over the view. The count is set back to 0
        // afterwards, so that the click on the view's button is measured by itself; a row with
        // both must reach 1 twice.
        if (alert()) {
            tap(text("Common-Retry"));
            EXPECT_EQ(retries, 1);
            retries = 0;
        }
        // Runs for the no-connection view as well as the error view: the button of either one
        // retries.
        if (shownView) {
            QTest::mouseClick(shownView->btnAction(), Qt::LeftButton);
            EXPECT_EQ(retries, 1);
        }
        // Clears the view at once, then waits well past a banner's 2600 ms, and past the toast
        // too. Anything left over would be counted against the next row.
        view->hideEmptyView();
        MainQueue::advance(6000);
    }
}

TEST_F(BaseScreenUi, AFailureTextIsCutAtACharactersEndAndATimedOutOneToo)
{
    // Four-byte characters (two UTF-16 units each): never half of one at the cut.
    const QString pictures = QString::fromUtf8("\xf0\x9f\x93\x84").repeated(400);
    // The input is 400 characters of two units, 800 units in all, which is over the limit and so
    // must be cut.
    const QString shown = ErrorPresentation::shownText(pictures);
    // At most the limit, not exactly it: where the cut would fall inside a pair, the text has to
    // end one unit earlier.
    EXPECT_LE(shown.size(), ErrorPresentation::kShownChars);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    // Drops the ellipsis and looks at the unit before it. A high surrogate there would be the
    // first half of a pair whose second half was cut off.
    EXPECT_FALSE(shown.chopped(1).back().isHighSurrogate());
    // A text within the limit comes back unchanged with no ellipsis, and a null one stays empty.
    EXPECT_EQ(ErrorPresentation::shownText("Customer is required"), "Customer is required");
    EXPECT_EQ(ErrorPresentation::shownText(QString()), QString());

    platform::Error late;
    late.code = -1001;
    late.message = QString(100000, QLatin1Char('y'));
    base->showErrorMessage(late, [] {});
    ASSERT_NE(alert(), nullptr);
    // The extra 100 leaves room for the newline and the retry question, which are added after the
    // error's text of 100000 letters has been cut.
    EXPECT_LT(message().size(), ErrorPresentation::kShownChars + 100);
    tap(text("Common-Cancel"));
}

TEST_F(BaseScreenUi, BannersComeOneAfterAnotherEachForItsFullTime)
{
    // Failure and success banners share one queue, in the order of the calls. The one on screen
    // stays in the list until it has slid away, so all three are counted.
    base->showFailedNotificationWithMessage("one");
    base->showFailedNotificationWithMessage("two");
    base->showSuccessNotificationWithMessage("three");
    ASSERT_EQ(base->arrNotification().size(), 3);
    // Taken now because the list shrinks as banners finish; the second one is followed from
    // waiting to shown.
    LKNotificationView* first = base->arrNotification().at(0);
    LKNotificationView* second = base->arrNotification().at(1);
    EXPECT_TRUE(first->isVisible());
    // A waiting banner has no parent widget, so it is not part of any window until its turn comes.
    EXPECT_EQ(second->parentWidget(), nullptr);  // waits

    // 300 in, 2000 still and 299 out make 2599 ms, one short of the end. The single millisecond
    // that follows completes 2600, and in that same step the first banner leaves the list and the
    // second appears.
    MainQueue::advance(300 + 2000 + 299);
    EXPECT_EQ(second->parentWidget(), nullptr);  // the first is still sliding away
    MainQueue::advance(1);
    ASSERT_EQ(base->arrNotification().size(), 2);
    EXPECT_EQ(bannerText(), "two");
    EXPECT_TRUE(second->isVisible());
    MainQueue::advance(2600);
    EXPECT_EQ(bannerText(), "three");
    MainQueue::advance(2600);
    EXPECT_TRUE(base->arrNotification().isEmpty());
}

TEST_F(BaseScreenUi, BannersOfAClosedScreenStillRunToTheirEnd)
{
    auto* form = new BaseViewController;
    navigation->pushViewController(form, false);
    form->showSuccessNotificationWithMessage("Invoice saved");
    form->showSuccessNotificationWithMessage("E-mail sent");
    navigation->popViewController(false);
    // Deferred deletion normally waits for the event loop. Delivering it here destroys the form
    // while one banner is showing and one is waiting; the form pointer must not be used from here
    // on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the form is gone

    // The form's own list went with it, so the banners are looked up in the widget tree under the
    // navigation controller. One that is still waiting has no parent there and is not found.
    const auto shown = [&] {
        QStringList texts;
        for (LKNotificationView* banner : navigation->findChildren<LKNotificationView*>())
            texts << banner->textLabel()->text();
        return texts;
    };
    EXPECT_EQ(shown(), QStringList{"Invoice saved"});
    MainQueue::advance(2600);
    EXPECT_EQ(shown(), QStringList{"E-mail sent"});
    MainQueue::advance(2600);
    // A widget that is waiting for deferred deletion is still found as a child, so pending
    // deletions are delivered before the last look.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(BaseScreenUi, TheLoadingOverlayIsMadeOnceAndKeepsItsTitle)
{
    base->setLoadingVisible(false);  // made, faded out: nothing to see
    ASSERT_NE(base->loadingView(), nullptr);
    MainQueue::advance(300);
    EXPECT_FALSE(base->loadingView()->isPresented());

    // Remembered to show that later calls reuse this overlay and do not build a second one.
    LKLoadingView* made = base->loadingView();
    base->setLoadingVisibleWithTitle(true, "Saving...");
    EXPECT_EQ(base->loadingView(), made);
    EXPECT_TRUE(base->loadingView()->isPresented());
    base->setLoadingVisible(false);
    MainQueue::advance(300);
    // Shown again without a title: the one given earlier must still be there.
    base->setLoadingVisible(true);
    EXPECT_EQ(base->loadingView()->lblTitle()->text(), "Saving...");
}

TEST_F(BaseScreenUi, TheLogoStaysOnlyForTheScreensThatKeepIt)
{
    // Counts by object name in the bar itself, so a second logo laid over the first would be
    // noticed.
    const auto logos = [&] { return navigation->navigationBar()->findChildren<QWidget*>("navigationBarLogo").size(); };
    base->setupNavigationBarLogo();
    // Repeated on purpose: setting the logo up again must not add another.
    base->setupNavigationBarLogo();
    EXPECT_EQ(logos(), 1);
    // The logo takes the place of the title text, which is emptied.
    EXPECT_EQ(base->title(), "");
    QWidget* logo = navigation->navigationBar()->findChild<QWidget*>("navigationBarLogo");
    EXPECT_EQ(logo->size(), QSize(84, 32));
    EXPECT_EQ(logo->geometry().center(), navigation->navigationBar()->rect().center());

    // Pushed without animation, so the bar can be checked straight away.
    auto* section = new TransactionListController;
    navigation->pushViewController(section, false);
    EXPECT_EQ(logos(), 1);
    // A page inside the screen on top, loading when it is first turned to, leaves the logo to it.
    auto* page = new BaseViewController(section);
    // Loads the page's view without pushing it. The page is a plain BaseViewController, the type
    // that clears the logo when pushed, so being pushed is what matters and not merely being
    // loaded.
    page->loadViewIfNeeded();
    EXPECT_EQ(logos(), 1);
    navigation->pushViewController(new BaseViewController, false);
    EXPECT_EQ(logos(), 0);
}

TEST_F(BaseScreenUi, AnalyticsEventsCarryTheSelectedCompany)
{
    // The store is shared by the whole process. The key is put in place before the realm is set up
    // and taken out again at the end, so that it does not carry over into other tests.
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
    RealmUtil::setupRealm();
    // Reads the log afresh at each call and keeps the lines of kind "event". The counts below add
    // up over the test: one custom event, then two with a named company, then one without a name,
    // four in all.
    const auto events = [] {
        QList<QJsonObject> list;
        for (const QJsonObject& line : platform::Analytics::loggedLines()) {
            if (line["kind"].toString() == "event")
                list.append(line);
        }
        return list;
    };

    base->setContentView("Product Detail");  // nobody signed in: nothing
    EXPECT_TRUE(events().isEmpty());
    // The caller's own "company" value is never sent on. With nobody signed in it is dropped and
    // "type" alone remains; with a company selected, that company's name replaces it.
    base->setCustomEventWithName("EXPORT_REPORT", {{"company", "mine"}, {"type", "pdf"}});
    ASSERT_EQ(events().size(), 1);
    EXPECT_EQ(events().last()["parameters"].toObject(), (QJsonObject{{"type", "pdf"}}));  // no name to give

    signInAs({"Admin"}, companyWith(false, false));
    base->setContentView("Product Detail");
    // The first call to setContentView() logged nothing, so this is the second event, after the
    // custom one.
    ASSERT_EQ(events().size(), 2);
    EXPECT_EQ(events().last()["name"].toString(), "Product Detail");
    EXPECT_EQ(events().last()["parameters"].toObject(), (QJsonObject{{"company", "PT Maju Jaya"}}));
    base->setCustomEventWithName("EXPORT_REPORT", {{"company", "mine"}, {"type", "pdf"}});
    EXPECT_EQ(events().last()["parameters"].toObject(), (QJsonObject{{"company", "PT Maju Jaya"}, {"type", "pdf"}}));

    signInAs({"Admin"});  // a selected company without a name: the event goes without it
    base->setContentView("Expense List");
    ASSERT_EQ(events().size(), 4);
    // The event is still logged, with no parameters at all; an empty company name is not sent.
    EXPECT_EQ(events().last()["parameters"].toObject(), QJsonObject());
    platform::SecureStore::standard().setSecret(QString());
}

#include "base_view_controller_test.moc"
