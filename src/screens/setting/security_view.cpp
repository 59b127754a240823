#include "screens/setting/security_view.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "platform/biometric.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "screens/setting/security_timeout.h"
#include "utils/uifont_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

const QString kTimeoutCell = QStringLiteral("TimeoutCell");
const QString kChangePinCell = QStringLiteral("ChangePINCell");

enum Row { kRowPin = 0, kRowTimeout = 1, kRowChangePin = 2, kRowTouchID = 3 };

}  // namespace

SecurityView::SecurityView(QWidget* parent)
    : BaseScreenView(parent)
{
}

void SecurityView::initialization()
{
    BaseScreenView::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->registerCell<SwitchCell>();
    tableView_->registerCell<LKSubtitleCell>(kTimeoutCell);
    tableView_->registerCell<LKSubtitleCell>(kChangePinCell);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    layout->addWidget(tableView_);

    popoverTimeout_ = BaseView::create<LKPopoverView>(this);
    popoverTimeout_->setObjectName(QStringLiteral("popoverTimeout"));
    popoverTimeout_->hide();
    popoverTimeout_->setDelegate(this);
    popoverTimeout_->setDataSource(this);
}

void SecurityView::setPinSwitchOn(bool on)
{
    isPinOn_ = on;
    tableView_->reloadData();
}

void SecurityView::setTouchIDSwitchOn(bool on)
{
    isTouchIDOn_ = on;
    tableView_->reloadData();
}

void SecurityView::reloadData()
{
    tableView_->reloadData();
}

// One row while the PIN is off. While it is on: the Touch ID row joins the time-out and change-PIN
// rows when the device's sensor can be used or is locked out, asked afresh each time, except on a
// screen whose longer side is 812 points.
int SecurityView::numberOfRowsInSection(TableView*, int)
{
    if (!isPinOn_)
        return 1;
    const auto& screen = platform::Screen::main();
    if (std::max(screen.width(), screen.height()) == 812)
        return 3;
    const auto error = platform::Biometric::shared().canEvaluatePolicy(platform::Biometric::kBiometricsOnly);
    return !error || *error == platform::Biometric::kLockout ? 4 : 3;
}

platform::ui::TableViewCell* SecurityView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    switch (indexPath.row) {
    case kRowTimeout:
    case kRowChangePin: {
        const bool timeout = indexPath.row == kRowTimeout;
        auto* cell = static_cast<LKSubtitleCell*>(
            tableView->dequeueReusableCell(timeout ? kTimeoutCell : kChangePinCell, indexPath));
        QString detail;
        if (timeout)
            detail = dataSource() ? dataSource()->currentTimeoutTitle()
                                  : SecurityTimeout::texts(QString()).value(SecurityTimeout::intervals().indexOf(60));
        cell->configureCellWithTitle(platform::localized(timeout ? "Security-Timeout" : "Security-ChangePin"), detail);
        cell->titleLabel()->setFont(UIFontExt::smallFont());  // the plain face at the small label size
        cell->detailLabel()->setVisible(timeout);
        return cell;
    }
    default: {
        const bool pin = indexPath.row == kRowPin;
        auto* cell = tableView->dequeueCell<SwitchCell>(indexPath);
        cell->setObjectName(pin ? QStringLiteral("pinCell") : QStringLiteral("touchIDCell"));
        cell->setTag(pin ? kTagPin : kTagTouchID);
        cell->setSwitchTitle(platform::localized(pin ? "Security-Pin" : "Security-TouchID"));
        cell->setSwitchOn(pin ? isPinOn_ : isTouchIDOn_);
        cell->setDelegate(this);
        return cell;
    }
    }
}

void SecurityView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.row == kRowTimeout) {
        auto* cell = qobject_cast<LKSubtitleCell*>(tableView->cellForRowAtIndexPath(indexPath));
        popoverTimeout_->showPopoverFromViewWithPopoverType(cell ? static_cast<QWidget*>(cell->detailLabel()) : tableView,
                                                            platform::ui::Popover::Direction::Down);
    } else if (indexPath.row == kRowChangePin) {
        if (auto* target = delegate())
            target->changePinDidSelect();
    }
}

void SecurityView::switchCellDidChangeState(SwitchCell* cell, bool on)
{
    const int tag = cell->tag();
    if (tag == kTagPin) {
        if (auto* target = delegate())
            target->pinStateDidChange(on);
    } else if (tag == kTagTouchID) {
        isTouchIDOn_ = on;
        if (auto* target = delegate())
            target->touchIDStateDidChange(on);
    }
}

qint64 SecurityView::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return dataSource() ? dataSource()->numberOfTimeoutChoices() : 0;
}

QString SecurityView::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    return dataSource() ? dataSource()->titleOfTimeoutAtIndex(index) : QString();
}

bool SecurityView::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64 index)
{
    return dataSource() && dataSource()->isCurrentTimeoutAtIndex(index);
}

QIcon SecurityView::popoverViewIconOfItemAtIndex(LKPopoverView*, qint64)
{
    return QIcon();
}

void SecurityView::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (auto* target = delegate())
        target->timeoutDidSelectAtIndex(index);
}
