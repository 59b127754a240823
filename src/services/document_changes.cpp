/*
 * Carries document changes over the default NotificationCenter under a single notification name,
 * wrapping the record into user info on posting and unwrapping it before the observer's function
 * runs.
 */
#include "services/document_changes.h"

#include "models/trans_invoice.h"
#include "platform/notification_center.h"
#include "utils/notification_names.h"

namespace DocumentChanges {

void post(const QVariant& record)
{
    platform::NotificationCenter::defaultCenter().post(kNotificationTransactionDetailChanged, nullptr,
                                                       QVariantMap{{NotificationKey::kTransaction, record}});
}

void post(const std::shared_ptr<TransInvoice>& document)
{
    // The QVariant selects the other overload. It holds a std::shared_ptr<TransInvoice>, so an
    // observer has to read it back as exactly that type.
    post(QVariant::fromValue(document));
}

void observe(QObject* owner, std::function<void(const QVariant& record)> changed)
{
    // Returning before the removal means a call with an empty function leaves an earlier
    // observation in place.
    if (!owner || !changed)
        return;
    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(owner, kNotificationTransactionDetailChanged);
    center.addObserver(owner, kNotificationTransactionDetailChanged,
                       [changed = std::move(changed)](const platform::Notification& notification) {
                           changed(notification.userInfo.value(NotificationKey::kTransaction));
                       });
}

void stopObserving(QObject* owner)
{
    if (owner)
        platform::NotificationCenter::defaultCenter().removeObserver(owner, kNotificationTransactionDetailChanged);
}

}  // namespace DocumentChanges
