#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/tour_overlay_controller.h"
#include "platform/screen.h"
#include "platform/ui/window.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

// A step over a host: a dashed outline at an offset from the top inset and a callout whose Next
// tells the host once the overlay has gone.
class SampleStep : public TourOverlayController {
public:
    std::function<void()> onNext;
    TourCalloutView* callout = nullptr;
    TourHighlightBox* highlight = nullptr;

protected:
    void viewDidLoad() override
    {
        TourOverlayController::viewDidLoad();
        highlight = new TourHighlightBox(this);
        highlight->setGeometry(16, topPadding() + 44, 130, 56);
        callout = new TourCalloutView(this);
        callout->setTexts(QStringLiteral("View sales quote"), QStringLiteral("Your sales quote list can be viewed in this tab."));
        callout->addButton(QStringLiteral("nextButton"), QStringLiteral("Next"), [this] { dismissThen(onNext); });
        callout->addButton(QStringLiteral("backButton"), QStringLiteral("Previous"), {}, true);
        callout->setCalloutWidth(popupWidth(platform::Screen::main().width()));
        callout->move(16, topPadding() + 112);
    }
};

class TourOverlayTest : public testsupport::ScreenTest {};

TEST_F(TourOverlayTest, CalloutsAreThirtyTwoPointsNarrowerThanTheScreenUpTo414)
{
    const QList<QPair<int, int>> cases{{320, 288}, {375, 343}, {390, 358}, {414, 382}, {428, 382}, {768, 382}};
    for (const auto& [screen, width] : cases)
        EXPECT_EQ(TourOverlayController::popupWidth(screen), width) << screen;

    platform::Screen::main().setSize(QSize(600, 900));
    EXPECT_FALSE(TourOverlayController::isTabletLayout());
    platform::Screen::main().setSize(QSize(601, 900));
    EXPECT_TRUE(TourOverlayController::isTabletLayout());
}

TEST_F(TourOverlayTest, NextDismissesWithoutAnimationAndTheHostHearsOnlyOnceTheOverlayHasGone)
{
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 34));
    auto* host = new platform::ui::ViewController;
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->addWidget(new LKLabel(host));
    show(host);
    auto* step = new SampleStep;
    bool overlayGoneWhenTold = false;
    int told = 0;
    step->onNext = [&] {
        ++told;
        overlayGoneWhenTold = host->presentedViewController() == nullptr;
    };
    TourOverlayController::presentOver(host, step);
    processEvents();
    ASSERT_EQ(host->presentedViewController(), step);
    EXPECT_EQ(step->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    EXPECT_EQ(step->topPadding(), 44);
    EXPECT_EQ(step->highlight->geometry().top(), 88);
    EXPECT_EQ(step->callout->width(), 343);
    screenshot(QStringLiteral("kit/tour_overlay-step"));

    QTest::mouseClick(step->callout->findChild<LKButton*>(QStringLiteral("nextButton")), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(overlayGoneWhenTold);

    // No host: the overlay is dropped.
    QPointer<SampleStep> orphan = new SampleStep;
    TourOverlayController::presentOver(nullptr, orphan);
    EXPECT_TRUE(orphan.isNull());
}

}  // namespace
