#include "screens/setting/security_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/biometric.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "platform/user_defaults.h"
#include "session/app_run_state.h"
#include "screens/setting/security_timeout.h"
#include "session/pin_store.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/preference_keys.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace {

// One white row of the settings: the title on the left, `trailing` on the right.
QWidget* makeRow(QWidget* parent, const QString& name, LKLabel* title, QWidget* trailing)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    platform::ui::setBackgroundColor(row, Qt::white);
    row->setFixedHeight(kButtonHeightBig + kPaddingSmall);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPadding, 0, kPadding, 0);
    layout->addWidget(title, 1);
    if (trailing)
        layout->addWidget(trailing);
    return row;
}

}  // namespace

SecurityController::SecurityController(QWidget* parent)
    : BaseViewController(parent)
{
    timeoutStringArray_ = SecurityTimeout::texts(QStringLiteral("Setting"));
    timeoutIntervalArray_ = SecurityTimeout::intervals();
    popoverTimeout_ = BaseView::create<LKPopoverView>(this);
    popoverTimeout_->setObjectName(QStringLiteral("popoverTimeout"));
    popoverTimeout_->hide();
}

void SecurityController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    localization();
    loadData();
    setupUI();
}

void SecurityController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPadding, 0, 0);
    column->setSpacing(1);
    const auto titleStyle = LKLabelStyle::forSizeCode(3);

    lblPinTitle_ = new LKLabel(this, titleStyle);
    lblPinTitle_->setObjectName(QStringLiteral("lblPinTitle"));
    switchPin_ = new ToggleSwitch(this);
    switchPin_->setObjectName(QStringLiteral("switchPin"));
    column->addWidget(makeRow(this, QStringLiteral("vPin"), lblPinTitle_, switchPin_));

    lblIntervalTitle_ = new LKLabel(this, titleStyle);
    lblIntervalTitle_->setObjectName(QStringLiteral("lblIntervalTitle"));
    btnInterval_ = LKButton::initWithTitle(QString(), Qt::transparent, UIColorExt::blueColor(), {});
    btnInterval_->setObjectName(QStringLiteral("btnInterval"));
    lblIntervalValue_ = new LKLabel(btnInterval_, LKLabelStyle::forSizeCode(3, LabelWeight::Regular,
                                                                              UIColorExt::blueColor(), Qt::AlignRight | Qt::AlignVCenter));
    lblIntervalValue_->setObjectName(QStringLiteral("lblIntervalValue"));
    lblIntervalValue_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* valueLayout = new QHBoxLayout(btnInterval_);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    valueLayout->addWidget(lblIntervalValue_);
    btnInterval_->setMinimumWidth(kButtonHeightBig * 3);
    vTimeInterval_ = makeRow(this, QStringLiteral("vTimeInterval"), lblIntervalTitle_, btnInterval_);
    column->addWidget(vTimeInterval_);

    lblChangePin_ = new LKLabel(this, titleStyle);
    lblChangePin_->setObjectName(QStringLiteral("lblChangePin"));
    vChangePin_ = makeRow(this, QStringLiteral("vChangePin"), lblChangePin_, nullptr);
    // The whole row is the button.
    btnChangePin_ = LKButton::initWithTitle(QString(), Qt::transparent, {});
    btnChangePin_->setObjectName(QStringLiteral("btnChangePin"));
    btnChangePin_->setParent(vChangePin_);
    platform::ui::pin(btnChangePin_, platform::ui::fillParent());
    column->addWidget(vChangePin_);

    lblBiometricTitle_ = new LKLabel(this, titleStyle);
    lblBiometricTitle_->setObjectName(QStringLiteral("lblBiometricTitle"));
    switchBiometric_ = new ToggleSwitch(this);
    switchBiometric_->setObjectName(QStringLiteral("switchBiometric"));
    vBiometric_ = makeRow(this, QStringLiteral("vBiometric"), lblBiometricTitle_, switchBiometric_);
    column->addWidget(vBiometric_);
    column->addStretch(1);

    switchPin_->setCheckable(true);
    switchBiometric_->setCheckable(true);
    connect(switchPin_, &QAbstractButton::clicked, this, [this] { pinAction(switchPin_); });
    connect(btnInterval_, &QPushButton::clicked, this, [this] { intervalAction(); });
    connect(btnChangePin_, &QPushButton::clicked, this, [this] { changePinAction(); });
    connect(switchBiometric_, &QAbstractButton::clicked, this, [this] { biometricAction(switchBiometric_); });
}

void SecurityController::localization()
{
    lblPinTitle_->setText(platform::localized(QStringLiteral("Security-Pin"), "Setting"));
    setTitle(platform::localized(QStringLiteral("Options-Security"), "Setting"));
    lblIntervalTitle_->setText(platform::localized(QStringLiteral("Security-Timeout"), "Setting"));
    lblIntervalValue_->clear();
    lblChangePin_->setText(platform::localized(QStringLiteral("Security-ChangePin"), "Setting"));
    lblBiometricTitle_->setText(platform::localized(QStringLiteral("Security-TouchID"), "Setting"));
}

void SecurityController::loadData()
{
    const bool lockOn = PinStore::hasPin();
    switchPin_->setChecked(lockOn);
    vTimeInterval_->setVisible(lockOn);
    vChangePin_->setVisible(lockOn);

    auto& defaults = platform::UserDefaults::standard();
    currentTimeoutValue_ = defaults.integerForKey(kUserPrefKeyPinTimeout);
    const qsizetype index = std::max<qsizetype>(0, timeoutIntervalArray_.indexOf(currentTimeoutValue_));
    lblIntervalValue_->setText(timeoutStringArray_.value(index));

    switchBiometric_->setChecked(defaults.boolForKey(kUserPrefKeyTouchID));
    vBiometric_->setVisible(false);
    if (!lockOn)
        return;
    const auto& biometric = platform::Biometric::shared();
    if (biometric.isTouchIDAvailable()) {
        vBiometric_->setVisible(true);
        lblBiometricTitle_->setText(platform::localized(QStringLiteral("Security-TouchID"), "Setting"));
    }
    if (biometric.isFaceIDAvailable()) {
        vBiometric_->setVisible(true);
        lblBiometricTitle_->setText(platform::localized(QStringLiteral("Security-FaceID"), "Setting"));
    }
}

void SecurityController::setupUI()
{
    popoverTimeout_->setDelegate(this);
    popoverTimeout_->setDataSource(this);
}

void SecurityController::presentPinScreen(qint64 state)
{
    PinCodeViewController::presentWithState(this, state, this, ModalPresentationStyle::FullScreen);
}

void SecurityController::pinAction(ToggleSwitch* sender)
{
    presentPinScreen(sender->isChecked() ? PinCodeStateNew : PinCodeStateTurnOff);
}

void SecurityController::changePinAction()
{
    presentPinScreen(PinCodeStateOld);
}

void SecurityController::intervalAction()
{
    const QPoint centre = btnInterval_->mapTo(window(), btnInterval_->rect().center());
    const bool upperHalf = centre.y() < platform::Screen::main().height() / 2;
    popoverTimeout_->showPopoverFromViewWithPopoverType(
        btnInterval_, upperHalf ? platform::ui::Popover::Direction::Down : platform::ui::Popover::Direction::Up);
}

void SecurityController::biometricAction(ToggleSwitch* sender)
{
    if (!sender->isChecked()) {
        auto& defaults = platform::UserDefaults::standard();
        defaults.removeObjectForKey(kUserPrefKeyTouchID);
        defaults.synchronize();
        return;
    }
    authenticateBiometric();
}

void SecurityController::authenticateBiometric()
{
    auto& biometric = platform::Biometric::shared();
    if (biometric.canEvaluatePolicy(platform::Biometric::kBiometricsOnly))
        return;
    const QString reason = biometric.isTouchIDAvailable() ? platform::localized(QStringLiteral("Confirm your fingerprint to authenticate."), "Setting")
                                                          : platform::localized(QStringLiteral("Confirm your face to authenticate."), "Setting");
    QPointer<ToggleSwitch> toggle = switchBiometric_;
    biometric.evaluatePolicy(platform::Biometric::kBiometricsOnly, reason, QString(), QString(),
                             [toggle](bool success, int) {
                                 if (success) {
                                     auto& defaults = platform::UserDefaults::standard();
                                     defaults.setObject(true, kUserPrefKeyTouchID);
                                     defaults.synchronize();
                                 } else if (toggle) {
                                     toggle->setChecked(false);
                                 }
                             });
}

void SecurityController::pinDidSetSuccessfully()
{
    showSuccessNotificationWithMessage(platform::localized(QStringLiteral("Security-PinSetSuccess"), "Setting"));
    loadData();
}

void SecurityController::didLogout()
{
    // The session is gone: the walkthrough takes the window, as after any sign-out.
    dismissViewController(true);
    AppRunState::gotoWalkthroughScreen();
}

void SecurityController::pinEnterCorrectly()
{
    loadData();
}

void SecurityController::closePinScreen()
{
    switchPin_->setChecked(PinStore::hasPin());
}

qint64 SecurityController::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    Q_UNUSED(view);
    return timeoutIntervalArray_.size();
}

QString SecurityController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    return timeoutStringArray_.value(index);
}

bool SecurityController::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    return index >= 0 && index < timeoutIntervalArray_.size() && timeoutIntervalArray_[index] == currentTimeoutValue_;
}

QIcon SecurityController::popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    Q_UNUSED(index);
    return QIcon();
}

void SecurityController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    Q_UNUSED(view);
    if (index < 0 || index >= timeoutIntervalArray_.size())
        return;
    currentTimeoutValue_ = timeoutIntervalArray_[index];
    platform::UserDefaults::standard().setObject(currentTimeoutValue_, kUserPrefKeyPinTimeout);
    lblIntervalValue_->setText(timeoutStringArray_[index]);
}
