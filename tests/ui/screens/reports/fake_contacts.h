#pragma once

// The contact view model of the sales-by-customer detail tests: every contact-detail request is
// kept with its completion, for the test to answer.

#include "models/contact.h"
#include "screens/contact/contact_view_model.h"

#include <QList>

#include <memory>

namespace reporttest {

struct ContactCalls {
    QList<std::shared_ptr<Contact>> asked;
    QList<ContactViewModel::DetailCompletion> completions;
};

class FakeContacts : public ContactViewModel {
public:
    explicit FakeContacts(std::shared_ptr<ContactCalls> calls) : calls_(std::move(calls)) {}
    void getContactDetailWithCustomer(const std::shared_ptr<Contact>& contact, DetailCompletion completion) const override
    {
        calls_->asked << contact;
        calls_->completions << std::move(completion);
    }

private:
    std::shared_ptr<ContactCalls> calls_;
};

}  // namespace reporttest
