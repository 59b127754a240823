#pragma once

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QString>

// How a bordered multi-line text view looks: black text in the regular face of 14 points, inside a
// rounded black border on white.
struct BorderedTextViewStyle {
    QFont font;
    QColor textColor;
    QColor fillColor;
    QColor borderColor;
    int borderWidth = 1;  // 0.8 points, drawn on whole pixels
    int cornerRadius = 8;
    int padding = 6;

    BorderedTextViewStyle();
};

// A multi-line text view in a rounded border, for addresses and messages: plain text, no automatic
// capitalisation, correction or word prediction, an ASCII-capable keyboard. `textViewDidChange`
// follows the user's editing only; `setText` from code tells nobody.
class BorderedTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BorderedTextView(QWidget* parent = nullptr, const BorderedTextViewStyle& style = BorderedTextViewStyle());

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    const BorderedTextViewStyle& viewStyle() const { return style_; }

Q_SIGNALS:
    // The text changed by the user's editing.
    void textViewDidChange();

private:
    BorderedTextViewStyle style_;
    bool settingText_ = false;
};
