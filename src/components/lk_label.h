#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include <optional>

// The default text colour (declared in utils/uicolor_ext.h), without the rest of the palette.
namespace UIColorExt {
QColor darkGreyColor();
}

// The weights a label is drawn in.
enum class LabelWeight { Regular, Bold, Medium };

// How an LKLabel looks: font, text colour and, when given, the alignment.
struct LKLabelStyle {
    QFont font;
    QColor textColor;
    std::optional<Qt::Alignment> alignment;  // the label's own default when absent

    // The point size of a LabelSize code (EnumUtil::labelSizeWithEnum); any other code (a
    // negative one included) is 18.
    static int pointSize(qint64 code);
    // The app's face at the size of `code` in `weight`.
    static LKLabelStyle forSizeCode(qint64 code, LabelWeight weight = LabelWeight::Regular,
                                    const QColor& textColor = UIColorExt::darkGreyColor(),
                                    std::optional<Qt::Alignment> alignment = std::nullopt);
};

// A label whose text wraps onto as many lines as it needs and is never shrunk, in one of the
// label sizes. Its text is plain unless the screen asks for rich text (setTextFormat), so a
// text from the service is shown as it is.
class LKLabel : public QLabel {
    Q_OBJECT
public:
    explicit LKLabel(QWidget* parent = nullptr, const LKLabelStyle& st = LKLabelStyle::forSizeCode(4));

    void applyStyle(const LKLabelStyle& st);

    // New labels (without parent) in the regular, bold or medium face at the size of `size`.
    static LKLabel* initWithLabelSize(qint64 size, const QColor& textColor);
    static LKLabel* initWithLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment);
    static LKLabel* initWithBoldLabelSize(qint64 size, const QColor& textColor);
    static LKLabel* initWithBoldLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment);
    static LKLabel* initWithMediumBoldLabelSize(qint64 size, const QColor& textColor);
    static LKLabel* initWithMediumBoldLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment);

    // The width of the text on one line in the label's font; 0 without text. Nothing is added.
    double estimatedWidth() const;
};
