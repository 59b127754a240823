/*
 * Wraps a line edit with a placeholder that floats once there is text, an underline and an error
 * line. layoutParts places the parts and ends in applyColors, so the placeholder's position, font
 * and colour switch together; the underline is no widget but is drawn in paintEvent from the focus
 * and error state. Changes to text or width go through layoutParts, while colour changes need only
 * applyColors or a repaint.
 */
#include "components/material_text_field.h"

#include "components/kit_styles.h"
#include "platform/ui/animation.h"
#include "utils/uicolor_ext.h"
#include "utils/constants_font.h"
#include "utils/uifont_ext.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

MaterialTextFieldStyle::MaterialTextFieldStyle()
    : placeholderColor(UIColorExt::mediumGreyColor()),
      restingPlaceholderColor(UIColorExt::mediumGreyColor()),
      tintColor(UIColorExt::blueColor()),
      underlineColor(UIColorExt::mediumGreyColor()),
      textColor(UIColorExt::darkGreyColor()),
      errorColor(UIColorExt::orangeredColor()),
      textFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16)),
      placeholderFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 12)),
      errorFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 12))
{
}

MaterialTextField::MaterialTextField(QWidget* parent, const MaterialTextFieldStyle& style)
    : QWidget(parent), style_(style)
{
    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("lblPlaceholder"));
    // The label never takes a click meant for the field it rests in.
    placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("textField"));
    field_->setFrame(false);
    field_->setFont(style_.textFont);
    // The underline shows the focus, so the native macOS ring is turned off.
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Focus changes reach the line edit, not this widget, yet this widget draws the underline that
    // depends on them.
    field_->installEventFilter(this);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("lblError"));
    error_->setFont(style_.errorFont);
    error_->setWordWrap(false);
    error_->hide();
    // textEdited fires for the user's edits only, so setText() does its own layout and does not
    // emit editingChanged. The parts are in place before listeners hear of an edit.
    connect(field_, &QLineEdit::textEdited, this, [this] {
        layoutParts();
        Q_EMIT editingChanged();
    });
    // Giving focus to this widget puts the cursor in the line edit.
    setFocusProxy(field_);
    applyColors();
}

QString MaterialTextField::text() const
{
    return field_->text();
}

void MaterialTextField::setText(const QString& text)
{
    field_->setText(text);
    layoutParts();
}

void MaterialTextField::setPlaceholder(const QString& placeholder)
{
    placeholderText_ = placeholder;
    placeholder_->setText(placeholder);
    layoutParts();
}

void MaterialTextField::setAutocorrectionEnabled(bool enabled)
{
    // Replaces the whole set of hints: enabling clears any others, and disabling also turns off
    // automatic capitals.
    field_->setInputMethodHints(enabled ? Qt::ImhNone : (Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase));
}

void MaterialTextField::setPlaceholderColor(const QColor& color)
{
    style_.placeholderColor = color;
    applyColors();
}

void MaterialTextField::setRestingPlaceholderColor(const QColor& color)
{
    style_.restingPlaceholderColor = color;
    applyColors();
}

void MaterialTextField::setTintColor(const QColor& color)
{
    style_.tintColor = color;
    applyColors();
}

void MaterialTextField::setUnderlineColor(const QColor& color)
{
    // A repaint is enough, because paintEvent reads the colour from the style.
    style_.underlineColor = color;
    update();
}

void MaterialTextField::setTextColor(const QColor& color)
{
    style_.textColor = color;
    applyColors();
}

// An empty optional clears the error and hides its line at once; only an appearing error can fade
// in. The line's height is already part of sizeHint, so showing it moves nothing.
void MaterialTextField::setError(const std::optional<platform::Error>& error, bool animated)
{
    errorValue_ = error;
    error_->setText(error ? error->localizedDescription() : QString());
    error_->setVisible(bool(error));
    if (error && animated) {
        // Starts from fully transparent so that the fade is seen from its beginning.
        platform::ui::Animation::setOpacity(error_, 0);
        platform::ui::Animation::fade(error_, 1, 200);
    }
    update();
}

void MaterialTextField::applyColors()
{
    // The text decides this, not the focus: an empty field keeps its placeholder at rest while
    // focused. layoutParts uses the same test for the position, so the two must change together.
    const bool floating = !field_->text().isEmpty();
    placeholder_->setFont(floating ? style_.placeholderFont : style_.textFont);
    QPalette label = placeholder_->palette();
    label.setColor(QPalette::WindowText, floating ? style_.placeholderColor : style_.restingPlaceholderColor);
    placeholder_->setPalette(label);
    QPalette field = field_->palette();
    field.setColor(QPalette::Text, style_.textColor);
    // The placeholder was created first and so lies behind the line edit; a filled background
    // would cover it at rest.
    field.setColor(QPalette::Base, Qt::transparent);
    field.setColor(QPalette::Highlight, style_.tintColor);
    field_->setPalette(field);
    KitStyles::plainField(field_, style_.textColor);
    QPalette errorPalette = error_->palette();
    errorPalette.setColor(QPalette::WindowText, style_.errorColor);
    error_->setPalette(errorPalette);
    update();
}

void MaterialTextField::layoutParts()
{
    const int w = width();
    const int fieldTop = style_.placeholderHeight;
    field_->setGeometry(0, fieldTop, w, style_.fieldHeight);
    // The placeholder floats above the text once there is some, and rests in the field otherwise.
    if (field_->text().isEmpty())
        placeholder_->setGeometry(2, fieldTop, w - 2, style_.fieldHeight);
    else
        placeholder_->setGeometry(0, 0, w, style_.placeholderHeight);
    // Counts the thicker, focused underline even when the thin one is drawn, so the error line
    // does not shift as focus comes and goes.
    const int lineBottom = fieldTop + style_.fieldHeight + style_.focusedUnderlineHeight;
    error_->setGeometry(0, lineBottom + style_.errorTop, w, style_.errorHeight);
    applyColors();
}

QSize MaterialTextField::sizeHint() const
{
    // Adds up the same heights that layoutParts stacks; a part added there must be added here, or
    // the error line is cut off.
    return QSize(200, style_.placeholderHeight + style_.fieldHeight + style_.focusedUnderlineHeight + style_.errorTop +
                          style_.errorHeight);
}

QSize MaterialTextField::minimumSizeHint() const
{
    return QSize(80, sizeHint().height());
}

void MaterialTextField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

bool MaterialTextField::eventFilter(QObject* watched, QEvent* event)
{
    // Only schedules a repaint and does not consume the event, so the line edit still handles its
    // focus as usual.
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

void MaterialTextField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool focused = field_->hasFocus();
    const int top = style_.placeholderHeight + style_.fieldHeight;
    // An error outranks focus for the colour, while either one is enough for the thicker line. The
    // line starts right under the field, where layoutParts leaves room for it.
    QColor color = errorValue_ ? style_.errorColor : (focused ? style_.tintColor : style_.underlineColor);
    const int height = focused || errorValue_ ? style_.focusedUnderlineHeight : style_.underlineHeight;
    painter.fillRect(QRect(0, top, width(), height), color);
}
