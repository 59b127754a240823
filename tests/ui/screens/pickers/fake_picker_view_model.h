/*
 * Stands in for the pickers' data source in tests: requests for pages and new tags are recorded
 * with their completions, and nothing is answered until a test invokes one of them. The record
 * sits in a shared log, so a test can still reach it once a screen has taken over the model. A log
 * is obtained either for a screen the test built itself or for pickers the screen factory will
 * make later. The remaining helpers build the picker items and errors that tests pass to those
 * completions.
 */
#pragma once

#include "models/account.h"
#include "models/account_category.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"
#include "platform/ui/screen_factory.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/pickers_storyboard.h"

#include <QList>

#include <memory>

// A picker view model whose requests wait for the test to answer them.
class FakePickerViewModel : public PickerViewModel {
public:
    struct Call {
        qint64 kind = 0;
        qint64 page = 0;
        QString keyword;
        PageCompletion onSuccess;
        FailureCompletion onFailure;
    };
    struct TagCall {
        QString name;
        qint64 kind = 0;
        TagCompletion onSuccess;
        FailureCompletion onFailure;
    };

    // Shared so that a test keeps it after handing the model to a screen.
    struct Log {
        // Entries stay here after being answered, so an index is the order of asking: with the
        // first page at calls[0], a search sent next is calls[1], whether or not the first was
        // answered.
        QList<Call> calls;
        QList<TagCall> tagCalls;
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void getResources(qint64 kind, qint64 page, const QString& keyword, PageCompletion onSuccess,
                      FailureCompletion onFailure) override
    {
        // Neither completion runs here, so a test can act while the request is still open, such as
        // typing more search text.
        log->calls.append(Call{kind, page, keyword, std::move(onSuccess), std::move(onFailure)});
    }
    void createTag(const QString& name, qint64 kind, TagCompletion onSuccess, FailureCompletion onFailure) override
    {
        log->tagCalls.append(TagCall{name, kind, std::move(onSuccess), std::move(onFailure)});
    }
};

namespace pickerfixtures {

// Hands `screen` a view model whose requests wait for the test; answers their log.
template <class Screen>
std::shared_ptr<FakePickerViewModel::Log> withWaitingRequests(Screen* screen)
{
    auto fake = std::make_unique<FakePickerViewModel>();
    // The log has to be copied out before the move below, which leaves `fake` null.
    auto log = fake->log;
    screen->setViewModel(std::move(fake));
    return log;
}

inline platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.domain = QStringLiteral("test");
    error.code = code;
    error.message = message;
    return error;
}

inline PickerItem account(qint64 id, const QString& name, const QString& number, const QString& category,
                          qint64 kind = 0)
{
    auto a = std::make_shared<Account>();
    a->ID = id;
    a->name = name;
    a->number = number;
    // The category object is made even for an empty name, so code reading the account's category
    // finds one.
    a->category = std::make_shared<AccountCategory>();
    a->category->name = category;
    return *PickerItem::of(kind, a);
}

inline PickerItem tag(qint64 id, const QString& name, qint64 kind = 14)
{
    auto t = std::make_shared<TransactionTag>();
    t->ID = id;
    t->name = name;
    return *PickerItem::of(kind, t);
}

// The default kind suits customers; vendor tests pass 17 instead.
inline PickerItem contact(qint64 id, const QString& name, const QString& email, qint64 kind = 16)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->displayName = name;
    c->email = email;
    return *PickerItem::of(kind, c);
}

inline PickerItem warehouse(qint64 id, const QString& name, const QString& address)
{
    auto w = std::make_shared<Warehouse>();
    w->ID = id;
    w->name = name;
    w->address = address;
    return *PickerItem::of(18, w);
}

inline PickerItem paymentMethod(qint64 id, const QString& name)
{
    auto p = std::make_shared<PaymentMethod>();
    p->ID = id;
    p->name = name;
    return *PickerItem::of(12, p);
}

inline PickerItem term(qint64 id, const QString& name)
{
    auto t = std::make_shared<Term>();
    t->ID = id;
    t->name = name;
    return *PickerItem::of(11, t);
}

// Every picker of class `Picker` that the screen factory makes under `identifier` from now on
// answers through the returned log.
template <class Picker>
std::shared_ptr<FakePickerViewModel::Log> fakePickers(const QString& identifier)
{
    auto log = std::make_shared<FakePickerViewModel::Log>();
    // The lambda holds its own share of the log, which therefore lives as long as the registration
    // does.
    platform::ui::ScreenFactory::shared().registerScreen(PickersStoryboard::kName, identifier, [log] {
        auto* picker = new Picker;
        auto fake = std::make_unique<FakePickerViewModel>();
        // Replaces the log the fake made for itself, so successive pickers write to one list:
        // after two requests from the first picker, the second picker's first is calls[2].
        fake->log = log;
        picker->setViewModel(std::move(fake));
        return picker;
    });
    return log;
}

// Every contact list picker the screen factory makes from now on answers through the returned log.
inline std::shared_ptr<FakePickerViewModel::Log> fakeContactLists()
{
    return fakePickers<CustomerListViewController>(PickersStoryboard::kCustomerListViewController);
}

}  // namespace pickerfixtures
