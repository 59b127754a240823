#pragma once

// Numbers read off a screen as it is laid out: the geometry the widgets took after layout, the
// corners, borders and faces they are drawn with, and the room a list keeps below its last row.
// A screen's table of numbers is a list of LaidOutNumber rows checked with expectLaidOut; each
// row measures the shown widgets, never the code's own answer for a height or a size.

#include "platform/ui/index_path.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <string>
#include <utility>

class QImage;
class QWidget;

namespace platform::ui {
class TableView;
}

namespace testsupport {

// The two phone shapes every table of numbers is checked at.
inline const QList<QSize> kPhoneSizes{QSize(375, 667), QSize(375, 812)};

// "375 x 667": the phone shape a table is checked at, for SCOPED_TRACE.
inline std::string phoneName(const QSize& phone)
{
    return std::to_string(phone.width()) + " x " + std::to_string(phone.height());
}

// One number of a screen: what it is, the number it must be, and how to measure it on the shown
// screen (run after the screen has laid out).
struct LaidOutNumber {
    template <class Number>
    LaidOutNumber(QString what, Number expected, std::function<double()> measure)
        : what(std::move(what)), expected(static_cast<double>(expected)), measure(std::move(measure))
    {
    }
    QString what;
    double expected = 0;
    std::function<double()> measure;
};

// The rows of a pair of tab titles: the chosen one in the bold face and the other in the regular
// one, both of `points`.
QList<LaidOutNumber> tabTitleFaces(QWidget* chosen, QWidget* other, double points);

// Lets the screen lay out, then checks every row (within `tolerance`), naming the failing ones.
void expectLaidOut(const QList<LaidOutNumber>& rows, double tolerance = 0.0);

// Where `widget` lies in `ancestor` (its window when null), as laid out.
QRect frameIn(const QWidget* widget, const QWidget* ancestor = nullptr);

// Where `widget` draws its content in `ancestor`: its frame less its contents margins (a label's
// text box).
QRect contentFrameIn(const QWidget* widget, const QWidget* ancestor = nullptr);

// The laid-out height of the row's cell, scrolled into view first; -1 when it has no cell.
int laidOutRowHeight(platform::ui::TableView* table, const platform::ui::IndexPath& path);
// The laid-out width of the row's cell; -1 when it has no cell.
int laidOutRowWidth(platform::ui::TableView* table, const platform::ui::IndexPath& path);
// The laid-out height of the section's header and footer views (0 when the section shows none):
// the gap between the section's first row and the row above it where no view is given.
int laidOutHeaderHeight(platform::ui::TableView* table, int section);
int laidOutFooterHeight(platform::ui::TableView* table, int section);
// Scrolled to its end, how far the last row's bottom stands above the table's bottom edge; -1 for
// a list no longer than its viewport, which shows no room.
int roomBelowLastRow(platform::ui::TableView* table);

// The radius of the corners `widget` is drawn with (its layer's, else its own style sheet's), 0
// when square.
double cornerRadiusOf(const QWidget* widget);
// The width and colour of the border `widget` is drawn with (its layer's, else its style sheet's).
double borderWidthOf(const QWidget* widget);
QColor borderColorOf(const QWidget* widget);
// The colour painted in the middle of `widget`'s top edge, and how many pixel rows of it run down
// from there: a drawn border's colour and width as a user sees them.
QColor paintedTopEdgeColor(QWidget* widget);
int paintedTopEdgeWidth(QWidget* widget);
// The pixel rows, down the middle of `widget`, painted in another colour than its top row: where
// a line drawn across a band lies and how thick it is.
QList<int> paintedLineRows(QWidget* widget);
// The size in points of the face `widget` draws its text in (style sheet applied).
double fontSizeOf(QWidget* widget);
bool fontIsBold(QWidget* widget);

// The box of the light (white) pixels of `image`, as columns and rows: where a white picture
// drawn into it lies.
QRect lightInkOf(const QImage& image);

}  // namespace testsupport
