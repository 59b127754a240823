#pragma once

// The ground of every journey of the whole app: the app started as ./run starts it, on the walk's
// virtual display, against a stand-in service of the journey's own, and what a user's road needs
// (signing on by keys, the side menu, the tours a new user meets, waiting for a screen). Each
// journey is a test suite of its own in tests/walk/journeys/, run in a process of its own (ctest
// names it walk.<Suite>); its cases are one road, walked in order, each starting where the one
// before ended. Pictures land in build/gallery/walk/<Suite>/.

#include "walk_support.h"

#include "app/application_start.h"
#include "components/lk_label.h"
#include "platform/ui/animation.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/popover.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "models/account.h"
#include "models/account_total.h"
#include "models/trans_invoice.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/dashboard/charts/pie_chart_view.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/login/login_sso_controller.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/menu/reports_controller.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/sales/section_container_controller.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/cells/side_menu_table_cell.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/tour/cells/new_tour_feature_collection_cell.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "view_screens/reports/cells/report_account_cell.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "services/helper.h"
#include "session/app_run_state.h"
#include "session/role_util.h"
#include "session/user.h"
#include "support/engine_view.h"
#include "support/sandbox_mail.h"
#include "support/sandbox_process.h"


#include <httplib.h>

#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace walk {

// --- The sign-on page's web page ---

// The answer of `script` in the page; invalid when the page did not answer in time.
inline QVariant evaluate(QWebEngineView* view, const QString& script)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [answer](const QVariant& value) { *answer = value; });
    waitFor([&] { return answer->has_value(); }, 10000);
    return answer->value_or(QVariant());
}

// The centre of the page's element `id` in the view, once the page shows it.
inline std::optional<QPoint> elementCentre(QWebEngineView* view, const QString& id)
{
    const QString script = QStringLiteral(
                               "(function(){var e=document.getElementById('%1');if(!e)return null;"
                               "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                               .arg(id);
    std::optional<QPoint> centre;
    waitFor([&] {
        const QVariantList point = evaluate(view, script).toList();
        if (point.size() == 2)
            centre = QPoint(qRound(point[0].toDouble()), qRound(point[1].toDouble()));
        return centre.has_value();
    });
    return centre;
}

// Taps the page's field `id` and types `text` into it, as the user does.
inline void typeIntoField(QWebEngineView* view, const QString& id, const QString& text)
{
    const std::optional<QPoint> centre = elementCentre(view, id);
    ASSERT_TRUE(centre) << "the page shows no field " << id.toStdString();
    QWidget* surface = view->focusProxy() ? view->focusProxy() : view;
    walk::clickAt(surface, *centre);
    ASSERT_TRUE(waitFor([&] {
        return evaluate(view, QStringLiteral("document.activeElement && document.activeElement.id")).toString() == id;
    })) << "a tap did not put the page's focus on " << id.toStdString();
    QTest::keyClicks(surface, text);
    ASSERT_TRUE(waitFor([&] {
        return evaluate(view, QStringLiteral("document.getElementById('%1').value").arg(id)).toString() == text;
    })) << "the keys did not reach " << id.toStdString();
}
class Journey : public ::testing::Test {
protected:
    static void SetUpTestSuite() { startSuite({}); }

    // The suite's start: its sandbox, the app's environment for it (which `beforeStart` may
    // change), then the app.
    static void startSuite(const std::function<void()>& beforeStart)
    {
        // Each journey's pictures in a folder of its own, emptied first.
        walk::setPictureFolder(QString::fromLatin1(
            ::testing::UnitTest::GetInstance()->current_test_suite()->name()));
        walk::clearPictures();
        // The demo company as ./run starts it, with a sale of today.
        sandbox = std::make_unique<testsupport::SandboxProcess>(testsupport::SandboxProcess::DemoCompany::WithTodaysSale);
        // The addresses ./run hands the app, for the sandbox of this walk, as the sandbox names them.
        sandbox->exportAppEnvironment();
        if (beforeStart)
            beforeStart();
        window = ApplicationLaunch::startApplication(QApplication::arguments());
    }

    static void TearDownTestSuite()
    {
        window.reset();
        sandbox.reset();
    }

    // The screen of type T that the user sees (on top), if any.
    template <class T>
    static T* topScreen()
    {
        return walk::shownOfType<T>();
    }

    // Waits until the user sees a screen of type T; answers it.
    template <class T>
    static T* waitForScreen(int timeoutMs = 20000)
    {
        T* screen = nullptr;
        waitFor([&] { return (screen = topScreen<T>()) != nullptr; }, timeoutMs);
        return screen;
    }

    // Waits until the user sees one widget of type T named `name`; answers it.
    template <class T = QWidget>
    static T* waitForShown(const QString& name, int timeoutMs = 20000)
    {
        T* widget = nullptr;
        waitFor([&] { return (widget = shown<T>(name)) != nullptr; }, timeoutMs);
        return widget;
    }

    // No request the app sends in its own order meets the service's "not signed in" (a 403, on
    // which the app ends its session). A failed stretch leaves its last picture and the service's
    // last requests for the next try.
    void TearDown() override
    {
        for (const QJsonValue& request : sandbox->requests()) {
            if (request["status"].toInt() == 403)
                ADD_FAILURE() << "the service did not know the app's session: "
                              << request["method"].toString().toStdString() << " "
                              << request["path"].toString().toStdString();
        }
        if (!HasFailure())
            return;
        picture(QStringLiteral("failed-%1").arg(QString::fromLatin1(
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())));
        const QJsonArray requests = sandbox->requests();
        std::string log;
        for (qsizetype i = std::max<qsizetype>(0, requests.size() - 12); i < requests.size(); ++i) {
            const QJsonObject request = requests[i].toObject();
            log += QStringLiteral("  %1 %2\n").arg(request["method"].toString(), request["path"].toString()).toStdString();
        }
        std::fprintf(stderr, "on screen:\n%s\nthe service's last requests:\n%s", where().c_str(), log.c_str());
    }

    static void picture(const QString& name) { walk::picture(window.get(), name); }

    // Turns the mouse wheel over `table` by `delta` (negative: down), as the user scrolls, and lets
    // the table settle; answers whether it moved.
    static bool turnWheel(platform::ui::TableView* table, int delta)
    {
        const int before = table->contentOffset().y();
        QWidget* viewport = table->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        waitFor([] { return platform::ui::Animation::running() == 0; }, 2000);
        return table->contentOffset().y() != before;
    }

    // The figures of an amount as shown ("Rp 123.456,00" → "123456"), without its cents.
    static QString figures(QString amount)
    {
        const qsizetype comma = amount.lastIndexOf(QLatin1Char(','));
        if (comma >= 0 && amount.size() - comma <= 3)
            amount.truncate(comma);
        return amount.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    }

    static std::string where() { return describeScreen().toStdString(); }

    // In the product picker the form opened, searches for `search` as a user does (the list comes
    // by name, ten a page) and picks the row `name` once it shows.
    static void pickProduct(const QString& search, const QString& name)
    {
        auto* field = waitForShown<QLineEdit>(QStringLiteral("searchTextfield"));
        ASSERT_TRUE(field) << where();
        walk::click(field);
        QTest::keyClicks(QApplication::focusWidget(), search);
        ASSERT_TRUE(walk::waitFor([&] { return walk::shownLabel(name) != nullptr; })) << where();
        walk::click(walk::shownLabel(name));
    }

    // From the walkthrough of a new installation, by its Next buttons and the last page's "Sign
    // in", to the sign-on page.
    static void leaveWalkthrough()
    {
        auto* walkthrough = waitForScreen<NewWalkthroughController>();
        ASSERT_TRUE(walkthrough) << where();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (int page = 1; page <= NewWalkthroughController::kLastPage; ++page) {
            click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
            ASSERT_TRUE(waitFor([&] { return walkthrough->currentIndex() == page; })) << where();
        }
        click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
        ASSERT_TRUE(waitForScreen<LoginSSOController>()) << where();
    }

    static inline const QString kOwner = QStringLiteral("owner@lekora.test");
    static inline const QString kSalesClerk = QStringLiteral("sales@lekora.test");

    // Signs the demo user `email` on by keys on the sign-on page shown, and waits for the
    // dashboard's totals; pictures are named with `suffix`.
    static void signOnByKeys(const QString& suffix, const QString& email = kOwner)
    {
        const QString tail = suffix.isEmpty() ? QString() : QLatin1Char('-') + suffix;
        auto* signOn = waitForScreen<LoginSSOController>();
        ASSERT_TRUE(signOn) << where();
        auto* page = qobject_cast<platform::ui::WebEngineView*>(signOn->webView());
        ASSERT_TRUE(page);
        QWebEngineView* view = testsupport::engineViewOf(page);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        typeIntoField(view, QStringLiteral("email"), email);
        typeIntoField(view, QStringLiteral("password"), QStringLiteral("rahasia"));
        picture(QStringLiteral("sign-on-page-filled") + tail);
        QTest::keyClick(view->focusProxy(), Qt::Key_Return);

        ASSERT_TRUE(waitFor([] { return topScreen<TourFeatureController>() || topScreen<DashboardController>(); }, 30000))
            << where();
        closeTourChooser(tail);
        ASSERT_TRUE(waitForScreen<DashboardController>(30000)) << where();
        // The cards have their totals.
        ASSERT_TRUE(waitFor([] {
            auto* total = shown<QLabel>(QStringLiteral("lblTotalSalesValue"));
            return total && !total->text().isEmpty();
        })) << where();
        // The expense ring has ended its draw-in, where the user's roles show the expense card.
        ASSERT_TRUE(waitFor([] { return !shown<QWidget>(QStringLiteral("vExpenses")) || ringDrawn(); })) << where();
        closeTourChooser(tail);
        picture(QStringLiteral("dashboard") + tail);
    }

    // A journey's start: the first start's walkthrough, left by its pages' Next and the last page's
    // "Sign in", then the demo user `email` signs on by keys.
    static void startAndSignOn(const QString& email = kOwner)
    {
        leaveWalkthrough();
        signOnByKeys(QString(), email);
    }

    // While a tour is still open to the user, the chooser of the tours comes over the dashboard:
    // the walk looks at each card and closes it, which keeps the chooser away for the run.
    static void closeTourChooser(const QString& tail)
    {
        if (!RoleUtil::isEligibleTour(AppRunState::closedTours) || Helper::isDisableTour())
            return;
        ASSERT_TRUE(waitFor([] { return topScreen<TourFeatureController>() != nullptr; })) << where();
        for (int card = 1; topScreen<TourFeatureController>(); ++card) {
            auto* chooser = topScreen<TourFeatureController>();
            ASSERT_TRUE(waitFor([&] {
                const QList<NewTourFeatureCollectionCell*> cards = chooser->collectionView()->cells();
                return !cards.isEmpty() && walk::reachable(cards.first()->closeButton());
            })) << where();
            picture(QStringLiteral("dashboard-tour-feature-%1").arg(card) + tail);
            click(chooser->collectionView()->cells().first()->closeButton());
            ASSERT_TRUE(waitFor([&] {
                return !topScreen<TourFeatureController>() ||
                       chooser->collectionView()->cells().size() == chooser->arrTourType().size();
            })) << where();
        }
        ASSERT_FALSE(RoleUtil::isEligibleTour(AppRunState::closedTours)) << where();
    }

    // Answers the desktop's open-file dialog, once it shows, with the file `path`: its name typed
    // into the dialog's name field, then its Open button tapped, as the user does. The dialog runs
    // its own loop while it shows, so the answer comes from a timer of the walk.
    static std::unique_ptr<QTimer> answerFileDialogWith(const QString& path)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(100);
        QObject::connect(timer.get(), &QTimer::timeout, [timer = timer.get(), path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name || !name->isVisible())
                return;
            if (name->text() != path) {
                click(name);
                name->selectAll();
                QTest::keyClicks(name, path);
                return;
            }
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
            // The folder is read on a thread of its own: Open is tapped once the dialog holds the file.
            if (!open || !open->isEnabled() || dialog->selectedFiles() != QStringList{path})
                return;
            timer->stop();
            click(open);
        });
        timer->start();
        return timer;
    }

    // The share of the place where `view` lies in which the display's pixels (every fourth one
    // across and down) pass `test`: what the user sees there, not what the widget would paint.
    static double displayShare(QWidget* view, const std::function<bool(QRgb)>& test)
    {
        if (!view || !view->isVisible() || !view->screen())
            return 0;
        const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
        const QImage shot = view->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        int passing = 0;
        int all = 0;
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 4, ++all)
                passing += test(shot.pixel(x, y));
        }
        return all > 0 ? double(passing) / all : 0;
    }

    // Whether the display shows `colour` (give or take a few steps of each channel) over at least
    // `share` of the place where `view` lies.
    static bool displayShows(QWidget* view, const QColor& colour, double share)
    {
        return displayShare(view, [&](QRgb pixel) {
            return qAbs(qRed(pixel) - colour.red()) < 8 && qAbs(qGreen(pixel) - colour.green()) < 8 &&
                   qAbs(qBlue(pixel) - colour.blue()) < 8;
        }) >= share;
    }

    // The expense ring has ended its draw-in (it is drawn round from the top on every answer).
    static bool ringDrawn()
    {
        auto* ring = shown<PieChartView>(QStringLiteral("vPieChart"));
        return ring && ring->drawnAngle() >= 360.0;
    }

    // `widget` and every widget it lies in have ended their fade in.
    static bool fadedIn(const QWidget* widget)
    {
        for (; widget; widget = widget->parentWidget()) {
            if (platform::ui::Animation::opacity(widget) < 1.0)
                return false;
        }
        return true;
    }

    // The bar's way back the user sees: its back button, or the back arrow a screen put in its place.
    static QWidget* shownBarBack()
    {
        if (auto* back = shown<QWidget>(QStringLiteral("navigationBackButton")))
            return back;
        for (QWidget* arrow : walk::shownNamed(QStringLiteral("btnBack"), QWidget::staticMetaObject)) {
            if (qobject_cast<platform::ui::NavigationBar*>(arrow->parentWidget()) && walk::reachable(arrow))
                return arrow;
        }
        return nullptr;
    }

    // Goes back screen by screen, by the bar's back button or arrow, to the section below.
    static void backToSection()
    {
        for (int step = 0; step < 4 && !topScreen<BaseCenterViewController>(); ++step) {
            auto* title = shown<QLabel>(QStringLiteral("navigationTitle"));
            const QString before = title ? title->text() : QString();
            QWidget* back = nullptr;
            waitFor([&] { return (back = shownBarBack()) != nullptr; });
            click(back);
            ASSERT_TRUE(waitFor([&] {
                auto* now = shown<QLabel>(QStringLiteral("navigationTitle"));
                return topScreen<BaseCenterViewController>() || (now && now->text() != before);
            })) << where();
        }
        ASSERT_TRUE(waitFor([] { return topScreen<BaseCenterViewController>() != nullptr; })) << where();
    }

    // On the dashboard: brings the profit-and-loss card's button into the page's view (the
    // dashboard scrolls as one) and taps it; the report it opens, once its answer has come (its
    // title carries the report's date).
    static ReportDetailViewController* openDashboardProfitAndLoss()
    {
        auto* dashboard = topScreen<DashboardController>();
        auto* go = dashboard ? dashboard->findChild<QWidget*>(QStringLiteral("btnGotoProfitLoss")) : nullptr;
        if (!go) {
            ADD_FAILURE() << "no profit-and-loss card\n" << where();
            return nullptr;
        }
        auto* page = dashboard->findChild<platform::ui::ScrollView*>(QStringLiteral("scrollview"));
        if (page && page->contentWidget())
            page->setContentOffset(QPoint(0, std::max(0, go->mapTo(page->contentWidget(), QPoint()).y() - 200)));
        if (!waitFor([&] { return walk::reachable(go); })) {
            ADD_FAILURE() << "the profit-and-loss card's button stays out of reach\n" << where();
            return nullptr;
        }
        click(go);
        auto* report = waitForScreen<ReportDetailViewController>();
        if (!report || !waitFor([&] { return report->titleView() != nullptr; })) {
            ADD_FAILURE() << "no profit and loss came\n" << where();
            return nullptr;
        }
        return report;
    }

    // The figure the shown report gives the account row whose name holds `account`; empty while
    // no such row is in sight.
    static QString reportAccountFigure(const QString& account)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (ReportAccountCell* row : top->findChildren<ReportAccountCell*>()) {
                if (row->isVisible() && row->lblName()->text().contains(account) && walk::reachable(row->lblValue()))
                    return row->lblValue()->text();
            }
        }
        return QString();
    }

    // The first visit to the sales section shows the sales-quote tour: the quote tab, the create
    // button, then a new quote's form with its five steps; the tour ends on the form, which goes
    // back to the section.
    static void walkSalesQuoteTour()
    {
        ASSERT_TRUE(waitFor([] { return topScreen<TourQuotation1Controller>() != nullptr; })) << where();
        picture(QStringLiteral("sales-quote-tour-step1"));
        click(waitForShown<QWidget>(QStringLiteral("nextButton")));
        ASSERT_TRUE(waitFor([] { return topScreen<TourQuotation2Controller>() != nullptr; })) << where();
        picture(QStringLiteral("sales-quote-tour-step2"));
        click(waitForShown<QWidget>(QStringLiteral("nextBtn")));
        ASSERT_TRUE(waitFor([] { return topScreen<TourQuotation3Controller>() != nullptr; })) << where();
        for (int step = 3; step < 7; ++step) {
            picture(QStringLiteral("sales-quote-tour-step%1").arg(step));
            click(waitForShown<QWidget>(QStringLiteral("step%1NextButton").arg(step)));
            ASSERT_TRUE(waitForShown<QWidget>(QStringLiteral("step%1View").arg(step + 1))) << where();
        }
        picture(QStringLiteral("sales-quote-tour-step7"));
        click(waitForShown<QWidget>(QStringLiteral("step7OkButton")));
        ASSERT_TRUE(waitFor([] {
            return topScreen<CreateTransactionController>() != nullptr && topScreen<TourQuotation3Controller>() == nullptr;
        })) << where();
        picture(QStringLiteral("sales-quote-tour-end"));
        // Nothing was written on the form: its back button leaves at once.
        click(waitForShown<QWidget>(QStringLiteral("btnBack")));
        ASSERT_TRUE(waitFor([] { return topScreen<CreateTransactionController>() == nullptr; })) << where();
    }

    // The first visit to the report menu shows the customer-report tour: the sales-by-customer row,
    // then the report with its first customer copied in; the tour ends on the report, which goes
    // back to the menu.
    static void walkCustomerReportTour()
    {
        ASSERT_TRUE(waitFor([] { return topScreen<TourCustomerReport1Controller>() != nullptr; })) << where();
        picture(QStringLiteral("reports-customer-report-tour-step1"));
        click(waitForShown<QWidget>(QStringLiteral("iphoneNextButton")));
        ASSERT_TRUE(waitFor([] {
            auto* tour = topScreen<TourCustomerReport2Controller>();
            return tour && tour->isLoaded() && platform::ui::Animation::running() == 0;
        })) << where();
        picture(QStringLiteral("reports-customer-report-tour-step2"));
        click(waitForShown<QWidget>(QStringLiteral("iphoneOKButton")));
        auto* report = waitForScreen<SalesByCustomerController>();
        ASSERT_TRUE(report) << where();
        EXPECT_FALSE(report->isOpenTour());
        click(waitForShown<QWidget>(QStringLiteral("backButton")));
        ASSERT_TRUE(waitFor([] {
            return topScreen<ReportsController>() != nullptr && topScreen<TourCustomerReport1Controller>() == nullptr;
        })) << where();
    }

    // The first visit to the expenses section shows the expense tour: its step over the create
    // button, then the new expense's form with the following steps over it, left by OK.
    static void walkExpenseTour()
    {
        ASSERT_TRUE(waitFor([] { return topScreen<TourExpenseStep1Controller>() != nullptr; })) << where();
        picture(QStringLiteral("expense-tour-step1"));
        click(waitForShown<QWidget>(QStringLiteral("iphoneNextButton")));
        ASSERT_TRUE(waitFor([] { return topScreen<TourExpenseStep2Controller>() != nullptr; })) << where();
        for (int step = 2; step < 6; ++step) {
            picture(QStringLiteral("expense-tour-step%1").arg(step));
            click(waitForShown<QWidget>(QStringLiteral("step%1IphoneNext").arg(step)));
            ASSERT_TRUE(waitForShown<QWidget>(QStringLiteral("step%1View").arg(step + 1))) << where();
        }
        picture(QStringLiteral("expense-tour-step6"));
        click(waitForShown<QWidget>(QStringLiteral("step6IphoneOK")));
        ASSERT_TRUE(waitFor([] {
            return topScreen<CreateTransactionController>() != nullptr && topScreen<TourExpenseStep2Controller>() == nullptr;
        })) << where();
        // Nothing was written on the form: its back button leaves at once.
        click(waitForShown<QWidget>(QStringLiteral("btnBack")));
        ASSERT_TRUE(waitFor([] { return topScreen<CreateTransactionController>() == nullptr; })) << where();
    }

    // --- The side menu ---

    static platform::ui::TableView* menuTable() { return shown<platform::ui::TableView>(QStringLiteral("tbMenu")); }

    // Whether the side menu is all the way in, on top of the section.
    static bool menuOpen()
    {
        auto* panel = shown<QWidget>(QStringLiteral("sideMenuPanel"));
        return panel && panel->x() == 0 && walk::reachable(menuTable());
    }

    // Whether the side menu is all the way out.
    static bool menuClosed()
    {
        const QList<QWidget*> panels = walk::shownNamed(QStringLiteral("sideMenuPanel"), QWidget::staticMetaObject);
        for (const QWidget* panel : panels) {
            if (panel->x() + panel->width() > 0)
                return false;
        }
        return true;
    }

    // Opens the side menu from the bar's menu button.
    static void openMenu()
    {
        click(waitForShown<QWidget>(QStringLiteral("btnSideMenu")));
        ASSERT_TRUE(waitFor(menuOpen)) << where();
    }

    // The menu's entries, by the titles they show, with their rows.
    static QList<std::pair<QString, platform::ui::IndexPath>> menuEntries()
    {
        QList<std::pair<QString, platform::ui::IndexPath>> entries;
        platform::ui::TableView* table = menuTable();
        for (int section = 1; table && section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const auto path = platform::ui::IndexPath::forRow(row, section);
                table->scrollToRow(path);
                auto* cell = qobject_cast<SideMenuTableCell*>(table->cellForRowAtIndexPath(path));
                if (cell)
                    entries.append({cell->lblTitleName()->text(), path});
            }
        }
        return entries;
    }

    // Taps the menu's entry at `path` and waits for the menu to go.
    static void tapMenuEntry(const platform::ui::IndexPath& path)
    {
        platform::ui::TableView* table = menuTable();
        ASSERT_TRUE(table) << where();
        table->scrollToRow(path);
        QWidget* cell = nullptr;
        ASSERT_TRUE(waitFor([&] { return walk::reachable(cell = table->cellForRowAtIndexPath(path)); })) << where();
        click(cell);
        ASSERT_TRUE(waitFor(menuClosed)) << where();
    }

    // From the side menu: Cash & Bank, its create button and its entry `item`; answers the new form
    // of type Form once it shows (null, with the failure noted, when something on the way is missing).
    template <class Form>
    static Form* openNewBankForm(const QString& item)
    {
        openSection(QStringLiteral("Cash & Bank"));
        auto* section = waitForScreen<CashBankController>();
        if (!section) {
            ADD_FAILURE() << "no cash and bank section\n" << where();
            return nullptr;
        }
        click(section->btnAction());
        if (!waitFor([&] { return walk::reachable(shown<QWidget>(item)) && fadedIn(shown<QWidget>(item)); })) {
            ADD_FAILURE() << "no create entry " << item.toStdString() << "\n" << where();
            return nullptr;
        }
        click(shown<QWidget>(item));
        return waitForScreen<Form>();
    }

    // Leaves the bank form on top by Back, discarding its changes, back to the section.
    static void discardBankForm()
    {
        click(waitForShown<QWidget>(QStringLiteral("btnBack")));
        ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
        click(walk::shownButton(QStringLiteral("Yes")));
        ASSERT_TRUE(waitFor([] { return topScreen<CashBankController>() != nullptr; })) << where();
    }

    // Opens the section of the menu entry titled `title`.
    static void openSection(const QString& title)
    {
        openMenu();
        for (const auto& [shownTitle, path] : menuEntries()) {
            if (shownTitle == title) {
                tapMenuEntry(path);
                return;
            }
        }
        FAIL() << "the side menu has no entry " << title.toStdString() << "\n" << where();
    }

    // Taps the tab of the section's tab strip whose title holds `title`; waits until its page shows.
    static void tapTab(SectionContainerController* section, const QString& title)
    {
        int index = -1;
        for (int i = 0; i < section->pages().size(); ++i) {
            if (section->getTabName(i).contains(title, Qt::CaseInsensitive))
                index = i;
        }
        ASSERT_GE(index, 0) << "no tab " << title.toStdString();
        auto* strip = shown<QWidget>(QStringLiteral("pagingMenu"));
        ASSERT_TRUE(strip) << where();
        QList<QWidget*> tabs = strip->findChildren<QWidget*>(QStringLiteral("pagingMenuItem"));
        std::sort(tabs.begin(), tabs.end(), [strip](QWidget* a, QWidget* b) {
            return a->mapTo(strip, QPoint()).x() < b->mapTo(strip, QPoint()).x();
        });
        ASSERT_LT(index, tabs.size());
        // The tab's part that shows in the strip.
        const QRect tab(tabs[index]->mapTo(strip, QPoint()), tabs[index]->size());
        const QRect seen = tab.intersected(strip->rect());
        ASSERT_FALSE(seen.isEmpty()) << "the tab " << title.toStdString() << " is out of sight";
        walk::clickAt(strip, seen.center());
        ASSERT_TRUE(waitFor([&] { return section->currentIndex() == index; })) << where();
    }

    // A bill of the vendor `person` of `amount` on the rent account, dated and due today, to be
    // paid later: recorded through the service under the app's own session, as another of the
    // owner's devices records one. Its number.
    static QString recordedBill(qint64 person, double amount)
    {
        const auto user = User::defaultUser();
        if (!user)
            return QString();
        httplib::Client client("127.0.0.1", sandbox->port());
        client.set_bearer_token_auth(user->token.toStdString());
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QJsonObject body{{"expense", QJsonObject{{"person_id", person}, {"transaction_date", today}, {"due_date", today},
                                                       {"expense_payable", true},
                                                       {"transaction_account_lines_attributes",
                                                        QJsonArray{QJsonObject{{"account_id", 233}, {"debit", amount}}}}}}};
        const auto res = client.Post(("/" + Helper::getBaseCore() + "v1/expenses").toStdString(),
                                     QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : std::string("no answer"));
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["expense"]["transaction_no"].toString()
                   : QString();
    }

    // The row of the open popover list at `row`, once it is there.
    static QWidget* popoverRow(int row)
    {
        const QList<QWidget*> panels =
            walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject);
        auto* rows = panels.isEmpty() ? nullptr : panels.first()->findChild<platform::ui::TableView*>();
        return rows ? rows->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)) : nullptr;
    }

    static bool noPopover()
    {
        return walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject).isEmpty();
    }

    // --- Cash & Bank ---

    // The accounts tab of the Cash & Bank section on top, once it lists its accounts.
    static CashBankListController* cashBankAccounts()
    {
        auto* section = waitForScreen<CashBankController>();
        if (!section) {
            ADD_FAILURE() << "no cash and bank section\n" << where();
            return nullptr;
        }
        click(section->btnCashBank());
        auto* accounts = qobject_cast<CashBankListController*>(section->pages().at(1));
        if (!accounts || !waitFor([&] { return !accounts->listAccount().isEmpty(); })) {
            ADD_FAILURE() << "no accounts\n" << where();
            return nullptr;
        }
        return accounts;
    }

    // The report menu, past its tour on the first visit; null (with the failure noted) without it.
    static ReportsController* openReportMenu()
    {
        openSection(QStringLiteral("Reports"));
        if (waitForScreen<TourCustomerReport1Controller>(3000))
            walkCustomerReportTour();
        auto* menu = waitForScreen<ReportsController>();
        if (!menu || !waitFor([] { return walk::shownLabel(QStringLiteral("Balance Sheet")) != nullptr; })) {
            ADD_FAILURE() << "no report menu\n" << where();
            return nullptr;
        }
        return menu;
    }

    // The figure of the row of the account numbered `number` on the report `title` ("Balance
    // Sheet", "Profit & Loss") as the app opens it from the menu, the rows scrolled to in turn;
    // back to the menu after.
    static QString reportFigure(const QString& title, const QString& number, const QString& pictureName)
    {
        if (!openReportMenu())
            return QString();
        click(walk::shownLabel(title));
        auto* report = waitForScreen<ReportDetailController>();
        QString figure;
        const bool found = report && waitFor([&] {
            platform::ui::TableView* table = report->tableView();
            for (int section = 0; figure.isEmpty() && section < table->numberOfSections(); ++section) {
                for (int row = 0; figure.isEmpty() && row < table->numberOfRowsInSection(section); ++row) {
                    const auto path = platform::ui::IndexPath::forRow(row, section);
                    table->scrollToRow(path);
                    auto* cell = qobject_cast<ReportDetailTableCell*>(table->cellForRowAtIndexPath(path));
                    if (cell && cell->titleLabel()->text().contains(number) && walk::reachable(cell->valueLabel()))
                        figure = cell->valueLabel()->text();
                }
            }
            return !figure.isEmpty();
        });
        if (!found) {
            ADD_FAILURE() << "no row of " << number.toStdString() << " on " << title.toStdString() << "\n" << where();
            return QString();
        }
        picture(pictureName);
        click(shown<QWidget>(QStringLiteral("backButton")));
        waitFor([] { return walk::Journey::topScreen<ReportsController>() != nullptr; });
        return figure;
    }

    // The balance the accounts tab shows on the row of the first-level account `name`; empty
    // until the row shows one.
    static QString shownAccountBalance(CashBankListController* accounts, const QString& name)
    {
        for (const std::shared_ptr<Account>& row : accounts->listAccount()) {
            if (row && row->name == name && row->total && walk::shownLabel(row->total->balance))
                return row->total->balance;
        }
        return QString();
    }

    // From the accounts tab of the Cash & Bank section on top: the register of the account `name`
    // (a sub-account's row, indented behind an arrow, shows once the row above it is unfolded),
    // where the user sees a row of `amount` for the document numbered `number`; then back to the
    // section.
    static void expectInAccountRegister(const QString& name, const QString& number, const QString& amount,
                                        const QString& pictureName)
    {
        ASSERT_FALSE(number.isEmpty());
        CashBankListController* accounts = cashBankAccounts();
        ASSERT_TRUE(accounts) << where();
        // The text of the row that shows the account `name`.
        QString shown = name;
        const QList<std::shared_ptr<Account>> rows = accounts->listAccount();  // a tap unfolds rows into the list
        for (const std::shared_ptr<Account>& row : rows) {
            for (const std::shared_ptr<Account>& child : row ? row->children : QList<std::shared_ptr<Account>>()) {
                if (!child || child->name.section(QChar(0x21B3), -1).trimmed() != name)
                    continue;
                shown = child->name;
                // The tab may still be reading its accounts again, folded: a tap on a row it
                // then replaces is tapped again.
                for (int tap = 0; tap < 3 && !walk::reachable(walk::shownLabel(shown)); ++tap) {
                    ASSERT_TRUE(waitFor([&] { return walk::reachable(walk::shownLabel(row->name)); })) << where();
                    click(walk::shownLabel(row->name));
                    waitFor([&] { return walk::reachable(walk::shownLabel(shown)); }, 3000);
                }
            }
        }
        ASSERT_TRUE(waitFor([&] { return walk::reachable(walk::shownLabel(shown)); })) << where();
        click(walk::shownLabel(shown));
        auto* account = waitForScreen<CashBankTransactionListController>();
        ASSERT_TRUE(account) << where();
        EXPECT_EQ(account->nameStr(), name);
        // The row the user sees: its total as typed, and behind it the document saved.
        ASSERT_TRUE(waitFor([&] {
            for (QLabel* label : account->tableview()->findChildren<QLabel*>()) {
                if (label->text().contains(amount) && walk::reachable(label))
                    return true;
            }
            return false;
        })) << "no row of " << amount.toStdString() << "\n" << where();
        const QList<std::shared_ptr<TransInvoice>>& documents = account->currentListTransaction();
        EXPECT_TRUE(std::any_of(documents.begin(), documents.end(), [&](const std::shared_ptr<TransInvoice>& row) {
            return row && row->transactionNo == number;
        })) << number.toStdString();
        picture(pictureName);
        backToSection();
    }

    // The title of the list row of the document numbered `number` ("INV/00032") that the user sees.
    static QWidget* invoiceRow(const QString& number)
    {
        return walk::shownLabel(QStringLiteral("Sales Invoice #") + number);
    }

    // Whether the entry form is back on top, every picker over it gone all the way, showing `text`.
    static bool formShows(CreateTransactionController* form, const QString& text)
    {
        return walk::noneShown<CustomerListViewController>() && walk::noneShown<SelectProductListController>() &&
               walk::noneShown<SelectEditProductViewController>() && topScreen<CreateTransactionController>() == form &&
               walk::shownLabel(text);
    }

    // The number the document detail on top shows ("#INV/00032"); empty without one.
    static QString shownDocumentNumber()
    {
        auto* number = topScreen<TransactionDetailController>() ? shown<QLabel>(QStringLiteral("lblTransactionNo")) : nullptr;
        return number ? number->text() : QString();
    }

    // The status the detail on top shows ("OPEN").
    static QString shownStatus()
    {
        auto* status = topScreen<TransactionDetailController>() ? shown<QLabel>(QStringLiteral("lblStatus")) : nullptr;
        return status ? status->text() : QString();
    }

    static inline std::unique_ptr<testsupport::SandboxProcess> sandbox;
    static inline std::unique_ptr<platform::ui::Window> window;
};

}  // namespace walk
