// The dashboard's numbers as it lies on the phone, at both phone shapes: the two chart holders as
// high as the screen is wide less 32, the charts filling them, and the scrolled content's height;
// then the charts as painted: the expense ring's hole, draw-in, slice colours and centre text, and
// the profit-and-loss chart's circles, left axis, legend, month labels and marker. Each row
// measures the shown widgets after layout, or the pixels they paint.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/dashboard/fake_dashboard.h"

#include "models/dashboard_filter.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/user_defaults.h"
#include "screens/dashboard/charts/line_chart_view.h"
#include "screens/dashboard/charts/pie_chart_view.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/dashboard/line_chart_view_ui.h"
#include "utils/constants_font.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QAbstractSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>

using testsupport::frameIn;
using testsupport::phoneName;

namespace {

// --- The charts as painted ------------------------------------------------------------------

// `widget` as painted over white (a see-through chart shows the white card behind it).
QImage paintedOnWhite(QWidget* widget)
{
    QImage grabbed = widget->grab().toImage();
    grabbed.setDevicePixelRatio(1.0);
    QImage image(grabbed.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, grabbed);
    return image;
}

// How much of `color` a pixel painted over white holds (0 white, 1 the colour), read on the
// channel where the colour stands farthest from white.
double coverage(QRgb pixel, const QColor& color)
{
    const int channels[3][2] = {{qRed(pixel), color.red()}, {qGreen(pixel), color.green()}, {qBlue(pixel), color.blue()}};
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (255 - channels[i][1] > 255 - channels[best][1])
            best = i;
    const double room = 255 - channels[best][1];
    return room <= 0 ? 0.0 : std::clamp((255 - channels[best][0]) / room, 0.0, 1.0);
}

bool isInk(QRgb pixel)
{
    return qRed(pixel) < 250 || qGreen(pixel) < 250 || qBlue(pixel) < 250;
}

// Where, walking from `from` by `step`, the colour's coverage crosses half, each to a tenth of
// a pixel between the two pixels it falls between (in steps from `from`).
QList<double> halfCrossings(const QImage& image, QPoint from, QPoint step, int steps, const QColor& color)
{
    QList<double> found;
    if (!image.rect().contains(from))
        return found;
    double before = coverage(image.pixel(from), color);
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + step * i;
        if (!image.rect().contains(at))
            break;
        const double now = coverage(image.pixel(at), color);
        if ((before < 0.5) != (now < 0.5))
            found.append((i - 1) + (0.5 - before) / (now - before));
        before = now;
    }
    return found;
}

// The ring as painted: its centre, its outer radius and the radius of its hole, read on the row
// through its middle from the right (the centre text stays well inside the hole).
struct PaintedRing {
    QPointF centre;
    double outer = 0;
    double hole = 0;
};

PaintedRing ringOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    PaintedRing ring;
    ring.centre = QRectF(ink).center();
    // On the row through the middle, rightwards: where the slice's colour rises to half at the
    // hole's edge and falls to half at the rim (pixel centres lie half a pixel in), starting
    // half-way to the hole's edge, clear of the centre text.
    const QPoint from(int(ring.centre.x() + ink.width() / 4.0), int(ring.centre.y()));
    const QColor colour = QColor(image.pixel(int(ring.centre.x() + ink.width() * 0.45), from.y()));
    const QList<double> edges = halfCrossings(image, from, QPoint(1, 0), ink.right() - from.x() + 2, colour);
    if (edges.size() >= 2) {
        ring.hole = from.x() + 0.5 + edges[0] - ring.centre.x();
        ring.outer = from.x() + 0.5 + edges[1] - ring.centre.x();
    }
    return ring;
}

// The painted pixels of the centre text: everything inked well inside the hole.
QRect centreTextInk(const QImage& image, const PaintedRing& ring)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - ring.centre.x(), y + 0.5 - ring.centre.y()) < ring.hole - 3 && isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QPoint onRing(const PaintedRing& ring, double degrees, double radius)
{
    const double angle = qDegreesToRadians(degrees);
    return QPointF(ring.centre.x() + radius * std::sin(angle), ring.centre.y() - radius * std::cos(angle)).toPoint();
}

// A summary whose expense card lists ten expenses of a tenth each.
QJsonObject tenExpenses()
{
    QJsonObject summary = dashboardtest::fixtures()["summary"].toObject();
    QJsonObject card = summary["expenses_info"].toObject();
    QJsonArray list;
    for (int i = 0; i < 10; ++i)
        list.append(QJsonObject{{"expense", QJsonObject{{"id", 60 + i}, {"amount_float", 100000}, {"amount_percentage", 10},
                                                         {"amount", "Rp 100.000,00"}, {"transaction_no", QStringLiteral("EXP/%1").arg(60 + i)}}}});
    card["top_5_expense"] = list;
    summary["expenses_info"] = card;
    return summary;
}

class DashboardLaidOut : public testsupport::ScreenTest {
protected:
    // The dashboard, its tours done, filled from `summary` at once.
    DashboardController* open(const QJsonObject& summary)
    {
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(true, key);
        auto requests = std::make_shared<dashboardtest::Requests>();
        auto* screen = new DashboardController;
        screen->setViewModel(std::make_unique<dashboardtest::FakeDashboardViewModel>(requests, summary));
        show(screen, Container::Navigation);
        processEvents();
        return screen;
    }
};

// The expense ring's holder and the profit-and-loss holder each 343 high on a 375-wide phone, the
// ring and the line chart as high as their holders and the line chart as wide as its holder;
// the scrolled content reaches 50 points past the last card (and at least the screen's height).
TEST_F(DashboardLaidOut, NumbersOnTheDashboard)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(true, key);
        auto requests = std::make_shared<dashboardtest::Requests>();
        auto* screen = new DashboardController;
        screen->setViewModel(std::make_unique<dashboardtest::FakeDashboardViewModel>(
            requests, dashboardtest::fixtures()["summary"].toObject()));
        show(screen, Container::Navigation);
        processEvents();
        advance(3000);
        QWidget* ringHolder = find<QWidget>(QStringLiteral("vPieChartExpenses"), screen);
        QWidget* lineHolder = find<QWidget>(QStringLiteral("vContainLineChartProfitLoss"), screen);
        QWidget* ring = screen->vPieChart();
        QWidget* line = screen->vlineChartUI();
        ASSERT_TRUE(ring && line);
        auto* scroll = find<platform::ui::ScrollView>(QStringLiteral("scrollview"), screen);
        QWidget* content = find<QWidget>(QStringLiteral("vContent"), screen);
        const int chart = phone.width() - 32;
        testsupport::expectLaidOut({
            {"ring holder height", chart, [&] { return ringHolder->height(); }},
            {"ring height", chart, [&] { return ring->height(); }},
            {"line holder height", chart, [&] { return lineHolder->height(); }},
            {"line chart height", chart, [&] { return line->height(); }},
            {"line chart as wide as its holder", 0, [&] { return lineHolder->width() - line->width(); }},
            {"line chart at its holder's corner", 0, [&] { return frameIn(line, lineHolder).topLeft().manhattanLength(); }},
            {"scrolled content at least the screen's height", 1, [&] { return scroll->contentSize().height() >= phone.height(); }},
            {"room below the last card", 50, [&] {
                 QWidget* last = find<QWidget>(QStringLiteral("vProfitLoss"), screen);
                 return scroll->contentSize().height() - (frameIn(last, content).bottom() + 1);
             }},
        });
        close();
    }
}

// The expense ring, 343 across on a 375-wide phone: its hole 0.8 of its radius; drawn in over 2.0
// seconds (half a turn at one second, the whole at two); its slices in the colours in turn;
// the centre text in 26-point SF Pro Text Regular, dark grey, centred.
TEST_F(DashboardLaidOut, NumbersOnTheExpenseRing)
{
    const QList<QColor> colours{UIColorExt::blueColor(),      UIColorExt::greenColor(),      UIColorExt::navyBlueColor(),
                                UIColorExt::dodgerBlueColor(), UIColorExt::darkGreyColor(),   UIColorExt::lightOrangeColor(),
                                UIColorExt::mediumGreyColor(), UIColorExt::lightBlueColor(),  UIColorExt::lightGreyColor(),
                                UIColorExt::orangeRedColor()};
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        DashboardController* screen = open(tenExpenses());
        PieChartView* pie = screen->vPieChart();
        ASSERT_TRUE(pie);
        advance(1000);
        const QImage half = paintedOnWhite(pie);
        advance(1000);
        const QImage full = paintedOnWhite(pie);
        const PaintedRing ring = ringOf(full);
        const double middle = (ring.outer + ring.hole) / 2.0;
        const auto samePixel = [](QRgb pixel, const QColor& colour) {
            return std::abs(qRed(pixel) - colour.red()) <= 3 && std::abs(qGreen(pixel) - colour.green()) <= 3 &&
                   std::abs(qBlue(pixel) - colour.blue()) <= 3;
        };
        const int chart = phone.width() - 32;
        QList<testsupport::LaidOutNumber> rows{
            {"ring view width", chart, [&] { return pie->width(); }},
            {"ring view height", chart, [&] { return pie->height(); }},
            {"ring's centre on the view's middle", 0, [&] { return std::lround(std::hypot(ring.centre.x() - chart / 2.0, ring.centre.y() - chart / 2.0)); }},
            {"half a turn drawn at one second", 1, [&] { return isInk(half.pixel(onRing(ring, 170, middle))) && !isInk(half.pixel(onRing(ring, 190, middle))); }},
            {"the whole turn drawn at two seconds", 1, [&] { return isInk(full.pixel(onRing(ring, 357, middle))); }},
        };
        // An answer of ten: ten slices of equal shares, slice k in colour k.
        for (int k = 0; k < 10; ++k)
            rows.append({QStringLiteral("slice %1 painted in colour %1").arg(k), 1,
                         [&, k] { return samePixel(full.pixel(onRing(ring, 18 + 36 * k, middle)), colours[k]); }});
        testsupport::expectLaidOut(rows);
        // The hole's edge read to the half pixel on a radius of some 158 pixels.
        testsupport::expectLaidOut({{"hole's radius over the ring's", 0.8, [&] { return ring.hole / ring.outer; }}}, 0.006);

        // A slice chosen: its share alone, on one line, in the middle.
        const QPoint slice = onRing(ring, 18, middle);
        QTest::mouseClick(pie->viewport(), Qt::LeftButton, {}, pie->viewport()->mapFrom(pie, slice));
        processEvents();
        ASSERT_EQ(pie->centerText(), QStringLiteral("10 %"));
        const QImage chosen = paintedOnWhite(pie);
        const QRect ink = centreTextInk(chosen, ring);
        const QRectF face = QFontMetricsF(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 26))
                                .tightBoundingRect(QStringLiteral("10 %"));
        QRgb darkest = qRgb(255, 255, 255);
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (qGray(chosen.pixel(x, y)) < qGray(darkest))
                    darkest = chosen.pixel(x, y);
        testsupport::expectLaidOut({
            {"centre text's inked height (26 points)", face.height(), [&] { return ink.height(); }},
            {"centre text's inked width (26 points)", face.width(), [&] { return ink.width(); }},
            {"centre text centred", 0, [&] { return QRectF(ink).center().x() - ring.centre.x(); }},
        }, 1.5);
        testsupport::expectLaidOut({{"centre text painted dark grey", 1, [&] { return samePixel(darkest, UIColorExt::darkGreyColor()); }}});
        close();
    }
}

// The painted circle drawn about `centre` in `colour` with a white hole: down the column near
// `centre` where the hole is longest (the column through its middle, whatever pixel the chart
// took for the value), the hole's length and the circle's. The line runs under the hole there.
std::pair<double, double> circleAcross(const QImage& image, QPoint centre, const QColor& colour)
{
    double hole = 0, rim = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        const QPoint column = centre + QPoint(dx, 0);
        const QList<double> up = halfCrossings(image, column, QPoint(0, -1), 12, colour);
        const QList<double> down = halfCrossings(image, column, QPoint(0, 1), 12, colour);
        if (up.size() < 2 || down.size() < 2 || up[0] + down[0] <= hole)
            continue;
        hole = up[0] + down[0];
        rim = up[1] + down[1];
    }
    return {hole, rim};
}

// The profit-and-loss chart: drawn in over 1.5 seconds along x and 3.0 along y; each month's
// circles 10 across (radius 5) with a hole 6 across (radius 3); the left axis 2 points wide; the
// legend at the top right; one label a month under its month; the marker 16 points from the
// tapped point: its right edge right of it past the marker's own width, else centred on it; its
// bottom above it when there is room, else its top below; its frame 0.3 wide in light grey.
TEST_F(DashboardLaidOut, NumbersOnTheProfitLossChart)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        // The last month's expense at the top of the scale, so that the marker meets both of its
        // vertical rules.
        QJsonObject summary = dashboardtest::fixtures()["summary"].toObject();
        QJsonObject card = summary["profit_loss_info"].toObject();
        QJsonArray months = card["content"].toArray();
        QJsonObject last = months.last().toObject();
        last["expense_float"] = 8000000;
        months.replace(months.size() - 1, last);
        card["content"] = months;
        summary["profit_loss_info"] = card;
        DashboardController* screen = open(summary);
        LineChartView* chart = screen->vlineChartUI()->lineChart();
        ASSERT_EQ(chart->dataSets().size(), 2);
        // Drawn in along x over 1.5 seconds and along y over 3.0: half the months' run at
        // 0.75 seconds, every month at half its height at 1.5, all of it at 3.0.
        advance(750);
        const QImage quarter = paintedOnWhite(chart);
        advance(750);
        const QImage half = paintedOnWhite(chart);
        advance(1500);
        const QImage image = paintedOnWhite(chart);
        const QRectF plot(chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->plotArea().topLeft())),
                          chart->chart()->plotArea().size());
        const QColor expense = chart->dataSets()[1]->circleColor;
        const qsizetype lastMonth = chart->dataSets()[1]->entries.size() - 1;
        const QPoint top = chart->pointOfValue(1, lastMonth);
        QAbstractSeries* line = chart->chart()->series().first();
        const QPoint foot = chart->mapFromScene(chart->chart()->mapToScene(
            chart->chart()->mapToPosition(QPointF(double(lastMonth), 0), line)));
        const auto inkOf = [](const QImage& picture, QPoint at, const QColor& colour) {
            double most = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    most = std::max(most, coverage(picture.pixel(at + QPoint(dx, dy)), colour));
            return most;
        };
        const auto columnInk = [&](const QImage& picture, int x) {
            double most = 0;
            for (int y = int(plot.top()); y < int(plot.bottom()); ++y)
                for (const auto& dataSet : chart->dataSets())
                    if (std::abs(qRed(picture.pixel(x, y)) - dataSet->color.red()) <= 8 &&
                        std::abs(qGreen(picture.pixel(x, y)) - dataSet->color.green()) <= 8 &&
                        std::abs(qBlue(picture.pixel(x, y)) - dataSet->color.blue()) <= 8)
                        most = 1;
            return most;
        };
        testsupport::expectLaidOut({
            {"at 0.75 s the second month drawn", 1, [&] { return columnInk(quarter, chart->pointOfValue(0, 1).x()); }},
            {"at 0.75 s the third month not yet", 0, [&] { return columnInk(quarter, chart->pointOfValue(0, 2).x()); }},
            {"at 1.5 s the last expense at half its height", 1, [&] { return inkOf(half, (top + foot) / 2 + QPoint(0, 4), expense) > 0.9; }},
            {"at 1.5 s not yet at its height", 0, [&] { return inkOf(half, top + QPoint(0, 4), expense) > 0.9; }},
            {"at 3.0 s at its height", 1, [&] { return inkOf(image, top + QPoint(0, 4), expense) > 0.9; }},
        });

        QList<testsupport::LaidOutNumber> circles;
        for (int series = 0; series < 2; ++series) {
            const QColor colour = chart->dataSets()[series]->circleColor;
            for (qsizetype month = 0; month < chart->dataSets()[series]->entries.size(); ++month) {
                const QPoint centre = chart->pointOfValue(series, month);
                const QPoint other = chart->pointOfValue(1 - series, month);
                // Clear of the other series' circle, of the month labels along the plot's foot and
                // of the legend above its top.
                if (std::abs(other.y() - centre.y()) < 14 || centre.y() > plot.bottom() - 30 || centre.y() < plot.top() + 12)
                    continue;
                const std::pair<double, double> across = circleAcross(image, centre, colour);
                const double hole = across.first, rim = across.second;
                const QString name = QStringLiteral("series %1 month %2").arg(series).arg(month);
                circles.append({name + QStringLiteral("'s circle across"), 10, [rim] { return rim; }});
                circles.append({name + QStringLiteral("'s hole across"), 6, [hole] { return hole; }});
                // Income in the app's green and expense in its blue, which stand for the stock
                // green and blue: the rim between the hole and the edge, below the centre.
                const QColor wanted = series == 0 ? QColor(0xA4, 0xD5, 0x5D) : QColor(0x57, 0xC1, 0xE8);
                QColor painted = Qt::white;
                for (int dy = 3; dy <= 5; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (coverage(image.pixel(centre + QPoint(dx, dy)), wanted) > coverage(painted.rgb(), wanted))
                            painted = QColor(image.pixel(centre + QPoint(dx, dy)));
                circles.append({name + QStringLiteral("'s circle painted in its colour"), 1, [painted, wanted] {
                                    return std::max({std::abs(painted.red() - wanted.red()), std::abs(painted.green() - wanted.green()),
                                                     std::abs(painted.blue() - wanted.blue())}) <= 6;
                                }});
            }
        }
        ASSERT_GE(circles.size(), 4);
        testsupport::expectLaidOut(circles, 0.5);

        // The left axis: the ink across its line, on the rows between grid lines (the middle
        // of all the rows of the plot's middle half).
        QList<double> widths;
        const int axis = int(std::lround(plot.left()));
        for (int y = int(plot.top() + plot.height() / 4); y < int(plot.bottom() - plot.height() / 4); ++y) {
            double ink = 0;
            for (int x = axis - 4; x <= axis + 4; ++x)
                ink += coverage(image.pixel(x, y), UIColorExt::dividerGreyColor());
            widths.append(ink);
        }
        std::sort(widths.begin(), widths.end());
        testsupport::expectLaidOut({{"left axis line width", 2.0, [&] { return widths.at(widths.size() / 2); }}}, 0.25);

        // The legend: above the plot, from its first mark in a series' colour to the last ink.
        const auto isSeriesColour = [&](QRgb pixel) {
            for (const auto& dataSet : chart->dataSets())
                if (std::abs(qRed(pixel) - dataSet->color.red()) <= 8 && std::abs(qGreen(pixel) - dataSet->color.green()) <= 8 &&
                    std::abs(qBlue(pixel) - dataSet->color.blue()) <= 8)
                    return true;
            return false;
        };
        int firstMark = image.width();
        for (int y = 0; y < int(plot.top()) - 6; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isSeriesColour(image.pixel(x, y)))
                    firstMark = std::min(firstMark, x);
        QRect legend;
        for (int y = 0; y < int(plot.top()) - 6; ++y)
            for (int x = firstMark; x < image.width(); ++x)
                if (isInk(image.pixel(x, y)))
                    legend |= QRect(x, y, 1, 1);
        // The month labels: the texts that name a month, each centred under its month's values.
        QStringList periods;
        for (const ChartEntry& entry : chart->dataSets()[0]->entries)
            periods.append(entry.data.value(QStringLiteral("period")).toString());
        QList<QGraphicsTextItem*> labels;
        for (QGraphicsItem* item : chart->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible() && periods.contains(text->toPlainText()))
                labels.append(text);
        std::sort(labels.begin(), labels.end(), [](QGraphicsTextItem* a, QGraphicsTextItem* b) { return a->sceneBoundingRect().x() < b->sceneBoundingRect().x(); });
        const qsizetype monthCount = chart->dataSets()[0]->entries.size();
        QList<testsupport::LaidOutNumber> rows{
            {"legend shown", 1, [&] { return !legend.isEmpty(); }},
            {"legend in the right half", 1, [&] { return legend.left() > image.width() / 2; }},
            {"legend near the right edge", 1, [&] { return image.width() - (legend.right() + 1) <= 12; }},
            {"legend near the top", 1, [&] { return legend.top() <= 12; }},
            {"one label a month", monthCount, [&] { return labels.size(); }},
        };
        for (qsizetype month = 0; month < std::min(monthCount, labels.size()); ++month)
            rows.append({QStringLiteral("month %1's label under it").arg(month), 0, [&, month] {
                             const QPointF mid = chart->mapFromScene(labels[month]->sceneBoundingRect().center());
                             return std::abs(mid.x() - chart->pointOfValue(0, month).x()) <= 1.5 ? 0 : mid.x() - chart->pointOfValue(0, month).x();
                         }});
        testsupport::expectLaidOut(rows);

        // The marker at the last month's income and expense and the first month's income, the
        // chart scrolled into view for the taps.
        auto* scroll = find<platform::ui::ScrollView>(QStringLiteral("scrollview"), screen);
        scroll->setContentOffset(QPoint(0, std::max(0, frameIn(chart, find<QWidget>(QStringLiteral("vContent"), screen)).top() - 120)));
        processEvents();
        auto* marker = find<QWidget>(QStringLiteral("lineChartMarker"), screen);
        QSet<QString> rulesMet;
        for (const auto& [series, month] : {std::pair{0, monthCount - 1}, std::pair{1, monthCount - 1}, std::pair{0, qsizetype(0)}}) {
            const QPoint point = chart->viewport()->mapFrom(chart, chart->pointOfValue(series, month));
            QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, point);
            processEvents();
            ASSERT_TRUE(marker->isVisible());
            const QRect frame = marker->geometry();
            const QString name = QStringLiteral("series %1 month %2's marker ").arg(series).arg(month);
            QList<testsupport::LaidOutNumber> placed;
            if (point.x() > frame.width())
                placed.append({name + QStringLiteral("right edge 16 right of the point"), 16, [&] { return frame.right() + 1 - point.x(); }});
            else
                placed.append({name + QStringLiteral("centred on the point"), 0, [&] { return frame.center().x() - point.x(); }});
            if (point.y() > frame.height())
                placed.append({name + QStringLiteral("bottom 16 above the point"), 16, [&] { return point.y() - (frame.bottom() + 1); }});
            else
                placed.append({name + QStringLiteral("top 16 below the point"), 16, [&] { return frame.top() - point.y(); }});
            testsupport::expectLaidOut(placed, 1.0);
            for (const testsupport::LaidOutNumber& row : placed)
                rulesMet.insert(row.what.mid(name.size()));
        }
        EXPECT_EQ(rulesMet.size(), 4) << "each of the marker's four rules met once";
        // Framed 0.3 points wide in the toolkit's light grey (white at 2/3): painted as a line of
        // grey lighter than the frame's colour along its top.
        const QColor edge = testsupport::paintedTopEdgeColor(marker);
        testsupport::expectLaidOut({
            {"marker's frame width", 0.3, [&] { return testsupport::borderWidthOf(marker); }},
            {"marker's frame colour light grey", 1, [&] { return testsupport::borderColorOf(marker) == QColor(0xAA, 0xAA, 0xAA); }},
            {"marker's frame painted a faint grey", 1, [&] { return edge.red() > 0xAA && edge.red() < 0xFF && edge.red() == edge.blue(); }},
        }, 1e-9);
        close();
    }
}

}  // namespace
