#pragma once

#include <QString>

#include <memory>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TransTax;

// The parts the two line-editor rows share: the bordered card, the growing description with its
// placeholder, the tax button and the typed fields.
namespace LineRowParts {

inline constexpr int kEmptyDescriptionHeight = 42;

// The white card with a 2-point border in 0xE2E2E2 inside `row`; answers the card's column.
QVBoxLayout* makeCard(QWidget* row, QWidget** card);
// The description area with its placeholder (the text of "product_write_description").
QPlainTextEdit* makeDescription(QWidget* parent, LKLabel** placeholder);
// The height the description needs: 42 points empty, else 23 plus the text's height at the
// area's width in the body face; also shows the placeholder exactly when the text is empty.
void fitDescription(QPlainTextEdit* description, LKLabel* placeholder, bool always);
// A flat button holding the tax label.
QPushButton* makeTaxButton(QWidget* parent, LKLabel** valueLabel);
// "<name> <rate>%" in dark text for a tax with a name, else the "Select tax" prompt in grey.
void showTax(LKLabel* label, const std::shared_ptr<TransTax>& tax);
// A typed number field in the body face.
platform::ui::TextField* makeField(QWidget* parent, const QString& name);

}  // namespace LineRowParts
