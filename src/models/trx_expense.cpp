/*
 * Works out an expense's withholding and balance, turns them into currency texts and builds the
 * request body. Replacing the lines rebuilds the tax summary, which the totals then draw on;
 * withholding and balance are computed anew at each call, so they follow changes to their inputs.
 * The body carries the entered values rather than these computed ones.
 */
#include "models/trx_expense.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/payment_method.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/clock.h"
#include "session/term.h"

using namespace FormModelValues;

TRXExpense::TRXExpense()
    : dueDate(platform::Clock::now())
{
}

void TRXExpense::updateAll(const QList<std::shared_ptr<TransItem>>& lines)
{
    items = lines;
    calculateTaxDetails();
}

double TRXExpense::withholding() const
{
    // Type 0 is money as entered; any other type is read as a percentage of the subtotal before
    // tax, so 2 on a subtotal of 500 gives 10.
    if (withholdingType == 0)
        return withholdingAmount;
    return subtotal() * withholdingAmount / 100.0;
}

double TRXExpense::balanceDue()
{
    // A total of 550 with 10 withheld and 100 already paid leaves 440. The result is not clamped
    // and turns negative when more was paid than is owed.
    return total() - withholding() - amountReceive;
}

QString TRXExpense::formattedWithholding() const
{
    return currencyText(withholding());
}

QString TRXExpense::formattedBalanceDue()
{
    return currencyText(balanceDue());
}

QString TRXExpense::formattedAmountReceived() const
{
    return currencyText(amountReceive);
}

QString TRXExpense::formatMoreAmount()
{
    // Tax counts negatively because it raises what is owed while the other two lower it: 10
    // withheld, 50 tax and 100 paid give 60.
    return currencyText(withholding() - totalTax() + amountReceive);
}

QString TRXExpense::formattedDueDate() const
{
    return dueDateWithTermText(term, transactionDate, dueDate);
}

QJsonArray TRXExpense::getItemsDictionary() const
{
    QJsonArray lines;
    for (const auto& line : items) {
        if (line)
            lines.append(line->toDebitAccountDictionary());
    }
    return lines;
}

QJsonObject TRXExpense::toDictionary() const
{
    QJsonObject body;
    // This ID is sent as text, "0" without an account, unlike the numeric IDs below.
    body.insert(QStringLiteral("refund_from_id"), QString::number(payFromAccount ? payFromAccount->ID : 0));
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("person_id"),
                person && person->ID >= 1 ? QJsonValue(person->ID) : QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(transactionDate));
    body.insert(QStringLiteral("due_date"), serviceDateOrNull(dueDate));
    body.insert(QStringLiteral("payment_method_id"), paymentMethod ? paymentMethod->ID : qint64(0));
    body.insert(QStringLiteral("term_id"), term ? term->ID : qint64(0));
    body.insert(QStringLiteral("transaction_account_lines_attributes"), getItemsDictionary());
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("address"), textOrEmpty(billingAddress));
    body.insert(QStringLiteral("expense_payable"), isPayLater);
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("token"), UUIDString);
    // The withholding goes out as entered together with its type, so 2 percent is passed as 2 and
    // not as the money that withholding() returns.
    insertWithholding(body, withholdingAccount, EnumUtil::stringForWithholdingType(withholdingType),
                      withholdingAmount);
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    return body;
}

std::shared_ptr<TRXExpense> TRXExpense::copy() const
{
    // The constructor sets the due date to now. UUIDString is what toDictionary sends as "token",
    // so the new model sends the same token as this one.
    auto model = std::make_shared<TRXExpense>();
    model->token = token;
    model->UUIDString = UUIDString;
    model->person = person ? person->copy() : nullptr;
    model->billingAddress = billingAddress;
    model->memo = memo;
    model->tags = tags;
    model->attachments = attachments;
    model->type = type;
    return model;
}
