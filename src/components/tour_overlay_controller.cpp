#include "components/tour_overlay_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/screen.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kNarrowScreenLimit = 414;
constexpr int kWideCalloutWidth = 382;
constexpr int kCalloutMargin = 32;
constexpr int kCalloutRadius = 8;
constexpr int kCloseSide = 44;

}  // namespace

// --- The overlay ---

TourOverlayController::TourOverlayController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    // The real screen stays in view and in charge under the overlay: its going is no new visit
    // of that screen (which would start its tour, or the chooser of the tours, again).
    setLeavesScreensBelowAppeared(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TourOverlayController::presentOver(platform::ui::ViewController* host, TourOverlayController* overlay)
{
    if (!overlay)
        return;
    if (!host) {
        delete overlay;
        return;
    }
    overlay->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    host->presentViewController(overlay, false);
}

int TourOverlayController::popupWidth(int screenWidth)
{
    return screenWidth <= kNarrowScreenLimit ? screenWidth - kCalloutMargin : kWideCalloutWidth;
}

bool TourOverlayController::isTabletLayout()
{
    return platform::Screen::main().isTablet();
}

void TourOverlayController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    topPadding_ = platform::Screen::main().safeAreaInsets().top();
}

QAbstractButton* TourOverlayController::makeCloseButton(std::function<void()> action)
{
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-close-white")));
    close->setIconSize(QSize(24, 24));
    close->setFixedSize(kCloseSide, kCloseSide);
    KitStyles::iconButton(close);
    connect(close, &QToolButton::clicked, this, std::move(action));
    return close;
}

void TourOverlayController::placeCloseButtonAtBottom(QAbstractButton* close)
{
    if (!close)
        return;
    const int bottom = platform::Screen::main().safeAreaInsets().bottom();
    close->move((width() - close->width()) / 2, height() - bottom - close->height() - kPaddingMedium);
    close->raise();
}

QRect TourOverlayController::placeOf(const QWidget* real) const
{
    if (!real || !real->isVisible())
        return QRect();
    const QRect place(real->mapToGlobal(QPoint(0, 0)), real->size());
    // What the widgets it lies in leave of it in sight.
    QRect seen = place;
    for (const QWidget* outer = real->parentWidget(); outer && !seen.isEmpty(); outer = outer->parentWidget())
        seen &= QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    if (seen.isEmpty())
        return QRect();
    return place.translated(-mapToGlobal(QPoint(0, 0)));
}

QRect TourOverlayController::placeOn(QWidget* real, const QRect& designed)
{
    follow(real);
    const QRect place = placeOf(real);
    return place.isEmpty() ? designed : place;
}

QWidget* TourOverlayController::realPart(TourPart part) const
{
    // The screen the overlay was presented over, unless another one was named.
    QObject* shown = partsSource_ ? partsSource_.data() : static_cast<QObject*>(presentingViewController());
    auto* source = shown ? qobject_cast<TourPartsSource*>(shown) : nullptr;
    return source ? source->tourPart(part) : nullptr;
}

void TourOverlayController::follow(QWidget* real)
{
    for (QWidget* widget = real; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget == this || followed_.contains(QPointer<QWidget>(widget)))
            continue;
        widget->installEventFilter(this);
        followed_.append(widget);
    }
}

bool TourOverlayController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != this && followed_.contains(QPointer<QWidget>(qobject_cast<QWidget*>(watched))))
            placeParts();
        break;
    default:
        break;
    }
    return BaseViewController::eventFilter(watched, event);
}

void TourOverlayController::showEvent(QShowEvent* event)
{
    BaseViewController::showEvent(event);
    placeParts();
}

void TourOverlayController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), UIColorExt::blackOverlayColor());
}

void TourOverlayController::dismissThen(std::function<void()> then)
{
    dismissViewController(false, std::move(then));
}

// --- The dashed outline ---

TourHighlightBox::TourHighlightBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TourHighlightBox::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TourHighlightBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, kLineWidth);
    // A dash pattern counts in line widths.
    pen.setDashPattern({kDash / kLineWidth, kGap / kLineWidth});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = kLineWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kCornerRadius, kCornerRadius);
}

// --- The callout ---

TourCalloutView::TourCalloutView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tourCallout"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kPaddingSmall);

    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(LabelSizeRegular, LabelWeight::Bold));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setWordWrap(true);
    layout->addWidget(titleLabel_);

    contentLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(LabelSizeSmall));
    contentLabel_->setObjectName(QStringLiteral("contentLabel"));
    contentLabel_->setWordWrap(true);
    layout->addWidget(contentLabel_);

    buttons_ = new QHBoxLayout;
    buttons_->setContentsMargins(0, kPaddingSmall, 0, 0);
    buttons_->setSpacing(kPaddingSmall);
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
}

void TourCalloutView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), kCalloutRadius, kCalloutRadius);
}

void TourCalloutView::setTexts(const QString& title, const QString& content)
{
    titleLabel_->setText(title);
    contentLabel_->setText(content);
}

LKButton* TourCalloutView::addButton(const QString& name, const QString& title, std::function<void()> action,
                                     bool secondary)
{
    LKButton* button = secondary ? LKButton::initWithTitle(title, Qt::white, UIColorExt::dodgerBlueColor(), std::move(action))
                                 : LKButton::initWithTitle(title, UIColorExt::dodgerBlueColor(), std::move(action));
    button->setObjectName(name);
    button->setMinimumHeight(kButtonHeightTiny);
    button->setMinimumWidth(button->sizeHint().width() + 2 * kPadding);
    // The row starts with a stretch: secondary buttons go before it, the main ones after it.
    if (secondary)
        buttons_->insertWidget(0, button);
    else
        buttons_->addWidget(button);
    return button;
}

void TourCalloutView::setCalloutWidth(int width)
{
    setFixedWidth(width);
    setFixedHeight(layout()->heightForWidth(width) > 0 ? layout()->heightForWidth(width) : sizeHint().height());
}
