#pragma once

#include "components/base_view_controller.h"
#include "screens/setting/pin_code_view_controller.h"
#include "screens/setting/security_view.h"

#include <QList>
#include <QStringList>

// The app lock's settings in table style: the same settings as SecurityController, shown by
// SecurityView. Every appearance reads the PIN, the time-out and the Touch ID flag afresh; the
// PIN itself is asked for, checked and stored by the PIN screen this one opens.
class SecurityViewController : public BaseViewController,
                               public SecurityViewDelegate,
                               public SecurityViewDataSource,
                               public PinCodeViewControllerDelegate {
    Q_OBJECT
public:
    explicit SecurityViewController(QWidget* parent = nullptr);

    SecurityView* mView() const { return mView_; }
    qint64 currentTimeout() const { return currentTimeout_; }
    bool touchIDEnabled() const { return touchIDEnabled_; }
    const QStringList& timeoutStringArray() const { return timeoutStringArray_; }
    const QList<qint64>& timeoutIntervalArray() const { return timeoutIntervalArray_; }

    // SecurityViewDelegate
    void pinStateDidChange(bool on) override;
    void touchIDStateDidChange(bool on) override;
    void timeoutDidSelectAtIndex(qint64 index) override;
    void changePinDidSelect() override;
    // SecurityViewDataSource
    qint64 numberOfTimeoutChoices() override;
    QString titleOfTimeoutAtIndex(qint64 index) override;
    bool isCurrentTimeoutAtIndex(qint64 index) override;
    QString currentTimeoutTitle() override;
    // PinCodeViewControllerDelegate
    void pinDidSetSuccessfully() override;
    void didLogout() override;

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void readStoredSettings();

    SecurityView* mView_ = nullptr;
    qint64 currentTimeout_ = 0;
    bool touchIDEnabled_ = false;
    QStringList timeoutStringArray_;
    QList<qint64> timeoutIntervalArray_;
};
