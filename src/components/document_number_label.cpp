/*
 * Keeps document numbers such as "#12-3" whole when a label wraps. A joined copy of the text, made
 * by withNumbersJoined, is used both for measuring in sizeForWidth and for drawing in paintEvent,
 * so the reserved size fits the drawn lines; text() itself stays unchanged. Each override first
 * asks laysOutNumbers and otherwise leaves the work to LKLabel.
 */
#include "components/document_number_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Joins the two characters it stands between into one word that no line breaks.
constexpr char16_t kWordJoiner = 0x2060;

}  // namespace

DocumentNumberLabel::DocumentNumberLabel(QWidget* parent, const LKLabelStyle& st) : LKLabel(parent, st) {}

// A number runs from '#' to the next space. "No #12" gets a joiner before the 1 and before the 2,
// none before the '#', so a line can still break at the space.
QString DocumentNumberLabel::withNumbersJoined(const QString& text)
{
    QString joined;
    // At most one joiner goes in per character, so twice the length is enough.
    joined.reserve(text.size() * 2);
    bool inNumber = false;
    for (const QChar c : text) {
        if (c.isSpace())
            inNumber = false;
        else if (c == u'#')
            inNumber = true;
        else if (inNumber)
            joined += QChar(kWordJoiner);
        joined += c;
    }
    return joined;
}

bool DocumentNumberLabel::laysOutNumbers() const
{
    // Links, rich text and unwrapped text stay with the base label, since the drawing here handles
    // plain text only.
    return wordWrap() && links().isEmpty() && textFormat() == Qt::PlainText && text().contains(u'#');
}

QSize DocumentNumberLabel::sizeForWidth(int width) const
{
    const QFontMetrics metrics(font());
    const QString shown = withNumbersJoined(text());
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap;
    const QMargins margins = contentsMargins();
    const int extra = 2 * margin();
    // A negative width means the label picks its own: 80 average characters, capped by the maximum
    // width. At 7 pixels a character that is 560.
    const bool labelChooses = width < 0;
    int room = labelChooses ? std::min(metrics.averageCharWidth() * 80, maximumWidth()) : width;
    // Frame and margins come off before measuring and are added back below; a width of 0 would
    // otherwise leave a negative room.
    room = std::max(0, room - extra - margins.left() - margins.right());
    QRect bounds = metrics.boundingRect(0, 0, room, 2000, flags, shown);
    // Left to itself, a text of a few lines takes a narrower shape, as the toolkit's label does.
    if (labelChooses && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > room / 2)
        bounds = metrics.boundingRect(0, 0, room / 2, 2000, flags, shown);
    if (labelChooses && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > room / 4)
        bounds = metrics.boundingRect(0, 0, room / 4, 2000, flags, shown);
    const QSize contents(bounds.width() + extra + margins.left() + margins.right(),
                         bounds.height() + extra + margins.top() + margins.bottom());
    return contents.expandedTo(minimumSize());
}

QSize DocumentNumberLabel::sizeHint() const
{
    return laysOutNumbers() ? sizeForWidth(-1) : LKLabel::sizeHint();
}

QSize DocumentNumberLabel::minimumSizeHint() const
{
    if (!laysOutNumbers())
        return LKLabel::minimumSizeHint();
    // As wide as the widest word (a whole number is one), as high as one line.
    const int oneLine = sizeForWidth(QWIDGETSIZE_MAX).height();
    // A room of 0 puts every word on its own line, so the bounds are as wide as the longest one.
    return {sizeForWidth(0).width(), std::min(oneLine, sizeForWidth(-1).height())};
}

int DocumentNumberLabel::heightForWidth(int width) const
{
    return laysOutNumbers() ? sizeForWidth(width).height() : LKLabel::heightForWidth(width);
}

void DocumentNumberLabel::paintEvent(QPaintEvent* event)
{
    if (!laysOutNumbers()) {
        LKLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Leading and trailing alignment are turned into left or right for the layout direction before
    // drawing.
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), withNumbersJoined(text()),
                          foregroundRole());
}
