#include "platform/ui/plain_text_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// drawText's line width for a text that does not wrap: one line a paragraph.
constexpr qreal kUnbrokenLineWidth = 0x01000000;
// Flags with which drawText lays a text out in ways of its own.
constexpr int kFlagsOfItsOwn = Qt::TextWrapAnywhere | Qt::TextJustificationForced | Qt::AlignJustify |
                               Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextSingleLine;

// The text as drawText lays it out: a new line breaks the line, a carriage return is a space.
QString laidOutText(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return shown;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar::LineSeparator;
}

// Whether a line of the text may break only at its spaces and new lines (letters, digits and the
// punctuation of names and amounts between them, no space at a paragraph's start or end), so that
// its words are what lies between them.
bool breaksAtSpacesOnly(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isBlank(c)) {
            const bool edge = i == 0 || i + 1 == text.size() || isBlank(text.at(i - 1)) || isBlank(text.at(i + 1));
            if (edge)
                return false;
            continue;
        }
        if (!c.isLetterOrNumber() && c != u'.' && c != u',' && c != u':' && c != u'\'')
            return false;
    }
    return true;
}

bool layoutOfItsOwn(const QString& text, const QFont& font)
{
    if (font.underline() || font.overline() || font.strikeOut() || text.isRightToLeft())
        return true;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\t' || c == QChar(ushort(0x9c)); });
}

}  // namespace

QPointF PlainTextLayout::offsetIn(qreal width, qreal height, const Extent& e, int flags)
{
    QPointF at;
    if (flags & Qt::AlignBottom)
        at.ry() = height - e.height;
    else if (flags & Qt::AlignVCenter)
        at.ry() = (height - e.height) / 2;
    if (flags & Qt::AlignRight)
        at.rx() = width - e.width;
    else if (flags & Qt::AlignHCenter)
        at.rx() = (width - e.width) / 2;
    return at;
}

void PlainTextLayout::setText(const QString& text, const QFont& font)
{
    if (hasFont_ && text == text_ && font == font_)
        return;
    text_ = text;
    font_ = font;
    hasFont_ = true;
    taken_ = !text.isEmpty() && !layoutOfItsOwn(text, font);
    unbrokenLaidOut_ = false;
    brokenAt_ = -1;
    for (Bounds& b : bounds_)
        b.valid = false;
    const QString shown = taken_ ? laidOutText(text) : QString();
    breaksAtSpacesOnly_ = taken_ && breaksAtSpacesOnly(shown);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);  // each line is placed by its own alignment
    for (QTextLayout* layout : {&unbroken_, &broken_}) {
        layout->clearLayout();
        layout->setText(shown);
        layout->setFont(font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);  // the glyphs stay for drawing
    }
}

bool PlainTextLayout::laysOut(int flags) const
{
    return taken_ && !(flags & kFlagsOfItsOwn);
}

void PlainTextLayout::layOut(QTextLayout& layout, qreal lineWidth) const
{
    const qreal leading = QFontMetricsF(font_).leading();
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        y += leading;
        y = std::ceil(y);  // each line on whole pixels
        line.setPosition(QPointF(0, y));
        y += line.ascent() + line.descent();
    }
    layout.endLayout();
}

const QTextLayout& PlainTextLayout::linesAt(qreal lineWidth)
{
    if (!unbrokenLaidOut_) {
        unbrokenLaidOut_ = true;
        layOut(unbroken_, kUnbrokenLineWidth);
        fitsFrom_ = extent(unbroken_, 0, true).width;
    }
    if (lineWidth == kUnbrokenLineWidth || lineWidth >= fitsFrom_)
        return unbroken_;
    if (brokenAt_ != lineWidth) {
        brokenAt_ = lineWidth;
        layOut(broken_, lineWidth);
    }
    return broken_;
}

PlainTextLayout::Extent PlainTextLayout::extent(const QTextLayout& layout, qreal height, bool all)
{
    Extent e;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        e.width = std::max(e.width, line.naturalTextWidth());
        e.height = line.position().y() + line.ascent() + line.descent();
        e.lines = i + 1;
        if (!all && e.height >= height)
            break;
    }
    return e;
}

QRect PlainTextLayout::boundingRect(int width, int height, int flags)
{
    for (const Bounds& b : bounds_) {
        if (b.valid && b.width == width && b.height == height && b.flags == flags)
            return b.rect;
    }
    QRect rect;
    if (!laysOut(flags)) {
        rect = QFontMetrics(font_).boundingRect(QRect(0, 0, width, height), flags, text_);
    } else {
        const QTextLayout& lines = linesAt(flags & Qt::TextWordWrap ? std::max<qreal>(0, width) : kUnbrokenLineWidth);
        const Extent e = extent(lines, height, true);
        rect = QRectF(offsetIn(width, height, e, flags), QSizeF(e.width, e.height)).toAlignedRect();
    }
    bounds_[nextBounds_] = {width, height, flags, rect, true};
    nextBounds_ = (nextBounds_ + 1) % bounds_.size();
    return rect;
}

int PlainTextLayout::narrowestWidth(int flags)
{
    if (!laysOut(flags) || !(flags & Qt::TextWordWrap) || (flags & Qt::AlignHCenter) || !breaksAtSpacesOnly_)
        return boundingRect(0, 2000, flags).width();
    // At no width each line holds one word, as wide as its glyphs on the unbroken lines and, at
    // the end of a paragraph, as far as its last glyph reaches past its advance: the widest of
    // those, placed at the left or right edge of no width.
    const QTextLayout& lines = linesAt(kUnbrokenLineWidth);
    const QString& shown = lines.text();
    const QFontMetricsF metrics(font_);
    qreal widest = 0;
    for (qsizetype from = 0; from < shown.size();) {
        qsizetype end = from;
        while (end < shown.size() && !isBlank(shown.at(end)))
            ++end;
        const QTextLine line = lines.lineForTextPosition(int(from));
        if (end > from && line.isValid()) {
            qreal width = line.cursorToX(int(end)) - line.cursorToX(int(from));
            if (end == shown.size())
                width += std::max<qreal>(0, -metrics.rightBearing(shown.at(end - 1)));
            widest = std::max(widest, width);
        }
        from = end + 1;
    }
    return int(std::ceil(widest));
}

void PlainTextLayout::draw(QPainter* painter, const QRect& rect, int flags)
{
    if (text_.isEmpty() || painter->pen().style() == Qt::NoPen)
        return;
    if (!laysOut(flags)) {
        const QFont font = painter->font();
        painter->setFont(font_);
        painter->drawText(rect, flags, text_);
        painter->setFont(font);
        return;
    }
    const QRectF r(rect);
    const QTextLayout& lines = linesAt(flags & Qt::TextWordWrap ? std::max<qreal>(0, r.width()) : kUnbrokenLineWidth);
    const bool clips = !(flags & Qt::TextDontClip);
    const Extent e = extent(lines, r.height(), !clips);
    const QPointF at = offsetIn(r.width(), r.height(), e, flags);
    const QRectF bounds(r.topLeft() + at, QSizeF(e.width, e.height));
    const bool clipped = clips && !r.contains(bounds);
    if (clipped) {
        painter->save();
        painter->setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < e.lines; ++i) {
        const QTextLine line = lines.lineAt(i);
        qreal lineX = 0;
        if (flags & Qt::AlignRight)
            lineX = r.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            lineX = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(painter, QPointF(r.x() + lineX, r.y() + at.y()));
    }
    if (clipped)
        painter->restore();
}

}  // namespace platform::ui
