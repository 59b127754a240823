#pragma once

#include "utils/uicolor_ext.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class LKLabel;
class QLineEdit;

namespace platform::ui {
class ImageView;
}

// How a labelled text field looks.
struct LKTextFieldStyle {
    QColor captionColor = UIColorExt::captionGreyColor();      // the toolkit's dark grey
    QColor separatorColor = UIColorExt::separatorGreyColor();  // the toolkit's light grey
    QColor textColor = UIColorExt::darkGreyColor();
    QColor iconColor = UIColorExt::mediumGreyColor();   // the eye
    QFont fieldFont;                                   // the regular face of 17 points
    int captionHeight = 14;
    int gap = 8;            // caption to field, field to icon, field to separator
    int iconWidth = 30;     // the eye icon while it shows
    int fieldHeight = 32;
    int separatorHeight = 1;

    LKTextFieldStyle();
};

// A caption over a one-line entry field with a thin line under it; a password field adds an eye
// icon at the right that shows or hides the password. The screen talks to the inner field
// (`textField()`) for events and focus and reads the value through `text()`.
//
// The separator hangs `gap` points below the field; the view keeps that room (and the line)
// inside its own bottom edge, so that it is drawn.
class LKTextField : public QWidget {
    Q_OBJECT
public:
    explicit LKTextField(QWidget* parent = nullptr, const LKTextFieldStyle& style = LKTextFieldStyle());

    // A caption (a null one leaves it empty) and a placeholder (set only when not empty).
    static LKTextField* initWithLabelText(const QString& labelText, const QString& placeholder);
    // The same, then the field's alignment, keyboard hints, auto-correction and capitalisation.
    static LKTextField* initWithLabelText(const QString& labelText, const QString& placeholder,
                                          Qt::Alignment alignment, Qt::InputMethodHints keyboard,
                                          bool autoCapitalization, bool autoCorrection);

    LKLabel* label() const { return label_; }
    QLineEdit* textField() const { return textField_; }
    platform::ui::ImageView* imgRight() const { return imgRight_; }
    QWidget* separator() const { return separator_; }
    bool isPasswordShown() const { return isPasswordShown_; }

    // The value without spaces and tabs at either end (line breaks stay).
    QString text() const;
    // Puts the text into the field unchanged.
    void setText(const QString& text);

    // Turns the view into a password field: the eye icon shows and the password is hidden
    // until the icon is tapped. The flag goes to the field first; the visibility state applied
    // after it decides whether the password shows.
    void setSecureTextEntry(bool secure);
    // The eye icon's tap: shows a hidden password, hides a shown one.
    void showPasswordDidClick();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initialization();
    void setPasswordShown();
    void layoutSubviews();

    LKTextFieldStyle style_;
    LKLabel* label_ = nullptr;
    QLineEdit* textField_ = nullptr;
    platform::ui::ImageView* imgRight_ = nullptr;
    QWidget* separator_ = nullptr;
    bool isPasswordShown_ = false;
    bool eyeTapInstalled_ = false;
};
