// How both satisfaction surveys leave on Close: the sheet sinks by its own distance while the dim
// fades, then the survey is dismissed with animation, and only once it has gone does the opener
// hear of it.
#include "support/records.h"
#include "support/screen_test.h"

#include "platform/ui/window.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/shell/router.h"
#include "session/user_default_util.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class ListeningOpener : public platform::ui::ViewController, public CSATSpecialViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CSATSpecialViewControllerDelegate)
public:
    QList<bool> told;
    void closeCSATScreen(bool isSent) override { told << isSent; }
};

class SurveyClose : public testsupport::ScreenTest {};

TEST_F(SurveyClose, SinksByItsDistanceAndIsDismissedWithAnimationBeforeTheOpenerHears)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
    struct Case {
        const char* name;
        std::function<void(platform::ui::ViewController*)> open;
        // Where the sheet's top ends its sinking, for its height and the window's height.
        std::function<int(int height, int windowHeight)> sunkTop;
        bool tellsOpener;
    };
    const Case cases[] = {
        {"feature popup", [](platform::ui::ViewController* opener) { Router::gotoCSAT(opener, CSATTypeSalesQuote); },
         [](int, int windowHeight) { return windowHeight; }, true},
        {"general survey", [](platform::ui::ViewController* opener) { Router::gotoCSATFeedback(opener); },
         [](int height, int windowHeight) { return windowHeight + 300 - height; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* opener = new ListeningOpener;
        show(opener);
        c.open(opener);
        advance(platform::ui::Window::kTransitionMs + 600);
        QPointer<platform::ui::ViewController> survey = opener->presentedViewController();
        ASSERT_TRUE(survey);
        QWidget* sheet = find<QWidget>("mainView");
        const int height = sheet->height();
        QTest::mouseClick(find<QPushButton>("buttonCancel"), Qt::LeftButton);
        advance(700);
        EXPECT_EQ(sheet->y(), c.sunkTop(height, window()->height()));
        // Its dismissal slides it away now; the opener hears only once it has gone.
        EXPECT_TRUE(survey && survey->isVisible()) << "dismissed without its animation";
        EXPECT_TRUE(opener->told.isEmpty());
        advance(platform::ui::Window::kTransitionMs + 50);
        EXPECT_TRUE(!survey || !survey->isVisible());
        EXPECT_FALSE(opener->presentedViewController());
        EXPECT_EQ(opener->told, c.tellsOpener ? QList<bool>{false} : QList<bool>{});
        close();
    }
}

}  // namespace

#include "survey_close_test.moc"
