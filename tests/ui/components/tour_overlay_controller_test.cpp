#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/tour_overlay_controller.h"
#include "platform/screen.h"
#include "platform/ui/window.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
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

// A screen that shows the inbox button a step points at, inside a list that scrolls.
class PartsHost : public platform::ui::ViewController, public TourPartsSource {
    Q_OBJECT
    Q_INTERFACES(TourPartsSource)
public:
    PartsHost()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new QScrollArea(this);
        auto* content = new QWidget;
        content->setFixedSize(375, 2000);
        button = new QToolButton(content);
        button->setGeometry(300, 120, 44, 44);
        list->setWidget(content);
        layout->addWidget(list);
    }
    QWidget* tourPart(TourPart part) const override { return part == TourPart::InboxButton ? button : nullptr; }

    QScrollArea* list = nullptr;
    QToolButton* button = nullptr;
};

// A step whose mark lies on the host's inbox button, 44 points under the inset by design.
class MarkStep : public TourOverlayController {
public:
    TourHighlightBox* mark = nullptr;
    static constexpr QRect kDesigned{10, 44, 44, 44};

protected:
    void viewDidLoad() override
    {
        TourOverlayController::viewDidLoad();
        mark = new TourHighlightBox(this);
    }
    void placeParts() override
    {
        if (mark)
            mark->setGeometry(placeOn(TourPart::InboxButton, kDesigned));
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

// The mark is measured from the real button when shown and follows it as the list scrolls; while
// the button is hidden or scrolled out of the list's sight, and over a screen that tells no
// parts, it stands at the design's place.
TEST_F(TourOverlayTest, AHighlightLiesOnItsRealControlAndFollowsItElseStandsAtTheDesignsPlace)
{
    auto* host = new PartsHost;
    show(host);
    auto* step = new MarkStep;
    TourOverlayController::presentOver(host, step);
    processEvents();
    const auto onButton = [&] {
        return QRect(step->mark->mapToGlobal(QPoint()), step->mark->size()) ==
               QRect(host->button->mapToGlobal(QPoint()), host->button->size());
    };
    EXPECT_TRUE(onButton());
    screenshot(QStringLiteral("kit/tour_overlay-mark_on_real_control"));

    host->list->verticalScrollBar()->setValue(100);
    processEvents();
    EXPECT_TRUE(onButton()) << "the mark stayed where the button was";

    host->list->verticalScrollBar()->setValue(600);
    processEvents();
    EXPECT_EQ(step->mark->geometry(), MarkStep::kDesigned) << "scrolled out of sight";

    host->list->verticalScrollBar()->setValue(0);
    host->button->hide();
    processEvents();
    EXPECT_EQ(step->mark->geometry(), MarkStep::kDesigned) << "hidden";
    host->button->show();
    processEvents();
    EXPECT_TRUE(onButton());

    // Named to lie over another screen, one that tells no parts.
    step->dismissViewController(false);
    processEvents();
    QObject plain;
    auto* other = new MarkStep;
    other->setPartsSource(&plain);
    TourOverlayController::presentOver(host, other);
    processEvents();
    EXPECT_EQ(other->mark->geometry(), MarkStep::kDesigned);
}

}  // namespace

#include "tour_overlay_controller_test.moc"
