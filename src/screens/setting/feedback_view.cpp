/*
 * Lays out a message field over a send button and reports a press to a delegate, leaving the
 * sending itself to that receiver. The widgets are made in initialization(), not in the
 * constructor, so the accessors return null until it has run.
 */
#include "screens/setting/feedback_view.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/uitextview_ext.h"
#include "platform/localization.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/string_ext.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

FeedbackView::FeedbackView(QWidget* parent) : BaseScreenView(parent) {}

void FeedbackView::initialization()
{
    BaseScreenView::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPadding);

    txtMessage_ = new QPlainTextEdit(this);
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setFont(UIFontExt::customRegularFont(16));
    txtMessage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KitStyles::plainField(txtMessage_, UIColorExt::darkTextColor());
    UITextViewExt::setPlaceholder(txtMessage_, platform::localized("Feedback-Message"));
    // Qt delivers wheel events of a scroll area to its viewport, so a filter on the text edit
    // itself would not see them.
    txtMessage_->viewport()->installEventFilter(this);
    column->addWidget(txtMessage_, 1);

    LKButtonStyle style;
    style.backgroundColor = UIColorExt::dodgerBlueColor();
    btnSubmit_ = new LKButton(this, style);
    btnSubmit_->setObjectName(QStringLiteral("btnSubmit"));
    btnSubmit_->setFixedHeight(kButtonHeightMedium);
    btnSubmit_->setText(platform::localized("Feedback-Submit"));
    connect(btnSubmit_, &QPushButton::clicked, this, [this] { btnSubmitDidClick(); });
    column->addWidget(btnSubmit_);
}

void FeedbackView::btnSubmitDidClick()
{
    // The delegate is fetched at the moment of the press; with none set, the press does nothing.
    if (FeedbackViewDelegate* receiver = delegate_.get())
        receiver->feedbackDidSubmitWithMessage(StringExt::trimmingBlanks(txtMessage_->toPlainText()));
}

bool FeedbackView::eventFilter(QObject* watched, QEvent* event)
{
    // A drag over the text (a wheel turn on the desktop) puts the keyboard away.
    if (watched == txtMessage_->viewport() && event->type() == QEvent::Wheel)
        txtMessage_->clearFocus();
    // The wheel event is passed on rather than consumed, so the text can still scroll after losing
    // focus.
    return BaseScreenView::eventFilter(watched, event);
}
