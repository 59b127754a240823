#pragma once

class QBoxLayout;
class QLabel;
class QString;
class QWidget;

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

}  // namespace ReportPageParts
