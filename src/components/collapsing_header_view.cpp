/*
 * Turns a list's scroll steps into the height of the view above it. Each step goes through
 * listDidScroll to the pure rule in offsetAfterScroll, and the result to setOffset, which asks the
 * layout for the new height, moves the block and emits offsetChanged. A flick's end takes the same
 * path through offsetAfterFlick. Steps are measured against currentOffsetY_, so it has to match
 * the list's position before the next step arrives.
 */
#include "components/collapsing_header_view.h"

#include "platform/main_queue.h"
#include "platform/ui/scroll_view.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>

CollapsingHeaderView::CollapsingHeaderView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CollapsingHeaderView::setContentView(QWidget* view)
{
    if (content_ == view)
        return;
    if (content_)
        content_->removeEventFilter(this);
    content_ = view;
    if (content_) {
        content_->setParent(this);
        content_->installEventFilter(this);
        content_->show();
    }
    updateGeometry();
    placeContent();
}

int CollapsingHeaderView::blockHeightAt(int width) const
{
    if (!content_)
        return 0;
    // The block's own height limits win over what it asks for: a block with a fixed height of 80
    // counts as 80 even when its hint says 60.
    const int wanted = content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height();
    return std::clamp(wanted, content_->minimumHeight(), content_->maximumHeight());
}

int CollapsingHeaderView::blockHeight() const
{
    // Before the first layout the width may be 0, which would wrap text into a very tall column,
    // so the hinted width stands in.
    return blockHeightAt(width() > 0 ? width() : (content_ ? content_->sizeHint().width() : 0));
}

void CollapsingHeaderView::setOffset(int offset)
{
    // Repeated steps at either end stop here, without a new layout pass or signal.
    if (offset_ == offset)
        return;
    offset_ = offset;
    updateGeometry();
    placeContent();
    Q_EMIT offsetChanged(offset_);
}

int CollapsingHeaderView::offsetAfterScroll(int offset, int blockHeight, int previousY, int y, int contentHeight,
                                            int stillContentHeight)
{
    if (contentHeight <= stillContentHeight)
        return 0;
    // With a block of 100 at offset -30, a step from 30 to 50 gives -50. Scrolling back from 400
    // to 380 with the block at -100 gives -80, but 380 is beyond 100, so the block stays hidden.
    const int moved = offset - (y - previousY);
    if (moved <= -blockHeight)
        return -blockHeight;
    if (moved >= 0)
        return 0;
    // Between shown and hidden the block follows only near the list's top.
    return y >= 0 && y <= blockHeight ? moved : offset;
}

std::optional<int> CollapsingHeaderView::offsetAfterFlick(int offset, int blockHeight, int y)
{
    // At the top the block opens even from fully hidden, so this test comes first. Elsewhere a
    // block of 100 opens from -97, while -98 and below give no snap.
    if (y <= 0 && offset != 0)
        return 0;
    if (offset > -blockHeight + 2 && offset < 0)
        return 0;
    return std::nullopt;
}

void CollapsingHeaderView::listDidScroll(platform::ui::ScrollView* list)
{
    if (!list)
        return;
    const int y = list->contentOffset().y();
    setOffset(offsetAfterScroll(offset_, blockHeight(), currentOffsetY_, y, list->contentSize().height(),
                                stillContentHeight_));
    // Stored only after the step is computed, which needs the previous value.
    currentOffsetY_ = y;
}

void CollapsingHeaderView::listDidEndDecelerating(platform::ui::ScrollView* list)
{
    if (!list)
        return;
    if (const std::optional<int> snapped = offsetAfterFlick(offset_, blockHeight(), list->contentOffset().y())) {
        setOffset(*snapped);
        // The screen lays itself out at once.
        if (QWidget* parent = parentWidget(); parent && parent->layout())
            parent->layout()->activate();
    }
    // Opening the block takes room from the list and may shift its offset, so the position is read
    // again later, lest that shift count as scrolling. The list can be destroyed before then,
    // hence the guarded pointer.
    const QPointer<platform::ui::ScrollView> watched = list;
    platform::MainQueue::after(kSettleMs, this, [this, watched] {
        if (watched)
            currentOffsetY_ = watched->contentOffset().y();
    });
}

QSize CollapsingHeaderView::sizeHint() const
{
    const QSize content = content_ ? content_->sizeHint() : QSize();
    return QSize(content.width(), std::max(0, blockHeight() + offset_));
}

QSize CollapsingHeaderView::minimumSizeHint() const
{
    // The minimum height equals the wanted one, so a layout can't squeeze the block below its
    // offset; the width is free to shrink.
    return QSize(0, std::max(0, blockHeight() + offset_));
}

int CollapsingHeaderView::heightForWidth(int width) const
{
    return std::max(0, blockHeightAt(width) + offset_);
}

void CollapsingHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

bool CollapsingHeaderView::eventFilter(QObject* watched, QEvent* event)
{
    // The block asks for another height: the view follows.
    if (watched == content_ && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeContent();
    }
    return QWidget::eventFilter(watched, event);
}

void CollapsingHeaderView::placeContent()
{
    if (!content_)
        return;
    // The block keeps its height and slides up by the offset; what is above the view is cut.
    content_->setGeometry(0, offset_, width(), blockHeight());
}
