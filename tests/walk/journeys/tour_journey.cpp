// The tours as a new user meets them: the chooser of the tours over the dashboard after the first
// sign-on, its cards swiped to the last and back, and each tour started from its card and walked
// from its first step to the screen it leaves the user on. Under every step the chooser is gone,
// one callout shows at a time, each highlight sits on the real control it stands for, and the
// chooser does not come back over the screen a tour ends on; it comes back over the dashboard
// only while a tour is still open, and not at all once every card has been dealt with.
#include "journey.h"

#include "components/lk_button.h"
#include "components/tour_overlay_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/page_view_controller.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/inbox/cells/draft_transaction_table_cell.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/sales/sales_controller.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/transaction/form/create_transaction_header_cell.h"
#include "screens/transaction/rows/product_other_field_cell.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QWindow>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class TourJourney : public walk::Journey {
protected:
    // The rectangle of `widget` on the screen.
    static QRect onScreen(const QWidget* widget)
    {
        return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
    }

    // Whether the highlight `copy` sits on the real control `real`: the same left and right edges,
    // and covering it from top to bottom, a few points taller at most (some copies stand a little
    // taller than the control).
    static ::testing::AssertionResult sitsOn(const QWidget* copy, const QWidget* real, int taller = 4)
    {
        if (!copy || !real)
            return ::testing::AssertionFailure() << "no highlight or no real control";
        const QRect a = onScreen(copy);
        const QRect b = onScreen(real);
        const bool across = std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1;
        const bool down = a.top() <= b.top() + 1 && a.bottom() >= b.bottom() - 1 && a.height() <= b.height() + taller + 1;
        if (across && down)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << copy->objectName().toStdString() << " at (" << a.x() << ", " << a.y()
                                             << ") " << a.width() << "x" << a.height() << ", the real "
                                             << real->objectName().toStdString() << " at (" << b.x() << ", " << b.y()
                                             << ") " << b.width() << "x" << b.height();
    }

    // The highlight `copy` of a step on `real`, once the overlay has laid it out on the screen
    // beneath as it stands (a list's rows come with its answer).
    static void expectOn(const QWidget* copy, const QWidget* real, const QString& what, int taller = 0)
    {
        waitFor([&] { return bool(sitsOn(copy, real, taller)) && platform::ui::Animation::running() == 0; }, 5000);
        EXPECT_TRUE(sitsOn(copy, real, taller)) << what.toStdString();
    }

    // The entry form's own parts that the quote and expense tours point at.
    enum class FormPart { Header, Person, FirstLine, Subtotal, OtherInfo, Bar };
    static QWidget* formPart(CreateTransactionController* form, FormPart part)
    {
        if (!form || !form->tableView())
            return nullptr;
        auto* header = form->tableView()->findChild<CreateTransactionHeaderCell*>();
        auto* lines = form->tableView()->findChild<ProductOtherFieldCell*>();
        switch (part) {
        case FormPart::Header:
            return header;
        case FormPart::Person:
            return header ? header->vEmptyPerson : nullptr;
        case FormPart::FirstLine:
            return lines ? lines->vSelectProduct : nullptr;
        case FormPart::Subtotal:
            return lines ? lines->vSubTotal : nullptr;
        case FormPart::OtherInfo:
            return form->findChild<QWidget*>(QStringLiteral("vOtherInfoFooter"));
        case FormPart::Bar:
            return form->findChild<QWidget*>(QStringLiteral("vNavigation"));
        }
        return nullptr;
    }

    // The callouts the user sees now.
    static int calloutsShown()
    {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (TourCalloutView* callout : top->findChildren<TourCalloutView*>())
                count += callout->isVisible() ? 1 : 0;
        }
        return count;
    }

    static bool chooserGone() { return walk::noneShown<TourFeatureController>(); }

    // The chooser on top, once its cards stand still.
    static TourFeatureController* waitForChooser()
    {
        TourFeatureController* chooser = nullptr;
        waitFor([&] {
            chooser = topScreen<TourFeatureController>();
            return chooser && !chooser->collectionView()->cells().isEmpty() &&
                   chooser->collectionView()->cells().size() == chooser->arrTourType().size() &&
                   platform::ui::Animation::running() == 0;
        });
        return chooser;
    }

    static QList<qint64> cardsOf(TourFeatureController* chooser)
    {
        QList<qint64> types;
        for (NewTourFeatureCollectionCell* card : chooser->collectionView()->cells())
            types << card->csatType();
        return types;
    }

    // Whether the card at `index` stands whole in the window.
    static bool cardInView(TourFeatureController* chooser, int index)
    {
        const QList<NewTourFeatureCollectionCell*> cards = chooser->collectionView()->cells();
        if (index >= cards.size())
            return false;
        auto* box = cards[index]->findChild<QWidget*>(QStringLiteral("contentView"));
        return box && onScreen(chooser).contains(onScreen(box));
    }

    // A finger's swipe across the chooser's cards, towards the later cards (`direction` 1) or
    // the earlier ones (-1), as the display delivers it: pressed on a card, moved a step at a
    // time, lifted; then the row comes to rest on its page. The scroller moves the row on its
    // frames, not on each move: between two moves the screen's frames go by until the row has
    // followed the finger (moves sent all at once, within one frame, leave the row where it was,
    // and the lift forgets the distance they made).
    static void swipeCards(TourFeatureController* chooser, int direction)
    {
        TourFeatureCarousel* carousel = chooser->collectionView();
        QWindow* display = window->windowHandle();
        ASSERT_TRUE(display);
        const QRect cards(carousel->viewport()->mapTo(window.get(), QPoint(0, 0)), carousel->viewport()->size());
        const int y = cards.center().y();
        const QPoint from(direction > 0 ? cards.right() - 40 : cards.left() + 40, y);
        const QPoint to(direction > 0 ? cards.left() + 40 : cards.right() - 40, y);
        const int end = carousel->horizontalScrollBar()->maximum();
        constexpr int kSteps = 10;
        constexpr int kFrameMs = 16;
        QTest::mousePress(display, Qt::LeftButton, {}, from);
        for (int step = 1; step <= kSteps; ++step) {
            const int before = carousel->contentOffsetX();
            QTest::mouseMove(display, from + (to - from) * step / kSteps, kFrameMs);
            waitFor([&] {
                const int now = carousel->contentOffsetX();
                return now != before || (direction > 0 ? now >= end : now <= 0);
            }, 2000);
        }
        QTest::mouseRelease(display, Qt::LeftButton, {}, to, kFrameMs);
        ASSERT_TRUE(waitFor([&] { return !carousel->isMoving() && platform::ui::Animation::running() == 0; })) << where();
    }

    // Taps the main button of the chooser's card of tour `type`, swiping to it first.
    static void chooseCard(qint64 type)
    {
        TourFeatureController* chooser = waitForChooser();
        ASSERT_TRUE(chooser) << where();
        const int index = int(cardsOf(chooser).indexOf(type));
        ASSERT_GE(index, 0) << "no card of tour " << type;
        for (int page = chooser->pageControl()->currentPage(); page != index;) {
            const int direction = page < index ? 1 : -1;
            swipeCards(chooser, direction);
            ASSERT_EQ(chooser->pageControl()->currentPage(), page + direction) << where();
            page += direction;
        }
        ASSERT_TRUE(waitFor([&] { return cardInView(chooser, index); })) << where();
        picture(QStringLiteral("chooser-card-%1").arg(type));
        click(chooser->collectionView()->cells()[index]->seeFeatureButton());
    }

    // The part of `widget` a user reads or taps, on the screen: a label's lines of text (where
    // its alignment puts them), the whole of a button or field; as far as the widgets it lies in
    // show it.
    static QRect readOrTapped(const QWidget* widget)
    {
        QRect part;
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                return {};
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            part = label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()) | wrap, label->text());
        } else if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
                   qobject_cast<const platform::ui::FloatingActionButton*>(widget)) {
            part = widget->rect();
        } else {
            return {};
        }
        QRect seen = part.translated(widget->mapToGlobal(QPoint(0, 0)));
        for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget())
            seen &= onScreen(outer);
        return seen;
    }

    // The step's close control covers no text or control, neither of the step nor of the screen
    // beneath it.
    static void expectCloseClear(const QString& step)
    {
        auto* close = shown<QAbstractButton>(QStringLiteral("closeButton"));
        if (!close)
            return;
        const QRect place = onScreen(close);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QWidget* widget : top->findChildren<QWidget*>()) {
                if (widget == close || close->isAncestorOf(widget) || !widget->isVisible())
                    continue;
                EXPECT_FALSE(readOrTapped(widget).intersects(place))
                    << "on " << step.toStdString() << " the close control covers " << widget->objectName().toStdString()
                    << " " << widget->metaObject()->className()
                    << (qobject_cast<QLabel*>(widget) ? " \"" + qobject_cast<QLabel*>(widget)->text().toStdString() + "\"" : "");
            }
        }
    }

    // Each step: the chooser gone, one callout in view, and its close control clear of the rest.
    static void expectOneStepAlone(const QString& step)
    {
        EXPECT_TRUE(chooserGone()) << "the chooser is still under " << step.toStdString();
        EXPECT_EQ(calloutsShown(), 1) << step.toStdString() << "\n" << where();
        expectCloseClear(step);
    }

    // Back to the dashboard from the side menu.
    static void toDashboard()
    {
        if (!topScreen<BaseCenterViewController>())
            backToSection();
        openSection(QStringLiteral("Dashboard"));
        ASSERT_TRUE(waitFor([] {
            return topScreen<DashboardController>() || topScreen<TourFeatureController>();
        })) << where();
    }
};

}  // namespace

TEST_F(TourJourney, ANewUserMeetsTheChooserOverTheDashboardAfterTheFirstSignOn)
{
    auto* walkthrough = waitForScreen<NewWalkthroughController>();
    ASSERT_TRUE(walkthrough) << where();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (int page = 0; page <= NewWalkthroughController::kLastPage; ++page)
        click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
    auto* signOn = waitForScreen<LoginSSOController>();
    ASSERT_TRUE(signOn) << where();
    QWebEngineView* view = testsupport::engineViewOf(qobject_cast<platform::ui::WebEngineView*>(signOn->webView()));
    ASSERT_TRUE(view);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    walk::typeIntoField(view, QStringLiteral("email"), kOwner);
    walk::typeIntoField(view, QStringLiteral("password"), QStringLiteral("rahasia"));
    QTest::keyClick(view->focusProxy(), Qt::Key_Return);

    // Tours on, as for every new user: the chooser comes over the dashboard with every card.
    TourFeatureController* chooser = nullptr;
    ASSERT_TRUE(waitFor([&] { return (chooser = waitForChooser()) != nullptr; }, 30000)) << where();
    EXPECT_FALSE(Helper::isDisableTour());
    EXPECT_EQ(cardsOf(chooser), (QList<qint64>{1, 3, 2, 4}));
    EXPECT_TRUE(cardInView(chooser, 0));
    // One chooser, over the dashboard.
    int choosers = 0;
    for (platform::ui::ViewController* screen : window->presentedViewControllers())
        choosers += qobject_cast<TourFeatureController*>(screen) ? 1 : 0;
    EXPECT_EQ(choosers, 1);
    picture(QStringLiteral("chooser"));

    // Swiped card by card to the last one and back to the first, each whole in view in its turn.
    const int last = int(cardsOf(chooser).size()) - 1;
    for (int page = 1; page <= last; ++page) {
        swipeCards(chooser, 1);
        EXPECT_EQ(chooser->pageControl()->currentPage(), page) << where();
        EXPECT_TRUE(cardInView(chooser, page)) << "card " << page + 1;
    }
    picture(QStringLiteral("chooser-last-card"));
    for (int page = last - 1; page >= 0; --page) {
        swipeCards(chooser, -1);
        EXPECT_EQ(chooser->pageControl()->currentPage(), page) << where();
        EXPECT_TRUE(cardInView(chooser, page)) << "card " << page + 1;
    }
}

TEST_F(TourJourney, TheSalesQuoteCardLeadsThroughItsTourToANewQuote)
{
    chooseCard(1);
    auto* step1 = waitForScreen<TourQuotation1Controller>();
    ASSERT_TRUE(step1) << where();
    picture(QStringLiteral("quote-step1"));
    expectOneStepAlone(QStringLiteral("step 1"));
    // The sales section, under the overlay.
    auto* section = window->findChild<SalesContainerController*>();
    ASSERT_TRUE(section) << where();
    // The copy of the quote tab lies on the real tab.
    QWidget* quoteTab = nullptr;
    for (int i = 0; i < section->pages().size(); ++i) {
        if (section->getTabName(i).compare(step1->saleQuoteTitleLabel()->text(), Qt::CaseInsensitive) == 0)
            quoteTab = section->menuView()->itemView(i);
    }
    ASSERT_TRUE(quoteTab) << "no tab titled " << step1->saleQuoteTitleLabel()->text().toStdString();
    EXPECT_TRUE(sitsOn(step1->viewSaleQuoteTabItem(), quoteTab));
    click(waitForShown<QWidget>(QStringLiteral("nextButton")));

    auto* step2 = waitForScreen<TourQuotation2Controller>();
    ASSERT_TRUE(step2) << where();
    picture(QStringLiteral("quote-step2"));
    expectOneStepAlone(QStringLiteral("step 2"));
    // The overlay's "+" stands on the section's own, which makes the quote the tour is about.
    EXPECT_TRUE(sitsOn(step2->plusBtn(), section->floatingButton(), 0));
    EXPECT_EQ(step2->popup()->contentLabel()->text(),
              QStringLiteral("The \"+\" button is used to create a new sales quote transaction."));
    click(waitForShown<QWidget>(QStringLiteral("nextBtn")));

    auto* step3 = waitForScreen<TourQuotation3Controller>();
    ASSERT_TRUE(step3) << where();
    ASSERT_TRUE(waitFor([] { return topScreen<CreateTransactionController>() == nullptr; })) << where();
    auto* form = qobject_cast<CreateTransactionController*>(step3->presentingViewController());
    ASSERT_TRUE(form) << where();
    // Each step's mock lies on the form's own part: the transaction detail, the product field,
    // the amounts, the other information and the title bar with Create.
    const FormPart quoteParts[] = {FormPart::Header, FormPart::FirstLine, FormPart::Subtotal, FormPart::OtherInfo,
                                   FormPart::Bar};
    for (int step = 3; step <= 7; ++step) {
        ASSERT_TRUE(waitFor([&] { return step3->currentStep() == step && platform::ui::Animation::running() == 0; }))
            << where();
        if (step == 5) {
            // The amounts' mock hangs from the real subtotal over the more-amounts line.
            QWidget* subtotal = formPart(form, FormPart::Subtotal);
            ASSERT_TRUE(subtotal) << where();
            const QRect mock = onScreen(step3->highlight(5));
            EXPECT_EQ(QRect(mock.topLeft(), QSize(mock.width(), subtotal->height())), onScreen(subtotal));
        } else {
            expectOn(step3->highlight(step), formPart(form, quoteParts[step - 3]), QStringLiteral("quote step %1").arg(step));
        }
        picture(QStringLiteral("quote-step%1").arg(step));
        expectOneStepAlone(QStringLiteral("step %1").arg(step));
        if (step < 7)
            click(waitForShown<QWidget>(QStringLiteral("step%1NextButton").arg(step)));
    }
    click(waitForShown<QWidget>(QStringLiteral("step7OkButton")));

    // The tour leaves the user on the new quote's form, the chooser not back over it.
    ASSERT_TRUE(waitFor([] { return topScreen<CreateTransactionController>() != nullptr; })) << where();
    EXPECT_TRUE(chooserGone());
    EXPECT_EQ(calloutsShown(), 0);
    picture(QStringLiteral("quote-tour-end"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    ASSERT_TRUE(waitFor([] { return topScreen<CreateTransactionController>() == nullptr; })) << where();
    EXPECT_TRUE(chooserGone());
}

TEST_F(TourJourney, TheApprovalCardLeadsFromTheDashboardThroughTheInboxToTheApprovalList)
{
    // Back on the dashboard the chooser comes again, without the tour taken.
    toDashboard();
    TourFeatureController* chooser = waitForChooser();
    ASSERT_TRUE(chooser) << where();
    EXPECT_EQ(cardsOf(chooser), (QList<qint64>{3, 2, 4}));
    chooseCard(2);

    // Step 1 over the dashboard, step 2 over the inbox, step 3 over the sales approval list.
    for (int step = 0; step < 3; ++step) {
        TourApprovalController* tour = nullptr;
        ASSERT_TRUE(waitFor([&] {
            tour = topScreen<TourApprovalController>();
            return tour && tour->step() == step && platform::ui::Animation::running() == 0;
        })) << "step " << step + 1 << "\n" << where();
        // Each step's marker or copies lie on the real controls beneath: the dashboard's envelope,
        // the inbox's tab and its "Sales" category, the approval list's first document.
        if (step == 0) {
            auto* dashboard = window->findChild<DashboardController*>();
            ASSERT_TRUE(dashboard) << where();
            expectOn(tour->step1HeaderView(), dashboard->envelopeButton(), QStringLiteral("approval step 1"));
        } else if (step == 1) {
            auto* inbox = window->findChild<InboxController*>();
            ASSERT_TRUE(inbox && inbox->isVisible()) << where();
            expectOn(tour->step2TabCopy(), inbox->findChild<QWidget*>(QStringLiteral("btnRequireApproval")),
                     QStringLiteral("approval step 2, the tab"));
            auto* categories = inbox->findChild<DraftTransactionController*>();
            ASSERT_TRUE(categories) << where();
            expectOn(tour->draftRow(), categories->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)),
                     QStringLiteral("approval step 2, the Sales row"));
        } else {
            RequireApprovalController* list = nullptr;
            for (auto* candidate : window->findChildren<RequireApprovalController*>())
                list = candidate->isVisible() ? candidate : list;
            ASSERT_TRUE(list) << where();
            ASSERT_TRUE(waitFor([&] {
                return list->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)) != nullptr;
            })) << where();
            expectOn(tour->sampleRow(), list->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)),
                     QStringLiteral("approval step 3"));
        }
        picture(QStringLiteral("approval-step%1").arg(step + 1));
        expectOneStepAlone(QStringLiteral("step %1").arg(step + 1));
        click(waitForShown<QWidget>(step == 2 ? QStringLiteral("step3IphoneOKButton")
                                              : QStringLiteral("step%1IphoneNextButton").arg(step + 1)));
    }

    // The tour ends on the dashboard, nothing of it left over the screen; the chooser offers what
    // is still open.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<TourApprovalController>(); })) << where();
    EXPECT_EQ(calloutsShown(), 0) << where();
    EXPECT_TRUE(walk::noneShown<InboxController>()) << where();
    chooser = waitForChooser();
    ASSERT_TRUE(chooser) << where();
    EXPECT_EQ(cardsOf(chooser), (QList<qint64>{3, 4}));
    picture(QStringLiteral("approval-tour-end"));
}

TEST_F(TourJourney, TheCustomerReportCardLeadsThroughTheReportMenuToTheReport)
{
    chooseCard(3);
    auto* step1 = waitForScreen<TourCustomerReport1Controller>();
    ASSERT_TRUE(step1) << where();
    ASSERT_TRUE(waitFor([] { return platform::ui::Animation::running() == 0; }));
    // The copies of the menu's "Sales by Customer" row and of its group's header lie on them.
    auto* menu = topScreen<ReportsController>() ? topScreen<ReportsController>() : window->findChild<ReportsController*>();
    ASSERT_TRUE(menu) << where();
    platform::ui::TableView* entries = menu->tableView();
    expectOn(step1->sectionView(),
             entries->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(menu->customerReportIndex(), menu->sectionIndex())),
             QStringLiteral("report step 1, the row"));
    expectOn(step1->salesHeader(), entries->headerViewForSection(menu->sectionIndex()), QStringLiteral("report step 1, the header"));
    picture(QStringLiteral("report-step1"));
    expectOneStepAlone(QStringLiteral("step 1"));
    click(waitForShown<QWidget>(QStringLiteral("iphoneNextButton")));

    TourCustomerReport2Controller* step2 = nullptr;
    ASSERT_TRUE(waitFor([&] {
        step2 = topScreen<TourCustomerReport2Controller>();
        return step2 && step2->isLoaded() && platform::ui::Animation::running() == 0;
    })) << where();
    // The copy of the first customer lies on the report's first row.
    auto* report = qobject_cast<SalesByCustomerController*>(step2->presentingViewController());
    ASSERT_TRUE(report) << where();
    expectOn(step2->sectionView(), report->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)),
             QStringLiteral("report step 2"));
    picture(QStringLiteral("report-step2"));
    expectOneStepAlone(QStringLiteral("step 2"));
    click(waitForShown<QWidget>(QStringLiteral("iphoneOKButton")));

    ASSERT_TRUE(waitForScreen<SalesByCustomerController>()) << where();
    EXPECT_TRUE(chooserGone());
    EXPECT_EQ(calloutsShown(), 0);
    picture(QStringLiteral("report-tour-end"));
    // Back to the report menu, which does not start the tour again.
    click(waitForShown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([] {
        return topScreen<ReportsController>() != nullptr && walk::noneShown<TourCustomerReport1Controller>();
    })) << where();
}

TEST_F(TourJourney, TheExpenseCardLeadsThroughTheExpensesToANewExpense)
{
    toDashboard();
    TourFeatureController* chooser = waitForChooser();
    ASSERT_TRUE(chooser) << where();
    EXPECT_EQ(cardsOf(chooser), (QList<qint64>{4}));
    chooseCard(4);

    auto* step1 = waitForScreen<TourExpenseStep1Controller>();
    ASSERT_TRUE(step1) << where();
    picture(QStringLiteral("expense-step1"));
    expectOneStepAlone(QStringLiteral("step 1"));
    // The dashed box is drawn around the section's real "+" button, 4 points out.
    auto* plus = shown<QWidget>(QStringLiteral("btnAddExpenses"));
    ASSERT_TRUE(plus) << where();
    EXPECT_EQ(onScreen(step1->plusMark()), onScreen(plus).adjusted(-4, -4, 4, 4));
    click(waitForShown<QWidget>(QStringLiteral("iphoneNextButton")));

    auto* steps = waitForScreen<TourExpenseStep2Controller>();
    ASSERT_TRUE(steps) << where();
    auto* form = qobject_cast<CreateTransactionController*>(steps->presentingViewController());
    ASSERT_TRUE(form) << where();
    for (int step = 2; step <= 6; ++step) {
        ASSERT_TRUE(waitForShown<QWidget>(QStringLiteral("step%1View").arg(step))) << where();
        ASSERT_TRUE(waitFor([] { return platform::ui::Animation::running() == 0; }));
        picture(QStringLiteral("expense-step%1").arg(step));
        expectOneStepAlone(QStringLiteral("step %1").arg(step));
        // The copies lie on the form's own parts, also once the form has scrolled them up: the
        // vendor box, the line's account box, the totals from the subtotal down, the other-info
        // row and the bar with Create.
        if (step == 2)
            expectOn(steps->step2ViewVendor(), formPart(form, FormPart::Person), QStringLiteral("expense step 2"));
        if (step == 3)
            expectOn(steps->step3ViewSelectExpenses(), formPart(form, FormPart::FirstLine), QStringLiteral("expense step 3"));
        if (step == 4) {
            QWidget* subtotal = formPart(form, FormPart::Subtotal);
            ASSERT_TRUE(subtotal) << where();
            EXPECT_EQ(onScreen(steps->step4Rows()).top(), onScreen(subtotal).top());
        }
        if (step == 5)
            expectOn(steps->step5Row(), formPart(form, FormPart::OtherInfo), QStringLiteral("expense step 5"));
        if (step == 6) {
            expectOn(steps->step6Header(), formPart(form, FormPart::Bar), QStringLiteral("expense step 6"));
            // The last step speaks of the expense being filled in.
            EXPECT_EQ(steps->phoneCallout(6)->contentLabel()->text(),
                      QStringLiteral("After filling in the expense, tap the \"Create\" button to create it."));
        }
        click(waitForShown<QWidget>(step < 6 ? QStringLiteral("step%1IphoneNext").arg(step) : QStringLiteral("step6IphoneOK")));
    }
    ASSERT_TRUE(waitFor([] {
        return topScreen<CreateTransactionController>() != nullptr && walk::noneShown<TourExpenseStep2Controller>();
    })) << where();
    EXPECT_TRUE(chooserGone());
    EXPECT_EQ(calloutsShown(), 0);
    picture(QStringLiteral("expense-tour-end"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    ASSERT_TRUE(waitFor([] { return topScreen<CreateTransactionController>() == nullptr; })) << where();
}

TEST_F(TourJourney, OnceEveryCardIsDealtWithTheDashboardComesWithoutTheChooser)
{
    for (int visit = 0; visit < 2; ++visit) {
        toDashboard();
        ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
        ASSERT_TRUE(waitFor(ringDrawn)) << where();
        EXPECT_TRUE(chooserGone()) << "visit " << visit + 1;
        picture(QStringLiteral("dashboard-visit-%1").arg(visit + 1));
    }
}
