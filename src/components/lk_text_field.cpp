/*
 * Stacks a caption, a one-line entry field and a thin line, with an optional eye icon for
 * passwords. The constructor builds all child widgets, so every method can rely on them. Placement
 * is done by hand in layoutSubviews(), which runs after construction, on each resize and whenever
 * the password state is applied. isPasswordShown_ is the one state behind both the eye picture and
 * the field's echo mode.
 */
#include "components/lk_text_field.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"


#include <algorithm>
#include <QLineEdit>

using platform::ui::ImageView;

LKTextFieldStyle::LKTextFieldStyle() : fieldFont(UIFontExt::customRegularFont(kLabelSizeDefault)) {}

LKTextField::LKTextField(QWidget* parent, const LKTextFieldStyle& style) : QWidget(parent), style_(style)
{
    initialization();
}

void LKTextField::initialization()
{
    isPasswordShown_ = false;

    label_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, style_.captionColor));
    label_->setObjectName(QStringLiteral("lblCaption"));
    // The caption's row has a fixed height, with no room for a second line.
    label_->setWordWrap(false);

    textField_ = new QLineEdit(this);
    textField_->setObjectName(QStringLiteral("txtField"));
    textField_->setFrame(false);
    textField_->setFont(style_.fieldFont);
    textField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    KitStyles::clearField(textField_);
    platform::ui::setTextColor(textField_, style_.textColor);

    imgRight_ = new ImageView(this, ImageView::ContentMode::ScaleAspectFit);
    imgRight_->setObjectName(QStringLiteral("imgRight"));
    imgRight_->hide();
    imgRight_->setCursor(Qt::PointingHandCursor);

    separator_ = new QWidget(this);
    separator_->setObjectName(QStringLiteral("separator"));
    platform::ui::setBackgroundColor(separator_, style_.separatorColor);

    layoutSubviews();
}

// The view is returned without a parent; the caller has to give it one or delete it.
LKTextField* LKTextField::initWithLabelText(const QString& labelText, const QString& placeholder)
{
    auto* view = new LKTextField;
    view->label_->setText(labelText.isNull() ? QString() : labelText);
    if (!placeholder.isEmpty())
        view->textField_->setPlaceholderText(placeholder);
    return view;
}

LKTextField* LKTextField::initWithLabelText(const QString& labelText, const QString& placeholder,
                                            Qt::Alignment alignment, Qt::InputMethodHints keyboard,
                                            bool autoCapitalization, bool autoCorrection)
{
    LKTextField* view = initWithLabelText(labelText, placeholder);
    view->textField_->setAlignment(alignment);
    // The two switches can only add hints. A restriction already in `keyboard` stays, even when
    // the matching switch is true.
    Qt::InputMethodHints hints = keyboard;
    if (!autoCorrection)
        hints |= Qt::ImhNoPredictiveText;
    if (!autoCapitalization)
        hints |= Qt::ImhNoAutoUppercase;
    view->textField_->setInputMethodHints(hints);
    return view;
}

QString LKTextField::text() const
{
    const QString value = textField_->text();
    qsizetype start = 0;
    qsizetype end = value.size();
    // The whitespace set: the tab and every space (no-break and ideographic ones too), no line break.
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    // Trimming stops at the first character that is not blank, so a tab, "ab", a space and a line
    // break yield "ab", the space and the line break. With only blanks, start reaches end and the
    // result is empty.
    while (start < end && blank(value.at(start)))
        ++start;
    while (end > start && blank(value.at(end - 1)))
        --end;
    return value.mid(start, end - start);
}

void LKTextField::setText(const QString& text)
{
    textField_->setText(text);
}

void LKTextField::setSecureTextEntry(bool secure)
{
    textField_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    imgRight_->show();
    // Registered once, however often this method is called; two handlers would toggle twice per
    // tap and cancel out.
    if (!eyeTapInstalled_) {
        eyeTapInstalled_ = true;
        platform::ui::addTapRecognizer(imgRight_, [this] { showPasswordDidClick(); });
    }
    setPasswordShown();
}

void LKTextField::showPasswordDidClick()
{
    isPasswordShown_ = !isPasswordShown_;
    setPasswordShown();
}

// Brings the picture, the echo mode and the layout in line with isPasswordShown_. The layout pass
// is needed because an icon that has just appeared takes room from the field.
void LKTextField::setPasswordShown()
{
    imgRight_->setImage(UIImageExt::imageNamedWithColor(
        isPasswordShown_ ? QStringLiteral("PasswordVisibilityOn") : QStringLiteral("PasswordVisibilityOff"),
        style_.iconColor));
    textField_->setEchoMode(isPasswordShown_ ? QLineEdit::Normal : QLineEdit::Password);
    layoutSubviews();
}

QSize LKTextField::sizeHint() const
{
    // With the default style the height is 14 + 8 + 32 + 8 + 1 = 63.
    return {200, style_.captionHeight + style_.gap + style_.fieldHeight + style_.gap + style_.separatorHeight};
}

QSize LKTextField::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void LKTextField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// The caption along the top; the field and the icon from 8 below it to the content's bottom, the
// field ending 8 before the icon (which is 0 wide and on the right edge while hidden, 30 wide and
// 8 inside the edge while shown); the line 8 below the field. The icon's visibility is read anew
// at every pass.
void LKTextField::layoutSubviews()
{
    const int w = width();
    // At the default height of 63 this is 54 and top is 22, which leaves the field its 32 points
    // and puts the line at 62, the last row.
    const int bottom = height() - style_.gap - style_.separatorHeight;
    const int top = style_.captionHeight + style_.gap;
    label_->setGeometry(0, 0, w, style_.captionHeight);
    // isHidden() rather than isVisible(): the latter is also false while a parent is not shown
    // yet, which would collapse the icon in a layout made before then.
    const bool iconShown = !imgRight_->isHidden();
    const int iconWidth = iconShown ? style_.iconWidth : 0;
    const int iconRight = iconShown ? w - kPaddingSmall : w;
    imgRight_->setGeometry(iconRight - iconWidth, top, iconWidth, std::max(0, bottom - top));
    // At a width of 200 the field ends at 192 without the icon. With it, the icon spans 162 to 192
    // and the field ends at 154.
    const int fieldRight = iconRight - iconWidth - style_.gap;
    textField_->setGeometry(0, top, std::max(0, fieldRight), std::max(0, bottom - top));
    separator_->setGeometry(0, bottom + style_.gap, w, style_.separatorHeight);
}
