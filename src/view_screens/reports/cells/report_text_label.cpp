#include "view_screens/reports/cells/report_text_label.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

int withRoom(qreal advance)
{
    return int(std::ceil(advance * 1.04)) + 2;
}

// A character whose advance, summed with its neighbours', stands for the shaped text: not a line
// break or other control, not half of a pair, not a mark, and of a script that shaping does not
// join or reorder.
bool measuresAlone(QChar c)
{
    if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        return false;
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool ReportTextLabel::leftToLabel() const
{
    if (text().isEmpty() || textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return true;
    return !measure().byCharacters;
}

QSize ReportTextLabel::sizeHint() const
{
    if (leftToLabel())
        return LKLabel::sizeHint();
    const Measure& m = measure();
    return QSize(m.lineWidth + extraWidth(), m.lineHeight);
}

QSize ReportTextLabel::minimumSizeHint() const
{
    if (leftToLabel())
        return LKLabel::minimumSizeHint();
    const Measure& m = measure();
    return QSize((wordWrap() ? m.widestWord : m.lineWidth) + extraWidth(), m.lineHeight);
}

int ReportTextLabel::heightForWidth(int width) const
{
    if (leftToLabel())
        return LKLabel::heightForWidth(width);
    Measure& m = measure();
    if (!wordWrap() || width - extraWidth() >= m.lineWidth)
        return m.lineHeight;
    // A page asks a few widths again and again as it settles.
    for (const auto& [asked, height] : m.wrapped) {
        if (asked == width)
            return height;
    }
    const int height = LKLabel::heightForWidth(width);
    m.wrapped[m.nextWrapped] = {width, height};
    m.nextWrapped = (m.nextWrapped + 1) % m.wrapped.size();
    return height;
}

int ReportTextLabel::extraWidth() const
{
    const QMargins around = contentsMargins();
    return 2 * margin() + around.left() + around.right();
}

ReportTextLabel::Measure& ReportTextLabel::measure() const
{
    const QString shown = text();
    if (measured_ && measured_->text == shown && measured_->font == font() &&
        measured_->margins == contentsMargins() && measured_->margin == margin())
        return *measured_;
    Measure m{shown, font(), contentsMargins(), margin()};
    const QFontMetricsF metrics(m.font);
    // The characters the label's face lacks, which another face draws (an arrow, say).
    QString otherFace;
    qreal line = 0;
    qreal word = 0;
    qreal widest = 0;
    for (const QChar c : shown) {
        if (!measuresAlone(c)) {
            m.byCharacters = false;
            break;
        }
        const qreal advance = metrics.horizontalAdvance(c);
        line += advance;
        if (c.isSpace()) {
            word = 0;
            continue;
        }
        word += advance;
        widest = std::max(widest, word);
        if (!metrics.inFont(c) && !otherFace.contains(c))
            otherFace.append(c);
    }
    // A text that does not measure by its characters is left to the label.
    if (!m.byCharacters) {
        measured_ = std::move(m);
        return *measured_;
    }
    m.lineWidth = withRoom(line);
    m.widestWord = std::min(withRoom(widest), m.lineWidth);
    m.lineHeight = oneLineHeight(otherFace);
    measured_ = std::move(m);
    return *measured_;
}

// One line as the label lays it out: its height depends neither on the width nor on the text
// beyond the faces that draw it, so it is kept per face, margins and the characters of the text
// that other faces draw.
int ReportTextLabel::oneLineHeight(QString otherFace) const
{
    std::sort(otherFace.begin(), otherFace.end());
    const QMargins around = contentsMargins();
    const QString key = font().key() + QLatin1Char('|') + QString::number(margin()) + QLatin1Char(',') +
                        QString::number(around.top()) + QLatin1Char(',') + QString::number(around.bottom()) +
                        QLatin1Char(',') + QString::number(minimumHeight()) + QLatin1Char('|') + otherFace;
    static QHash<QString, int> heights;
    const auto known = heights.constFind(key);
    if (known != heights.constEnd())
        return *known;
    const int height = LKLabel::heightForWidth(QWIDGETSIZE_MAX);
    heights.insert(key, height);
    return height;
}
