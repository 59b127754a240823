#pragma once

#include <QVariant>

#include <functional>
#include <memory>

class QObject;
class TransInvoice;

// The app's one road for a changed document. Whatever saved (created, edited, converted, paid),
// approved or deleted a document posts it here once, right where the service answered; every
// screen that shows documents (lists, overviews, histories, details) observes it here and
// fetches again. It travels as kNotificationTransactionDetailChanged, with the document under
// user info "Transaction": the stored document read from the answer after a save or an approval,
// the record that was deleted after a delete.
namespace DocumentChanges {

void post(const QVariant& record);
void post(const std::shared_ptr<TransInvoice>& document);

// `changed` runs on every change while `owner` lives (or until `stopObserving`), with the record
// posted (a null QVariant when the poster sent none). Observing again replaces the earlier
// observation, so an owner never hears one change twice.
void observe(QObject* owner, std::function<void(const QVariant& record)> changed);
void stopObserving(QObject* owner);

}  // namespace DocumentChanges
