#pragma once

#include "components/lk_subtitle_cell.h"

// The product form's caption beside a looked-up value, with a spinner while the value loads.
// `configureCellWithTitle(title, subtitle)` (inherited) shows both and stops the spinner.
class HorizontalSubtitleNewCell : public SubtitleRowCell {
    Q_OBJECT
public:
    explicit HorizontalSubtitleNewCell(QWidget* parent = nullptr);

    // Caption and the placeholder as value; the spinner turns.
    void configureCellWithTitlePlaceholder(const QString& title, const QString& placeholder);
};
