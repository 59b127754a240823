#include "screens/inbox/notification_controller.h"

#include "components/lk_button.h"
#include "components/loading_footer.h"
#include "screens/inbox/cells/inbox_list_parts.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "screens/inbox/cells/notification_new_cell.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/shell/router.h"
#include "session/notification_object.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kNoHeight = 0;  // the table's stand-in for the design's 0.01-point headers and footers

}  // namespace

NotificationController::NotificationController(QWidget* parent) : BaseViewController(parent) {}

NotificationController::~NotificationController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void NotificationController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupTable();
    addObserver();
    setupUI();
    localization();
}

void NotificationController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    getTransactionFromRelm();
}

void NotificationController::setupTable()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tableview_ = new TableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    layout->addWidget(tableview_, 1);
    // The last row scrolls into the room kept below the rows.
    tableview_->setBottomContentInset(bottomInset());
    tableview_->registerCell<RequireApprovalEmptyCell>();
    tableview_->registerCell<NotificationNewCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);

    vEditAction_ = new QWidget(this);
    vEditAction_->setObjectName(QStringLiteral("vEditAction"));
    platform::ui::setBackgroundColor(vEditAction_, Qt::white);
    auto* bar = new QHBoxLayout(vEditAction_);
    bar->setContentsMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, Helpers::bottomPaddingOr(kPadding));
    bar->setSpacing(kPaddingSmall);
    btnMarkAsRead_ = new LKButton(vEditAction_);
    btnMarkAsRead_->setObjectName(QStringLiteral("btnMarkAsRead"));
    btnDelete_ = new LKButton(vEditAction_);
    btnDelete_->setObjectName(QStringLiteral("btnDelete"));
    for (LKButton* button : {btnMarkAsRead_, btnDelete_}) {
        button->setFixedHeight(kButtonHeightBig);
        bar->addWidget(button, 1);
    }
    layout->addWidget(vEditAction_);
    vEditAction_->hide();
    connect(btnMarkAsRead_, &QPushButton::clicked, this, [this] { markAsReadAction(); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { deleteAction(); });
}

void NotificationController::addObserver()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kEditTransaction, [this](const platform::Notification& notification) {
        editOption(notification.userInfo.value(NotificationKey::kObject));
    });
    center.addObserver(this, kSelectedAllTransaction, [this](const platform::Notification& notification) {
        selectedAll(notification.userInfo.value(NotificationKey::kObject));
    });
}

void NotificationController::setupUI()
{
    platform::ui::Layer::of(btnMarkAsRead_)->setBorderColor(UIColorExt::lightGreyColor());
    platform::ui::Layer::of(btnMarkAsRead_)->setBorderWidth(1);
    enableBotomButton();
}

void NotificationController::localization()
{
    btnMarkAsRead_->setText(platform::localized("Notification-MarkAsRead", "Setting"));
    btnDelete_->setText(platform::localized("Common-Delete", "Common"));
}

// --- Loading ---------------------------------------------------------------------------------

void NotificationController::getTransactionFromRelm()
{
    QStringList keys;
    QList<QList<std::shared_ptr<NotificationObject>>> groups;
    QHash<QString, std::shared_ptr<NotificationObject>> byID;
    for (const std::shared_ptr<NotificationObject>& notification : NotificationObject::getNotifications()) {
        if (!notification)
            continue;
        byID.insert(notification->ID, notification);
        const QString key = notification->dateReceivedStr.isNull() ? QStringLiteral("") : notification->dateReceivedStr;
        const qsizetype at = keys.indexOf(key);
        if (at < 0) {
            keys.append(key);
            groups.append({notification});
        } else {
            groups[at].append(notification);
        }
    }
    sortedKeyList_ = keys;
    sortedNotificationList_ = groups;
    // The selection follows the records just read; those no longer stored leave it.
    QList<std::shared_ptr<NotificationObject>> selection;
    for (const std::shared_ptr<NotificationObject>& picked : selectedNotification_) {
        if (const std::shared_ptr<NotificationObject> current = byID.value(picked->ID))
            selection.append(current);
    }
    selectedNotification_ = selection;
    tableview_->reloadData();
}

std::shared_ptr<NotificationObject> NotificationController::notificationAt(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= sortedNotificationList_.size())
        return nullptr;
    const auto& group = sortedNotificationList_[indexPath.section];
    if (indexPath.row < 0 || indexPath.row >= group.size())
        return nullptr;
    return group[indexPath.row];
}

bool NotificationController::isSelected(const NotificationObject& notification) const
{
    for (const auto& picked : selectedNotification_) {
        if (picked->ID == notification.ID)
            return true;
    }
    return false;
}

// --- Edit mode -------------------------------------------------------------------------------

void NotificationController::editOption(const QVariant& object)
{
    if (object.typeId() == QMetaType::Bool)
        isClickEditOption_ = object.toBool();
    vEditAction_->setVisible(isClickEditOption_);
    tableview_->reloadData();
}

void NotificationController::selectedAll(const QVariant& object)
{
    selectedNotification_.clear();
    if (object.typeId() == QMetaType::Bool && object.toBool()) {
        for (const auto& group : sortedNotificationList_)
            selectedNotification_.append(group);
    }
    enableBotomButton();
    tableview_->reloadData();
    platform::NotificationCenter::defaultCenter().post(kUpdateTitleSelected, nullptr,
                                                       {{NotificationKey::kObject, int(selectedNotification_.size())}});
}

void NotificationController::enableBotomButton()
{
    const bool enabled = !selectedNotification_.isEmpty();
    btnMarkAsRead_->setEnabled(enabled);
    btnDelete_->setEnabled(enabled);

    LKButtonStyle markAsRead;
    markAsRead.font = UIFontExt::customMediumFont(kLabelSizeSmall);
    markAsRead.backgroundColor = Qt::white;
    markAsRead.highlightedBackgroundColor = UIColorExt::lightGrayOverlayColor();
    markAsRead.titleColor = UIColorExt::blueColor();
    markAsRead.disabledTitleColor = UIColorExt::lightGreyColor();
    markAsRead.titleLines = 2;
    btnMarkAsRead_->applyStyle(markAsRead);

    LKButtonStyle remove;
    remove.font = UIFontExt::customMediumFont(kLabelSizeSmall);
    remove.backgroundColor = enabled ? UIColorExt::blueColor() : QColor(Qt::white);
    remove.titleColor = Qt::white;
    remove.disabledTitleColor = UIColorExt::lightGreyColor();
    btnDelete_->applyStyle(remove);
}

void NotificationController::markAsReadAction()
{
    for (const auto& notification : selectedNotification_) {
        if (!notification->isOpened)
            notification->setOpened();
    }
    selectedNotification_.clear();
    platform::NotificationCenter::defaultCenter().post(kResetEditTransaction);
}

void NotificationController::deleteAction()
{
    const qsizetype count = selectedNotification_.size();
    const QString word = platform::localized(count <= 1 ? "Notification-Singular" : "Notification-Plural", "Setting");
    QString message = platform::localized("Notification-DeleteConfirmation", "Setting");
    message.replace(QStringLiteral("%number"), QString::number(count));
    message.replace(QStringLiteral("%@"), word);
    Router::showAlert(this, platform::localized("Common-Confirmation", "Common"), message, platform::localized("Common-Delete", "Common"),
                      platform::localized("Common-Cancel", "Common"), platform::ui::guarded(this, [this](bool confirmed) {
                          if (!confirmed)
                              return;
                          for (const auto& notification : selectedNotification_)
                              notification->deleteNotificationFromDatabase();
                          selectedNotification_.clear();
                          getTransactionFromRelm();
                          platform::NotificationCenter::defaultCenter().post(kResetEditTransaction);
                      }));
}

// --- Documents ---------------------------------------------------------------------------------

void NotificationController::shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted)
{
    if (!deleted || !document)
        return;
    QList<std::shared_ptr<NotificationObject>> kept;
    for (const auto& notification : selectedNotification_) {
        if (notification->transactionID && *notification->transactionID == document->ID)
            notification->deleteNotificationFromDatabase();
        else
            kept.append(notification);
    }
    selectedNotification_ = kept;
}

void NotificationController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&) {}

// --- Table -----------------------------------------------------------------------------------

int NotificationController::numberOfSections(TableView*)
{
    return sortedKeyList_.isEmpty() ? 1 : int(sortedKeyList_.size());
}

int NotificationController::numberOfRowsInSection(TableView*, int section)
{
    if (sortedKeyList_.isEmpty())
        return 1;
    return section < sortedNotificationList_.size() ? int(sortedNotificationList_[section].size()) : 0;
}

TableViewCell* NotificationController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (sortedKeyList_.isEmpty()) {
        auto* cell = tableView->dequeueCell<RequireApprovalEmptyCell>(indexPath);
        cell->titleLabel()->setText(platform::localized("You don't have any notifications", "Common"));
        cell->contentLabel()->setText(platform::localized("Notifications will show up here.", "Common"));
        return cell;
    }
    const std::shared_ptr<NotificationObject> notification = notificationAt(indexPath);
    if (!notification)
        return nullptr;
    const qsizetype rows = sortedNotificationList_[indexPath.section].size();
    const bool isShowLine = rows > 1 && indexPath.row < rows - 1;
    auto* cell = tableView->dequeueCell<NotificationNewCell>(indexPath);
    cell->loadData(notification->title, notification->body,
                   DateExt::formatDate(notification->dateReceived, Constants::FormatType::kDateFormat1),
                   isClickEditOption_, notification->isOpened, isSelected(*notification), isShowLine);
    return cell;
}

QWidget* NotificationController::viewForHeaderInSection(TableView*, int section)
{
    if (sortedKeyList_.isEmpty() || section >= sortedKeyList_.size())
        return nullptr;
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("notificationHeader"));
    header->setFixedHeight(kHeaderHeight);
    platform::ui::setBackgroundColor(header, UIColorExt::notificationHeaderBlueColor());
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(kPadding, 0, 0, 0);
    auto* label = new QLabel(sortedKeyList_[section], header);
    label->setObjectName(QStringLiteral("lblHeader"));
    label->setFont(UIFontExt::customMediumFont(kLabelSizeSemiSmall));
    platform::ui::setTextColor(label, UIColorExt::dodgerBlueColor());
    layout->addWidget(label);
    return header;
}

int NotificationController::heightForHeaderInSection(TableView*, int)
{
    return sortedKeyList_.isEmpty() ? kNoHeight : kHeaderHeight;
}

int NotificationController::bottomInset()
{
    return Helpers::bottomPaddingOr(kBottomInsetWithoutSafeArea);
}

QWidget* NotificationController::viewForFooterInSection(TableView*, int section)
{
    if (sortedKeyList_.isEmpty() || section != sortedKeyList_.size() - 1)
        return nullptr;
    // The 50-point end-of-list line at the top of the 60-point footer.
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("lastSectionFooter"));
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(InboxListParts::endOfListFooter());
    column->addStretch(1);
    return footer;
}

int NotificationController::heightForFooterInSection(TableView*, int section)
{
    if (sortedKeyList_.isEmpty() || section != sortedKeyList_.size() - 1)
        return kNoHeight;
    return kFooterHeight;
}

void NotificationController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    const std::shared_ptr<NotificationObject> notification = sortedKeyList_.isEmpty() ? nullptr : notificationAt(indexPath);
    if (!notification)
        return;
    if (isClickEditOption_) {
        bool removed = false;
        for (qsizetype i = 0; i < selectedNotification_.size(); ++i) {
            if (selectedNotification_[i]->ID == notification->ID) {
                selectedNotification_.removeAt(i);
                removed = true;
                break;
            }
        }
        if (!removed)
            selectedNotification_.append(notification);
        tableView->reloadSection(indexPath.section);
        enableBotomButton();
        return;
    }
    // A notification that names no document has nothing to open.
    if (!notification->transactionID)
        return;
    auto document = std::make_shared<TransInvoice>();
    document->ID = *notification->transactionID;
    document->type = notification->type;
    Router::gotoTransactionDetail(this, document, false);
}
