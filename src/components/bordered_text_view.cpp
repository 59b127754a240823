/*
 * Sets up a plain-text editor from a style value read once, in the constructor. Edits reach
 * textViewDidChange through the textChanged handler, and settingText_, which setText raises, keeps
 * changes made by setText out of it.
 */
#include "components/bordered_text_view.h"

#include "components/kit_styles.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"

BorderedTextViewStyle::BorderedTextViewStyle()
    : font(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kLabelSizeSmall)),
      textColor(Qt::black),
      fillColor(Qt::white),
      borderColor(Qt::black)
{
}

BorderedTextView::BorderedTextView(QWidget* parent, const BorderedTextViewStyle& style)
    : QPlainTextEdit(parent), style_(style)
{
    setFont(style_.font);
    setTabChangesFocus(true);
    setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhPreferLatin);
    setFrameShape(QFrame::NoFrame);
    KitStyles::BoxLook look;
    look.fillColor = style_.fillColor;
    look.cornerRadius = style_.cornerRadius;
    look.borderColor = style_.borderColor;
    look.borderWidth = style_.borderWidth;
    KitStyles::box(this, look);
    platform::ui::setTextColor(this, style_.textColor);
    document()->setDocumentMargin(style_.padding);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_)
            Q_EMIT textViewDidChange();
    });
}

void BorderedTextView::setText(const QString& text)
{
    // setPlainText emits textChanged before it returns, so the flag must be up around the whole
    // call; raised later, the handler would report this change as an edit.
    settingText_ = true;
    setPlainText(text);
    settingText_ = false;
}
