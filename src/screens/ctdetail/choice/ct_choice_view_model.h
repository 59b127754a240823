#pragma once

#include "platform/error.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Term;
class TransTax;

// The look-ups of the term and tax pickers. Every completion runs once, on the main thread, with
// the records or with an error that carries the code the request layer reports (the HTTP status,
// or -1001, -1009, -1005 in its place). A 403 answer signs the user out and calls nothing.
class CTChoiceViewModel {
public:
    using Error = std::optional<platform::Error>;
    using TermsCompletion = std::function<void(const QList<std::shared_ptr<Term>>& terms, const Error& error)>;
    using TaxesCompletion = std::function<void(const QList<std::shared_ptr<TransTax>>& taxes, const Error& error)>;

    virtual ~CTChoiceViewModel() = default;

    // One page of "internal/select2_resources/get_term" (10 terms a page).
    virtual void getTermOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const;
    // One page of "v1/taxes" (10 taxes a page).
    virtual void getTaxOnPage(qint64 page, const QString& keyword, TaxesCompletion completion) const;
};
