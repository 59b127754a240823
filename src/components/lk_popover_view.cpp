/*
 * Shows a text button, with an optional arrow, that opens a list of rows in a popover and reports
 * the chosen one. The first opening builds the list and its popover, and later openings reuse
 * them, unless dynamic content asks for a rebuild. The widget is the list's own data source and
 * delegate: it answers from the outer data source, keeps the row count in tempNumberOfItems_, and
 * passes a chosen row to the outer delegate.
 */
#include "components/lk_popover_view.h"

#include "components/lk_aligned_button.h"
#include "components/lk_list_item_cell.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/window.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <algorithm>

using platform::ui::IndexPath;
using platform::ui::Popover;
using platform::ui::TableView;

namespace {
const QString kCellIdentifier = QStringLiteral("PopoverItemCell");
}  // namespace

LKPopoverView::LKPopoverView(QWidget* parent) : BaseView(parent) {}

LKPopoverView::~LKPopoverView()
{
    popover_.reset();  // hands the list back first
    // The guarded pointer is null if the list was never built or is already gone, and deleting
    // null does nothing.
    delete tableView_.data();
}

void LKPopoverView::initialization()
{
    BaseView::initialization();
    tableWidth_ = kDefaultTableWidth;
    tempSelectedIndex_ = kNoSelection;
    tempNumberOfItems_ = 0;

    button_ = LKAlignedButton::initWithTitle(QString(), QColor(Qt::transparent), UIColorExt::blueColor(),
                                             [this] { showPopover(); });
    button_->setObjectName(QStringLiteral("button"));
    button_->setParent(this);
    button_->setContentAlignment(Qt::AlignRight);
    // The style is read, changed in one field and applied again, so the other settings survive;
    // the title setters below work the same way.
    LKButtonStyle st = button_->buttonStyle();
    st.font = UIFontExt::smallFont();
    button_->applyStyle(st);
    if (!titleButtonColor_.isValid())
        titleButtonColor_ = UIColorExt::blueColor();
    setTitleColor(titleButtonColor_);

    rightButtonImageView_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    rightButtonImageView_->setObjectName(QStringLiteral("rightButtonImageView"));
    applyLayout();
}

void LKPopoverView::applyLayout()
{
    // A widget accepts a new layout only when it has none. Deleting the old one leaves the button
    // and the image view alive, ready to be placed again.
    delete layout();
    auto* row = new QHBoxLayout(this);
    if (rightButtonImage_.isNull()) {
        row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        row->addWidget(button_);
        // Outside the layout the image view is still a child of this widget, so it would show at a
        // stale place if it were not hidden.
        rightButtonImageView_->hide();
        return;
    }
    const int side = kButtonHeightSmall / 3;
    row->setContentsMargins(0, kPadding, 0, kPadding);
    row->setSpacing(kPaddingSmall);
    row->addWidget(button_, 1);
    rightButtonImageView_->setFixedSize(side, side);
    row->addWidget(rightButtonImageView_, 0, Qt::AlignVCenter);
    rightButtonImageView_->show();
}

void LKPopoverView::setTitle(const QString& title)
{
    button_->setText(title);
}

void LKPopoverView::setTitleColor(const QColor& color)
{
    titleButtonColor_ = color;
    LKButtonStyle st = button_->buttonStyle();
    st.titleColor = color;
    button_->applyStyle(st);
}

void LKPopoverView::setTitleAlignment(Qt::Alignment alignment)
{
    button_->setContentAlignment(alignment);
}

void LKPopoverView::setTitleFont(const QFont& font)
{
    LKButtonStyle st = button_->buttonStyle();
    st.font = font;
    button_->applyStyle(st);
}

void LKPopoverView::setDropdownImage(const QIcon& image)
{
    rightButtonImage_ = image;
    rightButtonImageView_->setImage(image);
    applyLayout();
}

double LKPopoverView::estimatedWidth() const
{
    return button_->estimatedWidth();
}

void LKPopoverView::reloadData()
{
    tempSelectedIndex_ = kNoSelection;
    tempNumberOfItems_ = 0;
}

void LKPopoverView::cacheItemCount()
{
    // Zero stands for "not asked yet", so a source that answers 0 is asked again each time, while
    // a positive count is kept until reloadData().
    if (tempNumberOfItems_ <= 0) {
        if (LKPopoverViewDataSource* source = dataSource_.get())
            tempNumberOfItems_ = source->numberOfItemsAtPopOverView(this);
    }
}

void LKPopoverView::initiateTableViewAndPopover()
{
    // Clears the cached count so that the next line asks the source afresh; the height below
    // depends on it.
    reloadData();
    cacheItemCount();
    // The count is limited before multiplying, and the height itself is capped further down: 5
    // rows give 220, while 10 rows give 440, cut to 400.
    const qint64 height = std::clamp<qint64>(tempNumberOfItems_, 0, kMaxListHeight) * kRowHeight;

    // The popover goes before the list, in the same order as in the destructor.
    popover_.reset();
    delete tableView_.data();
    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    table->hide();
    table->setFixedSize(static_cast<int>(std::max(0.0, tableWidth_)), static_cast<int>(std::min<qint64>(height, kMaxListHeight)));
    table->registerCell<LKListItemCell>(kCellIdentifier);
    table->setRowHeight(kRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    tableView_ = table;

    popover_ = std::make_unique<Popover>();
    popover_->setCornerRadius(kCornerRadius);
}

Popover::Direction LKPopoverView::directionFor(const QWidget* view)
{
    platform::ui::Window* key = platform::ui::Window::keyWindow();
    // A view outside the key window counts as being at its top.
    const int y = key && view && view->window() == key->window() ? view->mapTo(key, QPoint(0, 0)).y() : 0;
    // The top edge of the view decides: on a screen 800 high, y = 401 opens upward and y = 400
    // downward.
    return y > platform::Screen::main().bounds().height() / 2 ? Popover::Direction::Up : Popover::Direction::Down;
}

void LKPopoverView::showPopover()
{
    platform::ui::Window* key = platform::ui::Window::keyWindow();
    if (!key)
        return;
    // Built once here, even with dynamic content on. The list's height therefore stays as it was
    // at the last build, though the rows are reloaded below.
    if (!tableView_ && !popover_)
        initiateTableViewAndPopover();
    tableView_->reloadData();
    popover_->setPopoverType(directionFor(this));
    popover_->showFromView(tableView_, button_, key);
}

void LKPopoverView::showPopoverFromView(QWidget* anchor)
{
    showPopoverFromViewWithPopoverType(anchor, directionFor(anchor));
}

void LKPopoverView::showPopoverFromViewWithPopoverType(QWidget* anchor, Popover::Direction type)
{
    platform::ui::Window* key = platform::ui::Window::keyWindow();
    if (!key || !anchor)
        return;
    // A rebuild also asks for the count again and resizes the list; it resets the chosen row to
    // kNoSelection as well.
    if ((!tableView_ && !popover_) || isDynamicContent_)
        initiateTableViewAndPopover();
    tableView_->reloadData();
    popover_->setPopoverType(type);
    popover_->showFromView(tableView_, anchor, key);
}

void LKPopoverView::showPopoverFromPoint(const QPoint& point)
{
    platform::ui::Window* key = platform::ui::Window::keyWindow();
    if (!key)
        return;
    if (!tableView_ && !popover_)
        initiateTableViewAndPopover();
    // The direction follows this widget's own place, not the point. A menu kept outside the key
    // window counts as y = 0 and so opens downward.
    popover_->setPopoverType(directionFor(this));
    popover_->showAtPoint(tableView_, point, key);
    tableView_->reloadData();
}

void LKPopoverView::dismissPopOver()
{
    if (popover_)
        popover_->dismiss();
}

void LKPopoverView::mouseReleaseEvent(QMouseEvent* event)
{
    // Lets the margins and the arrow open the list too; a press that is dragged outside before
    // release does not.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        showPopover();
    BaseView::mouseReleaseEvent(event);
}

int LKPopoverView::numberOfRowsInSection(TableView*, int)
{
    // Asks the source again if reloadData() has emptied the cache since the list was built.
    cacheItemCount();
    return static_cast<int>(std::clamp<qint64>(tempNumberOfItems_, 0, std::numeric_limits<int>::max()));
}

platform::ui::TableViewCell* LKPopoverView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The cast relies on LKListItemCell being the type registered under this identifier when the
    // list is built.
    auto* cell = static_cast<LKListItemCell*>(tableView->dequeueReusableCell(kCellIdentifier, indexPath));
    LKPopoverViewDataSource* source = dataSource_.get();
    // Cells are reused, so title, icon and check mark are all set every time, even to blanks;
    // otherwise a row could show another row's content.
    cell->setTitle(source ? source->popoverViewTitleOfItemAtIndex(this, indexPath.row) : QString());
    cell->setIcon(source ? source->popoverViewIconOfItemAtIndex(this, indexPath.row) : QIcon());
    cell->setChecked(source && source->popoverViewShouldSelectItemAtIndex(this, indexPath.row));
    return cell;
}

int LKPopoverView::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kRowHeight;
}

void LKPopoverView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // Stored before the delegate is called, so tempSelectedIndex() already gives the new row
    // inside the callback.
    tempSelectedIndex_ = indexPath.row;
    if (popover_)
        popover_->dismiss();
    if (LKPopoverViewDelegate* target = delegate_.get())
        target->popoverViewDidSelectAtIndex(this, indexPath.row);
}
