#pragma once

// A fake of the account reads: every call is recorded with its completion, which the test answers
// as the service would (the answer goes through the view model's own reading step) or fails.
#include "screens/cashbank/account_view_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <memory>

namespace cashbanktest {

struct Call {
    enum class Kind { Flags, Overview, Accounts, Detail } kind = Kind::Flags;
    qint64 first = 0;   // the category, or the account's id
    qint64 second = 0;  // the page
    AccountViewModel::FlagsCompletion flags;
    AccountViewModel::OverviewCompletion overview;
    AccountViewModel::AccountsCompletion accounts;
    AccountViewModel::DetailCompletion detail;

    // Hands `answer` through the view model's reading step of the call's kind.
    void answer(const QJsonObject& answer) const
    {
        switch (kind) {
        case Kind::Flags:
            AccountViewModel::readFlags(answer, flags);
            break;
        case Kind::Overview:
            AccountViewModel::readOverview(answer, overview);
            break;
        case Kind::Accounts:
            AccountViewModel::readAccounts(answer, first, accounts);
            break;
        case Kind::Detail:
            AccountViewModel::readDetail(answer, detail);
            break;
        }
    }
    void fail(int code, const QString& message) const
    {
        platform::Error error;
        error.code = code;
        error.message = message;
        switch (kind) {
        case Kind::Flags:
            flags(std::nullopt, std::nullopt, error);
            break;
        case Kind::Overview:
            overview(nullptr, error);
            break;
        case Kind::Accounts:
            accounts(std::nullopt, error);
            break;
        case Kind::Detail:
            detail(std::nullopt, error);
            break;
        }
    }
};

struct Calls {
    QList<Call> all;

    QList<Call> of(Call::Kind kind) const
    {
        QList<Call> found;
        for (const Call& call : all)
            if (call.kind == kind)
                found.append(call);
        return found;
    }
    Call last(Call::Kind kind) const { return of(kind).value(of(kind).size() - 1); }
    int count(Call::Kind kind) const { return int(of(kind).size()); }
};

class FakeAccounts : public AccountViewModel {
public:
    explicit FakeAccounts(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void checkAccountCashBank(FlagsCompletion completion) const override
    {
        Call call;
        call.kind = Call::Kind::Flags;
        call.flags = std::move(completion);
        calls_->all.append(call);
    }
    void overviewCashBank(OverviewCompletion completion) const override
    {
        Call call;
        call.kind = Call::Kind::Overview;
        call.overview = std::move(completion);
        calls_->all.append(call);
    }
    void getAccount(qint64 category, AccountsCompletion completion) const override
    {
        Call call;
        call.kind = Call::Kind::Accounts;
        call.first = category;
        call.accounts = std::move(completion);
        calls_->all.append(call);
    }
    void getDetail(qint64 accountID, qint64 page, DetailCompletion completion) const override
    {
        Call call;
        call.kind = Call::Kind::Detail;
        call.first = accountID;
        call.second = page;
        call.detail = std::move(completion);
        calls_->all.append(call);
    }

private:
    std::shared_ptr<Calls> calls_;
};

inline QJsonObject object(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A register row of `type` dated `date` ("dd/MM/yyyy").
inline QJsonObject row(qint64 id, qint64 type, const char* typeName, const QString& date, double debit, double credit)
{
    return QJsonObject{{"id", id},
                       {"transaction_no", QStringLiteral("BD/%1").arg(id)},
                       {"memo", QStringLiteral("Memo %1").arg(id)},
                       {"transaction_type_id", type},
                       {"type", QLatin1String(typeName)},
                       {"transaction_date", date},
                       {"debit", debit},
                       {"credit", credit},
                       {"debit_currency_format", QStringLiteral("Rp %1").arg(debit)},
                       {"credit_currency_format", QStringLiteral("Rp %1").arg(credit)}};
}

// One page of a register.
inline QJsonObject registerPage(const QJsonArray& rows, int currentPage, int totalPages)
{
    return QJsonObject{{"accounts", QJsonObject{{"transactions", rows},
                                                {"number", "1-10003"},
                                                {"balance_string", "Rp 45.250.000"},
                                                {"total_pages", totalPages},
                                                {"current_page", currentPage}}}};
}

// An account of a cash and bank list answer.
inline QJsonObject account(qint64 id, const char* name, const char* number, qint64 parent, const char* balance)
{
    QJsonObject row{{"id", id},          {"name", QLatin1String(name)}, {"number", QLatin1String(number)},
                    {"category_id", 3},  {"category", "Kas & Bank"},    {"balance", QLatin1String(balance)}};
    if (parent > 0)
        row.insert("parent", QJsonArray{QJsonObject{{"id", parent}}});
    return row;
}

}  // namespace cashbanktest
