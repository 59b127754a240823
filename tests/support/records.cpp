/*
 * Each record builder makes a new shared object, by way of withID where the identifier is a
 * qint64, and copies its arguments into the fields without deriving anything. signInAs differs in
 * that it changes shared state: it puts together a sign-in answer as JSON and has User replace the
 * stored user from it. companyWith builds a company object that fits its `company` argument.
 */
#include "support/records.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "session/user.h"
#include "support/test_support.h"

#include <QJsonArray>

namespace testsupport {

std::shared_ptr<TransInvoice> document(qint64 type, qint64 id, const QString& number)
{
    auto d = withID<TransInvoice>(id);
    d->type = type;
    d->transactionNo = number;
    return d;
}

std::shared_ptr<Contact> contact(qint64 id, const QString& displayName)
{
    auto c = withID<Contact>(id);
    c->displayName = displayName;
    return c;
}

// Does not go through withID, which takes a qint64: the identifier here is a raw JSON value, so a
// test can also give a tag a text or a null.
std::shared_ptr<TransactionTag> tag(const QJsonValue& id)
{
    auto t = std::make_shared<TransactionTag>();
    t->ID = id;
    return t;
}

std::shared_ptr<Account> account(qint64 id, const QString& name)
{
    auto a = withID<Account>(id);
    a->name = name;
    return a;
}

// The rate is stored as given and not summed from the components: a group made with rate 0 and
// components of 10 and 2 keeps 0.
std::shared_ptr<TransTax> tax(qint64 id, const QString& name, double rate, bool compound,
                              const QList<std::shared_ptr<TransTax>>& components)
{
    auto t = withID<TransTax>(id);
    t->name = name;
    t->rate = rate;
    t->isCompound = compound;
    t->children = components;
    return t;
}

// The amount is not worked out from the other figures: productLine(2, 50) has amount 0, not 100,
// unless the caller passes one. No identifier is set.
std::shared_ptr<TransItem> productLine(double qty, double rate, double discount,
                                       const std::shared_ptr<TransTax>& lineTax, double amount)
{
    auto line = std::make_shared<TransItem>();
    line->QTY = qty;
    line->rate = rate;
    line->discount = discount;
    line->tax = lineTax;
    line->amount = amount;
    return line;
}

// Quantity, rate and discount are all 0, so the amount alone carries the line's value.
std::shared_ptr<TransItem> accountLine(double amount, const std::shared_ptr<TransTax>& lineTax)
{
    return productLine(0, 0, 0, lineTax, amount);
}

std::shared_ptr<Report> reportOfType(qint64 type)
{
    auto report = std::make_shared<Report>();
    report->type = type;
    report->filter = std::make_shared<ReportFilter>();
    return report;
}

std::shared_ptr<User> signInAs(const QStringList& roles, const QJsonObject& company, const QJsonObject& extra)
{
    QJsonObject answer{{"id", 501},
                       {"name", "Sari"},
                       {"email", "sari@contoh.invalid"},
                       {"token", "session-token"},
                       {"roles", QJsonArray::fromStringList(roles)}};
    // Without a company the key is left out altogether, which differs from sending an empty
    // object.
    if (!company.isEmpty())
        answer.insert("company", company);
    // Has to come before initWithDictionary; the other way round it would act on the user just
    // signed in.
    User::clearUser();
    return User::initWithDictionary(with(answer, extra));
}

QJsonObject companyWith(bool usePO, bool warehouse, const QJsonObject& more)
{
    return with(QJsonObject{{"id", 11},
                            {"name", "PT Maju Jaya"},
                            {"feature", QJsonObject{{"use_po", usePO}, {"warehouse", warehouse}}}},
                more);
}

}  // namespace testsupport
