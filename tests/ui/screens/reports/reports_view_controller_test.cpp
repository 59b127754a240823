// The view-based report list: its groups with the footer under the last, the taps that open the
// view-based report screens, the empty state with its help link, the failures by code and the
// older tour's second step.
#include "support/records.h"
#include "support/screen_test.h"


#include "components/base_view_controller.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/reports/menu/reports_view_controller.h"
#include "screens/shell/route_targets.h"
#include "utils/constants_service.h"
#include "utils/language_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using platform::ui::Window;

namespace {

struct MenuCall {
    ReportsViewController::GroupsBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

ReportsViewController::ReportGroups twoGroups()
{
    const auto entry = [](int key, const char* en) { return QJsonObject{{"key", key}, {"en", en}}; };
    return ReportGroup::initWithArray(QJsonArray{
        QJsonObject{{"tab_name", "Business Overview"},
                    {"tab_content", QJsonArray{entry(1, "Balance Sheet"), entry(2, "Profit & Loss"), entry(3, "Cash Flow")}}},
        QJsonObject{{"tab_name", "Sales"}, {"tab_content", QJsonArray{entry(4, "Sales By Customer")}}},
    });
}

class ReportsViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        platform::UserDefaults::standard().setObject(true, QStringLiteral("kCheckCustomerReportTour"));
    }
    void TearDown() override
    {
        BaseViewController::setWebPageOpener({});
        LanguageUtil::setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    ReportsViewController* open(bool isOpenTour = false)
    {
        list = new ReportsViewController;
        list->setIsOpenTour(isOpenTour);
        list->setMenuRequest([this](ReportsViewController::GroupsBlock onSuccess, BaseWebService::FailureBlock onFailure) {
            calls.append({std::move(onSuccess), std::move(onFailure)});
        });
        show(list, Container::Navigation);
        processEvents();
        return list;
    }
    void answer(int call, const ReportsViewController::ReportGroups& groups)
    {
        calls[call].onSuccess(groups);
        processEvents();
    }
    void fail(int call, int code, const char* message)
    {
        calls[call].onFailure(platform::Error{QString(), code, QLatin1String(message), 0, {}}, code);
        advance(Window::kTransitionMs);
    }
    QList<LKLabel*> emptyLabels() const
    {
        return list->mView()->findChildren<LKLabel*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QString topName() const { return navigationController()->topViewController()->objectName(); }

    QList<MenuCall> calls;
    ReportsViewController* list = nullptr;
};

TEST_F(ReportsViewControllerTest, ShowsTheGroupsAndOpensTheViewBasedReportScreens)
{
    open();
    EXPECT_EQ(list->title(), QStringLiteral("Reports"));
    ASSERT_EQ(calls.size(), 1);
    const ReportsViewController::ReportGroups groups = twoGroups();
    answer(0, groups);
    auto* table = list->mView()->tblReport();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(list->titleOfFooterReportAtGroupIndex(0), QString());
    EXPECT_FALSE(list->titleOfFooterReportAtGroupIndex(1).isEmpty());
    EXPECT_TRUE(emptyLabels().isEmpty());
    screenshot("reports/reports_view-filled");

    // The report detail is the real screen.
    const ScreenIdentifier reportDetail{QStringLiteral("ReportDetailViewController"),
                                        QStringLiteral("ReportDetailViewController")};
    const ScreenIdentifier cashFlow{QStringLiteral("ReportCashFlowDetailViewController"),
                                    QStringLiteral("ReportCashFlowDetailViewController")};
    const ScreenIdentifier salesByCustomer{QStringLiteral("SalesByCustomerViewController"),
                                           QStringLiteral("SalesByCustomerViewController")};
    const struct {
        int section;
        int row;
        const char* event;
        const ScreenIdentifier& screen;
    } cases[] = {
        {0, 0, "BALANCE_SHEET_REPORT", reportDetail},
        {0, 1, "PROFIT_LOSS_REPORT", reportDetail},
        {0, 2, "CASH_FLOW_REPORT", cashFlow},
        {1, 0, "OPEN_SALES_BY_CUSTOMER_REPORT", salesByCustomer},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Report> report = groups.at(c.section)->reportList.at(c.row);
        report->filter->compareType = 3;
        const int events = testsupport::analyticsEventsNamed(QLatin1String(c.event));
        table->delegate()->didSelectRowAtIndexPath(table, IndexPath::forRow(c.row, c.section));
        advance(Window::kTransitionMs);
        EXPECT_EQ(topName(), c.screen.identifier) << c.event;
        EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(c.event)), events + 1) << c.event;
        EXPECT_TRUE(report->filter->isDefaultFilter()) << c.event;
        navigationController()->popViewController(false);
        processEvents();
    }
}

// An empty menu shows the text with the help link once, however often it comes; a later menu
// with groups takes it away. The link opens the page of the app's language.
TEST_F(ReportsViewControllerTest, AnEmptyMenuShowsTheHelpLinkInTheAppsLanguage)
{
    QList<QPair<QUrl, bool>> opened;
    BaseViewController::setWebPageOpener([&opened](ViewController*, const QUrl& url, bool hideAddressBar) {
        opened.append({url, hideAddressBar});
    });
    open();
    answer(0, {});
    EXPECT_EQ(list->mView()->tblReport()->numberOfSections(), 0);
    ASSERT_EQ(emptyLabels().size(), 1);
    LKLabel* label = emptyLabels().first();
    ASSERT_EQ(label->links().size(), 1);
    EXPECT_EQ(label->links().first().text, QStringLiteral("User Privilege"));
    // The text in the toolkit's dark grey (#555555), not the palette's #414042.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(label->geometry().bottom() + 1, list->mView()->height() - ReportView::kEmptyTextMargin);
    EXPECT_EQ(label->geometry().left(), ReportView::kEmptyTextMargin);
    screenshot("reports/reports_view-empty");
    // A tap on the link's words.
    QPoint onLink(-1, -1);
    for (int y = 1; y < label->height() && onLink.x() < 0; y += 2)
        for (int x = 1; x < label->width() && onLink.x() < 0; x += 2)
            if (label->linkAt(QPoint(x, y)) == 0)
                onLink = QPoint(x + 1, y + 1);
    ASSERT_GE(onLink.x(), 0);
    QTest::mouseClick(label, Qt::LeftButton, {}, onLink);
    EXPECT_EQ(opened, (QList<QPair<QUrl, bool>>{{QUrl(kUserPrivilegeURLEN()), true}}));

    list->scrollScreenShouldRefresh(list->mView());
    answer(1, {});
    EXPECT_EQ(emptyLabels().size(), 1);
    list->scrollScreenShouldRefresh(list->mView());
    answer(2, twoGroups());
    EXPECT_TRUE(emptyLabels().isEmpty());
    EXPECT_EQ(list->mView()->tblReport()->numberOfSections(), 2);
    screenshot("reports/reports_view-filled_after_empty");

    LanguageUtil::setCurrentLanguage(QStringLiteral("id"));
    list->scrollScreenShouldRefresh(list->mView());
    answer(3, {});
    ASSERT_EQ(emptyLabels().size(), 1);
    EXPECT_EQ(emptyLabels().first()->links().first().url, QUrl(kUserPrivilegeURLID()));
}

TEST_F(ReportsViewControllerTest, AFailureIsShownByItsCode)
{
    open();
    fail(0, -1009, "offline");
    LKEmptyView* empty = list->mView()->emptyView();
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->hasAction());
    QTest::mouseClick(empty->btnAction(), Qt::LeftButton);
    ASSERT_EQ(calls.size(), 2);  // the no-connection view's button asks again

    // Before any menu the error view stands beside the retry alert and the toast.
    fail(1, -1001, "The request timed out.");
    auto* alert = qobject_cast<platform::ui::AlertController*>(list->presentedViewController());
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(list->mView()->emptyView(), nullptr);
    EXPECT_EQ(list->mView()->emptyView()->objectName(), QStringLiteral("errorView"));
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    ASSERT_EQ(calls.size(), 3);

    fail(2, 500, "Server error");
    ASSERT_NE(platform::ui::Toast::current(list), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(list)->message(), QStringLiteral("Server error"));
    empty = list->mView()->emptyView();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->objectName(), QStringLiteral("errorView"));
    EXPECT_EQ(empty->textLabel()->text(), QStringLiteral("Server error"));
    EXPECT_EQ(calls.size(), 3);
    QTest::mouseClick(empty->btnAction(), Qt::LeftButton);
    EXPECT_EQ(calls.size(), 4);
}

TEST_F(ReportsViewControllerTest, TheTourFindsTheCustomerReportAndItsNextStepOpensIt)
{
    open(true);
    const ReportsViewController::ReportGroups groups = twoGroups();
    answer(0, groups);
    EXPECT_EQ(list->sectionIndex(), 1);
    EXPECT_EQ(list->customerReportIndex(), 0);
    advance(Window::kTransitionMs);
    ASSERT_NE(list->presentedViewController(), nullptr);
    EXPECT_STREQ(list->presentedViewController()->metaObject()->className(), "TourCustomerReportStep1VC");
    EXPECT_FALSE(list->isOpenTour());
    list->dismissViewController(false);
    groups.at(1)->reportList.at(0)->filter->compareType = 3;
    list->nextStep();
    advance(Window::kTransitionMs);
    EXPECT_EQ(topName(), QStringLiteral("SalesByCustomerViewController"));
    EXPECT_TRUE(groups.at(1)->reportList.at(0)->filter->isDefaultFilter());
    // The real report screen lays the tour's second step over itself.
    advance(0);
    ASSERT_NE(window()->topViewController(), nullptr);
    EXPECT_STREQ(window()->topViewController()->metaObject()->className(), "TourCustomerReportStep2VC");
}

}  // namespace
