// The satisfaction survey's and the feature popup's numbers as they lie on the phone, at both phone
// shapes: the survey's 56-point header, its framed boxes and choice buttons, and the popup's box.
// Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "platform/remote_config.h"
#include "platform/ui/window.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_special_view_controller.h"
#include "session/user_default_util.h"
#include "screens/shell/router.h"

#include <QJsonObject>
#include <QPushButton>

using testsupport::frameIn;
using testsupport::phoneName;

namespace {

class CsatLaidOut : public testsupport::ScreenTest {};

const QColor kFrame(0xE2, 0xE2, 0xE2);

// A framed box: 1 point wide in E2E2E2 with corners of 4.
QList<testsupport::LaidOutNumber> boxNumbers(QWidget* box)
{
    const QString name = box->objectName() + QStringLiteral("'s ");
    return {
        {name + "frame width", 1, [box] { return testsupport::borderWidthOf(box); }},
        {name + "frame E2E2E2", 1, [box] { return testsupport::borderColorOf(box) == kFrame; }},
        {name + "corners", 4, [box] { return testsupport::cornerRadiusOf(box); }},
    };
}

// The survey: the header 56 high and as wide as the sheet; both boxes framed; a choice button
// framed in E2E2E2 until chosen, then in 009BDE.
TEST_F(CsatLaidOut, NumbersOnTheSatisfactionSurvey)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        testsupport::signInAs({"owner", "accountant"}, testsupport::companyWith(false, false));
        auto* opener = show(new platform::ui::ViewController);
        Router::gotoCSATFeedback(opener);
        advance(0);
        auto* survey = qobject_cast<CSATFeedbackViewController*>(opener->presentedViewController());
        ASSERT_TRUE(survey);
        advance(platform::ui::Window::kTransitionMs + 600);
        QWidget* header = find<QWidget>(QStringLiteral("viewHeader"), survey);
        QWidget* topics = find<QWidget>(QStringLiteral("viewImproveLikeLekora"), survey);
        QList<QPushButton*> choices;
        for (QPushButton* button : topics->findChildren<QPushButton*>())
            if (button->isCheckable())
                choices << button;
        ASSERT_GE(choices.size(), 2);
        QPushButton* chosen = choices.first();
        QList<testsupport::LaidOutNumber> rows{
            {"header height", 56, [&] { return header->height(); }},
            {"header as wide as the sheet", 0, [&] { return header->parentWidget()->width() - header->width(); }},
            {"choice frame painted E2E2E2", 1, [&] { return testsupport::paintedTopEdgeColor(choices.last()) == kFrame; }},
            {"choice frame 1 high", 1, [&] { return testsupport::paintedTopEdgeWidth(choices.last()); }},
        };
        rows += boxNumbers(find<QWidget>(QStringLiteral("viewContainTextViewLikeInput"), survey));
        rows += boxNumbers(find<QWidget>(QStringLiteral("viewContainTextviewRowInput"), survey));
        testsupport::expectLaidOut(rows);
        chosen->click();
        processEvents();
        testsupport::expectLaidOut({
            {"chosen frame painted 009BDE", 1, [&] { return testsupport::paintedTopEdgeColor(chosen) == QColor(0x00, 0x9B, 0xDE); }},
        });
        close();
    }
}

// The feature popup: its text box framed 1 point wide in E2E2E2 with corners of 4.
TEST_F(CsatLaidOut, NumbersOnTheFeaturePopup)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        testsupport::signInAs({"owner", "sales"}, testsupport::companyWith(false, false, {{"industry", "Retail"}}));
        platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
        auto* opener = show(new platform::ui::ViewController);
        ASSERT_TRUE(Router::gotoCSAT(opener, CSATTypeSalesApproval));
        advance(0);
        auto* popup = qobject_cast<CSATSpecialViewController*>(opener->presentedViewController());
        ASSERT_TRUE(popup);
        advance(platform::ui::Window::kTransitionMs + 600);
        testsupport::expectLaidOut(boxNumbers(find<QWidget>(QStringLiteral("viewContainTextViewLikeInput"), popup)));
        close();
    }
}

}  // namespace
