#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <optional>

class QAbstractScrollArea;

// The label that shows a multi-line text view's placeholder; a text view holds at most one.
class CustomPlaceholderLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A placeholder for multi-line text views (QTextEdit, QPlainTextEdit): a label over the text area
// that shows while the view holds no text. The first write makes the label; reading never does.
namespace UITextViewExt {

// The placeholder grey a new label starts in.
QColor defaultPlaceholderColor();

std::optional<QString> placeholder(const QAbstractScrollArea* textView);
void setPlaceholder(QAbstractScrollArea* textView, const QString& placeholder);
std::optional<QColor> placeholderColor(const QAbstractScrollArea* textView);
void setPlaceholderColor(QAbstractScrollArea* textView, const QColor& color);

}  // namespace UITextViewExt
