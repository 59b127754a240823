#pragma once

#include "components/base_view_controller.h"
#include "screens/setting/feedback_view.h"

class QToolButton;

namespace platform {
struct MailResult;
}

// The feedback form of the side menu's "Give us Feedback": the user's message goes as an HTML
// e-mail to the support mailbox through the app's mail relay (platform::MailSender). While it is
// sent the send button is disabled and a spinner covers the form; once sent the form leaves and
// the screen under it shows "Feedback-Sent". A failed send keeps the text and says why: the
// no-connection view for a relay out of reach or a broken connection, the retry alert for a
// relay that did not answer in time, a toast otherwise.
class FeedbackViewController : public BaseViewController, public FeedbackViewDelegate {
    Q_OBJECT
public:
    explicit FeedbackViewController(QWidget* parent = nullptr);
    ~FeedbackViewController() override;

    FeedbackView* mView() const { return mView_; }
    QToolButton* btnSubmit() const { return btnSubmit_; }

    // The bar's send button: sends the message, or asks for one when it holds only blanks.
    void btnSubmitDidClick();
    void feedbackDidSubmitWithMessage(const QString& message) override;

    // The e-mail's subject for the signed-in user and company.
    static QString subjectLine();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void sendEmailWithMessage(const QString& message);
    void messageSent();
    void messageFailed(const platform::MailResult& result);
    // Takes the form away (popped when pushed, else dismissed), then runs `then` on the screen
    // that shows under it.
    void leave(std::function<void(BaseViewController* underneath)> then);

    FeedbackView* mView_ = nullptr;
    QToolButton* btnSubmit_ = nullptr;
    bool sending_ = false;
};
