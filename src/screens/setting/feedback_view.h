#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"

class LKButton;
class QPlainTextEdit;

// Told of the view's own send button with the message, its blanks and tabs trimmed at both ends.
class FeedbackViewDelegate {
public:
    virtual ~FeedbackViewDelegate() = default;
    virtual void feedbackDidSubmitWithMessage(const QString& message) = 0;
};

// The feedback form's view: the message over a full-width send button. Dragging the text hides
// the keyboard.
class FeedbackView : public BaseScreenView {
    Q_OBJECT
public:
    explicit FeedbackView(QWidget* parent = nullptr);

    QPlainTextEdit* txtMessage() const { return txtMessage_; }
    LKButton* btnSubmit() const { return btnSubmit_; }
    FeedbackViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(FeedbackViewDelegate* delegate) { delegate_ = delegate; }

    void btnSubmitDidClick();

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* txtMessage_ = nullptr;
    LKButton* btnSubmit_ = nullptr;
    platform::ui::WeakDelegate<FeedbackViewDelegate> delegate_;
};
