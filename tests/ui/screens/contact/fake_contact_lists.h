/*
 * Overrides four contact requests so that each appends its arguments and completion to its own
 * list in a shared Calls record. No override invokes a completion, so a request stays pending
 * until the holder of that record runs it, in whatever order it likes. Entries keep the order of
 * asking and are not removed here.
 */
#pragma once

#include "screens/contact/contact_view_model.h"

#include <QList>
#include <QString>

#include <memory>

// The contact list requests of the contact screens and pickers, answered from the test: each ask
// is kept with its completion.
namespace fakecontacts {

struct ListCall {
    qint64 type = 0;
    qint64 page = 0;
    QString keyword;
    ContactViewModel::ContactsCompletion completion;
};

struct DetailCall {
    std::shared_ptr<Contact> contact;
    ContactViewModel::DetailCompletion completion;
};

struct DeleteCall {
    std::shared_ptr<Contact> contact;
    ContactViewModel::ContactCompletion completion;
};

struct TransactionsCall {
    std::shared_ptr<Contact> contact;
    ContactViewModel::ContactCompletion completion;
};

struct Calls {
    QList<ListCall> lists;
    QList<DetailCall> details;
    QList<DeleteCall> deletes;
    QList<TransactionsCall> transactions;
};

class FakeContacts : public ContactViewModel {
public:
    explicit FakeContacts(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void getContactsWithType(qint64 type, const QString& keyword, qint64 page,
                             ContactsCompletion completion) const override
    {
        // The braces fill ListCall by position, so page goes before keyword although the
        // parameters arrive the other way round.
        calls_->lists.append({type, page, keyword, std::move(completion)});
    }
    void getContactDetailWithCustomer(const std::shared_ptr<Contact>& contact, DetailCompletion completion) const override
    {
        calls_->details.append({contact, std::move(completion)});
    }
    void deleteContactWithCustomer(const std::shared_ptr<Contact>& contact, ContactCompletion completion) const override
    {
        calls_->deletes.append({contact, std::move(completion)});
    }
    void getContactTransactionWithContact(const std::shared_ptr<Contact>& contact,
                                          ContactCompletion completion) const override
    {
        calls_->transactions.append({contact, std::move(completion)});
    }

private:
    // Shared ownership lets a test read the calls through its own pointer. The const overrides can
    // still append, since constness covers the pointer and not the Calls behind it.
    std::shared_ptr<Calls> calls_;
};

}  // namespace fakecontacts
