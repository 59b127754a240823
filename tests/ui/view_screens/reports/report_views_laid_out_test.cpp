// The view-based report screens' numbers as they lie on the phone, at both phone shapes: the
// report detail's filter button, title view and export button, the cash-flow report by layout's
// rows, and the generic report table's insets, lines and footers. Each row measures the shown
// widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "../../screens/reports/fake_report_view_model.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_layout.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/reports/report_routes.h"
#include "view_screens/reports/cells/report_detail_cell.h"
#include "view_screens/reports/cells/report_detail_section_views.h"
#include "view_screens/reports/report_account_groups_view.h"
#include "view_screens/reports/report_cash_flow_detail_view.h"
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"
#include "view_screens/reports/report_detail_view.h"
#include "view_screens/reports/report_detail_view_controller.h"

#include <QFontInfo>
#include <QJsonArray>
#include <QToolButton>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

// Where a label's text box lies in `ancestor`: its frame less its own margins.
QRect textBoxIn(const QWidget* label, const QWidget* ancestor)
{
    const QRect frame = frameIn(label, ancestor);
    return label->contentsRect().translated(frame.topLeft());
}

double faceOf(const QFont& font)
{
    return QFontInfo(font).pixelSize();
}

// The export button's numbers: a 50-point round button whose items' titles are in 14 points.
QList<testsupport::LaidOutNumber> exportButtonNumbers(platform::ui::FloatingActionButton* button)
{
    QList<testsupport::LaidOutNumber> rows{
        {"export button width", 50, [button] { return button->width(); }},
        {"export button height", 50, [button] { return button->height(); }},
    };
    for (platform::ui::FloatingActionButtonItem* item : button->items())
        rows.append({QStringLiteral("export item %1's face").arg(item->objectName()), 14,
                     [item] { return faceOf(item->titleFont()); }});
    return rows;
}

// Answers the view-based report screens from a view model the test holds.
class ReportViewsLaidOut : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    std::shared_ptr<FakeReportViewModel::Log> log;
};

// The report detail for each kind of report: the 30-point filter button, the title view 44 high
// with the name and the date in 14 points, the date's foot 4 above the bar's, and the 50-point
// export button. The title view is made as wide as the screen; the bar gives it the room its
// buttons leave, as a bar does any title view wider than that room.
TEST_F(ReportViewsLaidOut, NumbersOnTheReportDetail)
{
    struct Kind {
        qint64 type;
        const char* key;
    };
    for (const QSize& phone : testsupport::kPhoneSizes) {
        for (const Kind kind : {Kind{ReportTypeBalanceSheet, "balance_sheet"}, Kind{ReportTypeProfitLoss, "profit_and_loss"},
                                Kind{ReportTypeCashFlow, "cash_flow"}}) {
            SCOPED_TRACE(phoneName(phone) + " " + kind.key);
            usePhoneSize(phone);
            auto report = testsupport::reportOfType(kind.type);
            report->nameEN = QStringLiteral("Report");
            auto* screen = new ReportDetailViewController;
            log = giveFakeReports(screen);
            screen->setReport(report);
            show(screen, Container::Navigation);
            processEvents();
            ASSERT_TRUE(answerReportDetail(*log, kind.key));
            processEvents();

            auto* filter = find<QToolButton>(QStringLiteral("filterButton"));
            QWidget* title = screen->titleView();
            ASSERT_TRUE(title);
            auto* name = title->findChild<LKLabel*>(QStringLiteral("lblReportName"));
            auto* date = title->findChild<LKLabel*>(QStringLiteral("lblReportDate"));
            ASSERT_TRUE(name && date);
            auto* view = qobject_cast<ReportAccountGroupsView*>(screen->mView());
            ASSERT_TRUE(view);
            QList<testsupport::LaidOutNumber> rows{
                {"filter button width", 30, [&] { return frameIn(filter).width(); }},
                {"filter button height", 30, [&] { return frameIn(filter).height(); }},
                {"title view height", 44, [&] { return frameIn(title).height(); }},
                {"name's face", 14, [&] { return testsupport::fontSizeOf(name); }},
                {"name bold", 1, [&] { return testsupport::fontIsBold(name); }},
                {"date's face", 14, [&] { return testsupport::fontSizeOf(date); }},
                {"date regular", 0, [&] { return testsupport::fontIsBold(date); }},
                {"date's foot above the bar's", 4, [&] { return title->height() - (frameIn(date, title).bottom() + 1); }},
            };
            rows += exportButtonNumbers(view->btnDownload());
            testsupport::expectLaidOut(rows);
            close();
        }
    }
}

// The cash-flow report by layout: the 30-point filter button, rows 32 points high whatever
// their texts, and the 50-point export button.
TEST_F(ReportViewsLaidOut, NumbersOnTheCashFlowByLayout)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto* screen = qobject_cast<ReportCashFlowDetailViewController*>(ReportRoutes::makeCashFlowDetailView());
        ASSERT_TRUE(screen);
        log = giveFakeReports(screen);
        show(screen, Container::Navigation);
        processEvents();
        ASSERT_TRUE(answerCashFlowScreen(*log));
        processEvents();

        auto* filter = find<QToolButton>(QStringLiteral("filterButton"));
        QList<testsupport::LaidOutNumber> rows{
            {"filter button width", 30, [&] { return frameIn(filter).width(); }},
            {"filter button height", 30, [&] { return frameIn(filter).height(); }},
        };
        for (int type = 0; type < 3; ++type) {
            platform::ui::TableView* table = screen->mView()->tableOfType(type);
            ASSERT_TRUE(table);
            for (int row = 0; row < table->numberOfRowsInSection(0); ++row)
                rows.append({QStringLiteral("activity %1 row %2 height").arg(type).arg(row), 32,
                             [table, row] { return testsupport::laidOutRowHeight(table, IndexPath::forRow(row, 0)); }});
        }
        rows += exportButtonNumbers(screen->mView()->btnDownload());
        testsupport::expectLaidOut(rows);
        close();
    }
}

// Group "Assets" with a chart of three lines and one without; the generic table's source.
class OneGroup : public QObject, public ReportDetailViewDataSource {
public:
    qint64 numberOfChartOfAccountGroups() override { return 1; }
    qint64 numberOfChartOfAccountsAtGroupIndex(qint64) override { return 2; }
    QString headerTitleOfChartOfAccountGroupsAtGroupIndex(qint64) override { return QStringLiteral("Assets"); }
    QString footerTitleOfChartOfAccountGroupsAtGroupIndex(qint64) override { return QStringLiteral("Total Assets"); }
    QString totalOfChartOfAccountGroupsAtGroupIndex(qint64) override { return QStringLiteral("1.500,00"); }
    QString headerTitleOfAccountAtGroupIndex(qint64, qint64 chart) override { return QStringLiteral("Chart %1").arg(chart); }
    QString footerTitleOfAccountAtGroupIndex(qint64, qint64) override { return QStringLiteral("Subtotal"); }
    QString totalTitleOfAccountAtGroupIndex(qint64, qint64) override { return QStringLiteral("1,00"); }
    qint64 numberOfAccountAtGroupIndex(qint64, qint64 chart) override { return chart == 0 ? 3 : 0; }
    QString titleOfAccountAtGroupIndex(qint64, qint64, qint64) override { return QStringLiteral("1-10001 Kas"); }
    QString valueOfAccountAtGroupIndex(qint64, qint64, qint64) override { return QStringLiteral("1.000,00"); }
};

// The generic report table: the currency text in bold 18, 8 below the top and 16 in from the
// sides, the table 8 below it; a chart's header 16 below its top and 16 in, its lines' texts 8
// below each line's top and 16 in, 1-point dividers 16 in (none under the last line), the 2-point
// footer line 16 in, the footer texts 8 below that line's top and 16 above the foot; the section
// header's title 16 below its top and 16 in down to its foot, the blue footer's texts 8 from its
// top and foot and 16 in.
TEST_F(ReportViewsLaidOut, NumbersOnTheGenericReportTable)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        OneGroup source;
        auto* view = BaseView::create<ReportDetailView>();
        view->setDataSource(&source);
        view->setReportCurrencyFormat(QStringLiteral("Rp"));
        show(view);
        view->reloadData();
        processEvents();
        platform::ui::TableView* table = view->tblReport();
        const auto cellAt = [table](int row) {
            testsupport::laidOutRowHeight(table, IndexPath::forRow(row, 0));
            return qobject_cast<ReportDetailCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        };
        ReportDetailCell* chart = cellAt(0);
        ASSERT_TRUE(chart);
        ASSERT_EQ(chart->rowList().size(), 3);
        auto* header = qobject_cast<ReportDetailHeader*>(table->headerViewForSection(0));
        auto* footer = qobject_cast<ReportDetailFooter*>(table->footerViewForSection(0));
        ASSERT_TRUE(header && footer);
        QLabel* currency = view->lblCurrencyFormat();
        QWidget* line = chart->rowList()[0];
        QWidget* lastLine = chart->rowList()[2];
        const auto lineLabel = [](QWidget* row, const char* name) { return row->findChild<QLabel*>(QLatin1String(name)); };
        const auto divider = [](QWidget* row) { return row->findChild<QWidget*>(QStringLiteral("divider")); };
        QWidget* separator = chart->lblFooterSeparator();
        testsupport::expectLaidOut({
            {"currency's face", 18, [&] { return testsupport::fontSizeOf(currency); }},
            {"currency bold", 1, [&] { return testsupport::fontIsBold(currency); }},
            {"currency text below the top", 8, [&] { return textBoxIn(currency, view).top(); }},
            {"currency text in from the left", 16, [&] { return textBoxIn(currency, view).left(); }},
            {"currency text in from the right", 16, [&] { return view->width() - (textBoxIn(currency, view).right() + 1); }},
            {"table below the currency", 8,
             [&] { return frameIn(table, view).top() - (frameIn(currency, view).bottom() + 1); }},
            {"table to the foot", 0, [&] { return view->height() - (frameIn(table, view).bottom() + 1); }},
            {"chart header below the top", 16, [&] { return textBoxIn(chart->lblHeader(), chart).top(); }},
            {"chart header in from the left", 16, [&] { return textBoxIn(chart->lblHeader(), chart).left(); }},
            {"chart header in from the right", 16,
             [&] { return chart->width() - (textBoxIn(chart->lblHeader(), chart).right() + 1); }},
            {"line title below the line's top", 8, [&] { return textBoxIn(lineLabel(line, "lblAccountTitle"), line).top(); }},
            {"line title in from the left", 16, [&] { return textBoxIn(lineLabel(line, "lblAccountTitle"), line).left(); }},
            {"line amount below the line's top", 8, [&] { return textBoxIn(lineLabel(line, "lblAccountValue"), line).top(); }},
            {"line amount in from the right", 16,
             [&] { return line->width() - (textBoxIn(lineLabel(line, "lblAccountValue"), line).right() + 1); }},
            {"line texts above the divider", 8,
             [&] { return frameIn(divider(line), line).top() - (frameIn(lineLabel(line, "lblAccountTitle"), line).bottom() + 1); }},
            {"divider height", 1, [&] { return frameIn(divider(line)).height(); }},
            {"divider in from the left", 16, [&] { return frameIn(divider(line), line).left(); }},
            {"divider in from the right", 16, [&] { return line->width() - (frameIn(divider(line), line).right() + 1); }},
            {"divider at the line's foot", 0, [&] { return line->height() - (frameIn(divider(line), line).bottom() + 1); }},
            {"last line's divider height", 0, [&] { return divider(lastLine)->height(); }},
            {"line as wide as the chart", phone.width(), [&] { return line->width(); }},
            {"footer line height", 2, [&] { return separator->height(); }},
            {"footer line in from the left", 16, [&] { return frameIn(separator, chart).left(); }},
            {"footer line in from the right", 16, [&] { return chart->width() - (frameIn(separator, chart).right() + 1); }},
            {"footer line under the last line", 0,
             [&] { return frameIn(separator, chart).top() - (frameIn(lastLine, chart).bottom() + 1); }},
            {"footer title below the footer line's top", 8,
             [&] { return textBoxIn(chart->lblFooter(), chart).top() - frameIn(separator, chart).top(); }},
            {"footer amount below the footer line's top", 8,
             [&] { return textBoxIn(chart->lblFooterValue(), chart).top() - frameIn(separator, chart).top(); }},
            {"footer title in from the left", 16, [&] { return textBoxIn(chart->lblFooter(), chart).left(); }},
            {"footer amount in from the right", 16,
             [&] { return chart->width() - (textBoxIn(chart->lblFooterValue(), chart).right() + 1); }},
            {"footer above the foot", 16, [&] { return chart->height() - (textBoxIn(chart->lblFooter(), chart).bottom() + 1); }},
            {"section title below the header's top", 16, [&] { return textBoxIn(header->lblHeaderTitle(), header).top(); }},
            {"section title in from the left", 16, [&] { return textBoxIn(header->lblHeaderTitle(), header).left(); }},
            {"section title in from the right", 16,
             [&] { return header->width() - (textBoxIn(header->lblHeaderTitle(), header).right() + 1); }},
            {"section title down to the header's foot", 0,
             [&] { return header->height() - (textBoxIn(header->lblHeaderTitle(), header).bottom() + 1); }},
        });
        ReportDetailCell* bare = cellAt(1);
        ASSERT_TRUE(bare);
        testsupport::expectLaidOut({
            {"bare chart's footer line under its header", 0,
             [&] { return frameIn(bare->lblFooterSeparator(), bare).top() - (frameIn(bare->lblHeader(), bare).bottom() + 1); }},
            {"section footer shown", 1, [&] { return testsupport::laidOutFooterHeight(table, 0) > 0; }},
            {"total title below the footer's top", 8, [&] { return textBoxIn(footer->lblFooterTitle(), footer).top(); }},
            {"total title above the footer's foot", 8,
             [&] { return footer->height() - (textBoxIn(footer->lblFooterTitle(), footer).bottom() + 1); }},
            {"total title in from the left", 16, [&] { return textBoxIn(footer->lblFooterTitle(), footer).left(); }},
            {"total amount in from the right", 16,
             [&] { return footer->width() - (textBoxIn(footer->lblFooterValue(), footer).right() + 1); }},
        });
        close();
    }
}

}  // namespace
