#include "screens/setting/security_view_controller.h"

#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "screens/setting/security_timeout.h"
#include "session/app_run_state.h"
#include "session/pin_store.h"
#include "utils/preference_keys.h"

#include <QVBoxLayout>

SecurityViewController::SecurityViewController(QWidget* parent)
    : BaseViewController(parent)
{
    mView_ = BaseView::create<SecurityView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    mView_->setDataSource(this);
    timeoutStringArray_ = SecurityTimeout::texts(QString());
    timeoutIntervalArray_ = SecurityTimeout::intervals();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

void SecurityViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(platform::localized("Options-Security"));
    readStoredSettings();
    mView_->setPinSwitchOn(PinStore::hasPin());
    mView_->setTouchIDSwitchOn(touchIDEnabled_);
}

void SecurityViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void SecurityViewController::readStoredSettings()
{
    const auto& defaults = platform::UserDefaults::standard();
    currentTimeout_ = defaults.integerForKey(kUserPrefKeyPinTimeout);
    touchIDEnabled_ = defaults.boolForKey(kUserPrefKeyTouchID);
}

void SecurityViewController::pinStateDidChange(bool on)
{
    PinCodeViewController::presentWithState(this, on ? PinCodeStateNew : PinCodeStateTurnOff, this);
}

void SecurityViewController::changePinDidSelect()
{
    PinCodeViewController::presentWithState(this, PinCodeStateOld, this);
}

void SecurityViewController::touchIDStateDidChange(bool on)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(on, kUserPrefKeyTouchID);
    defaults.synchronize();
}

void SecurityViewController::timeoutDidSelectAtIndex(qint64 index)
{
    if (index < 0 || index >= timeoutIntervalArray_.size())
        return;
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(timeoutIntervalArray_[index], kUserPrefKeyPinTimeout);
    readStoredSettings();
    defaults.synchronize();
    mView_->reloadData();
}

qint64 SecurityViewController::numberOfTimeoutChoices()
{
    return timeoutIntervalArray_.size();
}

QString SecurityViewController::titleOfTimeoutAtIndex(qint64 index)
{
    return timeoutStringArray_.value(index);
}

bool SecurityViewController::isCurrentTimeoutAtIndex(qint64 index)
{
    return index >= 0 && index < timeoutIntervalArray_.size() && timeoutIntervalArray_[index] == currentTimeout_;
}

// A stored time-out that is none of the choices shows as the one-minute choice.
QString SecurityViewController::currentTimeoutTitle()
{
    const qsizetype index = timeoutIntervalArray_.indexOf(currentTimeout_);
    return timeoutStringArray_.value(index >= 0 ? index : timeoutIntervalArray_.indexOf(60));
}

void SecurityViewController::pinDidSetSuccessfully()
{
    showSuccessNotificationWithMessage(platform::localized("Security-PinSetSuccess"));
}

void SecurityViewController::didLogout()
{
    // The session is gone: the walkthrough takes the window, as after any sign-out.
    dismissViewController(true);
    AppRunState::gotoWalkthroughScreen();
}
