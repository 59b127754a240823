#include "components/tour_overlay_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int kNarrowScreenLimit = 414;
constexpr int kWideCalloutWidth = 382;
constexpr int kCalloutMargin = 32;
constexpr int kCalloutRadius = 8;
constexpr int kCloseSide = 44;
// The close control's search for a clear place: its step along an edge, and the room it keeps.
constexpr int kCloseStep = 4;
constexpr int kCloseRoom = 4;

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

namespace {

// What `widget` shows that a control laid over it would cover, in its own coordinates: a label's
// text (as wide and as tall as its lines, placed by its alignment), the whole of a button, field,
// floating button, callout or highlight; nothing for any other widget (grounds, containers).
QRect shownPartOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return label->pixmap().isNull() ? QRect() : label->rect();
        if (label->textFormat() == Qt::RichText)
            return label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()) & label->contentsRect();
    }
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const platform::ui::FloatingActionButton*>(widget) || qobject_cast<const TourCalloutView*>(widget) ||
        qobject_cast<const TourHighlightBox*>(widget))
        return widget->rect();
    return QRect();
}

// `part` of `widget` (in its coordinates) as far as the widgets it lies in leave it in sight, on
// the screen.
QRect seenOnScreen(const QWidget* widget, QRect part)
{
    part.translate(widget->mapToGlobal(QPoint(0, 0)));
    for (const QWidget* outer = widget->parentWidget(); outer && !part.isEmpty(); outer = outer->parentWidget())
        part &= QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    return part;
}

}  // namespace

void TourOverlayController::placeCloseButton(QAbstractButton* close)
{
    if (!close)
        return;
    // What the step and the screen beneath show, in the overlay's coordinates.
    QList<QRect> taken;
    const auto take = [&](const QWidget* widget) {
        const QRect part = shownPartOf(widget);
        if (!part.isEmpty())
            taken.append(seenOnScreen(widget, part).translated(-mapToGlobal(QPoint(0, 0))));
    };
    for (const QWidget* part : findChildren<QWidget*>()) {
        if (part != close && !close->isAncestorOf(part) && part->isVisibleTo(this))
            take(part);
    }
    for (const QWidget* beneath : window()->findChildren<QWidget*>()) {
        if (beneath != this && !isAncestorOf(beneath) && beneath->isVisible())
            take(beneath);
    }

    // Along the bottom edge, from its centre outwards, then along the top edge below the inset,
    // then just under and just over the step's callout.
    const QMargins insets = platform::Screen::main().safeAreaInsets();
    const QSize side = close->size();
    QList<int> rows{height() - insets.bottom() - side.height() - kPaddingMedium, insets.top() + kPaddingSmall};
    for (const TourCalloutView* callout : findChildren<TourCalloutView*>()) {
        if (callout->isVisibleTo(this)) {
            const QRect card(callout->mapTo(this, QPoint(0, 0)), callout->size());
            rows << card.bottom() + 1 + kPaddingSmall << card.top() - kPaddingSmall - side.height();
        }
    }
    const int centre = (width() - side.width()) / 2;
    const int reach = qMax(0, centre - kPaddingSmall);
    // The area of `place` (with a little room around it) that something shown lies on.
    const auto covered = [&](const QPoint& place) {
        const QRect spot = QRect(place, side).adjusted(-kCloseRoom, -kCloseRoom, kCloseRoom, kCloseRoom);
        qint64 area = 0;
        for (const QRect& part : taken) {
            const QRect both = part & spot;
            area += qint64(both.width()) * both.height();
        }
        return area;
    };
    QPoint best(centre, rows[0]);
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (int row = 0; row < rows.size() && leastCovered > 0; ++row) {
        if (rows[row] < insets.top() || rows[row] + side.height() > height() - insets.bottom())
            continue;
        for (int offset = 0; offset <= reach && leastCovered > 0; offset += kCloseStep) {
            for (const int x : {centre - offset, centre + offset}) {
                const qint64 area = covered(QPoint(x, rows[row]));
                if (area < leastCovered) {
                    leastCovered = area;
                    best = QPoint(x, rows[row]);
                    if (area == 0)
                        break;
                }
            }
        }
    }
    close->move(best);
    close->raise();
}

QRect TourOverlayController::placeOf(const QWidget* real) const
{
    if (!real || !real->isVisible())
        return QRect();
    // Nothing while the widgets it lies in leave none of it in sight.
    if (seenOnScreen(real, real->rect()).isEmpty())
        return QRect();
    return QRect(real->mapToGlobal(QPoint(0, 0)), real->size()).translated(-mapToGlobal(QPoint(0, 0)));
}

QRect TourOverlayController::placeOn(QWidget* real, const QRect& designed)
{
    follow(real);
    const QRect place = placeOf(real);
    return place.isEmpty() ? designed : place;
}

TourPartsSource* TourOverlayController::partsSourceNow() const
{
    // The screen the overlay was presented over, unless another one was named.
    QObject* shown = partsSource_ ? partsSource_.data() : static_cast<QObject*>(presentingViewController());
    return shown ? qobject_cast<TourPartsSource*>(shown) : nullptr;
}

QWidget* TourOverlayController::realPart(TourPart part) const
{
    TourPartsSource* source = partsSourceNow();
    return source ? source->tourPart(part) : nullptr;
}

std::optional<std::pair<int, int>> TourOverlayController::scrollRangeOf(TourPart part) const
{
    TourPartsSource* source = partsSourceNow();
    return source ? source->tourPartScrollRange(part) : std::nullopt;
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
