// The report jobs, walked to their outcome: from the side menu's Reports (the customer-report tour
// first), each report after a filter the user sets on its filter screen shows the period chosen
// and the figures the service answers for it, from its top and with every row readable; each
// export opens (the PDF in the document viewer, the CSV as a table that drags sideways) or the
// app says where it saved the file.

#include "journey.h"

#include "components/lk_aligned_button.h"
#include "components/lk_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "platform/external_url.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/popover.h"
#include "platform/ui/wheel_picker.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_view_new.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "session/user.h"
#include "components/base_screen_view.h"
#include "support/manual_frames.h"
#include "support/test_support.h"

#include <httplib.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonDocument>
#include <QScreen>
#include <QScrollBar>
#include <QScroller>
#include <QTableView>
#include <QToolButton>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class ReportsJourney : public walk::Journey {
protected:
    // The last request the service received whose path ends in `path` ("v1/balance_sheet").
    static QJsonObject lastRequestTo(const QString& path)
    {
        const QJsonArray all = sandbox->requests();
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            const QJsonObject request = all[i].toObject();
            if (request["path"].toString().endsWith(path))
                return request;
        }
        return {};
    }

    // What the service answers to `request` when it is asked the same again, with the same
    // signed-in headers.
    static QJsonObject answerTo(const QJsonObject& request)
    {
        httplib::Client client("127.0.0.1", sandbox->port());
        httplib::Headers headers;
        const QJsonObject sent = request["headers"].toObject();
        // The app's own session: the sandbox's log keeps its token only redacted.
        if (const auto user = User::defaultUser(); user && sent.contains(QLatin1String("authorization")))
            headers.emplace("Authorization", ("Bearer " + user->token).toStdString());
        for (const char* name : {"x-company-id", "accept-language"}) {
            if (sent.contains(QLatin1String(name)))
                headers.emplace(name, sent[QLatin1String(name)].toString().toStdString());
        }
        const auto res = client.Get(request["target"].toString().toStdString(), headers);
        if (!res || res->status != 200)
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object();
    }

    // Takes a picture and answers what the layout audit found on it (empty: every text whole and
    // apart from the others).
    static QString readablePicture(const QString& name)
    {
        picture(name);
        const QDir folder(testsupport::galleryDir() + QStringLiteral("/walk/ReportsJourney"));
        QString findings;
        for (const QString& file : folder.entryList({QStringLiteral("*-") + name + QStringLiteral(".audit.txt")})) {
            QFile report(folder.filePath(file));
            if (report.open(QIODevice::ReadOnly))
                findings += QString::fromUtf8(report.readAll());
        }
        return findings;
    }

    // Opens the list `list` and taps its row `row`.
    static void chooseRow(LKPopoverView* list, int row)
    {
        ASSERT_TRUE(list) << where();
        click(list->button());
        ASSERT_TRUE(waitFor([&] { return walk::reachable(popoverRow(row)) && fadedIn(popoverRow(row)); })) << where();
        click(popoverRow(row));
        ASSERT_TRUE(waitFor(noPopover)) << where();
    }

    // The date picker shown, once it has slid all the way in.
    static LKDatePickerView* shownDatePicker()
    {
        auto* picker = shown<LKDatePickerView>(QStringLiteral("datePicker"));
        return picker && walk::reachable(picker->btnDone()) && platform::ui::Animation::running() == 0 ? picker
                                                                                                     : nullptr;
    }

    // Turns the year wheel of the shown picker one row up (a year back) by a tap on the row above
    // its band, as the user does, and waits until the wheel rests there.
    static void tapYearBack(LKDatePickerView* picker, bool endTab = false)
    {
        platform::ui::WheelPicker* year = picker->datePicker()->yearWheel();
        const int before = picker->datePicker()->date().date().year();
        walk::clickAt(year, QPoint(year->width() / 2, year->height() / 2 - platform::ui::WheelPickerStyle().rowHeight));
        ASSERT_TRUE(waitFor([&] {
            const QDateTime chosen = endTab ? picker->endDate() : picker->startDate();
            return chosen.date().year() == before - 1 && platform::ui::Animation::running() == 0;
        })) << "the year wheel did not turn back a year";
    }

    // The first account row of the report shown whose title starts with `number`.
    static ReportDetailTableCell* accountRow(ReportDetailController* report, const QString& number)
    {
        for (platform::ui::TableViewCell* cell : report->tableView()->visibleCells()) {
            auto* row = qobject_cast<ReportDetailTableCell*>(cell);
            if (row && row->titleLabel()->text().startsWith(number))
                return row;
        }
        return nullptr;
    }

    // Every text of the shown report from its top down, page by page by the mouse wheel, with
    // the audit of each picture; empty when all were readable.
    static QString readableToTheEnd(ReportDetailController* report, const QString& name)
    {
        platform::ui::TableView* table = report->tableView();
        QString findings = readablePicture(name + QStringLiteral("-top"));
        for (int page = 1; page < 12; ++page) {
            if (!turnWheel(table, -360))
                break;
            findings += readablePicture(name + QStringLiteral("-page%1").arg(page));
        }
        return findings;
    }

    // Opens the report menu's row `title` and waits for its report detail with an answer.
    static ReportDetailController* openReportDetail(const QString& title)
    {
        QLabel* row = walk::shownLabel(title);
        if (!row) {
            ADD_FAILURE() << "the report menu shows no " << title.toStdString() << "\n" << where();
            return nullptr;
        }
        click(row);
        auto* report = waitForScreen<ReportDetailController>();
        if (!report || !waitFor([&] {
                return report->tableView()->isVisible() && !report->tableView()->visibleCells().isEmpty() &&
                       !report->headerTimeLabel()->text().isEmpty();
            })) {
            ADD_FAILURE() << "no " << title.toStdString() << " came\n" << where();
            return nullptr;
        }
        return report;
    }

    // On the report's filter screen: Custom, a year back on the picker's start, and, on a
    // balance sheet, account depth `depth`; then Filter, and the report reloaded. Answers the
    // period title the filter screen showed.
    static QString filterAYearBack(ReportDetailController* report, const QString& name, const QString& path, int depth,
                                   bool range)
    {
        click(report->filterButton());
        auto* filter = waitForScreen<ReportFilterController>();
        if (!filter) {
            ADD_FAILURE() << "no filter screen\n" << where();
            return {};
        }
        waitFor([&] { return fadedIn(filter->popoverPeriod()) && platform::ui::Animation::running() == 0; });
        chooseRow(filter->popoverPeriod(), 0);
        LKDatePickerView* picker = nullptr;
        if (!waitFor([&] { return (picker = shownDatePicker()) != nullptr; })) {
            ADD_FAILURE() << "Custom opened no date picker\n" << where();
            return {};
        }
        EXPECT_EQ(picker->hasMultipleDatePicker(), range);
        tapYearBack(picker);
        picture(name + QStringLiteral("-filter-date"));
        click(picker->btnDone());
        waitFor([] { return walk::noneShown<LKDatePickerView>(); });
        if (depth > 0)
            chooseRow(filter->popoverAccountDepth(), depth);
        const QString period = filter->popoverPeriod()->button()->text();
        picture(name + QStringLiteral("-filter"));
        sandbox->clearRequests();
        click(filter->filterButton());
        if (!waitFor([&] {
                return topScreen<ReportDetailController>() == report && walk::noneShown<ReportFilterController>() &&
                       report->tableView()->isVisible() && !report->loadingView()->isVisible() &&
                       !report->tableView()->visibleCells().isEmpty() && !lastRequestTo(path).isEmpty();
            })) {
            ADD_FAILURE() << "the filtered report did not come\n" << where();
        }
        return period;
    }

    static QString dayText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

    // The item `name` ("itemPDF", "itemCSV", "itemExcel") of the report's download menu, the menu
    // opened first.
    static platform::ui::FloatingActionButtonItem* exportItem(platform::ui::FloatingActionButton* button,
                                                              const QString& name)
    {
        click(button);
        if (!waitFor([&] { return button->isOpen() && platform::ui::Animation::running() == 0; }))
            return nullptr;
        for (platform::ui::FloatingActionButtonItem* item : button->items()) {
            if (item->objectName() == name && walk::reachable(item))
                return item;
        }
        return nullptr;
    }

    // The document viewer on top, once its document has loaded.
    static OpenDocumentWebController* shownViewer()
    {
        auto* viewer = topScreen<OpenDocumentWebController>();
        return viewer && !viewer->vMain()->overlay() && platform::ui::Animation::running() == 0 ? viewer : nullptr;
    }

    // Closes the viewer on top by its close button, back to `report`.
    static void closeViewer(ReportDetailController* report)
    {
        click(waitForShown<QToolButton>(QStringLiteral("btnClose")));
        ASSERT_TRUE(waitFor([&] { return topScreen<ReportDetailController>() == report && walk::noneShown<OpenDocumentWebController>(); }))
            << where();
    }

    // Whether the display shows a drawn page where `view` lies: the white of a page beside the
    // viewer's darker ground, not one flat colour, nor the white loading cover with its spinner.
    static bool pageDrawnOnTheDisplay(QWidget* view)
    {
        if (!view || !view->isVisible() || !view->screen())
            return false;
        const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
        const QImage shot =
            view->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        int white = 0;
        int all = 0;
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 4, ++all) {
                const QRgb pixel = shot.pixel(x, y);
                white += qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
            }
        }
        return all > 0 && white * 5 > all && (all - white) * 10 > all;
    }

    static inline QDate aYearBack;
};

}  // namespace

TEST_F(ReportsJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(ReportsJourney, TheReportMenuOpensAfterTheCustomerReportTour)
{
    openSection(QStringLiteral("Reports"));
    walkCustomerReportTour();
    auto* menu = waitForScreen<ReportsController>();
    ASSERT_TRUE(menu) << where();
    ASSERT_TRUE(waitFor([&] { return !menu->reportGroups().isEmpty() && !menu->tableView()->visibleCells().isEmpty(); }))
        << where();
    for (const char* title : {"Balance Sheet", "Profit & Loss", "Cash Flow", "Sales By Customer"})
        EXPECT_TRUE(waitFor([&] { return walk::shownLabel(QLatin1String(title)) != nullptr; })) << title << "\n" << where();
    EXPECT_EQ(readablePicture(QStringLiteral("reports-menu")), QString());
}

// A custom date a year back and account depth 1: the sheet of that date, the service's figures
// for it, its sub-accounts left out, from its top, every row readable.
TEST_F(ReportsJourney, TheBalanceSheetShowsTheCustomDateAndDepthChosen)
{
    auto* sheet = openReportDetail(QStringLiteral("Balance Sheet"));
    ASSERT_TRUE(sheet);
    picture(QStringLiteral("balance-sheet"));
    aYearBack = QDate::currentDate().addYears(-1);

    const QString period = filterAYearBack(sheet, QStringLiteral("balance-sheet"), QStringLiteral("v1/balance_sheet"), 1, false);
    EXPECT_EQ(period, QLocale(QLocale::English).toString(aYearBack, QStringLiteral("MMM, dd yyyy")) +
                          QStringLiteral(" (Custom)"));

    // The request the sheet was loaded by: the date chosen, depth 1.
    const QJsonObject request = lastRequestTo(QStringLiteral("v1/balance_sheet"));
    ASSERT_FALSE(request.isEmpty()) << where();
    const QJsonObject query = request["query"].toObject();
    EXPECT_EQ(query["start_date"].toString(), dayText(aYearBack));
    EXPECT_EQ(query["end_date"].toString(), dayText(aYearBack));
    EXPECT_EQ(query["compare_type"].toString(), QStringLiteral("custom"));
    EXPECT_EQ(query["account_depth"].toString(), QStringLiteral("1"));

    // What the user sees: the date chosen, from the top, and the figures the service answers.
    EXPECT_EQ(sheet->headerTimeLabel()->text(), dayText(aYearBack));
    EXPECT_EQ(sheet->tableView()->contentOffset().y(), 0);
    const QJsonObject answer = answerTo(request)["balance_sheet"].toObject();
    const QJsonObject first = answer["current_assets"]["accounts"]["array"][0].toObject();
    ASSERT_FALSE(first.isEmpty()) << "the service answers no account";
    ReportDetailTableCell* row = accountRow(sheet, first["number"].toString());
    ASSERT_TRUE(row) << "no row of " << first["number"].toString().toStdString() << "\n" << where();
    EXPECT_TRUE(waitFor([&] { return walk::reachable(row->titleLabel()); })) << where();
    EXPECT_EQ(row->valueLabel()->text(), first["data"][0]["balance"].toString());
    EXPECT_EQ(readableToTheEnd(sheet, QStringLiteral("balance-sheet-filtered")), QString());
    // A sub-account lies below depth 1: neither the answer nor the sheet has it.
    for (platform::ui::TableViewCell* cell : sheet->tableView()->visibleCells()) {
        if (auto* account = qobject_cast<ReportDetailTableCell*>(cell))
            EXPECT_FALSE(account->titleLabel()->text().contains(QStringLiteral("Bank BCA")));
    }
}

// The filtered sheet as PDF: the document viewer opens it under its file's name.
TEST_F(ReportsJourney, TheBalanceSheetsPdfOpensInTheDocumentViewer)
{
    auto* sheet = topScreen<ReportDetailController>();
    ASSERT_TRUE(sheet) << where();
    auto* item = exportItem(sheet->downloadButton(), QStringLiteral("itemPDF"));
    ASSERT_TRUE(item) << where();
    picture(QStringLiteral("balance-sheet-export-menu"));
    sandbox->clearRequests();
    walk::clickAt(item, item->buttonRect().center());
    OpenDocumentWebController* viewer = nullptr;
    ASSERT_TRUE(waitFor([&] { return (viewer = shownViewer()) != nullptr; }, 30000)) << where();
    EXPECT_FALSE(viewer->vMain()->emptyView()) << "the viewer says the document could not be loaded";
    EXPECT_EQ(shown<QLabel>(QStringLiteral("lblTitle"))->text(), QStringLiteral("balance_sheet.pdf"));
    ASSERT_TRUE(viewer->webView()) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(viewer->webView()); })) << where();
    // The page of the sheet is drawn, its texts in it, not only the viewer's ground.
    EXPECT_TRUE(waitFor([&] { return pageDrawnOnTheDisplay(viewer->webView()); }, 20000))
        << "the PDF's page is not drawn\n" << where();
    // The export asked for is the filtered sheet's.
    const QJsonObject query = lastRequestTo(QStringLiteral("v1/balance_sheet/export"))["query"].toObject();
    EXPECT_EQ(query["export_type"].toString(), QStringLiteral("pdf"));
    EXPECT_EQ(query["end_date"].toString(), dayText(aYearBack));
    picture(QStringLiteral("balance-sheet-pdf"));
    closeViewer(sheet);
}

// The sheet as CSV: a table of the file's rows that a drag moves sideways to its last column.
TEST_F(ReportsJourney, TheBalanceSheetsCsvOpensAsATableThatDragsToItsLastColumn)
{
    auto* sheet = topScreen<ReportDetailController>();
    ASSERT_TRUE(sheet) << where();
    auto* item = exportItem(sheet->downloadButton(), QStringLiteral("itemCSV"));
    ASSERT_TRUE(item) << where();
    walk::clickAt(item, item->buttonRect().center());
    OpenDocumentWebController* viewer = nullptr;
    ASSERT_TRUE(waitFor([&] { return (viewer = shownViewer()) != nullptr && viewer->csvTable(); }, 30000)) << where();
    QTableView* table = viewer->csvTable();
    EXPECT_EQ(shown<QLabel>(QStringLiteral("lblTitle"))->text(), QStringLiteral("balance_sheet.csv"));
    QAbstractItemModel* model = table->model();
    ASSERT_TRUE(model);
    ASSERT_GE(model->columnCount(), 3);
    ASSERT_GT(model->rowCount(), 5);
    // The file's title line above the table, its heading row the column headings the user sees,
    // then its rows: the last column is the balance.
    ASSERT_TRUE(viewer->csvTitle()) << "no title over the table\n" << where();
    EXPECT_TRUE(waitFor([&] { return walk::reachable(viewer->csvTitle()); })) << where();
    EXPECT_EQ(viewer->csvTitle()->text(), QStringLiteral("Balance Sheet ") + dayText(aYearBack));
    QStringList headings;
    for (int column = 0; column < 3; ++column)
        headings << table->horizontalHeader()->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Number", "Account", "Balance"}));
    EXPECT_NE(model->index(0, 0).data().toString(), QStringLiteral("Number")) << "the heading row is shown again as a row";
    picture(QStringLiteral("balance-sheet-csv"));

    QWidget* viewport = table->viewport();
    const int last = model->columnCount() - 1;
    const auto lastInSight = [&] {
        const int left = table->columnViewportPosition(last);
        return left >= 0 && left + table->columnWidth(last) <= viewport->width();
    };
    {
        // The finger's drag, frame by frame.
        testsupport::ManualFrames frames;
        const QPoint from(viewport->width() - 20, viewport->height() / 2);
        const QPoint to(20, viewport->height() / 2);
        for (int stroke = 0; stroke < 4 && !lastInSight(); ++stroke) {
            QTest::mousePress(viewport, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 10; ++i) {
                QTest::mouseMove(viewport, from + (to - from) * i / 10);
                frames.tick();
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
            for (int i = 0; i < 200 && QScroller::scroller(viewport)->state() != QScroller::Inactive; ++i)
                frames.tick();
        }
    }
    EXPECT_TRUE(lastInSight()) << "the Balance column stays out of sight";
    EXPECT_FALSE(table->selectionModel() && table->selectionModel()->hasSelection());
    picture(QStringLiteral("balance-sheet-csv-dragged"));
    closeViewer(sheet);
}

// The sheet as a spreadsheet: a program of the desktop opens it, or the app says where it saved
// it and offers its folder and a share.
TEST_F(ReportsJourney, TheBalanceSheetsSpreadsheetOpensOrTheAppSaysWhereItIs)
{
    auto* sheet = topScreen<ReportDetailController>();
    ASSERT_TRUE(sheet) << where();
    // What the desktop is asked to open, handed on to it as it is.
    QList<QUrl> handed;
    bool opened = false;
    platform::ExternalUrl::setOpener([&](const QUrl& url) {
        handed << url;
        return opened = QDesktopServices::openUrl(url);
    });
    auto* item = exportItem(sheet->downloadButton(), QStringLiteral("itemExcel"));
    ASSERT_TRUE(item) << where();
    walk::clickAt(item, item->buttonRect().center());
    platform::ui::AlertController* alert = nullptr;
    ASSERT_TRUE(waitFor([&] {
        alert = walk::shownOfType<platform::ui::AlertController>();
        return opened || (alert && platform::ui::Animation::running() == 0);
    }, 30000)) << where();
    platform::ExternalUrl::setOpener({});
    ASSERT_FALSE(handed.isEmpty()) << "the spreadsheet was not handed to the desktop";
    const QString file = handed.first().toLocalFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".xlsx"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(file).size() > 0) << "no file was saved at " << file.toStdString();
    if (opened)
        return;
    picture(QStringLiteral("balance-sheet-spreadsheet-saved"));
    EXPECT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Saved on this computer")) != nullptr; })) << where();
    bool pathShown = false;
    for (QLabel* label : alert->findChildren<QLabel*>())
        pathShown = pathShown || label->text().contains(QDir::toNativeSeparators(file));
    EXPECT_TRUE(pathShown) << "the alert does not say where " << file.toStdString() << " is";
    EXPECT_NE(walk::shownButton(QStringLiteral("Open folder")), nullptr);
    EXPECT_NE(walk::shownButton(QStringLiteral("Share")), nullptr);
    click(walk::shownButton(QStringLiteral("OK")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<platform::ui::AlertController>(); })) << where();
    EXPECT_EQ(topScreen<ReportDetailController>(), sheet);
    click(shown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([] { return topScreen<ReportsController>() != nullptr; })) << where();
}

// A custom range from a year back to today: the profit and loss of that range and the service's
// figures for it, every row readable.
TEST_F(ReportsJourney, TheProfitAndLossShowsTheCustomRangeChosen)
{
    ASSERT_TRUE(waitForScreen<ReportsController>()) << where();
    auto* report = openReportDetail(QStringLiteral("Profit & Loss"));
    ASSERT_TRUE(report);
    const QString period = filterAYearBack(report, QStringLiteral("profit-and-loss"), QStringLiteral("v1/profit_and_loss"), 0, true);
    const QLocale english(QLocale::English);
    EXPECT_EQ(period, english.toString(aYearBack, QStringLiteral("MMM, dd yyyy")) + QStringLiteral(" - ") +
                          english.toString(QDate::currentDate(), QStringLiteral("MMM, dd yyyy")));

    const QJsonObject request = lastRequestTo(QStringLiteral("v1/profit_and_loss"));
    ASSERT_FALSE(request.isEmpty()) << where();
    const QJsonObject query = request["query"].toObject();
    EXPECT_EQ(query["start_date"].toString(), dayText(aYearBack));
    EXPECT_EQ(query["end_date"].toString(), dayText(QDate::currentDate()));
    EXPECT_EQ(query["compare_type"].toString(), QStringLiteral("custom"));

    EXPECT_EQ(report->headerTimeLabel()->text(), dayText(aYearBack) + QStringLiteral(" - ") + dayText(QDate::currentDate()));
    EXPECT_EQ(report->tableView()->contentOffset().y(), 0);
    const QJsonObject answer = answerTo(request)["profit_and_loss"].toObject();
    const QJsonObject first = answer["primary_income"]["accounts"]["array"][0].toObject();
    ASSERT_FALSE(first.isEmpty()) << "the service answers no account";
    ReportDetailTableCell* row = accountRow(report, first["number"].toString());
    ASSERT_TRUE(row) << "no row of " << first["number"].toString().toStdString() << "\n" << where();
    EXPECT_EQ(row->valueLabel()->text(), first["data"][0]["balance"].toString());
    EXPECT_EQ(readableToTheEnd(report, QStringLiteral("profit-and-loss-filtered")), QString());
    click(shown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([] { return topScreen<ReportsController>() != nullptr; })) << where();
}

// A custom period from a year back to today on the cash-flow filter: the cash flow of that period
// and the service's figures for it, readable from its top.
TEST_F(ReportsJourney, TheCashFlowShowsTheCustomPeriodChosen)
{
    ASSERT_TRUE(waitForScreen<ReportsController>()) << where();
    click(walk::shownLabel(QStringLiteral("Cash Flow")));
    auto* cashFlow = waitForScreen<ReportCashFlowDetailController>();
    ASSERT_TRUE(cashFlow) << where();
    const auto loaded = [&] {
        ReportCashFlowDetailViewNew* view = cashFlow->mView();
        return !cashFlow->isLoading() && view && !view->loadingView()->isVisible() &&
               !view->lblReportDate()->text().isEmpty();
    };
    ASSERT_TRUE(waitFor(loaded)) << where();
    picture(QStringLiteral("cash-flow"));

    click(cashFlow->btnFilter());
    auto* filter = waitForScreen<ReportCashFlowFilterController>();
    ASSERT_TRUE(filter) << where();
    waitFor([] { return platform::ui::Animation::running() == 0; });
    chooseRow(filter->findChild<LKPopoverView*>(QStringLiteral("popoverPeriod")), 0);
    auto* start = filter->findChild<QToolButton*>(QStringLiteral("btnStartDate"));
    ASSERT_TRUE(waitFor([&] { return walk::reachable(start); })) << "Custom offers no start date\n" << where();
    click(start);
    LKDatePickerView* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = shownDatePicker()) != nullptr; })) << where();
    tapYearBack(picker);
    click(picker->btnDone());
    ASSERT_TRUE(waitFor([] { return walk::noneShown<LKDatePickerView>(); })) << where();
    const QLocale english(QLocale::English);
    EXPECT_EQ(filter->findChild<QLabel*>(QStringLiteral("lblStartDate"))->text(),
              english.toString(aYearBack, QStringLiteral("MMM, dd yyyy")));
    picture(QStringLiteral("cash-flow-filter"));
    sandbox->clearRequests();
    click(filter->findChild<QPushButton*>(QStringLiteral("btnFilter")));
    ASSERT_TRUE(waitFor([&] {
        return topScreen<ReportCashFlowDetailController>() == cashFlow &&
               walk::noneShown<ReportCashFlowFilterController>() && !lastRequestTo(QStringLiteral("v2/cash_flow")).isEmpty() &&
               loaded() && platform::ui::Animation::running() == 0;
    })) << where();

    const QJsonObject request = lastRequestTo(QStringLiteral("v2/cash_flow"));
    const QJsonObject query = request["query"].toObject();
    EXPECT_EQ(query["start_date"].toString(), dayText(aYearBack));
    EXPECT_EQ(query["end_date"].toString(), dayText(QDate::currentDate()));
    EXPECT_EQ(query["compare_type"].toString(), QStringLiteral("8"));
    const QJsonObject summary = answerTo(request)["cash_flow"].toObject()["summary"][0].toObject();
    ASSERT_FALSE(summary.isEmpty()) << "the service answers no summary";
    EXPECT_EQ(cashFlow->mView()->lblReportDate()->text(), summary["period"].toString());
    EXPECT_EQ(cashFlow->mView()->lblReportDate()->text(),
              dayText(aYearBack) + QStringLiteral(" - ") + dayText(QDate::currentDate()));
    EXPECT_EQ(cashFlow->mView()->lblClosingBalance()->text(), summary["closing_balance"]["balance"].toString());
    EXPECT_EQ(cashFlow->mView()->scrollView()->contentOffset().y(), 0);
    EXPECT_EQ(readablePicture(QStringLiteral("cash-flow-filtered")), QString());
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([] { return topScreen<ReportsController>() != nullptr; })) << where();
}

// A custom period from a year back to today on the sales-by-customer filter: the customers and the
// grand total the service answers for that period.
TEST_F(ReportsJourney, SalesByCustomerShowsTheCustomersOfTheCustomPeriodChosen)
{
    ASSERT_TRUE(waitForScreen<ReportsController>()) << where();
    click(walk::shownLabel(QStringLiteral("Sales By Customer")));
    auto* sales = waitForScreen<SalesByCustomerController>();
    ASSERT_TRUE(sales) << where();
    ASSERT_TRUE(waitFor([&] { return !lastRequestTo(QStringLiteral("v1/sales_by_customers")).isEmpty() && !sales->tableView()->visibleCells().isEmpty(); }))
        << where();
    const int todaysCustomers = sales->tableView()->numberOfRowsInSection(0);
    picture(QStringLiteral("sales-by-customer"));

    click(sales->findChild<QWidget*>(QStringLiteral("filterButton")));
    auto* filter = waitForScreen<ReportCustomerFilterController>();
    ASSERT_TRUE(filter) << where();
    waitFor([] { return platform::ui::Animation::running() == 0; });
    click(filter->findChild<QWidget*>(QStringLiteral("asPerView")));
    ASSERT_TRUE(waitFor([] {
        return walk::shownLabel(QStringLiteral("Custom")) && platform::ui::Animation::running() == 0;
    })) << where();
    click(walk::shownLabel(QStringLiteral("Custom")));
    auto* start = filter->findChild<QWidget*>(QStringLiteral("startDateView"));
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(start) && platform::ui::Animation::running() == 0;
    })) << where();
    click(start);
    LKDatePickerView* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = shownDatePicker()) != nullptr; })) << where();
    tapYearBack(picker);
    click(picker->btnDone());
    ASSERT_TRUE(waitFor([] { return walk::noneShown<LKDatePickerView>(); })) << where();
    EXPECT_EQ(filter->findChild<QLabel*>(QStringLiteral("startDateValueLabel"))->text(), dayText(aYearBack));
    EXPECT_EQ(filter->findChild<QLabel*>(QStringLiteral("endDateValueLabel"))->text(), dayText(QDate::currentDate()));
    picture(QStringLiteral("sales-by-customer-filter"));
    sandbox->clearRequests();
    click(filter->findChild<QWidget*>(QStringLiteral("filterButton")));
    ASSERT_TRUE(waitFor([&] {
        return topScreen<SalesByCustomerController>() == sales && walk::noneShown<ReportCustomerFilterController>() &&
               !lastRequestTo(QStringLiteral("v1/sales_by_customers")).isEmpty() &&
               !sales->loadingActivity()->isVisible() && platform::ui::Animation::running() == 0;
    })) << where();

    const QJsonObject request = lastRequestTo(QStringLiteral("v1/sales_by_customers"));
    const QJsonObject query = request["query"].toObject();
    EXPECT_EQ(query["compare_type"].toString(), QStringLiteral("custom"));
    EXPECT_EQ(query["start_date"].toString(), dayText(aYearBack));
    EXPECT_EQ(query["end_date"].toString(), dayText(QDate::currentDate()));
    const QJsonObject answer = answerTo(request)["sales_by_customers"].toObject();
    const QJsonArray customers = answer["report"].toArray();
    ASSERT_FALSE(customers.isEmpty()) << "the service answers no customer for the period";
    ASSERT_TRUE(waitFor([&] { return sales->tableView()->numberOfRowsInSection(0) == customers.size(); })) << where();
    // The period holds earlier sales than today's alone.
    EXPECT_GT(customers.size(), todaysCustomers);
    auto* total = shown<QLabel>(QStringLiteral("totalLabel"));
    ASSERT_TRUE(total) << where();
    EXPECT_EQ(total->text(), answer["grand_total"].toString());
    for (const QJsonValue& customer : customers)
        EXPECT_TRUE(waitFor([&] { return walk::shownLabel(customer["customer"]["name"].toString()) != nullptr; }))
            << customer["customer"]["name"].toString().toStdString() << "\n" << where();
    EXPECT_EQ(readablePicture(QStringLiteral("sales-by-customer-filtered")), QString());
    click(shown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([] { return topScreen<ReportsController>() != nullptr; })) << where();
}
