#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QBoxLayout;
class QLabel;
class QToolButton;
class QString;
class QWidget;

namespace platform::ui {
class FloatingActionButton;
}

// The pieces the report pages share, each added to a column of the page's content with the
// labels named for the tests: the header (a bold title over two detail lines), the shaded column
// heading, a row of a caption and its amount at the right, and the end-of-page marker.
namespace ReportPageParts {

void addHeader(QBoxLayout* column, QWidget* content, QLabel*& title, const char* titleName, QLabel*& first,
               const char* firstName, QLabel*& second, const char* secondName);
void addHeading(QBoxLayout* column, QWidget* content, QLabel*& label, const char* name);
// `bold` draws the caption bold too (totals); the amount is always bold and stays on one line.
void addAmountRow(QBoxLayout* column, QWidget* content, QLabel*& caption, const QString& captionName,
                  QLabel*& amount, const QString& amountName, bool bold, int verticalMargin);
QWidget* addEndOfPage(QBoxLayout* column, QWidget* content, QLabel*& label, const char* containerName);

// The filter button of a report screen's navigation bar ("filterButton", 30 points): the image
// "Filter-Off" while the filter is the default one (`isDefault`), "Filter-On" otherwise, in
// white; a tap runs `tapped`.
QToolButton* makeFilterButton(bool isDefault, std::function<void()> tapped);
inline QString filterImageName(bool isDefault)
{
    return isDefault ? QStringLiteral("Filter-Off") : QStringLiteral("Filter-On");
}

// The floating download button of a report page, on `parent`: palette blue with the "Download"
// image ("Close" while its menu is open), a navy veil at 70 % while open, sticky, not turning,
// with the spreadsheet, CSV and PDF items (in that order, named "itemExcel", "itemCSV",
// "itemPDF"). A chosen item's ReportExportType (1, 0, 2) goes to `exportChosen`: at once, or,
// when `waits` says so for that type, after kExportDelayMs with the button away meanwhile (and
// not at all once the button is gone).
inline constexpr int kExportDelayMs = 500;
platform::ui::FloatingActionButton* makeExportButton(QWidget* parent, std::function<bool(qint64 reportExportType)> waits,
                                                     std::function<void(qint64 reportExportType)> exportChosen);

}  // namespace ReportPageParts
