/*
 * Lays a label over a text edit's viewport and shows it only while the document is empty. The
 * setters go through placeholderLabel, which finds the label or builds and connects it; the
 * getters only look for it and answer nothing if it is not there. The label itself holds the text
 * and the colour, and as a child of the viewport it goes away with the view.
 */
#include "components/uitextview_ext.h"

#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace UITextViewExt {

namespace {

constexpr double kPlaceholderSize = 14;

// The two editor classes each have their own document(), so each is tried in turn. Any other
// scroll area gives null, and its label then has no margin and stays visible.
QTextDocument* documentOf(const QAbstractScrollArea* textView)
{
    if (const auto* edit = qobject_cast<const QTextEdit*>(textView))
        return edit->document();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(textView))
        return plain->document();
    return nullptr;
}

CustomPlaceholderLabel* existingLabel(const QAbstractScrollArea* textView)
{
    return textView->viewport()->findChild<CustomPlaceholderLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// Where the first line of text starts, as wide as the text area, as tall as the text needs.
void placeLabel(CustomPlaceholderLabel* label, const QTextDocument* document)
{
    // The document starts its text this far in from the edges, so the label lines up with typed
    // text. A margin of 4 in a 300 wide area leaves a width of 292; an area narrower than both
    // margins gives 0, not a negative width.
    const int margin = document ? qRound(document->documentMargin()) : 0;
    platform::ui::pin(label, [label, margin](const QWidget* area) {
        const int width = std::max(area->width() - 2 * margin, 0);
        const int height = std::min(label->heightForWidth(width), std::max(area->height() - 2 * margin, 0));
        return QRect(margin, margin, width, height);
    });
}

CustomPlaceholderLabel* placeholderLabel(QAbstractScrollArea* textView)
{
    if (CustomPlaceholderLabel* label = existingLabel(textView))
        return label;
    QTextDocument* document = documentOf(textView);
    auto* label = new CustomPlaceholderLabel(textView->viewport());
    label->setObjectName(QStringLiteral("placeholderLabel"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kPlaceholderSize));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // taps reach the text
    platform::ui::setTextColor(label, defaultPlaceholderColor());
    placeLabel(label, document);
    const auto follow = [label, document] { label->setVisible(!document || document->isEmpty()); };
    // The label is the connection's context object, so the connection ends with it and the lambda
    // never runs on a deleted label.
    if (document)
        QObject::connect(document, &QTextDocument::contentsChanged, label, follow);
    // The signal comes only with a change, so the state at the start has to be set by hand.
    follow();
    return label;
}

}  // namespace

QColor defaultPlaceholderColor()
{
    return UIColorExt::lightGreyColor();
}

std::optional<QString> placeholder(const QAbstractScrollArea* textView)
{
    if (const CustomPlaceholderLabel* label = existingLabel(textView))
        return label->text();
    return std::nullopt;
}

void setPlaceholder(QAbstractScrollArea* textView, const QString& placeholder)
{
    CustomPlaceholderLabel* label = placeholderLabel(textView);
    label->setText(placeholder);
    // The height depends on how the text wraps, so a new text needs a new placement.
    placeLabel(label, documentOf(textView));
}

std::optional<QColor> placeholderColor(const QAbstractScrollArea* textView)
{
    // QLabel draws its text in the WindowText role, so the colour is read from there.
    if (const CustomPlaceholderLabel* label = existingLabel(textView))
        return label->palette().color(QPalette::WindowText);
    return std::nullopt;
}

void setPlaceholderColor(QAbstractScrollArea* textView, const QColor& color)
{
    // A colour set before any placeholder makes an empty label, and setPlaceholder later keeps
    // that colour. From then on placeholder() answers an empty string instead of nothing.
    platform::ui::setTextColor(placeholderLabel(textView), color);
}

}  // namespace UITextViewExt
