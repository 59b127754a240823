#pragma once

#include "platform/ui/detail_table_view_cell.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The "disabled" and "enabled" looks of rows, one-line fields and multi-line fields, each set
// in one call. Every operation answers the object it was given.
class UIUtil {
public:
    UIUtil() = delete;

    // The look of the app's title-and-detail rows.
    static platform::ui::DetailTableViewCellStyle detailCellStyle();

    // A new title-and-detail row with a disclosure arrow; `identifier` names it (objectName).
    static platform::ui::DetailTableViewCell* createDetailCellWithIdentifier(const QString& identifier,
                                                                             const QString& title,
                                                                             const QString& detail);

    // Disabled: light grey detail, no selection, and (with `withAccessory`) no arrow. Enabled:
    // grey detail, selection, and (with `withAccessory`) the disclosure arrow. Without
    // `withAccessory` the arrow is left as it is.
    static platform::ui::DetailTableViewCell* setCellViewPropertiesIsDisable(platform::ui::DetailTableViewCell* cell,
                                                                              bool isDisable);
    static platform::ui::DetailTableViewCell* setCellViewPropertiesIsDisableWithAccessory(
        platform::ui::DetailTableViewCell* cell, bool isDisable, bool withAccessory);
    // Read-only: title and detail black, no selection. Otherwise: blue title, grey detail, selection.
    static platform::ui::DetailTableViewCell* setCellViewPropertiesIsDetail(platform::ui::DetailTableViewCell* cell,
                                                                             bool isDetail);

    // Disabled: not editable, no placeholder, black text, and an empty field shows
    // `emptyDisableText` (without it: its own text). Enabled: editable, grey text; the
    // placeholder is not brought back.
    static QLineEdit* setTextFieldProperties(QLineEdit* textField, bool isDisable);
    static QLineEdit* setTextFieldProperties(QLineEdit* textField, bool isDisable, const QString& emptyDisableText);
    static QPlainTextEdit* setTextViewProperties(QPlainTextEdit* textView, bool isDisable);
};
