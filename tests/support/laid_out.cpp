/*
 * Measures shown widgets for tests: cell sizes, gaps between sections, corners, borders, fonts and
 * painted pixels. Table measurements first scroll the row in question into view and run the event
 * queue, so they leave the table scrolled and can affect a measurement made after them. Painted
 * measurements work on a picture scaled to the widget's own size, so pixel positions equal widget
 * coordinates. What cannot be measured comes back as -1, an empty rectangle or list, or an invalid
 * colour, which lets a comparison fail rather than crash.
 */
#include "support/laid_out.h"

#include "platform/ui/layer.h"
#include "platform/ui/table_view.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace testsupport {

namespace {

void layOut()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

platform::ui::TableViewCell* shownCell(platform::ui::TableView* table, const platform::ui::IndexPath& path)
{
    if (!table || path.section >= table->numberOfSections() || path.row >= table->numberOfRowsInSection(path.section))
        return nullptr;
    // Scrolling to the middle also tends to bring the rows beside this one into view, which the
    // header and footer gaps are measured against. The cell is looked up only after the events
    // have run.
    table->scrollToRow(path, platform::ui::TableView::ScrollPosition::Middle);
    layOut();
    return table->cellForRowAtIndexPath(path);
}

// The first value of `property` in the widget's own style sheet ("border-radius: 8px").
QString sheetValue(const QWidget* widget, const QString& property)
{
    // The name must follow the start, a brace, a semicolon or a space, and be followed by the
    // colon: "border" therefore skips "border-radius: 8px", and "radius" does not match inside it.
    const QRegularExpression pattern(QStringLiteral("(?:^|[;{\\s])%1\\s*:\\s*([^;}]+)").arg(QRegularExpression::escape(property)));
    const QRegularExpressionMatch match = pattern.match(widget->styleSheet());
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

double pixels(const QString& value)
{
    // Takes the first number written directly before "px": "1px solid #DDDDDD" gives 1, while a
    // value without pixels gives 0.
    static const QRegularExpression number(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)px"));
    const QRegularExpressionMatch match = number.match(value);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

QImage picture(QWidget* widget)
{
    layOut();
    QImage image = widget->grab().toImage();
    // At a device pixel ratio of 2 a widget 375 wide is grabbed 750 pixels wide. The default fast
    // scaling picks existing pixels instead of blending them, which the exact colour comparisons
    // below depend on.
    image.setDevicePixelRatio(1.0);
    return image.scaled(widget->size());
}

}  // namespace

void expectLaidOut(const QList<LaidOutNumber>& rows, double tolerance)
{
    layOut();
    for (const LaidOutNumber& row : rows) {
        // A row without a measure ends the whole check here, while a wrong number is only recorded
        // and the next row still runs.
        ASSERT_TRUE(row.measure) << row.what.toStdString();
        const double measured = row.measure();
        EXPECT_NEAR(measured, row.expected, tolerance) << row.what.toStdString() << " measures " << measured << ", not " << row.expected;
    }
}

// Boldness is compared as 1 or 0, so a tolerance of 1 or more would let either face pass. The
// measures keep the bare pointers, so both widgets must outlive the returned rows.
QList<LaidOutNumber> tabTitleFaces(QWidget* chosen, QWidget* other, double points)
{
    return {
        {"chosen title face", points, [chosen] { return fontSizeOf(chosen); }},
        {"chosen title bold", 1, [chosen] { return fontIsBold(chosen); }},
        {"other title face", points, [other] { return fontSizeOf(other); }},
        {"other title regular", 0, [other] { return fontIsBold(other); }},
    };
}

QRect frameIn(const QWidget* widget, const QWidget* ancestor)
{
    if (!widget)
        return QRect();
    const QWidget* to = ancestor ? ancestor : widget->window();
    return QRect(widget->mapTo(to, QPoint(0, 0)), widget->size());
}

QRect contentFrameIn(const QWidget* widget, const QWidget* ancestor)
{
    return widget ? frameIn(widget, ancestor).marginsRemoved(widget->contentsMargins()) : QRect();
}

int laidOutRowHeight(platform::ui::TableView* table, const platform::ui::IndexPath& path)
{
    const platform::ui::TableViewCell* cell = shownCell(table, path);
    return cell ? cell->height() : -1;
}

int laidOutRowWidth(platform::ui::TableView* table, const platform::ui::IndexPath& path)
{
    const platform::ui::TableViewCell* cell = shownCell(table, path);
    return cell ? cell->width() : -1;
}

int laidOutHeaderHeight(platform::ui::TableView* table, int section)
{
    // A section without rows gives -1, because there is no row to scroll to.
    if (!table || table->numberOfRowsInSection(section) == 0)
        return -1;
    const platform::ui::TableViewCell* first = shownCell(table, platform::ui::IndexPath::forRow(0, section));
    if (const QWidget* header = table->headerViewForSection(section); header && header->isVisible())
        return header->height();
    if (!first)
        return -1;
    // No view: the gap the section keeps above its first row, as the rows lie on screen.
    if (section == 0)
        return table->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)).top();
    // The gap starts at the previous section's visible footer, or else at its last row; with
    // neither there is nothing to measure from.
    const QWidget* above = table->footerViewForSection(section - 1);
    if (!above || !above->isVisible()) {
        const int rows = table->numberOfRowsInSection(section - 1);
        above = rows > 0 ? table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(rows - 1, section - 1)) : nullptr;
    }
    if (!above)
        return -1;
    // QRect's bottom is the last row inside it, hence the + 1: a row at 100 with height 44 has
    // bottom 143, so a first row at 160 leaves a gap of 16.
    return frameIn(first, table).top() - (frameIn(above, table).bottom() + 1);
}

int laidOutFooterHeight(platform::ui::TableView* table, int section)
{
    const int rows = table ? table->numberOfRowsInSection(section) : 0;
    if (rows == 0)
        return -1;
    const platform::ui::TableViewCell* last = shownCell(table, platform::ui::IndexPath::forRow(rows - 1, section));
    if (const QWidget* footer = table->footerViewForSection(section); footer && footer->isVisible())
        return footer->height();
    if (!last)
        return -1;
    // No view: the gap the section keeps below its last row, down to what the next section shows.
    if (section + 1 >= table->numberOfSections())
        return table->contentSize().height() - (table->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(rows - 1, section)).bottom() + 1);
    // Mirrors the header case: the gap ends at the next section's visible header, or else at its
    // first row.
    const QWidget* below = table->headerViewForSection(section + 1);
    if (!below || !below->isVisible())
        below = table->numberOfRowsInSection(section + 1) > 0 ? table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, section + 1)) : nullptr;
    if (!below)
        return -1;
    return frameIn(below, table).top() - (frameIn(last, table).bottom() + 1);
}

int roomBelowLastRow(platform::ui::TableView* table)
{
    if (!table || table->numberOfSections() == 0)
        return -1;
    // Empty sections at the end are skipped: with 3, 2 and 0 rows, the last row is row 1 of
    // section 1.
    int section = table->numberOfSections() - 1;
    while (section >= 0 && table->numberOfRowsInSection(section) == 0)
        --section;
    if (section < 0)
        return -1;
    const platform::ui::IndexPath last = platform::ui::IndexPath::forRow(table->numberOfRowsInSection(section) - 1, section);
    // The room shows only on a list longer than its viewport.
    if (table->contentSize().height() <= table->viewport()->height())
        return -1;
    // This offset lies beyond the last screenful, so the measurement relies on the table stopping
    // at its end.
    table->setContentOffset(QPoint(0, table->contentSize().height()));
    layOut();
    const platform::ui::TableViewCell* cell = table->cellForRowAtIndexPath(last);
    if (!cell)
        return -1;
    const QRect row = frameIn(cell, table);
    return table->height() - (row.bottom() + 1);
}

double cornerRadiusOf(const QWidget* widget)
{
    if (!widget)
        return -1;
    // A layer counts only when its radius is above 0; otherwise the style sheet decides.
    if (const platform::ui::Layer* layer = platform::ui::Layer::find(widget); layer && layer->cornerRadius() > 0)
        return layer->cornerRadius();
    return pixels(sheetValue(widget, QStringLiteral("border-radius")));
}

double borderWidthOf(const QWidget* widget)
{
    if (!widget)
        return -1;
    if (const platform::ui::Layer* layer = platform::ui::Layer::find(widget); layer && layer->borderWidth() > 0)
        return layer->borderWidth();
    // Only the "border" shorthand is read, not "border-width" or a single side.
    const QString border = sheetValue(widget, QStringLiteral("border"));
    return border.contains(QLatin1String("none")) ? 0.0 : pixels(border);
}

QColor borderColorOf(const QWidget* widget)
{
    if (!widget)
        return QColor();
    // A layer that has a width but no colour gives an invalid colour; the style sheet is not
    // consulted then.
    if (const platform::ui::Layer* layer = platform::ui::Layer::find(widget); layer && layer->borderWidth() > 0)
        return layer->borderColor().value_or(QColor());
    static const QRegularExpression colour(QStringLiteral("(#[0-9a-fA-F]{6,8}|rgba?\\([^)]*\\))"));
    const QRegularExpressionMatch match = colour.match(sheetValue(widget, QStringLiteral("border")));
    return match.hasMatch() ? QColor::fromString(match.captured(1)) : QColor();
}

QColor paintedTopEdgeColor(QWidget* widget)
{
    if (!widget || widget->width() == 0 || widget->height() == 0)
        return QColor();
    return picture(widget).pixelColor(widget->width() / 2, 0);
}

int paintedTopEdgeWidth(QWidget* widget)
{
    if (!widget || widget->width() == 0 || widget->height() == 0)
        return -1;
    const QImage image = picture(widget);
    const int x = widget->width() / 2;
    const QRgb edge = image.pixel(x, 0);
    int rows = 0;
    // A 2 pixel border over another colour gives 2; a column of one colour gives the full height.
    while (rows < image.height() && image.pixel(x, rows) == edge)
        ++rows;
    return rows;
}

QList<int> paintedLineRows(QWidget* widget)
{
    QList<int> rows;
    if (!widget || widget->width() == 0 || widget->height() == 0)
        return rows;
    const QImage image = picture(widget);
    const int x = widget->width() / 2;
    // The top row stands for the ground, so a line must not touch it. A band 44 high with a line
    // on its last row gives 43 alone.
    const QRgb ground = image.pixel(x, 0);
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != ground)
            rows.append(y);
    return rows;
}

double fontSizeOf(QWidget* widget)
{
    if (!widget)
        return -1;
    // Polishing applies the style sheet's font, which the widget may not have taken yet.
    widget->ensurePolished();
    const QFont font = widget->font();
    // pixelSize() is -1 for a font set in points, so the point size is used then.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

bool fontIsBold(QWidget* widget)
{
    if (!widget)
        return false;
    widget->ensurePolished();
    return widget->font().weight() >= QFont::DemiBold;
}

QRect lightInkOf(const QImage& image)
{
    QRect ink;
    // Each light, mostly opaque pixel widens the box: pixels at (3, 2) and (9, 5) give a box at
    // (3, 2), 7 wide and 4 high. Without such a pixel the box stays null.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > 128 && c.lightness() > 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace testsupport
