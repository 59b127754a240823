#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <optional>

// How a run of text is drawn: exactly a font, a foreground colour and a paragraph style.
struct ParagraphStyle {
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct TextAttributes {
    QFont font;
    QColor foregroundColor;
    ParagraphStyle paragraphStyle;
};

struct AttributedString {
    QString string;
    TextAttributes attributes;  // over the whole text
};

// The app-wide navigation-bar look, and the text attributes and measures with which the tab
// bar, the tag chips and the report filters size their items.
class AppearanceUtil {
public:
    AppearanceUtil() = delete;

    // Navy bars with white titles and white items for every bar made from now on.
    static void setupAppearance();
    // Back to the toolkit's own bar look.
    static void resetAppearance();

    // The app's face at the size of the label size code (see LabelSize).
    static TextAttributes attributesForTextWithLabelSize(qint64 size, const QColor& color, Qt::Alignment alignment);
    static TextAttributes attributesForTextWithFont(const QFont& font, const QColor& color, Qt::Alignment alignment);
    static TextAttributes attributesForTextWithFont(const QFont& font, const QColor& color,
                                                    const ParagraphStyle& paragraphStyle);

    // Nothing for an empty text.
    static std::optional<AttributedString> attributedStringWithString(const QString& string,
                                                                      const TextAttributes& attributes);

    // The size the text needs in `font` within `containerSize`: wrapped at the container's width,
    // lines that do not fit its height left out (at least one line), not rounded. "" is 0 by 0.
    static QSizeF estimatedSizeWithWithString(const QString& string, const QFont& font, const QSizeF& containerSize);
};
