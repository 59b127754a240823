// The guided tours' numbers as they lie on the phone, at both phone shapes: the chooser's cards
// and where a card's box stands once a swipe has come to rest, and each step of the sales-quote
// tour measured against the real control it points at (the quote tab, the create button, the
// entry form's parts) on the real section and the real form. Each row measures the shown widgets.
#include "support/laid_out.h"
#include "ui/screens/tour/tour_laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/sales/section_stand_ins.h"

#include "components/lk_button.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/paging_tab_menu.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/sales/sales_controller.h"
#include "screens/tour/cells/new_tour_feature_collection_cell.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_feature_view_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_routes.h"
#include "screens/tour/tour_storyboard.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "session/app_run_state.h"
#include "session/user_default_util.h"
#include "utils/preference_keys.h"

#include "platform/ui/screen_factory.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using testsupport::frameIn;
using testsupport::phoneName;
using tourlaidout::formStepRows;
using tourlaidout::lyingOn;

namespace {

// The safe-area insets the window gives: none, as the app draws no status bar or home indicator.
QMargins insetsOf(const QSize&)
{
    return platform::Screen::main().safeAreaInsets();
}

class TourLaidOut : public testsupport::SectionScreenTest {
protected:
    void SetUp() override
    {
        SectionScreenTest::SetUp();
        AppRunState::closedTours = {};
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(false, key);
    }
    void TearDown() override
    {
        AppRunState::closedTours = {};
        SectionScreenTest::TearDown();
    }

    // Opens the real sales section at `phone`, the quote tour not seen yet: step 1 shows over it.
    SalesContainerController* openSection(const QSize& phone)
    {
        usePhoneSize(phone);
        testsupport::signInAs({"owner"}, testsupport::companyWith(true, false, {{"id", 41}}));
        section = new SalesController;
        section->setViewModel(std::make_unique<testsupport::FakeOverviewViewModel>(requests));
        show(section, Container::Navigation);
        processEvents();
        requests->answer(QJsonObject{{"overview", QJsonObject{}}});
        advance(1000);
        answerPages();
        advance(1000);
        return qobject_cast<SalesContainerController*>(section->container());
    }
    template <class T>
    T* top() const
    {
        return qobject_cast<T*>(window()->topViewController());
    }

    std::shared_ptr<testsupport::OverviewRequests> requests = std::make_shared<testsupport::OverviewRequests>();
    SalesController* section = nullptr;
};

// The chooser and its view-based twin: four cards of W - 32, W - 48, W - 48 and W - 16 by 456,
// their boxes inset 32 | 16 | 16 | 16 from the left and 0 | 0 | 0 | 32 from the right, so every box
// is W - 64 wide; at rest on the first page the first box stands 32 from the left edge, on a middle
// page its box 32 from both edges with 16 of each neighbour's box in sight, on the last the last
// box 32 from the right edge.
TEST_F(TourLaidOut, NumbersOnTheLaidOutFeatureChooser)
{
    for (const bool viewBased : {false, true}) {
        for (const QSize& phone : testsupport::kPhoneSizes) {
            SCOPED_TRACE(phoneName(phone) + (viewBased ? " view-based" : ""));
            AppRunState::closedTours = {};
            usePhoneSize(phone);
            // A user who may take every tour, the report menu among his side menu's.
            const QJsonObject reports{{"key", 7}, {"id", "Laporan"}, {"en", "Reports"}};
            testsupport::signInAs({"owner"}, {},
                                  {{"menu_grouping", QJsonObject{{"menu1", QJsonObject{{"content", QJsonArray{reports}}}}}}});
            auto* host = show(new platform::ui::ViewController);
            auto& factory = platform::ui::ScreenFactory::shared();
            TourFeatureController* chooser =
                viewBased ? factory.make<TourFeatureViewController>(TourStoryboard::kTourFeatureViewController,
                                                                    TourStoryboard::kTourFeatureViewController)
                          : factory.make<TourFeatureController>(TourStoryboard::kTourFeature,
                                                                TourStoryboard::kTourFeatureController);
            ASSERT_TRUE(chooser);
            host->presentViewController(chooser, true);
            advance(1000);
            const QList<NewTourFeatureCollectionCell*> cards = chooser->collectionView()->cells();
            ASSERT_EQ(cards.size(), 4);
            const int w = phone.width();
            const auto box = [&cards](int i) { return testsupport::findIn<QWidget>(cards[i], QStringLiteral("contentView")); };
            QList<testsupport::LaidOutNumber> rows;
            const int widths[4] = {w - 32, w - 48, w - 48, w - 16};
            const int lefts[4] = {32, 16, 16, 16};
            const int rights[4] = {0, 0, 0, 32};
            for (int i = 0; i < 4; ++i) {
                const QString card = QStringLiteral("card %1 ").arg(i + 1);
                rows += {
                    {card + "width", widths[i], [&cards, i] { return cards[i]->width(); }},
                    {card + "height", 456, [&cards, i] { return cards[i]->height(); }},
                    {card + "box's left inset", lefts[i], [&, i] { return frameIn(box(i), cards[i]).left(); }},
                    {card + "box's right inset", rights[i],
                     [&, i] { return cards[i]->width() - 1 - frameIn(box(i), cards[i]).right(); }},
                    {card + "box width", w - 64, [&, i] { return box(i)->width(); }},
                };
            }
            rows += {
                {"no room between the cards", 0, [&] { return frameIn(cards[1]).left() - frameIn(cards[0]).right() - 1; }},
                {"first page: box 1 from the left edge", 32, [&] { return frameIn(box(0)).left(); }},
            };
            testsupport::expectLaidOut(rows);

            // A swipe that came to rest on a middle page shifts the row back by 48 a page.
            const auto restOn = [&](int page) {
                chooser->collectionView()->setContentOffsetX(page * w);
                processEvents();
                chooser->scrollViewDidEndDecelerating();
                advance(TourFeatureController::kSnapMs + 50);
            };
            restOn(1);
            testsupport::expectLaidOut({
                {"page 2: box 2 from the left edge", 32, [&] { return frameIn(box(1)).left(); }},
                {"page 2: box 2 from the right edge", 32, [&] { return w - 1 - frameIn(box(1)).right(); }},
                {"page 2: box 1 in sight", 16, [&] { return frameIn(box(0)).right() + 1; }},
                {"page 2: box 3 in sight", 16, [&] { return w - frameIn(box(2)).left(); }},
            });
            restOn(2);
            testsupport::expectLaidOut({
                {"page 3: box 3 from the left edge", 32, [&] { return frameIn(box(2)).left(); }},
                {"page 3: box 3 from the right edge", 32, [&] { return w - 1 - frameIn(box(2)).right(); }},
            });
            chooser->collectionView()->setContentOffsetX(chooser->collectionView()->offsetOfPage(3));
            processEvents();
            testsupport::expectLaidOut({
                {"last page: box 4 from the right edge", 32, [&] { return w - 1 - frameIn(box(3)).right(); }},
                {"last page: box 4 from the left edge", 32, [&] { return frameIn(box(3)).left(); }},
            });
            close();
        }
    }
}

// The sales-quote tour over the real section and the real form. Step 1: the tab copy on the real
// quote tab, 4 taller (the tab's indicator reaches below the strip), hanging from the strip under
// the 44-point title bar; step 2: its "+" on the section's own, 64 across; steps 3 to 7: each mock
// on the form's part, the dashed customer and product fields W - 32 wide in 84B4C0 and 005FBF, the
// title bar the inset and 44 high; every callout W - 32 wide.
TEST_F(TourLaidOut, NumbersOnTheLaidOutSalesQuoteTour)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const QMargins insets = insetsOf(phone);
        SalesContainerController* container = openSection(phone);
        ASSERT_TRUE(container);
        auto* step1 = top<TourQuotation1Controller>();
        ASSERT_TRUE(step1);
        platform::ui::PagingMenuView* strip = container->menuView();
        QWidget* quoteTab = strip->itemView(1);
        QList<testsupport::LaidOutNumber> rows = lyingOn("tab copy", step1->viewSaleQuoteTabItem(), quoteTab, 4);
        rows += {
            {"tab copy under the title bar", insets.top() + 44,
             [&] { return frameIn(step1->viewSaleQuoteTabItem()).top(); }},
            {"step 1 callout width", phone.width() - 32, [&] { return step1->popup()->width(); }},
        };
        testsupport::expectLaidOut(rows);

        QTest::mouseClick(step1->nextButton(), Qt::LeftButton);
        advance(1000);
        auto* step2 = top<TourQuotation2Controller>();
        ASSERT_TRUE(step2);
        QWidget* plus = step2->plusBtn();
        QWidget* real = container->floatingButton();
        rows = lyingOn("'+'", plus, real);
        rows += {
            {"'+' across", 64, [&] { return plus->width(); }},
            {"'+' high", 64, [&] { return plus->height(); }},
            {"'+' painted 009BDE", 1,
             [&] {
                 const QColor seen = plus->grab().toImage().pixelColor(plus->width() / 2, 6);
                 return qAbs(seen.red() - 0x00) + qAbs(seen.green() - 0x9B) + qAbs(seen.blue() - 0xDE) <= 12;
             }},
            {"'+' place ends at the bottom inset", insets.bottom(),
             [&] { return step2->height() - frameIn(step2->findChild<QWidget*>(QStringLiteral("mainView")), step2).bottom() - 1; }},
            {"step 2 callout width", phone.width() - 32, [&] { return step2->popup()->width(); }},
        };
        testsupport::expectLaidOut(rows);

        QTest::mouseClick(step2->nextBtn(), Qt::LeftButton);
        advance(1000);
        auto* steps = top<TourQuotation3Controller>();
        ASSERT_TRUE(steps);
        auto* form = qobject_cast<CreateTransactionController*>(steps->presentingViewController());
        ASSERT_TRUE(form);
        const TourPart parts[5] = {TourPart::FormHeader, TourPart::FormFirstLine, TourPart::FormTotals,
                                   TourPart::FormOtherInfo, TourPart::FormBar};
        for (int step = 3; step <= 7; ++step) {
            SCOPED_TRACE(step);
            ASSERT_EQ(steps->currentStep(), step);
            processEvents();
            QWidget* part = form->tourPart(parts[step - 3]);
            ASSERT_TRUE(part);
            advance(1000);  // the form's scroll, if the step asked for one
            rows = formStepRows(steps, step, part, phone.width());
            testsupport::expectLaidOut(rows);
            if (step < 7)
                steps->nextAction();
            advance(platform::ui::Window::kTransitionMs);
        }
        close();
        platform::UserDefaults::standard().setObject(false, kCheckSalesQuoteTour);
    }
}

}  // namespace

namespace {

// The view-based tour's first two steps over the real section, opened as an opener would (no
// screen of the app opens them): step 1's tab copy at the frame it was given, x, width and 4 more
// than its height, under the 44-point title bar; step 2's "+" on the section's own, 64 across;
// both callouts W - 32 wide.
TEST_F(TourLaidOut, NumbersOnTheLaidOutViewBasedSalesQuoteSteps)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        UserDefaultUtil::saveTours(SalesContainerController::kSalesQuoteTour);
        SalesContainerController* container = openSection(phone);
        ASSERT_TRUE(container);
        ASSERT_FALSE(container->presentedViewController());
        auto& factory = platform::ui::ScreenFactory::shared();
        auto* step1 = factory.make<TourQuotation1Controller>(TourStoryboard::kTourQuotation1ViewController,
                                                             TourStoryboard::kTourQuotation1ViewController);
        ASSERT_TRUE(step1);
        const QRect frame = container->saleQuoteTabFrame();
        step1->setSaleQuoteTabFrame(frame);
        TourOverlayController::presentOver(container, step1);
        processEvents();
        QWidget* copy = step1->viewSaleQuoteTabItem();
        testsupport::expectLaidOut({
            {"tab copy left", frame.x(), [&] { return frameIn(copy).left(); }},
            {"tab copy top", platform::Screen::main().safeAreaInsets().top() + 44, [&] { return frameIn(copy).top(); }},
            {"tab copy width", frame.width(), [&] { return frameIn(copy).width(); }},
            {"tab copy height", frame.height() + 4, [&] { return frameIn(copy).height(); }},
            {"step 1 callout width", phone.width() - 32, [&] { return step1->popup()->width(); }},
        });
        QTest::mouseClick(step1->nextButton(), Qt::LeftButton);
        advance(1000);
        ASSERT_FALSE(container->presentedViewController());

        auto* step2 = factory.make<TourQuotation2Controller>(TourStoryboard::kTourQuotation2ViewController,
                                                             TourStoryboard::kTourQuotation2ViewController);
        ASSERT_TRUE(step2);
        TourOverlayController::presentOver(container, step2);
        processEvents();
        QWidget* plus = step2->plusBtn();
        QList<testsupport::LaidOutNumber> rows = lyingOn("'+'", plus, container->floatingButton());
        rows += {
            {"'+' across", 64, [&] { return plus->width(); }},
            {"step 2 callout width", phone.width() - 32, [&] { return step2->popup()->width(); }},
        };
        testsupport::expectLaidOut(rows);
        close();
    }
}

}  // namespace
