#include "screens/inbox/notification_index_view.h"

#include "components/default_header.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "components/loading_footer.h"
#include "platform/ui/placement.h"
#include "screens/inbox/cells/inbox_list_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr int kNoHeight = 0;  // the table's stand-in for the design's 0.1-point footers

// The height a row or header lays out to at `width`.
int fittingHeight(QWidget* view, int width)
{
    if (QLayout* layout = view->layout())
        layout->invalidate();
    return std::max(0, view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height());
}

}  // namespace

// --- Cell ------------------------------------------------------------------------------------

NotificationCell::NotificationCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NotificationCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    row->setSpacing(kPaddingSmall + kPaddingTiny);

    containerEdit_ = new QWidget(this);
    containerEdit_->setObjectName(QStringLiteral("containerEdit"));
    containerEdit_->setFixedWidth(24);
    auto* edit = new QVBoxLayout(containerEdit_);
    edit->setContentsMargins(0, 0, 0, 0);
    imageEdit_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, containerEdit_);
    imageEdit_->setObjectName(QStringLiteral("imageEdit"));
    imageEdit_->setFixedSize(20, 20);
    edit->addWidget(imageEdit_);
    edit->addStretch(1);
    row->addWidget(containerEdit_);

    containerUnread_ = new QWidget(this);
    containerUnread_->setObjectName(QStringLiteral("containerUnread"));
    containerUnread_->setFixedWidth(24);
    auto* unread = new QVBoxLayout(containerUnread_);
    unread->setContentsMargins(0, kPaddingTiny, 0, 0);
    // The unread dot: a 12-point circle in the middle of its column.
    dot_ = new QWidget(containerUnread_);
    dot_->setObjectName(QStringLiteral("circleLayer"));
    dot_->setFixedSize(kDotSize, kDotSize);
    platform::ui::Layer::of(dot_)->setBackgroundColor(UIColorExt::blueColor());
    platform::ui::Layer::of(dot_)->setCornerRadius(kDotSize / 2.0);
    unread->addWidget(dot_, 0, Qt::AlignHCenter);
    unread->addStretch(1);
    row->addWidget(containerUnread_);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPaddingTiny);
    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Bold));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblBody_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblBody_->setObjectName(QStringLiteral("lblBody"));
    lblTime_ = new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::lightGreyColor()));
    lblTime_->setObjectName(QStringLiteral("lblTime"));
    texts->addWidget(lblTitle_);
    texts->addWidget(lblBody_);
    texts->addWidget(lblTime_);
    row->addLayout(texts, 1);
    setEditMode(false);
}

bool NotificationCell::isDotShown() const
{
    return dot_->isVisibleTo(this) && containerUnread_->isVisibleTo(this);
}

void NotificationCell::configureCellWithTitle(const QString& title, const QString& body, const QString& time, bool isOpened)
{
    lblTitle_->setText(title);
    lblBody_->setText(body);
    lblTime_->setText(time);
    dot_->setVisible(!isOpened);
}

void NotificationCell::setEditMode(bool isEdit)
{
    isEdit_ = isEdit;
    isSelected_ = false;
    imageEditName_ = QStringLiteral("UnSelected");
    imageEdit_->setImage(UIImageExt::imageNamed(imageEditName_));
    containerEdit_->setVisible(isEdit);
    containerUnread_->setVisible(!isEdit);
    if (!isEdit)
        platform::ui::Layer::of(this)->setBackgroundColor(Qt::transparent);
}

void NotificationCell::selectNotification()
{
    isSelected_ = !isSelected_;
    drawSelection();
}

void NotificationCell::setNotificationSelected(bool selected)
{
    isSelected_ = selected;
    drawSelection();
}

void NotificationCell::setSelectionStyle(SelectionStyle style)
{
    selectionStyle_ = style;
    setSelected(isSelected());
}

void NotificationCell::setSelected(bool selected)
{
    BaseTableViewCell::setSelected(selected);
    if (selectionStyle_ == SelectionStyle::None)
        return;
    platform::ui::Layer::of(this)->setBackgroundColor(selected ? UIColorExt::solitudeBlueColor()
                                                               : QColor(Qt::transparent));
}

void NotificationCell::drawSelection()
{
    platform::ui::Layer::of(this)->setBackgroundColor(isSelected_ ? UIColorExt::lightGrayOverlayColor()
                                                                  : QColor(Qt::transparent));
    imageEditName_ = isSelected_ ? QStringLiteral("Selected") : QStringLiteral("UnSelected");
    imageEdit_->setImage(UIImageExt::imageNamed(imageEditName_));
}

// --- View ------------------------------------------------------------------------------------

NotificationIndexView::NotificationIndexView(QWidget* parent) : BaseScreenView(parent) {}

void NotificationIndexView::initialization()
{
    BaseScreenView::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->registerCell<NotificationCell>();
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    layout->addWidget(tableView_, 1);

    // The empty state lies over the table.
    containerEmpty_ = new QWidget(this);
    containerEmpty_->setObjectName(QStringLiteral("containerEmpty"));
    auto* empty = new QVBoxLayout(containerEmpty_);
    empty->setContentsMargins(kPadding, 32, kPadding, 0);
    empty->setSpacing(kPaddingTiny);
    lblNotificationNo_ = new LKLabel(containerEmpty_, LKLabelStyle{UIFontExt::customSemiBoldFont(16),
                                                                   UIColorExt::darkTextColor(), Qt::AlignCenter});
    lblNotificationNo_->setObjectName(QStringLiteral("lblNotificationNo"));
    lblNotificationShowUp_ = new LKLabel(containerEmpty_, LKLabelStyle{UIFontExt::customRegularFont(16),
                                                                       UIColorExt::greyTextColor(), Qt::AlignCenter});
    lblNotificationShowUp_->setObjectName(QStringLiteral("lblNotificationShowUp"));
    empty->addWidget(lblNotificationNo_);
    empty->addWidget(lblNotificationShowUp_);
    empty->addStretch(1);
    platform::ui::pin(containerEmpty_, platform::ui::fillParent());
    lblNotificationNo_->setText(platform::localized("You don't have any notifications"));
    lblNotificationShowUp_->setText(platform::localized("Notifications will show up here."));

    containerEditAction_ = new QWidget(this);
    containerEditAction_->setObjectName(QStringLiteral("containerEditAction"));
    auto* bar = new QHBoxLayout(containerEditAction_);
    bar->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, kPaddingSmall);
    bar->setSpacing(0);
    btnMarkAsRead_ = new LKButton(containerEditAction_);
    btnMarkAsRead_->setObjectName(QStringLiteral("btnMarkAsRead"));
    btnDelete_ = new LKButton(containerEditAction_);
    btnDelete_->setObjectName(QStringLiteral("btnDelete"));
    // Each button takes 0.47 of the bar's width (see resizeEvent), the rest is the gap between them.
    for (LKButton* button : {btnMarkAsRead_, btnDelete_})
        button->setFixedHeight(kButtonHeightBig);
    bar->addWidget(btnMarkAsRead_, 0, Qt::AlignBottom);
    bar->addStretch(1);
    bar->addWidget(btnDelete_, 0, Qt::AlignBottom);
    btnMarkAsRead_->setText(platform::localized("Notification-MarkAsRead").toUpper());
    btnDelete_->setText(platform::localized("Common-Delete").toUpper());
    platform::ui::Layer::of(btnMarkAsRead_)->setBorderColor(UIColorExt::lightGreyColor());
    platform::ui::Layer::of(btnMarkAsRead_)->setBorderWidth(0.3);
    layout->addWidget(containerEditAction_);
    containerEditAction_->setFixedHeight(0);
    containerEditAction_->hide();
    connect(btnMarkAsRead_, &QPushButton::clicked, this, [this] { btnMarkAsReadDidClick(); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { btnDeleteDidClick(); });
    enableEditAction(false);
}

void NotificationIndexView::btnMarkAsReadDidClick()
{
    if (NotificationIndexViewDelegate* d = delegate_.get())
        d->markAsReadButtonDidClick(this);
}

void NotificationIndexView::btnDeleteDidClick()
{
    if (NotificationIndexViewDelegate* d = delegate_.get())
        d->deleteButtonDidClick(this);
}

void NotificationIndexView::resizeEvent(QResizeEvent* event)
{
    BaseScreenView::resizeEvent(event);
    const int buttonWidth = qRound(width() * kEditButtonWidthShare);
    btnMarkAsRead_->setFixedWidth(buttonWidth);
    btnDelete_->setFixedWidth(buttonWidth);
}

void NotificationIndexView::setEmptyNotificationViewVisible(bool visible)
{
    containerEmpty_->setVisible(visible);
    if (visible)
        containerEmpty_->raise();
}

void NotificationIndexView::reloadData()
{
    tableView_->reloadData();
}

void NotificationIndexView::enterEditMode(bool isEdit)
{
    isEdit_ = isEdit;
    containerEditAction_->setVisible(isEdit);
    enableEditAction(false);
    containerEditAction_->setFixedHeight(isEdit ? kEditBarHeight : 0);
    tableView_->reloadData();
}

void NotificationIndexView::enableEditAction(bool enabled)
{
    btnMarkAsRead_->setEnabled(enabled);
    btnDelete_->setEnabled(enabled);
    LKButtonStyle markAsRead;
    markAsRead.font = UIFontExt::customRegularFont(kLabelSizeSmall);
    markAsRead.cornerRadius = 2;
    markAsRead.titleColor = UIColorExt::blueColor();
    markAsRead.disabledTitleColor = UIColorExt::lightGreyColor();
    markAsRead.titleLines = 2;
    btnMarkAsRead_->applyStyle(markAsRead);
    LKButtonStyle remove;
    remove.font = UIFontExt::customRegularFont(kLabelSizeSmall);
    remove.cornerRadius = 2;
    remove.backgroundColor = enabled ? UIColorExt::blueColor() : UIColorExt::lightGreyColor();
    remove.titleColor = Qt::white;
    remove.disabledTitleColor = Qt::white;  // the light grey ground tells it is off
    btnDelete_->applyStyle(remove);
}

int NotificationIndexView::numberOfSections(TableView*)
{
    NotificationIndexViewDataSource* source = dataSource_.get();
    return source ? std::max(0, source->numberOfNotificationDistinctDate(this)) : 0;
}

int NotificationIndexView::numberOfRowsInSection(TableView*, int section)
{
    NotificationIndexViewDataSource* source = dataSource_.get();
    return source ? std::max(0, source->numberOfNotificationInSection(this, section)) : 0;
}

platform::ui::TableViewCell* NotificationIndexView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NotificationCell>(indexPath);
    fill(cell, indexPath);
    return cell;
}

void NotificationIndexView::fill(NotificationCell* cell, const IndexPath& indexPath)
{
    NotificationIndexViewDataSource* source = dataSource_.get();
    if (!source)
        return;
    cell->configureCellWithTitle(source->titleOfNotificationAtIndexPath(this, indexPath),
                                 source->bodyOfNotificationAtIndexPath(this, indexPath),
                                 source->timeOfNotificationAtIndexPath(this, indexPath),
                                 source->statusOfNotificationAtIndexPath(this, indexPath));
    cell->setEditMode(isEdit_);
    cell->setSelectionStyle(isEdit_ ? NotificationCell::SelectionStyle::None : NotificationCell::SelectionStyle::Default);
    cell->setNotificationSelected(source->selectedStatusOfNotificationAtIndexPath(this, indexPath));
}

QWidget* NotificationIndexView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->setObjectName(QStringLiteral("defaultHeader"));
    NotificationIndexViewDataSource* source = dataSource_.get();
    header->configureHeaderTitle(source ? source->titleForHeaderInSection(this, section) : QString());
    return header;
}

int NotificationIndexView::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

bool NotificationIndexView::isLastSection(int section) const
{
    return section == const_cast<NotificationIndexView*>(this)->numberOfSections(tableView_) - 1;
}

bool NotificationIndexView::contentOverflows() const
{
    auto* self = const_cast<NotificationIndexView*>(this);
    NotificationIndexViewDataSource* source = dataSource_.get();
    const int sections = self->numberOfSections(tableView_);
    if (sections == 0)
        return false;
    // The rows' real heights, not their estimates: long texts make rows far taller than 67.
    if (!self->sizingCell_) {
        self->sizingCell_.reset(BaseTableViewCell::create<NotificationCell>());
        self->sizingHeader_.reset(BaseView::create<DefaultHeader>());
    }
    const int width = tableView_->viewport()->width();
    const int room = height() - (isEdit_ ? kEditBarHeight : 0);
    int content = 0;
    for (int section = 0; section < sections; ++section) {
        sizingHeader_->configureHeaderTitle(source ? source->titleForHeaderInSection(self, section) : QString());
        content += fittingHeight(sizingHeader_.get(), width);
        const int rows = self->numberOfRowsInSection(tableView_, section);
        for (int row = 0; row < rows && content <= room; ++row) {
            self->fill(sizingCell_.get(), IndexPath::forRow(row, section));
            content += fittingHeight(sizingCell_.get(), width);
        }
        if (content > room)
            return true;
    }
    return false;
}

QWidget* NotificationIndexView::viewForFooterInSection(TableView*, int section)
{
    if (!isLastSection(section) || !contentOverflows())
        return nullptr;
    return InboxListParts::endOfListFooter();
}

int NotificationIndexView::heightForFooterInSection(TableView*, int section)
{
    return isLastSection(section) && contentOverflows() ? kFooterHeight : kNoHeight;
}

void NotificationIndexView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    NotificationIndexViewDelegate* d = delegate_.get();
    if (isEdit_) {
        if (auto* cell = qobject_cast<NotificationCell*>(tableView->cellForRowAtIndexPath(indexPath)))
            cell->selectNotification();
        if (d)
            d->notificationDidSelectedOnEditModeAtIndexPath(this, indexPath);
        return;
    }
    if (d)
        d->notificationDidClickAtIndexPath(this, indexPath);
}
