// The generic report table on a small data source: nothing without answers, groups with their
// header and blue total, charts of accounts with their lines, dividers and footer, and a reused
// row that keeps none of its earlier lines.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include <QCoreApplication>
#include "platform/ui/table_view.h"
#include "utils/constants_layout.h"
#include "view_screens/reports/cells/report_detail_cell.h"
#include "view_screens/reports/cells/report_detail_section_views.h"
#include "view_screens/reports/report_detail_view.h"

using platform::ui::IndexPath;

namespace {

// Group 0 "Assets" with two charts (three lines, then none); group 1 "Equity" with one chart of
// one line; `lines` changes the first chart's count.
class TwoGroups : public QObject, public ReportDetailViewDataSource {
public:
    qint64 lines = 3;
    qint64 numberOfChartOfAccountGroups() override { return 2; }
    qint64 numberOfChartOfAccountsAtGroupIndex(qint64 group) override { return group == 0 ? 2 : 1; }
    QString headerTitleOfChartOfAccountGroupsAtGroupIndex(qint64 group) override
    {
        return group == 0 ? QStringLiteral("Assets") : QStringLiteral("Equity");
    }
    QString footerTitleOfChartOfAccountGroupsAtGroupIndex(qint64 group) override
    {
        return QStringLiteral("Total %1").arg(headerTitleOfChartOfAccountGroupsAtGroupIndex(group));
    }
    QString totalOfChartOfAccountGroupsAtGroupIndex(qint64 group) override
    {
        return group == 0 ? QStringLiteral("(1.500,00)") : QStringLiteral("700,00");
    }
    QString headerTitleOfAccountAtGroupIndex(qint64 group, qint64 chart) override
    {
        return QStringLiteral("Chart %1.%2").arg(group).arg(chart);
    }
    QString footerTitleOfAccountAtGroupIndex(qint64, qint64) override { return QStringLiteral("Subtotal"); }
    QString totalTitleOfAccountAtGroupIndex(qint64, qint64 chart) override { return QStringLiteral("%1,00").arg(chart); }
    qint64 numberOfAccountAtGroupIndex(qint64 group, qint64 chart) override
    {
        return group == 0 ? (chart == 0 ? lines : 0) : 1;
    }
    QString titleOfAccountAtGroupIndex(qint64, qint64, qint64 account) override
    {
        return QStringLiteral("1-1000%1 Kas").arg(account);
    }
    QString valueOfAccountAtGroupIndex(qint64, qint64, qint64 account) override
    {
        return QStringLiteral("%1.000,00").arg(account + 1);
    }
};

class EmptySource : public QObject, public ReportDetailViewDataSource {};

class ReportDetailViewTest : public testsupport::ScreenTest {
protected:
    ReportDetailView* open(ReportDetailViewDataSource* source)
    {
        auto* view = BaseView::create<ReportDetailView>();
        view->setDataSource(source);
        view->setReportTitle(QStringLiteral("Balance Sheet"), QStringLiteral("Rp"), QStringLiteral("March"));
        show(view);
        view->reloadData();
        processEvents();
        return view;
    }
    static ReportDetailCell* cell(ReportDetailView* view, int section, int row)
    {
        view->tblReport()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return qobject_cast<ReportDetailCell*>(view->tblReport()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    static int dividerHeight(QWidget* line) { return line->findChild<QWidget*>(QStringLiteral("divider"))->height(); }
};

TEST_F(ReportDetailViewTest, ADataSourceWithoutAnswersGivesAnEmptyTableUnderTheCurrency)
{
    EmptySource source;
    ReportDetailView* view = open(&source);
    EXPECT_EQ(view->lblCurrencyFormat()->text(), "Rp");
    EXPECT_EQ(view->tblReport()->numberOfSections(), 0);
}

TEST_F(ReportDetailViewTest, GroupsChartsAndLinesAsTheDataSourceGivesThem)
{
    TwoGroups source;
    ReportDetailView* view = open(&source);
    ASSERT_EQ(view->tblReport()->numberOfSections(), 2);
    auto* header = qobject_cast<ReportDetailHeader*>(view->tblReport()->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lblHeaderTitle()->text(), "Assets");
    auto* footer = qobject_cast<ReportDetailFooter*>(view->tblReport()->footerViewForSection(0));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->lblFooterTitle()->text(), "Total Assets");
    EXPECT_EQ(footer->lblFooterValue()->text(), "(1.500,00)");

    ReportDetailCell* first = cell(view, 0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblHeader()->text(), "Chart 0.0");
    ASSERT_EQ(first->rowList().size(), 3);
    EXPECT_EQ(first->rowList()[1]->findChild<QLabel*>(QStringLiteral("lblAccountTitle"))->text(), "1-10001 Kas");
    EXPECT_EQ(dividerHeight(first->rowList()[0]), 1);
    EXPECT_EQ(dividerHeight(first->rowList()[2]), 0);
    EXPECT_EQ(first->lblFooterValue()->text(), "0,00");
    // The title and the amount of the footer share the width equally.
    EXPECT_NEAR(first->lblFooter()->width(), first->lblFooterValue()->width(), 2);
    // The cell's margins: the header 16 below its top, the footer texts 8 below the top of the
    // footer line, and 16 above the cell's foot.
    struct Gap {
        const char* what;
        int measured;
        int expected;
    };
    const QRect line = first->lblFooterSeparator()->geometry();
    for (const Gap& gap : {Gap{"header", first->lblHeader()->geometry().top(), kPadding},
                           Gap{"footer title", first->lblFooter()->geometry().top() - line.top(), kPaddingSmall},
                           Gap{"footer amount", first->lblFooterValue()->geometry().top() - line.top(), kPaddingSmall},
                           Gap{"foot", first->height() - 1 - first->lblFooter()->geometry().bottom(), kPadding}})
        EXPECT_EQ(gap.measured, gap.expected) << gap.what;
    screenshot("reports/report_detail_generic_view");

    // A chart without lines: the footer line right under its header.
    ReportDetailCell* bare = cell(view, 0, 1);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->rowList().isEmpty());
    EXPECT_LE(bare->lblFooterSeparator()->geometry().top() - bare->lblHeader()->geometry().bottom(), 2);
    EXPECT_EQ(bare->lblFooterSeparator()->height(), 2);

    // Configured again with one line, the row keeps none of its three.
    source.lines = 1;
    first->configureCellRows();
    processEvents();
    EXPECT_EQ(first->rowList().size(), 1);
    EXPECT_EQ(first->findChildren<QWidget*>(QStringLiteral("accountRow"), Qt::FindDirectChildrenOnly).size(), 1);
}

}  // namespace

// The report's numbers as it lies on the phone: the currency 8 below the top and 16 in from each
// side, the table 8 below it; in a chart's cell each account line's title and amount 8 below its
// top and 16 in, halves of the width, 8 above the line's 1-point divider inset 16 (none on the
// last line), the 2-point footer line inset 16; the group header's title 16 in from its top and
// sides; the blue total's title and amount 8 from its top and bottom and 16 in.
TEST_F(ReportDetailViewTest, NumbersOnTheLaidOutReport)
{
    TwoGroups source;
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        startOverAt(phone);
        ReportDetailView* view = open(&source);
        ReportDetailCell* first = cell(view, 0, 0);
        ASSERT_TRUE(first);
        ASSERT_EQ(first->rowList().size(), 3);
        QWidget* line = first->rowList()[0];
        auto* title = line->findChild<QLabel*>(QStringLiteral("lblAccountTitle"));
        auto* amount = line->findChild<QLabel*>(QStringLiteral("lblAccountValue"));
        auto* divider = line->findChild<QWidget*>(QStringLiteral("divider"));
        const auto in = [](QWidget* w, QWidget* parent) { return testsupport::frameIn(w, parent); };
        testsupport::laidOutFooterHeight(view->tblReport(), 0);  // the first total on screen
        auto* header = qobject_cast<ReportDetailHeader*>(view->tblReport()->headerViewForSection(0));
        auto* footer = qobject_cast<ReportDetailFooter*>(view->tblReport()->footerViewForSection(0));
        ASSERT_TRUE(header && footer);
        const auto text = [](QWidget* w, QWidget* parent) { return testsupport::contentFrameIn(w, parent); };
        testsupport::expectLaidOut({
            {"currency top", 8, [&] { return in(view->lblCurrencyFormat(), view).top(); }},
            {"currency left", 16, [&] { return text(view->lblCurrencyFormat(), view).left(); }},
            {"currency right", 375 - 16, [&] { return text(view->lblCurrencyFormat(), view).right() + 1; }},
            {"table under the currency", in(view->lblCurrencyFormat(), view).bottom() + 1 + 8, [&] { return in(view->tblReport(), view).top(); }},
            {"line title top", 8, [&] { return in(title, line).top(); }},
            {"line title left", 16, [&] { return in(title, line).left(); }},
            {"line amount top", 8, [&] { return in(amount, line).top(); }},
            {"line amount right", line->width() - 16, [&] { return in(amount, line).right() + 1; }},
            {"line halves", title->width(), [&] { return amount->width(); }},
            {"title 8 above the divider", in(divider, line).top() - 8, [&] { return in(title, line).bottom() + 1; }},
            {"divider height", 1, [&] { return divider->height(); }},
            {"divider left", 16, [&] { return in(divider, line).left(); }},
            {"divider right", line->width() - 16, [&] { return in(divider, line).right() + 1; }},
            {"divider at the line's bottom", line->height(), [&] { return in(divider, line).bottom() + 1; }},
            {"last line's divider", 0, [&] { return first->rowList()[2]->findChild<QWidget*>(QStringLiteral("divider"))->height(); }},
            {"footer line height", 2, [&] { return first->lblFooterSeparator()->height(); }},
            {"footer line left", 16, [&] { return in(first->lblFooterSeparator(), first).left(); }},
            {"footer line right", first->width() - 16, [&] { return in(first->lblFooterSeparator(), first).right() + 1; }},
            {"group title top", 16, [&] { return in(header->lblHeaderTitle(), header).top(); }},
            {"group title left", 16, [&] { return in(header->lblHeaderTitle(), header).left(); }},
            {"group title right", header->width() - 16, [&] { return in(header->lblHeaderTitle(), header).right() + 1; }},
            {"group title at the bottom", header->height(), [&] { return in(header->lblHeaderTitle(), header).bottom() + 1; }},
            {"total title top", 8, [&] { return in(footer->lblFooterTitle(), footer).top(); }},
            {"total title left", 16, [&] { return in(footer->lblFooterTitle(), footer).left(); }},
            {"total title bottom", footer->height() - 8, [&] { return in(footer->lblFooterTitle(), footer).bottom() + 1; }},
            {"total amount right", footer->width() - 16, [&] { return in(footer->lblFooterValue(), footer).right() + 1; }},
            {"total halves", footer->lblFooterTitle()->width(), [&] { return footer->lblFooterValue()->width(); }},
            {"account face", 14, [&] { return testsupport::fontSizeOf(title); }},
            {"chart header face bold", 1, [&] { return testsupport::fontIsBold(first->lblHeader()); }},
            {"currency face", 18, [&] { return testsupport::fontSizeOf(view->lblCurrencyFormat()); }},
        }, 1.0);
    }
}
