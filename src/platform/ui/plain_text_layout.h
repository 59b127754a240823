#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <array>

class QPainter;

namespace platform::ui {

// A plain text laid out as QPainter::drawText and QFontMetrics::boundingRect lay it out (broken
// at words when the flags wrap it, its new lines kept, a carriage return shown as a space), shaped
// once for its text and font: laid out once on unbroken lines, it answers for every width they
// fit in, draws from them, and gives its narrowest width (its widest word); only a width that
// breaks its lines lays it out (and shapes it) again. A label that measures a short text for its
// size hints and its height at its width and then paints it shapes it once, instead of at every
// measure and every paint.
//
// A text that drawText lays out in ways of its own (right to left, with tabs, with length
// variants, in an underlined, overlined or struck-out font) is not taken (`isTaken` answers
// false), and neither are the flags with which drawText places texts in ways of its own
// (wrapping anywhere, justified, with mnemonics, on a single line): those are measured and drawn
// by Qt as before.
class PlainTextLayout {
public:
    // Takes `text` in `font`; the same text and font as before keep what was laid out.
    void setText(const QString& text, const QFont& font);
    bool isTaken() const { return taken_; }
    const QString& text() const { return text_; }

    // As QFontMetrics(font).boundingRect(QRect(0, 0, width, height), flags, text).
    QRect boundingRect(int width, int height, int flags);
    // The width of that rectangle at a width of 0 (each line as narrow as it breaks): for a text
    // of words between single spaces, from the unbroken lines.
    int narrowestWidth(int flags);
    // As painter->drawText(rect, flags, text), in the painter's pen.
    void draw(QPainter* painter, const QRect& rect, int flags);

private:
    // What lines take: their widest natural width, their height, and how many.
    struct Extent {
        qreal width = 0;
        qreal height = 0;
        int lines = 0;
    };
    bool laysOut(int flags) const;
    // The lines at `lineWidth`: the unbroken ones where they fit, else the text laid out again.
    const QTextLayout& linesAt(qreal lineWidth);
    void layOut(QTextLayout& layout, qreal lineWidth) const;
    // What the lines that drawText would lay out in a box `height` tall take: all of them when
    // `all`, else those up to the first that reaches the box's bottom.
    static Extent extent(const QTextLayout& layout, qreal height, bool all);
    // Where lines of extent `e` start in a box of `width` and `height` aligned by `flags`.
    static QPointF offsetIn(qreal width, qreal height, const Extent& e, int flags);

    QString text_;
    QFont font_;
    bool taken_ = false;
    bool hasFont_ = false;
    QTextLayout unbroken_;  // one line a paragraph
    bool unbrokenLaidOut_ = false;
    // The width from which the unbroken lines fit: theirs, with what their last glyphs reach past
    // their advances.
    qreal fitsFrom_ = 0;
    QTextLayout broken_;  // at the last width that breaks lines
    qreal brokenAt_ = -1;
    // Its words are what lies between its spaces, so its narrowest width comes from the unbroken
    // lines; otherwise from the text laid out at no width.
    bool breaksAtSpacesOnly_ = false;

    // The last bounding rectangles asked for, so that a layout's repeated questions cost nothing.
    struct Bounds {
        int width = 0;
        int height = 0;
        int flags = 0;
        QRect rect;
        bool valid = false;
    };
    std::array<Bounds, 4> bounds_;
    size_t nextBounds_ = 0;
};

}  // namespace platform::ui
