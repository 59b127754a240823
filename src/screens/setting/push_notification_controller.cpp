/*
 * Shows the push notification settings, two switches and one selectable payment row, and writes
 * each choice to the user defaults the moment it is tapped. The widgets are built first, then
 * given their texts, then set from the stored preferences. Sound and vibration are only stored,
 * while the payment choice is also passed on to the signed-in user's subscription. `paySelected_`
 * holds the payment choice, and the row's button and picture follow it.
 */
#include "screens/setting/push_notification_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "platform/user_defaults.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Width and height of the check picture in the payment row, in Qt's device-independent pixels.
constexpr int kCheckSide = 20;

// All texts of this screen pass through here, so that each key is looked up with "Setting".
QString settingText(const char* key)
{
    return platform::localized(key, "Setting");
}

// One white row: `leading` on the left, `trailing` (if any) on the right.
QWidget* makeRow(QWidget* parent, const QString& name, QWidget* leading, QWidget* trailing)
{
    // The layout makes `leading` and `trailing` children of the row, whatever parent they were
    // created with. `leading` takes all spare width and `trailing` keeps its own. The height is
    // only a minimum, so a wrapped text can make the row taller. The caller still has to add the
    // row to a layout.
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    platform::ui::setBackgroundColor(row, Qt::white);
    row->setMinimumHeight(kButtonHeightBig + kPaddingSmall);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    layout->setSpacing(kPaddingSmall);
    layout->addWidget(leading, 1);
    if (trailing)
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    return row;
}

// Synchronized on each call, so a choice does not wait for a save step when the screen closes;
// there is none.
void storeChoice(const QString& key, bool on)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(on, key);
    defaults.synchronize();
}

}  // namespace

PushNotificationController::PushNotificationController(QWidget* parent) : BaseViewController(parent) {}

PushNotificationController::~PushNotificationController()
{
    platform::logRelease(__FILE__);
}

void PushNotificationController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: build creates the labels, switches and button that the next two calls
    // use.
    build();
    localization();
    loadData();
}

void PushNotificationController::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPadding, 0, 0);
    // The one-pixel gap lets the page's ground colour show between neighbouring white rows as a
    // thin dividing line.
    column->setSpacing(1);
    const auto titleStyle = LKLabelStyle::forSizeCode(3);

    lblNotificationTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::greyTextColor()));
    lblNotificationTitle_->setObjectName(QStringLiteral("lblNotificationTitle"));
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(kPadding, 0, kPadding, kPaddingSmall);
    heading->addWidget(lblNotificationTitle_);
    column->addLayout(heading);

    lblSound_ = new LKLabel(this, titleStyle);
    lblSound_->setObjectName(QStringLiteral("lblSound"));
    switchSound_ = new ToggleSwitch(this);
    switchSound_->setObjectName(QStringLiteral("switchSound"));
    switchSound_->setCheckable(true);
    column->addWidget(makeRow(this, QStringLiteral("vSound"), lblSound_, switchSound_));

    lblVibrate_ = new LKLabel(this, titleStyle);
    lblVibrate_->setObjectName(QStringLiteral("lblVibrate"));
    switchVibrate_ = new ToggleSwitch(this);
    switchVibrate_->setObjectName(QStringLiteral("switchVibrate"));
    switchVibrate_->setCheckable(true);
    column->addWidget(makeRow(this, QStringLiteral("vVibrate"), lblVibrate_, switchVibrate_));

    lblNotifyMe_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::greyTextColor()));
    lblNotifyMe_->setObjectName(QStringLiteral("lblNotifyMe"));
    auto* notifyMe = new QHBoxLayout;
    notifyMe->setContentsMargins(kPadding, kPadding, kPadding, kPaddingSmall);
    notifyMe->addWidget(lblNotifyMe_);
    column->addLayout(notifyMe);

    // The payment choice: the check picture and the text, the whole row its button.
    auto* payContent = new QWidget(this);
    auto* payLayout = new QHBoxLayout(payContent);
    payLayout->setContentsMargins(0, 0, 0, 0);
    payLayout->setSpacing(kPaddingSmall);
    imgPayNotification_ = new platform::ui::ImageView(payContent, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgPayNotification_->setObjectName(QStringLiteral("imgPayNotification"));
    imgPayNotification_->setFixedSize(kCheckSide, kCheckSide);
    payLayout->addWidget(imgPayNotification_, 0, Qt::AlignVCenter);
    lblReceivePaymnetDescription_ = new LKLabel(payContent, titleStyle);
    lblReceivePaymnetDescription_->setObjectName(QStringLiteral("lblReceivePaymnetDescription"));
    lblReceivePaymnetDescription_->setWordWrap(true);
    payLayout->addWidget(lblReceivePaymnetDescription_, 1);
    // There is no trailing widget: picture and text together are the leading part and fill the
    // row's width.
    QWidget* payRow = makeRow(this, QStringLiteral("vPayNotification"), payContent, nullptr);
    // No title and a transparent ground, so the picture and text beneath the button stay visible.
    btnPayNotification_ = LKButton::initWithTitle(QString(), Qt::transparent, {});
    btnPayNotification_->setObjectName(QStringLiteral("btnPayNotification"));
    // Its selected (checked) state mirrors the preference.
    btnPayNotification_->setCheckable(true);
    // The button lies over the row instead of sitting in its layout. Being added after the
    // content, it is stacked on top and takes the clicks meant for the picture and the text.
    // Pinning it to fill the row keeps this true at every size.
    btnPayNotification_->setParent(payRow);
    platform::ui::pin(btnPayNotification_, platform::ui::fillParent());
    column->addWidget(payRow);
    column->addStretch(1);

    // `clicked` comes from the user and not from setChecked, so loadData and showPayChoice can set
    // the buttons without writing the preferences back. With `toggled`, opening the screen could
    // already trigger a store.
    connect(switchSound_, &QAbstractButton::clicked, this, [this] { soundAction(switchSound_); });
    connect(switchVibrate_, &QAbstractButton::clicked, this, [this] { vibrateAction(switchVibrate_); });
    connect(btnPayNotification_, &QPushButton::clicked, this, [this] { receiveNotificationAction(btnPayNotification_); });
}

void PushNotificationController::localization()
{
    lblNotificationTitle_->setText(settingText("Options-PushNotification"));
    setTitle(settingText("Options-PushNotification"));
    lblSound_->setText(settingText("Notification-Sound"));
    lblVibrate_->setText(settingText("Notification-Vibrate"));
    lblNotifyMe_->setText(settingText("Notification-NotifyMe"));
    lblReceivePaymnetDescription_->setText(settingText("Notification-LekoraPaySubscription"));
}

void PushNotificationController::loadData()
{
    // Reads the same three keys that the actions below write, so the screen opens with the choices
    // last stored.
    const auto& defaults = platform::UserDefaults::standard();
    switchSound_->setChecked(defaults.boolForKey(kUserPrefKeyPushNotificationSound));
    switchVibrate_->setChecked(defaults.boolForKey(kUserPrefKeyPushNotificationVibrate));
    showPayChoice(defaults.boolForKey(kUserPrefKeyLekoraPayNotification));
}

// The one place that changes the payment choice on screen. The flag, the button's checked state
// and the picture are set together here; changing one of them elsewhere would let them drift
// apart.
void PushNotificationController::showPayChoice(bool selected)
{
    paySelected_ = selected;
    btnPayNotification_->setChecked(selected);
    payImageName_ = selected ? QStringLiteral("Selected") : QStringLiteral("UnSelected");
    imgPayNotification_->setImage(UIImageExt::imageNamed(payImageName_));
}

void PushNotificationController::soundAction(ToggleSwitch* sender)
{
    // Qt flips a checkable button before it emits `clicked`, so isChecked is already the new
    // choice. The same holds for vibration.
    storeChoice(kUserPrefKeyPushNotificationSound, sender->isChecked());
}

void PushNotificationController::vibrateAction(ToggleSwitch* sender)
{
    storeChoice(kUserPrefKeyPushNotificationVibrate, sender->isChecked());
}

void PushNotificationController::receiveNotificationAction(LKButton*)
{
    // The new choice comes from `paySelected_`, not from the button, which Qt has already flipped.
    // Example: with the choice off, a click checks the button, `selected` becomes true, and
    // showPayChoice sets the button to checked, which it already is.
    const bool selected = !paySelected_;
    showPayChoice(selected);
    // Stored before the user is told: the subscription call below takes no argument, so the choice
    // can reach it only through the settings.
    storeChoice(kUserPrefKeyLekoraPayNotification, selected);
    // Nobody signed in: the choice is stored, no tag is sent.
    if (const std::shared_ptr<User> user = User::defaultUser())
        user->subscribeLekoraPayNotificationBasedOnSettings();
}
