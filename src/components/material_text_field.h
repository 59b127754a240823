#pragma once

#include "platform/error.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

// How a material-style text field looks. The screen may recolour every part (placeholder, tint,
// underline, text) to suit its background; the error line keeps its own colour.
struct MaterialTextFieldStyle {
    QColor placeholderColor;         // the placeholder while it floats above the text
    QColor restingPlaceholderColor;  // the placeholder while it rests in the empty field
    QColor tintColor;                // cursor, and the underline while the field has the focus
    QColor underlineColor;
    QColor textColor;
    QColor errorColor;
    QFont textFont;
    QFont placeholderFont;  // floating
    QFont errorFont;
    int placeholderHeight = 16;
    int fieldHeight = 30;
    int underlineHeight = 1;
    int focusedUnderlineHeight = 2;
    int errorTop = 4;
    int errorHeight = 16;

    MaterialTextFieldStyle();
};

// A one-line text field whose placeholder rests in the empty field and floats above the text once
// there is some, over an underline, with an error line below it. The error shows until the screen
// hands another one or none.
class MaterialTextField : public QWidget {
    Q_OBJECT
public:
    explicit MaterialTextField(QWidget* parent = nullptr, const MaterialTextFieldStyle& style = MaterialTextFieldStyle());

    QLineEdit* textField() const { return field_; }
    QLabel* placeholderLabel() const { return placeholder_; }
    QLabel* errorLabel() const { return error_; }

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const { return placeholderText_; }
    void setPlaceholder(const QString& placeholder);
    void setAutocorrectionEnabled(bool enabled);

    const MaterialTextFieldStyle& fieldStyle() const { return style_; }
    void setPlaceholderColor(const QColor& color);
    void setRestingPlaceholderColor(const QColor& color);
    void setTintColor(const QColor& color);
    void setUnderlineColor(const QColor& color);
    void setTextColor(const QColor& color);

    // Shows the error's description on the error line (nothing: the line goes).
    void setError(const std::optional<platform::Error>& error, bool animated);
    std::optional<platform::Error> error() const { return errorValue_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The text changed by the user's editing.
    void editingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColors();
    void layoutParts();

    MaterialTextFieldStyle style_;
    QString placeholderText_;
    QLabel* placeholder_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* error_ = nullptr;
    std::optional<platform::Error> errorValue_;
};
