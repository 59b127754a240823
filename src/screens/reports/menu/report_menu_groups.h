#pragma once

#include "components/tour_parts_source.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class LKLabel;
class QWidget;
class Report;
class ReportGroup;
namespace platform::ui {
class TableView;
class ViewController;
}

// What both report menus read of the service's report groups.
namespace ReportMenuGroups {

using Groups = QList<std::shared_ptr<ReportGroup>>;

// The report at `row` of group `section`, or null outside the groups.
std::shared_ptr<Report> reportAt(const Groups& groups, int section, int row);
// The number of reports of group `section` (0 outside the groups).
int reportCount(const Groups& groups, int section);
// The title of group `section` in the app's language (empty outside the groups).
QString groupName(const Groups& groups, int section);
// The group and row of the first sales-by-customer report (its English name compared without
// regard to case), or none.
std::optional<std::pair<int, int>> findSalesByCustomer(const Groups& groups);
// Puts the customer-report tour on the first sales-by-customer report: its group and row into
// `section` and `row` (past the last group and row 0 when the menu has none); true when it is there.
bool placeCustomerReportTour(const Groups& groups, int& section, int& row);
// Presents the tour's first step, made by `makeStep`, over `menu` unless tours are switched off;
// true when a step was shown.
bool presentCustomerReportTour(platform::ui::ViewController* menu,
                               const std::function<platform::ui::ViewController*()>& makeStep);
// What a menu's table shows of the customer-report tour's parts: the sales-by-customer row at
// `row` of group `section` and that group's header; null for another part, or outside the groups.
QWidget* tourPart(const platform::ui::TableView* table, const Groups& groups, int section, int row, TourPart part);
// The analytics event a tap on a report of English name `nameEN` logs (exact text); empty for a
// report the menus do not open.
QString openEventOf(const QString& nameEN);
// The routes a menu opens the reports it lists by, each menu's own generation of the screens.
struct ReportScreens {
    std::function<void()> cashFlow;
    std::function<void(const std::shared_ptr<Report>&)> salesByCustomer;
    std::function<void(const std::shared_ptr<Report>&)> detail;
};
// Opens the screen of the report a tap chose by its route, its filter reset and its opening
// logged; false for no report or one the menus do not open.
bool openReport(const std::shared_ptr<Report>& report, const ReportScreens& screens);
// The header of a group titled `title`, or null for an empty title.
QWidget* makeGroupHeader(const QString& title);
// The grey note under a menu's last group.
LKLabel* makeFooterNote(const QString& text);

}  // namespace ReportMenuGroups
