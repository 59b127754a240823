/*
 * Builds labels in the app's faces and sizes and lets parts of their text be tapped as links. The
 * factories turn a size code, a weight and a colour into a style that the constructor applies. The
 * size hints, the height for a width and the paint ask ownLayout() for one shared layout and fall
 * back to QLabel when it gives null, so measuring and drawing have to agree on their flags.
 * Setting links turns the label to rich text, which leaves that path: press and release then
 * rebuild the markup to recolour a link, and linkAt() finds it.
 */
#include "components/lk_label.h"

#include "models/enum_util.h"
#include "platform/ui/plain_text_layout.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>

namespace {

// Regular leaves the switch and shares the last return, which also catches a value outside the
// enum, so a reference comes back on each path.
const QString& faceFor(LabelWeight weight)
{
    switch (weight) {
    case LabelWeight::Bold:
        return Constants::FontName::sFProTextBold;
    case LabelWeight::Medium:
        return Constants::FontName::sFProTextMedium;
    case LabelWeight::Regular:
        break;
    }
    return Constants::FontName::sFProTextRegular;
}

// The label has no parent, so the caller owns it until it is given one.
LKLabel* make(qint64 size, LabelWeight weight, const QColor& textColor, std::optional<Qt::Alignment> alignment)
{
    return new LKLabel(nullptr, LKLabelStyle::forSizeCode(size, weight, textColor, alignment));
}

}  // namespace

int LKLabelStyle::pointSize(qint64 code)
{
    const double points = EnumUtil::labelSizeWithEnum(code);
    // Zero or less from the lookup selects the fallback. A fraction is cut off, not rounded: 15.9
    // would give 15.
    return points > 0 ? int(points) : kLabelSize;
}

LKLabelStyle LKLabelStyle::forSizeCode(qint64 code, LabelWeight weight, const QColor& textColor,
                                       std::optional<Qt::Alignment> alignment)
{
    return {UIFontExt::fontWithName(faceFor(weight), pointSize(code)), textColor, alignment};
}

LKLabel::LKLabel(QWidget* parent, const LKLabelStyle& st) : QLabel(parent)
{
    // QLabel's default guesses the format, and a text that looks like markup would then be shown
    // as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    applyStyle(st);
}

LKLabel::~LKLabel() = default;

void LKLabel::applyStyle(const LKLabelStyle& st)
{
    setFont(st.font);
    platform::ui::setTextColor(this, st.textColor);
    // Without an alignment the present one stays, so a later style does not undo an earlier
    // setting.
    if (st.alignment)
        setAlignment(*st.alignment);
}

LKLabel* LKLabel::initWithLabelSize(qint64 size, const QColor& textColor)
{
    return make(size, LabelWeight::Regular, textColor, std::nullopt);
}

LKLabel* LKLabel::initWithLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment)
{
    return make(size, LabelWeight::Regular, textColor, alignment);
}

LKLabel* LKLabel::initWithBoldLabelSize(qint64 size, const QColor& textColor)
{
    return make(size, LabelWeight::Bold, textColor, std::nullopt);
}

LKLabel* LKLabel::initWithBoldLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment)
{
    return make(size, LabelWeight::Bold, textColor, alignment);
}

LKLabel* LKLabel::initWithMediumBoldLabelSize(qint64 size, const QColor& textColor)
{
    return make(size, LabelWeight::Medium, textColor, std::nullopt);
}

LKLabel* LKLabel::initWithMediumBoldLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment)
{
    return make(size, LabelWeight::Medium, textColor, alignment);
}

double LKLabel::estimatedWidth() const
{
    if (text().isEmpty())
        return 0.0;
    // Fractional metrics: a caller that sets a pixel width from this has to round up, or the last
    // word may wrap.
    return QFontMetricsF(font()).horizontalAdvance(text());
}

// --- The plain text, shaped once ---------------------------------------------------------------

platform::ui::PlainTextLayout* LKLabel::ownLayout() const
{
    const QString& shown = text();
    // A negative indent, QLabel's default, adds nothing when there is no frame, so only a positive
    // one rules the own layout out.
    if (shown.isEmpty() || textFormat() != Qt::PlainText || frameWidth() != 0 || indent() > 0 || buddy() ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) ||
        testAttribute(Qt::WA_StyleSheet) || testAttribute(Qt::WA_StyleSheetTarget))
        return nullptr;
    // Made on first need, so a label that stays empty or rich allocates none; the member is
    // mutable because const size hints come through here.
    if (!plain_)
        plain_ = std::make_unique<platform::ui::PlainTextLayout>();
    // Text and font are handed over at each call, so no setter has to mark the layout as stale.
    plain_->setText(shown, font());
    return plain_->isTaken() ? plain_.get() : nullptr;
}

int LKLabel::textFlags() const
{
    // Resolving for left to right keeps left and right unswapped even when the widget's layout is
    // mirrored.
    return QStyle::visualAlignment(Qt::LeftToRight, alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

// A negative width asks for the size hint. A minimum width raises it to a real width, and the
// search for a narrower box below is then skipped.
QSize LKLabel::sizeForWidth(platform::ui::PlainTextLayout& text, int width) const
{
    // As QLabel works it out: the text's box at the width less the margins (centring left out,
    // so that no half pixel is rounded), or, for the size hint of a wrapping text, at the width
    // of 80 average characters, then half and a quarter of it while the text stays short.
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins margins = contentsMargins();
    const int extra = 2 * margin();
    const QFontMetrics metrics = fontMetrics();
    const int flags = textFlags() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const bool tryWidth = width < 0 && wordWrap();
    if (tryWidth)
        width = std::min(metrics.averageCharWidth() * 80, maximumSize().width());
    else if (width < 0)
        width = 2000;
    width -= extra + margins.left() + margins.right();
    QRect box = text.boundingRect(width, 2000, flags);
    // With no margins and characters averaging 7 pixels, the first try is 560 wide. A box under
    // four lines high and over 280 wide is laid out again at 280; if that is under two lines and
    // over 140 wide, again at 140.
    if (tryWidth && box.height() < 4 * metrics.lineSpacing() && box.width() > width / 2)
        box = text.boundingRect(width / 2, 2000, flags);
    if (tryWidth && box.height() < 2 * metrics.lineSpacing() && box.width() > width / 4)
        box = text.boundingRect(width / 4, 2000, flags);
    const QSize size(box.width() + extra + margins.left() + margins.right(),
                     box.height() + extra + margins.top() + margins.bottom());
    return size.expandedTo(minimumSize());
}

QSize LKLabel::sizeHint() const
{
    // Polishing can change the font or bring in a style sheet, and ownLayout() depends on both.
    ensurePolished();
    platform::ui::PlainTextLayout* own = ownLayout();
    return own ? sizeForWidth(*own, -1) : QLabel::sizeHint();
}

QSize LKLabel::minimumSizeHint() const
{
    ensurePolished();
    platform::ui::PlainTextLayout* own = ownLayout();
    if (!own)
        return QLabel::minimumSizeHint();
    // One line's height at most, the widest word's width when the text wraps.
    const QSize hint = sizeForWidth(*own, -1);
    // At the largest width only the text's own line breaks count: a paragraph hinted at three
    // lines of 20 pixels may shrink to 20, not 60.
    const int height = std::min(hint.height(), sizeForWidth(*own, QWIDGETSIZE_MAX).height());
    // sizeForWidth() raises the 0 to the minimum width, so the text is measured at that width.
    if (minimumWidth() > 0)
        return {sizeForWidth(*own, 0).width(), height};
    const QMargins margins = contentsMargins();
    const int width = own->narrowestWidth(textFlags() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) + 2 * margin() +
                      margins.left() + margins.right();
    return {std::max(width, minimumSize().width()), height};
}

int LKLabel::heightForWidth(int width) const
{
    platform::ui::PlainTextLayout* own = ownLayout();
    return own ? sizeForWidth(*own, width).height() : QLabel::heightForWidth(width);
}

void LKLabel::paintEvent(QPaintEvent* event)
{
    // The enabled state matters to the paint alone; a disabled label is still measured by the own
    // layout.
    platform::ui::PlainTextLayout* own = isEnabled() ? ownLayout() : nullptr;
    if (!own) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int m = margin();
    // The same margin is taken off here that sizeForWidth() adds, so the text gets the room it was
    // measured for.
    const QRect box = contentsRect().adjusted(m, m, -m, -m);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    own->draw(&painter, box, textFlags() | Qt::TextForceLeftToRight);
}

// --- Links ------------------------------------------------------------------------------------

void LKLabel::setTextWithLinks(const QString& text, const QList<LKLabelLink>& links, const QColor& linkColor,
                               const QColor& activeLinkColor)
{
    linkedText_ = text;
    linkColor_ = linkColor.isValid() ? linkColor : UIColorExt::blueColor();
    activeLinkColor_ = activeLinkColor.isValid() ? activeLinkColor : UIColorExt::orangeRedColor();
    links_.clear();
    spans_.clear();
    QList<std::pair<LinkSpan, LKLabelLink>> found;
    for (const LKLabelLink& link : links) {
        // The search is case-sensitive. Two links with the same text find the same place, so the
        // second counts as an overlap and is dropped.
        const qsizetype at = link.text.isEmpty() ? -1 : text.indexOf(link.text);
        if (at < 0)
            continue;
        // Links never overlap: a later one over an earlier one is left out.
        const bool overlaps = std::any_of(found.cbegin(), found.cend(), [&](const auto& other) {
            // The end is exclusive: against a link at 4 of length 3, one starting at 7 only
            // touches it and stays, while one starting at 6 overlaps.
            return at < other.first.start + other.first.length && other.first.start < at + link.text.size();
        });
        if (!overlaps)
            found.append({LinkSpan{at, link.text.size()}, link});
    }
    // markup() walks the text once from the front and needs rising starts. Both lists are then
    // filled side by side, so one index serves span, link and anchor name.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first.start < b.first.start; });
    for (const auto& [span, link] : found) {
        spans_.append(span);
        links_.append(link);
    }
    // An index into the former links means nothing now, so a press under way is forgotten and its
    // release emits no tap.
    pressedLink_ = -1;
    // The cursor has to change while no button is held, and move events come then only with
    // tracking on.
    setMouseTracking(!links_.isEmpty());
    setTextInteractionFlags(Qt::NoTextInteraction);
    if (links_.isEmpty()) {
        setTextFormat(Qt::PlainText);
        setText(text);
        return;
    }
    setTextFormat(Qt::RichText);
    showLinks(-1);
}

QString LKLabel::markup(int pressed, bool anchors) const
{
    const auto escaped = [](const QString& part) {
        // Escaping has to come first, or the line break tags would be escaped as well and show as
        // text.
        return part.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    QString html;
    qsizetype from = 0;
    // Each piece is escaped by itself because the spans count characters of the raw text. For
    // "Accept the Terms" with a link at 11 of length 5, the first piece is "Accept the " and the
    // rest after the link is empty.
    for (int i = 0; i < spans_.size(); ++i) {
        const LinkSpan& span = spans_.at(i);
        html += escaped(linkedText_.mid(from, span.start - from));
        // The colour is written as #rrggbb, so any transparency in it is lost.
        const QColor color = i == pressed ? activeLinkColor_ : linkColor_;
        const QString part = escaped(linkedText_.mid(span.start, span.length));
        // Anchors serve the hit test only, and linkAt() reads the index back from the address. The
        // link's text is filled in last, so a %1 inside it stays as it is.
        if (anchors)
            html += QStringLiteral("<a name=\"%1\" href=\"%1\">%2</a>").arg(i).arg(part);
        else
            html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), part);
        from = span.start + span.length;
    }
    html += escaped(linkedText_.mid(from));
    return html;
}

void LKLabel::showLinks(int pressed)
{
    setText(markup(pressed, false));
}

// Lays the text out again in a scratch document set up like the label and asks it for the anchor
// under the point. This happens at each call, mouse moves included.
int LKLabel::linkAt(const QPoint& pos) const
{
    if (links_.isEmpty())
        return -1;
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextDocument document;
    // The document's default margin would shift the lines against what the label shows.
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask));
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    document.setHtml(markup(-1, true));
    // The width decides the line breaks, so it has to be set before the height is read.
    document.setTextWidth(area.width());
    const qreal height = document.size().height();
    qreal top = area.top();
    // The document knows nothing of the label's vertical alignment: a text 40 high centred in an
    // area of 100 starts 30 below its top.
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    const QPointF inDocument(pos.x() - area.left(), pos.y() - top);
    bool ok = false;
    // Away from a link the address is empty, the conversion fails and the result is -1.
    const int index = document.documentLayout()->anchorAt(inDocument).toInt(&ok);
    return ok && index >= 0 && index < links_.size() ? index : -1;
}

void LKLabel::mousePressEvent(QMouseEvent* event)
{
    const int link = linkAt(event->position().toPoint());
    if (link < 0) {
        QLabel::mousePressEvent(event);
        return;
    }
    pressedLink_ = link;
    showLinks(link);
    // Accepting keeps the press from going on to the parent.
    event->accept();
}

void LKLabel::mouseMoveEvent(QMouseEvent* event)
{
    // A label without links leaves the cursor alone, so one set from outside stays.
    if (!links_.isEmpty())
        setCursor(linkAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::mouseMoveEvent(event);
}

void LKLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressedLink_ < 0) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const int pressed = pressedLink_;
    // The pressed state ends wherever the release lands, so sliding off the link cancels the tap.
    pressedLink_ = -1;
    showLinks(-1);
    event->accept();
    // The signal goes out last, when the label is already back in its resting state. Off any link
    // linkAt() gives -1, which never equals the pressed index.
    if (linkAt(event->position().toPoint()) == pressed)
        Q_EMIT linkTapped(links_.at(pressed).url);
}
