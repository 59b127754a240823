#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QStringList>

#include <functional>

// How an LKButton looks. A colour that is not valid is not given.
struct LKButtonStyle {
    QColor backgroundColor;             // none: no background
    QColor highlightedBackgroundColor;  // none: the background at half its brightness
    QColor titleColor;                  // none: white
    QColor highlightedTitleColor;       // none: the title colour
    QColor disabledTitleColor;          // none: the title colour at half strength, as the toolkit dims it
    QFont font;                         // the medium face of the button title size
    int cornerRadius;
    Qt::Alignment titleAlignment = Qt::AlignCenter;  // where the title sits across the button
    int titleLines = 1;  // a longer title wraps at its words onto this many lines, the last one cut short

    LKButtonStyle();
};

// A button with a title on one colour that turns darker while it is pressed, slightly rounded
// corners and one action, run when a press is released over it. Disabled, it takes no press and
// draws its title dimmed.
class LKButton : public QPushButton {
    Q_OBJECT
public:
    explicit LKButton(QWidget* parent = nullptr, const LKButtonStyle& st = LKButtonStyle());

    const LKButtonStyle& buttonStyle() const { return st_; }
    void applyStyle(const LKButtonStyle& st);

    // New buttons (without parent); a null or empty title gives a button without title.
    static LKButton* initWithTitle(const QString& title, const QColor& backgroundColor, std::function<void()> action);
    static LKButton* initWithTitle(const QString& title, const QColor& backgroundColor, const QColor& titleColor,
                                   std::function<void()> action);
    static LKButton* initWithTitle(const QString& title, const QColor& backgroundColor,
                                   const QColor& highlightedBackgroundColor, const QColor& titleColor,
                                   const QColor& highlightedTitleColor, std::function<void()> action);

    // The colours drawn in the current state.
    QColor currentBackgroundColor() const;
    QColor currentTitleColor() const;

    // The title as it is drawn at the button's width: its lines, the last one cut short with an
    // ellipsis when the title needs more than the style's lines.
    QStringList shownTitleLines() const;

    // The title's width on one line in the title font, plus the standard padding on both sides.
    double estimatedWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LKButtonStyle st_;
};
