#pragma once

#include <QString>

class LKEmptyView;
class LKLabel;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Pieces that several product screens build alike.
namespace ProductScreenParts {

// A white header of a product screen, with the product's name as its first line.
struct Header {
    QWidget* header = nullptr;
    QVBoxLayout* lines = nullptr;
    LKLabel* lblName = nullptr;
};
Header makeHeader(QWidget* parent);
// A box named `boxName` around one grey line `labelName` (the code, the archive mark) of the header.
QWidget* addHeaderLine(const Header& header, const char* boxName, LKLabel*& label, const char* labelName);
// A caption on the left and a bold value on the right, as the header's last line.
void addHeaderFigure(const Header& header, LKLabel*& title, const char* titleName, LKLabel*& value,
                     const char* valueName);

// The empty state of a page with nothing to list (a product's documents, the warehouses): "No Data
// Available" in the regular face at 20 points in the toolkit's dark grey, over a 100-point picture.
void setupNoDataView(LKEmptyView* view);

}  // namespace ProductScreenParts
