#pragma once

#include "components/base_view_controller.h"

#include <QString>

class LKButton;
class LKLabel;
class ToggleSwitch;
namespace platform::ui {
class ImageView;
}

// How a received push is signalled (sound, vibration) and whether the user wants the payment
// notifications. Each choice is a preference, stored as soon as it changes; the payment choice
// also sends the user's "manage_id" tag to the push service (the manage id, or "0" when off).
class PushNotificationController : public BaseViewController {
    Q_OBJECT
public:
    explicit PushNotificationController(QWidget* parent = nullptr);
    ~PushNotificationController() override;

    void soundAction(ToggleSwitch* sender);
    void vibrateAction(ToggleSwitch* sender);
    void receiveNotificationAction(LKButton* sender);

    // Whether the payment choice is on, as the button shows it.
    bool isPaySelected() const { return paySelected_; }
    // The check picture of the payment choice: "Selected" or "UnSelected".
    QString payImageName() const { return payImageName_; }

protected:
    void viewDidLoad() override;

private:
    void build();
    void localization();
    void loadData();
    void showPayChoice(bool selected);

    LKLabel* lblNotificationTitle_ = nullptr;
    LKLabel* lblSound_ = nullptr;
    ToggleSwitch* switchSound_ = nullptr;
    LKLabel* lblVibrate_ = nullptr;
    ToggleSwitch* switchVibrate_ = nullptr;
    LKLabel* lblNotifyMe_ = nullptr;
    LKLabel* lblReceivePaymnetDescription_ = nullptr;
    platform::ui::ImageView* imgPayNotification_ = nullptr;
    LKButton* btnPayNotification_ = nullptr;
    bool paySelected_ = false;
    QString payImageName_;
};
