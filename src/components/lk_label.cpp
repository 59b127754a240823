#include "components/lk_label.h"

#include "models/enum_util.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace {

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

LKLabel* make(qint64 size, LabelWeight weight, const QColor& textColor, std::optional<Qt::Alignment> alignment)
{
    return new LKLabel(nullptr, LKLabelStyle::forSizeCode(size, weight, textColor, alignment));
}

}  // namespace

int LKLabelStyle::pointSize(qint64 code)
{
    const double points = EnumUtil::labelSizeWithEnum(code);
    return points > 0 ? int(points) : kLabelSize;
}

LKLabelStyle LKLabelStyle::forSizeCode(qint64 code, LabelWeight weight, const QColor& textColor,
                                       std::optional<Qt::Alignment> alignment)
{
    return {UIFontExt::fontWithName(faceFor(weight), pointSize(code)), textColor, alignment};
}

LKLabel::LKLabel(QWidget* parent, const LKLabelStyle& st) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    applyStyle(st);
}

void LKLabel::applyStyle(const LKLabelStyle& st)
{
    setFont(st.font);
    platform::ui::setTextColor(this, st.textColor);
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
    return QFontMetricsF(font()).horizontalAdvance(text());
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
        const qsizetype at = link.text.isEmpty() ? -1 : text.indexOf(link.text);
        if (at < 0)
            continue;
        // Links never overlap: a later one over an earlier one is left out.
        const bool overlaps = std::any_of(found.cbegin(), found.cend(), [&](const auto& other) {
            return at < other.first.start + other.first.length && other.first.start < at + link.text.size();
        });
        if (!overlaps)
            found.append({LinkSpan{at, link.text.size()}, link});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first.start < b.first.start; });
    for (const auto& [span, link] : found) {
        spans_.append(span);
        links_.append(link);
    }
    pressedLink_ = -1;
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
        return part.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    QString html;
    qsizetype from = 0;
    for (int i = 0; i < spans_.size(); ++i) {
        const LinkSpan& span = spans_.at(i);
        html += escaped(linkedText_.mid(from, span.start - from));
        const QColor color = i == pressed ? activeLinkColor_ : linkColor_;
        const QString part = escaped(linkedText_.mid(span.start, span.length));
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

int LKLabel::linkAt(const QPoint& pos) const
{
    if (links_.isEmpty())
        return -1;
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask));
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    document.setHtml(markup(-1, true));
    document.setTextWidth(area.width());
    const qreal height = document.size().height();
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    const QPointF inDocument(pos.x() - area.left(), pos.y() - top);
    bool ok = false;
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
    event->accept();
}

void LKLabel::mouseMoveEvent(QMouseEvent* event)
{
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
    pressedLink_ = -1;
    showLinks(-1);
    event->accept();
    if (linkAt(event->position().toPoint()) == pressed)
        Q_EMIT linkTapped(links_.at(pressed).url);
}
