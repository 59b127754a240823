#include "screens/setting/pin_code_view.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/lk_pin_indicator.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/system_sound.h"
#include "session/pin_store.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The keypad's height on screens taller than 568 points: four rows of 70.
constexpr int kKeypadHeight = 4 * 70;

QString text(const char* key)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

// The states whose entry must match the PIN that is set.
bool checksSavedPin(qint64 state)
{
    return state == PinCodeStateOld || state == PinCodeStateTurnOff || state == PinCodeStateOpen;
}

}  // namespace

PinCodeView::PinCodeView(QWidget* parent)
    : BaseView(parent)
{
}

void PinCodeView::initialization()
{
    BaseView::initialization();
    build();
    lblError_->setVisible(false);
    keyboard_->setDelegate(this);
    keyboard_->setEnabled(true);
    btnForgotPin_->setText(text("Security-ForgotPin"));
    btnBack_->setText(text("Common-Back"));
    currentPosition_ = -1;
    pinString_.clear();
    extraPinString_.clear();
    // The buttons answer as soon as they are touched.
    connect(btnBack_, &QPushButton::pressed, this, [this] {
        if (auto* target = delegate())
            target->btnBackDidClick();
    });
    connect(btnForgotPin_, &QPushButton::pressed, this, [this] {
        if (auto* target = delegate())
            target->forgotPinDidClick();
    });
}

void PinCodeView::build()
{
    const auto& screen = platform::Screen::main();
    const int longer = std::max(screen.width(), screen.height());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, screen.safeAreaInsets().top() + (longer == 812 ? 2 : kPaddingSmall),
                               kPadding, screen.safeAreaInsets().bottom() + kPadding);
    column->setSpacing(0);

    auto* backRow = new QHBoxLayout;
    btnBack_ = LKButton::initWithTitle(QString(), Qt::transparent, Qt::white, {});
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    // The pad keeps its place whether the back button shows or not.
    QSizePolicy keepsItsPlace = btnBack_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    btnBack_->setSizePolicy(keepsItsPlace);
    backRow->addWidget(btnBack_);
    backRow->addStretch(1);
    column->addLayout(backRow);
    column->addSpacing(longer < 568 ? 0 : kPaddingMedium * 2);

    lblInstruction_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    lblInstruction_->setObjectName(QStringLiteral("lblInstruction"));
    column->addWidget(lblInstruction_);
    column->addSpacing(kPaddingMedium);

    pinIndicator_ = BaseView::create<LKPinIndicator>(this);
    pinIndicator_->setObjectName(QStringLiteral("pinIndicator"));
    pinIndicator_->setFixedSize(kLabelSizeSmall * 12, kLabelSizeSmall * 2);
    column->addWidget(pinIndicator_, 0, Qt::AlignHCenter);
    column->addSpacing(kPadding);

    lblError_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, Qt::white, Qt::AlignCenter));
    lblError_->setObjectName(QStringLiteral("lblError"));
    lblError_->setText(QStringLiteral("-"));
    column->addWidget(lblError_);
    column->addStretch(1);

    keyboard_ = BaseView::create<LKKeyboard>(this);
    keyboard_->setObjectName(QStringLiteral("keyboard"));
    // Small screens give the keypad a third of the pad; the others a fixed height.
    if (longer <= 568)
        column->addWidget(keyboard_, 1);
    else {
        keyboard_->setFixedHeight(kKeypadHeight);
        column->addWidget(keyboard_);
    }
    column->addSpacing(kPaddingSmall);

    btnForgotPin_ = LKButton::initWithTitle(QString(), Qt::transparent, Qt::white, {});
    btnForgotPin_->setObjectName(QStringLiteral("btnForgotPin"));
    column->addWidget(btnForgotPin_, 0, Qt::AlignHCenter);
}

void PinCodeView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), UIColorExt::navyBlueColor());
}

void PinCodeView::setPinCodeState(qint64 state)
{
    currentState_ = state;
    changePinBasedOnState(state);
}

void PinCodeView::changePinBasedOnState(qint64 state)
{
    struct Look {
        const char* instruction;
        bool forgotShown;
        bool backShown;
    };
    Look look{};
    switch (state) {
    case PinCodeStateNew: look = {"Security-NewPin", false, true}; break;
    case PinCodeStateConfirm: look = {"Security-ConfirmPin", false, true}; break;
    case PinCodeStateOld: look = {"Security-OldPin", true, true}; break;
    case PinCodeStateTurnOff: look = {"Security-TurnOffPin", true, true}; break;
    case PinCodeStateOpen: look = {"Security-OpenPin", true, false}; break;
    default: return;
    }
    lblInstruction_->setText(text(look.instruction));
    btnForgotPin_->setVisible(look.forgotShown);
    btnBack_->setVisible(look.backShown);
    if (state == PinCodeStateConfirm)
        lblError_->setVisible(false);
}

void PinCodeView::keypadDidTapWithNumber(const QString& number)
{
    if (waiting_)
        return;
    if (currentPosition_ < 3) {
        ++currentPosition_;
        pinIndicator_->setIndicatorFullUntilIncludePosition(currentPosition_);
        (currentState_ == PinCodeStateConfirm ? extraPinString_ : pinString_).append(number);
    }
    if (currentPosition_ == 3) {
        cancelPendingCheck();
        const quint64 ticket = checkTicket_;
        platform::MainQueue::after(kCheckDelayMs, this, [this, ticket] {
            if (ticket == checkTicket_)
                handlePinOnComplete();
        });
    }
}

void PinCodeView::keypadDidTapWithActionDelete()
{
    if (currentPosition_ == -1)
        return;
    // An entry that is no longer complete is not checked.
    cancelPendingCheck();
    --currentPosition_;
    pinIndicator_->setIndicatorFullUntilIncludePosition(currentPosition_);
    QString& entry = currentState_ == PinCodeStateConfirm ? extraPinString_ : pinString_;
    entry.chop(1);
}

void PinCodeView::clearIndicator()
{
    currentPosition_ = -1;
    pinIndicator_->setIndicatorFullUntilIncludePosition(-1);
}

void PinCodeView::setErrorVisible(bool visible, const QString& error)
{
    lblError_->setVisible(visible);
    lblError_->setText(error);
    pinString_.clear();
    extraPinString_.clear();
}

void PinCodeView::handleOnWrongPIN()
{
    platform::SystemSound::play(platform::SystemSound::kVibrate);
    clearIndicator();
    setErrorVisible(true, text("Security-WrongPin"));
}

bool PinCodeView::matchesSavedPin(const QString& entry) const
{
    return savedPinMatcher_ && savedPinMatcher_(entry);
}

void PinCodeView::waitBeforeNextEntry()
{
    waiting_ = true;
    keyboard_->setEnabled(false);
    lblError_->setText(text("Security-TooManyAttempts"));
    platform::MainQueue::after(PinStore::kWaitSeconds * 1000, this, [this] {
        waiting_ = false;
        keyboard_->setEnabled(true);
        lblError_->setText(text("Security-WrongPin"));
    });
}

void PinCodeView::handlePinOnComplete()
{
    const QString& entry = currentState_ == PinCodeStateConfirm ? extraPinString_ : pinString_;
    if (currentPosition_ != 3 || entry.size() != 4)
        return;

    if (checksSavedPin(currentState_)) {
        if (currentState_ == PinCodeStateOld)
            clearIndicator();
        if (!matchesSavedPin(pinString_)) {
            handleOnWrongPIN();
            const int attempts = PinStore::recordFailedAttempt();
            if (attempts >= PinStore::kAttemptsBeforeSignOut) {
                if (auto* target = delegate())
                    target->pinAttemptsExhausted();
            } else if (attempts >= PinStore::kAttemptsBeforeWait) {
                waitBeforeNextEntry();
            }
            return;
        }
        PinStore::resetFailedAttempts();
    }

    switch (currentState_) {
    case PinCodeStateNew:
        currentState_ = PinCodeStateConfirm;
        clearIndicator();
        changePinBasedOnState(PinCodeStateConfirm);
        break;
    case PinCodeStateConfirm:
        if (extraPinString_ == pinString_) {
            if (auto* target = delegate())
                target->pinDidSubmitWithCode(pinString_, PinCodeStateConfirm);
        } else {
            currentState_ = PinCodeStateNew;
            handleOnWrongPIN();
            changePinBasedOnState(PinCodeStateNew);
        }
        break;
    case PinCodeStateOld:
        currentState_ = PinCodeStateNew;
        changePinBasedOnState(PinCodeStateNew);
        setErrorVisible(false, QStringLiteral("-"));
        break;
    case PinCodeStateTurnOff:
    case PinCodeStateOpen:
        if (auto* target = delegate())
            target->pinDidSubmitWithCode(pinString_, currentState_);
        break;
    default:
        break;
    }
}
