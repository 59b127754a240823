#include "screens/transaction/lines/amount_sheet_controller.h"

#include "components/lk_label.h"
#include "platform/screen.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

using platform::ui::Animation;

AmountSheetController::AmountSheetController(const Metrics& metrics, QWidget* parent)
    : BaseViewController(parent)
    , metrics_(metrics)
    , bottomOffset_(metrics.hiddenOffset)
{
}

void AmountSheetController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setAttribute(Qt::WA_TranslucentBackground);
    vCancel_ = new QWidget(this);
    vCancel_->setObjectName(QStringLiteral("vCancel"));
    platform::ui::setBackgroundColor(vCancel_, Qt::black);
    Animation::setOpacity(vCancel_, 0);
    platform::ui::addTapRecognizer(vCancel_, [this] { backdropTapped(); });

    vMain_ = new QWidget(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, Qt::white);
    vMain_->installEventFilter(this);
    sheetLayout_ = new QVBoxLayout(vMain_);
    // The bottom 10 points lie below the screen's edge at rest.
    sheetLayout_->setContentsMargins(kPadding, kPadding, kPadding, kPadding + 10);
    sheetLayout_->setSpacing(kPaddingSmall);
    placeSheet();
}

platform::ui::TextField* AmountSheetController::makeAmountField(const QString& name, std::function<void()> changed)
{
    constexpr int kMaxLength = 26;
    auto* field = new platform::ui::TextField(vMain_);
    field->setObjectName(name);
    field->setFrame(false);
    field->setFont(LKLabelStyle::forSizeCode(2).font);
    field->setShouldChangeCharacters([field](int location, int length, const QString& replacement) {
        return AmountInput::acceptsChange(field->text(), location, length, replacement, kMaxLength);
    });
    connect(field, &QLineEdit::textEdited, this, [changed = std::move(changed)] {
        if (changed)
            changed();
    });
    connect(field, &QLineEdit::returnPressed, this, [this, field] {
        field->clearFocus();
        setPanEnabled(true);
    });
    return field;
}

void AmountSheetController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    QPointer<AmountSheetController> self(this);
    animateOffset(kRestOffset, kOpenMs, [self] {
        if (self && !self->closing_)
            Animation::setOpacity(self->vCancel_, kBackdropAlpha);
    });
}

void AmountSheetController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    placeSheet();
}

void AmountSheetController::placeSheet()
{
    if (!vMain_)
        return;
    vCancel_->setGeometry(rect());
    const int sheetHeight = std::max(vMain_->sizeHint().height(), vMain_->minimumSizeHint().height());
    vMain_->setGeometry(0, int(height() - sheetHeight - bottomOffset_), width(), sheetHeight);
    vMain_->raise();
}

void AmountSheetController::setBottomOffset(double offset)
{
    bottomOffset_ = offset;
    placeSheet();
}

void AmountSheetController::animateOffset(double to, int ms, std::function<void()> then)
{
    const double from = bottomOffset_;
    QPointer<AmountSheetController> self(this);
    Animation::animate(
        this, "sheetOffset", ms,
        [self, from, to](double progress) {
            if (self)
                self->setBottomOffset(from + (to - from) * progress);
        },
        std::move(then));
}

void AmountSheetController::closeView(int ms, std::function<void()> then)
{
    if (closing_)
        return;
    closing_ = true;
    Animation::fade(vCancel_, 0, ms);
    QPointer<AmountSheetController> self(this);
    animateOffset(metrics_.hiddenOffset, ms, [self, then = std::move(then)] {
        if (self)
            self->dismissViewController(false, then);
    });
}

void AmountSheetController::gestureMove(double y, bool ended)
{
    if (!panEnabled_ || closing_)
        return;
    const double screenHeight = platform::Screen::main().height();
    const double topPadding = Helpers::getTopPadding();
    if (y >= metrics_.closeDistance) {
        closeView(200);
    } else if (-y > screenHeight - topPadding - metrics_.upperMargin) {
        animateOffset(kRestOffset, 300);
    } else if (ended) {
        animateOffset(kRestOffset, metrics_.returnMs);
    } else {
        setBottomOffset(-y - 10);
    }
}

bool AmountSheetController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vMain_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressY_ = static_cast<QMouseEvent*>(event)->globalPosition().y();
            dragging_ = true;
            break;
        case QEvent::MouseMove:
            if (dragging_)
                gestureMove(static_cast<QMouseEvent*>(event)->globalPosition().y() - pressY_, false);
            break;
        case QEvent::MouseButtonRelease:
            if (dragging_)
                gestureMove(static_cast<QMouseEvent*>(event)->globalPosition().y() - pressY_, true);
            dragging_ = false;
            break;
        default:
            break;
        }
    }
    return BaseViewController::eventFilter(watched, event);
}
