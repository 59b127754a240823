#pragma once

#include "screens/contact/contact_view_model.h"

#include <QList>
#include <QString>

#include <memory>

// The person search of the person picker, answered from the test: each ask is kept with its
// completion.
struct PersonSearchCall {
    qint64 type = 0;
    QString keyword;
    qint64 page = 0;
    ContactViewModel::SearchCompletion completion;
};

class FakePersonSearch : public ContactViewModel {
public:
    explicit FakePersonSearch(std::shared_ptr<QList<PersonSearchCall>> calls) : calls_(std::move(calls)) {}
    void getSearchContact(qint64 contactType, const QString& keyword, qint64 page,
                          SearchCompletion completion) const override
    {
        calls_->append({contactType, keyword, page, std::move(completion)});
    }

private:
    std::shared_ptr<QList<PersonSearchCall>> calls_;
};
