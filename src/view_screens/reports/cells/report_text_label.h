#pragma once

#include "components/lk_label.h"

#include <array>
#include <optional>
#include <utility>

// A kit label of the report pages, most of whose texts stand on one line: an account row's title
// and amount, the headers and totals of the groups. A page lays out a row per account, and a
// label's own size hints shape its text at several widths (its preferred shape, one line, its
// longest word) and again for each width it is asked the height of. This one measures its text
// with the font's metrics, a character at a time, once per text, font and margins: its width on
// one line and its widest word (the least a wrapping text can be narrowed to without breaking
// one), and the height of one line as the label itself gives it, kept per face. A width that
// surely holds the whole text on one line is one line high; any other width, a label without
// text, rich text and a text of line breaks or of scripts that shaping joins are left to the
// label, which wraps.
class ReportTextLabel : public LKLabel {
public:
    using LKLabel::LKLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    struct Measure {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        // Whether the text measures by its characters' advances (Latin, Greek, Cyrillic and common
        // characters on one line); any other text is measured by the label.
        bool byCharacters = true;
        // Both widths are bounds: shaping (kerning, ligatures) moves a text from the sum of its
        // characters' advances by far less than the room added to them.
        int lineWidth = 0;
        int widestWord = 0;
        int lineHeight = 0;
        // The label's own answers at the last widths that were left to it.
        std::array<std::pair<int, int>, 4> wrapped{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
        size_t nextWrapped = 0;
    };

    // Whether the label's own answers are taken (no text, rich text, or a text that does not
    // measure by its characters).
    bool leftToLabel() const;
    int extraWidth() const;
    Measure& measure() const;
    int oneLineHeight(QString otherFace) const;

    mutable std::optional<Measure> measured_;
};
