#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QUrl>

#include <memory>
#include <optional>

namespace platform::ui {
class PlainTextLayout;
}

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

// A part of a label's text that is a link, and where a tap on it leads.
struct LKLabelLink {
    QString text;
    QUrl url;
};

// A label whose text wraps onto as many lines as it needs and is never shrunk, in one of the
// label sizes. Its text is plain unless the screen asks for rich text (setTextFormat), so a
// text from the service is shown as it is.
//
// A plain text is shaped once for its text and font: the size hints, the height at each width
// and the paint all come from that one layout, which a width breaks into lines again and a new
// text or font lays out anew (a row given the same texts again lays out nothing). They are what
// QLabel gives, to the pixel; what QLabel lays out in ways of its own (rich text, a frame, an
// indent, a buddy's mnemonic, selectable text, a style sheet, a disabled label's paint, and the
// texts PlainTextLayout leaves to Qt) is left to QLabel.
class LKLabel : public QLabel {
    Q_OBJECT
public:
    explicit LKLabel(QWidget* parent = nullptr, const LKLabelStyle& st = LKLabelStyle::forSizeCode(4));
    ~LKLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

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

    // Shows `text` (taken as plain text) with the first occurrence of each link's text drawn in
    // `linkColor` (the palette's blue when none), in `activeLinkColor` (orange-red when none)
    // while it is pressed; a tap that starts and ends on a link emits linkTapped with its
    // address. A link whose text is empty or not in `text` is left out.
    void setTextWithLinks(const QString& text, const QList<LKLabelLink>& links, const QColor& linkColor = QColor(),
                          const QColor& activeLinkColor = QColor());
    // The links shown, in the order of the text.
    const QList<LKLabelLink>& links() const { return links_; }
    // The index in links() of the link under `pos` (the label's coordinates), or -1.
    int linkAt(const QPoint& pos) const;

Q_SIGNALS:
    void linkTapped(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct LinkSpan {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    // The text as markup: the links coloured, `pressed` (an index, or -1) in the active colour;
    // with `anchors` each link an anchor named by its index.
    QString markup(int pressed, bool anchors) const;
    void showLinks(int pressed);
    // The layout of the plain text this label measures and paints itself, or null when QLabel
    // does.
    platform::ui::PlainTextLayout* ownLayout() const;
    // How the text is placed: the alignment (left to right) and the wrapping.
    int textFlags() const;
    // As QLabel's size at `width` (-1: the size hint's, 0: the narrowest).
    QSize sizeForWidth(platform::ui::PlainTextLayout& text, int width) const;

    mutable std::unique_ptr<platform::ui::PlainTextLayout> plain_;

    QString linkedText_;
    QList<LKLabelLink> links_;
    QList<LinkSpan> spans_;
    QColor linkColor_;
    QColor activeLinkColor_;
    int pressedLink_ = -1;
};
