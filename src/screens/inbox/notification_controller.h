#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QStringList>

#include <memory>

class LKButton;
class NotificationObject;

// The inbox's first page: the signed-in user's stored push notifications grouped by the day
// they came, newest first; a tap opens the named document. In edit mode, which the inbox turns on
// and off, notifications are picked one by one or all at once and marked as read or deleted.
class NotificationController : public BaseViewController,
                               public platform::ui::TableViewDataSource,
                               public platform::ui::TableViewDelegate,
                               public TransactionDetailControllerDelegate,
                               public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate TransactionDetailViewControllerDelegate)
public:
    static constexpr int kHeaderHeight = 48;
    static constexpr int kFooterHeight = 60;
    static constexpr int kBottomInsetWithoutSafeArea = 16;
    // The room under the last row: the window's bottom safe area, or 16 points without one.
    static int bottomInset();

    explicit NotificationController(QWidget* parent = nullptr);
    ~NotificationController() override;

    platform::ui::TableView* tableview() const { return tableview_; }
    QWidget* vEditAction() const { return vEditAction_; }
    LKButton* btnMarkAsRead() const { return btnMarkAsRead_; }
    LKButton* btnDelete() const { return btnDelete_; }
    bool isClickEditOption() const { return isClickEditOption_; }
    const QStringList& sortedKeyList() const { return sortedKeyList_; }
    const QList<QList<std::shared_ptr<NotificationObject>>>& sortedNotificationList() const
    {
        return sortedNotificationList_;
    }
    const QList<std::shared_ptr<NotificationObject>>& selectedNotification() const { return selectedNotification_; }

    void markAsReadAction();
    void deleteAction();
    // Loads and groups the stored notifications and redraws the list.
    void getTransactionFromRelm();

    // A document opened from this list was deleted on its detail screen (`deleted`): the
    // selected notifications that name it go too.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupTable();
    void addObserver();
    void setupUI();
    void localization();
    void editOption(const QVariant& object);
    void selectedAll(const QVariant& object);
    void enableBotomButton();
    std::shared_ptr<NotificationObject> notificationAt(const platform::ui::IndexPath& indexPath) const;
    bool isSelected(const NotificationObject& notification) const;

    platform::ui::TableView* tableview_ = nullptr;
    QWidget* vEditAction_ = nullptr;
    LKButton* btnMarkAsRead_ = nullptr;
    LKButton* btnDelete_ = nullptr;
    bool isClickEditOption_ = false;
    QStringList sortedKeyList_;
    QList<QList<std::shared_ptr<NotificationObject>>> sortedNotificationList_;
    QList<std::shared_ptr<NotificationObject>> selectedNotification_;
};
