#pragma once

#include "components/lk_label.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// The shared look of the line pickers, line editors and amount sheets.
namespace LinesChrome {

// The navy top bar of a full-screen line screen: the safe-area inset plus 44 points high, a
// close button on the left and the title in the middle.
QWidget* makeHeader(QWidget* parent, LKLabel** titleLabel, QPushButton** closeButton, std::function<void()> onClose);

// A label named `name` in the size code and colour given.
LKLabel* makeLabel(QWidget* parent, const QString& name, qint64 sizeCode, const QColor& color,
                   LabelWeight weight = LabelWeight::Regular);

// The tinted primary button of the editors and sheets (Save, add).
QPushButton* makePrimaryButton(QWidget* parent, const QString& name, const QString& title, std::function<void()> action);

// A flat icon button named `name` showing image `imageName` (tinted when `tint` is valid).
QPushButton* makeIconButton(QWidget* parent, const QString& name, const QString& imageName, int side,
                            std::function<void()> action, const QColor& tint = QColor());
// The grey delete button of the line rows and sheets.
QPushButton* makeDeleteButton(QWidget* parent, const QString& name, std::function<void()> action);

// The bottom bar of a line editor named `name`: the add-another text (named `titleName`,
// running `onAdd`) on the left and the Save button "addButton" on the right; 65 points high
// above a bottom safe area, else 48.
QWidget* makeEditorBar(QWidget* parent, const QString& name, const QString& titleName, const QString& title,
                       LKLabel** titleLabel, QPushButton** saveButton, std::function<void()> onAdd,
                       std::function<void()> onSave);

// Light grey text 0x777777 and dark text 0x212121 of the line rows.
QColor greyText();
QColor darkText();

}  // namespace LinesChrome
