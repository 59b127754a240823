/*
 * Builds a row of text tabs in a horizontal scroll area and marks the selected one. setup() fills
 * two parallel lists, one button and one strip per tab, and updateConstraints() later places and
 * colours them from selectedIndex_. Taps and selections from code both go through select(), which
 * lays out and scrolls; a tap then also tells the delegate. initialization() must have run first,
 * since every layout pass uses the scroll area and content widget it creates.
 */
#include "components/lk_tab_bar_view.h"

#include "components/appearance_util.h"
#include "components/lk_button.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QPointer>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace {

// The rounded top corners of roundCorners().
constexpr qreal kTabCornerRadius = 4;

// Tab titles are measured within 1000 points by a button's height plus the strip.
constexpr double kMeasureWidth = 1000;

}  // namespace

LKTabBarViewStyle::LKTabBarViewStyle()
    : textColor(UIColorExt::lightWhiteColor()),
      selectedTextColor(Qt::white),
      separatorColor(Qt::white),
      backgroundColor(UIColorExt::dodgerBlueColor()),
      groundColor(UIColorExt::blueColor())
{
}

LKTabBarView::LKTabBarView(QWidget* parent, const LKTabBarViewStyle& style) : BaseView(parent), style_(style) {}

void LKTabBarView::initialization()
{
    BaseView::initialization();
    selectedIndex_ = 0;
    buttons_.clear();
    separators_.clear();
    scrollView_ = new QScrollArea(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size updateConstraints() gives it; a resizable widget would be resized
    // by the scroll area instead.
    scrollView_->setWidgetResizable(false);
    // Created without a parent because setWidget() takes ownership.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("ensureHeight"));
    scrollView_->setWidget(content_);
    platform::ui::setBackgroundColor(scrollView_->viewport(), style_.groundColor);
    platform::ui::setBackgroundColor(content_, style_.groundColor);
}

QSize LKTabBarView::sizeHint() const
{
    return {kPadding * 2, kButtonHeight + style_.stripHeight};
}

void LKTabBarView::setup()
{
    // A tab may be rebuilt from inside its own tap (an owner that calls setup() when told): the
    // button goes once its tap has ended.
    for (LKButton* button : std::as_const(buttons_)) {
        button->hide();
        // The button outlives this call, so its click connection is cut; a late click cannot
        // report an index from the old set.
        button->disconnect(this);
        button->deleteLater();
    }
    for (QWidget* strip : std::as_const(separators_))
        delete strip;
    buttons_.clear();
    separators_.clear();

    LKTabBarViewDataSource* source = dataSource_.get();
    const qint64 count = source ? std::max<qint64>(0, source->numberOfItemsAtLKTabBarView(this)) : 0;
    for (qint64 i = 0; i < count; ++i) {
        source = dataSource_.get();  // a data source may go away while it answers
        // If the source goes away midway, the remaining tabs are still built, with empty titles.
        const QString title = source ? source->titleOfItemAtIndex(this, i) : QString();
        LKButton* button = LKButton::initWithTitle(title, style_.backgroundColor, style_.textColor, {});
        LKButtonStyle look = button->buttonStyle();
        look.font = UIFontExt::smallFont();
        look.cornerRadius = 0;
        button->applyStyle(look);
        button->setParent(content_);
        button->setObjectName(QStringLiteral("tab%1").arg(i));
        // The position is captured by value: a tab reports the index it was built with.
        connect(button, &QPushButton::clicked, this, [this, i] { itemDidSelect(i); });
        auto* strip = new QWidget(content_);
        strip->setObjectName(QStringLiteral("strip%1").arg(i));
        platform::ui::setBackgroundColor(strip, style_.separatorColor);
        // Qt does not show a child added to an already visible parent by itself.
        button->show();
        strip->show();
        buttons_.append(button);
        separators_.append(strip);
    }
}

double LKTabBarView::titleWidth(const LKButton* button) const
{
    return AppearanceUtil::estimatedSizeWithWithString(button->text(), button->font(),
                                                       QSizeF(kMeasureWidth, kButtonHeight + style_.stripHeight))
        .width();
}

// Compares with the screen's width, not the bar's. Three titles of 60 points need 3 * (60 + 32) =
// 276, which fits a 390-point screen, so updateConstraints() gives each tab 130. Without tabs the
// sum is 0 and the answer is true.
bool LKTabBarView::hasSameWidth() const
{
    double sum = 0;
    for (const LKButton* button : buttons_)
        sum += titleWidth(button) + 2 * kPadding;
    return sum <= platform::Screen::main().width();
}

void LKTabBarView::updateConstraints()
{
    // This pass also answers a request already posted; its event then finds the flag cleared and
    // lays out nothing.
    layoutPending_ = false;
    scrollView_->setGeometry(rect());
    const bool even = hasSameWidth();
    const double screenWidth = platform::Screen::main().width();
    const int n = int(buttons_.size());
    const int tabHeight = std::max(0, height() - style_.stripHeight);
    double x = 0;
    for (int i = 0; i < n; ++i) {
        LKButton* button = buttons_.at(i);
        const double width = even ? screenWidth / n : titleWidth(button) + 2 * kPadding;
        // Both edges are rounded from the running sum, so neighbours meet without gaps or
        // overlaps. Three tabs on 400 points get the edges 0, 133, 267 and 400, that is widths of
        // 133, 134 and 133.
        const int left = int(std::lround(x));
        const int right = int(std::lround(x + width));
        x += width;
        const bool selected = i == selectedIndex_;
        LKButtonStyle look = button->buttonStyle();
        look.cornerRadius = 0;
        look.titleColor = selected ? style_.selectedTextColor : style_.textColor;
        look.highlightedTitleColor = look.titleColor;
        button->applyStyle(look);
        button->setGeometry(left, 0, right - left, tabHeight);
        QWidget* strip = separators_.at(i);
        strip->setGeometry(left, tabHeight, right - left, style_.stripHeight);
        platform::ui::setBackgroundColor(strip, selected ? style_.separatorColor : style_.backgroundColor);
    }
    // The content is as wide as the chain of tabs (at least the bar) and as high as the bar.
    content_->resize(std::max(int(std::lround(x)), width()), height());
}

// Merges requests: while one is pending, further calls post nothing.
void LKTabBarView::setNeedsUpdateConstraints()
{
    if (layoutPending_)
        return;
    layoutPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool LKTabBarView::event(QEvent* event)
{
    // Qt sends LayoutRequest for its own reasons too, so the flag limits the pass to requests made
    // here.
    if (event->type() == QEvent::LayoutRequest && layoutPending_)
        updateConstraints();
    return BaseView::event(event);
}

void LKTabBarView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    updateConstraints();
}

QRect LKTabBarView::getButtonFrameAt(qint64 index) const
{
    if (index < 0 || index >= buttons_.size())
        return {};
    return buttons_.at(index)->geometry();
}

void LKTabBarView::roundCorners(QWidget* view, bool isCreateLayer)
{
    if (!view)
        return;
    QPainterPath shape;
    if (isCreateLayer) {
        const QRectF bounds(view->rect());
        const qreal r = kTabCornerRadius;
        shape.moveTo(bounds.left(), bounds.bottom() + 1);
        shape.lineTo(bounds.left(), bounds.top() + r);
        // Qt measures arc angles counter-clockwise from three o'clock, so 180 with a sweep of -90
        // runs clockwise from the left edge to the top.
        shape.arcTo(QRectF(bounds.left(), bounds.top(), 2 * r, 2 * r), 180, -90);
        shape.lineTo(bounds.right() + 1 - r, bounds.top());
        shape.arcTo(QRectF(bounds.right() + 1 - 2 * r, bounds.top(), 2 * r, 2 * r), 90, -90);
        shape.lineTo(bounds.right() + 1, bounds.bottom() + 1);
        shape.closeSubpath();
    }
    platform::ui::Layer::of(view)->setMask(shape);
}

void LKTabBarView::select(qint64 index)
{
    // Stored before the range check, so an index chosen before setup() still counts: select 2 with
    // no tabs, build three, and the next pass marks the third.
    selectedIndex_ = index;
    setNeedsUpdateConstraints();
    if (index < 0 || index >= buttons_.size())
        return;
    // Lay out first, so that the frame to bring into view is the one the tab will have.
    updateConstraints();
    const QRect frame = getButtonFrameAt(index);
    QScrollBar* bar = scrollView_->horizontalScrollBar();
    const int viewport = scrollView_->viewport()->width();
    const int from = bar->value();
    // Scrolls only as far as needed. With a viewport of 300 at offset 0, a tab at 280 that is 80
    // wide ends at 360, so the target is 60. QRect::right() is left + width - 1, hence the + 1.
    int to = from;
    if (frame.left() < from)
        to = frame.left();
    else if (frame.right() + 1 > from + viewport)
        to = frame.right() + 1 - viewport;
    if (to == from)
        return;
    // The animation may outlive the scroll bar; the guarded pointer turns later steps into no-ops.
    QPointer<QScrollBar> guard(bar);
    platform::ui::Animation::animate(bar, "scroll", style_.scrollMs, [guard, from, to](double progress) {
        if (guard)
            guard->setValue(int(std::lround(from + (to - from) * progress)));
    });
}

// The delegate is told last, so it already sees the new selection and tab frames.
void LKTabBarView::itemDidSelect(qint64 index)
{
    select(index);
    if (LKTabBarViewDelegate* delegate = delegate_.get())
        delegate->didSelectAtIndex(this, selectedIndex_);
}

void LKTabBarView::selectItemAtIndex(qint64 index)
{
    select(index);
}

CustomIndicatorView::CustomIndicatorView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CustomIndicatorView::apply(const QRect& frame)
{
    setGeometry(frame);
    update();
}

void CustomIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Qt limits the radius to half of each side, so a bar 4 points high gets a vertical radius of
    // 2.
    shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(shape, Qt::white);
}
