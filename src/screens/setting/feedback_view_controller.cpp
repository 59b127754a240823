/*
 * Runs the feedback form from typing to sending and leaving. The bar button and the view's own
 * button both end in feedbackDidSubmitWithMessage(), which rejects blank text and passes the rest
 * to sendEmailWithMessage(). The mail result then leads either to messageSent(), which closes the
 * form, or to messageFailed(), which keeps it open and may offer a retry. The sending_ flag lets
 * one send run at a time.
 */
#include "screens/setting/feedback_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "platform/bundle.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/mail_sender.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/constants_service.h"
#include "utils/nsstring_ext.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QSysInfo>
#include <QToolButton>
#include <QVBoxLayout>

FeedbackViewController::FeedbackViewController(QWidget* parent) : BaseViewController(parent)
{
    setStoryboardIdentifier(QStringLiteral("FeedbackViewController"));
    // The view is made here and not in viewDidLoad(), so mView() can be used as soon as the
    // controller exists.
    mView_ = BaseView::create<FeedbackView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
    setContentView(QStringLiteral("Feedback"));
}

FeedbackViewController::~FeedbackViewController()
{
    platform::logRelease(__FILE__);
}

void FeedbackViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    removeNavigationBarLogo();
    setTitle(platform::localized("Feedback-Title"));
    // The bar button exists only from this point on, and sendEmailWithMessage() uses it without a
    // null test, so nothing may be sent before the screen has loaded.
    btnSubmit_ = KitStyles::barTextButton(QStringLiteral("btnSubmitBar"), platform::localized("Feedback-Submit"),
                                          KitStyles::BarTextStyle::Plain);
    connect(btnSubmit_, &QToolButton::clicked, this, [this] { btnSubmitDidClick(); });
    setRightBarWidget(btnSubmit_);
    // The close cross at the left: the form leaves as it came, popped when pushed, else dismissed.
    QToolButton* close = KitStyles::barImageButton(QStringLiteral("btnClose"), QStringLiteral("Close"));
    // An empty function means there is nothing to run on the screen underneath; leave() tests for
    // that before calling it.
    connect(close, &QToolButton::clicked, this, [this] { leave({}); });
    setLeftBarWidget(close);
}

void FeedbackViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    mView_->txtMessage()->setFocus();
}

void FeedbackViewController::btnSubmitDidClick()
{
    // The bar button passes the raw text, while the view's button passes text it has already
    // trimmed.
    feedbackDidSubmitWithMessage(mView_->txtMessage()->toPlainText());
}

void FeedbackViewController::feedbackDidSubmitWithMessage(const QString& message)
{
    // A message of blanks only (spaces, tabs or line breaks) would reach the support mailbox as an
    // empty mail: it is asked for again. Any other message goes as typed.
    if (message.trimmed().isEmpty()) {
        showToastWithMessage(platform::localized("Feedback-Empty"));
        return;
    }
    sendEmailWithMessage(message);
}

// With no user the address and company name stay empty and the company ID is 0. A short version of
// 2.1 and a bundle version of 35 read as "2.1.35". The values go into one arg() call, which fills
// the places in a single pass, so a "%1" inside a company name is not replaced in turn.
QString FeedbackViewController::subjectLine()
{
    const std::shared_ptr<User> user = User::defaultUser();
    const std::shared_ptr<Company> company = user ? user->selectedCompany : nullptr;
    return QStringLiteral("%1 - Lekora Dodive iOS Version: %2.%3 - from CompanyID: %4 - %5 - Device Version: %6")
        .arg(user ? user->email : QString(), platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")),
             platform::Bundle::stringForKey(QStringLiteral("CFBundleVersion")), QString::number(company ? company->ID : 0),
             company ? company->name : QString(), QSysInfo::productVersion());
}

void FeedbackViewController::sendEmailWithMessage(const QString& message)
{
    // Besides the disabled buttons, this flag stops a second mail when a submit arrives by another
    // path, such as a retry handler, during a send.
    if (sending_)
        return;
    sending_ = true;
    btnSubmit_->setEnabled(false);
    mView_->btnSubmit()->setEnabled(false);
    mView_->setActivityIndicatorVisible(true);

    platform::MailMessage mail;
    mail.from = platform::Bundle::stringForKey(QStringLiteral("FeedbackSender"));
    mail.to = QStringList{Constants::InfoMail::kContactUsEmail()};
    mail.subject = subjectLine();
    mail.htmlBody = NSStringExt::bodyEmailWithDescription(message, QStringLiteral(""));
    platform::MailSender::shared().send(mail, platform::ui::guarded(this, [this](const platform::MailResult& result) {
                                            // The busy state is undone before the result is
                                            // handled, for success and failure alike. A retry
                                            // comes back through sendEmailWithMessage(), which
                                            // would return at once if sending_ were still set.
                                            sending_ = false;
                                            btnSubmit_->setEnabled(true);
                                            mView_->btnSubmit()->setEnabled(true);
                                            mView_->setActivityIndicatorVisible(false);
                                            if (result.ok())
                                                messageSent();
                                            else
                                                messageFailed(result);
                                        }));
}

void FeedbackViewController::messageSent()
{
    leave([](BaseViewController* underneath) {
        underneath->showSuccessNotificationWithMessage(platform::localized("Feedback-Sent"));
    });
}

void FeedbackViewController::messageFailed(const platform::MailResult& result)
{
    // A retry goes through the button's path and reads the field again, so edits made after the
    // failure are included and the blank test is repeated.
    const auto again = [this] { btnSubmitDidClick(); };
    switch (result.code) {
    case platform::MailSender::kConnectionFailed:
    case platform::MailSender::kConnectionInterrupted:
        // The handler holds its own copy of again, because it runs after this method has returned.
        // The failure view is hidden first so that the form is visible during the new attempt.
        mView_->showNoConnectionViewWithActionHandler([this, again] {
            mView_->hideEmptyView();
            again();
        });
        break;
    case platform::MailSender::kTimedOut:
        showRetryAlertWithMessage(result.localizedDescription, again);
        break;
    default:
        showToastWithMessage(result.localizedDescription);
        break;
    }
}

void FeedbackViewController::leave(std::function<void(BaseViewController* underneath)> then)
{
    platform::ui::NavigationController* navigation = navigationController();
    // Popping needs this form on top and another screen below it; a form that is the root of its
    // stack is dismissed instead.
    if (navigation && navigation->topViewController() == this && navigation->viewControllers().size() > 1) {
        const QList<platform::ui::ViewController*> stack = navigation->viewControllers();
        // The screen below is looked up before the pop changes the stack: with three controllers
        // it is index 1. The cast gives null for a controller of another type, and then the form
        // leaves without running the callback.
        QPointer<BaseViewController> underneath = qobject_cast<BaseViewController*>(stack.at(stack.size() - 2));
        navigation->popViewController(true);
        if (underneath && then)
            then(underneath);
        return;
    }
    QPointer<BaseViewController> presenter = qobject_cast<BaseViewController*>(presentingViewController());
    // The completion captures the presenter and the callback but not this form, so it does not
    // depend on the form outliving its dismissal. The QPointer turns null if the presenter is
    // destroyed meanwhile.
    dismissViewController(true, [presenter, then = std::move(then)] {
        if (presenter && then)
            then(presenter);
    });
}
