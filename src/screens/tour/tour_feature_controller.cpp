/*
 * Offers the tours a user may still take as a row of cards that pages sideways. The controller
 * filters the tours into arrTourType_, and that list drives the cards, the page dots and the
 * answers to taps. Cards are built once the overlay is really on screen, and rebuilt when one is
 * closed while others remain. The carousel turns a drag into a move of at most one page, then
 * signals the controller, which shifts a middle card into its resting place and updates the dots.
 * Closing a card also sets a flag in AppRunState::closedTours, which setupData reads to leave that
 * tour out. Work started by a tap on a card is queued, so the card's own call can return first.
 */
#include "screens/tour/tour_feature_controller.h"

#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/page_view_controller.h"
#include "screens/shell/tour_feature_controller_delegate.h"
#include "session/app_run_state.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These values are also passed to UserDefaultUtil::getExistTours, to the cards and to the
// delegate, so a changed or added number has to agree with what those expect. They do not set the
// order of the cards; the table in setupData does.
constexpr qint64 kSalesQuote = 1;
constexpr qint64 kSalesApproval = 2;
constexpr qint64 kCustomerReport = 3;
constexpr qint64 kExpenses = 4;

int screenWidth()
{
    return platform::Screen::main().width();
}

// The closed-this-run flag of a tour; null for a value that is no tour.
bool* closedFlag(qint64 type)
{
    // A reference, not a copy: the caller writes through the returned pointer into the shared run
    // state.
    RoleUtil::ClosedTours& closed = AppRunState::closedTours;
    switch (type) {
    case kSalesQuote:
        return &closed.isClosedSalesQuoteTour;
    case kSalesApproval:
        return &closed.isClosedSalesApprovalTour;
    case kCustomerReport:
        return &closed.isClosedCustomerTour;
    case kExpenses:
        return &closed.isClosedExpense;
    default:
        return nullptr;
    }
}

}  // namespace

// --- The carousel ---

TourFeatureCarousel::TourFeatureCarousel(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    row_ = new QWidget;
    row_->setObjectName(QStringLiteral("carouselRow"));
    row_->setAttribute(Qt::WA_TranslucentBackground);
    rowLayout_ = new QHBoxLayout(row_);
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(0);
    // The row takes its size from its layout and not from the scroll area, so it can be wider than
    // the viewport and leave a range to scroll.
    rowLayout_->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(row_);
    // Has to come after setWidget, which turns the widget's background filling on.
    row_->setAutoFillBackground(false);  // the dimmed screen shows between the cards

    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
    connect(scroller, &QScroller::stateChanged, this, [this](QScroller::State state) { scrollerStateChanged(state); });
}

// Tells a real drag from a mere press, and starts at most one settle per drag. The state arrives
// as an int and is matched against QScroller::State.
void TourFeatureCarousel::scrollerStateChanged(int state)
{
    switch (state) {
    case QScroller::Pressed:
        // A press during a settle leaves dragStart_ alone, because the queued settle still needs
        // the offset its own drag began at.
        if (!settling_) {
            dragStart_ = contentOffsetX();
            dragged_ = false;
        }
        break;
    case QScroller::Dragging:
        dragged_ = true;
        break;
    case QScroller::Scrolling:
    case QScroller::Inactive:
        // The finger has left, with some speed or none: the row goes to the next page, not as
        // far as a flick would carry it. The scroller is stopped once it has ended its own turn.
        if (dragged_ && !settling_) {
            // Both flags change before the call is queued: stopping the scroller in settle can
            // report Inactive again, which must not start a second settle.
            dragged_ = false;
            settling_ = true;
            QPointer<TourFeatureCarousel> self = this;
            platform::MainQueue::after(0, this, [self] {
                if (self)
                    self->settle();
            });
        }
        break;
    default:
        break;
    }
}

// Moves one page in the direction of the drag, however far it went, and back to the start page if
// the offset did not change. Rounding up matters because a middle card may rest short of its
// page's full offset: with a width of 400 and a drag from 380 to 450, the start page is ceil(0.95)
// = 1, the direction is +1 and the target is page 2.
void TourFeatureCarousel::settle()
{
    QScroller::scroller(viewport())->stop();
    const int width = qMax(1, pageWidth_);
    const int pages = int(cells_.size());
    // The page the drag started on, a part of a page counting as the next.
    const int startPage = int(std::ceil(double(dragStart_) / width));
    const int from = contentOffsetX();
    const int moved = from - dragStart_;
    const int direction = moved > 0 ? 1 : moved < 0 ? -1 : 0;
    const int to = offsetOfPage(qBound(0, startPage + direction, qMax(0, pages - 1)));
    QPointer<TourFeatureCarousel> self = this;
    platform::ui::Animation::animate(
        this, "page", kPageMs,
        [self, from, to](double progress) {
            if (self)
                self->setContentOffsetX(int(std::lround(from + (to - from) * progress)));
        },
        [self] {
            if (!self)
                return;
            // Cleared before the signal, so that presses count again by the time listeners run.
            self->settling_ = false;
            Q_EMIT self->endedScrolling();
        },
        QEasingCurve::OutQuad);
}

// The last page is the end of the scroll range, not a multiple of the width, since the cards are
// narrower than the screen. With a width of 400, three cards and a maximum of 780, the pages lie
// at 0, 400 and 780. A single card, or none, also gives the end.
int TourFeatureCarousel::offsetOfPage(int page) const
{
    const int end = horizontalScrollBar()->maximum();
    if (page >= int(cells_.size()) - 1)
        return end;
    return qMin(end, qMax(0, page) * pageWidth_);
}

int TourFeatureCarousel::contentOffsetX() const
{
    return horizontalScrollBar()->value();
}

// The scroll bar clamps the value to its range, so an offset outside it stops at the nearest end.
void TourFeatureCarousel::setContentOffsetX(int x)
{
    horizontalScrollBar()->setValue(x);
}

// Takes ownership of the new cells through the row and deletes the old ones at once, so it must
// not run from inside a call made by one of the old cells.
void TourFeatureCarousel::setCells(const QList<NewTourFeatureCollectionCell*>& cells)
{
    for (NewTourFeatureCollectionCell* cell : std::as_const(cells_))
        delete cell;
    cells_ = cells;
    for (NewTourFeatureCollectionCell* cell : cells) {
        cell->setParent(row_);
        rowLayout_->addWidget(cell);
    }
    row_->adjustSize();
}

void TourFeatureCarousel::setPageWidth(int width)
{
    pageWidth_ = width;
}

void TourFeatureCarousel::setSectionInset(const QMargins& inset)
{
    rowLayout_->setContentsMargins(inset);
}

void TourFeatureCarousel::setLineSpacing(int spacing)
{
    rowLayout_->setSpacing(spacing);
}

// --- The chooser ---

TourFeatureController::TourFeatureController(QWidget* parent) : TourOverlayController(parent) {}

// The order matters: setupData already writes to the page control that build creates.
void TourFeatureController::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    setupData();
}

void TourFeatureController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPadding);
    // This stretch and the one at the end centre the cards and dots vertically.
    column->addStretch(1);
    collectionView_ = new TourFeatureCarousel(this);
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    collectionView_->setFixedHeight(NewTourFeatureCollectionCell::kCardHeight);
    column->addWidget(collectionView_);
    pageControl_ = new platform::ui::PageControl(this);
    pageControl_->setObjectName(QStringLiteral("pageControl"));
    column->addWidget(pageControl_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(collectionView_, &TourFeatureCarousel::endedScrolling, this, [this] { scrollViewDidEndDecelerating(); });
}

// The tours the user may still take, in the order the cards stand.
void TourFeatureController::setupData()
{
    const struct {
        qint64 type;
        bool closed;
        bool (*eligible)();
    } candidates[] = {
        {kSalesQuote, AppRunState::closedTours.isClosedSalesQuoteTour, &RoleUtil::isEligibleSalesQuoteCreate},
        {kCustomerReport, AppRunState::closedTours.isClosedCustomerTour, &RoleUtil::isEligibleReport},
        {kSalesApproval, AppRunState::closedTours.isClosedSalesApprovalTour, &RoleUtil::isEligibleApprovalSaleList},
        {kExpenses, AppRunState::closedTours.isClosedExpense, &RoleUtil::isEligibleExpenseCreate},
    };
    // The list keeps the table's order: if all four tours pass, it holds 1, 3, 2, 4.
    for (const auto& candidate : candidates) {
        if (!candidate.closed && candidate.eligible() && !UserDefaultUtil::getExistTours(candidate.type))
            arrTourType_.append(candidate.type);
    }
    updatePageControl();
    cardsWanted_ = true;
}

// The check is queued so that it sees the geometry after the event has been handled. Several
// events may queue several checks; the first that finds the overlay on screen clears cardsWanted_,
// and the rest do nothing.
bool TourFeatureController::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (cardsWanted_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        platform::MainQueue::after(0, this, [this] { makeCardsOnScreen(); });
    }
    return TourOverlayController::event(event);
}

// Being visible is not enough: an overlay placed at y = 800 over a parent 800 high is shown but
// does not intersect it, and so does not count yet.
bool TourFeatureController::onScreen() const
{
    return isVisible() && (!parentWidget() || parentWidget()->rect().intersects(geometry()));
}

void TourFeatureController::makeCardsOnScreen()
{
    if (!cardsWanted_ || !onScreen())
        return;
    cardsWanted_ = false;
    reloadData();
}

// Nothing here shows the control again, so once hidden for a single tour it stays hidden.
void TourFeatureController::updatePageControl()
{
    pageControl_->setNumberOfPages(int(arrTourType_.size()));
    if (arrTourType_.size() == 1)
        pageControl_->setHidden(true);
}

void TourFeatureController::reloadData()
{
    QList<NewTourFeatureCollectionCell*> cells;
    for (int section = 0; section < numberOfSections(); ++section) {
        for (int index = 0; index < numberOfItemsInSection(section); ++index)
            cells.append(cellForItemAt(index));
    }
    // Inset and spacing are set before the cards, so that setCells measures the row with them in
    // place.
    collectionView_->setSectionInset(insetForSectionAt(0));
    collectionView_->setLineSpacing(minimumLineSpacingForSectionAt(0));
    collectionView_->setCells(cells);
    collectionView_->setPageWidth(screenWidth());
}

// An index outside the list gives a bare card, with no data, width or delegate.
NewTourFeatureCollectionCell* TourFeatureController::cellForItemAt(int index)
{
    NewTourFeatureCollectionCell* cell = makeCard();
    if (index < 0 || index >= arrTourType_.size())
        return cell;
    cell->setObjectName(QStringLiteral("card%1").arg(index));
    cell->setFixedWidth(sizeForItemAt(index).width());
    cell->loadData(arrTourType_[index], index, int(arrTourType_.size()));
    cell->setDelegate(this);
    return cell;
}

// The first card is tested first, so a lone card, which is also the last, gets the first card's
// width. With a screen of 400 and a padding of 10, the first card would be 380 wide, a middle one
// 370 and the last 390.
QSize TourFeatureController::sizeForItemAt(int index) const
{
    const int width = screenWidth();
    const int total = int(arrTourType_.size());
    if (index == 0)
        return QSize(width - 2 * kPadding, NewTourFeatureCollectionCell::kCardHeight);
    if (index == total - 1)
        return QSize(width - kPadding, NewTourFeatureCollectionCell::kCardHeight);
    return QSize(width - 3 * kPadding, NewTourFeatureCollectionCell::kCardHeight);
}

// Rounds the offset up to a page, as settle does: at a width of 400, an offset of 400 is page 1
// and 780 is page 2. The first and last pages stay where the carousel put them; a middle one then
// slides back by kMiddleCardShift for each page before it. The dots change at once, without
// waiting for that slide.
void TourFeatureController::scrollViewDidEndDecelerating()
{
    const int width = screenWidth();
    if (width <= 0)
        return;
    const double offset = collectionView_->contentOffsetX();
    const double p = offset / width;
    int page = int(p);
    if (page != p)
        page += 1;
    if (page != 0 && page != arrTourType_.size() - 1) {
        const int from = int(offset);
        const int to = from - kMiddleCardShift * page;
        QPointer<TourFeatureCarousel> carousel = collectionView_;
        platform::ui::Animation::animate(collectionView_, "snap", kSnapMs, [carousel, from, to](double progress) {
            if (carousel)
                carousel->setContentOffsetX(int(std::lround(from + (to - from) * progress)));
        });
    }
    pageControl_->setCurrentPage(page);
}

NewTourFeatureCollectionCell* TourFeatureController::makeCard()
{
    return BaseView::create<NewTourFeatureCollectionCell>();
}

// The answer captures the delegate weakly and not the overlay, so it can run after either has
// gone; without a delegate of the right type it does nothing.
std::function<void()> TourFeatureController::answerOfChoice(qint64 type) const
{
    QPointer<QObject> delegate = delegate_;
    return [delegate, type] {
        if (auto* told = delegate ? qobject_cast<TourFeatureControllerDelegate*>(delegate.data()) : nullptr)
            told->featureDidSelect(type);
    };
}

// The dismissal waits for the next turn of the queue, and the delegate is told through
// dismissThen, not directly from the tap.
void TourFeatureController::featureAction(qint64 type)
{
    QPointer<TourFeatureController> self = this;
    platform::MainQueue::after(0, this, [self, type] {
        if (self)
            self->dismissThen(self->answerOfChoice(type));
    });
}

void TourFeatureController::closeAction(qint64 type)
{
    if (arrTourType_.isEmpty())
        return;
    if (bool* flag = closedFlag(type))
        *flag = true;
    removeClosed(type);
    updatePageControl();
    // Reloading deletes the cards, including the one whose tap may have led here, so it waits
    // until that call is over. The list is read when the queued call runs: with tours left the row
    // is rebuilt, with none the overlay ends.
    platform::MainQueue::after(0, this, [this] {
        if (arrTourType_.isEmpty())
            endWithoutCards();
        else
            reloadData();
    });
}
