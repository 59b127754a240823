/*
 * Builds a tag chip, fills it from a tag and reports its delete tap to a weakly held delegate. The
 * size rules come from LKTokenSelectView, so these chips measure the same as that view's own.
 */
#include "screens/reports/cells/tag_cell_new.h"

#include "components/lk_label.h"
#include "models/transaction_tag.h"
#include "platform/screen.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"

#include <QPushButton>

#include <algorithm>

TagCellNew::TagCellNew(QWidget* parent, const TagChipStyle& style) : CollectionViewCell(parent), style_(style)
{
    // The button comes first because the body takes it as an argument; the body call also supplies
    // lblTitle_.
    btnDelete_ = makeTagChipDeleteButton(style_);
    container_ = makeTagChipBody(this, style_, lblTitle_, btnDelete_);
    // The cap follows the screen width when the chip is made.
    maxWidth_ = platform::Screen::main().width() - 2 * kPadding;
    connect(btnDelete_, &QPushButton::clicked, this, &TagCellNew::clickOnDeleteButton);
}

void TagCellNew::updateData(const std::shared_ptr<TransactionTag>& tag)
{
    selectedTag_ = tag;
    lblTitle_->setText(tag ? tag->name : QString());
    updateGeometry();
}

void TagCellNew::clickOnDeleteButton()
{
    if (!selectedTag_)
        return;
    if (TagCellNewDelegate* delegate = delegate_.get())
        delegate->clickOnDeleteButton(selectedTag_);
}

QSize TagCellNew::sizeForTag(const std::shared_ptr<TransactionTag>& tag, int collectionWidth)
{
    return LKTokenSelectView::chipSizeForText(tag ? tag->name : QString(), collectionWidth);
}

QSize TagCellNew::sizeForMeasuredName(const QSizeF& measured, int collectionWidth)
{
    return LKTokenSelectView::chipSizeForMeasuredText(measured, collectionWidth);
}

QSize TagCellNew::sizeHint() const
{
    return {std::min(maxWidth_, container_->sizeHint().width()), container_->sizeHint().height()};
}

void TagCellNew::resizeEvent(QResizeEvent* event)
{
    CollectionViewCell::resizeEvent(event);
    // A cell laid out wider than the cap keeps its chip at the left edge, no wider than maxWidth_.
    container_->setGeometry(0, 0, std::min(width(), maxWidth_), height());
    // The radius depends on the height, so it is set again here: a height of 33 gives 16.5.
    platform::ui::Layer::of(container_)->setCornerRadius(container_->height() / 2.0);  // a pill
}
