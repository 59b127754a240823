#pragma once

#include "components/base_view_controller.h"
#include "components/lk_popover_view.h"
#include "screens/setting/pin_code_view_controller.h"

#include <QList>
#include <QStringList>

class LKButton;
class LKLabel;
class ToggleSwitch;

// The app lock's settings: the PIN on or off, the time in the background before the PIN is
// asked again, changing the PIN, and the fingerprint or face unlock. The PIN itself is asked
// for, checked and stored by the PIN screen this one opens.
class SecurityController : public BaseViewController,
                           public PinCodeViewControllerDelegate,
                           public LKPopoverViewDelegate,
                           public LKPopoverViewDataSource {
    Q_OBJECT

public:
    explicit SecurityController(QWidget* parent = nullptr);

    void pinAction(ToggleSwitch* sender);
    void intervalAction();
    void changePinAction();
    void biometricAction(ToggleSwitch* sender);
    void authenticateBiometric();

    // PinCodeViewControllerDelegate
    void pinDidSetSuccessfully() override;
    void didLogout() override;
    void pinEnterCorrectly() override;
    void closePinScreen() override;

    // The time-out choices
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    const QStringList& timeoutStringArray() const { return timeoutStringArray_; }
    const QList<qint64>& timeoutIntervalArray() const { return timeoutIntervalArray_; }
    qint64 currentTimeoutValue() const { return currentTimeoutValue_; }
    LKPopoverView* popoverTimeout() const { return popoverTimeout_; }

protected:
    void viewDidLoad() override;

private:
    void build();
    void localization();
    void loadData();
    void setupUI();
    void presentPinScreen(qint64 state);

    LKLabel* lblPinTitle_ = nullptr;
    ToggleSwitch* switchPin_ = nullptr;
    QWidget* vTimeInterval_ = nullptr;
    LKLabel* lblIntervalTitle_ = nullptr;
    LKLabel* lblIntervalValue_ = nullptr;
    LKButton* btnInterval_ = nullptr;
    QWidget* vChangePin_ = nullptr;
    LKLabel* lblChangePin_ = nullptr;
    LKButton* btnChangePin_ = nullptr;
    QWidget* vBiometric_ = nullptr;
    LKLabel* lblBiometricTitle_ = nullptr;
    ToggleSwitch* switchBiometric_ = nullptr;

    QStringList timeoutStringArray_;
    QList<qint64> timeoutIntervalArray_;
    LKPopoverView* popoverTimeout_ = nullptr;
    qint64 currentTimeoutValue_ = 0;
};
