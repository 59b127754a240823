/*
 * Stateless helpers for the report menu: they look up reports by section and row, make section
 * headers and footer notes, place and present the customer report tour, and open a chosen report.
 * The lookups answer a bad section, a bad row or a null group with null, 0 or an empty string, and
 * the tour search builds on that instead of checking again. Both the tour and the opening of
 * reports recognise a report by its nameEN.
 */
#include "screens/reports/menu/report_menu_groups.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/uicolor_ext.h"

namespace ReportMenuGroups {

std::shared_ptr<Report> reportAt(const Groups& groups, int section, int row)
{
    if (section < 0 || section >= groups.size() || !groups.at(section))
        return nullptr;
    const QList<std::shared_ptr<Report>>& reports = groups.at(section)->reportList;
    // With three reports, rows 0 to 2 are valid. A null result can also mean that the list itself
    // holds a null at that row.
    return row >= 0 && row < reports.size() ? reports.at(row) : nullptr;
}

int reportCount(const Groups& groups, int section)
{
    if (section < 0 || section >= groups.size() || !groups.at(section))
        return 0;
    return int(groups.at(section)->reportList.size());
}

QString groupName(const Groups& groups, int section)
{
    if (section < 0 || section >= groups.size() || !groups.at(section))
        return QString();
    return groups.at(section)->name();
}

QWidget* tourPart(const platform::ui::TableView* table, const Groups& groups, int section, int row, TourPart part)
{
    // The row must exist even when the header is wanted, so a group without reports has no header
    // to point at.
    if (!table || section < 0 || section >= groups.size() || row < 0 || row >= reportCount(groups, section))
        return nullptr;
    if (part == TourPart::SalesByCustomerReport)
        return table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, section));
    if (part == TourPart::SalesReportsHeader)
        return table->headerViewForSection(section);
    return nullptr;
}

std::optional<std::pair<int, int>> findSalesByCustomer(const Groups& groups)
{
    // Both sides are lowered, so case does not matter here, whereas openEventOf compares exactly.
    // The first match in section and row order wins.
    const QString wanted = Constants::Report::kReportSalesCustomer.toLower();
    for (int section = 0; section < groups.size(); ++section) {
        for (int row = 0; row < reportCount(groups, section); ++row) {
            const std::shared_ptr<Report> report = reportAt(groups, section, row);
            if (report && report->nameEN.toLower() == wanted)
                return std::make_pair(section, row);
        }
    }
    return std::nullopt;
}

// The answer also decides whether a report can be opened, since openReport stops on an empty
// event. A new kind of report therefore needs its branch here as well as its screen there.
QString openEventOf(const QString& nameEN)
{
    if (nameEN == Constants::Report::kReportBalanceSheet)
        return Constants::Analytics::kAnalyticsBalanceSheetReport;
    if (nameEN == Constants::Report::kReportProfitLoss)
        return Constants::Analytics::kAnalyticsProfitLossReport;
    if (nameEN == Constants::Report::kReportCashFlow)
        return Constants::Analytics::kAnalyticsCashFlowReport;
    if (nameEN == Constants::Report::kReportSalesCustomer)
        return Constants::Analytics::kAnalyticsOpenSalesByCustomerReport;
    return QString();
}

QWidget* makeGroupHeader(const QString& title)
{
    // An empty title gives no widget at all, so the caller has to handle null.
    if (title.isEmpty())
        return nullptr;
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("sectionHeader"));
    header->lblTitle()->setText(title);
    return header;
}

LKLabel* makeFooterNote(const QString& text)
{
    // Made without a parent, so the caller has to take ownership of it.
    auto* note = new LKLabel(nullptr, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    note->setObjectName(QStringLiteral("footerNote"));
    note->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    note->setText(text);
    return note;
}

bool placeCustomerReportTour(const Groups& groups, int& section, int& row)
{
    const std::optional<std::pair<int, int>> found = findSalesByCustomer(groups);
    // When the report is absent, the section is set one past the last. With 4 groups that is
    // section 4, for which reportAt gives null and tourPart finds nothing.
    section = found ? found->first : int(groups.size());
    row = found ? found->second : 0;
    return found.has_value();
}

bool presentCustomerReportTour(platform::ui::ViewController* menu,
                               const std::function<platform::ui::ViewController*()>& makeStep)
{
    // Tested before makeStep is called, so no step is created when tours are off. makeStep itself
    // must hold a function, as calling an empty std::function throws.
    if (Helper::isDisableTour())
        return false;
    platform::ui::ViewController* step = makeStep();
    if (!step)
        return false;
    step->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    menu->presentViewController(step, false);
    return true;
}

bool openReport(const std::shared_ptr<Report>& report, const ReportScreens& screens)
{
    if (!report)
        return false;
    // Done before the name is checked, so the filter is reset even when the report turns out to
    // have no screen and false is returned.
    if (report->filter)
        report->filter->resetFilter();
    const QString event = openEventOf(report->nameEN);
    if (event.isEmpty())
        return false;
    AnalyticsHelper::logEventWithMessage(event);
    // Besides the two names tested here, openEventOf knows only balance sheet and profit and loss,
    // so those two reach the detail screen. The cash-flow screen is opened without being handed
    // the report.
    if (report->nameEN == Constants::Report::kReportCashFlow)
        screens.cashFlow();
    else if (report->nameEN == Constants::Report::kReportSalesCustomer)
        screens.salesByCustomer(report);
    else
        screens.detail(report);
    return true;
}

}  // namespace ReportMenuGroups
