#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class Account;
class Contact;
class PaymentMethod;
class Term;
class TransTax;
class TransactionTag;
class Unit;
class Warehouse;

// One record of a picker's list, whatever its kind: the record itself (an Account, Unit,
// TransTax, Term, PaymentMethod, TransactionTag, Contact or Warehouse by the SelectType it was
// read for), its identifier and the texts the pickers show of it.
struct PickerItem {
    using Record = std::variant<std::shared_ptr<Account>, std::shared_ptr<Unit>, std::shared_ptr<TransTax>,
                                std::shared_ptr<Term>, std::shared_ptr<PaymentMethod>,
                                std::shared_ptr<TransactionTag>, std::shared_ptr<Contact>, std::shared_ptr<Warehouse>>;

    qint64 kind = 0;    // the SelectType the record was read for
    qint64 ID = 0;      // the record's identifier (its integer value for tags and warehouses)
    bool hasID = true;  // false for a tag or warehouse read without one
    QString name;       // the name (the display name of a contact)
    QString subtitle;   // account number, "<rate> %" of a tax, contact e-mail, warehouse address
    QString sectionTitle;
    QString longName;   // an account's "(<number>) <name>"
    Record record;

    // The record when it is a `T`; null when the item carries a record of another type.
    template <class T>
    std::shared_ptr<T> as() const
    {
        const auto* held = std::get_if<std::shared_ptr<T>>(&record);
        return held ? *held : nullptr;
    }

    // The item of a record read for `kind`; an absent record gives no item.
    template <class T>
    static std::optional<PickerItem> of(qint64 kind, const std::shared_ptr<T>& record);
};

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Account>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Unit>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<TransTax>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Term>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<PaymentMethod>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<TransactionTag>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Contact>& record);
template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Warehouse>& record);

// The look-ups and creations behind the pickers. Every operation answers once, on the main
// thread: records (possibly none) with the answer's page count, or an error with its code (the
// HTTP status, -1001/-1009/-1005 for transport failures, 0 when no answer came, 200 for an answer
// that is no JSON object). A 403 ends the session in the service layer and answers nothing.
class PickerViewModel {
public:
    // `totalPages`: the answer's "total_pages"; 0 when it had none.
    using PageCompletion = std::function<void(const QList<PickerItem>& items, qint64 totalPages)>;
    using FailureCompletion = std::function<void(const platform::Error& error, qint64 code)>;
    using TagCompletion = std::function<void(const std::shared_ptr<TransactionTag>& tag)>;

    virtual ~PickerViewModel() = default;

    // One page of the list of `kind` (SelectType 0 to 19) for `keyword` ("" for the whole list):
    // the look-up of that kind; 19, the deposit-to accounts, the cash and bank accounts of the
    // older look-up. Kinds above 19 send nothing and answer nothing.
    virtual void getResources(qint64 kind, qint64 page, const QString& keyword, PageCompletion onSuccess,
                              FailureCompletion onFailure);
    // Creates a product category (kind 13) or a tag (14) named `name`.
    virtual void createTag(const QString& name, qint64 kind, TagCompletion onSuccess, FailureCompletion onFailure);
};
